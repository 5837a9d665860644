<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Simple tools for your video and music</source>
        <translation>Eenvoudige tools voor video en muziek</translation>
    </message>
    <message>
        <source>Copyright © Quarnex. All rights reserved.</source>
        <translation>© Quarnex. Alle rechten voorbehouden.</translation>
    </message>
    <message>
        <source>Follow us on social media</source>
        <translation>Volg ons op sociale media</translation>
    </message>
    <message>
        <source>Follow us on social media:</source>
        <translation>Volg ons op sociale media:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
</context>
<context>
    <name>CShutdownDialog</name>
    <message>
        <source>Hibernation</source>
        <translation>Sluimerstand</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Stand-by</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Opnieuw opstarten</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>The system will enter a hibernation in %1 seconds.</source>
        <translation>Het systeem gaat over %1 s in de sluimerstand.</translation>
    </message>
    <message>
        <source>The system will enter a standby in %1 seconds.</source>
        <translation>Het systeem gaat over %1 s in stand-by.</translation>
    </message>
    <message>
        <source>The system will shut down in %1 seconds.</source>
        <translation>Het systeem wordt over %1 s afgesloten.</translation>
    </message>
    <message>
        <source>The system will reboot in %1 seconds.</source>
        <translation>Het systeem wordt over %1 s opnieuw opgestart.</translation>
    </message>
    <message>
        <source>Unknown action!</source>
        <translation>Onbekende actie!</translation>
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
        <translation>Optimale downloadsnelheid bepalen. Even geduld...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Paste URL</source>
        <translation>URL plakken</translation>
    </message>
    <message>
        <source>See step by step guide</source>
        <translation>Bekijk de stapsgewijze handleiding</translation>
    </message>
</context>
<context>
    <name>ShutdownDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>SupportLanguages</name>
    <message>
        <source>English</source>
        <extracomment>Here you need to write how the name of your language is written in your language. Example: If you are a translator of German, you need to write Deutsch here (not Englisch).</extracomment>
        <translation>Nederlands</translation>
    </message>
</context>
</TS>
