<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>LinkedIn</name>
    <message>
        <source>My LinkedIn contacts</source>
        <translation>جهات اتصالي على LinkedIn</translation>
    </message>
    <message>
        <source>Save your whole LinkedIn network: names, companies, positions and emails. Free, without limits, and only you see it.</source>
        <translation>احفظ شبكتك الكاملة على LinkedIn: الأسماء والشركات والمناصب والبريد الإلكتروني. مجانًا وبلا حدود، ولا يراها أحد سواك.</translation>
    </message>
    <message>
        <source>Saving your contacts…</source>
        <translation>جارٍ حفظ جهات اتصالك…</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>حذف الكل</translation>
    </message>
    <message>
        <source>Delete all LinkedIn contacts from KIRUN?</source>
        <translation>هل تريد حذف كل جهات اتصال LinkedIn من KIRUN؟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Already on KIRUN</source>
        <translation>موجودون على KIRUN</translation>
    </message>
    <message>
        <source>Invite to KIRUN</source>
        <translation>ادعُ إلى KIRUN</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>لم يُعثر على شيء</translation>
    </message>
    <message>
        <source>On LinkedIn open «Get a copy of your data», choose «Connections» and request the archive.</source>
        <translation>افتح في LinkedIn «الحصول على نسخة من بياناتك»، واختر «جهات الاتصال» واطلب الأرشيف.</translation>
    </message>
    <message>
        <source>Open LinkedIn</source>
        <translation>فتح LinkedIn</translation>
    </message>
    <message>
        <source>LinkedIn emails you a link within minutes. Download the archive to Files.</source>
        <translation>يرسل لك LinkedIn رابطًا بالبريد خلال دقائق. نزّل الأرشيف إلى «الملفات».</translation>
    </message>
    <message>
        <source>Choose the archive or Connections.csv here. KIRUN keeps names, companies, positions and emails.</source>
        <translation>اختر هنا الأرشيف أو الملف Connections.csv. يحتفظ KIRUN بالأسماء والشركات والمناصب والبريد الإلكتروني.</translation>
    </message>
    <message>
        <source>Choose the file</source>
        <translation>اختر الملف</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>راسِل</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>دعوة</translation>
    </message>
    <message>
        <source>Only you see this list. LinkedIn&apos;s export stops including company, position and email from 1 December 2026.</source>
        <translation>لا يرى هذه القائمة أحد سواك. اعتبارًا من 1 ديسمبر 2026 لم يعد تصدير LinkedIn يتضمن الشركة والمنصب والبريد الإلكتروني.</translation>
    </message>
    <message>
        <source>This is not LinkedIn&apos;s export. Choose the archive LinkedIn sent, or Connections.csv from it.</source>
        <translation>هذا ليس ملف التصدير من LinkedIn. اختر الأرشيف الذي أرسله LinkedIn أو الملف Connections.csv منه.</translation>
    </message>
    <message>
        <source>This LinkedIn archive has no contacts yet. LinkedIn sends them in a second email, usually within a day: choose that archive.</source>
        <translation>لا يحتوي أرشيف LinkedIn هذا على جهات اتصال بعد. يرسلها LinkedIn في رسالة ثانية، عادةً خلال يوم: اختر ذلك الأرشيف.</translation>
    </message>
    <message>
        <source>The archive is too big. Open it in Files and choose Connections.csv from it.</source>
        <translation>الأرشيف كبير جدًا. افتحه في «الملفات» واختر منه الملف Connections.csv.</translation>
    </message>
    <message>
        <source>Too many uploads today. Try again tomorrow.</source>
        <translation>عمليات رفع كثيرة جدًا اليوم. حاول مجددًا غدًا.</translation>
    </message>
    <message>
        <source>LinkedIn export</source>
        <translation>تصدير LinkedIn</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>كل الملفات</translation>
    </message>
    <message>
        <source>CSV table</source>
        <translation>جدول CSV</translation>
    </message>
    <message>
        <source>LinkedIn contacts.csv</source>
        <translation>جهات اتصال LinkedIn.csv</translation>
    </message>
    <message numerus="yes">
        <source>Saved in KIRUN: %n</source>
        <translation>
            <numerusform>محفوظ في KIRUN: %n</numerusform>
            <numerusform>محفوظ في KIRUN: %n</numerusform>
            <numerusform>محفوظ في KIRUN: %n</numerusform>
            <numerusform>محفوظ في KIRUN: %n</numerusform>
            <numerusform>محفوظ في KIRUN: %n</numerusform>
            <numerusform>محفوظ في KIRUN: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>For %n of them only KIRUN still has the company, position or email.</source>
        <translation>
            <numerusform>لـ%n منهم لم تعد الشركة أو المنصب أو البريد الإلكتروني إلا لدى KIRUN.</numerusform>
            <numerusform>لـ%n منهم لم تعد الشركة أو المنصب أو البريد الإلكتروني إلا لدى KIRUN.</numerusform>
            <numerusform>لـ%n منهم لم تعد الشركة أو المنصب أو البريد الإلكتروني إلا لدى KIRUN.</numerusform>
            <numerusform>لـ%n منهم لم تعد الشركة أو المنصب أو البريد الإلكتروني إلا لدى KIRUN.</numerusform>
            <numerusform>لـ%n منهم لم تعد الشركة أو المنصب أو البريد الإلكتروني إلا لدى KIRUN.</numerusform>
            <numerusform>لـ%n منهم لم تعد الشركة أو المنصب أو البريد الإلكتروني إلا لدى KIRUN.</numerusform>
        </translation>
    </message>
</context>
</TS>
