<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Default</name>
    <message>
        <source>Just a link</source>
        <translation>Nur ein Link</translation>
    </message>
    <message>
        <source>Call scheduled</source>
        <translation>Anruf geplant</translation>
    </message>
    <message>
        <source>Link is ready</source>
        <translation>Der Link ist fertig</translation>
    </message>
    <message>
        <source>their time %1</source>
        <translation>ihre Zeit %1</translation>
    </message>
    <message>
        <source>The call is in %1's planner too. We will remind you both 10 minutes before.</source>
        <translation>Der Anruf steht auch in %1s Planer. Wir erinnern euch beide 10 Minuten vorher.</translation>
    </message>
    <message>
        <source>Let's talk in KIRUN, with live translation</source>
        <translation>Lass uns in KIRUN sprechen, mit Live-Übersetzung</translation>
    </message>
    <message>
        <source>No calls planned yet.</source>
        <translation>Noch keine Anrufe geplant.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Schedule a call</source>
        <translation>Anruf planen</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Send invitation</source>
        <translation>Einladung senden</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>The link starts letting people in 10 minutes before the start. We will remind you with a push.</source>
        <translation>Der Link lässt 10 Minuten vor Beginn herein. Wir erinnern dich mit einer Mitteilung.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>in %1 min</source>
        <translation>in %1 Min.</translation>
    </message>
    <message>
        <source>already started</source>
        <translation>hat schon begonnen</translation>
    </message>
    <message>
        <source>for them %1</source>
        <translation>für sie %1</translation>
    </message>
    <message>
        <source>in KIRUN</source>
        <translation>in KIRUN</translation>
    </message>
    <message>
        <source>without KIRUN</source>
        <translation>ohne KIRUN</translation>
    </message>
    <message>
        <source>%1 invites you to talk with live translation: %2 (%3). Everyone speaks their own language.</source>
        <translation>%1 lädt dich zu einem Gespräch mit Live-Übersetzung ein: %2 (%3). Alle sprechen ihre eigene Sprache.</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Next call</source>
        <translation>Nächster Anruf</translation>
    </message>
    <message>
        <source>Link to the call</source>
        <translation>Link zum Anruf</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Belegt</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Link kopiert</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Will come</source>
        <translation>Kommt</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Change the call</source>
        <translation>Anruf ändern</translation>
    </message>
    <message>
        <source>Previous days</source>
        <translation>Vorherige Tage</translation>
    </message>
    <message>
        <source>Next days</source>
        <translation>Nächste Tage</translation>
    </message>
</context>
</TS>
