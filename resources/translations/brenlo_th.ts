<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Simple tools for your video and music</source>
        <translation>เครื่องมือใช้งานง่ายสำหรับวิดีโอและเพลงของคุณ</translation>
    </message>
    <message>
        <source>Copyright © Quarnex. All rights reserved.</source>
        <translation>Copyright © Quarnex สงวนลิขสิทธิ์</translation>
    </message>
    <message>
        <source>Follow us on social media</source>
        <translation>ติดตามเราบนโซเชียลมีเดีย</translation>
    </message>
    <message>
        <source>Follow us on social media:</source>
        <translation>ติดตามเราบนโซเชียลมีเดีย:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>เวอร์ชัน</translation>
    </message>
</context>
<context>
    <name>CShutdownDialog</name>
    <message>
        <source>Hibernation</source>
        <translation>ไฮเบอร์เนต</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>สแตนด์บาย</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>รีสตาร์ท</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>ปิดเครื่อง</translation>
    </message>
    <message>
        <source>The system will enter a hibernation in %1 seconds.</source>
        <translation>ระบบจะเข้าสู่โหมดไฮเบอร์เนตใน %1 วินาที</translation>
    </message>
    <message>
        <source>The system will enter a standby in %1 seconds.</source>
        <translation>ระบบจะเข้าสู่โหมดสแตนด์บายใน %1 วินาที</translation>
    </message>
    <message>
        <source>The system will shut down in %1 seconds.</source>
        <translation>ระบบจะปิดเครื่องใน %1 วินาที</translation>
    </message>
    <message>
        <source>The system will reboot in %1 seconds.</source>
        <translation>ระบบจะรีสตาร์ทใน %1 วินาที</translation>
    </message>
    <message>
        <source>Unknown action!</source>
        <translation>ไม่รู้จักการดำเนินการนี้!</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>OptimizationWait</name>
    <message>
        <source>Detecting optimal download speed. Please wait...</source>
        <translation>กำลังตรวจหาความเร็วในการดาวน์โหลดที่เหมาะสม โปรดรอสักครู่...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Paste URL</source>
        <translation>วาง URL</translation>
    </message>
    <message>
        <source>See step by step guide</source>
        <translation>ดูคำแนะนำทีละขั้นตอน</translation>
    </message>
</context>
<context>
    <name>ShutdownDialog</name>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>SupportLanguages</name>
    <message>
        <source>English</source>
        <extracomment>Here you need to write how the name of your language is written in your language. Example: If you are a translator of German, you need to write Deutsch here (not Englisch).</extracomment>
        <translation>ไทย</translation>
    </message>
</context>
</TS>
