<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Default</name>
    <message>
        <source>Delete recording</source>
        <translation>Aufnahme löschen</translation>
    </message>
    <message>
        <source>‹ Slide left to cancel</source>
        <translation>‹ Zum Abbrechen nach links wischen</translation>
    </message>
    <message>
        <source>Translating and voicing…</source>
        <translation>Wird übersetzt und vertont…</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Wird gesendet…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Play the translation</source>
        <translation>Übersetzung abspielen</translation>
    </message>
    <message>
        <source>translated: %1</source>
        <translation>übersetzt: %1</translation>
    </message>
    <message>
        <source>original: %1</source>
        <translation>Original: %1</translation>
    </message>
</context>
</TS>
