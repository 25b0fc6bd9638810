<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Default</name>
    <message>
        <source>No connection</source>
        <translation>Нет соединения</translation>
    </message>
    <message>
        <source>Check the internet and try again.</source>
        <translation>Проверьте интернет и попробуйте снова.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Calls</source>
        <translation>Звонки</translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation>Разговоры</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Язык интерфейса</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Call link %1</source>
        <translation>Ссылка на звонок %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>New message</source>
        <translation>Новое сообщение</translation>
    </message>
    <message>
        <source>New call proposal</source>
        <translation>Новое предложение звонка</translation>
    </message>
    <message>
        <source>New message request</source>
        <translation>Новый запрос на переписку</translation>
    </message>
    <message>
        <source>Your call proposal was accepted</source>
        <translation>Ваше предложение звонка принято</translation>
    </message>
    <message>
        <source>A call was planned</source>
        <translation>Звонок запланирован</translation>
    </message>
    <message>
        <source>A planned call was moved</source>
        <translation>Запланированный звонок перенесён</translation>
    </message>
    <message>
        <source>A planned call was cancelled</source>
        <translation>Запланированный звонок отменён</translation>
    </message>
    <message>
        <source>A call starts soon</source>
        <translation>Скоро начнётся звонок</translation>
    </message>
</context>
</TS>
