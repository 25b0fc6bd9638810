<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Default</name>
    <message>
        <source>Could not disconnect. Try again.</source>
        <translation>Не вдалося відключити. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>That code is not from your account. Open Conversations on %1 and scan again.</source>
        <translation>Цей код не з вашого акаунта. Відкрийте «Розмови» на %1 і скануйте знову.</translation>
    </message>
    <message>
        <source>Could not connect. Try again.</source>
        <translation>Не вдалося підключити. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Підключено: %1</translation>
    </message>
    <message>
        <source>Scan the code on %1: open Conversations in the browser.</source>
        <translation>Скануйте код на %1: відкрийте «Розмови» в браузері.</translation>
    </message>
    <message>
        <source>Older messages can no longer be opened, here or in the browser. Start over?</source>
        <translation>Старші повідомлення більше не можна буде відкрити ні тут, ні в браузері. Почати заново?</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Почати заново</translation>
    </message>
    <message>
        <source>Connect this browser?</source>
        <translation>Підключити цей браузер?</translation>
    </message>
    <message>
        <source>Connect %1?</source>
        <translation>Підключити %1?</translation>
    </message>
    <message>
        <source>Connect a device</source>
        <translation>Підключити пристрій</translation>
    </message>
    <message>
        <source>Linked browsers</source>
        <translation>Підключені браузери</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Відключити</translation>
    </message>
    <message>
        <source>Your messages are kept with a key that is on another device. On %1 open Profile → Messages and enter this code:</source>
        <translation>Ваші повідомлення захищені ключем, який є на іншому пристрої. На %1 відкрийте «Профіль → Повідомлення» і введіть цей код:</translation>
    </message>
    <message>
        <source>Show a code</source>
        <translation>Показати код</translation>
    </message>
    <message>
        <source>Messages are kept encrypted: only you and the person you write to can open them. An AI translates them, automatically. No person reads your messages.</source>
        <translation>Повідомлення зберігаються зашифрованими: відкрити їх можете лише ви та ваш співрозмовник. Їх автоматично перекладає ШІ. Жодна людина не читає ваших повідомлень.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Enter the code shown in the browser</source>
        <translation>Введіть код, показаний у браузері</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Підключити</translation>
    </message>
</context>
<context>
    <name>People</name>
    <message>
        <source>Messages from your other devices don't arrive here</source>
        <translation>Повідомлення з інших ваших пристроїв сюди не надходять</translation>
    </message>
    <message>
        <source>They are locked with a key that is on another device. Connect this one with a code: on %1 open Profile → Messages. Or start over with a new key.</source>
        <translation>Вони заблоковані ключем, який є на іншому пристрої. Підключіть цей пристрій за кодом: на %1 відкрийте «Профіль → Повідомлення». Або почніть заново з новим ключем.</translation>
    </message>
    <message>
        <source>Connect with a code</source>
        <translation>Підключити за кодом</translation>
    </message>
</context>
</TS>
