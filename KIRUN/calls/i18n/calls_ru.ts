<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Default</name>
    <message>
        <source>Just a link</source>
        <translation>Просто ссылка</translation>
    </message>
    <message>
        <source>Call scheduled</source>
        <translation>Звонок запланирован</translation>
    </message>
    <message>
        <source>Link is ready</source>
        <translation>Ссылка готова</translation>
    </message>
    <message>
        <source>their time %1</source>
        <translation>их время %1</translation>
    </message>
    <message>
        <source>The call is in %1's planner too. We will remind you both 10 minutes before.</source>
        <translation>Звонок есть и в планере у %1. Мы напомним вам обоим за 10 минут.</translation>
    </message>
    <message>
        <source>Let's talk in KIRUN, with live translation</source>
        <translation>Давайте поговорим в KIRUN с живым переводом</translation>
    </message>
    <message>
        <source>No calls planned yet.</source>
        <translation>Звонков пока нет.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Schedule a call</source>
        <translation>Запланировать звонок</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>Send invitation</source>
        <translation>Отправить приглашение</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Скопировать ссылку</translation>
    </message>
    <message>
        <source>The link starts letting people in 10 minutes before the start. We will remind you with a push.</source>
        <translation>Ссылка начинает впускать за 10 минут до начала. Мы напомним вам уведомлением.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>in %1 min</source>
        <translation>через %1 мин</translation>
    </message>
    <message>
        <source>already started</source>
        <translation>уже начался</translation>
    </message>
    <message>
        <source>for them %1</source>
        <translation>у них %1</translation>
    </message>
    <message>
        <source>in KIRUN</source>
        <translation>в KIRUN</translation>
    </message>
    <message>
        <source>without KIRUN</source>
        <translation>без KIRUN</translation>
    </message>
    <message>
        <source>%1 invites you to talk with live translation: %2 (%3). Everyone speaks their own language.</source>
        <translation>%1 приглашает вас поговорить с живым переводом: %2 (%3). Каждый говорит на своём языке.</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Скопировать ссылку</translation>
    </message>
    <message>
        <source>Next call</source>
        <translation>Следующий звонок</translation>
    </message>
    <message>
        <source>Link to the call</source>
        <translation>Ссылка на звонок</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Занято</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Ссылка скопирована</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Список</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Will come</source>
        <translation>Придёт</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Предыдущий месяц</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Следующий месяц</translation>
    </message>
    <message>
        <source>Change the call</source>
        <translation>Изменить звонок</translation>
    </message>
    <message>
        <source>Previous days</source>
        <translation>Предыдущие дни</translation>
    </message>
    <message>
        <source>Next days</source>
        <translation>Следующие дни</translation>
    </message>
</context>
</TS>
