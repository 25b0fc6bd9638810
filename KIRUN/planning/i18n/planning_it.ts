<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Default</name>
    <message>
        <source>%1 has no KIRUN yet — send them the invitation</source>
        <translation>%1 non ha ancora KIRUN — invia l'invito</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 will see it by their clock: %2</source>
        <translation>%1 lo vedrà secondo il suo orario: %2</translation>
    </message>
    <message>
        <source>Another day</source>
        <translation>Un altro giorno</translation>
    </message>
    <message>
        <source>Call with translation</source>
        <translation>Chiamata con traduzione</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancel call</source>
        <translation>Annulla chiamata</translation>
    </message>
    <message>
        <source>Cancel the call?</source>
        <translation>Annullare la chiamata?</translation>
    </message>
    <message>
        <source>Create link</source>
        <translation>Crea link</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Join the conversation</source>
        <translation>Entra nella conversazione</translation>
    </message>
    <message>
        <source>Keep the call</source>
        <translation>Mantieni la chiamata</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Pianifica</translation>
    </message>
    <message>
        <source>Text language: %1</source>
        <translation>Lingua del testo: %1</translation>
    </message>
    <message>
        <source>The link will stop working.</source>
        <translation>Il link smetterà di funzionare.</translation>
    </message>
    <message>
        <source>The other person will see it by their own clock</source>
        <translation>L'altra persona lo vedrà secondo il proprio orario</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>With whom</source>
        <translation>Con chi</translation>
    </message>
    <message>
        <source>by your time</source>
        <translation>secondo il tuo orario</translation>
    </message>
    <message>
        <source>in KIRUN</source>
        <translation>su KIRUN</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>%1 proposes a call</source>
        <translation>%1 propone una chiamata</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Choose a time ahead.</source>
        <translation>Scegli un orario futuro.</translation>
    </message>
    <message>
        <source>In KIRUN</source>
        <translation>Su KIRUN</translation>
    </message>
    <message>
        <source>In your conversations</source>
        <translation>Nelle tue conversazioni</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Name or @nickname</source>
        <translation>Nome o @nickname</translation>
    </message>
    <message>
        <source>Pick someone from Conversations or type a name: then it is a link with that name.</source>
        <translation>Scegli qualcuno dalle conversazioni o scrivi un nome: sarà un link con quel nome.</translation>
    </message>
    <message>
        <source>Propose a call</source>
        <translation>Proponi una chiamata</translation>
    </message>
    <message>
        <source>Propose a time. %1 accepts it, and the call is in both your planners.</source>
        <translation>Proponi un orario. %1 lo accetta e la chiamata è nelle agende di entrambi.</translation>
    </message>
    <message>
        <source>Send the proposal</source>
        <translation>Invia la proposta</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Ritira</translation>
    </message>
    <message>
        <source>Their name</source>
        <translation>Il suo nome</translation>
    </message>
    <message>
        <source>This proposal is no longer open.</source>
        <translation>Questa proposta non è più aperta.</translation>
    </message>
    <message>
        <source>This time has already passed.</source>
        <translation>Questo orario è già passato.</translation>
    </message>
    <message>
        <source>Time and length</source>
        <translation>Ora e durata</translation>
    </message>
    <message>
        <source>Waiting for the answer</source>
        <translation>In attesa della risposta</translation>
    </message>
    <message>
        <source>You already talk: plan the call in the planner.</source>
        <translation>Vi parlate già: pianifica la chiamata nell'agenda.</translation>
    </message>
    <message>
        <source>You have already proposed a time. Wait for the answer.</source>
        <translation>Hai già proposto un orario. Attendi la risposta.</translation>
    </message>
    <message>
        <source>You proposed a call</source>
        <translation>Hai proposto una chiamata</translation>
    </message>
</context>
</TS>
