<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Simple tools for your video and music</source>
        <translation>Простые утилиты для видео и музыки</translation>
    </message>
    <message>
        <source>Copyright © Quarnex. All rights reserved.</source>
        <translation>Copyright © Quarnex. Все права защищены.</translation>
    </message>
    <message>
        <source>Follow us on social media</source>
        <translation>Следите за нами в социальных сетях</translation>
    </message>
    <message>
        <source>Follow us on social media:</source>
        <translation>Следите за нами в социальных сетях:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
</context>
<context>
    <name>CShutdownDialog</name>
    <message>
        <source>Hibernation</source>
        <translation>Гибернация</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Спящий режим</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Перезагрузка</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Завершение работы</translation>
    </message>
    <message>
        <source>The system will enter a hibernation in %1 seconds.</source>
        <translation>Система перейдёт в режим гибернации через %1 сек.</translation>
    </message>
    <message>
        <source>The system will enter a standby in %1 seconds.</source>
        <translation>Система перейдёт в спящий режим через %1 сек.</translation>
    </message>
    <message>
        <source>The system will shut down in %1 seconds.</source>
        <translation>Система завершит работу через %1 сек.</translation>
    </message>
    <message>
        <source>The system will reboot in %1 seconds.</source>
        <translation>Система будет перезагружена через %1 сек.</translation>
    </message>
    <message>
        <source>Unknown action!</source>
        <translation>Неизвестное действие!</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>OptimizationWait</name>
    <message>
        <source>Detecting optimal download speed. Please wait...</source>
        <translation>Определение оптимальной скорости загрузки. Пожалуйста, подождите...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Paste URL</source>
        <translation>Вставить URL</translation>
    </message>
    <message>
        <source>See step by step guide</source>
        <translation>Смотреть пошаговое руководство</translation>
    </message>
</context>
<context>
    <name>ShutdownDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>SupportLanguages</name>
    <message>
        <source>English</source>
        <extracomment>Here you need to write how the name of your language is written in your language. Example: If you are a translator of German, you need to write Deutsch here (not Englisch).</extracomment>
        <translation>Русский</translation>
    </message>
</context>
</TS>
