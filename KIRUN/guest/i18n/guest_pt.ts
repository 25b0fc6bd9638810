<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Default</name>
    <message>
        <source>The call has already started — it can no longer be moved or cancelled.</source>
        <translation>A chamada já começou — já não pode ser movida nem cancelada.</translation>
    </message>
    <message>
        <source>The call is already cancelled.</source>
        <translation>A chamada já foi cancelada.</translation>
    </message>
    <message>
        <source>Pick a time in the future, no more than 90 days ahead.</source>
        <translation>Escolha uma hora no futuro, no máximo daqui a 90 dias.</translation>
    </message>
    <message>
        <source>This call is no longer there.</source>
        <translation>Esta chamada já não existe.</translation>
    </message>
    <message>
        <source>Only the person who planned the call can change it.</source>
        <translation>Só quem marcou a chamada a pode alterar.</translation>
    </message>
    <message>
        <source>No connection. Check the internet and try again.</source>
        <translation>Sem ligação. Verifique a internet e tente novamente.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Algo correu mal. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>Guest</name>
    <message>
        <source>I accept the terms of use and the privacy policy</source>
        <translation>Aceito os termos de utilização e a política de privacidade</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Marcado</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Não marcado</translation>
    </message>
    <message>
        <source>I accept the [terms of use](%1) and the [privacy policy](%2)</source>
        <translation>Aceito os [termos de utilização](%1) e a [política de privacidade](%2)</translation>
    </message>
    <message>
        <source>Conversation ended</source>
        <translation>Conversa terminada</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Your conversation partner</source>
        <translation>O seu interlocutor</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>duração</translation>
    </message>
    <message>
        <source>Nothing was recorded. The conversation has ended for both of you: this link no longer works, the next conversation needs a new one.</source>
        <translation>Nada foi gravado. A conversa terminou para os dois: este link já não funciona, a próxima conversa precisa de um novo.</translation>
    </message>
    <message>
        <source>Nothing was recorded. This link works for 5 more minutes: you can go back into the conversation.</source>
        <translation>Nada foi gravado. Este link funciona por mais 5 minutos: pode voltar à conversa.</translation>
    </message>
    <message>
        <source>Call anyone yourself, each in their own language</source>
        <translation>Ligue a quem quiser, cada um na sua língua</translation>
    </message>
    <message>
        <source>12 languages, translation in a living voice</source>
        <translation>12 línguas, tradução numa voz viva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 invites you to a conversation</source>
        <translation>%1 convida-o para uma conversa</translation>
    </message>
    <message>
        <source>Speaks %1 · no account is needed</source>
        <translation>Fala %1 · não é preciso conta</translation>
    </message>
    <message>
        <source>Have an KIRUN account?</source>
        <translation>Tem uma conta KIRUN?</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>O seu nome</translation>
    </message>
    <message>
        <source>Your language</source>
        <translation>A sua língua</translation>
    </message>
    <message>
        <source>No translation needed</source>
        <translation>Não é preciso tradução</translation>
    </message>
    <message>
        <source>You and %1 speak the same language</source>
        <translation>Você e %1 falam a mesma língua</translation>
    </message>
    <message>
        <source>Who voices your translation</source>
        <translation>Quem dá voz à sua tradução</translation>
    </message>
    <message>
        <source>tap to listen</source>
        <translation>toque para ouvir</translation>
    </message>
    <message>
        <source>Voice %1, listen</source>
        <translation>Voz %1, ouvir</translation>
    </message>
    <message>
        <source>Room password</source>
        <translation>Palavra-passe da sala</translation>
    </message>
    <message>
        <source>Wrong password. Check it with %1.</source>
        <translation>Palavra-passe errada. Confirme com %1.</translation>
    </message>
    <message>
        <source>Allow %1 to keep the text of this conversation</source>
        <translation>Permitir que %1 guarde o texto desta conversa</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Sem ligação</translation>
    </message>
    <message>
        <source>Check the internet and try again.</source>
        <translation>Verifique a internet e tente novamente.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Continue with LinkedIn</source>
        <translation>Continuar com o LinkedIn</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>Iniciar sessão com a Apple</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Continuar com o Google</translation>
    </message>
    <message>
        <source>Your call</source>
        <translation>A sua chamada</translation>
    </message>
    <message>
        <source>%1 invites you to talk</source>
        <translation>%1 convida-o para conversar</translation>
    </message>
    <message>
        <source>Everyone speaks their own language — KIRUN translates by voice.</source>
        <translation>Cada um fala a sua língua — o KIRUN traduz por voz.</translation>
    </message>
    <message>
        <source>by your time</source>
        <translation>no seu horário</translation>
    </message>
    <message>
        <source>Join the conversation</source>
        <translation>Entrar na conversa</translation>
    </message>
    <message>
        <source>Which language will you speak?</source>
        <translation>Que língua vai falar?</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>Adicionar ao calendário</translation>
    </message>
    <message>
        <source>The call is in your planner</source>
        <translation>A chamada está na sua agenda</translation>
    </message>
    <message>
        <source>Sign in with LinkedIn — this call will wait for you in the planner.</source>
        <translation>Inicie sessão com o LinkedIn — esta chamada vai esperar por si na agenda.</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Introduza o seu nome</translation>
    </message>
    <message>
        <source>Choose your language</source>
        <translation>Escolha a sua língua</translation>
    </message>
    <message>
        <source>Enter the room password</source>
        <translation>Introduza a palavra-passe da sala</translation>
    </message>
    <message>
        <source>The organiser</source>
        <translation>O organizador</translation>
    </message>
    <message>
        <source>The room could not be read.</source>
        <translation>Não foi possível ler a sala.</translation>
    </message>
    <message>
        <source>%1 · %2 will have %3</source>
        <translation>%1 · %2 terá %3</translation>
    </message>
    <message numerus="yes">
        <source>In %n days. Entry opens 10 minutes before the start.</source>
        <translation>
            <numerusform>Daqui a %n dia. A entrada abre 10 minutos antes do início.</numerusform>
            <numerusform>Daqui a %n dias. A entrada abre 10 minutos antes do início.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n hours. Entry opens 10 minutes before the start.</source>
        <translation>
            <numerusform>Daqui a %n hora. A entrada abre 10 minutos antes do início.</numerusform>
            <numerusform>Daqui a %n horas. A entrada abre 10 minutos antes do início.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n minutes. Entry opens 10 minutes before the start.</source>
        <translation>
            <numerusform>Daqui a %n minuto. A entrada abre 10 minutos antes do início.</numerusform>
            <numerusform>Daqui a %n minutos. A entrada abre 10 minutos antes do início.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Will you come?</source>
        <translation>Vai comparecer?</translation>
    </message>
    <message>
        <source>I'll come</source>
        <translation>Vou</translation>
    </message>
    <message>
        <source>Can't make it</source>
        <translation>Não posso</translation>
    </message>
    <message>
        <source>The organiser knows. You can change your answer.</source>
        <translation>O organizador já sabe. Pode alterar a sua resposta.</translation>
    </message>
</context>
</TS>
