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
        <translation>Optimale Download-Geschwindigkeit wird ermittelt. Bitte warten...</translation>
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
</context>
<context>
    <name>ShutdownDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
</TS>
