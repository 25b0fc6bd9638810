<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>LinkedIn</name>
    <message>
        <source>My LinkedIn contacts</source>
        <translation>LinkedIn の連絡先</translation>
    </message>
    <message>
        <source>Save your whole LinkedIn network: names, companies, positions and emails. Free, without limits, and only you see it.</source>
        <translation>LinkedIn のつながりをまるごと保存：名前、会社、役職、メール。無料・無制限で、見られるのはあなただけです。</translation>
    </message>
    <message>
        <source>Saving your contacts…</source>
        <translation>連絡先を保存しています…</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Delete all LinkedIn contacts from KIRUN?</source>
        <translation>KIRUN から LinkedIn の連絡先をすべて削除しますか？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Already on KIRUN</source>
        <translation>KIRUN を利用中</translation>
    </message>
    <message>
        <source>Invite to KIRUN</source>
        <translation>KIRUN に招待</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>見つかりませんでした</translation>
    </message>
    <message>
        <source>On LinkedIn open «Get a copy of your data», choose «Connections» and request the archive.</source>
        <translation>LinkedIn で「データのコピーを取得」を開き、「つながり」を選んでアーカイブをリクエストします。</translation>
    </message>
    <message>
        <source>Open LinkedIn</source>
        <translation>LinkedIn を開く</translation>
    </message>
    <message>
        <source>LinkedIn emails you a link within minutes. Download the archive to Files.</source>
        <translation>数分以内に LinkedIn からリンクがメールで届きます。アーカイブを「ファイル」にダウンロードしてください。</translation>
    </message>
    <message>
        <source>Choose the archive or Connections.csv here. KIRUN keeps names, companies, positions and emails.</source>
        <translation>ここでアーカイブまたは Connections.csv を選んでください。KIRUN は名前、会社、役職、メールを保存します。</translation>
    </message>
    <message>
        <source>Choose the file</source>
        <translation>ファイルを選ぶ</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>招待</translation>
    </message>
    <message>
        <source>Only you see this list. LinkedIn&apos;s export stops including company, position and email from 1 December 2026.</source>
        <translation>このリストを見られるのはあなただけです。2026年12月1日以降、LinkedIn のエクスポートには会社、役職、メールが含まれません。</translation>
    </message>
    <message>
        <source>This is not LinkedIn&apos;s export. Choose the archive LinkedIn sent, or Connections.csv from it.</source>
        <translation>これは LinkedIn のエクスポートではありません。LinkedIn から届いたアーカイブか、その中の Connections.csv を選んでください。</translation>
    </message>
    <message>
        <source>This LinkedIn archive has no contacts yet. LinkedIn sends them in a second email, usually within a day: choose that archive.</source>
        <translation>この LinkedIn アーカイブにはまだ連絡先がありません。LinkedIn は通常1日以内に2通目のメールで送ります。そのアーカイブを選んでください。</translation>
    </message>
    <message>
        <source>The archive is too big. Open it in Files and choose Connections.csv from it.</source>
        <translation>アーカイブが大きすぎます。「ファイル」で開き、中の Connections.csv を選んでください。</translation>
    </message>
    <message>
        <source>Too many uploads today. Try again tomorrow.</source>
        <translation>今日のアップロードが多すぎます。明日もう一度お試しください。</translation>
    </message>
    <message>
        <source>LinkedIn export</source>
        <translation>LinkedIn のエクスポート</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>CSV table</source>
        <translation>CSV 表</translation>
    </message>
    <message>
        <source>LinkedIn contacts.csv</source>
        <translation>LinkedIn の連絡先.csv</translation>
    </message>
    <message numerus="yes">
        <source>Saved in KIRUN: %n</source>
        <translation>
            <numerusform>KIRUN に保存済み：%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>For %n of them only KIRUN still has the company, position or email.</source>
        <translation>
            <numerusform>そのうち %n 件の会社・役職・メールは KIRUN にだけ残っています。</numerusform>
        </translation>
    </message>
</context>
</TS>
