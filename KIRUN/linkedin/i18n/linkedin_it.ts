<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>LinkedIn</name>
    <message>
        <source>My LinkedIn contacts</source>
        <translation>I miei contatti LinkedIn</translation>
    </message>
    <message>
        <source>Save your whole LinkedIn network: names, companies, positions and emails. Free, without limits, and only you see it.</source>
        <translation>Salva tutta la tua rete LinkedIn: nomi, aziende, ruoli ed email. Gratis, senza limiti, e la vedi solo tu.</translation>
    </message>
    <message>
        <source>Saving your contacts…</source>
        <translation>Salvataggio dei contatti…</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Delete all LinkedIn contacts from KIRUN?</source>
        <translation>Eliminare tutti i contatti LinkedIn da KIRUN?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Already on KIRUN</source>
        <translation>Già su KIRUN</translation>
    </message>
    <message>
        <source>Invite to KIRUN</source>
        <translation>Invita su KIRUN</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Nessun risultato</translation>
    </message>
    <message>
        <source>On LinkedIn open «Get a copy of your data», choose «Connections» and request the archive.</source>
        <translation>Su LinkedIn apri «Ottieni una copia dei tuoi dati», scegli «Collegamenti» e richiedi l’archivio.</translation>
    </message>
    <message>
        <source>Open LinkedIn</source>
        <translation>Apri LinkedIn</translation>
    </message>
    <message>
        <source>LinkedIn emails you a link within minutes. Download the archive to Files.</source>
        <translation>LinkedIn ti invia un link via email in pochi minuti. Scarica l’archivio in File.</translation>
    </message>
    <message>
        <source>Choose the archive or Connections.csv here. KIRUN keeps names, companies, positions and emails.</source>
        <translation>Scegli qui l’archivio o Connections.csv. KIRUN conserva nomi, aziende, ruoli ed email.</translation>
    </message>
    <message>
        <source>Choose the file</source>
        <translation>Scegli il file</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Scrivi</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invita</translation>
    </message>
    <message>
        <source>Only you see this list. LinkedIn&apos;s export stops including company, position and email from 1 December 2026.</source>
        <translation>Solo tu vedi questo elenco. Dal 1° dicembre 2026 l’esportazione di LinkedIn non include più azienda, ruolo ed email.</translation>
    </message>
    <message>
        <source>This is not LinkedIn&apos;s export. Choose the archive LinkedIn sent, or Connections.csv from it.</source>
        <translation>Questa non è l’esportazione di LinkedIn. Scegli l’archivio inviato da LinkedIn o il suo Connections.csv.</translation>
    </message>
    <message>
        <source>This LinkedIn archive has no contacts yet. LinkedIn sends them in a second email, usually within a day: choose that archive.</source>
        <translation>Questo archivio LinkedIn non ha ancora contatti. LinkedIn li invia in una seconda email, di solito entro un giorno: scegli quell’archivio.</translation>
    </message>
    <message>
        <source>The archive is too big. Open it in Files and choose Connections.csv from it.</source>
        <translation>L’archivio è troppo grande. Aprilo in File e scegli il suo Connections.csv.</translation>
    </message>
    <message>
        <source>Too many uploads today. Try again tomorrow.</source>
        <translation>Troppi caricamenti oggi. Riprova domani.</translation>
    </message>
    <message>
        <source>LinkedIn export</source>
        <translation>Esportazione LinkedIn</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>CSV table</source>
        <translation>Tabella CSV</translation>
    </message>
    <message>
        <source>LinkedIn contacts.csv</source>
        <translation>Contatti LinkedIn.csv</translation>
    </message>
    <message numerus="yes">
        <source>Saved in KIRUN: %n</source>
        <translation>
            <numerusform>Salvati in KIRUN: %n</numerusform>
            <numerusform>Salvati in KIRUN: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>For %n of them only KIRUN still has the company, position or email.</source>
        <translation>
            <numerusform>Per %n di loro solo KIRUN ha ancora azienda, ruolo o email.</numerusform>
            <numerusform>Per %n di loro solo KIRUN ha ancora azienda, ruolo o email.</numerusform>
        </translation>
    </message>
</context>
</TS>
