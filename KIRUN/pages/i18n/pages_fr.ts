<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Default</name>
    <message>
        <source>A page of its own with its nickname and logo. People who write to it reach you in Conversations, and you answer as the company.</source>
        <translation>Une page à part avec son pseudo et son logo. Ceux qui lui écrivent vous joignent dans Conversations, et vous répondez au nom de l’entreprise.</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>Nom de l’entreprise</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>Supprimer la page</translation>
    </message>
    <message>
        <source>Delete this page?</source>
        <translation>Supprimer cette page ?</translation>
    </message>
    <message>
        <source>New company page</source>
        <translation>Nouvelle page d’entreprise</translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation>Choisir un logo</translation>
    </message>
    <message>
        <source>Remove logo</source>
        <translation>Retirer le logo</translation>
    </message>
    <message>
        <source>Tap the circle to add a logo</source>
        <translation>Touchez le cercle pour ajouter un logo</translation>
    </message>
    <message>
        <source>The link stops opening at once. The nickname stays yours for 30 days.</source>
        <translation>Le lien cesse aussitôt de s’ouvrir. Le pseudo reste à vous pendant 30 jours.</translation>
    </message>
    <message>
        <source>This picture could not be read.</source>
        <translation>Impossible de lire cette image.</translation>
    </message>
    <message>
        <source>Pictures of this kind cannot be read. Choose a JPEG or PNG picture.</source>
        <translation>Les images de ce type ne peuvent pas être lues. Choisissez une image JPEG ou PNG.</translation>
    </message>
    <message>
        <source>This picture is too large to be read. Save it as a JPEG and choose it again.</source>
        <translation>Cette image est trop grande pour être lue. Enregistrez-la au format JPEG et choisissez-la à nouveau.</translation>
    </message>
</context>
<context>
    <name>Mac</name>
    <message>
        <source>+ Add page</source>
        <translation>+ Ajouter une page</translation>
    </message>
    <message>
        <source>About me</source>
        <translation>À propos de moi</translation>
    </message>
    <message>
        <source>About the company</source>
        <translation>À propos de l’entreprise</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Ajouter un lien</translation>
    </message>
    <message>
        <source>Add project</source>
        <translation>Ajouter un projet</translation>
    </message>
    <message>
        <source>Add work</source>
        <translation>Ajouter une réalisation</translation>
    </message>
    <message>
        <source>City or country</source>
        <translation>Ville ou pays</translation>
    </message>
    <message>
        <source>Create page</source>
        <translation>Créer la page</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>Supprimer la page</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Done: the page in 12 languages</source>
        <translation>Terminé : la page en 12 langues</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Brouillon</translation>
    </message>
    <message>
        <source>Find by nickname in the app</source>
        <translation>Trouver par pseudo dans l’app</translation>
    </message>
    <message>
        <source>Google and other search engines will find the page</source>
        <translation>Google et les autres moteurs de recherche trouveront la page</translation>
    </message>
    <message>
        <source>Latin letters, digits and _, from 5 to 32 characters, starts with a letter. You can change the nickname: the old address leads to the new one for 30 more days.</source>
        <translation>Lettres latines, chiffres et _, de 5 à 32 caractères, commence par une lettre. Vous pouvez changer de pseudo : l’ancienne adresse mène à la nouvelle pendant encore 30 jours.</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Liens</translation>
    </message>
    <message>
        <source>Messages from strangers</source>
        <translation>Messages d’inconnus</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Pseudo</translation>
    </message>
    <message>
        <source>Nobody can open it by the link</source>
        <translation>Personne ne peut l’ouvrir par le lien</translation>
    </message>
    <message>
        <source>Only by the exact nickname: KIRUN has no lists of people</source>
        <translation>Seulement par le pseudo exact : KIRUN n’a pas de listes de personnes</translation>
    </message>
    <message>
        <source>Open any language and see how people see it:</source>
        <translation>Ouvrez une langue et voyez comment les gens la voient :</translation>
    </message>
    <message>
        <source>Page QR code</source>
        <translation>Code QR de la page</translation>
    </message>
    <message>
        <source>Page address</source>
        <translation>Adresse de la page</translation>
    </message>
    <message>
        <source>Page is off</source>
        <translation>La page est désactivée</translation>
    </message>
    <message>
        <source>Page is published</source>
        <translation>La page est publiée</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Personnel</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>Code QR</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>Services · up to 10</source>
        <translation>Services · jusqu’à 10</translation>
    </message>
    <message>
        <source>Show in search engines</source>
        <translation>Afficher dans les moteurs de recherche</translation>
    </message>
    <message>
        <source>Skills · up to 10</source>
        <translation>Compétences · jusqu’à 10</translation>
    </message>
    <message>
        <source>Some languages did not translate. We will try again on the next save.</source>
        <translation>Certaines langues n’ont pas été traduites. Nous réessaierons au prochain enregistrement.</translation>
    </message>
    <message>
        <source>There are unsaved changes</source>
        <translation>Il y a des modifications non enregistrées</translation>
    </message>
    <message>
        <source>They go to Requests until you answer</source>
        <translation>Ils arrivent dans Demandes jusqu’à votre réponse</translation>
    </message>
    <message>
        <source>Translating into 11 languages…</source>
        <translation>Traduction en 11 langues…</translation>
    </message>
    <message>
        <source>Turn it off and it disappears at once</source>
        <translation>Désactivez-la et elle disparaît aussitôt</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>We translate into the other 11 languages ourselves</source>
        <translation>Nous traduisons nous-mêmes dans les 11 autres langues</translation>
    </message>
    <message>
        <source>What the company does</source>
        <translation>Ce que fait l’entreprise</translation>
    </message>
    <message>
        <source>Who I am, in one line</source>
        <translation>Qui je suis, en une ligne</translation>
    </message>
    <message>
        <source>Who can find me</source>
        <translation>Qui peut me trouver</translation>
    </message>
    <message>
        <source>Works</source>
        <translation>Réalisations</translation>
    </message>
    <message>
        <source>not valid</source>
        <translation>non valide</translation>
    </message>
    <message>
        <source>original</source>
        <translation>original</translation>
    </message>
    <message>
        <source>reserved</source>
        <translation>réservé</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>pris</translation>
    </message>
    <message>
        <source>up to 5</source>
        <translation>jusqu’à 5</translation>
    </message>
    <message>
        <source>up to 5 pages</source>
        <translation>jusqu’à 5 pages</translation>
    </message>
    <message>
        <source>your nickname</source>
        <translation>votre pseudo</translation>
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
        <translation>Collez simplement un lien vers votre app sur l’App Store ou Google Play : son nom, son icône et ses captures apparaîtront d’eux-mêmes.</translation>
    </message>
    <message>
        <source>Link: App Store, Google Play or website</source>
        <translation>Lien : App Store, Google Play ou site web</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Retirer l’image</translation>
    </message>
    <message>
        <source>Second link, e.g. Google Play</source>
        <translation>Deuxième lien, p. ex. Google Play</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
</context>
</TS>
