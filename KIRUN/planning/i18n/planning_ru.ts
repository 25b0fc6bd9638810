<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Default</name>
    <message>
        <source>%1 has no KIRUN yet — send them the invitation</source>
        <translation>У %1 ещё нет KIRUN — отправьте приглашение</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1 will see it by their clock: %2</source>
        <translation>%1 увидит это по своим часам: %2</translation>
    </message>
    <message>
        <source>Another day</source>
        <translation>Другой день</translation>
    </message>
    <message>
        <source>Call with translation</source>
        <translation>Звонок с переводом</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cancel call</source>
        <translation>Отменить звонок</translation>
    </message>
    <message>
        <source>Cancel the call?</source>
        <translation>Отменить звонок?</translation>
    </message>
    <message>
        <source>Create link</source>
        <translation>Создать ссылку</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Join the conversation</source>
        <translation>Присоединиться к разговору</translation>
    </message>
    <message>
        <source>Keep the call</source>
        <translation>Оставить звонок</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Запланировать</translation>
    </message>
    <message>
        <source>Text language: %1</source>
        <translation>Язык текста: %1</translation>
    </message>
    <message>
        <source>The link will stop working.</source>
        <translation>Ссылка перестанет работать.</translation>
    </message>
    <message>
        <source>The other person will see it by their own clock</source>
        <translation>Собеседник увидит это по своим часам</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>With whom</source>
        <translation>С кем</translation>
    </message>
    <message>
        <source>by your time</source>
        <translation>по вашему времени</translation>
    </message>
    <message>
        <source>in KIRUN</source>
        <translation>в KIRUN</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>%1 proposes a call</source>
        <translation>%1 предлагает созвониться</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Choose a time ahead.</source>
        <translation>Выберите время в будущем.</translation>
    </message>
    <message>
        <source>In KIRUN</source>
        <translation>В KIRUN</translation>
    </message>
    <message>
        <source>In your conversations</source>
        <translation>В ваших разговорах</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Name or @nickname</source>
        <translation>Имя или @ник</translation>
    </message>
    <message>
        <source>Pick someone from Conversations or type a name: then it is a link with that name.</source>
        <translation>Выберите кого-то из разговоров или введите имя: тогда это будет ссылка с этим именем.</translation>
    </message>
    <message>
        <source>Propose a call</source>
        <translation>Предложить звонок</translation>
    </message>
    <message>
        <source>Propose a time. %1 accepts it, and the call is in both your planners.</source>
        <translation>Предложите время. %1 примет его, и звонок появится в планировщиках у вас обоих.</translation>
    </message>
    <message>
        <source>Send the proposal</source>
        <translation>Отправить предложение</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Отозвать</translation>
    </message>
    <message>
        <source>Their name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>This proposal is no longer open.</source>
        <translation>Это предложение уже закрыто.</translation>
    </message>
    <message>
        <source>This time has already passed.</source>
        <translation>Это время уже прошло.</translation>
    </message>
    <message>
        <source>Time and length</source>
        <translation>Время и длительность</translation>
    </message>
    <message>
        <source>Waiting for the answer</source>
        <translation>Ждём ответа</translation>
    </message>
    <message>
        <source>You already talk: plan the call in the planner.</source>
        <translation>Вы уже общаетесь: запланируйте звонок в планировщике.</translation>
    </message>
    <message>
        <source>You have already proposed a time. Wait for the answer.</source>
        <translation>Вы уже предложили время. Дождитесь ответа.</translation>
    </message>
    <message>
        <source>You proposed a call</source>
        <translation>Вы предложили звонок</translation>
    </message>
</context>
</TS>
