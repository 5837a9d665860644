<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Simple tools for your video and music</source>
        <translation>Strumenti semplici per video e musica</translation>
    </message>
    <message>
        <source>Copyright © Quarnex. All rights reserved.</source>
        <translation>Copyright © Quarnex. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>Follow us on social media</source>
        <translation>Seguici sui social network</translation>
    </message>
    <message>
        <source>Follow us on social media:</source>
        <translation>Seguici sui social network:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
</context>
<context>
    <name>AdvertisementBaner</name>
    <message>
        <source>Ads from partners</source>
        <translation>Annunci dei partner</translation>
    </message>
</context>
<context>
    <name>CAppCtxMenu</name>
    <message>
        <source>Copy title</source>
        <translation>Copia titolo</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>Copia URL</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Apri nel browser</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordina per</translation>
    </message>
    <message>
        <source>Original order</source>
        <translation>Ordine originale</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>Data di caricamento</translation>
    </message>
    <message>
        <source>Re-download</source>
        <translation>Scarica di nuovo</translation>
    </message>
    <message>
        <source>Re-download failed videos only</source>
        <translation>Scarica di nuovo solo i video non riusciti</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Rimuovi tutto</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Incolla URL</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Apri cartella di destinazione</translation>
    </message>
    <message>
        <source>Save current list...</source>
        <translation>Salva elenco corrente...</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Select filtered</source>
        <translation>Seleziona filtrati</translation>
    </message>
    <message>
        <source>Select undownloaded</source>
        <translation>Seleziona non scaricati</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Inverti selezione</translation>
    </message>
</context>
<context>
    <name>CDownloadUpdateDialog</name>
    <message>
        <source>Program update</source>
        <translation>Aggiornamento del programma</translation>
    </message>
    <message>
        <source>Cannot check new version. The application will be closed</source>
        <translation>Impossibile verificare la nuova versione. L'applicazione verrà chiusa</translation>
    </message>
</context>
<context>
    <name>CListViewItem</name>
    <message>
        <source>file</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Video is not available</source>
        <translation>Il video non è disponibile</translation>
    </message>
    <message>
        <source>This video is not available</source>
        <translation>Questo video non è disponibile</translation>
    </message>
    <message>
        <source>File title</source>
        <translation>Titolo del file</translation>
    </message>
    <message>
        <source>Open video on YouTube</source>
        <translation>Apri il video su YouTube</translation>
    </message>
    <message>
        <source>Download entire channel</source>
        <translation>Scarica l'intero canale</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>Barra di avanzamento</translation>
    </message>
    <message>
        <source>Download progress bar</source>
        <translation>Barra di avanzamento del download</translation>
    </message>
    <message>
        <source>Show downloaded file in folder</source>
        <translation>Mostra il file scaricato nella cartella</translation>
    </message>
    <message>
        <source>Play downloaded file</source>
        <translation>Riproduci il file scaricato</translation>
    </message>
    <message>
        <source>Download file</source>
        <translation>Scarica il file</translation>
    </message>
    <message>
        <source>Pause item</source>
        <translation>Metti in pausa l'elemento</translation>
    </message>
    <message>
        <source>Remove item</source>
        <translation>Rimuovi l'elemento</translation>
    </message>
    <message>
        <source>Video downloading error</source>
        <translation>Errore durante il download del video</translation>
    </message>
    <message>
        <source>Enqueued</source>
        <translation>In coda</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>Formato predefinito</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Conversione</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Download in corso</translation>
    </message>
    <message>
        <source>Download entire playlist</source>
        <translation>Scarica l'intera playlist</translation>
    </message>
    <message>
        <source>Set default format</source>
        <translation>Imposta il formato predefinito</translation>
    </message>
</context>
<context>
    <name>CShutdownDialog</name>
    <message>
        <source>Hibernation</source>
        <translation>Ibernazione</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Sospensione</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Riavvio</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Arresto</translation>
    </message>
    <message>
        <source>The system will enter a hibernation in %1 seconds.</source>
        <translation>Il sistema andrà in ibernazione tra %1 s.</translation>
    </message>
    <message>
        <source>The system will enter a standby in %1 seconds.</source>
        <translation>Il sistema andrà in sospensione tra %1 s.</translation>
    </message>
    <message>
        <source>The system will shut down in %1 seconds.</source>
        <translation>Il sistema si arresterà tra %1 s.</translation>
    </message>
    <message>
        <source>The system will reboot in %1 seconds.</source>
        <translation>Il sistema si riavvierà tra %1 s.</translation>
    </message>
    <message>
        <source>Unknown action!</source>
        <translation>Azione sconosciuta!</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Playlist</source>
        <translation>Elenco di riproduzione</translation>
    </message>
    <message>
        <source>Desired quality</source>
        <translation>Qualità desiderata</translation>
    </message>
    <message>
        <source>Youtube video quality</source>
        <translation>Qualità video YouTube</translation>
    </message>
    <message>
        <source>Search downloads</source>
        <translation>Cerca download</translation>
    </message>
    <message>
        <source>Close playlist window</source>
        <translation>Chiudi la finestra dell'elenco di riproduzione</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>DownloadUpdateDialog</name>
    <message>
        <source>Please wait a bit while the update is being downloaded.</source>
        <translation>Attendi qualche istante mentre viene scaricato l'aggiornamento.</translation>
    </message>
    <message>
        <source>Updating:</source>
        <translation>Aggiornamento:</translation>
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
        <translation>Copia un link di %1 e incollalo qui</translation>
    </message>
    <message>
        <source>Choose Output Folder</source>
        <translation>Scegli la cartella di destinazione</translation>
    </message>
    <message>
        <source>is already in the list. Download it again?</source>
        <translation>è già nell'elenco. Scaricarlo di nuovo?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>This video may be part of a playlist. Would you like to try to download the whole playlist?</source>
        <translation>Questo video potrebbe far parte di un elenco di riproduzione. Vuoi provare a scaricare l'intero elenco di riproduzione?</translation>
    </message>
    <message>
        <source>No video link to download</source>
        <translation>Nessun link video da scaricare</translation>
    </message>
    <message>
        <source>Copy YouTube link from the browser and click Paste</source>
        <translation>Copia il link di YouTube dal browser e fai clic su Incolla</translation>
    </message>
    <message>
        <source>No valid URL in the Clipboard:</source>
        <translation>Nessun URL valido negli appunti:</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Apri elenco</translation>
    </message>
    <message>
        <source>No video in the download list</source>
        <translation>Nessun video nell'elenco dei download</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Incolla URL</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Download URL</source>
        <translation>Scarica URL</translation>
    </message>
    <message>
        <source>An error occurred: </source>
        <translation>Si è verificato un errore: </translation>
    </message>
    <message>
        <source>Module not found</source>
        <translation>Modulo non trovato</translation>
    </message>
    <message>
        <source>Cannot open output file</source>
        <translation>Impossibile aprire il file di output</translation>
    </message>
    <message>
        <source>Could not get video info</source>
        <translation>Impossibile ottenere le informazioni sul video</translation>
    </message>
    <message>
        <source>YouTube login is required</source>
        <translation>È necessario accedere a YouTube</translation>
    </message>
    <message>
        <source>The video is unavailable</source>
        <translation>Il video non è disponibile</translation>
    </message>
    <message>
        <source>Video is not available in your country</source>
        <translation>Il video non è disponibile nel tuo paese</translation>
    </message>
    <message>
        <source>Video is no longer available</source>
        <translation>Il video non è più disponibile</translation>
    </message>
    <message>
        <source>Restricted content. Verify your age in the browser.</source>
        <translation>Contenuto soggetto a restrizioni. Verifica la tua età nel browser.</translation>
    </message>
    <message>
        <source>RTMP protocol is not supported</source>
        <translation>Il protocollo RTMP non è supportato</translation>
    </message>
    <message>
        <source>Unsupported URL</source>
        <translation>URL non supportato</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Errore interno</translation>
    </message>
    <message>
        <source>Couldn't resolve proxy</source>
        <translation>Impossibile risolvere il proxy</translation>
    </message>
    <message>
        <source>Couldn't resolve host name</source>
        <translation>Impossibile risolvere il nome host</translation>
    </message>
    <message>
        <source>%1 was not found. Choose another browser for cookies in Options.</source>
        <translation>%1 non trovato. Scegli un altro browser per i cookie nelle Opzioni.</translation>
    </message>
    <message>
        <source>No browser with cookies was found. Choose another source in Options.</source>
        <translation>Nessun browser con cookie trovato. Scegli un'altra origine nelle Opzioni.</translation>
    </message>
    <message>
        <source>Wrong username or password. Paste the URL again to sign in.</source>
        <translation>Nome utente o password errati. Incolla di nuovo l'URL per accedere.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>The current set of tasks is about %1;</source>
        <translation>Le attività correnti occupano circa %1;</translation>
    </message>
    <message>
        <source>There is not enough free space on target drive (%2) at the moment.</source>
        <translation>Al momento non c'è abbastanza spazio libero sull'unità di destinazione (%2).</translation>
    </message>
    <message>
        <source>Try to unselect/remove some downloads or cleanup the target drive.</source>
        <translation>Deseleziona o rimuovi alcuni download, oppure libera spazio sull'unità di destinazione.</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1.</source>
        <translation>Impossibile salvare le impostazioni in %1.</translation>
    </message>
    <message>
        <source>Changes to the settings will be lost when the program closes.</source>
        <translation>Le modifiche alle impostazioni andranno perse alla chiusura del programma.</translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation>Errore di conversione</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Converti in</translation>
    </message>
    <message>
        <source>Original quality</source>
        <translation>Qualità originale</translation>
    </message>
    <message>
        <source>Lame Insane quality 320 Kbps</source>
        <translation>Qualità Lame Insane 320 kbps</translation>
    </message>
    <message>
        <source>Lame Extreme quality (~240 kb/s)</source>
        <translation>Qualità Lame Extreme (~240 kb/s)</translation>
    </message>
    <message>
        <source>Standard quality</source>
        <translation>Qualità standard</translation>
    </message>
    <message>
        <source>Economy (smaller file)</source>
        <translation>Economica (file più piccolo)</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Senza perdita</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>Alta qualità</translation>
    </message>
    <message>
        <source>Highest quality (500 kb/s)</source>
        <translation>Qualità massima (500 kb/s)</translation>
    </message>
    <message>
        <source>128 kb/s for legacy devices</source>
        <translation>128 kb/s per dispositivi meno recenti</translation>
    </message>
    <message>
        <source>Audio book</source>
        <translation>Audiolibro</translation>
    </message>
    <message>
        <source>Audio book (small file)</source>
        <translation>Audiolibro (file piccolo)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Change %1 account</source>
        <translation>Cambia account %1</translation>
    </message>
    <message>
        <source>Please send &apos;_logs_to_send&apos; file to Veltrano support team</source>
        <translation>Invia il file &apos;_logs_to_send&apos; al team di assistenza Veltrano</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Download automatico</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your version is up to date</source>
        <translation>La tua versione è aggiornata</translation>
    </message>
    <message>
        <source>Update download starts in </source>
        <translation>Il download dell&apos;aggiornamento inizia tra </translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Attendere</translation>
    </message>
    <message>
        <source>New version has been downloaded. It will be installed after restart</source>
        <translation>La nuova versione è stata scaricata. Verrà installata al riavvio</translation>
    </message>
    <message>
        <source>Restart Now?</source>
        <translation>Riavviare ora?</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Download in corso...</translation>
    </message>
    <message>
        <source>ERROR: download failed!</source>
        <translation>ERRORE: download non riuscito!</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Scarica aggiornamento</translation>
    </message>
    <message>
        <source>Please wait a few minutes until the update is downloaded.</source>
        <translation>Attendi qualche minuto, finché l&apos;aggiornamento non è stato scaricato.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>The list could not be saved to %1.</source>
        <translation>Impossibile salvare l'elenco in %1.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>È disponibile una nuova versione</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>Ottieni la nuova versione</translation>
    </message>
    <message>
        <source>The update could not be installed.</source>
        <translation>Impossibile installare l'aggiornamento.</translation>
    </message>
    <message>
        <source>The update could not be installed when the program last closed.</source>
        <translation>Impossibile installare l'aggiornamento all'ultima chiusura del programma.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 videos failed</source>
        <translation>
            <numerusform>%n video su %1 non riuscito</numerusform>
            <numerusform>%n video su %1 non riusciti</numerusform>
        </translation>
    </message>
    <message>
        <source>The proxy refused the user name or password. Check them in Options.</source>
        <translation>Il proxy ha rifiutato il nome utente o la password. Controllali nelle Opzioni.</translation>
    </message>
</context>
<context>
    <name>MainFormClass</name>
    <message>
        <source>Paste URL</source>
        <translation>Incolla URL</translation>
    </message>
    <message>
        <source>Paste Watch Later list</source>
        <translation>Incolla l'elenco Guarda più tardi</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Apri cartella di destinazione</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>support</source>
        <translation>supporto</translation>
    </message>
    <message>
        <source>Veltrano on Facebook</source>
        <translation>Veltrano su Facebook</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Cerca aggiornamento</translation>
    </message>
    <message>
        <source>More free software</source>
        <translation>Altro software gratuito</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>Metti tutto in pausa</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>Riprendi tutto</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Rimuovi tutto</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Cronologia...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Cancella cronologia</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Configura...</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Download automatico</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>Spegni il computer al termine</translation>
    </message>
    <message>
        <source>Change default output folder...</source>
        <translation>Cambia cartella di destinazione predefinita...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Collect logs</source>
        <translation>Raccogli log</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Open Output folder</source>
        <translation>Apri cartella di destinazione</translation>
    </message>
    <message>
        <source>Open list...</source>
        <translation>Apri elenco...</translation>
    </message>
    <message>
        <source>Save list...</source>
        <translation>Salva elenco...</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Rimuovi tutto</translation>
    </message>
    <message>
        <source>Log report</source>
        <translation>Rapporto log</translation>
    </message>
    <message>
        <source>Change default Output folder</source>
        <translation>Cambia cartella di destinazione predefinita</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>Learn how to use</source>
        <translation>Come si usa</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Output audio format</source>
        <translation>Formato audio di uscita</translation>
    </message>
    <message>
        <source>Select output preset</source>
        <translation>Scegli il profilo di uscita</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Attendere prego</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>Barra di avanzamento</translation>
    </message>
    <message>
        <source>What's New</source>
        <translation>Novità</translation>
    </message>
    <message>
        <source>Close update</source>
        <translation>Chiudi aggiornamento</translation>
    </message>
    <message>
        <source>Scroll area</source>
        <translation>Area di scorrimento</translation>
    </message>
    <message>
        <source>Drop URL field</source>
        <translation>Campo di rilascio URL</translation>
    </message>
    <message>
        <source>Drop URL here</source>
        <translation>Trascina qui l'URL</translation>
    </message>
    <message>
        <source>or Paste it from Clipboard</source>
        <translation>o incollalo dagli appunti</translation>
    </message>
</context>
<context>
    <name>OptimizationWait</name>
    <message>
        <source>Detecting optimal download speed. Please wait...</source>
        <translation>Rilevamento della velocità di download ottimale. Attendere...</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Select Folder</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>The name of this folder holds a line break. Please choose another folder.</source>
        <translation>Il nome di questa cartella contiene un a capo. Scegli un'altra cartella.</translation>
    </message>
    <message>
        <source>How to find a proxy server?</source>
        <translation>Come trovare un server proxy?</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>Titolo originale di YouTube</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Esempio</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autore</translation>
    </message>
    <message>
        <source>Default browser</source>
        <translation>Browser predefinito</translation>
    </message>
    <message>
        <source>Most recent cookies</source>
        <translation>Cookie più recenti</translation>
    </message>
</context>
<context>
    <name>PlaylistForm</name>
    <message>
        <source>of</source>
        <translation>di</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>video</translation>
    </message>
    <message>
        <source>disk space</source>
        <translation>spazio libero</translation>
    </message>
</context>
<context>
    <name>PlaylistViewItem</name>
    <message>
        <source>File title</source>
        <translation>Titolo del file</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Paste URL</source>
        <translation>Incolla URL</translation>
    </message>
    <message>
        <source>See step by step guide</source>
        <translation>Vedi la guida passo passo</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Elenco di riproduzione</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>video</translation>
    </message>
</context>
<context>
    <name>ShutdownDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SimplePListView</name>
    <message>
        <source>Playlist</source>
        <translation>Elenco di riproduzione</translation>
    </message>
</context>
<context>
    <name>SupportLanguages</name>
    <message>
        <source>English</source>
        <extracomment>Here you need to write how the name of your language is written in your language. Example: If you are a translator of German, you need to write Deutsch here (not Englisch).</extracomment>
        <translation>Italiano</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableForm</name>
    <message>
        <source>Update is available</source>
        <translation>È disponibile un aggiornamento</translation>
    </message>
    <message>
        <source>Handy tools for every day</source>
        <translation>Strumenti pratici per ogni giorno</translation>
    </message>
    <message>
        <source>New version is here!</source>
        <translation>È arrivata la nuova versione!</translation>
    </message>
    <message>
        <source>Whats new</source>
        <translation>Novità</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>Ottieni la nuova versione</translation>
    </message>
    <message>
        <source>Ask Later</source>
        <translation>Chiedi più tardi</translation>
    </message>
</context>
<context>
    <name>options</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Max items in a playlist:</source>
        <translation>Max elementi in una playlist:</translation>
    </message>
    <message>
        <source>Adaptive algorithm for better performance</source>
        <translation>Algoritmo adattivo per prestazioni migliori</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>Numero di connessioni:</translation>
    </message>
    <message>
        <source>Default video format:</source>
        <translation>Formato video predefinito:</translation>
    </message>
    <message>
        <source>Set program language to:</source>
        <translation>Lingua del programma:</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Cerca aggiornamenti automaticamente</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Download automatico</translation>
    </message>
    <message>
        <source>Enable downloading VP9 youtube video streams</source>
        <translation>Consenti il download dei flussi video VP9 di YouTube</translation>
    </message>
    <message>
        <source>Auto-paste URLs from clipboard</source>
        <translation>Incolla automaticamente gli URL dagli appunti</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Cartella di output</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Always convert audio to MP3</source>
        <translation>Converti sempre l'audio in MP3</translation>
    </message>
    <message>
        <source>Convert video to maximize compatibility</source>
        <translation>Converti il video per la massima compatibilità</translation>
    </message>
    <message>
        <source>Skip downloading if the file already exists</source>
        <translation>Salta il download se il file esiste già</translation>
    </message>
    <message>
        <source>Save video thumbnails</source>
        <translation>Salva le miniature dei video</translation>
    </message>
    <message>
        <source>Keep original YouTube files after conversion</source>
        <translation>Mantieni i file YouTube originali dopo la conversione</translation>
    </message>
    <message>
        <source>Max output file name length:</source>
        <translation>Lunghezza max del nome file:</translation>
    </message>
    <message>
        <source>Add output files to new iTunes playlist</source>
        <translation>Aggiungi i file a una nuova playlist di iTunes</translation>
    </message>
    <message>
        <source>Overwrite if the file already exists</source>
        <translation>Sovrascrivi se il file esiste già</translation>
    </message>
    <message>
        <source>Create a new playlist folder</source>
        <translation>Crea una nuova cartella per la playlist</translation>
    </message>
    <message>
        <source>Create M3U playlist</source>
        <translation>Crea playlist M3U</translation>
    </message>
    <message>
        <source>Download subtitles</source>
        <translation>Scarica i sottotitoli</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Nessun proxy</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Usa le impostazioni proxy di sistema</translation>
    </message>
    <message>
        <source>Manual proxy configuration</source>
        <translation>Configurazione manuale del proxy</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Number of connections when working via proxy:</source>
        <translation>Numero di connessioni tramite proxy:</translation>
    </message>
    <message>
        <source>Show system proxy settings</source>
        <translation>Mostra le impostazioni proxy di sistema</translation>
    </message>
    <message>
        <source>Limit download to 3 threads if AVG Accelerator is detected</source>
        <translation>Limita il download a 3 thread se viene rilevato AVG Accelerator</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>Attiva i suoni</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>Spegni il computer al termine</translation>
    </message>
    <message>
        <source>Get cookies from</source>
        <translation>Prendi i cookie da</translation>
    </message>
    <message>
        <source>Name prefix:</source>
        <translation>Prefisso del nome:</translation>
    </message>
    <message>
        <source>Name format</source>
        <translation>Formato del nome</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Numerazione</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>Titolo originale di YouTube</translation>
    </message>
    <message>
        <source>Download date</source>
        <translation>Data di download</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>Data di caricamento</translation>
    </message>
    <message>
        <source>Author name</source>
        <translation>Nome dell'autore</translation>
    </message>
    <message>
        <source>Resolution standard</source>
        <translation>Standard di risoluzione</translation>
    </message>
    <message>
        <source>Name postfix:</source>
        <translation>Suffisso del nome:</translation>
    </message>
    <message>
        <source>Separating char</source>
        <translation>Separatore</translation>
    </message>
    <message>
        <source>_ (underline)</source>
        <translation>_ (trattino basso)</translation>
    </message>
    <message>
        <source>. (dot)</source>
        <translation>. (punto)</translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation>, (virgola)</translation>
    </message>
    <message>
        <source>- (dash)</source>
        <translation>- (trattino)</translation>
    </message>
    <message>
        <source>  (space)</source>
        <translation>  (spazio)</translation>
    </message>
    <message>
        <source> ()</source>
        <translation> ()</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Formato data</translation>
    </message>
    <message>
        <source>Add separate numbering for every playlist</source>
        <translation>Numerazione separata per ogni playlist</translation>
    </message>
    <message>
        <source>Reverse numbering</source>
        <translation>Numerazione inversa</translation>
    </message>
    <message>
        <source>Replace ä, ö, ü with ae, oe, ue</source>
        <translation>Sostituisci ä, ö, ü con ae, oe, ue</translation>
    </message>
    <message>
        <source>Autonumber tracks</source>
        <translation>Numera automaticamente le tracce</translation>
    </message>
    <message>
        <source>Use YouTube title</source>
        <translation>Usa il titolo di YouTube</translation>
    </message>
    <message>
        <source>Add artwork</source>
        <translation>Aggiungi copertina</translation>
    </message>
    <message>
        <source>Use current year as Year tag</source>
        <translation>Usa l'anno corrente come tag Anno</translation>
    </message>
    <message>
        <source>Default comment</source>
        <translation>Commento predefinito</translation>
    </message>
    <message>
        <source>Autocomplete tags if possible</source>
        <translation>Completa i tag automaticamente se possibile</translation>
    </message>
</context>
</TS>
