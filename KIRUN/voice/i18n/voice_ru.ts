<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Default</name>
    <message>
        <source>Delete recording</source>
        <translation>Удалить запись</translation>
    </message>
    <message>
        <source>‹ Slide left to cancel</source>
        <translation>‹ Сдвиньте влево для отмены</translation>
    </message>
    <message>
        <source>Translating and voicing…</source>
        <translation>Переводим и озвучиваем…</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Отправка…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Play the translation</source>
        <translation>Воспроизвести перевод</translation>
    </message>
    <message>
        <source>translated: %1</source>
        <translation>перевод: %1</translation>
    </message>
    <message>
        <source>original: %1</source>
        <translation>оригинал: %1</translation>
    </message>
</context>
</TS>
