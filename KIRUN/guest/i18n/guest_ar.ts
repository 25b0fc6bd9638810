<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Default</name>
    <message>
        <source>The call has already started — it can no longer be moved or cancelled.</source>
        <translation>بدأت المكالمة بالفعل — لم يعد من الممكن نقلها أو إلغاؤها.</translation>
    </message>
    <message>
        <source>The call is already cancelled.</source>
        <translation>تم إلغاء المكالمة بالفعل.</translation>
    </message>
    <message>
        <source>Pick a time in the future, no more than 90 days ahead.</source>
        <translation>اختر وقتًا في المستقبل، في غضون 90 يومًا على الأكثر.</translation>
    </message>
    <message>
        <source>This call is no longer there.</source>
        <translation>هذه المكالمة لم تعد موجودة.</translation>
    </message>
    <message>
        <source>Only the person who planned the call can change it.</source>
        <translation>يمكن فقط لمن خطط للمكالمة تغييرها.</translation>
    </message>
    <message>
        <source>No connection. Check the internet and try again.</source>
        <translation>لا يوجد اتصال. تحقق من الإنترنت وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>حدث خطأ ما. يرجى المحاولة مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>Guest</name>
    <message>
        <source>I accept the terms of use and the privacy policy</source>
        <translation>أوافق على شروط الاستخدام وسياسة الخصوصية</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>محدد</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>غير محدد</translation>
    </message>
    <message>
        <source>I accept the [terms of use](%1) and the [privacy policy](%2)</source>
        <translation>أوافق على [شروط الاستخدام](%1) و[سياسة الخصوصية](%2)</translation>
    </message>
    <message>
        <source>Conversation ended</source>
        <translation>انتهت المحادثة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Your conversation partner</source>
        <translation>شريكك في المحادثة</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>Nothing was recorded. The conversation has ended for both of you: this link no longer works, the next conversation needs a new one.</source>
        <translation>لم يُسجَّل شيء. انتهت المحادثة لكليكما: هذا الرابط لم يعد يعمل، والمحادثة التالية تحتاج إلى رابط جديد.</translation>
    </message>
    <message>
        <source>Nothing was recorded. This link works for 5 more minutes: you can go back into the conversation.</source>
        <translation>لم يُسجَّل شيء. يعمل هذا الرابط لمدة 5 دقائق أخرى: يمكنك العودة إلى المحادثة.</translation>
    </message>
    <message>
        <source>Call anyone yourself, each in their own language</source>
        <translation>اتصل بأي شخص بنفسك، كلٌّ بلغته</translation>
    </message>
    <message>
        <source>12 languages, translation in a living voice</source>
        <translation>12 لغة، وترجمة بصوت حي</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>%1 invites you to a conversation</source>
        <translation>%1 يدعوك إلى محادثة</translation>
    </message>
    <message>
        <source>Speaks %1 · no account is needed</source>
        <translation>يتحدث %1 · لا حاجة إلى حساب</translation>
    </message>
    <message>
        <source>Have an KIRUN account?</source>
        <translation>لديك حساب KIRUN؟</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>اسمك</translation>
    </message>
    <message>
        <source>Your language</source>
        <translation>لغتك</translation>
    </message>
    <message>
        <source>No translation needed</source>
        <translation>لا حاجة إلى ترجمة</translation>
    </message>
    <message>
        <source>You and %1 speak the same language</source>
        <translation>أنت و%1 تتحدثان اللغة نفسها</translation>
    </message>
    <message>
        <source>Who voices your translation</source>
        <translation>من يؤدي ترجمتك بصوته</translation>
    </message>
    <message>
        <source>tap to listen</source>
        <translation>اضغط للاستماع</translation>
    </message>
    <message>
        <source>Voice %1, listen</source>
        <translation>الصوت %1، استمع</translation>
    </message>
    <message>
        <source>Room password</source>
        <translation>كلمة مرور الغرفة</translation>
    </message>
    <message>
        <source>Wrong password. Check it with %1.</source>
        <translation>كلمة المرور خاطئة. تحقق منها مع %1.</translation>
    </message>
    <message>
        <source>Allow %1 to keep the text of this conversation</source>
        <translation>السماح لـ%1 بالاحتفاظ بنص هذه المحادثة</translation>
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
        <source>Try again</source>
        <translation>حاول مرة أخرى</translation>
    </message>
    <message>
        <source>Continue with LinkedIn</source>
        <translation>المتابعة باستخدام LinkedIn</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>تسجيل الدخول باستخدام Apple</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>المتابعة باستخدام Google</translation>
    </message>
    <message>
        <source>Your call</source>
        <translation>مكالمتك</translation>
    </message>
    <message>
        <source>%1 invites you to talk</source>
        <translation>%1 يدعوك للتحدث</translation>
    </message>
    <message>
        <source>Everyone speaks their own language — KIRUN translates by voice.</source>
        <translation>يتحدث كل شخص بلغته — وKIRUN يترجم بالصوت.</translation>
    </message>
    <message>
        <source>by your time</source>
        <translation>بتوقيتك</translation>
    </message>
    <message>
        <source>Join the conversation</source>
        <translation>انضم إلى المحادثة</translation>
    </message>
    <message>
        <source>Which language will you speak?</source>
        <translation>بأي لغة ستتحدث؟</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>إضافة إلى التقويم</translation>
    </message>
    <message>
        <source>The call is in your planner</source>
        <translation>المكالمة في مخططك</translation>
    </message>
    <message>
        <source>Sign in with LinkedIn — this call will wait for you in the planner.</source>
        <translation>سجّل الدخول باستخدام LinkedIn — ستنتظرك هذه المكالمة في المخطط.</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>أدخل اسمك</translation>
    </message>
    <message>
        <source>Choose your language</source>
        <translation>اختر لغتك</translation>
    </message>
    <message>
        <source>Enter the room password</source>
        <translation>أدخل كلمة مرور الغرفة</translation>
    </message>
    <message>
        <source>The organiser</source>
        <translation>المنظِّم</translation>
    </message>
    <message>
        <source>The room could not be read.</source>
        <translation>تعذّرت قراءة الغرفة.</translation>
    </message>
    <message>
        <source>%1 · %2 will have %3</source>
        <translation>%1 · عند %2 ستكون الساعة %3</translation>
    </message>
    <message numerus="yes">
        <source>In %n days. Entry opens 10 minutes before the start.</source>
        <translation>
            <numerusform>بعد %n يوم. يُفتح الدخول قبل البدء بـ10 دقائق.</numerusform>
            <numerusform>بعد يوم واحد. يُفتح الدخول قبل البدء بـ10 دقائق.</numerusform>
            <numerusform>بعد يومين. يُفتح الدخول قبل البدء بـ10 دقائق.</numerusform>
            <numerusform>بعد %n أيام. يُفتح الدخول قبل البدء بـ10 دقائق.</numerusform>
            <numerusform>بعد %n يومًا. يُفتح الدخول قبل البدء بـ10 دقائق.</numerusform>
            <numerusform>بعد %n يوم. يُفتح الدخول قبل البدء بـ10 دقائق.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n hours. Entry opens 10 minutes before the start.</source>
        <translation>
            <numerusform>بعد %n ساعة. يُفتح الدخول قبل البدء بـ10 دقائق.</numerusform>
            <numerusform>بعد ساعة واحدة. يُفتح الدخول قبل البدء بـ10 دقائق.</numerusform>
            <numerusform>بعد ساعتين. يُفتح الدخول قبل البدء بـ10 دقائق.</numerusform>
            <numerusform>بعد %n ساعات. يُفتح الدخول قبل البدء بـ10 دقائق.</numerusform>
            <numerusform>بعد %n ساعة. يُفتح الدخول قبل البدء بـ10 دقائق.</numerusform>
            <numerusform>بعد %n ساعة. يُفتح الدخول قبل البدء بـ10 دقائق.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n minutes. Entry opens 10 minutes before the start.</source>
        <translation>
            <numerusform>بعد %n دقيقة. يُفتح الدخول قبل البدء بـ10 دقائق.</numerusform>
            <numerusform>بعد دقيقة واحدة. يُفتح الدخول قبل البدء بـ10 دقائق.</numerusform>
            <numerusform>بعد دقيقتين. يُفتح الدخول قبل البدء بـ10 دقائق.</numerusform>
            <numerusform>بعد %n دقائق. يُفتح الدخول قبل البدء بـ10 دقائق.</numerusform>
            <numerusform>بعد %n دقيقة. يُفتح الدخول قبل البدء بـ10 دقائق.</numerusform>
            <numerusform>بعد %n دقيقة. يُفتح الدخول قبل البدء بـ10 دقائق.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Will you come?</source>
        <translation>هل ستحضر؟</translation>
    </message>
    <message>
        <source>I'll come</source>
        <translation>سأحضر</translation>
    </message>
    <message>
        <source>Can't make it</source>
        <translation>لا أستطيع</translation>
    </message>
    <message>
        <source>The organiser knows. You can change your answer.</source>
        <translation>المنظِّم على علم. يمكنك تغيير إجابتك.</translation>
    </message>
</context>
</TS>
