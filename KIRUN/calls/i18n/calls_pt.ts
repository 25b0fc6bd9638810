<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Default</name>
    <message>
        <source>Just a link</source>
        <translation>Só um link</translation>
    </message>
    <message>
        <source>Call scheduled</source>
        <translation>Chamada agendada</translation>
    </message>
    <message>
        <source>Link is ready</source>
        <translation>O link está pronto</translation>
    </message>
    <message>
        <source>their time %1</source>
        <translation>hora deles %1</translation>
    </message>
    <message>
        <source>The call is in %1's planner too. We will remind you both 10 minutes before.</source>
        <translation>A chamada também está na agenda de %1. Vamos lembrar vocês dois 10 minutos antes.</translation>
    </message>
    <message>
        <source>Let's talk in KIRUN, with live translation</source>
        <translation>Vamos conversar no KIRUN, com tradução ao vivo</translation>
    </message>
    <message>
        <source>No calls planned yet.</source>
        <translation>Nenhuma chamada agendada ainda.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Schedule a call</source>
        <translation>Agendar uma chamada</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartilhar</translation>
    </message>
    <message>
        <source>Send invitation</source>
        <translation>Enviar convite</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>The link starts letting people in 10 minutes before the start. We will remind you with a push.</source>
        <translation>O link deixa entrar 10 minutos antes do início. Vamos lembrar você com uma notificação.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>in %1 min</source>
        <translation>em %1 min</translation>
    </message>
    <message>
        <source>already started</source>
        <translation>já começou</translation>
    </message>
    <message>
        <source>for them %1</source>
        <translation>para eles %1</translation>
    </message>
    <message>
        <source>in KIRUN</source>
        <translation>no KIRUN</translation>
    </message>
    <message>
        <source>without KIRUN</source>
        <translation>sem KIRUN</translation>
    </message>
    <message>
        <source>%1 invites you to talk with live translation: %2 (%3). Everyone speaks their own language.</source>
        <translation>%1 convida você para conversar com tradução ao vivo: %2 (%3). Cada um fala o seu próprio idioma.</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Next call</source>
        <translation>Próxima chamada</translation>
    </message>
    <message>
        <source>Link to the call</source>
        <translation>Link da chamada</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Ocupado</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Link copiado</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Will come</source>
        <translation>Vai vir</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mês anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Próximo mês</translation>
    </message>
    <message>
        <source>Change the call</source>
        <translation>Alterar a chamada</translation>
    </message>
    <message>
        <source>Previous days</source>
        <translation>Dias anteriores</translation>
    </message>
    <message>
        <source>Next days</source>
        <translation>Próximos dias</translation>
    </message>
</context>
</TS>
