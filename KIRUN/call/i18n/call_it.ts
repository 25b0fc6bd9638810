<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Default</name>
    <message>
        <source>Connecting…</source>
        <translation>Connessione…</translation>
    </message>
    <message>
        <source>You are in the call</source>
        <translation>Sei nella chiamata</translation>
    </message>
    <message>
        <source>Same language, no translation</source>
        <translation>Stessa lingua, nessuna traduzione</translation>
    </message>
    <message>
        <source>Translation is on</source>
        <translation>La traduzione è attiva</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Riconnessione…</translation>
    </message>
    <message>
        <source>Microphone access is off</source>
        <translation>L'accesso al microfono è disattivato</translation>
    </message>
    <message>
        <source>Could not connect. Try again.</source>
        <translation>Impossibile connettersi. Riprova.</translation>
    </message>
    <message>
        <source>The call starts by itself</source>
        <translation>La chiamata inizia da sola</translation>
    </message>
    <message>
        <source>You hear each other directly</source>
        <translation>Vi sentite direttamente</translation>
    </message>
    <message>
        <source>You hear only the translation</source>
        <translation>Senti solo la traduzione</translation>
    </message>
    <message>
        <source>Both of you allowed keeping the text of this call</source>
        <translation>Entrambi avete consentito di conservare il testo di questa chiamata</translation>
    </message>
    <message>
        <source>The text is not kept: the other person did not allow it</source>
        <translation>Il testo non viene conservato: l'altra persona non lo ha consentito</translation>
    </message>
    <message>
        <source>The conversation has ended</source>
        <translation>La conversazione è terminata</translation>
    </message>
    <message>
        <source>A link works while the conversation lasts. Ask for a new one.</source>
        <translation>Un link funziona finché dura la conversazione. Chiedine uno nuovo.</translation>
    </message>
    <message>
        <source>The link has expired</source>
        <translation>Il link è scaduto</translation>
    </message>
    <message>
        <source>An unused link works for 24 hours. Ask for a new one.</source>
        <translation>Un link non usato funziona per 24 ore. Chiedine uno nuovo.</translation>
    </message>
    <message>
        <source>Two people are already talking</source>
        <translation>Due persone stanno già parlando</translation>
    </message>
    <message>
        <source>A conversation is for two. Ask for a new link if this is a mistake.</source>
        <translation>Una conversazione è per due. Chiedi un nuovo link se è un errore.</translation>
    </message>
    <message>
        <source>The call was cancelled</source>
        <translation>La chiamata è stata annullata</translation>
    </message>
    <message>
        <source>The organiser cancelled it. Ask for a new link if you still want to talk.</source>
        <translation>L'organizzatore l'ha annullata. Chiedi un nuovo link se vuoi ancora parlare.</translation>
    </message>
    <message>
        <source>The call hasn't started yet</source>
        <translation>La chiamata non è ancora iniziata</translation>
    </message>
    <message>
        <source>Come back at the start time. Entry opens 10 minutes before it.</source>
        <translation>Torna all'ora di inizio. L'accesso si apre 10 minuti prima.</translation>
    </message>
    <message>
        <source>There is no such link</source>
        <translation>Questo link non esiste</translation>
    </message>
    <message>
        <source>Check that the link was copied in full, or ask for a new one.</source>
        <translation>Controlla che il link sia stato copiato per intero, o chiedine uno nuovo.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>Turn microphone on</source>
        <translation>Attiva il microfono</translation>
    </message>
    <message>
        <source>Turn microphone off</source>
        <translation>Disattiva il microfono</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>End the conversation for both of you</source>
        <translation>Termina la conversazione per entrambi</translation>
    </message>
    <message>
        <source>Leave the conversation</source>
        <translation>Esci dalla conversazione</translation>
    </message>
    <message>
        <source>Waiting for the other person</source>
        <translation>In attesa dell'altra persona</translation>
    </message>
    <message>
        <source>You both speak the same language, so nothing is translated.</source>
        <translation>Parlate la stessa lingua, quindi non viene tradotto nulla.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Conversation ended</source>
        <translation>Conversazione terminata</translation>
    </message>
    <message>
        <source>with %1</source>
        <translation>con %1</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>durata</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Trascrizione</translation>
    </message>
    <message>
        <source>Nothing was said.</source>
        <translation>Non è stato detto nulla.</translation>
    </message>
    <message>
        <source>Audio is never recorded. This text stays on your phone.</source>
        <translation>L'audio non viene mai registrato. Questo testo resta sul tuo telefono.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Allow the microphone so the other person can hear you.</source>
        <translation>Consenti il microfono perché l'altra persona possa sentirti.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Apri Impostazioni</translation>
    </message>
</context>
<context>
    <name>Call</name>
    <message>
        <source>Turning translation on</source>
        <translation>Attivazione della traduzione</translation>
    </message>
    <message>
        <source>Say something to check the microphone</source>
        <translation>Di' qualcosa per provare il microfono</translation>
    </message>
    <message>
        <source>The microphone works</source>
        <translation>Il microfono funziona</translation>
    </message>
    <message>
        <source>%1 is speaking — please wait</source>
        <translation>%1 sta parlando — attendi</translation>
    </message>
    <message>
        <source>Translation playing</source>
        <translation>Traduzione in riproduzione</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Tocca a te</translation>
    </message>
    <message>
        <source>You are speaking</source>
        <translation>Stai parlando</translation>
    </message>
    <message>
        <source>Translating you</source>
        <translation>Ti stiamo traducendo</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Text of the conversation</source>
        <translation>Testo della conversazione</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Trascrizione</translation>
    </message>
    <message>
        <source>Hide the text of the conversation</source>
        <translation>Nascondi il testo della conversazione</translation>
    </message>
    <message>
        <source>The text of the translation will appear here.</source>
        <translation>Il testo della traduzione apparirà qui.</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>%1 hears: %2</source>
        <translation>%1 sente: %2</translation>
    </message>
    <message>
        <source>The text could not be saved.</source>
        <translation>Impossibile salvare il testo.</translation>
    </message>
    <message>
        <source>Download text</source>
        <translation>Scarica il testo</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>“%1” already exists. Replace it?</source>
        <translation>«%1» esiste già. Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Salvato in %1</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Join</source>
        <translation>Partecipa</translation>
    </message>
</context>
</TS>
