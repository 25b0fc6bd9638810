<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Default</name>
    <message>
        <source>Could not disconnect. Try again.</source>
        <translation>Не удалось отключить. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>That code is not from your account. Open Conversations on %1 and scan again.</source>
        <translation>Этот код не из вашего аккаунта. Откройте «Разговоры» на %1 и отсканируйте снова.</translation>
    </message>
    <message>
        <source>Could not connect. Try again.</source>
        <translation>Не удалось подключить. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Подключено: %1</translation>
    </message>
    <message>
        <source>Scan the code on %1: open Conversations in the browser.</source>
        <translation>Отсканируйте код на %1: откройте «Разговоры» в браузере.</translation>
    </message>
    <message>
        <source>Older messages can no longer be opened, here or in the browser. Start over?</source>
        <translation>Старые сообщения больше нельзя будет открыть ни здесь, ни в браузере. Начать заново?</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Начать заново</translation>
    </message>
    <message>
        <source>Connect this browser?</source>
        <translation>Подключить этот браузер?</translation>
    </message>
    <message>
        <source>Connect %1?</source>
        <translation>Подключить %1?</translation>
    </message>
    <message>
        <source>Connect a device</source>
        <translation>Подключить устройство</translation>
    </message>
    <message>
        <source>Linked browsers</source>
        <translation>Подключённые браузеры</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Your messages are kept with a key that is on another device. On %1 open Profile → Messages and enter this code:</source>
        <translation>Ваши сообщения защищены ключом, который находится на другом устройстве. На %1 откройте «Профиль → Сообщения» и введите этот код:</translation>
    </message>
    <message>
        <source>Show a code</source>
        <translation>Показать код</translation>
    </message>
    <message>
        <source>Messages are kept encrypted: only you and the person you write to can open them. An AI translates them, automatically. No person reads your messages.</source>
        <translation>Сообщения хранятся в зашифрованном виде: открыть их можете только вы и ваш собеседник. Их автоматически переводит ИИ. Люди ваши сообщения не читают.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Enter the code shown in the browser</source>
        <translation>Введите код, показанный в браузере</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
</context>
<context>
    <name>People</name>
    <message>
        <source>Messages from your other devices don't arrive here</source>
        <translation>Сообщения с других ваших устройств сюда не приходят</translation>
    </message>
    <message>
        <source>They are locked with a key that is on another device. Connect this one with a code: on %1 open Profile → Messages. Or start over with a new key.</source>
        <translation>Они заблокированы ключом, который находится на другом устройстве. Подключите это устройство по коду: на %1 откройте «Профиль → Сообщения». Или начните заново с новым ключом.</translation>
    </message>
    <message>
        <source>Connect with a code</source>
        <translation>Подключить по коду</translation>
    </message>
</context>
</TS>
