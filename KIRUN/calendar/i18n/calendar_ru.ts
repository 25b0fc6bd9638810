<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Default</name>
    <message>
        <source>Your calendar</source>
        <translation>Ваш календарь</translation>
    </message>
    <message>
        <source>The calendar is not answering right now. Try again later.</source>
        <translation>Календарь сейчас не отвечает. Попробуйте позже.</translation>
    </message>
    <message>
        <source>You already have something at this time</source>
        <translation>У вас уже что-то запланировано на это время</translation>
    </message>
    <message>
        <source>Your calendar is free this day</source>
        <translation>В этот день ваш календарь свободен</translation>
    </message>
    <message>
        <source>Busy %1–%2</source>
        <translation>Занято %1–%2</translation>
    </message>
    <message>
        <source>Free %1–%2</source>
        <translation>Свободно %1–%2</translation>
    </message>
    <message>
        <source>Show my calendar</source>
        <translation>Показать мой календарь</translation>
    </message>
    <message>
        <source>Only busy or free, no meeting titles</source>
        <translation>Только занято или свободно, без названий встреч</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Google Calendar</source>
        <translation>Google Календарь</translation>
    </message>
    <message>
        <source>When you plan a call it shows when you are busy, but not the names of meetings.</source>
        <translation>Когда вы планируете звонок, он показывает, когда вы заняты, но не названия встреч.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключён</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Connect Google Calendar</source>
        <translation>Подключить Google Календарь</translation>
    </message>
    <message>
        <source>It can’t be connected right now. Try again later.</source>
        <translation>Сейчас подключить не получается. Попробуйте позже.</translation>
    </message>
    <message>
        <source>Without Google, KIRUN’s own calendar stays: all your calls are in it.</source>
        <translation>Без Google остаётся собственный календарь KIRUN: в нём все ваши звонки.</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Tick calendar access in Google, otherwise it will not show.</source>
        <translation>Отметьте доступ к календарю в Google, иначе он не появится.</translation>
    </message>
    <message>
        <source>Could not connect the calendar. Try again.</source>
        <translation>Не удалось подключить календарь. Попробуйте ещё раз.</translation>
    </message>
</context>
</TS>
