<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Default</name>
    <message>
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>You are in the call</source>
        <translation>Estás en la llamada</translation>
    </message>
    <message>
        <source>Same language, no translation</source>
        <translation>Mismo idioma, sin traducción</translation>
    </message>
    <message>
        <source>Translation is on</source>
        <translation>La traducción está activada</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Reconectando…</translation>
    </message>
    <message>
        <source>Microphone access is off</source>
        <translation>El acceso al micrófono está desactivado</translation>
    </message>
    <message>
        <source>Could not connect. Try again.</source>
        <translation>No se pudo conectar. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The call starts by itself</source>
        <translation>La llamada empieza sola</translation>
    </message>
    <message>
        <source>You hear each other directly</source>
        <translation>Os escucháis directamente</translation>
    </message>
    <message>
        <source>You hear only the translation</source>
        <translation>Solo oyes la traducción</translation>
    </message>
    <message>
        <source>Both of you allowed keeping the text of this call</source>
        <translation>Ambos permitisteis guardar el texto de esta llamada</translation>
    </message>
    <message>
        <source>The text is not kept: the other person did not allow it</source>
        <translation>El texto no se guarda: la otra persona no lo permitió</translation>
    </message>
    <message>
        <source>The conversation has ended</source>
        <translation>La conversación ha terminado</translation>
    </message>
    <message>
        <source>A link works while the conversation lasts. Ask for a new one.</source>
        <translation>Un enlace funciona mientras dura la conversación. Pide uno nuevo.</translation>
    </message>
    <message>
        <source>The link has expired</source>
        <translation>El enlace ha caducado</translation>
    </message>
    <message>
        <source>An unused link works for 24 hours. Ask for a new one.</source>
        <translation>Un enlace sin usar funciona durante 24 horas. Pide uno nuevo.</translation>
    </message>
    <message>
        <source>Two people are already talking</source>
        <translation>Ya hay dos personas hablando</translation>
    </message>
    <message>
        <source>A conversation is for two. Ask for a new link if this is a mistake.</source>
        <translation>Una conversación es para dos. Pide un enlace nuevo si es un error.</translation>
    </message>
    <message>
        <source>The call was cancelled</source>
        <translation>La llamada se canceló</translation>
    </message>
    <message>
        <source>The organiser cancelled it. Ask for a new link if you still want to talk.</source>
        <translation>El organizador la canceló. Pide un enlace nuevo si aún quieres hablar.</translation>
    </message>
    <message>
        <source>The call hasn't started yet</source>
        <translation>La llamada aún no ha empezado</translation>
    </message>
    <message>
        <source>Come back at the start time. Entry opens 10 minutes before it.</source>
        <translation>Vuelve a la hora de inicio. La entrada abre 10 minutos antes.</translation>
    </message>
    <message>
        <source>There is no such link</source>
        <translation>Ese enlace no existe</translation>
    </message>
    <message>
        <source>Check that the link was copied in full, or ask for a new one.</source>
        <translation>Comprueba que el enlace se copió completo o pide uno nuevo.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tú</translation>
    </message>
    <message>
        <source>Turn microphone on</source>
        <translation>Activar el micrófono</translation>
    </message>
    <message>
        <source>Turn microphone off</source>
        <translation>Desactivar el micrófono</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>End the conversation for both of you</source>
        <translation>Finalizar la conversación para ambos</translation>
    </message>
    <message>
        <source>Leave the conversation</source>
        <translation>Salir de la conversación</translation>
    </message>
    <message>
        <source>Waiting for the other person</source>
        <translation>Esperando a la otra persona</translation>
    </message>
    <message>
        <source>You both speak the same language, so nothing is translated.</source>
        <translation>Habláis el mismo idioma, así que no se traduce nada.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Conversation ended</source>
        <translation>Conversación terminada</translation>
    </message>
    <message>
        <source>with %1</source>
        <translation>con %1</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>duración</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcripción</translation>
    </message>
    <message>
        <source>Nothing was said.</source>
        <translation>No se dijo nada.</translation>
    </message>
    <message>
        <source>Audio is never recorded. This text stays on your phone.</source>
        <translation>El audio nunca se graba. Este texto se queda en tu teléfono.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Allow the microphone so the other person can hear you.</source>
        <translation>Permite el micrófono para que la otra persona pueda oírte.</translation>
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
        <translation>Activando la traducción</translation>
    </message>
    <message>
        <source>Say something to check the microphone</source>
        <translation>Di algo para comprobar el micrófono</translation>
    </message>
    <message>
        <source>The microphone works</source>
        <translation>El micrófono funciona</translation>
    </message>
    <message>
        <source>%1 is speaking — please wait</source>
        <translation>%1 está hablando: espera, por favor</translation>
    </message>
    <message>
        <source>Translation playing</source>
        <translation>Reproduciendo la traducción</translation>
    </message>
    <message>
        <source>Your turn</source>
        <translation>Tu turno</translation>
    </message>
    <message>
        <source>You are speaking</source>
        <translation>Estás hablando</translation>
    </message>
    <message>
        <source>Translating you</source>
        <translation>Traduciéndote</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Text of the conversation</source>
        <translation>Texto de la conversación</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcripción</translation>
    </message>
    <message>
        <source>Hide the text of the conversation</source>
        <translation>Ocultar el texto de la conversación</translation>
    </message>
    <message>
        <source>The text of the translation will appear here.</source>
        <translation>El texto de la traducción aparecerá aquí.</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>%1 hears: %2</source>
        <translation>%1 oye: %2</translation>
    </message>
    <message>
        <source>The text could not be saved.</source>
        <translation>No se pudo guardar el texto.</translation>
    </message>
    <message>
        <source>Download text</source>
        <translation>Descargar texto</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>“%1” already exists. Replace it?</source>
        <translation>«%1» ya existe. ¿Quieres reemplazarlo?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Guardado en %1</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
</context>
</TS>
