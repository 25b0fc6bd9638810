<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>LinkedIn</name>
    <message>
        <source>My LinkedIn contacts</source>
        <translation>Mes contacts LinkedIn</translation>
    </message>
    <message>
        <source>Save your whole LinkedIn network: names, companies, positions and emails. Free, without limits, and only you see it.</source>
        <translation>Conservez tout votre réseau LinkedIn : noms, entreprises, postes et e-mails. Gratuit, sans limite, et vous seul le voyez.</translation>
    </message>
    <message>
        <source>Saving your contacts…</source>
        <translation>Enregistrement de vos contacts…</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Delete all LinkedIn contacts from KIRUN?</source>
        <translation>Supprimer tous les contacts LinkedIn de KIRUN ?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Already on KIRUN</source>
        <translation>Déjà sur KIRUN</translation>
    </message>
    <message>
        <source>Invite to KIRUN</source>
        <translation>Inviter sur KIRUN</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>On LinkedIn open «Get a copy of your data», choose «Connections» and request the archive.</source>
        <translation>Sur LinkedIn, ouvrez « Obtenir une copie de vos données », choisissez « Relations » et demandez l’archive.</translation>
    </message>
    <message>
        <source>Open LinkedIn</source>
        <translation>Ouvrir LinkedIn</translation>
    </message>
    <message>
        <source>LinkedIn emails you a link within minutes. Download the archive to Files.</source>
        <translation>LinkedIn vous envoie un lien par e-mail en quelques minutes. Téléchargez l’archive dans Fichiers.</translation>
    </message>
    <message>
        <source>Choose the archive or Connections.csv here. KIRUN keeps names, companies, positions and emails.</source>
        <translation>Choisissez ici l’archive ou Connections.csv. KIRUN conserve noms, entreprises, postes et e-mails.</translation>
    </message>
    <message>
        <source>Choose the file</source>
        <translation>Choisir le fichier</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Inviter</translation>
    </message>
    <message>
        <source>Only you see this list. LinkedIn&apos;s export stops including company, position and email from 1 December 2026.</source>
        <translation>Vous seul voyez cette liste. À partir du 1er décembre 2026, l’export LinkedIn n’inclut plus l’entreprise, le poste ni l’e-mail.</translation>
    </message>
    <message>
        <source>This is not LinkedIn&apos;s export. Choose the archive LinkedIn sent, or Connections.csv from it.</source>
        <translation>Ce n’est pas l’export de LinkedIn. Choisissez l’archive envoyée par LinkedIn, ou son fichier Connections.csv.</translation>
    </message>
    <message>
        <source>This LinkedIn archive has no contacts yet. LinkedIn sends them in a second email, usually within a day: choose that archive.</source>
        <translation>Cette archive LinkedIn ne contient pas encore de contacts. LinkedIn les envoie dans un second e-mail, en général sous un jour : choisissez cette archive.</translation>
    </message>
    <message>
        <source>The archive is too big. Open it in Files and choose Connections.csv from it.</source>
        <translation>L’archive est trop volumineuse. Ouvrez-la dans Fichiers et choisissez-y Connections.csv.</translation>
    </message>
    <message>
        <source>Too many uploads today. Try again tomorrow.</source>
        <translation>Trop d’envois aujourd’hui. Réessayez demain.</translation>
    </message>
    <message>
        <source>LinkedIn export</source>
        <translation>Export LinkedIn</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>CSV table</source>
        <translation>Tableau CSV</translation>
    </message>
    <message>
        <source>LinkedIn contacts.csv</source>
        <translation>Contacts LinkedIn.csv</translation>
    </message>
    <message numerus="yes">
        <source>Saved in KIRUN: %n</source>
        <translation>
            <numerusform>Enregistrés dans KIRUN : %n</numerusform>
            <numerusform>Enregistrés dans KIRUN : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>For %n of them only KIRUN still has the company, position or email.</source>
        <translation>
            <numerusform>Pour %n d’entre eux, seul KIRUN a encore l’entreprise, le poste ou l’e-mail.</numerusform>
            <numerusform>Pour %n d’entre eux, seul KIRUN a encore l’entreprise, le poste ou l’e-mail.</numerusform>
        </translation>
    </message>
</context>
</TS>
