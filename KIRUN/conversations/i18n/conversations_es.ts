<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Default</name>
    <message>
        <source>without KIRUN</source>
        <translation>sin KIRUN</translation>
    </message>
    <message>
        <source>You: voice message</source>
        <translation>Tú: mensaje de voz</translation>
    </message>
    <message>
        <source>You: %1</source>
        <translation>Tú: %1</translation>
    </message>
    <message>
        <source>You've sent 3 messages. Wait for %1 to answer.</source>
        <translation>Has enviado 3 mensajes. Espera a que %1 responda.</translation>
    </message>
    <message>
        <source>You scheduled a call: %1</source>
        <translation>Programaste una llamada: %1</translation>
    </message>
    <message>
        <source>You called</source>
        <translation>Llamaste</translation>
    </message>
    <message>
        <source>Write in your language</source>
        <translation>Escribe en tu idioma</translation>
    </message>
    <message>
        <source>When they sign up, you can write to each other here. Until then, invite them with a link — in any messenger.</source>
        <translation>Cuando se registre, podréis escribiros aquí. Hasta entonces, invítalo con un enlace, en cualquier mensajería.</translation>
    </message>
    <message>
        <source>Voice messages and calls open once %1 answers.</source>
        <translation>Los mensajes de voz y las llamadas se abren cuando %1 responda.</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Mensaje de voz</translation>
    </message>
    <message>
        <source>Until %1 answers, you can send up to 3 messages. Voice messages and calls open after the answer.</source>
        <translation>Hasta que %1 responda, puedes enviar hasta 3 mensajes. Los mensajes de voz y las llamadas se abren tras la respuesta.</translation>
    </message>
    <message>
        <source>They wrote to you for the first time. Answer and they join your people; decline and they won't know.</source>
        <translation>Te escribieron por primera vez. Responde y se unirán a tu gente; si rechazas, no lo sabrán.</translation>
    </message>
    <message>
        <source>They will not be able to write to you or call you, and leave My people.</source>
        <translation>No podrá escribirte ni llamarte, y saldrá de Mi gente.</translation>
    </message>
    <message>
        <source>No requests</source>
        <translation>No hay solicitudes</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Conversation %1 · %2 min</source>
        <translation>Conversación %1 · %2 min</translation>
    </message>
    <message>
        <source>Block %1?</source>
        <translation>¿Bloquear a %1?</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Answer and they join your people. Decline and they won't know.</source>
        <translation>Responde y se unirá a tu gente. Si rechazas, no lo sabrá.</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Responder</translation>
    </message>
    <message>
        <source>%1 wrote to you for the first time</source>
        <translation>%1 te escribió por primera vez</translation>
    </message>
    <message>
        <source>%1 wants to talk</source>
        <translation>%1 quiere hablar</translation>
    </message>
    <message>
        <source>%1 reads it in theirs, and their replies reach you in yours.</source>
        <translation>%1 lo lee en su idioma y sus respuestas te llegan en el tuyo.</translation>
    </message>
    <message>
        <source>%1 has no KIRUN yet</source>
        <translation>%1 aún no tiene KIRUN</translation>
    </message>
    <message>
        <source>%1 can't receive your messages now.</source>
        <translation>%1 no puede recibir tus mensajes ahora.</translation>
    </message>
    <message>
        <source>%1 accepts messages only from people they know.</source>
        <translation>%1 solo acepta mensajes de personas que conoce.</translation>
    </message>
    <message>
        <source>This may not have been sent. If it was, it will show here soon.</source>
        <translation>Puede que esto no se haya enviado. Si se envió, aparecerá aquí pronto.</translation>
    </message>
    <message>
        <source>Sent, but the disk is full: this device could not keep it.</source>
        <translation>Enviado, pero el disco está lleno: este dispositivo no pudo guardarlo.</translation>
    </message>
    <message>
        <source>Sent, but this device could not keep it.</source>
        <translation>Enviado, pero este dispositivo no pudo guardarlo.</translation>
    </message>
</context>
<context>
    <name>LinkedIn</name>
    <message>
        <source>My LinkedIn contacts</source>
        <translation>Mis contactos de LinkedIn</translation>
    </message>
    <message>
        <source>Keep your network in KIRUN: free, only you see it</source>
        <translation>Guarda tu red en KIRUN: gratis, solo tú la ves</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Schedule a call</source>
        <translation>Programar una llamada</translation>
    </message>
    <message>
        <source>Find a person, language or @nick</source>
        <translation>Busca una persona, un idioma o @nick</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>Solicitudes</translation>
    </message>
    <message>
        <source>Nobody found. Change the search.</source>
        <translation>No se encontró a nadie. Cambia la búsqueda.</translation>
    </message>
    <message>
        <source>New messages</source>
        <translation>Mensajes nuevos</translation>
    </message>
    <message>
        <source>Invite someone</source>
        <translation>Invita a alguien</translation>
    </message>
    <message>
        <source>Choose a conversation</source>
        <translation>Elige una conversación</translation>
    </message>
</context>
<context>
    <name>People</name>
    <message>
        <source>to %1</source>
        <translation>para %1</translation>
    </message>
    <message>
        <source>You → business page</source>
        <translation>Tú → página de empresa</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>Desarchivar</translation>
    </message>
    <message>
        <source>They joined a call by your link and have no app yet: you can invite them again, but not write.</source>
        <translation>Se unieron a una llamada con tu enlace y aún no tienen la app: puedes invitarlos de nuevo, pero no escribirles.</translation>
    </message>
    <message>
        <source>The messages go from your devices. Calls stay in the history.</source>
        <translation>Los mensajes desaparecen de tus dispositivos. Las llamadas se quedan en el historial.</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Quitar de la lista</translation>
    </message>
    <message>
        <source>Personal chat</source>
        <translation>Chat personal</translation>
    </message>
    <message>
        <source>Guests without KIRUN</source>
        <translation>Invitados sin KIRUN</translation>
    </message>
    <message>
        <source>Delete the chat with %1?</source>
        <translation>¿Eliminar el chat con %1?</translation>
    </message>
    <message>
        <source>Delete for me and %1</source>
        <translation>Eliminar para mí y para %1</translation>
    </message>
    <message>
        <source>Delete for me</source>
        <translation>Eliminar para mí</translation>
    </message>
    <message>
        <source>Delete chat</source>
        <translation>Eliminar chat</translation>
    </message>
    <message>
        <source>Back to conversations</source>
        <translation>Volver a las conversaciones</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivo</translation>
    </message>
</context>
</TS>
