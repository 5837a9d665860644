<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Simple tools for your video and music</source>
        <translation>Jednoduché nástroje pre videá a hudbu</translation>
    </message>
    <message>
        <source>Copyright © Quarnex. All rights reserved.</source>
        <translation>Copyright © Quarnex. Všetky práva vyhradené.</translation>
    </message>
    <message>
        <source>Follow us on social media</source>
        <translation>Sledujte nás na sociálnych sieťach</translation>
    </message>
    <message>
        <source>Follow us on social media:</source>
        <translation>Sledujte nás na sociálnych sieťach:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzia</translation>
    </message>
</context>
<context>
    <name>CShutdownDialog</name>
    <message>
        <source>Hibernation</source>
        <translation>Hibernácia</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Režim spánku</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reštart</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Vypnutie</translation>
    </message>
    <message>
        <source>The system will enter a hibernation in %1 seconds.</source>
        <translation>Systém prejde do režimu hibernácie o %1 s.</translation>
    </message>
    <message>
        <source>The system will enter a standby in %1 seconds.</source>
        <translation>Systém prejde do režimu spánku o %1 s.</translation>
    </message>
    <message>
        <source>The system will shut down in %1 seconds.</source>
        <translation>Systém sa vypne o %1 s.</translation>
    </message>
    <message>
        <source>The system will reboot in %1 seconds.</source>
        <translation>Systém sa reštartuje o %1 s.</translation>
    </message>
    <message>
        <source>Unknown action!</source>
        <translation>Neznáma akcia!</translation>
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
        <translation>Zisťuje sa optimálna rýchlosť sťahovania. Čakajte, prosím...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Paste URL</source>
        <translation>Vložiť URL</translation>
    </message>
    <message>
        <source>See step by step guide</source>
        <translation>Pozrite si návod krok za krokom</translation>
    </message>
</context>
<context>
    <name>ShutdownDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>SupportLanguages</name>
    <message>
        <source>English</source>
        <extracomment>Here you need to write how the name of your language is written in your language. Example: If you are a translator of German, you need to write Deutsch here (not Englisch).</extracomment>
        <translation>Slovenčina</translation>
    </message>
</context>
</TS>
