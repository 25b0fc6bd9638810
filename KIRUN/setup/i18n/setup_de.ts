<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Default</name>
    <message>
        <source>Enter your name</source>
        <translation>Namen eingeben</translation>
    </message>
    <message>
        <source>Choose your language</source>
        <translation>Sprache wählen</translation>
    </message>
    <message>
        <source>Choose a voice</source>
        <translation>Stimme wählen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Step 2 of 2</source>
        <translation>Schritt 2 von 2</translation>
    </message>
    <message>
        <source>Almost done</source>
        <translation>Fast geschafft</translation>
    </message>
    <message>
        <source>Choose the language you speak and the voice people will hear in your translation.</source>
        <translation>Wähle die Sprache, die du sprichst, und die Stimme, mit der andere deine Übersetzung hören.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Edit name</source>
        <translation>Namen ändern</translation>
    </message>
    <message>
        <source>I speak</source>
        <translation>Ich spreche</translation>
    </message>
    <message>
        <source>Who voices your translation</source>
        <translation>Wer deine Übersetzung spricht</translation>
    </message>
    <message>
        <source>tap to listen</source>
        <translation>zum Anhören tippen</translation>
    </message>
    <message>
        <source>Your partner will hear you in this voice, in their own language.</source>
        <translation>Dein Gegenüber hört dich mit dieser Stimme, in seiner eigenen Sprache.</translation>
    </message>
    <message>
        <source>You can change your language and voice in your profile at any time.</source>
        <translation>Sprache und Stimme kannst du jederzeit in deinem Profil ändern.</translation>
    </message>
    <message>
        <source>This LinkedIn is already linked to another KIRUN account.</source>
        <translation>Dieses LinkedIn ist bereits mit einem anderen KIRUN-Konto verknüpft.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Language and voice</source>
        <translation>Sprache und Stimme</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>I speak</source>
        <translation>Ich spreche</translation>
    </message>
    <message>
        <source>Who voices my translation</source>
        <translation>Wer meine Übersetzung spricht</translation>
    </message>
    <message>
        <source>This is how the other person hears you in translation. Click a translator to listen.</source>
        <translation>So hört dich die andere Person in der Übersetzung. Klicke auf eine Stimme, um sie anzuhören.</translation>
    </message>
    <message>
        <source>Conversation text</source>
        <translation>Gesprächstext</translation>
    </message>
    <message>
        <source>Keep call transcripts</source>
        <translation>Gesprächsprotokolle behalten</translation>
    </message>
    <message>
        <source>Only when the other person allows it too. Kept on your devices, encrypted; the server cannot read it.</source>
        <translation>Nur wenn die andere Person es auch erlaubt. Verschlüsselt auf deinen Geräten gespeichert; der Server kann es nicht lesen.</translation>
    </message>
    <message>
        <source>Sign out of the account</source>
        <translation>Vom Konto abmelden</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Konto löschen</translation>
    </message>
    <message>
        <source>Deleting erases the profile, people and history.</source>
        <translation>Beim Löschen werden Profil, Kontakte und Verlauf entfernt.</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Delete the account forever?</source>
        <translation>Konto endgültig löschen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete forever</source>
        <translation>Endgültig löschen</translation>
    </message>
    <message>
        <source>Sign-ins</source>
        <translation>Anmeldungen</translation>
    </message>
    <message>
        <source>You can link several sign-ins to one account. If one stops working, sign in with another: each leads to the same account, with the same people and history.</source>
        <translation>Du kannst mehrere Anmeldungen mit einem Konto verknüpfen. Funktioniert eine nicht mehr, melde dich mit einer anderen an: Alle führen zum selben Konto, mit denselben Kontakten und demselben Verlauf.</translation>
    </message>
    <message>
        <source>This device signed in with %1</source>
        <translation>Dieses Gerät hat sich mit %1 angemeldet</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>Verknüpft</translation>
    </message>
    <message>
        <source>Not linked</source>
        <translation>Nicht verknüpft</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Verknüpfen</translation>
    </message>
</context>
</TS>
