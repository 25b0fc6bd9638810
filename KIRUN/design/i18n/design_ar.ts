<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Default</name>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>غدًا</translation>
    </message>
    <message>
        <source>Female voice</source>
        <translation>صوت أنثوي</translation>
    </message>
    <message>
        <source>Male voice</source>
        <translation>صوت ذكوري</translation>
    </message>
    <message>
        <source>Voice %1, listen</source>
        <translation>الصوت %1، استماع</translation>
    </message>
    <message>
        <source>A few words about you or your work</source>
        <translation>بضع كلمات عنك أو عن عملك</translation>
    </message>
    <message>
        <source>B</source>
        <translation>غ</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>غامق</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>إعادة المحاولة</translation>
    </message>
</context>
</TS>
