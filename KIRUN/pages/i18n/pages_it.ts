<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Default</name>
    <message>
        <source>A page of its own with its nickname and logo. People who write to it reach you in Conversations, and you answer as the company.</source>
        <translation>Una pagina tutta sua con nickname e logo. Chi le scrive ti raggiunge in Conversazioni e tu rispondi come azienda.</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>Nome dell’azienda</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>Elimina pagina</translation>
    </message>
    <message>
        <source>Delete this page?</source>
        <translation>Eliminare questa pagina?</translation>
    </message>
    <message>
        <source>New company page</source>
        <translation>Nuova pagina aziendale</translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation>Scegli un logo</translation>
    </message>
    <message>
        <source>Remove logo</source>
        <translation>Rimuovi logo</translation>
    </message>
    <message>
        <source>Tap the circle to add a logo</source>
        <translation>Tocca il cerchio per aggiungere un logo</translation>
    </message>
    <message>
        <source>The link stops opening at once. The nickname stays yours for 30 days.</source>
        <translation>Il link smette subito di aprirsi. Il nickname resta tuo per 30 giorni.</translation>
    </message>
    <message>
        <source>This picture could not be read.</source>
        <translation>Impossibile leggere questa immagine.</translation>
    </message>
    <message>
        <source>Pictures of this kind cannot be read. Choose a JPEG or PNG picture.</source>
        <translation>Le immagini di questo tipo non possono essere lette. Scegli un’immagine JPEG o PNG.</translation>
    </message>
    <message>
        <source>This picture is too large to be read. Save it as a JPEG and choose it again.</source>
        <translation>Questa immagine è troppo grande per essere letta. Salvala come JPEG e sceglila di nuovo.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>+ Add page</source>
        <translation>+ Aggiungi pagina</translation>
    </message>
    <message>
        <source>About me</source>
        <translation>Su di me</translation>
    </message>
    <message>
        <source>About the company</source>
        <translation>Sull’azienda</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Aggiungi link</translation>
    </message>
    <message>
        <source>Add project</source>
        <translation>Aggiungi progetto</translation>
    </message>
    <message>
        <source>Add work</source>
        <translation>Aggiungi lavoro</translation>
    </message>
    <message>
        <source>City or country</source>
        <translation>Città o paese</translation>
    </message>
    <message>
        <source>Create page</source>
        <translation>Crea pagina</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>Elimina pagina</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Done: the page in 12 languages</source>
        <translation>Fatto: la pagina in 12 lingue</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Bozza</translation>
    </message>
    <message>
        <source>Find by nickname in the app</source>
        <translation>Trova per nickname nell’app</translation>
    </message>
    <message>
        <source>Google and other search engines will find the page</source>
        <translation>Google e gli altri motori di ricerca troveranno la pagina</translation>
    </message>
    <message>
        <source>Latin letters, digits and _, from 5 to 32 characters, starts with a letter. You can change the nickname: the old address leads to the new one for 30 more days.</source>
        <translation>Lettere latine, cifre e _, da 5 a 32 caratteri, inizia con una lettera. Puoi cambiare nickname: il vecchio indirizzo porta al nuovo per altri 30 giorni.</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Messages from strangers</source>
        <translation>Messaggi da sconosciuti</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Nickname</translation>
    </message>
    <message>
        <source>Nobody can open it by the link</source>
        <translation>Nessuno può aprirla dal link</translation>
    </message>
    <message>
        <source>Only by the exact nickname: KIRUN has no lists of people</source>
        <translation>Solo con il nickname esatto: KIRUN non ha elenchi di persone</translation>
    </message>
    <message>
        <source>Open any language and see how people see it:</source>
        <translation>Apri una lingua e guarda come la vedono gli altri:</translation>
    </message>
    <message>
        <source>Page QR code</source>
        <translation>Codice QR della pagina</translation>
    </message>
    <message>
        <source>Page address</source>
        <translation>Indirizzo della pagina</translation>
    </message>
    <message>
        <source>Page is off</source>
        <translation>La pagina è disattivata</translation>
    </message>
    <message>
        <source>Page is published</source>
        <translation>La pagina è pubblicata</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Personale</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Progetti</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Codice QR</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>Services · up to 10</source>
        <translation>Servizi · fino a 10</translation>
    </message>
    <message>
        <source>Show in search engines</source>
        <translation>Mostra nei motori di ricerca</translation>
    </message>
    <message>
        <source>Skills · up to 10</source>
        <translation>Competenze · fino a 10</translation>
    </message>
    <message>
        <source>Some languages did not translate. We will try again on the next save.</source>
        <translation>Alcune lingue non sono state tradotte. Riproveremo al prossimo salvataggio.</translation>
    </message>
    <message>
        <source>There are unsaved changes</source>
        <translation>Ci sono modifiche non salvate</translation>
    </message>
    <message>
        <source>They go to Requests until you answer</source>
        <translation>Finiscono in Richieste finché non rispondi</translation>
    </message>
    <message>
        <source>Translating into 11 languages…</source>
        <translation>Traduzione in 11 lingue…</translation>
    </message>
    <message>
        <source>Turn it off and it disappears at once</source>
        <translation>Disattivala e sparisce subito</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>We translate into the other 11 languages ourselves</source>
        <translation>Traduciamo noi nelle altre 11 lingue</translation>
    </message>
    <message>
        <source>What the company does</source>
        <translation>Di cosa si occupa l’azienda</translation>
    </message>
    <message>
        <source>Who I am, in one line</source>
        <translation>Chi sono, in una riga</translation>
    </message>
    <message>
        <source>Who can find me</source>
        <translation>Chi può trovarmi</translation>
    </message>
    <message>
        <source>Works</source>
        <translation>Lavori</translation>
    </message>
    <message>
        <source>not valid</source>
        <translation>non valido</translation>
    </message>
    <message>
        <source>original</source>
        <translation>originale</translation>
    </message>
    <message>
        <source>reserved</source>
        <translation>riservato</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>occupato</translation>
    </message>
    <message>
        <source>up to 5</source>
        <translation>fino a 5</translation>
    </message>
    <message>
        <source>up to 5 pages</source>
        <translation>fino a 5 pagine</translation>
    </message>
    <message>
        <source>your nickname</source>
        <translation>il tuo nickname</translation>
    </message>
    <message>
        <source>✓ free</source>
        <translation>✓ libero</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>Just paste a link to your app in the App Store or Google Play: its name, icon and screenshots will appear by themselves.</source>
        <translation>Incolla un link alla tua app sull’App Store o su Google Play: nome, icona e schermate compariranno da soli.</translation>
    </message>
    <message>
        <source>Link: App Store, Google Play or website</source>
        <translation>Link: App Store, Google Play o sito web</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Rimuovi immagine</translation>
    </message>
    <message>
        <source>Second link, e.g. Google Play</source>
        <translation>Secondo link, ad es. Google Play</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
</context>
</TS>
