<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Default</name>
    <message>
        <source>Your calendar</source>
        <translation>Votre agenda</translation>
    </message>
    <message>
        <source>The calendar is not answering right now. Try again later.</source>
        <translation>L’agenda ne répond pas pour le moment. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>You already have something at this time</source>
        <translation>Vous avez déjà quelque chose à cette heure-là</translation>
    </message>
    <message>
        <source>Your calendar is free this day</source>
        <translation>Votre agenda est libre ce jour-là</translation>
    </message>
    <message>
        <source>Busy %1–%2</source>
        <translation>Occupé %1–%2</translation>
    </message>
    <message>
        <source>Free %1–%2</source>
        <translation>Libre %1–%2</translation>
    </message>
    <message>
        <source>Show my calendar</source>
        <translation>Afficher mon agenda</translation>
    </message>
    <message>
        <source>Only busy or free, no meeting titles</source>
        <translation>Seulement occupé ou libre, sans titre de réunion</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Google Calendar</source>
        <translation>Google Agenda</translation>
    </message>
    <message>
        <source>When you plan a call it shows when you are busy, but not the names of meetings.</source>
        <translation>Quand vous planifiez un appel, il montre quand vous êtes occupé, mais pas le nom des réunions.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Connect Google Calendar</source>
        <translation>Connecter Google Agenda</translation>
    </message>
    <message>
        <source>It can’t be connected right now. Try again later.</source>
        <translation>La connexion est impossible pour le moment. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>Without Google, KIRUN’s own calendar stays: all your calls are in it.</source>
        <translation>Sans Google, l’agenda de KIRUN reste : tous vos appels y sont.</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Tick calendar access in Google, otherwise it will not show.</source>
        <translation>Cochez l’accès à l’agenda dans Google, sinon il ne s’affichera pas.</translation>
    </message>
    <message>
        <source>Could not connect the calendar. Try again.</source>
        <translation>Impossible de connecter l’agenda. Réessayez.</translation>
    </message>
</context>
</TS>
