<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Default</name>
    <message>
        <source>Delete recording</source>
        <translation>Elimina registrazione</translation>
    </message>
    <message>
        <source>‹ Slide left to cancel</source>
        <translation>‹ Scorri a sinistra per annullare</translation>
    </message>
    <message>
        <source>Translating and voicing…</source>
        <translation>Traduzione e doppiaggio…</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Invio…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Play the translation</source>
        <translation>Riproduci la traduzione</translation>
    </message>
    <message>
        <source>translated: %1</source>
        <translation>tradotto: %1</translation>
    </message>
    <message>
        <source>original: %1</source>
        <translation>originale: %1</translation>
    </message>
</context>
</TS>
