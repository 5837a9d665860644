<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Simple tools for your video and music</source>
        <translation>Video ve müzik için basit araçlar</translation>
    </message>
    <message>
        <source>Copyright © Quarnex. All rights reserved.</source>
        <translation>Telif hakkı © Quarnex. Tüm hakları saklıdır.</translation>
    </message>
    <message>
        <source>Follow us on social media</source>
        <translation>Bizi sosyal medyada takip edin</translation>
    </message>
    <message>
        <source>Follow us on social media:</source>
        <translation>Bizi sosyal medyada takip edin:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
</context>
<context>
    <name>AdvertisementBaner</name>
    <message>
        <source>Ads from partners</source>
        <translation>İş ortaklarından reklamlar</translation>
    </message>
</context>
<context>
    <name>CAppCtxMenu</name>
    <message>
        <source>Copy title</source>
        <translation>Başlığı kopyala</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>URL'yi kopyala</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Tarayıcıda aç</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sıralama ölçütü</translation>
    </message>
    <message>
        <source>Original order</source>
        <translation>Özgün sıra</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Başlık</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>Yükleme tarihi</translation>
    </message>
    <message>
        <source>Re-download</source>
        <translation>Yeniden indir</translation>
    </message>
    <message>
        <source>Re-download failed videos only</source>
        <translation>Yalnızca başarısız videoları yeniden indir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Tümünü kaldır</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>URL yapıştır</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Çıktı klasörünü aç</translation>
    </message>
    <message>
        <source>Save current list...</source>
        <translation>Geçerli listeyi kaydet...</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Select filtered</source>
        <translation>Filtrelenenleri seç</translation>
    </message>
    <message>
        <source>Select undownloaded</source>
        <translation>İndirilmeyenleri seç</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Hiçbirini seçme</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Seçimi tersine çevir</translation>
    </message>
</context>
<context>
    <name>CDownloadUpdateDialog</name>
    <message>
        <source>Program update</source>
        <translation>Program güncellemesi</translation>
    </message>
    <message>
        <source>Cannot check new version. The application will be closed</source>
        <translation>Yeni sürüm denetlenemiyor. Uygulama kapatılacak</translation>
    </message>
</context>
<context>
    <name>CListViewItem</name>
    <message>
        <source>file</source>
        <translation>dosya</translation>
    </message>
    <message>
        <source>Video is not available</source>
        <translation>Video kullanılamıyor</translation>
    </message>
    <message>
        <source>This video is not available</source>
        <translation>Bu video kullanılamıyor</translation>
    </message>
    <message>
        <source>File title</source>
        <translation>Dosya başlığı</translation>
    </message>
    <message>
        <source>Open video on YouTube</source>
        <translation>Videoyu YouTube'da aç</translation>
    </message>
    <message>
        <source>Download entire channel</source>
        <translation>Tüm kanalı indir</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>İlerleme çubuğu</translation>
    </message>
    <message>
        <source>Download progress bar</source>
        <translation>İndirme ilerleme çubuğu</translation>
    </message>
    <message>
        <source>Show downloaded file in folder</source>
        <translation>İndirilen dosyayı klasörde göster</translation>
    </message>
    <message>
        <source>Play downloaded file</source>
        <translation>İndirilen dosyayı oynat</translation>
    </message>
    <message>
        <source>Download file</source>
        <translation>Dosyayı indir</translation>
    </message>
    <message>
        <source>Pause item</source>
        <translation>Öğeyi duraklat</translation>
    </message>
    <message>
        <source>Remove item</source>
        <translation>Öğeyi kaldır</translation>
    </message>
    <message>
        <source>Video downloading error</source>
        <translation>Video indirme hatası</translation>
    </message>
    <message>
        <source>Enqueued</source>
        <translation>Sırada</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>Varsayılan biçim</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Dönüştürülüyor</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>İndiriliyor</translation>
    </message>
    <message>
        <source>Download entire playlist</source>
        <translation>Tüm oynatma listesini indir</translation>
    </message>
    <message>
        <source>Set default format</source>
        <translation>Varsayılan biçimi ayarla</translation>
    </message>
</context>
<context>
    <name>CShutdownDialog</name>
    <message>
        <source>Hibernation</source>
        <translation>Hazırda bekletme</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Bekleme modu</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Yeniden başlatma</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Kapatma</translation>
    </message>
    <message>
        <source>The system will enter a hibernation in %1 seconds.</source>
        <translation>Sistem %1 saniye içinde hazırda bekletme moduna geçecek.</translation>
    </message>
    <message>
        <source>The system will enter a standby in %1 seconds.</source>
        <translation>Sistem %1 saniye içinde bekleme moduna geçecek.</translation>
    </message>
    <message>
        <source>The system will shut down in %1 seconds.</source>
        <translation>Sistem %1 saniye içinde kapanacak.</translation>
    </message>
    <message>
        <source>The system will reboot in %1 seconds.</source>
        <translation>Sistem %1 saniye içinde yeniden başlatılacak.</translation>
    </message>
    <message>
        <source>Unknown action!</source>
        <translation>Bilinmeyen işlem!</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Playlist</source>
        <translation>Oynatma listesi</translation>
    </message>
    <message>
        <source>Desired quality</source>
        <translation>İstenen kalite</translation>
    </message>
    <message>
        <source>Youtube video quality</source>
        <translation>YouTube video kalitesi</translation>
    </message>
    <message>
        <source>Search downloads</source>
        <translation>İndirmelerde ara</translation>
    </message>
    <message>
        <source>Close playlist window</source>
        <translation>Oynatma listesi penceresini kapat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>DownloadUpdateDialog</name>
    <message>
        <source>Please wait a bit while the update is being downloaded.</source>
        <translation>Güncelleme indirilirken lütfen biraz bekleyin.</translation>
    </message>
    <message>
        <source>Updating:</source>
        <translation>Güncelleniyor:</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Copy %1 link and paste it here</source>
        <translation>Bir %1 bağlantısı kopyalayıp buraya yapıştırın</translation>
    </message>
    <message>
        <source>Choose Output Folder</source>
        <translation>Çıktı klasörünü seçin</translation>
    </message>
    <message>
        <source>is already in the list. Download it again?</source>
        <translation>zaten listede. Yeniden indirilsin mi?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>This video may be part of a playlist. Would you like to try to download the whole playlist?</source>
        <translation>Bu video bir oynatma listesinin parçası olabilir. Oynatma listesinin tamamını indirmeyi denemek ister misiniz?</translation>
    </message>
    <message>
        <source>No video link to download</source>
        <translation>İndirilecek video bağlantısı yok</translation>
    </message>
    <message>
        <source>Copy YouTube link from the browser and click Paste</source>
        <translation>YouTube bağlantısını tarayıcıdan kopyalayın ve Yapıştır'a tıklayın</translation>
    </message>
    <message>
        <source>No valid URL in the Clipboard:</source>
        <translation>Panoda geçerli bir URL yok:</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Liste aç</translation>
    </message>
    <message>
        <source>No video in the download list</source>
        <translation>İndirme listesinde video yok</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>URL yapıştır</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Download URL</source>
        <translation>URL'yi indir</translation>
    </message>
    <message>
        <source>An error occurred: </source>
        <translation>Bir hata oluştu: </translation>
    </message>
    <message>
        <source>Module not found</source>
        <translation>Modül bulunamadı</translation>
    </message>
    <message>
        <source>Cannot open output file</source>
        <translation>Çıktı dosyası açılamıyor</translation>
    </message>
    <message>
        <source>Could not get video info</source>
        <translation>Video bilgileri alınamadı</translation>
    </message>
    <message>
        <source>YouTube login is required</source>
        <translation>YouTube oturumu açmanız gerekiyor</translation>
    </message>
    <message>
        <source>The video is unavailable</source>
        <translation>Video kullanılamıyor</translation>
    </message>
    <message>
        <source>Video is not available in your country</source>
        <translation>Video ülkenizde kullanılamıyor</translation>
    </message>
    <message>
        <source>Video is no longer available</source>
        <translation>Video artık kullanılamıyor</translation>
    </message>
    <message>
        <source>Restricted content. Verify your age in the browser.</source>
        <translation>Kısıtlanmış içerik. Yaşınızı tarayıcıda doğrulayın.</translation>
    </message>
    <message>
        <source>RTMP protocol is not supported</source>
        <translation>RTMP protokolü desteklenmiyor</translation>
    </message>
    <message>
        <source>Unsupported URL</source>
        <translation>Desteklenmeyen URL</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Dahili hata</translation>
    </message>
    <message>
        <source>Couldn't resolve proxy</source>
        <translation>Proxy çözümlenemedi</translation>
    </message>
    <message>
        <source>Couldn't resolve host name</source>
        <translation>Ana bilgisayar adı çözümlenemedi</translation>
    </message>
    <message>
        <source>%1 was not found. Choose another browser for cookies in Options.</source>
        <translation>%1 bulunamadı. Seçenekler'den başka bir tarayıcı seçin.</translation>
    </message>
    <message>
        <source>No browser with cookies was found. Choose another source in Options.</source>
        <translation>Çerez içeren tarayıcı bulunamadı. Seçenekler'den başka bir kaynak seçin.</translation>
    </message>
    <message>
        <source>Wrong username or password. Paste the URL again to sign in.</source>
        <translation>Kullanıcı adı veya parola yanlış. Oturum açmak için URL'yi yeniden yapıştırın.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>The current set of tasks is about %1;</source>
        <translation>Geçerli görevler yaklaşık %1 tutuyor;</translation>
    </message>
    <message>
        <source>There is not enough free space on target drive (%2) at the moment.</source>
        <translation>Hedef sürücüde (%2) şu anda yeterli boş alan yok.</translation>
    </message>
    <message>
        <source>Try to unselect/remove some downloads or cleanup the target drive.</source>
        <translation>Bazı indirmelerin seçimini kaldırın veya onları silin ya da hedef sürücüde yer açın.</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1.</source>
        <translation>Ayarlar %1 konumuna kaydedilemiyor.</translation>
    </message>
    <message>
        <source>Changes to the settings will be lost when the program closes.</source>
        <translation>Ayarlarda yapılan değişiklikler program kapatıldığında kaybolacak.</translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation>Dönüştürme hatası</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Şuna dönüştür:</translation>
    </message>
    <message>
        <source>Original quality</source>
        <translation>Orijinal kalite</translation>
    </message>
    <message>
        <source>Lame Insane quality 320 Kbps</source>
        <translation>Lame Insane kalite 320 Kbps</translation>
    </message>
    <message>
        <source>Lame Extreme quality (~240 kb/s)</source>
        <translation>Lame Extreme kalite (~240 kb/s)</translation>
    </message>
    <message>
        <source>Standard quality</source>
        <translation>Standart kalite</translation>
    </message>
    <message>
        <source>Economy (smaller file)</source>
        <translation>Ekonomik (daha küçük dosya)</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Kayıpsız</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>Yüksek kalite</translation>
    </message>
    <message>
        <source>Highest quality (500 kb/s)</source>
        <translation>En yüksek kalite (500 kb/s)</translation>
    </message>
    <message>
        <source>128 kb/s for legacy devices</source>
        <translation>Eski cihazlar için 128 kb/s</translation>
    </message>
    <message>
        <source>Audio book</source>
        <translation>Sesli kitap</translation>
    </message>
    <message>
        <source>Audio book (small file)</source>
        <translation>Sesli kitap (küçük dosya)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Change %1 account</source>
        <translation>%1 hesabını değiştir</translation>
    </message>
    <message>
        <source>Please send &apos;_logs_to_send&apos; file to Veltrano support team</source>
        <translation>Lütfen &apos;_logs_to_send&apos; dosyasını Veltrano destek ekibine gönderin</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Otomatik indirme</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Your version is up to date</source>
        <translation>Sürümünüz güncel</translation>
    </message>
    <message>
        <source>Update download starts in </source>
        <translation>Güncellemenin indirilmesi şu kadar sonra başlıyor: </translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Lütfen bekleyin</translation>
    </message>
    <message>
        <source>New version has been downloaded. It will be installed after restart</source>
        <translation>Yeni sürüm indirildi. Yeniden başlatmanın ardından yüklenecek</translation>
    </message>
    <message>
        <source>Restart Now?</source>
        <translation>Şimdi yeniden başlatılsın mı?</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>İndiriliyor...</translation>
    </message>
    <message>
        <source>ERROR: download failed!</source>
        <translation>HATA: indirme başarısız oldu!</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Güncellemeyi indir</translation>
    </message>
    <message>
        <source>Please wait a few minutes until the update is downloaded.</source>
        <translation>Güncelleme indirilene kadar lütfen birkaç dakika bekleyin.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Farklı kaydet</translation>
    </message>
    <message>
        <source>The list could not be saved to %1.</source>
        <translation>Liste %1 konumuna kaydedilemedi.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Yeni bir sürüm mevcut</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>Yeni sürümü edinin</translation>
    </message>
    <message>
        <source>The update could not be installed.</source>
        <translation>Güncelleme yüklenemedi.</translation>
    </message>
    <message>
        <source>The update could not be installed when the program last closed.</source>
        <translation>Program en son kapatıldığında güncelleme yüklenemedi.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 videos failed</source>
        <translation>
            <numerusform>%1 videodan %n tanesi başarısız oldu</numerusform>
        </translation>
    </message>
    <message>
        <source>The proxy refused the user name or password. Check them in Options.</source>
        <translation>Proxy, kullanıcı adını veya parolayı reddetti. Seçenekler&apos;den kontrol edin.</translation>
    </message>
</context>
<context>
    <name>MainFormClass</name>
    <message>
        <source>Paste URL</source>
        <translation>URL yapıştır</translation>
    </message>
    <message>
        <source>Paste Watch Later list</source>
        <translation>Daha Sonra İzle listesini yapıştır</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Çıktı klasörünü aç</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>support</source>
        <translation>destek</translation>
    </message>
    <message>
        <source>Veltrano on Facebook</source>
        <translation>Facebook'ta Veltrano</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Güncelleme denetle</translation>
    </message>
    <message>
        <source>More free software</source>
        <translation>Daha fazla ücretsiz yazılım</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Sürdür</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>Tümünü duraklat</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>Tümünü sürdür</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Tümünü kaldır</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Geçmiş...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Geçmişi temizle</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Yapılandır...</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Otomatik indirme</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>Bitince bilgisayarı kapat</translation>
    </message>
    <message>
        <source>Change default output folder...</source>
        <translation>Varsayılan çıktı klasörünü değiştir...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Collect logs</source>
        <translation>Günlükleri topla</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>Open Output folder</source>
        <translation>Çıktı klasörünü aç</translation>
    </message>
    <message>
        <source>Open list...</source>
        <translation>Liste aç...</translation>
    </message>
    <message>
        <source>Save list...</source>
        <translation>Listeyi kaydet...</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Tümünü kaldır</translation>
    </message>
    <message>
        <source>Log report</source>
        <translation>Günlük raporu</translation>
    </message>
    <message>
        <source>Change default Output folder</source>
        <translation>Varsayılan çıktı klasörünü değiştir</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Hakkında...</translation>
    </message>
    <message>
        <source>Learn how to use</source>
        <translation>Nasıl kullanılır</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>İndirilenler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Output audio format</source>
        <translation>Çıktı ses biçimi</translation>
    </message>
    <message>
        <source>Select output preset</source>
        <translation>Çıktı ön ayarını seçin</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Lütfen bekleyin</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>İlerleme çubuğu</translation>
    </message>
    <message>
        <source>What's New</source>
        <translation>Yenilikler</translation>
    </message>
    <message>
        <source>Close update</source>
        <translation>Güncellemeyi kapat</translation>
    </message>
    <message>
        <source>Scroll area</source>
        <translation>Kaydırma alanı</translation>
    </message>
    <message>
        <source>Drop URL field</source>
        <translation>URL bırakma alanı</translation>
    </message>
    <message>
        <source>Drop URL here</source>
        <translation>URL'yi buraya bırakın</translation>
    </message>
    <message>
        <source>or Paste it from Clipboard</source>
        <translation>veya panodan yapıştırın</translation>
    </message>
</context>
<context>
    <name>OptimizationWait</name>
    <message>
        <source>Detecting optimal download speed. Please wait...</source>
        <translation>En uygun indirme hızı belirleniyor. Lütfen bekleyin...</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Select Folder</source>
        <translation>Klasör seçin</translation>
    </message>
    <message>
        <source>The name of this folder holds a line break. Please choose another folder.</source>
        <translation>Bu klasörün adında satır sonu var. Lütfen başka bir klasör seçin.</translation>
    </message>
    <message>
        <source>How to find a proxy server?</source>
        <translation>Proxy sunucusu nasıl bulunur?</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>Özgün YouTube başlığı</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Örnek</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Yazar</translation>
    </message>
    <message>
        <source>Default browser</source>
        <translation>Varsayılan tarayıcı</translation>
    </message>
    <message>
        <source>Most recent cookies</source>
        <translation>En yeni çerezler</translation>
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
        <translation>video</translation>
    </message>
    <message>
        <source>disk space</source>
        <translation>boş alan</translation>
    </message>
</context>
<context>
    <name>PlaylistViewItem</name>
    <message>
        <source>File title</source>
        <translation>Dosya başlığı</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Paste URL</source>
        <translation>URL yapıştır</translation>
    </message>
    <message>
        <source>See step by step guide</source>
        <translation>Adım adım kılavuza göz atın</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Oynatma listesi</translation>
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
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>SimplePListView</name>
    <message>
        <source>Playlist</source>
        <translation>Oynatma listesi</translation>
    </message>
</context>
<context>
    <name>SupportLanguages</name>
    <message>
        <source>English</source>
        <extracomment>Here you need to write how the name of your language is written in your language. Example: If you are a translator of German, you need to write Deutsch here (not Englisch).</extracomment>
        <translation>Türkçe</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableForm</name>
    <message>
        <source>Update is available</source>
        <translation>Bir güncelleme var</translation>
    </message>
    <message>
        <source>Handy tools for every day</source>
        <translation>Her gün için kullanışlı araçlar</translation>
    </message>
    <message>
        <source>New version is here!</source>
        <translation>Yeni sürüm çıktı!</translation>
    </message>
    <message>
        <source>Whats new</source>
        <translation>Yenilikler</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>Yeni sürümü edinin</translation>
    </message>
    <message>
        <source>Ask Later</source>
        <translation>Daha sonra sor</translation>
    </message>
</context>
<context>
    <name>options</name>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Çıktı</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dosya adı</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiketler</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Gelişmiş</translation>
    </message>
    <message>
        <source>Max items in a playlist:</source>
        <translation>Çalma listesinde en fazla öge:</translation>
    </message>
    <message>
        <source>Adaptive algorithm for better performance</source>
        <translation>Daha iyi performans için uyarlanır algoritma</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>Bağlantı sayısı:</translation>
    </message>
    <message>
        <source>Default video format:</source>
        <translation>Varsayılan video biçimi:</translation>
    </message>
    <message>
        <source>Set program language to:</source>
        <translation>Program dili:</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Güncellemeleri otomatik denetle</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Otomatik indirme</translation>
    </message>
    <message>
        <source>Enable downloading VP9 youtube video streams</source>
        <translation>YouTube VP9 video akışlarının indirilmesine izin ver</translation>
    </message>
    <message>
        <source>Auto-paste URLs from clipboard</source>
        <translation>URL'leri panodan otomatik yapıştır</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Çıktı klasörü</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gözat...</translation>
    </message>
    <message>
        <source>Always convert audio to MP3</source>
        <translation>Sesi her zaman MP3'e dönüştür</translation>
    </message>
    <message>
        <source>Convert video to maximize compatibility</source>
        <translation>Videoyu en iyi uyumluluk için dönüştür</translation>
    </message>
    <message>
        <source>Skip downloading if the file already exists</source>
        <translation>Dosya zaten varsa indirmeyi atla</translation>
    </message>
    <message>
        <source>Save video thumbnails</source>
        <translation>Video küçük resimlerini kaydet</translation>
    </message>
    <message>
        <source>Keep original YouTube files after conversion</source>
        <translation>Dönüştürmeden sonra özgün YouTube dosyalarını sakla</translation>
    </message>
    <message>
        <source>Max output file name length:</source>
        <translation>En fazla dosya adı uzunluğu:</translation>
    </message>
    <message>
        <source>Add output files to new iTunes playlist</source>
        <translation>Çıktı dosyalarını yeni bir iTunes listesine ekle</translation>
    </message>
    <message>
        <source>Overwrite if the file already exists</source>
        <translation>Dosya zaten varsa üzerine yaz</translation>
    </message>
    <message>
        <source>Create a new playlist folder</source>
        <translation>Çalma listesi için yeni klasör oluştur</translation>
    </message>
    <message>
        <source>Create M3U playlist</source>
        <translation>M3U çalma listesi oluştur</translation>
    </message>
    <message>
        <source>Download subtitles</source>
        <translation>Altyazıları indir</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Proxy yok</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Sistem proxy ayarlarını kullan</translation>
    </message>
    <message>
        <source>Manual proxy configuration</source>
        <translation>Elle proxy yapılandırması</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Bağlantı noktası</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Number of connections when working via proxy:</source>
        <translation>Proxy üzerinden bağlantı sayısı:</translation>
    </message>
    <message>
        <source>Show system proxy settings</source>
        <translation>Sistem proxy ayarlarını göster</translation>
    </message>
    <message>
        <source>Limit download to 3 threads if AVG Accelerator is detected</source>
        <translation>AVG Accelerator bulunursa indirmeyi 3 iş parçacığıyla sınırla</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>Sesleri aç</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>Bitince bilgisayarı kapat</translation>
    </message>
    <message>
        <source>Get cookies from</source>
        <translation>Çerezlerin alınacağı yer</translation>
    </message>
    <message>
        <source>Name prefix:</source>
        <translation>Ad ön eki:</translation>
    </message>
    <message>
        <source>Name format</source>
        <translation>Ad biçimi</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Numaralandırma</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>Özgün YouTube başlığı</translation>
    </message>
    <message>
        <source>Download date</source>
        <translation>İndirme tarihi</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>Yükleme tarihi</translation>
    </message>
    <message>
        <source>Author name</source>
        <translation>Yazar adı</translation>
    </message>
    <message>
        <source>Resolution standard</source>
        <translation>Çözünürlük standardı</translation>
    </message>
    <message>
        <source>Name postfix:</source>
        <translation>Ad son eki:</translation>
    </message>
    <message>
        <source>Separating char</source>
        <translation>Ayırıcı karakter</translation>
    </message>
    <message>
        <source>_ (underline)</source>
        <translation>_ (alt çizgi)</translation>
    </message>
    <message>
        <source>. (dot)</source>
        <translation>. (nokta)</translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation>, (virgül)</translation>
    </message>
    <message>
        <source>- (dash)</source>
        <translation>- (tire)</translation>
    </message>
    <message>
        <source>  (space)</source>
        <translation>  (boşluk)</translation>
    </message>
    <message>
        <source> ()</source>
        <translation> ()</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Tarih biçimi</translation>
    </message>
    <message>
        <source>Add separate numbering for every playlist</source>
        <translation>Her çalma listesi için ayrı numara</translation>
    </message>
    <message>
        <source>Reverse numbering</source>
        <translation>Ters numaralandırma</translation>
    </message>
    <message>
        <source>Replace ä, ö, ü with ae, oe, ue</source>
        <translation>ä, ö, ü yerine ae, oe, ue yaz</translation>
    </message>
    <message>
        <source>Autonumber tracks</source>
        <translation>Parçaları otomatik numaralandır</translation>
    </message>
    <message>
        <source>Use YouTube title</source>
        <translation>YouTube başlığını kullan</translation>
    </message>
    <message>
        <source>Add artwork</source>
        <translation>Kapak resmi ekle</translation>
    </message>
    <message>
        <source>Use current year as Year tag</source>
        <translation>Yıl etiketine bu yılı yaz</translation>
    </message>
    <message>
        <source>Default comment</source>
        <translation>Varsayılan yorum</translation>
    </message>
    <message>
        <source>Autocomplete tags if possible</source>
        <translation>Mümkünse etiketleri otomatik tamamla</translation>
    </message>
</context>
</TS>
