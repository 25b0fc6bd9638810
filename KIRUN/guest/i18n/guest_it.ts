<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Default</name>
    <message>
        <source>The call has already started — it can no longer be moved or cancelled.</source>
        <translation>La chiamata è già iniziata — non può più essere spostata o annullata.</translation>
    </message>
    <message>
        <source>The call is already cancelled.</source>
        <translation>La chiamata è già stata annullata.</translation>
    </message>
    <message>
        <source>Pick a time in the future, no more than 90 days ahead.</source>
        <translation>Scegli un orario futuro, entro 90 giorni al massimo.</translation>
    </message>
    <message>
        <source>This call is no longer there.</source>
        <translation>Questa chiamata non esiste più.</translation>
    </message>
    <message>
        <source>Only the person who planned the call can change it.</source>
        <translation>Solo chi ha pianificato la chiamata può modificarla.</translation>
    </message>
    <message>
        <source>No connection. Check the internet and try again.</source>
        <translation>Nessuna connessione. Controlla internet e riprova.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Qualcosa è andato storto. Riprova.</translation>
    </message>
</context>
<context>
    <name>Guest</name>
    <message>
        <source>I accept the terms of use and the privacy policy</source>
        <translation>Accetto le condizioni d’uso e l’informativa sulla privacy</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Selezionato</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Non selezionato</translation>
    </message>
    <message>
        <source>I accept the [terms of use](%1) and the [privacy policy](%2)</source>
        <translation>Accetto le [condizioni d’uso](%1) e l’[informativa sulla privacy](%2)</translation>
    </message>
    <message>
        <source>Conversation ended</source>
        <translation>Conversazione terminata</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Your conversation partner</source>
        <translation>Il tuo interlocutore</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>durata</translation>
    </message>
    <message>
        <source>Nothing was recorded. The conversation has ended for both of you: this link no longer works, the next conversation needs a new one.</source>
        <translation>Non è stato registrato nulla. La conversazione è finita per entrambi: questo link non funziona più, la prossima conversazione ne richiede uno nuovo.</translation>
    </message>
    <message>
        <source>Nothing was recorded. This link works for 5 more minutes: you can go back into the conversation.</source>
        <translation>Non è stato registrato nulla. Questo link funziona ancora per 5 minuti: puoi tornare nella conversazione.</translation>
    </message>
    <message>
        <source>Call anyone yourself, each in their own language</source>
        <translation>Chiama chi vuoi, ognuno nella propria lingua</translation>
    </message>
    <message>
        <source>12 languages, translation in a living voice</source>
        <translation>12 lingue, traduzione con una voce viva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1 invites you to a conversation</source>
        <translation>%1 ti invita a una conversazione</translation>
    </message>
    <message>
        <source>Speaks %1 · no account is needed</source>
        <translation>Parla %1 · non serve un account</translation>
    </message>
    <message>
        <source>Have an KIRUN account?</source>
        <translation>Hai un account KIRUN?</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>Your language</source>
        <translation>La tua lingua</translation>
    </message>
    <message>
        <source>No translation needed</source>
        <translation>Nessuna traduzione necessaria</translation>
    </message>
    <message>
        <source>You and %1 speak the same language</source>
        <translation>Tu e %1 parlate la stessa lingua</translation>
    </message>
    <message>
        <source>Who voices your translation</source>
        <translation>Chi dà voce alla tua traduzione</translation>
    </message>
    <message>
        <source>tap to listen</source>
        <translation>tocca per ascoltare</translation>
    </message>
    <message>
        <source>Voice %1, listen</source>
        <translation>Voce %1, ascolta</translation>
    </message>
    <message>
        <source>Room password</source>
        <translation>Password della stanza</translation>
    </message>
    <message>
        <source>Wrong password. Check it with %1.</source>
        <translation>Password errata. Verificala con %1.</translation>
    </message>
    <message>
        <source>Allow %1 to keep the text of this conversation</source>
        <translation>Consenti a %1 di conservare il testo di questa conversazione</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Nessuna connessione</translation>
    </message>
    <message>
        <source>Check the internet and try again.</source>
        <translation>Controlla internet e riprova.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Continue with LinkedIn</source>
        <translation>Continua con LinkedIn</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>Accedi con Apple</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Continua con Google</translation>
    </message>
    <message>
        <source>Your call</source>
        <translation>La tua chiamata</translation>
    </message>
    <message>
        <source>%1 invites you to talk</source>
        <translation>%1 ti invita a parlare</translation>
    </message>
    <message>
        <source>Everyone speaks their own language — KIRUN translates by voice.</source>
        <translation>Ognuno parla la propria lingua — KIRUN traduce a voce.</translation>
    </message>
    <message>
        <source>by your time</source>
        <translation>secondo il tuo orario</translation>
    </message>
    <message>
        <source>Join the conversation</source>
        <translation>Partecipa alla conversazione</translation>
    </message>
    <message>
        <source>Which language will you speak?</source>
        <translation>Quale lingua parlerai?</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>Aggiungi al calendario</translation>
    </message>
    <message>
        <source>The call is in your planner</source>
        <translation>La chiamata è nella tua agenda</translation>
    </message>
    <message>
        <source>Sign in with LinkedIn — this call will wait for you in the planner.</source>
        <translation>Accedi con LinkedIn — questa chiamata ti aspetterà nell’agenda.</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Inserisci il tuo nome</translation>
    </message>
    <message>
        <source>Choose your language</source>
        <translation>Scegli la tua lingua</translation>
    </message>
    <message>
        <source>Enter the room password</source>
        <translation>Inserisci la password della stanza</translation>
    </message>
    <message>
        <source>The organiser</source>
        <translation>L’organizzatore</translation>
    </message>
    <message>
        <source>The room could not be read.</source>
        <translation>Impossibile leggere la stanza.</translation>
    </message>
    <message>
        <source>%1 · %2 will have %3</source>
        <translation>%1 · per %2 saranno le %3</translation>
    </message>
    <message numerus="yes">
        <source>In %n days. Entry opens 10 minutes before the start.</source>
        <translation>
            <numerusform>Tra %n giorno. L’ingresso apre 10 minuti prima dell’inizio.</numerusform>
            <numerusform>Tra %n giorni. L’ingresso apre 10 minuti prima dell’inizio.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n hours. Entry opens 10 minutes before the start.</source>
        <translation>
            <numerusform>Tra %n ora. L’ingresso apre 10 minuti prima dell’inizio.</numerusform>
            <numerusform>Tra %n ore. L’ingresso apre 10 minuti prima dell’inizio.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n minutes. Entry opens 10 minutes before the start.</source>
        <translation>
            <numerusform>Tra %n minuto. L’ingresso apre 10 minuti prima dell’inizio.</numerusform>
            <numerusform>Tra %n minuti. L’ingresso apre 10 minuti prima dell’inizio.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Will you come?</source>
        <translation>Ci sarai?</translation>
    </message>
    <message>
        <source>I'll come</source>
        <translation>Ci sarò</translation>
    </message>
    <message>
        <source>Can't make it</source>
        <translation>Non posso</translation>
    </message>
    <message>
        <source>The organiser knows. You can change your answer.</source>
        <translation>L’organizzatore lo sa. Puoi cambiare la tua risposta.</translation>
    </message>
</context>
</TS>
