<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>History</name>
    <message>
        <source>Search or @nickname</source>
        <translation>ابحث أو ‎@الاسم المستعار</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
</context>
</TS>
