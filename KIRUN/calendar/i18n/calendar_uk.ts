<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Default</name>
    <message>
        <source>Your calendar</source>
        <translation>Ваш календар</translation>
    </message>
    <message>
        <source>The calendar is not answering right now. Try again later.</source>
        <translation>Календар зараз не відповідає. Спробуйте пізніше.</translation>
    </message>
    <message>
        <source>You already have something at this time</source>
        <translation>На цей час у вас уже щось заплановано</translation>
    </message>
    <message>
        <source>Your calendar is free this day</source>
        <translation>У цей день ваш календар вільний</translation>
    </message>
    <message>
        <source>Busy %1–%2</source>
        <translation>Зайнято %1–%2</translation>
    </message>
    <message>
        <source>Free %1–%2</source>
        <translation>Вільно %1–%2</translation>
    </message>
    <message>
        <source>Show my calendar</source>
        <translation>Показати мій календар</translation>
    </message>
    <message>
        <source>Only busy or free, no meeting titles</source>
        <translation>Лише зайнято чи вільно, без назв зустрічей</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Google Calendar</source>
        <translation>Google Календар</translation>
    </message>
    <message>
        <source>When you plan a call it shows when you are busy, but not the names of meetings.</source>
        <translation>Коли ви плануєте дзвінок, він показує, коли ви зайняті, але не назви зустрічей.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Під’єднано</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Від’єднати</translation>
    </message>
    <message>
        <source>Connect Google Calendar</source>
        <translation>Під’єднати Google Календар</translation>
    </message>
    <message>
        <source>It can’t be connected right now. Try again later.</source>
        <translation>Зараз під’єднати не вдається. Спробуйте пізніше.</translation>
    </message>
    <message>
        <source>Without Google, KIRUN’s own calendar stays: all your calls are in it.</source>
        <translation>Без Google залишається власний календар KIRUN: у ньому всі ваші дзвінки.</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Tick calendar access in Google, otherwise it will not show.</source>
        <translation>Позначте доступ до календаря в Google, інакше він не з’явиться.</translation>
    </message>
    <message>
        <source>Could not connect the calendar. Try again.</source>
        <translation>Не вдалося під’єднати календар. Спробуйте ще раз.</translation>
    </message>
</context>
</TS>
