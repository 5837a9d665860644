<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl_SI" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Simple tools for your video and music</source>
        <translation>Preprosta orodja za video in glasbo</translation>
    </message>
    <message>
        <source>Copyright © Quarnex. All rights reserved.</source>
        <translation>Copyright © Quarnex. Vse pravice pridržane.</translation>
    </message>
    <message>
        <source>Follow us on social media</source>
        <translation>Spremljajte nas na družbenih omrežjih</translation>
    </message>
    <message>
        <source>Follow us on social media:</source>
        <translation>Spremljajte nas na družbenih omrežjih:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Različica</translation>
    </message>
</context>
<context>
    <name>CShutdownDialog</name>
    <message>
        <source>Hibernation</source>
        <translation>Mirovanje</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Stanje pripravljenosti</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Ponovni zagon</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Zaustavitev</translation>
    </message>
    <message>
        <source>The system will enter a hibernation in %1 seconds.</source>
        <translation>Sistem bo čez %1 s prešel v mirovanje.</translation>
    </message>
    <message>
        <source>The system will enter a standby in %1 seconds.</source>
        <translation>Sistem bo čez %1 s prešel v stanje pripravljenosti.</translation>
    </message>
    <message>
        <source>The system will shut down in %1 seconds.</source>
        <translation>Sistem se bo čez %1 s zaustavil.</translation>
    </message>
    <message>
        <source>The system will reboot in %1 seconds.</source>
        <translation>Sistem se bo čez %1 s znova zagnal.</translation>
    </message>
    <message>
        <source>Unknown action!</source>
        <translation>Neznano dejanje!</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
</context>
<context>
    <name>OptimizationWait</name>
    <message>
        <source>Detecting optimal download speed. Please wait...</source>
        <translation>Ugotavljanje optimalne hitrosti prenosa. Počakajte ...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Paste URL</source>
        <translation>Prilepi URL</translation>
    </message>
    <message>
        <source>See step by step guide</source>
        <translation>Oglejte si vodnik po korakih</translation>
    </message>
</context>
<context>
    <name>ShutdownDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>SupportLanguages</name>
    <message>
        <source>English</source>
        <extracomment>Here you need to write how the name of your language is written in your language. Example: If you are a translator of German, you need to write Deutsch here (not Englisch).</extracomment>
        <translation>Slovenščina</translation>
    </message>
</context>
</TS>
