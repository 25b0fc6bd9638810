<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>Default</name>
    <message>
        <source>Delete recording</source>
        <translation>删除录音</translation>
    </message>
    <message>
        <source>‹ Slide left to cancel</source>
        <translation>‹ 向左滑动取消</translation>
    </message>
    <message>
        <source>Translating and voicing…</source>
        <translation>正在翻译并配音…</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>正在发送…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Play the translation</source>
        <translation>播放译文</translation>
    </message>
    <message>
        <source>translated: %1</source>
        <translation>译文：%1</translation>
    </message>
    <message>
        <source>original: %1</source>
        <translation>原文：%1</translation>
    </message>
</context>
</TS>
