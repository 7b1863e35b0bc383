<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>AccountInformationPanel</name>
    <message>
        <source>Account Information</source>
        <translation>Thông tin tài khoản</translation>
    </message>
</context>
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>Account Information</source>
        <translation>Thông tin tài khoản</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Tên của bạn</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Quên mật khẩu?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Lưu tên và mật khẩu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Tên người dùng hoặc mật khẩu không đúng.</translation>
    </message>
    <message>
        <source>Enter the username and password of your [app_name] account to start sessions with your own profiles.[newline][newline]To join a session, you do not need an account.</source>
        <translation>Nhập tên người dùng và mật khẩu tài khoản [app_name] của bạn để bắt đầu phiên với các hồ sơ của riêng bạn.[newline][newline]Bạn không cần tài khoản để tham gia phiên.</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Đang thoát...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWindowWidget</name>
    <message>
        <source>With the application sharing feature, you can select an application that is shown to your participants.[newline][newline]Simply select a specific application window via the drop-down-menu.[newline][newline]The preview window will show exactly what your participants will see.[newline][newline]</source>
        <translation>Với tính năng chia sẻ ứng dụng, bạn có thể chọn một ứng dụng để hiển thị cho người tham gia.[newline][newline]Chỉ cần chọn một cửa sổ ứng dụng trong menu thả xuống.[newline][newline]Cửa sổ xem trước hiển thị đúng những gì người tham gia sẽ thấy.[newline][newline]</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window or your screen above.</source>
        <translation>Không có gì được chia sẻ. Hãy chọn một cửa sổ hoặc màn hình ở trên.</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window above.</source>
        <translation>Không có gì được chia sẻ. Hãy chọn một cửa sổ ở trên.</translation>
    </message>
</context>
<context>
    <name>AudioFAQDialog</name>
    <message>
        <source>Unable to connect to the Nevaro Audio Server.</source>
        <translation>Không thể kết nối với máy chủ âm thanh Nevaro.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Hãy thử tham gia lại hội nghị thoại bằng cách nhấp vào “Thử lại”.</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Nếu sự cố vẫn tiếp diễn, hãy truy cập </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>trang Câu hỏi thường gặp</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> để biết thêm thông tin về hội nghị thoại hoặc liên hệ với nhóm hỗ trợ của chúng tôi.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Hội nghị thoại Nevaro</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice Conferencing</source>
        <translation>Hội nghị thoại</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Âm lượng micrô</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Âm lượng loa</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Chất lượng âm thanh</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Kết thúc hội nghị</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Micrô</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Loa</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Chưa bật micrô</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Chưa bật loa</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Hội nghị thoại</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Thiết bị âm thanh
 hiện không khả dụng.</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>Để tham gia hội nghị thoại, hãy đảm bảo máy tính của bạn có loa.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>Để bắt đầu hội nghị thoại, hãy đảm bảo máy tính của bạn có cả loa và micrô.</translation>
    </message>
    <message>
        <source>Select conference mode:</source>
        <translation>Chọn chế độ hội nghị:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Điện thoại</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Micrô và loa</translation>
    </message>
    <message>
        <source> (VoIP)</source>
        <translation> (VoIP)</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Hội nghị thoại</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Tham gia hội nghị</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Bắt đầu hội nghị</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>Thiết bị âm thanh đã chọn
 hiện không khả dụng.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Thiết bị âm thanh
 hiện không khả dụng.</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Sự cố âm thanh:
 Không phát hiện micrô hoặc loa.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Sự cố âm thanh:
 Không phát hiện loa.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Độ nhạy micrô</translation>
    </message>
    <message>
        <source>Positive sensitivity values allow you to speak softer into the microphone although background noises are more likely to be heard.

Negative sensitivity values will filter out background noises but may also require you to speak louder.</source>
        <translation>Với độ nhạy dương, bạn có thể nói nhỏ hơn vào micrô nhưng tiếng ồn nền dễ bị nghe thấy hơn.

Độ nhạy âm sẽ lọc tiếng ồn nền nhưng có thể bạn phải nói to hơn.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Giảm tiếng ồn</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Khử tiếng vọng</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Lưu làm mặc định</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Cài đặt âm thanh nâng cao</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Thiết bị âm thanh
 hiện không khả dụng.</translation>
    </message>
</context>
<context>
    <name>AutoUpdate</name>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Đã có phiên bản mới! Phiên bản này có các tính năng mới quan trọng cần cập nhật.
[app_name] sẽ thoát nếu bạn hủy cập nhật.</translation>
    </message>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Đã có phiên bản mới!
Bạn có muốn nâng cấp ngay không?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Không có phiên bản mới.</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Yêu cầu đổi người trình bày</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Bạn được đề nghị làm người trình bày 
và cho phép điều khiển từ xa. Bạn có đồng ý không?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Bạn được đề nghị làm người trình bày.
Bạn có đồng ý không?</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Trước khi đồng ý bằng cách nhấp “Có”, hãy đóng mọi cửa sổ bí mật.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Màn hình kiểm tra</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Trò chuyện nhóm</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Trò chuyện</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Tới:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gửi</translation>
    </message>
    <message>
        <source>Not sent: the connection with the server is lost. Trying to restore it.</source>
        <translation>Chưa gửi: mất kết nối với máy chủ. Đang thử khôi phục.</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>Đang kiểm tra kết nối...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Đang xử lý...</translation>
    </message>
</context>
<context>
    <name>CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Logo công ty</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>PHIÊN ĐÃ TẠM DỪNG</translation>
    </message>
</context>
<context>
    <name>ConnectionFailureNotificationDialog</name>
    <message>
        <source>No Proxy</source>
        <translation>Không dùng proxy</translation>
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
        <translation>[app_name] không thể kết nối. Hãy kiểm tra xem bạn đã kết nối Internet chưa.
&lt;br&gt;&lt;br&gt;
Nếu bạn dùng tường lửa cá nhân trên máy tính, hãy đảm bảo [app_name] được bật và được phép kết nối Internet.
&lt;br&gt;&lt;br&gt;
Để biết cách cho phép [app_name] trong tường lửa cá nhân, hãy truy cập trang web sau:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Nếu bạn không có tường lửa cá nhân, có thể bạn đang làm việc trong mạng công ty và [app_name] không tự phát hiện được cấu hình proxy. Trong trường hợp này, hãy nhập thông tin proxy theo cách thủ công.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Nếu bạn không biết thông tin proxy của mạng công ty, hãy liên hệ quản trị viên hệ thống hoặc bộ phận hỗ trợ CNTT.
&lt;br/&gt;&lt;br/&gt;
Nếu vẫn không kết nối được, hãy tìm giải pháp trong mục Hỗ trợ trên trang web của chúng tôi hoặc liên hệ nhóm hỗ trợ [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Tùy chọn này không thành công. Hãy thử tùy chọn khác.</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Tự động phát hiện cài đặt</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Dùng tập lệnh cấu hình tự động</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Dùng máy chủ proxy</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Địa chỉ</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Địa chỉ proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Cổng proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Loại proxy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Thanh điều khiển</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Vui lòng nhập tên của bạn.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Thao tác này sẽ đóng thông tin hội nghị thoại đối với bạn và mọi người tham gia. Bạn có thể mở lại bất cứ lúc nào. Bạn có chắc muốn tiếp tục?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Hội nghị thoại Nevaro</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Bạn có chắc muốn kết thúc hội nghị thoại cho mọi người tham gia?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Hội nghị thoại Nevaro</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Truyền tệp</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Luôn áp dụng cho tệp từ người dùng này</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Chấp nhận</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Từ chối</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Chọn thư mục</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 muốn truyền %2 tệp vào máy tính của bạn.
Tổng kích thước các tệp là %3</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Đã chọn thư mục.</translation>
    </message>
    <message>
        <source>The files cannot be saved in &quot;%1&quot;.
Please choose another folder.</source>
        <translation>Không thể lưu tệp vào “%1”.
Hãy chọn thư mục khác.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> Tại vị trí này đã có tệp trùng tên. Bạn có muốn thay thế không?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Đang gửi tệp: %1  %2%
Tiến độ chung: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Đang nhận tệp: %1 %2%
Tiến độ chung: %3%</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 đã từ chối các tệp.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Đã hủy gửi tệp.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Đã gửi xong tệp.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Đã hủy nhận tệp.</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Đã nhận xong tệp.</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>Free Hand</source>
        <translation>Vẽ tự do</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Đường thẳng</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Hình chữ nhật</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Hình chữ nhật tô màu</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Hình elip</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Hình elip tô màu</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Mũi tên phải</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Mũi tên trái</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Mũi tên phải tô màu</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Mũi tên trái tô màu</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Con trỏ laser</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Bảng trắng</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Công cụ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Màu</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Độ dày</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Văn bản</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Tẩy</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Người tham gia</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Xóa tất cả</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Mọi người dùng</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Lưu tệp</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 đã tồn tại.
Bạn có muốn thay thế không?</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>Không thể lưu hình ảnh thành %1.</translation>
    </message>
    <message>
        <source>View only: </source>
        <translation>Chỉ xem: </translation>
    </message>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Bảng trắng cho phép bạn vẽ trên màn hình.[newline][newline]Nhấp chuột phải vào bất kỳ đâu trên màn hình để quay lại con trỏ chuột bình thường.[newline][newline]Bạn cũng có thể cho phép người tham gia khác dùng bảng trắng.[newline][newline]</translation>
    </message>
</context>
<context>
    <name>IBalloonTooltip</name>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Hiện mẹo trợ giúp này.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Đang chờ người trình bày...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Đang kết nối với phiên...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Tham gia phiên</translation>
    </message>
</context>
<context>
    <name>JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Tham gia phiên</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Để tham gia phiên, hãy hỏi người tổ chức ID phiên gồm 9 chữ số và nhập vào đây.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Tham gia phiên</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID phiên</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Tên của bạn</translation>
    </message>
</context>
<context>
    <name>JoinVoiceConferenceDialog</name>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Bạn được mời tham gia hội nghị thoại. Trước khi tham gia, hãy thiết lập micrô và loa trong các menu thả xuống bên dưới. </translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Âm lượng micrô</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Âm lượng loa</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Micrô</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Loa</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Tham gia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Hội nghị thoại Nevaro</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Thiết bị âm thanh
 hiện không khả dụng.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Bạn có chắc muốn rời phiên?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Bạn có chắc muốn kết thúc phiên?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
</context>
<context>
    <name>ORVInfoDialog</name>
    <message>
        <source>&lt;b&gt;[app_name]&lt;/b&gt; online meetings</source>
        <translation>Họp trực tuyến &lt;b&gt;[app_name]&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ORVTray</name>
    <message>
        <source>Connection with the server has been lost. Trying to restore it.</source>
        <translation>Mất kết nối với máy chủ. Đang thử khôi phục.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Phiên sẽ hết hạn
sau một phút.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Phiên sẽ hết hạn
sau 5 phút.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Phiên sẽ hết hạn
sau 10 phút.</translation>
    </message>
    <message>
        <source>The connection with the server has been restored.</source>
        <translation>Đã khôi phục kết nối với máy chủ.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Người tổ chức đang rời phiên</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Bạn là người tổ chức phiên. Khi rời phiên, bạn có thể kết thúc phiên cho mọi người tham gia hoặc chuyển vai trò người tổ chức cho người khác.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Bạn muốn làm gì?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Quay lại phiên.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Kết thúc phiên cho mọi người.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Chuyển vai trò người tổ chức cho</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (Người trình bày)</translation>
    </message>
</context>
<context>
    <name>Orv</name>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Xác thực proxy thất bại: tên người dùng hoặc mật khẩu không đúng.</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Xác thực thất bại (tên người dùng hoặc mật khẩu không đúng).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Tài khoản đã bị vô hiệu hóa.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Đã đạt số phiên đồng thời tối đa.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>ID phiên không khả dụng.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Tên bạn dùng quá dài.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Phiên bản giao thức không được hỗ trợ. Hãy dùng phiên bản mới nhất.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Phiên chưa bắt đầu.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Đã đạt số người tham gia tối đa.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Phiên đã bị khóa.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <translation>&lt;app_name&gt; không thể kết nối lại với phiên. Hãy kiểm tra kết nối Internet và tham gia lại phiên.</translation>
    </message>
    <message>
        <source>The server could not understand the request. Please try again.</source>
        <translation>Máy chủ không hiểu yêu cầu. Hãy thử lại.</translation>
    </message>
    <message>
        <source>Invalid session ID. Please check the session ID and try again.</source>
        <translation>ID phiên không hợp lệ. Hãy kiểm tra ID phiên và thử lại.</translation>
    </message>
    <message>
        <source>No session can be started right now. Please try again later.</source>
        <translation>Hiện không thể bắt đầu phiên. Hãy thử lại sau.</translation>
    </message>
    <message>
        <source>The session has already started.</source>
        <translation>Phiên đã bắt đầu.</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Phiên này đang được ghi</translation>
    </message>
    <message>
        <source>%1 is recording the session</source>
        <translation>%1 đang ghi phiên</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Đã tắt điều khiển bàn phím và chuột từ xa.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Người tham gia đã vào phiên.</translation>
    </message>
    <message>
        <source>%1
has joined the session.</source>
        <translation>%1
đã vào phiên.</translation>
    </message>
    <message>
        <source>%1
has left the session.</source>
        <translation>%1
đã rời phiên.</translation>
    </message>
    <message>
        <source>%1
is now the presenter</source>
        <translation>%1
hiện là người trình bày</translation>
    </message>
    <message>
        <source>%1
is the presenter</source>
        <translation>%1
là người trình bày</translation>
    </message>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Bạn là người tổ chức phiên mới.</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Người tổ chức</translation>
    </message>
    <message>
        <source>Switching presenter...</source>
        <translation>Đang đổi người trình bày...</translation>
    </message>
    <message>
        <source>%1 refused to become the presenter.</source>
        <translation>%1 đã từ chối làm người trình bày.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Đang bắt đầu phiên...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Đang tham gia phiên...</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Không thể bắt đầu phiên.</translation>
    </message>
    <message>
        <source>Unable to connect to the %1 server.</source>
        <translation>Không thể kết nối với máy chủ %1.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Tham gia phiên thất bại.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Tham gia phiên thất bại.
Không thể liên lạc với máy chủ.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Phiên đã kết thúc.
Người trình bày đã ngắt kết nối bạn.</translation>
    </message>
    <message>
        <source>Session reconnect failed.</source>
        <translation>Kết nối lại phiên thất bại.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Gửi tệp</translation>
    </message>
    <message>
        <source>The session has expired.</source>
        <translation>Phiên đã hết hạn.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Không thể kết nối với máy chủ âm thanh.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Thiết bị âm thanh
 hiện không khả dụng.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Đang kết nối với máy chủ âm thanh ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>Máy chủ âm thanh đã tắt!</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Đang phát hiện kết nối...</translation>
    </message>
    <message>
        <source>Waiting up to one minute for the return.</source>
        <translation>Đang chờ quay lại tối đa một phút.</translation>
    </message>
    <message>
        <source>Waiting up to %1 minutes for the return.</source>
        <translation>Đang chờ quay lại tối đa %1 phút.</translation>
    </message>
    <message>
        <source>The presenter %1
has lost the connection.</source>
        <translation>Người trình bày %1
đã mất kết nối.</translation>
    </message>
    <message>
        <source>The presenter has lost the connection.
This picture is the last one received.</source>
        <translation>Người trình bày đã mất kết nối.
Đây là hình ảnh cuối cùng nhận được.</translation>
    </message>
    <message>
        <source>%1
has lost the connection.</source>
        <translation>%1
đã mất kết nối.</translation>
    </message>
    <message>
        <source>%1
is connected again.</source>
        <translation>%1
đã kết nối lại.</translation>
    </message>
    <message>
        <source>The presenter has left the session.
This picture is the last one received.</source>
        <translation>Người trình bày đã rời phiên.
Đây là hình ảnh cuối cùng nhận được.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Người tham gia đã từ chối trao quyền điều khiển từ xa cho bạn.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Người tham gia đã từ chối làm người trình bày.</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Duyệt thư mục</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Bạn đang điều khiển bàn phím và chuột từ xa.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Đã tắt điều khiển bàn phím và chuột từ xa.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Yêu cầu điều khiển bàn phím và chuột từ xa bị từ chối.</translation>
    </message>
    <message>
        <source>%1 did not hand the presenter role over.</source>
        <translation>%1 đã không chuyển giao vai trò người trình bày.</translation>
    </message>
    <message>
        <source>You are the presenter now. The others see nothing yet:
choose what to share in the Back Monitor.</source>
        <translation>Bây giờ bạn là người trình bày. Những người khác chưa thấy gì:
hãy chọn nội dung chia sẻ trong Màn hình kiểm tra.</translation>
    </message>
    <message>
        <source>no X display is set.</source>
        <translation>chưa đặt màn hình X nào.</translation>
    </message>
    <message>
        <source>the X display %1 cannot be reached.</source>
        <translation>không thể kết nối tới màn hình X %1.</translation>
    </message>
    <message>
        <source>this is a Wayland desktop, whose screen the program cannot capture.</source>
        <translation>đây là màn hình nền Wayland, chương trình không thể chụp màn hình của nó.</translation>
    </message>
    <message>
        <source>the program runs on the %1 platform, not on X11.</source>
        <translation>chương trình đang chạy trên nền tảng %1, không phải X11.</translation>
    </message>
    <message>
        <source>the X display lacks the %1 extension.</source>
        <translation>màn hình X thiếu phần mở rộng %1.</translation>
    </message>
    <message>
        <source>the X display&apos;s pixel format (%1) is not supported.</source>
        <translation>không hỗ trợ định dạng điểm ảnh của màn hình X (%1).</translation>
    </message>
    <message>
        <source>The session&apos;s rules for which windows may be shared are invalid.
Nothing has been shared, and the session ends.</source>
        <translation>Quy tắc của phiên về những cửa sổ được phép chia sẻ không hợp lệ.
Không có gì được chia sẻ và phiên kết thúc.</translation>
    </message>
    <message>
        <source>Your screen cannot be shared: %1
The session ends.</source>
        <translation>Không thể chia sẻ màn hình của bạn: %1
Phiên kết thúc.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Phiên đã kết thúc.</translation>
    </message>
    <message>
        <source>The participant has left the session.</source>
        <translation>Người tham gia đã rời khỏi phiên.</translation>
    </message>
</context>
<context>
    <name>PanelTitle</name>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>Thu gọn</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>Mở rộng</translation>
    </message>
</context>
<context>
    <name>ParticipantListWidget</name>
    <message>
        <source>Unmute</source>
        <translation>Bật tiếng</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Tắt tiếng</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Buộc tắt tiếng </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Tắt tiếng mọi người trừ tôi</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Đổi tên</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Ngắt kết nối</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Gửi URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Đổi màu</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Không biểu tượng cảm xúc</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Tôi đồng ý</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Tôi không đồng ý</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Nhanh hơn nhé</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Chậm hơn nhé</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Tôi hài lòng</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Tôi không hài lòng</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Tôi có câu hỏi</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Tôi muốn nói</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Vắng mặt</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Đã bật tiếng</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Đã tắt tiếng</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Đang nói</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Bị buộc tắt tiếng</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Nhập tên mới</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Bạn có chắc muốn ngắt kết nối 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Người trình bày</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Điều khiển</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Đang đổi người trình bày...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerPanel</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Đã lưu hồ sơ.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Đã xóa hồ sơ.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Không thể lưu hồ sơ.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Không thể xóa hồ sơ khỏi máy chủ.</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>Show</source>
        <translation>Hiện</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Xem</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Xem và điều khiển</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Đặt khi bắt đầu phiên</translation>
    </message>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] có thể dùng cho nhiều mục đích. Trình quản lý hồ sơ cho phép bạn tùy chỉnh [app_name] và định sẵn hồ sơ cho từng mục đích.[newline][newline]Với mỗi hồ sơ, bạn có thể chọn tính năng nào sẽ có trong phiên và cấu hình các tùy chọn như chất lượng màn hình và chọn ứng dụng.[newline][newline]Để tạo hồ sơ, hãy nhấp [icon1], chọn tùy chọn và tính năng của phiên rồi nhấp Lưu.</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Trình quản lý hồ sơ</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Mới</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Đặt mặc định</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Tên hồ sơ</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tùy chọn</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Tính năng</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Chất lượng hình ảnh</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Tốc độ tốt nhất</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Chất lượng tốt nhất</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Chọn ứng dụng</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Cấu hình</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Người trình bày</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Người xem</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Hướng xem ban đầu</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Bạn có chắc muốn xóa hồ sơ: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Ứng dụng mới</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Màn hình nền</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Thanh tác vụ và hệ thống</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Hình nền</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Dựng màn hình tức thì</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Đặt mật khẩu phiên</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Tự động bắt đầu ghi</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Truyền tệp</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Bảng trắng</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Ghi</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Trò chuyện</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Danh sách người tham gia</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Con trỏ</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Proxy này yêu cầu xác thực</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Proxy hoặc quyền truy cập Internet của bạn được bảo vệ bằng mật khẩu.

Hãy nhập tên và mật khẩu bạn dùng để kết nối Internet hoặc đăng nhập máy tính.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Tên người dùng proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Mật khẩu proxy</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Miền</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Tên người dùng hoặc mật khẩu không đúng.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Tới:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gửi</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>Trường “[lbl_title]” đang trống.[n][app_name] sẽ dùng tên đăng nhập hệ điều hành của bạn.</translation>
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
        <translation>Andorra</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Các Tiểu Vương quốc Ả Rập Thống nhất</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afghanistan</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Antigua và Barbuda</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Anguilla</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albania</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Armenia</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Antilles thuộc Hà Lan</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Nam Cực</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Samoa thuộc Mỹ</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Áo</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbaijan</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnia và Herzegovina</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbados</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladesh</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Bỉ</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>Burkina Faso</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgaria</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bahrain</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>Burundi</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>Benin</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>Bermuda</translation>
    </message>
    <message>
        <source>Brunei Darussalam</source>
        <translation>Brunei</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolivia</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brazil</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Bahamas</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Bhutan</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>Đảo Bouvet</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Belarus</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>Belize</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canada</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>Quần đảo Cocos (Keeling)</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Cộng hòa Trung Phi</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Congo</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Thụy Sĩ</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Côte d’Ivoire</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Quần đảo Cook</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chile</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Cameroon</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Trung Quốc</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Colombia</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Costa Rica</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Cuba</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Cape Verde</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Đảo Giáng Sinh</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Síp</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Séc</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Đức</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Djibouti</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Đan Mạch</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominica</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Cộng hòa Dominica</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algeria</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ecuador</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estonia</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Ai Cập</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Tây Sahara</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritrea</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Tây Ban Nha</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Ethiopia</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Phần Lan</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fiji</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Quần đảo Falkland</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Micronesia</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Quần đảo Faroe</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Pháp</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Vương quốc Anh</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>Các nước GCC</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Grenada</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Georgia</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Guiana thuộc Pháp</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Ghana</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Gibraltar</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Greenland</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambia</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Guinea</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>Guadeloupe</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Guinea Xích Đạo</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Hy Lạp</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Guatemala</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>Guam</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>Guinea-Bissau</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Guyana</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hồng Kông</translation>
    </message>
    <message>
        <source>Heard and McDonald Islands</source>
        <translation>Quần đảo Heard và McDonald</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Croatia</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Hungary</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonesia</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Ireland</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israel</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Ấn Độ</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Lãnh thổ Ấn Độ Dương thuộc Anh</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Iraq</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Iran</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Iceland</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italy</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaica</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordan</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Nhật Bản</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenya</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kyrgyzstan</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Campuchia</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Comoros</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>St. Kitts và Nevis</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Triều Tiên</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Hàn Quốc</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuwait</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Quần đảo Cayman</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazakhstan</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Lào</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Li-băng</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>St. Lucia</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Liechtenstein</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Sri Lanka</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>Liberia</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Lesotho</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Litva</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxembourg</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Latvia</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libya</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Ma-rốc</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monaco</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldova</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagascar</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Quần đảo Marshall</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Bắc Macedonia</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Mali</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Myanmar</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Mông Cổ</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Ma Cao</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Quần đảo Bắc Mariana</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinique</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauritania</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Montserrat</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Malta</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Mauritius</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Maldives</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malawi</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexico</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malaysia</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mozambique</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibia</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>New Caledonia</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Đảo Norfolk</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Nigeria</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Nicaragua</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Hà Lan</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Na Uy</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>Nepal</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>Nauru</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>Niue</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>New Zealand</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Oman</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Panama</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Polynesia thuộc Pháp</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua New Guinea</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Philippines</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistan</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Ba Lan</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Saint Pierre và Miquelon</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Quần đảo Pitcairn</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Puerto Rico</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Bồ Đào Nha</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Palau</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paraguay</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Qatar</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Romania</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Nga</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Rwanda</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Ả Rập Xê-út</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Quần đảo Solomon</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seychelles</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Sudan</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Thụy Điển</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapore</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>St. Helena</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovenia</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Svalbard và Jan Mayen</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovakia</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>Sierra Leone</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>San Marino</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Senegal</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somalia</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Suriname</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>São Tomé và Príncipe</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>Syria</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Eswatini</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Quần đảo Turks và Caicos</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Chad</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Lãnh thổ phía Nam Thuộc Pháp</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thái Lan</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tajikistan</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Timor-Leste</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistan</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunisia</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Thổ Nhĩ Kỳ</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidad và Tobago</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Đài Loan</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzania</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ukraina</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Uganda</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Hoa Kỳ</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Uzbekistan</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>Thành Vatican</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>St. Vincent và Grenadines</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Quần đảo Virgin thuộc Anh</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>Quần đảo Virgin thuộc Hoa Kỳ</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Việt Nam</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Wallis and Futuna Islands</source>
        <translation>Wallis và Futuna</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>Samoa</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Yemen</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>Mayotte</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Nam Phi</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Zambia</translation>
    </message>
    <message>
        <source>Zaire</source>
        <translation>Zaire</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Zimbabwe</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Truyền tệp</translation>
    </message>
    <message>
        <source>ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz</source>
        <translation>AÀÁẢÃẠĂẰẮẲẴẶÂẦẤẨẪẬBCDĐEÈÉẺẼẸÊỀẾỂỄỆGHIÌÍỈĨỊKLMNOÒÓỎÕỌÔỒỐỔỖỘƠỜỚỞỠỢPQRSTUÙÚỦŨỤƯỪỨỬỮỰVXYỲÝỶỸỴFJWZaàáảãạăằắẳẵặâầấẩẫậbcdđeèéẻẽẹêềếểễệghiìíỉĩịklmnoòóỏõọôồốổỗộơờớởỡợpqrstuùúủũụưừứửữựvxyỳýỷỹỵfjwz</translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Vui lòng nhấp vào liên kết dưới đây để tham gia phiên &lt;app_name&gt; của tôi</translation>
    </message>
    <message>
        <source>Standard Profile</source>
        <translation>Hồ sơ chuẩn</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Trò chuyện</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Nhấp để trò chuyện</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Bàn phím từ xa</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Thanh công cụ phiên</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Màn hình kiểm tra</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cắt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Dán</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Chọn tất cả</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Trình quản lý hồ sơ</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Hội nghị thoại</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>Hội nghị truyền hình</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>Để tham gia hội nghị qua điện thoại, hãy gọi một trong các số dưới đây và nhập mã truy cập sau khi được yêu cầu:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>Các số quay vào khác và thông tin thêm về dịch vụ hội nghị âm thanh có tại </translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Bạn được mời tham gia một phiên &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Chủ đề: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Ngày và giờ: &lt;day&gt;/&lt;month&gt;/&lt;year&gt; lúc &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Thời lượng: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>Nhấp vào liên kết sau để tải về hướng dẫn nhanh cho người tham gia:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>Tìm hiểu thêm về &lt;app_name&gt; tại &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Nếu liên kết trên không hoạt động, bạn có thể tham gia phiên theo các bước sau:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Truy cập &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Nhập ID phiên: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Nhập tên của bạn</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Nhấp “Tham gia phiên”</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Nhập mật khẩu phiên: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Nhấp “Tham gia phiên”&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Chọn quốc gia của bạn</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Yêu cầu điều khiển từ xa</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Bạn có muốn trao quyền điều khiển bàn phím và chuột cho</translation>
    </message>
    <message>
        <source>[participant_name]?</source>
        <translation>[participant_name]?</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Có, trao quyền điều khiển</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Để lấy lại quyền điều khiển bàn phím và chuột, hãy nhấn Ctrl+F12.</translation>
    </message>
</context>
<context>
    <name>RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <translation>Bạn đang điều khiển từ xa một máy tính Linux. Tổ hợp phím của bàn phím từ xa chưa được hỗ trợ trên Linux.[newline][newline]</translation>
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
        <translation>không có</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Tổ hợp phím từ xa</translation>
    </message>
</context>
<context>
    <name>SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Bắt đầu</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Chủ tài khoản:</translation>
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
        <translation>Phiên đã lên lịch hôm nay</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Lịch họp</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Chủ đề</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Múi giờ</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Thời lượng</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Lặp lại</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Tên của bạn</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Mật khẩu phiên</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Kèm thông tin hội nghị điện thoại</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Nhắc tôi</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>một lần</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>hằng ngày</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>hằng tuần</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Địa chỉ email không hợp lệ.</translation>
    </message>
    <message>
        <source>min</source>
        <translation>phút</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>giờ</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>giờ</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>Lịch họp không thể thiết lập kết nối.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Tên người dùng hoặc mật khẩu không đúng.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Lịch họp</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Đang kết nối...</translation>
    </message>
</context>
<context>
    <name>SchedulerPanel</name>
    <message>
        <source>Scheduler</source>
        <translation>Lịch họp</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>Thứ&#xa0;Hai Thứ&#xa0;Ba Thứ&#xa0;Tư Thứ&#xa0;Năm Thứ&#xa0;Sáu Thứ&#xa0;Bảy Chủ&#xa0;Nhật</translation>
    </message>
    <message>
        <source>min</source>
        <translation>phút</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>giờ</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>giờ</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>hằng ngày</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Bạn đã đạt giới hạn số phiên đã lên lịch.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Không thể lên lịch phiên. Lỗi máy chủ.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Cập nhật thất bại vì phiên đã bị xóa.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Không thể lên lịch phiên. Phiên này đã được lên lịch.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Cập nhật thất bại vì phiên đang diễn ra.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Xóa thất bại vì phiên đang diễn ra.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Không thể liên lạc với máy chủ.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Bạn có chắc muốn xóa phiên đã lên lịch này?</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Bạn được mời tham gia một phiên [app_name]</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID phiên</translation>
    </message>
    <message>
        <source>(Find the complete conference information in the description field)</source>
        <translation>(Thông tin đầy đủ về hội nghị có trong trường mô tả)</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>Lịch họp cho phép bạn sắp xếp một phiên sắp tới hoặc định kỳ và gửi trước thông tin chi tiết cho người tham gia.[newline][newline]Để lên lịch phiên, hãy nhấp [icon1], điền thông tin cần thiết rồi nhấp Lưu. Để mời người tham gia, hãy nhấp [icon2].[newline][newline]Để bắt đầu một phiên đã lên lịch, hãy nhấp đúp vào phiên đó.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Mới</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>Gửi/sao chép lời mời</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ngày</translation>
    </message>
    <message>
        <source>Email Invitation</source>
        <translation>Mời qua email</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Sao chép lời mời</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Thêm vào lịch</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Lịch họp</translation>
    </message>
</context>
<context>
    <name>SessionDialogs</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Bạn có chắc muốn rời phiên?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>%1 asks to present. Do you want to hand the presenter role over?</source>
        <translation>%1 yêu cầu được trình bày. Bạn có muốn chuyển giao vai trò người trình bày không?</translation>
    </message>
</context>
<context>
    <name>SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Phiên đã kết thúc</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Phiên đã kết thúc.</translation>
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
        <translation>Vui lòng nhập ID phiên.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Vui lòng nhập ID phiên gồm 9 chữ số.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Dán</translation>
    </message>
</context>
<context>
    <name>SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Danh sách người tham gia</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Tham gia phiên &lt;app_name&gt; của tôi</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Hãy bảo khách truy cập URL đăng nhập và nhập ID phiên gồm 9 chữ số, hoặc nhấp vào biểu tượng sau để mời người tham gia:[newline][icon1].[newline][newline]Để đổi người trình bày, hãy nhấp vào menu thả xuống và chọn người trình bày mới. Để cho phép điều khiển từ xa, hãy nhấp vào menu thả xuống và chọn người tham gia sẽ được điều khiển bàn phím và chuột của bạn.[newline][newline]Thanh điều khiển phiên cho phép bạn tạm dừng, ghi và khóa phiên.[newline][newline]Thanh menu chính cho phép bạn dùng các tính năng khác như bảng trắng, trò chuyện và truyền tệp.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Danh sách người tham gia</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Phiên</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Chủ tài khoản:</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Thời gian còn lại để người tham gia đầu tiên vào phiên.</translation>
    </message>
    <message>
        <source>Invite participants</source>
        <translation>Mời người tham gia</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Gửi thông tin phiên qua email</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Sao chép thông tin phiên</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Sao chép ID phiên</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Phiên này được bảo vệ bằng mật khẩu.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Vui lòng nhập mật khẩu phiên.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID phiên</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Tham gia phiên</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tùy chọn</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Cấu hình</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Luôn hiện bảng trên cùng</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Hiện mẹo trợ giúp</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Tạo nhật ký kết nối</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] phiên bản [version]</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>Features</source>
        <translation>Tính năng</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tùy chọn</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Người trình bày</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Người xem</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] phiên bản [version]</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Chất lượng hình ảnh</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Tốc độ tốt nhất</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Chất lượng tốt nhất</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Cấu hình</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Luôn hiện bảng trên cùng</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Dựng màn hình tức thì</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Hiện mẹo trợ giúp</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Tạo nhật ký kết nối</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Tỷ lệ</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Đặt</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Truyền tệp</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Bảng trắng</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Ghi</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Trò chuyện</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Danh sách người tham gia</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Con trỏ</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Tiếp tục chia sẻ màn hình</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Tạm dừng chia sẻ màn hình</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Dừng ghi</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Bắt đầu ghi</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Mở khóa phiên</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Khóa phiên</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Bật thu phóng</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Tắt thu phóng</translation>
    </message>
    <message>
        <source>Annotation Tool</source>
        <translation>Công cụ chú thích</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Bạn không có quyền tạo phiên.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>Không thể kết nối với máy chủ &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>Phiên trước vẫn đang kết nối.</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Đang tham gia phiên...</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Đang bắt đầu phiên...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Fatal</source>
        <translation>Nghiêm trọng</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Nguy cấp</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Gỡ lỗi</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Thông tin</translation>
    </message>
    <message>
        <source>Develop</source>
        <translation>Chi tiết</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Không dùng proxy</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Tự động phát hiện</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Dùng máy chủ proxy</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] phiên bản [version]</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tùy chọn</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Cấu hình</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Luôn hiện bảng trên cùng</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Hiện mẹo trợ giúp</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Tạo nhật ký kết nối</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Tỷ lệ</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>Nhật ký</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Văn bản tạm dừng</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Thư mục lưu bản ghi</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Chọn nơi lưu các phiên đã ghi</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Thông tin proxy</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Địa chỉ</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Địa chỉ proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Cổng proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Loại proxy</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>Không tìm thấy máy chủ proxy tại địa chỉ này</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
</context>
<context>
    <name>SharingPreviewWidget</name>
    <message>
        <source>Back Monitor</source>
        <translation>Màn hình kiểm tra</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>Mật khẩu không đúng.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Vui lòng kiểm tra mật khẩu.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Không thể bắt đầu phiên.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Tên người dùng không đúng.</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Bắt đầu phiên</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Nhấp vào đây nếu bạn quên mật khẩu.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Quên mật khẩu?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Tên của bạn</translation>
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
        <translation>Để bắt đầu phiên, hãy chọn loại phiên trong menu thả xuống rồi nhấp nút “Bắt đầu”.</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Bắt đầu phiên</translation>
    </message>
</context>
<context>
    <name>StartSessionPanel</name>
    <message>
        <source>Start Session</source>
        <translation>Bắt đầu phiên</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Bắt đầu phiên</translation>
    </message>
    <message>
        <source>Set Session Password</source>
        <translation>Đặt mật khẩu phiên</translation>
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
        <translation>Bắt đầu phiên</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Đang bắt đầu phiên...</translation>
    </message>
</context>
<context>
    <name>StartSessionViewingDirectionWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Bắt đầu phiên</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Hướng xem</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Hiện</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Xem</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Xem và điều khiển</translation>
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
        <translation>Để tham gia hội nghị qua điện thoại, hãy gọi số của quốc gia bạn đang ở và nhập mã truy cập, sau đó nhấn phím *.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>Để tham gia hội nghị qua điện thoại, hãy gọi số của quốc gia bạn đang ở và nhập mã truy cập, sau đó nhấn phím #.</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Kết thúc hội nghị</translation>
    </message>
    <message>
        <source>Dial-in Number</source>
        <translation>Số quay vào</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Mã truy cập</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Phím chức năng</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Tắt/bật tiếng mọi người</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Tắt/bật tiếng của tôi</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Khóa/mở khóa hội nghị thoại</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Hội nghị thoại</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Hướng dẫn hội nghị</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Phông chữ</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>Đậm(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>Nghiêng(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>Gạch chân(&amp;U)</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Hủy đổi người trình bày</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Bảng</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Bắt đầu phiên</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Tham gia phiên</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Lịch họp</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Trình quản lý hồ sơ</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Thông tin tài khoản</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Màn hình kiểm tra</translation>
    </message>
    <message>
        <source>Viewing window to front</source>
        <translation>Đưa cửa sổ xem lên trước</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Danh sách người tham gia</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Bảng trắng</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Hội nghị thoại</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>Hội nghị truyền hình</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Trò chuyện</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Truyền tệp</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Tạm dừng chia sẻ màn hình</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Ghi</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Khóa phiên</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Kết thúc phiên</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Rời phiên</translation>
    </message>
    <message>
        <source>View only: %1</source>
        <translation>Chỉ xem: %1</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Đổi người trình bày</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Trao quyền điều khiển</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Tắt (Ctrl+F12)</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«không có người xem»</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Đã tắt điều khiển bàn phím và chuột từ xa.</translation>
    </message>
    <message>
        <source>%1
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>%1
đang điều khiển từ xa.
Nhấn Ctrl + F12 để lấy lại quyền điều khiển bàn phím và chuột.</translation>
    </message>
    <message>
        <source>%1 is reconnecting.</source>
        <translation>%1 đang kết nối lại.</translation>
    </message>
    <message>
        <source>%1 is joining a session.</source>
        <translation>%1 đang tham gia một phiên.</translation>
    </message>
    <message>
        <source>%1 is creating a session.</source>
        <translation>%1 đang tạo một phiên.</translation>
    </message>
    <message>
        <source>Password: %1</source>
        <translation>Mật khẩu: %1</translation>
    </message>
    <message>
        <source>Session ID: %1 %2
Participants: %3</source>
        <translation>ID phiên: %1 %2
Người tham gia: %3</translation>
    </message>
    <message>
        <source>Presenter Name: %1
Your Name: %2
Session ID: %3</source>
        <translation>Người trình bày: %1
Tên của bạn: %2
ID phiên: %3</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by %1.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>%1 đang điều khiển bàn phím và chuột từ xa.
Nhấn Ctrl + F12 để lấy lại quyền điều khiển bàn phím và chuột.</translation>
    </message>
    <message>
        <source>Switching presenter to %1.</source>
        <translation>Đang đổi người trình bày thành %1.</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Người trình bày đã gửi cho bạn liên kết sau.
Bạn có muốn mở liên kết này trong trình duyệt không?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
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
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>WaitingDialogClass</name>
    <message>
        <source>Testing connection...</source>
        <translation>Đang kiểm tra kết nối...</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Please wait.</source>
        <translation>Vui lòng chờ.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Phiên chưa bắt đầu.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Bạn sẽ được kết nối tự động
khi người tổ chức bắt đầu phiên.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Thông tin hội nghị điện thoại</translation>
    </message>
    <message>
        <source>min</source>
        <translation>phút</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>giờ</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>giờ</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Chủ đề:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Người tổ chức:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Người tham gia:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Bắt đầu:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Múi giờ:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Thời lượng:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID phiên:</translation>
    </message>
</context>
<context>
    <name>WhiteboardPanel</name>
    <message>
        <source>Whiteboard</source>
        <translation>Bảng trắng</translation>
    </message>
</context>
<context>
    <name>controller::SharingSelection</name>
    <message>
        <source>The presenter is not sharing anything at the moment.</source>
        <translation>Hiện tại người trình bày không chia sẻ gì.</translation>
    </message>
</context>
<context>
    <name>session::view::FullScreenHeader</name>
    <message>
        <source>Actual size</source>
        <translation>Kích thước thực</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Vừa màn hình</translation>
    </message>
    <message>
        <source>Show the presenter&apos;s screen pixel for pixel</source>
        <translation>Hiện màn hình người trình bày theo từng điểm ảnh</translation>
    </message>
    <message>
        <source>Fit the presenter&apos;s screen to your screen</source>
        <translation>Thu màn hình người trình bày vừa màn hình của bạn</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>Thoát toàn màn hình</translation>
    </message>
</context>
<context>
    <name>session::view::ViewerDlg</name>
    <message>
        <source>Nevaro - Presenter&apos;s screen</source>
        <translation>Nevaro - Màn hình người trình bày</translation>
    </message>
    <message>
        <source>Presenter&apos;s screen</source>
        <translation>Màn hình người trình bày</translation>
    </message>
    <message>
        <source>The presenter has paused the screen sharing.</source>
        <translation>Người trình bày đã tạm dừng chia sẻ màn hình.</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Vừa cửa sổ</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Toàn màn hình</translation>
    </message>
    <message>
        <source>Send files to the presenter...</source>
        <translation>Gửi tệp cho người trình bày...</translation>
    </message>
    <message>
        <source>Show the session panel</source>
        <translation>Hiện bảng phiên</translation>
    </message>
    <message>
        <source>The connection with the server has been lost.
Trying to restore it.</source>
        <translation>Mất kết nối với máy chủ.
Đang thử khôi phục.</translation>
    </message>
</context>
<context>
    <name>session::view::file::FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Để truyền tệp cho người tham gia, hãy nhấp nút “Thêm”, chọn tệp và người nhận rồi nhấp “Gửi”.[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Gỡ bỏ</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Người nhận</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gửi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Truyền tệp</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Chọn tệp</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tất cả các tệp (*)</translation>
    </message>
</context>
<context>
    <name>session::view::selector::SingleWindowSelector</name>
    <message>
        <source>Stop Sharing</source>
        <translation>Dừng chia sẻ</translation>
    </message>
    <message>
        <source>Share My Screen</source>
        <translation>Chia sẻ màn hình của tôi</translation>
    </message>
</context>
<context>
    <name>video::ApplicationVideo</name>
    <message>
        <source>Processing...</source>
        <translation>Đang xử lý...</translation>
    </message>
    <message>
        <source>The connection was refused by the peer. Make sure the fortune server is running, and check that the host name and port settings are correct.</source>
        <translation>Kết nối bị phía bên kia từ chối. Hãy đảm bảo máy chủ đang chạy và kiểm tra tên máy chủ cùng cổng.</translation>
    </message>
    <message>
        <source>The following error occurred: %1.</source>
        <translation>Đã xảy ra lỗi sau: %1.</translation>
    </message>
</context>
</TS>
