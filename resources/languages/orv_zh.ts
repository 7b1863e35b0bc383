<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AccountInformationPanel</name>
    <message>
        <source>Account Information</source>
        <translation>账户信息</translation>
    </message>
</context>
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>Account Information</source>
        <translation>账户信息</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>您的姓名</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;忘记密码？&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>保存用户名和密码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>用户名或密码不正确。</translation>
    </message>
    <message>
        <source>Enter the username and password of your [app_name] account to start sessions with your own profiles.[newline][newline]To join a session, you do not need an account.</source>
        <translation>输入您的 [app_name] 账户的用户名和密码，即可使用自己的配置文件开始会议。[newline][newline]加入会议不需要账户。</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>正在退出...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWindowWidget</name>
    <message>
        <source>With the application sharing feature, you can select an application that is shown to your participants.[newline][newline]Simply select a specific application window via the drop-down-menu.[newline][newline]The preview window will show exactly what your participants will see.[newline][newline]</source>
        <translation>使用应用程序共享功能，您可以选择向参与者显示的应用程序。[newline][newline]只需从下拉菜单中选择一个应用程序窗口即可。[newline][newline]预览窗口将准确显示参与者看到的内容。[newline][newline]</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window or your screen above.</source>
        <translation>未共享任何内容。请在上方选择一个窗口或您的屏幕。</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window above.</source>
        <translation>未共享任何内容。请在上方选择一个窗口。</translation>
    </message>
</context>
<context>
    <name>AudioFAQDialog</name>
    <message>
        <source>Unable to connect to the Nevaro Audio Server.</source>
        <translation>无法连接到 Nevaro 音频服务器。</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>请单击“重试”，再次尝试加入语音会议。</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>如果此问题仍然存在，请访问我们的</translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>常见问题页面</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation>，了解有关使用语音会议功能的更多信息，或联系我们的支持团队。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Nevaro 语音会议</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice Conferencing</source>
        <translation>语音会议</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>麦克风音量</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>扬声器音量</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>音频质量控制</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>结束语音会议</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>扬声器</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>未启用麦克风</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>未启用扬声器</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>语音会议</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>音频资源
 当前不可用。</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>要加入语音会议，请确保您的计算机有可用的扬声器。</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>要开始语音会议，请确保您的计算机同时有可用的扬声器和麦克风。</translation>
    </message>
    <message>
        <source>Select conference mode:</source>
        <translation>选择会议模式：</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>麦克风和扬声器</translation>
    </message>
    <message>
        <source> (VoIP)</source>
        <translation>（VoIP）</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>语音会议</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>加入语音会议</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>开始语音会议</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>所选音频资源
 当前不可用。</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>音频资源
 当前不可用。</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>音频问题：
 未检测到麦克风或扬声器。</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>音频问题：
 未检测到扬声器。</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>麦克风灵敏度</translation>
    </message>
    <message>
        <source>Positive sensitivity values allow you to speak softer into the microphone although background noises are more likely to be heard.

Negative sensitivity values will filter out background noises but may also require you to speak louder.</source>
        <translation>灵敏度为正值时，您可以对着麦克风小声说话，但更容易听到背景噪音。

灵敏度为负值时会滤除背景噪音，但可能需要您大声说话。</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>降噪</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>回声消除</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>保存为默认值</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>高级音频设置</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>音频资源
 当前不可用。</translation>
    </message>
</context>
<context>
    <name>AutoUpdate</name>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>有新版本可用！它包含需要更新的重要新功能。
如果取消更新，[app_name] 将退出。</translation>
    </message>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>有新版本可用！
是否立即升级？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>没有可用的新版本！</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>切换演示者请求</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>有人请您成为演示者
并允许远程控制。您是否接受？</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>有人请您成为演示者。
您是否接受？</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>在点击“是”接受之前，请关闭所有机密窗口。</translation>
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
        <translation>共享预览</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>群聊</translation>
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
        <translation>发送给：</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Not sent: the connection with the server is lost. Trying to restore it.</source>
        <translation>未发送：与服务器的连接已断开。正在尝试恢复。</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>正在测试连接...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>正在处理...</translation>
    </message>
</context>
<context>
    <name>CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>公司徽标</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>会话已暂停</translation>
    </message>
</context>
<context>
    <name>ConnectionFailureNotificationDialog</name>
    <message>
        <source>No Proxy</source>
        <translation>无代理</translation>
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
        <translation>[app_name] 无法连接。请确认您已连接到互联网。
&lt;br&gt;&lt;br&gt;
如果您的计算机上使用了个人防火墙软件，请确保已启用 [app_name] 并允许其连接到互联网。
&lt;br&gt;&lt;br&gt;
如需了解如何在个人防火墙中启用 [app_name]，请访问以下网站：
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
如果您没有个人防火墙，您可能在企业网络中工作，而 [app_name] 未能自动检测到代理配置。这种情况下，请手动输入代理信息。</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>如果您不知道企业网络的代理信息，请联系系统管理员或 IT 服务台。
&lt;br/&gt;&lt;br/&gt;
如果仍然无法连接，请在我们网站的支持部分查找解决方案，或联系 [app_name] 支持团队。
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>此选项失败。请尝试其他选项。</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>自动检测设置</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>使用自动配置脚本</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>使用代理服务器</translation>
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
        <translation>代理端口</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>代理类型</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>控制栏</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>请输入您的姓名。</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>这将为您和所有参与者关闭语音会议信息。您之后可以随时重新打开这些信息。确定要继续吗？</translation>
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
        <translation>Nevaro 语音会议</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>确定要为所有参与者结束语音会议吗？</translation>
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
        <translation>Nevaro 语音会议</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>文件传输</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>始终应用于此用户传输的文件</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>选择目录</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 想要向您的计算机传输 %2 个文件。
所有文件的总大小为 %3</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>已选择文件夹。</translation>
    </message>
    <message>
        <source>The files cannot be saved in &quot;%1&quot;.
Please choose another folder.</source>
        <translation>无法将文件保存到“%1”。
请选择其他文件夹。</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> 此位置已存在同名文件。是否替换？</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>正在发送文件：%1  %2%
总进度：%3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>正在接收文件：%1 %2%
总进度：%3%</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 拒绝接收文件。</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>已取消发送文件。</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>文件发送完成。</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>已取消接收文件。</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>文件接收完成。</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>Free Hand</source>
        <translation>自由绘制</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>实心矩形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>实心椭圆</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>右箭头</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>左箭头</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>实心右箭头</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>实心左箭头</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>激光笔</translation>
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
        <translation>颜色</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>粗细</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>参与者</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>全部擦除</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>所有用户</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
是否替换？</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>无法将图片保存为 %1。</translation>
    </message>
    <message>
        <source>View only: </source>
        <translation>仅查看： </translation>
    </message>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>白板可让您在屏幕上绘图。[newline][newline]在屏幕任意位置单击右键，即可切换回普通鼠标指针。[newline][newline]您也可以允许其他参与者使用白板。[newline][newline]</translation>
    </message>
</context>
<context>
    <name>IBalloonTooltip</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>显示此气泡帮助提示。</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>正在等待演示者...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>正在连接到会话...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>加入会话</translation>
    </message>
</context>
<context>
    <name>JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>加入会话</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>要加入会话，请向组织者索取 9 位数的会话 ID 并在此输入。</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>加入会话</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>会话 ID</translation>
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
        <translation>有人邀请您参加语音会议。加入前，请打开下方的下拉菜单，设置您的麦克风和扬声器。</translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>麦克风音量</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>扬声器音量</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>扬声器</translation>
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
        <translation>Nevaro 语音会议</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>音频资源
 当前不可用。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>确定要退出会话吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>确定要结束会话吗？</translation>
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
        <translation>&lt;b&gt;[app_name]&lt;/b&gt; 在线会议</translation>
    </message>
</context>
<context>
    <name>ORVTray</name>
    <message>
        <source>Connection with the server has been lost. Trying to restore it.</source>
        <translation>与服务器的连接已断开。正在尝试恢复。</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>会话将在
一分钟后过期。</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>会话将在
5 分钟后过期。</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>会话将在
10 分钟后过期。</translation>
    </message>
    <message>
        <source>The connection with the server has been restored.</source>
        <translation>与服务器的连接已恢复。</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>组织者正在退出会话</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>您是会话组织者。退出会话时，您可以为所有参与者结束会话，或将组织者角色转交给其他人。</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>您想做什么？</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>返回会话。</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>为所有人结束会话。</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>将组织者角色转交给</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt;（演示者）</translation>
    </message>
</context>
<context>
    <name>Orv</name>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>代理身份验证失败：用户名或密码不正确。</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>身份验证失败（用户名或密码不正确）。</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>账户已停用。</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>已达到并发会话的最大数量。</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>会话 ID 不可用。</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>您使用的名称太长。</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>不支持的协议版本。请使用最新版本。</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>会话尚未开始。</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>已达到参与者的最大数量。</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>会话已锁定。</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <translation>&lt;app_name&gt; 无法重新连接到会话。请确认您已连接到互联网，然后重新加入会话。</translation>
    </message>
    <message>
        <source>The server could not understand the request. Please try again.</source>
        <translation>服务器无法理解该请求。请重试。</translation>
    </message>
    <message>
        <source>Invalid session ID. Please check the session ID and try again.</source>
        <translation>会话 ID 无效。请检查会话 ID 后重试。</translation>
    </message>
    <message>
        <source>No session can be started right now. Please try again later.</source>
        <translation>目前无法开始会话。请稍后重试。</translation>
    </message>
    <message>
        <source>The session has already started.</source>
        <translation>会话已经开始。</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>此会话正在录制</translation>
    </message>
    <message>
        <source>%1 is recording the session</source>
        <translation>%1 正在录制会话</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>已禁用键盘和鼠标远程控制。</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>参与者已加入会话。</translation>
    </message>
    <message>
        <source>%1
has joined the session.</source>
        <translation>%1
已加入会话。</translation>
    </message>
    <message>
        <source>%1
has left the session.</source>
        <translation>%1
已离开会话。</translation>
    </message>
    <message>
        <source>%1
is now the presenter</source>
        <translation>%1
现在是演示者</translation>
    </message>
    <message>
        <source>%1
is the presenter</source>
        <translation>%1
是演示者</translation>
    </message>
    <message>
        <source>You are the new session organizer.</source>
        <translation>您是新的会话组织者。</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>组织者</translation>
    </message>
    <message>
        <source>Switching presenter...</source>
        <translation>正在切换演示者...</translation>
    </message>
    <message>
        <source>%1 refused to become the presenter.</source>
        <translation>%1 拒绝成为演示者。</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>正在开始会话...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>正在加入会话...</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>无法开始会话。</translation>
    </message>
    <message>
        <source>Unable to connect to the %1 server.</source>
        <translation>无法连接到 %1 服务器。</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>加入会话失败。</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>加入会话失败。
无法与服务器通信。</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>会话已结束。
演示者已断开您的连接。</translation>
    </message>
    <message>
        <source>Session reconnect failed.</source>
        <translation>重新连接会话失败。</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>发送文件</translation>
    </message>
    <message>
        <source>The session has expired.</source>
        <translation>会话已过期。</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>无法连接到音频服务器。</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>音频资源
 当前不可用。</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>正在连接音频服务器 ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>音频服务器已关闭！</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>正在检测连接...</translation>
    </message>
    <message>
        <source>Waiting up to one minute for the return.</source>
        <translation>最多等待一分钟以待其返回。</translation>
    </message>
    <message>
        <source>Waiting up to %1 minutes for the return.</source>
        <translation>最多等待 %1 分钟以待其返回。</translation>
    </message>
    <message>
        <source>The presenter %1
has lost the connection.</source>
        <translation>演示者 %1
已断开连接。</translation>
    </message>
    <message>
        <source>The presenter has lost the connection.
This picture is the last one received.</source>
        <translation>演示者已断开连接。
此画面是最后收到的画面。</translation>
    </message>
    <message>
        <source>%1
has lost the connection.</source>
        <translation>%1
已断开连接。</translation>
    </message>
    <message>
        <source>%1
is connected again.</source>
        <translation>%1
已重新连接。</translation>
    </message>
    <message>
        <source>The presenter has left the session.
This picture is the last one received.</source>
        <translation>演示者已离开会话。
此画面是最后收到的画面。</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>该参与者拒绝将远程控制权交给您。</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>该参与者拒绝成为演示者。</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>浏览文件夹</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>您已获得键盘和鼠标的远程控制权。</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>键盘和鼠标的远程控制已被禁用。</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>键盘和鼠标的远程控制请求已被拒绝。</translation>
    </message>
    <message>
        <source>%1 did not hand the presenter role over.</source>
        <translation>%1 未移交演示者角色。</translation>
    </message>
    <message>
        <source>You are the presenter now. The others see nothing yet:
choose what to share in the Back Monitor.</source>
        <translation>您现在是演示者。其他人还看不到任何内容：
请在共享预览中选择要共享的内容。</translation>
    </message>
    <message>
        <source>no X display is set.</source>
        <translation>未设置 X 显示。</translation>
    </message>
    <message>
        <source>the X display %1 cannot be reached.</source>
        <translation>无法连接 X 显示 %1。</translation>
    </message>
    <message>
        <source>this is a Wayland desktop, whose screen the program cannot capture.</source>
        <translation>这是 Wayland 桌面，程序无法捕获其屏幕。</translation>
    </message>
    <message>
        <source>the program runs on the %1 platform, not on X11.</source>
        <translation>程序运行在 %1 平台上，而不是 X11。</translation>
    </message>
    <message>
        <source>the X display lacks the %1 extension.</source>
        <translation>X 显示缺少 %1 扩展。</translation>
    </message>
    <message>
        <source>the X display&apos;s pixel format (%1) is not supported.</source>
        <translation>不支持 X 显示的像素格式 (%1)。</translation>
    </message>
    <message>
        <source>The session&apos;s rules for which windows may be shared are invalid.
Nothing has been shared, and the session ends.</source>
        <translation>会话中关于可共享哪些窗口的规则无效。
未共享任何内容，会话即将结束。</translation>
    </message>
    <message>
        <source>Your screen cannot be shared: %1
The session ends.</source>
        <translation>无法共享您的屏幕：%1
会话即将结束。</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>会话已结束。</translation>
    </message>
    <message>
        <source>The participant has left the session.</source>
        <translation>参与者已离开会话。</translation>
    </message>
</context>
<context>
    <name>PanelTitle</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>收起</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>展开</translation>
    </message>
</context>
<context>
    <name>ParticipantListWidget</name>
    <message>
        <source>Unmute</source>
        <translation>取消静音</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>强制静音 </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>除我之外全部静音</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>推送链接</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>更改颜色</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>无表情</translation>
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
        <translation>请快一点</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>请慢一点</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>我很满意</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>我不满意</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>我有一个问题</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>我想说几句</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>未静音</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>已静音</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>正在讲话</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>强制静音</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>输入新名称</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>确定要断开 
 &lt;participant&gt; 的连接吗？</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>演示者</translation>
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
        <translation>正在切换演示者...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerPanel</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>配置文件已成功保存。</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>配置文件已成功删除。</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>无法保存配置文件。</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>无法从服务器删除配置文件。</translation>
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
        <translation>查看</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>查看和控制</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>在会话开始时设置</translation>
    </message>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] 可用于多种用途。通过配置文件管理器，您可以自定义 [app_name]，并为每种用途预先定义配置文件。[newline][newline]对于每个配置文件，您可以定义会话期间可用的功能，并配置屏幕质量和应用程序选择设置等首选项。[newline][newline]要创建配置文件，请点击 [icon1]，选择会话首选项和功能，然后点击“保存”。</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>配置文件管理器</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>设为默认</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>配置文件名称</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>画面质量</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>速度优先</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>质量优先</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>应用程序选择</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>演示者</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>观看者</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>初始观看方向</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>确定要删除配置文件：&lt;profile&gt;</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>新应用程序</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>任务栏和系统</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>壁纸</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>立即显示完整画面</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>设置会话密码</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>自动开始录制</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>文件传输</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>白板</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录制</translation>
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
        <translation>参与者列表</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>指针</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>此代理需要身份验证</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>您的代理或互联网访问受密码保护。

请输入您用于连接互联网或登录计算机的用户名和密码。</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>代理用户名</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>代理密码</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>域</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>用户名或密码不正确。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>发送给：</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>字段“[lbl_title]”为空。[n][app_name] 将使用您的操作系统登录名。</translation>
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
        <translation>安道尔</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>阿拉伯联合酋长国</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>阿富汗</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>安提瓜和巴布达</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>安圭拉</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>阿尔巴尼亚</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>亚美尼亚</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>荷属安的列斯</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>安哥拉</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>南极洲</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>阿根廷</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>美属萨摩亚</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>奥地利</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>澳大利亚</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>阿鲁巴</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>阿塞拜疆</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>波斯尼亚和黑塞哥维那</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>巴巴多斯</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>孟加拉国</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>比利时</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>布基纳法索</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>保加利亚</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>巴林</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>布隆迪</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>贝宁</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>百慕大</translation>
    </message>
    <message>
        <source>Brunei Darussalam</source>
        <translation>文莱达鲁萨兰国</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>玻利维亚</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>巴西</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>巴哈马</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>不丹</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>布韦岛</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>博茨瓦纳</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>白俄罗斯</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>伯利兹</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>加拿大</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>科科斯群岛</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>中非共和国</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>刚果</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>瑞士</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>科特迪瓦</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>库克群岛</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>智利</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>喀麦隆</translation>
    </message>
    <message>
        <source>China</source>
        <translation>中国</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>哥伦比亚</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>哥斯达黎加</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>古巴</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>佛得角</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>圣诞岛</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>塞浦路斯</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>捷克共和国</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>德国</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>吉布提</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>丹麦</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>多米尼克</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>多米尼加共和国</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>阿尔及利亚</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>厄瓜多尔</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>爱沙尼亚</translation>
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
        <translation>厄立特里亚</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>西班牙</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>埃塞俄比亚</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>芬兰</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>斐济</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>福克兰群岛</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>密克罗尼西亚</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>法罗群岛</translation>
    </message>
    <message>
        <source>France</source>
        <translation>法国</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>加蓬</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>英国</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>海湾合作委员会国家</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>格林纳达</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>格鲁吉亚</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>法属圭亚那</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>加纳</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>直布罗陀</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>格陵兰</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>冈比亚</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>几内亚</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>瓜德罗普</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>赤道几内亚</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>希腊</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>危地马拉</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>关岛</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>几内亚比绍</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>圭亚那</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>香港</translation>
    </message>
    <message>
        <source>Heard and McDonald Islands</source>
        <translation>赫德岛和麦克唐纳群岛</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>洪都拉斯</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>克罗地亚</translation>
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
        <translation>印度尼西亚</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>爱尔兰</translation>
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
        <translation>英属印度洋领地</translation>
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
        <translation>冰岛</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>意大利</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>牙买加</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>约旦</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>日本</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>肯尼亚</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>吉尔吉斯斯坦</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>柬埔寨</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>基里巴斯</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>科摩罗</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>圣基茨和尼维斯</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>朝鲜</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>韩国</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>科威特</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>开曼群岛</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>哈萨克斯坦</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>老挝</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>黎巴嫩</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>圣卢西亚</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>列支敦士登</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>斯里兰卡</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>利比里亚</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>莱索托</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>立陶宛</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>卢森堡</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>拉脱维亚</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>利比亚</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>摩洛哥</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>摩纳哥</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>摩尔多瓦</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>马达加斯加</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>马绍尔群岛</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>马其顿</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>马里</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>缅甸</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>蒙古</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>澳门</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>北马里亚纳群岛</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>马提尼克</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>毛里塔尼亚</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>蒙特塞拉特</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>马耳他</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>毛里求斯</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>马尔代夫</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>马拉维</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>墨西哥</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>马来西亚</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>莫桑比克</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>纳米比亚</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>新喀里多尼亚</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>尼日尔</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>诺福克岛</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>尼日利亚</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>尼加拉瓜</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>荷兰</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>挪威</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>尼泊尔</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>瑙鲁</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>纽埃</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>新西兰</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>阿曼</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>巴拿马</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>秘鲁</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>法属波利尼西亚</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>巴布亚新几内亚</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>菲律宾</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>巴基斯坦</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>波兰</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>圣皮埃尔和密克隆</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>皮特凯恩</translation>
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
        <translation>帕劳</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>巴拉圭</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>卡塔尔</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>留尼汪</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>罗马尼亚</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>俄罗斯联邦</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>卢旺达</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>沙特阿拉伯</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>所罗门群岛</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>塞舌尔</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>苏丹</translation>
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
        <translation>圣赫勒拿</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>斯洛文尼亚</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>斯瓦尔巴和扬马延</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>斯洛伐克</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>塞拉利昂</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>圣马力诺</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>塞内加尔</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>索马里</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>苏里南</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>圣多美和普林西比</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>萨尔瓦多</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>阿拉伯叙利亚共和国</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>斯威士兰</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>特克斯和凯科斯群岛</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>乍得</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>法属南部领地</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>多哥</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>泰国</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>塔吉克斯坦</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>托克劳</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>东帝汶</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>土库曼斯坦</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>突尼斯</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>汤加</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>土耳其</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>特立尼达和多巴哥</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>图瓦卢</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>台湾</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>坦桑尼亚</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>乌克兰</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>乌干达</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>美国</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>乌拉圭</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>乌兹别克斯坦</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>梵蒂冈</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>圣文森特和格林纳丁斯</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>委内瑞拉</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>英属维尔京群岛</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>美属维尔京群岛</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>越南</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>瓦努阿图</translation>
    </message>
    <message>
        <source>Wallis and Futuna Islands</source>
        <translation>瓦利斯和富图纳群岛</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>萨摩亚</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>也门</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>马约特</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>南非</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>赞比亚</translation>
    </message>
    <message>
        <source>Zaire</source>
        <translation>扎伊尔</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>津巴布韦</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>文件传输</translation>
    </message>
    <message>
        <source>ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz</source>
        <translation>阿埃爱安昂奥澳巴白百拜班邦保堡北贝本比别宾冰波玻伯博泊不埔布部长赤兹茨达大代丹旦诞岛道得德的登迪地帝蒂典甸丁东都度敦顿多俄厄恩尔耳伐法梵菲非斐芬佛夫福富干冈刚港哥格各根共古瓜关圭国果哈海韩汗合和荷赫黑洪会基及吉极几济加家柬疆角捷津京喀卡开凯科克肯库拉腊来莱兰朗劳老勒黎里利力立联列林陵领留隆卢鲁路伦罗洛律马买麦曼毛美门蒙孟米密秘缅摩墨莫慕拿纳那南瑙内嫩尼宁纽努挪诺帕蓬皮坡葡普浦其求酋群日瑞撒萨塞桑色森沙绍舌圣时士属斯苏所索他塔台泰坦汤唐萄陶特提廷突图土托脱陀瓦湾宛汪旺危威维韦委文汶挝乌希西鲜香新匈叙牙亚延扬洋也伊以意印英员约越赞扎乍寨朝支直智中洲作ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz</translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>请点击下面的链接加入我的 &lt;app_name&gt; 会话</translation>
    </message>
    <message>
        <source>Standard Profile</source>
        <translation>标准配置文件</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>点击此处聊天</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>远程键盘</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>会话工具栏</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>共享预览</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>配置文件管理器</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>语音会议</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>视频会议</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>要加入电话会议，请拨打下面的任一电话号码，并在提示时输入以下访问码：
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>更多拨入号码以及有关音频会议服务的详细信息，请访问 </translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>您已受邀参加 &lt;app_name&gt; 会话。</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>主题：&lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>日期和时间：&lt;year&gt;-&lt;month&gt;-&lt;day&gt; &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>时长：&lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>点击以下链接下载参与者快速参考指南：</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>有关 &lt;app_name&gt; 的更多信息，请访问 &lt;url_product&gt; 。</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>如果上面的链接无效，您也可以按照以下步骤加入会话：</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. 访问 &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. 输入会话 ID：&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. 输入您的姓名</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. 点击“加入会话”</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. 输入会话密码：&lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. 点击“加入会话”&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>选择您所在的国家/地区</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>远程控制请求</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>是否将键盘和鼠标控制权交给</translation>
    </message>
    <message>
        <source>[participant_name]?</source>
        <translation>[participant_name]？</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>是，授予远程控制</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>要收回键盘和鼠标控制权，请按 Ctrl+F12。</translation>
    </message>
</context>
<context>
    <name>RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <translation>您正在远程控制一台 Linux 计算机。远程键盘组合键尚不支持 Linux。[newline][newline]</translation>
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
        <translation>不适用</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>远程键盘组合键</translation>
    </message>
</context>
<context>
    <name>SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>开始会话</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>开始会话</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>账户持有人：</translation>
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
        <translation>今天安排的会话</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>日程安排</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>您的姓名</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>会话密码</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>包含电话会议信息</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>提醒我</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>电子邮件地址</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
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
        <translation>每周</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>电子邮件地址无效。</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>小时</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>日程安排无法建立连接。</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>用户名或密码不正确。</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>日程安排</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在连接...</translation>
    </message>
</context>
<context>
    <name>SchedulerPanel</name>
    <message>
        <source>Scheduler</source>
        <translation>日程安排</translation>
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
        <translation>分钟</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>您已达到安排会话的数量上限。</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>无法安排会话。服务器错误。</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>更新失败，因为该会话已被删除。</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>无法安排会话。此会话已经安排。</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>更新失败，因为该会话正在进行中。</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>删除失败，因为该会话正在进行中。</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>无法与服务器通信。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>确定要删除此安排的会话吗？</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>您已受邀参加 [app_name] 会话</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>会话 ID</translation>
    </message>
    <message>
        <source>(Find the complete conference information in the description field)</source>
        <translation>（完整的会议信息请见描述字段）</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>使用日程安排，您可以组织即将举行或定期举行的会话，并提前将详细信息发送给参与者。[newline][newline]要安排会话，请点击 [icon1]，填写所需信息，然后点击“保存”。要邀请参与者，请点击 [icon2]。[newline][newline]要开始已安排的会话，请双击相应的会话。</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>发送/复制邀请</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Email Invitation</source>
        <translation>通过电子邮件邀请</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>复制邀请</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>添加到日历</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>日程安排</translation>
    </message>
</context>
<context>
    <name>SessionDialogs</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>确定要退出会话吗？</translation>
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
        <translation>%1 请求进行演示。是否要移交演示者角色？</translation>
    </message>
</context>
<context>
    <name>SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>会话已结束</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>会话已结束。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>请输入会话 ID。</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>请输入 9 位数的会话 ID。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
</context>
<context>
    <name>SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>参与者列表</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>加入我的 &lt;app_name&gt; 会话</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>请让您的来宾访问登录网址并输入 9 位数的会话 ID，或点击以下图标邀请参与者：[newline][icon1]。[newline][newline]要切换演示者，请点击下拉菜单并选择新的演示者。要允许远程控制，请点击下拉菜单并选择可以控制您的键盘和鼠标的参与者。[newline][newline]通过会话控制栏，您可以暂停、录制和锁定会话。[newline][newline]通过主菜单栏，您可以使用白板、聊天和文件传输等其他功能。[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>参与者列表</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>账户持有人：</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>第一位参与者加入的剩余时间。</translation>
    </message>
    <message>
        <source>Invite participants</source>
        <translation>邀请参与者</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>通过电子邮件发送会话信息</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>复制/粘贴会话信息</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>复制/粘贴会话 ID</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>此会话受密码保护。</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>请输入会话密码。</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>会话 ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>加入会话</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>面板始终置顶</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>显示气泡帮助提示</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>创建连接日志</translation>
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
        <translation>首选项</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>演示者</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>观看者</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] 版本 [version]</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>画面质量</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>速度优先</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>质量优先</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>面板始终置顶</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>立即显示完整画面</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>显示气泡帮助提示</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>创建连接日志</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>演示者缩放</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>文件传输</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>白板</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录制</translation>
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
        <translation>参与者列表</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>指针</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>继续屏幕共享</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>暂停屏幕共享</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>开始录制</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>解锁会话</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>锁定会话</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>开启缩放</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>关闭缩放</translation>
    </message>
    <message>
        <source>Annotation Tool</source>
        <translation>批注工具</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>您没有创建会话的权限。</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>无法连接到 &lt;app_name&gt; 服务器。</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>上一个会话仍在连接中。</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>正在加入会话...</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>正在开始会话...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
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
        <translation>严重</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Develop</source>
        <translation>开发</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>无代理</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>自动检测设置</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>使用代理服务器</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] 版本 [version]</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>面板始终置顶</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>显示气泡帮助提示</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>创建连接日志</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>演示者缩放</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>日志级别</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>暂停文本</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>录制保存位置</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>选择录制会话的保存位置</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>代理信息</translation>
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
        <translation>代理端口</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>代理类型</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>在此地址未找到代理服务器</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>SharingPreviewWidget</name>
    <message>
        <source>Back Monitor</source>
        <translation>共享预览</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>此密码不正确。</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>请检查您的密码。</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>无法开始会话。</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>此用户名不正确。</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>开始会话</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>如果忘记了密码，请点击此处。</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;忘记密码？&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>您的姓名</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>StartSessionInstantSessionsWidget</name>
    <message>
        <source>To start a session, select your preferred type of session from the drop-down menu, and then click on the &quot;Start Session&quot; button.</source>
        <translation>要开始会话，请从下拉菜单中选择首选的会话类型，然后点击“开始会话”按钮。</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>开始会话</translation>
    </message>
</context>
<context>
    <name>StartSessionPanel</name>
    <message>
        <source>Start Session</source>
        <translation>开始会话</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Start Session</source>
        <translation>开始会话</translation>
    </message>
    <message>
        <source>Set Session Password</source>
        <translation>设置会话密码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>StartSessionStartingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>开始会话</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>正在开始会话...</translation>
    </message>
</context>
<context>
    <name>StartSessionViewingDirectionWidget</name>
    <message>
        <source>Start Session</source>
        <translation>开始会话</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>观看方向</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>演示</translation>
    </message>
    <message>
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>查看和控制</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TelcoSessionToolsWidget</name>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the * key.</source>
        <translation>要加入电话会议，请拨打您所在国家/地区的号码，然后输入接入码并按 * 键。</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>要加入电话会议，请拨打您所在国家/地区的号码，然后输入接入码并按 # 键。</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>结束语音会议</translation>
    </message>
    <message>
        <source>Dial-in Number</source>
        <translation>拨入号码</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>接入码</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>功能键</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>全体参与者静音/取消静音</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>自己静音/取消静音</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>锁定/解锁语音会议</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>语音会议</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>点击此处查看会议说明</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>粗体(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>斜体(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>下划线(&amp;U)</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>取消切换演示者</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>面板</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>开始会话</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>加入会话</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>日程安排</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>配置文件管理器</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>账户信息</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>共享预览</translation>
    </message>
    <message>
        <source>Viewing window to front</source>
        <translation>将观看窗口置于前端</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>参与者列表</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>白板</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>语音会议</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>视频会议</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>文件传输</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>暂停屏幕共享</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>锁定会话</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>结束会话</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>退出会话</translation>
    </message>
    <message>
        <source>View only: %1</source>
        <translation>仅查看：%1</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>切换演示者</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>授予控制</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>禁用 (Ctrl+F12)</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«无观看者»</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>已禁用键盘和鼠标远程控制。</translation>
    </message>
    <message>
        <source>%1
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>%1
拥有远程控制权。
按 Ctrl + F12 收回键盘和鼠标控制权。</translation>
    </message>
    <message>
        <source>%1 is reconnecting.</source>
        <translation>%1 正在重新连接。</translation>
    </message>
    <message>
        <source>%1 is joining a session.</source>
        <translation>%1 正在加入会话。</translation>
    </message>
    <message>
        <source>%1 is creating a session.</source>
        <translation>%1 正在创建会话。</translation>
    </message>
    <message>
        <source>Password: %1</source>
        <translation>密码：%1</translation>
    </message>
    <message>
        <source>Session ID: %1 %2
Participants: %3</source>
        <translation>会话 ID：%1 %2
参与者：%3</translation>
    </message>
    <message>
        <source>Presenter Name: %1
Your Name: %2
Session ID: %3</source>
        <translation>演示者姓名：%1
您的姓名：%2
会话 ID：%3</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by %1.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>%1 正在远程控制键盘和鼠标。
按 Ctrl + F12 收回键盘和鼠标控制权。</translation>
    </message>
    <message>
        <source>Switching presenter to %1.</source>
        <translation>正在将演示者切换为 %1。</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>演示者向您发送了以下链接。
是否在浏览器中打开此链接？</translation>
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
        <translation>确定</translation>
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
        <translation>正在测试连接...</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Please wait.</source>
        <translation>请稍候。</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>会话尚未开始。</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>组织者开始会话后，
您将自动连接。</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>电话会议信息</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>主题：</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>组织者：</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>参与者：</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>时区：</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>时长：</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>会话 ID：</translation>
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
        <translation>演示者目前未共享任何内容。</translation>
    </message>
</context>
<context>
    <name>session::view::FullScreenHeader</name>
    <message>
        <source>Actual size</source>
        <translation>实际大小</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>适应屏幕</translation>
    </message>
    <message>
        <source>Show the presenter&apos;s screen pixel for pixel</source>
        <translation>逐像素显示演示者的屏幕</translation>
    </message>
    <message>
        <source>Fit the presenter&apos;s screen to your screen</source>
        <translation>使演示者的屏幕适应您的屏幕</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>退出全屏</translation>
    </message>
</context>
<context>
    <name>session::view::ViewerDlg</name>
    <message>
        <source>Nevaro - Presenter&apos;s screen</source>
        <translation>Nevaro - 演示者的屏幕</translation>
    </message>
    <message>
        <source>Presenter&apos;s screen</source>
        <translation>演示者的屏幕</translation>
    </message>
    <message>
        <source>The presenter has paused the screen sharing.</source>
        <translation>演示者已暂停屏幕共享。</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>适应窗口</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Send files to the presenter...</source>
        <translation>向演示者发送文件...</translation>
    </message>
    <message>
        <source>Show the session panel</source>
        <translation>显示会话面板</translation>
    </message>
    <message>
        <source>The connection with the server has been lost.
Trying to restore it.</source>
        <translation>与服务器的连接已断开。
正在尝试恢复。</translation>
    </message>
</context>
<context>
    <name>session::view::file::FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>要向参与者传输文件，请点击“添加”按钮，选择要传输的文件和接收者，然后点击“发送”。[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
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
        <translation>发送</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>文件传输</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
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
        <translation>共享我的屏幕</translation>
    </message>
</context>
<context>
    <name>video::ApplicationVideo</name>
    <message>
        <source>Processing...</source>
        <translation>正在处理...</translation>
    </message>
    <message>
        <source>The connection was refused by the peer. Make sure the fortune server is running, and check that the host name and port settings are correct.</source>
        <translation>对方拒绝了连接。请确保服务器正在运行，并检查主机名和端口设置是否正确。</translation>
    </message>
    <message>
        <source>The following error occurred: %1.</source>
        <translation>发生以下错误：%1。</translation>
    </message>
</context>
</TS>
