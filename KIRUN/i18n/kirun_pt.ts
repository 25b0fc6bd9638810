<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>APIError</name>
    <message>
        <source>No connection. Check the internet and try again.</source>
        <translation>Sem conexão. Verifique a internet e tente novamente.</translation>
    </message>
    <message>
        <source>Sign-in failed. Please try again.</source>
        <translation>Falha ao entrar. Tente novamente.</translation>
    </message>
    <message>
        <source>The secure storage is locked or unavailable. Unlock your keyring and try again.</source>
        <translation>O armazenamento seguro está bloqueado ou indisponível. Desbloqueie seu chaveiro e tente novamente.</translation>
    </message>
    <message>
        <source>The service's answer could not be read. Please try again later.</source>
        <translation>Não foi possível ler a resposta do serviço. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>The connection was lost before the service answered: this may not have been done.</source>
        <translation>A conexão caiu antes da resposta do serviço: isto pode não ter sido feito.</translation>
    </message>
</context>
<context>
    <name>CallModel</name>
    <message>
        <source>The operation could not be completed.</source>
        <translation>Não foi possível concluir a operação.</translation>
    </message>
</context>
<context>
    <name>CallRow</name>
    <message>
        <source>No transcript kept</source>
        <translation>Nenhum texto guardado</translation>
    </message>
</context>
<context>
    <name>Default</name>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Algo deu errado. Tente novamente.</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Sem conexão</translation>
    </message>
    <message>
        <source>Check the internet and try again.</source>
        <translation>Verifique a internet e tente novamente.</translation>
    </message>
    <message>
        <source>Apple did not return a sign-in token.</source>
        <translation>A Apple não devolveu um token de login.</translation>
    </message>
    <message>
        <source>Sign-in failed. Please try again.</source>
        <translation>Falha ao entrar. Tente novamente.</translation>
    </message>
    <message>
        <source>The sign-in could not receive Google's answer.</source>
        <translation>Não foi possível receber a resposta do Google para entrar.</translation>
    </message>
    <message>
        <source>The web browser could not be opened to sign in.</source>
        <translation>Não foi possível abrir o navegador para entrar.</translation>
    </message>
    <message>
        <source>This sign-in method is not set up yet.</source>
        <translation>Este método de login ainda não está configurado.</translation>
    </message>
    <message>
        <source>You can close this page and go back to KIRUN.</source>
        <translation>Você pode fechar esta página e voltar ao KIRUN.</translation>
    </message>
    <message>
        <source>Microphone access is off</source>
        <translation>O acesso ao microfone está desativado</translation>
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
        <translation>Não foi possível conectar ao servidor de mídia da chamada.</translation>
    </message>
    <message>
        <source>The microphone cannot be switched on before the call is connected.</source>
        <translation>O microfone não pode ser ligado antes de a chamada se conectar.</translation>
    </message>
    <message>
        <source>The microphone could not be switched on.</source>
        <translation>Não foi possível ligar o microfone.</translation>
    </message>
    <message>
        <source>The call's media server refused this call.</source>
        <translation>O servidor de mídia da chamada recusou esta chamada.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Calls</source>
        <translation>Chamadas</translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation>Conversas</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Espaços</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Idioma da interface</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Call link %1</source>
        <translation>Link da chamada %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>New message</source>
        <translation>Nova mensagem</translation>
    </message>
    <message>
        <source>New call proposal</source>
        <translation>Nova proposta de chamada</translation>
    </message>
    <message>
        <source>New message request</source>
        <translation>Novo pedido de mensagem</translation>
    </message>
    <message>
        <source>Your call proposal was accepted</source>
        <translation>Sua proposta de chamada foi aceita</translation>
    </message>
    <message>
        <source>A call was planned</source>
        <translation>Uma chamada foi planejada</translation>
    </message>
    <message>
        <source>A planned call was moved</source>
        <translation>Uma chamada planejada foi remarcada</translation>
    </message>
    <message>
        <source>A planned call was cancelled</source>
        <translation>Uma chamada planejada foi cancelada</translation>
    </message>
    <message>
        <source>A call starts soon</source>
        <translation>Uma chamada começa em breve</translation>
    </message>
</context>
<context>
    <name>PersonCalls</name>
    <message>
        <source>Calls</source>
        <translation>Chamadas</translation>
    </message>
    <message>
        <source>Show all %1</source>
        <translation>Mostrar todas as %1</translation>
    </message>
</context>
<context>
    <name>kirun::room</name>
    <message>
        <source>The media room library cannot be loaded.</source>
        <translation>Não é possível carregar a biblioteca da sala de mídia.</translation>
    </message>
    <message>
        <source>The media room library is damaged: it lacks functions the app needs.</source>
        <translation>A biblioteca da sala de mídia está danificada: faltam funções de que o app precisa.</translation>
    </message>
    <message>
        <source>The media room library is missing. Run scripts/setup to install it.</source>
        <translation>A biblioteca da sala de mídia não foi encontrada. Execute scripts/setup para instalá-la.</translation>
    </message>
    <message>
        <source>The media room library is version %1, but this build needs %2. Run scripts/setup.</source>
        <translation>A biblioteca da sala de mídia está na versão %1, mas esta versão do app precisa da %2. Execute scripts/setup.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecida</translation>
    </message>
</context>
</TS>
