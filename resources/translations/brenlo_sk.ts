<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Simple tools for your video and music</source>
        <translation>Jednoduché nástroje pre videá a hudbu</translation>
    </message>
    <message>
        <source>Copyright © Quarnex. All rights reserved.</source>
        <translation>Copyright © Quarnex. Všetky práva vyhradené.</translation>
    </message>
    <message>
        <source>Follow us on social media</source>
        <translation>Sledujte nás na sociálnych sieťach</translation>
    </message>
    <message>
        <source>Follow us on social media:</source>
        <translation>Sledujte nás na sociálnych sieťach:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzia</translation>
    </message>
</context>
<context>
    <name>AdvertisementBaner</name>
    <message>
        <source>Ads from partners</source>
        <translation>Reklamy partnerov</translation>
    </message>
</context>
<context>
    <name>CAppCtxMenu</name>
    <message>
        <source>Copy title</source>
        <translation>Kopírovať názov</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>Kopírovať URL</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Otvoriť v prehliadači</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Zoradiť podľa</translation>
    </message>
    <message>
        <source>Original order</source>
        <translation>Pôvodné poradie</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dĺžka</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Veľkosť</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>Dátum nahratia</translation>
    </message>
    <message>
        <source>Re-download</source>
        <translation>Stiahnuť znova</translation>
    </message>
    <message>
        <source>Re-download failed videos only</source>
        <translation>Stiahnuť znova iba neúspešné videá</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Odstrániť všetko</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Vložiť URL</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Otvoriť výstupný priečinok</translation>
    </message>
    <message>
        <source>Save current list...</source>
        <translation>Uložiť aktuálny zoznam...</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Vybrať všetko</translation>
    </message>
    <message>
        <source>Select filtered</source>
        <translation>Vybrať filtrované</translation>
    </message>
    <message>
        <source>Select undownloaded</source>
        <translation>Vybrať nestiahnuté</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Zrušiť výber</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Obrátiť výber</translation>
    </message>
</context>
<context>
    <name>CDownloadUpdateDialog</name>
    <message>
        <source>Program update</source>
        <translation>Aktualizácia programu</translation>
    </message>
    <message>
        <source>Cannot check new version. The application will be closed</source>
        <translation>Novú verziu nemožno overiť. Aplikácia sa zatvorí</translation>
    </message>
</context>
<context>
    <name>CListViewItem</name>
    <message>
        <source>file</source>
        <translation>súbor</translation>
    </message>
    <message>
        <source>Video is not available</source>
        <translation>Video nie je dostupné</translation>
    </message>
    <message>
        <source>This video is not available</source>
        <translation>Toto video nie je dostupné</translation>
    </message>
    <message>
        <source>File title</source>
        <translation>Názov súboru</translation>
    </message>
    <message>
        <source>Open video on YouTube</source>
        <translation>Otvoriť video na YouTube</translation>
    </message>
    <message>
        <source>Download entire channel</source>
        <translation>Stiahnuť celý kanál</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>Indikátor priebehu</translation>
    </message>
    <message>
        <source>Download progress bar</source>
        <translation>Indikátor priebehu sťahovania</translation>
    </message>
    <message>
        <source>Show downloaded file in folder</source>
        <translation>Zobraziť stiahnutý súbor v priečinku</translation>
    </message>
    <message>
        <source>Play downloaded file</source>
        <translation>Prehrať stiahnutý súbor</translation>
    </message>
    <message>
        <source>Download file</source>
        <translation>Stiahnuť súbor</translation>
    </message>
    <message>
        <source>Pause item</source>
        <translation>Pozastaviť položku</translation>
    </message>
    <message>
        <source>Remove item</source>
        <translation>Odstrániť položku</translation>
    </message>
    <message>
        <source>Video downloading error</source>
        <translation>Chyba pri sťahovaní videa</translation>
    </message>
    <message>
        <source>Enqueued</source>
        <translation>V poradí</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>Predvolený formát</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Konvertuje sa</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Sťahuje sa</translation>
    </message>
    <message>
        <source>Download entire playlist</source>
        <translation>Stiahnuť celý playlist</translation>
    </message>
    <message>
        <source>Set default format</source>
        <translation>Nastaviť predvolený formát</translation>
    </message>
</context>
<context>
    <name>CShutdownDialog</name>
    <message>
        <source>Hibernation</source>
        <translation>Hibernácia</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Režim spánku</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reštart</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Vypnutie</translation>
    </message>
    <message>
        <source>The system will enter a hibernation in %1 seconds.</source>
        <translation>Systém prejde do režimu hibernácie o %1 s.</translation>
    </message>
    <message>
        <source>The system will enter a standby in %1 seconds.</source>
        <translation>Systém prejde do režimu spánku o %1 s.</translation>
    </message>
    <message>
        <source>The system will shut down in %1 seconds.</source>
        <translation>Systém sa vypne o %1 s.</translation>
    </message>
    <message>
        <source>The system will reboot in %1 seconds.</source>
        <translation>Systém sa reštartuje o %1 s.</translation>
    </message>
    <message>
        <source>Unknown action!</source>
        <translation>Neznáma akcia!</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Playlist</source>
        <translation>Zoznam videí</translation>
    </message>
    <message>
        <source>Desired quality</source>
        <translation>Požadovaná kvalita</translation>
    </message>
    <message>
        <source>Youtube video quality</source>
        <translation>Kvalita videa YouTube</translation>
    </message>
    <message>
        <source>Search downloads</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Close playlist window</source>
        <translation>Zavrieť okno zoznamu videí</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
</context>
<context>
    <name>DownloadUpdateDialog</name>
    <message>
        <source>Please wait a bit while the update is being downloaded.</source>
        <translation>Počkajte chvíľu, kým sa aktualizácia stiahne.</translation>
    </message>
    <message>
        <source>Updating:</source>
        <translation>Aktualizácia:</translation>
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
        <translation>Skopírujte odkaz %1 a vložte ho sem</translation>
    </message>
    <message>
        <source>Choose Output Folder</source>
        <translation>Vyberte výstupný priečinok</translation>
    </message>
    <message>
        <source>is already in the list. Download it again?</source>
        <translation>už je v zozname. Chcete ho stiahnuť znova?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácia</translation>
    </message>
    <message>
        <source>This video may be part of a playlist. Would you like to try to download the whole playlist?</source>
        <translation>Toto video môže byť súčasťou zoznamu videí. Chcete skúsiť stiahnuť celý zoznam videí?</translation>
    </message>
    <message>
        <source>No video link to download</source>
        <translation>Žiadny odkaz na video na stiahnutie</translation>
    </message>
    <message>
        <source>Copy YouTube link from the browser and click Paste</source>
        <translation>Skopírujte odkaz na YouTube z prehliadača a kliknite na Vložiť</translation>
    </message>
    <message>
        <source>No valid URL in the Clipboard:</source>
        <translation>V schránke nie je platná adresa URL:</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Otvoriť zoznam</translation>
    </message>
    <message>
        <source>No video in the download list</source>
        <translation>V zozname na stiahnutie nie je žiadne video</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Vložiť URL</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stiahnuť</translation>
    </message>
    <message>
        <source>Download URL</source>
        <translation>Stiahnuť URL</translation>
    </message>
    <message>
        <source>An error occurred: </source>
        <translation>Vyskytla sa chyba: </translation>
    </message>
    <message>
        <source>Module not found</source>
        <translation>Modul sa nenašiel</translation>
    </message>
    <message>
        <source>Cannot open output file</source>
        <translation>Výstupný súbor nemožno otvoriť</translation>
    </message>
    <message>
        <source>Could not get video info</source>
        <translation>Nepodarilo sa získať informácie o videu</translation>
    </message>
    <message>
        <source>YouTube login is required</source>
        <translation>Vyžaduje sa prihlásenie do YouTube</translation>
    </message>
    <message>
        <source>The video is unavailable</source>
        <translation>Video nie je k dispozícii</translation>
    </message>
    <message>
        <source>Video is not available in your country</source>
        <translation>Video nie je vo vašej krajine k dispozícii</translation>
    </message>
    <message>
        <source>Video is no longer available</source>
        <translation>Video už nie je k dispozícii</translation>
    </message>
    <message>
        <source>Restricted content. Verify your age in the browser.</source>
        <translation>Obmedzený obsah. Overte svoj vek v prehliadači.</translation>
    </message>
    <message>
        <source>RTMP protocol is not supported</source>
        <translation>Protokol RTMP nie je podporovaný</translation>
    </message>
    <message>
        <source>Unsupported URL</source>
        <translation>Nepodporovaná adresa URL</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Interná chyba</translation>
    </message>
    <message>
        <source>Couldn't resolve proxy</source>
        <translation>Nepodarilo sa preložiť adresu proxy</translation>
    </message>
    <message>
        <source>Couldn't resolve host name</source>
        <translation>Nepodarilo sa preložiť názov hostiteľa</translation>
    </message>
    <message>
        <source>%1 was not found. Choose another browser for cookies in Options.</source>
        <translation>Prehliadač %1 sa nenašiel. V Možnostiach vyberte iný prehliadač.</translation>
    </message>
    <message>
        <source>No browser with cookies was found. Choose another source in Options.</source>
        <translation>Nenašiel sa prehliadač s cookies. V Možnostiach vyberte iný zdroj.</translation>
    </message>
    <message>
        <source>Wrong username or password. Paste the URL again to sign in.</source>
        <translation>Nesprávne používateľské meno alebo heslo. Ak sa chcete prihlásiť, znova vložte adresu URL.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>The current set of tasks is about %1;</source>
        <translation>Aktuálne úlohy zaberú približne %1;</translation>
    </message>
    <message>
        <source>There is not enough free space on target drive (%2) at the moment.</source>
        <translation>Na cieľovej jednotke (%2) momentálne nie je dostatok voľného miesta.</translation>
    </message>
    <message>
        <source>Try to unselect/remove some downloads or cleanup the target drive.</source>
        <translation>Zrušte výber niektorých sťahovaní, odstráňte ich alebo uvoľnite miesto na cieľovej jednotke.</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1.</source>
        <translation>Nastavenia nie je možné uložiť do %1.</translation>
    </message>
    <message>
        <source>Changes to the settings will be lost when the program closes.</source>
        <translation>Zmeny nastavení sa po zatvorení programu stratia.</translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation>Chyba prevodu</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Previesť na</translation>
    </message>
    <message>
        <source>Original quality</source>
        <translation>Pôvodná kvalita</translation>
    </message>
    <message>
        <source>Lame Insane quality 320 Kbps</source>
        <translation>Kvalita Lame Insane 320 kb/s</translation>
    </message>
    <message>
        <source>Lame Extreme quality (~240 kb/s)</source>
        <translation>Kvalita Lame Extreme (~240 kb/s)</translation>
    </message>
    <message>
        <source>Standard quality</source>
        <translation>Štandardná kvalita</translation>
    </message>
    <message>
        <source>Economy (smaller file)</source>
        <translation>Úsporná (menší súbor)</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Bezstratová</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>Vysoká kvalita</translation>
    </message>
    <message>
        <source>Highest quality (500 kb/s)</source>
        <translation>Najvyššia kvalita (500 kb/s)</translation>
    </message>
    <message>
        <source>128 kb/s for legacy devices</source>
        <translation>128 kb/s pre staršie zariadenia</translation>
    </message>
    <message>
        <source>Audio book</source>
        <translation>Audiokniha</translation>
    </message>
    <message>
        <source>Audio book (small file)</source>
        <translation>Audiokniha (malý súbor)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>Change %1 account</source>
        <translation>Zmeniť účet %1</translation>
    </message>
    <message>
        <source>Please send &apos;_logs_to_send&apos; file to Veltrano support team</source>
        <translation>Pošlite súbor &apos;_logs_to_send&apos; tímu podpory Veltrano</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Automatické sťahovanie</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Vyhľadať aktualizácie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your version is up to date</source>
        <translation>Vaša verzia je aktuálna</translation>
    </message>
    <message>
        <source>Update download starts in </source>
        <translation>Sťahovanie aktualizácie sa začne o </translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Čakajte, prosím</translation>
    </message>
    <message>
        <source>New version has been downloaded. It will be installed after restart</source>
        <translation>Nová verzia bola stiahnutá. Nainštaluje sa po reštarte</translation>
    </message>
    <message>
        <source>Restart Now?</source>
        <translation>Reštartovať teraz?</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Sťahuje sa...</translation>
    </message>
    <message>
        <source>ERROR: download failed!</source>
        <translation>CHYBA: sťahovanie zlyhalo!</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Stiahnuť aktualizáciu</translation>
    </message>
    <message>
        <source>Please wait a few minutes until the update is downloaded.</source>
        <translation>Počkajte niekoľko minút, kým sa aktualizácia stiahne.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Uložiť ako</translation>
    </message>
    <message>
        <source>The list could not be saved to %1.</source>
        <translation>Zoznam sa nepodarilo uložiť do %1.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>K dispozícii je nová verzia</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>Získať novú verziu</translation>
    </message>
    <message>
        <source>The update could not be installed.</source>
        <translation>Aktualizáciu sa nepodarilo nainštalovať.</translation>
    </message>
    <message>
        <source>The update could not be installed when the program last closed.</source>
        <translation>Aktualizáciu sa nepodarilo nainštalovať pri poslednom zatvorení programu.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 videos failed</source>
        <translation>
            <numerusform>%n z %1 videí sa nestiahlo</numerusform>
            <numerusform>%n z %1 videí sa nestiahli</numerusform>
            <numerusform>%n z %1 videí sa nestiahlo</numerusform>
        </translation>
    </message>
    <message>
        <source>The proxy refused the user name or password. Check them in Options.</source>
        <translation>Proxy server odmietol používateľské meno alebo heslo. Skontrolujte ich v Možnostiach.</translation>
    </message>
</context>
<context>
    <name>MainFormClass</name>
    <message>
        <source>Paste URL</source>
        <translation>Vložiť URL</translation>
    </message>
    <message>
        <source>Paste Watch Later list</source>
        <translation>Vložiť zoznam Pozrieť neskôr</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Otvoriť výstupný priečinok</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>support</source>
        <translation>podpora</translation>
    </message>
    <message>
        <source>Veltrano on Facebook</source>
        <translation>Veltrano na Facebooku</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Vyhľadať aktualizáciu</translation>
    </message>
    <message>
        <source>More free software</source>
        <translation>Ďalší bezplatný softvér</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastaviť</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Pokračovať</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>Pozastaviť všetko</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>Pokračovať vo všetkom</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Odstrániť všetko</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>História...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Vymazať históriu</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Konfigurovať...</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Automatické sťahovanie</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>Po dokončení vypnúť počítač</translation>
    </message>
    <message>
        <source>Change default output folder...</source>
        <translation>Zmeniť predvolený výstupný priečinok...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Collect logs</source>
        <translation>Zhromaždiť záznamy</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Vyhľadať aktualizácie</translation>
    </message>
    <message>
        <source>Open Output folder</source>
        <translation>Otvoriť výstupný priečinok</translation>
    </message>
    <message>
        <source>Open list...</source>
        <translation>Otvoriť zoznam...</translation>
    </message>
    <message>
        <source>Save list...</source>
        <translation>Uložiť zoznam...</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Odstrániť všetko</translation>
    </message>
    <message>
        <source>Log report</source>
        <translation>Správa zo záznamu</translation>
    </message>
    <message>
        <source>Change default Output folder</source>
        <translation>Zmeniť predvolený výstupný priečinok</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programe...</translation>
    </message>
    <message>
        <source>Learn how to use</source>
        <translation>Ako používať</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Stiahnuté</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložiť</translation>
    </message>
    <message>
        <source>Output audio format</source>
        <translation>Výstupný zvukový formát</translation>
    </message>
    <message>
        <source>Select output preset</source>
        <translation>Vybrať výstupný profil</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stiahnuť</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Čakajte, prosím</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>Indikátor priebehu</translation>
    </message>
    <message>
        <source>What's New</source>
        <translation>Čo je nové</translation>
    </message>
    <message>
        <source>Close update</source>
        <translation>Zavrieť aktualizáciu</translation>
    </message>
    <message>
        <source>Scroll area</source>
        <translation>Posúvacia oblasť</translation>
    </message>
    <message>
        <source>Drop URL field</source>
        <translation>Pole na pustenie URL</translation>
    </message>
    <message>
        <source>Drop URL here</source>
        <translation>Sem pustite URL</translation>
    </message>
    <message>
        <source>or Paste it from Clipboard</source>
        <translation>alebo ju vložte zo schránky</translation>
    </message>
</context>
<context>
    <name>OptimizationWait</name>
    <message>
        <source>Detecting optimal download speed. Please wait...</source>
        <translation>Zisťuje sa optimálna rýchlosť sťahovania. Čakajte, prosím...</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Select Folder</source>
        <translation>Vyberte priečinok</translation>
    </message>
    <message>
        <source>The name of this folder holds a line break. Please choose another folder.</source>
        <translation>Názov tohto priečinka obsahuje zalomenie riadka. Vyberte iný priečinok.</translation>
    </message>
    <message>
        <source>How to find a proxy server?</source>
        <translation>Ako nájsť proxy server?</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>Pôvodný názov z YouTube</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Ukážka</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Default browser</source>
        <translation>Predvolený prehliadač</translation>
    </message>
    <message>
        <source>Most recent cookies</source>
        <translation>Najnovšie cookies</translation>
    </message>
</context>
<context>
    <name>PlaylistForm</name>
    <message>
        <source>of</source>
        <translation>z</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>videí</translation>
    </message>
    <message>
        <source>disk space</source>
        <translation>voľné miesto</translation>
    </message>
</context>
<context>
    <name>PlaylistViewItem</name>
    <message>
        <source>File title</source>
        <translation>Názov súboru</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Paste URL</source>
        <translation>Vložiť URL</translation>
    </message>
    <message>
        <source>See step by step guide</source>
        <translation>Pozrite si návod krok za krokom</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Zoznam videí</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>videí</translation>
    </message>
</context>
<context>
    <name>ShutdownDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>SimplePListView</name>
    <message>
        <source>Playlist</source>
        <translation>Zoznam videí</translation>
    </message>
</context>
<context>
    <name>SupportLanguages</name>
    <message>
        <source>English</source>
        <extracomment>Here you need to write how the name of your language is written in your language. Example: If you are a translator of German, you need to write Deutsch here (not Englisch).</extracomment>
        <translation>Slovenčina</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableForm</name>
    <message>
        <source>Update is available</source>
        <translation>Je k dispozícii aktualizácia</translation>
    </message>
    <message>
        <source>Handy tools for every day</source>
        <translation>Praktické nástroje na každý deň</translation>
    </message>
    <message>
        <source>New version is here!</source>
        <translation>Je tu nová verzia!</translation>
    </message>
    <message>
        <source>Whats new</source>
        <translation>Čo je nové</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>Získať novú verziu</translation>
    </message>
    <message>
        <source>Ask Later</source>
        <translation>Opýtať sa neskôr</translation>
    </message>
</context>
<context>
    <name>options</name>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Všeobecné</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Výstup</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Názov súboru</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Značky</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieť</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Rozšírené</translation>
    </message>
    <message>
        <source>Max items in a playlist:</source>
        <translation>Max. položiek v zozname:</translation>
    </message>
    <message>
        <source>Adaptive algorithm for better performance</source>
        <translation>Adaptívny algoritmus pre lepší výkon</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>Počet pripojení:</translation>
    </message>
    <message>
        <source>Default video format:</source>
        <translation>Predvolený formát videa:</translation>
    </message>
    <message>
        <source>Set program language to:</source>
        <translation>Jazyk programu:</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Automaticky hľadať aktualizácie</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Automatické sťahovanie</translation>
    </message>
    <message>
        <source>Enable downloading VP9 youtube video streams</source>
        <translation>Povoliť sťahovanie videostreamov VP9 z YouTube</translation>
    </message>
    <message>
        <source>Auto-paste URLs from clipboard</source>
        <translation>Automaticky vkladať URL zo schránky</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Výstupný priečinok</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Prehľadávať...</translation>
    </message>
    <message>
        <source>Always convert audio to MP3</source>
        <translation>Zvuk vždy konvertovať do MP3</translation>
    </message>
    <message>
        <source>Convert video to maximize compatibility</source>
        <translation>Konvertovať video pre maximálnu kompatibilitu</translation>
    </message>
    <message>
        <source>Skip downloading if the file already exists</source>
        <translation>Preskočiť sťahovanie, ak súbor už existuje</translation>
    </message>
    <message>
        <source>Save video thumbnails</source>
        <translation>Ukladať miniatúry videí</translation>
    </message>
    <message>
        <source>Keep original YouTube files after conversion</source>
        <translation>Ponechať pôvodné súbory z YouTube po konverzii</translation>
    </message>
    <message>
        <source>Max output file name length:</source>
        <translation>Max. dĺžka názvu súboru:</translation>
    </message>
    <message>
        <source>Add output files to new iTunes playlist</source>
        <translation>Pridať súbory do nového zoznamu iTunes</translation>
    </message>
    <message>
        <source>Overwrite if the file already exists</source>
        <translation>Prepísať, ak súbor už existuje</translation>
    </message>
    <message>
        <source>Create a new playlist folder</source>
        <translation>Vytvoriť nový priečinok pre zoznam</translation>
    </message>
    <message>
        <source>Create M3U playlist</source>
        <translation>Vytvoriť zoznam M3U</translation>
    </message>
    <message>
        <source>Download subtitles</source>
        <translation>Sťahovať titulky</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Bez proxy</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Použiť systémové nastavenia proxy</translation>
    </message>
    <message>
        <source>Manual proxy configuration</source>
        <translation>Ručné nastavenie proxy</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Používateľské meno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Number of connections when working via proxy:</source>
        <translation>Počet pripojení cez proxy:</translation>
    </message>
    <message>
        <source>Show system proxy settings</source>
        <translation>Zobraziť systémové nastavenia proxy</translation>
    </message>
    <message>
        <source>Limit download to 3 threads if AVG Accelerator is detected</source>
        <translation>Obmedziť sťahovanie na 3 vlákna, ak je zistený AVG Accelerator</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>Zapnúť zvuky</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>Po dokončení vypnúť počítač</translation>
    </message>
    <message>
        <source>Get cookies from</source>
        <translation>Brať cookies z</translation>
    </message>
    <message>
        <source>Name prefix:</source>
        <translation>Predpona názvu:</translation>
    </message>
    <message>
        <source>Name format</source>
        <translation>Formát názvu</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Číslovanie</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>Pôvodný názov z YouTube</translation>
    </message>
    <message>
        <source>Download date</source>
        <translation>Dátum stiahnutia</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>Dátum nahratia</translation>
    </message>
    <message>
        <source>Author name</source>
        <translation>Meno autora</translation>
    </message>
    <message>
        <source>Resolution standard</source>
        <translation>Štandard rozlíšenia</translation>
    </message>
    <message>
        <source>Name postfix:</source>
        <translation>Prípona názvu:</translation>
    </message>
    <message>
        <source>Separating char</source>
        <translation>Oddeľovač</translation>
    </message>
    <message>
        <source>_ (underline)</source>
        <translation>_ (podčiarkovník)</translation>
    </message>
    <message>
        <source>. (dot)</source>
        <translation>. (bodka)</translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation>, (čiarka)</translation>
    </message>
    <message>
        <source>- (dash)</source>
        <translation>- (pomlčka)</translation>
    </message>
    <message>
        <source>  (space)</source>
        <translation>  (medzera)</translation>
    </message>
    <message>
        <source> ()</source>
        <translation> ()</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Formát dátumu</translation>
    </message>
    <message>
        <source>Add separate numbering for every playlist</source>
        <translation>Samostatné číslovanie pre každý zoznam</translation>
    </message>
    <message>
        <source>Reverse numbering</source>
        <translation>Opačné číslovanie</translation>
    </message>
    <message>
        <source>Replace ä, ö, ü with ae, oe, ue</source>
        <translation>Nahradiť ä, ö, ü za ae, oe, ue</translation>
    </message>
    <message>
        <source>Autonumber tracks</source>
        <translation>Automaticky číslovať skladby</translation>
    </message>
    <message>
        <source>Use YouTube title</source>
        <translation>Použiť názov z YouTube</translation>
    </message>
    <message>
        <source>Add artwork</source>
        <translation>Pridať obal</translation>
    </message>
    <message>
        <source>Use current year as Year tag</source>
        <translation>Aktuálny rok ako značka Rok</translation>
    </message>
    <message>
        <source>Default comment</source>
        <translation>Predvolený komentár</translation>
    </message>
    <message>
        <source>Autocomplete tags if possible</source>
        <translation>Ak je to možné, automaticky doplniť značky</translation>
    </message>
</context>
</TS>
