<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Default</name>
    <message>
        <source>Could not disconnect. Try again.</source>
        <translation>Impossibile disconnettere. Riprova.</translation>
    </message>
    <message>
        <source>That code is not from your account. Open Conversations on %1 and scan again.</source>
        <translation>Questo codice non è del tuo account. Apri Conversazioni su %1 e scansiona di nuovo.</translation>
    </message>
    <message>
        <source>Could not connect. Try again.</source>
        <translation>Impossibile connettersi. Riprova.</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Connesso: %1</translation>
    </message>
    <message>
        <source>Scan the code on %1: open Conversations in the browser.</source>
        <translation>Scansiona il codice su %1: apri Conversazioni nel browser.</translation>
    </message>
    <message>
        <source>Older messages can no longer be opened, here or in the browser. Start over?</source>
        <translation>I messaggi precedenti non potranno più essere aperti, né qui né nel browser. Ricominciare?</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>Connect this browser?</source>
        <translation>Collegare questo browser?</translation>
    </message>
    <message>
        <source>Connect %1?</source>
        <translation>Connettere %1?</translation>
    </message>
    <message>
        <source>Connect a device</source>
        <translation>Connetti un dispositivo</translation>
    </message>
    <message>
        <source>Linked browsers</source>
        <translation>Browser collegati</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Your messages are kept with a key that is on another device. On %1 open Profile → Messages and enter this code:</source>
        <translation>I tuoi messaggi sono protetti da una chiave che si trova su un altro dispositivo. Su %1 apri Profilo → Messaggi e inserisci questo codice:</translation>
    </message>
    <message>
        <source>Show a code</source>
        <translation>Mostra un codice</translation>
    </message>
    <message>
        <source>Messages are kept encrypted: only you and the person you write to can open them. An AI translates them, automatically. No person reads your messages.</source>
        <translation>I messaggi sono conservati cifrati: solo tu e la persona a cui scrivi potete aprirli. Una IA li traduce automaticamente. Nessuna persona legge i tuoi messaggi.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Enter the code shown in the browser</source>
        <translation>Inserisci il codice mostrato nel browser</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
</context>
<context>
    <name>People</name>
    <message>
        <source>Messages from your other devices don't arrive here</source>
        <translation>I messaggi dagli altri tuoi dispositivi non arrivano qui</translation>
    </message>
    <message>
        <source>They are locked with a key that is on another device. Connect this one with a code: on %1 open Profile → Messages. Or start over with a new key.</source>
        <translation>Sono bloccati con una chiave che si trova su un altro dispositivo. Collega questo con un codice: su %1 apri Profilo → Messaggi. Oppure ricomincia con una nuova chiave.</translation>
    </message>
    <message>
        <source>Connect with a code</source>
        <translation>Collega con un codice</translation>
    </message>
</context>
</TS>
