<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Simple tools for your video and music</source>
        <translation>Enkle værktøjer til din video og musik</translation>
    </message>
    <message>
        <source>Copyright © Quarnex. All rights reserved.</source>
        <translation>© Quarnex. Alle rettigheder forbeholdes.</translation>
    </message>
    <message>
        <source>Follow us on social media</source>
        <translation>Følg os på sociale medier</translation>
    </message>
    <message>
        <source>Follow us on social media:</source>
        <translation>Følg os på sociale medier:</translation>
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
        <translation>Dvale</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Genstart</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Nedlukning</translation>
    </message>
    <message>
        <source>The system will enter a hibernation in %1 seconds.</source>
        <translation>Systemet går i dvale om %1 sek.</translation>
    </message>
    <message>
        <source>The system will enter a standby in %1 seconds.</source>
        <translation>Systemet går på standby om %1 sek.</translation>
    </message>
    <message>
        <source>The system will shut down in %1 seconds.</source>
        <translation>Systemet lukker ned om %1 sek.</translation>
    </message>
    <message>
        <source>The system will reboot in %1 seconds.</source>
        <translation>Systemet genstarter om %1 sek.</translation>
    </message>
    <message>
        <source>Unknown action!</source>
        <translation>Ukendt handling!</translation>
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
        <translation>Finder den optimale downloadhastighed. Vent venligst...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Paste URL</source>
        <translation>Indsæt URL</translation>
    </message>
    <message>
        <source>See step by step guide</source>
        <translation>Se trin-for-trin-vejledningen</translation>
    </message>
</context>
<context>
    <name>ShutdownDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>SupportLanguages</name>
    <message>
        <source>English</source>
        <extracomment>Here you need to write how the name of your language is written in your language. Example: If you are a translator of German, you need to write Deutsch here (not Englisch).</extracomment>
        <translation>Dansk</translation>
    </message>
</context>
</TS>
