<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Default</name>
    <message>
        <source>This sign-in method is not set up yet.</source>
        <translation>Ce mode de connexion n’est pas encore configuré.</translation>
    </message>
    <message>
        <source>Apple did not return a sign-in token.</source>
        <translation>Apple n’a pas renvoyé de jeton de connexion.</translation>
    </message>
    <message>
        <source>The web browser could not be opened to sign in.</source>
        <translation>Impossible d’ouvrir le navigateur pour se connecter.</translation>
    </message>
    <message>
        <source>The sign-in could not receive Google's answer.</source>
        <translation>La connexion n’a pas pu recevoir la réponse de Google.</translation>
    </message>
    <message>
        <source>You can close this page and go back to KIRUN.</source>
        <translation>Vous pouvez fermer cette page et revenir à KIRUN.</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Continuer avec Apple</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Continuer avec Google</translation>
    </message>
    <message>
        <source>Continue with LinkedIn</source>
        <translation>Continuer avec LinkedIn</translation>
    </message>
    <message>
        <source>I accept the [terms of use](%1) and the [privacy policy](%2)</source>
        <translation>J’accepte les [conditions d’utilisation](%1) et la [politique de confidentialité](%2)</translation>
    </message>
    <message>
        <source>Sign-in failed. Please try again.</source>
        <translation>Échec de la connexion. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Invited to a conversation? Open the link from the invitation; no sign-in needed.</source>
        <translation>Invité à une conversation ? Ouvrez le lien de l’invitation ; aucune connexion n’est nécessaire.</translation>
    </message>
    <message>
        <source>Different languages.</source>
        <translation>Des langues différentes.</translation>
    </message>
    <message>
        <source>One conversation.</source>
        <translation>Une seule conversation.</translation>
    </message>
    <message>
        <source>Finish signing in in your browser.</source>
        <translation>Terminez la connexion dans votre navigateur.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
