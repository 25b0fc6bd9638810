<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Default</name>
    <message>
        <source>This sign-in method is not set up yet.</source>
        <translation>Diese Anmeldemethode ist noch nicht eingerichtet.</translation>
    </message>
    <message>
        <source>Apple did not return a sign-in token.</source>
        <translation>Apple hat kein Anmeldetoken zurückgegeben.</translation>
    </message>
    <message>
        <source>The web browser could not be opened to sign in.</source>
        <translation>Der Browser konnte für die Anmeldung nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The sign-in could not receive Google's answer.</source>
        <translation>Die Anmeldung konnte die Antwort von Google nicht empfangen.</translation>
    </message>
    <message>
        <source>You can close this page and go back to KIRUN.</source>
        <translation>Du kannst diese Seite schließen und zu KIRUN zurückkehren.</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Weiter mit Apple</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Weiter mit Google</translation>
    </message>
    <message>
        <source>Continue with LinkedIn</source>
        <translation>Weiter mit LinkedIn</translation>
    </message>
    <message>
        <source>I accept the [terms of use](%1) and the [privacy policy](%2)</source>
        <translation>Ich akzeptiere die [Nutzungsbedingungen](%1) und die [Datenschutzerklärung](%2)</translation>
    </message>
    <message>
        <source>Sign-in failed. Please try again.</source>
        <translation>Anmeldung fehlgeschlagen. Bitte versuche es erneut.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Invited to a conversation? Open the link from the invitation; no sign-in needed.</source>
        <translation>Zu einem Gespräch eingeladen? Öffne den Link aus der Einladung – keine Anmeldung nötig.</translation>
    </message>
    <message>
        <source>Different languages.</source>
        <translation>Verschiedene Sprachen.</translation>
    </message>
    <message>
        <source>One conversation.</source>
        <translation>Ein Gespräch.</translation>
    </message>
    <message>
        <source>Finish signing in in your browser.</source>
        <translation>Schließe die Anmeldung in deinem Browser ab.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
