<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Default</name>
    <message>
        <source>Delete recording</source>
        <translation>Apagar gravação</translation>
    </message>
    <message>
        <source>‹ Slide left to cancel</source>
        <translation>‹ Deslize para a esquerda para cancelar</translation>
    </message>
    <message>
        <source>Translating and voicing…</source>
        <translation>Traduzindo e dando voz…</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Play the translation</source>
        <translation>Reproduzir a tradução</translation>
    </message>
    <message>
        <source>translated: %1</source>
        <translation>traduzido: %1</translation>
    </message>
    <message>
        <source>original: %1</source>
        <translation>original: %1</translation>
    </message>
</context>
</TS>
