<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Default</name>
    <message>
        <source>%1 can't receive voice messages yet: ask them to open KIRUN and update the app.</source>
        <translation>%1さんはまだボイスメッセージを受け取れません。KIRUNを開いてアプリを更新するよう伝えてください。</translation>
    </message>
    <message>
        <source>A short note</source>
        <translation>短いメモ</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>再送</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>Encrypted</source>
        <translation>暗号化済み</translation>
    </message>
    <message>
        <source>Invite to a call</source>
        <translation>通話に招待</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>参加</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Record a voice message</source>
        <translation>ボイスメッセージを録音</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>報告</translation>
    </message>
    <message>
        <source>Schedule a call</source>
        <translation>通話を予定</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Send by e-mail</source>
        <translation>メールで送信</translation>
    </message>
    <message>
        <source>Send the link again</source>
        <translation>リンクを再送</translation>
    </message>
    <message>
        <source>Send voice message</source>
        <translation>ボイスメッセージを送信</translation>
    </message>
    <message>
        <source>The recording is too short.</source>
        <translation>録音が短すぎます。</translation>
    </message>
    <message>
        <source>We couldn't hear any words. Please record again.</source>
        <translation>言葉が聞き取れませんでした。もう一度録音してください。</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>%1分後</translation>
    </message>
    <message>
        <source>link sent</source>
        <translation>リンク送信済み</translation>
    </message>
    <message>
        <source>their time %1</source>
        <translation>相手の時刻 %1</translation>
    </message>
</context>
<context>
    <name>People</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Delete for everyone</source>
        <translation>全員から削除</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Editing a message</source>
        <translation>メッセージを編集中</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Message deleted</source>
        <translation>メッセージは削除されました</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Not translated</source>
        <translation>未翻訳</translation>
    </message>
    <message>
        <source>Record again</source>
        <translation>録り直す</translation>
    </message>
    <message>
        <source>Report sent</source>
        <translation>報告を送信しました</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>ボイスメッセージ</translation>
    </message>
    <message>
        <source>We will look into it. Thank you.</source>
        <translation>確認します。ありがとうございます。</translation>
    </message>
    <message>
        <source>edited</source>
        <translation>編集済み</translation>
    </message>
</context>
</TS>
