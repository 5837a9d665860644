<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Simple tools for your video and music</source>
        <translation>Egyszerű eszközök videóihoz és zenéihez</translation>
    </message>
    <message>
        <source>Copyright © Quarnex. All rights reserved.</source>
        <translation>Copyright © Quarnex. Minden jog fenntartva.</translation>
    </message>
    <message>
        <source>Follow us on social media</source>
        <translation>Kövessen minket a közösségi médiában</translation>
    </message>
    <message>
        <source>Follow us on social media:</source>
        <translation>Kövessen minket a közösségi médiában:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzió</translation>
    </message>
</context>
<context>
    <name>CShutdownDialog</name>
    <message>
        <source>Hibernation</source>
        <translation>Hibernálás</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Készenlét</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Újraindítás</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>The system will enter a hibernation in %1 seconds.</source>
        <translation>A rendszer %1 másodperc múlva hibernált állapotba lép.</translation>
    </message>
    <message>
        <source>The system will enter a standby in %1 seconds.</source>
        <translation>A rendszer %1 másodperc múlva készenléti állapotba lép.</translation>
    </message>
    <message>
        <source>The system will shut down in %1 seconds.</source>
        <translation>A rendszer %1 másodperc múlva leáll.</translation>
    </message>
    <message>
        <source>The system will reboot in %1 seconds.</source>
        <translation>A rendszer %1 másodperc múlva újraindul.</translation>
    </message>
    <message>
        <source>Unknown action!</source>
        <translation>Ismeretlen művelet!</translation>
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
        <translation>Az optimális letöltési sebesség meghatározása. Kérjük, várjon...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Paste URL</source>
        <translation>URL beillesztése</translation>
    </message>
    <message>
        <source>See step by step guide</source>
        <translation>Lépésenkénti útmutató megtekintése</translation>
    </message>
</context>
<context>
    <name>ShutdownDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>SupportLanguages</name>
    <message>
        <source>English</source>
        <extracomment>Here you need to write how the name of your language is written in your language. Example: If you are a translator of German, you need to write Deutsch here (not Englisch).</extracomment>
        <translation>Magyar</translation>
    </message>
</context>
</TS>
