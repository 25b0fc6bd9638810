<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Default</name>
    <message>
        <source>This sign-in method is not set up yet.</source>
        <translation>Este método de entrada ainda não está configurado.</translation>
    </message>
    <message>
        <source>Apple did not return a sign-in token.</source>
        <translation>A Apple não retornou um token de entrada.</translation>
    </message>
    <message>
        <source>The web browser could not be opened to sign in.</source>
        <translation>Não foi possível abrir o navegador para entrar.</translation>
    </message>
    <message>
        <source>The sign-in could not receive Google's answer.</source>
        <translation>Não foi possível receber a resposta do Google para entrar.</translation>
    </message>
    <message>
        <source>You can close this page and go back to KIRUN.</source>
        <translation>Você pode fechar esta página e voltar ao KIRUN.</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Continuar com Apple</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Continuar com Google</translation>
    </message>
    <message>
        <source>Continue with LinkedIn</source>
        <translation>Continuar com LinkedIn</translation>
    </message>
    <message>
        <source>I accept the [terms of use](%1) and the [privacy policy](%2)</source>
        <translation>Aceito os [termos de uso](%1) e a [política de privacidade](%2)</translation>
    </message>
    <message>
        <source>Sign-in failed. Please try again.</source>
        <translation>Não foi possível entrar. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Invited to a conversation? Open the link from the invitation; no sign-in needed.</source>
        <translation>Foi convidado para uma conversa? Abra o link do convite; não é preciso entrar.</translation>
    </message>
    <message>
        <source>Different languages.</source>
        <translation>Idiomas diferentes.</translation>
    </message>
    <message>
        <source>One conversation.</source>
        <translation>Uma conversa.</translation>
    </message>
    <message>
        <source>Finish signing in in your browser.</source>
        <translation>Conclua a entrada no seu navegador.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
