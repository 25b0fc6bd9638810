<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Default</name>
    <message>
        <source>without KIRUN</source>
        <translation>بدون KIRUN</translation>
    </message>
    <message>
        <source>You: voice message</source>
        <translation>أنت: رسالة صوتية</translation>
    </message>
    <message>
        <source>You: %1</source>
        <translation>أنت: %1</translation>
    </message>
    <message>
        <source>You've sent 3 messages. Wait for %1 to answer.</source>
        <translation>لقد أرسلت 3 رسائل. انتظر رد %1.</translation>
    </message>
    <message>
        <source>You scheduled a call: %1</source>
        <translation>حددت موعد مكالمة: %1</translation>
    </message>
    <message>
        <source>You called</source>
        <translation>اتصلت</translation>
    </message>
    <message>
        <source>Write in your language</source>
        <translation>اكتب بلغتك</translation>
    </message>
    <message>
        <source>When they sign up, you can write to each other here. Until then, invite them with a link — in any messenger.</source>
        <translation>عندما يسجّل، يمكنكما المراسلة هنا. حتى ذلك الحين، ادعه برابط — في أي تطبيق مراسلة.</translation>
    </message>
    <message>
        <source>Voice messages and calls open once %1 answers.</source>
        <translation>تُتاح الرسائل الصوتية والمكالمات بمجرد أن يرد %1.</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>رسالة صوتية</translation>
    </message>
    <message>
        <source>Until %1 answers, you can send up to 3 messages. Voice messages and calls open after the answer.</source>
        <translation>حتى يرد %1، يمكنك إرسال 3 رسائل كحد أقصى. تُتاح الرسائل الصوتية والمكالمات بعد الرد.</translation>
    </message>
    <message>
        <source>They wrote to you for the first time. Answer and they join your people; decline and they won't know.</source>
        <translation>راسلوك لأول مرة. إذا رددت ينضمون إلى أشخاصك؛ وإذا رفضت فلن يعلموا.</translation>
    </message>
    <message>
        <source>They will not be able to write to you or call you, and leave My people.</source>
        <translation>لن يتمكن من مراسلتك أو الاتصال بك، وسيغادر أشخاصي.</translation>
    </message>
    <message>
        <source>No requests</source>
        <translation>لا توجد طلبات</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>رفض</translation>
    </message>
    <message>
        <source>Conversation %1 · %2 min</source>
        <translation>محادثة %1 · %2 د</translation>
    </message>
    <message>
        <source>Block %1?</source>
        <translation>حظر %1؟</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>حظر</translation>
    </message>
    <message>
        <source>Answer and they join your people. Decline and they won't know.</source>
        <translation>إذا رددت ينضم إلى أشخاصك. وإذا رفضت فلن يعلم.</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>الرد</translation>
    </message>
    <message>
        <source>%1 wrote to you for the first time</source>
        <translation>راسلك %1 لأول مرة</translation>
    </message>
    <message>
        <source>%1 wants to talk</source>
        <translation>%1 يريد التحدث</translation>
    </message>
    <message>
        <source>%1 reads it in theirs, and their replies reach you in yours.</source>
        <translation>يقرأها %1 بلغته، وتصلك ردوده بلغتك.</translation>
    </message>
    <message>
        <source>%1 has no KIRUN yet</source>
        <translation>ليس لدى %1 KIRUN بعد</translation>
    </message>
    <message>
        <source>%1 can't receive your messages now.</source>
        <translation>لا يمكن لـ %1 تلقي رسائلك الآن.</translation>
    </message>
    <message>
        <source>%1 accepts messages only from people they know.</source>
        <translation>%1 يقبل الرسائل من معارفه فقط.</translation>
    </message>
    <message>
        <source>This may not have been sent. If it was, it will show here soon.</source>
        <translation>ربما لم يُرسَل هذا. إن أُرسل فسيظهر هنا قريبًا.</translation>
    </message>
    <message>
        <source>Sent, but the disk is full: this device could not keep it.</source>
        <translation>أُرسل، لكن القرص ممتلئ: تعذّر على هذا الجهاز الاحتفاظ به.</translation>
    </message>
    <message>
        <source>Sent, but this device could not keep it.</source>
        <translation>أُرسل، لكن تعذّر على هذا الجهاز الاحتفاظ به.</translation>
    </message>
</context>
<context>
    <name>LinkedIn</name>
    <message>
        <source>My LinkedIn contacts</source>
        <translation>جهات اتصالي على LinkedIn</translation>
    </message>
    <message>
        <source>Keep your network in KIRUN: free, only you see it</source>
        <translation>احتفظ بشبكتك في KIRUN: مجانًا، ولا يراها أحد غيرك</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Schedule a call</source>
        <translation>جدولة مكالمة</translation>
    </message>
    <message>
        <source>Find a person, language or @nick</source>
        <translation>ابحث عن شخص أو لغة أو @اسم</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>الطلبات</translation>
    </message>
    <message>
        <source>Nobody found. Change the search.</source>
        <translation>لم يُعثر على أحد. غيّر البحث.</translation>
    </message>
    <message>
        <source>New messages</source>
        <translation>رسائل جديدة</translation>
    </message>
    <message>
        <source>Invite someone</source>
        <translation>ادعُ شخصًا</translation>
    </message>
    <message>
        <source>Choose a conversation</source>
        <translation>اختر محادثة</translation>
    </message>
</context>
<context>
    <name>People</name>
    <message>
        <source>to %1</source>
        <translation>إلى %1</translation>
    </message>
    <message>
        <source>You → business page</source>
        <translation>أنت ← صفحة أعمال</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>إلغاء الأرشفة</translation>
    </message>
    <message>
        <source>They joined a call by your link and have no app yet: you can invite them again, but not write.</source>
        <translation>انضموا إلى مكالمة عبر رابطك وليس لديهم التطبيق بعد: يمكنك دعوتهم مجددًا، لكن لا يمكنك مراسلتهم.</translation>
    </message>
    <message>
        <source>The messages go from your devices. Calls stay in the history.</source>
        <translation>ستُحذف الرسائل من أجهزتك. تبقى المكالمات في السجل.</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>إزالة من القائمة</translation>
    </message>
    <message>
        <source>Personal chat</source>
        <translation>محادثة شخصية</translation>
    </message>
    <message>
        <source>Guests without KIRUN</source>
        <translation>ضيوف بدون KIRUN</translation>
    </message>
    <message>
        <source>Delete the chat with %1?</source>
        <translation>حذف المحادثة مع %1؟</translation>
    </message>
    <message>
        <source>Delete for me and %1</source>
        <translation>حذف لدي ولدى %1</translation>
    </message>
    <message>
        <source>Delete for me</source>
        <translation>حذف لدي</translation>
    </message>
    <message>
        <source>Delete chat</source>
        <translation>حذف المحادثة</translation>
    </message>
    <message>
        <source>Back to conversations</source>
        <translation>العودة إلى المحادثات</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>الأرشيف</translation>
    </message>
</context>
</TS>
