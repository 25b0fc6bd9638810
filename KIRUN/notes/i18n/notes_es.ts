<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Default</name>
    <message>
        <source>Could not disconnect. Try again.</source>
        <translation>No se pudo desconectar. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>That code is not from your account. Open Conversations on %1 and scan again.</source>
        <translation>Ese código no es de tu cuenta. Abre Conversaciones en %1 y escanea de nuevo.</translation>
    </message>
    <message>
        <source>Could not connect. Try again.</source>
        <translation>No se pudo conectar. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Conectado: %1</translation>
    </message>
    <message>
        <source>Scan the code on %1: open Conversations in the browser.</source>
        <translation>Escanea el código en %1: abre Conversaciones en el navegador.</translation>
    </message>
    <message>
        <source>Older messages can no longer be opened, here or in the browser. Start over?</source>
        <translation>Los mensajes anteriores ya no podrán abrirse, ni aquí ni en el navegador. ¿Empezar de nuevo?</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Empezar de nuevo</translation>
    </message>
    <message>
        <source>Connect this browser?</source>
        <translation>¿Conectar este navegador?</translation>
    </message>
    <message>
        <source>Connect %1?</source>
        <translation>¿Conectar %1?</translation>
    </message>
    <message>
        <source>Connect a device</source>
        <translation>Conectar un dispositivo</translation>
    </message>
    <message>
        <source>Linked browsers</source>
        <translation>Navegadores vinculados</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Your messages are kept with a key that is on another device. On %1 open Profile → Messages and enter this code:</source>
        <translation>Tus mensajes se guardan con una clave que está en otro dispositivo. En %1 abre Perfil → Mensajes e introduce este código:</translation>
    </message>
    <message>
        <source>Show a code</source>
        <translation>Mostrar un código</translation>
    </message>
    <message>
        <source>Messages are kept encrypted: only you and the person you write to can open them. An AI translates them, automatically. No person reads your messages.</source>
        <translation>Los mensajes se guardan cifrados: solo tú y la persona a la que escribes podéis abrirlos. Una IA los traduce automáticamente. Ninguna persona lee tus mensajes.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Enter the code shown in the browser</source>
        <translation>Introduce el código que aparece en el navegador</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
</context>
<context>
    <name>People</name>
    <message>
        <source>Messages from your other devices don't arrive here</source>
        <translation>Los mensajes de tus otros dispositivos no llegan aquí</translation>
    </message>
    <message>
        <source>They are locked with a key that is on another device. Connect this one with a code: on %1 open Profile → Messages. Or start over with a new key.</source>
        <translation>Están bloqueados con una clave que está en otro dispositivo. Conecta este con un código: en %1 abre Perfil → Mensajes. O empieza de nuevo con una clave nueva.</translation>
    </message>
    <message>
        <source>Connect with a code</source>
        <translation>Conectar con un código</translation>
    </message>
</context>
</TS>
