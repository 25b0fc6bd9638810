<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Default</name>
    <message>
        <source>Delete recording</source>
        <translation>Kaydı sil</translation>
    </message>
    <message>
        <source>‹ Slide left to cancel</source>
        <translation>‹ İptal için sola kaydır</translation>
    </message>
    <message>
        <source>Translating and voicing…</source>
        <translation>Çevriliyor ve seslendiriliyor…</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Gönderiliyor…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Play the translation</source>
        <translation>Çeviriyi oynat</translation>
    </message>
    <message>
        <source>translated: %1</source>
        <translation>çeviri: %1</translation>
    </message>
    <message>
        <source>original: %1</source>
        <translation>orijinal: %1</translation>
    </message>
</context>
</TS>
