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
    <name>AdvertisementBaner</name>
    <message>
        <source>Ads from partners</source>
        <translation>パートナーからの広告</translation>
    </message>
</context>
<context>
    <name>CAppCtxMenu</name>
    <message>
        <source>Copy title</source>
        <translation>タイトルをコピー</translation>
    </message>
    <message>
        <source>Copy URL</source>
        <translation>URLをコピー</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>ブラウザで開く</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Original order</source>
        <translation>元の順序</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>再生時間</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>アップロード日</translation>
    </message>
    <message>
        <source>Re-download</source>
        <translation>再ダウンロード</translation>
    </message>
    <message>
        <source>Re-download failed videos only</source>
        <translation>失敗した動画のみ再ダウンロード</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>URLを貼り付け</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>出力フォルダを開く</translation>
    </message>
    <message>
        <source>Save current list...</source>
        <translation>現在のリストを保存...</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Select filtered</source>
        <translation>フィルター結果を選択</translation>
    </message>
    <message>
        <source>Select undownloaded</source>
        <translation>未ダウンロードを選択</translation>
    </message>
    <message>
        <source>Select none</source>
        <translation>選択を解除</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>選択を反転</translation>
    </message>
</context>
<context>
    <name>CDownloadUpdateDialog</name>
    <message>
        <source>Program update</source>
        <translation>プログラムの更新</translation>
    </message>
    <message>
        <source>Cannot check new version. The application will be closed</source>
        <translation>新しいバージョンを確認できません。アプリケーションを終了します</translation>
    </message>
</context>
<context>
    <name>CListViewItem</name>
    <message>
        <source>file</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Video is not available</source>
        <translation>動画は利用できません</translation>
    </message>
    <message>
        <source>This video is not available</source>
        <translation>この動画は利用できません</translation>
    </message>
    <message>
        <source>File title</source>
        <translation>ファイルのタイトル</translation>
    </message>
    <message>
        <source>Open video on YouTube</source>
        <translation>YouTube で動画を開く</translation>
    </message>
    <message>
        <source>Download entire channel</source>
        <translation>チャンネル全体をダウンロード</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>進行状況バー</translation>
    </message>
    <message>
        <source>Download progress bar</source>
        <translation>ダウンロードの進行状況バー</translation>
    </message>
    <message>
        <source>Show downloaded file in folder</source>
        <translation>ダウンロードしたファイルをフォルダーで表示</translation>
    </message>
    <message>
        <source>Play downloaded file</source>
        <translation>ダウンロードしたファイルを再生</translation>
    </message>
    <message>
        <source>Download file</source>
        <translation>ファイルをダウンロード</translation>
    </message>
    <message>
        <source>Pause item</source>
        <translation>項目を一時停止</translation>
    </message>
    <message>
        <source>Remove item</source>
        <translation>項目を削除</translation>
    </message>
    <message>
        <source>Video downloading error</source>
        <translation>動画のダウンロードエラー</translation>
    </message>
    <message>
        <source>Enqueued</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>既定の形式</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>変換中</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>ダウンロード中</translation>
    </message>
    <message>
        <source>Download entire playlist</source>
        <translation>再生リスト全体をダウンロード</translation>
    </message>
    <message>
        <source>Set default format</source>
        <translation>既定の形式を設定</translation>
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
    <name>Dialog</name>
    <message>
        <source>Playlist</source>
        <translation>再生リスト</translation>
    </message>
    <message>
        <source>Desired quality</source>
        <translation>希望する画質</translation>
    </message>
    <message>
        <source>Youtube video quality</source>
        <translation>YouTube 動画の画質</translation>
    </message>
    <message>
        <source>Search downloads</source>
        <translation>ダウンロードを検索</translation>
    </message>
    <message>
        <source>Close playlist window</source>
        <translation>再生リストのウィンドウを閉じる</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>DownloadUpdateDialog</name>
    <message>
        <source>Please wait a bit while the update is being downloaded.</source>
        <translation>アップデートをダウンロードしています。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Updating:</source>
        <translation>更新中:</translation>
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
    <name>MainForm</name>
    <message>
        <source>Copy %1 link and paste it here</source>
        <translation>%1 のリンクをコピーしてここに貼り付けてください</translation>
    </message>
    <message>
        <source>Choose Output Folder</source>
        <translation>出力フォルダーを選択</translation>
    </message>
    <message>
        <source>is already in the list. Download it again?</source>
        <translation>は既にリストにあります。もう一度ダウンロードしますか？</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>This video may be part of a playlist. Would you like to try to download the whole playlist?</source>
        <translation>この動画は再生リストの一部である可能性があります。再生リスト全体のダウンロードを試しますか？</translation>
    </message>
    <message>
        <source>No video link to download</source>
        <translation>ダウンロードする動画のリンクがありません</translation>
    </message>
    <message>
        <source>Copy YouTube link from the browser and click Paste</source>
        <translation>ブラウザーで YouTube のリンクをコピーし、[貼り付け] をクリックしてください</translation>
    </message>
    <message>
        <source>No valid URL in the Clipboard:</source>
        <translation>クリップボードに有効な URL がありません：</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>リストを開く</translation>
    </message>
    <message>
        <source>No video in the download list</source>
        <translation>ダウンロード リストに動画がありません</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>URL を貼り付け</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Download URL</source>
        <translation>URL をダウンロード</translation>
    </message>
    <message>
        <source>An error occurred: </source>
        <translation>エラーが発生しました: </translation>
    </message>
    <message>
        <source>Module not found</source>
        <translation>モジュールが見つかりません</translation>
    </message>
    <message>
        <source>Cannot open output file</source>
        <translation>出力ファイルを開けません</translation>
    </message>
    <message>
        <source>Could not get video info</source>
        <translation>動画の情報を取得できませんでした</translation>
    </message>
    <message>
        <source>YouTube login is required</source>
        <translation>YouTube へのログインが必要です</translation>
    </message>
    <message>
        <source>The video is unavailable</source>
        <translation>この動画は利用できません</translation>
    </message>
    <message>
        <source>Video is not available in your country</source>
        <translation>この動画はお住まいの国では利用できません</translation>
    </message>
    <message>
        <source>Video is no longer available</source>
        <translation>この動画は現在利用できません</translation>
    </message>
    <message>
        <source>Restricted content. Verify your age in the browser.</source>
        <translation>制限付きコンテンツです。ブラウザで年齢を確認してください。</translation>
    </message>
    <message>
        <source>RTMP protocol is not supported</source>
        <translation>RTMP プロトコルには対応していません</translation>
    </message>
    <message>
        <source>Unsupported URL</source>
        <translation>対応していない URL です</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>内部エラー</translation>
    </message>
    <message>
        <source>Couldn't resolve proxy</source>
        <translation>プロキシを解決できませんでした</translation>
    </message>
    <message>
        <source>Couldn't resolve host name</source>
        <translation>ホスト名を解決できませんでした</translation>
    </message>
    <message>
        <source>%1 was not found. Choose another browser for cookies in Options.</source>
        <translation>%1 が見つかりません。オプションで別のブラウザーを選んでください。</translation>
    </message>
    <message>
        <source>No browser with cookies was found. Choose another source in Options.</source>
        <translation>Cookie のあるブラウザーがありません。オプションで変更してください。</translation>
    </message>
    <message>
        <source>Wrong username or password. Paste the URL again to sign in.</source>
        <translation>ユーザー名またはパスワードが違います。サインインするには URL をもう一度貼り付けてください。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>The current set of tasks is about %1;</source>
        <translation>現在のタスクの合計は約 %1 です。</translation>
    </message>
    <message>
        <source>There is not enough free space on target drive (%2) at the moment.</source>
        <translation>保存先ドライブ (%2) に現在十分な空き容量がありません。</translation>
    </message>
    <message>
        <source>Try to unselect/remove some downloads or cleanup the target drive.</source>
        <translation>一部のダウンロードの選択を外すか削除するか、保存先ドライブの空き容量を増やしてください。</translation>
    </message>
    <message>
        <source>The settings cannot be saved to %1.</source>
        <translation>設定を %1 に保存できません。</translation>
    </message>
    <message>
        <source>Changes to the settings will be lost when the program closes.</source>
        <translation>設定の変更はプログラムを終了すると失われます。</translation>
    </message>
    <message>
        <source>Conversion error</source>
        <translation>変換エラー</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>変換:</translation>
    </message>
    <message>
        <source>Original quality</source>
        <translation>元の品質</translation>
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
        <translation>節約 (小さいファイル)</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>ロスレス</translation>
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
        <translation>古い機器向け 128 kb/s</translation>
    </message>
    <message>
        <source>Audio book</source>
        <translation>オーディオブック</translation>
    </message>
    <message>
        <source>Audio book (small file)</source>
        <translation>オーディオブック (小さいファイル)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Change %1 account</source>
        <translation>%1 アカウントを切り替え</translation>
    </message>
    <message>
        <source>Please send &apos;_logs_to_send&apos; file to Veltrano support team</source>
        <translation>&apos;_logs_to_send&apos; ファイルを Veltrano サポートチームに送信してください</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>自動ダウンロード</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your version is up to date</source>
        <translation>お使いのバージョンは最新です</translation>
    </message>
    <message>
        <source>Update download starts in </source>
        <translation>アップデートのダウンロード開始まで: </translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>お待ちください</translation>
    </message>
    <message>
        <source>New version has been downloaded. It will be installed after restart</source>
        <translation>新しいバージョンをダウンロードしました。再起動後にインストールされます</translation>
    </message>
    <message>
        <source>Restart Now?</source>
        <translation>今すぐ再起動しますか?</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>ダウンロード中...</translation>
    </message>
    <message>
        <source>ERROR: download failed!</source>
        <translation>エラー: ダウンロードに失敗しました!</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>アップデートのダウンロード</translation>
    </message>
    <message>
        <source>Please wait a few minutes until the update is downloaded.</source>
        <translation>アップデートのダウンロードが終わるまで数分お待ちください。</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>The list could not be saved to %1.</source>
        <translation>リストを %1 に保存できませんでした。</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>新しいバージョンが利用可能です</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>新しいバージョンを入手</translation>
    </message>
    <message>
        <source>The update could not be installed.</source>
        <translation>アップデートをインストールできませんでした。</translation>
    </message>
    <message>
        <source>The update could not be installed when the program last closed.</source>
        <translation>前回プログラムを終了したときにアップデートをインストールできませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 videos failed</source>
        <translation>
            <numerusform>%1 本中 %n 本の動画が失敗しました</numerusform>
        </translation>
    </message>
    <message>
        <source>The proxy refused the user name or password. Check them in Options.</source>
        <translation>プロキシがユーザー名またはパスワードを拒否しました。オプションで確認してください。</translation>
    </message>
</context>
<context>
    <name>MainFormClass</name>
    <message>
        <source>Paste URL</source>
        <translation>URL を貼り付け</translation>
    </message>
    <message>
        <source>Paste Watch Later list</source>
        <translation>「後で見る」リストを貼り付け</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>出力フォルダーを開く</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Veltrano on Facebook</source>
        <translation>Facebook の Veltrano</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <source>More free software</source>
        <translation>その他の無料ソフト</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Pause all</source>
        <translation>すべて一時停止</translation>
    </message>
    <message>
        <source>Resume all</source>
        <translation>すべて再開</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>履歴...</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>履歴を消去</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>自動ダウンロード</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>完了後にコンピューターをシャットダウン</translation>
    </message>
    <message>
        <source>Change default output folder...</source>
        <translation>既定の出力フォルダーを変更...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Collect logs</source>
        <translation>ログを収集</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <source>Open Output folder</source>
        <translation>出力フォルダーを開く</translation>
    </message>
    <message>
        <source>Open list...</source>
        <translation>リストを開く...</translation>
    </message>
    <message>
        <source>Save list...</source>
        <translation>リストを保存...</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Log report</source>
        <translation>ログレポート</translation>
    </message>
    <message>
        <source>Change default Output folder</source>
        <translation>既定の出力フォルダーを変更</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>バージョン情報...</translation>
    </message>
    <message>
        <source>Learn how to use</source>
        <translation>使い方</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Output audio format</source>
        <translation>出力オーディオ形式</translation>
    </message>
    <message>
        <source>Select output preset</source>
        <translation>出力プリセットを選択</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>お待ちください</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>進行状況バー</translation>
    </message>
    <message>
        <source>What's New</source>
        <translation>新機能</translation>
    </message>
    <message>
        <source>Close update</source>
        <translation>更新を閉じる</translation>
    </message>
    <message>
        <source>Scroll area</source>
        <translation>スクロール領域</translation>
    </message>
    <message>
        <source>Drop URL field</source>
        <translation>URL ドロップ欄</translation>
    </message>
    <message>
        <source>Drop URL here</source>
        <translation>ここに URL をドロップ</translation>
    </message>
    <message>
        <source>or Paste it from Clipboard</source>
        <translation>またはクリップボードから貼り付け</translation>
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
    <name>Options</name>
    <message>
        <source>Select Folder</source>
        <translation>フォルダーの選択</translation>
    </message>
    <message>
        <source>The name of this folder holds a line break. Please choose another folder.</source>
        <translation>このフォルダーの名前には改行が含まれています。別のフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>How to find a proxy server?</source>
        <translation>プロキシサーバーの見つけ方</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>YouTube の元のタイトル</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>サンプル</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>作成者</translation>
    </message>
    <message>
        <source>Default browser</source>
        <translation>既定のブラウザー</translation>
    </message>
    <message>
        <source>Most recent cookies</source>
        <translation>最新の Cookie</translation>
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
        <translation>本の動画</translation>
    </message>
    <message>
        <source>disk space</source>
        <translation>空き容量</translation>
    </message>
</context>
<context>
    <name>PlaylistViewItem</name>
    <message>
        <source>File title</source>
        <translation>ファイルのタイトル</translation>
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
    <message>
        <source>Playlist</source>
        <translation>再生リスト</translation>
    </message>
    <message>
        <source>videos</source>
        <translation>動画</translation>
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
    <name>SimplePListView</name>
    <message>
        <source>Playlist</source>
        <translation>再生リスト</translation>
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
<context>
    <name>UpdateAvailableForm</name>
    <message>
        <source>Update is available</source>
        <translation>アップデートがあります</translation>
    </message>
    <message>
        <source>Handy tools for every day</source>
        <translation>毎日使える便利なツール</translation>
    </message>
    <message>
        <source>New version is here!</source>
        <translation>新しいバージョンが登場しました！</translation>
    </message>
    <message>
        <source>Whats new</source>
        <translation>新機能</translation>
    </message>
    <message>
        <source>Get the New Version</source>
        <translation>新しいバージョンを入手</translation>
    </message>
    <message>
        <source>Ask Later</source>
        <translation>後で確認</translation>
    </message>
</context>
<context>
    <name>options</name>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>タグ</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Max items in a playlist:</source>
        <translation>プレイリストの最大項目数:</translation>
    </message>
    <message>
        <source>Adaptive algorithm for better performance</source>
        <translation>パフォーマンス向上のための適応アルゴリズム</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>接続数:</translation>
    </message>
    <message>
        <source>Default video format:</source>
        <translation>既定のビデオ形式:</translation>
    </message>
    <message>
        <source>Set program language to:</source>
        <translation>プログラムの言語:</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>アップデートを自動的に確認する</translation>
    </message>
    <message>
        <source>Auto-download</source>
        <translation>自動ダウンロード</translation>
    </message>
    <message>
        <source>Enable downloading VP9 youtube video streams</source>
        <translation>YouTube の VP9 ビデオストリームのダウンロードを許可する</translation>
    </message>
    <message>
        <source>Auto-paste URLs from clipboard</source>
        <translation>クリップボードの URL を自動的に貼り付ける</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>出力フォルダー</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Always convert audio to MP3</source>
        <translation>オーディオを常に MP3 に変換する</translation>
    </message>
    <message>
        <source>Convert video to maximize compatibility</source>
        <translation>互換性を最大にするようビデオを変換する</translation>
    </message>
    <message>
        <source>Skip downloading if the file already exists</source>
        <translation>ファイルが既にある場合はダウンロードしない</translation>
    </message>
    <message>
        <source>Save video thumbnails</source>
        <translation>ビデオのサムネイルを保存する</translation>
    </message>
    <message>
        <source>Keep original YouTube files after conversion</source>
        <translation>変換後も元の YouTube ファイルを残す</translation>
    </message>
    <message>
        <source>Max output file name length:</source>
        <translation>出力ファイル名の最大長:</translation>
    </message>
    <message>
        <source>Add output files to new iTunes playlist</source>
        <translation>出力ファイルを新しい iTunes プレイリストに追加する</translation>
    </message>
    <message>
        <source>Overwrite if the file already exists</source>
        <translation>ファイルが既にある場合は上書きする</translation>
    </message>
    <message>
        <source>Create a new playlist folder</source>
        <translation>プレイリスト用の新しいフォルダーを作成する</translation>
    </message>
    <message>
        <source>Create M3U playlist</source>
        <translation>M3U プレイリストを作成する</translation>
    </message>
    <message>
        <source>Download subtitles</source>
        <translation>字幕をダウンロードする</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>プロキシなし</translation>
    </message>
    <message>
        <source>Use system proxy settings</source>
        <translation>システムのプロキシ設定を使用</translation>
    </message>
    <message>
        <source>Manual proxy configuration</source>
        <translation>手動でプロキシを設定</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Number of connections when working via proxy:</source>
        <translation>プロキシ経由の接続数:</translation>
    </message>
    <message>
        <source>Show system proxy settings</source>
        <translation>システムのプロキシ設定を表示</translation>
    </message>
    <message>
        <source>Limit download to 3 threads if AVG Accelerator is detected</source>
        <translation>AVG Accelerator が検出されたらダウンロードを 3 スレッドに制限する</translation>
    </message>
    <message>
        <source>Enable sounds</source>
        <translation>サウンドを有効にする</translation>
    </message>
    <message>
        <source>Shutdown computer when done</source>
        <translation>完了したらコンピューターをシャットダウンする</translation>
    </message>
    <message>
        <source>Get cookies from</source>
        <translation>Cookie の取得元</translation>
    </message>
    <message>
        <source>Name prefix:</source>
        <translation>名前の接頭辞:</translation>
    </message>
    <message>
        <source>Name format</source>
        <translation>名前の形式</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Original YouTube title</source>
        <translation>YouTube の元のタイトル</translation>
    </message>
    <message>
        <source>Download date</source>
        <translation>ダウンロード日</translation>
    </message>
    <message>
        <source>Upload date</source>
        <translation>アップロード日</translation>
    </message>
    <message>
        <source>Author name</source>
        <translation>作成者名</translation>
    </message>
    <message>
        <source>Resolution standard</source>
        <translation>解像度規格</translation>
    </message>
    <message>
        <source>Name postfix:</source>
        <translation>名前の接尾辞:</translation>
    </message>
    <message>
        <source>Separating char</source>
        <translation>区切り文字</translation>
    </message>
    <message>
        <source>_ (underline)</source>
        <translation>_ (アンダーライン)</translation>
    </message>
    <message>
        <source>. (dot)</source>
        <translation>. (ドット)</translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation>, (カンマ)</translation>
    </message>
    <message>
        <source>- (dash)</source>
        <translation>- (ダッシュ)</translation>
    </message>
    <message>
        <source>  (space)</source>
        <translation>  (スペース)</translation>
    </message>
    <message>
        <source> ()</source>
        <translation> ()</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>日付の形式</translation>
    </message>
    <message>
        <source>Add separate numbering for every playlist</source>
        <translation>プレイリストごとに番号を付ける</translation>
    </message>
    <message>
        <source>Reverse numbering</source>
        <translation>番号を逆順にする</translation>
    </message>
    <message>
        <source>Replace ä, ö, ü with ae, oe, ue</source>
        <translation>ä、ö、ü を ae、oe、ue に置き換える</translation>
    </message>
    <message>
        <source>Autonumber tracks</source>
        <translation>トラックに自動で番号を付ける</translation>
    </message>
    <message>
        <source>Use YouTube title</source>
        <translation>YouTube のタイトルを使う</translation>
    </message>
    <message>
        <source>Add artwork</source>
        <translation>アートワークを追加する</translation>
    </message>
    <message>
        <source>Use current year as Year tag</source>
        <translation>今年を「年」タグに使う</translation>
    </message>
    <message>
        <source>Default comment</source>
        <translation>既定のコメント</translation>
    </message>
    <message>
        <source>Autocomplete tags if possible</source>
        <translation>可能な場合はタグを自動補完する</translation>
    </message>
</context>
</TS>
