<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Default</name>
    <message>
        <source>without KIRUN</source>
        <translation>sem KIRUN</translation>
    </message>
    <message>
        <source>You: voice message</source>
        <translation>Você: mensagem de voz</translation>
    </message>
    <message>
        <source>You: %1</source>
        <translation>Você: %1</translation>
    </message>
    <message>
        <source>You've sent 3 messages. Wait for %1 to answer.</source>
        <translation>Você enviou 3 mensagens. Espere %1 responder.</translation>
    </message>
    <message>
        <source>You scheduled a call: %1</source>
        <translation>Você agendou uma chamada: %1</translation>
    </message>
    <message>
        <source>You called</source>
        <translation>Você ligou</translation>
    </message>
    <message>
        <source>Write in your language</source>
        <translation>Escreva no seu idioma</translation>
    </message>
    <message>
        <source>When they sign up, you can write to each other here. Until then, invite them with a link — in any messenger.</source>
        <translation>Quando a pessoa se cadastrar, vocês poderão conversar aqui. Até lá, convide com um link — em qualquer mensageiro.</translation>
    </message>
    <message>
        <source>Voice messages and calls open once %1 answers.</source>
        <translation>Mensagens de voz e chamadas ficam disponíveis quando %1 responder.</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Mensagem de voz</translation>
    </message>
    <message>
        <source>Until %1 answers, you can send up to 3 messages. Voice messages and calls open after the answer.</source>
        <translation>Até %1 responder, você pode enviar até 3 mensagens. Mensagens de voz e chamadas ficam disponíveis após a resposta.</translation>
    </message>
    <message>
        <source>They wrote to you for the first time. Answer and they join your people; decline and they won't know.</source>
        <translation>Escreveram para você pela primeira vez. Responda e eles entram para as suas pessoas; recuse e não saberão.</translation>
    </message>
    <message>
        <source>They will not be able to write to you or call you, and leave My people.</source>
        <translation>A pessoa não poderá escrever nem ligar para você e sairá de Minhas pessoas.</translation>
    </message>
    <message>
        <source>No requests</source>
        <translation>Nenhuma solicitação</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Recusar</translation>
    </message>
    <message>
        <source>Conversation %1 · %2 min</source>
        <translation>Conversa %1 · %2 min</translation>
    </message>
    <message>
        <source>Block %1?</source>
        <translation>Bloquear %1?</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Answer and they join your people. Decline and they won't know.</source>
        <translation>Responda e a pessoa entra para as suas pessoas. Recuse e ela não saberá.</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Responder</translation>
    </message>
    <message>
        <source>%1 wrote to you for the first time</source>
        <translation>%1 escreveu para você pela primeira vez</translation>
    </message>
    <message>
        <source>%1 wants to talk</source>
        <translation>%1 quer conversar</translation>
    </message>
    <message>
        <source>%1 reads it in theirs, and their replies reach you in yours.</source>
        <translation>%1 lê no idioma dele, e as respostas chegam a você no seu.</translation>
    </message>
    <message>
        <source>%1 has no KIRUN yet</source>
        <translation>%1 ainda não tem o KIRUN</translation>
    </message>
    <message>
        <source>%1 can't receive your messages now.</source>
        <translation>%1 não pode receber suas mensagens agora.</translation>
    </message>
    <message>
        <source>%1 accepts messages only from people they know.</source>
        <translation>%1 só aceita mensagens de pessoas que conhece.</translation>
    </message>
    <message>
        <source>This may not have been sent. If it was, it will show here soon.</source>
        <translation>Isto pode não ter sido enviado. Se foi, aparecerá aqui em breve.</translation>
    </message>
    <message>
        <source>Sent, but the disk is full: this device could not keep it.</source>
        <translation>Enviado, mas o disco está cheio: este dispositivo não conseguiu guardá-lo.</translation>
    </message>
    <message>
        <source>Sent, but this device could not keep it.</source>
        <translation>Enviado, mas este dispositivo não conseguiu guardá-lo.</translation>
    </message>
</context>
<context>
    <name>LinkedIn</name>
    <message>
        <source>My LinkedIn contacts</source>
        <translation>Meus contatos do LinkedIn</translation>
    </message>
    <message>
        <source>Keep your network in KIRUN: free, only you see it</source>
        <translation>Mantenha sua rede no KIRUN: grátis, só você vê</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Schedule a call</source>
        <translation>Agendar uma chamada</translation>
    </message>
    <message>
        <source>Find a person, language or @nick</source>
        <translation>Busque uma pessoa, idioma ou @apelido</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>Solicitações</translation>
    </message>
    <message>
        <source>Nobody found. Change the search.</source>
        <translation>Ninguém encontrado. Altere a busca.</translation>
    </message>
    <message>
        <source>New messages</source>
        <translation>Novas mensagens</translation>
    </message>
    <message>
        <source>Invite someone</source>
        <translation>Convide alguém</translation>
    </message>
    <message>
        <source>Choose a conversation</source>
        <translation>Escolha uma conversa</translation>
    </message>
</context>
<context>
    <name>People</name>
    <message>
        <source>to %1</source>
        <translation>para %1</translation>
    </message>
    <message>
        <source>You → business page</source>
        <translation>Você → página comercial</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>Desarquivar</translation>
    </message>
    <message>
        <source>They joined a call by your link and have no app yet: you can invite them again, but not write.</source>
        <translation>Entraram em uma chamada pelo seu link e ainda não têm o app: você pode convidá-los de novo, mas não escrever.</translation>
    </message>
    <message>
        <source>The messages go from your devices. Calls stay in the history.</source>
        <translation>As mensagens saem dos seus dispositivos. As chamadas ficam no histórico.</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Remover da lista</translation>
    </message>
    <message>
        <source>Personal chat</source>
        <translation>Conversa pessoal</translation>
    </message>
    <message>
        <source>Guests without KIRUN</source>
        <translation>Convidados sem KIRUN</translation>
    </message>
    <message>
        <source>Delete the chat with %1?</source>
        <translation>Apagar a conversa com %1?</translation>
    </message>
    <message>
        <source>Delete for me and %1</source>
        <translation>Apagar para mim e para %1</translation>
    </message>
    <message>
        <source>Delete for me</source>
        <translation>Apagar para mim</translation>
    </message>
    <message>
        <source>Delete chat</source>
        <translation>Apagar conversa</translation>
    </message>
    <message>
        <source>Back to conversations</source>
        <translation>Voltar às conversas</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arquivo</translation>
    </message>
</context>
</TS>
