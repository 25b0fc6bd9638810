<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Default</name>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Amanhã</translation>
    </message>
    <message>
        <source>Female voice</source>
        <translation>Voz feminina</translation>
    </message>
    <message>
        <source>Male voice</source>
        <translation>Voz masculina</translation>
    </message>
    <message>
        <source>Voice %1, listen</source>
        <translation>Voz %1, ouvir</translation>
    </message>
    <message>
        <source>A few words about you or your work</source>
        <translation>Algumas palavras sobre você ou seu trabalho</translation>
    </message>
    <message>
        <source>B</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
</TS>
