<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Simple tools for your video and music</source>
        <translation>Enkle værktøjer til din video og musik</translation>
    </message>
    <message>
        <source>Copyright © Quarnex. All rights reserved.</source>
        <translation>© Quarnex. Alle rettigheder forbeholdes.</translation>
    </message>
    <message>
        <source>Follow us on social media</source>
        <translation>Følg os på sociale medier</translation>
    </message>
    <message>
        <source>Follow us on social media:</source>
        <translation>Følg os på sociale medier:</translation>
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
        <translation>Annoncer fra partnere</translation>
    </message>
</context>
<context>
    <name>CAppCtxMenu</name>
    <message>
        <source>Copy title</source>
        <translation>Kopiér titel</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>Kopiér URL</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Åbn i browser</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortér efter</translation>
    </message>
    <message>
        <source>Original order</source>
        <translation>Oprindelig rækkefølge</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Varighed</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>Uploaddato</translation>
    </message>
    <message>
        <source>Re-download</source>
        <translation>Download igen</translation>
    </message>
    <message>
        <source>Re-download failed videos only</source>
        <translation>Download kun mislykkede videoer igen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Fjern alle</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Indsæt URL</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Åbn outputmappe</translation>
    </message>
    <message>
        <source>Save current list...</source>
        <translation>Gem aktuel liste...</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Vælg alle</translation>
    </message>
    <message>
        <source>Select filtered</source>
        <translation>Vælg filtrerede</translation>
    </message>
    <message>
        <source>Select undownloaded</source>
        <translation>Vælg ikke-downloadede</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Vælg ingen</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Invertér markering</translation>
    </message>
</context>
<context>
    <name>CDownloadUpdateDialog</name>
    <message>
        <source>Program update</source>
        <translation>Programopdatering</translation>
    </message>
    <message>
        <source>Cannot check new version. The application will be closed</source>
        <translation>Den nye version kan ikke kontrolleres. Programmet lukkes</translation>
    </message>
</context>
<context>
    <name>CListViewItem</name>
    <message>
        <source>file</source>
        <translation>fil</translation>
    </message>
    <message>
        <source>Video is not available</source>
        <translation>Videoen er ikke tilgængelig</translation>
    </message>
    <message>
        <source>This video is not available</source>
        <translation>Denne video er ikke tilgængelig</translation>
    </message>
    <message>
        <source>File title</source>
        <translation>Filtitel</translation>
    </message>
    <message>
        <source>Open video on YouTube</source>
        <translation>Åbn video på YouTube</translation>
    </message>
    <message>
        <source>Download entire channel</source>
        <translation>Download hele kanalen</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>Statuslinje</translation>
    </message>
    <message>
        <source>Download progress bar</source>
        <translation>Statuslinje for download</translation>
    </message>
    <message>
        <source>Show downloaded file in folder</source>
        <translation>Vis downloadet fil i mappe</translation>
    </message>
    <message>
        <source>Play downloaded file</source>
        <translation>Afspil downloadet fil</translation>
    </message>
    <message>
        <source>Download file</source>
        <translation>Download fil</translation>
    </message>
    <message>
        <source>Pause item</source>
        <translation>Sæt element på pause</translation>
    </message>
    <message>
        <source>Remove item</source>
        <translation>Fjern element</translation>
    </message>
    <message>
        <source>Video downloading error</source>
        <translation>Fejl ved download af video</translation>
    </message>
    <message>
        <source>Enqueued</source>
        <translation>I kø</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>Standardformat</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Konverterer</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloader</translation>
    </message>
    <message>
        <source>Download entire playlist</source>
        <translation>Download hele playlisten</translation>
    </message>
    <message>
        <source>Set default format</source>
        <translation>Angiv standardformat</translation>
    </message>
</context>
<context>
    <name>CShutdownDialog</name>
    <message>
        <source>Hibernation</source>
        <translation>Dvale</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Genstart</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Nedlukning</translation>
    </message>
    <message>
        <source>The system will enter a hibernation in %1 seconds.</source>
        <translation>Systemet går i dvale om %1 sek.</translation>
    </message>
    <message>
        <source>The system will enter a standby in %1 seconds.</source>
        <translation>Systemet går på standby om %1 sek.</translation>
    </message>
    <message>
        <source>The system will shut down in %1 seconds.</source>
        <translation>Systemet lukker ned om %1 sek.</translation>
    </message>
    <message>
        <source>The system will reboot in %1 seconds.</source>
        <translation>Systemet genstarter om %1 sek.</translation>
    </message>
    <message>
        <source>Unknown action!</source>
        <translation>Ukendt handling!</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Playlist</source>
        <translation>Afspilningsliste</translation>
    </message>
    <message>
        <source>Desired quality</source>
        <translation>Ønsket kvalitet</translation>
    </message>
    <message>
        <source>Youtube video quality</source>
        <translation>YouTube-videokvalitet</translation>
    </message>
    <message>
        <source>Search downloads</source>
        <translation>Søg i downloads</translation>
    </message>
    <message>
        <source>Close playlist window</source>
        <translation>Luk vinduet med afspilningslisten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>DownloadUpdateDialog</name>
    <message>
        <source>Please wait a bit while the update is being downloaded.</source>
        <translation>Vent lidt, mens opdateringen hentes.</translation>
    </message>
    <message>
        <source>Updating:</source>
        <translation>Opdaterer:</translation>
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
        <translation>Kopiér et %1-link, og indsæt det her</translation>
    </message>
    <message>
        <source>Choose Output Folder</source>
        <translation>Vælg outputmappe</translation>
    </message>
    <message>
        <source>is already in the list. Download it again?</source>
        <translation>er allerede på listen. Vil du hente den igen?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Oplysninger</translation>
    </message>
    <message>
        <source>This video may be part of a playlist. Would you like to try to download the whole playlist?</source>
        <translation>Denne video kan være en del af en afspilningsliste. Vil du prøve at hente hele afspilningslisten?</translation>
    </message>
    <message>
        <source>No video link to download</source>
        <translation>Intet videolink at hente</translation>
    </message>
    <message>
        <source>Copy YouTube link from the browser and click Paste</source>
        <translation>Kopiér YouTube-linket fra browseren, og klik på Indsæt</translation>
    </message>
    <message>
        <source>No valid URL in the Clipboard:</source>
        <translation>Ingen gyldig URL i udklipsholderen:</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Åbn liste</translation>
    </message>
    <message>
        <source>No video in the download list</source>
        <translation>Ingen video på overførselslisten</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Indsæt URL</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Hent</translation>
    </message>
    <message>
        <source>Download URL</source>
        <translation>Download-URL</translation>
    </message>
    <message>
        <source>An error occurred: </source>
        <translation>Der opstod en fejl: </translation>
    </message>
    <message>
        <source>Module not found</source>
        <translation>Modulet blev ikke fundet</translation>
    </message>
    <message>
        <source>Cannot open output file</source>
        <translation>Kan ikke åbne outputfilen</translation>
    </message>
    <message>
        <source>Could not get video info</source>
        <translation>Kunne ikke hente videooplysninger</translation>
    </message>
    <message>
        <source>YouTube login is required</source>
        <translation>Du skal logge ind på YouTube</translation>
    </message>
    <message>
        <source>The video is unavailable</source>
        <translation>Videoen er ikke tilgængelig</translation>
    </message>
    <message>
        <source>Video is not available in your country</source>
        <translation>Videoen er ikke tilgængelig i dit land</translation>
    </message>
    <message>
        <source>Video is no longer available</source>
        <translation>Videoen er ikke længere tilgængelig</translation>
    </message>
    <message>
        <source>Restricted content. Verify your age in the browser.</source>
        <translation>Begrænset indhold. Bekræft din alder i browseren.</translation>
    </message>
    <message>
        <source>RTMP protocol is not supported</source>
        <translation>RTMP-protokollen understøttes ikke</translation>
    </message>
    <message>
        <source>Unsupported URL</source>
        <translation>URL'en understøttes ikke</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Intern fejl</translation>
    </message>
    <message>
        <source>Couldn't resolve proxy</source>
        <translation>Kunne ikke slå proxyen op</translation>
    </message>
    <message>
        <source>Couldn't resolve host name</source>
        <translation>Kunne ikke slå værtsnavnet op</translation>
    </message>
    <message>
        <source>%1 was not found. Choose another browser for cookies in Options.</source>
        <translation>%1 blev ikke fundet. Vælg en anden browser i Indstillinger.</translation>
    </message>
    <message>
        <source>No browser with cookies was found. Choose another source in Options.</source>
        <translation>Ingen browser med cookies fundet. Vælg en anden kilde i Indstillinger.</translation>
    </message>
    <message>
        <source>Wrong username or password. Paste the URL again to sign in.</source>
        <translation>Forkert brugernavn eller adgangskode. Indsæt URL'en igen for at logge ind.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>The current set of tasks is about %1;</source>
        <translation>De aktuelle opgaver fylder omkring %1;</translation>
    </message>
    <message>
        <source>There is not enough free space on target drive (%2) at the moment.</source>
        <translation>Der er ikke nok ledig plads på måldrevet (%2) i øjeblikket.</translation>
    </message>
    <message>
        <source>Try to unselect/remove some downloads or cleanup the target drive.</source>
        <translation>Fravælg eller fjern nogle downloads, eller ryd op på måldrevet.</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1.</source>
        <translation>Indstillingerne kan ikke gemmes i %1.</translation>
    </message>
    <message>
        <source>Changes to the settings will be lost when the program closes.</source>
        <translation>Ændringer af indstillingerne går tabt, når programmet lukkes.</translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation>Konverteringsfejl</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Konvertér til</translation>
    </message>
    <message>
        <source>Original quality</source>
        <translation>Original kvalitet</translation>
    </message>
    <message>
        <source>Lame Insane quality 320 Kbps</source>
        <translation>Lame Insane-kvalitet 320 kbit/s</translation>
    </message>
    <message>
        <source>Lame Extreme quality (~240 kb/s)</source>
        <translation>Lame Extreme-kvalitet (~240 kbit/s)</translation>
    </message>
    <message>
        <source>Standard quality</source>
        <translation>Standardkvalitet</translation>
    </message>
    <message>
        <source>Economy (smaller file)</source>
        <translation>Økonomi (mindre fil)</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Tabsfri</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>Høj kvalitet</translation>
    </message>
    <message>
        <source>Highest quality (500 kb/s)</source>
        <translation>Højeste kvalitet (500 kbit/s)</translation>
    </message>
    <message>
        <source>128 kb/s for legacy devices</source>
        <translation>128 kbit/s til ældre enheder</translation>
    </message>
    <message>
        <source>Audio book</source>
        <translation>Lydbog</translation>
    </message>
    <message>
        <source>Audio book (small file)</source>
        <translation>Lydbog (lille fil)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>Change %1 account</source>
        <translation>Skift %1-konto</translation>
    </message>
    <message>
        <source>Please send &apos;_logs_to_send&apos; file to Veltrano support team</source>
        <translation>Send filen &apos;_logs_to_send&apos; til Veltranos supportteam</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Automatisk download</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Søg efter opdateringer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your version is up to date</source>
        <translation>Din version er opdateret</translation>
    </message>
    <message>
        <source>Update download starts in </source>
        <translation>Download af opdateringen starter om </translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Vent venligst</translation>
    </message>
    <message>
        <source>New version has been downloaded. It will be installed after restart</source>
        <translation>Den nye version er hentet. Den installeres ved næste genstart</translation>
    </message>
    <message>
        <source>Restart Now?</source>
        <translation>Genstart nu?</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Henter...</translation>
    </message>
    <message>
        <source>ERROR: download failed!</source>
        <translation>FEJL: download mislykkedes!</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Hent opdatering</translation>
    </message>
    <message>
        <source>Please wait a few minutes until the update is downloaded.</source>
        <translation>Vent et par minutter, til opdateringen er hentet.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Gem som</translation>
    </message>
    <message>
        <source>The list could not be saved to %1.</source>
        <translation>Listen kunne ikke gemmes i %1.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>En ny version er tilgængelig</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>Hent den nye version</translation>
    </message>
    <message>
        <source>The update could not be installed.</source>
        <translation>Opdateringen kunne ikke installeres.</translation>
    </message>
    <message>
        <source>The update could not be installed when the program last closed.</source>
        <translation>Opdateringen kunne ikke installeres, da programmet sidst blev lukket.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 videos failed</source>
        <translation>
            <numerusform>%n af %1 videoer mislykkedes</numerusform>
            <numerusform>%n af %1 videoer mislykkedes</numerusform>
        </translation>
    </message>
    <message>
        <source>The proxy refused the user name or password. Check them in Options.</source>
        <translation>Proxyen afviste brugernavnet eller adgangskoden. Kontrollér dem i Indstillinger.</translation>
    </message>
</context>
<context>
    <name>MainFormClass</name>
    <message>
        <source>Paste URL</source>
        <translation>Indsæt URL</translation>
    </message>
    <message>
        <source>Paste Watch Later list</source>
        <translation>Indsæt Se senere-listen</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Åbn outputmappe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>support</source>
        <translation>kundesupport</translation>
    </message>
    <message>
        <source>Veltrano on Facebook</source>
        <translation>Veltrano på Facebook</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Søg efter opdatering</translation>
    </message>
    <message>
        <source>More free software</source>
        <translation>Mere gratis software</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Sæt på pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Genoptag</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>Sæt alle på pause</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>Genoptag alle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Fjern alle</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Historik...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Ryd historik</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Konfigurer...</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Automatisk download</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>Sluk computeren, når alt er færdigt</translation>
    </message>
    <message>
        <source>Change default output folder...</source>
        <translation>Skift standardoutputmappe...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Collect logs</source>
        <translation>Indsaml logfiler</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Søg efter opdateringer</translation>
    </message>
    <message>
        <source>Open Output folder</source>
        <translation>Åbn outputmappe</translation>
    </message>
    <message>
        <source>Open list...</source>
        <translation>Åbn liste...</translation>
    </message>
    <message>
        <source>Save list...</source>
        <translation>Gem liste...</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Fjern alle</translation>
    </message>
    <message>
        <source>Log report</source>
        <translation>Lograpport</translation>
    </message>
    <message>
        <source>Change default Output folder</source>
        <translation>Skift standardoutputmappe</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Om...</translation>
    </message>
    <message>
        <source>Learn how to use</source>
        <translation>Sådan bruges programmet</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Værktøjer</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Indsæt</translation>
    </message>
    <message>
        <source>Output audio format</source>
        <translation>Lydformat for output</translation>
    </message>
    <message>
        <source>Select output preset</source>
        <translation>Vælg outputforindstilling</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Hent</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Vent venligst</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>Statuslinje</translation>
    </message>
    <message>
        <source>What's New</source>
        <translation>Nyheder</translation>
    </message>
    <message>
        <source>Close update</source>
        <translation>Luk opdatering</translation>
    </message>
    <message>
        <source>Scroll area</source>
        <translation>Rulleområde</translation>
    </message>
    <message>
        <source>Drop URL field</source>
        <translation>Felt til at slippe URL</translation>
    </message>
    <message>
        <source>Drop URL here</source>
        <translation>Slip URL her</translation>
    </message>
    <message>
        <source>or Paste it from Clipboard</source>
        <translation>eller indsæt den fra udklipsholderen</translation>
    </message>
</context>
<context>
    <name>OptimizationWait</name>
    <message>
        <source>Detecting optimal download speed. Please wait...</source>
        <translation>Finder den optimale downloadhastighed. Vent venligst...</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Select Folder</source>
        <translation>Vælg mappe</translation>
    </message>
    <message>
        <source>The name of this folder holds a line break. Please choose another folder.</source>
        <translation>Navnet på denne mappe indeholder et linjeskift. Vælg en anden mappe.</translation>
    </message>
    <message>
        <source>How to find a proxy server?</source>
        <translation>Hvordan finder jeg en proxyserver?</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>Original YouTube-titel</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Eksempel</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Forfatter</translation>
    </message>
    <message>
        <source>Default browser</source>
        <translation>Standardbrowser</translation>
    </message>
    <message>
        <source>Most recent cookies</source>
        <translation>Nyeste cookies</translation>
    </message>
</context>
<context>
    <name>PlaylistForm</name>
    <message>
        <source>of</source>
        <translation>af</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>videoer</translation>
    </message>
    <message>
        <source>disk space</source>
        <translation>ledig diskplads</translation>
    </message>
</context>
<context>
    <name>PlaylistViewItem</name>
    <message>
        <source>File title</source>
        <translation>Filtitel</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Paste URL</source>
        <translation>Indsæt URL</translation>
    </message>
    <message>
        <source>See step by step guide</source>
        <translation>Se trin-for-trin-vejledningen</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Afspilningsliste</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>videoer</translation>
    </message>
</context>
<context>
    <name>ShutdownDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>SimplePListView</name>
    <message>
        <source>Playlist</source>
        <translation>Afspilningsliste</translation>
    </message>
</context>
<context>
    <name>SupportLanguages</name>
    <message>
        <source>English</source>
        <extracomment>Here you need to write how the name of your language is written in your language. Example: If you are a translator of German, you need to write Deutsch here (not Englisch).</extracomment>
        <translation>Dansk</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableForm</name>
    <message>
        <source>Update is available</source>
        <translation>Der er en opdatering</translation>
    </message>
    <message>
        <source>Handy tools for every day</source>
        <translation>Praktiske værktøjer til hver dag</translation>
    </message>
    <message>
        <source>New version is here!</source>
        <translation>Der er kommet en ny version!</translation>
    </message>
    <message>
        <source>Whats new</source>
        <translation>Nyheder</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>Hent den nye version</translation>
    </message>
    <message>
        <source>Ask Later</source>
        <translation>Spørg senere</translation>
    </message>
</context>
<context>
    <name>options</name>
    <message>
        <source>Options</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Filnavn</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netværk</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanceret</translation>
    </message>
    <message>
        <source>Max items in a playlist:</source>
        <translation>Maks. elementer i en playliste:</translation>
    </message>
    <message>
        <source>Adaptive algorithm for better performance</source>
        <translation>Adaptiv algoritme for bedre ydeevne</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>Antal forbindelser:</translation>
    </message>
    <message>
        <source>Default video format:</source>
        <translation>Standardvideoformat:</translation>
    </message>
    <message>
        <source>Set program language to:</source>
        <translation>Programmets sprog:</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Søg automatisk efter opdateringer</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Automatisk download</translation>
    </message>
    <message>
        <source>Enable downloading VP9 youtube video streams</source>
        <translation>Tillad download af VP9-videostreams fra YouTube</translation>
    </message>
    <message>
        <source>Auto-paste URLs from clipboard</source>
        <translation>Indsæt automatisk URL'er fra udklipsholderen</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Outputmappe</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gennemse...</translation>
    </message>
    <message>
        <source>Always convert audio to MP3</source>
        <translation>Konvertér altid lyd til MP3</translation>
    </message>
    <message>
        <source>Convert video to maximize compatibility</source>
        <translation>Konvertér video for maksimal kompatibilitet</translation>
    </message>
    <message>
        <source>Skip downloading if the file already exists</source>
        <translation>Spring download over, hvis filen allerede findes</translation>
    </message>
    <message>
        <source>Save video thumbnails</source>
        <translation>Gem videominiaturer</translation>
    </message>
    <message>
        <source>Keep original YouTube files after conversion</source>
        <translation>Behold de originale YouTube-filer efter konvertering</translation>
    </message>
    <message>
        <source>Max output file name length:</source>
        <translation>Maks. længde på filnavn:</translation>
    </message>
    <message>
        <source>Add output files to new iTunes playlist</source>
        <translation>Føj outputfiler til en ny iTunes-playliste</translation>
    </message>
    <message>
        <source>Overwrite if the file already exists</source>
        <translation>Overskriv, hvis filen allerede findes</translation>
    </message>
    <message>
        <source>Create a new playlist folder</source>
        <translation>Opret en ny mappe til playlisten</translation>
    </message>
    <message>
        <source>Create M3U playlist</source>
        <translation>Opret M3U-playliste</translation>
    </message>
    <message>
        <source>Download subtitles</source>
        <translation>Download undertekster</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Ingen proxy</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Brug systemets proxyindstillinger</translation>
    </message>
    <message>
        <source>Manual proxy configuration</source>
        <translation>Manuel proxykonfiguration</translation>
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
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Number of connections when working via proxy:</source>
        <translation>Antal forbindelser ved brug af proxy:</translation>
    </message>
    <message>
        <source>Show system proxy settings</source>
        <translation>Vis systemets proxyindstillinger</translation>
    </message>
    <message>
        <source>Limit download to 3 threads if AVG Accelerator is detected</source>
        <translation>Begræns download til 3 tråde, hvis AVG Accelerator findes</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>Slå lyde til</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>Luk computeren, når alt er færdigt</translation>
    </message>
    <message>
        <source>Get cookies from</source>
        <translation>Hent cookies fra</translation>
    </message>
    <message>
        <source>Name prefix:</source>
        <translation>Navnepræfiks:</translation>
    </message>
    <message>
        <source>Name format</source>
        <translation>Navneformat</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Nummerering</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>Original YouTube-titel</translation>
    </message>
    <message>
        <source>Download date</source>
        <translation>Downloaddato</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>Uploaddato</translation>
    </message>
    <message>
        <source>Author name</source>
        <translation>Forfatternavn</translation>
    </message>
    <message>
        <source>Resolution standard</source>
        <translation>Opløsning</translation>
    </message>
    <message>
        <source>Name postfix:</source>
        <translation>Navnesuffiks:</translation>
    </message>
    <message>
        <source>Separating char</source>
        <translation>Skilletegn</translation>
    </message>
    <message>
        <source>_ (underline)</source>
        <translation>_ (understregning)</translation>
    </message>
    <message>
        <source>. (dot)</source>
        <translation>. (punktum)</translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation>, (komma)</translation>
    </message>
    <message>
        <source>- (dash)</source>
        <translation>- (bindestreg)</translation>
    </message>
    <message>
        <source>  (space)</source>
        <translation>  (mellemrum)</translation>
    </message>
    <message>
        <source> ()</source>
        <translation> ()</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Datoformat</translation>
    </message>
    <message>
        <source>Add separate numbering for every playlist</source>
        <translation>Særskilt nummerering for hver playliste</translation>
    </message>
    <message>
        <source>Reverse numbering</source>
        <translation>Omvendt nummerering</translation>
    </message>
    <message>
        <source>Replace ä, ö, ü with ae, oe, ue</source>
        <translation>Erstat ä, ö, ü med ae, oe, ue</translation>
    </message>
    <message>
        <source>Autonumber tracks</source>
        <translation>Nummerér numre automatisk</translation>
    </message>
    <message>
        <source>Use YouTube title</source>
        <translation>Brug YouTube-titel</translation>
    </message>
    <message>
        <source>Add artwork</source>
        <translation>Tilføj coverbillede</translation>
    </message>
    <message>
        <source>Use current year as Year tag</source>
        <translation>Brug indeværende år som årstal</translation>
    </message>
    <message>
        <source>Default comment</source>
        <translation>Standardkommentar</translation>
    </message>
    <message>
        <source>Autocomplete tags if possible</source>
        <translation>Udfyld tags automatisk, hvis muligt</translation>
    </message>
</context>
</TS>
