<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Default</name>
    <message>
        <source>The call has already started — it can no longer be moved or cancelled.</source>
        <translation>Der Anruf hat schon begonnen — er kann nicht mehr verschoben oder abgesagt werden.</translation>
    </message>
    <message>
        <source>The call is already cancelled.</source>
        <translation>Der Anruf ist bereits abgesagt.</translation>
    </message>
    <message>
        <source>Pick a time in the future, no more than 90 days ahead.</source>
        <translation>Wähle eine Zeit in der Zukunft, höchstens 90 Tage im Voraus.</translation>
    </message>
    <message>
        <source>This call is no longer there.</source>
        <translation>Diesen Anruf gibt es nicht mehr.</translation>
    </message>
    <message>
        <source>Only the person who planned the call can change it.</source>
        <translation>Nur wer den Anruf geplant hat, kann ihn ändern.</translation>
    </message>
    <message>
        <source>No connection. Check the internet and try again.</source>
        <translation>Keine Verbindung. Prüfe das Internet und versuche es erneut.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Etwas ist schiefgelaufen. Bitte versuche es erneut.</translation>
    </message>
</context>
<context>
    <name>Guest</name>
    <message>
        <source>I accept the terms of use and the privacy policy</source>
        <translation>Ich akzeptiere die Nutzungsbedingungen und die Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Nicht ausgewählt</translation>
    </message>
    <message>
        <source>I accept the [terms of use](%1) and the [privacy policy](%2)</source>
        <translation>Ich akzeptiere die [Nutzungsbedingungen](%1) und die [Datenschutzerklärung](%2)</translation>
    </message>
    <message>
        <source>Conversation ended</source>
        <translation>Gespräch beendet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Your conversation partner</source>
        <translation>Dein Gesprächspartner</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Nothing was recorded. The conversation has ended for both of you: this link no longer works, the next conversation needs a new one.</source>
        <translation>Es wurde nichts aufgezeichnet. Das Gespräch ist für euch beide beendet: Dieser Link funktioniert nicht mehr, das nächste Gespräch braucht einen neuen.</translation>
    </message>
    <message>
        <source>Nothing was recorded. This link works for 5 more minutes: you can go back into the conversation.</source>
        <translation>Es wurde nichts aufgezeichnet. Dieser Link funktioniert noch 5 Minuten: Du kannst zurück ins Gespräch.</translation>
    </message>
    <message>
        <source>Call anyone yourself, each in their own language</source>
        <translation>Ruf selbst jeden an, jeder in seiner Sprache</translation>
    </message>
    <message>
        <source>12 languages, translation in a living voice</source>
        <translation>12 Sprachen, Übersetzung mit lebendiger Stimme</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 invites you to a conversation</source>
        <translation>%1 lädt dich zu einem Gespräch ein</translation>
    </message>
    <message>
        <source>Speaks %1 · no account is needed</source>
        <translation>Spricht %1 · kein Konto nötig</translation>
    </message>
    <message>
        <source>Have an KIRUN account?</source>
        <translation>Hast du ein KIRUN-Konto?</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Your language</source>
        <translation>Deine Sprache</translation>
    </message>
    <message>
        <source>No translation needed</source>
        <translation>Keine Übersetzung nötig</translation>
    </message>
    <message>
        <source>You and %1 speak the same language</source>
        <translation>Du und %1 sprecht dieselbe Sprache</translation>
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
        <source>Voice %1, listen</source>
        <translation>Stimme %1, anhören</translation>
    </message>
    <message>
        <source>Room password</source>
        <translation>Raumpasswort</translation>
    </message>
    <message>
        <source>Wrong password. Check it with %1.</source>
        <translation>Falsches Passwort. Frag %1 danach.</translation>
    </message>
    <message>
        <source>Allow %1 to keep the text of this conversation</source>
        <translation>%1 erlauben, den Text dieses Gesprächs zu behalten</translation>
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
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Continue with LinkedIn</source>
        <translation>Weiter mit LinkedIn</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>Mit Apple anmelden</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Weiter mit Google</translation>
    </message>
    <message>
        <source>Your call</source>
        <translation>Dein Anruf</translation>
    </message>
    <message>
        <source>%1 invites you to talk</source>
        <translation>%1 lädt dich zum Gespräch ein</translation>
    </message>
    <message>
        <source>Everyone speaks their own language — KIRUN translates by voice.</source>
        <translation>Jeder spricht seine eigene Sprache — KIRUN übersetzt per Stimme.</translation>
    </message>
    <message>
        <source>by your time</source>
        <translation>nach deiner Zeit</translation>
    </message>
    <message>
        <source>Join the conversation</source>
        <translation>Am Gespräch teilnehmen</translation>
    </message>
    <message>
        <source>Which language will you speak?</source>
        <translation>Welche Sprache wirst du sprechen?</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>Zum Kalender hinzufügen</translation>
    </message>
    <message>
        <source>The call is in your planner</source>
        <translation>Der Anruf steht in deinem Planer</translation>
    </message>
    <message>
        <source>Sign in with LinkedIn — this call will wait for you in the planner.</source>
        <translation>Melde dich mit LinkedIn an — dieser Anruf wartet dann in deinem Planer.</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Gib deinen Namen ein</translation>
    </message>
    <message>
        <source>Choose your language</source>
        <translation>Wähle deine Sprache</translation>
    </message>
    <message>
        <source>Enter the room password</source>
        <translation>Gib das Raumpasswort ein</translation>
    </message>
    <message>
        <source>The organiser</source>
        <translation>Der Organisator</translation>
    </message>
    <message>
        <source>The room could not be read.</source>
        <translation>Der Raum konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 · %2 will have %3</source>
        <translation>%1 · bei %2 ist es dann %3</translation>
    </message>
    <message numerus="yes">
        <source>In %n days. Entry opens 10 minutes before the start.</source>
        <translation>
            <numerusform>In %n Tag. Der Eintritt öffnet 10 Minuten vor Beginn.</numerusform>
            <numerusform>In %n Tagen. Der Eintritt öffnet 10 Minuten vor Beginn.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n hours. Entry opens 10 minutes before the start.</source>
        <translation>
            <numerusform>In %n Stunde. Der Eintritt öffnet 10 Minuten vor Beginn.</numerusform>
            <numerusform>In %n Stunden. Der Eintritt öffnet 10 Minuten vor Beginn.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n minutes. Entry opens 10 minutes before the start.</source>
        <translation>
            <numerusform>In %n Minute. Der Eintritt öffnet 10 Minuten vor Beginn.</numerusform>
            <numerusform>In %n Minuten. Der Eintritt öffnet 10 Minuten vor Beginn.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Will you come?</source>
        <translation>Kommst du?</translation>
    </message>
    <message>
        <source>I'll come</source>
        <translation>Ich komme</translation>
    </message>
    <message>
        <source>Can't make it</source>
        <translation>Ich kann nicht</translation>
    </message>
    <message>
        <source>The organiser knows. You can change your answer.</source>
        <translation>Der Organisator weiß Bescheid. Du kannst deine Antwort ändern.</translation>
    </message>
</context>
</TS>
