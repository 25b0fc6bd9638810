<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Default</name>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Yarın</translation>
    </message>
    <message>
        <source>Female voice</source>
        <translation>Kadın sesi</translation>
    </message>
    <message>
        <source>Male voice</source>
        <translation>Erkek sesi</translation>
    </message>
    <message>
        <source>Voice %1, listen</source>
        <translation>%1 sesi, dinle</translation>
    </message>
    <message>
        <source>A few words about you or your work</source>
        <translation>Kendin veya işin hakkında birkaç kelime</translation>
    </message>
    <message>
        <source>B</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Kalın</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tekrar dene</translation>
    </message>
</context>
</TS>
