<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>APIError</name>
    <message>
        <source>No connection. Check the internet and try again.</source>
        <translation>Sin conexión. Comprueba internet e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Sign-in failed. Please try again.</source>
        <translation>No se pudo iniciar sesión. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The secure storage is locked or unavailable. Unlock your keyring and try again.</source>
        <translation>El almacenamiento seguro está bloqueado o no disponible. Desbloquea tu llavero e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The service's answer could not be read. Please try again later.</source>
        <translation>No se pudo leer la respuesta del servicio. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>The connection was lost before the service answered: this may not have been done.</source>
        <translation>Se perdió la conexión antes de que el servicio respondiera: puede que no se haya hecho.</translation>
    </message>
</context>
<context>
    <name>CallModel</name>
    <message>
        <source>The operation could not be completed.</source>
        <translation>No se pudo completar la operación.</translation>
    </message>
</context>
<context>
    <name>CallRow</name>
    <message>
        <source>No transcript kept</source>
        <translation>No se guardó el texto</translation>
    </message>
</context>
<context>
    <name>Default</name>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Algo salió mal. Inténtalo de nuevo.</translation>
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
        <source>Apple did not return a sign-in token.</source>
        <translation>Apple no devolvió un token de inicio de sesión.</translation>
    </message>
    <message>
        <source>Sign-in failed. Please try again.</source>
        <translation>No se pudo iniciar sesión. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The sign-in could not receive Google's answer.</source>
        <translation>No se pudo recibir la respuesta de Google para iniciar sesión.</translation>
    </message>
    <message>
        <source>The web browser could not be opened to sign in.</source>
        <translation>No se pudo abrir el navegador para iniciar sesión.</translation>
    </message>
    <message>
        <source>This sign-in method is not set up yet.</source>
        <translation>Este método de inicio de sesión aún no está configurado.</translation>
    </message>
    <message>
        <source>You can close this page and go back to KIRUN.</source>
        <translation>Puedes cerrar esta página y volver a KIRUN.</translation>
    </message>
    <message>
        <source>Microphone access is off</source>
        <translation>El acceso al micrófono está desactivado</translation>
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
        <translation>No se pudo conectar con el servidor multimedia de la llamada.</translation>
    </message>
    <message>
        <source>The microphone cannot be switched on before the call is connected.</source>
        <translation>No se puede activar el micrófono antes de conectar la llamada.</translation>
    </message>
    <message>
        <source>The microphone could not be switched on.</source>
        <translation>No se pudo activar el micrófono.</translation>
    </message>
    <message>
        <source>The call's media server refused this call.</source>
        <translation>El servidor multimedia de la llamada rechazó esta llamada.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Calls</source>
        <translation>Llamadas</translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation>Conversaciones</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Espacios</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Call link %1</source>
        <translation>Enlace de llamada %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>New message</source>
        <translation>Nuevo mensaje</translation>
    </message>
    <message>
        <source>New call proposal</source>
        <translation>Nueva propuesta de llamada</translation>
    </message>
    <message>
        <source>New message request</source>
        <translation>Nueva solicitud de mensaje</translation>
    </message>
    <message>
        <source>Your call proposal was accepted</source>
        <translation>Tu propuesta de llamada fue aceptada</translation>
    </message>
    <message>
        <source>A call was planned</source>
        <translation>Se planificó una llamada</translation>
    </message>
    <message>
        <source>A planned call was moved</source>
        <translation>Se cambió una llamada planificada</translation>
    </message>
    <message>
        <source>A planned call was cancelled</source>
        <translation>Se canceló una llamada planificada</translation>
    </message>
    <message>
        <source>A call starts soon</source>
        <translation>Una llamada empieza pronto</translation>
    </message>
</context>
<context>
    <name>PersonCalls</name>
    <message>
        <source>Calls</source>
        <translation>Llamadas</translation>
    </message>
    <message>
        <source>Show all %1</source>
        <translation>Mostrar las %1</translation>
    </message>
</context>
<context>
    <name>kirun::room</name>
    <message>
        <source>The media room library cannot be loaded.</source>
        <translation>No se puede cargar la biblioteca de la sala multimedia.</translation>
    </message>
    <message>
        <source>The media room library is damaged: it lacks functions the app needs.</source>
        <translation>La biblioteca de la sala multimedia está dañada: le faltan funciones que la app necesita.</translation>
    </message>
    <message>
        <source>The media room library is missing. Run scripts/setup to install it.</source>
        <translation>Falta la biblioteca de la sala multimedia. Ejecuta scripts/setup para instalarla.</translation>
    </message>
    <message>
        <source>The media room library is version %1, but this build needs %2. Run scripts/setup.</source>
        <translation>La biblioteca de la sala multimedia es la versión %1, pero esta compilación necesita la %2. Ejecuta scripts/setup.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocida</translation>
    </message>
</context>
</TS>
