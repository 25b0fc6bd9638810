<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Default</name>
    <message>
        <source>Delete recording</source>
        <translation>حذف التسجيل</translation>
    </message>
    <message>
        <source>‹ Slide left to cancel</source>
        <translation>‹ اسحب لليسار للإلغاء</translation>
    </message>
    <message>
        <source>Translating and voicing…</source>
        <translation>جارٍ الترجمة والتسجيل الصوتي…</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>جارٍ الإرسال…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Play the translation</source>
        <translation>تشغيل الترجمة</translation>
    </message>
    <message>
        <source>translated: %1</source>
        <translation>مترجم: %1</translation>
    </message>
    <message>
        <source>original: %1</source>
        <translation>الأصل: %1</translation>
    </message>
</context>
</TS>
