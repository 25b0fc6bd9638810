<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Default</name>
    <message>
        <source>Connecting…</source>
        <translation>جارٍ الاتصال…</translation>
    </message>
    <message>
        <source>You are in the call</source>
        <translation>أنت في المكالمة</translation>
    </message>
    <message>
        <source>Same language, no translation</source>
        <translation>اللغة نفسها، بلا ترجمة</translation>
    </message>
    <message>
        <source>Translation is on</source>
        <translation>الترجمة مفعّلة</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>جارٍ إعادة الاتصال…</translation>
    </message>
    <message>
        <source>Microphone access is off</source>
        <translation>الوصول إلى الميكروفون متوقف</translation>
    </message>
    <message>
        <source>Could not connect. Try again.</source>
        <translation>تعذّر الاتصال. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The call starts by itself</source>
        <translation>تبدأ المكالمة تلقائيًا</translation>
    </message>
    <message>
        <source>You hear each other directly</source>
        <translation>تسمعان بعضكما مباشرة</translation>
    </message>
    <message>
        <source>You hear only the translation</source>
        <translation>تسمع الترجمة فقط</translation>
    </message>
    <message>
        <source>Both of you allowed keeping the text of this call</source>
        <translation>سمح كلاكما بحفظ نص هذه المكالمة</translation>
    </message>
    <message>
        <source>The text is not kept: the other person did not allow it</source>
        <translation>لن يُحفظ النص: لم يسمح الطرف الآخر بذلك</translation>
    </message>
    <message>
        <source>The conversation has ended</source>
        <translation>انتهت المحادثة</translation>
    </message>
    <message>
        <source>A link works while the conversation lasts. Ask for a new one.</source>
        <translation>يعمل الرابط ما دامت المحادثة قائمة. اطلب رابطًا جديدًا.</translation>
    </message>
    <message>
        <source>The link has expired</source>
        <translation>انتهت صلاحية الرابط</translation>
    </message>
    <message>
        <source>An unused link works for 24 hours. Ask for a new one.</source>
        <translation>يعمل الرابط غير المستخدم لمدة 24 ساعة. اطلب رابطًا جديدًا.</translation>
    </message>
    <message>
        <source>Two people are already talking</source>
        <translation>شخصان يتحدثان بالفعل</translation>
    </message>
    <message>
        <source>A conversation is for two. Ask for a new link if this is a mistake.</source>
        <translation>المحادثة لشخصين. اطلب رابطًا جديدًا إن كان هذا خطأ.</translation>
    </message>
    <message>
        <source>The call was cancelled</source>
        <translation>أُلغيت المكالمة</translation>
    </message>
    <message>
        <source>The organiser cancelled it. Ask for a new link if you still want to talk.</source>
        <translation>ألغاها المنظِّم. اطلب رابطًا جديدًا إن كنت لا تزال تريد التحدث.</translation>
    </message>
    <message>
        <source>The call hasn't started yet</source>
        <translation>لم تبدأ المكالمة بعد</translation>
    </message>
    <message>
        <source>Come back at the start time. Entry opens 10 minutes before it.</source>
        <translation>عُد في وقت البدء. يُفتح الدخول قبله بـ 10 دقائق.</translation>
    </message>
    <message>
        <source>There is no such link</source>
        <translation>لا يوجد رابط كهذا</translation>
    </message>
    <message>
        <source>Check that the link was copied in full, or ask for a new one.</source>
        <translation>تأكّد من نسخ الرابط كاملًا، أو اطلب رابطًا جديدًا.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>أنت</translation>
    </message>
    <message>
        <source>Turn microphone on</source>
        <translation>تشغيل الميكروفون</translation>
    </message>
    <message>
        <source>Turn microphone off</source>
        <translation>إيقاف الميكروفون</translation>
    </message>
    <message>
        <source>End</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>مغادرة</translation>
    </message>
    <message>
        <source>End the conversation for both of you</source>
        <translation>إنهاء المحادثة لكليكما</translation>
    </message>
    <message>
        <source>Leave the conversation</source>
        <translation>مغادرة المحادثة</translation>
    </message>
    <message>
        <source>Waiting for the other person</source>
        <translation>في انتظار الطرف الآخر</translation>
    </message>
    <message>
        <source>You both speak the same language, so nothing is translated.</source>
        <translation>تتحدثان اللغة نفسها، لذا لا يُترجم شيء.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Conversation ended</source>
        <translation>انتهت المحادثة</translation>
    </message>
    <message>
        <source>with %1</source>
        <translation>مع %1</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>النص</translation>
    </message>
    <message>
        <source>Nothing was said.</source>
        <translation>لم يُقل شيء.</translation>
    </message>
    <message>
        <source>Audio is never recorded. This text stays on your phone.</source>
        <translation>لا يُسجَّل الصوت أبدًا. يبقى هذا النص على هاتفك.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Allow the microphone so the other person can hear you.</source>
        <translation>اسمح باستخدام الميكروفون حتى يسمعك الطرف الآخر.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>فتح الإعدادات</translation>
    </message>
</context>
<context>
    <name>Call</name>
    <message>
        <source>Turning translation on</source>
        <translation>جارٍ تشغيل الترجمة</translation>
    </message>
    <message>
        <source>Say something to check the microphone</source>
        <translation>قل شيئًا لاختبار الميكروفون</translation>
    </message>
    <message>
        <source>The microphone works</source>
        <translation>الميكروفون يعمل</translation>
    </message>
    <message>
        <source>%1 is speaking — please wait</source>
        <translation>%1 يتحدث — يُرجى الانتظار</translation>
    </message>
    <message>
        <source>Translation playing</source>
        <translation>الترجمة قيد التشغيل</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>دورك</translation>
    </message>
    <message>
        <source>You are speaking</source>
        <translation>أنت تتحدث</translation>
    </message>
    <message>
        <source>Translating you</source>
        <translation>جارٍ ترجمة كلامك</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>الميكروفون</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>النص</translation>
    </message>
    <message>
        <source>Text of the conversation</source>
        <translation>نص المحادثة</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>النص</translation>
    </message>
    <message>
        <source>Hide the text of the conversation</source>
        <translation>إخفاء نص المحادثة</translation>
    </message>
    <message>
        <source>The text of the translation will appear here.</source>
        <translation>سيظهر نص الترجمة هنا.</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>%1 hears: %2</source>
        <translation>%1 يسمع: %2</translation>
    </message>
    <message>
        <source>The text could not be saved.</source>
        <translation>تعذّر حفظ النص.</translation>
    </message>
    <message>
        <source>Download text</source>
        <translation>تنزيل النص</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>ملفات نصية (*.txt)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>“%1” already exists. Replace it?</source>
        <translation>«%1» موجود بالفعل. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>استبدال</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>حُفظ في %1</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Join</source>
        <translation>انضمام</translation>
    </message>
</context>
</TS>
