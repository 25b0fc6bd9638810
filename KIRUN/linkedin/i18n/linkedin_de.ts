<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>LinkedIn</name>
    <message>
        <source>My LinkedIn contacts</source>
        <translation>Meine LinkedIn-Kontakte</translation>
    </message>
    <message>
        <source>Save your whole LinkedIn network: names, companies, positions and emails. Free, without limits, and only you see it.</source>
        <translation>Sichern Sie Ihr ganzes LinkedIn-Netzwerk: Namen, Firmen, Positionen und E-Mails. Kostenlos, ohne Grenzen, und nur Sie sehen es.</translation>
    </message>
    <message>
        <source>Saving your contacts…</source>
        <translation>Ihre Kontakte werden gesichert…</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Delete all LinkedIn contacts from KIRUN?</source>
        <translation>Alle LinkedIn-Kontakte aus KIRUN löschen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Already on KIRUN</source>
        <translation>Schon bei KIRUN</translation>
    </message>
    <message>
        <source>Invite to KIRUN</source>
        <translation>Zu KIRUN einladen</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Nichts gefunden</translation>
    </message>
    <message>
        <source>On LinkedIn open «Get a copy of your data», choose «Connections» and request the archive.</source>
        <translation>Öffnen Sie bei LinkedIn „Kopie Ihrer Daten anfordern“, wählen Sie „Kontakte“ und fordern Sie das Archiv an.</translation>
    </message>
    <message>
        <source>Open LinkedIn</source>
        <translation>LinkedIn öffnen</translation>
    </message>
    <message>
        <source>LinkedIn emails you a link within minutes. Download the archive to Files.</source>
        <translation>LinkedIn schickt Ihnen innerhalb weniger Minuten einen Link per E-Mail. Laden Sie das Archiv in „Dateien“.</translation>
    </message>
    <message>
        <source>Choose the archive or Connections.csv here. KIRUN keeps names, companies, positions and emails.</source>
        <translation>Wählen Sie hier das Archiv oder Connections.csv. KIRUN behält Namen, Firmen, Positionen und E-Mails.</translation>
    </message>
    <message>
        <source>Choose the file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Einladen</translation>
    </message>
    <message>
        <source>Only you see this list. LinkedIn&apos;s export stops including company, position and email from 1 December 2026.</source>
        <translation>Nur Sie sehen diese Liste. Ab dem 1. Dezember 2026 enthält der LinkedIn-Export keine Firma, Position und E-Mail mehr.</translation>
    </message>
    <message>
        <source>This is not LinkedIn&apos;s export. Choose the archive LinkedIn sent, or Connections.csv from it.</source>
        <translation>Das ist nicht der Export von LinkedIn. Wählen Sie das Archiv, das LinkedIn geschickt hat, oder die Connections.csv daraus.</translation>
    </message>
    <message>
        <source>This LinkedIn archive has no contacts yet. LinkedIn sends them in a second email, usually within a day: choose that archive.</source>
        <translation>Dieses LinkedIn-Archiv enthält noch keine Kontakte. LinkedIn schickt sie in einer zweiten E-Mail, meist innerhalb eines Tages: Wählen Sie dieses Archiv.</translation>
    </message>
    <message>
        <source>The archive is too big. Open it in Files and choose Connections.csv from it.</source>
        <translation>Das Archiv ist zu groß. Öffnen Sie es in „Dateien“ und wählen Sie die Connections.csv daraus.</translation>
    </message>
    <message>
        <source>Too many uploads today. Try again tomorrow.</source>
        <translation>Heute zu viele Uploads. Versuchen Sie es morgen wieder.</translation>
    </message>
    <message>
        <source>LinkedIn export</source>
        <translation>LinkedIn-Export</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>CSV table</source>
        <translation>CSV-Tabelle</translation>
    </message>
    <message>
        <source>LinkedIn contacts.csv</source>
        <translation>LinkedIn-Kontakte.csv</translation>
    </message>
    <message numerus="yes">
        <source>Saved in KIRUN: %n</source>
        <translation>
            <numerusform>In KIRUN gesichert: %n</numerusform>
            <numerusform>In KIRUN gesichert: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>For %n of them only KIRUN still has the company, position or email.</source>
        <translation>
            <numerusform>Bei %n davon hat nur noch KIRUN die Firma, Position oder E-Mail.</numerusform>
            <numerusform>Bei %n davon hat nur noch KIRUN die Firma, Position oder E-Mail.</numerusform>
        </translation>
    </message>
</context>
</TS>
