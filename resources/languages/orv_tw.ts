<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AccountInformationPanel</name>
    <message>
        <source>Account Information</source>
        <translation>帳戶資訊</translation>
    </message>
</context>
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>Account Information</source>
        <translation>帳戶資訊</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>您的姓名</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;忘記密碼？&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>儲存使用者名稱和密碼</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>使用者名稱或密碼不正確。</translation>
    </message>
    <message>
        <source>Enter the username and password of your [app_name] account to start sessions with your own profiles.[newline][newline]To join a session, you do not need an account.</source>
        <translation>輸入您 [app_name] 帳戶的使用者名稱和密碼，即可使用自己的設定檔開始會議。[newline][newline]加入會議不需要帳戶。</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>正在結束...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWindowWidget</name>
    <message>
        <source>With the application sharing feature, you can select an application that is shown to your participants.[newline][newline]Simply select a specific application window via the drop-down-menu.[newline][newline]The preview window will show exactly what your participants will see.[newline][newline]</source>
        <translation>使用應用程式共享功能，您可以選擇向參與者顯示的應用程式。[newline][newline]只需從下拉選單中選擇一個應用程式視窗即可。[newline][newline]預覽視窗將準確顯示參與者看到的內容。[newline][newline]</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window or your screen above.</source>
        <translation>未共享任何內容。請在上方選擇一個視窗或您的螢幕。</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window above.</source>
        <translation>未共享任何內容。請在上方選擇一個視窗。</translation>
    </message>
</context>
<context>
    <name>AudioFAQDialog</name>
    <message>
        <source>Unable to connect to the Nevaro Audio Server.</source>
        <translation>無法連線到 Nevaro 音訊伺服器。</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>請按一下「重試」，再次嘗試加入語音會議。</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>如果此問題仍然存在，請造訪我們的</translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>常見問題頁面</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation>，瞭解有關使用語音會議功能的更多資訊，或聯絡我們的支援小組。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Nevaro 語音會議</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice Conferencing</source>
        <translation>語音會議</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>麥克風音量</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>揚聲器音量</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>音訊品質控制</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>結束語音會議</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>麥克風</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>揚聲器</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>未啟用麥克風</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>未啟用揚聲器</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>語音會議</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>音訊資源
 當前不可用。</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>要加入語音會議，請確保您的電腦有可用的揚聲器。</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>要開始語音會議，請確保您的電腦同時有可用的揚聲器和麥克風。</translation>
    </message>
    <message>
        <source>Select conference mode:</source>
        <translation>選擇會議模式：</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>電話</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>麥克風和揚聲器</translation>
    </message>
    <message>
        <source> (VoIP)</source>
        <translation>(VoIP)</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>語音會議</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>加入語音會議</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>開始語音會議</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>所選音訊資源
 當前不可用。</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>音訊資源
 當前不可用。</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>音訊問題：
 未偵測到麥克風或揚聲器。</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>音訊問題：
 未偵測到揚聲器。</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>麥克風靈敏度</translation>
    </message>
    <message>
        <source>Positive sensitivity values allow you to speak softer into the microphone although background noises are more likely to be heard.

Negative sensitivity values will filter out background noises but may also require you to speak louder.</source>
        <translation>靈敏度為正值時，您可以對著麥克風小聲說話，但更容易聽到背景噪音。

靈敏度為負值時會濾除背景噪音，但可能需要您大聲說話。</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>降噪</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>回聲消除</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>儲存為預設值</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>進階音訊設定</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>音訊資源
 當前不可用。</translation>
    </message>
</context>
<context>
    <name>AutoUpdate</name>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>有新版本可用！它包含需要更新的重要新功能。
如果取消更新，[app_name] 將退出。</translation>
    </message>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>有新版本可用！
是否立即升級？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>沒有可用的新版本！</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>切換簡報者請求</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>有人請您成為簡報者
並允許遠端控制。您是否接受？</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>有人請您成為簡報者。
您是否接受？</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>在按一下「是」接受之前，請關閉所有機密視窗。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>監看螢幕</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>群組聊天</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>所有人</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>對象</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message>
        <source>Not sent: the connection with the server is lost. Trying to restore it.</source>
        <translation>未傳送：與伺服器的連線已斷開。正在嘗試恢復。</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>正在測試連線...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>正在處理...</translation>
    </message>
</context>
<context>
    <name>CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>公司標誌</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>會議已暫停</translation>
    </message>
</context>
<context>
    <name>ConnectionFailureNotificationDialog</name>
    <message>
        <source>No Proxy</source>
        <translation>不使用 Proxy</translation>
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
        <translation>[app_name] 無法連線。請確認您已連線到網際網路。
&lt;br&gt;&lt;br&gt;
如果您的電腦上使用了個人防火牆軟體，請確保已啟用 [app_name] 並允許其連線到網際網路。
&lt;br&gt;&lt;br&gt;
如需瞭解如何在個人防火牆中啟用 [app_name]，請造訪以下網站：
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
如果您沒有個人防火牆，您可能在企業網路中工作，而 [app_name] 未能自動偵測到代理配置。這種情況下，請手動輸入代理資訊。</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>如果您不知道企業網路的代理資訊，請聯絡系統管理員或 IT 服務檯。
&lt;br/&gt;&lt;br/&gt;
如果仍然無法連線，請在我們網站的支援部分查詢解決方案，或聯絡 [app_name] 支援小組。
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>此選項失敗。請嘗試其他選項。</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>自動偵測設定</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>使用自動配置指令碼</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>使用代理伺服器</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>代理地址</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxy 連接埠</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>代理類型</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>控制列</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>請輸入您的姓名。</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>這將為您和所有參與者關閉語音會議資訊。您之後可以隨時重新開啟這些資訊。確定要繼續嗎？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Nevaro 語音會議</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>確定要為所有參與者結束語音會議嗎？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Nevaro 語音會議</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>檔案傳輸</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>始終應用於此使用者傳輸的檔案</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒絕</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>選擇目錄</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 想要向您的電腦傳輸 %2 個檔案。
所有檔案的總大小為 %3</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>已選擇資料夾。</translation>
    </message>
    <message>
        <source>The files cannot be saved in &quot;%1&quot;.
Please choose another folder.</source>
        <translation>無法將檔案儲存到「%1」。
請選擇其他資料夾。</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation>此位置已存在同名檔案。是否替換？</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>正在傳送檔案：%1  %2%
總進度：%3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>正在接收檔案：%1 %2%
總進度：%3%</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 拒絕接收檔案。</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>已取消傳送檔案。</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>檔案傳送完成。</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>已取消接收檔案。</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>檔案接收完成。</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>Free Hand</source>
        <translation>自由繪製</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>實心矩形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>橢圓</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>實心橢圓</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>右箭頭</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>左箭頭</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>實心右箭頭</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>實心左箭頭</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>雷射筆</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>白板</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>粗細</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>參與者</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>全部擦除</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>所有使用者</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
是否替換？</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>無法將圖片儲存為 %1。</translation>
    </message>
    <message>
        <source>View only: </source>
        <translation>僅檢視：</translation>
    </message>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>白板可讓您在螢幕上繪圖。[newline][newline]在螢幕任意位置按一下右鍵，即可切換回普通滑鼠指標。[newline][newline]您也可以允許其他參與者使用白板。[newline][newline]</translation>
    </message>
</context>
<context>
    <name>IBalloonTooltip</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>顯示此氣泡幫助提示。</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>正在等待簡報者...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>正在連線到會議...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>加入會議</translation>
    </message>
</context>
<context>
    <name>JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>加入會議</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>要加入會議，請向主辦人索取 9 位數的會議 ID 並在此輸入。</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>加入會議</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>會議 ID</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>您的姓名</translation>
    </message>
</context>
<context>
    <name>JoinVoiceConferenceDialog</name>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>有人邀請您參加語音會議。加入前，請開啟下方的下拉選單，設定您的麥克風和揚聲器。</translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>麥克風音量</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>揚聲器音量</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>麥克風</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>揚聲器</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Nevaro 語音會議</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>音訊資源
 當前不可用。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>選單</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>確定要離開會議嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>確定要結束會議嗎？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>ORVInfoDialog</name>
    <message>
        <source>&lt;b&gt;[app_name]&lt;/b&gt; online meetings</source>
        <translation>&lt;b&gt;[app_name]&lt;/b&gt; 線上會議</translation>
    </message>
</context>
<context>
    <name>ORVTray</name>
    <message>
        <source>Connection with the server has been lost. Trying to restore it.</source>
        <translation>與伺服器的連線已斷開。正在嘗試恢復。</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>會議將在
一分鐘後過期。</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>會議將在
5 分鐘後過期。</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>會議將在
10 分鐘後過期。</translation>
    </message>
    <message>
        <source>The connection with the server has been restored.</source>
        <translation>與伺服器的連線已恢復。</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>主辦人正在結束會議</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>您是會議主辦人。離開會議時，您可以為所有參與者結束會議，或將主辦人角色轉交給其他人。</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>您想做什麼？</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>返回會議。</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>為所有人結束會議。</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>將主辦人角色轉交給</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt;（簡報者）</translation>
    </message>
</context>
<context>
    <name>Orv</name>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>代理身份驗證失敗：使用者名稱或密碼不正確。</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>身份驗證失敗（使用者名稱或密碼不正確）。</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>帳戶已停用。</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>已達到同時會議的最大數量。</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>會議 ID 不可用。</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>您使用的名稱太長。</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>不支援的通訊協定版本。請使用最新版本。</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>會議尚未開始。</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>已達到參與者的最大數量。</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>會議已鎖定。</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <translation>&lt;app_name&gt; 無法重新連線到會議。請確認您已連線到網際網路，然後重新加入會議。</translation>
    </message>
    <message>
        <source>The server could not understand the request. Please try again.</source>
        <translation>伺服器無法理解該請求。請重試。</translation>
    </message>
    <message>
        <source>Invalid session ID. Please check the session ID and try again.</source>
        <translation>會議 ID 無效。請檢查會議 ID 後重試。</translation>
    </message>
    <message>
        <source>No session can be started right now. Please try again later.</source>
        <translation>目前無法開始會議。請稍後重試。</translation>
    </message>
    <message>
        <source>The session has already started.</source>
        <translation>會議已經開始。</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>此會議正在錄製</translation>
    </message>
    <message>
        <source>%1 is recording the session</source>
        <translation>%1 正在錄製會議</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>已停用鍵盤和滑鼠遠端控制。</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>參與者已加入會議。</translation>
    </message>
    <message>
        <source>%1
has joined the session.</source>
        <translation>%1
已加入會議。</translation>
    </message>
    <message>
        <source>%1
has left the session.</source>
        <translation>%1
已離開會議。</translation>
    </message>
    <message>
        <source>%1
is now the presenter</source>
        <translation>%1
現在是簡報者</translation>
    </message>
    <message>
        <source>%1
is the presenter</source>
        <translation>%1
是簡報者</translation>
    </message>
    <message>
        <source>You are the new session organizer.</source>
        <translation>您是新的會議主辦人。</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>主辦人</translation>
    </message>
    <message>
        <source>Switching presenter...</source>
        <translation>正在切換簡報者...</translation>
    </message>
    <message>
        <source>%1 refused to become the presenter.</source>
        <translation>%1 拒絕成為簡報者。</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>正在開始會議...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>正在加入會議...</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>無法開始會議。</translation>
    </message>
    <message>
        <source>Unable to connect to the %1 server.</source>
        <translation>無法連線到 %1 伺服器。</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>加入會議失敗。</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>加入會議失敗。
無法與伺服器通訊。</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>會議已結束。
簡報者已斷開您的連線。</translation>
    </message>
    <message>
        <source>Session reconnect failed.</source>
        <translation>重新連線會議失敗。</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>傳送檔案</translation>
    </message>
    <message>
        <source>The session has expired.</source>
        <translation>會議已過期。</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>無法連線到音訊伺服器。</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>音訊資源
 當前不可用。</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>正在連線音訊伺服器 ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>音訊伺服器已關閉！</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>正在偵測連線...</translation>
    </message>
    <message>
        <source>Waiting up to one minute for the return.</source>
        <translation>最多等待一分鐘以待其返回。</translation>
    </message>
    <message>
        <source>Waiting up to %1 minutes for the return.</source>
        <translation>最多等待 %1 分鐘以待其返回。</translation>
    </message>
    <message>
        <source>The presenter %1
has lost the connection.</source>
        <translation>簡報者 %1
已斷開連線。</translation>
    </message>
    <message>
        <source>The presenter has lost the connection.
This picture is the last one received.</source>
        <translation>簡報者已斷開連線。
此畫面是最後收到的畫面。</translation>
    </message>
    <message>
        <source>%1
has lost the connection.</source>
        <translation>%1
已斷開連線。</translation>
    </message>
    <message>
        <source>%1
is connected again.</source>
        <translation>%1
已重新連線。</translation>
    </message>
    <message>
        <source>The presenter has left the session.
This picture is the last one received.</source>
        <translation>簡報者已離開會議。
此畫面是最後收到的畫面。</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>該參與者拒絕將遠端控制權交給您。</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>該參與者拒絕成為簡報者。</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>瀏覽資料夾</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>您已獲得鍵盤和滑鼠的遠端控制權。</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>鍵盤和滑鼠的遠端控制已被停用。</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>鍵盤和滑鼠的遠端控制請求已被拒絕。</translation>
    </message>
    <message>
        <source>%1 did not hand the presenter role over.</source>
        <translation>%1 未移交簡報者角色。</translation>
    </message>
    <message>
        <source>You are the presenter now. The others see nothing yet:
choose what to share in the Back Monitor.</source>
        <translation>您現在是簡報者。其他人目前還看不到任何內容：
請在監看螢幕中選擇要共享的內容。</translation>
    </message>
    <message>
        <source>no X display is set.</source>
        <translation>未設定 X 顯示器。</translation>
    </message>
    <message>
        <source>the X display %1 cannot be reached.</source>
        <translation>無法連線到 X 顯示器 %1。</translation>
    </message>
    <message>
        <source>this is a Wayland desktop, whose screen the program cannot capture.</source>
        <translation>這是 Wayland 桌面，程式無法擷取其畫面。</translation>
    </message>
    <message>
        <source>the program runs on the %1 platform, not on X11.</source>
        <translation>程式在 %1 平台上執行，而非 X11。</translation>
    </message>
    <message>
        <source>the X display lacks the %1 extension.</source>
        <translation>X 顯示器缺少 %1 擴充功能。</translation>
    </message>
    <message>
        <source>the X display&apos;s pixel format (%1) is not supported.</source>
        <translation>不支援 X 顯示器的像素格式 (%1)。</translation>
    </message>
    <message>
        <source>The session&apos;s rules for which windows may be shared are invalid.
Nothing has been shared, and the session ends.</source>
        <translation>會議中關於可共享哪些視窗的規則無效。
未共享任何內容，會議即將結束。</translation>
    </message>
    <message>
        <source>Your screen cannot be shared: %1
The session ends.</source>
        <translation>無法共享您的螢幕：%1
會議即將結束。</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>會議已結束。</translation>
    </message>
    <message>
        <source>The participant has left the session.</source>
        <translation>參與者已離開會議。</translation>
    </message>
</context>
<context>
    <name>PanelTitle</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>收起</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>展開</translation>
    </message>
</context>
<context>
    <name>ParticipantListWidget</name>
    <message>
        <source>Unmute</source>
        <translation>取消靜音</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>靜音</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>強制靜音</translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>除我之外全部靜音</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>斷開連線</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>推送連結</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>更改顏色</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>無表情</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>我同意</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>我不同意</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>請快一點</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>請慢一點</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>我很滿意</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>我不滿意</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>我有一個問題</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>我想說幾句</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>未靜音</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>已靜音</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>正在講話</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>強制靜音</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>輸入新名稱</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>確定要斷開 
 &lt;participant&gt; 的連線嗎？</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>簡報者</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>控制</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>正在切換簡報者...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerPanel</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>設定檔已成功儲存。</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>設定檔已成功刪除。</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>無法儲存設定檔。</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>無法從伺服器刪除設定檔。</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>Show</source>
        <translation>演示</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>檢視和控制</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>在會議開始時設定</translation>
    </message>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] 可用於多種用途。透過設定檔管理員，您可以自訂 [app_name]，併為每種用途預先定義設定檔。[newline][newline]對於每個設定檔，您可以定義會議期間可用的功能，並配置螢幕品質和應用程式選擇設定等偏好設定。[newline][newline]要建立設定檔，請按一下 [icon1]，選擇會議偏好設定和功能，然後按一下「儲存」。</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>設定檔管理員</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>設為預設</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>設定檔名稱</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>畫面品質</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>速度優先</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>品質優先</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>應用程式選擇</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>簡報者</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>觀看者</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>初始觀看方向</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>確定要刪除設定檔：&lt;profile&gt;</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>新應用程式</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>工作列和系統</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>桌布</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>即時建立畫面</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>設定會議密碼</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>自動開始錄製</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>檔案傳輸</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>白板</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>錄製</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>參與者清單</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>指標</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>此代理需要身份驗證</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>您的代理或網際網路存取受密碼保護。

請輸入您用於連線網際網路或登入電腦的使用者名稱和密碼。</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>代理使用者名稱</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>代理密碼</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>網域</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>使用者名稱或密碼不正確。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>所有人</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>傳送給：</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>欄位「[lbl_title]」為空。[n][app_name] 將使用您的作業系統登入名。</translation>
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
        <translation>安道爾</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>阿拉伯聯合大公國</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>阿富汗</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>安地卡及巴布達</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>安奎拉</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>阿爾巴尼亞</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>亞美尼亞</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>荷屬安地列斯</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>安哥拉</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>南極洲</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>阿根廷</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>美屬薩摩亞</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>奧地利</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>澳洲</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>荷屬阿魯巴</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>亞塞拜然</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>波士尼亞與赫塞哥維納</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>巴貝多</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>孟加拉</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>比利時</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>布吉納法索</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>保加利亞</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>巴林</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>蒲隆地</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>貝南</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>百慕達</translation>
    </message>
    <message>
        <source>Brunei Darussalam</source>
        <translation>汶萊</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>玻利維亞</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>巴西</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>巴哈馬</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>不丹</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>布威島</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>波札那</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>白俄羅斯</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>貝里斯</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>加拿大</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>科克斯（基靈）群島</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>中非共和國</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>剛果</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>瑞士</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>象牙海岸</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>庫克群島</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>智利</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>喀麥隆</translation>
    </message>
    <message>
        <source>China</source>
        <translation>中國</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>哥倫比亞</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>哥斯大黎加</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>古巴</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>維德角</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>聖誕島</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>賽普勒斯</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>捷克</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>德國</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>吉布地</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>丹麥</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>多米尼克</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>多明尼加共和國</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>阿爾及利亞</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>厄瓜多</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>愛沙尼亞</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>埃及</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>西撒哈拉</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>厄利垂亞</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>西班牙</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>衣索比亞</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>芬蘭</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>斐濟</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>福克蘭群島</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>密克羅尼西亞</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>法羅群島</translation>
    </message>
    <message>
        <source>France</source>
        <translation>法國</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>加彭</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>英國</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>海灣合作委員會國家</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>格瑞那達</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>喬治亞</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>法屬圭亞那</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>迦納</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>直布羅陀</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>格陵蘭</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>甘比亞</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>幾內亞</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>瓜地洛普</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>赤道幾內亞</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>希臘</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>瓜地馬拉</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>關島</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>幾內亞比索</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>蓋亞那</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>香港</translation>
    </message>
    <message>
        <source>Heard and McDonald Islands</source>
        <translation>赫德島及麥唐納群島</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>宏都拉斯</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>克羅埃西亞</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>海地</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>匈牙利</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>印尼</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>愛爾蘭</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>以色列</translation>
    </message>
    <message>
        <source>India</source>
        <translation>印度</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>英屬印度洋領地</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>伊拉克</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>伊朗</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>冰島</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>義大利</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>牙買加</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>約旦</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>日本</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>肯亞</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>吉爾吉斯</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>柬埔寨</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>吉里巴斯</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>葛摩</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>聖克里斯多福及尼維斯</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>北韓</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>南韓</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>科威特</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>開曼群島</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>哈薩克</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>寮國</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>黎巴嫩</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>聖露西亞</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>列支敦斯登</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>斯里蘭卡</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>賴比瑞亞</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>賴索托</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>立陶宛</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>盧森堡</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>拉脫維亞</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>利比亞</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>摩洛哥</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>摩納哥</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>摩爾多瓦</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>馬達加斯加</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>馬紹爾群島</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>北馬其頓</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>馬利</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>緬甸</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>蒙古</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>澳門</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>北馬利安納群島</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>馬丁尼克</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>茅利塔尼亞</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>蒙哲臘</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>馬爾他</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>模里西斯</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>馬爾地夫</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>馬拉威</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>墨西哥</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>馬來西亞</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>莫三比克</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>納米比亞</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>新喀里多尼亞</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>尼日</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>諾福克島</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>奈及利亞</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>尼加拉瓜</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>荷蘭</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>挪威</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>尼泊爾</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>諾魯</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>紐埃島</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>紐西蘭</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>阿曼</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>巴拿馬</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>秘魯</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>法屬玻里尼西亞</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>巴布亞紐幾內亞</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>菲律賓</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>巴基斯坦</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>波蘭</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>聖皮埃與密克隆群島</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>皮特肯群島</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>波多黎各</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>葡萄牙</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>帛琉</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>巴拉圭</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>卡達</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>留尼旺</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>羅馬尼亞</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>俄羅斯</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>盧安達</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>沙烏地阿拉伯</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>索羅門群島</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>塞席爾</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>蘇丹</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>瑞典</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>新加坡</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>聖赫勒拿島</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>斯洛維尼亞</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>挪威屬斯瓦巴及尖棉</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>斯洛伐克</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>獅子山</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>聖馬利諾</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>塞內加爾</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>索馬利亞</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>蘇利南</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>聖多美普林西比</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>薩爾瓦多</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>敘利亞</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>史瓦帝尼</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>土克斯及開科斯群島</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>查德</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>法屬南部屬地</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>多哥</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>泰國</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>塔吉克</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>托克勞群島</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>東帝汶</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>土庫曼</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>突尼西亞</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>東加</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>土耳其</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>千里達及托巴哥</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>吐瓦魯</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>台灣</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>坦尚尼亞</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>烏克蘭</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>烏干達</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>美國</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>烏拉圭</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>烏茲別克</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>梵蒂岡</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>聖文森及格瑞那丁</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>委內瑞拉</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>英屬維京群島</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>美屬維京群島</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>越南</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>萬那杜</translation>
    </message>
    <message>
        <source>Wallis and Futuna Islands</source>
        <translation>瓦利斯群島和富圖那群島</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>薩摩亞</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>葉門</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>馬約特島</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>南非</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>尚比亞</translation>
    </message>
    <message>
        <source>Zaire</source>
        <translation>薩伊</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>辛巴威</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>檔案傳輸</translation>
    </message>
    <message>
        <source>ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz</source>
        <translation>ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz</translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>請按一下下面的連結加入我的 &lt;app_name&gt; 會議</translation>
    </message>
    <message>
        <source>Standard Profile</source>
        <translation>標準設定檔</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>按一下此處聊天</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>遠端鍵盤</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>會議工具列</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>監看螢幕</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>設定檔管理員</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>語音會議</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>視訊會議</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>要加入電話會議，請撥打下面的任一電話號碼，並在提示時輸入以下存取碼：
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>更多撥入號碼以及有關音訊會議服務的詳細資訊，請造訪</translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>您已受邀參加 &lt;app_name&gt; 會議。</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>主題：&lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>日期和時間：&lt;year&gt;-&lt;month&gt;-&lt;day&gt; &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>時長：&lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>按一下以下連結下載參與者快速參考指南：</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>有關 &lt;app_name&gt; 的更多資訊，請造訪 &lt;url_product&gt; 。</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>如果上面的連結無效，您也可以按照以下步驟加入會議：</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. 前往 &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. 輸入會議 ID：&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. 輸入您的姓名</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. 按一下「加入會議」</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. 輸入會議密碼：&lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. 按一下「加入會議」&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>選擇您所在的國家/地區</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>遠端控制請求</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>是否將鍵盤和滑鼠控制權交給</translation>
    </message>
    <message>
        <source>[participant_name]?</source>
        <translation>[participant_name]？</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>是，授予遠端控制</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>要收回鍵盤和滑鼠控制權，請按 Ctrl+F12。</translation>
    </message>
</context>
<context>
    <name>RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <translation>您正在遠端控制一臺 Linux 電腦。遠端鍵盤組合鍵尚不支援 Linux。[newline][newline]</translation>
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
        <translation>不適用</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>遠端鍵盤組合鍵</translation>
    </message>
</context>
<context>
    <name>SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>開始會議</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>開始會議</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>帳戶持有人：</translation>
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
        <translation>今天排定的會議</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>排程器</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>主題</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>時區</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>時長</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>重複</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>您的姓名</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>會議密碼</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>包含電話會議資訊</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>提醒我</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>電子郵件地址</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>一次</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>每週</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>電子郵件地址無效。</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>小時</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>排程器無法建立連線。</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>使用者名稱或密碼不正確。</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>排程器</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在連線...</translation>
    </message>
</context>
<context>
    <name>SchedulerPanel</name>
    <message>
        <source>Scheduler</source>
        <translation>排程器</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>星期一 星期二 星期三 星期四 星期五 星期六 星期日</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>您已達到排定會議的數量上限。</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>無法排定會議。伺服器錯誤。</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>更新失敗，因為該會議已被刪除。</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>無法排定會議。此會議已經排定。</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>更新失敗，因為該會議正在進行中。</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>刪除失敗，因為該會議正在進行中。</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>無法與伺服器通訊。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>確定要刪除此排定的會議嗎？</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>您已受邀參加 [app_name] 會議</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>會議 ID</translation>
    </message>
    <message>
        <source>(Find the complete conference information in the description field)</source>
        <translation>（完整的會議資訊請見描述欄位）</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>使用排程器，您可以組織即將舉行或定期舉行的會議，並提前將詳細資訊傳送給參與者。[newline][newline]要排定會議，請按一下 [icon1]，填寫所需資訊，然後按一下「儲存」。要邀請參與者，請按一下 [icon2]。[newline][newline]要開始已排定的會議，請雙擊相應的會議。</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>傳送/複製邀請</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Email Invitation</source>
        <translation>透過電子郵件邀請</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>複製邀請</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>新增到日曆</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>排程器</translation>
    </message>
</context>
<context>
    <name>SessionDialogs</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>確定要離開會議嗎？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>%1 asks to present. Do you want to hand the presenter role over?</source>
        <translation>%1 要求進行簡報。是否要移交簡報者角色？</translation>
    </message>
</context>
<context>
    <name>SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>會議已結束</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>會議已結束。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>請輸入會議 ID。</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>請輸入 9 位數的會議 ID。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
</context>
<context>
    <name>SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>參與者清單</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>加入我的 &lt;app_name&gt; 會議</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>請讓您的來賓訪問登入網址並輸入 9 位數的會議 ID，或按一下以下圖示邀請參與者：[newline][icon1]。[newline][newline]要切換簡報者，請按一下下拉選單並選擇新的簡報者。要允許遠端控制，請按一下下拉選單並選擇可以控制您的鍵盤和滑鼠的參與者。[newline][newline]透過會議控制列，您可以暫停、錄製和鎖定會議。[newline][newline]透過主選單欄，您可以使用白板、聊天和檔案傳輸等其他功能。[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>參與者清單</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>會議</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>帳戶持有人：</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>第一位參與者加入的剩餘時間。</translation>
    </message>
    <message>
        <source>Invite participants</source>
        <translation>邀請參與者</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>透過電子郵件傳送會議資訊</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>複製/貼上會議資訊</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>複製/貼上會議 ID</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>此會議受密碼保護。</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>請輸入會議密碼。</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>會議 ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>加入會議</translation>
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
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>面板始終置頂</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>顯示氣泡幫助提示</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>建立連線記錄</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] 版本 [version]</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>Features</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>簡報者</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>觀看者</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] 版本 [version]</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>畫面品質</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>速度優先</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>品質優先</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>面板始終置頂</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>即時建立畫面</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>顯示氣泡幫助提示</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>建立連線記錄</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>檔案傳輸</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>白板</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>錄製</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>參與者清單</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>指標</translation>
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
        <translation>繼續螢幕共享</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>暫停螢幕共享</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止錄製</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>開始錄製</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>解鎖會議</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>鎖定會議</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>開啟縮放</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>關閉縮放</translation>
    </message>
    <message>
        <source>Annotation Tool</source>
        <translation>註解工具</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>您沒有建立會議的許可權。</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>無法連線到 &lt;app_name&gt; 伺服器。</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>上一個會議仍在連線中。</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>正在加入會議...</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>正在開始會議...</translation>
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
        <translation>致命</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>嚴重</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>除錯</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Develop</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>不使用 Proxy</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>自動偵測</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>使用代理伺服器</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] 版本 [version]</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>面板始終置頂</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>顯示氣泡幫助提示</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>建立連線記錄</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>記錄層級</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>暫停文字</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>錄製儲存位置</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>選擇錄製會議的儲存位置</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>代理資訊</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>代理地址</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxy 連接埠</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>代理類型</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>在此地址未找到代理伺服器</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>檢查更新</translation>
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
        <translation>監看螢幕</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>此密碼不正確。</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>請檢查您的密碼。</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>無法開始會議。</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>此使用者名稱不正確。</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>開始會議</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>如果忘記了密碼，請按一下此處。</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;忘記密碼？&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>您的姓名</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>StartSessionInstantSessionsWidget</name>
    <message>
        <source>To start a session, select your preferred type of session from the drop-down menu, and then click on the &quot;Start Session&quot; button.</source>
        <translation>要開始會議，請從下拉選單中選擇首選的會議類型，然後按一下「開始會議」按鈕。</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>開始會議</translation>
    </message>
</context>
<context>
    <name>StartSessionPanel</name>
    <message>
        <source>Start Session</source>
        <translation>開始會議</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Start Session</source>
        <translation>開始會議</translation>
    </message>
    <message>
        <source>Set Session Password</source>
        <translation>設定會議密碼</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>StartSessionStartingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>開始會議</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>正在開始會議...</translation>
    </message>
</context>
<context>
    <name>StartSessionViewingDirectionWidget</name>
    <message>
        <source>Start Session</source>
        <translation>開始會議</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>觀看方向</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>演示</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>檢視和控制</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>TelcoSessionToolsWidget</name>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the * key.</source>
        <translation>要加入電話會議，請撥打您所在國家/地區的號碼，然後輸入存取碼並按 * 鍵。</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>要加入電話會議，請撥打您所在國家/地區的號碼，然後輸入存取碼並按 # 鍵。</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>結束語音會議</translation>
    </message>
    <message>
        <source>Dial-in Number</source>
        <translation>撥入號碼</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>存取碼</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>功能鍵</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>全體參與者靜音/取消靜音</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>自己靜音/取消靜音</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>鎖定/解鎖語音會議</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>語音會議</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>按一下此處檢視會議說明</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>粗體(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>斜體(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>底線(&amp;U)</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>取消切換簡報者</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>面板</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>開始會議</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>加入會議</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>排程器</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>設定檔管理員</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>帳戶資訊</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>監看螢幕</translation>
    </message>
    <message>
        <source>Viewing window to front</source>
        <translation>將觀看視窗置於前端</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>參與者清單</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>白板</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>語音會議</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>視訊會議</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>檔案傳輸</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>暫停螢幕共享</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>錄製</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>鎖定會議</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>結束會議</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>離開會議</translation>
    </message>
    <message>
        <source>View only: %1</source>
        <translation>僅檢視：%1</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>切換簡報者</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>授予控制</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>停用 (Ctrl+F12)</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«無觀看者»</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>已停用鍵盤和滑鼠遠端控制。</translation>
    </message>
    <message>
        <source>%1
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>%1
擁有遠端控制權。
按 Ctrl + F12 收回鍵盤和滑鼠控制權。</translation>
    </message>
    <message>
        <source>%1 is reconnecting.</source>
        <translation>%1 正在重新連線。</translation>
    </message>
    <message>
        <source>%1 is joining a session.</source>
        <translation>%1 正在加入會議。</translation>
    </message>
    <message>
        <source>%1 is creating a session.</source>
        <translation>%1 正在建立會議。</translation>
    </message>
    <message>
        <source>Password: %1</source>
        <translation>密碼：%1</translation>
    </message>
    <message>
        <source>Session ID: %1 %2
Participants: %3</source>
        <translation>會議 ID：%1 %2
參與者：%3</translation>
    </message>
    <message>
        <source>Presenter Name: %1
Your Name: %2
Session ID: %3</source>
        <translation>簡報者姓名：%1
您的姓名：%2
會議 ID：%3</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by %1.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>%1 正在遠端控制鍵盤和滑鼠。
按 Ctrl + F12 收回鍵盤和滑鼠控制權。</translation>
    </message>
    <message>
        <source>Switching presenter to %1.</source>
        <translation>正在將簡報者切換為 %1。</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>簡報者向您傳送了以下連結。
是否在瀏覽器中開啟此連結？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>ViewerTextEdit</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>WaitingDialogClass</name>
    <message>
        <source>Testing connection...</source>
        <translation>正在測試連線...</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Please wait.</source>
        <translation>請稍候。</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>會議尚未開始。</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>主辦人開始會議後，
您將自動連線。</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>電話會議資訊</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>主題：</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>主辦人：</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>參與者：</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>開始時間：</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>時區：</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>時長：</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>會議 ID：</translation>
    </message>
</context>
<context>
    <name>WhiteboardPanel</name>
    <message>
        <source>Whiteboard</source>
        <translation>白板</translation>
    </message>
</context>
<context>
    <name>controller::SharingSelection</name>
    <message>
        <source>The presenter is not sharing anything at the moment.</source>
        <translation>簡報者目前未共享任何內容。</translation>
    </message>
</context>
<context>
    <name>session::view::FullScreenHeader</name>
    <message>
        <source>Actual size</source>
        <translation>實際大小</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>適應螢幕</translation>
    </message>
    <message>
        <source>Show the presenter&apos;s screen pixel for pixel</source>
        <translation>逐像素顯示簡報者的螢幕</translation>
    </message>
    <message>
        <source>Fit the presenter&apos;s screen to your screen</source>
        <translation>使簡報者的螢幕適應您的螢幕</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>結束全螢幕</translation>
    </message>
</context>
<context>
    <name>session::view::ViewerDlg</name>
    <message>
        <source>Nevaro - Presenter&apos;s screen</source>
        <translation>Nevaro - 簡報者的螢幕</translation>
    </message>
    <message>
        <source>Presenter&apos;s screen</source>
        <translation>簡報者的螢幕</translation>
    </message>
    <message>
        <source>The presenter has paused the screen sharing.</source>
        <translation>簡報者已暫停螢幕共享。</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>適應視窗</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Send files to the presenter...</source>
        <translation>向簡報者傳送檔案...</translation>
    </message>
    <message>
        <source>Show the session panel</source>
        <translation>顯示會議面板</translation>
    </message>
    <message>
        <source>The connection with the server has been lost.
Trying to restore it.</source>
        <translation>與伺服器的連線已斷開。
正在嘗試恢復。</translation>
    </message>
</context>
<context>
    <name>session::view::file::FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>要向參與者傳輸檔案，請按一下「新增」按鈕，選擇要傳輸的檔案和接收者，然後按一下「傳送」。[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>接收者</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>檔案傳輸</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>選擇檔案</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
</context>
<context>
    <name>session::view::selector::SingleWindowSelector</name>
    <message>
        <source>Stop Sharing</source>
        <translation>停止共享</translation>
    </message>
    <message>
        <source>Share My Screen</source>
        <translation>共享我的螢幕</translation>
    </message>
</context>
<context>
    <name>video::ApplicationVideo</name>
    <message>
        <source>Processing...</source>
        <translation>正在處理...</translation>
    </message>
    <message>
        <source>The connection was refused by the peer. Make sure the fortune server is running, and check that the host name and port settings are correct.</source>
        <translation>對方拒絕了連線。請確保伺服器正在執行，並檢查主機名稱和連接埠設定是否正確。</translation>
    </message>
    <message>
        <source>The following error occurred: %1.</source>
        <translation>發生以下錯誤：%1。</translation>
    </message>
</context>
</TS>
