<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Default</name>
    <message>
        <source>Delete recording</source>
        <translation>録音を削除</translation>
    </message>
    <message>
        <source>‹ Slide left to cancel</source>
        <translation>‹ 左にスライドしてキャンセル</translation>
    </message>
    <message>
        <source>Translating and voicing…</source>
        <translation>翻訳して音声にしています…</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>送信中…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Play the translation</source>
        <translation>翻訳を再生</translation>
    </message>
    <message>
        <source>translated: %1</source>
        <translation>翻訳: %1</translation>
    </message>
    <message>
        <source>original: %1</source>
        <translation>原文: %1</translation>
    </message>
</context>
</TS>
