<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Default</name>
    <message>
        <source>Could not disconnect. Try again.</source>
        <translation>Trennen fehlgeschlagen. Versuche es erneut.</translation>
    </message>
    <message>
        <source>That code is not from your account. Open Conversations on %1 and scan again.</source>
        <translation>Dieser Code gehört nicht zu deinem Konto. Öffne Unterhaltungen auf %1 und scanne erneut.</translation>
    </message>
    <message>
        <source>Could not connect. Try again.</source>
        <translation>Verbindung fehlgeschlagen. Versuche es erneut.</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Verbunden: %1</translation>
    </message>
    <message>
        <source>Scan the code on %1: open Conversations in the browser.</source>
        <translation>Scanne den Code auf %1: Öffne Unterhaltungen im Browser.</translation>
    </message>
    <message>
        <source>Older messages can no longer be opened, here or in the browser. Start over?</source>
        <translation>Ältere Nachrichten lassen sich dann weder hier noch im Browser öffnen. Neu beginnen?</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Neu beginnen</translation>
    </message>
    <message>
        <source>Connect this browser?</source>
        <translation>Diesen Browser verbinden?</translation>
    </message>
    <message>
        <source>Connect %1?</source>
        <translation>%1 verbinden?</translation>
    </message>
    <message>
        <source>Connect a device</source>
        <translation>Gerät verbinden</translation>
    </message>
    <message>
        <source>Linked browsers</source>
        <translation>Verbundene Browser</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Your messages are kept with a key that is on another device. On %1 open Profile → Messages and enter this code:</source>
        <translation>Deine Nachrichten sind mit einem Schlüssel gesichert, der auf einem anderen Gerät liegt. Öffne auf %1 Profil → Nachrichten und gib diesen Code ein:</translation>
    </message>
    <message>
        <source>Show a code</source>
        <translation>Code anzeigen</translation>
    </message>
    <message>
        <source>Messages are kept encrypted: only you and the person you write to can open them. An AI translates them, automatically. No person reads your messages.</source>
        <translation>Nachrichten werden verschlüsselt aufbewahrt: Nur du und die Person, der du schreibst, können sie öffnen. Eine KI übersetzt sie automatisch. Kein Mensch liest deine Nachrichten.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Enter the code shown in the browser</source>
        <translation>Gib den Code ein, der im Browser angezeigt wird</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
</context>
<context>
    <name>People</name>
    <message>
        <source>Messages from your other devices don't arrive here</source>
        <translation>Nachrichten von deinen anderen Geräten kommen hier nicht an</translation>
    </message>
    <message>
        <source>They are locked with a key that is on another device. Connect this one with a code: on %1 open Profile → Messages. Or start over with a new key.</source>
        <translation>Sie sind mit einem Schlüssel gesichert, der auf einem anderen Gerät liegt. Verbinde dieses Gerät mit einem Code: Öffne auf %1 Profil → Nachrichten. Oder beginne neu mit einem neuen Schlüssel.</translation>
    </message>
    <message>
        <source>Connect with a code</source>
        <translation>Mit einem Code verbinden</translation>
    </message>
</context>
</TS>
