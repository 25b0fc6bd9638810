<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>LinkedIn</name>
    <message>
        <source>My LinkedIn contacts</source>
        <translation>Мои контакты LinkedIn</translation>
    </message>
    <message>
        <source>Save your whole LinkedIn network: names, companies, positions and emails. Free, without limits, and only you see it.</source>
        <translation>Сохраните всю свою сеть LinkedIn: имена, компании, должности и почту. Бесплатно, без ограничений, и видите её только вы.</translation>
    </message>
    <message>
        <source>Saving your contacts…</source>
        <translation>Сохраняем ваши контакты…</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Delete all LinkedIn contacts from KIRUN?</source>
        <translation>Удалить все контакты LinkedIn из KIRUN?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Already on KIRUN</source>
        <translation>Уже в KIRUN</translation>
    </message>
    <message>
        <source>Invite to KIRUN</source>
        <translation>Пригласить в KIRUN</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <source>On LinkedIn open «Get a copy of your data», choose «Connections» and request the archive.</source>
        <translation>В LinkedIn откройте «Получить копию ваших данных», выберите «Контакты» и запросите архив.</translation>
    </message>
    <message>
        <source>Open LinkedIn</source>
        <translation>Открыть LinkedIn</translation>
    </message>
    <message>
        <source>LinkedIn emails you a link within minutes. Download the archive to Files.</source>
        <translation>LinkedIn пришлёт ссылку на почту в течение нескольких минут. Скачайте архив в «Файлы».</translation>
    </message>
    <message>
        <source>Choose the archive or Connections.csv here. KIRUN keeps names, companies, positions and emails.</source>
        <translation>Выберите здесь архив или Connections.csv. KIRUN сохранит имена, компании, должности и почту.</translation>
    </message>
    <message>
        <source>Choose the file</source>
        <translation>Выбрать файл</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Написать</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Пригласить</translation>
    </message>
    <message>
        <source>Only you see this list. LinkedIn&apos;s export stops including company, position and email from 1 December 2026.</source>
        <translation>Этот список видите только вы. С 1 декабря 2026 года экспорт LinkedIn больше не содержит компанию, должность и почту.</translation>
    </message>
    <message>
        <source>This is not LinkedIn&apos;s export. Choose the archive LinkedIn sent, or Connections.csv from it.</source>
        <translation>Это не экспорт LinkedIn. Выберите архив, который прислал LinkedIn, или Connections.csv из него.</translation>
    </message>
    <message>
        <source>This LinkedIn archive has no contacts yet. LinkedIn sends them in a second email, usually within a day: choose that archive.</source>
        <translation>В этом архиве LinkedIn ещё нет контактов. LinkedIn присылает их вторым письмом, обычно в течение суток: выберите тот архив.</translation>
    </message>
    <message>
        <source>The archive is too big. Open it in Files and choose Connections.csv from it.</source>
        <translation>Архив слишком большой. Откройте его в «Файлах» и выберите из него Connections.csv.</translation>
    </message>
    <message>
        <source>Too many uploads today. Try again tomorrow.</source>
        <translation>Сегодня слишком много загрузок. Попробуйте завтра.</translation>
    </message>
    <message>
        <source>LinkedIn export</source>
        <translation>Экспорт LinkedIn</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>CSV table</source>
        <translation>Таблица CSV</translation>
    </message>
    <message>
        <source>LinkedIn contacts.csv</source>
        <translation>Контакты LinkedIn.csv</translation>
    </message>
    <message numerus="yes">
        <source>Saved in KIRUN: %n</source>
        <translation>
            <numerusform>Сохранено в KIRUN: %n</numerusform>
            <numerusform>Сохранено в KIRUN: %n</numerusform>
            <numerusform>Сохранено в KIRUN: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>For %n of them only KIRUN still has the company, position or email.</source>
        <translation>
            <numerusform>Для %n из них компанию, должность или почту хранит теперь только KIRUN.</numerusform>
            <numerusform>Для %n из них компанию, должность или почту хранит теперь только KIRUN.</numerusform>
            <numerusform>Для %n из них компанию, должность или почту хранит теперь только KIRUN.</numerusform>
        </translation>
    </message>
</context>
</TS>
