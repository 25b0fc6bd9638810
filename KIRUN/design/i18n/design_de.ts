<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Default</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>Female voice</source>
        <translation>Weibliche Stimme</translation>
    </message>
    <message>
        <source>Male voice</source>
        <translation>Männliche Stimme</translation>
    </message>
    <message>
        <source>Voice %1, listen</source>
        <translation>Stimme %1, anhören</translation>
    </message>
    <message>
        <source>A few words about you or your work</source>
        <translation>Ein paar Worte über dich oder deine Arbeit</translation>
    </message>
    <message>
        <source>B</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
</TS>
