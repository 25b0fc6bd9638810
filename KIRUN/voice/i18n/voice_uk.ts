<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Default</name>
    <message>
        <source>Delete recording</source>
        <translation>Видалити запис</translation>
    </message>
    <message>
        <source>‹ Slide left to cancel</source>
        <translation>‹ Проведіть ліворуч, щоб скасувати</translation>
    </message>
    <message>
        <source>Translating and voicing…</source>
        <translation>Перекладаємо й озвучуємо…</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Надсилання…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Відтворити</translation>
    </message>
    <message>
        <source>Play the translation</source>
        <translation>Відтворити переклад</translation>
    </message>
    <message>
        <source>translated: %1</source>
        <translation>переклад: %1</translation>
    </message>
    <message>
        <source>original: %1</source>
        <translation>оригінал: %1</translation>
    </message>
</context>
</TS>
