<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Default</name>
    <message>
        <source>Your calendar</source>
        <translation>تقويمك</translation>
    </message>
    <message>
        <source>The calendar is not answering right now. Try again later.</source>
        <translation>التقويم لا يستجيب الآن. حاول مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>You already have something at this time</source>
        <translation>لديك شيء بالفعل في هذا الوقت</translation>
    </message>
    <message>
        <source>Your calendar is free this day</source>
        <translation>تقويمك فارغ في هذا اليوم</translation>
    </message>
    <message>
        <source>Busy %1–%2</source>
        <translation>مشغول %1–%2</translation>
    </message>
    <message>
        <source>Free %1–%2</source>
        <translation>متاح %1–%2</translation>
    </message>
    <message>
        <source>Show my calendar</source>
        <translation>إظهار تقويمي</translation>
    </message>
    <message>
        <source>Only busy or free, no meeting titles</source>
        <translation>مشغول أو متاح فقط، دون عناوين الاجتماعات</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Google Calendar</source>
        <translation>تقويم Google</translation>
    </message>
    <message>
        <source>When you plan a call it shows when you are busy, but not the names of meetings.</source>
        <translation>عند التخطيط لمكالمة يُظهر متى تكون مشغولًا، دون أسماء الاجتماعات.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>قطع الاتصال</translation>
    </message>
    <message>
        <source>Connect Google Calendar</source>
        <translation>ربط تقويم Google</translation>
    </message>
    <message>
        <source>It can’t be connected right now. Try again later.</source>
        <translation>لا يمكن الربط الآن. حاول مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>Without Google, KIRUN’s own calendar stays: all your calls are in it.</source>
        <translation>بدون Google يبقى تقويم KIRUN الخاص: كل مكالماتك فيه.</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Tick calendar access in Google, otherwise it will not show.</source>
        <translation>فعّل الوصول إلى التقويم في Google، وإلا فلن يظهر.</translation>
    </message>
    <message>
        <source>Could not connect the calendar. Try again.</source>
        <translation>تعذّر ربط التقويم. حاول مرة أخرى.</translation>
    </message>
</context>
</TS>
