<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Default</name>
    <message>
        <source>without KIRUN</source>
        <translation>sans KIRUN</translation>
    </message>
    <message>
        <source>You: voice message</source>
        <translation>Toi : message vocal</translation>
    </message>
    <message>
        <source>You: %1</source>
        <translation>Toi : %1</translation>
    </message>
    <message>
        <source>You've sent 3 messages. Wait for %1 to answer.</source>
        <translation>Tu as envoyé 3 messages. Attends que %1 réponde.</translation>
    </message>
    <message>
        <source>You scheduled a call: %1</source>
        <translation>Tu as planifié un appel : %1</translation>
    </message>
    <message>
        <source>You called</source>
        <translation>Tu as appelé</translation>
    </message>
    <message>
        <source>Write in your language</source>
        <translation>Écris dans ta langue</translation>
    </message>
    <message>
        <source>When they sign up, you can write to each other here. Until then, invite them with a link — in any messenger.</source>
        <translation>Quand cette personne s’inscrira, vous pourrez vous écrire ici. D’ici là, invite-la avec un lien — dans n’importe quelle messagerie.</translation>
    </message>
    <message>
        <source>Voice messages and calls open once %1 answers.</source>
        <translation>Les messages vocaux et les appels s’ouvrent dès que %1 répond.</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Message vocal</translation>
    </message>
    <message>
        <source>Until %1 answers, you can send up to 3 messages. Voice messages and calls open after the answer.</source>
        <translation>Jusqu’à ce que %1 réponde, tu peux envoyer jusqu’à 3 messages. Les messages vocaux et les appels s’ouvrent après la réponse.</translation>
    </message>
    <message>
        <source>They wrote to you for the first time. Answer and they join your people; decline and they won't know.</source>
        <translation>Ces personnes t’ont écrit pour la première fois. Réponds et elles rejoignent tes contacts ; refuse et elles ne le sauront pas.</translation>
    </message>
    <message>
        <source>They will not be able to write to you or call you, and leave My people.</source>
        <translation>Cette personne ne pourra plus t’écrire ni t’appeler, et quittera Mes contacts.</translation>
    </message>
    <message>
        <source>No requests</source>
        <translation>Aucune demande</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Conversation %1 · %2 min</source>
        <translation>Conversation %1 · %2 min</translation>
    </message>
    <message>
        <source>Block %1?</source>
        <translation>Bloquer %1 ?</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloquer</translation>
    </message>
    <message>
        <source>Answer and they join your people. Decline and they won't know.</source>
        <translation>Réponds et cette personne rejoint tes contacts. Refuse et elle ne le saura pas.</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Répondre</translation>
    </message>
    <message>
        <source>%1 wrote to you for the first time</source>
        <translation>%1 t’a écrit pour la première fois</translation>
    </message>
    <message>
        <source>%1 wants to talk</source>
        <translation>%1 veut parler</translation>
    </message>
    <message>
        <source>%1 reads it in theirs, and their replies reach you in yours.</source>
        <translation>%1 le lit dans sa langue, et ses réponses t’arrivent dans la tienne.</translation>
    </message>
    <message>
        <source>%1 has no KIRUN yet</source>
        <translation>%1 n’a pas encore KIRUN</translation>
    </message>
    <message>
        <source>%1 can't receive your messages now.</source>
        <translation>%1 ne peut pas recevoir tes messages pour le moment.</translation>
    </message>
    <message>
        <source>%1 accepts messages only from people they know.</source>
        <translation>%1 n’accepte que les messages de personnes qu’il connaît.</translation>
    </message>
    <message>
        <source>This may not have been sent. If it was, it will show here soon.</source>
        <translation>Ceci n’a peut-être pas été envoyé. Si c’est le cas, il apparaîtra ici bientôt.</translation>
    </message>
    <message>
        <source>Sent, but the disk is full: this device could not keep it.</source>
        <translation>Envoyé, mais le disque est plein : cet appareil n’a pas pu le garder.</translation>
    </message>
    <message>
        <source>Sent, but this device could not keep it.</source>
        <translation>Envoyé, mais cet appareil n’a pas pu le garder.</translation>
    </message>
</context>
<context>
    <name>LinkedIn</name>
    <message>
        <source>My LinkedIn contacts</source>
        <translation>Mes contacts LinkedIn</translation>
    </message>
    <message>
        <source>Keep your network in KIRUN: free, only you see it</source>
        <translation>Garde ton réseau dans KIRUN : gratuit, toi seul le vois</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Schedule a call</source>
        <translation>Planifier un appel</translation>
    </message>
    <message>
        <source>Find a person, language or @nick</source>
        <translation>Cherche une personne, une langue ou un @pseudo</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>Demandes</translation>
    </message>
    <message>
        <source>Nobody found. Change the search.</source>
        <translation>Personne trouvé. Modifie la recherche.</translation>
    </message>
    <message>
        <source>New messages</source>
        <translation>Nouveaux messages</translation>
    </message>
    <message>
        <source>Invite someone</source>
        <translation>Invite quelqu’un</translation>
    </message>
    <message>
        <source>Choose a conversation</source>
        <translation>Choisis une conversation</translation>
    </message>
</context>
<context>
    <name>People</name>
    <message>
        <source>to %1</source>
        <translation>pour %1</translation>
    </message>
    <message>
        <source>You → business page</source>
        <translation>Toi → page pro</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>Désarchiver</translation>
    </message>
    <message>
        <source>They joined a call by your link and have no app yet: you can invite them again, but not write.</source>
        <translation>Ces personnes ont rejoint un appel par ton lien et n’ont pas encore l’app : tu peux les réinviter, mais pas leur écrire.</translation>
    </message>
    <message>
        <source>The messages go from your devices. Calls stay in the history.</source>
        <translation>Les messages disparaissent de tes appareils. Les appels restent dans l’historique.</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Retirer de la liste</translation>
    </message>
    <message>
        <source>Personal chat</source>
        <translation>Discussion personnelle</translation>
    </message>
    <message>
        <source>Guests without KIRUN</source>
        <translation>Invités sans KIRUN</translation>
    </message>
    <message>
        <source>Delete the chat with %1?</source>
        <translation>Supprimer la discussion avec %1 ?</translation>
    </message>
    <message>
        <source>Delete for me and %1</source>
        <translation>Supprimer pour moi et pour %1</translation>
    </message>
    <message>
        <source>Delete for me</source>
        <translation>Supprimer pour moi</translation>
    </message>
    <message>
        <source>Delete chat</source>
        <translation>Supprimer la discussion</translation>
    </message>
    <message>
        <source>Back to conversations</source>
        <translation>Retour aux conversations</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archives</translation>
    </message>
</context>
</TS>
