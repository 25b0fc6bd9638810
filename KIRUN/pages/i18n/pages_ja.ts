<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Default</name>
    <message>
        <source>A page of its own with its nickname and logo. People who write to it reach you in Conversations, and you answer as the company.</source>
        <translation>ニックネームとロゴを持つ独立したページです。このページに書いた人は「会話」であなたにつながり、あなたは会社として返信します。</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>会社名</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>ページを削除</translation>
    </message>
    <message>
        <source>Delete this page?</source>
        <translation>このページを削除しますか？</translation>
    </message>
    <message>
        <source>New company page</source>
        <translation>新しい会社ページ</translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation>ロゴを選ぶ</translation>
    </message>
    <message>
        <source>Remove logo</source>
        <translation>ロゴを削除</translation>
    </message>
    <message>
        <source>Tap the circle to add a logo</source>
        <translation>円をタップしてロゴを追加</translation>
    </message>
    <message>
        <source>The link stops opening at once. The nickname stays yours for 30 days.</source>
        <translation>リンクはすぐに開けなくなります。ニックネームは30日間あなたのものです。</translation>
    </message>
    <message>
        <source>This picture could not be read.</source>
        <translation>この画像を読み込めませんでした。</translation>
    </message>
    <message>
        <source>Pictures of this kind cannot be read. Choose a JPEG or PNG picture.</source>
        <translation>この種類の画像は読み込めません。JPEG または PNG の画像を選んでください。</translation>
    </message>
    <message>
        <source>This picture is too large to be read. Save it as a JPEG and choose it again.</source>
        <translation>この画像は大きすぎて読み込めません。JPEG として保存してから、もう一度選んでください。</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>+ Add page</source>
        <translation>+ ページを追加</translation>
    </message>
    <message>
        <source>About me</source>
        <translation>自己紹介</translation>
    </message>
    <message>
        <source>About the company</source>
        <translation>会社について</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>リンクを追加</translation>
    </message>
    <message>
        <source>Add project</source>
        <translation>プロジェクトを追加</translation>
    </message>
    <message>
        <source>Add work</source>
        <translation>作品を追加</translation>
    </message>
    <message>
        <source>City or country</source>
        <translation>都市または国</translation>
    </message>
    <message>
        <source>Create page</source>
        <translation>ページを作成</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>ページを削除</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Done: the page in 12 languages</source>
        <translation>完了：12言語のページ</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>下書き</translation>
    </message>
    <message>
        <source>Find by nickname in the app</source>
        <translation>アプリでニックネーム検索</translation>
    </message>
    <message>
        <source>Google and other search engines will find the page</source>
        <translation>Googleなどの検索エンジンがページを見つけます</translation>
    </message>
    <message>
        <source>Latin letters, digits and _, from 5 to 32 characters, starts with a letter. You can change the nickname: the old address leads to the new one for 30 more days.</source>
        <translation>ラテン文字、数字、_ で5〜32文字、先頭は文字。ニックネームは変更できます：古いアドレスはさらに30日間新しいアドレスへ案内します。</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Messages from strangers</source>
        <translation>知らない人からのメッセージ</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>ニックネーム</translation>
    </message>
    <message>
        <source>Nobody can open it by the link</source>
        <translation>リンクから誰も開けません</translation>
    </message>
    <message>
        <source>Only by the exact nickname: KIRUN has no lists of people</source>
        <translation>正確なニックネームでのみ：KIRUNに人の一覧はありません</translation>
    </message>
    <message>
        <source>Open any language and see how people see it:</source>
        <translation>言語を開いて、どう見えるか確かめましょう：</translation>
    </message>
    <message>
        <source>Page QR code</source>
        <translation>ページのQRコード</translation>
    </message>
    <message>
        <source>Page address</source>
        <translation>ページのアドレス</translation>
    </message>
    <message>
        <source>Page is off</source>
        <translation>ページはオフです</translation>
    </message>
    <message>
        <source>Page is published</source>
        <translation>ページは公開中です</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>個人</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QRコード</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>画像を保存</translation>
    </message>
    <message>
        <source>Services · up to 10</source>
        <translation>サービス・最大10</translation>
    </message>
    <message>
        <source>Show in search engines</source>
        <translation>検索エンジンに表示</translation>
    </message>
    <message>
        <source>Skills · up to 10</source>
        <translation>スキル・最大10</translation>
    </message>
    <message>
        <source>Some languages did not translate. We will try again on the next save.</source>
        <translation>一部の言語は翻訳されませんでした。次の保存時にもう一度試します。</translation>
    </message>
    <message>
        <source>There are unsaved changes</source>
        <translation>保存されていない変更があります</translation>
    </message>
    <message>
        <source>They go to Requests until you answer</source>
        <translation>返信するまで「リクエスト」に届きます</translation>
    </message>
    <message>
        <source>Translating into 11 languages…</source>
        <translation>11言語に翻訳中…</translation>
    </message>
    <message>
        <source>Turn it off and it disappears at once</source>
        <translation>オフにするとすぐに消えます</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>We translate into the other 11 languages ourselves</source>
        <translation>ほかの11言語へは私たちが翻訳します</translation>
    </message>
    <message>
        <source>What the company does</source>
        <translation>会社の事業内容</translation>
    </message>
    <message>
        <source>Who I am, in one line</source>
        <translation>私について、一行で</translation>
    </message>
    <message>
        <source>Who can find me</source>
        <translation>私を見つけられる人</translation>
    </message>
    <message>
        <source>Works</source>
        <translation>作品</translation>
    </message>
    <message>
        <source>not valid</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>original</source>
        <translation>原文</translation>
    </message>
    <message>
        <source>reserved</source>
        <translation>予約済み</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>up to 5</source>
        <translation>最大5</translation>
    </message>
    <message>
        <source>up to 5 pages</source>
        <translation>最大5ページ</translation>
    </message>
    <message>
        <source>your nickname</source>
        <translation>あなたのニックネーム</translation>
    </message>
    <message>
        <source>✓ free</source>
        <translation>✓ 利用可能</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>Just paste a link to your app in the App Store or Google Play: its name, icon and screenshots will appear by themselves.</source>
        <translation>App StoreかGoogle Playのアプリのリンクを貼るだけで、名前・アイコン・スクリーンショットが自動で表示されます。</translation>
    </message>
    <message>
        <source>Link: App Store, Google Play or website</source>
        <translation>リンク：App Store、Google Play、またはウェブサイト</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>画像を削除</translation>
    </message>
    <message>
        <source>Second link, e.g. Google Play</source>
        <translation>2つ目のリンク（例：Google Play）</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
</context>
</TS>
