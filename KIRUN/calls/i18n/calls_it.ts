<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Default</name>
    <message>
        <source>Just a link</source>
        <translation>Solo un link</translation>
    </message>
    <message>
        <source>Call scheduled</source>
        <translation>Chiamata pianificata</translation>
    </message>
    <message>
        <source>Link is ready</source>
        <translation>Il link è pronto</translation>
    </message>
    <message>
        <source>their time %1</source>
        <translation>la loro ora %1</translation>
    </message>
    <message>
        <source>The call is in %1's planner too. We will remind you both 10 minutes before.</source>
        <translation>La chiamata è anche nell’agenda di %1. Vi avviseremo entrambi 10 minuti prima.</translation>
    </message>
    <message>
        <source>Let's talk in KIRUN, with live translation</source>
        <translation>Parliamo su KIRUN, con traduzione dal vivo</translation>
    </message>
    <message>
        <source>No calls planned yet.</source>
        <translation>Nessuna chiamata pianificata.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Partecipa</translation>
    </message>
    <message>
        <source>Schedule a call</source>
        <translation>Pianifica una chiamata</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>Send invitation</source>
        <translation>Invia invito</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copia link</translation>
    </message>
    <message>
        <source>The link starts letting people in 10 minutes before the start. We will remind you with a push.</source>
        <translation>Il link fa entrare 10 minuti prima dell’inizio. Ti avviseremo con una notifica.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>in %1 min</source>
        <translation>tra %1 min</translation>
    </message>
    <message>
        <source>already started</source>
        <translation>già iniziata</translation>
    </message>
    <message>
        <source>for them %1</source>
        <translation>per loro %1</translation>
    </message>
    <message>
        <source>in KIRUN</source>
        <translation>su KIRUN</translation>
    </message>
    <message>
        <source>without KIRUN</source>
        <translation>senza KIRUN</translation>
    </message>
    <message>
        <source>%1 invites you to talk with live translation: %2 (%3). Everyone speaks their own language.</source>
        <translation>%1 ti invita a parlare con traduzione dal vivo: %2 (%3). Ognuno parla la propria lingua.</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copia link</translation>
    </message>
    <message>
        <source>Next call</source>
        <translation>Prossima chiamata</translation>
    </message>
    <message>
        <source>Link to the call</source>
        <translation>Link alla chiamata</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Occupato</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Link copiato</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Elenco</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Will come</source>
        <translation>Verrà</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mese precedente</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mese successivo</translation>
    </message>
    <message>
        <source>Change the call</source>
        <translation>Modifica la chiamata</translation>
    </message>
    <message>
        <source>Previous days</source>
        <translation>Giorni precedenti</translation>
    </message>
    <message>
        <source>Next days</source>
        <translation>Giorni successivi</translation>
    </message>
</context>
</TS>
