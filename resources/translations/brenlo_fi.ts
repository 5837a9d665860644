<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Simple tools for your video and music</source>
        <translation>Helppoja työkaluja videoille ja musiikille</translation>
    </message>
    <message>
        <source>Copyright © Quarnex. All rights reserved.</source>
        <translation>© Quarnex. Kaikki oikeudet pidätetään.</translation>
    </message>
    <message>
        <source>Follow us on social media</source>
        <translation>Seuraa meitä sosiaalisessa mediassa</translation>
    </message>
    <message>
        <source>Follow us on social media:</source>
        <translation>Seuraa meitä sosiaalisessa mediassa:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versio</translation>
    </message>
</context>
<context>
    <name>CShutdownDialog</name>
    <message>
        <source>Hibernation</source>
        <translation>Horrostila</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Lepotila</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Uudelleenkäynnistys</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Sammutus</translation>
    </message>
    <message>
        <source>The system will enter a hibernation in %1 seconds.</source>
        <translation>Järjestelmä siirtyy horrostilaan %1 sekunnin kuluttua.</translation>
    </message>
    <message>
        <source>The system will enter a standby in %1 seconds.</source>
        <translation>Järjestelmä siirtyy lepotilaan %1 sekunnin kuluttua.</translation>
    </message>
    <message>
        <source>The system will shut down in %1 seconds.</source>
        <translation>Järjestelmä sammuu %1 sekunnin kuluttua.</translation>
    </message>
    <message>
        <source>The system will reboot in %1 seconds.</source>
        <translation>Järjestelmä käynnistyy uudelleen %1 sekunnin kuluttua.</translation>
    </message>
    <message>
        <source>Unknown action!</source>
        <translation>Tuntematon toiminto!</translation>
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
        <translation>Selvitetään optimaalista latausnopeutta. Odota hetki...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Paste URL</source>
        <translation>Liitä URL-osoite</translation>
    </message>
    <message>
        <source>See step by step guide</source>
        <translation>Katso vaiheittainen opas</translation>
    </message>
</context>
<context>
    <name>ShutdownDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>SupportLanguages</name>
    <message>
        <source>English</source>
        <extracomment>Here you need to write how the name of your language is written in your language. Example: If you are a translator of German, you need to write Deutsch here (not Englisch).</extracomment>
        <translation>Suomi</translation>
    </message>
</context>
</TS>
