<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Default</name>
    <message>
        <source>Enter your name</source>
        <translation>Digite seu nome</translation>
    </message>
    <message>
        <source>Choose your language</source>
        <translation>Escolha seu idioma</translation>
    </message>
    <message>
        <source>Choose a voice</source>
        <translation>Escolha uma voz</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Step 2 of 2</source>
        <translation>Etapa 2 de 2</translation>
    </message>
    <message>
        <source>Almost done</source>
        <translation>Quase pronto</translation>
    </message>
    <message>
        <source>Choose the language you speak and the voice people will hear in your translation.</source>
        <translation>Escolha o idioma que você fala e a voz com que as pessoas ouvirão sua tradução.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Edit name</source>
        <translation>Editar nome</translation>
    </message>
    <message>
        <source>I speak</source>
        <translation>Eu falo</translation>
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
        <source>Your partner will hear you in this voice, in their own language.</source>
        <translation>Seu interlocutor ouvirá você com esta voz, no idioma dele.</translation>
    </message>
    <message>
        <source>You can change your language and voice in your profile at any time.</source>
        <translation>Você pode mudar seu idioma e sua voz no perfil a qualquer momento.</translation>
    </message>
    <message>
        <source>This LinkedIn is already linked to another KIRUN account.</source>
        <translation>Este LinkedIn já está vinculado a outra conta KIRUN.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Language and voice</source>
        <translation>Idioma e voz</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensagens</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvo</translation>
    </message>
    <message>
        <source>I speak</source>
        <translation>Eu falo</translation>
    </message>
    <message>
        <source>Who voices my translation</source>
        <translation>Quem dá voz à minha tradução</translation>
    </message>
    <message>
        <source>This is how the other person hears you in translation. Click a translator to listen.</source>
        <translation>É assim que a outra pessoa ouve você na tradução. Clique em um tradutor para ouvir.</translation>
    </message>
    <message>
        <source>Conversation text</source>
        <translation>Texto das conversas</translation>
    </message>
    <message>
        <source>Keep call transcripts</source>
        <translation>Guardar as transcrições das chamadas</translation>
    </message>
    <message>
        <source>Only when the other person allows it too. Kept on your devices, encrypted; the server cannot read it.</source>
        <translation>Só quando a outra pessoa também permitir. Fica criptografado nos seus dispositivos; o servidor não consegue lê-lo.</translation>
    </message>
    <message>
        <source>Sign out of the account</source>
        <translation>Sair da conta</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Excluir conta</translation>
    </message>
    <message>
        <source>Deleting erases the profile, people and history.</source>
        <translation>A exclusão apaga o perfil, os contatos e o histórico.</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>Termos de uso</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message>
        <source>Delete the account forever?</source>
        <translation>Excluir a conta para sempre?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete forever</source>
        <translation>Excluir para sempre</translation>
    </message>
    <message>
        <source>Sign-ins</source>
        <translation>Formas de entrar</translation>
    </message>
    <message>
        <source>You can link several sign-ins to one account. If one stops working, sign in with another: each leads to the same account, with the same people and history.</source>
        <translation>Você pode vincular várias formas de entrar a uma conta. Se uma parar de funcionar, entre com outra: todas levam à mesma conta, com os mesmos contatos e histórico.</translation>
    </message>
    <message>
        <source>This device signed in with %1</source>
        <translation>Este dispositivo entrou com %1</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>Vinculado</translation>
    </message>
    <message>
        <source>Not linked</source>
        <translation>Não vinculado</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Vincular</translation>
    </message>
</context>
</TS>
