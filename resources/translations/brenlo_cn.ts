<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Simple tools for your video and music</source>
        <translation>为您的视频和音乐打造的简单工具</translation>
    </message>
    <message>
        <source>Copyright © Quarnex. All rights reserved.</source>
        <translation>版权所有 © Quarnex。保留所有权利。</translation>
    </message>
    <message>
        <source>Follow us on social media</source>
        <translation>在社交媒体上关注我们</translation>
    </message>
    <message>
        <source>Follow us on social media:</source>
        <translation>在社交媒体上关注我们：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>待机</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>重新启动</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>The system will enter a hibernation in %1 seconds.</source>
        <translation>系统将在 %1 秒后进入休眠。</translation>
    </message>
    <message>
        <source>The system will enter a standby in %1 seconds.</source>
        <translation>系统将在 %1 秒后进入待机。</translation>
    </message>
    <message>
        <source>The system will shut down in %1 seconds.</source>
        <translation>系统将在 %1 秒后关机。</translation>
    </message>
    <message>
        <source>The system will reboot in %1 seconds.</source>
        <translation>系统将在 %1 秒后重新启动。</translation>
    </message>
    <message>
        <source>Unknown action!</source>
        <translation>未知操作！</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>OptimizationWait</name>
    <message>
        <source>Detecting optimal download speed. Please wait...</source>
        <translation>正在检测最佳下载速度，请稍候...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Paste URL</source>
        <translation>粘贴网址</translation>
    </message>
    <message>
        <source>See step by step guide</source>
        <translation>查看分步指南</translation>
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
        <translation>简体中文</translation>
    </message>
</context>
</TS>
