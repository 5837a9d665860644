<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl_SI" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Simple tools for your video and music</source>
        <translation>Preprosta orodja za video in glasbo</translation>
    </message>
    <message>
        <source>Copyright © Quarnex. All rights reserved.</source>
        <translation>Copyright © Quarnex. Vse pravice pridržane.</translation>
    </message>
    <message>
        <source>Follow us on social media</source>
        <translation>Spremljajte nas na družbenih omrežjih</translation>
    </message>
    <message>
        <source>Follow us on social media:</source>
        <translation>Spremljajte nas na družbenih omrežjih:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Različica</translation>
    </message>
</context>
<context>
    <name>AdvertisementBaner</name>
    <message>
        <source>Ads from partners</source>
        <translation>Oglasi partnerjev</translation>
    </message>
</context>
<context>
    <name>CAppCtxMenu</name>
    <message>
        <source>Copy title</source>
        <translation>Kopiraj naslov</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>Kopiraj URL</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Odpri v brskalniku</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Razvrsti po</translation>
    </message>
    <message>
        <source>Original order</source>
        <translation>Izvirni vrstni red</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Naslov</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Trajanje</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>Datum nalaganja</translation>
    </message>
    <message>
        <source>Re-download</source>
        <translation>Ponovno prenesi</translation>
    </message>
    <message>
        <source>Re-download failed videos only</source>
        <translation>Ponovno prenesi samo neuspele videe</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrani</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Odstrani vse</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Prilepi URL</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Odpri izhodno mapo</translation>
    </message>
    <message>
        <source>Save current list...</source>
        <translation>Shrani trenutni seznam...</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Izberi vse</translation>
    </message>
    <message>
        <source>Select filtered</source>
        <translation>Izberi filtrirane</translation>
    </message>
    <message>
        <source>Select undownloaded</source>
        <translation>Izberi neprenesene</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Ne izberi ničesar</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Obrni izbor</translation>
    </message>
</context>
<context>
    <name>CDownloadUpdateDialog</name>
    <message>
        <source>Program update</source>
        <translation>Posodobitev programa</translation>
    </message>
    <message>
        <source>Cannot check new version. The application will be closed</source>
        <translation>Nove različice ni mogoče preveriti. Aplikacija se bo zaprla</translation>
    </message>
</context>
<context>
    <name>CListViewItem</name>
    <message>
        <source>file</source>
        <translation>datoteka</translation>
    </message>
    <message>
        <source>Video is not available</source>
        <translation>Video ni na voljo</translation>
    </message>
    <message>
        <source>This video is not available</source>
        <translation>Ta video ni na voljo</translation>
    </message>
    <message>
        <source>File title</source>
        <translation>Naslov datoteke</translation>
    </message>
    <message>
        <source>Open video on YouTube</source>
        <translation>Odpri video v YouTubu</translation>
    </message>
    <message>
        <source>Download entire channel</source>
        <translation>Prenesi celoten kanal</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>Vrstica napredka</translation>
    </message>
    <message>
        <source>Download progress bar</source>
        <translation>Vrstica napredka prenosa</translation>
    </message>
    <message>
        <source>Show downloaded file in folder</source>
        <translation>Pokaži preneseno datoteko v mapi</translation>
    </message>
    <message>
        <source>Play downloaded file</source>
        <translation>Predvajaj preneseno datoteko</translation>
    </message>
    <message>
        <source>Download file</source>
        <translation>Prenesi datoteko</translation>
    </message>
    <message>
        <source>Pause item</source>
        <translation>Začasno ustavi element</translation>
    </message>
    <message>
        <source>Remove item</source>
        <translation>Odstrani element</translation>
    </message>
    <message>
        <source>Video downloading error</source>
        <translation>Napaka pri prenosu videa</translation>
    </message>
    <message>
        <source>Enqueued</source>
        <translation>V čakalni vrsti</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>Privzeta oblika</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Pretvarjanje</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Prenašanje</translation>
    </message>
    <message>
        <source>Download entire playlist</source>
        <translation>Prenesi celoten seznam predvajanja</translation>
    </message>
    <message>
        <source>Set default format</source>
        <translation>Nastavi privzeto obliko</translation>
    </message>
</context>
<context>
    <name>CShutdownDialog</name>
    <message>
        <source>Hibernation</source>
        <translation>Mirovanje</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Stanje pripravljenosti</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Ponovni zagon</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Zaustavitev</translation>
    </message>
    <message>
        <source>The system will enter a hibernation in %1 seconds.</source>
        <translation>Sistem bo čez %1 s prešel v mirovanje.</translation>
    </message>
    <message>
        <source>The system will enter a standby in %1 seconds.</source>
        <translation>Sistem bo čez %1 s prešel v stanje pripravljenosti.</translation>
    </message>
    <message>
        <source>The system will shut down in %1 seconds.</source>
        <translation>Sistem se bo čez %1 s zaustavil.</translation>
    </message>
    <message>
        <source>The system will reboot in %1 seconds.</source>
        <translation>Sistem se bo čez %1 s znova zagnal.</translation>
    </message>
    <message>
        <source>Unknown action!</source>
        <translation>Neznano dejanje!</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Playlist</source>
        <translation>Seznam predvajanja</translation>
    </message>
    <message>
        <source>Desired quality</source>
        <translation>Želena kakovost</translation>
    </message>
    <message>
        <source>Youtube video quality</source>
        <translation>Kakovost videa YouTube</translation>
    </message>
    <message>
        <source>Search downloads</source>
        <translation>Iskanje prenosov</translation>
    </message>
    <message>
        <source>Close playlist window</source>
        <translation>Zapri okno seznama predvajanja</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
</context>
<context>
    <name>DownloadUpdateDialog</name>
    <message>
        <source>Please wait a bit while the update is being downloaded.</source>
        <translation>Počakajte trenutek, da se posodobitev prenese.</translation>
    </message>
    <message>
        <source>Updating:</source>
        <translation>Posodabljanje:</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Copy %1 link and paste it here</source>
        <translation>Kopirajte povezavo %1 in jo prilepite sem</translation>
    </message>
    <message>
        <source>Choose Output Folder</source>
        <translation>Izberite izhodno mapo</translation>
    </message>
    <message>
        <source>is already in the list. Download it again?</source>
        <translation>je že na seznamu. Ga želite prenesti znova?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacije</translation>
    </message>
    <message>
        <source>This video may be part of a playlist. Would you like to try to download the whole playlist?</source>
        <translation>Ta videoposnetek je morda del seznama predvajanja. Ali želite poskusiti prenesti celoten seznam predvajanja?</translation>
    </message>
    <message>
        <source>No video link to download</source>
        <translation>Ni povezave do videoposnetka za prenos</translation>
    </message>
    <message>
        <source>Copy YouTube link from the browser and click Paste</source>
        <translation>Kopirajte povezavo YouTube iz brskalnika in kliknite Prilepi</translation>
    </message>
    <message>
        <source>No valid URL in the Clipboard:</source>
        <translation>V odložišču ni veljavnega URL-ja:</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Odpri seznam</translation>
    </message>
    <message>
        <source>No video in the download list</source>
        <translation>Na seznamu prenosov ni videoposnetkov</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Prilepi URL</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Prenesi</translation>
    </message>
    <message>
        <source>Download URL</source>
        <translation>Prenesi URL</translation>
    </message>
    <message>
        <source>An error occurred: </source>
        <translation>Prišlo je do napake: </translation>
    </message>
    <message>
        <source>Module not found</source>
        <translation>Modula ni mogoče najti</translation>
    </message>
    <message>
        <source>Cannot open output file</source>
        <translation>Izhodne datoteke ni mogoče odpreti</translation>
    </message>
    <message>
        <source>Could not get video info</source>
        <translation>Podatkov o videu ni bilo mogoče pridobiti</translation>
    </message>
    <message>
        <source>YouTube login is required</source>
        <translation>Potrebna je prijava v YouTube</translation>
    </message>
    <message>
        <source>The video is unavailable</source>
        <translation>Video ni na voljo</translation>
    </message>
    <message>
        <source>Video is not available in your country</source>
        <translation>Video v vaši državi ni na voljo</translation>
    </message>
    <message>
        <source>Video is no longer available</source>
        <translation>Video ni več na voljo</translation>
    </message>
    <message>
        <source>Restricted content. Verify your age in the browser.</source>
        <translation>Omejena vsebina. Potrdite svojo starost v brskalniku.</translation>
    </message>
    <message>
        <source>RTMP protocol is not supported</source>
        <translation>Protokol RTMP ni podprt</translation>
    </message>
    <message>
        <source>Unsupported URL</source>
        <translation>Nepodprt URL</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Notranja napaka</translation>
    </message>
    <message>
        <source>Couldn't resolve proxy</source>
        <translation>Posredniškega strežnika ni bilo mogoče razrešiti</translation>
    </message>
    <message>
        <source>Couldn't resolve host name</source>
        <translation>Imena gostitelja ni bilo mogoče razrešiti</translation>
    </message>
    <message>
        <source>%1 was not found. Choose another browser for cookies in Options.</source>
        <translation>Brskalnika %1 ni mogoče najti. V Možnostih izberite drug brskalnik.</translation>
    </message>
    <message>
        <source>No browser with cookies was found. Choose another source in Options.</source>
        <translation>Brskalnika s piškotki ni mogoče najti. V Možnostih izberite drug vir.</translation>
    </message>
    <message>
        <source>Wrong username or password. Paste the URL again to sign in.</source>
        <translation>Napačno uporabniško ime ali geslo. Za prijavo znova prilepite URL.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>The current set of tasks is about %1;</source>
        <translation>Trenutna opravila zasedajo približno %1;</translation>
    </message>
    <message>
        <source>There is not enough free space on target drive (%2) at the moment.</source>
        <translation>Na ciljnem pogonu (%2) trenutno ni dovolj prostega prostora.</translation>
    </message>
    <message>
        <source>Try to unselect/remove some downloads or cleanup the target drive.</source>
        <translation>Odznačite ali odstranite nekaj prenosov ali sprostite prostor na ciljnem pogonu.</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1.</source>
        <translation>Nastavitev ni mogoče shraniti v %1.</translation>
    </message>
    <message>
        <source>Changes to the settings will be lost when the program closes.</source>
        <translation>Spremembe nastavitev bodo ob zaprtju programa izgubljene.</translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation>Napaka pri pretvorbi</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Pretvori v</translation>
    </message>
    <message>
        <source>Original quality</source>
        <translation>Izvirna kakovost</translation>
    </message>
    <message>
        <source>Lame Insane quality 320 Kbps</source>
        <translation>Kakovost Lame Insane 320 kb/s</translation>
    </message>
    <message>
        <source>Lame Extreme quality (~240 kb/s)</source>
        <translation>Kakovost Lame Extreme (~240 kb/s)</translation>
    </message>
    <message>
        <source>Standard quality</source>
        <translation>Standardna kakovost</translation>
    </message>
    <message>
        <source>Economy (smaller file)</source>
        <translation>Varčna (manjša datoteka)</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Brez izgub</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>Visoka kakovost</translation>
    </message>
    <message>
        <source>Highest quality (500 kb/s)</source>
        <translation>Najvišja kakovost (500 kb/s)</translation>
    </message>
    <message>
        <source>128 kb/s for legacy devices</source>
        <translation>128 kb/s za starejše naprave</translation>
    </message>
    <message>
        <source>Audio book</source>
        <translation>Zvočna knjiga</translation>
    </message>
    <message>
        <source>Audio book (small file)</source>
        <translation>Zvočna knjiga (majhna datoteka)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavitve</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Change %1 account</source>
        <translation>Zamenjaj račun %1</translation>
    </message>
    <message>
        <source>Please send &apos;_logs_to_send&apos; file to Veltrano support team</source>
        <translation>Datoteko &apos;_logs_to_send&apos; pošljite Veltranovi ekipi za podporo</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Samodejni prenos</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Preveri posodobitve</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Your version is up to date</source>
        <translation>Vaša različica je posodobljena</translation>
    </message>
    <message>
        <source>Update download starts in </source>
        <translation>Prenos posodobitve se začne čez </translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Počakajte</translation>
    </message>
    <message>
        <source>New version has been downloaded. It will be installed after restart</source>
        <translation>Nova različica je prenesena. Namestila se bo po ponovnem zagonu</translation>
    </message>
    <message>
        <source>Restart Now?</source>
        <translation>Ponovno zaženem zdaj?</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Prenašanje...</translation>
    </message>
    <message>
        <source>ERROR: download failed!</source>
        <translation>NAPAKA: prenos ni uspel!</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Prenesi posodobitev</translation>
    </message>
    <message>
        <source>Please wait a few minutes until the update is downloaded.</source>
        <translation>Počakajte nekaj minut, da se posodobitev prenese.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Shrani kot</translation>
    </message>
    <message>
        <source>The list could not be saved to %1.</source>
        <translation>Seznama ni bilo mogoče shraniti v %1.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Na voljo je nova različica</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>Prenesi novo različico</translation>
    </message>
    <message>
        <source>The update could not be installed.</source>
        <translation>Posodobitve ni bilo mogoče namestiti.</translation>
    </message>
    <message>
        <source>The update could not be installed when the program last closed.</source>
        <translation>Posodobitve ni bilo mogoče namestiti ob zadnjem zaprtju programa.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 videos failed</source>
        <translation>
            <numerusform>%n od %1 videoposnetkov se ni prenesel</numerusform>
            <numerusform>%n od %1 videoposnetkov se nista prenesla</numerusform>
            <numerusform>%n od %1 videoposnetkov se niso prenesli</numerusform>
            <numerusform>%n od %1 videoposnetkov se ni preneslo</numerusform>
        </translation>
    </message>
    <message>
        <source>The proxy refused the user name or password. Check them in Options.</source>
        <translation>Posredniški strežnik je zavrnil uporabniško ime ali geslo. Preverite ju v Možnostih.</translation>
    </message>
</context>
<context>
    <name>MainFormClass</name>
    <message>
        <source>Paste URL</source>
        <translation>Prilepi URL</translation>
    </message>
    <message>
        <source>Paste Watch Later list</source>
        <translation>Prilepi seznam Za poznejši ogled</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Odpri izhodno mapo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Izhod</translation>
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
        <translation>Preveri posodobitev</translation>
    </message>
    <message>
        <source>More free software</source>
        <translation>Več brezplačne programske opreme</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Premor</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Nadaljuj</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>Zaustavi vse</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>Nadaljuj vse</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrani</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Odstrani vse</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Zgodovina...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Počisti zgodovino</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Nastavi...</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Samodejni prenos</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>Po končanem izklopi računalnik</translation>
    </message>
    <message>
        <source>Change default output folder...</source>
        <translation>Spremeni privzeto izhodno mapo...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Collect logs</source>
        <translation>Zberi dnevnike</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Preveri posodobitve</translation>
    </message>
    <message>
        <source>Open Output folder</source>
        <translation>Odpri izhodno mapo</translation>
    </message>
    <message>
        <source>Open list...</source>
        <translation>Odpri seznam...</translation>
    </message>
    <message>
        <source>Save list...</source>
        <translation>Shrani seznam...</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Odstrani vse</translation>
    </message>
    <message>
        <source>Log report</source>
        <translation>Poročilo dnevnika</translation>
    </message>
    <message>
        <source>Change default Output folder</source>
        <translation>Spremeni privzeto izhodno mapo</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programu...</translation>
    </message>
    <message>
        <source>Learn how to use</source>
        <translation>Kako uporabljati</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Prenosi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoč</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Orodja</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Prilepi</translation>
    </message>
    <message>
        <source>Output audio format</source>
        <translation>Izhodna zvočna oblika</translation>
    </message>
    <message>
        <source>Select output preset</source>
        <translation>Izberite izhodno prednastavitev</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Prenesi</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Počakajte</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>Vrstica napredka</translation>
    </message>
    <message>
        <source>What's New</source>
        <translation>Novosti</translation>
    </message>
    <message>
        <source>Close update</source>
        <translation>Zapri posodobitev</translation>
    </message>
    <message>
        <source>Scroll area</source>
        <translation>Območje drsenja</translation>
    </message>
    <message>
        <source>Drop URL field</source>
        <translation>Polje za spust URL</translation>
    </message>
    <message>
        <source>Drop URL here</source>
        <translation>Spustite URL sem</translation>
    </message>
    <message>
        <source>or Paste it from Clipboard</source>
        <translation>ali ga prilepite iz odložišča</translation>
    </message>
</context>
<context>
    <name>OptimizationWait</name>
    <message>
        <source>Detecting optimal download speed. Please wait...</source>
        <translation>Ugotavljanje optimalne hitrosti prenosa. Počakajte ...</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Select Folder</source>
        <translation>Izberite mapo</translation>
    </message>
    <message>
        <source>The name of this folder holds a line break. Please choose another folder.</source>
        <translation>Ime te mape vsebuje prelom vrstice. Izberite drugo mapo.</translation>
    </message>
    <message>
        <source>How to find a proxy server?</source>
        <translation>Kako najti posredniški strežnik?</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>Izvirni naslov na YouTubu</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Primer</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Avtor</translation>
    </message>
    <message>
        <source>Default browser</source>
        <translation>Privzeti brskalnik</translation>
    </message>
    <message>
        <source>Most recent cookies</source>
        <translation>Najnovejši piškotki</translation>
    </message>
</context>
<context>
    <name>PlaylistForm</name>
    <message>
        <source>of</source>
        <translation>od</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>videoposnetkov</translation>
    </message>
    <message>
        <source>disk space</source>
        <translation>prosti prostor</translation>
    </message>
</context>
<context>
    <name>PlaylistViewItem</name>
    <message>
        <source>File title</source>
        <translation>Naslov datoteke</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Paste URL</source>
        <translation>Prilepi URL</translation>
    </message>
    <message>
        <source>See step by step guide</source>
        <translation>Oglejte si vodnik po korakih</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Seznam predvajanja</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>videoposnetkov</translation>
    </message>
</context>
<context>
    <name>ShutdownDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>SimplePListView</name>
    <message>
        <source>Playlist</source>
        <translation>Seznam predvajanja</translation>
    </message>
</context>
<context>
    <name>SupportLanguages</name>
    <message>
        <source>English</source>
        <extracomment>Here you need to write how the name of your language is written in your language. Example: If you are a translator of German, you need to write Deutsch here (not Englisch).</extracomment>
        <translation>Slovenščina</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableForm</name>
    <message>
        <source>Update is available</source>
        <translation>Na voljo je posodobitev</translation>
    </message>
    <message>
        <source>Handy tools for every day</source>
        <translation>Priročna orodja za vsak dan</translation>
    </message>
    <message>
        <source>New version is here!</source>
        <translation>Nova različica je tu!</translation>
    </message>
    <message>
        <source>Whats new</source>
        <translation>Kaj je novega</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>Prenesi novo različico</translation>
    </message>
    <message>
        <source>Ask Later</source>
        <translation>Vprašaj pozneje</translation>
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
        <translation>Splošno</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Ime datoteke</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Oznake</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Omrežje</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Napredno</translation>
    </message>
    <message>
        <source>Max items in a playlist:</source>
        <translation>Največ elementov na seznamu:</translation>
    </message>
    <message>
        <source>Adaptive algorithm for better performance</source>
        <translation>Prilagodljiv algoritem za boljše delovanje</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>Število povezav:</translation>
    </message>
    <message>
        <source>Default video format:</source>
        <translation>Privzeta oblika videa:</translation>
    </message>
    <message>
        <source>Set program language to:</source>
        <translation>Jezik programa:</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Samodejno preverjaj posodobitve</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Samodejni prenos</translation>
    </message>
    <message>
        <source>Enable downloading VP9 youtube video streams</source>
        <translation>Dovoli prenos videotokov VP9 z YouTuba</translation>
    </message>
    <message>
        <source>Auto-paste URLs from clipboard</source>
        <translation>Samodejno prilepi URL-je iz odložišča</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Izhodna mapa</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Prebrskaj...</translation>
    </message>
    <message>
        <source>Always convert audio to MP3</source>
        <translation>Zvok vedno pretvori v MP3</translation>
    </message>
    <message>
        <source>Convert video to maximize compatibility</source>
        <translation>Pretvori video za največjo združljivost</translation>
    </message>
    <message>
        <source>Skip downloading if the file already exists</source>
        <translation>Preskoči prenos, če datoteka že obstaja</translation>
    </message>
    <message>
        <source>Save video thumbnails</source>
        <translation>Shrani sličice videov</translation>
    </message>
    <message>
        <source>Keep original YouTube files after conversion</source>
        <translation>Po pretvorbi obdrži izvirne datoteke YouTube</translation>
    </message>
    <message>
        <source>Max output file name length:</source>
        <translation>Največja dolžina imena:</translation>
    </message>
    <message>
        <source>Add output files to new iTunes playlist</source>
        <translation>Dodaj datoteke na nov seznam iTunes</translation>
    </message>
    <message>
        <source>Overwrite if the file already exists</source>
        <translation>Prepiši, če datoteka že obstaja</translation>
    </message>
    <message>
        <source>Create a new playlist folder</source>
        <translation>Ustvari novo mapo za seznam</translation>
    </message>
    <message>
        <source>Create M3U playlist</source>
        <translation>Ustvari seznam M3U</translation>
    </message>
    <message>
        <source>Download subtitles</source>
        <translation>Prenesi podnapise</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Brez posrednika</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Uporabi sistemske nastavitve posrednika</translation>
    </message>
    <message>
        <source>Manual proxy configuration</source>
        <translation>Ročna nastavitev posrednika</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Naslov</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Vrata</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Uporabniško ime</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Geslo</translation>
    </message>
    <message>
        <source>Number of connections when working via proxy:</source>
        <translation>Število povezav prek posredniškega strežnika:</translation>
    </message>
    <message>
        <source>Show system proxy settings</source>
        <translation>Pokaži sistemske nastavitve posrednika</translation>
    </message>
    <message>
        <source>Limit download to 3 threads if AVG Accelerator is detected</source>
        <translation>Omeji prenos na 3 niti, če je zaznan AVG Accelerator</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>Vklopi zvoke</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>Ob koncu izklopi računalnik</translation>
    </message>
    <message>
        <source>Get cookies from</source>
        <translation>Piškotki iz</translation>
    </message>
    <message>
        <source>Name prefix:</source>
        <translation>Predpona imena:</translation>
    </message>
    <message>
        <source>Name format</source>
        <translation>Oblika imena</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Številčenje</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>Izvirni naslov na YouTubu</translation>
    </message>
    <message>
        <source>Download date</source>
        <translation>Datum prenosa</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>Datum objave</translation>
    </message>
    <message>
        <source>Author name</source>
        <translation>Ime avtorja</translation>
    </message>
    <message>
        <source>Resolution standard</source>
        <translation>Standard ločljivosti</translation>
    </message>
    <message>
        <source>Name postfix:</source>
        <translation>Pripona imena:</translation>
    </message>
    <message>
        <source>Separating char</source>
        <translation>Ločilni znak</translation>
    </message>
    <message>
        <source>_ (underline)</source>
        <translation>_ (podčrtaj)</translation>
    </message>
    <message>
        <source>. (dot)</source>
        <translation>. (pika)</translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation>, (vejica)</translation>
    </message>
    <message>
        <source>- (dash)</source>
        <translation>- (pomišljaj)</translation>
    </message>
    <message>
        <source>  (space)</source>
        <translation>  (presledek)</translation>
    </message>
    <message>
        <source> ()</source>
        <translation> ()</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Oblika datuma</translation>
    </message>
    <message>
        <source>Add separate numbering for every playlist</source>
        <translation>Ločeno številčenje za vsak seznam</translation>
    </message>
    <message>
        <source>Reverse numbering</source>
        <translation>Obratno številčenje</translation>
    </message>
    <message>
        <source>Replace ä, ö, ü with ae, oe, ue</source>
        <translation>Zamenjaj ä, ö, ü z ae, oe, ue</translation>
    </message>
    <message>
        <source>Autonumber tracks</source>
        <translation>Samodejno oštevilči skladbe</translation>
    </message>
    <message>
        <source>Use YouTube title</source>
        <translation>Uporabi naslov z YouTuba</translation>
    </message>
    <message>
        <source>Add artwork</source>
        <translation>Dodaj naslovnico</translation>
    </message>
    <message>
        <source>Use current year as Year tag</source>
        <translation>Tekoče leto kot oznaka Leto</translation>
    </message>
    <message>
        <source>Default comment</source>
        <translation>Privzeti komentar</translation>
    </message>
    <message>
        <source>Autocomplete tags if possible</source>
        <translation>Po možnosti samodejno dopolni oznake</translation>
    </message>
</context>
</TS>
