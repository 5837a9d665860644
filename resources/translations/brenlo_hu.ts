<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Simple tools for your video and music</source>
        <translation>Egyszerű eszközök videóihoz és zenéihez</translation>
    </message>
    <message>
        <source>Copyright © Quarnex. All rights reserved.</source>
        <translation>Copyright © Quarnex. Minden jog fenntartva.</translation>
    </message>
    <message>
        <source>Follow us on social media</source>
        <translation>Kövessen minket a közösségi médiában</translation>
    </message>
    <message>
        <source>Follow us on social media:</source>
        <translation>Kövessen minket a közösségi médiában:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzió</translation>
    </message>
</context>
<context>
    <name>AdvertisementBaner</name>
    <message>
        <source>Ads from partners</source>
        <translation>Partnerek hirdetései</translation>
    </message>
</context>
<context>
    <name>CAppCtxMenu</name>
    <message>
        <source>Copy title</source>
        <translation>Cím másolása</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>URL másolása</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Megnyitás böngészőben</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Rendezés</translation>
    </message>
    <message>
        <source>Original order</source>
        <translation>Eredeti sorrend</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Időtartam</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>Feltöltés dátuma</translation>
    </message>
    <message>
        <source>Re-download</source>
        <translation>Újraletöltés</translation>
    </message>
    <message>
        <source>Re-download failed videos only</source>
        <translation>Csak a sikertelen videók újraletöltése</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Összes eltávolítása</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>URL beillesztése</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Kimeneti mappa megnyitása</translation>
    </message>
    <message>
        <source>Save current list...</source>
        <translation>Aktuális lista mentése...</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Összes kijelölése</translation>
    </message>
    <message>
        <source>Select filtered</source>
        <translation>Szűrtek kijelölése</translation>
    </message>
    <message>
        <source>Select undownloaded</source>
        <translation>Le nem töltöttek kijelölése</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Kijelölés megszüntetése</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Kijelölés megfordítása</translation>
    </message>
</context>
<context>
    <name>CDownloadUpdateDialog</name>
    <message>
        <source>Program update</source>
        <translation>Programfrissítés</translation>
    </message>
    <message>
        <source>Cannot check new version. The application will be closed</source>
        <translation>Az új verzió nem ellenőrizhető. Az alkalmazás bezárul</translation>
    </message>
</context>
<context>
    <name>CListViewItem</name>
    <message>
        <source>file</source>
        <translation>fájl</translation>
    </message>
    <message>
        <source>Video is not available</source>
        <translation>A videó nem érhető el</translation>
    </message>
    <message>
        <source>This video is not available</source>
        <translation>Ez a videó nem érhető el</translation>
    </message>
    <message>
        <source>File title</source>
        <translation>Fájl címe</translation>
    </message>
    <message>
        <source>Open video on YouTube</source>
        <translation>Videó megnyitása a YouTube-on</translation>
    </message>
    <message>
        <source>Download entire channel</source>
        <translation>Teljes csatorna letöltése</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>Folyamatjelző</translation>
    </message>
    <message>
        <source>Download progress bar</source>
        <translation>Letöltés folyamatjelzője</translation>
    </message>
    <message>
        <source>Show downloaded file in folder</source>
        <translation>Letöltött fájl megjelenítése a mappában</translation>
    </message>
    <message>
        <source>Play downloaded file</source>
        <translation>Letöltött fájl lejátszása</translation>
    </message>
    <message>
        <source>Download file</source>
        <translation>Fájl letöltése</translation>
    </message>
    <message>
        <source>Pause item</source>
        <translation>Elem szüneteltetése</translation>
    </message>
    <message>
        <source>Remove item</source>
        <translation>Elem eltávolítása</translation>
    </message>
    <message>
        <source>Video downloading error</source>
        <translation>Hiba a videó letöltésekor</translation>
    </message>
    <message>
        <source>Enqueued</source>
        <translation>Várakozik</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>Alapértelmezett formátum</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Konvertálás</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Letöltés</translation>
    </message>
    <message>
        <source>Download entire playlist</source>
        <translation>Teljes lejátszási lista letöltése</translation>
    </message>
    <message>
        <source>Set default format</source>
        <translation>Alapértelmezett formátum beállítása</translation>
    </message>
</context>
<context>
    <name>CShutdownDialog</name>
    <message>
        <source>Hibernation</source>
        <translation>Hibernálás</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Készenlét</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Újraindítás</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>The system will enter a hibernation in %1 seconds.</source>
        <translation>A rendszer %1 másodperc múlva hibernált állapotba lép.</translation>
    </message>
    <message>
        <source>The system will enter a standby in %1 seconds.</source>
        <translation>A rendszer %1 másodperc múlva készenléti állapotba lép.</translation>
    </message>
    <message>
        <source>The system will shut down in %1 seconds.</source>
        <translation>A rendszer %1 másodperc múlva leáll.</translation>
    </message>
    <message>
        <source>The system will reboot in %1 seconds.</source>
        <translation>A rendszer %1 másodperc múlva újraindul.</translation>
    </message>
    <message>
        <source>Unknown action!</source>
        <translation>Ismeretlen művelet!</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Playlist</source>
        <translation>Lejátszási lista</translation>
    </message>
    <message>
        <source>Desired quality</source>
        <translation>Kívánt minőség</translation>
    </message>
    <message>
        <source>Youtube video quality</source>
        <translation>YouTube-videó minősége</translation>
    </message>
    <message>
        <source>Search downloads</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>Close playlist window</source>
        <translation>Lejátszási lista ablakának bezárása</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>DownloadUpdateDialog</name>
    <message>
        <source>Please wait a bit while the update is being downloaded.</source>
        <translation>Kis türelmet, amíg a frissítés letöltődik.</translation>
    </message>
    <message>
        <source>Updating:</source>
        <translation>Frissítés:</translation>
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
        <translation>Másoljon egy %1-hivatkozást, és illessze be ide</translation>
    </message>
    <message>
        <source>Choose Output Folder</source>
        <translation>Kimeneti mappa kiválasztása</translation>
    </message>
    <message>
        <source>is already in the list. Download it again?</source>
        <translation>már szerepel a listában. Letölti újra?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>This video may be part of a playlist. Would you like to try to download the whole playlist?</source>
        <translation>Ez a videó egy lejátszási lista része lehet. Megpróbálja letölteni a teljes lejátszási listát?</translation>
    </message>
    <message>
        <source>No video link to download</source>
        <translation>Nincs letölthető videóhivatkozás</translation>
    </message>
    <message>
        <source>Copy YouTube link from the browser and click Paste</source>
        <translation>Másolja ki a YouTube-hivatkozást a böngészőből, és kattintson a Beillesztés gombra</translation>
    </message>
    <message>
        <source>No valid URL in the Clipboard:</source>
        <translation>Nincs érvényes URL a vágólapon:</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Lista megnyitása</translation>
    </message>
    <message>
        <source>No video in the download list</source>
        <translation>Nincs videó a letöltési listában</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>URL beillesztése</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Letöltés</translation>
    </message>
    <message>
        <source>Download URL</source>
        <translation>URL letöltése</translation>
    </message>
    <message>
        <source>An error occurred: </source>
        <translation>Hiba történt: </translation>
    </message>
    <message>
        <source>Module not found</source>
        <translation>A modul nem található</translation>
    </message>
    <message>
        <source>Cannot open output file</source>
        <translation>A kimeneti fájl nem nyitható meg</translation>
    </message>
    <message>
        <source>Could not get video info</source>
        <translation>Nem sikerült lekérni a videó adatait</translation>
    </message>
    <message>
        <source>YouTube login is required</source>
        <translation>YouTube-bejelentkezés szükséges</translation>
    </message>
    <message>
        <source>The video is unavailable</source>
        <translation>A videó nem érhető el</translation>
    </message>
    <message>
        <source>Video is not available in your country</source>
        <translation>A videó nem érhető el az Ön országában</translation>
    </message>
    <message>
        <source>Video is no longer available</source>
        <translation>A videó már nem érhető el</translation>
    </message>
    <message>
        <source>Restricted content. Verify your age in the browser.</source>
        <translation>Korlátozott tartalom. Igazolja életkorát a böngészőben.</translation>
    </message>
    <message>
        <source>RTMP protocol is not supported</source>
        <translation>Az RTMP protokoll nem támogatott</translation>
    </message>
    <message>
        <source>Unsupported URL</source>
        <translation>Nem támogatott URL</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Belső hiba</translation>
    </message>
    <message>
        <source>Couldn't resolve proxy</source>
        <translation>Nem sikerült feloldani a proxyt</translation>
    </message>
    <message>
        <source>Couldn't resolve host name</source>
        <translation>Nem sikerült feloldani a gazdagép nevét</translation>
    </message>
    <message>
        <source>%1 was not found. Choose another browser for cookies in Options.</source>
        <translation>A(z) %1 nem található. Válasszon másik böngészőt a Beállításokban.</translation>
    </message>
    <message>
        <source>No browser with cookies was found. Choose another source in Options.</source>
        <translation>Egyik böngészőben sincs süti. Válasszon más forrást a Beállításokban.</translation>
    </message>
    <message>
        <source>Wrong username or password. Paste the URL again to sign in.</source>
        <translation>Hibás felhasználónév vagy jelszó. A bejelentkezéshez illessze be újra az URL-t.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>The current set of tasks is about %1;</source>
        <translation>Az aktuális feladatok mérete körülbelül %1;</translation>
    </message>
    <message>
        <source>There is not enough free space on target drive (%2) at the moment.</source>
        <translation>A célmeghajtón (%2) jelenleg nincs elég szabad hely.</translation>
    </message>
    <message>
        <source>Try to unselect/remove some downloads or cleanup the target drive.</source>
        <translation>Vegyen ki a kijelölésből vagy távolítson el néhány letöltést, vagy szabadítson fel helyet a célmeghajtón.</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1.</source>
        <translation>A beállítások nem menthetők ide: %1.</translation>
    </message>
    <message>
        <source>Changes to the settings will be lost when the program closes.</source>
        <translation>A beállítások módosításai a program bezárásakor elvesznek.</translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation>Konvertálási hiba</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Konvertálás:</translation>
    </message>
    <message>
        <source>Original quality</source>
        <translation>Eredeti minőség</translation>
    </message>
    <message>
        <source>Lame Insane quality 320 Kbps</source>
        <translation>Lame Insane minőség, 320 kbit/s</translation>
    </message>
    <message>
        <source>Lame Extreme quality (~240 kb/s)</source>
        <translation>Lame Extreme minőség (~240 kbit/s)</translation>
    </message>
    <message>
        <source>Standard quality</source>
        <translation>Normál minőség</translation>
    </message>
    <message>
        <source>Economy (smaller file)</source>
        <translation>Takarékos (kisebb fájl)</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Veszteségmentes</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>Jó minőség</translation>
    </message>
    <message>
        <source>Highest quality (500 kb/s)</source>
        <translation>Legjobb minőség (500 kbit/s)</translation>
    </message>
    <message>
        <source>128 kb/s for legacy devices</source>
        <translation>128 kbit/s régebbi eszközökhöz</translation>
    </message>
    <message>
        <source>Audio book</source>
        <translation>Hangoskönyv</translation>
    </message>
    <message>
        <source>Audio book (small file)</source>
        <translation>Hangoskönyv (kis fájl)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fájl</translation>
    </message>
    <message>
        <source>Change %1 account</source>
        <translation>%1-fiók váltása</translation>
    </message>
    <message>
        <source>Please send &apos;_logs_to_send&apos; file to Veltrano support team</source>
        <translation>Küldje el a(z) &apos;_logs_to_send&apos; fájlt a Veltrano ügyfélszolgálatának</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Automatikus letöltés</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Frissítések keresése</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your version is up to date</source>
        <translation>Az Ön verziója naprakész</translation>
    </message>
    <message>
        <source>Update download starts in </source>
        <translation>A frissítés letöltése ennyi idő múlva indul: </translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Kérjük, várjon</translation>
    </message>
    <message>
        <source>New version has been downloaded. It will be installed after restart</source>
        <translation>Az új verzió letöltődött. Újraindítás után települ</translation>
    </message>
    <message>
        <source>Restart Now?</source>
        <translation>Újraindítja most?</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Letöltés...</translation>
    </message>
    <message>
        <source>ERROR: download failed!</source>
        <translation>HIBA: a letöltés nem sikerült!</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Frissítés letöltése</translation>
    </message>
    <message>
        <source>Please wait a few minutes until the update is downloaded.</source>
        <translation>Kérjük, várjon néhány percet, amíg a frissítés letöltődik.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Mentés másként</translation>
    </message>
    <message>
        <source>The list could not be saved to %1.</source>
        <translation>A lista nem menthető ide: %1.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Új verzió érhető el</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>Új verzió letöltése</translation>
    </message>
    <message>
        <source>The update could not be installed.</source>
        <translation>A frissítést nem sikerült telepíteni.</translation>
    </message>
    <message>
        <source>The update could not be installed when the program last closed.</source>
        <translation>A frissítést nem sikerült telepíteni a program legutóbbi bezárásakor.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 videos failed</source>
        <translation>
            <numerusform>%1 videóból %n sikertelen</numerusform>
        </translation>
    </message>
    <message>
        <source>The proxy refused the user name or password. Check them in Options.</source>
        <translation>A proxy elutasította a felhasználónevet vagy a jelszót. Ellenőrizze őket a Beállításokban.</translation>
    </message>
</context>
<context>
    <name>MainFormClass</name>
    <message>
        <source>Paste URL</source>
        <translation>URL beillesztése</translation>
    </message>
    <message>
        <source>Paste Watch Later list</source>
        <translation>Megnézendő lista beillesztése</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Kimeneti mappa megnyitása</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>support</source>
        <translation>támogatás</translation>
    </message>
    <message>
        <source>Veltrano on Facebook</source>
        <translation>Veltrano a Facebookon</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Frissítés keresése</translation>
    </message>
    <message>
        <source>More free software</source>
        <translation>További ingyenes szoftverek</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Szünet</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Folytatás</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>Összes szüneteltetése</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>Összes folytatása</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Összes eltávolítása</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Előzmények...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Előzmények törlése</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Beállítás...</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Automatikus letöltés</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>Számítógép leállítása a végén</translation>
    </message>
    <message>
        <source>Change default output folder...</source>
        <translation>Alapértelmezett kimeneti mappa módosítása...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Collect logs</source>
        <translation>Naplók gyűjtése</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Frissítések keresése</translation>
    </message>
    <message>
        <source>Open Output folder</source>
        <translation>Kimeneti mappa megnyitása</translation>
    </message>
    <message>
        <source>Open list...</source>
        <translation>Lista megnyitása...</translation>
    </message>
    <message>
        <source>Save list...</source>
        <translation>Lista mentése...</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Összes eltávolítása</translation>
    </message>
    <message>
        <source>Log report</source>
        <translation>Naplójelentés</translation>
    </message>
    <message>
        <source>Change default Output folder</source>
        <translation>Alapértelmezett kimeneti mappa módosítása</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Névjegy...</translation>
    </message>
    <message>
        <source>Learn how to use</source>
        <translation>Használati útmutató</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Letöltések</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Eszközök</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
    <message>
        <source>Output audio format</source>
        <translation>Kimeneti hangformátum</translation>
    </message>
    <message>
        <source>Select output preset</source>
        <translation>Kimeneti profil kiválasztása</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Letöltés</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Kérem, várjon</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>Folyamatjelző</translation>
    </message>
    <message>
        <source>What's New</source>
        <translation>Újdonságok</translation>
    </message>
    <message>
        <source>Close update</source>
        <translation>Frissítés bezárása</translation>
    </message>
    <message>
        <source>Scroll area</source>
        <translation>Görgethető terület</translation>
    </message>
    <message>
        <source>Drop URL field</source>
        <translation>URL-ejtőmező</translation>
    </message>
    <message>
        <source>Drop URL here</source>
        <translation>Ejtse ide az URL-t</translation>
    </message>
    <message>
        <source>or Paste it from Clipboard</source>
        <translation>vagy illessze be a vágólapról</translation>
    </message>
</context>
<context>
    <name>OptimizationWait</name>
    <message>
        <source>Detecting optimal download speed. Please wait...</source>
        <translation>Az optimális letöltési sebesség meghatározása. Kérjük, várjon...</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Select Folder</source>
        <translation>Mappa kiválasztása</translation>
    </message>
    <message>
        <source>The name of this folder holds a line break. Please choose another folder.</source>
        <translation>A mappa neve sortörést tartalmaz. Válasszon másik mappát.</translation>
    </message>
    <message>
        <source>How to find a proxy server?</source>
        <translation>Hogyan találok proxyszervert?</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>Eredeti YouTube-cím</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Minta</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Szerző</translation>
    </message>
    <message>
        <source>Default browser</source>
        <translation>Alapértelmezett böngésző</translation>
    </message>
    <message>
        <source>Most recent cookies</source>
        <translation>Legfrissebb sütik</translation>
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
        <translation>videó</translation>
    </message>
    <message>
        <source>disk space</source>
        <translation>szabad hely</translation>
    </message>
</context>
<context>
    <name>PlaylistViewItem</name>
    <message>
        <source>File title</source>
        <translation>Fájl címe</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Paste URL</source>
        <translation>URL beillesztése</translation>
    </message>
    <message>
        <source>See step by step guide</source>
        <translation>Lépésenkénti útmutató megtekintése</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Lejátszási lista</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>videó</translation>
    </message>
</context>
<context>
    <name>ShutdownDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>SimplePListView</name>
    <message>
        <source>Playlist</source>
        <translation>Lejátszási lista</translation>
    </message>
</context>
<context>
    <name>SupportLanguages</name>
    <message>
        <source>English</source>
        <extracomment>Here you need to write how the name of your language is written in your language. Example: If you are a translator of German, you need to write Deutsch here (not Englisch).</extracomment>
        <translation>Magyar</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableForm</name>
    <message>
        <source>Update is available</source>
        <translation>Frissítés érhető el</translation>
    </message>
    <message>
        <source>Handy tools for every day</source>
        <translation>Praktikus eszközök minden napra</translation>
    </message>
    <message>
        <source>New version is here!</source>
        <translation>Megérkezett az új verzió!</translation>
    </message>
    <message>
        <source>Whats new</source>
        <translation>Újdonságok</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>Új verzió letöltése</translation>
    </message>
    <message>
        <source>Ask Later</source>
        <translation>Később</translation>
    </message>
</context>
<context>
    <name>options</name>
    <message>
        <source>Options</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Kimenet</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Fájlnév</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Címkék</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Hálózat</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Speciális</translation>
    </message>
    <message>
        <source>Max items in a playlist:</source>
        <translation>Max. elemszám lejátszási listában:</translation>
    </message>
    <message>
        <source>Adaptive algorithm for better performance</source>
        <translation>Adaptív algoritmus a jobb teljesítményért</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>Kapcsolatok száma:</translation>
    </message>
    <message>
        <source>Default video format:</source>
        <translation>Alapértelmezett videóformátum:</translation>
    </message>
    <message>
        <source>Set program language to:</source>
        <translation>A program nyelve:</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Frissítések automatikus keresése</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Automatikus letöltés</translation>
    </message>
    <message>
        <source>Enable downloading VP9 youtube video streams</source>
        <translation>VP9 videófolyamok letöltése a YouTube-ról</translation>
    </message>
    <message>
        <source>Auto-paste URLs from clipboard</source>
        <translation>URL-ek automatikus beillesztése a vágólapról</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Kimeneti mappa</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Tallózás...</translation>
    </message>
    <message>
        <source>Always convert audio to MP3</source>
        <translation>Hang átalakítása mindig MP3-ba</translation>
    </message>
    <message>
        <source>Convert video to maximize compatibility</source>
        <translation>Videó átalakítása a legjobb kompatibilitásért</translation>
    </message>
    <message>
        <source>Skip downloading if the file already exists</source>
        <translation>Letöltés kihagyása, ha a fájl már létezik</translation>
    </message>
    <message>
        <source>Save video thumbnails</source>
        <translation>Videóbélyegképek mentése</translation>
    </message>
    <message>
        <source>Keep original YouTube files after conversion</source>
        <translation>Eredeti YouTube-fájlok megtartása átalakítás után</translation>
    </message>
    <message>
        <source>Max output file name length:</source>
        <translation>Fájlnév max. hossza:</translation>
    </message>
    <message>
        <source>Add output files to new iTunes playlist</source>
        <translation>Kimeneti fájlok hozzáadása új iTunes-listához</translation>
    </message>
    <message>
        <source>Overwrite if the file already exists</source>
        <translation>Felülírás, ha a fájl már létezik</translation>
    </message>
    <message>
        <source>Create a new playlist folder</source>
        <translation>Új mappa a lejátszási listának</translation>
    </message>
    <message>
        <source>Create M3U playlist</source>
        <translation>M3U lejátszási lista készítése</translation>
    </message>
    <message>
        <source>Download subtitles</source>
        <translation>Feliratok letöltése</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Nincs proxy</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>A rendszer proxybeállításainak használata</translation>
    </message>
    <message>
        <source>Manual proxy configuration</source>
        <translation>Kézi proxybeállítás</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Number of connections when working via proxy:</source>
        <translation>Kapcsolatok száma proxy használatakor:</translation>
    </message>
    <message>
        <source>Show system proxy settings</source>
        <translation>A rendszer proxybeállításai</translation>
    </message>
    <message>
        <source>Limit download to 3 threads if AVG Accelerator is detected</source>
        <translation>Letöltés 3 szálra korlátozása, ha AVG Accelerator fut</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>Hangok bekapcsolása</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>Számítógép leállítása a végén</translation>
    </message>
    <message>
        <source>Get cookies from</source>
        <translation>Sütik forrása:</translation>
    </message>
    <message>
        <source>Name prefix:</source>
        <translation>Név előtagja:</translation>
    </message>
    <message>
        <source>Name format</source>
        <translation>Névformátum</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Sorszámozás</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>Eredeti YouTube-cím</translation>
    </message>
    <message>
        <source>Download date</source>
        <translation>Letöltés dátuma</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>Feltöltés dátuma</translation>
    </message>
    <message>
        <source>Author name</source>
        <translation>Szerző neve</translation>
    </message>
    <message>
        <source>Resolution standard</source>
        <translation>Felbontás</translation>
    </message>
    <message>
        <source>Name postfix:</source>
        <translation>Név utótagja:</translation>
    </message>
    <message>
        <source>Separating char</source>
        <translation>Elválasztó karakter</translation>
    </message>
    <message>
        <source>_ (underline)</source>
        <translation>_ (aláhúzás)</translation>
    </message>
    <message>
        <source>. (dot)</source>
        <translation>. (pont)</translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation>, (vessző)</translation>
    </message>
    <message>
        <source>- (dash)</source>
        <translation>- (kötőjel)</translation>
    </message>
    <message>
        <source>  (space)</source>
        <translation>  (szóköz)</translation>
    </message>
    <message>
        <source> ()</source>
        <translation> ()</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Dátumformátum</translation>
    </message>
    <message>
        <source>Add separate numbering for every playlist</source>
        <translation>Külön sorszámozás minden listához</translation>
    </message>
    <message>
        <source>Reverse numbering</source>
        <translation>Fordított sorszámozás</translation>
    </message>
    <message>
        <source>Replace ä, ö, ü with ae, oe, ue</source>
        <translation>ä, ö, ü cseréje erre: ae, oe, ue</translation>
    </message>
    <message>
        <source>Autonumber tracks</source>
        <translation>Számok automatikus sorszámozása</translation>
    </message>
    <message>
        <source>Use YouTube title</source>
        <translation>YouTube-cím használata</translation>
    </message>
    <message>
        <source>Add artwork</source>
        <translation>Borítókép hozzáadása</translation>
    </message>
    <message>
        <source>Use current year as Year tag</source>
        <translation>Az idei év legyen az Év címke</translation>
    </message>
    <message>
        <source>Default comment</source>
        <translation>Alapértelmezett megjegyzés</translation>
    </message>
    <message>
        <source>Autocomplete tags if possible</source>
        <translation>Címkék automatikus kiegészítése, ha lehet</translation>
    </message>
</context>
</TS>
