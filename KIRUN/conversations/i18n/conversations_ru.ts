<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Default</name>
    <message>
        <source>without KIRUN</source>
        <translation>без KIRUN</translation>
    </message>
    <message>
        <source>You: voice message</source>
        <translation>Вы: голосовое сообщение</translation>
    </message>
    <message>
        <source>You: %1</source>
        <translation>Вы: %1</translation>
    </message>
    <message>
        <source>You've sent 3 messages. Wait for %1 to answer.</source>
        <translation>Вы отправили 3 сообщения. Дождитесь ответа %1.</translation>
    </message>
    <message>
        <source>You scheduled a call: %1</source>
        <translation>Вы запланировали звонок: %1</translation>
    </message>
    <message>
        <source>You called</source>
        <translation>Вы звонили</translation>
    </message>
    <message>
        <source>Write in your language</source>
        <translation>Пишите на своём языке</translation>
    </message>
    <message>
        <source>When they sign up, you can write to each other here. Until then, invite them with a link — in any messenger.</source>
        <translation>Когда человек зарегистрируется, вы сможете переписываться здесь. А пока пригласите его ссылкой — в любом мессенджере.</translation>
    </message>
    <message>
        <source>Voice messages and calls open once %1 answers.</source>
        <translation>Голосовые и звонки откроются, когда %1 ответит.</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Голосовое сообщение</translation>
    </message>
    <message>
        <source>Until %1 answers, you can send up to 3 messages. Voice messages and calls open after the answer.</source>
        <translation>Пока %1 не ответит, можно отправить до 3 сообщений. Голосовые и звонки откроются после ответа.</translation>
    </message>
    <message>
        <source>They wrote to you for the first time. Answer and they join your people; decline and they won't know.</source>
        <translation>Они написали вам впервые. Ответьте — и они появятся среди ваших людей; отклоните — они не узнают.</translation>
    </message>
    <message>
        <source>They will not be able to write to you or call you, and leave My people.</source>
        <translation>Человек не сможет писать и звонить вам и покинет «Мои люди».</translation>
    </message>
    <message>
        <source>No requests</source>
        <translation>Запросов нет</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>Conversation %1 · %2 min</source>
        <translation>Разговор %1 · %2 мин</translation>
    </message>
    <message>
        <source>Block %1?</source>
        <translation>Заблокировать %1?</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Заблокировать</translation>
    </message>
    <message>
        <source>Answer and they join your people. Decline and they won't know.</source>
        <translation>Ответьте — и человек появится среди ваших людей. Отклоните — он не узнает.</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Ответить</translation>
    </message>
    <message>
        <source>%1 wrote to you for the first time</source>
        <translation>%1 написал вам впервые</translation>
    </message>
    <message>
        <source>%1 wants to talk</source>
        <translation>%1 хочет поговорить</translation>
    </message>
    <message>
        <source>%1 reads it in theirs, and their replies reach you in yours.</source>
        <translation>%1 читает на своём языке, а ответы приходят вам на вашем.</translation>
    </message>
    <message>
        <source>%1 has no KIRUN yet</source>
        <translation>У %1 ещё нет KIRUN</translation>
    </message>
    <message>
        <source>%1 can't receive your messages now.</source>
        <translation>%1 сейчас не может получать ваши сообщения.</translation>
    </message>
    <message>
        <source>%1 accepts messages only from people they know.</source>
        <translation>%1 принимает сообщения только от знакомых.</translation>
    </message>
    <message>
        <source>This may not have been sent. If it was, it will show here soon.</source>
        <translation>Возможно, это не отправлено. Если отправлено, скоро появится здесь.</translation>
    </message>
    <message>
        <source>Sent, but the disk is full: this device could not keep it.</source>
        <translation>Отправлено, но диск заполнен: это устройство не смогло это сохранить.</translation>
    </message>
    <message>
        <source>Sent, but this device could not keep it.</source>
        <translation>Отправлено, но это устройство не смогло это сохранить.</translation>
    </message>
</context>
<context>
    <name>LinkedIn</name>
    <message>
        <source>My LinkedIn contacts</source>
        <translation>Мои контакты LinkedIn</translation>
    </message>
    <message>
        <source>Keep your network in KIRUN: free, only you see it</source>
        <translation>Храните свои связи в KIRUN: бесплатно, видите только вы</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Schedule a call</source>
        <translation>Запланировать звонок</translation>
    </message>
    <message>
        <source>Find a person, language or @nick</source>
        <translation>Найдите человека, язык или @ник</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>Запросы</translation>
    </message>
    <message>
        <source>Nobody found. Change the search.</source>
        <translation>Никого не нашлось. Измените запрос.</translation>
    </message>
    <message>
        <source>New messages</source>
        <translation>Новые сообщения</translation>
    </message>
    <message>
        <source>Invite someone</source>
        <translation>Пригласите кого-нибудь</translation>
    </message>
    <message>
        <source>Choose a conversation</source>
        <translation>Выберите разговор</translation>
    </message>
</context>
<context>
    <name>People</name>
    <message>
        <source>to %1</source>
        <translation>в %1</translation>
    </message>
    <message>
        <source>You → business page</source>
        <translation>Вы → страница компании</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>Вернуть из архива</translation>
    </message>
    <message>
        <source>They joined a call by your link and have no app yet: you can invite them again, but not write.</source>
        <translation>Они присоединились к звонку по вашей ссылке, а приложения у них пока нет: пригласить снова можно, написать — нет.</translation>
    </message>
    <message>
        <source>The messages go from your devices. Calls stay in the history.</source>
        <translation>Сообщения исчезнут с ваших устройств. Звонки останутся в истории.</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Убрать из списка</translation>
    </message>
    <message>
        <source>Personal chat</source>
        <translation>Личный чат</translation>
    </message>
    <message>
        <source>Guests without KIRUN</source>
        <translation>Гости без KIRUN</translation>
    </message>
    <message>
        <source>Delete the chat with %1?</source>
        <translation>Удалить чат с %1?</translation>
    </message>
    <message>
        <source>Delete for me and %1</source>
        <translation>Удалить у меня и у %1</translation>
    </message>
    <message>
        <source>Delete for me</source>
        <translation>Удалить у меня</translation>
    </message>
    <message>
        <source>Delete chat</source>
        <translation>Удалить чат</translation>
    </message>
    <message>
        <source>Back to conversations</source>
        <translation>Назад к разговорам</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Архив</translation>
    </message>
</context>
</TS>
