<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Default</name>
    <message>
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>You are in the call</source>
        <translation>Você está na chamada</translation>
    </message>
    <message>
        <source>Same language, no translation</source>
        <translation>Mesmo idioma, sem tradução</translation>
    </message>
    <message>
        <source>Translation is on</source>
        <translation>A tradução está ativada</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Reconectando…</translation>
    </message>
    <message>
        <source>Microphone access is off</source>
        <translation>O acesso ao microfone está desativado</translation>
    </message>
    <message>
        <source>Could not connect. Try again.</source>
        <translation>Não foi possível conectar. Tente de novo.</translation>
    </message>
    <message>
        <source>The call starts by itself</source>
        <translation>A chamada começa sozinha</translation>
    </message>
    <message>
        <source>You hear each other directly</source>
        <translation>Vocês se ouvem diretamente</translation>
    </message>
    <message>
        <source>You hear only the translation</source>
        <translation>Você ouve só a tradução</translation>
    </message>
    <message>
        <source>Both of you allowed keeping the text of this call</source>
        <translation>Vocês dois permitiram guardar o texto desta chamada</translation>
    </message>
    <message>
        <source>The text is not kept: the other person did not allow it</source>
        <translation>O texto não é guardado: a outra pessoa não permitiu</translation>
    </message>
    <message>
        <source>The conversation has ended</source>
        <translation>A conversa terminou</translation>
    </message>
    <message>
        <source>A link works while the conversation lasts. Ask for a new one.</source>
        <translation>Um link funciona enquanto a conversa durar. Peça um novo.</translation>
    </message>
    <message>
        <source>The link has expired</source>
        <translation>O link expirou</translation>
    </message>
    <message>
        <source>An unused link works for 24 hours. Ask for a new one.</source>
        <translation>Um link não usado funciona por 24 horas. Peça um novo.</translation>
    </message>
    <message>
        <source>Two people are already talking</source>
        <translation>Duas pessoas já estão conversando</translation>
    </message>
    <message>
        <source>A conversation is for two. Ask for a new link if this is a mistake.</source>
        <translation>Uma conversa é para duas pessoas. Peça um novo link se for um engano.</translation>
    </message>
    <message>
        <source>The call was cancelled</source>
        <translation>A chamada foi cancelada</translation>
    </message>
    <message>
        <source>The organiser cancelled it. Ask for a new link if you still want to talk.</source>
        <translation>O organizador cancelou. Peça um novo link se ainda quiser conversar.</translation>
    </message>
    <message>
        <source>The call hasn't started yet</source>
        <translation>A chamada ainda não começou</translation>
    </message>
    <message>
        <source>Come back at the start time. Entry opens 10 minutes before it.</source>
        <translation>Volte no horário de início. A entrada abre 10 minutos antes.</translation>
    </message>
    <message>
        <source>There is no such link</source>
        <translation>Esse link não existe</translation>
    </message>
    <message>
        <source>Check that the link was copied in full, or ask for a new one.</source>
        <translation>Verifique se o link foi copiado por inteiro ou peça um novo.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Você</translation>
    </message>
    <message>
        <source>Turn microphone on</source>
        <translation>Ligar o microfone</translation>
    </message>
    <message>
        <source>Turn microphone off</source>
        <translation>Desligar o microfone</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Encerrar</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>End the conversation for both of you</source>
        <translation>Encerrar a conversa para os dois</translation>
    </message>
    <message>
        <source>Leave the conversation</source>
        <translation>Sair da conversa</translation>
    </message>
    <message>
        <source>Waiting for the other person</source>
        <translation>Aguardando a outra pessoa</translation>
    </message>
    <message>
        <source>You both speak the same language, so nothing is translated.</source>
        <translation>Vocês falam o mesmo idioma, então nada é traduzido.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Conversation ended</source>
        <translation>Conversa encerrada</translation>
    </message>
    <message>
        <source>with %1</source>
        <translation>com %1</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>duração</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcrição</translation>
    </message>
    <message>
        <source>Nothing was said.</source>
        <translation>Nada foi dito.</translation>
    </message>
    <message>
        <source>Audio is never recorded. This text stays on your phone.</source>
        <translation>O áudio nunca é gravado. Este texto fica no seu telefone.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Allow the microphone so the other person can hear you.</source>
        <translation>Permita o microfone para que a outra pessoa possa ouvir você.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Ajustes</translation>
    </message>
</context>
<context>
    <name>Call</name>
    <message>
        <source>Turning translation on</source>
        <translation>Ativando a tradução</translation>
    </message>
    <message>
        <source>Say something to check the microphone</source>
        <translation>Diga algo para testar o microfone</translation>
    </message>
    <message>
        <source>The microphone works</source>
        <translation>O microfone funciona</translation>
    </message>
    <message>
        <source>%1 is speaking — please wait</source>
        <translation>%1 está falando — aguarde</translation>
    </message>
    <message>
        <source>Translation playing</source>
        <translation>Tradução tocando</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Sua vez</translation>
    </message>
    <message>
        <source>You are speaking</source>
        <translation>Você está falando</translation>
    </message>
    <message>
        <source>Translating you</source>
        <translation>Traduzindo você</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Text of the conversation</source>
        <translation>Texto da conversa</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcrição</translation>
    </message>
    <message>
        <source>Hide the text of the conversation</source>
        <translation>Ocultar o texto da conversa</translation>
    </message>
    <message>
        <source>The text of the translation will appear here.</source>
        <translation>O texto da tradução aparecerá aqui.</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>%1 hears: %2</source>
        <translation>%1 ouve: %2</translation>
    </message>
    <message>
        <source>The text could not be saved.</source>
        <translation>Não foi possível salvar o texto.</translation>
    </message>
    <message>
        <source>Download text</source>
        <translation>Baixar texto</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>“%1” already exists. Replace it?</source>
        <translation>“%1” já existe. Substituir?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Salvo em %1</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Join</source>
        <translation>Entrar</translation>
    </message>
</context>
</TS>
