<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Default</name>
    <message>
        <source>Could not disconnect. Try again.</source>
        <translation>تعذّر قطع الاتصال. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>That code is not from your account. Open Conversations on %1 and scan again.</source>
        <translation>هذا الرمز ليس من حسابك. افتح المحادثات على %1 وامسح مرة أخرى.</translation>
    </message>
    <message>
        <source>Could not connect. Try again.</source>
        <translation>تعذّر الاتصال. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>تم الاتصال: %1</translation>
    </message>
    <message>
        <source>Scan the code on %1: open Conversations in the browser.</source>
        <translation>امسح الرمز على %1: افتح المحادثات في المتصفح.</translation>
    </message>
    <message>
        <source>Older messages can no longer be opened, here or in the browser. Start over?</source>
        <translation>لن يعود بالإمكان فتح الرسائل الأقدم، لا هنا ولا في المتصفح. هل تبدأ من جديد؟</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>ابدأ من جديد</translation>
    </message>
    <message>
        <source>Connect this browser?</source>
        <translation>هل تريد ربط هذا المتصفح؟</translation>
    </message>
    <message>
        <source>Connect %1?</source>
        <translation>هل تريد ربط %1؟</translation>
    </message>
    <message>
        <source>Connect a device</source>
        <translation>ربط جهاز</translation>
    </message>
    <message>
        <source>Linked browsers</source>
        <translation>المتصفحات المرتبطة</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>قطع الاتصال</translation>
    </message>
    <message>
        <source>Your messages are kept with a key that is on another device. On %1 open Profile → Messages and enter this code:</source>
        <translation>رسائلك محفوظة بمفتاح موجود على جهاز آخر. على %1 افتح الملف الشخصي ← الرسائل وأدخل هذا الرمز:</translation>
    </message>
    <message>
        <source>Show a code</source>
        <translation>اعرض رمزًا</translation>
    </message>
    <message>
        <source>Messages are kept encrypted: only you and the person you write to can open them. An AI translates them, automatically. No person reads your messages.</source>
        <translation>تُحفظ الرسائل مشفّرة: لا يفتحها إلا أنت والشخص الذي تكتب إليه. يترجمها ذكاء اصطناعي تلقائيًا. لا يقرأ أي شخص رسائلك.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Enter the code shown in the browser</source>
        <translation>أدخل الرمز المعروض في المتصفح</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>اتصال</translation>
    </message>
</context>
<context>
    <name>People</name>
    <message>
        <source>Messages from your other devices don't arrive here</source>
        <translation>الرسائل من أجهزتك الأخرى لا تصل إلى هنا</translation>
    </message>
    <message>
        <source>They are locked with a key that is on another device. Connect this one with a code: on %1 open Profile → Messages. Or start over with a new key.</source>
        <translation>إنها مقفلة بمفتاح موجود على جهاز آخر. اربط هذا الجهاز برمز: على %1 افتح الملف الشخصي ← الرسائل. أو ابدأ من جديد بمفتاح جديد.</translation>
    </message>
    <message>
        <source>Connect with a code</source>
        <translation>اربط برمز</translation>
    </message>
</context>
</TS>
