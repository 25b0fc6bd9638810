<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Default</name>
    <message>
        <source>Connecting…</source>
        <translation>Verbindung wird hergestellt…</translation>
    </message>
    <message>
        <source>You are in the call</source>
        <translation>Du bist im Gespräch</translation>
    </message>
    <message>
        <source>Same language, no translation</source>
        <translation>Gleiche Sprache, keine Übersetzung</translation>
    </message>
    <message>
        <source>Translation is on</source>
        <translation>Übersetzung ist an</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Verbindung wird wiederhergestellt…</translation>
    </message>
    <message>
        <source>Microphone access is off</source>
        <translation>Mikrofonzugriff ist aus</translation>
    </message>
    <message>
        <source>Could not connect. Try again.</source>
        <translation>Verbindung fehlgeschlagen. Versuch es noch einmal.</translation>
    </message>
    <message>
        <source>The call starts by itself</source>
        <translation>Das Gespräch beginnt von selbst</translation>
    </message>
    <message>
        <source>You hear each other directly</source>
        <translation>Ihr hört euch direkt</translation>
    </message>
    <message>
        <source>You hear only the translation</source>
        <translation>Du hörst nur die Übersetzung</translation>
    </message>
    <message>
        <source>Both of you allowed keeping the text of this call</source>
        <translation>Ihr habt beide erlaubt, den Text dieses Gesprächs zu behalten</translation>
    </message>
    <message>
        <source>The text is not kept: the other person did not allow it</source>
        <translation>Der Text wird nicht behalten: Die andere Person hat es nicht erlaubt</translation>
    </message>
    <message>
        <source>The conversation has ended</source>
        <translation>Das Gespräch ist beendet</translation>
    </message>
    <message>
        <source>A link works while the conversation lasts. Ask for a new one.</source>
        <translation>Ein Link funktioniert, solange das Gespräch dauert. Bitte um einen neuen.</translation>
    </message>
    <message>
        <source>The link has expired</source>
        <translation>Der Link ist abgelaufen</translation>
    </message>
    <message>
        <source>An unused link works for 24 hours. Ask for a new one.</source>
        <translation>Ein unbenutzter Link gilt 24 Stunden. Bitte um einen neuen.</translation>
    </message>
    <message>
        <source>Two people are already talking</source>
        <translation>Zwei Personen sprechen bereits</translation>
    </message>
    <message>
        <source>A conversation is for two. Ask for a new link if this is a mistake.</source>
        <translation>Ein Gespräch ist für zwei. Bitte um einen neuen Link, wenn das ein Fehler ist.</translation>
    </message>
    <message>
        <source>The call was cancelled</source>
        <translation>Das Gespräch wurde abgesagt</translation>
    </message>
    <message>
        <source>The organiser cancelled it. Ask for a new link if you still want to talk.</source>
        <translation>Die organisierende Person hat es abgesagt. Bitte um einen neuen Link, wenn du noch sprechen möchtest.</translation>
    </message>
    <message>
        <source>The call hasn't started yet</source>
        <translation>Das Gespräch hat noch nicht begonnen</translation>
    </message>
    <message>
        <source>Come back at the start time. Entry opens 10 minutes before it.</source>
        <translation>Komm zur Startzeit wieder. Der Zugang öffnet 10 Minuten vorher.</translation>
    </message>
    <message>
        <source>There is no such link</source>
        <translation>Diesen Link gibt es nicht</translation>
    </message>
    <message>
        <source>Check that the link was copied in full, or ask for a new one.</source>
        <translation>Prüfe, ob der Link vollständig kopiert wurde, oder bitte um einen neuen.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>Turn microphone on</source>
        <translation>Mikrofon einschalten</translation>
    </message>
    <message>
        <source>Turn microphone off</source>
        <translation>Mikrofon ausschalten</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>End the conversation for both of you</source>
        <translation>Gespräch für euch beide beenden</translation>
    </message>
    <message>
        <source>Leave the conversation</source>
        <translation>Gespräch verlassen</translation>
    </message>
    <message>
        <source>Waiting for the other person</source>
        <translation>Warten auf die andere Person</translation>
    </message>
    <message>
        <source>You both speak the same language, so nothing is translated.</source>
        <translation>Ihr sprecht dieselbe Sprache, daher wird nichts übersetzt.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Conversation ended</source>
        <translation>Gespräch beendet</translation>
    </message>
    <message>
        <source>with %1</source>
        <translation>mit %1</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transkript</translation>
    </message>
    <message>
        <source>Nothing was said.</source>
        <translation>Es wurde nichts gesagt.</translation>
    </message>
    <message>
        <source>Audio is never recorded. This text stays on your phone.</source>
        <translation>Audio wird nie aufgezeichnet. Dieser Text bleibt auf deinem Telefon.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Allow the microphone so the other person can hear you.</source>
        <translation>Erlaube das Mikrofon, damit die andere Person dich hören kann.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
</context>
<context>
    <name>Call</name>
    <message>
        <source>Turning translation on</source>
        <translation>Übersetzung wird eingeschaltet</translation>
    </message>
    <message>
        <source>Say something to check the microphone</source>
        <translation>Sag etwas, um das Mikrofon zu prüfen</translation>
    </message>
    <message>
        <source>The microphone works</source>
        <translation>Das Mikrofon funktioniert</translation>
    </message>
    <message>
        <source>%1 is speaking — please wait</source>
        <translation>%1 spricht – bitte warte</translation>
    </message>
    <message>
        <source>Translation playing</source>
        <translation>Übersetzung läuft</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Du bist dran</translation>
    </message>
    <message>
        <source>You are speaking</source>
        <translation>Du sprichst</translation>
    </message>
    <message>
        <source>Translating you</source>
        <translation>Du wirst übersetzt</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Text of the conversation</source>
        <translation>Text des Gesprächs</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transkript</translation>
    </message>
    <message>
        <source>Hide the text of the conversation</source>
        <translation>Text des Gesprächs ausblenden</translation>
    </message>
    <message>
        <source>The text of the translation will appear here.</source>
        <translation>Der Text der Übersetzung erscheint hier.</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>%1 hears: %2</source>
        <translation>%1 hört: %2</translation>
    </message>
    <message>
        <source>The text could not be saved.</source>
        <translation>Der Text konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Download text</source>
        <translation>Text herunterladen</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>“%1” already exists. Replace it?</source>
        <translation>„%1“ ist bereits vorhanden. Ersetzen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Gesichert unter %1</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
</context>
</TS>
