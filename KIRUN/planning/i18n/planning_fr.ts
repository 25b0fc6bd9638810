<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Default</name>
    <message>
        <source>%1 has no KIRUN yet — send them the invitation</source>
        <translation>%1 n'a pas encore KIRUN — envoyez-lui l'invitation</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 will see it by their clock: %2</source>
        <translation>%1 le verra à son heure : %2</translation>
    </message>
    <message>
        <source>Another day</source>
        <translation>Un autre jour</translation>
    </message>
    <message>
        <source>Call with translation</source>
        <translation>Appel avec traduction</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel call</source>
        <translation>Annuler l'appel</translation>
    </message>
    <message>
        <source>Cancel the call?</source>
        <translation>Annuler l'appel ?</translation>
    </message>
    <message>
        <source>Create link</source>
        <translation>Créer un lien</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Join the conversation</source>
        <translation>Rejoindre la conversation</translation>
    </message>
    <message>
        <source>Keep the call</source>
        <translation>Garder l'appel</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planifier</translation>
    </message>
    <message>
        <source>Text language: %1</source>
        <translation>Langue du texte : %1</translation>
    </message>
    <message>
        <source>The link will stop working.</source>
        <translation>Le lien ne fonctionnera plus.</translation>
    </message>
    <message>
        <source>The other person will see it by their own clock</source>
        <translation>L'autre personne le verra à sa propre heure</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>With whom</source>
        <translation>Avec qui</translation>
    </message>
    <message>
        <source>by your time</source>
        <translation>à votre heure</translation>
    </message>
    <message>
        <source>in KIRUN</source>
        <translation>sur KIRUN</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>%1 proposes a call</source>
        <translation>%1 propose un appel</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Choose a time ahead.</source>
        <translation>Choisissez une heure à venir.</translation>
    </message>
    <message>
        <source>In KIRUN</source>
        <translation>Sur KIRUN</translation>
    </message>
    <message>
        <source>In your conversations</source>
        <translation>Dans vos conversations</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Name or @nickname</source>
        <translation>Nom ou @pseudo</translation>
    </message>
    <message>
        <source>Pick someone from Conversations or type a name: then it is a link with that name.</source>
        <translation>Choisissez quelqu'un dans vos conversations ou tapez un nom : ce sera alors un lien à ce nom.</translation>
    </message>
    <message>
        <source>Propose a call</source>
        <translation>Proposer un appel</translation>
    </message>
    <message>
        <source>Propose a time. %1 accepts it, and the call is in both your planners.</source>
        <translation>Proposez une heure. %1 l'accepte, et l'appel figure dans vos deux agendas.</translation>
    </message>
    <message>
        <source>Send the proposal</source>
        <translation>Envoyer la proposition</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Their name</source>
        <translation>Son nom</translation>
    </message>
    <message>
        <source>This proposal is no longer open.</source>
        <translation>Cette proposition n'est plus ouverte.</translation>
    </message>
    <message>
        <source>This time has already passed.</source>
        <translation>Cette heure est déjà passée.</translation>
    </message>
    <message>
        <source>Time and length</source>
        <translation>Heure et durée</translation>
    </message>
    <message>
        <source>Waiting for the answer</source>
        <translation>En attente de la réponse</translation>
    </message>
    <message>
        <source>You already talk: plan the call in the planner.</source>
        <translation>Vous vous parlez déjà : planifiez l'appel dans l'agenda.</translation>
    </message>
    <message>
        <source>You have already proposed a time. Wait for the answer.</source>
        <translation>Vous avez déjà proposé une heure. Attendez la réponse.</translation>
    </message>
    <message>
        <source>You proposed a call</source>
        <translation>Vous avez proposé un appel</translation>
    </message>
</context>
</TS>
