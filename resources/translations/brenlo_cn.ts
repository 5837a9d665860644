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
    <name>AdvertisementBaner</name>
    <message>
        <source>Ads from partners</source>
        <translation>合作伙伴广告</translation>
    </message>
</context>
<context>
    <name>CAppCtxMenu</name>
    <message>
        <source>Copy title</source>
        <translation>复制标题</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>复制 URL</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>在浏览器中打开</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>排序方式</translation>
    </message>
    <message>
        <source>Original order</source>
        <translation>原始顺序</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>上传日期</translation>
    </message>
    <message>
        <source>Re-download</source>
        <translation>重新下载</translation>
    </message>
    <message>
        <source>Re-download failed videos only</source>
        <translation>仅重新下载失败的视频</translation>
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
        <translation>粘贴 URL</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>打开输出文件夹</translation>
    </message>
    <message>
        <source>Save current list...</source>
        <translation>保存当前列表...</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Select filtered</source>
        <translation>选择筛选结果</translation>
    </message>
    <message>
        <source>Select undownloaded</source>
        <translation>选择未下载的</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>全不选</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>反选</translation>
    </message>
</context>
<context>
    <name>CDownloadUpdateDialog</name>
    <message>
        <source>Program update</source>
        <translation>程序更新</translation>
    </message>
    <message>
        <source>Cannot check new version. The application will be closed</source>
        <translation>无法检查新版本。应用程序将关闭</translation>
    </message>
</context>
<context>
    <name>CListViewItem</name>
    <message>
        <source>file</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Video is not available</source>
        <translation>视频不可用</translation>
    </message>
    <message>
        <source>This video is not available</source>
        <translation>此视频不可用</translation>
    </message>
    <message>
        <source>File title</source>
        <translation>文件标题</translation>
    </message>
    <message>
        <source>Open video on YouTube</source>
        <translation>在 YouTube 上打开视频</translation>
    </message>
    <message>
        <source>Download entire channel</source>
        <translation>下载整个频道</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>进度条</translation>
    </message>
    <message>
        <source>Download progress bar</source>
        <translation>下载进度条</translation>
    </message>
    <message>
        <source>Show downloaded file in folder</source>
        <translation>在文件夹中显示已下载的文件</translation>
    </message>
    <message>
        <source>Play downloaded file</source>
        <translation>播放已下载的文件</translation>
    </message>
    <message>
        <source>Download file</source>
        <translation>下载文件</translation>
    </message>
    <message>
        <source>Pause item</source>
        <translation>暂停项目</translation>
    </message>
    <message>
        <source>Remove item</source>
        <translation>移除项目</translation>
    </message>
    <message>
        <source>Video downloading error</source>
        <translation>视频下载出错</translation>
    </message>
    <message>
        <source>Enqueued</source>
        <translation>排队中</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>默认格式</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>正在转换</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>Download entire playlist</source>
        <translation>下载整个播放列表</translation>
    </message>
    <message>
        <source>Set default format</source>
        <translation>设置默认格式</translation>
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
    <name>Dialog</name>
    <message>
        <source>Playlist</source>
        <translation>播放列表</translation>
    </message>
    <message>
        <source>Desired quality</source>
        <translation>期望画质</translation>
    </message>
    <message>
        <source>Youtube video quality</source>
        <translation>YouTube 视频画质</translation>
    </message>
    <message>
        <source>Search downloads</source>
        <translation>搜索下载</translation>
    </message>
    <message>
        <source>Close playlist window</source>
        <translation>关闭播放列表窗口</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>DownloadUpdateDialog</name>
    <message>
        <source>Please wait a bit while the update is being downloaded.</source>
        <translation>正在下载更新，请稍候。</translation>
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
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Copy %1 link and paste it here</source>
        <translation>复制 %1 链接并粘贴到这里</translation>
    </message>
    <message>
        <source>Choose Output Folder</source>
        <translation>选择输出文件夹</translation>
    </message>
    <message>
        <source>is already in the list. Download it again?</source>
        <translation>已在列表中。要再次下载吗？</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>This video may be part of a playlist. Would you like to try to download the whole playlist?</source>
        <translation>此视频可能属于某个播放列表。要尝试下载整个播放列表吗？</translation>
    </message>
    <message>
        <source>No video link to download</source>
        <translation>没有可下载的视频链接</translation>
    </message>
    <message>
        <source>Copy YouTube link from the browser and click Paste</source>
        <translation>请从浏览器复制 YouTube 链接，然后点击“粘贴”</translation>
    </message>
    <message>
        <source>No valid URL in the Clipboard:</source>
        <translation>剪贴板中没有有效的网址：</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>打开列表</translation>
    </message>
    <message>
        <source>No video in the download list</source>
        <translation>下载列表中没有视频</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>粘贴网址</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Download URL</source>
        <translation>下载 URL</translation>
    </message>
    <message>
        <source>An error occurred: </source>
        <translation>发生错误：</translation>
    </message>
    <message>
        <source>Module not found</source>
        <translation>未找到模块</translation>
    </message>
    <message>
        <source>Cannot open output file</source>
        <translation>无法打开输出文件</translation>
    </message>
    <message>
        <source>Could not get video info</source>
        <translation>无法获取视频信息</translation>
    </message>
    <message>
        <source>YouTube login is required</source>
        <translation>需要登录 YouTube</translation>
    </message>
    <message>
        <source>The video is unavailable</source>
        <translation>该视频不可用</translation>
    </message>
    <message>
        <source>Video is not available in your country</source>
        <translation>该视频在您所在的国家/地区不可用</translation>
    </message>
    <message>
        <source>Video is no longer available</source>
        <translation>该视频已不再可用</translation>
    </message>
    <message>
        <source>Restricted content. Verify your age in the browser.</source>
        <translation>受限内容。请在浏览器中验证您的年龄。</translation>
    </message>
    <message>
        <source>RTMP protocol is not supported</source>
        <translation>不支持 RTMP 协议</translation>
    </message>
    <message>
        <source>Unsupported URL</source>
        <translation>不支持的 URL</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>内部错误</translation>
    </message>
    <message>
        <source>Couldn't resolve proxy</source>
        <translation>无法解析代理</translation>
    </message>
    <message>
        <source>Couldn't resolve host name</source>
        <translation>无法解析主机名</translation>
    </message>
    <message>
        <source>%1 was not found. Choose another browser for cookies in Options.</source>
        <translation>未找到 %1。请在“选项”中选择其他浏览器获取 Cookie。</translation>
    </message>
    <message>
        <source>No browser with cookies was found. Choose another source in Options.</source>
        <translation>未找到带有 Cookie 的浏览器。请在“选项”中选择其他来源。</translation>
    </message>
    <message>
        <source>Wrong username or password. Paste the URL again to sign in.</source>
        <translation>用户名或密码错误。请重新粘贴 URL 以登录。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The current set of tasks is about %1;</source>
        <translation>当前任务总计约 %1；</translation>
    </message>
    <message>
        <source>There is not enough free space on target drive (%2) at the moment.</source>
        <translation>目标驱动器 (%2) 当前没有足够的可用空间。</translation>
    </message>
    <message>
        <source>Try to unselect/remove some downloads or cleanup the target drive.</source>
        <translation>请取消选择或移除部分下载，或清理目标驱动器。</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1.</source>
        <translation>无法将设置保存到 %1。</translation>
    </message>
    <message>
        <source>Changes to the settings will be lost when the program closes.</source>
        <translation>关闭程序后，对设置所做的更改将会丢失。</translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation>转换错误</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>转换为</translation>
    </message>
    <message>
        <source>Original quality</source>
        <translation>原始质量</translation>
    </message>
    <message>
        <source>Lame Insane quality 320 Kbps</source>
        <translation>Lame Insane 质量 320 Kbps</translation>
    </message>
    <message>
        <source>Lame Extreme quality (~240 kb/s)</source>
        <translation>Lame Extreme 质量 (~240 kb/s)</translation>
    </message>
    <message>
        <source>Standard quality</source>
        <translation>标准质量</translation>
    </message>
    <message>
        <source>Economy (smaller file)</source>
        <translation>经济 (较小文件)</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>无损</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>高质量</translation>
    </message>
    <message>
        <source>Highest quality (500 kb/s)</source>
        <translation>最高质量 (500 kb/s)</translation>
    </message>
    <message>
        <source>128 kb/s for legacy devices</source>
        <translation>128 kb/s，适用于旧设备</translation>
    </message>
    <message>
        <source>Audio book</source>
        <translation>有声书</translation>
    </message>
    <message>
        <source>Audio book (small file)</source>
        <translation>有声书 (小文件)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Change %1 account</source>
        <translation>切换 %1 帐户</translation>
    </message>
    <message>
        <source>Please send &apos;_logs_to_send&apos; file to Veltrano support team</source>
        <translation>请将 &apos;_logs_to_send&apos; 文件发送给 Veltrano 支持团队</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>自动下载</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Your version is up to date</source>
        <translation>您的版本已是最新</translation>
    </message>
    <message>
        <source>Update download starts in </source>
        <translation>更新将在以下秒数后开始下载: </translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>请稍候</translation>
    </message>
    <message>
        <source>New version has been downloaded. It will be installed after restart</source>
        <translation>新版本已下载，将在重启后安装</translation>
    </message>
    <message>
        <source>Restart Now?</source>
        <translation>立即重启?</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>正在下载...</translation>
    </message>
    <message>
        <source>ERROR: download failed!</source>
        <translation>错误: 下载失败!</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>下载更新</translation>
    </message>
    <message>
        <source>Please wait a few minutes until the update is downloaded.</source>
        <translation>请等待几分钟，直到更新下载完成。</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>The list could not be saved to %1.</source>
        <translation>无法将列表保存到 %1。</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>有新版本可用</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>获取新版本</translation>
    </message>
    <message>
        <source>The update could not be installed.</source>
        <translation>无法安装更新。</translation>
    </message>
    <message>
        <source>The update could not be installed when the program last closed.</source>
        <translation>上次关闭程序时未能安装更新。</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 videos failed</source>
        <translation>
            <numerusform>%1 个视频中有 %n 个失败</numerusform>
        </translation>
    </message>
    <message>
        <source>The proxy refused the user name or password. Check them in Options.</source>
        <translation>代理服务器拒绝了用户名或密码。请在“选项”中检查。</translation>
    </message>
</context>
<context>
    <name>MainFormClass</name>
    <message>
        <source>Paste URL</source>
        <translation>粘贴网址</translation>
    </message>
    <message>
        <source>Paste Watch Later list</source>
        <translation>粘贴“稍后观看”列表</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>打开输出文件夹</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>support</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>Veltrano on Facebook</source>
        <translation>Veltrano 的 Facebook</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>More free software</source>
        <translation>更多免费软件</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>全部暂停</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>全部继续</translation>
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
        <translation>历史记录...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>清除历史记录</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>配置...</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>自动下载</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>完成后关闭计算机</translation>
    </message>
    <message>
        <source>Change default output folder...</source>
        <translation>更改默认输出文件夹...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Collect logs</source>
        <translation>收集日志</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Open Output folder</source>
        <translation>打开输出文件夹</translation>
    </message>
    <message>
        <source>Open list...</source>
        <translation>打开列表...</translation>
    </message>
    <message>
        <source>Save list...</source>
        <translation>保存列表...</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>全部移除</translation>
    </message>
    <message>
        <source>Log report</source>
        <translation>日志报告</translation>
    </message>
    <message>
        <source>Change default Output folder</source>
        <translation>更改默认输出文件夹</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>关于...</translation>
    </message>
    <message>
        <source>Learn how to use</source>
        <translation>使用方法</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Output audio format</source>
        <translation>输出音频格式</translation>
    </message>
    <message>
        <source>Select output preset</source>
        <translation>选择输出预设</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>请稍候</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>进度条</translation>
    </message>
    <message>
        <source>What's New</source>
        <translation>新功能</translation>
    </message>
    <message>
        <source>Close update</source>
        <translation>关闭更新</translation>
    </message>
    <message>
        <source>Scroll area</source>
        <translation>滚动区域</translation>
    </message>
    <message>
        <source>Drop URL field</source>
        <translation>网址拖放区</translation>
    </message>
    <message>
        <source>Drop URL here</source>
        <translation>将网址拖放到这里</translation>
    </message>
    <message>
        <source>or Paste it from Clipboard</source>
        <translation>或从剪贴板粘贴</translation>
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
    <name>Options</name>
    <message>
        <source>Select Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>The name of this folder holds a line break. Please choose another folder.</source>
        <translation>此文件夹的名称包含换行符。请选择其他文件夹。</translation>
    </message>
    <message>
        <source>How to find a proxy server?</source>
        <translation>如何找到代理服务器？</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>YouTube 原始标题</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>示例</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>作者</translation>
    </message>
    <message>
        <source>Default browser</source>
        <translation>默认浏览器</translation>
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
        <translation>个视频</translation>
    </message>
    <message>
        <source>disk space</source>
        <translation>可用空间</translation>
    </message>
</context>
<context>
    <name>PlaylistViewItem</name>
    <message>
        <source>File title</source>
        <translation>文件标题</translation>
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
    <message>
        <source>Playlist</source>
        <translation>播放列表</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>视频</translation>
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
        <translation>播放列表</translation>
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
<context>
    <name>UpdateAvailableForm</name>
    <message>
        <source>Update is available</source>
        <translation>有可用的更新</translation>
    </message>
    <message>
        <source>Handy tools for every day</source>
        <translation>日常实用工具</translation>
    </message>
    <message>
        <source>New version is here!</source>
        <translation>新版本来了！</translation>
    </message>
    <message>
        <source>Whats new</source>
        <translation>新增功能</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>获取新版本</translation>
    </message>
    <message>
        <source>Ask Later</source>
        <translation>以后再说</translation>
    </message>
</context>
<context>
    <name>options</name>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Max items in a playlist:</source>
        <translation>播放列表最大项目数:</translation>
    </message>
    <message>
        <source>Adaptive algorithm for better performance</source>
        <translation>自适应算法，提升性能</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>连接数:</translation>
    </message>
    <message>
        <source>Default video format:</source>
        <translation>默认视频格式:</translation>
    </message>
    <message>
        <source>Set program language to:</source>
        <translation>程序语言:</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>自动检查更新</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>自动下载</translation>
    </message>
    <message>
        <source>Enable downloading VP9 youtube video streams</source>
        <translation>允许下载 YouTube 的 VP9 视频流</translation>
    </message>
    <message>
        <source>Auto-paste URLs from clipboard</source>
        <translation>自动粘贴剪贴板中的网址</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>输出文件夹</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Always convert audio to MP3</source>
        <translation>始终将音频转换为 MP3</translation>
    </message>
    <message>
        <source>Convert video to maximize compatibility</source>
        <translation>转换视频以获得最大兼容性</translation>
    </message>
    <message>
        <source>Skip downloading if the file already exists</source>
        <translation>文件已存在时跳过下载</translation>
    </message>
    <message>
        <source>Save video thumbnails</source>
        <translation>保存视频缩略图</translation>
    </message>
    <message>
        <source>Keep original YouTube files after conversion</source>
        <translation>转换后保留原始 YouTube 文件</translation>
    </message>
    <message>
        <source>Max output file name length:</source>
        <translation>输出文件名最大长度:</translation>
    </message>
    <message>
        <source>Add output files to new iTunes playlist</source>
        <translation>将输出文件添加到新的 iTunes 播放列表</translation>
    </message>
    <message>
        <source>Overwrite if the file already exists</source>
        <translation>文件已存在时覆盖</translation>
    </message>
    <message>
        <source>Create a new playlist folder</source>
        <translation>为播放列表新建文件夹</translation>
    </message>
    <message>
        <source>Create M3U playlist</source>
        <translation>创建 M3U 播放列表</translation>
    </message>
    <message>
        <source>Download subtitles</source>
        <translation>下载字幕</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>不使用代理</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>使用系统代理设置</translation>
    </message>
    <message>
        <source>Manual proxy configuration</source>
        <translation>手动配置代理</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Number of connections when working via proxy:</source>
        <translation>通过代理工作时的连接数:</translation>
    </message>
    <message>
        <source>Show system proxy settings</source>
        <translation>显示系统代理设置</translation>
    </message>
    <message>
        <source>Limit download to 3 threads if AVG Accelerator is detected</source>
        <translation>检测到 AVG Accelerator 时限制为 3 个下载线程</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>启用声音</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>完成后关闭计算机</translation>
    </message>
    <message>
        <source>Get cookies from</source>
        <translation>Cookie 来源</translation>
    </message>
    <message>
        <source>Name prefix:</source>
        <translation>名称前缀:</translation>
    </message>
    <message>
        <source>Name format</source>
        <translation>名称格式</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>YouTube 原始标题</translation>
    </message>
    <message>
        <source>Download date</source>
        <translation>下载日期</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>上传日期</translation>
    </message>
    <message>
        <source>Author name</source>
        <translation>作者名</translation>
    </message>
    <message>
        <source>Resolution standard</source>
        <translation>分辨率标准</translation>
    </message>
    <message>
        <source>Name postfix:</source>
        <translation>名称后缀:</translation>
    </message>
    <message>
        <source>Separating char</source>
        <translation>分隔符</translation>
    </message>
    <message>
        <source>_ (underline)</source>
        <translation>_ (下划线)</translation>
    </message>
    <message>
        <source>. (dot)</source>
        <translation>. (点)</translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation>, (逗号)</translation>
    </message>
    <message>
        <source>- (dash)</source>
        <translation>- (短横线)</translation>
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
        <translation>每个播放列表单独编号</translation>
    </message>
    <message>
        <source>Reverse numbering</source>
        <translation>倒序编号</translation>
    </message>
    <message>
        <source>Replace ä, ö, ü with ae, oe, ue</source>
        <translation>将 ä、ö、ü 替换为 ae、oe、ue</translation>
    </message>
    <message>
        <source>Autonumber tracks</source>
        <translation>自动为曲目编号</translation>
    </message>
    <message>
        <source>Use YouTube title</source>
        <translation>使用 YouTube 标题</translation>
    </message>
    <message>
        <source>Add artwork</source>
        <translation>添加封面</translation>
    </message>
    <message>
        <source>Use current year as Year tag</source>
        <translation>用当前年份作为“年份”标签</translation>
    </message>
    <message>
        <source>Default comment</source>
        <translation>默认备注</translation>
    </message>
    <message>
        <source>Autocomplete tags if possible</source>
        <translation>尽可能自动补全标签</translation>
    </message>
</context>
</TS>
