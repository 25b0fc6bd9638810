<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Default</name>
    <message>
        <source>Just a link</source>
        <translation>リンクのみ</translation>
    </message>
    <message>
        <source>Call scheduled</source>
        <translation>通話を予定しました</translation>
    </message>
    <message>
        <source>Link is ready</source>
        <translation>リンクの準備ができました</translation>
    </message>
    <message>
        <source>their time %1</source>
        <translation>相手の時刻 %1</translation>
    </message>
    <message>
        <source>The call is in %1's planner too. We will remind you both 10 minutes before.</source>
        <translation>この通話は%1さんの予定表にも入っています。10分前にお二人にお知らせします。</translation>
    </message>
    <message>
        <source>Let's talk in KIRUN, with live translation</source>
        <translation>KIRUNでライブ翻訳付きで話しましょう</translation>
    </message>
    <message>
        <source>No calls planned yet.</source>
        <translation>予定されている通話はまだありません。</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>参加</translation>
    </message>
    <message>
        <source>Schedule a call</source>
        <translation>通話を予定</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Send invitation</source>
        <translation>招待を送る</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>The link starts letting people in 10 minutes before the start. We will remind you with a push.</source>
        <translation>リンクは開始の10分前から入室できます。プッシュ通知でお知らせします。</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>in %1 min</source>
        <translation>%1分後</translation>
    </message>
    <message>
        <source>already started</source>
        <translation>開始済み</translation>
    </message>
    <message>
        <source>for them %1</source>
        <translation>相手の時刻 %1</translation>
    </message>
    <message>
        <source>in KIRUN</source>
        <translation>KIRUNを利用</translation>
    </message>
    <message>
        <source>without KIRUN</source>
        <translation>KIRUN未使用</translation>
    </message>
    <message>
        <source>%1 invites you to talk with live translation: %2 (%3). Everyone speaks their own language.</source>
        <translation>%1さんがライブ翻訳付きの通話に招待しています：%2（%3）。それぞれが自分の言語で話せます。</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>Next call</source>
        <translation>次の通話</translation>
    </message>
    <message>
        <source>Link to the call</source>
        <translation>通話へのリンク</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>予定あり</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>リンクをコピーしました</translation>
    </message>
    <message>
        <source>List</source>
        <translation>リスト</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Will come</source>
        <translation>参加予定</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>前の月</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>次の月</translation>
    </message>
    <message>
        <source>Change the call</source>
        <translation>通話を変更</translation>
    </message>
    <message>
        <source>Previous days</source>
        <translation>前の日</translation>
    </message>
    <message>
        <source>Next days</source>
        <translation>次の日</translation>
    </message>
</context>
</TS>
