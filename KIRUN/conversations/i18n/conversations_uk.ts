<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Default</name>
    <message>
        <source>without KIRUN</source>
        <translation>без KIRUN</translation>
    </message>
    <message>
        <source>You: voice message</source>
        <translation>Ви: голосове повідомлення</translation>
    </message>
    <message>
        <source>You: %1</source>
        <translation>Ви: %1</translation>
    </message>
    <message>
        <source>You've sent 3 messages. Wait for %1 to answer.</source>
        <translation>Ви надіслали 3 повідомлення. Дочекайтеся відповіді %1.</translation>
    </message>
    <message>
        <source>You scheduled a call: %1</source>
        <translation>Ви запланували дзвінок: %1</translation>
    </message>
    <message>
        <source>You called</source>
        <translation>Ви телефонували</translation>
    </message>
    <message>
        <source>Write in your language</source>
        <translation>Пишіть своєю мовою</translation>
    </message>
    <message>
        <source>When they sign up, you can write to each other here. Until then, invite them with a link — in any messenger.</source>
        <translation>Коли людина зареєструється, ви зможете листуватися тут. А поки запросіть її посиланням — у будь-якому месенджері.</translation>
    </message>
    <message>
        <source>Voice messages and calls open once %1 answers.</source>
        <translation>Голосові та дзвінки відкриються, коли %1 відповість.</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Голосове повідомлення</translation>
    </message>
    <message>
        <source>Until %1 answers, you can send up to 3 messages. Voice messages and calls open after the answer.</source>
        <translation>Доки %1 не відповість, можна надіслати до 3 повідомлень. Голосові та дзвінки відкриються після відповіді.</translation>
    </message>
    <message>
        <source>They wrote to you for the first time. Answer and they join your people; decline and they won't know.</source>
        <translation>Вони написали вам уперше. Відповідайте — і вони з’являться серед ваших людей; відхиліть — вони не дізнаються.</translation>
    </message>
    <message>
        <source>They will not be able to write to you or call you, and leave My people.</source>
        <translation>Людина не зможе писати й дзвонити вам і залишить «Мої люди».</translation>
    </message>
    <message>
        <source>No requests</source>
        <translation>Запитів немає</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Відхилити</translation>
    </message>
    <message>
        <source>Conversation %1 · %2 min</source>
        <translation>Розмова %1 · %2 хв</translation>
    </message>
    <message>
        <source>Block %1?</source>
        <translation>Заблокувати %1?</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Заблокувати</translation>
    </message>
    <message>
        <source>Answer and they join your people. Decline and they won't know.</source>
        <translation>Відповідайте — і людина з’явиться серед ваших людей. Відхиліть — вона не дізнається.</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Відповісти</translation>
    </message>
    <message>
        <source>%1 wrote to you for the first time</source>
        <translation>%1 написав вам уперше</translation>
    </message>
    <message>
        <source>%1 wants to talk</source>
        <translation>%1 хоче поговорити</translation>
    </message>
    <message>
        <source>%1 reads it in theirs, and their replies reach you in yours.</source>
        <translation>%1 читає своєю мовою, а відповіді надходять вам вашою.</translation>
    </message>
    <message>
        <source>%1 has no KIRUN yet</source>
        <translation>У %1 ще немає KIRUN</translation>
    </message>
    <message>
        <source>%1 can't receive your messages now.</source>
        <translation>%1 зараз не може отримувати ваші повідомлення.</translation>
    </message>
    <message>
        <source>%1 accepts messages only from people they know.</source>
        <translation>%1 приймає повідомлення лише від знайомих.</translation>
    </message>
    <message>
        <source>This may not have been sent. If it was, it will show here soon.</source>
        <translation>Можливо, це не надіслано. Якщо надіслано, скоро з’явиться тут.</translation>
    </message>
    <message>
        <source>Sent, but the disk is full: this device could not keep it.</source>
        <translation>Надіслано, але диск заповнений: цей пристрій не зміг це зберегти.</translation>
    </message>
    <message>
        <source>Sent, but this device could not keep it.</source>
        <translation>Надіслано, але цей пристрій не зміг це зберегти.</translation>
    </message>
</context>
<context>
    <name>LinkedIn</name>
    <message>
        <source>My LinkedIn contacts</source>
        <translation>Мої контакти LinkedIn</translation>
    </message>
    <message>
        <source>Keep your network in KIRUN: free, only you see it</source>
        <translation>Зберігайте свої зв’язки в KIRUN: безкоштовно, бачите лише ви</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Schedule a call</source>
        <translation>Запланувати дзвінок</translation>
    </message>
    <message>
        <source>Find a person, language or @nick</source>
        <translation>Знайдіть людину, мову чи @нік</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>Запити</translation>
    </message>
    <message>
        <source>Nobody found. Change the search.</source>
        <translation>Нікого не знайдено. Змініть запит.</translation>
    </message>
    <message>
        <source>New messages</source>
        <translation>Нові повідомлення</translation>
    </message>
    <message>
        <source>Invite someone</source>
        <translation>Запросіть когось</translation>
    </message>
    <message>
        <source>Choose a conversation</source>
        <translation>Виберіть розмову</translation>
    </message>
</context>
<context>
    <name>People</name>
    <message>
        <source>to %1</source>
        <translation>до %1</translation>
    </message>
    <message>
        <source>You → business page</source>
        <translation>Ви → сторінка компанії</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>Повернути з архіву</translation>
    </message>
    <message>
        <source>They joined a call by your link and have no app yet: you can invite them again, but not write.</source>
        <translation>Вони приєдналися до дзвінка за вашим посиланням, а застосунку ще не мають: запросити знову можна, написати — ні.</translation>
    </message>
    <message>
        <source>The messages go from your devices. Calls stay in the history.</source>
        <translation>Повідомлення зникнуть з ваших пристроїв. Дзвінки залишаться в історії.</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Прибрати зі списку</translation>
    </message>
    <message>
        <source>Personal chat</source>
        <translation>Особистий чат</translation>
    </message>
    <message>
        <source>Guests without KIRUN</source>
        <translation>Гості без KIRUN</translation>
    </message>
    <message>
        <source>Delete the chat with %1?</source>
        <translation>Видалити чат з %1?</translation>
    </message>
    <message>
        <source>Delete for me and %1</source>
        <translation>Видалити в мене і в %1</translation>
    </message>
    <message>
        <source>Delete for me</source>
        <translation>Видалити в мене</translation>
    </message>
    <message>
        <source>Delete chat</source>
        <translation>Видалити чат</translation>
    </message>
    <message>
        <source>Back to conversations</source>
        <translation>Назад до розмов</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Архів</translation>
    </message>
</context>
</TS>
