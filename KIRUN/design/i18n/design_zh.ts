<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>Default</name>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>明天</translation>
    </message>
    <message>
        <source>Female voice</source>
        <translation>女声</translation>
    </message>
    <message>
        <source>Male voice</source>
        <translation>男声</translation>
    </message>
    <message>
        <source>Voice %1, listen</source>
        <translation>声音 %1，试听</translation>
    </message>
    <message>
        <source>A few words about you or your work</source>
        <translation>简单介绍一下你或你的工作</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
</context>
</TS>
