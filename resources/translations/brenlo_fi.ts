<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Simple tools for your video and music</source>
        <translation>Helppoja työkaluja videoille ja musiikille</translation>
    </message>
    <message>
        <source>Copyright © Quarnex. All rights reserved.</source>
        <translation>© Quarnex. Kaikki oikeudet pidätetään.</translation>
    </message>
    <message>
        <source>Follow us on social media</source>
        <translation>Seuraa meitä sosiaalisessa mediassa</translation>
    </message>
    <message>
        <source>Follow us on social media:</source>
        <translation>Seuraa meitä sosiaalisessa mediassa:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versio</translation>
    </message>
</context>
<context>
    <name>AdvertisementBaner</name>
    <message>
        <source>Ads from partners</source>
        <translation>Kumppanien mainokset</translation>
    </message>
</context>
<context>
    <name>CAppCtxMenu</name>
    <message>
        <source>Copy title</source>
        <translation>Kopioi otsikko</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>Kopioi URL</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Avaa selaimessa</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Lajitteluperuste</translation>
    </message>
    <message>
        <source>Original order</source>
        <translation>Alkuperäinen järjestys</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Otsikko</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Kesto</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Koko</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>Latauspäivä</translation>
    </message>
    <message>
        <source>Re-download</source>
        <translation>Lataa uudelleen</translation>
    </message>
    <message>
        <source>Re-download failed videos only</source>
        <translation>Lataa uudelleen vain epäonnistuneet videot</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Poista kaikki</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Liitä URL</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Avaa tallennuskansio</translation>
    </message>
    <message>
        <source>Save current list...</source>
        <translation>Tallenna nykyinen luettelo...</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Valitse kaikki</translation>
    </message>
    <message>
        <source>Select filtered</source>
        <translation>Valitse suodatetut</translation>
    </message>
    <message>
        <source>Select undownloaded</source>
        <translation>Valitse lataamattomat</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Poista valinnat</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Käännä valinta</translation>
    </message>
</context>
<context>
    <name>CDownloadUpdateDialog</name>
    <message>
        <source>Program update</source>
        <translation>Ohjelman päivitys</translation>
    </message>
    <message>
        <source>Cannot check new version. The application will be closed</source>
        <translation>Uutta versiota ei voi tarkistaa. Sovellus suljetaan</translation>
    </message>
</context>
<context>
    <name>CListViewItem</name>
    <message>
        <source>file</source>
        <translation>tiedosto</translation>
    </message>
    <message>
        <source>Video is not available</source>
        <translation>Video ei ole saatavilla</translation>
    </message>
    <message>
        <source>This video is not available</source>
        <translation>Tämä video ei ole saatavilla</translation>
    </message>
    <message>
        <source>File title</source>
        <translation>Tiedoston nimi</translation>
    </message>
    <message>
        <source>Open video on YouTube</source>
        <translation>Avaa video YouTubessa</translation>
    </message>
    <message>
        <source>Download entire channel</source>
        <translation>Lataa koko kanava</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>Edistymispalkki</translation>
    </message>
    <message>
        <source>Download progress bar</source>
        <translation>Latauksen edistymispalkki</translation>
    </message>
    <message>
        <source>Show downloaded file in folder</source>
        <translation>Näytä ladattu tiedosto kansiossa</translation>
    </message>
    <message>
        <source>Play downloaded file</source>
        <translation>Toista ladattu tiedosto</translation>
    </message>
    <message>
        <source>Download file</source>
        <translation>Lataa tiedosto</translation>
    </message>
    <message>
        <source>Pause item</source>
        <translation>Keskeytä kohde</translation>
    </message>
    <message>
        <source>Remove item</source>
        <translation>Poista kohde</translation>
    </message>
    <message>
        <source>Video downloading error</source>
        <translation>Virhe videon latauksessa</translation>
    </message>
    <message>
        <source>Enqueued</source>
        <translation>Jonossa</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>Oletusmuoto</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Muunnetaan</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Ladataan</translation>
    </message>
    <message>
        <source>Download entire playlist</source>
        <translation>Lataa koko soittolista</translation>
    </message>
    <message>
        <source>Set default format</source>
        <translation>Aseta oletusmuoto</translation>
    </message>
</context>
<context>
    <name>CShutdownDialog</name>
    <message>
        <source>Hibernation</source>
        <translation>Horrostila</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Lepotila</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Uudelleenkäynnistys</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Sammutus</translation>
    </message>
    <message>
        <source>The system will enter a hibernation in %1 seconds.</source>
        <translation>Järjestelmä siirtyy horrostilaan %1 sekunnin kuluttua.</translation>
    </message>
    <message>
        <source>The system will enter a standby in %1 seconds.</source>
        <translation>Järjestelmä siirtyy lepotilaan %1 sekunnin kuluttua.</translation>
    </message>
    <message>
        <source>The system will shut down in %1 seconds.</source>
        <translation>Järjestelmä sammuu %1 sekunnin kuluttua.</translation>
    </message>
    <message>
        <source>The system will reboot in %1 seconds.</source>
        <translation>Järjestelmä käynnistyy uudelleen %1 sekunnin kuluttua.</translation>
    </message>
    <message>
        <source>Unknown action!</source>
        <translation>Tuntematon toiminto!</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Playlist</source>
        <translation>Soittolista</translation>
    </message>
    <message>
        <source>Desired quality</source>
        <translation>Haluttu laatu</translation>
    </message>
    <message>
        <source>Youtube video quality</source>
        <translation>YouTube-videon laatu</translation>
    </message>
    <message>
        <source>Search downloads</source>
        <translation>Hae latauksista</translation>
    </message>
    <message>
        <source>Close playlist window</source>
        <translation>Sulje soittolistaikkuna</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>DownloadUpdateDialog</name>
    <message>
        <source>Please wait a bit while the update is being downloaded.</source>
        <translation>Odota hetki, kun päivitystä ladataan.</translation>
    </message>
    <message>
        <source>Updating:</source>
        <translation>Päivitetään:</translation>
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
        <translation>Kopioi %1-linkki ja liitä se tähän</translation>
    </message>
    <message>
        <source>Choose Output Folder</source>
        <translation>Valitse tallennuskansio</translation>
    </message>
    <message>
        <source>is already in the list. Download it again?</source>
        <translation>on jo luettelossa. Ladataanko se uudelleen?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Tiedot</translation>
    </message>
    <message>
        <source>This video may be part of a playlist. Would you like to try to download the whole playlist?</source>
        <translation>Tämä video voi kuulua soittolistaan. Haluatko yrittää ladata koko soittolistan?</translation>
    </message>
    <message>
        <source>No video link to download</source>
        <translation>Ei ladattavaa videolinkkiä</translation>
    </message>
    <message>
        <source>Copy YouTube link from the browser and click Paste</source>
        <translation>Kopioi YouTube-linkki selaimesta ja napsauta Liitä</translation>
    </message>
    <message>
        <source>No valid URL in the Clipboard:</source>
        <translation>Leikepöydällä ei ole kelvollista URL-osoitetta:</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Avaa luettelo</translation>
    </message>
    <message>
        <source>No video in the download list</source>
        <translation>Latausluettelossa ei ole videoita</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Liitä URL</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Lataa</translation>
    </message>
    <message>
        <source>Download URL</source>
        <translation>Lataa URL</translation>
    </message>
    <message>
        <source>An error occurred: </source>
        <translation>Tapahtui virhe: </translation>
    </message>
    <message>
        <source>Module not found</source>
        <translation>Moduulia ei löytynyt</translation>
    </message>
    <message>
        <source>Cannot open output file</source>
        <translation>Tulostiedostoa ei voi avata</translation>
    </message>
    <message>
        <source>Could not get video info</source>
        <translation>Videon tietoja ei saatu</translation>
    </message>
    <message>
        <source>YouTube login is required</source>
        <translation>YouTube-kirjautuminen vaaditaan</translation>
    </message>
    <message>
        <source>The video is unavailable</source>
        <translation>Video ei ole saatavilla</translation>
    </message>
    <message>
        <source>Video is not available in your country</source>
        <translation>Video ei ole saatavilla maassasi</translation>
    </message>
    <message>
        <source>Video is no longer available</source>
        <translation>Video ei ole enää saatavilla</translation>
    </message>
    <message>
        <source>Restricted content. Verify your age in the browser.</source>
        <translation>Rajoitettua sisältöä. Vahvista ikäsi selaimessa.</translation>
    </message>
    <message>
        <source>RTMP protocol is not supported</source>
        <translation>RTMP-protokollaa ei tueta</translation>
    </message>
    <message>
        <source>Unsupported URL</source>
        <translation>URL-osoitetta ei tueta</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Sisäinen virhe</translation>
    </message>
    <message>
        <source>Couldn't resolve proxy</source>
        <translation>Välityspalvelimen nimeä ei voitu selvittää</translation>
    </message>
    <message>
        <source>Couldn't resolve host name</source>
        <translation>Isäntänimeä ei voitu selvittää</translation>
    </message>
    <message>
        <source>%1 was not found. Choose another browser for cookies in Options.</source>
        <translation>Selainta %1 ei löytynyt. Valitse toinen selain asetuksista.</translation>
    </message>
    <message>
        <source>No browser with cookies was found. Choose another source in Options.</source>
        <translation>Selaimista ei löytynyt evästeitä. Valitse toinen lähde asetuksista.</translation>
    </message>
    <message>
        <source>Wrong username or password. Paste the URL again to sign in.</source>
        <translation>Väärä käyttäjätunnus tai salasana. Kirjaudu sisään liittämällä URL-osoite uudelleen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>The current set of tasks is about %1;</source>
        <translation>Nykyiset tehtävät vievät noin %1;</translation>
    </message>
    <message>
        <source>There is not enough free space on target drive (%2) at the moment.</source>
        <translation>Kohdeasemalla (%2) ei ole tällä hetkellä tarpeeksi vapaata tilaa.</translation>
    </message>
    <message>
        <source>Try to unselect/remove some downloads or cleanup the target drive.</source>
        <translation>Poista joidenkin latausten valinta tai poista latauksia, tai vapauta tilaa kohdeasemalta.</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1.</source>
        <translation>Asetuksia ei voi tallentaa kohteeseen %1.</translation>
    </message>
    <message>
        <source>Changes to the settings will be lost when the program closes.</source>
        <translation>Asetuksiin tehdyt muutokset menetetään, kun ohjelma suljetaan.</translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation>Muunnosvirhe</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Muunna muotoon</translation>
    </message>
    <message>
        <source>Original quality</source>
        <translation>Alkuperäinen laatu</translation>
    </message>
    <message>
        <source>Lame Insane quality 320 Kbps</source>
        <translation>Lame Insane -laatu 320 kbit/s</translation>
    </message>
    <message>
        <source>Lame Extreme quality (~240 kb/s)</source>
        <translation>Lame Extreme -laatu (~240 kbit/s)</translation>
    </message>
    <message>
        <source>Standard quality</source>
        <translation>Vakiolaatu</translation>
    </message>
    <message>
        <source>Economy (smaller file)</source>
        <translation>Säästö (pienempi tiedosto)</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Häviötön</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>Korkea laatu</translation>
    </message>
    <message>
        <source>Highest quality (500 kb/s)</source>
        <translation>Paras laatu (500 kbit/s)</translation>
    </message>
    <message>
        <source>128 kb/s for legacy devices</source>
        <translation>128 kbit/s vanhemmille laitteille</translation>
    </message>
    <message>
        <source>Audio book</source>
        <translation>Äänikirja</translation>
    </message>
    <message>
        <source>Audio book (small file)</source>
        <translation>Äänikirja (pieni tiedosto)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tiedosto</translation>
    </message>
    <message>
        <source>Change %1 account</source>
        <translation>Vaihda %1-tili</translation>
    </message>
    <message>
        <source>Please send &apos;_logs_to_send&apos; file to Veltrano support team</source>
        <translation>Lähetä tiedosto &apos;_logs_to_send&apos; Veltranon tukitiimille</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Automaattinen lataus</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Tarkista päivitykset</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your version is up to date</source>
        <translation>Versiosi on ajan tasalla</translation>
    </message>
    <message>
        <source>Update download starts in </source>
        <translation>Päivityksen lataus alkaa: </translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Odota</translation>
    </message>
    <message>
        <source>New version has been downloaded. It will be installed after restart</source>
        <translation>Uusi versio on ladattu. Se asennetaan uudelleenkäynnistyksen jälkeen</translation>
    </message>
    <message>
        <source>Restart Now?</source>
        <translation>Käynnistetäänkö uudelleen nyt?</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Ladataan...</translation>
    </message>
    <message>
        <source>ERROR: download failed!</source>
        <translation>VIRHE: lataus epäonnistui!</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Lataa päivitys</translation>
    </message>
    <message>
        <source>Please wait a few minutes until the update is downloaded.</source>
        <translation>Odota muutama minuutti, kunnes päivitys on ladattu.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Tallenna nimellä</translation>
    </message>
    <message>
        <source>The list could not be saved to %1.</source>
        <translation>Luetteloa ei voitu tallentaa kohteeseen %1.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Uusi versio on saatavilla</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>Hae uusi versio</translation>
    </message>
    <message>
        <source>The update could not be installed.</source>
        <translation>Päivitystä ei voitu asentaa.</translation>
    </message>
    <message>
        <source>The update could not be installed when the program last closed.</source>
        <translation>Päivitystä ei voitu asentaa, kun ohjelma viimeksi suljettiin.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 videos failed</source>
        <translation>
            <numerusform>%1 videosta %n epäonnistui</numerusform>
            <numerusform>%1 videosta %n epäonnistui</numerusform>
        </translation>
    </message>
    <message>
        <source>The proxy refused the user name or password. Check them in Options.</source>
        <translation>Välityspalvelin hylkäsi käyttäjänimen tai salasanan. Tarkista ne asetuksista.</translation>
    </message>
</context>
<context>
    <name>MainFormClass</name>
    <message>
        <source>Paste URL</source>
        <translation>Liitä URL</translation>
    </message>
    <message>
        <source>Paste Watch Later list</source>
        <translation>Liitä Katso myöhemmin -luettelo</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Avaa tallennuskansio</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>support</source>
        <translation>tuki</translation>
    </message>
    <message>
        <source>Veltrano on Facebook</source>
        <translation>Veltrano Facebookissa</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Tarkista päivitys</translation>
    </message>
    <message>
        <source>More free software</source>
        <translation>Lisää ilmaisohjelmia</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tauko</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Jatka</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>Keskeytä kaikki</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>Jatka kaikkia</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Poista kaikki</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Historia...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Tyhjennä historia</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Määritä...</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Automaattinen lataus</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>Sammuta tietokone, kun valmista</translation>
    </message>
    <message>
        <source>Change default output folder...</source>
        <translation>Vaihda oletustallennuskansio...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Collect logs</source>
        <translation>Kerää lokit</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Tarkista päivitykset</translation>
    </message>
    <message>
        <source>Open Output folder</source>
        <translation>Avaa tallennuskansio</translation>
    </message>
    <message>
        <source>Open list...</source>
        <translation>Avaa luettelo...</translation>
    </message>
    <message>
        <source>Save list...</source>
        <translation>Tallenna luettelo...</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Poista kaikki</translation>
    </message>
    <message>
        <source>Log report</source>
        <translation>Lokiraportti</translation>
    </message>
    <message>
        <source>Change default Output folder</source>
        <translation>Vaihda oletustallennuskansio</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Tietoja...</translation>
    </message>
    <message>
        <source>Learn how to use</source>
        <translation>Käyttöohjeet</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Lataukset</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Työkalut</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Liitä</translation>
    </message>
    <message>
        <source>Output audio format</source>
        <translation>Äänen tallennusmuoto</translation>
    </message>
    <message>
        <source>Select output preset</source>
        <translation>Valitse tallennusasetus</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Lataa</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Odota</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>Edistymispalkki</translation>
    </message>
    <message>
        <source>What's New</source>
        <translation>Uutta</translation>
    </message>
    <message>
        <source>Close update</source>
        <translation>Sulje päivitys</translation>
    </message>
    <message>
        <source>Scroll area</source>
        <translation>Vieritysalue</translation>
    </message>
    <message>
        <source>Drop URL field</source>
        <translation>URL-pudotuskenttä</translation>
    </message>
    <message>
        <source>Drop URL here</source>
        <translation>Pudota URL tähän</translation>
    </message>
    <message>
        <source>or Paste it from Clipboard</source>
        <translation>tai liitä se leikepöydältä</translation>
    </message>
</context>
<context>
    <name>OptimizationWait</name>
    <message>
        <source>Detecting optimal download speed. Please wait...</source>
        <translation>Selvitetään optimaalista latausnopeutta. Odota hetki...</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Select Folder</source>
        <translation>Valitse kansio</translation>
    </message>
    <message>
        <source>The name of this folder holds a line break. Please choose another folder.</source>
        <translation>Tämän kansion nimessä on rivinvaihto. Valitse toinen kansio.</translation>
    </message>
    <message>
        <source>How to find a proxy server?</source>
        <translation>Miten löydän välityspalvelimen?</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>Alkuperäinen YouTube-nimi</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Esimerkki</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Tekijä</translation>
    </message>
    <message>
        <source>Default browser</source>
        <translation>Oletusselain</translation>
    </message>
    <message>
        <source>Most recent cookies</source>
        <translation>Uusimmat evästeet</translation>
    </message>
</context>
<context>
    <name>PlaylistForm</name>
    <message>
        <source>of</source>
        <translation>/</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>videota</translation>
    </message>
    <message>
        <source>disk space</source>
        <translation>vapaata tilaa</translation>
    </message>
</context>
<context>
    <name>PlaylistViewItem</name>
    <message>
        <source>File title</source>
        <translation>Tiedoston nimi</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Paste URL</source>
        <translation>Liitä URL-osoite</translation>
    </message>
    <message>
        <source>See step by step guide</source>
        <translation>Katso vaiheittainen opas</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Soittolista</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>videota</translation>
    </message>
</context>
<context>
    <name>ShutdownDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>SimplePListView</name>
    <message>
        <source>Playlist</source>
        <translation>Soittolista</translation>
    </message>
</context>
<context>
    <name>SupportLanguages</name>
    <message>
        <source>English</source>
        <extracomment>Here you need to write how the name of your language is written in your language. Example: If you are a translator of German, you need to write Deutsch here (not Englisch).</extracomment>
        <translation>Suomi</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableForm</name>
    <message>
        <source>Update is available</source>
        <translation>Päivitys on saatavilla</translation>
    </message>
    <message>
        <source>Handy tools for every day</source>
        <translation>Käteviä työkaluja joka päivään</translation>
    </message>
    <message>
        <source>New version is here!</source>
        <translation>Uusi versio on täällä!</translation>
    </message>
    <message>
        <source>Whats new</source>
        <translation>Mitä uutta</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>Hae uusi versio</translation>
    </message>
    <message>
        <source>Ask Later</source>
        <translation>Kysy myöhemmin</translation>
    </message>
</context>
<context>
    <name>options</name>
    <message>
        <source>Options</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Tallennus</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Tiedostonimi</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tagit</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Verkko</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Lisäasetukset</translation>
    </message>
    <message>
        <source>Max items in a playlist:</source>
        <translation>Soittolistan kohteita enintään:</translation>
    </message>
    <message>
        <source>Adaptive algorithm for better performance</source>
        <translation>Mukautuva algoritmi tehokkuuteen</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>Yhteyksien määrä:</translation>
    </message>
    <message>
        <source>Default video format:</source>
        <translation>Oletusvideomuoto:</translation>
    </message>
    <message>
        <source>Set program language to:</source>
        <translation>Ohjelman kieli:</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Tarkista päivitykset automaattisesti</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Automaattinen lataus</translation>
    </message>
    <message>
        <source>Enable downloading VP9 youtube video streams</source>
        <translation>Salli YouTuben VP9-videovirtojen lataus</translation>
    </message>
    <message>
        <source>Auto-paste URLs from clipboard</source>
        <translation>Liitä URL-osoitteet leikepöydältä automaattisesti</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Tallennuskansio</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Selaa...</translation>
    </message>
    <message>
        <source>Always convert audio to MP3</source>
        <translation>Muunna ääni aina MP3-muotoon</translation>
    </message>
    <message>
        <source>Convert video to maximize compatibility</source>
        <translation>Muunna video parhaan yhteensopivuuden saamiseksi</translation>
    </message>
    <message>
        <source>Skip downloading if the file already exists</source>
        <translation>Ohita lataus, jos tiedosto on jo olemassa</translation>
    </message>
    <message>
        <source>Save video thumbnails</source>
        <translation>Tallenna videoiden pikkukuvat</translation>
    </message>
    <message>
        <source>Keep original YouTube files after conversion</source>
        <translation>Säilytä alkuperäiset YouTube-tiedostot muunnoksen jälkeen</translation>
    </message>
    <message>
        <source>Max output file name length:</source>
        <translation>Tiedostonimen enimmäispituus:</translation>
    </message>
    <message>
        <source>Add output files to new iTunes playlist</source>
        <translation>Lisää tiedostot uuteen iTunes-soittolistaan</translation>
    </message>
    <message>
        <source>Overwrite if the file already exists</source>
        <translation>Korvaa, jos tiedosto on jo olemassa</translation>
    </message>
    <message>
        <source>Create a new playlist folder</source>
        <translation>Luo soittolistalle uusi kansio</translation>
    </message>
    <message>
        <source>Create M3U playlist</source>
        <translation>Luo M3U-soittolista</translation>
    </message>
    <message>
        <source>Download subtitles</source>
        <translation>Lataa tekstitykset</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Ei välityspalvelinta</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Käytä järjestelmän välityspalvelinasetuksia</translation>
    </message>
    <message>
        <source>Manual proxy configuration</source>
        <translation>Välityspalvelimen määritys käsin</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Osoite</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Portti</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Käyttäjänimi</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Salasana</translation>
    </message>
    <message>
        <source>Number of connections when working via proxy:</source>
        <translation>Yhteyksien määrä välityspalvelimen kautta:</translation>
    </message>
    <message>
        <source>Show system proxy settings</source>
        <translation>Näytä järjestelmän välityspalvelinasetukset</translation>
    </message>
    <message>
        <source>Limit download to 3 threads if AVG Accelerator is detected</source>
        <translation>Rajoita lataus kolmeen säikeeseen, jos AVG Accelerator löytyy</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>Äänet käytössä</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>Sammuta tietokone lopuksi</translation>
    </message>
    <message>
        <source>Get cookies from</source>
        <translation>Evästeet selaimesta</translation>
    </message>
    <message>
        <source>Name prefix:</source>
        <translation>Nimen etuliite:</translation>
    </message>
    <message>
        <source>Name format</source>
        <translation>Nimen muoto</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Numerointi</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>Alkuperäinen YouTube-nimi</translation>
    </message>
    <message>
        <source>Download date</source>
        <translation>Latauspäivä</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>Julkaisupäivä</translation>
    </message>
    <message>
        <source>Author name</source>
        <translation>Tekijän nimi</translation>
    </message>
    <message>
        <source>Resolution standard</source>
        <translation>Tarkkuusstandardi</translation>
    </message>
    <message>
        <source>Name postfix:</source>
        <translation>Nimen jälkiliite:</translation>
    </message>
    <message>
        <source>Separating char</source>
        <translation>Erotinmerkki</translation>
    </message>
    <message>
        <source>_ (underline)</source>
        <translation>_ (alaviiva)</translation>
    </message>
    <message>
        <source>. (dot)</source>
        <translation>. (piste)</translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation>, (pilkku)</translation>
    </message>
    <message>
        <source>- (dash)</source>
        <translation>- (yhdysmerkki)</translation>
    </message>
    <message>
        <source>  (space)</source>
        <translation>  (välilyönti)</translation>
    </message>
    <message>
        <source> ()</source>
        <translation> ()</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Päivämäärän muoto</translation>
    </message>
    <message>
        <source>Add separate numbering for every playlist</source>
        <translation>Oma numerointi jokaiselle soittolistalle</translation>
    </message>
    <message>
        <source>Reverse numbering</source>
        <translation>Käänteinen numerointi</translation>
    </message>
    <message>
        <source>Replace ä, ö, ü with ae, oe, ue</source>
        <translation>Korvaa ä, ö, ü merkeillä ae, oe, ue</translation>
    </message>
    <message>
        <source>Autonumber tracks</source>
        <translation>Numeroi kappaleet automaattisesti</translation>
    </message>
    <message>
        <source>Use YouTube title</source>
        <translation>Käytä YouTube-nimeä</translation>
    </message>
    <message>
        <source>Add artwork</source>
        <translation>Lisää kansikuva</translation>
    </message>
    <message>
        <source>Use current year as Year tag</source>
        <translation>Kuluva vuosi Vuosi-tagiksi</translation>
    </message>
    <message>
        <source>Default comment</source>
        <translation>Oletuskommentti</translation>
    </message>
    <message>
        <source>Autocomplete tags if possible</source>
        <translation>Täydennä tagit automaattisesti, jos mahdollista</translation>
    </message>
</context>
</TS>
