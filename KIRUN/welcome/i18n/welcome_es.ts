<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Default</name>
    <message>
        <source>This sign-in method is not set up yet.</source>
        <translation>Este método de inicio de sesión aún no está configurado.</translation>
    </message>
    <message>
        <source>Apple did not return a sign-in token.</source>
        <translation>Apple no devolvió un token de inicio de sesión.</translation>
    </message>
    <message>
        <source>The web browser could not be opened to sign in.</source>
        <translation>No se pudo abrir el navegador para iniciar sesión.</translation>
    </message>
    <message>
        <source>The sign-in could not receive Google's answer.</source>
        <translation>El inicio de sesión no pudo recibir la respuesta de Google.</translation>
    </message>
    <message>
        <source>You can close this page and go back to KIRUN.</source>
        <translation>Puedes cerrar esta página y volver a KIRUN.</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Continuar con Apple</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Continuar con Google</translation>
    </message>
    <message>
        <source>Continue with LinkedIn</source>
        <translation>Continuar con LinkedIn</translation>
    </message>
    <message>
        <source>I accept the [terms of use](%1) and the [privacy policy](%2)</source>
        <translation>Acepto las [condiciones de uso](%1) y la [política de privacidad](%2)</translation>
    </message>
    <message>
        <source>Sign-in failed. Please try again.</source>
        <translation>No se pudo iniciar sesión. Inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Invited to a conversation? Open the link from the invitation; no sign-in needed.</source>
        <translation>¿Te han invitado a una conversación? Abre el enlace de la invitación; no hace falta iniciar sesión.</translation>
    </message>
    <message>
        <source>Different languages.</source>
        <translation>Idiomas distintos.</translation>
    </message>
    <message>
        <source>One conversation.</source>
        <translation>Una conversación.</translation>
    </message>
    <message>
        <source>Finish signing in in your browser.</source>
        <translation>Termina de iniciar sesión en tu navegador.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
