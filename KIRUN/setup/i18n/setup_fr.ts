<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Default</name>
    <message>
        <source>Enter your name</source>
        <translation>Saisissez votre nom</translation>
    </message>
    <message>
        <source>Choose your language</source>
        <translation>Choisissez votre langue</translation>
    </message>
    <message>
        <source>Choose a voice</source>
        <translation>Choisissez une voix</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Step 2 of 2</source>
        <translation>Étape 2 sur 2</translation>
    </message>
    <message>
        <source>Almost done</source>
        <translation>Presque terminé</translation>
    </message>
    <message>
        <source>Choose the language you speak and the voice people will hear in your translation.</source>
        <translation>Choisissez la langue que vous parlez et la voix avec laquelle on entendra votre traduction.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Edit name</source>
        <translation>Modifier le nom</translation>
    </message>
    <message>
        <source>I speak</source>
        <translation>Je parle</translation>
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
        <source>Your partner will hear you in this voice, in their own language.</source>
        <translation>Votre interlocuteur vous entendra avec cette voix, dans sa propre langue.</translation>
    </message>
    <message>
        <source>You can change your language and voice in your profile at any time.</source>
        <translation>Vous pouvez changer de langue et de voix à tout moment dans votre profil.</translation>
    </message>
    <message>
        <source>This LinkedIn is already linked to another KIRUN account.</source>
        <translation>Ce LinkedIn est déjà associé à un autre compte KIRUN.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Language and voice</source>
        <translation>Langue et voix</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>I speak</source>
        <translation>Je parle</translation>
    </message>
    <message>
        <source>Who voices my translation</source>
        <translation>Qui prête sa voix à ma traduction</translation>
    </message>
    <message>
        <source>This is how the other person hears you in translation. Click a translator to listen.</source>
        <translation>C’est ainsi que l’autre personne vous entend en traduction. Cliquez sur un traducteur pour l’écouter.</translation>
    </message>
    <message>
        <source>Conversation text</source>
        <translation>Texte des conversations</translation>
    </message>
    <message>
        <source>Keep call transcripts</source>
        <translation>Conserver les transcriptions des appels</translation>
    </message>
    <message>
        <source>Only when the other person allows it too. Kept on your devices, encrypted; the server cannot read it.</source>
        <translation>Seulement si l’autre personne l’autorise aussi. Conservé chiffré sur vos appareils ; le serveur ne peut pas le lire.</translation>
    </message>
    <message>
        <source>Sign out of the account</source>
        <translation>Se déconnecter du compte</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Supprimer le compte</translation>
    </message>
    <message>
        <source>Deleting erases the profile, people and history.</source>
        <translation>La suppression efface le profil, les contacts et l’historique.</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>Conditions d’utilisation</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>Delete the account forever?</source>
        <translation>Supprimer le compte définitivement ?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete forever</source>
        <translation>Supprimer définitivement</translation>
    </message>
    <message>
        <source>Sign-ins</source>
        <translation>Connexions</translation>
    </message>
    <message>
        <source>You can link several sign-ins to one account. If one stops working, sign in with another: each leads to the same account, with the same people and history.</source>
        <translation>Vous pouvez associer plusieurs connexions à un compte. Si l’une ne fonctionne plus, connectez-vous avec une autre : toutes mènent au même compte, avec les mêmes contacts et le même historique.</translation>
    </message>
    <message>
        <source>This device signed in with %1</source>
        <translation>Cet appareil s’est connecté avec %1</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>Associé</translation>
    </message>
    <message>
        <source>Not linked</source>
        <translation>Non associé</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Associer</translation>
    </message>
</context>
</TS>
