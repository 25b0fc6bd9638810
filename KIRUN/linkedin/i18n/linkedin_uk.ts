<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>LinkedIn</name>
    <message>
        <source>My LinkedIn contacts</source>
        <translation>Мої контакти LinkedIn</translation>
    </message>
    <message>
        <source>Save your whole LinkedIn network: names, companies, positions and emails. Free, without limits, and only you see it.</source>
        <translation>Збережіть усю свою мережу LinkedIn: імена, компанії, посади й пошту. Безкоштовно, без обмежень, і бачите її лише ви.</translation>
    </message>
    <message>
        <source>Saving your contacts…</source>
        <translation>Зберігаємо ваші контакти…</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Видалити все</translation>
    </message>
    <message>
        <source>Delete all LinkedIn contacts from KIRUN?</source>
        <translation>Видалити всі контакти LinkedIn із KIRUN?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Already on KIRUN</source>
        <translation>Уже в KIRUN</translation>
    </message>
    <message>
        <source>Invite to KIRUN</source>
        <translation>Запросити в KIRUN</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Нічого не знайдено</translation>
    </message>
    <message>
        <source>On LinkedIn open «Get a copy of your data», choose «Connections» and request the archive.</source>
        <translation>У LinkedIn відкрийте «Отримати копію ваших даних», виберіть «Контакти» й запросіть архів.</translation>
    </message>
    <message>
        <source>Open LinkedIn</source>
        <translation>Відкрити LinkedIn</translation>
    </message>
    <message>
        <source>LinkedIn emails you a link within minutes. Download the archive to Files.</source>
        <translation>LinkedIn надішле посилання на пошту за кілька хвилин. Завантажте архів у «Файли».</translation>
    </message>
    <message>
        <source>Choose the archive or Connections.csv here. KIRUN keeps names, companies, positions and emails.</source>
        <translation>Виберіть тут архів або Connections.csv. KIRUN збереже імена, компанії, посади й пошту.</translation>
    </message>
    <message>
        <source>Choose the file</source>
        <translation>Вибрати файл</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Написати</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Запросити</translation>
    </message>
    <message>
        <source>Only you see this list. LinkedIn&apos;s export stops including company, position and email from 1 December 2026.</source>
        <translation>Цей список бачите лише ви. З 1 грудня 2026 року експорт LinkedIn більше не містить компанію, посаду й пошту.</translation>
    </message>
    <message>
        <source>This is not LinkedIn&apos;s export. Choose the archive LinkedIn sent, or Connections.csv from it.</source>
        <translation>Це не експорт LinkedIn. Виберіть архів, який надіслав LinkedIn, або Connections.csv із нього.</translation>
    </message>
    <message>
        <source>This LinkedIn archive has no contacts yet. LinkedIn sends them in a second email, usually within a day: choose that archive.</source>
        <translation>У цьому архіві LinkedIn ще немає контактів. LinkedIn надсилає їх другим листом, зазвичай протягом доби: виберіть той архів.</translation>
    </message>
    <message>
        <source>The archive is too big. Open it in Files and choose Connections.csv from it.</source>
        <translation>Архів завеликий. Відкрийте його у «Файлах» і виберіть із нього Connections.csv.</translation>
    </message>
    <message>
        <source>Too many uploads today. Try again tomorrow.</source>
        <translation>Сьогодні забагато завантажень. Спробуйте завтра.</translation>
    </message>
    <message>
        <source>LinkedIn export</source>
        <translation>Експорт LinkedIn</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Усі файли</translation>
    </message>
    <message>
        <source>CSV table</source>
        <translation>Таблиця CSV</translation>
    </message>
    <message>
        <source>LinkedIn contacts.csv</source>
        <translation>Контакти LinkedIn.csv</translation>
    </message>
    <message numerus="yes">
        <source>Saved in KIRUN: %n</source>
        <translation>
            <numerusform>Збережено в KIRUN: %n</numerusform>
            <numerusform>Збережено в KIRUN: %n</numerusform>
            <numerusform>Збережено в KIRUN: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>For %n of them only KIRUN still has the company, position or email.</source>
        <translation>
            <numerusform>Для %n з них компанію, посаду чи пошту тепер зберігає лише KIRUN.</numerusform>
            <numerusform>Для %n з них компанію, посаду чи пошту тепер зберігає лише KIRUN.</numerusform>
            <numerusform>Для %n з них компанію, посаду чи пошту тепер зберігає лише KIRUN.</numerusform>
        </translation>
    </message>
</context>
</TS>
