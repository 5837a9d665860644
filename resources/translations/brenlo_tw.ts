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
    <name>AdvertisementBaner</name>
    <message>
        <source>Ads from partners</source>
        <translation>合作夥伴廣告</translation>
    </message>
</context>
<context>
    <name>CAppCtxMenu</name>
    <message>
        <source>Copy title</source>
        <translation>複製標題</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>複製 URL</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>在瀏覽器中開啟</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>排序方式</translation>
    </message>
    <message>
        <source>Original order</source>
        <translation>原始順序</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>長度</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>上傳日期</translation>
    </message>
    <message>
        <source>Re-download</source>
        <translation>重新下載</translation>
    </message>
    <message>
        <source>Re-download failed videos only</source>
        <translation>僅重新下載失敗的影片</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>全部移除</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>貼上 URL</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>開啟輸出資料夾</translation>
    </message>
    <message>
        <source>Save current list...</source>
        <translation>儲存目前清單...</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Select filtered</source>
        <translation>選取篩選結果</translation>
    </message>
    <message>
        <source>Select undownloaded</source>
        <translation>選取未下載的</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>全不選</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>反向選取</translation>
    </message>
</context>
<context>
    <name>CDownloadUpdateDialog</name>
    <message>
        <source>Program update</source>
        <translation>程式更新</translation>
    </message>
    <message>
        <source>Cannot check new version. The application will be closed</source>
        <translation>無法檢查新版本。應用程式將關閉</translation>
    </message>
</context>
<context>
    <name>CListViewItem</name>
    <message>
        <source>file</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Video is not available</source>
        <translation>影片無法使用</translation>
    </message>
    <message>
        <source>This video is not available</source>
        <translation>此影片無法使用</translation>
    </message>
    <message>
        <source>File title</source>
        <translation>檔案標題</translation>
    </message>
    <message>
        <source>Open video on YouTube</source>
        <translation>在 YouTube 上開啟影片</translation>
    </message>
    <message>
        <source>Download entire channel</source>
        <translation>下載整個頻道</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>進度列</translation>
    </message>
    <message>
        <source>Download progress bar</source>
        <translation>下載進度列</translation>
    </message>
    <message>
        <source>Show downloaded file in folder</source>
        <translation>在資料夾中顯示已下載的檔案</translation>
    </message>
    <message>
        <source>Play downloaded file</source>
        <translation>播放已下載的檔案</translation>
    </message>
    <message>
        <source>Download file</source>
        <translation>下載檔案</translation>
    </message>
    <message>
        <source>Pause item</source>
        <translation>暫停項目</translation>
    </message>
    <message>
        <source>Remove item</source>
        <translation>移除項目</translation>
    </message>
    <message>
        <source>Video downloading error</source>
        <translation>影片下載錯誤</translation>
    </message>
    <message>
        <source>Enqueued</source>
        <translation>佇列中</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>預設格式</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>正在轉換</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下載</translation>
    </message>
    <message>
        <source>Download entire playlist</source>
        <translation>下載整個播放清單</translation>
    </message>
    <message>
        <source>Set default format</source>
        <translation>設定預設格式</translation>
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
    <name>Dialog</name>
    <message>
        <source>Playlist</source>
        <translation>播放清單</translation>
    </message>
    <message>
        <source>Desired quality</source>
        <translation>期望畫質</translation>
    </message>
    <message>
        <source>Youtube video quality</source>
        <translation>YouTube 影片畫質</translation>
    </message>
    <message>
        <source>Search downloads</source>
        <translation>搜尋下載</translation>
    </message>
    <message>
        <source>Close playlist window</source>
        <translation>關閉播放清單視窗</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>DownloadUpdateDialog</name>
    <message>
        <source>Please wait a bit while the update is being downloaded.</source>
        <translation>正在下載更新，請稍候。</translation>
    </message>
    <message>
        <source>Updating:</source>
        <translation>正在更新：</translation>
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
    <name>MainForm</name>
    <message>
        <source>Copy %1 link and paste it here</source>
        <translation>複製 %1 連結並貼到這裡</translation>
    </message>
    <message>
        <source>Choose Output Folder</source>
        <translation>選擇輸出資料夾</translation>
    </message>
    <message>
        <source>is already in the list. Download it again?</source>
        <translation>已在清單中。要再次下載嗎？</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>This video may be part of a playlist. Would you like to try to download the whole playlist?</source>
        <translation>此影片可能屬於某個播放清單。要嘗試下載整個播放清單嗎？</translation>
    </message>
    <message>
        <source>No video link to download</source>
        <translation>沒有可下載的影片連結</translation>
    </message>
    <message>
        <source>Copy YouTube link from the browser and click Paste</source>
        <translation>請從瀏覽器複製 YouTube 連結，然後按一下「貼上」</translation>
    </message>
    <message>
        <source>No valid URL in the Clipboard:</source>
        <translation>剪貼簿中沒有有效的網址：</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>開啟清單</translation>
    </message>
    <message>
        <source>No video in the download list</source>
        <translation>下載清單中沒有影片</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>貼上網址</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Download URL</source>
        <translation>下載 URL</translation>
    </message>
    <message>
        <source>An error occurred: </source>
        <translation>發生錯誤：</translation>
    </message>
    <message>
        <source>Module not found</source>
        <translation>找不到模組</translation>
    </message>
    <message>
        <source>Cannot open output file</source>
        <translation>無法開啟輸出檔案</translation>
    </message>
    <message>
        <source>Could not get video info</source>
        <translation>無法取得影片資訊</translation>
    </message>
    <message>
        <source>YouTube login is required</source>
        <translation>需要登入 YouTube</translation>
    </message>
    <message>
        <source>The video is unavailable</source>
        <translation>此影片無法使用</translation>
    </message>
    <message>
        <source>Video is not available in your country</source>
        <translation>此影片在您所在的國家/地區無法使用</translation>
    </message>
    <message>
        <source>Video is no longer available</source>
        <translation>此影片已無法使用</translation>
    </message>
    <message>
        <source>Restricted content. Verify your age in the browser.</source>
        <translation>受限內容。請在瀏覽器中驗證您的年齡。</translation>
    </message>
    <message>
        <source>RTMP protocol is not supported</source>
        <translation>不支援 RTMP 通訊協定</translation>
    </message>
    <message>
        <source>Unsupported URL</source>
        <translation>不支援的 URL</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>內部錯誤</translation>
    </message>
    <message>
        <source>Couldn't resolve proxy</source>
        <translation>無法解析代理伺服器</translation>
    </message>
    <message>
        <source>Couldn't resolve host name</source>
        <translation>無法解析主機名稱</translation>
    </message>
    <message>
        <source>%1 was not found. Choose another browser for cookies in Options.</source>
        <translation>找不到 %1。請在「選項」中選擇其他瀏覽器取得 Cookie。</translation>
    </message>
    <message>
        <source>No browser with cookies was found. Choose another source in Options.</source>
        <translation>找不到含有 Cookie 的瀏覽器。請在「選項」中選擇其他來源。</translation>
    </message>
    <message>
        <source>Wrong username or password. Paste the URL again to sign in.</source>
        <translation>使用者名稱或密碼錯誤。請重新貼上 URL 以登入。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>The current set of tasks is about %1;</source>
        <translation>目前的工作總計約 %1；</translation>
    </message>
    <message>
        <source>There is not enough free space on target drive (%2) at the moment.</source>
        <translation>目標磁碟機 (%2) 目前沒有足夠的可用空間。</translation>
    </message>
    <message>
        <source>Try to unselect/remove some downloads or cleanup the target drive.</source>
        <translation>請取消選取或移除部分下載，或清理目標磁碟機。</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1.</source>
        <translation>無法將設定儲存至 %1。</translation>
    </message>
    <message>
        <source>Changes to the settings will be lost when the program closes.</source>
        <translation>關閉程式後，對設定所做的變更將會遺失。</translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation>轉換錯誤</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>轉換為</translation>
    </message>
    <message>
        <source>Original quality</source>
        <translation>原始品質</translation>
    </message>
    <message>
        <source>Lame Insane quality 320 Kbps</source>
        <translation>Lame Insane 品質 320 Kbps</translation>
    </message>
    <message>
        <source>Lame Extreme quality (~240 kb/s)</source>
        <translation>Lame Extreme 品質 (~240 kb/s)</translation>
    </message>
    <message>
        <source>Standard quality</source>
        <translation>標準品質</translation>
    </message>
    <message>
        <source>Economy (smaller file)</source>
        <translation>經濟 (較小檔案)</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>無損</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>高品質</translation>
    </message>
    <message>
        <source>Highest quality (500 kb/s)</source>
        <translation>最高品質 (500 kb/s)</translation>
    </message>
    <message>
        <source>128 kb/s for legacy devices</source>
        <translation>128 kb/s，適用於舊裝置</translation>
    </message>
    <message>
        <source>Audio book</source>
        <translation>有聲書</translation>
    </message>
    <message>
        <source>Audio book (small file)</source>
        <translation>有聲書 (小檔案)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Change %1 account</source>
        <translation>切換 %1 帳戶</translation>
    </message>
    <message>
        <source>Please send &apos;_logs_to_send&apos; file to Veltrano support team</source>
        <translation>請將 &apos;_logs_to_send&apos; 檔案傳送給 Veltrano 支援團隊</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>自動下載</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Your version is up to date</source>
        <translation>您的版本已是最新</translation>
    </message>
    <message>
        <source>Update download starts in </source>
        <translation>更新將於以下秒數後開始下載: </translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>請稍候</translation>
    </message>
    <message>
        <source>New version has been downloaded. It will be installed after restart</source>
        <translation>新版本已下載，將於重新啟動後安裝</translation>
    </message>
    <message>
        <source>Restart Now?</source>
        <translation>立即重新啟動?</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>正在下載...</translation>
    </message>
    <message>
        <source>ERROR: download failed!</source>
        <translation>錯誤: 下載失敗!</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>下載更新</translation>
    </message>
    <message>
        <source>Please wait a few minutes until the update is downloaded.</source>
        <translation>請稍候幾分鐘，直到更新下載完成。</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>The list could not be saved to %1.</source>
        <translation>無法將清單儲存到 %1。</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>有新版本可用</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>取得新版本</translation>
    </message>
    <message>
        <source>The update could not be installed.</source>
        <translation>無法安裝更新。</translation>
    </message>
    <message>
        <source>The update could not be installed when the program last closed.</source>
        <translation>上次關閉程式時無法安裝更新。</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 videos failed</source>
        <translation>
            <numerusform>%1 部影片中有 %n 部失敗</numerusform>
        </translation>
    </message>
    <message>
        <source>The proxy refused the user name or password. Check them in Options.</source>
        <translation>代理伺服器拒絕了使用者名稱或密碼。請在「選項」中檢查。</translation>
    </message>
</context>
<context>
    <name>MainFormClass</name>
    <message>
        <source>Paste URL</source>
        <translation>貼上網址</translation>
    </message>
    <message>
        <source>Paste Watch Later list</source>
        <translation>貼上「稍後觀看」清單</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>開啟輸出資料夾</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>support</source>
        <translation>支援</translation>
    </message>
    <message>
        <source>Veltrano on Facebook</source>
        <translation>Veltrano 的 Facebook</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>More free software</source>
        <translation>更多免費軟體</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>全部暫停</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>全部繼續</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>全部移除</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>歷史記錄...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>清除歷史記錄</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>自動下載</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>完成後關閉電腦</translation>
    </message>
    <message>
        <source>Change default output folder...</source>
        <translation>變更預設輸出資料夾...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Collect logs</source>
        <translation>收集記錄檔</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Open Output folder</source>
        <translation>開啟輸出資料夾</translation>
    </message>
    <message>
        <source>Open list...</source>
        <translation>開啟清單...</translation>
    </message>
    <message>
        <source>Save list...</source>
        <translation>儲存清單...</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>全部移除</translation>
    </message>
    <message>
        <source>Log report</source>
        <translation>記錄報告</translation>
    </message>
    <message>
        <source>Change default Output folder</source>
        <translation>變更預設輸出資料夾</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>關於...</translation>
    </message>
    <message>
        <source>Learn how to use</source>
        <translation>使用方式</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Output audio format</source>
        <translation>輸出音訊格式</translation>
    </message>
    <message>
        <source>Select output preset</source>
        <translation>選擇輸出預設</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>請稍候</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>進度列</translation>
    </message>
    <message>
        <source>What's New</source>
        <translation>新功能</translation>
    </message>
    <message>
        <source>Close update</source>
        <translation>關閉更新</translation>
    </message>
    <message>
        <source>Scroll area</source>
        <translation>捲動區域</translation>
    </message>
    <message>
        <source>Drop URL field</source>
        <translation>網址拖放區</translation>
    </message>
    <message>
        <source>Drop URL here</source>
        <translation>將網址拖放到這裡</translation>
    </message>
    <message>
        <source>or Paste it from Clipboard</source>
        <translation>或從剪貼簿貼上</translation>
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
    <name>Options</name>
    <message>
        <source>Select Folder</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>The name of this folder holds a line break. Please choose another folder.</source>
        <translation>此資料夾的名稱包含換行字元。請選擇其他資料夾。</translation>
    </message>
    <message>
        <source>How to find a proxy server?</source>
        <translation>如何找到代理伺服器？</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>YouTube 原始標題</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>範例</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>作者</translation>
    </message>
    <message>
        <source>Default browser</source>
        <translation>預設瀏覽器</translation>
    </message>
    <message>
        <source>Most recent cookies</source>
        <translation>最新的 Cookie</translation>
    </message>
</context>
<context>
    <name>PlaylistForm</name>
    <message>
        <source>of</source>
        <translation>/</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>部影片</translation>
    </message>
    <message>
        <source>disk space</source>
        <translation>可用空間</translation>
    </message>
</context>
<context>
    <name>PlaylistViewItem</name>
    <message>
        <source>File title</source>
        <translation>檔案標題</translation>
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
    <message>
        <source>Playlist</source>
        <translation>播放清單</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>影片</translation>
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
    <name>SimplePListView</name>
    <message>
        <source>Playlist</source>
        <translation>播放清單</translation>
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
<context>
    <name>UpdateAvailableForm</name>
    <message>
        <source>Update is available</source>
        <translation>有可用的更新</translation>
    </message>
    <message>
        <source>Handy tools for every day</source>
        <translation>日常實用工具</translation>
    </message>
    <message>
        <source>New version is here!</source>
        <translation>新版本來了！</translation>
    </message>
    <message>
        <source>Whats new</source>
        <translation>新功能</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>取得新版本</translation>
    </message>
    <message>
        <source>Ask Later</source>
        <translation>稍後再說</translation>
    </message>
</context>
<context>
    <name>options</name>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>輸出</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>標籤</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>網絡</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>Max items in a playlist:</source>
        <translation>播放清單最多項目數:</translation>
    </message>
    <message>
        <source>Adaptive algorithm for better performance</source>
        <translation>自適應演算法，提升效能</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>連線數目:</translation>
    </message>
    <message>
        <source>Default video format:</source>
        <translation>預設影片格式:</translation>
    </message>
    <message>
        <source>Set program language to:</source>
        <translation>程式語言:</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>自動檢查更新</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>自動下載</translation>
    </message>
    <message>
        <source>Enable downloading VP9 youtube video streams</source>
        <translation>允許下載 YouTube 的 VP9 影片串流</translation>
    </message>
    <message>
        <source>Auto-paste URLs from clipboard</source>
        <translation>自動貼上剪貼簿中的網址</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>輸出資料夾</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>瀏覽...</translation>
    </message>
    <message>
        <source>Always convert audio to MP3</source>
        <translation>一律將音訊轉換為 MP3</translation>
    </message>
    <message>
        <source>Convert video to maximize compatibility</source>
        <translation>轉換影片以獲得最大相容性</translation>
    </message>
    <message>
        <source>Skip downloading if the file already exists</source>
        <translation>檔案已存在時略過下載</translation>
    </message>
    <message>
        <source>Save video thumbnails</source>
        <translation>儲存影片縮圖</translation>
    </message>
    <message>
        <source>Keep original YouTube files after conversion</source>
        <translation>轉換後保留原始 YouTube 檔案</translation>
    </message>
    <message>
        <source>Max output file name length:</source>
        <translation>輸出檔案名稱最大長度:</translation>
    </message>
    <message>
        <source>Add output files to new iTunes playlist</source>
        <translation>將輸出檔案加入新的 iTunes 播放清單</translation>
    </message>
    <message>
        <source>Overwrite if the file already exists</source>
        <translation>檔案已存在時覆寫</translation>
    </message>
    <message>
        <source>Create a new playlist folder</source>
        <translation>為播放清單建立新資料夾</translation>
    </message>
    <message>
        <source>Create M3U playlist</source>
        <translation>建立 M3U 播放清單</translation>
    </message>
    <message>
        <source>Download subtitles</source>
        <translation>下載字幕</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>不使用代理伺服器</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>使用系統代理設定</translation>
    </message>
    <message>
        <source>Manual proxy configuration</source>
        <translation>手動設定代理伺服器</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Number of connections when working via proxy:</source>
        <translation>透過代理伺服器工作時的連線數目:</translation>
    </message>
    <message>
        <source>Show system proxy settings</source>
        <translation>顯示系統代理設定</translation>
    </message>
    <message>
        <source>Limit download to 3 threads if AVG Accelerator is detected</source>
        <translation>偵測到 AVG Accelerator 時限制為 3 個下載執行緒</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>啟用音效</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>完成後關閉電腦</translation>
    </message>
    <message>
        <source>Get cookies from</source>
        <translation>Cookie 來源</translation>
    </message>
    <message>
        <source>Name prefix:</source>
        <translation>名稱前綴:</translation>
    </message>
    <message>
        <source>Name format</source>
        <translation>名稱格式</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>編號</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>YouTube 原始標題</translation>
    </message>
    <message>
        <source>Download date</source>
        <translation>下載日期</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>上載日期</translation>
    </message>
    <message>
        <source>Author name</source>
        <translation>作者名稱</translation>
    </message>
    <message>
        <source>Resolution standard</source>
        <translation>解像度標準</translation>
    </message>
    <message>
        <source>Name postfix:</source>
        <translation>名稱後綴:</translation>
    </message>
    <message>
        <source>Separating char</source>
        <translation>分隔字元</translation>
    </message>
    <message>
        <source>_ (underline)</source>
        <translation>_ (底線)</translation>
    </message>
    <message>
        <source>. (dot)</source>
        <translation>. (點)</translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation>, (逗號)</translation>
    </message>
    <message>
        <source>- (dash)</source>
        <translation>- (連字號)</translation>
    </message>
    <message>
        <source>  (space)</source>
        <translation>  (空格)</translation>
    </message>
    <message>
        <source> ()</source>
        <translation> ()</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>日期格式</translation>
    </message>
    <message>
        <source>Add separate numbering for every playlist</source>
        <translation>每個播放清單獨立編號</translation>
    </message>
    <message>
        <source>Reverse numbering</source>
        <translation>倒序編號</translation>
    </message>
    <message>
        <source>Replace ä, ö, ü with ae, oe, ue</source>
        <translation>將 ä、ö、ü 取代為 ae、oe、ue</translation>
    </message>
    <message>
        <source>Autonumber tracks</source>
        <translation>自動為曲目編號</translation>
    </message>
    <message>
        <source>Use YouTube title</source>
        <translation>使用 YouTube 標題</translation>
    </message>
    <message>
        <source>Add artwork</source>
        <translation>加入封面</translation>
    </message>
    <message>
        <source>Use current year as Year tag</source>
        <translation>以今年作為「年份」標籤</translation>
    </message>
    <message>
        <source>Default comment</source>
        <translation>預設註解</translation>
    </message>
    <message>
        <source>Autocomplete tags if possible</source>
        <translation>盡可能自動完成標籤</translation>
    </message>
</context>
</TS>
