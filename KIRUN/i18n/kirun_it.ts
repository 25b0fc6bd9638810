<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>APIError</name>
    <message>
        <source>No connection. Check the internet and try again.</source>
        <translation>Nessuna connessione. Controlla internet e riprova.</translation>
    </message>
    <message>
        <source>Sign-in failed. Please try again.</source>
        <translation>Accesso non riuscito. Riprova.</translation>
    </message>
    <message>
        <source>The secure storage is locked or unavailable. Unlock your keyring and try again.</source>
        <translation>L’archivio sicuro è bloccato o non disponibile. Sblocca il portachiavi e riprova.</translation>
    </message>
    <message>
        <source>The service's answer could not be read. Please try again later.</source>
        <translation>Non è stato possibile leggere la risposta del servizio. Riprova più tardi.</translation>
    </message>
    <message>
        <source>The connection was lost before the service answered: this may not have been done.</source>
        <translation>La connessione si è interrotta prima della risposta del servizio: potrebbe non essere stato fatto.</translation>
    </message>
</context>
<context>
    <name>CallModel</name>
    <message>
        <source>The operation could not be completed.</source>
        <translation>Non è stato possibile completare l’operazione.</translation>
    </message>
</context>
<context>
    <name>CallRow</name>
    <message>
        <source>No transcript kept</source>
        <translation>Nessun testo conservato</translation>
    </message>
</context>
<context>
    <name>Default</name>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Qualcosa è andato storto. Riprova.</translation>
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
        <source>Apple did not return a sign-in token.</source>
        <translation>Apple non ha restituito un token di accesso.</translation>
    </message>
    <message>
        <source>Sign-in failed. Please try again.</source>
        <translation>Accesso non riuscito. Riprova.</translation>
    </message>
    <message>
        <source>The sign-in could not receive Google's answer.</source>
        <translation>Non è stato possibile ricevere la risposta di Google per l’accesso.</translation>
    </message>
    <message>
        <source>The web browser could not be opened to sign in.</source>
        <translation>Non è stato possibile aprire il browser per accedere.</translation>
    </message>
    <message>
        <source>This sign-in method is not set up yet.</source>
        <translation>Questo metodo di accesso non è ancora configurato.</translation>
    </message>
    <message>
        <source>You can close this page and go back to KIRUN.</source>
        <translation>Puoi chiudere questa pagina e tornare a KIRUN.</translation>
    </message>
    <message>
        <source>Microphone access is off</source>
        <translation>L’accesso al microfono è disattivato</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
</context>
<context>
    <name>LiveKitRoom</name>
    <message>
        <source>Could not connect to the call's media server.</source>
        <translation>Impossibile connettersi al server multimediale della chiamata.</translation>
    </message>
    <message>
        <source>The microphone cannot be switched on before the call is connected.</source>
        <translation>Il microfono non può essere attivato prima che la chiamata sia connessa.</translation>
    </message>
    <message>
        <source>The microphone could not be switched on.</source>
        <translation>Impossibile attivare il microfono.</translation>
    </message>
    <message>
        <source>The call's media server refused this call.</source>
        <translation>Il server multimediale della chiamata ha rifiutato questa chiamata.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Calls</source>
        <translation>Chiamate</translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation>Conversazioni</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Spazi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Lingua dell’interfaccia</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Call link %1</source>
        <translation>Link di chiamata %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>New message</source>
        <translation>Nuovo messaggio</translation>
    </message>
    <message>
        <source>New call proposal</source>
        <translation>Nuova proposta di chiamata</translation>
    </message>
    <message>
        <source>New message request</source>
        <translation>Nuova richiesta di messaggio</translation>
    </message>
    <message>
        <source>Your call proposal was accepted</source>
        <translation>La tua proposta di chiamata è stata accettata</translation>
    </message>
    <message>
        <source>A call was planned</source>
        <translation>È stata pianificata una chiamata</translation>
    </message>
    <message>
        <source>A planned call was moved</source>
        <translation>Una chiamata pianificata è stata spostata</translation>
    </message>
    <message>
        <source>A planned call was cancelled</source>
        <translation>Una chiamata pianificata è stata annullata</translation>
    </message>
    <message>
        <source>A call starts soon</source>
        <translation>Una chiamata inizia a breve</translation>
    </message>
</context>
<context>
    <name>PersonCalls</name>
    <message>
        <source>Calls</source>
        <translation>Chiamate</translation>
    </message>
    <message>
        <source>Show all %1</source>
        <translation>Mostra tutte e %1</translation>
    </message>
</context>
<context>
    <name>kirun::room</name>
    <message>
        <source>The media room library cannot be loaded.</source>
        <translation>Impossibile caricare la libreria della stanza multimediale.</translation>
    </message>
    <message>
        <source>The media room library is damaged: it lacks functions the app needs.</source>
        <translation>La libreria della stanza multimediale è danneggiata: mancano funzioni necessarie all’app.</translation>
    </message>
    <message>
        <source>The media room library is missing. Run scripts/setup to install it.</source>
        <translation>Manca la libreria della stanza multimediale. Esegui scripts/setup per installarla.</translation>
    </message>
    <message>
        <source>The media room library is version %1, but this build needs %2. Run scripts/setup.</source>
        <translation>La libreria della stanza multimediale è alla versione %1, ma questa build richiede la %2. Esegui scripts/setup.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuta</translation>
    </message>
</context>
</TS>
