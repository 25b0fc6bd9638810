<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Default</name>
    <message>
        <source>Your calendar</source>
        <translation>Il tuo calendario</translation>
    </message>
    <message>
        <source>The calendar is not answering right now. Try again later.</source>
        <translation>Il calendario non risponde in questo momento. Riprova più tardi.</translation>
    </message>
    <message>
        <source>You already have something at this time</source>
        <translation>A quest’ora hai già un impegno</translation>
    </message>
    <message>
        <source>Your calendar is free this day</source>
        <translation>Il tuo calendario è libero in questo giorno</translation>
    </message>
    <message>
        <source>Busy %1–%2</source>
        <translation>Occupato %1–%2</translation>
    </message>
    <message>
        <source>Free %1–%2</source>
        <translation>Libero %1–%2</translation>
    </message>
    <message>
        <source>Show my calendar</source>
        <translation>Mostra il mio calendario</translation>
    </message>
    <message>
        <source>Only busy or free, no meeting titles</source>
        <translation>Solo occupato o libero, senza titoli delle riunioni</translation>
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
        <translation>Quando pianifichi una chiamata mostra quando sei occupato, ma non i nomi delle riunioni.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Collegato</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Scollega</translation>
    </message>
    <message>
        <source>Connect Google Calendar</source>
        <translation>Collega Google Calendar</translation>
    </message>
    <message>
        <source>It can’t be connected right now. Try again later.</source>
        <translation>Al momento non è possibile collegarlo. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Without Google, KIRUN’s own calendar stays: all your calls are in it.</source>
        <translation>Senza Google resta il calendario di KIRUN: tutte le tue chiamate sono lì.</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Tick calendar access in Google, otherwise it will not show.</source>
        <translation>Spunta l’accesso al calendario in Google, altrimenti non verrà mostrato.</translation>
    </message>
    <message>
        <source>Could not connect the calendar. Try again.</source>
        <translation>Impossibile collegare il calendario. Riprova.</translation>
    </message>
</context>
</TS>
