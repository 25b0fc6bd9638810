<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Default</name>
    <message>
        <source>Could not disconnect. Try again.</source>
        <translation>Não foi possível desconectar. Tente novamente.</translation>
    </message>
    <message>
        <source>That code is not from your account. Open Conversations on %1 and scan again.</source>
        <translation>Esse código não é da sua conta. Abra Conversas em %1 e leia de novo.</translation>
    </message>
    <message>
        <source>Could not connect. Try again.</source>
        <translation>Não foi possível conectar. Tente de novo.</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Conectado: %1</translation>
    </message>
    <message>
        <source>Scan the code on %1: open Conversations in the browser.</source>
        <translation>Leia o código em %1: abra Conversas no navegador.</translation>
    </message>
    <message>
        <source>Older messages can no longer be opened, here or in the browser. Start over?</source>
        <translation>As mensagens antigas não poderão mais ser abertas, nem aqui nem no navegador. Recomeçar?</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Recomeçar</translation>
    </message>
    <message>
        <source>Connect this browser?</source>
        <translation>Conectar este navegador?</translation>
    </message>
    <message>
        <source>Connect %1?</source>
        <translation>Conectar %1?</translation>
    </message>
    <message>
        <source>Connect a device</source>
        <translation>Conectar um dispositivo</translation>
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
        <translation>Suas mensagens são guardadas com uma chave que está em outro dispositivo. Em %1 abra Perfil → Mensagens e digite este código:</translation>
    </message>
    <message>
        <source>Show a code</source>
        <translation>Mostrar um código</translation>
    </message>
    <message>
        <source>Messages are kept encrypted: only you and the person you write to can open them. An AI translates them, automatically. No person reads your messages.</source>
        <translation>As mensagens ficam criptografadas: só você e a pessoa para quem escreve podem abri-las. Uma IA as traduz automaticamente. Nenhuma pessoa lê suas mensagens.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Enter the code shown in the browser</source>
        <translation>Digite o código mostrado no navegador</translation>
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
        <translation>As mensagens dos seus outros dispositivos não chegam aqui</translation>
    </message>
    <message>
        <source>They are locked with a key that is on another device. Connect this one with a code: on %1 open Profile → Messages. Or start over with a new key.</source>
        <translation>Elas estão bloqueadas com uma chave que está em outro dispositivo. Conecte este com um código: em %1 abra Perfil → Mensagens. Ou recomece com uma nova chave.</translation>
    </message>
    <message>
        <source>Connect with a code</source>
        <translation>Conectar com um código</translation>
    </message>
</context>
</TS>
