<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Default</name>
    <message>
        <source>The call has already started — it can no longer be moved or cancelled.</source>
        <translation>La llamada ya ha empezado: ya no se puede mover ni cancelar.</translation>
    </message>
    <message>
        <source>The call is already cancelled.</source>
        <translation>La llamada ya está cancelada.</translation>
    </message>
    <message>
        <source>Pick a time in the future, no more than 90 days ahead.</source>
        <translation>Elige una hora futura, como máximo dentro de 90 días.</translation>
    </message>
    <message>
        <source>This call is no longer there.</source>
        <translation>Esta llamada ya no existe.</translation>
    </message>
    <message>
        <source>Only the person who planned the call can change it.</source>
        <translation>Solo quien programó la llamada puede cambiarla.</translation>
    </message>
    <message>
        <source>No connection. Check the internet and try again.</source>
        <translation>Sin conexión. Comprueba internet e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Algo salió mal. Inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>Guest</name>
    <message>
        <source>I accept the terms of use and the privacy policy</source>
        <translation>Acepto las condiciones de uso y la política de privacidad</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Marcado</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Sin marcar</translation>
    </message>
    <message>
        <source>I accept the [terms of use](%1) and the [privacy policy](%2)</source>
        <translation>Acepto las [condiciones de uso](%1) y la [política de privacidad](%2)</translation>
    </message>
    <message>
        <source>Conversation ended</source>
        <translation>Conversación terminada</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Your conversation partner</source>
        <translation>Tu interlocutor</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>duración</translation>
    </message>
    <message>
        <source>Nothing was recorded. The conversation has ended for both of you: this link no longer works, the next conversation needs a new one.</source>
        <translation>No se grabó nada. La conversación ha terminado para los dos: este enlace ya no funciona, la próxima conversación necesita uno nuevo.</translation>
    </message>
    <message>
        <source>Nothing was recorded. This link works for 5 more minutes: you can go back into the conversation.</source>
        <translation>No se grabó nada. Este enlace funciona 5 minutos más: puedes volver a la conversación.</translation>
    </message>
    <message>
        <source>Call anyone yourself, each in their own language</source>
        <translation>Llama tú a quien quieras, cada uno en su idioma</translation>
    </message>
    <message>
        <source>12 languages, translation in a living voice</source>
        <translation>12 idiomas, traducción con voz viva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 invites you to a conversation</source>
        <translation>%1 te invita a una conversación</translation>
    </message>
    <message>
        <source>Speaks %1 · no account is needed</source>
        <translation>Habla %1 · no necesitas cuenta</translation>
    </message>
    <message>
        <source>Have an KIRUN account?</source>
        <translation>¿Tienes una cuenta de KIRUN?</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Your language</source>
        <translation>Tu idioma</translation>
    </message>
    <message>
        <source>No translation needed</source>
        <translation>No hace falta traducción</translation>
    </message>
    <message>
        <source>You and %1 speak the same language</source>
        <translation>Tú y %1 habláis el mismo idioma</translation>
    </message>
    <message>
        <source>Who voices your translation</source>
        <translation>Quién pone voz a tu traducción</translation>
    </message>
    <message>
        <source>tap to listen</source>
        <translation>toca para escuchar</translation>
    </message>
    <message>
        <source>Voice %1, listen</source>
        <translation>Voz %1, escuchar</translation>
    </message>
    <message>
        <source>Room password</source>
        <translation>Contraseña de la sala</translation>
    </message>
    <message>
        <source>Wrong password. Check it with %1.</source>
        <translation>Contraseña incorrecta. Compruébala con %1.</translation>
    </message>
    <message>
        <source>Allow %1 to keep the text of this conversation</source>
        <translation>Permitir que %1 guarde el texto de esta conversación</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Check the internet and try again.</source>
        <translation>Comprueba internet e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Continue with LinkedIn</source>
        <translation>Continuar con LinkedIn</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>Iniciar sesión con Apple</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Continuar con Google</translation>
    </message>
    <message>
        <source>Your call</source>
        <translation>Tu llamada</translation>
    </message>
    <message>
        <source>%1 invites you to talk</source>
        <translation>%1 te invita a hablar</translation>
    </message>
    <message>
        <source>Everyone speaks their own language — KIRUN translates by voice.</source>
        <translation>Cada uno habla su idioma: KIRUN traduce con voz.</translation>
    </message>
    <message>
        <source>by your time</source>
        <translation>en tu hora</translation>
    </message>
    <message>
        <source>Join the conversation</source>
        <translation>Unirse a la conversación</translation>
    </message>
    <message>
        <source>Which language will you speak?</source>
        <translation>¿Qué idioma hablarás?</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>Añadir al calendario</translation>
    </message>
    <message>
        <source>The call is in your planner</source>
        <translation>La llamada está en tu agenda</translation>
    </message>
    <message>
        <source>Sign in with LinkedIn — this call will wait for you in the planner.</source>
        <translation>Inicia sesión con LinkedIn: esta llamada te esperará en la agenda.</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Escribe tu nombre</translation>
    </message>
    <message>
        <source>Choose your language</source>
        <translation>Elige tu idioma</translation>
    </message>
    <message>
        <source>Enter the room password</source>
        <translation>Escribe la contraseña de la sala</translation>
    </message>
    <message>
        <source>The organiser</source>
        <translation>El organizador</translation>
    </message>
    <message>
        <source>The room could not be read.</source>
        <translation>No se pudo leer la sala.</translation>
    </message>
    <message>
        <source>%1 · %2 will have %3</source>
        <translation>%1 · %2 tendrá las %3</translation>
    </message>
    <message numerus="yes">
        <source>In %n days. Entry opens 10 minutes before the start.</source>
        <translation>
            <numerusform>En %n día. La entrada se abre 10 minutos antes del inicio.</numerusform>
            <numerusform>En %n días. La entrada se abre 10 minutos antes del inicio.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n hours. Entry opens 10 minutes before the start.</source>
        <translation>
            <numerusform>En %n hora. La entrada se abre 10 minutos antes del inicio.</numerusform>
            <numerusform>En %n horas. La entrada se abre 10 minutos antes del inicio.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n minutes. Entry opens 10 minutes before the start.</source>
        <translation>
            <numerusform>En %n minuto. La entrada se abre 10 minutos antes del inicio.</numerusform>
            <numerusform>En %n minutos. La entrada se abre 10 minutos antes del inicio.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>Will you come?</source>
        <translation>¿Vendrás?</translation>
    </message>
    <message>
        <source>I'll come</source>
        <translation>Iré</translation>
    </message>
    <message>
        <source>Can't make it</source>
        <translation>No puedo</translation>
    </message>
    <message>
        <source>The organiser knows. You can change your answer.</source>
        <translation>El organizador lo sabe. Puedes cambiar tu respuesta.</translation>
    </message>
</context>
</TS>
