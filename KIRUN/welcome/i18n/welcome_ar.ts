<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Default</name>
    <message>
        <source>This sign-in method is not set up yet.</source>
        <translation>طريقة تسجيل الدخول هذه غير مُعدّة بعد.</translation>
    </message>
    <message>
        <source>Apple did not return a sign-in token.</source>
        <translation>لم تُرجع Apple رمز تسجيل الدخول.</translation>
    </message>
    <message>
        <source>The web browser could not be opened to sign in.</source>
        <translation>تعذّر فتح المتصفح لتسجيل الدخول.</translation>
    </message>
    <message>
        <source>The sign-in could not receive Google's answer.</source>
        <translation>تعذّر استلام رد Google لتسجيل الدخول.</translation>
    </message>
    <message>
        <source>You can close this page and go back to KIRUN.</source>
        <translation>يمكنك إغلاق هذه الصفحة والعودة إلى KIRUN.</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>المتابعة باستخدام Apple</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>المتابعة باستخدام Google</translation>
    </message>
    <message>
        <source>Continue with LinkedIn</source>
        <translation>المتابعة باستخدام LinkedIn</translation>
    </message>
    <message>
        <source>I accept the [terms of use](%1) and the [privacy policy](%2)</source>
        <translation>أوافق على [شروط الاستخدام](%1) و[سياسة الخصوصية](%2)</translation>
    </message>
    <message>
        <source>Sign-in failed. Please try again.</source>
        <translation>تعذّر تسجيل الدخول. يُرجى المحاولة مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Invited to a conversation? Open the link from the invitation; no sign-in needed.</source>
        <translation>هل دُعيت إلى محادثة؟ افتح الرابط من الدعوة؛ لا حاجة لتسجيل الدخول.</translation>
    </message>
    <message>
        <source>Different languages.</source>
        <translation>لغات مختلفة.</translation>
    </message>
    <message>
        <source>One conversation.</source>
        <translation>محادثة واحدة.</translation>
    </message>
    <message>
        <source>Finish signing in in your browser.</source>
        <translation>أكمل تسجيل الدخول في متصفحك.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
</TS>
