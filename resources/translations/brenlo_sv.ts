<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Simple tools for your video and music</source>
        <translation>Enkla verktyg för din video och musik</translation>
    </message>
    <message>
        <source>Copyright © Quarnex. All rights reserved.</source>
        <translation>Copyright © Quarnex. Med ensamrätt.</translation>
    </message>
    <message>
        <source>Follow us on social media</source>
        <translation>Följ oss i sociala medier</translation>
    </message>
    <message>
        <source>Follow us on social media:</source>
        <translation>Följ oss i sociala medier:</translation>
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
        <translation>Annonser från partner</translation>
    </message>
</context>
<context>
    <name>CAppCtxMenu</name>
    <message>
        <source>Copy title</source>
        <translation>Kopiera titel</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>Kopiera URL</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Öppna i webbläsaren</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortera efter</translation>
    </message>
    <message>
        <source>Original order</source>
        <translation>Ursprunglig ordning</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Längd</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>Uppladdningsdatum</translation>
    </message>
    <message>
        <source>Re-download</source>
        <translation>Ladda ner igen</translation>
    </message>
    <message>
        <source>Re-download failed videos only</source>
        <translation>Ladda ner endast misslyckade videor igen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Ta bort alla</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Klistra in URL</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Öppna utdatamappen</translation>
    </message>
    <message>
        <source>Save current list...</source>
        <translation>Spara aktuell lista...</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Select filtered</source>
        <translation>Markera filtrerade</translation>
    </message>
    <message>
        <source>Select undownloaded</source>
        <translation>Markera ej nedladdade</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Avmarkera alla</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Invertera markering</translation>
    </message>
</context>
<context>
    <name>CDownloadUpdateDialog</name>
    <message>
        <source>Program update</source>
        <translation>Programuppdatering</translation>
    </message>
    <message>
        <source>Cannot check new version. The application will be closed</source>
        <translation>Det går inte att kontrollera den nya versionen. Programmet stängs</translation>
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
        <translation>Videon är inte tillgänglig</translation>
    </message>
    <message>
        <source>This video is not available</source>
        <translation>Den här videon är inte tillgänglig</translation>
    </message>
    <message>
        <source>File title</source>
        <translation>Filtitel</translation>
    </message>
    <message>
        <source>Open video on YouTube</source>
        <translation>Öppna videon på YouTube</translation>
    </message>
    <message>
        <source>Download entire channel</source>
        <translation>Ladda ned hela kanalen</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>Förloppsindikator</translation>
    </message>
    <message>
        <source>Download progress bar</source>
        <translation>Förloppsindikator för nedladdning</translation>
    </message>
    <message>
        <source>Show downloaded file in folder</source>
        <translation>Visa nedladdad fil i mapp</translation>
    </message>
    <message>
        <source>Play downloaded file</source>
        <translation>Spela upp nedladdad fil</translation>
    </message>
    <message>
        <source>Download file</source>
        <translation>Ladda ned fil</translation>
    </message>
    <message>
        <source>Pause item</source>
        <translation>Pausa objekt</translation>
    </message>
    <message>
        <source>Remove item</source>
        <translation>Ta bort objekt</translation>
    </message>
    <message>
        <source>Video downloading error</source>
        <translation>Fel vid nedladdning av video</translation>
    </message>
    <message>
        <source>Enqueued</source>
        <translation>I kö</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>Standardformat</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Konverterar</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Laddar ned</translation>
    </message>
    <message>
        <source>Download entire playlist</source>
        <translation>Ladda ned hela spellistan</translation>
    </message>
    <message>
        <source>Set default format</source>
        <translation>Ange standardformat</translation>
    </message>
</context>
<context>
    <name>CShutdownDialog</name>
    <message>
        <source>Hibernation</source>
        <translation>Viloläge</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Vänteläge</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Omstart</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Avstängning</translation>
    </message>
    <message>
        <source>The system will enter a hibernation in %1 seconds.</source>
        <translation>Systemet går över till viloläge om %1 s.</translation>
    </message>
    <message>
        <source>The system will enter a standby in %1 seconds.</source>
        <translation>Systemet går över till vänteläge om %1 s.</translation>
    </message>
    <message>
        <source>The system will shut down in %1 seconds.</source>
        <translation>Systemet stängs av om %1 s.</translation>
    </message>
    <message>
        <source>The system will reboot in %1 seconds.</source>
        <translation>Om %1 s startas systemet om.</translation>
    </message>
    <message>
        <source>Unknown action!</source>
        <translation>Okänd åtgärd!</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Playlist</source>
        <translation>Spellista</translation>
    </message>
    <message>
        <source>Desired quality</source>
        <translation>Önskad kvalitet</translation>
    </message>
    <message>
        <source>Youtube video quality</source>
        <translation>Videokvalitet på YouTube</translation>
    </message>
    <message>
        <source>Search downloads</source>
        <translation>Sök hämtningar</translation>
    </message>
    <message>
        <source>Close playlist window</source>
        <translation>Stäng spellistefönstret</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>DownloadUpdateDialog</name>
    <message>
        <source>Please wait a bit while the update is being downloaded.</source>
        <translation>Vänta en stund medan uppdateringen hämtas.</translation>
    </message>
    <message>
        <source>Updating:</source>
        <translation>Uppdaterar:</translation>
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
        <translation>Kopiera en %1-länk och klistra in den här</translation>
    </message>
    <message>
        <source>Choose Output Folder</source>
        <translation>Välj utdatamapp</translation>
    </message>
    <message>
        <source>is already in the list. Download it again?</source>
        <translation>finns redan i listan. Vill du ladda ned den igen?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>This video may be part of a playlist. Would you like to try to download the whole playlist?</source>
        <translation>Den här videon kan ingå i en spellista. Vill du försöka ladda ned hela spellistan?</translation>
    </message>
    <message>
        <source>No video link to download</source>
        <translation>Ingen videolänk att ladda ned</translation>
    </message>
    <message>
        <source>Copy YouTube link from the browser and click Paste</source>
        <translation>Kopiera YouTube-länken från webbläsaren och klicka på Klistra in</translation>
    </message>
    <message>
        <source>No valid URL in the Clipboard:</source>
        <translation>Ingen giltig URL i urklipp:</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Öppna lista</translation>
    </message>
    <message>
        <source>No video in the download list</source>
        <translation>Ingen video i nedladdningslistan</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Klistra in URL</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>Download URL</source>
        <translation>Ladda ned URL</translation>
    </message>
    <message>
        <source>An error occurred: </source>
        <translation>Ett fel uppstod: </translation>
    </message>
    <message>
        <source>Module not found</source>
        <translation>Modulen hittades inte</translation>
    </message>
    <message>
        <source>Cannot open output file</source>
        <translation>Det går inte att öppna utdatafilen</translation>
    </message>
    <message>
        <source>Could not get video info</source>
        <translation>Det gick inte att hämta videoinformation</translation>
    </message>
    <message>
        <source>YouTube login is required</source>
        <translation>Inloggning på YouTube krävs</translation>
    </message>
    <message>
        <source>The video is unavailable</source>
        <translation>Videon är inte tillgänglig</translation>
    </message>
    <message>
        <source>Video is not available in your country</source>
        <translation>Videon är inte tillgänglig i ditt land</translation>
    </message>
    <message>
        <source>Video is no longer available</source>
        <translation>Videon är inte längre tillgänglig</translation>
    </message>
    <message>
        <source>Restricted content. Verify your age in the browser.</source>
        <translation>Begränsat innehåll. Bekräfta din ålder i webbläsaren.</translation>
    </message>
    <message>
        <source>RTMP protocol is not supported</source>
        <translation>RTMP-protokollet stöds inte</translation>
    </message>
    <message>
        <source>Unsupported URL</source>
        <translation>URL:en stöds inte</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Internt fel</translation>
    </message>
    <message>
        <source>Couldn't resolve proxy</source>
        <translation>Det gick inte att slå upp proxyn</translation>
    </message>
    <message>
        <source>Couldn't resolve host name</source>
        <translation>Det gick inte att slå upp värdnamnet</translation>
    </message>
    <message>
        <source>%1 was not found. Choose another browser for cookies in Options.</source>
        <translation>%1 hittades inte. Välj en annan webbläsare under Alternativ.</translation>
    </message>
    <message>
        <source>No browser with cookies was found. Choose another source in Options.</source>
        <translation>Ingen webbläsare med kakor hittades. Välj en annan källa i Alternativ.</translation>
    </message>
    <message>
        <source>Wrong username or password. Paste the URL again to sign in.</source>
        <translation>Fel användarnamn eller lösenord. Klistra in URL:en igen för att logga in.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>The current set of tasks is about %1;</source>
        <translation>De aktuella uppgifterna tar upp cirka %1;</translation>
    </message>
    <message>
        <source>There is not enough free space on target drive (%2) at the moment.</source>
        <translation>Det finns inte tillräckligt med ledigt utrymme på målenheten (%2) just nu.</translation>
    </message>
    <message>
        <source>Try to unselect/remove some downloads or cleanup the target drive.</source>
        <translation>Avmarkera eller ta bort några nedladdningar, eller frigör utrymme på målenheten.</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1.</source>
        <translation>Inställningarna kan inte sparas i %1.</translation>
    </message>
    <message>
        <source>Changes to the settings will be lost when the program closes.</source>
        <translation>Ändringar av inställningarna går förlorade när programmet stängs.</translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation>Konverteringsfel</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Konvertera till</translation>
    </message>
    <message>
        <source>Original quality</source>
        <translation>Originalkvalitet</translation>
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
        <translation>Sparsam (mindre fil)</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Förlustfri</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>Hög kvalitet</translation>
    </message>
    <message>
        <source>Highest quality (500 kb/s)</source>
        <translation>Högsta kvalitet (500 kbit/s)</translation>
    </message>
    <message>
        <source>128 kb/s for legacy devices</source>
        <translation>128 kbit/s för äldre enheter</translation>
    </message>
    <message>
        <source>Audio book</source>
        <translation>Ljudbok</translation>
    </message>
    <message>
        <source>Audio book (small file)</source>
        <translation>Ljudbok (liten fil)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Change %1 account</source>
        <translation>Byt %1-konto</translation>
    </message>
    <message>
        <source>Please send &apos;_logs_to_send&apos; file to Veltrano support team</source>
        <translation>Skicka filen &apos;_logs_to_send&apos; till Veltranos supportteam</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Automatisk nedladdning</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your version is up to date</source>
        <translation>Din version är aktuell</translation>
    </message>
    <message>
        <source>Update download starts in </source>
        <translation>Hämtningen av uppdateringen börjar om </translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Vänta</translation>
    </message>
    <message>
        <source>New version has been downloaded. It will be installed after restart</source>
        <translation>Den nya versionen har hämtats. Den installeras efter omstart</translation>
    </message>
    <message>
        <source>Restart Now?</source>
        <translation>Starta om nu?</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Hämtar...</translation>
    </message>
    <message>
        <source>ERROR: download failed!</source>
        <translation>FEL: hämtningen misslyckades!</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Hämta uppdatering</translation>
    </message>
    <message>
        <source>Please wait a few minutes until the update is downloaded.</source>
        <translation>Vänta några minuter tills uppdateringen har hämtats.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>The list could not be saved to %1.</source>
        <translation>Listan kunde inte sparas i %1.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>En ny version finns tillgänglig</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>Hämta den nya versionen</translation>
    </message>
    <message>
        <source>The update could not be installed.</source>
        <translation>Uppdateringen kunde inte installeras.</translation>
    </message>
    <message>
        <source>The update could not be installed when the program last closed.</source>
        <translation>Uppdateringen kunde inte installeras när programmet senast stängdes.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 videos failed</source>
        <translation>
            <numerusform>%n av %1 videor misslyckades</numerusform>
            <numerusform>%n av %1 videor misslyckades</numerusform>
        </translation>
    </message>
    <message>
        <source>The proxy refused the user name or password. Check them in Options.</source>
        <translation>Proxyn avvisade användarnamnet eller lösenordet. Kontrollera dem under Alternativ.</translation>
    </message>
</context>
<context>
    <name>MainFormClass</name>
    <message>
        <source>Paste URL</source>
        <translation>Klistra in URL</translation>
    </message>
    <message>
        <source>Paste Watch Later list</source>
        <translation>Klistra in Titta senare-listan</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Öppna utdatamapp</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>support</source>
        <translation>kundsupport</translation>
    </message>
    <message>
        <source>Veltrano on Facebook</source>
        <translation>Veltrano på Facebook</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Sök efter uppdatering</translation>
    </message>
    <message>
        <source>More free software</source>
        <translation>Mer gratis programvara</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Återuppta</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>Pausa alla</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>Återuppta alla</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Ta bort alla</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Historik...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Rensa historik</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Konfigurera...</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Automatisk nedladdning</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>Stäng av datorn när allt är klart</translation>
    </message>
    <message>
        <source>Change default output folder...</source>
        <translation>Ändra standardmapp för utdata...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Collect logs</source>
        <translation>Samla in loggar</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Open Output folder</source>
        <translation>Öppna utdatamapp</translation>
    </message>
    <message>
        <source>Open list...</source>
        <translation>Öppna lista...</translation>
    </message>
    <message>
        <source>Save list...</source>
        <translation>Spara lista...</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Ta bort alla</translation>
    </message>
    <message>
        <source>Log report</source>
        <translation>Loggrapport</translation>
    </message>
    <message>
        <source>Change default Output folder</source>
        <translation>Ändra standardmapp för utdata</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Om...</translation>
    </message>
    <message>
        <source>Learn how to use</source>
        <translation>Så använder du programmet</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Nedladdningar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Output audio format</source>
        <translation>Ljudformat för utdata</translation>
    </message>
    <message>
        <source>Select output preset</source>
        <translation>Välj utdataförinställning</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Vänta</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>Förloppsindikator</translation>
    </message>
    <message>
        <source>What's New</source>
        <translation>Nyheter</translation>
    </message>
    <message>
        <source>Close update</source>
        <translation>Stäng uppdatering</translation>
    </message>
    <message>
        <source>Scroll area</source>
        <translation>Rullningsområde</translation>
    </message>
    <message>
        <source>Drop URL field</source>
        <translation>Fält för att släppa URL</translation>
    </message>
    <message>
        <source>Drop URL here</source>
        <translation>Släpp URL här</translation>
    </message>
    <message>
        <source>or Paste it from Clipboard</source>
        <translation>eller klistra in den från urklipp</translation>
    </message>
</context>
<context>
    <name>OptimizationWait</name>
    <message>
        <source>Detecting optimal download speed. Please wait...</source>
        <translation>Identifierar optimal nedladdningshastighet. Vänta...</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Select Folder</source>
        <translation>Välj mapp</translation>
    </message>
    <message>
        <source>The name of this folder holds a line break. Please choose another folder.</source>
        <translation>Namnet på den här mappen innehåller en radbrytning. Välj en annan mapp.</translation>
    </message>
    <message>
        <source>How to find a proxy server?</source>
        <translation>Hur hittar jag en proxyserver?</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>Ursprunglig YouTube-titel</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Exempel</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Upphovsperson</translation>
    </message>
    <message>
        <source>Default browser</source>
        <translation>Standardwebbläsare</translation>
    </message>
    <message>
        <source>Most recent cookies</source>
        <translation>Senaste kakorna</translation>
    </message>
</context>
<context>
    <name>PlaylistForm</name>
    <message>
        <source>of</source>
        <translation>av</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>videor</translation>
    </message>
    <message>
        <source>disk space</source>
        <translation>ledigt utrymme</translation>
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
        <translation>Klistra in URL</translation>
    </message>
    <message>
        <source>See step by step guide</source>
        <translation>Visa steg-för-steg-guiden</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Spellista</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>videor</translation>
    </message>
</context>
<context>
    <name>ShutdownDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>SimplePListView</name>
    <message>
        <source>Playlist</source>
        <translation>Spellista</translation>
    </message>
</context>
<context>
    <name>SupportLanguages</name>
    <message>
        <source>English</source>
        <extracomment>Here you need to write how the name of your language is written in your language. Example: If you are a translator of German, you need to write Deutsch here (not Englisch).</extracomment>
        <translation>Svenska</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableForm</name>
    <message>
        <source>Update is available</source>
        <translation>En uppdatering finns</translation>
    </message>
    <message>
        <source>Handy tools for every day</source>
        <translation>Praktiska verktyg för varje dag</translation>
    </message>
    <message>
        <source>New version is here!</source>
        <translation>En ny version är här!</translation>
    </message>
    <message>
        <source>Whats new</source>
        <translation>Nyheter</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>Hämta den nya versionen</translation>
    </message>
    <message>
        <source>Ask Later</source>
        <translation>Fråga senare</translation>
    </message>
</context>
<context>
    <name>options</name>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Utdata</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Taggar</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Nätverk</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancerat</translation>
    </message>
    <message>
        <source>Max items in a playlist:</source>
        <translation>Max antal objekt i en spellista:</translation>
    </message>
    <message>
        <source>Adaptive algorithm for better performance</source>
        <translation>Adaptiv algoritm för bättre prestanda</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>Antal anslutningar:</translation>
    </message>
    <message>
        <source>Default video format:</source>
        <translation>Standardformat för video:</translation>
    </message>
    <message>
        <source>Set program language to:</source>
        <translation>Programmets språk:</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Sök efter uppdateringar automatiskt</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Automatisk nedladdning</translation>
    </message>
    <message>
        <source>Enable downloading VP9 youtube video streams</source>
        <translation>Tillåt nedladdning av VP9-videoströmmar från YouTube</translation>
    </message>
    <message>
        <source>Auto-paste URLs from clipboard</source>
        <translation>Klistra in URL:er från urklipp automatiskt</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Utdatamapp</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bläddra...</translation>
    </message>
    <message>
        <source>Always convert audio to MP3</source>
        <translation>Konvertera alltid ljud till MP3</translation>
    </message>
    <message>
        <source>Convert video to maximize compatibility</source>
        <translation>Konvertera video för bästa kompatibilitet</translation>
    </message>
    <message>
        <source>Skip downloading if the file already exists</source>
        <translation>Hoppa över nedladdningen om filen redan finns</translation>
    </message>
    <message>
        <source>Save video thumbnails</source>
        <translation>Spara miniatyrbilder</translation>
    </message>
    <message>
        <source>Keep original YouTube files after conversion</source>
        <translation>Behåll de ursprungliga YouTube-filerna efter konvertering</translation>
    </message>
    <message>
        <source>Max output file name length:</source>
        <translation>Max längd på filnamn:</translation>
    </message>
    <message>
        <source>Add output files to new iTunes playlist</source>
        <translation>Lägg till filerna i en ny iTunes-spellista</translation>
    </message>
    <message>
        <source>Overwrite if the file already exists</source>
        <translation>Skriv över om filen redan finns</translation>
    </message>
    <message>
        <source>Create a new playlist folder</source>
        <translation>Skapa en ny mapp för spellistan</translation>
    </message>
    <message>
        <source>Create M3U playlist</source>
        <translation>Skapa M3U-spellista</translation>
    </message>
    <message>
        <source>Download subtitles</source>
        <translation>Ladda ner undertexter</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Ingen proxy</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Använd systemets proxyinställningar</translation>
    </message>
    <message>
        <source>Manual proxy configuration</source>
        <translation>Manuell proxykonfiguration</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Number of connections when working via proxy:</source>
        <translation>Antal anslutningar via proxy:</translation>
    </message>
    <message>
        <source>Show system proxy settings</source>
        <translation>Visa systemets proxyinställningar</translation>
    </message>
    <message>
        <source>Limit download to 3 threads if AVG Accelerator is detected</source>
        <translation>Begränsa nedladdningen till 3 trådar om AVG Accelerator hittas</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>Aktivera ljud</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>Stäng av datorn när allt är klart</translation>
    </message>
    <message>
        <source>Get cookies from</source>
        <translation>Hämta kakor från</translation>
    </message>
    <message>
        <source>Name prefix:</source>
        <translation>Namnprefix:</translation>
    </message>
    <message>
        <source>Name format</source>
        <translation>Namnformat</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Numrering</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>Ursprunglig YouTube-titel</translation>
    </message>
    <message>
        <source>Download date</source>
        <translation>Nedladdningsdatum</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>Uppladdningsdatum</translation>
    </message>
    <message>
        <source>Author name</source>
        <translation>Upphovsperson</translation>
    </message>
    <message>
        <source>Resolution standard</source>
        <translation>Upplösningsstandard</translation>
    </message>
    <message>
        <source>Name postfix:</source>
        <translation>Namnsuffix:</translation>
    </message>
    <message>
        <source>Separating char</source>
        <translation>Skiljetecken</translation>
    </message>
    <message>
        <source>_ (underline)</source>
        <translation>_ (understreck)</translation>
    </message>
    <message>
        <source>. (dot)</source>
        <translation>. (punkt)</translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation>, (komma)</translation>
    </message>
    <message>
        <source>- (dash)</source>
        <translation>- (bindestreck)</translation>
    </message>
    <message>
        <source>  (space)</source>
        <translation>  (mellanslag)</translation>
    </message>
    <message>
        <source> ()</source>
        <translation> ()</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Datumformat</translation>
    </message>
    <message>
        <source>Add separate numbering for every playlist</source>
        <translation>Separat numrering för varje spellista</translation>
    </message>
    <message>
        <source>Reverse numbering</source>
        <translation>Omvänd numrering</translation>
    </message>
    <message>
        <source>Replace ä, ö, ü with ae, oe, ue</source>
        <translation>Ersätt ä, ö, ü med ae, oe, ue</translation>
    </message>
    <message>
        <source>Autonumber tracks</source>
        <translation>Numrera spår automatiskt</translation>
    </message>
    <message>
        <source>Use YouTube title</source>
        <translation>Använd YouTube-titeln</translation>
    </message>
    <message>
        <source>Add artwork</source>
        <translation>Lägg till omslagsbild</translation>
    </message>
    <message>
        <source>Use current year as Year tag</source>
        <translation>Använd innevarande år som årtagg</translation>
    </message>
    <message>
        <source>Default comment</source>
        <translation>Standardkommentar</translation>
    </message>
    <message>
        <source>Autocomplete tags if possible</source>
        <translation>Fyll i taggar automatiskt om möjligt</translation>
    </message>
</context>
</TS>
