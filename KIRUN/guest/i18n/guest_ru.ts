<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Default</name>
    <message>
        <source>The call has already started — it can no longer be moved or cancelled.</source>
        <translation>Звонок уже начался — его нельзя перенести или отменить.</translation>
    </message>
    <message>
        <source>The call is already cancelled.</source>
        <translation>Звонок уже отменён.</translation>
    </message>
    <message>
        <source>Pick a time in the future, no more than 90 days ahead.</source>
        <translation>Выберите время в будущем, не позже чем через 90 дней.</translation>
    </message>
    <message>
        <source>This call is no longer there.</source>
        <translation>Этого звонка больше нет.</translation>
    </message>
    <message>
        <source>Only the person who planned the call can change it.</source>
        <translation>Изменить звонок может только тот, кто его запланировал.</translation>
    </message>
    <message>
        <source>No connection. Check the internet and try again.</source>
        <translation>Нет соединения. Проверьте интернет и попробуйте снова.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Что-то пошло не так. Попробуйте снова.</translation>
    </message>
</context>
<context>
    <name>Guest</name>
    <message>
        <source>I accept the terms of use and the privacy policy</source>
        <translation>Я принимаю условия использования и политику конфиденциальности</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Отмечено</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Не отмечено</translation>
    </message>
    <message>
        <source>I accept the [terms of use](%1) and the [privacy policy](%2)</source>
        <translation>Я принимаю [условия использования](%1) и [политику конфиденциальности](%2)</translation>
    </message>
    <message>
        <source>Conversation ended</source>
        <translation>Разговор окончен</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Your conversation partner</source>
        <translation>Ваш собеседник</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>длительность</translation>
    </message>
    <message>
        <source>Nothing was recorded. The conversation has ended for both of you: this link no longer works, the next conversation needs a new one.</source>
        <translation>Ничего не записано. Разговор завершён для вас обоих: эта ссылка больше не работает, для следующего разговора нужна новая.</translation>
    </message>
    <message>
        <source>Nothing was recorded. This link works for 5 more minutes: you can go back into the conversation.</source>
        <translation>Ничего не записано. Ссылка работает ещё 5 минут: вы можете вернуться в разговор.</translation>
    </message>
    <message>
        <source>Call anyone yourself, each in their own language</source>
        <translation>Звоните кому угодно сами — каждый на своём языке</translation>
    </message>
    <message>
        <source>12 languages, translation in a living voice</source>
        <translation>12 языков, перевод живым голосом</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1 invites you to a conversation</source>
        <translation>%1 приглашает вас к разговору</translation>
    </message>
    <message>
        <source>Speaks %1 · no account is needed</source>
        <translation>Говорит: %1 · аккаунт не нужен</translation>
    </message>
    <message>
        <source>Have an KIRUN account?</source>
        <translation>Есть аккаунт KIRUN?</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ваше имя</translation>
    </message>
    <message>
        <source>Your language</source>
        <translation>Ваш язык</translation>
    </message>
    <message>
        <source>No translation needed</source>
        <translation>Перевод не нужен</translation>
    </message>
    <message>
        <source>You and %1 speak the same language</source>
        <translation>Вы и %1 говорите на одном языке</translation>
    </message>
    <message>
        <source>Who voices your translation</source>
        <translation>Кто озвучит ваш перевод</translation>
    </message>
    <message>
        <source>tap to listen</source>
        <translation>нажмите, чтобы послушать</translation>
    </message>
    <message>
        <source>Voice %1, listen</source>
        <translation>Голос %1, послушать</translation>
    </message>
    <message>
        <source>Room password</source>
        <translation>Пароль комнаты</translation>
    </message>
    <message>
        <source>Wrong password. Check it with %1.</source>
        <translation>Неверный пароль. Уточните его у %1.</translation>
    </message>
    <message>
        <source>Allow %1 to keep the text of this conversation</source>
        <translation>Разрешить %1 сохранить текст этого разговора</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Нет соединения</translation>
    </message>
    <message>
        <source>Check the internet and try again.</source>
        <translation>Проверьте интернет и попробуйте снова.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Continue with LinkedIn</source>
        <translation>Продолжить с LinkedIn</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>Войти с Apple</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Продолжить с Google</translation>
    </message>
    <message>
        <source>Your call</source>
        <translation>Ваш звонок</translation>
    </message>
    <message>
        <source>%1 invites you to talk</source>
        <translation>%1 приглашает вас поговорить</translation>
    </message>
    <message>
        <source>Everyone speaks their own language — KIRUN translates by voice.</source>
        <translation>Каждый говорит на своём языке — KIRUN переводит голосом.</translation>
    </message>
    <message>
        <source>by your time</source>
        <translation>по вашему времени</translation>
    </message>
    <message>
        <source>Join the conversation</source>
        <translation>Присоединиться к разговору</translation>
    </message>
    <message>
        <source>Which language will you speak?</source>
        <translation>На каком языке вы будете говорить?</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>Добавить в календарь</translation>
    </message>
    <message>
        <source>The call is in your planner</source>
        <translation>Звонок в вашем планировщике</translation>
    </message>
    <message>
        <source>Sign in with LinkedIn — this call will wait for you in the planner.</source>
        <translation>Войдите через LinkedIn — этот звонок будет ждать вас в планировщике.</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Введите имя</translation>
    </message>
    <message>
        <source>Choose your language</source>
        <translation>Выберите язык</translation>
    </message>
    <message>
        <source>Enter the room password</source>
        <translation>Введите пароль комнаты</translation>
    </message>
    <message>
        <source>The organiser</source>
        <translation>Организатор</translation>
    </message>
    <message>
        <source>The room could not be read.</source>
        <translation>Не удалось прочитать комнату.</translation>
    </message>
    <message>
        <source>%1 · %2 will have %3</source>
        <translation>%1 · у %2 будет %3</translation>
    </message>
    <message numerus="yes">
        <source>In %n days. Entry opens 10 minutes before the start.</source>
        <translation>
            <numerusform>Через %n день. Вход откроется за 10 минут до начала.</numerusform>
            <numerusform>Через %n дня. Вход откроется за 10 минут до начала.</numerusform>
            <numerusform>Через %n дней. Вход откроется за 10 минут до начала.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n hours. Entry opens 10 minutes before the start.</source>
        <translation>
            <numerusform>Через %n час. Вход откроется за 10 минут до начала.</numerusform>
            <numerusform>Через %n часа. Вход откроется за 10 минут до начала.</numerusform>
            <numerusform>Через %n часов. Вход откроется за 10 минут до начала.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n minutes. Entry opens 10 minutes before the start.</source>
        <translation>
            <numerusform>Через %n минуту. Вход откроется за 10 минут до начала.</numerusform>
            <numerusform>Через %n минуты. Вход откроется за 10 минут до начала.</numerusform>
            <numerusform>Через %n минут. Вход откроется за 10 минут до начала.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Will you come?</source>
        <translation>Вы придёте?</translation>
    </message>
    <message>
        <source>I'll come</source>
        <translation>Приду</translation>
    </message>
    <message>
        <source>Can't make it</source>
        <translation>Не смогу</translation>
    </message>
    <message>
        <source>The organiser knows. You can change your answer.</source>
        <translation>Организатор знает. Вы можете изменить ответ.</translation>
    </message>
</context>
</TS>
