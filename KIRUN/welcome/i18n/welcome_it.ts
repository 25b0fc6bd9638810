<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Default</name>
    <message>
        <source>This sign-in method is not set up yet.</source>
        <translation>Questo metodo di accesso non è ancora configurato.</translation>
    </message>
    <message>
        <source>Apple did not return a sign-in token.</source>
        <translation>Apple non ha restituito un token di accesso.</translation>
    </message>
    <message>
        <source>The web browser could not be opened to sign in.</source>
        <translation>Impossibile aprire il browser per accedere.</translation>
    </message>
    <message>
        <source>The sign-in could not receive Google's answer.</source>
        <translation>L’accesso non ha potuto ricevere la risposta di Google.</translation>
    </message>
    <message>
        <source>You can close this page and go back to KIRUN.</source>
        <translation>Puoi chiudere questa pagina e tornare a KIRUN.</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Continua con Apple</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Continua con Google</translation>
    </message>
    <message>
        <source>Continue with LinkedIn</source>
        <translation>Continua con LinkedIn</translation>
    </message>
    <message>
        <source>I accept the [terms of use](%1) and the [privacy policy](%2)</source>
        <translation>Accetto i [termini di utilizzo](%1) e l’[informativa sulla privacy](%2)</translation>
    </message>
    <message>
        <source>Sign-in failed. Please try again.</source>
        <translation>Accesso non riuscito. Riprova.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Invited to a conversation? Open the link from the invitation; no sign-in needed.</source>
        <translation>Sei stato invitato a una conversazione? Apri il link dell’invito; non serve accedere.</translation>
    </message>
    <message>
        <source>Different languages.</source>
        <translation>Lingue diverse.</translation>
    </message>
    <message>
        <source>One conversation.</source>
        <translation>Una conversazione.</translation>
    </message>
    <message>
        <source>Finish signing in in your browser.</source>
        <translation>Completa l’accesso nel browser.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
</TS>
