<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>APIError</name>
    <message>
        <source>No connection. Check the internet and try again.</source>
        <translation>Keine Verbindung. Prüfe das Internet und versuche es erneut.</translation>
    </message>
    <message>
        <source>Sign-in failed. Please try again.</source>
        <translation>Anmeldung fehlgeschlagen. Bitte versuche es erneut.</translation>
    </message>
    <message>
        <source>The secure storage is locked or unavailable. Unlock your keyring and try again.</source>
        <translation>Der sichere Speicher ist gesperrt oder nicht verfügbar. Entsperre deinen Schlüsselbund und versuche es erneut.</translation>
    </message>
    <message>
        <source>The service's answer could not be read. Please try again later.</source>
        <translation>Die Antwort des Dienstes konnte nicht gelesen werden. Bitte versuche es später erneut.</translation>
    </message>
    <message>
        <source>The connection was lost before the service answered: this may not have been done.</source>
        <translation>Die Verbindung brach ab, bevor der Dienst antwortete: Das ist vielleicht nicht geschehen.</translation>
    </message>
</context>
<context>
    <name>CallModel</name>
    <message>
        <source>The operation could not be completed.</source>
        <translation>Der Vorgang konnte nicht abgeschlossen werden.</translation>
    </message>
</context>
<context>
    <name>CallRow</name>
    <message>
        <source>No transcript kept</source>
        <translation>Kein Text gespeichert</translation>
    </message>
</context>
<context>
    <name>Default</name>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Etwas ist schiefgelaufen. Bitte versuche es erneut.</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Keine Verbindung</translation>
    </message>
    <message>
        <source>Check the internet and try again.</source>
        <translation>Prüfe das Internet und versuche es erneut.</translation>
    </message>
    <message>
        <source>Apple did not return a sign-in token.</source>
        <translation>Apple hat kein Anmeldetoken geliefert.</translation>
    </message>
    <message>
        <source>Sign-in failed. Please try again.</source>
        <translation>Anmeldung fehlgeschlagen. Bitte versuche es erneut.</translation>
    </message>
    <message>
        <source>The sign-in could not receive Google's answer.</source>
        <translation>Die Antwort von Google zur Anmeldung kam nicht an.</translation>
    </message>
    <message>
        <source>The web browser could not be opened to sign in.</source>
        <translation>Der Webbrowser konnte zur Anmeldung nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>This sign-in method is not set up yet.</source>
        <translation>Diese Anmeldemethode ist noch nicht eingerichtet.</translation>
    </message>
    <message>
        <source>You can close this page and go back to KIRUN.</source>
        <translation>Du kannst diese Seite schließen und zu KIRUN zurückkehren.</translation>
    </message>
    <message>
        <source>Microphone access is off</source>
        <translation>Der Mikrofonzugriff ist aus</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
</context>
<context>
    <name>LiveKitRoom</name>
    <message>
        <source>Could not connect to the call's media server.</source>
        <translation>Keine Verbindung zum Medienserver des Anrufs.</translation>
    </message>
    <message>
        <source>The microphone cannot be switched on before the call is connected.</source>
        <translation>Das Mikrofon kann erst eingeschaltet werden, wenn der Anruf verbunden ist.</translation>
    </message>
    <message>
        <source>The microphone could not be switched on.</source>
        <translation>Das Mikrofon konnte nicht eingeschaltet werden.</translation>
    </message>
    <message>
        <source>The call's media server refused this call.</source>
        <translation>Der Medienserver des Anrufs hat diesen Anruf abgelehnt.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Calls</source>
        <translation>Anrufe</translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation>Unterhaltungen</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>Call link %1</source>
        <translation>Anruflink %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>New message</source>
        <translation>Neue Nachricht</translation>
    </message>
    <message>
        <source>New call proposal</source>
        <translation>Neuer Anrufvorschlag</translation>
    </message>
    <message>
        <source>New message request</source>
        <translation>Neue Nachrichtenanfrage</translation>
    </message>
    <message>
        <source>Your call proposal was accepted</source>
        <translation>Dein Anrufvorschlag wurde angenommen</translation>
    </message>
    <message>
        <source>A call was planned</source>
        <translation>Ein Anruf wurde geplant</translation>
    </message>
    <message>
        <source>A planned call was moved</source>
        <translation>Ein geplanter Anruf wurde verschoben</translation>
    </message>
    <message>
        <source>A planned call was cancelled</source>
        <translation>Ein geplanter Anruf wurde abgesagt</translation>
    </message>
    <message>
        <source>A call starts soon</source>
        <translation>Ein Anruf beginnt gleich</translation>
    </message>
</context>
<context>
    <name>PersonCalls</name>
    <message>
        <source>Calls</source>
        <translation>Anrufe</translation>
    </message>
    <message>
        <source>Show all %1</source>
        <translation>Alle %1 anzeigen</translation>
    </message>
</context>
<context>
    <name>kirun::room</name>
    <message>
        <source>The media room library cannot be loaded.</source>
        <translation>Die Medienraum-Bibliothek kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>The media room library is damaged: it lacks functions the app needs.</source>
        <translation>Die Medienraum-Bibliothek ist beschädigt: Ihr fehlen Funktionen, die die App braucht.</translation>
    </message>
    <message>
        <source>The media room library is missing. Run scripts/setup to install it.</source>
        <translation>Die Medienraum-Bibliothek fehlt. Führe scripts/setup aus, um sie zu installieren.</translation>
    </message>
    <message>
        <source>The media room library is version %1, but this build needs %2. Run scripts/setup.</source>
        <translation>Die Medienraum-Bibliothek hat Version %1, dieser Build braucht %2. Führe scripts/setup aus.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
</context>
</TS>
