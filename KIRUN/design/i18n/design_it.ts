<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Default</name>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Domani</translation>
    </message>
    <message>
        <source>Female voice</source>
        <translation>Voce femminile</translation>
    </message>
    <message>
        <source>Male voice</source>
        <translation>Voce maschile</translation>
    </message>
    <message>
        <source>Voice %1, listen</source>
        <translation>Voce %1, ascolta</translation>
    </message>
    <message>
        <source>A few words about you or your work</source>
        <translation>Qualche parola su di te o sul tuo lavoro</translation>
    </message>
    <message>
        <source>B</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
</context>
</TS>
