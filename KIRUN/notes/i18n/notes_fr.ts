<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Default</name>
    <message>
        <source>Could not disconnect. Try again.</source>
        <translation>Impossible de déconnecter. Réessayez.</translation>
    </message>
    <message>
        <source>That code is not from your account. Open Conversations on %1 and scan again.</source>
        <translation>Ce code ne vient pas de votre compte. Ouvrez Conversations sur %1 et scannez à nouveau.</translation>
    </message>
    <message>
        <source>Could not connect. Try again.</source>
        <translation>Connexion impossible. Réessayez.</translation>
    </message>
    <message>
        <source>Connected: %1</source>
        <translation>Connecté : %1</translation>
    </message>
    <message>
        <source>Scan the code on %1: open Conversations in the browser.</source>
        <translation>Scannez le code sur %1 : ouvrez Conversations dans le navigateur.</translation>
    </message>
    <message>
        <source>Older messages can no longer be opened, here or in the browser. Start over?</source>
        <translation>Les anciens messages ne pourront plus être ouverts, ni ici ni dans le navigateur. Recommencer ?</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Connect this browser?</source>
        <translation>Connecter ce navigateur ?</translation>
    </message>
    <message>
        <source>Connect %1?</source>
        <translation>Connecter %1 ?</translation>
    </message>
    <message>
        <source>Connect a device</source>
        <translation>Connecter un appareil</translation>
    </message>
    <message>
        <source>Linked browsers</source>
        <translation>Navigateurs associés</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Your messages are kept with a key that is on another device. On %1 open Profile → Messages and enter this code:</source>
        <translation>Vos messages sont protégés par une clé qui se trouve sur un autre appareil. Sur %1, ouvrez Profil → Messages et saisissez ce code :</translation>
    </message>
    <message>
        <source>Show a code</source>
        <translation>Afficher un code</translation>
    </message>
    <message>
        <source>Messages are kept encrypted: only you and the person you write to can open them. An AI translates them, automatically. No person reads your messages.</source>
        <translation>Les messages sont conservés chiffrés : seuls vous et la personne à qui vous écrivez pouvez les ouvrir. Une IA les traduit automatiquement. Personne ne lit vos messages.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Enter the code shown in the browser</source>
        <translation>Saisissez le code affiché dans le navigateur</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
</context>
<context>
    <name>People</name>
    <message>
        <source>Messages from your other devices don't arrive here</source>
        <translation>Les messages de vos autres appareils n'arrivent pas ici</translation>
    </message>
    <message>
        <source>They are locked with a key that is on another device. Connect this one with a code: on %1 open Profile → Messages. Or start over with a new key.</source>
        <translation>Ils sont verrouillés par une clé qui se trouve sur un autre appareil. Connectez celui-ci avec un code : sur %1, ouvrez Profil → Messages. Ou recommencez avec une nouvelle clé.</translation>
    </message>
    <message>
        <source>Connect with a code</source>
        <translation>Connecter avec un code</translation>
    </message>
</context>
</TS>
