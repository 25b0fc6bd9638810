<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Default</name>
    <message>
        <source>The call has already started — it can no longer be moved or cancelled.</source>
        <translation>L’appel a déjà commencé — il ne peut plus être déplacé ni annulé.</translation>
    </message>
    <message>
        <source>The call is already cancelled.</source>
        <translation>L’appel est déjà annulé.</translation>
    </message>
    <message>
        <source>Pick a time in the future, no more than 90 days ahead.</source>
        <translation>Choisissez un moment à venir, dans 90 jours au plus.</translation>
    </message>
    <message>
        <source>This call is no longer there.</source>
        <translation>Cet appel n’existe plus.</translation>
    </message>
    <message>
        <source>Only the person who planned the call can change it.</source>
        <translation>Seule la personne qui a planifié l’appel peut le modifier.</translation>
    </message>
    <message>
        <source>No connection. Check the internet and try again.</source>
        <translation>Pas de connexion. Vérifiez Internet et réessayez.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Un problème est survenu. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>Guest</name>
    <message>
        <source>I accept the terms of use and the privacy policy</source>
        <translation>J’accepte les conditions d’utilisation et la politique de confidentialité</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Coché</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Non coché</translation>
    </message>
    <message>
        <source>I accept the [terms of use](%1) and the [privacy policy](%2)</source>
        <translation>J’accepte les [conditions d’utilisation](%1) et la [politique de confidentialité](%2)</translation>
    </message>
    <message>
        <source>Conversation ended</source>
        <translation>Conversation terminée</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Your conversation partner</source>
        <translation>Votre interlocuteur</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>durée</translation>
    </message>
    <message>
        <source>Nothing was recorded. The conversation has ended for both of you: this link no longer works, the next conversation needs a new one.</source>
        <translation>Rien n’a été enregistré. La conversation est terminée pour vous deux : ce lien ne fonctionne plus, la prochaine conversation en demandera un nouveau.</translation>
    </message>
    <message>
        <source>Nothing was recorded. This link works for 5 more minutes: you can go back into the conversation.</source>
        <translation>Rien n’a été enregistré. Ce lien fonctionne encore 5 minutes : vous pouvez revenir dans la conversation.</translation>
    </message>
    <message>
        <source>Call anyone yourself, each in their own language</source>
        <translation>Appelez qui vous voulez, chacun dans sa langue</translation>
    </message>
    <message>
        <source>12 languages, translation in a living voice</source>
        <translation>12 langues, traduction d’une voix vivante</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 invites you to a conversation</source>
        <translation>%1 vous invite à une conversation</translation>
    </message>
    <message>
        <source>Speaks %1 · no account is needed</source>
        <translation>Parle %1 · aucun compte nécessaire</translation>
    </message>
    <message>
        <source>Have an KIRUN account?</source>
        <translation>Vous avez un compte KIRUN ?</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Your language</source>
        <translation>Votre langue</translation>
    </message>
    <message>
        <source>No translation needed</source>
        <translation>Pas besoin de traduction</translation>
    </message>
    <message>
        <source>You and %1 speak the same language</source>
        <translation>Vous et %1 parlez la même langue</translation>
    </message>
    <message>
        <source>Who voices your translation</source>
        <translation>Qui prête sa voix à votre traduction</translation>
    </message>
    <message>
        <source>tap to listen</source>
        <translation>touchez pour écouter</translation>
    </message>
    <message>
        <source>Voice %1, listen</source>
        <translation>Voix %1, écouter</translation>
    </message>
    <message>
        <source>Room password</source>
        <translation>Mot de passe de la salle</translation>
    </message>
    <message>
        <source>Wrong password. Check it with %1.</source>
        <translation>Mot de passe incorrect. Vérifiez-le auprès de %1.</translation>
    </message>
    <message>
        <source>Allow %1 to keep the text of this conversation</source>
        <translation>Autoriser %1 à garder le texte de cette conversation</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Pas de connexion</translation>
    </message>
    <message>
        <source>Check the internet and try again.</source>
        <translation>Vérifiez Internet et réessayez.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Continue with LinkedIn</source>
        <translation>Continuer avec LinkedIn</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>Se connecter avec Apple</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Continuer avec Google</translation>
    </message>
    <message>
        <source>Your call</source>
        <translation>Votre appel</translation>
    </message>
    <message>
        <source>%1 invites you to talk</source>
        <translation>%1 vous invite à parler</translation>
    </message>
    <message>
        <source>Everyone speaks their own language — KIRUN translates by voice.</source>
        <translation>Chacun parle sa langue — KIRUN traduit à voix haute.</translation>
    </message>
    <message>
        <source>by your time</source>
        <translation>à votre heure</translation>
    </message>
    <message>
        <source>Join the conversation</source>
        <translation>Rejoindre la conversation</translation>
    </message>
    <message>
        <source>Which language will you speak?</source>
        <translation>Quelle langue parlerez-vous ?</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>Ajouter au calendrier</translation>
    </message>
    <message>
        <source>The call is in your planner</source>
        <translation>L’appel est dans votre agenda</translation>
    </message>
    <message>
        <source>Sign in with LinkedIn — this call will wait for you in the planner.</source>
        <translation>Connectez-vous avec LinkedIn — cet appel vous attendra dans l’agenda.</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Saisissez votre nom</translation>
    </message>
    <message>
        <source>Choose your language</source>
        <translation>Choisissez votre langue</translation>
    </message>
    <message>
        <source>Enter the room password</source>
        <translation>Saisissez le mot de passe de la salle</translation>
    </message>
    <message>
        <source>The organiser</source>
        <translation>L’organisateur</translation>
    </message>
    <message>
        <source>The room could not be read.</source>
        <translation>Impossible de lire la salle.</translation>
    </message>
    <message>
        <source>%1 · %2 will have %3</source>
        <translation>%1 · %2 aura %3</translation>
    </message>
    <message numerus="yes">
        <source>In %n days. Entry opens 10 minutes before the start.</source>
        <translation>
            <numerusform>Dans %n jour. L’entrée ouvre 10 minutes avant le début.</numerusform>
            <numerusform>Dans %n jours. L’entrée ouvre 10 minutes avant le début.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n hours. Entry opens 10 minutes before the start.</source>
        <translation>
            <numerusform>Dans %n heure. L’entrée ouvre 10 minutes avant le début.</numerusform>
            <numerusform>Dans %n heures. L’entrée ouvre 10 minutes avant le début.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n minutes. Entry opens 10 minutes before the start.</source>
        <translation>
            <numerusform>Dans %n minute. L’entrée ouvre 10 minutes avant le début.</numerusform>
            <numerusform>Dans %n minutes. L’entrée ouvre 10 minutes avant le début.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Will you come?</source>
        <translation>Serez-vous là ?</translation>
    </message>
    <message>
        <source>I'll come</source>
        <translation>Je viendrai</translation>
    </message>
    <message>
        <source>Can't make it</source>
        <translation>Je ne peux pas</translation>
    </message>
    <message>
        <source>The organiser knows. You can change your answer.</source>
        <translation>L’organisateur est informé. Vous pouvez modifier votre réponse.</translation>
    </message>
</context>
</TS>
