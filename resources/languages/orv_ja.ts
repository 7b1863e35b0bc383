<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AccountInformationPanel</name>
    <message>
        <source>Account Information</source>
        <translation>アカウント情報</translation>
    </message>
</context>
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>Account Information</source>
        <translation>アカウント情報</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>お名前</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;パスワードをお忘れですか？&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>ユーザー名とパスワードを保存</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>ユーザー名またはパスワードが正しくありません。</translation>
    </message>
    <message>
        <source>Enter the username and password of your [app_name] account to start sessions with your own profiles.[newline][newline]To join a session, you do not need an account.</source>
        <translation>自分のプロファイルでセッションを開始するには、[app_name] アカウントのユーザー名とパスワードを入力してください。[newline][newline]セッションへの参加にアカウントは必要ありません。</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>終了しています...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWindowWidget</name>
    <message>
        <source>With the application sharing feature, you can select an application that is shown to your participants.[newline][newline]Simply select a specific application window via the drop-down-menu.[newline][newline]The preview window will show exactly what your participants will see.[newline][newline]</source>
        <translation>アプリケーション共有機能を使うと、参加者に表示するアプリケーションを選択できます。[newline][newline]ドロップダウン メニューでアプリケーションのウィンドウを選択するだけです。[newline][newline]プレビュー ウィンドウには、参加者に見える画面がそのまま表示されます。[newline][newline]</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window or your screen above.</source>
        <translation>何も共有されていません。上でウィンドウまたは画面を選択してください。</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window above.</source>
        <translation>何も共有されていません。上でウィンドウを選択してください。</translation>
    </message>
</context>
<context>
    <name>AudioFAQDialog</name>
    <message>
        <source>Unable to connect to the Nevaro Audio Server.</source>
        <translation>Nevaro 音声サーバーに接続できません。</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>「再試行」をクリックして、もう一度音声会議に参加してください。</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>問題が解決しない場合は、</translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>FAQ ページ</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation>で音声会議機能の詳細をご確認いただくか、サポート チームにお問い合わせください。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Nevaro 音声会議</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice Conferencing</source>
        <translation>音声会議</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>マイクの音量</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>スピーカーの音量</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>音質の調整</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>音声会議を終了</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>スピーカー</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>有効なマイクがありません</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>有効なスピーカーがありません</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>音声会議</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>オーディオ デバイスは
現在使用できません。</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>音声会議に参加するには、コンピューターでスピーカーを使用できることを確認してください。</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>音声会議を開始するには、コンピューターでスピーカーとマイクの両方を使用できることを確認してください。</translation>
    </message>
    <message>
        <source>Select conference mode:</source>
        <translation>会議モードを選択：</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>電話</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>マイクとスピーカー</translation>
    </message>
    <message>
        <source> (VoIP)</source>
        <translation>(VoIP)</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>音声会議</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>音声会議に参加</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>音声会議を開始</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>選択したオーディオ デバイスは
現在使用できません。</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>オーディオ デバイスは
現在使用できません。</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>オーディオの問題：
マイクもスピーカーも検出されません。</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>オーディオの問題：
スピーカーが検出されません。</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>マイクの感度</translation>
    </message>
    <message>
        <source>Positive sensitivity values allow you to speak softer into the microphone although background noises are more likely to be heard.

Negative sensitivity values will filter out background noises but may also require you to speak louder.</source>
        <translation>感度をプラスにすると小さな声でも話せますが、周囲の雑音も拾いやすくなります。

感度をマイナスにすると周囲の雑音を除去できますが、大きな声で話す必要がある場合があります。</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>ノイズ除去</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>エコー キャンセル</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>既定として保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>オーディオの詳細設定</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>オーディオ デバイスは
現在使用できません。</translation>
    </message>
</context>
<context>
    <name>AutoUpdate</name>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>新しいバージョンがあります。重要な新機能を含むため、更新が必要です。
更新をキャンセルすると [app_name] は終了します。</translation>
    </message>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>新しいバージョンがあります。
今すぐ更新しますか？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>新しいバージョンはありません。</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>プレゼンター交代の依頼</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>プレゼンターになり、
リモート操作を許可するよう依頼されました。承諾しますか？</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>プレゼンターになるよう依頼されました。
承諾しますか？</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>「はい」をクリックして承諾する前に、機密情報を含むウィンドウをすべて閉じてください。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>確認用モニター</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>グループ チャット</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>全員</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>宛先</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Not sent: the connection with the server is lost. Trying to restore it.</source>
        <translation>送信されませんでした: サーバーとの接続が失われました。復元しています。</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>接続をテストしています...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>処理しています...</translation>
    </message>
</context>
<context>
    <name>CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>会社のロゴ</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>セッション一時停止中</translation>
    </message>
</context>
<context>
    <name>ConnectionFailureNotificationDialog</name>
    <message>
        <source>No Proxy</source>
        <translation>プロキシなし</translation>
    </message>
    <message>
        <source>[app_name] could not connect. Please verify that you are connected to the Internet.
&lt;br&gt;&lt;br&gt;
If you use a personal firewall software on your computer, please ensure that [app_name] is enabled and allowed to connect to the Internet.
&lt;br&gt;&lt;br&gt;
If you need instructions on how to enable [app_name] in your personal firewall, please visit the following website:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
If you don&apos;t have a personal firewall, you probably work in a corporate network and [app_name] was not able to detect the proxy configuration automatically. In this case, please enter the proxy information manually.</source>
        <translation>[app_name] は接続できませんでした。インターネットに接続されていることを確認してください。
&lt;br&gt;&lt;br&gt;
コンピューターでパーソナル ファイアウォールを使用している場合は、[app_name] が有効で、インターネットへの接続が許可されていることを確認してください。
&lt;br&gt;&lt;br&gt;
パーソナル ファイアウォールで [app_name] を有効にする方法については、次の Web サイトをご覧ください：
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
パーソナル ファイアウォールを使用していない場合は、企業ネットワーク内で作業しており、[app_name] がプロキシ設定を自動検出できなかったと考えられます。その場合は、プロキシ情報を手動で入力してください。</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>企業ネットワークのプロキシ情報がわからない場合は、システム管理者または IT ヘルプデスクにお問い合わせください。
&lt;br/&gt;&lt;br/&gt;
それでも接続できない場合は、当社 Web サイトのサポート セクションで解決策を検索するか、[app_name] サポート チームにお問い合わせください。
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>このオプションは失敗しました。別のオプションをお試しください。</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>設定を自動的に検出する</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>自動構成スクリプトを使用する</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>プロキシ サーバーを使用する</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>プロキシ アドレス</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>プロキシ ポート</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>プロキシの種類</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>コントロール バー</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>お名前を入力してください。</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>あなたとすべての参加者について音声会議の情報を閉じます。この情報はいつでも再表示できます。続行しますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Nevaro 音声会議</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>すべての参加者の音声会議を終了しますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Nevaro 音声会議</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>ファイル転送</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>このユーザーからのファイルに常に適用する</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>承諾</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>ディレクトリの選択</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 さんがあなたのコンピューターに %2 個のファイルを転送しようとしています。
ファイルの合計サイズは %3 です</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>フォルダーを選択しました。</translation>
    </message>
    <message>
        <source>The files cannot be saved in &quot;%1&quot;.
Please choose another folder.</source>
        <translation>「%1」にファイルを保存できません。
別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation>同じ名前のファイルがこの場所に既に存在します。置き換えますか？</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>ファイルを送信中：%1  %2%
全体の進行状況：%3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>ファイルを受信中：%1 %2%
全体の進行状況：%3%</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 がファイルの受信を拒否しました。</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>ファイルの送信がキャンセルされました。</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>ファイルの送信が完了しました。</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>ファイルの受信がキャンセルされました。</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>ファイルの受信が完了しました。</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>Free Hand</source>
        <translation>フリーハンド</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>塗りつぶし四角形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>塗りつぶし楕円</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>右矢印</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>左矢印</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>塗りつぶし右矢印</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>塗りつぶし左矢印</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>レーザー ポインター</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>ホワイトボード</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>太さ</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>消しゴム</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>参加者</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>すべて消去</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>すべてのユーザー</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルの保存</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 は既に存在します。
置き換えますか？</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>画像を %1 として保存できませんでした。</translation>
    </message>
    <message>
        <source>View only: </source>
        <translation>閲覧のみ：</translation>
    </message>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>ホワイトボードを使うと、画面上に描画できます。[newline][newline]画面の任意の場所を右クリックすると、通常のマウス ポインターに戻ります。[newline][newline]ほかの参加者にホワイトボードの使用を許可することもできます。[newline][newline]</translation>
    </message>
</context>
<context>
    <name>IBalloonTooltip</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>このヘルプのヒントを表示します。</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>プレゼンターを待っています...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>セッションに接続しています...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>セッションに参加</translation>
    </message>
</context>
<context>
    <name>JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>セッションに参加</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>セッションに参加するには、主催者から 9 桁のセッション ID を聞いてここに入力してください。</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>セッションに参加</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>セッション ID</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>お名前</translation>
    </message>
</context>
<context>
    <name>JoinVoiceConferenceDialog</name>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>音声会議への参加を依頼されています。参加する前に、下のドロップダウン メニューでマイクとスピーカーを設定してください。</translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>マイクの音量</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>スピーカーの音量</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>スピーカー</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>参加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Nevaro 音声会議</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>オーディオ デバイスは
現在使用できません。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>セッションから退出しますか？</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>セッションを終了しますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>ORVInfoDialog</name>
    <message>
        <source>&lt;b&gt;[app_name]&lt;/b&gt; online meetings</source>
        <translation>&lt;b&gt;[app_name]&lt;/b&gt; オンライン会議</translation>
    </message>
</context>
<context>
    <name>ORVTray</name>
    <message>
        <source>Connection with the server has been lost. Trying to restore it.</source>
        <translation>サーバーとの接続が失われました。復元しています。</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>セッションは
1 分後に期限切れになります。</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>セッションは
5 分後に期限切れになります。</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>セッションは
10 分後に期限切れになります。</translation>
    </message>
    <message>
        <source>The connection with the server has been restored.</source>
        <translation>サーバーとの接続が復元されました。</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>主催者がセッションから退出します</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>あなたはセッションの主催者です。退出するときは、全員のセッションを終了するか、主催者の役割をほかの人に引き継ぐことができます。</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>どうしますか？</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>セッションに戻る。</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>全員のセッションを終了する。</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>主催者の役割を引き継ぐ相手</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt;（プレゼンター）</translation>
    </message>
</context>
<context>
    <name>Orv</name>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>プロキシ認証に失敗しました：ユーザー名またはパスワードが正しくありません。</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>認証に失敗しました（ユーザー名またはパスワードが正しくありません）。</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>アカウントは無効です。</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>同時セッション数の上限に達しました。</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>セッション ID を使用できません。</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>使用した名前が長すぎます。</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>サポートされていないプロトコル バージョンです。最新バージョンをお使いください。</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>セッションはまだ開始されていません。</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>参加者数の上限に達しました。</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>セッションはロックされています。</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <translation>&lt;app_name&gt; はセッションに再接続できません。インターネットに接続されていることを確認して、もう一度セッションに参加してください。</translation>
    </message>
    <message>
        <source>The server could not understand the request. Please try again.</source>
        <translation>サーバーが要求を理解できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Invalid session ID. Please check the session ID and try again.</source>
        <translation>セッション ID が無効です。セッション ID を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>No session can be started right now. Please try again later.</source>
        <translation>現在セッションを開始できません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>The session has already started.</source>
        <translation>セッションは既に開始されています。</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>このセッションは録画されています</translation>
    </message>
    <message>
        <source>%1 is recording the session</source>
        <translation>%1 さんがセッションを録画しています</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>キーボードとマウスのリモート操作が無効になりました。</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>参加者がセッションに参加しました。</translation>
    </message>
    <message>
        <source>%1
has joined the session.</source>
        <translation>%1 さんが
セッションに参加しました。</translation>
    </message>
    <message>
        <source>%1
has left the session.</source>
        <translation>%1 さんが
セッションから退出しました。</translation>
    </message>
    <message>
        <source>%1
is now the presenter</source>
        <translation>%1 さんが
プレゼンターになりました</translation>
    </message>
    <message>
        <source>%1
is the presenter</source>
        <translation>%1 さんが
プレゼンターです</translation>
    </message>
    <message>
        <source>You are the new session organizer.</source>
        <translation>あなたが新しいセッション主催者です。</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>主催者</translation>
    </message>
    <message>
        <source>Switching presenter...</source>
        <translation>プレゼンターを交代しています...</translation>
    </message>
    <message>
        <source>%1 refused to become the presenter.</source>
        <translation>%1 さんがプレゼンターになることを拒否しました。</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>セッションを開始しています...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>セッションに参加しています...</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>セッションを開始できません。</translation>
    </message>
    <message>
        <source>Unable to connect to the %1 server.</source>
        <translation>%1 サーバーに接続できません。</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>セッションに参加できませんでした。</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>セッションに参加できませんでした。
サーバーと通信できません。</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>セッションが終了しました。
プレゼンターにより切断されました。</translation>
    </message>
    <message>
        <source>Session reconnect failed.</source>
        <translation>セッションに再接続できませんでした。</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>ファイルを送信</translation>
    </message>
    <message>
        <source>The session has expired.</source>
        <translation>セッションの有効期限が切れました。</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>音声サーバーに接続できません。</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>オーディオ デバイスは
現在使用できません。</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>音声サーバーに接続しています ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>音声サーバーが停止しました。</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>接続を検出しています...</translation>
    </message>
    <message>
        <source>Waiting up to one minute for the return.</source>
        <translation>復帰を最大 1 分間待っています。</translation>
    </message>
    <message>
        <source>Waiting up to %1 minutes for the return.</source>
        <translation>復帰を最大 %1 分間待っています。</translation>
    </message>
    <message>
        <source>The presenter %1
has lost the connection.</source>
        <translation>プレゼンターの %1 さんの
接続が切れました。</translation>
    </message>
    <message>
        <source>The presenter has lost the connection.
This picture is the last one received.</source>
        <translation>プレゼンターの接続が切れました。
これは最後に受信した画像です。</translation>
    </message>
    <message>
        <source>%1
has lost the connection.</source>
        <translation>%1 さんの
接続が切れました。</translation>
    </message>
    <message>
        <source>%1
is connected again.</source>
        <translation>%1 さんが
再接続しました。</translation>
    </message>
    <message>
        <source>The presenter has left the session.
This picture is the last one received.</source>
        <translation>プレゼンターがセッションから退出しました。
これは最後に受信した画像です。</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>参加者がリモート操作の許可を拒否しました。</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>参加者がプレゼンターになることを拒否しました。</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>フォルダーの参照</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>キーボードとマウスをリモート操作しています。</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>キーボードとマウスのリモート操作が無効になりました。</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>キーボードとマウスのリモート操作が拒否されました。</translation>
    </message>
    <message>
        <source>%1 did not hand the presenter role over.</source>
        <translation>%1 さんはプレゼンターの役割を引き渡しませんでした。</translation>
    </message>
    <message>
        <source>You are the presenter now. The others see nothing yet:
choose what to share in the Back Monitor.</source>
        <translation>あなたがプレゼンターになりました。他の参加者にはまだ何も表示されていません:
確認用モニターで共有する内容を選択してください。</translation>
    </message>
    <message>
        <source>no X display is set.</source>
        <translation>X ディスプレイが設定されていません。</translation>
    </message>
    <message>
        <source>the X display %1 cannot be reached.</source>
        <translation>X ディスプレイ %1 に接続できません。</translation>
    </message>
    <message>
        <source>this is a Wayland desktop, whose screen the program cannot capture.</source>
        <translation>これは Wayland デスクトップで、その画面をプログラムはキャプチャできません。</translation>
    </message>
    <message>
        <source>the program runs on the %1 platform, not on X11.</source>
        <translation>プログラムは X11 ではなく %1 プラットフォームで動作しています。</translation>
    </message>
    <message>
        <source>the X display lacks the %1 extension.</source>
        <translation>X ディスプレイに %1 拡張機能がありません。</translation>
    </message>
    <message>
        <source>the X display&apos;s pixel format (%1) is not supported.</source>
        <translation>X ディスプレイのピクセル形式 (%1) はサポートされていません。</translation>
    </message>
    <message>
        <source>The session&apos;s rules for which windows may be shared are invalid.
Nothing has been shared, and the session ends.</source>
        <translation>共有できるウィンドウに関するセッションの規則が無効です。
何も共有されず、セッションは終了します。</translation>
    </message>
    <message>
        <source>Your screen cannot be shared: %1
The session ends.</source>
        <translation>画面を共有できません: %1
セッションは終了します。</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>セッションは終了しました。</translation>
    </message>
    <message>
        <source>The participant has left the session.</source>
        <translation>参加者はセッションから退出しました。</translation>
    </message>
</context>
<context>
    <name>PanelTitle</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>折りたたむ</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>展開する</translation>
    </message>
</context>
<context>
    <name>ParticipantListWidget</name>
    <message>
        <source>Unmute</source>
        <translation>ミュート解除</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>強制ミュート</translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>自分以外をミュート</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>URL を送信</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>色の変更</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>エモーティコンなし</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>賛成です</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>反対です</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>もっと速く</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>もっとゆっくり</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>満足しています</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>満足していません</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>質問があります</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>発言したいです</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>不在</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>ミュート解除中</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>ミュート中</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>発言中</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>強制ミュート中</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>新しい名前を入力</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>次の参加者を切断しますか？
&lt;participant&gt; さん</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>プレゼンター</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>プレゼンターを交代しています...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerPanel</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>プロファイルを保存しました。</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>プロファイルを削除しました。</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>プロファイルを保存できません。</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>サーバーからプロファイルを削除できませんでした。</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>View</source>
        <translation>閲覧</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>閲覧と操作</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>セッション開始時に設定</translation>
    </message>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] はさまざまな用途に使用できます。プロファイル マネージャーでは、[app_name] をカスタマイズし、用途ごとにプロファイルをあらかじめ定義できます。[newline][newline]プロファイルごとに、セッション中に使用できる機能を指定し、画面の画質やアプリケーション選択の設定などを構成できます。[newline][newline]プロファイルを作成するには、[icon1] をクリックし、セッションの設定と機能を選択して、[保存] をクリックします。</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>プロファイル マネージャー</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>既定にする</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>プロファイル名</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>基本設定</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>速度優先</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>画質優先</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>アプリケーションの選択</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>構成</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>プレゼンター</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>閲覧者</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>初期の表示方向</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>プロファイルを削除しますか：&lt;profile&gt;</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>新しいアプリケーション</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>タスク バーとシステム</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>壁紙</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>画面の即時表示</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>セッション パスワードを設定</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>録画を自動的に開始</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>ファイル転送</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>ホワイトボード</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>参加者リスト</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>ポインター</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>このプロキシには認証が必要です</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>プロキシまたはインターネット アクセスはパスワードで保護されています。

インターネットへの接続やコンピューターへのログオンに使用する名前とパスワードを入力してください。</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>プロキシのユーザー名</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>プロキシのパスワード</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>ドメイン</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>ユーザー名またはパスワードが正しくありません。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>全員</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>宛先：</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>「[lbl_title]」フィールドが空です。[n][app_name] は OS のログイン名を使用します。</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a right-to-left language, else &quot;LTR&quot;.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Orvendale GmbH</source>
        <translation>Orvendale GmbH</translation>
    </message>
    <message>
        <source>Nevaro</source>
        <translation>Nevaro</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>アンドラ</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>アラブ首長国連邦</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>アフガニスタン</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>アンティグア・バーブーダ</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>アンギラ</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>アルバニア</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>アルメニア</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>オランダ領アンティル</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>アンゴラ</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>南極</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>アルゼンチン</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>米領サモア</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>オーストリア</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>オーストラリア</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>アルバ</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>アゼルバイジャン</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>ボスニア・ヘルツェゴビナ</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>バルバドス</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>バングラデシュ</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>ベルギー</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>ブルキナファソ</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>ブルガリア</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>バーレーン</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>ブルンジ</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>ベナン</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>バミューダ</translation>
    </message>
    <message>
        <source>Brunei Darussalam</source>
        <translation>ブルネイ</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>ボリビア</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>ブラジル</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>バハマ</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>ブータン</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>ブーベ島</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>ボツワナ</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>ベラルーシ</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>ベリーズ</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>カナダ</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>ココス(キーリング)諸島</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>中央アフリカ共和国</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>コンゴ</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>スイス</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>コートジボワール</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>クック諸島</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>チリ</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>カメルーン</translation>
    </message>
    <message>
        <source>China</source>
        <translation>中国</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>コロンビア</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>コスタリカ</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>キューバ</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>カーボベルデ</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>クリスマス島</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>キプロス</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>チェコ</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>ドイツ</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>ジブチ</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>デンマーク</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>ドミニカ国</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>ドミニカ共和国</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>アルジェリア</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>エクアドル</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>エストニア</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>エジプト</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>西サハラ</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>エリトリア</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>スペイン</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>エチオピア</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>フィンランド</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>フィジー</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>フォークランド諸島</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>ミクロネシア連邦</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>フェロー諸島</translation>
    </message>
    <message>
        <source>France</source>
        <translation>フランス</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>ガボン</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>イギリス</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>GCC 諸国</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>グレナダ</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>ジョージア</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>仏領ギアナ</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>ガーナ</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>ジブラルタル</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>グリーンランド</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>ガンビア</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>ギニア</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>グアドループ</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>赤道ギニア</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>ギリシャ</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>グアテマラ</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>グアム</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>ギニアビサウ</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>ガイアナ</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>香港</translation>
    </message>
    <message>
        <source>Heard and McDonald Islands</source>
        <translation>ハード島・マクドナルド諸島</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>ホンジュラス</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>クロアチア</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>ハイチ</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>ハンガリー</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>インドネシア</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>アイルランド</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>イスラエル</translation>
    </message>
    <message>
        <source>India</source>
        <translation>インド</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>英領インド洋地域</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>イラク</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>イラン</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>アイスランド</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>イタリア</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>ジャマイカ</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>ヨルダン</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>日本</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>ケニア</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>キルギス</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>カンボジア</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>キリバス</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>コモロ</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>セントクリストファー・ネーヴィス</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>北朝鮮</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>韓国</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>クウェート</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>ケイマン諸島</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>カザフスタン</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>ラオス</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>レバノン</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>セントルシア</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>リヒテンシュタイン</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>スリランカ</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>リベリア</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>レソト</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>リトアニア</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>ルクセンブルク</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>ラトビア</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>リビア</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>モロッコ</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>モナコ</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>モルドバ</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>マダガスカル</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>マーシャル諸島</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>北マケドニア</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>マリ</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>ミャンマー</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>モンゴル</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>マカオ</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>北マリアナ諸島</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>マルティニーク</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>モーリタニア</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>モントセラト</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>マルタ</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>モーリシャス</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>モルディブ</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>マラウイ</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>メキシコ</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>マレーシア</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>モザンビーク</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>ナミビア</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>ニューカレドニア</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>ニジェール</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>ノーフォーク島</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>ナイジェリア</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>ニカラグア</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>オランダ</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>ノルウェー</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>ネパール</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>ナウル</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>ニウエ</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>ニュージーランド</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>オマーン</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>パナマ</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>ペルー</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>仏領ポリネシア</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>パプアニューギニア</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>フィリピン</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>パキスタン</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>ポーランド</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>サンピエール島・ミクロン島</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>ピトケアン諸島</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>プエルトリコ</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>ポルトガル</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>パラオ</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>パラグアイ</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>カタール</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>レユニオン</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>ルーマニア</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>ロシア</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>ルワンダ</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>サウジアラビア</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>ソロモン諸島</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>セーシェル</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>スーダン</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>スウェーデン</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>シンガポール</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>セントヘレナ</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>スロベニア</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>スバールバル諸島・ヤンマイエン島</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>スロバキア</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>シエラレオネ</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>サンマリノ</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>セネガル</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>ソマリア</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>スリナム</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>サントメ・プリンシペ</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>エルサルバドル</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>シリア</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>エスワティニ</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>タークス・カイコス諸島</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>チャド</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>仏領極南諸島</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>トーゴ</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>タイ</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>タジキスタン</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>トケラウ</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>東ティモール</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>トルクメニスタン</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>チュニジア</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>トンガ</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>トルコ</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>トリニダード・トバゴ</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>ツバル</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>台湾</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>タンザニア</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>ウクライナ</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>ウガンダ</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>アメリカ合衆国</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>ウルグアイ</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>ウズベキスタン</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>バチカン市国</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>セントビンセント及びグレナディーン諸島</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>ベネズエラ</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>英領ヴァージン諸島</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>米領ヴァージン諸島</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>ベトナム</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>バヌアツ</translation>
    </message>
    <message>
        <source>Wallis and Futuna Islands</source>
        <translation>ウォリス・フツナ</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>サモア</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>イエメン</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>マヨット</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>南アフリカ</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>ザンビア</translation>
    </message>
    <message>
        <source>Zaire</source>
        <translation>ザイール</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>ジンバブエ</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>ファイル転送</translation>
    </message>
    <message>
        <source>ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz</source>
        <translation>アァイィウゥヴエェ英オォカガ韓キギ北クグケゲコゴサザシジスズセゼ赤ソゾタダ台チヂ中ツッヅテデトドナニ西日ヌネノハバパヒビピ東フブプ仏ヘベ米ペホボポマミ南ムメモヤャユュヨョラリルレロワヲンーABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz</translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>下のリンクをクリックして、私の &lt;app_name&gt; セッションに参加してください</translation>
    </message>
    <message>
        <source>Standard Profile</source>
        <translation>標準プロファイル</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>ここをクリックしてチャット</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>リモート キーボード</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>セッション ツール バー</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>確認用モニター</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>プロファイル マネージャー</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>音声会議</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>ビデオ会議</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>電話会議に参加するには、下の電話番号のいずれかにダイヤルし、案内に従って次のアクセス コードを入力してください：
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>ほかのダイヤルイン番号や音声会議サービスの詳細は次をご覧ください：</translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>&lt;app_name&gt; セッションに招待されました。</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>トピック：&lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>日時：&lt;year&gt;/&lt;month&gt;/&lt;day&gt; &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>所要時間：&lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>次のリンクをクリックすると、参加者向けのクイック リファレンス ガイドをダウンロードできます：</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>&lt;app_name&gt; の詳細は &lt;url_product&gt; をご覧ください。</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>上のリンクが機能しない場合は、次の手順でセッションに参加することもできます：</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. &lt;url_session_login&gt; にアクセスします</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. セッション ID を入力します：&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. お名前を入力します</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. [セッションに参加] をクリックします</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. セッション パスワードを入力します：&lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. [セッションに参加] をクリックします&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>国を選択してください</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>リモート操作の依頼</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>次の参加者にキーボードとマウスの操作を許可しますか？</translation>
    </message>
    <message>
        <source>[participant_name]?</source>
        <translation>[participant_name] さん</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>はい、リモート操作を許可します</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>キーボードとマウスの操作を取り戻すには、Ctrl+F12 を押します。</translation>
    </message>
</context>
<context>
    <name>RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <translation>Linux コンピューターをリモート操作しています。Linux ではリモート キーボードのキーの組み合わせはまだサポートされていません。[newline][newline]</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Esc</source>
        <translation>Ctrl+Shift+Esc</translation>
    </message>
    <message>
        <source>Alt+Esc</source>
        <translation>Alt+Esc</translation>
    </message>
    <message>
        <source>Win+E</source>
        <translation>Win+E</translation>
    </message>
    <message>
        <source>Super+K</source>
        <translation>Super+K</translation>
    </message>
    <message>
        <source>Super+Tab</source>
        <translation>Super+Tab</translation>
    </message>
    <message>
        <source>Super+N</source>
        <translation>Super+N</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>該当なし</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>リモート キーボードのキーの組み合わせ</translation>
    </message>
</context>
<context>
    <name>SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>セッションを開始</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>セッションを開始</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>アカウント所有者：</translation>
    </message>
</context>
<context>
    <name>SSTodayWidget</name>
    <message>
        <source>Nevaro</source>
        <translation>Nevaro</translation>
    </message>
    <message>
        <source>Today&apos;s Scheduled Sessions</source>
        <translation>本日予定のセッション</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>スケジューラ</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>トピック</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>タイム ゾーン</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>所要時間</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>繰り返し</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>お名前</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>電話会議の情報を含める</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>通知する</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>メール アドレス</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>1 回のみ</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>メール アドレスが無効です。</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>時間</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>スケジューラは接続を確立できませんでした。</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>ユーザー名またはパスワードが正しくありません。</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>スケジューラ</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>接続しています...</translation>
    </message>
</context>
<context>
    <name>SchedulerPanel</name>
    <message>
        <source>Scheduler</source>
        <translation>スケジューラ</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>月曜日 火曜日 水曜日 木曜日 金曜日 土曜日 日曜日</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>予定セッション数の上限に達しました。</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>セッションを予定できません。サーバー エラーです。</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>セッションが削除されたため、更新できませんでした。</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>セッションを予定できません。このセッションは既に予定されています。</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>セッションが実行中のため、更新できませんでした。</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>セッションが実行中のため、削除できませんでした。</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>サーバーと通信できません。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>この予定セッションを削除しますか？</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>[app_name] セッションに招待されました</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>セッション ID</translation>
    </message>
    <message>
        <source>(Find the complete conference information in the description field)</source>
        <translation>（会議の詳細情報は説明欄をご覧ください）</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>スケジューラでは、今後のセッションや定期的なセッションを計画し、詳細を事前に参加者に送信できます。[newline][newline]セッションを予定するには、[icon1] をクリックし、必要な情報を入力して [保存] をクリックします。参加者を招待するには [icon2] をクリックします。[newline][newline]予定セッションを開始するには、そのセッションをダブルクリックします。</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>招待状を送信/コピー</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Email Invitation</source>
        <translation>招待状をメールで送信</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>招待状をコピー</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>カレンダーに追加</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>スケジューラ</translation>
    </message>
</context>
<context>
    <name>SessionDialogs</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>セッションから退出しますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>%1 asks to present. Do you want to hand the presenter role over?</source>
        <translation>%1 さんがプレゼンテーションを希望しています。プレゼンターの役割を引き渡しますか？</translation>
    </message>
</context>
<context>
    <name>SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>セッション終了</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>セッションは終了しました。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>セッション ID を入力してください。</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>9 桁のセッション ID を入力してください。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
</context>
<context>
    <name>SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>参加者リスト</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>私の &lt;app_name&gt; セッションに参加してください</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>ゲストにログイン URL にアクセスして 9 桁のセッション ID を入力するよう伝えるか、次のアイコンをクリックして参加者を招待します：[newline][icon1]。[newline][newline]プレゼンターを交代するには、ドロップダウン メニューで新しいプレゼンターを選択します。リモート操作を許可するには、ドロップダウン メニューで、キーボードとマウスを操作できる参加者を選択します。[newline][newline]セッション コントロール バーでは、セッションの一時停止、録画、ロックができます。[newline][newline]メイン メニュー バーでは、ホワイトボード、チャット、ファイル転送などの追加機能を使用できます。[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>参加者リスト</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>アカウント所有者：</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>最初の参加者が参加するまでの残り時間。</translation>
    </message>
    <message>
        <source>Invite participants</source>
        <translation>参加者を招待</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>セッション情報をメールで送信</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>セッション情報をコピー</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>セッション ID をコピー</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>このセッションはパスワードで保護されています。</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>セッション パスワードを入力してください。</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>セッション ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>セッションに参加</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>基本設定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>構成</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>パネルを常に手前に表示</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>ヘルプのヒントを表示</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>接続ログを作成</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] バージョン [version]</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>Features</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>基本設定</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>プレゼンター</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>閲覧者</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] バージョン [version]</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>速度優先</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>画質優先</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>構成</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>パネルを常に手前に表示</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>画面の即時表示</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>ヘルプのヒントを表示</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>接続ログを作成</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>表示倍率</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>ファイル転送</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>ホワイトボード</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>参加者リスト</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>ポインター</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>画面共有を再開</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>画面共有を一時停止</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>録画を停止</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>録画を開始</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>セッションのロックを解除</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>セッションをロック</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>ズーム オン</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>ズーム オフ</translation>
    </message>
    <message>
        <source>Annotation Tool</source>
        <translation>注釈ツール</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>セッションを作成する権限がありません。</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>&lt;app_name&gt; サーバーに接続できません。</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>前のセッションがまだ接続されています。</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>セッションに参加しています...</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>セッションを開始しています...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Fatal</source>
        <translation>致命的</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>重大</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>デバッグ</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Develop</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>プロキシなし</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>自動検出</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>プロキシ サーバーを使用する</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] バージョン [version]</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>基本設定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>構成</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>パネルを常に手前に表示</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>ヘルプのヒントを表示</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>接続ログを作成</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>表示倍率</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>ログ レベル</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>一時停止中のテキスト</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>録画の保存先</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>録画したセッションの保存先を選択</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>プロキシ情報</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>プロキシ アドレス</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>プロキシ ポート</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>プロキシの種類</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>このアドレスにプロキシ サーバーが見つかりません</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>SharingPreviewWidget</name>
    <message>
        <source>Back Monitor</source>
        <translation>確認用モニター</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>このパスワードは正しくありません。</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>パスワードを確認してください。</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>セッションを開始できませんでした。</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>このユーザー名は正しくありません。</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>セッションを開始</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>パスワードを忘れた場合はここをクリックしてください。</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;パスワードをお忘れですか？&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>お名前</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>StartSessionInstantSessionsWidget</name>
    <message>
        <source>To start a session, select your preferred type of session from the drop-down menu, and then click on the &quot;Start Session&quot; button.</source>
        <translation>セッションを開始するには、ドロップダウン メニューでセッションの種類を選択し、[セッションを開始] ボタンをクリックします。</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>セッションを開始</translation>
    </message>
</context>
<context>
    <name>StartSessionPanel</name>
    <message>
        <source>Start Session</source>
        <translation>セッションを開始</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Start Session</source>
        <translation>セッションを開始</translation>
    </message>
    <message>
        <source>Set Session Password</source>
        <translation>セッション パスワードの設定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>StartSessionStartingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>セッションを開始</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>セッションを開始しています...</translation>
    </message>
</context>
<context>
    <name>StartSessionViewingDirectionWidget</name>
    <message>
        <source>Start Session</source>
        <translation>セッションを開始</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>表示方向</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>View</source>
        <translation>閲覧</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>閲覧と操作</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TelcoSessionToolsWidget</name>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the * key.</source>
        <translation>電話会議に参加するには、現在いる国の番号にダイヤルし、アクセス コードに続けて * キーを押してください。</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>電話会議に参加するには、現在いる国の番号にダイヤルし、アクセス コードに続けて # キーを押してください。</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>音声会議を終了</translation>
    </message>
    <message>
        <source>Dial-in Number</source>
        <translation>ダイヤルイン番号</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>アクセス コード</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>機能キー</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>全参加者のミュート/解除</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>自分のミュート/解除</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>音声会議のロック/解除</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>音声会議</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>会議の手順はここをクリック</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>太字(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>斜体(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>下線(&amp;U)</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>プレゼンター交代を取り消す</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>パネル</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>セッションを開始</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>セッションに参加</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>スケジューラ</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>プロファイル マネージャー</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>アカウント情報</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>確認用モニター</translation>
    </message>
    <message>
        <source>Viewing window to front</source>
        <translation>閲覧ウィンドウを前面へ</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>参加者リスト</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>ホワイトボード</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>音声会議</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>ビデオ会議</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>ファイル転送</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>画面共有を一時停止</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>セッションをロック</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>セッションを終了</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>セッションから退出</translation>
    </message>
    <message>
        <source>View only: %1</source>
        <translation>閲覧のみ：%1</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>プレゼンターを交代</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>操作を許可</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>無効にする (Ctrl+F12)</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«閲覧者なし»</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>キーボードとマウスのリモート操作が無効になりました。</translation>
    </message>
    <message>
        <source>%1
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>%1 さんが
リモート操作しています。
キーボードとマウスの操作を取り戻すには Ctrl + F12 を押します。</translation>
    </message>
    <message>
        <source>%1 is reconnecting.</source>
        <translation>%1 さんが再接続しています。</translation>
    </message>
    <message>
        <source>%1 is joining a session.</source>
        <translation>%1 さんがセッションに参加しています。</translation>
    </message>
    <message>
        <source>%1 is creating a session.</source>
        <translation>%1 さんがセッションを作成しています。</translation>
    </message>
    <message>
        <source>Password: %1</source>
        <translation>パスワード：%1</translation>
    </message>
    <message>
        <source>Session ID: %1 %2
Participants: %3</source>
        <translation>セッション ID：%1 %2
参加者：%3</translation>
    </message>
    <message>
        <source>Presenter Name: %1
Your Name: %2
Session ID: %3</source>
        <translation>プレゼンター名：%1
お名前：%2
セッション ID：%3</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by %1.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>%1 さんがキーボードとマウスをリモート操作しています。
キーボードとマウスの操作を取り戻すには Ctrl + F12 を押します。</translation>
    </message>
    <message>
        <source>Switching presenter to %1.</source>
        <translation>プレゼンターを %1 さんに交代しています。</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>プレゼンターから次のリンクが送信されました。
このリンクをブラウザーで開きますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>ViewerTextEdit</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>WaitingDialogClass</name>
    <message>
        <source>Testing connection...</source>
        <translation>接続をテストしています...</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Please wait.</source>
        <translation>お待ちください。</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>セッションはまだ開始されていません。</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>主催者がセッションを開始すると
自動的に接続されます。</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>電話会議の情報</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>トピック：</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>主催者：</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>参加者：</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>開始：</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>タイム ゾーン：</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>所要時間：</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>セッション ID：</translation>
    </message>
</context>
<context>
    <name>WhiteboardPanel</name>
    <message>
        <source>Whiteboard</source>
        <translation>ホワイトボード</translation>
    </message>
</context>
<context>
    <name>controller::SharingSelection</name>
    <message>
        <source>The presenter is not sharing anything at the moment.</source>
        <translation>プレゼンターは現在何も共有していません。</translation>
    </message>
</context>
<context>
    <name>session::view::FullScreenHeader</name>
    <message>
        <source>Actual size</source>
        <translation>実際のサイズ</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>画面に合わせる</translation>
    </message>
    <message>
        <source>Show the presenter&apos;s screen pixel for pixel</source>
        <translation>プレゼンターの画面を等倍で表示</translation>
    </message>
    <message>
        <source>Fit the presenter&apos;s screen to your screen</source>
        <translation>プレゼンターの画面を自分の画面に合わせる</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>全画面表示を終了</translation>
    </message>
</context>
<context>
    <name>session::view::ViewerDlg</name>
    <message>
        <source>Nevaro - Presenter&apos;s screen</source>
        <translation>Nevaro - プレゼンターの画面</translation>
    </message>
    <message>
        <source>Presenter&apos;s screen</source>
        <translation>プレゼンターの画面</translation>
    </message>
    <message>
        <source>The presenter has paused the screen sharing.</source>
        <translation>プレゼンターが画面共有を一時停止しました。</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Send files to the presenter...</source>
        <translation>プレゼンターにファイルを送信...</translation>
    </message>
    <message>
        <source>Show the session panel</source>
        <translation>セッション パネルを表示</translation>
    </message>
    <message>
        <source>The connection with the server has been lost.
Trying to restore it.</source>
        <translation>サーバーとの接続が失われました。
復元しています。</translation>
    </message>
</context>
<context>
    <name>session::view::file::FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>参加者にファイルを転送するには、[追加] をクリックし、転送するファイルと受信者を選択して、[送信] をクリックします。[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>受信者</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>ファイル転送</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>ファイルの選択</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>session::view::selector::SingleWindowSelector</name>
    <message>
        <source>Stop Sharing</source>
        <translation>共有を停止</translation>
    </message>
    <message>
        <source>Share My Screen</source>
        <translation>画面を共有</translation>
    </message>
</context>
<context>
    <name>video::ApplicationVideo</name>
    <message>
        <source>Processing...</source>
        <translation>処理しています...</translation>
    </message>
    <message>
        <source>The connection was refused by the peer. Make sure the fortune server is running, and check that the host name and port settings are correct.</source>
        <translation>接続が相手側によって拒否されました。サーバーが実行中であることを確認し、ホスト名とポートの設定が正しいかどうかを確認してください。</translation>
    </message>
    <message>
        <source>The following error occurred: %1.</source>
        <translation>次のエラーが発生しました：%1。</translation>
    </message>
</context>
</TS>
