<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Default</name>
    <message>
        <source>Enter your name</source>
        <translation>أدخل اسمك</translation>
    </message>
    <message>
        <source>Choose your language</source>
        <translation>اختر لغتك</translation>
    </message>
    <message>
        <source>Choose a voice</source>
        <translation>اختر صوتًا</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Step 2 of 2</source>
        <translation>الخطوة 2 من 2</translation>
    </message>
    <message>
        <source>Almost done</source>
        <translation>أوشكت على الانتهاء</translation>
    </message>
    <message>
        <source>Choose the language you speak and the voice people will hear in your translation.</source>
        <translation>اختر اللغة التي تتحدث بها والصوت الذي سيسمع به الآخرون ترجمتك.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>اسمك</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Edit name</source>
        <translation>تعديل الاسم</translation>
    </message>
    <message>
        <source>I speak</source>
        <translation>أتحدث</translation>
    </message>
    <message>
        <source>Who voices your translation</source>
        <translation>من يقرأ ترجمتك</translation>
    </message>
    <message>
        <source>tap to listen</source>
        <translation>اضغط للاستماع</translation>
    </message>
    <message>
        <source>Your partner will hear you in this voice, in their own language.</source>
        <translation>سيسمعك محدثك بهذا الصوت وبلغته.</translation>
    </message>
    <message>
        <source>You can change your language and voice in your profile at any time.</source>
        <translation>يمكنك تغيير لغتك وصوتك من ملفك الشخصي في أي وقت.</translation>
    </message>
    <message>
        <source>This LinkedIn is already linked to another KIRUN account.</source>
        <translation>حساب LinkedIn هذا مرتبط بالفعل بحساب KIRUN آخر.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Language and voice</source>
        <translation>اللغة والصوت</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>التقويم</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>الرسائل</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>تم الحفظ</translation>
    </message>
    <message>
        <source>I speak</source>
        <translation>أتحدث</translation>
    </message>
    <message>
        <source>Who voices my translation</source>
        <translation>من يقرأ ترجمتي</translation>
    </message>
    <message>
        <source>This is how the other person hears you in translation. Click a translator to listen.</source>
        <translation>هكذا يسمعك الطرف الآخر في الترجمة. انقر على مترجم للاستماع.</translation>
    </message>
    <message>
        <source>Conversation text</source>
        <translation>نص المحادثات</translation>
    </message>
    <message>
        <source>Keep call transcripts</source>
        <translation>الاحتفاظ بنصوص المكالمات</translation>
    </message>
    <message>
        <source>Only when the other person allows it too. Kept on your devices, encrypted; the server cannot read it.</source>
        <translation>فقط عندما يسمح الطرف الآخر بذلك أيضًا. يُحفظ مشفرًا على أجهزتك؛ ولا يمكن للخادم قراءته.</translation>
    </message>
    <message>
        <source>Sign out of the account</source>
        <translation>تسجيل الخروج من الحساب</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>حذف الحساب</translation>
    </message>
    <message>
        <source>Deleting erases the profile, people and history.</source>
        <translation>يؤدي الحذف إلى مسح الملف الشخصي وجهات الاتصال والسجل.</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>شروط الاستخدام</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message>
        <source>Delete the account forever?</source>
        <translation>حذف الحساب نهائيًا؟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Delete forever</source>
        <translation>حذف نهائي</translation>
    </message>
    <message>
        <source>Sign-ins</source>
        <translation>طرق تسجيل الدخول</translation>
    </message>
    <message>
        <source>You can link several sign-ins to one account. If one stops working, sign in with another: each leads to the same account, with the same people and history.</source>
        <translation>يمكنك ربط عدة طرق لتسجيل الدخول بحساب واحد. إذا توقفت إحداها، سجّل الدخول بأخرى: كلها تقود إلى الحساب نفسه، بجهات الاتصال والسجل نفسهما.</translation>
    </message>
    <message>
        <source>This device signed in with %1</source>
        <translation>سجّل هذا الجهاز الدخول باستخدام %1</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>مرتبط</translation>
    </message>
    <message>
        <source>Not linked</source>
        <translation>غير مرتبط</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>ربط</translation>
    </message>
</context>
</TS>
