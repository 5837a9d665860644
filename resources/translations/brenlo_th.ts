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
    <name>AdvertisementBaner</name>
    <message>
        <source>Ads from partners</source>
        <translation>โฆษณาจากพันธมิตร</translation>
    </message>
</context>
<context>
    <name>CAppCtxMenu</name>
    <message>
        <source>Copy title</source>
        <translation>คัดลอกชื่อเรื่อง</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>คัดลอก URL</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>เปิดในเบราว์เซอร์</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>เรียงตาม</translation>
    </message>
    <message>
        <source>Original order</source>
        <translation>ลำดับเดิม</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>ชื่อเรื่อง</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>ความยาว</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>ขนาด</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>วันที่อัปโหลด</translation>
    </message>
    <message>
        <source>Re-download</source>
        <translation>ดาวน์โหลดอีกครั้ง</translation>
    </message>
    <message>
        <source>Re-download failed videos only</source>
        <translation>ดาวน์โหลดเฉพาะวิดีโอที่ล้มเหลวอีกครั้ง</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>ลบทั้งหมด</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>วาง URL</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>เปิดโฟลเดอร์ปลายทาง</translation>
    </message>
    <message>
        <source>Save current list...</source>
        <translation>บันทึกรายการปัจจุบัน...</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
    <message>
        <source>Select filtered</source>
        <translation>เลือกรายการที่กรอง</translation>
    </message>
    <message>
        <source>Select undownloaded</source>
        <translation>เลือกรายการที่ยังไม่ได้ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>ไม่เลือกเลย</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>สลับการเลือก</translation>
    </message>
</context>
<context>
    <name>CDownloadUpdateDialog</name>
    <message>
        <source>Program update</source>
        <translation>อัปเดตโปรแกรม</translation>
    </message>
    <message>
        <source>Cannot check new version. The application will be closed</source>
        <translation>ไม่สามารถตรวจสอบเวอร์ชันใหม่ได้ แอปพลิเคชันจะปิดลง</translation>
    </message>
</context>
<context>
    <name>CListViewItem</name>
    <message>
        <source>file</source>
        <translation>ไฟล์</translation>
    </message>
    <message>
        <source>Video is not available</source>
        <translation>วิดีโอไม่พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>This video is not available</source>
        <translation>วิดีโอนี้ไม่พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>File title</source>
        <translation>ชื่อไฟล์</translation>
    </message>
    <message>
        <source>Open video on YouTube</source>
        <translation>เปิดวิดีโอบน YouTube</translation>
    </message>
    <message>
        <source>Download entire channel</source>
        <translation>ดาวน์โหลดทั้งช่อง</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>แถบความคืบหน้า</translation>
    </message>
    <message>
        <source>Download progress bar</source>
        <translation>แถบความคืบหน้าการดาวน์โหลด</translation>
    </message>
    <message>
        <source>Show downloaded file in folder</source>
        <translation>แสดงไฟล์ที่ดาวน์โหลดในโฟลเดอร์</translation>
    </message>
    <message>
        <source>Play downloaded file</source>
        <translation>เล่นไฟล์ที่ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Download file</source>
        <translation>ดาวน์โหลดไฟล์</translation>
    </message>
    <message>
        <source>Pause item</source>
        <translation>หยุดรายการชั่วคราว</translation>
    </message>
    <message>
        <source>Remove item</source>
        <translation>ลบรายการ</translation>
    </message>
    <message>
        <source>Video downloading error</source>
        <translation>เกิดข้อผิดพลาดในการดาวน์โหลดวิดีโอ</translation>
    </message>
    <message>
        <source>Enqueued</source>
        <translation>อยู่ในคิว</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>รูปแบบเริ่มต้น</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>กำลังแปลง</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>กำลังดาวน์โหลด</translation>
    </message>
    <message>
        <source>Download entire playlist</source>
        <translation>ดาวน์โหลดทั้งเพลย์ลิสต์</translation>
    </message>
    <message>
        <source>Set default format</source>
        <translation>ตั้งรูปแบบเริ่มต้น</translation>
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
    <name>Dialog</name>
    <message>
        <source>Playlist</source>
        <translation>เพลย์ลิสต์</translation>
    </message>
    <message>
        <source>Desired quality</source>
        <translation>คุณภาพที่ต้องการ</translation>
    </message>
    <message>
        <source>Youtube video quality</source>
        <translation>คุณภาพวิดีโอ YouTube</translation>
    </message>
    <message>
        <source>Search downloads</source>
        <translation>ค้นหาดาวน์โหลด</translation>
    </message>
    <message>
        <source>Close playlist window</source>
        <translation>ปิดหน้าต่างเพลย์ลิสต์</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>DownloadUpdateDialog</name>
    <message>
        <source>Please wait a bit while the update is being downloaded.</source>
        <translation>โปรดรอสักครู่ขณะกำลังดาวน์โหลดอัปเดต</translation>
    </message>
    <message>
        <source>Updating:</source>
        <translation>กำลังอัปเดต:</translation>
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
    <name>MainForm</name>
    <message>
        <source>Copy %1 link and paste it here</source>
        <translation>คัดลอกลิงก์ %1 แล้ววางที่นี่</translation>
    </message>
    <message>
        <source>Choose Output Folder</source>
        <translation>เลือกโฟลเดอร์ผลลัพธ์</translation>
    </message>
    <message>
        <source>is already in the list. Download it again?</source>
        <translation>มีอยู่ในรายการแล้ว ต้องการดาวน์โหลดอีกครั้งหรือไม่</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>This video may be part of a playlist. Would you like to try to download the whole playlist?</source>
        <translation>วิดีโอนี้อาจเป็นส่วนหนึ่งของเพลย์ลิสต์ ต้องการลองดาวน์โหลดทั้งเพลย์ลิสต์หรือไม่</translation>
    </message>
    <message>
        <source>No video link to download</source>
        <translation>ไม่มีลิงก์วิดีโอให้ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Copy YouTube link from the browser and click Paste</source>
        <translation>คัดลอกลิงก์ YouTube จากเบราว์เซอร์ แล้วคลิก วาง</translation>
    </message>
    <message>
        <source>No valid URL in the Clipboard:</source>
        <translation>ไม่มี URL ที่ใช้ได้ในคลิปบอร์ด:</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>เปิดรายการ</translation>
    </message>
    <message>
        <source>No video in the download list</source>
        <translation>ไม่มีวิดีโอในรายการดาวน์โหลด</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>วาง URL</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Download URL</source>
        <translation>ดาวน์โหลด URL</translation>
    </message>
    <message>
        <source>An error occurred: </source>
        <translation>เกิดข้อผิดพลาด: </translation>
    </message>
    <message>
        <source>Module not found</source>
        <translation>ไม่พบโมดูล</translation>
    </message>
    <message>
        <source>Cannot open output file</source>
        <translation>ไม่สามารถเปิดไฟล์เอาต์พุตได้</translation>
    </message>
    <message>
        <source>Could not get video info</source>
        <translation>ไม่สามารถรับข้อมูลวิดีโอได้</translation>
    </message>
    <message>
        <source>YouTube login is required</source>
        <translation>ต้องลงชื่อเข้าใช้ YouTube</translation>
    </message>
    <message>
        <source>The video is unavailable</source>
        <translation>วิดีโอไม่พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>Video is not available in your country</source>
        <translation>วิดีโอไม่พร้อมใช้งานในประเทศของคุณ</translation>
    </message>
    <message>
        <source>Video is no longer available</source>
        <translation>วิดีโอไม่พร้อมใช้งานอีกต่อไป</translation>
    </message>
    <message>
        <source>Restricted content. Verify your age in the browser.</source>
        <translation>เนื้อหาถูกจำกัด โปรดยืนยันอายุของคุณในเบราว์เซอร์</translation>
    </message>
    <message>
        <source>RTMP protocol is not supported</source>
        <translation>ไม่รองรับโปรโตคอล RTMP</translation>
    </message>
    <message>
        <source>Unsupported URL</source>
        <translation>ไม่รองรับ URL นี้</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>ข้อผิดพลาดภายใน</translation>
    </message>
    <message>
        <source>Couldn't resolve proxy</source>
        <translation>ไม่สามารถระบุพร็อกซีได้</translation>
    </message>
    <message>
        <source>Couldn't resolve host name</source>
        <translation>ไม่สามารถระบุชื่อโฮสต์ได้</translation>
    </message>
    <message>
        <source>%1 was not found. Choose another browser for cookies in Options.</source>
        <translation>ไม่พบ %1 โปรดเลือกเบราว์เซอร์อื่นสำหรับคุกกี้ในตัวเลือก</translation>
    </message>
    <message>
        <source>No browser with cookies was found. Choose another source in Options.</source>
        <translation>ไม่พบเบราว์เซอร์ที่มีคุกกี้ โปรดเลือกแหล่งอื่นในตัวเลือก</translation>
    </message>
    <message>
        <source>Wrong username or password. Paste the URL again to sign in.</source>
        <translation>ชื่อผู้ใช้หรือรหัสผ่านไม่ถูกต้อง วาง URL อีกครั้งเพื่อลงชื่อเข้าใช้</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>The current set of tasks is about %1;</source>
        <translation>งานปัจจุบันมีขนาดประมาณ %1;</translation>
    </message>
    <message>
        <source>There is not enough free space on target drive (%2) at the moment.</source>
        <translation>ขณะนี้ไดรฟ์ปลายทาง (%2) มีพื้นที่ว่างไม่เพียงพอ</translation>
    </message>
    <message>
        <source>Try to unselect/remove some downloads or cleanup the target drive.</source>
        <translation>ยกเลิกการเลือกหรือลบการดาวน์โหลดบางรายการ หรือล้างพื้นที่ในไดรฟ์ปลายทาง</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1.</source>
        <translation>ไม่สามารถบันทึกการตั้งค่าไปยัง %1 ได้</translation>
    </message>
    <message>
        <source>Changes to the settings will be lost when the program closes.</source>
        <translation>การเปลี่ยนแปลงการตั้งค่าจะสูญหายเมื่อปิดโปรแกรม</translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation>ข้อผิดพลาดในการแปลง</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>แปลงเป็น</translation>
    </message>
    <message>
        <source>Original quality</source>
        <translation>คุณภาพต้นฉบับ</translation>
    </message>
    <message>
        <source>Lame Insane quality 320 Kbps</source>
        <translation>คุณภาพ Lame Insane 320 Kbps</translation>
    </message>
    <message>
        <source>Lame Extreme quality (~240 kb/s)</source>
        <translation>คุณภาพ Lame Extreme (~240 kb/s)</translation>
    </message>
    <message>
        <source>Standard quality</source>
        <translation>คุณภาพมาตรฐาน</translation>
    </message>
    <message>
        <source>Economy (smaller file)</source>
        <translation>ประหยัด (ไฟล์เล็กลง)</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>ไม่สูญเสียคุณภาพ</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>คุณภาพสูง</translation>
    </message>
    <message>
        <source>Highest quality (500 kb/s)</source>
        <translation>คุณภาพสูงสุด (500 kb/s)</translation>
    </message>
    <message>
        <source>128 kb/s for legacy devices</source>
        <translation>128 kb/s สำหรับอุปกรณ์รุ่นเก่า</translation>
    </message>
    <message>
        <source>Audio book</source>
        <translation>หนังสือเสียง</translation>
    </message>
    <message>
        <source>Audio book (small file)</source>
        <translation>หนังสือเสียง (ไฟล์เล็ก)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ไฟล์</translation>
    </message>
    <message>
        <source>Change %1 account</source>
        <translation>เปลี่ยนบัญชี %1</translation>
    </message>
    <message>
        <source>Please send &apos;_logs_to_send&apos; file to Veltrano support team</source>
        <translation>โปรดส่งไฟล์ &apos;_logs_to_send&apos; ให้ทีมสนับสนุนของ Veltrano</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>ดาวน์โหลดอัตโนมัติ</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>ตรวจหาการอัปเดต</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Your version is up to date</source>
        <translation>เวอร์ชันของคุณเป็นเวอร์ชันล่าสุดแล้ว</translation>
    </message>
    <message>
        <source>Update download starts in </source>
        <translation>จะเริ่มดาวน์โหลดอัปเดตใน </translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>โปรดรอสักครู่</translation>
    </message>
    <message>
        <source>New version has been downloaded. It will be installed after restart</source>
        <translation>ดาวน์โหลดเวอร์ชันใหม่แล้ว จะติดตั้งหลังจากรีสตาร์ท</translation>
    </message>
    <message>
        <source>Restart Now?</source>
        <translation>รีสตาร์ทตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>กำลังดาวน์โหลด...</translation>
    </message>
    <message>
        <source>ERROR: download failed!</source>
        <translation>ข้อผิดพลาด: ดาวน์โหลดไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>ดาวน์โหลดอัปเดต</translation>
    </message>
    <message>
        <source>Please wait a few minutes until the update is downloaded.</source>
        <translation>โปรดรอสักครู่จนกว่าจะดาวน์โหลดอัปเดตเสร็จ</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>บันทึกเป็น</translation>
    </message>
    <message>
        <source>The list could not be saved to %1.</source>
        <translation>ไม่สามารถบันทึกรายการไปยัง %1 ได้</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>มีเวอร์ชันใหม่พร้อมให้ใช้งาน</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>รับเวอร์ชันใหม่</translation>
    </message>
    <message>
        <source>The update could not be installed.</source>
        <translation>ไม่สามารถติดตั้งการอัปเดตได้</translation>
    </message>
    <message>
        <source>The update could not be installed when the program last closed.</source>
        <translation>ไม่สามารถติดตั้งการอัปเดตได้เมื่อปิดโปรแกรมครั้งล่าสุด</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 videos failed</source>
        <translation>
            <numerusform>ล้มเหลว %n จาก %1 วิดีโอ</numerusform>
        </translation>
    </message>
    <message>
        <source>The proxy refused the user name or password. Check them in Options.</source>
        <translation>พร็อกซีปฏิเสธชื่อผู้ใช้หรือรหัสผ่าน โปรดตรวจสอบในตัวเลือก</translation>
    </message>
</context>
<context>
    <name>MainFormClass</name>
    <message>
        <source>Paste URL</source>
        <translation>วาง URL</translation>
    </message>
    <message>
        <source>Paste Watch Later list</source>
        <translation>วางรายการดูภายหลัง</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>เปิดโฟลเดอร์ผลลัพธ์</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>support</source>
        <translation>ฝ่ายสนับสนุน</translation>
    </message>
    <message>
        <source>Veltrano on Facebook</source>
        <translation>Veltrano บน Facebook</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>ตรวจหาการอัปเดต</translation>
    </message>
    <message>
        <source>More free software</source>
        <translation>ซอฟต์แวร์ฟรีเพิ่มเติม</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>ทำต่อ</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>หยุดทั้งหมดชั่วคราว</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>ทำต่อทั้งหมด</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>ลบทั้งหมด</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>ประวัติ...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>ล้างประวัติ</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>กำหนดค่า...</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>ดาวน์โหลดอัตโนมัติ</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>ปิดคอมพิวเตอร์เมื่อเสร็จ</translation>
    </message>
    <message>
        <source>Change default output folder...</source>
        <translation>เปลี่ยนโฟลเดอร์ผลลัพธ์เริ่มต้น...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>ตัวเลือก</translation>
    </message>
    <message>
        <source>Collect logs</source>
        <translation>รวบรวมบันทึก</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>ตรวจหาการอัปเดต</translation>
    </message>
    <message>
        <source>Open Output folder</source>
        <translation>เปิดโฟลเดอร์ผลลัพธ์</translation>
    </message>
    <message>
        <source>Open list...</source>
        <translation>เปิดรายการ...</translation>
    </message>
    <message>
        <source>Save list...</source>
        <translation>บันทึกรายการ...</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>ลบทั้งหมด</translation>
    </message>
    <message>
        <source>Log report</source>
        <translation>รายงานบันทึก</translation>
    </message>
    <message>
        <source>Change default Output folder</source>
        <translation>เปลี่ยนโฟลเดอร์ผลลัพธ์เริ่มต้น</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>เกี่ยวกับ...</translation>
    </message>
    <message>
        <source>Learn how to use</source>
        <translation>วิธีใช้งาน</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>วิธีใช้</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>เครื่องมือ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>วาง</translation>
    </message>
    <message>
        <source>Output audio format</source>
        <translation>รูปแบบเสียงผลลัพธ์</translation>
    </message>
    <message>
        <source>Select output preset</source>
        <translation>เลือกค่าที่ตั้งไว้ของผลลัพธ์</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>โปรดรอสักครู่</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>แถบความคืบหน้า</translation>
    </message>
    <message>
        <source>What's New</source>
        <translation>มีอะไรใหม่</translation>
    </message>
    <message>
        <source>Close update</source>
        <translation>ปิดการอัปเดต</translation>
    </message>
    <message>
        <source>Scroll area</source>
        <translation>พื้นที่เลื่อน</translation>
    </message>
    <message>
        <source>Drop URL field</source>
        <translation>ช่องสำหรับวาง URL</translation>
    </message>
    <message>
        <source>Drop URL here</source>
        <translation>วาง URL ที่นี่</translation>
    </message>
    <message>
        <source>or Paste it from Clipboard</source>
        <translation>หรือวางจากคลิปบอร์ด</translation>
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
    <name>Options</name>
    <message>
        <source>Select Folder</source>
        <translation>เลือกโฟลเดอร์</translation>
    </message>
    <message>
        <source>The name of this folder holds a line break. Please choose another folder.</source>
        <translation>ชื่อโฟลเดอร์นี้มีการขึ้นบรรทัดใหม่ โปรดเลือกโฟลเดอร์อื่น</translation>
    </message>
    <message>
        <source>How to find a proxy server?</source>
        <translation>จะหาพร็อกซีเซิร์ฟเวอร์ได้อย่างไร?</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>ชื่อเดิมบน YouTube</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>ตัวอย่าง</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>ผู้สร้าง</translation>
    </message>
    <message>
        <source>Default browser</source>
        <translation>เบราว์เซอร์เริ่มต้น</translation>
    </message>
    <message>
        <source>Most recent cookies</source>
        <translation>คุกกี้ล่าสุด</translation>
    </message>
</context>
<context>
    <name>PlaylistForm</name>
    <message>
        <source>of</source>
        <translation>จาก</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>วิดีโอ</translation>
    </message>
    <message>
        <source>disk space</source>
        <translation>พื้นที่ว่าง</translation>
    </message>
</context>
<context>
    <name>PlaylistViewItem</name>
    <message>
        <source>File title</source>
        <translation>ชื่อไฟล์</translation>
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
    <message>
        <source>Playlist</source>
        <translation>เพลย์ลิสต์</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>วิดีโอ</translation>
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
    <name>SimplePListView</name>
    <message>
        <source>Playlist</source>
        <translation>เพลย์ลิสต์</translation>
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
<context>
    <name>UpdateAvailableForm</name>
    <message>
        <source>Update is available</source>
        <translation>มีอัปเดตใหม่</translation>
    </message>
    <message>
        <source>Handy tools for every day</source>
        <translation>เครื่องมือที่ใช้สะดวกในทุกวัน</translation>
    </message>
    <message>
        <source>New version is here!</source>
        <translation>เวอร์ชันใหม่มาแล้ว!</translation>
    </message>
    <message>
        <source>Whats new</source>
        <translation>มีอะไรใหม่</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>รับเวอร์ชันใหม่</translation>
    </message>
    <message>
        <source>Ask Later</source>
        <translation>ถามภายหลัง</translation>
    </message>
</context>
<context>
    <name>options</name>
    <message>
        <source>Options</source>
        <translation>ตัวเลือก</translation>
    </message>
    <message>
        <source>General</source>
        <translation>ทั่วไป</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>เอาต์พุต</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>ชื่อไฟล์</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>แท็ก</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>เครือข่าย</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>ขั้นสูง</translation>
    </message>
    <message>
        <source>Max items in a playlist:</source>
        <translation>จำนวนรายการสูงสุดในเพลย์ลิสต์:</translation>
    </message>
    <message>
        <source>Adaptive algorithm for better performance</source>
        <translation>อัลกอริทึมปรับตัวเพื่อประสิทธิภาพที่ดีขึ้น</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>จำนวนการเชื่อมต่อ:</translation>
    </message>
    <message>
        <source>Default video format:</source>
        <translation>รูปแบบวิดีโอเริ่มต้น:</translation>
    </message>
    <message>
        <source>Set program language to:</source>
        <translation>ภาษาของโปรแกรม:</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>ตรวจหาอัปเดตโดยอัตโนมัติ</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>ดาวน์โหลดอัตโนมัติ</translation>
    </message>
    <message>
        <source>Enable downloading VP9 youtube video streams</source>
        <translation>อนุญาตให้ดาวน์โหลดสตรีมวิดีโอ VP9 จาก YouTube</translation>
    </message>
    <message>
        <source>Auto-paste URLs from clipboard</source>
        <translation>วาง URL จากคลิปบอร์ดโดยอัตโนมัติ</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>โฟลเดอร์เอาต์พุต</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>เรียกดู...</translation>
    </message>
    <message>
        <source>Always convert audio to MP3</source>
        <translation>แปลงเสียงเป็น MP3 เสมอ</translation>
    </message>
    <message>
        <source>Convert video to maximize compatibility</source>
        <translation>แปลงวิดีโอให้เข้ากันได้มากที่สุด</translation>
    </message>
    <message>
        <source>Skip downloading if the file already exists</source>
        <translation>ข้ามการดาวน์โหลดหากมีไฟล์อยู่แล้ว</translation>
    </message>
    <message>
        <source>Save video thumbnails</source>
        <translation>บันทึกภาพขนาดย่อของวิดีโอ</translation>
    </message>
    <message>
        <source>Keep original YouTube files after conversion</source>
        <translation>เก็บไฟล์ YouTube ต้นฉบับไว้หลังการแปลง</translation>
    </message>
    <message>
        <source>Max output file name length:</source>
        <translation>ความยาวชื่อไฟล์สูงสุด:</translation>
    </message>
    <message>
        <source>Add output files to new iTunes playlist</source>
        <translation>เพิ่มไฟล์ลงในเพลย์ลิสต์ iTunes ใหม่</translation>
    </message>
    <message>
        <source>Overwrite if the file already exists</source>
        <translation>เขียนทับหากมีไฟล์อยู่แล้ว</translation>
    </message>
    <message>
        <source>Create a new playlist folder</source>
        <translation>สร้างโฟลเดอร์ใหม่สำหรับเพลย์ลิสต์</translation>
    </message>
    <message>
        <source>Create M3U playlist</source>
        <translation>สร้างเพลย์ลิสต์ M3U</translation>
    </message>
    <message>
        <source>Download subtitles</source>
        <translation>ดาวน์โหลดคำบรรยาย</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>ไม่ใช้พร็อกซี</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>ใช้การตั้งค่าพร็อกซีของระบบ</translation>
    </message>
    <message>
        <source>Manual proxy configuration</source>
        <translation>กำหนดค่าพร็อกซีเอง</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>ที่อยู่</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>พอร์ต</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <source>Number of connections when working via proxy:</source>
        <translation>จำนวนการเชื่อมต่อเมื่อใช้พร็อกซี:</translation>
    </message>
    <message>
        <source>Show system proxy settings</source>
        <translation>แสดงการตั้งค่าพร็อกซีของระบบ</translation>
    </message>
    <message>
        <source>Limit download to 3 threads if AVG Accelerator is detected</source>
        <translation>จำกัดการดาวน์โหลดที่ 3 เธรดหากพบ AVG Accelerator</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>เปิดเสียง</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>ปิดเครื่องเมื่อเสร็จ</translation>
    </message>
    <message>
        <source>Get cookies from</source>
        <translation>รับคุกกี้จาก</translation>
    </message>
    <message>
        <source>Name prefix:</source>
        <translation>คำนำหน้าชื่อ:</translation>
    </message>
    <message>
        <source>Name format</source>
        <translation>รูปแบบชื่อ</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>ลำดับเลข</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>ชื่อเดิมบน YouTube</translation>
    </message>
    <message>
        <source>Download date</source>
        <translation>วันที่ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>วันที่อัปโหลด</translation>
    </message>
    <message>
        <source>Author name</source>
        <translation>ชื่อผู้สร้าง</translation>
    </message>
    <message>
        <source>Resolution standard</source>
        <translation>มาตรฐานความละเอียด</translation>
    </message>
    <message>
        <source>Name postfix:</source>
        <translation>คำต่อท้ายชื่อ:</translation>
    </message>
    <message>
        <source>Separating char</source>
        <translation>อักขระคั่น</translation>
    </message>
    <message>
        <source>_ (underline)</source>
        <translation>_ (ขีดล่าง)</translation>
    </message>
    <message>
        <source>. (dot)</source>
        <translation>. (จุด)</translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation>, (จุลภาค)</translation>
    </message>
    <message>
        <source>- (dash)</source>
        <translation>- (ขีด)</translation>
    </message>
    <message>
        <source>  (space)</source>
        <translation>  (เว้นวรรค)</translation>
    </message>
    <message>
        <source> ()</source>
        <translation> ()</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>รูปแบบวันที่</translation>
    </message>
    <message>
        <source>Add separate numbering for every playlist</source>
        <translation>ลำดับเลขแยกสำหรับแต่ละเพลย์ลิสต์</translation>
    </message>
    <message>
        <source>Reverse numbering</source>
        <translation>ลำดับเลขย้อนกลับ</translation>
    </message>
    <message>
        <source>Replace ä, ö, ü with ae, oe, ue</source>
        <translation>แทนที่ ä, ö, ü ด้วย ae, oe, ue</translation>
    </message>
    <message>
        <source>Autonumber tracks</source>
        <translation>ใส่ลำดับแทร็กอัตโนมัติ</translation>
    </message>
    <message>
        <source>Use YouTube title</source>
        <translation>ใช้ชื่อจาก YouTube</translation>
    </message>
    <message>
        <source>Add artwork</source>
        <translation>เพิ่มภาพปก</translation>
    </message>
    <message>
        <source>Use current year as Year tag</source>
        <translation>ใช้ปีปัจจุบันเป็นแท็กปี</translation>
    </message>
    <message>
        <source>Default comment</source>
        <translation>ความคิดเห็นเริ่มต้น</translation>
    </message>
    <message>
        <source>Autocomplete tags if possible</source>
        <translation>เติมแท็กอัตโนมัติถ้าทำได้</translation>
    </message>
</context>
</TS>
