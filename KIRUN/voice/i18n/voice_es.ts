<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Default</name>
    <message>
        <source>Delete recording</source>
        <translation>Eliminar grabación</translation>
    </message>
    <message>
        <source>‹ Slide left to cancel</source>
        <translation>‹ Desliza a la izquierda para cancelar</translation>
    </message>
    <message>
        <source>Translating and voicing…</source>
        <translation>Traduciendo y poniendo voz…</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Play the translation</source>
        <translation>Reproducir la traducción</translation>
    </message>
    <message>
        <source>translated: %1</source>
        <translation>traducido: %1</translation>
    </message>
    <message>
        <source>original: %1</source>
        <translation>original: %1</translation>
    </message>
</context>
</TS>
