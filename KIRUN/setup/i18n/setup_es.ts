<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Default</name>
    <message>
        <source>Enter your name</source>
        <translation>Escribe tu nombre</translation>
    </message>
    <message>
        <source>Choose your language</source>
        <translation>Elige tu idioma</translation>
    </message>
    <message>
        <source>Choose a voice</source>
        <translation>Elige una voz</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Step 2 of 2</source>
        <translation>Paso 2 de 2</translation>
    </message>
    <message>
        <source>Almost done</source>
        <translation>Casi listo</translation>
    </message>
    <message>
        <source>Choose the language you speak and the voice people will hear in your translation.</source>
        <translation>Elige el idioma que hablas y la voz con la que otros oirán tu traducción.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Edit name</source>
        <translation>Editar nombre</translation>
    </message>
    <message>
        <source>I speak</source>
        <translation>Hablo</translation>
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
        <source>Your partner will hear you in this voice, in their own language.</source>
        <translation>Tu interlocutor te oirá con esta voz, en su propio idioma.</translation>
    </message>
    <message>
        <source>You can change your language and voice in your profile at any time.</source>
        <translation>Puedes cambiar tu idioma y tu voz en tu perfil cuando quieras.</translation>
    </message>
    <message>
        <source>This LinkedIn is already linked to another KIRUN account.</source>
        <translation>Este LinkedIn ya está vinculado a otra cuenta de KIRUN.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>Language and voice</source>
        <translation>Idioma y voz</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>I speak</source>
        <translation>Hablo</translation>
    </message>
    <message>
        <source>Who voices my translation</source>
        <translation>Quién pone voz a mi traducción</translation>
    </message>
    <message>
        <source>This is how the other person hears you in translation. Click a translator to listen.</source>
        <translation>Así te oye la otra persona en la traducción. Haz clic en un traductor para escucharlo.</translation>
    </message>
    <message>
        <source>Conversation text</source>
        <translation>Texto de las conversaciones</translation>
    </message>
    <message>
        <source>Keep call transcripts</source>
        <translation>Guardar las transcripciones de llamadas</translation>
    </message>
    <message>
        <source>Only when the other person allows it too. Kept on your devices, encrypted; the server cannot read it.</source>
        <translation>Solo si la otra persona también lo permite. Se guarda cifrado en tus dispositivos; el servidor no puede leerlo.</translation>
    </message>
    <message>
        <source>Sign out of the account</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Eliminar cuenta</translation>
    </message>
    <message>
        <source>Deleting erases the profile, people and history.</source>
        <translation>Al eliminarla se borran el perfil, los contactos y el historial.</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>Condiciones de uso</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Delete the account forever?</source>
        <translation>¿Eliminar la cuenta para siempre?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete forever</source>
        <translation>Eliminar para siempre</translation>
    </message>
    <message>
        <source>Sign-ins</source>
        <translation>Inicios de sesión</translation>
    </message>
    <message>
        <source>You can link several sign-ins to one account. If one stops working, sign in with another: each leads to the same account, with the same people and history.</source>
        <translation>Puedes vincular varios inicios de sesión a una cuenta. Si uno deja de funcionar, entra con otro: todos llevan a la misma cuenta, con los mismos contactos e historial.</translation>
    </message>
    <message>
        <source>This device signed in with %1</source>
        <translation>Este dispositivo inició sesión con %1</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>Vinculado</translation>
    </message>
    <message>
        <source>Not linked</source>
        <translation>Sin vincular</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Vincular</translation>
    </message>
</context>
</TS>
