<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Default</name>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>Female voice</source>
        <translation>Voix féminine</translation>
    </message>
    <message>
        <source>Male voice</source>
        <translation>Voix masculine</translation>
    </message>
    <message>
        <source>Voice %1, listen</source>
        <translation>Voix %1, écouter</translation>
    </message>
    <message>
        <source>A few words about you or your work</source>
        <translation>Quelques mots sur vous ou votre travail</translation>
    </message>
    <message>
        <source>B</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
</context>
</TS>
