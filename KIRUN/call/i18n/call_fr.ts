<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Default</name>
    <message>
        <source>Connecting…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>You are in the call</source>
        <translation>Vous êtes dans l'appel</translation>
    </message>
    <message>
        <source>Same language, no translation</source>
        <translation>Même langue, pas de traduction</translation>
    </message>
    <message>
        <source>Translation is on</source>
        <translation>La traduction est activée</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Reconnexion…</translation>
    </message>
    <message>
        <source>Microphone access is off</source>
        <translation>L'accès au micro est désactivé</translation>
    </message>
    <message>
        <source>Could not connect. Try again.</source>
        <translation>Connexion impossible. Réessayez.</translation>
    </message>
    <message>
        <source>The call starts by itself</source>
        <translation>L'appel démarre tout seul</translation>
    </message>
    <message>
        <source>You hear each other directly</source>
        <translation>Vous vous entendez directement</translation>
    </message>
    <message>
        <source>You hear only the translation</source>
        <translation>Vous n'entendez que la traduction</translation>
    </message>
    <message>
        <source>Both of you allowed keeping the text of this call</source>
        <translation>Vous avez tous deux autorisé la conservation du texte de cet appel</translation>
    </message>
    <message>
        <source>The text is not kept: the other person did not allow it</source>
        <translation>Le texte n'est pas conservé : l'autre personne ne l'a pas autorisé</translation>
    </message>
    <message>
        <source>The conversation has ended</source>
        <translation>La conversation est terminée</translation>
    </message>
    <message>
        <source>A link works while the conversation lasts. Ask for a new one.</source>
        <translation>Un lien fonctionne tant que dure la conversation. Demandez-en un nouveau.</translation>
    </message>
    <message>
        <source>The link has expired</source>
        <translation>Le lien a expiré</translation>
    </message>
    <message>
        <source>An unused link works for 24 hours. Ask for a new one.</source>
        <translation>Un lien inutilisé fonctionne pendant 24 heures. Demandez-en un nouveau.</translation>
    </message>
    <message>
        <source>Two people are already talking</source>
        <translation>Deux personnes parlent déjà</translation>
    </message>
    <message>
        <source>A conversation is for two. Ask for a new link if this is a mistake.</source>
        <translation>Une conversation, c'est à deux. Demandez un nouveau lien s'il s'agit d'une erreur.</translation>
    </message>
    <message>
        <source>The call was cancelled</source>
        <translation>L'appel a été annulé</translation>
    </message>
    <message>
        <source>The organiser cancelled it. Ask for a new link if you still want to talk.</source>
        <translation>L'organisateur l'a annulé. Demandez un nouveau lien si vous voulez encore parler.</translation>
    </message>
    <message>
        <source>The call hasn't started yet</source>
        <translation>L'appel n'a pas encore commencé</translation>
    </message>
    <message>
        <source>Come back at the start time. Entry opens 10 minutes before it.</source>
        <translation>Revenez à l'heure de début. L'accès ouvre 10 minutes avant.</translation>
    </message>
    <message>
        <source>There is no such link</source>
        <translation>Ce lien n'existe pas</translation>
    </message>
    <message>
        <source>Check that the link was copied in full, or ask for a new one.</source>
        <translation>Vérifiez que le lien a été copié en entier, ou demandez-en un nouveau.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>Turn microphone on</source>
        <translation>Activer le micro</translation>
    </message>
    <message>
        <source>Turn microphone off</source>
        <translation>Couper le micro</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>End the conversation for both of you</source>
        <translation>Terminer la conversation pour vous deux</translation>
    </message>
    <message>
        <source>Leave the conversation</source>
        <translation>Quitter la conversation</translation>
    </message>
    <message>
        <source>Waiting for the other person</source>
        <translation>En attente de l'autre personne</translation>
    </message>
    <message>
        <source>You both speak the same language, so nothing is translated.</source>
        <translation>Vous parlez la même langue, rien n'est donc traduit.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Conversation ended</source>
        <translation>Conversation terminée</translation>
    </message>
    <message>
        <source>with %1</source>
        <translation>avec %1</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>durée</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcription</translation>
    </message>
    <message>
        <source>Nothing was said.</source>
        <translation>Rien n'a été dit.</translation>
    </message>
    <message>
        <source>Audio is never recorded. This text stays on your phone.</source>
        <translation>L'audio n'est jamais enregistré. Ce texte reste sur votre téléphone.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Allow the microphone so the other person can hear you.</source>
        <translation>Autorisez le micro pour que l'autre personne puisse vous entendre.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les réglages</translation>
    </message>
</context>
<context>
    <name>Call</name>
    <message>
        <source>Turning translation on</source>
        <translation>Activation de la traduction</translation>
    </message>
    <message>
        <source>Say something to check the microphone</source>
        <translation>Dites quelque chose pour tester le micro</translation>
    </message>
    <message>
        <source>The microphone works</source>
        <translation>Le micro fonctionne</translation>
    </message>
    <message>
        <source>%1 is speaking — please wait</source>
        <translation>%1 parle — veuillez patienter</translation>
    </message>
    <message>
        <source>Translation playing</source>
        <translation>Traduction en cours</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>À vous</translation>
    </message>
    <message>
        <source>You are speaking</source>
        <translation>Vous parlez</translation>
    </message>
    <message>
        <source>Translating you</source>
        <translation>Traduction de vos propos</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micro</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Text of the conversation</source>
        <translation>Texte de la conversation</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcription</translation>
    </message>
    <message>
        <source>Hide the text of the conversation</source>
        <translation>Masquer le texte de la conversation</translation>
    </message>
    <message>
        <source>The text of the translation will appear here.</source>
        <translation>Le texte de la traduction apparaîtra ici.</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>%1 hears: %2</source>
        <translation>%1 entend : %2</translation>
    </message>
    <message>
        <source>The text could not be saved.</source>
        <translation>Le texte n'a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Download text</source>
        <translation>Télécharger le texte</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>“%1” already exists. Replace it?</source>
        <translation>« %1 » existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
</context>
</TS>
