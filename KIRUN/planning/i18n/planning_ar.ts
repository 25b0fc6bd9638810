<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Default</name>
    <message>
        <source>%1 has no KIRUN yet — send them the invitation</source>
        <translation>لا يملك %1 KIRUN بعد — أرسل له الدعوة</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 د</translation>
    </message>
    <message>
        <source>%1 will see it by their clock: %2</source>
        <translation>سيراها %1 بحسب ساعته: %2</translation>
    </message>
    <message>
        <source>Another day</source>
        <translation>يوم آخر</translation>
    </message>
    <message>
        <source>Call with translation</source>
        <translation>مكالمة مع ترجمة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Cancel call</source>
        <translation>إلغاء المكالمة</translation>
    </message>
    <message>
        <source>Cancel the call?</source>
        <translation>إلغاء المكالمة؟</translation>
    </message>
    <message>
        <source>Create link</source>
        <translation>إنشاء رابط</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>التاريخ والوقت</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Join the conversation</source>
        <translation>الانضمام إلى المحادثة</translation>
    </message>
    <message>
        <source>Keep the call</source>
        <translation>الإبقاء على المكالمة</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>الآن</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>جدولة</translation>
    </message>
    <message>
        <source>Text language: %1</source>
        <translation>لغة النص: %1</translation>
    </message>
    <message>
        <source>The link will stop working.</source>
        <translation>سيتوقف الرابط عن العمل.</translation>
    </message>
    <message>
        <source>The other person will see it by their own clock</source>
        <translation>سيراها الطرف الآخر بحسب ساعته</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>With whom</source>
        <translation>مع من</translation>
    </message>
    <message>
        <source>by your time</source>
        <translation>بحسب وقتك</translation>
    </message>
    <message>
        <source>in KIRUN</source>
        <translation>على KIRUN</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>%1 proposes a call</source>
        <translation>يقترح %1 مكالمة</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>قبول</translation>
    </message>
    <message>
        <source>Choose a time ahead.</source>
        <translation>اختر وقتًا قادمًا.</translation>
    </message>
    <message>
        <source>In KIRUN</source>
        <translation>على KIRUN</translation>
    </message>
    <message>
        <source>In your conversations</source>
        <translation>في محادثاتك</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>Name or @nickname</source>
        <translation>الاسم أو @الاسم المستعار</translation>
    </message>
    <message>
        <source>Pick someone from Conversations or type a name: then it is a link with that name.</source>
        <translation>اختر شخصًا من المحادثات أو اكتب اسمًا: عندها يكون رابطًا بهذا الاسم.</translation>
    </message>
    <message>
        <source>Propose a call</source>
        <translation>اقتراح مكالمة</translation>
    </message>
    <message>
        <source>Propose a time. %1 accepts it, and the call is in both your planners.</source>
        <translation>اقترح وقتًا. يقبله %1 فتظهر المكالمة في مخططَي كليكما.</translation>
    </message>
    <message>
        <source>Send the proposal</source>
        <translation>إرسال الاقتراح</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>سحب</translation>
    </message>
    <message>
        <source>Their name</source>
        <translation>اسمه</translation>
    </message>
    <message>
        <source>This proposal is no longer open.</source>
        <translation>لم يعد هذا الاقتراح مفتوحًا.</translation>
    </message>
    <message>
        <source>This time has already passed.</source>
        <translation>لقد مضى هذا الوقت.</translation>
    </message>
    <message>
        <source>Time and length</source>
        <translation>الوقت والمدة</translation>
    </message>
    <message>
        <source>Waiting for the answer</source>
        <translation>بانتظار الرد</translation>
    </message>
    <message>
        <source>You already talk: plan the call in the planner.</source>
        <translation>أنتما تتحدثان بالفعل: خطّط للمكالمة في المخطِّط.</translation>
    </message>
    <message>
        <source>You have already proposed a time. Wait for the answer.</source>
        <translation>لقد اقترحت وقتًا بالفعل. انتظر الرد.</translation>
    </message>
    <message>
        <source>You proposed a call</source>
        <translation>لقد اقترحت مكالمة</translation>
    </message>
</context>
</TS>
