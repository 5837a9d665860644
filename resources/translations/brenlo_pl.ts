<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Simple tools for your video and music</source>
        <translation>Proste narzędzia do filmów i muzyki</translation>
    </message>
    <message>
        <source>Copyright © Quarnex. All rights reserved.</source>
        <translation>© Quarnex. Wszelkie prawa zastrzeżone.</translation>
    </message>
    <message>
        <source>Follow us on social media</source>
        <translation>Śledź nas w mediach społecznościowych</translation>
    </message>
    <message>
        <source>Follow us on social media:</source>
        <translation>Śledź nas w mediach społecznościowych:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
</context>
<context>
    <name>AdvertisementBaner</name>
    <message>
        <source>Ads from partners</source>
        <translation>Reklamy partnerów</translation>
    </message>
</context>
<context>
    <name>CAppCtxMenu</name>
    <message>
        <source>Copy title</source>
        <translation>Kopiuj tytuł</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>Kopiuj URL</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Otwórz w przeglądarce</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortuj według</translation>
    </message>
    <message>
        <source>Original order</source>
        <translation>Oryginalna kolejność</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>Data przesłania</translation>
    </message>
    <message>
        <source>Re-download</source>
        <translation>Pobierz ponownie</translation>
    </message>
    <message>
        <source>Re-download failed videos only</source>
        <translation>Pobierz ponownie tylko nieudane filmy</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Wklej URL</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Otwórz folder wyjściowy</translation>
    </message>
    <message>
        <source>Save current list...</source>
        <translation>Zapisz bieżącą listę...</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Select filtered</source>
        <translation>Zaznacz przefiltrowane</translation>
    </message>
    <message>
        <source>Select undownloaded</source>
        <translation>Zaznacz niepobrane</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Odwróć zaznaczenie</translation>
    </message>
</context>
<context>
    <name>CDownloadUpdateDialog</name>
    <message>
        <source>Program update</source>
        <translation>Aktualizacja programu</translation>
    </message>
    <message>
        <source>Cannot check new version. The application will be closed</source>
        <translation>Nie można sprawdzić nowej wersji. Aplikacja zostanie zamknięta</translation>
    </message>
</context>
<context>
    <name>CListViewItem</name>
    <message>
        <source>file</source>
        <translation>plik</translation>
    </message>
    <message>
        <source>Video is not available</source>
        <translation>Film jest niedostępny</translation>
    </message>
    <message>
        <source>This video is not available</source>
        <translation>Ten film jest niedostępny</translation>
    </message>
    <message>
        <source>File title</source>
        <translation>Tytuł pliku</translation>
    </message>
    <message>
        <source>Open video on YouTube</source>
        <translation>Otwórz film w YouTube</translation>
    </message>
    <message>
        <source>Download entire channel</source>
        <translation>Pobierz cały kanał</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>Pasek postępu</translation>
    </message>
    <message>
        <source>Download progress bar</source>
        <translation>Pasek postępu pobierania</translation>
    </message>
    <message>
        <source>Show downloaded file in folder</source>
        <translation>Pokaż pobrany plik w folderze</translation>
    </message>
    <message>
        <source>Play downloaded file</source>
        <translation>Odtwórz pobrany plik</translation>
    </message>
    <message>
        <source>Download file</source>
        <translation>Pobierz plik</translation>
    </message>
    <message>
        <source>Pause item</source>
        <translation>Wstrzymaj element</translation>
    </message>
    <message>
        <source>Remove item</source>
        <translation>Usuń element</translation>
    </message>
    <message>
        <source>Video downloading error</source>
        <translation>Błąd pobierania filmu</translation>
    </message>
    <message>
        <source>Enqueued</source>
        <translation>W kolejce</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>Domyślny format</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Konwertowanie</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Download entire playlist</source>
        <translation>Pobierz całą playlistę</translation>
    </message>
    <message>
        <source>Set default format</source>
        <translation>Ustaw domyślny format</translation>
    </message>
</context>
<context>
    <name>CShutdownDialog</name>
    <message>
        <source>Hibernation</source>
        <translation>Hibernacja</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Uśpienie</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Ponowne uruchomienie</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Zamykanie systemu</translation>
    </message>
    <message>
        <source>The system will enter a hibernation in %1 seconds.</source>
        <translation>System przejdzie w stan hibernacji za %1 s.</translation>
    </message>
    <message>
        <source>The system will enter a standby in %1 seconds.</source>
        <translation>System przejdzie w stan uśpienia za %1 s.</translation>
    </message>
    <message>
        <source>The system will shut down in %1 seconds.</source>
        <translation>System zostanie zamknięty za %1 s.</translation>
    </message>
    <message>
        <source>The system will reboot in %1 seconds.</source>
        <translation>System zostanie uruchomiony ponownie za %1 s.</translation>
    </message>
    <message>
        <source>Unknown action!</source>
        <translation>Nieznana czynność!</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Playlist</source>
        <translation>Playlista</translation>
    </message>
    <message>
        <source>Desired quality</source>
        <translation>Żądana jakość</translation>
    </message>
    <message>
        <source>Youtube video quality</source>
        <translation>Jakość wideo YouTube</translation>
    </message>
    <message>
        <source>Search downloads</source>
        <translation>Szukaj pobrań</translation>
    </message>
    <message>
        <source>Close playlist window</source>
        <translation>Zamknij okno playlisty</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>DownloadUpdateDialog</name>
    <message>
        <source>Please wait a bit while the update is being downloaded.</source>
        <translation>Poczekaj chwilę, aż aktualizacja zostanie pobrana.</translation>
    </message>
    <message>
        <source>Updating:</source>
        <translation>Aktualizacja:</translation>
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
        <translation>Skopiuj link %1 i wklej go tutaj</translation>
    </message>
    <message>
        <source>Choose Output Folder</source>
        <translation>Wybierz folder docelowy</translation>
    </message>
    <message>
        <source>is already in the list. Download it again?</source>
        <translation>jest już na liście. Pobrać ponownie?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>This video may be part of a playlist. Would you like to try to download the whole playlist?</source>
        <translation>Ten film może być częścią playlisty. Czy chcesz spróbować pobrać całą playlistę?</translation>
    </message>
    <message>
        <source>No video link to download</source>
        <translation>Brak linku do filmu do pobrania</translation>
    </message>
    <message>
        <source>Copy YouTube link from the browser and click Paste</source>
        <translation>Skopiuj link do YouTube z przeglądarki i kliknij Wklej</translation>
    </message>
    <message>
        <source>No valid URL in the Clipboard:</source>
        <translation>Brak prawidłowego adresu URL w schowku:</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Otwórz listę</translation>
    </message>
    <message>
        <source>No video in the download list</source>
        <translation>Brak filmów na liście pobierania</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Wklej URL</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Download URL</source>
        <translation>Pobierz URL</translation>
    </message>
    <message>
        <source>An error occurred: </source>
        <translation>Wystąpił błąd: </translation>
    </message>
    <message>
        <source>Module not found</source>
        <translation>Nie znaleziono modułu</translation>
    </message>
    <message>
        <source>Cannot open output file</source>
        <translation>Nie można otworzyć pliku wyjściowego</translation>
    </message>
    <message>
        <source>Could not get video info</source>
        <translation>Nie udało się pobrać informacji o filmie</translation>
    </message>
    <message>
        <source>YouTube login is required</source>
        <translation>Wymagane jest zalogowanie do YouTube</translation>
    </message>
    <message>
        <source>The video is unavailable</source>
        <translation>Film jest niedostępny</translation>
    </message>
    <message>
        <source>Video is not available in your country</source>
        <translation>Film nie jest dostępny w Twoim kraju</translation>
    </message>
    <message>
        <source>Video is no longer available</source>
        <translation>Film nie jest już dostępny</translation>
    </message>
    <message>
        <source>Restricted content. Verify your age in the browser.</source>
        <translation>Treść z ograniczeniami. Potwierdź swój wiek w przeglądarce.</translation>
    </message>
    <message>
        <source>RTMP protocol is not supported</source>
        <translation>Protokół RTMP nie jest obsługiwany</translation>
    </message>
    <message>
        <source>Unsupported URL</source>
        <translation>Nieobsługiwany adres URL</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Błąd wewnętrzny</translation>
    </message>
    <message>
        <source>Couldn't resolve proxy</source>
        <translation>Nie można rozpoznać serwera proxy</translation>
    </message>
    <message>
        <source>Couldn't resolve host name</source>
        <translation>Nie można rozpoznać nazwy hosta</translation>
    </message>
    <message>
        <source>%1 was not found. Choose another browser for cookies in Options.</source>
        <translation>Nie znaleziono przeglądarki %1. Wybierz w Opcjach inną przeglądarkę.</translation>
    </message>
    <message>
        <source>No browser with cookies was found. Choose another source in Options.</source>
        <translation>Brak przeglądarki z plikami cookie. Wybierz w Opcjach inne źródło.</translation>
    </message>
    <message>
        <source>Wrong username or password. Paste the URL again to sign in.</source>
        <translation>Nieprawidłowa nazwa użytkownika lub hasło. Wklej ponownie adres URL, aby się zalogować.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>The current set of tasks is about %1;</source>
        <translation>Bieżące zadania zajmują około %1;</translation>
    </message>
    <message>
        <source>There is not enough free space on target drive (%2) at the moment.</source>
        <translation>Na dysku docelowym (%2) brakuje obecnie wolnego miejsca.</translation>
    </message>
    <message>
        <source>Try to unselect/remove some downloads or cleanup the target drive.</source>
        <translation>Odznacz lub usuń niektóre pobierania albo zwolnij miejsce na dysku docelowym.</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1.</source>
        <translation>Nie można zapisać ustawień w %1.</translation>
    </message>
    <message>
        <source>Changes to the settings will be lost when the program closes.</source>
        <translation>Zmiany ustawień zostaną utracone po zamknięciu programu.</translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation>Błąd konwersji</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Konwertuj do</translation>
    </message>
    <message>
        <source>Original quality</source>
        <translation>Oryginalna jakość</translation>
    </message>
    <message>
        <source>Lame Insane quality 320 Kbps</source>
        <translation>Jakość Lame Insane 320 kb/s</translation>
    </message>
    <message>
        <source>Lame Extreme quality (~240 kb/s)</source>
        <translation>Jakość Lame Extreme (~240 kb/s)</translation>
    </message>
    <message>
        <source>Standard quality</source>
        <translation>Jakość standardowa</translation>
    </message>
    <message>
        <source>Economy (smaller file)</source>
        <translation>Oszczędna (mniejszy plik)</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Bezstratna</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>Wysoka jakość</translation>
    </message>
    <message>
        <source>Highest quality (500 kb/s)</source>
        <translation>Najwyższa jakość (500 kb/s)</translation>
    </message>
    <message>
        <source>128 kb/s for legacy devices</source>
        <translation>128 kb/s dla starszych urządzeń</translation>
    </message>
    <message>
        <source>Audio book</source>
        <translation>Audiobook</translation>
    </message>
    <message>
        <source>Audio book (small file)</source>
        <translation>Audiobook (mały plik)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Change %1 account</source>
        <translation>Zmień konto %1</translation>
    </message>
    <message>
        <source>Please send &apos;_logs_to_send&apos; file to Veltrano support team</source>
        <translation>Wyślij plik &apos;_logs_to_send&apos; do zespołu pomocy technicznej Veltrano</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Automatyczne pobieranie</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your version is up to date</source>
        <translation>Twoja wersja jest aktualna</translation>
    </message>
    <message>
        <source>Update download starts in </source>
        <translation>Pobieranie aktualizacji rozpocznie się za </translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Proszę czekać</translation>
    </message>
    <message>
        <source>New version has been downloaded. It will be installed after restart</source>
        <translation>Nowa wersja została pobrana. Zostanie zainstalowana po ponownym uruchomieniu</translation>
    </message>
    <message>
        <source>Restart Now?</source>
        <translation>Uruchomić ponownie teraz?</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Pobieranie...</translation>
    </message>
    <message>
        <source>ERROR: download failed!</source>
        <translation>BŁĄD: pobieranie nie powiodło się!</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Pobierz aktualizację</translation>
    </message>
    <message>
        <source>Please wait a few minutes until the update is downloaded.</source>
        <translation>Poczekaj kilka minut, aż aktualizacja zostanie pobrana.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>The list could not be saved to %1.</source>
        <translation>Nie można zapisać listy w %1.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Dostępna jest nowa wersja</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>Pobierz nową wersję</translation>
    </message>
    <message>
        <source>The update could not be installed.</source>
        <translation>Nie udało się zainstalować aktualizacji.</translation>
    </message>
    <message>
        <source>The update could not be installed when the program last closed.</source>
        <translation>Nie udało się zainstalować aktualizacji przy ostatnim zamknięciu programu.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 videos failed</source>
        <translation>
            <numerusform>%n z %1 filmów nie został pobrany</numerusform>
            <numerusform>%n z %1 filmów nie zostały pobrane</numerusform>
            <numerusform>%n z %1 filmów nie zostało pobranych</numerusform>
        </translation>
    </message>
    <message>
        <source>The proxy refused the user name or password. Check them in Options.</source>
        <translation>Serwer proxy odrzucił nazwę użytkownika lub hasło. Sprawdź je w Opcjach.</translation>
    </message>
</context>
<context>
    <name>MainFormClass</name>
    <message>
        <source>Paste URL</source>
        <translation>Wklej URL</translation>
    </message>
    <message>
        <source>Paste Watch Later list</source>
        <translation>Wklej listę Do obejrzenia</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Otwórz folder docelowy</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>support</source>
        <translation>pomoc techniczna</translation>
    </message>
    <message>
        <source>Veltrano on Facebook</source>
        <translation>Veltrano na Facebooku</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Sprawdź aktualizację</translation>
    </message>
    <message>
        <source>More free software</source>
        <translation>Więcej darmowych programów</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>Wstrzymaj wszystkie</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>Wznów wszystkie</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Usuń wszystkie</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Historia...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Wyczyść historię</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Konfiguruj...</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Automatyczne pobieranie</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>Wyłącz komputer po zakończeniu</translation>
    </message>
    <message>
        <source>Change default output folder...</source>
        <translation>Zmień domyślny folder docelowy...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Collect logs</source>
        <translation>Zbierz dzienniki</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Open Output folder</source>
        <translation>Otwórz folder docelowy</translation>
    </message>
    <message>
        <source>Open list...</source>
        <translation>Otwórz listę...</translation>
    </message>
    <message>
        <source>Save list...</source>
        <translation>Zapisz listę...</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Usuń wszystkie</translation>
    </message>
    <message>
        <source>Log report</source>
        <translation>Raport dziennika</translation>
    </message>
    <message>
        <source>Change default Output folder</source>
        <translation>Zmień domyślny folder docelowy</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programie...</translation>
    </message>
    <message>
        <source>Learn how to use</source>
        <translation>Jak używać</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Pobrane</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Output audio format</source>
        <translation>Format audio wyjścia</translation>
    </message>
    <message>
        <source>Select output preset</source>
        <translation>Wybierz profil wyjściowy</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Proszę czekać</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>Pasek postępu</translation>
    </message>
    <message>
        <source>What's New</source>
        <translation>Co nowego</translation>
    </message>
    <message>
        <source>Close update</source>
        <translation>Zamknij aktualizację</translation>
    </message>
    <message>
        <source>Scroll area</source>
        <translation>Obszar przewijania</translation>
    </message>
    <message>
        <source>Drop URL field</source>
        <translation>Pole upuszczania URL</translation>
    </message>
    <message>
        <source>Drop URL here</source>
        <translation>Upuść URL tutaj</translation>
    </message>
    <message>
        <source>or Paste it from Clipboard</source>
        <translation>lub wklej go ze schowka</translation>
    </message>
</context>
<context>
    <name>OptimizationWait</name>
    <message>
        <source>Detecting optimal download speed. Please wait...</source>
        <translation>Wykrywanie optymalnej prędkości pobierania. Proszę czekać...</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Select Folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>The name of this folder holds a line break. Please choose another folder.</source>
        <translation>Nazwa tego folderu zawiera znak nowego wiersza. Wybierz inny folder.</translation>
    </message>
    <message>
        <source>How to find a proxy server?</source>
        <translation>Jak znaleźć serwer proxy?</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>Oryginalny tytuł z YouTube</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Przykład</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Default browser</source>
        <translation>Domyślna przeglądarka</translation>
    </message>
    <message>
        <source>Most recent cookies</source>
        <translation>Najnowsze pliki cookie</translation>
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
        <translation>filmów</translation>
    </message>
    <message>
        <source>disk space</source>
        <translation>wolne miejsce</translation>
    </message>
</context>
<context>
    <name>PlaylistViewItem</name>
    <message>
        <source>File title</source>
        <translation>Tytuł pliku</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Paste URL</source>
        <translation>Wklej adres URL</translation>
    </message>
    <message>
        <source>See step by step guide</source>
        <translation>Zobacz instrukcję krok po kroku</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlista</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>filmów</translation>
    </message>
</context>
<context>
    <name>ShutdownDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>SimplePListView</name>
    <message>
        <source>Playlist</source>
        <translation>Playlista</translation>
    </message>
</context>
<context>
    <name>SupportLanguages</name>
    <message>
        <source>English</source>
        <extracomment>Here you need to write how the name of your language is written in your language. Example: If you are a translator of German, you need to write Deutsch here (not Englisch).</extracomment>
        <translation>Polski</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableForm</name>
    <message>
        <source>Update is available</source>
        <translation>Dostępna jest aktualizacja</translation>
    </message>
    <message>
        <source>Handy tools for every day</source>
        <translation>Praktyczne narzędzia na co dzień</translation>
    </message>
    <message>
        <source>New version is here!</source>
        <translation>Nowa wersja już jest!</translation>
    </message>
    <message>
        <source>Whats new</source>
        <translation>Co nowego</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>Pobierz nową wersję</translation>
    </message>
    <message>
        <source>Ask Later</source>
        <translation>Zapytaj później</translation>
    </message>
</context>
<context>
    <name>options</name>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tagi</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>Max items in a playlist:</source>
        <translation>Maks. elementów na liście:</translation>
    </message>
    <message>
        <source>Adaptive algorithm for better performance</source>
        <translation>Algorytm adaptacyjny dla lepszej wydajności</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>Liczba połączeń:</translation>
    </message>
    <message>
        <source>Default video format:</source>
        <translation>Domyślny format wideo:</translation>
    </message>
    <message>
        <source>Set program language to:</source>
        <translation>Język programu:</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Automatycznie sprawdzaj aktualizacje</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Automatyczne pobieranie</translation>
    </message>
    <message>
        <source>Enable downloading VP9 youtube video streams</source>
        <translation>Zezwalaj na pobieranie strumieni wideo VP9 z YouTube</translation>
    </message>
    <message>
        <source>Auto-paste URLs from clipboard</source>
        <translation>Automatycznie wklejaj adresy URL ze schowka</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Folder wyjściowy</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>Always convert audio to MP3</source>
        <translation>Zawsze konwertuj dźwięk do MP3</translation>
    </message>
    <message>
        <source>Convert video to maximize compatibility</source>
        <translation>Konwertuj wideo dla maksymalnej zgodności</translation>
    </message>
    <message>
        <source>Skip downloading if the file already exists</source>
        <translation>Pomiń pobieranie, jeśli plik już istnieje</translation>
    </message>
    <message>
        <source>Save video thumbnails</source>
        <translation>Zapisuj miniatury filmów</translation>
    </message>
    <message>
        <source>Keep original YouTube files after conversion</source>
        <translation>Zachowaj oryginalne pliki YouTube po konwersji</translation>
    </message>
    <message>
        <source>Max output file name length:</source>
        <translation>Maks. długość nazwy pliku:</translation>
    </message>
    <message>
        <source>Add output files to new iTunes playlist</source>
        <translation>Dodaj pliki do nowej playlisty iTunes</translation>
    </message>
    <message>
        <source>Overwrite if the file already exists</source>
        <translation>Zastąp, jeśli plik już istnieje</translation>
    </message>
    <message>
        <source>Create a new playlist folder</source>
        <translation>Utwórz nowy folder dla playlisty</translation>
    </message>
    <message>
        <source>Create M3U playlist</source>
        <translation>Utwórz playlistę M3U</translation>
    </message>
    <message>
        <source>Download subtitles</source>
        <translation>Pobieraj napisy</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Bez serwera proxy</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Użyj systemowych ustawień proxy</translation>
    </message>
    <message>
        <source>Manual proxy configuration</source>
        <translation>Ręczna konfiguracja proxy</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Number of connections when working via proxy:</source>
        <translation>Liczba połączeń przez serwer proxy:</translation>
    </message>
    <message>
        <source>Show system proxy settings</source>
        <translation>Pokaż systemowe ustawienia proxy</translation>
    </message>
    <message>
        <source>Limit download to 3 threads if AVG Accelerator is detected</source>
        <translation>Ogranicz pobieranie do 3 wątków, gdy wykryto AVG Accelerator</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>Włącz dźwięki</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>Wyłącz komputer po zakończeniu</translation>
    </message>
    <message>
        <source>Get cookies from</source>
        <translation>Pobieraj pliki cookie z</translation>
    </message>
    <message>
        <source>Name prefix:</source>
        <translation>Przedrostek nazwy:</translation>
    </message>
    <message>
        <source>Name format</source>
        <translation>Format nazwy</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Numeracja</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>Oryginalny tytuł z YouTube</translation>
    </message>
    <message>
        <source>Download date</source>
        <translation>Data pobrania</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>Data przesłania</translation>
    </message>
    <message>
        <source>Author name</source>
        <translation>Nazwa autora</translation>
    </message>
    <message>
        <source>Resolution standard</source>
        <translation>Standard rozdzielczości</translation>
    </message>
    <message>
        <source>Name postfix:</source>
        <translation>Przyrostek nazwy:</translation>
    </message>
    <message>
        <source>Separating char</source>
        <translation>Znak rozdzielający</translation>
    </message>
    <message>
        <source>_ (underline)</source>
        <translation>_ (podkreślnik)</translation>
    </message>
    <message>
        <source>. (dot)</source>
        <translation>. (kropka)</translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation>, (przecinek)</translation>
    </message>
    <message>
        <source>- (dash)</source>
        <translation>- (myślnik)</translation>
    </message>
    <message>
        <source>  (space)</source>
        <translation>  (spacja)</translation>
    </message>
    <message>
        <source> ()</source>
        <translation> ()</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Format daty</translation>
    </message>
    <message>
        <source>Add separate numbering for every playlist</source>
        <translation>Osobna numeracja dla każdej playlisty</translation>
    </message>
    <message>
        <source>Reverse numbering</source>
        <translation>Odwrócona numeracja</translation>
    </message>
    <message>
        <source>Replace ä, ö, ü with ae, oe, ue</source>
        <translation>Zamień ä, ö, ü na ae, oe, ue</translation>
    </message>
    <message>
        <source>Autonumber tracks</source>
        <translation>Automatycznie numeruj utwory</translation>
    </message>
    <message>
        <source>Use YouTube title</source>
        <translation>Użyj tytułu z YouTube</translation>
    </message>
    <message>
        <source>Add artwork</source>
        <translation>Dodaj okładkę</translation>
    </message>
    <message>
        <source>Use current year as Year tag</source>
        <translation>Bieżący rok jako tag Rok</translation>
    </message>
    <message>
        <source>Default comment</source>
        <translation>Domyślny komentarz</translation>
    </message>
    <message>
        <source>Autocomplete tags if possible</source>
        <translation>Uzupełniaj tagi automatycznie, jeśli to możliwe</translation>
    </message>
</context>
</TS>
