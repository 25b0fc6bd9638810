<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>APIError</name>
    <message>
        <source>No connection. Check the internet and try again.</source>
        <translation>لا يوجد اتصال. تحقق من الإنترنت وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Sign-in failed. Please try again.</source>
        <translation>تعذّر تسجيل الدخول. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>The secure storage is locked or unavailable. Unlock your keyring and try again.</source>
        <translation>التخزين الآمن مقفل أو غير متاح. افتح سلسلة المفاتيح وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The service's answer could not be read. Please try again later.</source>
        <translation>تعذّرت قراءة ردّ الخدمة. حاول مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>The connection was lost before the service answered: this may not have been done.</source>
        <translation>انقطع الاتصال قبل أن تردّ الخدمة: ربما لم يتم ذلك.</translation>
    </message>
</context>
<context>
    <name>CallModel</name>
    <message>
        <source>The operation could not be completed.</source>
        <translation>تعذّر إكمال العملية.</translation>
    </message>
</context>
<context>
    <name>CallRow</name>
    <message>
        <source>No transcript kept</source>
        <translation>لم يُحفظ النص</translation>
    </message>
</context>
<context>
    <name>Default</name>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>حدث خطأ ما. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>لا يوجد اتصال</translation>
    </message>
    <message>
        <source>Check the internet and try again.</source>
        <translation>تحقق من الإنترنت وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Apple did not return a sign-in token.</source>
        <translation>لم تُرجع Apple رمز تسجيل الدخول.</translation>
    </message>
    <message>
        <source>Sign-in failed. Please try again.</source>
        <translation>تعذّر تسجيل الدخول. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>The sign-in could not receive Google's answer.</source>
        <translation>تعذّر استلام رد Google لتسجيل الدخول.</translation>
    </message>
    <message>
        <source>The web browser could not be opened to sign in.</source>
        <translation>تعذّر فتح متصفح الويب لتسجيل الدخول.</translation>
    </message>
    <message>
        <source>This sign-in method is not set up yet.</source>
        <translation>طريقة تسجيل الدخول هذه غير مُعدّة بعد.</translation>
    </message>
    <message>
        <source>You can close this page and go back to KIRUN.</source>
        <translation>يمكنك إغلاق هذه الصفحة والعودة إلى KIRUN.</translation>
    </message>
    <message>
        <source>Microphone access is off</source>
        <translation>الوصول إلى الميكروفون متوقف</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>%1 min</source>
        <translation>%1 د</translation>
    </message>
</context>
<context>
    <name>LiveKitRoom</name>
    <message>
        <source>Could not connect to the call's media server.</source>
        <translation>تعذّر الاتصال بخادم وسائط المكالمة.</translation>
    </message>
    <message>
        <source>The microphone cannot be switched on before the call is connected.</source>
        <translation>لا يمكن تشغيل الميكروفون قبل الاتصال بالمكالمة.</translation>
    </message>
    <message>
        <source>The microphone could not be switched on.</source>
        <translation>تعذّر تشغيل الميكروفون.</translation>
    </message>
    <message>
        <source>The call's media server refused this call.</source>
        <translation>رفض خادم الوسائط الخاص بالمكالمة هذه المكالمة.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Calls</source>
        <translation>المكالمات</translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation>المحادثات</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>المساحات</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>لغة الواجهة</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>الإعداد</translation>
    </message>
    <message>
        <source>Call link %1</source>
        <translation>رابط المكالمة %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>New message</source>
        <translation>رسالة جديدة</translation>
    </message>
    <message>
        <source>New call proposal</source>
        <translation>اقتراح مكالمة جديد</translation>
    </message>
    <message>
        <source>New message request</source>
        <translation>طلب رسالة جديد</translation>
    </message>
    <message>
        <source>Your call proposal was accepted</source>
        <translation>تم قبول اقتراح المكالمة</translation>
    </message>
    <message>
        <source>A call was planned</source>
        <translation>تم تحديد موعد مكالمة</translation>
    </message>
    <message>
        <source>A planned call was moved</source>
        <translation>تم تغيير موعد مكالمة</translation>
    </message>
    <message>
        <source>A planned call was cancelled</source>
        <translation>تم إلغاء مكالمة</translation>
    </message>
    <message>
        <source>A call starts soon</source>
        <translation>مكالمة تبدأ قريبًا</translation>
    </message>
</context>
<context>
    <name>PersonCalls</name>
    <message>
        <source>Calls</source>
        <translation>المكالمات</translation>
    </message>
    <message>
        <source>Show all %1</source>
        <translation>عرض الكل (%1)</translation>
    </message>
</context>
<context>
    <name>kirun::room</name>
    <message>
        <source>The media room library cannot be loaded.</source>
        <translation>تعذّر تحميل مكتبة غرفة الوسائط.</translation>
    </message>
    <message>
        <source>The media room library is damaged: it lacks functions the app needs.</source>
        <translation>مكتبة غرفة الوسائط تالفة: تنقصها وظائف يحتاجها التطبيق.</translation>
    </message>
    <message>
        <source>The media room library is missing. Run scripts/setup to install it.</source>
        <translation>مكتبة غرفة الوسائط مفقودة. شغّل scripts/setup لتثبيتها.</translation>
    </message>
    <message>
        <source>The media room library is version %1, but this build needs %2. Run scripts/setup.</source>
        <translation>إصدار مكتبة غرفة الوسائط هو %1، لكن هذا الإصدار من التطبيق يحتاج %2. شغّل scripts/setup.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>غير معروف</translation>
    </message>
</context>
</TS>
