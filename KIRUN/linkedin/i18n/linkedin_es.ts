<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>LinkedIn</name>
    <message>
        <source>My LinkedIn contacts</source>
        <translation>Mis contactos de LinkedIn</translation>
    </message>
    <message>
        <source>Save your whole LinkedIn network: names, companies, positions and emails. Free, without limits, and only you see it.</source>
        <translation>Guarda toda tu red de LinkedIn: nombres, empresas, cargos y correos. Gratis, sin límites y solo tú la ves.</translation>
    </message>
    <message>
        <source>Saving your contacts…</source>
        <translation>Guardando tus contactos…</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Delete all LinkedIn contacts from KIRUN?</source>
        <translation>¿Eliminar todos los contactos de LinkedIn de KIRUN?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Already on KIRUN</source>
        <translation>Ya en KIRUN</translation>
    </message>
    <message>
        <source>Invite to KIRUN</source>
        <translation>Invitar a KIRUN</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>No se encontró nada</translation>
    </message>
    <message>
        <source>On LinkedIn open «Get a copy of your data», choose «Connections» and request the archive.</source>
        <translation>En LinkedIn abre «Obtener una copia de tus datos», elige «Contactos» y solicita el archivo.</translation>
    </message>
    <message>
        <source>Open LinkedIn</source>
        <translation>Abrir LinkedIn</translation>
    </message>
    <message>
        <source>LinkedIn emails you a link within minutes. Download the archive to Files.</source>
        <translation>LinkedIn te envía un enlace por correo en pocos minutos. Descarga el archivo en Archivos.</translation>
    </message>
    <message>
        <source>Choose the archive or Connections.csv here. KIRUN keeps names, companies, positions and emails.</source>
        <translation>Elige aquí el archivo o Connections.csv. KIRUN guarda nombres, empresas, cargos y correos.</translation>
    </message>
    <message>
        <source>Choose the file</source>
        <translation>Elegir el archivo</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invitar</translation>
    </message>
    <message>
        <source>Only you see this list. LinkedIn&apos;s export stops including company, position and email from 1 December 2026.</source>
        <translation>Solo tú ves esta lista. Desde el 1 de diciembre de 2026 la exportación de LinkedIn ya no incluye empresa, cargo ni correo.</translation>
    </message>
    <message>
        <source>This is not LinkedIn&apos;s export. Choose the archive LinkedIn sent, or Connections.csv from it.</source>
        <translation>Esto no es la exportación de LinkedIn. Elige el archivo que envió LinkedIn o el Connections.csv que contiene.</translation>
    </message>
    <message>
        <source>This LinkedIn archive has no contacts yet. LinkedIn sends them in a second email, usually within a day: choose that archive.</source>
        <translation>Este archivo de LinkedIn aún no tiene contactos. LinkedIn los envía en un segundo correo, normalmente en un día: elige ese archivo.</translation>
    </message>
    <message>
        <source>The archive is too big. Open it in Files and choose Connections.csv from it.</source>
        <translation>El archivo es demasiado grande. Ábrelo en Archivos y elige el Connections.csv que contiene.</translation>
    </message>
    <message>
        <source>Too many uploads today. Try again tomorrow.</source>
        <translation>Demasiadas subidas hoy. Inténtalo mañana.</translation>
    </message>
    <message>
        <source>LinkedIn export</source>
        <translation>Exportación de LinkedIn</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>CSV table</source>
        <translation>Tabla CSV</translation>
    </message>
    <message>
        <source>LinkedIn contacts.csv</source>
        <translation>Contactos de LinkedIn.csv</translation>
    </message>
    <message numerus="yes">
        <source>Saved in KIRUN: %n</source>
        <translation>
            <numerusform>Guardados en KIRUN: %n</numerusform>
            <numerusform>Guardados en KIRUN: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>For %n of them only KIRUN still has the company, position or email.</source>
        <translation>
            <numerusform>De %n de ellos solo KIRUN conserva la empresa, el cargo o el correo.</numerusform>
            <numerusform>De %n de ellos solo KIRUN conserva la empresa, el cargo o el correo.</numerusform>
        </translation>
    </message>
</context>
</TS>
