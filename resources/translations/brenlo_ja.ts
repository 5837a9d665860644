<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Simple tools for your video and music</source>
        <translation>動画と音楽のためのシンプルなツール</translation>
    </message>
    <message>
        <source>Copyright © Quarnex. All rights reserved.</source>
        <translation>Copyright © Quarnex. 無断転載を禁じます。</translation>
    </message>
    <message>
        <source>Follow us on social media</source>
        <translation>ソーシャルメディアでフォローしてください</translation>
    </message>
    <message>
        <source>Follow us on social media:</source>
        <translation>ソーシャルメディアでフォローしてください：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
</context>
<context>
    <name>CShutdownDialog</name>
    <message>
        <source>Hibernation</source>
        <translation>休止状態</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>スタンバイ</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>シャットダウン</translation>
    </message>
    <message>
        <source>The system will enter a hibernation in %1 seconds.</source>
        <translation>%1 秒後にシステムが休止状態になります。</translation>
    </message>
    <message>
        <source>The system will enter a standby in %1 seconds.</source>
        <translation>%1 秒後にシステムがスタンバイ状態になります。</translation>
    </message>
    <message>
        <source>The system will shut down in %1 seconds.</source>
        <translation>%1 秒後にシステムをシャットダウンします。</translation>
    </message>
    <message>
        <source>The system will reboot in %1 seconds.</source>
        <translation>%1 秒後にシステムを再起動します。</translation>
    </message>
    <message>
        <source>Unknown action!</source>
        <translation>不明な操作です！</translation>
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
        <translation>最適なダウンロード速度を検出しています。しばらくお待ちください...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Paste URL</source>
        <translation>URL を貼り付け</translation>
    </message>
    <message>
        <source>See step by step guide</source>
        <translation>ステップごとのガイドを見る</translation>
    </message>
</context>
<context>
    <name>ShutdownDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>SupportLanguages</name>
    <message>
        <source>English</source>
        <extracomment>Here you need to write how the name of your language is written in your language. Example: If you are a translator of German, you need to write Deutsch here (not Englisch).</extracomment>
        <translation>日本語</translation>
    </message>
</context>
</TS>
