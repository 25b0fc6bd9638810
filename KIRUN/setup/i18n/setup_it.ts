<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Default</name>
    <message>
        <source>Enter your name</source>
        <translation>Inserisci il tuo nome</translation>
    </message>
    <message>
        <source>Choose your language</source>
        <translation>Scegli la tua lingua</translation>
    </message>
    <message>
        <source>Choose a voice</source>
        <translation>Scegli una voce</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Step 2 of 2</source>
        <translation>Passo 2 di 2</translation>
    </message>
    <message>
        <source>Almost done</source>
        <translation>Quasi fatto</translation>
    </message>
    <message>
        <source>Choose the language you speak and the voice people will hear in your translation.</source>
        <translation>Scegli la lingua che parli e la voce con cui gli altri sentiranno la tua traduzione.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Edit name</source>
        <translation>Modifica nome</translation>
    </message>
    <message>
        <source>I speak</source>
        <translation>Parlo</translation>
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
        <source>Your partner will hear you in this voice, in their own language.</source>
        <translation>Il tuo interlocutore ti sentirà con questa voce, nella sua lingua.</translation>
    </message>
    <message>
        <source>You can change your language and voice in your profile at any time.</source>
        <translation>Puoi cambiare lingua e voce nel tuo profilo in qualsiasi momento.</translation>
    </message>
    <message>
        <source>This LinkedIn is already linked to another KIRUN account.</source>
        <translation>Questo LinkedIn è già collegato a un altro account KIRUN.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Language and voice</source>
        <translation>Lingua e voce</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvato</translation>
    </message>
    <message>
        <source>I speak</source>
        <translation>Parlo</translation>
    </message>
    <message>
        <source>Who voices my translation</source>
        <translation>Chi dà voce alla mia traduzione</translation>
    </message>
    <message>
        <source>This is how the other person hears you in translation. Click a translator to listen.</source>
        <translation>Così l’altra persona ti sente nella traduzione. Fai clic su un traduttore per ascoltarlo.</translation>
    </message>
    <message>
        <source>Conversation text</source>
        <translation>Testo delle conversazioni</translation>
    </message>
    <message>
        <source>Keep call transcripts</source>
        <translation>Conserva le trascrizioni delle chiamate</translation>
    </message>
    <message>
        <source>Only when the other person allows it too. Kept on your devices, encrypted; the server cannot read it.</source>
        <translation>Solo se lo consente anche l’altra persona. Conservato cifrato sui tuoi dispositivi; il server non può leggerlo.</translation>
    </message>
    <message>
        <source>Sign out of the account</source>
        <translation>Esci dall’account</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Elimina account</translation>
    </message>
    <message>
        <source>Deleting erases the profile, people and history.</source>
        <translation>L’eliminazione cancella profilo, contatti e cronologia.</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>Termini d’uso</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>Delete the account forever?</source>
        <translation>Eliminare l’account per sempre?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete forever</source>
        <translation>Elimina per sempre</translation>
    </message>
    <message>
        <source>Sign-ins</source>
        <translation>Accessi</translation>
    </message>
    <message>
        <source>You can link several sign-ins to one account. If one stops working, sign in with another: each leads to the same account, with the same people and history.</source>
        <translation>Puoi collegare più accessi a un account. Se uno smette di funzionare, accedi con un altro: portano tutti allo stesso account, con gli stessi contatti e la stessa cronologia.</translation>
    </message>
    <message>
        <source>This device signed in with %1</source>
        <translation>Questo dispositivo ha effettuato l’accesso con %1</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>Collegato</translation>
    </message>
    <message>
        <source>Not linked</source>
        <translation>Non collegato</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Collega</translation>
    </message>
</context>
</TS>
