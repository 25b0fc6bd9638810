<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Default</name>
    <message>
        <source>Just a link</source>
        <translation>رابط فقط</translation>
    </message>
    <message>
        <source>Call scheduled</source>
        <translation>تمت جدولة المكالمة</translation>
    </message>
    <message>
        <source>Link is ready</source>
        <translation>الرابط جاهز</translation>
    </message>
    <message>
        <source>their time %1</source>
        <translation>توقيتهم %1</translation>
    </message>
    <message>
        <source>The call is in %1's planner too. We will remind you both 10 minutes before.</source>
        <translation>المكالمة موجودة في مخطط %1 أيضًا. سنذكّركما قبل 10 دقائق.</translation>
    </message>
    <message>
        <source>Let's talk in KIRUN, with live translation</source>
        <translation>لنتحدث في KIRUN مع ترجمة فورية</translation>
    </message>
    <message>
        <source>No calls planned yet.</source>
        <translation>لا توجد مكالمات مخطط لها بعد.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>انضمام</translation>
    </message>
    <message>
        <source>Schedule a call</source>
        <translation>جدولة مكالمة</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
    <message>
        <source>Send invitation</source>
        <translation>إرسال الدعوة</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>تم النسخ</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>نسخ الرابط</translation>
    </message>
    <message>
        <source>The link starts letting people in 10 minutes before the start. We will remind you with a push.</source>
        <translation>يبدأ الرابط بإدخال الأشخاص قبل البدء بعشر دقائق. سنذكّرك بإشعار.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>in %1 min</source>
        <translation>بعد %1 د</translation>
    </message>
    <message>
        <source>already started</source>
        <translation>بدأت بالفعل</translation>
    </message>
    <message>
        <source>for them %1</source>
        <translation>بالنسبة لهم %1</translation>
    </message>
    <message>
        <source>in KIRUN</source>
        <translation>في KIRUN</translation>
    </message>
    <message>
        <source>without KIRUN</source>
        <translation>بدون KIRUN</translation>
    </message>
    <message>
        <source>%1 invites you to talk with live translation: %2 (%3). Everyone speaks their own language.</source>
        <translation>يدعوك %1 للتحدث مع ترجمة فورية: %2 (%3). يتحدث كل شخص بلغته.</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>نسخ الرابط</translation>
    </message>
    <message>
        <source>Next call</source>
        <translation>المكالمة التالية</translation>
    </message>
    <message>
        <source>Link to the call</source>
        <translation>رابط المكالمة</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>مشغول</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>تم نسخ الرابط</translation>
    </message>
    <message>
        <source>List</source>
        <translation>قائمة</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Will come</source>
        <translation>سيحضر</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>الشهر السابق</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>الشهر التالي</translation>
    </message>
    <message>
        <source>Change the call</source>
        <translation>تغيير المكالمة</translation>
    </message>
    <message>
        <source>Previous days</source>
        <translation>الأيام السابقة</translation>
    </message>
    <message>
        <source>Next days</source>
        <translation>الأيام التالية</translation>
    </message>
</context>
</TS>
