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
    <name>HintDialog</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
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
    <name>QObject</name>
    <message>
        <source>Paste URL</source>
        <translation>URL yapıştır</translation>
    </message>
    <message>
        <source>See step by step guide</source>
        <translation>Adım adım kılavuza göz atın</translation>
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
    <name>SupportLanguages</name>
    <message>
        <source>English</source>
        <extracomment>Here you need to write how the name of your language is written in your language. Example: If you are a translator of German, you need to write Deutsch here (not Englisch).</extracomment>
        <translation>Türkçe</translation>
    </message>
</context>
</TS>
