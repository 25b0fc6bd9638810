<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Default</name>
    <message>
        <source>A page of its own with its nickname and logo. People who write to it reach you in Conversations, and you answer as the company.</source>
        <translation>صفحة خاصة بها مع اسم مستعار وشعار. من يكتب إليها يصل إليك في المحادثات، وترد باسم الشركة.</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>اسم الشركة</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>حذف الصفحة</translation>
    </message>
    <message>
        <source>Delete this page?</source>
        <translation>حذف هذه الصفحة؟</translation>
    </message>
    <message>
        <source>New company page</source>
        <translation>صفحة شركة جديدة</translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation>اختيار شعار</translation>
    </message>
    <message>
        <source>Remove logo</source>
        <translation>إزالة الشعار</translation>
    </message>
    <message>
        <source>Tap the circle to add a logo</source>
        <translation>انقر الدائرة لإضافة شعار</translation>
    </message>
    <message>
        <source>The link stops opening at once. The nickname stays yours for 30 days.</source>
        <translation>يتوقف الرابط عن العمل فورًا. يبقى الاسم المستعار لك لمدة 30 يومًا.</translation>
    </message>
    <message>
        <source>This picture could not be read.</source>
        <translation>تعذّرت قراءة هذه الصورة.</translation>
    </message>
    <message>
        <source>Pictures of this kind cannot be read. Choose a JPEG or PNG picture.</source>
        <translation>لا يمكن قراءة الصور من هذا النوع. اختر صورة JPEG أو PNG.</translation>
    </message>
    <message>
        <source>This picture is too large to be read. Save it as a JPEG and choose it again.</source>
        <translation>هذه الصورة أكبر من أن تُقرأ. احفظها بصيغة JPEG ثم اخترها مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>+ Add page</source>
        <translation>+ إضافة صفحة</translation>
    </message>
    <message>
        <source>About me</source>
        <translation>عني</translation>
    </message>
    <message>
        <source>About the company</source>
        <translation>عن الشركة</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>إضافة رابط</translation>
    </message>
    <message>
        <source>Add project</source>
        <translation>إضافة مشروع</translation>
    </message>
    <message>
        <source>Add work</source>
        <translation>إضافة عمل</translation>
    </message>
    <message>
        <source>City or country</source>
        <translation>المدينة أو البلد</translation>
    </message>
    <message>
        <source>Create page</source>
        <translation>إنشاء الصفحة</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>حذف الصفحة</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Done: the page in 12 languages</source>
        <translation>تم: الصفحة بـ 12 لغة</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>مسودة</translation>
    </message>
    <message>
        <source>Find by nickname in the app</source>
        <translation>البحث بالاسم المستعار في التطبيق</translation>
    </message>
    <message>
        <source>Google and other search engines will find the page</source>
        <translation>سيجد Google ومحركات البحث الأخرى الصفحة</translation>
    </message>
    <message>
        <source>Latin letters, digits and _, from 5 to 32 characters, starts with a letter. You can change the nickname: the old address leads to the new one for 30 more days.</source>
        <translation>أحرف لاتينية وأرقام و _، من 5 إلى 32 حرفًا، ويبدأ بحرف. يمكنك تغيير الاسم المستعار: يقود العنوان القديم إلى الجديد لمدة 30 يومًا أخرى.</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>روابط</translation>
    </message>
    <message>
        <source>Messages from strangers</source>
        <translation>رسائل من الغرباء</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>الاسم المستعار</translation>
    </message>
    <message>
        <source>Nobody can open it by the link</source>
        <translation>لا يمكن لأحد فتحها عبر الرابط</translation>
    </message>
    <message>
        <source>Only by the exact nickname: KIRUN has no lists of people</source>
        <translation>بالاسم المستعار الدقيق فقط: لا توجد في KIRUN قوائم للأشخاص</translation>
    </message>
    <message>
        <source>Open any language and see how people see it:</source>
        <translation>افتح أي لغة وشاهد كيف يراها الناس:</translation>
    </message>
    <message>
        <source>Page QR code</source>
        <translation>رمز QR للصفحة</translation>
    </message>
    <message>
        <source>Page address</source>
        <translation>عنوان الصفحة</translation>
    </message>
    <message>
        <source>Page is off</source>
        <translation>الصفحة متوقفة</translation>
    </message>
    <message>
        <source>Page is published</source>
        <translation>الصفحة منشورة</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>شخصية</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>المشاريع</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>رمز QR</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>حفظ الصورة</translation>
    </message>
    <message>
        <source>Services · up to 10</source>
        <translation>الخدمات · حتى 10</translation>
    </message>
    <message>
        <source>Show in search engines</source>
        <translation>الظهور في محركات البحث</translation>
    </message>
    <message>
        <source>Skills · up to 10</source>
        <translation>المهارات · حتى 10</translation>
    </message>
    <message>
        <source>Some languages did not translate. We will try again on the next save.</source>
        <translation>لم تُترجم بعض اللغات. سنحاول مرة أخرى عند الحفظ التالي.</translation>
    </message>
    <message>
        <source>There are unsaved changes</source>
        <translation>توجد تغييرات غير محفوظة</translation>
    </message>
    <message>
        <source>They go to Requests until you answer</source>
        <translation>تذهب إلى الطلبات حتى ترد</translation>
    </message>
    <message>
        <source>Translating into 11 languages…</source>
        <translation>جارٍ الترجمة إلى 11 لغة…</translation>
    </message>
    <message>
        <source>Turn it off and it disappears at once</source>
        <translation>أوقفها وستختفي فورًا</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>We translate into the other 11 languages ourselves</source>
        <translation>نترجم إلى اللغات الـ 11 الأخرى بأنفسنا</translation>
    </message>
    <message>
        <source>What the company does</source>
        <translation>ما تفعله الشركة</translation>
    </message>
    <message>
        <source>Who I am, in one line</source>
        <translation>من أنا، في سطر واحد</translation>
    </message>
    <message>
        <source>Who can find me</source>
        <translation>من يمكنه العثور علي</translation>
    </message>
    <message>
        <source>Works</source>
        <translation>الأعمال</translation>
    </message>
    <message>
        <source>not valid</source>
        <translation>غير صالح</translation>
    </message>
    <message>
        <source>original</source>
        <translation>الأصل</translation>
    </message>
    <message>
        <source>reserved</source>
        <translation>محجوز</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>مأخوذ</translation>
    </message>
    <message>
        <source>up to 5</source>
        <translation>حتى 5</translation>
    </message>
    <message>
        <source>up to 5 pages</source>
        <translation>حتى 5 صفحات</translation>
    </message>
    <message>
        <source>your nickname</source>
        <translation>اسمك المستعار</translation>
    </message>
    <message>
        <source>✓ free</source>
        <translation>✓ متاح</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>Just paste a link to your app in the App Store or Google Play: its name, icon and screenshots will appear by themselves.</source>
        <translation>الصق رابط تطبيقك في App Store أو Google Play فقط: سيظهر اسمه وأيقونته ولقطات الشاشة تلقائيًا.</translation>
    </message>
    <message>
        <source>Link: App Store, Google Play or website</source>
        <translation>الرابط: App Store أو Google Play أو موقع ويب</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>إزالة الصورة</translation>
    </message>
    <message>
        <source>Second link, e.g. Google Play</source>
        <translation>رابط ثانٍ، مثل Google Play</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
</context>
</TS>
