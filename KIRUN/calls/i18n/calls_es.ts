<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Default</name>
    <message>
        <source>Just a link</source>
        <translation>Solo un enlace</translation>
    </message>
    <message>
        <source>Call scheduled</source>
        <translation>Llamada programada</translation>
    </message>
    <message>
        <source>Link is ready</source>
        <translation>El enlace está listo</translation>
    </message>
    <message>
        <source>their time %1</source>
        <translation>su hora %1</translation>
    </message>
    <message>
        <source>The call is in %1's planner too. We will remind you both 10 minutes before.</source>
        <translation>La llamada también está en la agenda de %1. Os lo recordaremos a ambos 10 minutos antes.</translation>
    </message>
    <message>
        <source>Let's talk in KIRUN, with live translation</source>
        <translation>Hablemos en KIRUN, con traducción en directo</translation>
    </message>
    <message>
        <source>No calls planned yet.</source>
        <translation>Aún no hay llamadas programadas.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Schedule a call</source>
        <translation>Programar una llamada</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Send invitation</source>
        <translation>Enviar invitación</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>The link starts letting people in 10 minutes before the start. We will remind you with a push.</source>
        <translation>El enlace deja entrar 10 minutos antes del inicio. Te lo recordaremos con una notificación.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>in %1 min</source>
        <translation>en %1 min</translation>
    </message>
    <message>
        <source>already started</source>
        <translation>ya ha empezado</translation>
    </message>
    <message>
        <source>for them %1</source>
        <translation>para ellos %1</translation>
    </message>
    <message>
        <source>in KIRUN</source>
        <translation>en KIRUN</translation>
    </message>
    <message>
        <source>without KIRUN</source>
        <translation>sin KIRUN</translation>
    </message>
    <message>
        <source>%1 invites you to talk with live translation: %2 (%3). Everyone speaks their own language.</source>
        <translation>%1 te invita a hablar con traducción en directo: %2 (%3). Cada uno habla su propio idioma.</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Next call</source>
        <translation>Próxima llamada</translation>
    </message>
    <message>
        <source>Link to the call</source>
        <translation>Enlace a la llamada</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Ocupado</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Enlace copiado</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Will come</source>
        <translation>Vendrá</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>Change the call</source>
        <translation>Cambiar la llamada</translation>
    </message>
    <message>
        <source>Previous days</source>
        <translation>Días anteriores</translation>
    </message>
    <message>
        <source>Next days</source>
        <translation>Días siguientes</translation>
    </message>
</context>
</TS>
