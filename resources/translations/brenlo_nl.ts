<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Simple tools for your video and music</source>
        <translation>Eenvoudige tools voor video en muziek</translation>
    </message>
    <message>
        <source>Copyright © Quarnex. All rights reserved.</source>
        <translation>© Quarnex. Alle rechten voorbehouden.</translation>
    </message>
    <message>
        <source>Follow us on social media</source>
        <translation>Volg ons op sociale media</translation>
    </message>
    <message>
        <source>Follow us on social media:</source>
        <translation>Volg ons op sociale media:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
</context>
<context>
    <name>AdvertisementBaner</name>
    <message>
        <source>Ads from partners</source>
        <translation>Advertenties van partners</translation>
    </message>
</context>
<context>
    <name>CAppCtxMenu</name>
    <message>
        <source>Copy title</source>
        <translation>Titel kopiëren</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>URL kopiëren</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Openen in browser</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sorteren op</translation>
    </message>
    <message>
        <source>Original order</source>
        <translation>Oorspronkelijke volgorde</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>Uploaddatum</translation>
    </message>
    <message>
        <source>Re-download</source>
        <translation>Opnieuw downloaden</translation>
    </message>
    <message>
        <source>Re-download failed videos only</source>
        <translation>Alleen mislukte video's opnieuw downloaden</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>URL plakken</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Uitvoermap openen</translation>
    </message>
    <message>
        <source>Save current list...</source>
        <translation>Huidige lijst opslaan...</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Select filtered</source>
        <translation>Gefilterde selecteren</translation>
    </message>
    <message>
        <source>Select undownloaded</source>
        <translation>Niet-gedownloade selecteren</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Niets selecteren</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Selectie omkeren</translation>
    </message>
</context>
<context>
    <name>CDownloadUpdateDialog</name>
    <message>
        <source>Program update</source>
        <translation>Programma-update</translation>
    </message>
    <message>
        <source>Cannot check new version. The application will be closed</source>
        <translation>Kan de nieuwe versie niet controleren. De toepassing wordt gesloten</translation>
    </message>
</context>
<context>
    <name>CListViewItem</name>
    <message>
        <source>file</source>
        <translation>bestand</translation>
    </message>
    <message>
        <source>Video is not available</source>
        <translation>Video is niet beschikbaar</translation>
    </message>
    <message>
        <source>This video is not available</source>
        <translation>Deze video is niet beschikbaar</translation>
    </message>
    <message>
        <source>File title</source>
        <translation>Bestandstitel</translation>
    </message>
    <message>
        <source>Open video on YouTube</source>
        <translation>Video openen op YouTube</translation>
    </message>
    <message>
        <source>Download entire channel</source>
        <translation>Hele kanaal downloaden</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>Voortgangsbalk</translation>
    </message>
    <message>
        <source>Download progress bar</source>
        <translation>Voortgangsbalk van de download</translation>
    </message>
    <message>
        <source>Show downloaded file in folder</source>
        <translation>Gedownload bestand in map tonen</translation>
    </message>
    <message>
        <source>Play downloaded file</source>
        <translation>Gedownload bestand afspelen</translation>
    </message>
    <message>
        <source>Download file</source>
        <translation>Bestand downloaden</translation>
    </message>
    <message>
        <source>Pause item</source>
        <translation>Item pauzeren</translation>
    </message>
    <message>
        <source>Remove item</source>
        <translation>Item verwijderen</translation>
    </message>
    <message>
        <source>Video downloading error</source>
        <translation>Fout bij het downloaden van de video</translation>
    </message>
    <message>
        <source>Enqueued</source>
        <translation>In de wachtrij</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>Standaardformaat</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Converteren</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Download entire playlist</source>
        <translation>Hele afspeellijst downloaden</translation>
    </message>
    <message>
        <source>Set default format</source>
        <translation>Standaardformaat instellen</translation>
    </message>
</context>
<context>
    <name>CShutdownDialog</name>
    <message>
        <source>Hibernation</source>
        <translation>Sluimerstand</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Stand-by</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Opnieuw opstarten</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>The system will enter a hibernation in %1 seconds.</source>
        <translation>Het systeem gaat over %1 s in de sluimerstand.</translation>
    </message>
    <message>
        <source>The system will enter a standby in %1 seconds.</source>
        <translation>Het systeem gaat over %1 s in stand-by.</translation>
    </message>
    <message>
        <source>The system will shut down in %1 seconds.</source>
        <translation>Het systeem wordt over %1 s afgesloten.</translation>
    </message>
    <message>
        <source>The system will reboot in %1 seconds.</source>
        <translation>Het systeem wordt over %1 s opnieuw opgestart.</translation>
    </message>
    <message>
        <source>Unknown action!</source>
        <translation>Onbekende actie!</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Playlist</source>
        <translation>Afspeellijst</translation>
    </message>
    <message>
        <source>Desired quality</source>
        <translation>Gewenste kwaliteit</translation>
    </message>
    <message>
        <source>Youtube video quality</source>
        <translation>YouTube-videokwaliteit</translation>
    </message>
    <message>
        <source>Search downloads</source>
        <translation>Downloads zoeken</translation>
    </message>
    <message>
        <source>Close playlist window</source>
        <translation>Afspeellijstvenster sluiten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>DownloadUpdateDialog</name>
    <message>
        <source>Please wait a bit while the update is being downloaded.</source>
        <translation>Even geduld terwijl de update wordt gedownload.</translation>
    </message>
    <message>
        <source>Updating:</source>
        <translation>Bijwerken:</translation>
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
        <translation>Kopieer een %1-link en plak hem hier</translation>
    </message>
    <message>
        <source>Choose Output Folder</source>
        <translation>Uitvoermap kiezen</translation>
    </message>
    <message>
        <source>is already in the list. Download it again?</source>
        <translation>staat al in de lijst. Opnieuw downloaden?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>This video may be part of a playlist. Would you like to try to download the whole playlist?</source>
        <translation>Deze video hoort mogelijk bij een afspeellijst. Wilt u proberen de hele afspeellijst te downloaden?</translation>
    </message>
    <message>
        <source>No video link to download</source>
        <translation>Geen videolink om te downloaden</translation>
    </message>
    <message>
        <source>Copy YouTube link from the browser and click Paste</source>
        <translation>Kopieer de YouTube-link uit de browser en klik op Plakken</translation>
    </message>
    <message>
        <source>No valid URL in the Clipboard:</source>
        <translation>Geen geldige URL op het klembord:</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Lijst openen</translation>
    </message>
    <message>
        <source>No video in the download list</source>
        <translation>Geen video in de downloadlijst</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>URL plakken</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Download URL</source>
        <translation>URL downloaden</translation>
    </message>
    <message>
        <source>An error occurred: </source>
        <translation>Er is een fout opgetreden: </translation>
    </message>
    <message>
        <source>Module not found</source>
        <translation>Module niet gevonden</translation>
    </message>
    <message>
        <source>Cannot open output file</source>
        <translation>Kan uitvoerbestand niet openen</translation>
    </message>
    <message>
        <source>Could not get video info</source>
        <translation>Kan video-informatie niet ophalen</translation>
    </message>
    <message>
        <source>YouTube login is required</source>
        <translation>Inloggen bij YouTube is vereist</translation>
    </message>
    <message>
        <source>The video is unavailable</source>
        <translation>De video is niet beschikbaar</translation>
    </message>
    <message>
        <source>Video is not available in your country</source>
        <translation>De video is niet beschikbaar in uw land</translation>
    </message>
    <message>
        <source>Video is no longer available</source>
        <translation>De video is niet meer beschikbaar</translation>
    </message>
    <message>
        <source>Restricted content. Verify your age in the browser.</source>
        <translation>Beperkte inhoud. Bevestig uw leeftijd in de browser.</translation>
    </message>
    <message>
        <source>RTMP protocol is not supported</source>
        <translation>Het RTMP-protocol wordt niet ondersteund</translation>
    </message>
    <message>
        <source>Unsupported URL</source>
        <translation>Niet-ondersteunde URL</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Interne fout</translation>
    </message>
    <message>
        <source>Couldn't resolve proxy</source>
        <translation>Kan proxy niet omzetten</translation>
    </message>
    <message>
        <source>Couldn't resolve host name</source>
        <translation>Kan hostnaam niet omzetten</translation>
    </message>
    <message>
        <source>%1 was not found. Choose another browser for cookies in Options.</source>
        <translation>%1 is niet gevonden. Kies in Opties een andere browser voor cookies.</translation>
    </message>
    <message>
        <source>No browser with cookies was found. Choose another source in Options.</source>
        <translation>Geen browser met cookies gevonden. Kies in Opties een andere bron.</translation>
    </message>
    <message>
        <source>Wrong username or password. Paste the URL again to sign in.</source>
        <translation>Onjuiste gebruikersnaam of wachtwoord. Plak de URL opnieuw om in te loggen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>The current set of tasks is about %1;</source>
        <translation>De huidige taken beslaan ongeveer %1;</translation>
    </message>
    <message>
        <source>There is not enough free space on target drive (%2) at the moment.</source>
        <translation>Er is op dit moment niet genoeg vrije ruimte op het doelstation (%2).</translation>
    </message>
    <message>
        <source>Try to unselect/remove some downloads or cleanup the target drive.</source>
        <translation>Deselecteer of verwijder enkele downloads, of maak ruimte vrij op het doelstation.</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1.</source>
        <translation>De instellingen kunnen niet worden opgeslagen in %1.</translation>
    </message>
    <message>
        <source>Changes to the settings will be lost when the program closes.</source>
        <translation>Wijzigingen in de instellingen gaan verloren wanneer het programma wordt afgesloten.</translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation>Conversiefout</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Converteren naar</translation>
    </message>
    <message>
        <source>Original quality</source>
        <translation>Oorspronkelijke kwaliteit</translation>
    </message>
    <message>
        <source>Lame Insane quality 320 Kbps</source>
        <translation>Lame Insane-kwaliteit 320 kbps</translation>
    </message>
    <message>
        <source>Lame Extreme quality (~240 kb/s)</source>
        <translation>Lame Extreme-kwaliteit (~240 kb/s)</translation>
    </message>
    <message>
        <source>Standard quality</source>
        <translation>Standaardkwaliteit</translation>
    </message>
    <message>
        <source>Economy (smaller file)</source>
        <translation>Zuinig (kleiner bestand)</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Verliesvrij</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>Hoge kwaliteit</translation>
    </message>
    <message>
        <source>Highest quality (500 kb/s)</source>
        <translation>Hoogste kwaliteit (500 kb/s)</translation>
    </message>
    <message>
        <source>128 kb/s for legacy devices</source>
        <translation>128 kb/s voor oudere apparaten</translation>
    </message>
    <message>
        <source>Audio book</source>
        <translation>Luisterboek</translation>
    </message>
    <message>
        <source>Audio book (small file)</source>
        <translation>Luisterboek (klein bestand)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Change %1 account</source>
        <translation>Ander %1-account</translation>
    </message>
    <message>
        <source>Please send &apos;_logs_to_send&apos; file to Veltrano support team</source>
        <translation>Stuur het bestand &apos;_logs_to_send&apos; naar het supportteam van Veltrano</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Automatisch downloaden</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your version is up to date</source>
        <translation>Uw versie is up-to-date</translation>
    </message>
    <message>
        <source>Update download starts in </source>
        <translation>Het downloaden van de update begint over </translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Even geduld</translation>
    </message>
    <message>
        <source>New version has been downloaded. It will be installed after restart</source>
        <translation>De nieuwe versie is gedownload. Deze wordt na een herstart geïnstalleerd</translation>
    </message>
    <message>
        <source>Restart Now?</source>
        <translation>Nu opnieuw starten?</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Bezig met downloaden...</translation>
    </message>
    <message>
        <source>ERROR: download failed!</source>
        <translation>FOUT: downloaden mislukt!</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Update downloaden</translation>
    </message>
    <message>
        <source>Please wait a few minutes until the update is downloaded.</source>
        <translation>Wacht een paar minuten tot de update is gedownload.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>The list could not be saved to %1.</source>
        <translation>De lijst kon niet worden opgeslagen in %1.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Er is een nieuwe versie beschikbaar</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>Nieuwe versie downloaden</translation>
    </message>
    <message>
        <source>The update could not be installed.</source>
        <translation>De update kon niet worden geïnstalleerd.</translation>
    </message>
    <message>
        <source>The update could not be installed when the program last closed.</source>
        <translation>De update kon niet worden geïnstalleerd toen het programma de laatste keer werd afgesloten.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 videos failed</source>
        <translation>
            <numerusform>%n van %1 video&apos;s mislukt</numerusform>
            <numerusform>%n van %1 video&apos;s mislukt</numerusform>
        </translation>
    </message>
    <message>
        <source>The proxy refused the user name or password. Check them in Options.</source>
        <translation>De proxy heeft de gebruikersnaam of het wachtwoord geweigerd. Controleer ze in Opties.</translation>
    </message>
</context>
<context>
    <name>MainFormClass</name>
    <message>
        <source>Paste URL</source>
        <translation>URL plakken</translation>
    </message>
    <message>
        <source>Paste Watch Later list</source>
        <translation>Later bekijken-lijst plakken</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Uitvoermap openen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>support</source>
        <translation>ondersteuning</translation>
    </message>
    <message>
        <source>Veltrano on Facebook</source>
        <translation>Veltrano op Facebook</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Controleren op update</translation>
    </message>
    <message>
        <source>More free software</source>
        <translation>Meer gratis software</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>Alles pauzeren</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>Alles hervatten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Geschiedenis...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Geschiedenis wissen</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Configureren...</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Automatisch downloaden</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>Computer uitschakelen na afloop</translation>
    </message>
    <message>
        <source>Change default output folder...</source>
        <translation>Standaard uitvoermap wijzigen...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Collect logs</source>
        <translation>Logboeken verzamelen</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Open Output folder</source>
        <translation>Uitvoermap openen</translation>
    </message>
    <message>
        <source>Open list...</source>
        <translation>Lijst openen...</translation>
    </message>
    <message>
        <source>Save list...</source>
        <translation>Lijst opslaan...</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Log report</source>
        <translation>Logboekrapport</translation>
    </message>
    <message>
        <source>Change default Output folder</source>
        <translation>Standaard uitvoermap wijzigen</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Over...</translation>
    </message>
    <message>
        <source>Learn how to use</source>
        <translation>Zo werkt het</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Output audio format</source>
        <translation>Audio-uitvoerformaat</translation>
    </message>
    <message>
        <source>Select output preset</source>
        <translation>Uitvoerprofiel kiezen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Even geduld</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>Voortgangsbalk</translation>
    </message>
    <message>
        <source>What's New</source>
        <translation>Wat is er nieuw</translation>
    </message>
    <message>
        <source>Close update</source>
        <translation>Update sluiten</translation>
    </message>
    <message>
        <source>Scroll area</source>
        <translation>Schuifgebied</translation>
    </message>
    <message>
        <source>Drop URL field</source>
        <translation>Veld om URL neer te zetten</translation>
    </message>
    <message>
        <source>Drop URL here</source>
        <translation>Zet de URL hier neer</translation>
    </message>
    <message>
        <source>or Paste it from Clipboard</source>
        <translation>of plak hem vanaf het klembord</translation>
    </message>
</context>
<context>
    <name>OptimizationWait</name>
    <message>
        <source>Detecting optimal download speed. Please wait...</source>
        <translation>Optimale downloadsnelheid bepalen. Even geduld...</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Select Folder</source>
        <translation>Map kiezen</translation>
    </message>
    <message>
        <source>The name of this folder holds a line break. Please choose another folder.</source>
        <translation>De naam van deze map bevat een regeleinde. Kies een andere map.</translation>
    </message>
    <message>
        <source>How to find a proxy server?</source>
        <translation>Hoe vind ik een proxyserver?</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>Originele YouTube-titel</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Maker</translation>
    </message>
    <message>
        <source>Default browser</source>
        <translation>Standaardbrowser</translation>
    </message>
    <message>
        <source>Most recent cookies</source>
        <translation>Nieuwste cookies</translation>
    </message>
</context>
<context>
    <name>PlaylistForm</name>
    <message>
        <source>of</source>
        <translation>van</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>video's</translation>
    </message>
    <message>
        <source>disk space</source>
        <translation>vrije schijfruimte</translation>
    </message>
</context>
<context>
    <name>PlaylistViewItem</name>
    <message>
        <source>File title</source>
        <translation>Bestandstitel</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Paste URL</source>
        <translation>URL plakken</translation>
    </message>
    <message>
        <source>See step by step guide</source>
        <translation>Bekijk de stapsgewijze handleiding</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Afspeellijst</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>video's</translation>
    </message>
</context>
<context>
    <name>ShutdownDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>SimplePListView</name>
    <message>
        <source>Playlist</source>
        <translation>Afspeellijst</translation>
    </message>
</context>
<context>
    <name>SupportLanguages</name>
    <message>
        <source>English</source>
        <extracomment>Here you need to write how the name of your language is written in your language. Example: If you are a translator of German, you need to write Deutsch here (not Englisch).</extracomment>
        <translation>Nederlands</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableForm</name>
    <message>
        <source>Update is available</source>
        <translation>Er is een update beschikbaar</translation>
    </message>
    <message>
        <source>Handy tools for every day</source>
        <translation>Handige hulpmiddelen voor elke dag</translation>
    </message>
    <message>
        <source>New version is here!</source>
        <translation>Er is een nieuwe versie!</translation>
    </message>
    <message>
        <source>Whats new</source>
        <translation>Wat is er nieuw</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>Nieuwe versie downloaden</translation>
    </message>
    <message>
        <source>Ask Later</source>
        <translation>Later vragen</translation>
    </message>
</context>
<context>
    <name>options</name>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uitvoer</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>Max items in a playlist:</source>
        <translation>Max. items in een afspeellijst:</translation>
    </message>
    <message>
        <source>Adaptive algorithm for better performance</source>
        <translation>Adaptief algoritme voor betere prestaties</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>Aantal verbindingen:</translation>
    </message>
    <message>
        <source>Default video format:</source>
        <translation>Standaard videoformaat:</translation>
    </message>
    <message>
        <source>Set program language to:</source>
        <translation>Taal van het programma:</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Automatisch op updates controleren</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Automatisch downloaden</translation>
    </message>
    <message>
        <source>Enable downloading VP9 youtube video streams</source>
        <translation>Downloaden van VP9-videostreams van YouTube toestaan</translation>
    </message>
    <message>
        <source>Auto-paste URLs from clipboard</source>
        <translation>URL's automatisch plakken vanaf klembord</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Uitvoermap</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>Always convert audio to MP3</source>
        <translation>Audio altijd naar MP3 converteren</translation>
    </message>
    <message>
        <source>Convert video to maximize compatibility</source>
        <translation>Video converteren voor maximale compatibiliteit</translation>
    </message>
    <message>
        <source>Skip downloading if the file already exists</source>
        <translation>Download overslaan als het bestand al bestaat</translation>
    </message>
    <message>
        <source>Save video thumbnails</source>
        <translation>Videominiaturen opslaan</translation>
    </message>
    <message>
        <source>Keep original YouTube files after conversion</source>
        <translation>Originele YouTube-bestanden na conversie bewaren</translation>
    </message>
    <message>
        <source>Max output file name length:</source>
        <translation>Max. lengte bestandsnaam:</translation>
    </message>
    <message>
        <source>Add output files to new iTunes playlist</source>
        <translation>Uitvoerbestanden aan nieuwe iTunes-afspeellijst toevoegen</translation>
    </message>
    <message>
        <source>Overwrite if the file already exists</source>
        <translation>Overschrijven als het bestand al bestaat</translation>
    </message>
    <message>
        <source>Create a new playlist folder</source>
        <translation>Nieuwe map voor de afspeellijst maken</translation>
    </message>
    <message>
        <source>Create M3U playlist</source>
        <translation>M3U-afspeellijst maken</translation>
    </message>
    <message>
        <source>Download subtitles</source>
        <translation>Ondertitels downloaden</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Geen proxy</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Proxy-instellingen van systeem gebruiken</translation>
    </message>
    <message>
        <source>Manual proxy configuration</source>
        <translation>Handmatige proxyconfiguratie</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Number of connections when working via proxy:</source>
        <translation>Aantal verbindingen via proxy:</translation>
    </message>
    <message>
        <source>Show system proxy settings</source>
        <translation>Proxy-instellingen van systeem tonen</translation>
    </message>
    <message>
        <source>Limit download to 3 threads if AVG Accelerator is detected</source>
        <translation>Download beperken tot 3 threads als AVG Accelerator gevonden is</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>Geluiden inschakelen</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>Computer afsluiten als alles klaar is</translation>
    </message>
    <message>
        <source>Get cookies from</source>
        <translation>Cookies ophalen uit</translation>
    </message>
    <message>
        <source>Name prefix:</source>
        <translation>Naamvoorvoegsel:</translation>
    </message>
    <message>
        <source>Name format</source>
        <translation>Naamopmaak</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Nummering</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>Originele YouTube-titel</translation>
    </message>
    <message>
        <source>Download date</source>
        <translation>Downloaddatum</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>Uploaddatum</translation>
    </message>
    <message>
        <source>Author name</source>
        <translation>Naam van maker</translation>
    </message>
    <message>
        <source>Resolution standard</source>
        <translation>Resolutiestandaard</translation>
    </message>
    <message>
        <source>Name postfix:</source>
        <translation>Naamachtervoegsel:</translation>
    </message>
    <message>
        <source>Separating char</source>
        <translation>Scheidingsteken</translation>
    </message>
    <message>
        <source>_ (underline)</source>
        <translation>_ (laag streepje)</translation>
    </message>
    <message>
        <source>. (dot)</source>
        <translation>. (punt)</translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation>, (komma)</translation>
    </message>
    <message>
        <source>- (dash)</source>
        <translation>- (streepje)</translation>
    </message>
    <message>
        <source>  (space)</source>
        <translation>  (spatie)</translation>
    </message>
    <message>
        <source> ()</source>
        <translation> ()</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Datumnotatie</translation>
    </message>
    <message>
        <source>Add separate numbering for every playlist</source>
        <translation>Aparte nummering voor elke afspeellijst</translation>
    </message>
    <message>
        <source>Reverse numbering</source>
        <translation>Omgekeerde nummering</translation>
    </message>
    <message>
        <source>Replace ä, ö, ü with ae, oe, ue</source>
        <translation>ä, ö, ü vervangen door ae, oe, ue</translation>
    </message>
    <message>
        <source>Autonumber tracks</source>
        <translation>Nummers automatisch nummeren</translation>
    </message>
    <message>
        <source>Use YouTube title</source>
        <translation>YouTube-titel gebruiken</translation>
    </message>
    <message>
        <source>Add artwork</source>
        <translation>Albumhoes toevoegen</translation>
    </message>
    <message>
        <source>Use current year as Year tag</source>
        <translation>Huidig jaar als Jaar-tag gebruiken</translation>
    </message>
    <message>
        <source>Default comment</source>
        <translation>Standaardopmerking</translation>
    </message>
    <message>
        <source>Autocomplete tags if possible</source>
        <translation>Tags waar mogelijk automatisch aanvullen</translation>
    </message>
</context>
</TS>
