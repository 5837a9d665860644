<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN" sourcelanguage="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Simple tools for your video and music</source>
        <translation>Công cụ đơn giản cho video và âm nhạc</translation>
    </message>
    <message>
        <source>Copyright © Quarnex. All rights reserved.</source>
        <translation>Bản quyền © Quarnex. Mọi quyền được bảo lưu.</translation>
    </message>
    <message>
        <source>Follow us on social media</source>
        <translation>Theo dõi chúng tôi trên mạng xã hội</translation>
    </message>
    <message>
        <source>Follow us on social media:</source>
        <translation>Theo dõi chúng tôi trên mạng xã hội:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Phiên bản</translation>
    </message>
</context>
<context>
    <name>CShutdownDialog</name>
    <message>
        <source>Hibernation</source>
        <translation>Ngủ đông</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Chế độ chờ</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Khởi động lại</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Tắt máy</translation>
    </message>
    <message>
        <source>The system will enter a hibernation in %1 seconds.</source>
        <translation>Hệ thống sẽ chuyển sang chế độ ngủ đông sau %1 giây.</translation>
    </message>
    <message>
        <source>The system will enter a standby in %1 seconds.</source>
        <translation>Hệ thống sẽ chuyển sang chế độ chờ sau %1 giây.</translation>
    </message>
    <message>
        <source>The system will shut down in %1 seconds.</source>
        <translation>Hệ thống sẽ tắt sau %1 giây.</translation>
    </message>
    <message>
        <source>The system will reboot in %1 seconds.</source>
        <translation>Hệ thống sẽ khởi động lại sau %1 giây.</translation>
    </message>
    <message>
        <source>Unknown action!</source>
        <translation>Thao tác không xác định!</translation>
    </message>
</context>
<context>
    <name>HintDialog</name>
    <message>
        <source>OK</source>
        <translation>Đồng ý</translation>
    </message>
</context>
<context>
    <name>OptimizationWait</name>
    <message>
        <source>Detecting optimal download speed. Please wait...</source>
        <translation>Đang xác định tốc độ tải xuống tối ưu. Vui lòng chờ...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Paste URL</source>
        <translation>Dán URL</translation>
    </message>
    <message>
        <source>See step by step guide</source>
        <translation>Xem hướng dẫn từng bước</translation>
    </message>
</context>
<context>
    <name>ShutdownDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>SupportLanguages</name>
    <message>
        <source>English</source>
        <extracomment>Here you need to write how the name of your language is written in your language. Example: If you are a translator of German, you need to write Deutsch here (not Englisch).</extracomment>
        <translation>Tiếng Việt</translation>
    </message>
</context>
</TS>
