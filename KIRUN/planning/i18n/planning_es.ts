<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Default</name>
    <message>
        <source>%1 has no KIRUN yet — send them the invitation</source>
        <translation>%1 aún no tiene KIRUN — envíale la invitación</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 will see it by their clock: %2</source>
        <translation>%1 lo verá según su reloj: %2</translation>
    </message>
    <message>
        <source>Another day</source>
        <translation>Otro día</translation>
    </message>
    <message>
        <source>Call with translation</source>
        <translation>Llamada con traducción</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel call</source>
        <translation>Cancelar llamada</translation>
    </message>
    <message>
        <source>Cancel the call?</source>
        <translation>¿Cancelar la llamada?</translation>
    </message>
    <message>
        <source>Create link</source>
        <translation>Crear enlace</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Join the conversation</source>
        <translation>Unirse a la conversación</translation>
    </message>
    <message>
        <source>Keep the call</source>
        <translation>Mantener la llamada</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programar</translation>
    </message>
    <message>
        <source>Text language: %1</source>
        <translation>Idioma del texto: %1</translation>
    </message>
    <message>
        <source>The link will stop working.</source>
        <translation>El enlace dejará de funcionar.</translation>
    </message>
    <message>
        <source>The other person will see it by their own clock</source>
        <translation>La otra persona lo verá según su propio reloj</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>With whom</source>
        <translation>Con quién</translation>
    </message>
    <message>
        <source>by your time</source>
        <translation>según tu hora</translation>
    </message>
    <message>
        <source>in KIRUN</source>
        <translation>en KIRUN</translation>
    </message>
</context>
<context>
    <name>Planner</name>
    <message>
        <source>%1 proposes a call</source>
        <translation>%1 propone una llamada</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Choose a time ahead.</source>
        <translation>Elige una hora futura.</translation>
    </message>
    <message>
        <source>In KIRUN</source>
        <translation>En KIRUN</translation>
    </message>
    <message>
        <source>In your conversations</source>
        <translation>En tus conversaciones</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Name or @nickname</source>
        <translation>Nombre o @apodo</translation>
    </message>
    <message>
        <source>Pick someone from Conversations or type a name: then it is a link with that name.</source>
        <translation>Elige a alguien de tus conversaciones o escribe un nombre: entonces será un enlace con ese nombre.</translation>
    </message>
    <message>
        <source>Propose a call</source>
        <translation>Proponer una llamada</translation>
    </message>
    <message>
        <source>Propose a time. %1 accepts it, and the call is in both your planners.</source>
        <translation>Propón una hora. %1 la acepta y la llamada queda en la agenda de ambos.</translation>
    </message>
    <message>
        <source>Send the proposal</source>
        <translation>Enviar la propuesta</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Retirar</translation>
    </message>
    <message>
        <source>Their name</source>
        <translation>Su nombre</translation>
    </message>
    <message>
        <source>This proposal is no longer open.</source>
        <translation>Esta propuesta ya no está abierta.</translation>
    </message>
    <message>
        <source>This time has already passed.</source>
        <translation>Esta hora ya ha pasado.</translation>
    </message>
    <message>
        <source>Time and length</source>
        <translation>Hora y duración</translation>
    </message>
    <message>
        <source>Waiting for the answer</source>
        <translation>Esperando la respuesta</translation>
    </message>
    <message>
        <source>You already talk: plan the call in the planner.</source>
        <translation>Ya habláis: programa la llamada en la agenda.</translation>
    </message>
    <message>
        <source>You have already proposed a time. Wait for the answer.</source>
        <translation>Ya has propuesto una hora. Espera la respuesta.</translation>
    </message>
    <message>
        <source>You proposed a call</source>
        <translation>Has propuesto una llamada</translation>
    </message>
</context>
</TS>
