<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Default</name>
    <message>
        <source>A page of its own with its nickname and logo. People who write to it reach you in Conversations, and you answer as the company.</source>
        <translation>Окрема сторінка з власним ніком і логотипом. Хто напише на неї, потрапить до вас у «Розмови», а ви відповісте від імені компанії.</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>Назва компанії</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>Видалити сторінку</translation>
    </message>
    <message>
        <source>Delete this page?</source>
        <translation>Видалити цю сторінку?</translation>
    </message>
    <message>
        <source>New company page</source>
        <translation>Нова сторінка компанії</translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation>Вибрати логотип</translation>
    </message>
    <message>
        <source>Remove logo</source>
        <translation>Прибрати логотип</translation>
    </message>
    <message>
        <source>Tap the circle to add a logo</source>
        <translation>Торкніться кола, щоб додати логотип</translation>
    </message>
    <message>
        <source>The link stops opening at once. The nickname stays yours for 30 days.</source>
        <translation>Посилання одразу перестане відкриватися. Нік залишиться за вами 30 днів.</translation>
    </message>
    <message>
        <source>This picture could not be read.</source>
        <translation>Не вдалося прочитати це зображення.</translation>
    </message>
    <message>
        <source>Pictures of this kind cannot be read. Choose a JPEG or PNG picture.</source>
        <translation>Зображення такого типу не читаються. Виберіть зображення JPEG або PNG.</translation>
    </message>
    <message>
        <source>This picture is too large to be read. Save it as a JPEG and choose it again.</source>
        <translation>Це зображення завелике, щоб його прочитати. Збережіть його у форматі JPEG і виберіть знову.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>+ Add page</source>
        <translation>+ Додати сторінку</translation>
    </message>
    <message>
        <source>About me</source>
        <translation>Про мене</translation>
    </message>
    <message>
        <source>About the company</source>
        <translation>Про компанію</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Додати посилання</translation>
    </message>
    <message>
        <source>Add project</source>
        <translation>Додати проєкт</translation>
    </message>
    <message>
        <source>Add work</source>
        <translation>Додати роботу</translation>
    </message>
    <message>
        <source>City or country</source>
        <translation>Місто або країна</translation>
    </message>
    <message>
        <source>Create page</source>
        <translation>Створити сторінку</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>Видалити сторінку</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Done: the page in 12 languages</source>
        <translation>Готово: сторінка 12 мовами</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Чернетка</translation>
    </message>
    <message>
        <source>Find by nickname in the app</source>
        <translation>Пошук за ніком у застосунку</translation>
    </message>
    <message>
        <source>Google and other search engines will find the page</source>
        <translation>Google та інші пошуковики знайдуть сторінку</translation>
    </message>
    <message>
        <source>Latin letters, digits and _, from 5 to 32 characters, starts with a letter. You can change the nickname: the old address leads to the new one for 30 more days.</source>
        <translation>Латинські літери, цифри та _, від 5 до 32 символів, починається з літери. Нік можна змінити: стара адреса ще 30 днів веде на нову.</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Посилання</translation>
    </message>
    <message>
        <source>Messages from strangers</source>
        <translation>Повідомлення від незнайомих</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Нік</translation>
    </message>
    <message>
        <source>Nobody can open it by the link</source>
        <translation>Ніхто не відкриє її за посиланням</translation>
    </message>
    <message>
        <source>Only by the exact nickname: KIRUN has no lists of people</source>
        <translation>Лише за точним ніком: у KIRUN немає списків людей</translation>
    </message>
    <message>
        <source>Open any language and see how people see it:</source>
        <translation>Відкрийте будь-яку мову й подивіться, як її бачать люди:</translation>
    </message>
    <message>
        <source>Page QR code</source>
        <translation>QR-код сторінки</translation>
    </message>
    <message>
        <source>Page address</source>
        <translation>Адреса сторінки</translation>
    </message>
    <message>
        <source>Page is off</source>
        <translation>Сторінку вимкнено</translation>
    </message>
    <message>
        <source>Page is published</source>
        <translation>Сторінку опубліковано</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Особиста</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Проєкти</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR-код</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Прибрати</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Зберегти зображення</translation>
    </message>
    <message>
        <source>Services · up to 10</source>
        <translation>Послуги · до 10</translation>
    </message>
    <message>
        <source>Show in search engines</source>
        <translation>Показувати в пошуковиках</translation>
    </message>
    <message>
        <source>Skills · up to 10</source>
        <translation>Навички · до 10</translation>
    </message>
    <message>
        <source>Some languages did not translate. We will try again on the next save.</source>
        <translation>Деякі мови не переклалися. Спробуємо знову під час наступного збереження.</translation>
    </message>
    <message>
        <source>There are unsaved changes</source>
        <translation>Є незбережені зміни</translation>
    </message>
    <message>
        <source>They go to Requests until you answer</source>
        <translation>Вони потрапляють у «Запити», доки ви не відповісте</translation>
    </message>
    <message>
        <source>Translating into 11 languages…</source>
        <translation>Перекладаємо 11 мовами…</translation>
    </message>
    <message>
        <source>Turn it off and it disappears at once</source>
        <translation>Вимкніть — і вона одразу зникне</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>We translate into the other 11 languages ourselves</source>
        <translation>Іншими 11 мовами перекладаємо самі</translation>
    </message>
    <message>
        <source>What the company does</source>
        <translation>Чим займається компанія</translation>
    </message>
    <message>
        <source>Who I am, in one line</source>
        <translation>Хто я, одним рядком</translation>
    </message>
    <message>
        <source>Who can find me</source>
        <translation>Хто може мене знайти</translation>
    </message>
    <message>
        <source>Works</source>
        <translation>Роботи</translation>
    </message>
    <message>
        <source>not valid</source>
        <translation>недійсний</translation>
    </message>
    <message>
        <source>original</source>
        <translation>оригінал</translation>
    </message>
    <message>
        <source>reserved</source>
        <translation>зарезервовано</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>зайнято</translation>
    </message>
    <message>
        <source>up to 5</source>
        <translation>до 5</translation>
    </message>
    <message>
        <source>up to 5 pages</source>
        <translation>до 5 сторінок</translation>
    </message>
    <message>
        <source>your nickname</source>
        <translation>ваш нік</translation>
    </message>
    <message>
        <source>✓ free</source>
        <translation>✓ вільний</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>Just paste a link to your app in the App Store or Google Play: its name, icon and screenshots will appear by themselves.</source>
        <translation>Просто вставте посилання на застосунок в App Store або Google Play: назва, іконка й знімки екрана з'являться самі.</translation>
    </message>
    <message>
        <source>Link: App Store, Google Play or website</source>
        <translation>Посилання: App Store, Google Play або сайт</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Прибрати зображення</translation>
    </message>
    <message>
        <source>Second link, e.g. Google Play</source>
        <translation>Друге посилання, наприклад Google Play</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Назва</translation>
    </message>
</context>
</TS>
