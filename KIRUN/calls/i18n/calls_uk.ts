<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Default</name>
    <message>
        <source>Just a link</source>
        <translation>Просто посилання</translation>
    </message>
    <message>
        <source>Call scheduled</source>
        <translation>Дзвінок заплановано</translation>
    </message>
    <message>
        <source>Link is ready</source>
        <translation>Посилання готове</translation>
    </message>
    <message>
        <source>their time %1</source>
        <translation>їхній час %1</translation>
    </message>
    <message>
        <source>The call is in %1's planner too. We will remind you both 10 minutes before.</source>
        <translation>Дзвінок є і в планері %1. Ми нагадаємо вам обом за 10 хвилин.</translation>
    </message>
    <message>
        <source>Let's talk in KIRUN, with live translation</source>
        <translation>Поговорімо в KIRUN з живим перекладом</translation>
    </message>
    <message>
        <source>No calls planned yet.</source>
        <translation>Дзвінків поки немає.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Увійти</translation>
    </message>
    <message>
        <source>Schedule a call</source>
        <translation>Запланувати дзвінок</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поділитися</translation>
    </message>
    <message>
        <source>Send invitation</source>
        <translation>Надіслати запрошення</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопійовано</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Скопіювати посилання</translation>
    </message>
    <message>
        <source>The link starts letting people in 10 minutes before the start. We will remind you with a push.</source>
        <translation>Посилання починає впускати за 10 хвилин до початку. Ми нагадаємо сповіщенням.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>in %1 min</source>
        <translation>за %1 хв</translation>
    </message>
    <message>
        <source>already started</source>
        <translation>уже почався</translation>
    </message>
    <message>
        <source>for them %1</source>
        <translation>у них %1</translation>
    </message>
    <message>
        <source>in KIRUN</source>
        <translation>у KIRUN</translation>
    </message>
    <message>
        <source>without KIRUN</source>
        <translation>без KIRUN</translation>
    </message>
    <message>
        <source>%1 invites you to talk with live translation: %2 (%3). Everyone speaks their own language.</source>
        <translation>%1 запрошує вас поговорити з живим перекладом: %2 (%3). Кожен говорить своєю мовою.</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Скопіювати посилання</translation>
    </message>
    <message>
        <source>Next call</source>
        <translation>Наступний дзвінок</translation>
    </message>
    <message>
        <source>Link to the call</source>
        <translation>Посилання на дзвінок</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Зайнято</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Посилання скопійовано</translation>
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
        <translation>Прийде</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Попередній місяць</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Наступний місяць</translation>
    </message>
    <message>
        <source>Change the call</source>
        <translation>Змінити дзвінок</translation>
    </message>
    <message>
        <source>Previous days</source>
        <translation>Попередні дні</translation>
    </message>
    <message>
        <source>Next days</source>
        <translation>Наступні дні</translation>
    </message>
</context>
</TS>
