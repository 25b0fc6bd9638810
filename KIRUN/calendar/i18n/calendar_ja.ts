<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Default</name>
    <message>
        <source>Your calendar</source>
        <translation>あなたのカレンダー</translation>
    </message>
    <message>
        <source>The calendar is not answering right now. Try again later.</source>
        <translation>カレンダーが現在応答していません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>You already have something at this time</source>
        <translation>この時間にはすでに予定があります</translation>
    </message>
    <message>
        <source>Your calendar is free this day</source>
        <translation>この日は予定がありません</translation>
    </message>
    <message>
        <source>Busy %1–%2</source>
        <translation>予定あり %1–%2</translation>
    </message>
    <message>
        <source>Free %1–%2</source>
        <translation>空き %1–%2</translation>
    </message>
    <message>
        <source>Show my calendar</source>
        <translation>カレンダーを表示</translation>
    </message>
    <message>
        <source>Only busy or free, no meeting titles</source>
        <translation>予定あり／空きのみ。会議名は表示しません</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Google Calendar</source>
        <translation>Google カレンダー</translation>
    </message>
    <message>
        <source>When you plan a call it shows when you are busy, but not the names of meetings.</source>
        <translation>通話を計画するとき、予定がある時間を表示しますが、会議名は表示しません。</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>接続を解除</translation>
    </message>
    <message>
        <source>Connect Google Calendar</source>
        <translation>Google カレンダーを接続</translation>
    </message>
    <message>
        <source>It can’t be connected right now. Try again later.</source>
        <translation>現在は接続できません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Without Google, KIRUN’s own calendar stays: all your calls are in it.</source>
        <translation>Google がなくても KIRUN のカレンダーは残ります。すべての通話がそこにあります。</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Tick calendar access in Google, otherwise it will not show.</source>
        <translation>Google でカレンダーへのアクセスにチェックを入れてください。入れないと表示されません。</translation>
    </message>
    <message>
        <source>Could not connect the calendar. Try again.</source>
        <translation>カレンダーを接続できませんでした。もう一度お試しください。</translation>
    </message>
</context>
</TS>
