<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Default</name>
    <message>
        <source>%1 has no KIRUN yet — send them the invitation</source>
        <translation>%1 ainda não tem KIRUN — envie o convite</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 will see it by their clock: %2</source>
        <translation>%1 verá pelo próprio relógio: %2</translation>
    </message>
    <message>
        <source>Another day</source>
        <translation>Outro dia</translation>
    </message>
    <message>
        <source>Call with translation</source>
        <translation>Chamada com tradução</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel call</source>
        <translation>Cancelar chamada</translation>
    </message>
    <message>
        <source>Cancel the call?</source>
        <translation>Cancelar a chamada?</translation>
    </message>
    <message>
        <source>Create link</source>
        <translation>Criar link</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Join the conversation</source>
        <translation>Entrar na conversa</translation>
    </message>
    <message>
        <source>Keep the call</source>
        <translation>Manter a chamada</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Agendar</translation>
    </message>
    <message>
        <source>Text language: %1</source>
        <translation>Idioma do texto: %1</translation>
    </message>
    <message>
        <source>The link will stop working.</source>
        <translation>O link deixará de funcionar.</translation>
    </message>
    <message>
        <source>The other person will see it by their own clock</source>
        <translation>A outra pessoa verá pelo próprio relógio</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>With whom</source>
        <translation>Com quem</translation>
    </message>
    <message>
        <source>by your time</source>
        <translation>no seu horário</translation>
    </message>
    <message>
        <source>in KIRUN</source>
        <translation>no KIRUN</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>%1 proposes a call</source>
        <translation>%1 propõe uma chamada</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Choose a time ahead.</source>
        <translation>Escolha um horário futuro.</translation>
    </message>
    <message>
        <source>In KIRUN</source>
        <translation>No KIRUN</translation>
    </message>
    <message>
        <source>In your conversations</source>
        <translation>Nas suas conversas</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Name or @nickname</source>
        <translation>Nome ou @apelido</translation>
    </message>
    <message>
        <source>Pick someone from Conversations or type a name: then it is a link with that name.</source>
        <translation>Escolha alguém das conversas ou digite um nome: então será um link com esse nome.</translation>
    </message>
    <message>
        <source>Propose a call</source>
        <translation>Propor uma chamada</translation>
    </message>
    <message>
        <source>Propose a time. %1 accepts it, and the call is in both your planners.</source>
        <translation>Proponha um horário. %1 aceita, e a chamada fica na agenda de vocês dois.</translation>
    </message>
    <message>
        <source>Send the proposal</source>
        <translation>Enviar a proposta</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Retirar</translation>
    </message>
    <message>
        <source>Their name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>This proposal is no longer open.</source>
        <translation>Esta proposta não está mais aberta.</translation>
    </message>
    <message>
        <source>This time has already passed.</source>
        <translation>Este horário já passou.</translation>
    </message>
    <message>
        <source>Time and length</source>
        <translation>Hora e duração</translation>
    </message>
    <message>
        <source>Waiting for the answer</source>
        <translation>Aguardando a resposta</translation>
    </message>
    <message>
        <source>You already talk: plan the call in the planner.</source>
        <translation>Vocês já conversam: agende a chamada na agenda.</translation>
    </message>
    <message>
        <source>You have already proposed a time. Wait for the answer.</source>
        <translation>Você já propôs um horário. Aguarde a resposta.</translation>
    </message>
    <message>
        <source>You proposed a call</source>
        <translation>Você propôs uma chamada</translation>
    </message>
</context>
</TS>
