<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Simple tools for your video and music</source>
        <translation>Einfache Tools für Video und Musik</translation>
    </message>
    <message>
        <source>Copyright © Quarnex. All rights reserved.</source>
        <translation>Copyright © Quarnex. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Follow us on social media</source>
        <translation>Folgen Sie uns in den sozialen Medien</translation>
    </message>
    <message>
        <source>Follow us on social media:</source>
        <translation>Folgen Sie uns in den sozialen Medien:</translation>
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
        <translation>Anzeigen von Partnern</translation>
    </message>
</context>
<context>
    <name>CAppCtxMenu</name>
    <message>
        <source>Copy title</source>
        <translation>Titel kopieren</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>URL kopieren</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Im Browser öffnen</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>Original order</source>
        <translation>Ursprüngliche Reihenfolge</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>Hochladedatum</translation>
    </message>
    <message>
        <source>Re-download</source>
        <translation>Erneut herunterladen</translation>
    </message>
    <message>
        <source>Re-download failed videos only</source>
        <translation>Nur fehlgeschlagene Videos erneut herunterladen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>URL einfügen</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Ausgabeordner öffnen</translation>
    </message>
    <message>
        <source>Save current list...</source>
        <translation>Aktuelle Liste speichern...</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Select filtered</source>
        <translation>Gefilterte auswählen</translation>
    </message>
    <message>
        <source>Select undownloaded</source>
        <translation>Nicht heruntergeladene auswählen</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Keine auswählen</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Auswahl umkehren</translation>
    </message>
</context>
<context>
    <name>CDownloadUpdateDialog</name>
    <message>
        <source>Program update</source>
        <translation>Programmaktualisierung</translation>
    </message>
    <message>
        <source>Cannot check new version. The application will be closed</source>
        <translation>Die neue Version kann nicht geprüft werden. Die Anwendung wird geschlossen</translation>
    </message>
</context>
<context>
    <name>CListViewItem</name>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Video is not available</source>
        <translation>Video ist nicht verfügbar</translation>
    </message>
    <message>
        <source>This video is not available</source>
        <translation>Dieses Video ist nicht verfügbar</translation>
    </message>
    <message>
        <source>File title</source>
        <translation>Dateititel</translation>
    </message>
    <message>
        <source>Open video on YouTube</source>
        <translation>Video auf YouTube öffnen</translation>
    </message>
    <message>
        <source>Download entire channel</source>
        <translation>Ganzen Kanal herunterladen</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>Fortschrittsanzeige</translation>
    </message>
    <message>
        <source>Download progress bar</source>
        <translation>Download-Fortschrittsanzeige</translation>
    </message>
    <message>
        <source>Show downloaded file in folder</source>
        <translation>Heruntergeladene Datei im Ordner zeigen</translation>
    </message>
    <message>
        <source>Play downloaded file</source>
        <translation>Heruntergeladene Datei abspielen</translation>
    </message>
    <message>
        <source>Download file</source>
        <translation>Datei herunterladen</translation>
    </message>
    <message>
        <source>Pause item</source>
        <translation>Eintrag anhalten</translation>
    </message>
    <message>
        <source>Remove item</source>
        <translation>Eintrag entfernen</translation>
    </message>
    <message>
        <source>Video downloading error</source>
        <translation>Fehler beim Herunterladen des Videos</translation>
    </message>
    <message>
        <source>Enqueued</source>
        <translation>In Warteschlange</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>Standardformat</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Download entire playlist</source>
        <translation>Ganze Playlist herunterladen</translation>
    </message>
    <message>
        <source>Set default format</source>
        <translation>Standardformat festlegen</translation>
    </message>
</context>
<context>
    <name>CShutdownDialog</name>
    <message>
        <source>Hibernation</source>
        <translation>Ruhezustand</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Herunterfahren</translation>
    </message>
    <message>
        <source>The system will enter a hibernation in %1 seconds.</source>
        <translation>Das System wechselt in %1 Sek. in den Ruhezustand.</translation>
    </message>
    <message>
        <source>The system will enter a standby in %1 seconds.</source>
        <translation>Das System wechselt in %1 Sek. in den Standby-Modus.</translation>
    </message>
    <message>
        <source>The system will shut down in %1 seconds.</source>
        <translation>Das System wird in %1 Sek. heruntergefahren.</translation>
    </message>
    <message>
        <source>The system will reboot in %1 seconds.</source>
        <translation>Das System wird in %1 Sek. neu gestartet.</translation>
    </message>
    <message>
        <source>Unknown action!</source>
        <translation>Unbekannte Aktion!</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Playlist</source>
        <translation>Wiedergabeliste</translation>
    </message>
    <message>
        <source>Desired quality</source>
        <translation>Gewünschte Qualität</translation>
    </message>
    <message>
        <source>Youtube video quality</source>
        <translation>YouTube-Videoqualität</translation>
    </message>
    <message>
        <source>Search downloads</source>
        <translation>Downloads suchen</translation>
    </message>
    <message>
        <source>Close playlist window</source>
        <translation>Wiedergabelistenfenster schließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>DownloadUpdateDialog</name>
    <message>
        <source>Please wait a bit while the update is being downloaded.</source>
        <translation>Bitte warten Sie kurz, während das Update heruntergeladen wird.</translation>
    </message>
    <message>
        <source>Updating:</source>
        <translation>Aktualisierung:</translation>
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
        <translation>%1-Link kopieren und hier einfügen</translation>
    </message>
    <message>
        <source>Choose Output Folder</source>
        <translation>Ausgabeordner wählen</translation>
    </message>
    <message>
        <source>is already in the list. Download it again?</source>
        <translation>ist bereits in der Liste. Erneut herunterladen?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>This video may be part of a playlist. Would you like to try to download the whole playlist?</source>
        <translation>Dieses Video gehört möglicherweise zu einer Wiedergabeliste. Möchten Sie versuchen, die ganze Wiedergabeliste herunterzuladen?</translation>
    </message>
    <message>
        <source>No video link to download</source>
        <translation>Kein Videolink zum Herunterladen</translation>
    </message>
    <message>
        <source>Copy YouTube link from the browser and click Paste</source>
        <translation>Kopieren Sie den YouTube-Link aus dem Browser und klicken Sie auf Einfügen</translation>
    </message>
    <message>
        <source>No valid URL in the Clipboard:</source>
        <translation>Keine gültige URL in der Zwischenablage:</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Liste öffnen</translation>
    </message>
    <message>
        <source>No video in the download list</source>
        <translation>Kein Video in der Downloadliste</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>URL einfügen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Download URL</source>
        <translation>URL herunterladen</translation>
    </message>
    <message>
        <source>An error occurred: </source>
        <translation>Ein Fehler ist aufgetreten: </translation>
    </message>
    <message>
        <source>Module not found</source>
        <translation>Modul nicht gefunden</translation>
    </message>
    <message>
        <source>Cannot open output file</source>
        <translation>Ausgabedatei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Could not get video info</source>
        <translation>Videoinformationen konnten nicht abgerufen werden</translation>
    </message>
    <message>
        <source>YouTube login is required</source>
        <translation>YouTube-Anmeldung erforderlich</translation>
    </message>
    <message>
        <source>The video is unavailable</source>
        <translation>Das Video ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Video is not available in your country</source>
        <translation>Das Video ist in Ihrem Land nicht verfügbar</translation>
    </message>
    <message>
        <source>Video is no longer available</source>
        <translation>Das Video ist nicht mehr verfügbar</translation>
    </message>
    <message>
        <source>Restricted content. Verify your age in the browser.</source>
        <translation>Eingeschränkter Inhalt. Bestätigen Sie Ihr Alter im Browser.</translation>
    </message>
    <message>
        <source>RTMP protocol is not supported</source>
        <translation>Das RTMP-Protokoll wird nicht unterstützt</translation>
    </message>
    <message>
        <source>Unsupported URL</source>
        <translation>Nicht unterstützte URL</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Interner Fehler</translation>
    </message>
    <message>
        <source>Couldn't resolve proxy</source>
        <translation>Proxy konnte nicht aufgelöst werden</translation>
    </message>
    <message>
        <source>Couldn't resolve host name</source>
        <translation>Hostname konnte nicht aufgelöst werden</translation>
    </message>
    <message>
        <source>%1 was not found. Choose another browser for cookies in Options.</source>
        <translation>%1 wurde nicht gefunden. Anderen Browser in den Optionen wählen.</translation>
    </message>
    <message>
        <source>No browser with cookies was found. Choose another source in Options.</source>
        <translation>Kein Browser mit Cookies gefunden. Andere Quelle in den Optionen wählen.</translation>
    </message>
    <message>
        <source>Wrong username or password. Paste the URL again to sign in.</source>
        <translation>Falscher Benutzername oder falsches Passwort. Fügen Sie die URL erneut ein, um sich anzumelden.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The current set of tasks is about %1;</source>
        <translation>Die aktuellen Aufgaben umfassen etwa %1;</translation>
    </message>
    <message>
        <source>There is not enough free space on target drive (%2) at the moment.</source>
        <translation>Auf dem Ziellaufwerk (%2) ist derzeit nicht genug freier Speicherplatz.</translation>
    </message>
    <message>
        <source>Try to unselect/remove some downloads or cleanup the target drive.</source>
        <translation>Wählen Sie einige Downloads ab, entfernen Sie sie oder schaffen Sie Platz auf dem Ziellaufwerk.</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1.</source>
        <translation>Die Einstellungen können nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Changes to the settings will be lost when the program closes.</source>
        <translation>Änderungen an den Einstellungen gehen beim Beenden des Programms verloren.</translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation>Konvertierungsfehler</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Umwandeln in</translation>
    </message>
    <message>
        <source>Original quality</source>
        <translation>Originalqualität</translation>
    </message>
    <message>
        <source>Lame Insane quality 320 Kbps</source>
        <translation>Lame Insane-Qualität 320 Kbit/s</translation>
    </message>
    <message>
        <source>Lame Extreme quality (~240 kb/s)</source>
        <translation>Lame Extreme-Qualität (~240 kbit/s)</translation>
    </message>
    <message>
        <source>Standard quality</source>
        <translation>Standardqualität</translation>
    </message>
    <message>
        <source>Economy (smaller file)</source>
        <translation>Sparsam (kleinere Datei)</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Verlustfrei</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>Hohe Qualität</translation>
    </message>
    <message>
        <source>Highest quality (500 kb/s)</source>
        <translation>Höchste Qualität (500 kbit/s)</translation>
    </message>
    <message>
        <source>128 kb/s for legacy devices</source>
        <translation>128 kbit/s für ältere Geräte</translation>
    </message>
    <message>
        <source>Audio book</source>
        <translation>Hörbuch</translation>
    </message>
    <message>
        <source>Audio book (small file)</source>
        <translation>Hörbuch (kleine Datei)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Change %1 account</source>
        <translation>%1-Konto wechseln</translation>
    </message>
    <message>
        <source>Please send &apos;_logs_to_send&apos; file to Veltrano support team</source>
        <translation>Bitte senden Sie die Datei &apos;_logs_to_send&apos; an das Veltrano-Supportteam</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Automatischer Download</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your version is up to date</source>
        <translation>Ihre Version ist aktuell</translation>
    </message>
    <message>
        <source>Update download starts in </source>
        <translation>Der Download des Updates beginnt in </translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>New version has been downloaded. It will be installed after restart</source>
        <translation>Die neue Version wurde heruntergeladen. Sie wird nach einem Neustart installiert</translation>
    </message>
    <message>
        <source>Restart Now?</source>
        <translation>Jetzt neu starten?</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Wird heruntergeladen...</translation>
    </message>
    <message>
        <source>ERROR: download failed!</source>
        <translation>FEHLER: Download fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Update herunterladen</translation>
    </message>
    <message>
        <source>Please wait a few minutes until the update is downloaded.</source>
        <translation>Bitte warten Sie einige Minuten, bis das Update heruntergeladen ist.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>The list could not be saved to %1.</source>
        <translation>Die Liste konnte nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Eine neue Version ist verfügbar</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>Neue Version holen</translation>
    </message>
    <message>
        <source>The update could not be installed.</source>
        <translation>Das Update konnte nicht installiert werden.</translation>
    </message>
    <message>
        <source>The update could not be installed when the program last closed.</source>
        <translation>Das Update konnte beim letzten Beenden des Programms nicht installiert werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 videos failed</source>
        <translation>
            <numerusform>%n von %1 Videos fehlgeschlagen</numerusform>
            <numerusform>%n von %1 Videos fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message>
        <source>The proxy refused the user name or password. Check them in Options.</source>
        <translation>Der Proxy hat Benutzername oder Passwort abgelehnt. Bitte in den Optionen prüfen.</translation>
    </message>
</context>
<context>
    <name>MainFormClass</name>
    <message>
        <source>Paste URL</source>
        <translation>URL einfügen</translation>
    </message>
    <message>
        <source>Paste Watch Later list</source>
        <translation>„Später ansehen“-Liste einfügen</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Ausgabeordner öffnen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Veltrano on Facebook</source>
        <translation>Veltrano auf Facebook</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Nach Update suchen</translation>
    </message>
    <message>
        <source>More free software</source>
        <translation>Weitere kostenlose Software</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>Alle pausieren</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>Alle fortsetzen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Verlauf...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Konfigurieren...</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Automatischer Download</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>Computer nach Abschluss herunterfahren</translation>
    </message>
    <message>
        <source>Change default output folder...</source>
        <translation>Standard-Ausgabeordner ändern...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Collect logs</source>
        <translation>Protokolle sammeln</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Open Output folder</source>
        <translation>Ausgabeordner öffnen</translation>
    </message>
    <message>
        <source>Open list...</source>
        <translation>Liste öffnen...</translation>
    </message>
    <message>
        <source>Save list...</source>
        <translation>Liste speichern...</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Log report</source>
        <translation>Protokollbericht</translation>
    </message>
    <message>
        <source>Change default Output folder</source>
        <translation>Standard-Ausgabeordner ändern</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Learn how to use</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Output audio format</source>
        <translation>Audio-Ausgabeformat</translation>
    </message>
    <message>
        <source>Select output preset</source>
        <translation>Ausgabevorgabe wählen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>Fortschrittsbalken</translation>
    </message>
    <message>
        <source>What's New</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>Close update</source>
        <translation>Update schließen</translation>
    </message>
    <message>
        <source>Scroll area</source>
        <translation>Bildlaufbereich</translation>
    </message>
    <message>
        <source>Drop URL field</source>
        <translation>Feld zum Ablegen von URLs</translation>
    </message>
    <message>
        <source>Drop URL here</source>
        <translation>URL hier ablegen</translation>
    </message>
    <message>
        <source>or Paste it from Clipboard</source>
        <translation>oder aus der Zwischenablage einfügen</translation>
    </message>
</context>
<context>
    <name>OptimizationWait</name>
    <message>
        <source>Detecting optimal download speed. Please wait...</source>
        <translation>Optimale Download-Geschwindigkeit wird ermittelt. Bitte warten...</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Select Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>The name of this folder holds a line break. Please choose another folder.</source>
        <translation>Der Name dieses Ordners enthält einen Zeilenumbruch. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>How to find a proxy server?</source>
        <translation>Wie finde ich einen Proxyserver?</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>Originaltitel bei YouTube</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Default browser</source>
        <translation>Standardbrowser</translation>
    </message>
    <message>
        <source>Most recent cookies</source>
        <translation>Neueste Cookies</translation>
    </message>
</context>
<context>
    <name>PlaylistForm</name>
    <message>
        <source>of</source>
        <translation>von</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>disk space</source>
        <translation>freier Speicher</translation>
    </message>
</context>
<context>
    <name>PlaylistViewItem</name>
    <message>
        <source>File title</source>
        <translation>Dateititel</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Paste URL</source>
        <translation>URL einfügen</translation>
    </message>
    <message>
        <source>See step by step guide</source>
        <translation>Schritt-für-Schritt-Anleitung ansehen</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Wiedergabeliste</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>Videos</translation>
    </message>
</context>
<context>
    <name>ShutdownDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SimplePListView</name>
    <message>
        <source>Playlist</source>
        <translation>Wiedergabeliste</translation>
    </message>
</context>
<context>
    <name>SupportLanguages</name>
    <message>
        <source>English</source>
        <extracomment>Here you need to write how the name of your language is written in your language. Example: If you are a translator of German, you need to write Deutsch here (not Englisch).</extracomment>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableForm</name>
    <message>
        <source>Update is available</source>
        <translation>Ein Update ist verfügbar</translation>
    </message>
    <message>
        <source>Handy tools for every day</source>
        <translation>Praktische Werkzeuge für jeden Tag</translation>
    </message>
    <message>
        <source>New version is here!</source>
        <translation>Eine neue Version ist da!</translation>
    </message>
    <message>
        <source>Whats new</source>
        <translation>Was ist neu</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>Neue Version holen</translation>
    </message>
    <message>
        <source>Ask Later</source>
        <translation>Später fragen</translation>
    </message>
</context>
<context>
    <name>options</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Max items in a playlist:</source>
        <translation>Max. Einträge pro Playlist:</translation>
    </message>
    <message>
        <source>Adaptive algorithm for better performance</source>
        <translation>Adaptiver Algorithmus für mehr Leistung</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>Anzahl der Verbindungen:</translation>
    </message>
    <message>
        <source>Default video format:</source>
        <translation>Standard-Videoformat:</translation>
    </message>
    <message>
        <source>Set program language to:</source>
        <translation>Programmsprache:</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Automatischer Download</translation>
    </message>
    <message>
        <source>Enable downloading VP9 youtube video streams</source>
        <translation>Download von VP9-Videostreams von YouTube erlauben</translation>
    </message>
    <message>
        <source>Auto-paste URLs from clipboard</source>
        <translation>URLs automatisch aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Always convert audio to MP3</source>
        <translation>Audio immer in MP3 umwandeln</translation>
    </message>
    <message>
        <source>Convert video to maximize compatibility</source>
        <translation>Video für größtmögliche Kompatibilität umwandeln</translation>
    </message>
    <message>
        <source>Skip downloading if the file already exists</source>
        <translation>Download überspringen, wenn die Datei schon existiert</translation>
    </message>
    <message>
        <source>Save video thumbnails</source>
        <translation>Video-Vorschaubilder speichern</translation>
    </message>
    <message>
        <source>Keep original YouTube files after conversion</source>
        <translation>Original-YouTube-Dateien nach der Umwandlung behalten</translation>
    </message>
    <message>
        <source>Max output file name length:</source>
        <translation>Max. Länge des Dateinamens:</translation>
    </message>
    <message>
        <source>Add output files to new iTunes playlist</source>
        <translation>Ausgabedateien zu neuer iTunes-Playlist hinzufügen</translation>
    </message>
    <message>
        <source>Overwrite if the file already exists</source>
        <translation>Überschreiben, wenn die Datei schon existiert</translation>
    </message>
    <message>
        <source>Create a new playlist folder</source>
        <translation>Neuen Ordner für die Playlist anlegen</translation>
    </message>
    <message>
        <source>Create M3U playlist</source>
        <translation>M3U-Playlist erstellen</translation>
    </message>
    <message>
        <source>Download subtitles</source>
        <translation>Untertitel herunterladen</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Kein Proxy</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Proxyeinstellungen des Systems verwenden</translation>
    </message>
    <message>
        <source>Manual proxy configuration</source>
        <translation>Manuelle Proxy-Konfiguration</translation>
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
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Number of connections when working via proxy:</source>
        <translation>Anzahl der Verbindungen über Proxy:</translation>
    </message>
    <message>
        <source>Show system proxy settings</source>
        <translation>System-Proxyeinstellungen anzeigen</translation>
    </message>
    <message>
        <source>Limit download to 3 threads if AVG Accelerator is detected</source>
        <translation>Download auf 3 Threads begrenzen, wenn AVG Accelerator erkannt wird</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>Töne einschalten</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>Computer herunterfahren, wenn alles fertig ist</translation>
    </message>
    <message>
        <source>Get cookies from</source>
        <translation>Cookies übernehmen von</translation>
    </message>
    <message>
        <source>Name prefix:</source>
        <translation>Namenspräfix:</translation>
    </message>
    <message>
        <source>Name format</source>
        <translation>Namensformat</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Nummerierung</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>Originaltitel bei YouTube</translation>
    </message>
    <message>
        <source>Download date</source>
        <translation>Download-Datum</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>Upload-Datum</translation>
    </message>
    <message>
        <source>Author name</source>
        <translation>Name des Autors</translation>
    </message>
    <message>
        <source>Resolution standard</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Name postfix:</source>
        <translation>Namenssuffix:</translation>
    </message>
    <message>
        <source>Separating char</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>_ (underline)</source>
        <translation>_ (Unterstrich)</translation>
    </message>
    <message>
        <source>. (dot)</source>
        <translation>. (Punkt)</translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation>, (Komma)</translation>
    </message>
    <message>
        <source>- (dash)</source>
        <translation>- (Bindestrich)</translation>
    </message>
    <message>
        <source>  (space)</source>
        <translation>  (Leerzeichen)</translation>
    </message>
    <message>
        <source> ()</source>
        <translation> ()</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Datumsformat</translation>
    </message>
    <message>
        <source>Add separate numbering for every playlist</source>
        <translation>Eigene Nummerierung für jede Playlist</translation>
    </message>
    <message>
        <source>Reverse numbering</source>
        <translation>Umgekehrte Nummerierung</translation>
    </message>
    <message>
        <source>Replace ä, ö, ü with ae, oe, ue</source>
        <translation>ä, ö, ü durch ae, oe, ue ersetzen</translation>
    </message>
    <message>
        <source>Autonumber tracks</source>
        <translation>Titel automatisch nummerieren</translation>
    </message>
    <message>
        <source>Use YouTube title</source>
        <translation>YouTube-Titel verwenden</translation>
    </message>
    <message>
        <source>Add artwork</source>
        <translation>Cover hinzufügen</translation>
    </message>
    <message>
        <source>Use current year as Year tag</source>
        <translation>Aktuelles Jahr als Jahr-Tag</translation>
    </message>
    <message>
        <source>Default comment</source>
        <translation>Standardkommentar</translation>
    </message>
    <message>
        <source>Autocomplete tags if possible</source>
        <translation>Tags nach Möglichkeit automatisch ergänzen</translation>
    </message>
</context>
</TS>
