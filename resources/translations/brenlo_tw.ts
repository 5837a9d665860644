<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Simple tools for your video and music</source>
        <translation>為您的影片和音樂打造的簡單工具</translation>
    </message>
    <message>
        <source>Copyright © Quarnex. All rights reserved.</source>
        <translation>版權所有 © Quarnex。保留一切權利。</translation>
    </message>
    <message>
        <source>Follow us on social media</source>
        <translation>在社群媒體上追蹤我們</translation>
    </message>
    <message>
        <source>Follow us on social media:</source>
        <translation>在社群媒體上追蹤我們：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
</context>
<context>
    <name>CShutdownDialog</name>
    <message>
        <source>Hibernation</source>
        <translation>休眠</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>待命</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>重新啟動</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>關機</translation>
    </message>
    <message>
        <source>The system will enter a hibernation in %1 seconds.</source>
        <translation>系統將在 %1 秒後進入休眠。</translation>
    </message>
    <message>
        <source>The system will enter a standby in %1 seconds.</source>
        <translation>系統將在 %1 秒後進入待命狀態。</translation>
    </message>
    <message>
        <source>The system will shut down in %1 seconds.</source>
        <translation>系統將在 %1 秒後關機。</translation>
    </message>
    <message>
        <source>The system will reboot in %1 seconds.</source>
        <translation>系統將在 %1 秒後重新啟動。</translation>
    </message>
    <message>
        <source>Unknown action!</source>
        <translation>未知的動作！</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>OptimizationWait</name>
    <message>
        <source>Detecting optimal download speed. Please wait...</source>
        <translation>正在偵測最佳下載速度，請稍候...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Paste URL</source>
        <translation>貼上網址</translation>
    </message>
    <message>
        <source>See step by step guide</source>
        <translation>查看逐步指南</translation>
    </message>
</context>
<context>
    <name>ShutdownDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SupportLanguages</name>
    <message>
        <source>English</source>
        <extracomment>Here you need to write how the name of your language is written in your language. Example: If you are a translator of German, you need to write Deutsch here (not Englisch).</extracomment>
        <translation>繁體中文</translation>
    </message>
</context>
</TS>
