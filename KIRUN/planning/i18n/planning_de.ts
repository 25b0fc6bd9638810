<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Default</name>
    <message>
        <source>%1 has no KIRUN yet — send them the invitation</source>
        <translation>%1 hat noch kein KIRUN — schick die Einladung</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1 will see it by their clock: %2</source>
        <translation>%1 sieht es nach der eigenen Uhr: %2</translation>
    </message>
    <message>
        <source>Another day</source>
        <translation>Anderer Tag</translation>
    </message>
    <message>
        <source>Call with translation</source>
        <translation>Anruf mit Übersetzung</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel call</source>
        <translation>Anruf absagen</translation>
    </message>
    <message>
        <source>Cancel the call?</source>
        <translation>Anruf absagen?</translation>
    </message>
    <message>
        <source>Create link</source>
        <translation>Link erstellen</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Join the conversation</source>
        <translation>Dem Gespräch beitreten</translation>
    </message>
    <message>
        <source>Keep the call</source>
        <translation>Anruf behalten</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planen</translation>
    </message>
    <message>
        <source>Text language: %1</source>
        <translation>Textsprache: %1</translation>
    </message>
    <message>
        <source>The link will stop working.</source>
        <translation>Der Link funktioniert dann nicht mehr.</translation>
    </message>
    <message>
        <source>The other person will see it by their own clock</source>
        <translation>Die andere Person sieht es nach der eigenen Uhr</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>With whom</source>
        <translation>Mit wem</translation>
    </message>
    <message>
        <source>by your time</source>
        <translation>nach deiner Zeit</translation>
    </message>
    <message>
        <source>in KIRUN</source>
        <translation>in KIRUN</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>%1 proposes a call</source>
        <translation>%1 schlägt einen Anruf vor</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Choose a time ahead.</source>
        <translation>Wähle eine Zeit in der Zukunft.</translation>
    </message>
    <message>
        <source>In KIRUN</source>
        <translation>In KIRUN</translation>
    </message>
    <message>
        <source>In your conversations</source>
        <translation>In deinen Gesprächen</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Name or @nickname</source>
        <translation>Name oder @Nickname</translation>
    </message>
    <message>
        <source>Pick someone from Conversations or type a name: then it is a link with that name.</source>
        <translation>Wähle jemanden aus den Gesprächen oder tippe einen Namen: dann wird es ein Link mit diesem Namen.</translation>
    </message>
    <message>
        <source>Propose a call</source>
        <translation>Anruf vorschlagen</translation>
    </message>
    <message>
        <source>Propose a time. %1 accepts it, and the call is in both your planners.</source>
        <translation>Schlag eine Zeit vor. %1 nimmt sie an, und der Anruf steht in euren beiden Planern.</translation>
    </message>
    <message>
        <source>Send the proposal</source>
        <translation>Vorschlag senden</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Zurückziehen</translation>
    </message>
    <message>
        <source>Their name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>This proposal is no longer open.</source>
        <translation>Dieser Vorschlag ist nicht mehr offen.</translation>
    </message>
    <message>
        <source>This time has already passed.</source>
        <translation>Diese Zeit ist schon vorbei.</translation>
    </message>
    <message>
        <source>Time and length</source>
        <translation>Uhrzeit und Dauer</translation>
    </message>
    <message>
        <source>Waiting for the answer</source>
        <translation>Warten auf die Antwort</translation>
    </message>
    <message>
        <source>You already talk: plan the call in the planner.</source>
        <translation>Ihr sprecht schon miteinander: plane den Anruf im Planer.</translation>
    </message>
    <message>
        <source>You have already proposed a time. Wait for the answer.</source>
        <translation>Du hast schon eine Zeit vorgeschlagen. Warte auf die Antwort.</translation>
    </message>
    <message>
        <source>You proposed a call</source>
        <translation>Du hast einen Anruf vorgeschlagen</translation>
    </message>
</context>
</TS>
