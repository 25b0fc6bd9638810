<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>APIError</name>
    <message>
        <source>No connection. Check the internet and try again.</source>
        <translation>Pas de connexion. Vérifiez Internet et réessayez.</translation>
    </message>
    <message>
        <source>Sign-in failed. Please try again.</source>
        <translation>La connexion a échoué. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The secure storage is locked or unavailable. Unlock your keyring and try again.</source>
        <translation>Le stockage sécurisé est verrouillé ou indisponible. Déverrouillez votre trousseau et réessayez.</translation>
    </message>
    <message>
        <source>The service's answer could not be read. Please try again later.</source>
        <translation>La réponse du service n’a pas pu être lue. Réessaie plus tard.</translation>
    </message>
    <message>
        <source>The connection was lost before the service answered: this may not have been done.</source>
        <translation>La connexion a été perdue avant la réponse du service : ce n’est peut-être pas fait.</translation>
    </message>
</context>
<context>
    <name>CallModel</name>
    <message>
        <source>The operation could not be completed.</source>
        <translation>L’opération n’a pas pu aboutir.</translation>
    </message>
</context>
<context>
    <name>CallRow</name>
    <message>
        <source>No transcript kept</source>
        <translation>Aucun texte conservé</translation>
    </message>
</context>
<context>
    <name>Default</name>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Une erreur s’est produite. Veuillez réessayer.</translation>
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
        <source>Apple did not return a sign-in token.</source>
        <translation>Apple n’a pas renvoyé de jeton de connexion.</translation>
    </message>
    <message>
        <source>Sign-in failed. Please try again.</source>
        <translation>La connexion a échoué. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The sign-in could not receive Google's answer.</source>
        <translation>La réponse de Google pour la connexion n’a pas pu être reçue.</translation>
    </message>
    <message>
        <source>The web browser could not be opened to sign in.</source>
        <translation>Le navigateur n’a pas pu être ouvert pour la connexion.</translation>
    </message>
    <message>
        <source>This sign-in method is not set up yet.</source>
        <translation>Ce mode de connexion n’est pas encore configuré.</translation>
    </message>
    <message>
        <source>You can close this page and go back to KIRUN.</source>
        <translation>Vous pouvez fermer cette page et revenir à KIRUN.</translation>
    </message>
    <message>
        <source>Microphone access is off</source>
        <translation>L’accès au micro est désactivé</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
</context>
<context>
    <name>LiveKitRoom</name>
    <message>
        <source>Could not connect to the call's media server.</source>
        <translation>Impossible de se connecter au serveur multimédia de l’appel.</translation>
    </message>
    <message>
        <source>The microphone cannot be switched on before the call is connected.</source>
        <translation>Le micro ne peut pas être activé avant que l’appel soit connecté.</translation>
    </message>
    <message>
        <source>The microphone could not be switched on.</source>
        <translation>Le micro n’a pas pu être activé.</translation>
    </message>
    <message>
        <source>The call's media server refused this call.</source>
        <translation>Le serveur multimédia de l’appel a refusé cet appel.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Calls</source>
        <translation>Appels</translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation>Conversations</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Espaces</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Langue de l’interface</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Call link %1</source>
        <translation>Lien d’appel %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>New message</source>
        <translation>Nouveau message</translation>
    </message>
    <message>
        <source>New call proposal</source>
        <translation>Nouvelle proposition d’appel</translation>
    </message>
    <message>
        <source>New message request</source>
        <translation>Nouvelle demande de message</translation>
    </message>
    <message>
        <source>Your call proposal was accepted</source>
        <translation>Votre proposition d’appel a été acceptée</translation>
    </message>
    <message>
        <source>A call was planned</source>
        <translation>Un appel a été planifié</translation>
    </message>
    <message>
        <source>A planned call was moved</source>
        <translation>Un appel planifié a été déplacé</translation>
    </message>
    <message>
        <source>A planned call was cancelled</source>
        <translation>Un appel planifié a été annulé</translation>
    </message>
    <message>
        <source>A call starts soon</source>
        <translation>Un appel commence bientôt</translation>
    </message>
</context>
<context>
    <name>PersonCalls</name>
    <message>
        <source>Calls</source>
        <translation>Appels</translation>
    </message>
    <message>
        <source>Show all %1</source>
        <translation>Afficher les %1</translation>
    </message>
</context>
<context>
    <name>kirun::room</name>
    <message>
        <source>The media room library cannot be loaded.</source>
        <translation>La bibliothèque de salle multimédia ne peut pas être chargée.</translation>
    </message>
    <message>
        <source>The media room library is damaged: it lacks functions the app needs.</source>
        <translation>La bibliothèque de salle multimédia est endommagée : il lui manque des fonctions nécessaires à l’app.</translation>
    </message>
    <message>
        <source>The media room library is missing. Run scripts/setup to install it.</source>
        <translation>La bibliothèque de salle multimédia est absente. Lancez scripts/setup pour l’installer.</translation>
    </message>
    <message>
        <source>The media room library is version %1, but this build needs %2. Run scripts/setup.</source>
        <translation>La bibliothèque de salle multimédia est en version %1, mais cette version de l’app requiert %2. Lancez scripts/setup.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnue</translation>
    </message>
</context>
</TS>
