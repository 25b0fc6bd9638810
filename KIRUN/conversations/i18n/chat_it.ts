<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Default</name>
    <message>
        <source>%1 can't receive voice messages yet: ask them to open KIRUN and update the app.</source>
        <translation>%1 non può ancora ricevere messaggi vocali: chiedigli di aprire KIRUN e aggiornare l'app.</translation>
    </message>
    <message>
        <source>A short note</source>
        <translation>Una breve nota</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>Di nuovo</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copia link</translation>
    </message>
    <message>
        <source>Encrypted</source>
        <translation>Crittografato</translation>
    </message>
    <message>
        <source>Invite to a call</source>
        <translation>Invita a una chiamata</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Partecipa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Record a voice message</source>
        <translation>Registra un messaggio vocale</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Segnala</translation>
    </message>
    <message>
        <source>Schedule a call</source>
        <translation>Pianifica una chiamata</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Send by e-mail</source>
        <translation>Invia per e-mail</translation>
    </message>
    <message>
        <source>Send the link again</source>
        <translation>Invia di nuovo il link</translation>
    </message>
    <message>
        <source>Send voice message</source>
        <translation>Invia messaggio vocale</translation>
    </message>
    <message>
        <source>The recording is too short.</source>
        <translation>La registrazione è troppo breve.</translation>
    </message>
    <message>
        <source>We couldn't hear any words. Please record again.</source>
        <translation>Non abbiamo sentito nessuna parola. Registra di nuovo.</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>tra %1 min</translation>
    </message>
    <message>
        <source>link sent</source>
        <translation>link inviato</translation>
    </message>
    <message>
        <source>their time %1</source>
        <translation>loro ora %1</translation>
    </message>
</context>
<context>
    <name>People</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Delete for everyone</source>
        <translation>Elimina per tutti</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Editing a message</source>
        <translation>Modifica del messaggio</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Ascolta</translation>
    </message>
    <message>
        <source>Message deleted</source>
        <translation>Messaggio eliminato</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Not translated</source>
        <translation>Non tradotto</translation>
    </message>
    <message>
        <source>Record again</source>
        <translation>Registra di nuovo</translation>
    </message>
    <message>
        <source>Report sent</source>
        <translation>Segnalazione inviata</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Messaggio vocale</translation>
    </message>
    <message>
        <source>We will look into it. Thank you.</source>
        <translation>Lo esamineremo. Grazie.</translation>
    </message>
    <message>
        <source>edited</source>
        <translation>modificato</translation>
    </message>
</context>
</TS>
