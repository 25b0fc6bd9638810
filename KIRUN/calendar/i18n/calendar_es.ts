<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Default</name>
    <message>
        <source>Your calendar</source>
        <translation>Tu calendario</translation>
    </message>
    <message>
        <source>The calendar is not answering right now. Try again later.</source>
        <translation>El calendario no responde ahora. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>You already have something at this time</source>
        <translation>Ya tienes algo a esta hora</translation>
    </message>
    <message>
        <source>Your calendar is free this day</source>
        <translation>Tu calendario está libre este día</translation>
    </message>
    <message>
        <source>Busy %1–%2</source>
        <translation>Ocupado %1–%2</translation>
    </message>
    <message>
        <source>Free %1–%2</source>
        <translation>Libre %1–%2</translation>
    </message>
    <message>
        <source>Show my calendar</source>
        <translation>Mostrar mi calendario</translation>
    </message>
    <message>
        <source>Only busy or free, no meeting titles</source>
        <translation>Solo ocupado o libre, sin títulos de reuniones</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Google Calendar</source>
        <translation>Google Calendar</translation>
    </message>
    <message>
        <source>When you plan a call it shows when you are busy, but not the names of meetings.</source>
        <translation>Al planear una llamada muestra cuándo estás ocupado, pero no los nombres de las reuniones.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Connect Google Calendar</source>
        <translation>Conectar Google Calendar</translation>
    </message>
    <message>
        <source>It can’t be connected right now. Try again later.</source>
        <translation>Ahora no se puede conectar. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>Without Google, KIRUN’s own calendar stays: all your calls are in it.</source>
        <translation>Sin Google queda el calendario propio de KIRUN: todas tus llamadas están en él.</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Tick calendar access in Google, otherwise it will not show.</source>
        <translation>Marca el acceso al calendario en Google; si no, no se mostrará.</translation>
    </message>
    <message>
        <source>Could not connect the calendar. Try again.</source>
        <translation>No se pudo conectar el calendario. Inténtalo de nuevo.</translation>
    </message>
</context>
</TS>
