<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Default</name>
    <message>
        <source>Your calendar</source>
        <translation>Dein Kalender</translation>
    </message>
    <message>
        <source>The calendar is not answering right now. Try again later.</source>
        <translation>Der Kalender antwortet gerade nicht. Versuch es später noch einmal.</translation>
    </message>
    <message>
        <source>You already have something at this time</source>
        <translation>Zu dieser Zeit hast du schon etwas vor</translation>
    </message>
    <message>
        <source>Your calendar is free this day</source>
        <translation>Dein Kalender ist an diesem Tag frei</translation>
    </message>
    <message>
        <source>Busy %1–%2</source>
        <translation>Belegt %1–%2</translation>
    </message>
    <message>
        <source>Free %1–%2</source>
        <translation>Frei %1–%2</translation>
    </message>
    <message>
        <source>Show my calendar</source>
        <translation>Meinen Kalender zeigen</translation>
    </message>
    <message>
        <source>Only busy or free, no meeting titles</source>
        <translation>Nur belegt oder frei, keine Termintitel</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Google Calendar</source>
        <translation>Google Kalender</translation>
    </message>
    <message>
        <source>When you plan a call it shows when you are busy, but not the names of meetings.</source>
        <translation>Wenn du einen Anruf planst, zeigt er, wann du belegt bist, aber nicht die Namen der Termine.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Connect Google Calendar</source>
        <translation>Google Kalender verbinden</translation>
    </message>
    <message>
        <source>It can’t be connected right now. Try again later.</source>
        <translation>Das Verbinden geht gerade nicht. Versuch es später noch einmal.</translation>
    </message>
    <message>
        <source>Without Google, KIRUN’s own calendar stays: all your calls are in it.</source>
        <translation>Ohne Google bleibt der Kalender von KIRUN: Alle deine Anrufe stehen darin.</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Tick calendar access in Google, otherwise it will not show.</source>
        <translation>Hake bei Google den Kalenderzugriff an, sonst wird er nicht angezeigt.</translation>
    </message>
    <message>
        <source>Could not connect the calendar. Try again.</source>
        <translation>Der Kalender konnte nicht verbunden werden. Versuch es noch einmal.</translation>
    </message>
</context>
</TS>
