<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Default</name>
    <message>
        <source>A page of its own with its nickname and logo. People who write to it reach you in Conversations, and you answer as the company.</source>
        <translation>Eine eigene Seite mit eigenem Spitznamen und Logo. Wer ihr schreibt, erreicht dich in „Gespräche“, und du antwortest als Firma.</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>Firmenname</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>Seite löschen</translation>
    </message>
    <message>
        <source>Delete this page?</source>
        <translation>Diese Seite löschen?</translation>
    </message>
    <message>
        <source>New company page</source>
        <translation>Neue Firmenseite</translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation>Logo auswählen</translation>
    </message>
    <message>
        <source>Remove logo</source>
        <translation>Logo entfernen</translation>
    </message>
    <message>
        <source>Tap the circle to add a logo</source>
        <translation>Tippe auf den Kreis, um ein Logo hinzuzufügen</translation>
    </message>
    <message>
        <source>The link stops opening at once. The nickname stays yours for 30 days.</source>
        <translation>Der Link funktioniert sofort nicht mehr. Der Spitzname bleibt 30 Tage lang deiner.</translation>
    </message>
    <message>
        <source>This picture could not be read.</source>
        <translation>Dieses Bild konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Pictures of this kind cannot be read. Choose a JPEG or PNG picture.</source>
        <translation>Bilder dieser Art können nicht gelesen werden. Wähle ein JPEG- oder PNG-Bild.</translation>
    </message>
    <message>
        <source>This picture is too large to be read. Save it as a JPEG and choose it again.</source>
        <translation>Dieses Bild ist zu groß zum Lesen. Speichere es als JPEG und wähle es erneut.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>+ Add page</source>
        <translation>+ Seite hinzufügen</translation>
    </message>
    <message>
        <source>About me</source>
        <translation>Über mich</translation>
    </message>
    <message>
        <source>About the company</source>
        <translation>Über die Firma</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Link hinzufügen</translation>
    </message>
    <message>
        <source>Add project</source>
        <translation>Projekt hinzufügen</translation>
    </message>
    <message>
        <source>Add work</source>
        <translation>Arbeit hinzufügen</translation>
    </message>
    <message>
        <source>City or country</source>
        <translation>Stadt oder Land</translation>
    </message>
    <message>
        <source>Create page</source>
        <translation>Seite erstellen</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>Seite löschen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Done: the page in 12 languages</source>
        <translation>Fertig: die Seite in 12 Sprachen</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Entwurf</translation>
    </message>
    <message>
        <source>Find by nickname in the app</source>
        <translation>Per Spitzname in der App finden</translation>
    </message>
    <message>
        <source>Google and other search engines will find the page</source>
        <translation>Google und andere Suchmaschinen finden die Seite</translation>
    </message>
    <message>
        <source>Latin letters, digits and _, from 5 to 32 characters, starts with a letter. You can change the nickname: the old address leads to the new one for 30 more days.</source>
        <translation>Lateinische Buchstaben, Ziffern und _, 5 bis 32 Zeichen, beginnt mit einem Buchstaben. Du kannst den Spitznamen ändern: Die alte Adresse führt noch 30 Tage zur neuen.</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Messages from strangers</source>
        <translation>Nachrichten von Fremden</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Spitzname</translation>
    </message>
    <message>
        <source>Nobody can open it by the link</source>
        <translation>Niemand kann sie über den Link öffnen</translation>
    </message>
    <message>
        <source>Only by the exact nickname: KIRUN has no lists of people</source>
        <translation>Nur über den genauen Spitznamen: KIRUN hat keine Personenlisten</translation>
    </message>
    <message>
        <source>Open any language and see how people see it:</source>
        <translation>Öffne eine Sprache und sieh, wie andere sie sehen:</translation>
    </message>
    <message>
        <source>Page QR code</source>
        <translation>QR-Code der Seite</translation>
    </message>
    <message>
        <source>Page address</source>
        <translation>Seitenadresse</translation>
    </message>
    <message>
        <source>Page is off</source>
        <translation>Seite ist aus</translation>
    </message>
    <message>
        <source>Page is published</source>
        <translation>Seite ist veröffentlicht</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Persönlich</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Services · up to 10</source>
        <translation>Leistungen · bis zu 10</translation>
    </message>
    <message>
        <source>Show in search engines</source>
        <translation>In Suchmaschinen zeigen</translation>
    </message>
    <message>
        <source>Skills · up to 10</source>
        <translation>Fähigkeiten · bis zu 10</translation>
    </message>
    <message>
        <source>Some languages did not translate. We will try again on the next save.</source>
        <translation>Einige Sprachen wurden nicht übersetzt. Wir versuchen es beim nächsten Speichern erneut.</translation>
    </message>
    <message>
        <source>There are unsaved changes</source>
        <translation>Es gibt ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>They go to Requests until you answer</source>
        <translation>Sie landen in „Anfragen“, bis du antwortest</translation>
    </message>
    <message>
        <source>Translating into 11 languages…</source>
        <translation>Übersetzung in 11 Sprachen…</translation>
    </message>
    <message>
        <source>Turn it off and it disappears at once</source>
        <translation>Schalte sie aus, und sie verschwindet sofort</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>We translate into the other 11 languages ourselves</source>
        <translation>Wir übersetzen selbst in die anderen 11 Sprachen</translation>
    </message>
    <message>
        <source>What the company does</source>
        <translation>Was die Firma macht</translation>
    </message>
    <message>
        <source>Who I am, in one line</source>
        <translation>Wer ich bin, in einer Zeile</translation>
    </message>
    <message>
        <source>Who can find me</source>
        <translation>Wer mich finden kann</translation>
    </message>
    <message>
        <source>Works</source>
        <translation>Arbeiten</translation>
    </message>
    <message>
        <source>not valid</source>
        <translation>ungültig</translation>
    </message>
    <message>
        <source>original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>reserved</source>
        <translation>reserviert</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>vergeben</translation>
    </message>
    <message>
        <source>up to 5</source>
        <translation>bis zu 5</translation>
    </message>
    <message>
        <source>up to 5 pages</source>
        <translation>bis zu 5 Seiten</translation>
    </message>
    <message>
        <source>your nickname</source>
        <translation>dein Spitzname</translation>
    </message>
    <message>
        <source>✓ free</source>
        <translation>✓ frei</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>Just paste a link to your app in the App Store or Google Play: its name, icon and screenshots will appear by themselves.</source>
        <translation>Füge einfach einen Link zu deiner App im App Store oder bei Google Play ein: Name, Symbol und Screenshots erscheinen von selbst.</translation>
    </message>
    <message>
        <source>Link: App Store, Google Play or website</source>
        <translation>Link: App Store, Google Play oder Website</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Second link, e.g. Google Play</source>
        <translation>Zweiter Link, z. B. Google Play</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
</context>
</TS>
