<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Default</name>
    <message>
        <source>A page of its own with its nickname and logo. People who write to it reach you in Conversations, and you answer as the company.</source>
        <translation>Una página propia con su apodo y su logotipo. Quien le escriba te encontrará en Conversaciones, y respondes como la empresa.</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>Nombre de la empresa</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>Eliminar página</translation>
    </message>
    <message>
        <source>Delete this page?</source>
        <translation>¿Eliminar esta página?</translation>
    </message>
    <message>
        <source>New company page</source>
        <translation>Nueva página de empresa</translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation>Elegir un logotipo</translation>
    </message>
    <message>
        <source>Remove logo</source>
        <translation>Quitar logotipo</translation>
    </message>
    <message>
        <source>Tap the circle to add a logo</source>
        <translation>Toca el círculo para añadir un logotipo</translation>
    </message>
    <message>
        <source>The link stops opening at once. The nickname stays yours for 30 days.</source>
        <translation>El enlace deja de abrirse al instante. El apodo sigue siendo tuyo durante 30 días.</translation>
    </message>
    <message>
        <source>This picture could not be read.</source>
        <translation>No se pudo leer esta imagen.</translation>
    </message>
    <message>
        <source>Pictures of this kind cannot be read. Choose a JPEG or PNG picture.</source>
        <translation>No se pueden leer imágenes de este tipo. Elige una imagen JPEG o PNG.</translation>
    </message>
    <message>
        <source>This picture is too large to be read. Save it as a JPEG and choose it again.</source>
        <translation>Esta imagen es demasiado grande para leerla. Guárdala como JPEG y vuelve a elegirla.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>+ Add page</source>
        <translation>+ Añadir página</translation>
    </message>
    <message>
        <source>About me</source>
        <translation>Sobre mí</translation>
    </message>
    <message>
        <source>About the company</source>
        <translation>Sobre la empresa</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Añadir enlace</translation>
    </message>
    <message>
        <source>Add project</source>
        <translation>Añadir proyecto</translation>
    </message>
    <message>
        <source>Add work</source>
        <translation>Añadir trabajo</translation>
    </message>
    <message>
        <source>City or country</source>
        <translation>Ciudad o país</translation>
    </message>
    <message>
        <source>Create page</source>
        <translation>Crear página</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>Eliminar página</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Done: the page in 12 languages</source>
        <translation>Listo: la página en 12 idiomas</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Find by nickname in the app</source>
        <translation>Encontrar por apodo en la app</translation>
    </message>
    <message>
        <source>Google and other search engines will find the page</source>
        <translation>Google y otros buscadores encontrarán la página</translation>
    </message>
    <message>
        <source>Latin letters, digits and _, from 5 to 32 characters, starts with a letter. You can change the nickname: the old address leads to the new one for 30 more days.</source>
        <translation>Letras latinas, números y _, de 5 a 32 caracteres, empieza por una letra. Puedes cambiar el apodo: la dirección antigua lleva a la nueva durante 30 días más.</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Enlaces</translation>
    </message>
    <message>
        <source>Messages from strangers</source>
        <translation>Mensajes de desconocidos</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Apodo</translation>
    </message>
    <message>
        <source>Nobody can open it by the link</source>
        <translation>Nadie puede abrirla con el enlace</translation>
    </message>
    <message>
        <source>Only by the exact nickname: KIRUN has no lists of people</source>
        <translation>Solo por el apodo exacto: KIRUN no tiene listas de personas</translation>
    </message>
    <message>
        <source>Open any language and see how people see it:</source>
        <translation>Abre cualquier idioma y mira cómo la ve la gente:</translation>
    </message>
    <message>
        <source>Page QR code</source>
        <translation>Código QR de la página</translation>
    </message>
    <message>
        <source>Page address</source>
        <translation>Dirección de la página</translation>
    </message>
    <message>
        <source>Page is off</source>
        <translation>La página está desactivada</translation>
    </message>
    <message>
        <source>Page is published</source>
        <translation>La página está publicada</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Proyectos</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Services · up to 10</source>
        <translation>Servicios · hasta 10</translation>
    </message>
    <message>
        <source>Show in search engines</source>
        <translation>Mostrar en buscadores</translation>
    </message>
    <message>
        <source>Skills · up to 10</source>
        <translation>Habilidades · hasta 10</translation>
    </message>
    <message>
        <source>Some languages did not translate. We will try again on the next save.</source>
        <translation>Algunos idiomas no se tradujeron. Lo intentaremos de nuevo al guardar la próxima vez.</translation>
    </message>
    <message>
        <source>There are unsaved changes</source>
        <translation>Hay cambios sin guardar</translation>
    </message>
    <message>
        <source>They go to Requests until you answer</source>
        <translation>Llegan a Solicitudes hasta que respondas</translation>
    </message>
    <message>
        <source>Translating into 11 languages…</source>
        <translation>Traduciendo a 11 idiomas…</translation>
    </message>
    <message>
        <source>Turn it off and it disappears at once</source>
        <translation>Desactívala y desaparece al instante</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>We translate into the other 11 languages ourselves</source>
        <translation>Traducimos nosotros a los otros 11 idiomas</translation>
    </message>
    <message>
        <source>What the company does</source>
        <translation>A qué se dedica la empresa</translation>
    </message>
    <message>
        <source>Who I am, in one line</source>
        <translation>Quién soy, en una línea</translation>
    </message>
    <message>
        <source>Who can find me</source>
        <translation>Quién puede encontrarme</translation>
    </message>
    <message>
        <source>Works</source>
        <translation>Trabajos</translation>
    </message>
    <message>
        <source>not valid</source>
        <translation>no válido</translation>
    </message>
    <message>
        <source>original</source>
        <translation>original</translation>
    </message>
    <message>
        <source>reserved</source>
        <translation>reservado</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>ocupado</translation>
    </message>
    <message>
        <source>up to 5</source>
        <translation>hasta 5</translation>
    </message>
    <message>
        <source>up to 5 pages</source>
        <translation>hasta 5 páginas</translation>
    </message>
    <message>
        <source>your nickname</source>
        <translation>tu apodo</translation>
    </message>
    <message>
        <source>✓ free</source>
        <translation>✓ libre</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>Just paste a link to your app in the App Store or Google Play: its name, icon and screenshots will appear by themselves.</source>
        <translation>Pega un enlace a tu app en App Store o Google Play: su nombre, icono y capturas aparecerán solos.</translation>
    </message>
    <message>
        <source>Link: App Store, Google Play or website</source>
        <translation>Enlace: App Store, Google Play o sitio web</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Quitar imagen</translation>
    </message>
    <message>
        <source>Second link, e.g. Google Play</source>
        <translation>Segundo enlace, p. ej. Google Play</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
</context>
</TS>
