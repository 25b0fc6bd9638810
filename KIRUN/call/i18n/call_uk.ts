<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Default</name>
    <message>
        <source>Connecting…</source>
        <translation>Підключення…</translation>
    </message>
    <message>
        <source>You are in the call</source>
        <translation>Ви у дзвінку</translation>
    </message>
    <message>
        <source>Same language, no translation</source>
        <translation>Одна мова, без перекладу</translation>
    </message>
    <message>
        <source>Translation is on</source>
        <translation>Переклад увімкнено</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Повторне підключення…</translation>
    </message>
    <message>
        <source>Microphone access is off</source>
        <translation>Доступ до мікрофона вимкнено</translation>
    </message>
    <message>
        <source>Could not connect. Try again.</source>
        <translation>Не вдалося підключитися. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The call starts by itself</source>
        <translation>Дзвінок почнеться сам</translation>
    </message>
    <message>
        <source>You hear each other directly</source>
        <translation>Ви чуєте одне одного напряму</translation>
    </message>
    <message>
        <source>You hear only the translation</source>
        <translation>Ви чуєте лише переклад</translation>
    </message>
    <message>
        <source>Both of you allowed keeping the text of this call</source>
        <translation>Ви обоє дозволили зберегти текст цього дзвінка</translation>
    </message>
    <message>
        <source>The text is not kept: the other person did not allow it</source>
        <translation>Текст не зберігається: співрозмовник не дозволив</translation>
    </message>
    <message>
        <source>The conversation has ended</source>
        <translation>Розмову завершено</translation>
    </message>
    <message>
        <source>A link works while the conversation lasts. Ask for a new one.</source>
        <translation>Посилання працює, поки триває розмова. Попросіть нове.</translation>
    </message>
    <message>
        <source>The link has expired</source>
        <translation>Термін дії посилання минув</translation>
    </message>
    <message>
        <source>An unused link works for 24 hours. Ask for a new one.</source>
        <translation>Невикористане посилання діє 24 години. Попросіть нове.</translation>
    </message>
    <message>
        <source>Two people are already talking</source>
        <translation>Уже розмовляють двоє людей</translation>
    </message>
    <message>
        <source>A conversation is for two. Ask for a new link if this is a mistake.</source>
        <translation>Розмова розрахована на двох. Попросіть нове посилання, якщо це помилка.</translation>
    </message>
    <message>
        <source>The call was cancelled</source>
        <translation>Дзвінок скасовано</translation>
    </message>
    <message>
        <source>The organiser cancelled it. Ask for a new link if you still want to talk.</source>
        <translation>Організатор скасував дзвінок. Попросіть нове посилання, якщо все ще хочете поговорити.</translation>
    </message>
    <message>
        <source>The call hasn't started yet</source>
        <translation>Дзвінок ще не почався</translation>
    </message>
    <message>
        <source>Come back at the start time. Entry opens 10 minutes before it.</source>
        <translation>Поверніться до часу початку. Вхід відкривається за 10 хвилин.</translation>
    </message>
    <message>
        <source>There is no such link</source>
        <translation>Такого посилання немає</translation>
    </message>
    <message>
        <source>Check that the link was copied in full, or ask for a new one.</source>
        <translation>Перевірте, чи посилання скопійовано повністю, або попросіть нове.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Ви</translation>
    </message>
    <message>
        <source>Turn microphone on</source>
        <translation>Увімкнути мікрофон</translation>
    </message>
    <message>
        <source>Turn microphone off</source>
        <translation>Вимкнути мікрофон</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Завершити</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>End the conversation for both of you</source>
        <translation>Завершити розмову для вас обох</translation>
    </message>
    <message>
        <source>Leave the conversation</source>
        <translation>Вийти з розмови</translation>
    </message>
    <message>
        <source>Waiting for the other person</source>
        <translation>Очікування співрозмовника</translation>
    </message>
    <message>
        <source>You both speak the same language, so nothing is translated.</source>
        <translation>Ви говорите однією мовою, тож нічого не перекладається.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Conversation ended</source>
        <translation>Розмову закінчено</translation>
    </message>
    <message>
        <source>with %1</source>
        <translation>з %1</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>тривалість</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Розшифровка</translation>
    </message>
    <message>
        <source>Nothing was said.</source>
        <translation>Нічого не було сказано.</translation>
    </message>
    <message>
        <source>Audio is never recorded. This text stays on your phone.</source>
        <translation>Звук ніколи не записується. Цей текст залишається на вашому телефоні.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Allow the microphone so the other person can hear you.</source>
        <translation>Дозвольте мікрофон, щоб співрозмовник вас чув.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Відкрити налаштування</translation>
    </message>
</context>
<context>
    <name>Call</name>
    <message>
        <source>Turning translation on</source>
        <translation>Вмикаємо переклад</translation>
    </message>
    <message>
        <source>Say something to check the microphone</source>
        <translation>Скажіть щось, щоб перевірити мікрофон</translation>
    </message>
    <message>
        <source>The microphone works</source>
        <translation>Мікрофон працює</translation>
    </message>
    <message>
        <source>%1 is speaking — please wait</source>
        <translation>%1 говорить — зачекайте</translation>
    </message>
    <message>
        <source>Translation playing</source>
        <translation>Звучить переклад</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Ваша черга</translation>
    </message>
    <message>
        <source>You are speaking</source>
        <translation>Ви говорите</translation>
    </message>
    <message>
        <source>Translating you</source>
        <translation>Перекладаємо вас</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Мікрофон</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Text of the conversation</source>
        <translation>Текст розмови</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Розшифровка</translation>
    </message>
    <message>
        <source>Hide the text of the conversation</source>
        <translation>Сховати текст розмови</translation>
    </message>
    <message>
        <source>The text of the translation will appear here.</source>
        <translation>Тут з'явиться текст перекладу.</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>%1 hears: %2</source>
        <translation>%1 чує: %2</translation>
    </message>
    <message>
        <source>The text could not be saved.</source>
        <translation>Не вдалося зберегти текст.</translation>
    </message>
    <message>
        <source>Download text</source>
        <translation>Завантажити текст</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстові файли (*.txt)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>“%1” already exists. Replace it?</source>
        <translation>«%1» уже існує. Замінити?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замінити</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Збережено: %1</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Join</source>
        <translation>Приєднатися</translation>
    </message>
</context>
</TS>
