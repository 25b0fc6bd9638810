<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Default</name>
    <message>
        <source>%1 has no KIRUN yet — send them the invitation</source>
        <translation>%1 さんはまだ KIRUN を使っていません — 招待を送りましょう</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>%1 will see it by their clock: %2</source>
        <translation>%1 さんの時計では: %2</translation>
    </message>
    <message>
        <source>Another day</source>
        <translation>別の日</translation>
    </message>
    <message>
        <source>Call with translation</source>
        <translation>翻訳付き通話</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cancel call</source>
        <translation>通話をキャンセル</translation>
    </message>
    <message>
        <source>Cancel the call?</source>
        <translation>通話をキャンセルしますか？</translation>
    </message>
    <message>
        <source>Create link</source>
        <translation>リンクを作成</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Join the conversation</source>
        <translation>会話に参加</translation>
    </message>
    <message>
        <source>Keep the call</source>
        <translation>通話を残す</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>今すぐ</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>予定を入れる</translation>
    </message>
    <message>
        <source>Text language: %1</source>
        <translation>テキストの言語: %1</translation>
    </message>
    <message>
        <source>The link will stop working.</source>
        <translation>リンクは使えなくなります。</translation>
    </message>
    <message>
        <source>The other person will see it by their own clock</source>
        <translation>相手には相手の時計で表示されます</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>With whom</source>
        <translation>相手</translation>
    </message>
    <message>
        <source>by your time</source>
        <translation>あなたの時間で</translation>
    </message>
    <message>
        <source>in KIRUN</source>
        <translation>KIRUN を利用中</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>%1 proposes a call</source>
        <translation>%1 さんが通話を提案しています</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>承諾</translation>
    </message>
    <message>
        <source>Choose a time ahead.</source>
        <translation>これから先の時刻を選んでください。</translation>
    </message>
    <message>
        <source>In KIRUN</source>
        <translation>KIRUN</translation>
    </message>
    <message>
        <source>In your conversations</source>
        <translation>会話から</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Name or @nickname</source>
        <translation>名前または @ニックネーム</translation>
    </message>
    <message>
        <source>Pick someone from Conversations or type a name: then it is a link with that name.</source>
        <translation>会話から相手を選ぶか名前を入力してください。名前を入力するとその名前のリンクになります。</translation>
    </message>
    <message>
        <source>Propose a call</source>
        <translation>通話を提案</translation>
    </message>
    <message>
        <source>Propose a time. %1 accepts it, and the call is in both your planners.</source>
        <translation>時刻を提案しましょう。%1 さんが承諾すると、通話が二人の予定に入ります。</translation>
    </message>
    <message>
        <source>Send the proposal</source>
        <translation>提案を送信</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>取り下げる</translation>
    </message>
    <message>
        <source>Their name</source>
        <translation>相手の名前</translation>
    </message>
    <message>
        <source>This proposal is no longer open.</source>
        <translation>この提案はもう受け付けていません。</translation>
    </message>
    <message>
        <source>This time has already passed.</source>
        <translation>この時刻はすでに過ぎています。</translation>
    </message>
    <message>
        <source>Time and length</source>
        <translation>時刻と長さ</translation>
    </message>
    <message>
        <source>Waiting for the answer</source>
        <translation>返事を待っています</translation>
    </message>
    <message>
        <source>You already talk: plan the call in the planner.</source>
        <translation>すでに会話しています。予定表で通話を計画してください。</translation>
    </message>
    <message>
        <source>You have already proposed a time. Wait for the answer.</source>
        <translation>すでに時刻を提案しています。返事を待ってください。</translation>
    </message>
    <message>
        <source>You proposed a call</source>
        <translation>通話を提案しました</translation>
    </message>
</context>
</TS>
