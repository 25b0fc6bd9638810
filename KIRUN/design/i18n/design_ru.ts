<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Default</name>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Завтра</translation>
    </message>
    <message>
        <source>Female voice</source>
        <translation>Женский голос</translation>
    </message>
    <message>
        <source>Male voice</source>
        <translation>Мужской голос</translation>
    </message>
    <message>
        <source>Voice %1, listen</source>
        <translation>Голос %1, прослушать</translation>
    </message>
    <message>
        <source>A few words about you or your work</source>
        <translation>Несколько слов о вас или вашей работе</translation>
    </message>
    <message>
        <source>B</source>
        <translation>Ж</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Жирный</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
</context>
</TS>
