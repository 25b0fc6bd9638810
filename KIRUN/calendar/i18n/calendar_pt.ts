<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Default</name>
    <message>
        <source>Your calendar</source>
        <translation>Sua agenda</translation>
    </message>
    <message>
        <source>The calendar is not answering right now. Try again later.</source>
        <translation>A agenda não está respondendo agora. Tente mais tarde.</translation>
    </message>
    <message>
        <source>You already have something at this time</source>
        <translation>Você já tem algo neste horário</translation>
    </message>
    <message>
        <source>Your calendar is free this day</source>
        <translation>Sua agenda está livre neste dia</translation>
    </message>
    <message>
        <source>Busy %1–%2</source>
        <translation>Ocupado %1–%2</translation>
    </message>
    <message>
        <source>Free %1–%2</source>
        <translation>Livre %1–%2</translation>
    </message>
    <message>
        <source>Show my calendar</source>
        <translation>Mostrar minha agenda</translation>
    </message>
    <message>
        <source>Only busy or free, no meeting titles</source>
        <translation>Só ocupado ou livre, sem títulos de reuniões</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Google Calendar</source>
        <translation>Google Agenda</translation>
    </message>
    <message>
        <source>When you plan a call it shows when you are busy, but not the names of meetings.</source>
        <translation>Ao planejar uma chamada, mostra quando você está ocupado, mas não os nomes das reuniões.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectada</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Connect Google Calendar</source>
        <translation>Conectar Google Agenda</translation>
    </message>
    <message>
        <source>It can’t be connected right now. Try again later.</source>
        <translation>Não é possível conectar agora. Tente mais tarde.</translation>
    </message>
    <message>
        <source>Without Google, KIRUN’s own calendar stays: all your calls are in it.</source>
        <translation>Sem o Google, fica a agenda do KIRUN: todas as suas chamadas estão nela.</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Tick calendar access in Google, otherwise it will not show.</source>
        <translation>Marque o acesso à agenda no Google; senão ela não aparece.</translation>
    </message>
    <message>
        <source>Could not connect the calendar. Try again.</source>
        <translation>Não foi possível conectar a agenda. Tente de novo.</translation>
    </message>
</context>
</TS>
