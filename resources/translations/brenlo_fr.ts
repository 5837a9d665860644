<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Simple tools for your video and music</source>
        <translation>Outils simples pour vidéo et musique</translation>
    </message>
    <message>
        <source>Copyright © Quarnex. All rights reserved.</source>
        <translation>Copyright © Quarnex. Tous droits réservés.</translation>
    </message>
    <message>
        <source>Follow us on social media</source>
        <translation>Suivez-nous sur les réseaux sociaux</translation>
    </message>
    <message>
        <source>Follow us on social media:</source>
        <translation>Suivez-nous sur les réseaux sociaux&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>AdvertisementBaner</name>
    <message>
        <source>Ads from partners</source>
        <translation>Publicités de partenaires</translation>
    </message>
</context>
<context>
    <name>CAppCtxMenu</name>
    <message>
        <source>Copy title</source>
        <translation>Copier le titre</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>Copier l'URL</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>Original order</source>
        <translation>Ordre d'origine</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>Date de mise en ligne</translation>
    </message>
    <message>
        <source>Re-download</source>
        <translation>Télécharger à nouveau</translation>
    </message>
    <message>
        <source>Re-download failed videos only</source>
        <translation>Retélécharger uniquement les vidéos en échec</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Coller l'URL</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Ouvrir le dossier de sortie</translation>
    </message>
    <message>
        <source>Save current list...</source>
        <translation>Enregistrer la liste actuelle...</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Select filtered</source>
        <translation>Sélectionner les filtrés</translation>
    </message>
    <message>
        <source>Select undownloaded</source>
        <translation>Sélectionner les non téléchargés</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Ne rien sélectionner</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Inverser la sélection</translation>
    </message>
</context>
<context>
    <name>CDownloadUpdateDialog</name>
    <message>
        <source>Program update</source>
        <translation>Mise à jour du programme</translation>
    </message>
    <message>
        <source>Cannot check new version. The application will be closed</source>
        <translation>Impossible de vérifier la nouvelle version. L'application va être fermée</translation>
    </message>
</context>
<context>
    <name>CListViewItem</name>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>Video is not available</source>
        <translation>La vidéo n'est pas disponible</translation>
    </message>
    <message>
        <source>This video is not available</source>
        <translation>Cette vidéo n'est pas disponible</translation>
    </message>
    <message>
        <source>File title</source>
        <translation>Titre du fichier</translation>
    </message>
    <message>
        <source>Open video on YouTube</source>
        <translation>Ouvrir la vidéo sur YouTube</translation>
    </message>
    <message>
        <source>Download entire channel</source>
        <translation>Télécharger toute la chaîne</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>Barre de progression</translation>
    </message>
    <message>
        <source>Download progress bar</source>
        <translation>Barre de progression du téléchargement</translation>
    </message>
    <message>
        <source>Show downloaded file in folder</source>
        <translation>Afficher le fichier téléchargé dans le dossier</translation>
    </message>
    <message>
        <source>Play downloaded file</source>
        <translation>Lire le fichier téléchargé</translation>
    </message>
    <message>
        <source>Download file</source>
        <translation>Télécharger le fichier</translation>
    </message>
    <message>
        <source>Pause item</source>
        <translation>Mettre l'élément en pause</translation>
    </message>
    <message>
        <source>Remove item</source>
        <translation>Supprimer l'élément</translation>
    </message>
    <message>
        <source>Video downloading error</source>
        <translation>Erreur lors du téléchargement de la vidéo</translation>
    </message>
    <message>
        <source>Enqueued</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>Format par défaut</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Download entire playlist</source>
        <translation>Télécharger toute la playlist</translation>
    </message>
    <message>
        <source>Set default format</source>
        <translation>Définir le format par défaut</translation>
    </message>
</context>
<context>
    <name>CShutdownDialog</name>
    <message>
        <source>Hibernation</source>
        <translation>Veille prolongée</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Veille</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Redémarrage</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>The system will enter a hibernation in %1 seconds.</source>
        <translation>Le système passera en veille prolongée dans %1 s.</translation>
    </message>
    <message>
        <source>The system will enter a standby in %1 seconds.</source>
        <translation>Le système passera en veille dans %1 s.</translation>
    </message>
    <message>
        <source>The system will shut down in %1 seconds.</source>
        <translation>Le système s'arrêtera dans %1 s.</translation>
    </message>
    <message>
        <source>The system will reboot in %1 seconds.</source>
        <translation>Le système redémarrera dans %1 s.</translation>
    </message>
    <message>
        <source>Unknown action!</source>
        <translation>Action inconnue&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Playlist</source>
        <translation>Liste de lecture</translation>
    </message>
    <message>
        <source>Desired quality</source>
        <translation>Qualité souhaitée</translation>
    </message>
    <message>
        <source>Youtube video quality</source>
        <translation>Qualité vidéo YouTube</translation>
    </message>
    <message>
        <source>Search downloads</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Close playlist window</source>
        <translation>Fermer la fenêtre de la liste de lecture</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>DownloadUpdateDialog</name>
    <message>
        <source>Please wait a bit while the update is being downloaded.</source>
        <translation>Veuillez patienter pendant le téléchargement de la mise à jour.</translation>
    </message>
    <message>
        <source>Updating:</source>
        <translation>Mise à jour :</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Copy %1 link and paste it here</source>
        <translation>Copiez un lien %1 et collez-le ici</translation>
    </message>
    <message>
        <source>Choose Output Folder</source>
        <translation>Choisir le dossier de sortie</translation>
    </message>
    <message>
        <source>is already in the list. Download it again?</source>
        <translation>est déjà dans la liste. Voulez-vous le télécharger à nouveau ?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>This video may be part of a playlist. Would you like to try to download the whole playlist?</source>
        <translation>Cette vidéo fait peut-être partie d'une liste de lecture. Voulez-vous essayer de télécharger toute la liste de lecture ?</translation>
    </message>
    <message>
        <source>No video link to download</source>
        <translation>Aucun lien vidéo à télécharger</translation>
    </message>
    <message>
        <source>Copy YouTube link from the browser and click Paste</source>
        <translation>Copiez le lien YouTube depuis le navigateur et cliquez sur Coller</translation>
    </message>
    <message>
        <source>No valid URL in the Clipboard:</source>
        <translation>Aucune URL valide dans le presse-papiers :</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Ouvrir une liste</translation>
    </message>
    <message>
        <source>No video in the download list</source>
        <translation>Aucune vidéo dans la liste de téléchargement</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Coller l'URL</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Download URL</source>
        <translation>Télécharger l'URL</translation>
    </message>
    <message>
        <source>An error occurred: </source>
        <translation>Une erreur s'est produite : </translation>
    </message>
    <message>
        <source>Module not found</source>
        <translation>Module introuvable</translation>
    </message>
    <message>
        <source>Cannot open output file</source>
        <translation>Impossible d'ouvrir le fichier de sortie</translation>
    </message>
    <message>
        <source>Could not get video info</source>
        <translation>Impossible d'obtenir les informations de la vidéo</translation>
    </message>
    <message>
        <source>YouTube login is required</source>
        <translation>Une connexion à YouTube est requise</translation>
    </message>
    <message>
        <source>The video is unavailable</source>
        <translation>La vidéo n'est pas disponible</translation>
    </message>
    <message>
        <source>Video is not available in your country</source>
        <translation>La vidéo n'est pas disponible dans votre pays</translation>
    </message>
    <message>
        <source>Video is no longer available</source>
        <translation>La vidéo n'est plus disponible</translation>
    </message>
    <message>
        <source>Restricted content. Verify your age in the browser.</source>
        <translation>Contenu restreint. Vérifiez votre âge dans le navigateur.</translation>
    </message>
    <message>
        <source>RTMP protocol is not supported</source>
        <translation>Le protocole RTMP n'est pas pris en charge</translation>
    </message>
    <message>
        <source>Unsupported URL</source>
        <translation>URL non prise en charge</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Erreur interne</translation>
    </message>
    <message>
        <source>Couldn't resolve proxy</source>
        <translation>Impossible de résoudre le proxy</translation>
    </message>
    <message>
        <source>Couldn't resolve host name</source>
        <translation>Impossible de résoudre le nom d'hôte</translation>
    </message>
    <message>
        <source>%1 was not found. Choose another browser for cookies in Options.</source>
        <translation>%1 est introuvable. Choisissez un autre navigateur dans les Options.</translation>
    </message>
    <message>
        <source>No browser with cookies was found. Choose another source in Options.</source>
        <translation>Aucun navigateur avec cookies trouvé. Changez de source dans les Options.</translation>
    </message>
    <message>
        <source>Wrong username or password. Paste the URL again to sign in.</source>
        <translation>Nom d'utilisateur ou mot de passe incorrect. Collez de nouveau l'URL pour vous connecter.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The current set of tasks is about %1;</source>
        <translation>Les tâches en cours représentent environ %1 ;</translation>
    </message>
    <message>
        <source>There is not enough free space on target drive (%2) at the moment.</source>
        <translation>Il n'y a pas assez d'espace libre sur le disque de destination (%2) pour le moment.</translation>
    </message>
    <message>
        <source>Try to unselect/remove some downloads or cleanup the target drive.</source>
        <translation>Désélectionnez ou supprimez des téléchargements, ou libérez de l'espace sur le disque de destination.</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1.</source>
        <translation>Impossible d'enregistrer les paramètres dans %1.</translation>
    </message>
    <message>
        <source>Changes to the settings will be lost when the program closes.</source>
        <translation>Les modifications des paramètres seront perdues à la fermeture du programme.</translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation>Erreur de conversion</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Convertir en</translation>
    </message>
    <message>
        <source>Original quality</source>
        <translation>Qualité d&apos;origine</translation>
    </message>
    <message>
        <source>Lame Insane quality 320 Kbps</source>
        <translation>Qualité Lame Insane 320 kbit/s</translation>
    </message>
    <message>
        <source>Lame Extreme quality (~240 kb/s)</source>
        <translation>Qualité Lame Extreme (~240 kbit/s)</translation>
    </message>
    <message>
        <source>Standard quality</source>
        <translation>Qualité standard</translation>
    </message>
    <message>
        <source>Economy (smaller file)</source>
        <translation>Économique (fichier plus petit)</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Sans perte</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>Haute qualité</translation>
    </message>
    <message>
        <source>Highest quality (500 kb/s)</source>
        <translation>Qualité maximale (500 kbit/s)</translation>
    </message>
    <message>
        <source>128 kb/s for legacy devices</source>
        <translation>128 kbit/s pour anciens appareils</translation>
    </message>
    <message>
        <source>Audio book</source>
        <translation>Livre audio</translation>
    </message>
    <message>
        <source>Audio book (small file)</source>
        <translation>Livre audio (petit fichier)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Change %1 account</source>
        <translation>Changer de compte %1</translation>
    </message>
    <message>
        <source>Please send &apos;_logs_to_send&apos; file to Veltrano support team</source>
        <translation>Veuillez envoyer le fichier &apos;_logs_to_send&apos; à l&apos;équipe d&apos;assistance Veltrano</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Téléchargement automatique</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your version is up to date</source>
        <translation>Votre version est à jour</translation>
    </message>
    <message>
        <source>Update download starts in </source>
        <translation>Le téléchargement de la mise à jour commence dans </translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>New version has been downloaded. It will be installed after restart</source>
        <translation>La nouvelle version a été téléchargée. Elle sera installée au redémarrage</translation>
    </message>
    <message>
        <source>Restart Now?</source>
        <translation>Redémarrer maintenant ?</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Téléchargement...</translation>
    </message>
    <message>
        <source>ERROR: download failed!</source>
        <translation>ERREUR : échec du téléchargement !</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Télécharger la mise à jour</translation>
    </message>
    <message>
        <source>Please wait a few minutes until the update is downloaded.</source>
        <translation>Veuillez patienter quelques minutes, le temps que la mise à jour soit téléchargée.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>The list could not be saved to %1.</source>
        <translation>Impossible d'enregistrer la liste dans %1.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Une nouvelle version est disponible</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>Obtenir la nouvelle version</translation>
    </message>
    <message>
        <source>The update could not be installed.</source>
        <translation>La mise à jour n'a pas pu être installée.</translation>
    </message>
    <message>
        <source>The update could not be installed when the program last closed.</source>
        <translation>La mise à jour n'a pas pu être installée lors de la dernière fermeture du programme.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 videos failed</source>
        <translation>
            <numerusform>%n vidéo sur %1 a échoué</numerusform>
            <numerusform>%n vidéos sur %1 ont échoué</numerusform>
        </translation>
    </message>
    <message>
        <source>The proxy refused the user name or password. Check them in Options.</source>
        <translation>Le proxy a refusé le nom d&apos;utilisateur ou le mot de passe. Vérifiez-les dans les Options.</translation>
    </message>
</context>
<context>
    <name>MainFormClass</name>
    <message>
        <source>Paste URL</source>
        <translation>Coller l'URL</translation>
    </message>
    <message>
        <source>Paste Watch Later list</source>
        <translation>Coller la liste « À regarder plus tard »</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Ouvrir le dossier de sortie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>support</source>
        <translation>assistance</translation>
    </message>
    <message>
        <source>Veltrano on Facebook</source>
        <translation>Veltrano sur Facebook</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Rechercher une mise à jour</translation>
    </message>
    <message>
        <source>More free software</source>
        <translation>Plus de logiciels gratuits</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Mettre en pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>Tout mettre en pause</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>Tout reprendre</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Historique...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Effacer l'historique</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Configurer...</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Téléchargement automatique</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>Éteindre l'ordinateur à la fin</translation>
    </message>
    <message>
        <source>Change default output folder...</source>
        <translation>Changer le dossier de sortie par défaut...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Collect logs</source>
        <translation>Collecter les journaux</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Open Output folder</source>
        <translation>Ouvrir le dossier de sortie</translation>
    </message>
    <message>
        <source>Open list...</source>
        <translation>Ouvrir une liste...</translation>
    </message>
    <message>
        <source>Save list...</source>
        <translation>Enregistrer la liste...</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Log report</source>
        <translation>Rapport de journal</translation>
    </message>
    <message>
        <source>Change default Output folder</source>
        <translation>Changer le dossier de sortie par défaut</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Learn how to use</source>
        <translation>Mode d'emploi</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Output audio format</source>
        <translation>Format audio de sortie</translation>
    </message>
    <message>
        <source>Select output preset</source>
        <translation>Choisir le préréglage de sortie</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>Barre de progression</translation>
    </message>
    <message>
        <source>What's New</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <source>Close update</source>
        <translation>Fermer la mise à jour</translation>
    </message>
    <message>
        <source>Scroll area</source>
        <translation>Zone de défilement</translation>
    </message>
    <message>
        <source>Drop URL field</source>
        <translation>Zone de dépôt d'URL</translation>
    </message>
    <message>
        <source>Drop URL here</source>
        <translation>Déposez l'URL ici</translation>
    </message>
    <message>
        <source>or Paste it from Clipboard</source>
        <translation>ou collez-la depuis le presse-papiers</translation>
    </message>
</context>
<context>
    <name>OptimizationWait</name>
    <message>
        <source>Detecting optimal download speed. Please wait...</source>
        <translation>Détection de la vitesse de téléchargement optimale. Veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Select Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>The name of this folder holds a line break. Please choose another folder.</source>
        <translation>Le nom de ce dossier contient un saut de ligne. Veuillez choisir un autre dossier.</translation>
    </message>
    <message>
        <source>How to find a proxy server?</source>
        <translation>Comment trouver un serveur proxy ?</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>Titre YouTube d'origine</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Default browser</source>
        <translation>Navigateur par défaut</translation>
    </message>
    <message>
        <source>Most recent cookies</source>
        <translation>Cookies les plus récents</translation>
    </message>
</context>
<context>
    <name>PlaylistForm</name>
    <message>
        <source>of</source>
        <translation>sur</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>vidéos</translation>
    </message>
    <message>
        <source>disk space</source>
        <translation>espace libre</translation>
    </message>
</context>
<context>
    <name>PlaylistViewItem</name>
    <message>
        <source>File title</source>
        <translation>Titre du fichier</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Paste URL</source>
        <translation>Coller l'URL</translation>
    </message>
    <message>
        <source>See step by step guide</source>
        <translation>Voir le guide pas à pas</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Liste de lecture</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>vidéos</translation>
    </message>
</context>
<context>
    <name>ShutdownDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SimplePListView</name>
    <message>
        <source>Playlist</source>
        <translation>Liste de lecture</translation>
    </message>
</context>
<context>
    <name>SupportLanguages</name>
    <message>
        <source>English</source>
        <extracomment>Here you need to write how the name of your language is written in your language. Example: If you are a translator of German, you need to write Deutsch here (not Englisch).</extracomment>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableForm</name>
    <message>
        <source>Update is available</source>
        <translation>Une mise à jour est disponible</translation>
    </message>
    <message>
        <source>Handy tools for every day</source>
        <translation>Des outils pratiques au quotidien</translation>
    </message>
    <message>
        <source>New version is here!</source>
        <translation>Une nouvelle version est disponible !</translation>
    </message>
    <message>
        <source>Whats new</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>Obtenir la nouvelle version</translation>
    </message>
    <message>
        <source>Ask Later</source>
        <translation>Plus tard</translation>
    </message>
</context>
<context>
    <name>options</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Max items in a playlist:</source>
        <translation>Éléments max. par playlist :</translation>
    </message>
    <message>
        <source>Adaptive algorithm for better performance</source>
        <translation>Algorithme adaptatif plus performant</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>Nombre de connexions :</translation>
    </message>
    <message>
        <source>Default video format:</source>
        <translation>Format vidéo par défaut :</translation>
    </message>
    <message>
        <source>Set program language to:</source>
        <translation>Langue du programme :</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Rechercher les mises à jour automatiquement</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Téléchargement automatique</translation>
    </message>
    <message>
        <source>Enable downloading VP9 youtube video streams</source>
        <translation>Autoriser le téléchargement des flux vidéo VP9 de YouTube</translation>
    </message>
    <message>
        <source>Auto-paste URLs from clipboard</source>
        <translation>Coller automatiquement les URL du presse-papiers</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Always convert audio to MP3</source>
        <translation>Toujours convertir l'audio en MP3</translation>
    </message>
    <message>
        <source>Convert video to maximize compatibility</source>
        <translation>Convertir la vidéo pour une compatibilité maximale</translation>
    </message>
    <message>
        <source>Skip downloading if the file already exists</source>
        <translation>Ne pas télécharger si le fichier existe déjà</translation>
    </message>
    <message>
        <source>Save video thumbnails</source>
        <translation>Enregistrer les miniatures des vidéos</translation>
    </message>
    <message>
        <source>Keep original YouTube files after conversion</source>
        <translation>Conserver les fichiers YouTube d'origine après conversion</translation>
    </message>
    <message>
        <source>Max output file name length:</source>
        <translation>Longueur max. du nom :</translation>
    </message>
    <message>
        <source>Add output files to new iTunes playlist</source>
        <translation>Ajouter les fichiers à une nouvelle playlist iTunes</translation>
    </message>
    <message>
        <source>Overwrite if the file already exists</source>
        <translation>Écraser si le fichier existe déjà</translation>
    </message>
    <message>
        <source>Create a new playlist folder</source>
        <translation>Créer un dossier pour la playlist</translation>
    </message>
    <message>
        <source>Create M3U playlist</source>
        <translation>Créer une playlist M3U</translation>
    </message>
    <message>
        <source>Download subtitles</source>
        <translation>Télécharger les sous-titres</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Pas de proxy</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Utiliser les paramètres proxy du système</translation>
    </message>
    <message>
        <source>Manual proxy configuration</source>
        <translation>Configuration manuelle du proxy</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d'utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Number of connections when working via proxy:</source>
        <translation>Nombre de connexions via le proxy :</translation>
    </message>
    <message>
        <source>Show system proxy settings</source>
        <translation>Afficher les paramètres proxy du système</translation>
    </message>
    <message>
        <source>Limit download to 3 threads if AVG Accelerator is detected</source>
        <translation>Limiter le téléchargement à 3 threads si AVG Accelerator est détecté</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>Activer les sons</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>Éteindre l'ordinateur à la fin</translation>
    </message>
    <message>
        <source>Get cookies from</source>
        <translation>Récupérer les cookies de</translation>
    </message>
    <message>
        <source>Name prefix:</source>
        <translation>Préfixe du nom :</translation>
    </message>
    <message>
        <source>Name format</source>
        <translation>Format du nom</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Numérotation</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>Titre YouTube d'origine</translation>
    </message>
    <message>
        <source>Download date</source>
        <translation>Date de téléchargement</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>Date de mise en ligne</translation>
    </message>
    <message>
        <source>Author name</source>
        <translation>Nom de l'auteur</translation>
    </message>
    <message>
        <source>Resolution standard</source>
        <translation>Norme de résolution</translation>
    </message>
    <message>
        <source>Name postfix:</source>
        <translation>Suffixe du nom :</translation>
    </message>
    <message>
        <source>Separating char</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>_ (underline)</source>
        <translation>_ (tiret bas)</translation>
    </message>
    <message>
        <source>. (dot)</source>
        <translation>. (point)</translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation>, (virgule)</translation>
    </message>
    <message>
        <source>- (dash)</source>
        <translation>- (tiret)</translation>
    </message>
    <message>
        <source>  (space)</source>
        <translation>  (espace)</translation>
    </message>
    <message>
        <source> ()</source>
        <translation> ()</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Format de date</translation>
    </message>
    <message>
        <source>Add separate numbering for every playlist</source>
        <translation>Numérotation distincte pour chaque playlist</translation>
    </message>
    <message>
        <source>Reverse numbering</source>
        <translation>Numérotation inversée</translation>
    </message>
    <message>
        <source>Replace ä, ö, ü with ae, oe, ue</source>
        <translation>Remplacer ä, ö, ü par ae, oe, ue</translation>
    </message>
    <message>
        <source>Autonumber tracks</source>
        <translation>Numéroter les pistes automatiquement</translation>
    </message>
    <message>
        <source>Use YouTube title</source>
        <translation>Utiliser le titre YouTube</translation>
    </message>
    <message>
        <source>Add artwork</source>
        <translation>Ajouter la pochette</translation>
    </message>
    <message>
        <source>Use current year as Year tag</source>
        <translation>Année en cours comme tag Année</translation>
    </message>
    <message>
        <source>Default comment</source>
        <translation>Commentaire par défaut</translation>
    </message>
    <message>
        <source>Autocomplete tags if possible</source>
        <translation>Compléter les tags automatiquement si possible</translation>
    </message>
</context>
</TS>
