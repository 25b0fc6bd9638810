<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Default</name>
    <message>
        <source>Today</source>
        <translation>Сьогодні</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Завтра</translation>
    </message>
    <message>
        <source>Female voice</source>
        <translation>Жіночий голос</translation>
    </message>
    <message>
        <source>Male voice</source>
        <translation>Чоловічий голос</translation>
    </message>
    <message>
        <source>Voice %1, listen</source>
        <translation>Голос %1, прослухати</translation>
    </message>
    <message>
        <source>A few words about you or your work</source>
        <translation>Кілька слів про вас або вашу роботу</translation>
    </message>
    <message>
        <source>B</source>
        <translation>Ж</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Жирний</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Спробувати ще</translation>
    </message>
</context>
</TS>
