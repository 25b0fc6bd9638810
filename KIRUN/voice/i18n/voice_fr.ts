<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Default</name>
    <message>
        <source>Delete recording</source>
        <translation>Supprimer l’enregistrement</translation>
    </message>
    <message>
        <source>‹ Slide left to cancel</source>
        <translation>‹ Glissez à gauche pour annuler</translation>
    </message>
    <message>
        <source>Translating and voicing…</source>
        <translation>Traduction et mise en voix…</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Envoi…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Play the translation</source>
        <translation>Lire la traduction</translation>
    </message>
    <message>
        <source>translated: %1</source>
        <translation>traduit : %1</translation>
    </message>
    <message>
        <source>original: %1</source>
        <translation>original : %1</translation>
    </message>
</context>
</TS>
