<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Default</name>
    <message>
        <source>This sign-in method is not set up yet.</source>
        <translation>Цей спосіб входу ще не налаштовано.</translation>
    </message>
    <message>
        <source>Apple did not return a sign-in token.</source>
        <translation>Apple не повернув токен для входу.</translation>
    </message>
    <message>
        <source>The web browser could not be opened to sign in.</source>
        <translation>Не вдалося відкрити браузер для входу.</translation>
    </message>
    <message>
        <source>The sign-in could not receive Google's answer.</source>
        <translation>Не вдалося отримати відповідь Google для входу.</translation>
    </message>
    <message>
        <source>You can close this page and go back to KIRUN.</source>
        <translation>Можна закрити цю сторінку й повернутися до KIRUN.</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Продовжити з Apple</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Продовжити з Google</translation>
    </message>
    <message>
        <source>Continue with LinkedIn</source>
        <translation>Продовжити з LinkedIn</translation>
    </message>
    <message>
        <source>I accept the [terms of use](%1) and the [privacy policy](%2)</source>
        <translation>Я приймаю [умови використання](%1) та [політику конфіденційності](%2)</translation>
    </message>
    <message>
        <source>Sign-in failed. Please try again.</source>
        <translation>Не вдалося увійти. Спробуйте ще раз.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Invited to a conversation? Open the link from the invitation; no sign-in needed.</source>
        <translation>Вас запросили до розмови? Відкрийте посилання із запрошення — входити не потрібно.</translation>
    </message>
    <message>
        <source>Different languages.</source>
        <translation>Різні мови.</translation>
    </message>
    <message>
        <source>One conversation.</source>
        <translation>Одна розмова.</translation>
    </message>
    <message>
        <source>Finish signing in in your browser.</source>
        <translation>Завершіть вхід у браузері.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
</TS>
