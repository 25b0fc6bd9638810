<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Default</name>
    <message>
        <source>%1 can't receive voice messages yet: ask them to open KIRUN and update the app.</source>
        <translation>%1 пока не может получать голосовые сообщения: попросите открыть KIRUN и обновить приложение.</translation>
    </message>
    <message>
        <source>A short note</source>
        <translation>Короткое сообщение</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>Ещё раз</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Скопировать ссылку</translation>
    </message>
    <message>
        <source>Encrypted</source>
        <translation>Зашифровано</translation>
    </message>
    <message>
        <source>Invite to a call</source>
        <translation>Пригласить на звонок</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Присоединиться</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Record a voice message</source>
        <translation>Записать голосовое сообщение</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Пожаловаться</translation>
    </message>
    <message>
        <source>Schedule a call</source>
        <translation>Запланировать звонок</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Send by e-mail</source>
        <translation>Отправить по почте</translation>
    </message>
    <message>
        <source>Send the link again</source>
        <translation>Отправить ссылку ещё раз</translation>
    </message>
    <message>
        <source>Send voice message</source>
        <translation>Отправить голосовое сообщение</translation>
    </message>
    <message>
        <source>The recording is too short.</source>
        <translation>Запись слишком короткая.</translation>
    </message>
    <message>
        <source>We couldn't hear any words. Please record again.</source>
        <translation>Мы не расслышали слов. Запишите ещё раз.</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Вчера</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>через %1 мин</translation>
    </message>
    <message>
        <source>link sent</source>
        <translation>ссылка отправлена</translation>
    </message>
    <message>
        <source>their time %1</source>
        <translation>у них %1</translation>
    </message>
</context>
<context>
    <name>People</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Delete for everyone</source>
        <translation>Удалить у всех</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Editing a message</source>
        <translation>Редактирование сообщения</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Прослушать</translation>
    </message>
    <message>
        <source>Message deleted</source>
        <translation>Сообщение удалено</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Сообщения</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>Not translated</source>
        <translation>Не переведено</translation>
    </message>
    <message>
        <source>Record again</source>
        <translation>Записать заново</translation>
    </message>
    <message>
        <source>Report sent</source>
        <translation>Жалоба отправлена</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Голосовое сообщение</translation>
    </message>
    <message>
        <source>We will look into it. Thank you.</source>
        <translation>Мы разберёмся. Спасибо.</translation>
    </message>
    <message>
        <source>edited</source>
        <translation>изменено</translation>
    </message>
</context>
</TS>
