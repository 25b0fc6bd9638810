<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Default</name>
    <message>
        <source>Connecting…</source>
        <translation>Подключение…</translation>
    </message>
    <message>
        <source>You are in the call</source>
        <translation>Вы в звонке</translation>
    </message>
    <message>
        <source>Same language, no translation</source>
        <translation>Один язык, без перевода</translation>
    </message>
    <message>
        <source>Translation is on</source>
        <translation>Перевод включён</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Переподключение…</translation>
    </message>
    <message>
        <source>Microphone access is off</source>
        <translation>Доступ к микрофону выключен</translation>
    </message>
    <message>
        <source>Could not connect. Try again.</source>
        <translation>Не удалось подключиться. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>The call starts by itself</source>
        <translation>Звонок начнётся сам</translation>
    </message>
    <message>
        <source>You hear each other directly</source>
        <translation>Вы слышите друг друга напрямую</translation>
    </message>
    <message>
        <source>You hear only the translation</source>
        <translation>Вы слышите только перевод</translation>
    </message>
    <message>
        <source>Both of you allowed keeping the text of this call</source>
        <translation>Вы оба разрешили сохранить текст этого звонка</translation>
    </message>
    <message>
        <source>The text is not kept: the other person did not allow it</source>
        <translation>Текст не сохраняется: собеседник не разрешил</translation>
    </message>
    <message>
        <source>The conversation has ended</source>
        <translation>Разговор завершён</translation>
    </message>
    <message>
        <source>A link works while the conversation lasts. Ask for a new one.</source>
        <translation>Ссылка работает, пока идёт разговор. Попросите новую.</translation>
    </message>
    <message>
        <source>The link has expired</source>
        <translation>Срок действия ссылки истёк</translation>
    </message>
    <message>
        <source>An unused link works for 24 hours. Ask for a new one.</source>
        <translation>Неиспользованная ссылка работает 24 часа. Попросите новую.</translation>
    </message>
    <message>
        <source>Two people are already talking</source>
        <translation>Уже разговаривают два человека</translation>
    </message>
    <message>
        <source>A conversation is for two. Ask for a new link if this is a mistake.</source>
        <translation>Разговор рассчитан на двоих. Попросите новую ссылку, если это ошибка.</translation>
    </message>
    <message>
        <source>The call was cancelled</source>
        <translation>Звонок отменён</translation>
    </message>
    <message>
        <source>The organiser cancelled it. Ask for a new link if you still want to talk.</source>
        <translation>Организатор отменил звонок. Попросите новую ссылку, если всё ещё хотите поговорить.</translation>
    </message>
    <message>
        <source>The call hasn't started yet</source>
        <translation>Звонок ещё не начался</translation>
    </message>
    <message>
        <source>Come back at the start time. Entry opens 10 minutes before it.</source>
        <translation>Возвращайтесь ко времени начала. Вход открывается за 10 минут.</translation>
    </message>
    <message>
        <source>There is no such link</source>
        <translation>Такой ссылки нет</translation>
    </message>
    <message>
        <source>Check that the link was copied in full, or ask for a new one.</source>
        <translation>Проверьте, что ссылка скопирована целиком, или попросите новую.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Вы</translation>
    </message>
    <message>
        <source>Turn microphone on</source>
        <translation>Включить микрофон</translation>
    </message>
    <message>
        <source>Turn microphone off</source>
        <translation>Выключить микрофон</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>End the conversation for both of you</source>
        <translation>Завершить разговор для вас обоих</translation>
    </message>
    <message>
        <source>Leave the conversation</source>
        <translation>Выйти из разговора</translation>
    </message>
    <message>
        <source>Waiting for the other person</source>
        <translation>Ожидание собеседника</translation>
    </message>
    <message>
        <source>You both speak the same language, so nothing is translated.</source>
        <translation>Вы говорите на одном языке, поэтому ничего не переводится.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Conversation ended</source>
        <translation>Разговор окончен</translation>
    </message>
    <message>
        <source>with %1</source>
        <translation>с %1</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>длительность</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Расшифровка</translation>
    </message>
    <message>
        <source>Nothing was said.</source>
        <translation>Ничего не было сказано.</translation>
    </message>
    <message>
        <source>Audio is never recorded. This text stays on your phone.</source>
        <translation>Звук никогда не записывается. Этот текст остаётся на вашем телефоне.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Allow the microphone so the other person can hear you.</source>
        <translation>Разрешите доступ к микрофону, чтобы собеседник вас слышал.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Открыть настройки</translation>
    </message>
</context>
<context>
    <name>Call</name>
    <message>
        <source>Turning translation on</source>
        <translation>Включаем перевод</translation>
    </message>
    <message>
        <source>Say something to check the microphone</source>
        <translation>Скажите что-нибудь, чтобы проверить микрофон</translation>
    </message>
    <message>
        <source>The microphone works</source>
        <translation>Микрофон работает</translation>
    </message>
    <message>
        <source>%1 is speaking — please wait</source>
        <translation>%1 говорит — подождите</translation>
    </message>
    <message>
        <source>Translation playing</source>
        <translation>Звучит перевод</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Ваша очередь</translation>
    </message>
    <message>
        <source>You are speaking</source>
        <translation>Вы говорите</translation>
    </message>
    <message>
        <source>Translating you</source>
        <translation>Переводим вас</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Text of the conversation</source>
        <translation>Текст разговора</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Расшифровка</translation>
    </message>
    <message>
        <source>Hide the text of the conversation</source>
        <translation>Скрыть текст разговора</translation>
    </message>
    <message>
        <source>The text of the translation will appear here.</source>
        <translation>Здесь появится текст перевода.</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>%1 hears: %2</source>
        <translation>%1 слышит: %2</translation>
    </message>
    <message>
        <source>The text could not be saved.</source>
        <translation>Не удалось сохранить текст.</translation>
    </message>
    <message>
        <source>Download text</source>
        <translation>Скачать текст</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>“%1” already exists. Replace it?</source>
        <translation>«%1» уже существует. Заменить?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Сохранено: %1</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Join</source>
        <translation>Войти</translation>
    </message>
</context>
</TS>
