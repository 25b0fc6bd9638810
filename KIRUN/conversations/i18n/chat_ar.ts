<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Default</name>
    <message>
        <source>%1 can't receive voice messages yet: ask them to open KIRUN and update the app.</source>
        <translation>لا يمكن لـ %1 استلام الرسائل الصوتية بعد: اطلب منه فتح KIRUN وتحديث التطبيق.</translation>
    </message>
    <message>
        <source>A short note</source>
        <translation>ملاحظة قصيرة</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>مرة أخرى</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>نسخ الرابط</translation>
    </message>
    <message>
        <source>Encrypted</source>
        <translation>مشفّرة</translation>
    </message>
    <message>
        <source>Invite to a call</source>
        <translation>دعوة إلى مكالمة</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>انضمام</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Record a voice message</source>
        <translation>تسجيل رسالة صوتية</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>إبلاغ</translation>
    </message>
    <message>
        <source>Schedule a call</source>
        <translation>جدولة مكالمة</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Send by e-mail</source>
        <translation>إرسال بالبريد الإلكتروني</translation>
    </message>
    <message>
        <source>Send the link again</source>
        <translation>إرسال الرابط مرة أخرى</translation>
    </message>
    <message>
        <source>Send voice message</source>
        <translation>إرسال الرسالة الصوتية</translation>
    </message>
    <message>
        <source>The recording is too short.</source>
        <translation>التسجيل قصير جدًا.</translation>
    </message>
    <message>
        <source>We couldn't hear any words. Please record again.</source>
        <translation>لم نسمع أي كلمات. يرجى التسجيل مرة أخرى.</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>أمس</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>خلال %1 د</translation>
    </message>
    <message>
        <source>link sent</source>
        <translation>تم إرسال الرابط</translation>
    </message>
    <message>
        <source>their time %1</source>
        <translation>بتوقيتهم %1</translation>
    </message>
</context>
<context>
    <name>People</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Delete for everyone</source>
        <translation>حذف لدى الجميع</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Editing a message</source>
        <translation>تعديل رسالة</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>استماع</translation>
    </message>
    <message>
        <source>Message deleted</source>
        <translation>تم حذف الرسالة</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>الرسائل</translation>
    </message>
    <message>
        <source>More</source>
        <translation>المزيد</translation>
    </message>
    <message>
        <source>Not translated</source>
        <translation>غير مترجمة</translation>
    </message>
    <message>
        <source>Record again</source>
        <translation>إعادة التسجيل</translation>
    </message>
    <message>
        <source>Report sent</source>
        <translation>تم إرسال البلاغ</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>رسالة صوتية</translation>
    </message>
    <message>
        <source>We will look into it. Thank you.</source>
        <translation>سنتحقق من الأمر. شكرًا لك.</translation>
    </message>
    <message>
        <source>edited</source>
        <translation>معدّلة</translation>
    </message>
</context>
</TS>
