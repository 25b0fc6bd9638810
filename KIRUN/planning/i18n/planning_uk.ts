<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Default</name>
    <message>
        <source>%1 has no KIRUN yet — send them the invitation</source>
        <translation>У %1 ще немає KIRUN — надішліть запрошення</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 хв</translation>
    </message>
    <message>
        <source>%1 will see it by their clock: %2</source>
        <translation>%1 побачить це за своїм годинником: %2</translation>
    </message>
    <message>
        <source>Another day</source>
        <translation>Інший день</translation>
    </message>
    <message>
        <source>Call with translation</source>
        <translation>Дзвінок з перекладом</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Cancel call</source>
        <translation>Скасувати дзвінок</translation>
    </message>
    <message>
        <source>Cancel the call?</source>
        <translation>Скасувати дзвінок?</translation>
    </message>
    <message>
        <source>Create link</source>
        <translation>Створити посилання</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Дата і час</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Join the conversation</source>
        <translation>Приєднатися до розмови</translation>
    </message>
    <message>
        <source>Keep the call</source>
        <translation>Залишити дзвінок</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Зараз</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Прибрати</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Запланувати</translation>
    </message>
    <message>
        <source>Text language: %1</source>
        <translation>Мова тексту: %1</translation>
    </message>
    <message>
        <source>The link will stop working.</source>
        <translation>Посилання перестане працювати.</translation>
    </message>
    <message>
        <source>The other person will see it by their own clock</source>
        <translation>Співрозмовник побачить це за своїм годинником</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>With whom</source>
        <translation>З ким</translation>
    </message>
    <message>
        <source>by your time</source>
        <translation>за вашим часом</translation>
    </message>
    <message>
        <source>in KIRUN</source>
        <translation>у KIRUN</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>%1 proposes a call</source>
        <translation>%1 пропонує дзвінок</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Прийняти</translation>
    </message>
    <message>
        <source>Choose a time ahead.</source>
        <translation>Виберіть час у майбутньому.</translation>
    </message>
    <message>
        <source>In KIRUN</source>
        <translation>У KIRUN</translation>
    </message>
    <message>
        <source>In your conversations</source>
        <translation>У ваших розмовах</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Тривалість</translation>
    </message>
    <message>
        <source>Name or @nickname</source>
        <translation>Ім'я або @нік</translation>
    </message>
    <message>
        <source>Pick someone from Conversations or type a name: then it is a link with that name.</source>
        <translation>Виберіть когось із розмов або введіть ім'я: тоді це буде посилання з цим ім'ям.</translation>
    </message>
    <message>
        <source>Propose a call</source>
        <translation>Запропонувати дзвінок</translation>
    </message>
    <message>
        <source>Propose a time. %1 accepts it, and the call is in both your planners.</source>
        <translation>Запропонуйте час. %1 прийме його, і дзвінок з'явиться в планувальниках у вас обох.</translation>
    </message>
    <message>
        <source>Send the proposal</source>
        <translation>Надіслати пропозицію</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Відкликати</translation>
    </message>
    <message>
        <source>Their name</source>
        <translation>Ім'я</translation>
    </message>
    <message>
        <source>This proposal is no longer open.</source>
        <translation>Ця пропозиція вже закрита.</translation>
    </message>
    <message>
        <source>This time has already passed.</source>
        <translation>Цей час уже минув.</translation>
    </message>
    <message>
        <source>Time and length</source>
        <translation>Час і тривалість</translation>
    </message>
    <message>
        <source>Waiting for the answer</source>
        <translation>Чекаємо на відповідь</translation>
    </message>
    <message>
        <source>You already talk: plan the call in the planner.</source>
        <translation>Ви вже спілкуєтеся: заплануйте дзвінок у планувальнику.</translation>
    </message>
    <message>
        <source>You have already proposed a time. Wait for the answer.</source>
        <translation>Ви вже запропонували час. Дочекайтеся відповіді.</translation>
    </message>
    <message>
        <source>You proposed a call</source>
        <translation>Ви запропонували дзвінок</translation>
    </message>
</context>
</TS>
