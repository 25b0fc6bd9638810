<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Default</name>
    <message>
        <source>without KIRUN</source>
        <translation>ohne KIRUN</translation>
    </message>
    <message>
        <source>You: voice message</source>
        <translation>Du: Sprachnachricht</translation>
    </message>
    <message>
        <source>You: %1</source>
        <translation>Du: %1</translation>
    </message>
    <message>
        <source>You've sent 3 messages. Wait for %1 to answer.</source>
        <translation>Du hast 3 Nachrichten gesendet. Warte, bis %1 antwortet.</translation>
    </message>
    <message>
        <source>You scheduled a call: %1</source>
        <translation>Du hast einen Anruf geplant: %1</translation>
    </message>
    <message>
        <source>You called</source>
        <translation>Du hast angerufen</translation>
    </message>
    <message>
        <source>Write in your language</source>
        <translation>Schreib in deiner Sprache</translation>
    </message>
    <message>
        <source>When they sign up, you can write to each other here. Until then, invite them with a link — in any messenger.</source>
        <translation>Sobald die Person sich anmeldet, könnt ihr euch hier schreiben. Bis dahin lade sie mit einem Link ein – in jedem Messenger.</translation>
    </message>
    <message>
        <source>Voice messages and calls open once %1 answers.</source>
        <translation>Sprachnachrichten und Anrufe gibt es, sobald %1 antwortet.</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Sprachnachricht</translation>
    </message>
    <message>
        <source>Until %1 answers, you can send up to 3 messages. Voice messages and calls open after the answer.</source>
        <translation>Bis %1 antwortet, kannst du bis zu 3 Nachrichten senden. Sprachnachrichten und Anrufe gibt es nach der Antwort.</translation>
    </message>
    <message>
        <source>They wrote to you for the first time. Answer and they join your people; decline and they won't know.</source>
        <translation>Sie haben dir zum ersten Mal geschrieben. Antworte, und sie gehören zu deinen Leuten; lehnst du ab, erfahren sie es nicht.</translation>
    </message>
    <message>
        <source>They will not be able to write to you or call you, and leave My people.</source>
        <translation>Die Person kann dir nicht mehr schreiben oder dich anrufen und verlässt Meine Leute.</translation>
    </message>
    <message>
        <source>No requests</source>
        <translation>Keine Anfragen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Conversation %1 · %2 min</source>
        <translation>Gespräch %1 · %2 Min.</translation>
    </message>
    <message>
        <source>Block %1?</source>
        <translation>%1 blockieren?</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Blockieren</translation>
    </message>
    <message>
        <source>Answer and they join your people. Decline and they won't know.</source>
        <translation>Antworte, und die Person gehört zu deinen Leuten. Lehnst du ab, erfährt sie es nicht.</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>%1 wrote to you for the first time</source>
        <translation>%1 hat dir zum ersten Mal geschrieben</translation>
    </message>
    <message>
        <source>%1 wants to talk</source>
        <translation>%1 möchte sprechen</translation>
    </message>
    <message>
        <source>%1 reads it in theirs, and their replies reach you in yours.</source>
        <translation>%1 liest sie in seiner Sprache, und die Antworten erreichen dich in deiner.</translation>
    </message>
    <message>
        <source>%1 has no KIRUN yet</source>
        <translation>%1 hat noch kein KIRUN</translation>
    </message>
    <message>
        <source>%1 can't receive your messages now.</source>
        <translation>%1 kann deine Nachrichten gerade nicht empfangen.</translation>
    </message>
    <message>
        <source>%1 accepts messages only from people they know.</source>
        <translation>%1 nimmt nur Nachrichten von Bekannten an.</translation>
    </message>
    <message>
        <source>This may not have been sent. If it was, it will show here soon.</source>
        <translation>Das wurde vielleicht nicht gesendet. Falls doch, erscheint es gleich hier.</translation>
    </message>
    <message>
        <source>Sent, but the disk is full: this device could not keep it.</source>
        <translation>Gesendet, aber der Speicher ist voll: Dieses Gerät konnte es nicht behalten.</translation>
    </message>
    <message>
        <source>Sent, but this device could not keep it.</source>
        <translation>Gesendet, aber dieses Gerät konnte es nicht behalten.</translation>
    </message>
</context>
<context>
    <name>LinkedIn</name>
    <message>
        <source>My LinkedIn contacts</source>
        <translation>Meine LinkedIn-Kontakte</translation>
    </message>
    <message>
        <source>Keep your network in KIRUN: free, only you see it</source>
        <translation>Behalte dein Netzwerk in KIRUN: kostenlos, nur du siehst es</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Schedule a call</source>
        <translation>Anruf planen</translation>
    </message>
    <message>
        <source>Find a person, language or @nick</source>
        <translation>Person, Sprache oder @Nick suchen</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>Anfragen</translation>
    </message>
    <message>
        <source>Nobody found. Change the search.</source>
        <translation>Niemand gefunden. Ändere die Suche.</translation>
    </message>
    <message>
        <source>New messages</source>
        <translation>Neue Nachrichten</translation>
    </message>
    <message>
        <source>Invite someone</source>
        <translation>Lade jemanden ein</translation>
    </message>
    <message>
        <source>Choose a conversation</source>
        <translation>Wähle ein Gespräch</translation>
    </message>
</context>
<context>
    <name>People</name>
    <message>
        <source>to %1</source>
        <translation>an %1</translation>
    </message>
    <message>
        <source>You → business page</source>
        <translation>Du → Firmenseite</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>Aus dem Archiv holen</translation>
    </message>
    <message>
        <source>They joined a call by your link and have no app yet: you can invite them again, but not write.</source>
        <translation>Sie sind über deinen Link einem Anruf beigetreten und haben die App noch nicht: Du kannst sie erneut einladen, aber nicht schreiben.</translation>
    </message>
    <message>
        <source>The messages go from your devices. Calls stay in the history.</source>
        <translation>Die Nachrichten verschwinden von deinen Geräten. Anrufe bleiben im Verlauf.</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Personal chat</source>
        <translation>Privater Chat</translation>
    </message>
    <message>
        <source>Guests without KIRUN</source>
        <translation>Gäste ohne KIRUN</translation>
    </message>
    <message>
        <source>Delete the chat with %1?</source>
        <translation>Chat mit %1 löschen?</translation>
    </message>
    <message>
        <source>Delete for me and %1</source>
        <translation>Für mich und %1 löschen</translation>
    </message>
    <message>
        <source>Delete for me</source>
        <translation>Für mich löschen</translation>
    </message>
    <message>
        <source>Delete chat</source>
        <translation>Chat löschen</translation>
    </message>
    <message>
        <source>Back to conversations</source>
        <translation>Zurück zu den Gesprächen</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiv</translation>
    </message>
</context>
</TS>
