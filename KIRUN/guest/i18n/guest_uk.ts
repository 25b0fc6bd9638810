<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Default</name>
    <message>
        <source>The call has already started — it can no longer be moved or cancelled.</source>
        <translation>Дзвінок уже почався — його не можна перенести чи скасувати.</translation>
    </message>
    <message>
        <source>The call is already cancelled.</source>
        <translation>Дзвінок уже скасовано.</translation>
    </message>
    <message>
        <source>Pick a time in the future, no more than 90 days ahead.</source>
        <translation>Виберіть час у майбутньому, не пізніше ніж за 90 днів.</translation>
    </message>
    <message>
        <source>This call is no longer there.</source>
        <translation>Цього дзвінка більше немає.</translation>
    </message>
    <message>
        <source>Only the person who planned the call can change it.</source>
        <translation>Змінити дзвінок може лише той, хто його запланував.</translation>
    </message>
    <message>
        <source>No connection. Check the internet and try again.</source>
        <translation>Немає з’єднання. Перевірте інтернет і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Щось пішло не так. Спробуйте ще раз.</translation>
    </message>
</context>
<context>
    <name>Guest</name>
    <message>
        <source>I accept the terms of use and the privacy policy</source>
        <translation>Я приймаю умови використання та політику конфіденційності</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Позначено</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Не позначено</translation>
    </message>
    <message>
        <source>I accept the [terms of use](%1) and the [privacy policy](%2)</source>
        <translation>Я приймаю [умови використання](%1) та [політику конфіденційності](%2)</translation>
    </message>
    <message>
        <source>Conversation ended</source>
        <translation>Розмову завершено</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Your conversation partner</source>
        <translation>Ваш співрозмовник</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>тривалість</translation>
    </message>
    <message>
        <source>Nothing was recorded. The conversation has ended for both of you: this link no longer works, the next conversation needs a new one.</source>
        <translation>Нічого не записано. Розмову завершено для вас обох: це посилання більше не працює, для наступної розмови потрібне нове.</translation>
    </message>
    <message>
        <source>Nothing was recorded. This link works for 5 more minutes: you can go back into the conversation.</source>
        <translation>Нічого не записано. Посилання працює ще 5 хвилин: ви можете повернутися до розмови.</translation>
    </message>
    <message>
        <source>Call anyone yourself, each in their own language</source>
        <translation>Телефонуйте будь-кому самі — кожен своєю мовою</translation>
    </message>
    <message>
        <source>12 languages, translation in a living voice</source>
        <translation>12 мов, переклад живим голосом</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>%1 invites you to a conversation</source>
        <translation>%1 запрошує вас до розмови</translation>
    </message>
    <message>
        <source>Speaks %1 · no account is needed</source>
        <translation>Розмовляє: %1 · обліковий запис не потрібен</translation>
    </message>
    <message>
        <source>Have an KIRUN account?</source>
        <translation>Маєте обліковий запис KIRUN?</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Увійти</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ваше ім’я</translation>
    </message>
    <message>
        <source>Your language</source>
        <translation>Ваша мова</translation>
    </message>
    <message>
        <source>No translation needed</source>
        <translation>Переклад не потрібен</translation>
    </message>
    <message>
        <source>You and %1 speak the same language</source>
        <translation>Ви та %1 розмовляєте однією мовою</translation>
    </message>
    <message>
        <source>Who voices your translation</source>
        <translation>Хто озвучить ваш переклад</translation>
    </message>
    <message>
        <source>tap to listen</source>
        <translation>натисніть, щоб послухати</translation>
    </message>
    <message>
        <source>Voice %1, listen</source>
        <translation>Голос %1, послухати</translation>
    </message>
    <message>
        <source>Room password</source>
        <translation>Пароль кімнати</translation>
    </message>
    <message>
        <source>Wrong password. Check it with %1.</source>
        <translation>Неправильний пароль. Уточніть його в %1.</translation>
    </message>
    <message>
        <source>Allow %1 to keep the text of this conversation</source>
        <translation>Дозволити %1 зберегти текст цієї розмови</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Немає з’єднання</translation>
    </message>
    <message>
        <source>Check the internet and try again.</source>
        <translation>Перевірте інтернет і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Спробувати ще</translation>
    </message>
    <message>
        <source>Continue with LinkedIn</source>
        <translation>Продовжити з LinkedIn</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>Увійти з Apple</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Продовжити з Google</translation>
    </message>
    <message>
        <source>Your call</source>
        <translation>Ваш дзвінок</translation>
    </message>
    <message>
        <source>%1 invites you to talk</source>
        <translation>%1 запрошує вас поговорити</translation>
    </message>
    <message>
        <source>Everyone speaks their own language — KIRUN translates by voice.</source>
        <translation>Кожен говорить своєю мовою — KIRUN перекладає голосом.</translation>
    </message>
    <message>
        <source>by your time</source>
        <translation>за вашим часом</translation>
    </message>
    <message>
        <source>Join the conversation</source>
        <translation>Приєднатися до розмови</translation>
    </message>
    <message>
        <source>Which language will you speak?</source>
        <translation>Якою мовою ви говоритимете?</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>Додати до календаря</translation>
    </message>
    <message>
        <source>The call is in your planner</source>
        <translation>Дзвінок у вашому планувальнику</translation>
    </message>
    <message>
        <source>Sign in with LinkedIn — this call will wait for you in the planner.</source>
        <translation>Увійдіть через LinkedIn — цей дзвінок чекатиме на вас у планувальнику.</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Введіть ім’я</translation>
    </message>
    <message>
        <source>Choose your language</source>
        <translation>Виберіть мову</translation>
    </message>
    <message>
        <source>Enter the room password</source>
        <translation>Введіть пароль кімнати</translation>
    </message>
    <message>
        <source>The organiser</source>
        <translation>Організатор</translation>
    </message>
    <message>
        <source>The room could not be read.</source>
        <translation>Не вдалося прочитати кімнату.</translation>
    </message>
    <message>
        <source>%1 · %2 will have %3</source>
        <translation>%1 · у %2 буде %3</translation>
    </message>
    <message numerus="yes">
        <source>In %n days. Entry opens 10 minutes before the start.</source>
        <translation>
            <numerusform>Через %n день. Вхід відкриється за 10 хвилин до початку.</numerusform>
            <numerusform>Через %n дні. Вхід відкриється за 10 хвилин до початку.</numerusform>
            <numerusform>Через %n днів. Вхід відкриється за 10 хвилин до початку.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n hours. Entry opens 10 minutes before the start.</source>
        <translation>
            <numerusform>Через %n годину. Вхід відкриється за 10 хвилин до початку.</numerusform>
            <numerusform>Через %n години. Вхід відкриється за 10 хвилин до початку.</numerusform>
            <numerusform>Через %n годин. Вхід відкриється за 10 хвилин до початку.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n minutes. Entry opens 10 minutes before the start.</source>
        <translation>
            <numerusform>Через %n хвилину. Вхід відкриється за 10 хвилин до початку.</numerusform>
            <numerusform>Через %n хвилини. Вхід відкриється за 10 хвилин до початку.</numerusform>
            <numerusform>Через %n хвилин. Вхід відкриється за 10 хвилин до початку.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Will you come?</source>
        <translation>Ви прийдете?</translation>
    </message>
    <message>
        <source>I'll come</source>
        <translation>Прийду</translation>
    </message>
    <message>
        <source>Can't make it</source>
        <translation>Не зможу</translation>
    </message>
    <message>
        <source>The organiser knows. You can change your answer.</source>
        <translation>Організатор знає. Ви можете змінити відповідь.</translation>
    </message>
</context>
</TS>
