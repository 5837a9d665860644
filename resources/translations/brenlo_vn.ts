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
    <name>AdvertisementBaner</name>
    <message>
        <source>Ads from partners</source>
        <translation>Quảng cáo từ đối tác</translation>
    </message>
</context>
<context>
    <name>CAppCtxMenu</name>
    <message>
        <source>Copy title</source>
        <translation>Sao chép tiêu đề</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>Sao chép URL</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Mở trong trình duyệt</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sắp xếp theo</translation>
    </message>
    <message>
        <source>Original order</source>
        <translation>Thứ tự ban đầu</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tiêu đề</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Thời lượng</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Kích thước</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>Ngày tải lên</translation>
    </message>
    <message>
        <source>Re-download</source>
        <translation>Tải lại</translation>
    </message>
    <message>
        <source>Re-download failed videos only</source>
        <translation>Chỉ tải lại các video bị lỗi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Xóa tất cả</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Dán URL</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Mở thư mục đầu ra</translation>
    </message>
    <message>
        <source>Save current list...</source>
        <translation>Lưu danh sách hiện tại...</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Chọn tất cả</translation>
    </message>
    <message>
        <source>Select filtered</source>
        <translation>Chọn mục đã lọc</translation>
    </message>
    <message>
        <source>Select undownloaded</source>
        <translation>Chọn mục chưa tải</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>Bỏ chọn tất cả</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Đảo ngược lựa chọn</translation>
    </message>
</context>
<context>
    <name>CDownloadUpdateDialog</name>
    <message>
        <source>Program update</source>
        <translation>Cập nhật chương trình</translation>
    </message>
    <message>
        <source>Cannot check new version. The application will be closed</source>
        <translation>Không thể kiểm tra phiên bản mới. Ứng dụng sẽ đóng lại</translation>
    </message>
</context>
<context>
    <name>CListViewItem</name>
    <message>
        <source>file</source>
        <translation>tệp</translation>
    </message>
    <message>
        <source>Video is not available</source>
        <translation>Video không khả dụng</translation>
    </message>
    <message>
        <source>This video is not available</source>
        <translation>Video này không khả dụng</translation>
    </message>
    <message>
        <source>File title</source>
        <translation>Tiêu đề tệp</translation>
    </message>
    <message>
        <source>Open video on YouTube</source>
        <translation>Mở video trên YouTube</translation>
    </message>
    <message>
        <source>Download entire channel</source>
        <translation>Tải xuống toàn bộ kênh</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>Thanh tiến trình</translation>
    </message>
    <message>
        <source>Download progress bar</source>
        <translation>Thanh tiến trình tải xuống</translation>
    </message>
    <message>
        <source>Show downloaded file in folder</source>
        <translation>Hiển thị tệp đã tải trong thư mục</translation>
    </message>
    <message>
        <source>Play downloaded file</source>
        <translation>Phát tệp đã tải</translation>
    </message>
    <message>
        <source>Download file</source>
        <translation>Tải tệp xuống</translation>
    </message>
    <message>
        <source>Pause item</source>
        <translation>Tạm dừng mục</translation>
    </message>
    <message>
        <source>Remove item</source>
        <translation>Xóa mục</translation>
    </message>
    <message>
        <source>Video downloading error</source>
        <translation>Lỗi khi tải video</translation>
    </message>
    <message>
        <source>Enqueued</source>
        <translation>Đang chờ</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>Định dạng mặc định</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Đang chuyển đổi</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Đang tải xuống</translation>
    </message>
    <message>
        <source>Download entire playlist</source>
        <translation>Tải xuống toàn bộ danh sách phát</translation>
    </message>
    <message>
        <source>Set default format</source>
        <translation>Đặt định dạng mặc định</translation>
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
    <name>Dialog</name>
    <message>
        <source>Playlist</source>
        <translation>Danh sách phát</translation>
    </message>
    <message>
        <source>Desired quality</source>
        <translation>Chất lượng mong muốn</translation>
    </message>
    <message>
        <source>Youtube video quality</source>
        <translation>Chất lượng video YouTube</translation>
    </message>
    <message>
        <source>Search downloads</source>
        <translation>Tìm tải xuống</translation>
    </message>
    <message>
        <source>Close playlist window</source>
        <translation>Đóng cửa sổ danh sách phát</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>DownloadUpdateDialog</name>
    <message>
        <source>Please wait a bit while the update is being downloaded.</source>
        <translation>Vui lòng chờ trong khi bản cập nhật đang được tải xuống.</translation>
    </message>
    <message>
        <source>Updating:</source>
        <translation>Đang cập nhật:</translation>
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
    <name>MainForm</name>
    <message>
        <source>Copy %1 link and paste it here</source>
        <translation>Sao chép liên kết %1 và dán vào đây</translation>
    </message>
    <message>
        <source>Choose Output Folder</source>
        <translation>Chọn thư mục đầu ra</translation>
    </message>
    <message>
        <source>is already in the list. Download it again?</source>
        <translation>đã có trong danh sách. Tải xuống lại?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Thông tin</translation>
    </message>
    <message>
        <source>This video may be part of a playlist. Would you like to try to download the whole playlist?</source>
        <translation>Video này có thể thuộc một danh sách phát. Bạn có muốn thử tải xuống toàn bộ danh sách phát không?</translation>
    </message>
    <message>
        <source>No video link to download</source>
        <translation>Không có liên kết video để tải xuống</translation>
    </message>
    <message>
        <source>Copy YouTube link from the browser and click Paste</source>
        <translation>Sao chép liên kết YouTube từ trình duyệt rồi nhấp vào Dán</translation>
    </message>
    <message>
        <source>No valid URL in the Clipboard:</source>
        <translation>Không có URL hợp lệ trong khay nhớ tạm:</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Mở danh sách</translation>
    </message>
    <message>
        <source>No video in the download list</source>
        <translation>Không có video trong danh sách tải xuống</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Dán URL</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Download URL</source>
        <translation>Tải xuống URL</translation>
    </message>
    <message>
        <source>An error occurred: </source>
        <translation>Đã xảy ra lỗi: </translation>
    </message>
    <message>
        <source>Module not found</source>
        <translation>Không tìm thấy mô-đun</translation>
    </message>
    <message>
        <source>Cannot open output file</source>
        <translation>Không thể mở tệp đầu ra</translation>
    </message>
    <message>
        <source>Could not get video info</source>
        <translation>Không thể lấy thông tin video</translation>
    </message>
    <message>
        <source>YouTube login is required</source>
        <translation>Cần đăng nhập YouTube</translation>
    </message>
    <message>
        <source>The video is unavailable</source>
        <translation>Video không khả dụng</translation>
    </message>
    <message>
        <source>Video is not available in your country</source>
        <translation>Video không khả dụng ở quốc gia của bạn</translation>
    </message>
    <message>
        <source>Video is no longer available</source>
        <translation>Video không còn khả dụng</translation>
    </message>
    <message>
        <source>Restricted content. Verify your age in the browser.</source>
        <translation>Nội dung bị hạn chế. Hãy xác minh độ tuổi của bạn trong trình duyệt.</translation>
    </message>
    <message>
        <source>RTMP protocol is not supported</source>
        <translation>Không hỗ trợ giao thức RTMP</translation>
    </message>
    <message>
        <source>Unsupported URL</source>
        <translation>URL không được hỗ trợ</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Lỗi nội bộ</translation>
    </message>
    <message>
        <source>Couldn't resolve proxy</source>
        <translation>Không thể phân giải proxy</translation>
    </message>
    <message>
        <source>Couldn't resolve host name</source>
        <translation>Không thể phân giải tên máy chủ</translation>
    </message>
    <message>
        <source>%1 was not found. Choose another browser for cookies in Options.</source>
        <translation>Không tìm thấy %1. Hãy chọn trình duyệt khác trong Tùy chọn.</translation>
    </message>
    <message>
        <source>No browser with cookies was found. Choose another source in Options.</source>
        <translation>Không tìm thấy trình duyệt có cookie. Hãy chọn nguồn khác trong Tùy chọn.</translation>
    </message>
    <message>
        <source>Wrong username or password. Paste the URL again to sign in.</source>
        <translation>Sai tên người dùng hoặc mật khẩu. Hãy dán lại URL để đăng nhập.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>The current set of tasks is about %1;</source>
        <translation>Các tác vụ hiện tại chiếm khoảng %1;</translation>
    </message>
    <message>
        <source>There is not enough free space on target drive (%2) at the moment.</source>
        <translation>Ổ đĩa đích (%2) hiện không đủ dung lượng trống.</translation>
    </message>
    <message>
        <source>Try to unselect/remove some downloads or cleanup the target drive.</source>
        <translation>Hãy bỏ chọn hoặc xóa bớt một số lượt tải xuống, hoặc dọn dẹp ổ đĩa đích.</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1.</source>
        <translation>Không thể lưu cài đặt vào %1.</translation>
    </message>
    <message>
        <source>Changes to the settings will be lost when the program closes.</source>
        <translation>Các thay đổi trong cài đặt sẽ bị mất khi đóng chương trình.</translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation>Lỗi chuyển đổi</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Chuyển đổi sang</translation>
    </message>
    <message>
        <source>Original quality</source>
        <translation>Chất lượng gốc</translation>
    </message>
    <message>
        <source>Lame Insane quality 320 Kbps</source>
        <translation>Chất lượng Lame Insane 320 Kbps</translation>
    </message>
    <message>
        <source>Lame Extreme quality (~240 kb/s)</source>
        <translation>Chất lượng Lame Extreme (~240 kb/s)</translation>
    </message>
    <message>
        <source>Standard quality</source>
        <translation>Chất lượng tiêu chuẩn</translation>
    </message>
    <message>
        <source>Economy (smaller file)</source>
        <translation>Tiết kiệm (tệp nhỏ hơn)</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Không suy hao</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>Chất lượng cao</translation>
    </message>
    <message>
        <source>Highest quality (500 kb/s)</source>
        <translation>Chất lượng cao nhất (500 kb/s)</translation>
    </message>
    <message>
        <source>128 kb/s for legacy devices</source>
        <translation>128 kb/s cho thiết bị cũ</translation>
    </message>
    <message>
        <source>Audio book</source>
        <translation>Sách nói</translation>
    </message>
    <message>
        <source>Audio book (small file)</source>
        <translation>Sách nói (tệp nhỏ)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>Change %1 account</source>
        <translation>Đổi tài khoản %1</translation>
    </message>
    <message>
        <source>Please send &apos;_logs_to_send&apos; file to Veltrano support team</source>
        <translation>Vui lòng gửi tệp &apos;_logs_to_send&apos; cho nhóm hỗ trợ của Veltrano</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Tự động tải xuống</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>Your version is up to date</source>
        <translation>Phiên bản của bạn là mới nhất</translation>
    </message>
    <message>
        <source>Update download starts in </source>
        <translation>Bản cập nhật sẽ bắt đầu tải sau </translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Vui lòng chờ</translation>
    </message>
    <message>
        <source>New version has been downloaded. It will be installed after restart</source>
        <translation>Đã tải xong phiên bản mới. Phiên bản này sẽ được cài đặt sau khi khởi động lại</translation>
    </message>
    <message>
        <source>Restart Now?</source>
        <translation>Khởi động lại ngay?</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Đang tải...</translation>
    </message>
    <message>
        <source>ERROR: download failed!</source>
        <translation>LỖI: tải xuống thất bại!</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Tải bản cập nhật</translation>
    </message>
    <message>
        <source>Please wait a few minutes until the update is downloaded.</source>
        <translation>Vui lòng chờ vài phút cho đến khi tải xong bản cập nhật.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Lưu thành</translation>
    </message>
    <message>
        <source>The list could not be saved to %1.</source>
        <translation>Không thể lưu danh sách vào %1.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Đã có phiên bản mới</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>Tải phiên bản mới</translation>
    </message>
    <message>
        <source>The update could not be installed.</source>
        <translation>Không thể cài đặt bản cập nhật.</translation>
    </message>
    <message>
        <source>The update could not be installed when the program last closed.</source>
        <translation>Không thể cài đặt bản cập nhật khi đóng chương trình lần trước.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 videos failed</source>
        <translation>
            <numerusform>%n trong số %1 video tải không thành công</numerusform>
        </translation>
    </message>
    <message>
        <source>The proxy refused the user name or password. Check them in Options.</source>
        <translation>Proxy đã từ chối tên người dùng hoặc mật khẩu. Hãy kiểm tra lại trong Tùy chọn.</translation>
    </message>
</context>
<context>
    <name>MainFormClass</name>
    <message>
        <source>Paste URL</source>
        <translation>Dán URL</translation>
    </message>
    <message>
        <source>Paste Watch Later list</source>
        <translation>Dán danh sách Xem sau</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Mở thư mục đầu ra</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>support</source>
        <translation>hỗ trợ</translation>
    </message>
    <message>
        <source>Veltrano on Facebook</source>
        <translation>Veltrano trên Facebook</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Kiểm tra bản cập nhật</translation>
    </message>
    <message>
        <source>More free software</source>
        <translation>Thêm phần mềm miễn phí</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tạm dừng</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>Tạm dừng tất cả</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>Tiếp tục tất cả</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Xóa tất cả</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Lịch sử...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Xóa lịch sử</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Cấu hình...</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Tự động tải xuống</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>Tắt máy tính khi xong</translation>
    </message>
    <message>
        <source>Change default output folder...</source>
        <translation>Đổi thư mục đầu ra mặc định...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Tùy chọn</translation>
    </message>
    <message>
        <source>Collect logs</source>
        <translation>Thu thập nhật ký</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>Open Output folder</source>
        <translation>Mở thư mục đầu ra</translation>
    </message>
    <message>
        <source>Open list...</source>
        <translation>Mở danh sách...</translation>
    </message>
    <message>
        <source>Save list...</source>
        <translation>Lưu danh sách...</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Xóa tất cả</translation>
    </message>
    <message>
        <source>Log report</source>
        <translation>Báo cáo nhật ký</translation>
    </message>
    <message>
        <source>Change default Output folder</source>
        <translation>Đổi thư mục đầu ra mặc định</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Giới thiệu...</translation>
    </message>
    <message>
        <source>Learn how to use</source>
        <translation>Hướng dẫn sử dụng</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Công cụ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Dán</translation>
    </message>
    <message>
        <source>Output audio format</source>
        <translation>Định dạng âm thanh đầu ra</translation>
    </message>
    <message>
        <source>Select output preset</source>
        <translation>Chọn cấu hình đầu ra</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Vui lòng chờ</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>Thanh tiến trình</translation>
    </message>
    <message>
        <source>What's New</source>
        <translation>Có gì mới</translation>
    </message>
    <message>
        <source>Close update</source>
        <translation>Đóng cập nhật</translation>
    </message>
    <message>
        <source>Scroll area</source>
        <translation>Vùng cuộn</translation>
    </message>
    <message>
        <source>Drop URL field</source>
        <translation>Vùng thả URL</translation>
    </message>
    <message>
        <source>Drop URL here</source>
        <translation>Thả URL vào đây</translation>
    </message>
    <message>
        <source>or Paste it from Clipboard</source>
        <translation>hoặc dán từ bộ nhớ tạm</translation>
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
    <name>Options</name>
    <message>
        <source>Select Folder</source>
        <translation>Chọn thư mục</translation>
    </message>
    <message>
        <source>The name of this folder holds a line break. Please choose another folder.</source>
        <translation>Tên thư mục này có ký tự xuống dòng. Vui lòng chọn thư mục khác.</translation>
    </message>
    <message>
        <source>How to find a proxy server?</source>
        <translation>Làm sao tìm máy chủ proxy?</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>Tiêu đề YouTube gốc</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Ví dụ</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Tác giả</translation>
    </message>
    <message>
        <source>Default browser</source>
        <translation>Trình duyệt mặc định</translation>
    </message>
    <message>
        <source>Most recent cookies</source>
        <translation>Cookie mới nhất</translation>
    </message>
</context>
<context>
    <name>PlaylistForm</name>
    <message>
        <source>of</source>
        <translation>trên</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>video</translation>
    </message>
    <message>
        <source>disk space</source>
        <translation>dung lượng trống</translation>
    </message>
</context>
<context>
    <name>PlaylistViewItem</name>
    <message>
        <source>File title</source>
        <translation>Tiêu đề tệp</translation>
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
    <message>
        <source>Playlist</source>
        <translation>Danh sách phát</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>video</translation>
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
    <name>SimplePListView</name>
    <message>
        <source>Playlist</source>
        <translation>Danh sách phát</translation>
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
<context>
    <name>UpdateAvailableForm</name>
    <message>
        <source>Update is available</source>
        <translation>Đã có bản cập nhật</translation>
    </message>
    <message>
        <source>Handy tools for every day</source>
        <translation>Công cụ tiện dụng cho mỗi ngày</translation>
    </message>
    <message>
        <source>New version is here!</source>
        <translation>Đã có phiên bản mới!</translation>
    </message>
    <message>
        <source>Whats new</source>
        <translation>Có gì mới</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>Tải phiên bản mới</translation>
    </message>
    <message>
        <source>Ask Later</source>
        <translation>Hỏi lại sau</translation>
    </message>
</context>
<context>
    <name>options</name>
    <message>
        <source>Options</source>
        <translation>Tùy chọn</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Đầu ra</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Tên tệp</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Thẻ</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Mạng</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Nâng cao</translation>
    </message>
    <message>
        <source>Max items in a playlist:</source>
        <translation>Số mục tối đa trong danh sách phát:</translation>
    </message>
    <message>
        <source>Adaptive algorithm for better performance</source>
        <translation>Thuật toán thích ứng để chạy nhanh hơn</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>Số kết nối:</translation>
    </message>
    <message>
        <source>Default video format:</source>
        <translation>Định dạng video mặc định:</translation>
    </message>
    <message>
        <source>Set program language to:</source>
        <translation>Ngôn ngữ chương trình:</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Tự động kiểm tra bản cập nhật</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>Tự động tải xuống</translation>
    </message>
    <message>
        <source>Enable downloading VP9 youtube video streams</source>
        <translation>Cho phép tải luồng video VP9 từ YouTube</translation>
    </message>
    <message>
        <source>Auto-paste URLs from clipboard</source>
        <translation>Tự động dán URL từ bộ nhớ tạm</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Thư mục đầu ra</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Duyệt...</translation>
    </message>
    <message>
        <source>Always convert audio to MP3</source>
        <translation>Luôn chuyển âm thanh sang MP3</translation>
    </message>
    <message>
        <source>Convert video to maximize compatibility</source>
        <translation>Chuyển đổi video để tương thích tối đa</translation>
    </message>
    <message>
        <source>Skip downloading if the file already exists</source>
        <translation>Bỏ qua tải xuống nếu tệp đã tồn tại</translation>
    </message>
    <message>
        <source>Save video thumbnails</source>
        <translation>Lưu ảnh thu nhỏ của video</translation>
    </message>
    <message>
        <source>Keep original YouTube files after conversion</source>
        <translation>Giữ tệp YouTube gốc sau khi chuyển đổi</translation>
    </message>
    <message>
        <source>Max output file name length:</source>
        <translation>Độ dài tên tệp tối đa:</translation>
    </message>
    <message>
        <source>Add output files to new iTunes playlist</source>
        <translation>Thêm tệp vào danh sách phát iTunes mới</translation>
    </message>
    <message>
        <source>Overwrite if the file already exists</source>
        <translation>Ghi đè nếu tệp đã tồn tại</translation>
    </message>
    <message>
        <source>Create a new playlist folder</source>
        <translation>Tạo thư mục mới cho danh sách phát</translation>
    </message>
    <message>
        <source>Create M3U playlist</source>
        <translation>Tạo danh sách phát M3U</translation>
    </message>
    <message>
        <source>Download subtitles</source>
        <translation>Tải phụ đề</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Không dùng proxy</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>Dùng cài đặt proxy của hệ thống</translation>
    </message>
    <message>
        <source>Manual proxy configuration</source>
        <translation>Cấu hình proxy thủ công</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Địa chỉ</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Cổng</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Number of connections when working via proxy:</source>
        <translation>Số kết nối khi dùng proxy:</translation>
    </message>
    <message>
        <source>Show system proxy settings</source>
        <translation>Hiện cài đặt proxy của hệ thống</translation>
    </message>
    <message>
        <source>Limit download to 3 threads if AVG Accelerator is detected</source>
        <translation>Giới hạn 3 luồng tải nếu phát hiện AVG Accelerator</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>Bật âm thanh</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>Tắt máy tính khi hoàn tất</translation>
    </message>
    <message>
        <source>Get cookies from</source>
        <translation>Lấy cookie từ</translation>
    </message>
    <message>
        <source>Name prefix:</source>
        <translation>Tiền tố tên:</translation>
    </message>
    <message>
        <source>Name format</source>
        <translation>Định dạng tên</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Đánh số</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>Tiêu đề YouTube gốc</translation>
    </message>
    <message>
        <source>Download date</source>
        <translation>Ngày tải xuống</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>Ngày tải lên</translation>
    </message>
    <message>
        <source>Author name</source>
        <translation>Tên tác giả</translation>
    </message>
    <message>
        <source>Resolution standard</source>
        <translation>Chuẩn độ phân giải</translation>
    </message>
    <message>
        <source>Name postfix:</source>
        <translation>Hậu tố tên:</translation>
    </message>
    <message>
        <source>Separating char</source>
        <translation>Ký tự phân cách</translation>
    </message>
    <message>
        <source>_ (underline)</source>
        <translation>_ (gạch dưới)</translation>
    </message>
    <message>
        <source>. (dot)</source>
        <translation>. (dấu chấm)</translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation>, (dấu phẩy)</translation>
    </message>
    <message>
        <source>- (dash)</source>
        <translation>- (gạch ngang)</translation>
    </message>
    <message>
        <source>  (space)</source>
        <translation>  (dấu cách)</translation>
    </message>
    <message>
        <source> ()</source>
        <translation> ()</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Định dạng ngày</translation>
    </message>
    <message>
        <source>Add separate numbering for every playlist</source>
        <translation>Đánh số riêng cho từng danh sách phát</translation>
    </message>
    <message>
        <source>Reverse numbering</source>
        <translation>Đánh số ngược</translation>
    </message>
    <message>
        <source>Replace ä, ö, ü with ae, oe, ue</source>
        <translation>Thay ä, ö, ü bằng ae, oe, ue</translation>
    </message>
    <message>
        <source>Autonumber tracks</source>
        <translation>Tự động đánh số bản nhạc</translation>
    </message>
    <message>
        <source>Use YouTube title</source>
        <translation>Dùng tiêu đề YouTube</translation>
    </message>
    <message>
        <source>Add artwork</source>
        <translation>Thêm ảnh bìa</translation>
    </message>
    <message>
        <source>Use current year as Year tag</source>
        <translation>Dùng năm hiện tại làm thẻ Năm</translation>
    </message>
    <message>
        <source>Default comment</source>
        <translation>Chú thích mặc định</translation>
    </message>
    <message>
        <source>Autocomplete tags if possible</source>
        <translation>Tự động điền thẻ nếu có thể</translation>
    </message>
</context>
</TS>
