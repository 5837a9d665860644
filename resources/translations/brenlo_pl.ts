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
    <name>HintDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
    <name>QObject</name>
    <message>
        <source>Paste URL</source>
        <translation>Wklej adres URL</translation>
    </message>
    <message>
        <source>See step by step guide</source>
        <translation>Zobacz instrukcję krok po kroku</translation>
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
    <name>SupportLanguages</name>
    <message>
        <source>English</source>
        <extracomment>Here you need to write how the name of your language is written in your language. Example: If you are a translator of German, you need to write Deutsch here (not Englisch).</extracomment>
        <translation>Polski</translation>
    </message>
</context>
</TS>
