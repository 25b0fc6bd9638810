<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Default</name>
    <message>
        <source>without KIRUN</source>
        <translation>senza KIRUN</translation>
    </message>
    <message>
        <source>You: voice message</source>
        <translation>Tu: messaggio vocale</translation>
    </message>
    <message>
        <source>You: %1</source>
        <translation>Tu: %1</translation>
    </message>
    <message>
        <source>You've sent 3 messages. Wait for %1 to answer.</source>
        <translation>Hai inviato 3 messaggi. Aspetta che %1 risponda.</translation>
    </message>
    <message>
        <source>You scheduled a call: %1</source>
        <translation>Hai programmato una chiamata: %1</translation>
    </message>
    <message>
        <source>You called</source>
        <translation>Hai chiamato</translation>
    </message>
    <message>
        <source>Write in your language</source>
        <translation>Scrivi nella tua lingua</translation>
    </message>
    <message>
        <source>When they sign up, you can write to each other here. Until then, invite them with a link — in any messenger.</source>
        <translation>Quando si registrerà, potrete scrivervi qui. Fino ad allora, invitalo con un link, in qualsiasi app di messaggi.</translation>
    </message>
    <message>
        <source>Voice messages and calls open once %1 answers.</source>
        <translation>Messaggi vocali e chiamate si aprono quando %1 risponde.</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Messaggio vocale</translation>
    </message>
    <message>
        <source>Until %1 answers, you can send up to 3 messages. Voice messages and calls open after the answer.</source>
        <translation>Finché %1 non risponde, puoi inviare fino a 3 messaggi. Messaggi vocali e chiamate si aprono dopo la risposta.</translation>
    </message>
    <message>
        <source>They wrote to you for the first time. Answer and they join your people; decline and they won't know.</source>
        <translation>Ti hanno scritto per la prima volta. Rispondi e si uniranno alle tue persone; se rifiuti, non lo sapranno.</translation>
    </message>
    <message>
        <source>They will not be able to write to you or call you, and leave My people.</source>
        <translation>Non potrà scriverti né chiamarti e uscirà da Le mie persone.</translation>
    </message>
    <message>
        <source>No requests</source>
        <translation>Nessuna richiesta</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Conversation %1 · %2 min</source>
        <translation>Conversazione %1 · %2 min</translation>
    </message>
    <message>
        <source>Block %1?</source>
        <translation>Bloccare %1?</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Answer and they join your people. Decline and they won't know.</source>
        <translation>Rispondi e si unirà alle tue persone. Se rifiuti, non lo saprà.</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Rispondi</translation>
    </message>
    <message>
        <source>%1 wrote to you for the first time</source>
        <translation>%1 ti ha scritto per la prima volta</translation>
    </message>
    <message>
        <source>%1 wants to talk</source>
        <translation>%1 vuole parlare</translation>
    </message>
    <message>
        <source>%1 reads it in theirs, and their replies reach you in yours.</source>
        <translation>%1 lo legge nella sua lingua e le sue risposte ti arrivano nella tua.</translation>
    </message>
    <message>
        <source>%1 has no KIRUN yet</source>
        <translation>%1 non ha ancora KIRUN</translation>
    </message>
    <message>
        <source>%1 can't receive your messages now.</source>
        <translation>%1 non può ricevere i tuoi messaggi ora.</translation>
    </message>
    <message>
        <source>%1 accepts messages only from people they know.</source>
        <translation>%1 accetta messaggi solo da persone che conosce.</translation>
    </message>
    <message>
        <source>This may not have been sent. If it was, it will show here soon.</source>
        <translation>Potrebbe non essere stato inviato. Se lo è stato, apparirà qui a breve.</translation>
    </message>
    <message>
        <source>Sent, but the disk is full: this device could not keep it.</source>
        <translation>Inviato, ma il disco è pieno: questo dispositivo non ha potuto conservarlo.</translation>
    </message>
    <message>
        <source>Sent, but this device could not keep it.</source>
        <translation>Inviato, ma questo dispositivo non ha potuto conservarlo.</translation>
    </message>
</context>
<context>
    <name>LinkedIn</name>
    <message>
        <source>My LinkedIn contacts</source>
        <translation>I miei contatti LinkedIn</translation>
    </message>
    <message>
        <source>Keep your network in KIRUN: free, only you see it</source>
        <translation>Tieni la tua rete in KIRUN: gratis, la vedi solo tu</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Schedule a call</source>
        <translation>Programma una chiamata</translation>
    </message>
    <message>
        <source>Find a person, language or @nick</source>
        <translation>Cerca una persona, una lingua o @nick</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>Richieste</translation>
    </message>
    <message>
        <source>Nobody found. Change the search.</source>
        <translation>Nessuno trovato. Cambia la ricerca.</translation>
    </message>
    <message>
        <source>New messages</source>
        <translation>Nuovi messaggi</translation>
    </message>
    <message>
        <source>Invite someone</source>
        <translation>Invita qualcuno</translation>
    </message>
    <message>
        <source>Choose a conversation</source>
        <translation>Scegli una conversazione</translation>
    </message>
</context>
<context>
    <name>People</name>
    <message>
        <source>to %1</source>
        <translation>a %1</translation>
    </message>
    <message>
        <source>You → business page</source>
        <translation>Tu → pagina aziendale</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>Ripristina dall’archivio</translation>
    </message>
    <message>
        <source>They joined a call by your link and have no app yet: you can invite them again, but not write.</source>
        <translation>Hanno partecipato a una chiamata tramite il tuo link e non hanno ancora l’app: puoi invitarli di nuovo, ma non scrivere.</translation>
    </message>
    <message>
        <source>The messages go from your devices. Calls stay in the history.</source>
        <translation>I messaggi spariscono dai tuoi dispositivi. Le chiamate restano nella cronologia.</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Rimuovi dall’elenco</translation>
    </message>
    <message>
        <source>Personal chat</source>
        <translation>Chat personale</translation>
    </message>
    <message>
        <source>Guests without KIRUN</source>
        <translation>Ospiti senza KIRUN</translation>
    </message>
    <message>
        <source>Delete the chat with %1?</source>
        <translation>Eliminare la chat con %1?</translation>
    </message>
    <message>
        <source>Delete for me and %1</source>
        <translation>Elimina per me e per %1</translation>
    </message>
    <message>
        <source>Delete for me</source>
        <translation>Elimina per me</translation>
    </message>
    <message>
        <source>Delete chat</source>
        <translation>Elimina chat</translation>
    </message>
    <message>
        <source>Back to conversations</source>
        <translation>Torna alle conversazioni</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivio</translation>
    </message>
</context>
</TS>
