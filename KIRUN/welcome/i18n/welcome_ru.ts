<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Default</name>
    <message>
        <source>This sign-in method is not set up yet.</source>
        <translation>Этот способ входа пока не настроен.</translation>
    </message>
    <message>
        <source>Apple did not return a sign-in token.</source>
        <translation>Apple не вернул токен для входа.</translation>
    </message>
    <message>
        <source>The web browser could not be opened to sign in.</source>
        <translation>Не удалось открыть браузер для входа.</translation>
    </message>
    <message>
        <source>The sign-in could not receive Google's answer.</source>
        <translation>Не удалось получить ответ Google для входа.</translation>
    </message>
    <message>
        <source>You can close this page and go back to KIRUN.</source>
        <translation>Можно закрыть эту страницу и вернуться в KIRUN.</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Продолжить с Apple</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Продолжить с Google</translation>
    </message>
    <message>
        <source>Continue with LinkedIn</source>
        <translation>Продолжить с LinkedIn</translation>
    </message>
    <message>
        <source>I accept the [terms of use](%1) and the [privacy policy](%2)</source>
        <translation>Я принимаю [условия использования](%1) и [политику конфиденциальности](%2)</translation>
    </message>
    <message>
        <source>Sign-in failed. Please try again.</source>
        <translation>Не удалось войти. Попробуйте ещё раз.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Invited to a conversation? Open the link from the invitation; no sign-in needed.</source>
        <translation>Вас пригласили к разговору? Откройте ссылку из приглашения — входить не нужно.</translation>
    </message>
    <message>
        <source>Different languages.</source>
        <translation>Разные языки.</translation>
    </message>
    <message>
        <source>One conversation.</source>
        <translation>Один разговор.</translation>
    </message>
    <message>
        <source>Finish signing in in your browser.</source>
        <translation>Завершите вход в браузере.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
</TS>
