<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Default</name>
    <message>
        <source>Just a link</source>
        <translation>Juste un lien</translation>
    </message>
    <message>
        <source>Call scheduled</source>
        <translation>Appel planifié</translation>
    </message>
    <message>
        <source>Link is ready</source>
        <translation>Le lien est prêt</translation>
    </message>
    <message>
        <source>their time %1</source>
        <translation>leur heure %1</translation>
    </message>
    <message>
        <source>The call is in %1's planner too. We will remind you both 10 minutes before.</source>
        <translation>L’appel figure aussi dans l’agenda de %1. Nous vous le rappellerons à tous les deux 10 minutes avant.</translation>
    </message>
    <message>
        <source>Let's talk in KIRUN, with live translation</source>
        <translation>Parlons dans KIRUN, avec traduction en direct</translation>
    </message>
    <message>
        <source>No calls planned yet.</source>
        <translation>Aucun appel prévu pour l’instant.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Schedule a call</source>
        <translation>Planifier un appel</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Send invitation</source>
        <translation>Envoyer l’invitation</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>The link starts letting people in 10 minutes before the start. We will remind you with a push.</source>
        <translation>Le lien laisse entrer 10 minutes avant le début. Nous vous le rappellerons par une notification.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>in %1 min</source>
        <translation>dans %1 min</translation>
    </message>
    <message>
        <source>already started</source>
        <translation>déjà commencé</translation>
    </message>
    <message>
        <source>for them %1</source>
        <translation>pour eux %1</translation>
    </message>
    <message>
        <source>in KIRUN</source>
        <translation>dans KIRUN</translation>
    </message>
    <message>
        <source>without KIRUN</source>
        <translation>sans KIRUN</translation>
    </message>
    <message>
        <source>%1 invites you to talk with live translation: %2 (%3). Everyone speaks their own language.</source>
        <translation>%1 vous invite à parler avec traduction en direct : %2 (%3). Chacun parle sa propre langue.</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Next call</source>
        <translation>Prochain appel</translation>
    </message>
    <message>
        <source>Link to the call</source>
        <translation>Lien de l’appel</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Occupé</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Lien copié</translation>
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
        <translation>Viendra</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Change the call</source>
        <translation>Modifier l’appel</translation>
    </message>
    <message>
        <source>Previous days</source>
        <translation>Jours précédents</translation>
    </message>
    <message>
        <source>Next days</source>
        <translation>Jours suivants</translation>
    </message>
</context>
</TS>
