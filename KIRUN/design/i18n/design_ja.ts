<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Default</name>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>明日</translation>
    </message>
    <message>
        <source>Female voice</source>
        <translation>女性の声</translation>
    </message>
    <message>
        <source>Male voice</source>
        <translation>男性の声</translation>
    </message>
    <message>
        <source>Voice %1, listen</source>
        <translation>%1 の声を聴く</translation>
    </message>
    <message>
        <source>A few words about you or your work</source>
        <translation>あなたや仕事について一言</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
</context>
</TS>
