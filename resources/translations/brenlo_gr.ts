<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Simple tools for your video and music</source>
        <translation>Απλά εργαλεία για βίντεο και μουσική</translation>
    </message>
    <message>
        <source>Copyright © Quarnex. All rights reserved.</source>
        <translation>© Quarnex. Με επιφύλαξη παντός δικαιώματος.</translation>
    </message>
    <message>
        <source>Follow us on social media</source>
        <translation>Ακολουθήστε μας στα κοινωνικά δίκτυα</translation>
    </message>
    <message>
        <source>Follow us on social media:</source>
        <translation>Ακολουθήστε μας στα κοινωνικά δίκτυα:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Έκδοση</translation>
    </message>
</context>
<context>
    <name>CShutdownDialog</name>
    <message>
        <source>Hibernation</source>
        <translation>Αδρανοποίηση</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Αναμονή</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Επανεκκίνηση</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Τερματισμός</translation>
    </message>
    <message>
        <source>The system will enter a hibernation in %1 seconds.</source>
        <translation>Το σύστημα θα μεταβεί σε αδρανοποίηση σε %1 δευτ.</translation>
    </message>
    <message>
        <source>The system will enter a standby in %1 seconds.</source>
        <translation>Το σύστημα θα μεταβεί σε αναμονή σε %1 δευτ.</translation>
    </message>
    <message>
        <source>The system will shut down in %1 seconds.</source>
        <translation>Το σύστημα θα τερματιστεί σε %1 δευτ.</translation>
    </message>
    <message>
        <source>The system will reboot in %1 seconds.</source>
        <translation>Το σύστημα θα επανεκκινηθεί σε %1 δευτ.</translation>
    </message>
    <message>
        <source>Unknown action!</source>
        <translation>Άγνωστη ενέργεια!</translation>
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
        <translation>Εντοπισμός της βέλτιστης ταχύτητας λήψης. Περιμένετε...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Paste URL</source>
        <translation>Επικόλληση URL</translation>
    </message>
    <message>
        <source>See step by step guide</source>
        <translation>Δείτε τον οδηγό βήμα προς βήμα</translation>
    </message>
</context>
<context>
    <name>ShutdownDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>SupportLanguages</name>
    <message>
        <source>English</source>
        <extracomment>Here you need to write how the name of your language is written in your language. Example: If you are a translator of German, you need to write Deutsch here (not Englisch).</extracomment>
        <translation>Ελληνικά</translation>
    </message>
</context>
</TS>
