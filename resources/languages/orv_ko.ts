<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AccountInformationPanel</name>
    <message>
        <source>Account Information</source>
        <translation>계정 정보</translation>
    </message>
</context>
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>Account Information</source>
        <translation>계정 정보</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;암호를 잊으셨습니까?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>사용자 이름과 암호 저장</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>사용자 이름 또는 암호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Enter the username and password of your [app_name] account to start sessions with your own profiles.[newline][newline]To join a session, you do not need an account.</source>
        <translation>자신의 프로필로 세션을 시작하려면 [app_name] 계정의 사용자 이름과 암호를 입력하십시오.[newline][newline]세션에 참가하는 데는 계정이 필요하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>종료하는 중...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWindowWidget</name>
    <message>
        <source>With the application sharing feature, you can select an application that is shown to your participants.[newline][newline]Simply select a specific application window via the drop-down-menu.[newline][newline]The preview window will show exactly what your participants will see.[newline][newline]</source>
        <translation>응용 프로그램 공유 기능을 사용하면 참가자에게 보여 줄 응용 프로그램을 선택할 수 있습니다.[newline][newline]드롭다운 메뉴에서 응용 프로그램 창을 선택하기만 하면 됩니다.[newline][newline]미리 보기 창에는 참가자에게 보이는 화면이 그대로 표시됩니다.[newline][newline]</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window or your screen above.</source>
        <translation>공유 중인 항목이 없습니다. 위에서 창이나 화면을 선택하십시오.</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window above.</source>
        <translation>공유 중인 항목이 없습니다. 위에서 창을 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>AudioFAQDialog</name>
    <message>
        <source>Unable to connect to the Nevaro Audio Server.</source>
        <translation>Nevaro 오디오 서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>“다시 시도”를 클릭하여 음성 회의에 다시 참가해 보십시오.</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>문제가 계속되면 </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>FAQ 페이지</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation>에서 음성 회의 기능에 대한 자세한 정보를 확인하거나 지원팀에 문의하십시오.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Nevaro 음성 회의</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice Conferencing</source>
        <translation>음성 회의</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>마이크 볼륨</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>스피커 볼륨</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>오디오 품질 조정</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>음성 회의 종료</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>스피커</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>사용 중인 마이크 없음</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>사용 중인 스피커 없음</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>음성 회의</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>오디오 장치를
 현재 사용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>음성 회의에 참가하려면 컴퓨터에서 스피커를 사용할 수 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>음성 회의를 시작하려면 컴퓨터에서 스피커와 마이크를 모두 사용할 수 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Select conference mode:</source>
        <translation>회의 모드 선택:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>전화</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>마이크 및 스피커</translation>
    </message>
    <message>
        <source> (VoIP)</source>
        <translation> (VoIP)</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>음성 회의</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>음성 회의 참가</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>음성 회의 시작</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>선택한 오디오 장치를
 현재 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>오디오 장치를
 현재 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>오디오 문제:
 마이크나 스피커가 검색되지 않았습니다.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>오디오 문제:
 스피커가 검색되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>마이크 감도</translation>
    </message>
    <message>
        <source>Positive sensitivity values allow you to speak softer into the microphone although background noises are more likely to be heard.

Negative sensitivity values will filter out background noises but may also require you to speak louder.</source>
        <translation>감도를 양수로 설정하면 마이크에 더 작게 말해도 되지만 배경 소음이 들릴 가능성이 커집니다.

감도를 음수로 설정하면 배경 소음이 걸러지지만 더 크게 말해야 할 수 있습니다.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>소음 감소</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>에코 제거</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>기본값으로 저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>고급 오디오 설정</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>오디오 장치를
 현재 사용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>AutoUpdate</name>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>새 버전을 사용할 수 있습니다. 업데이트가 필요한 중요한 새 기능이 포함되어 있습니다.
업데이트를 취소하면 [app_name]이(가) 종료됩니다.</translation>
    </message>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>새 버전을 사용할 수 있습니다.
지금 업그레이드하시겠습니까?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>새 버전이 없습니다.</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>발표자 전환 요청</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>발표자가 되어 
원격 제어를 허용해 달라는 요청을 받았습니다. 수락하시겠습니까?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>발표자가 되어 달라는 요청을 받았습니다.
수락하시겠습니까?</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>“예”를 클릭하여 수락하기 전에 기밀 창을 모두 닫으십시오.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>확인용 모니터</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>그룹 채팅</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>모두</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>수신</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>Not sent: the connection with the server is lost. Trying to restore it.</source>
        <translation>보내지 못했습니다: 서버 연결이 끊어졌습니다. 복원하는 중입니다.</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>연결을 테스트하는 중...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>처리하는 중...</translation>
    </message>
</context>
<context>
    <name>CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>회사 로고</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>세션 일시 중지됨</translation>
    </message>
</context>
<context>
    <name>ConnectionFailureNotificationDialog</name>
    <message>
        <source>No Proxy</source>
        <translation>프록시 없음</translation>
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
        <translation>[app_name]이(가) 연결하지 못했습니다. 인터넷에 연결되어 있는지 확인하십시오.
&lt;br&gt;&lt;br&gt;
컴퓨터에서 개인 방화벽을 사용하는 경우 [app_name]이(가) 사용하도록 설정되어 있고 인터넷 연결이 허용되어 있는지 확인하십시오.
&lt;br&gt;&lt;br&gt;
개인 방화벽에서 [app_name]을(를) 허용하는 방법은 다음 웹 사이트를 참조하십시오.
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
개인 방화벽이 없다면 회사 네트워크에서 작업 중이며 [app_name]이(가) 프록시 구성을 자동으로 검색하지 못한 것일 수 있습니다. 이 경우 프록시 정보를 직접 입력하십시오.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>회사 네트워크의 프록시 정보를 모르는 경우 시스템 관리자나 IT 지원 센터에 문의하십시오.
&lt;br/&gt;&lt;br/&gt;
그래도 연결할 수 없으면 웹 사이트의 지원 섹션에서 해결 방법을 찾거나 [app_name] 지원팀에 문의하십시오.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>이 옵션이 실패했습니다. 다른 옵션을 시도하십시오.</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>설정 자동 검색</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>자동 구성 스크립트 사용</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>프록시 서버 사용</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>프록시 주소</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>프록시 포트</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>프록시 유형</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>제어 표시줄</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>이름을 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>나와 모든 참가자의 음성 회의 정보를 닫습니다. 이 정보는 언제든지 다시 열 수 있습니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Nevaro 음성 회의</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>모든 참가자의 음성 회의를 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Nevaro 음성 회의</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>파일 전송</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>이 사용자가 보낸 파일에 항상 적용</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>수락</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>거부</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>디렉터리 선택</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 님이 파일 %2개를 컴퓨터로 전송하려고 합니다.
전체 파일 크기는 %3입니다</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>폴더를 선택했습니다.</translation>
    </message>
    <message>
        <source>The files cannot be saved in &quot;%1&quot;.
Please choose another folder.</source>
        <translation>“%1”에 파일을 저장할 수 없습니다.
다른 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> 이 위치에 같은 이름의 파일이 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>파일 보내는 중: %1  %2%
전체 진행률: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>파일 받는 중: %1 %2%
전체 진행률: %3%</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 님이 파일 수신을 거부했습니다.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>파일 보내기가 취소되었습니다.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>파일 보내기가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>파일 받기가 취소되었습니다.</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>파일 받기가 완료되었습니다.</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>Free Hand</source>
        <translation>자유 곡선</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>직선</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>채운 사각형</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>타원</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>채운 타원</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>오른쪽 화살표</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>왼쪽 화살표</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>채운 오른쪽 화살표</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>채운 왼쪽 화살표</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>레이저 포인터</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>화이트보드</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>굵기</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>지우개</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>참가자</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>모든 사용자</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1이(가) 이미 있습니다.
바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>그림을 %1(으)로 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>View only: </source>
        <translation>보기 전용: </translation>
    </message>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>화이트보드를 사용하면 화면에 그림을 그릴 수 있습니다.[newline][newline]화면의 아무 곳이나 마우스 오른쪽 단추로 클릭하면 일반 마우스 포인터로 돌아갑니다.[newline][newline]다른 참가자가 화이트보드를 사용하도록 허용할 수도 있습니다.[newline][newline]</translation>
    </message>
</context>
<context>
    <name>IBalloonTooltip</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>이 도움말 풍선을 표시합니다.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>발표자를 기다리는 중...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>세션에 연결하는 중...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>세션 참가</translation>
    </message>
</context>
<context>
    <name>JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>세션 참가</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>세션에 참가하려면 주최자에게 9자리 세션 ID를 받아 여기에 입력하십시오.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>세션 참가</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>세션 ID</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>이름</translation>
    </message>
</context>
<context>
    <name>JoinVoiceConferenceDialog</name>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>음성 회의에 참가하도록 요청받았습니다. 참가하기 전에 아래 드롭다운 메뉴에서 마이크와 스피커를 설정하십시오. </translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>마이크 볼륨</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>스피커 볼륨</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>스피커</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>참가</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Nevaro 음성 회의</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>오디오 장치를
 현재 사용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>세션에서 나가시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>세션을 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>ORVInfoDialog</name>
    <message>
        <source>&lt;b&gt;[app_name]&lt;/b&gt; online meetings</source>
        <translation>&lt;b&gt;[app_name]&lt;/b&gt; 온라인 회의</translation>
    </message>
</context>
<context>
    <name>ORVTray</name>
    <message>
        <source>Connection with the server has been lost. Trying to restore it.</source>
        <translation>서버 연결이 끊어졌습니다. 복원하는 중입니다.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>세션이
1분 후에 만료됩니다.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>세션이
5분 후에 만료됩니다.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>세션이
10분 후에 만료됩니다.</translation>
    </message>
    <message>
        <source>The connection with the server has been restored.</source>
        <translation>서버 연결이 복원되었습니다.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>주최자가 세션에서 나가는 중</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>세션 주최자입니다. 세션에서 나갈 때 모든 참가자의 세션을 종료하거나 주최자 역할을 다른 사람에게 넘길 수 있습니다.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>무엇을 하시겠습니까?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>세션으로 돌아가기.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>모든 사람의 세션 종료.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>주최자 역할 넘기기:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt;(발표자)</translation>
    </message>
</context>
<context>
    <name>Orv</name>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>프록시 인증 실패: 사용자 이름 또는 암호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>인증 실패(사용자 이름 또는 암호가 올바르지 않음).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>계정이 비활성화되었습니다.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>최대 동시 세션 수에 도달했습니다.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>세션 ID를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>사용한 이름이 너무 깁니다.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>지원되지 않는 프로토콜 버전입니다. 최신 버전을 사용하십시오.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>세션이 아직 시작되지 않았습니다.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>최대 참가자 수에 도달했습니다.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>세션이 잠겼습니다.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <translation>&lt;app_name&gt;이(가) 세션에 다시 연결할 수 없습니다. 인터넷에 연결되어 있는지 확인하고 세션에 다시 참가하십시오.</translation>
    </message>
    <message>
        <source>The server could not understand the request. Please try again.</source>
        <translation>서버가 요청을 이해하지 못했습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Invalid session ID. Please check the session ID and try again.</source>
        <translation>세션 ID가 잘못되었습니다. 세션 ID를 확인하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>No session can be started right now. Please try again later.</source>
        <translation>지금은 세션을 시작할 수 없습니다. 나중에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The session has already started.</source>
        <translation>세션이 이미 시작되었습니다.</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>이 세션은 녹화되고 있습니다</translation>
    </message>
    <message>
        <source>%1 is recording the session</source>
        <translation>%1 님이 세션을 녹화하고 있습니다</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>키보드 및 마우스 원격 제어가 비활성화되었습니다.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>참가자가 세션에 참가했습니다.</translation>
    </message>
    <message>
        <source>%1
has joined the session.</source>
        <translation>%1 님이
세션에 참가했습니다.</translation>
    </message>
    <message>
        <source>%1
has left the session.</source>
        <translation>%1 님이
세션에서 나갔습니다.</translation>
    </message>
    <message>
        <source>%1
is now the presenter</source>
        <translation>%1 님이
이제 발표자입니다</translation>
    </message>
    <message>
        <source>%1
is the presenter</source>
        <translation>%1 님이
발표자입니다</translation>
    </message>
    <message>
        <source>You are the new session organizer.</source>
        <translation>새 세션 주최자가 되었습니다.</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>주최자</translation>
    </message>
    <message>
        <source>Switching presenter...</source>
        <translation>발표자를 전환하는 중...</translation>
    </message>
    <message>
        <source>%1 refused to become the presenter.</source>
        <translation>%1 님이 발표자가 되기를 거부했습니다.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>세션을 시작하는 중...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>세션에 참가하는 중...</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>세션을 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to connect to the %1 server.</source>
        <translation>%1 서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>세션에 참가하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>세션에 참가하지 못했습니다.
서버와 통신할 수 없습니다.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>세션이 종료되었습니다.
발표자가 연결을 끊었습니다.</translation>
    </message>
    <message>
        <source>Session reconnect failed.</source>
        <translation>세션에 다시 연결하지 못했습니다.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>파일 보내기</translation>
    </message>
    <message>
        <source>The session has expired.</source>
        <translation>세션이 만료되었습니다.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>오디오 서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>오디오 장치를
 현재 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>오디오 서버에 연결하는 중 ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>오디오 서버가 종료되었습니다.</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>연결을 검색하는 중...</translation>
    </message>
    <message>
        <source>Waiting up to one minute for the return.</source>
        <translation>최대 1분 동안 복귀를 기다립니다.</translation>
    </message>
    <message>
        <source>Waiting up to %1 minutes for the return.</source>
        <translation>최대 %1분 동안 복귀를 기다립니다.</translation>
    </message>
    <message>
        <source>The presenter %1
has lost the connection.</source>
        <translation>발표자 %1 님의
연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>The presenter has lost the connection.
This picture is the last one received.</source>
        <translation>발표자의 연결이 끊어졌습니다.
이 그림은 마지막으로 받은 그림입니다.</translation>
    </message>
    <message>
        <source>%1
has lost the connection.</source>
        <translation>%1 님의
연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>%1
is connected again.</source>
        <translation>%1 님이
다시 연결되었습니다.</translation>
    </message>
    <message>
        <source>The presenter has left the session.
This picture is the last one received.</source>
        <translation>발표자가 세션에서 나갔습니다.
이 그림은 마지막으로 받은 그림입니다.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>참가자가 원격 제어 권한 부여를 거부했습니다.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>참가자가 발표자가 되기를 거부했습니다.</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>폴더 찾아보기</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>키보드와 마우스를 원격으로 제어하고 있습니다.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>키보드 및 마우스 원격 제어가 비활성화되었습니다.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>키보드 및 마우스 원격 제어가 거부되었습니다.</translation>
    </message>
    <message>
        <source>%1 did not hand the presenter role over.</source>
        <translation>%1 님이 발표자 역할을 넘기지 않았습니다.</translation>
    </message>
    <message>
        <source>You are the presenter now. The others see nothing yet:
choose what to share in the Back Monitor.</source>
        <translation>이제 발표자입니다. 다른 참가자에게는 아직 아무것도 보이지 않습니다:
확인용 모니터에서 공유할 항목을 선택하십시오.</translation>
    </message>
    <message>
        <source>no X display is set.</source>
        <translation>X 디스플레이가 설정되지 않았습니다.</translation>
    </message>
    <message>
        <source>the X display %1 cannot be reached.</source>
        <translation>X 디스플레이 %1에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>this is a Wayland desktop, whose screen the program cannot capture.</source>
        <translation>Wayland 데스크톱이므로 프로그램이 화면을 캡처할 수 없습니다.</translation>
    </message>
    <message>
        <source>the program runs on the %1 platform, not on X11.</source>
        <translation>프로그램이 X11이 아닌 %1 플랫폼에서 실행 중입니다.</translation>
    </message>
    <message>
        <source>the X display lacks the %1 extension.</source>
        <translation>X 디스플레이에 %1 확장이 없습니다.</translation>
    </message>
    <message>
        <source>the X display&apos;s pixel format (%1) is not supported.</source>
        <translation>X 디스플레이의 픽셀 형식(%1)은 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>The session&apos;s rules for which windows may be shared are invalid.
Nothing has been shared, and the session ends.</source>
        <translation>공유할 수 있는 창에 대한 세션 규칙이 잘못되었습니다.
아무것도 공유되지 않았으며 세션이 종료됩니다.</translation>
    </message>
    <message>
        <source>Your screen cannot be shared: %1
The session ends.</source>
        <translation>화면을 공유할 수 없습니다: %1
세션이 종료됩니다.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>세션이 종료되었습니다.</translation>
    </message>
    <message>
        <source>The participant has left the session.</source>
        <translation>참가자가 세션에서 나갔습니다.</translation>
    </message>
</context>
<context>
    <name>PanelTitle</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>접기</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>펼치기</translation>
    </message>
</context>
<context>
    <name>ParticipantListWidget</name>
    <message>
        <source>Unmute</source>
        <translation>음소거 해제</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>강제 음소거 </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>나를 제외하고 모두 음소거</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 끊기</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>URL 보내기</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>색 변경</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>이모티콘 없음</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>동의합니다</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>동의하지 않습니다</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>더 빠르게 해 주세요</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>더 천천히 해 주세요</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>만족합니다</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>만족하지 않습니다</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>질문이 있습니다</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>할 말이 있습니다</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>자리 비움</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>음소거 해제됨</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>음소거됨</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>말하는 중</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>강제 음소거됨</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>새 이름 입력</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>다음 참가자의 연결을 끊으시겠습니까? 
 &lt;participant&gt;</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>발표자</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>제어</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>발표자를 전환하는 중...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerPanel</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>프로필을 저장했습니다.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>프로필을 삭제했습니다.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>프로필을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>서버에서 프로필을 삭제할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>보기 및 제어</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>세션 시작 시 설정</translation>
    </message>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name]은(는) 다양한 용도로 사용할 수 있습니다. 프로필 관리자를 사용하면 [app_name]을(를) 사용자 지정하고 용도별로 프로필을 미리 정의할 수 있습니다.[newline][newline]프로필마다 세션 중에 사용할 수 있는 기능을 정하고 화면 품질, 응용 프로그램 선택 설정 등의 기본 설정을 구성할 수 있습니다.[newline][newline]프로필을 만들려면 [icon1]을(를) 클릭하고 세션 기본 설정과 기능을 선택한 다음 저장을 클릭하십시오.</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>프로필 관리자</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>기본값으로</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>프로필 이름</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>기본 설정</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>기능</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>화질</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>속도 우선</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>품질 우선</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>응용 프로그램 선택</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>구성</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>발표자</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>시청자</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>초기 보기 방향</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>프로필을 삭제하시겠습니까: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>새 응용 프로그램</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>바탕 화면</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>작업 표시줄 및 시스템</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>배경 화면</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>즉시 화면 구성</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>세션 암호 설정</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>자동으로 녹화 시작</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>파일 전송</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>화이트보드</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>참가자 목록</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>포인터</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>이 프록시에는 인증이 필요합니다</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>프록시 또는 인터넷 액세스가 암호로 보호되어 있습니다.

인터넷에 연결하거나 컴퓨터에 로그온할 때 사용하는 이름과 암호를 입력하십시오.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>프록시 사용자 이름</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>프록시 암호</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>도메인</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>사용자 이름 또는 암호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>모두</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>받는 사람:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>“[lbl_title]” 필드가 비어 있습니다.[n][app_name]에서 OS 로그인 이름을 사용합니다.</translation>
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
        <translation>안도라</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>아랍에미리트</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>아프가니스탄</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>앤티가 바부다</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>앵귈라</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>알바니아</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>아르메니아</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>네덜란드령 안틸레스</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>앙골라</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>남극 대륙</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>아르헨티나</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>아메리칸 사모아</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>오스트리아</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>오스트레일리아</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>아루바</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>아제르바이잔</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>보스니아 헤르체고비나</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>바베이도스</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>방글라데시</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>벨기에</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>부르키나파소</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>불가리아</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>바레인</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>부룬디</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>베냉</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>버뮤다</translation>
    </message>
    <message>
        <source>Brunei Darussalam</source>
        <translation>브루나이</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>볼리비아</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>브라질</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>바하마</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>부탄</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>부베섬</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>보츠와나</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>벨라루스</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>벨리즈</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>캐나다</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>코코스 제도</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>중앙 아프리카 공화국</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>콩고</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>스위스</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>코트디부아르</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>쿡 제도</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>칠레</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>카메룬</translation>
    </message>
    <message>
        <source>China</source>
        <translation>중국</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>콜롬비아</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>코스타리카</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>쿠바</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>카보베르데</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>크리스마스섬</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>키프로스</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>체코</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>독일</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>지부티</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>덴마크</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>도미니카</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>도미니카 공화국</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>알제리</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>에콰도르</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>에스토니아</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>이집트</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>서사하라</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>에리트리아</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>스페인</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>에티오피아</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>핀란드</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>피지</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>포클랜드 제도</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>미크로네시아</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>페로 제도</translation>
    </message>
    <message>
        <source>France</source>
        <translation>프랑스</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>가봉</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>영국</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>걸프 협력 회의 국가</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>그레나다</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>조지아</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>프랑스령 기아나</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>가나</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>지브롤터</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>그린란드</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>감비아</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>기니</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>과들루프</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>적도 기니</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>그리스</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>과테말라</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>괌</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>기니비사우</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>가이아나</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>홍콩</translation>
    </message>
    <message>
        <source>Heard and McDonald Islands</source>
        <translation>허드 맥도널드 제도</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>온두라스</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>크로아티아</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>아이티</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>헝가리</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>인도네시아</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>아일랜드</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>이스라엘</translation>
    </message>
    <message>
        <source>India</source>
        <translation>인도</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>영국령 인도양 식민지</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>이라크</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>이란</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>아이슬란드</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>이탈리아</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>자메이카</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>요르단</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>일본</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>케냐</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>키르기스스탄</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>캄보디아</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>키리바시</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>코모로</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>세인트키츠 네비스</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>북한</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>대한민국</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>쿠웨이트</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>케이맨 제도</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>카자흐스탄</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>라오스</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>레바논</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>세인트루시아</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>리히텐슈타인</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>스리랑카</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>라이베리아</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>레소토</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>리투아니아</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>룩셈부르크</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>라트비아</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>리비아</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>모로코</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>모나코</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>몰도바</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>마다가스카르</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>마셜 제도</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>북마케도니아</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>말리</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>미얀마</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>몽골</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>마카오</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>북마리아나제도</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>마르티니크</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>모리타니</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>몬트세라트</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>몰타</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>모리셔스</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>몰디브</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>말라위</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>멕시코</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>말레이시아</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>모잠비크</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>나미비아</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>뉴칼레도니아</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>니제르</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>노퍽섬</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>나이지리아</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>니카라과</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>네덜란드</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>노르웨이</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>네팔</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>나우루</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>니우에</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>뉴질랜드</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>오만</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>파나마</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>페루</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>프랑스령 폴리네시아</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>파푸아뉴기니</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>필리핀</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>파키스탄</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>폴란드</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>생피에르 미클롱</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>핏케언 제도</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>푸에르토리코</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>포르투갈</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>팔라우</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>파라과이</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>카타르</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>레위니옹</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>루마니아</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>러시아</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>르완다</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>사우디아라비아</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>솔로몬 제도</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>세이셸</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>수단</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>스웨덴</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>싱가포르</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>세인트헬레나</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>슬로베니아</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>스발바르제도-얀마웬섬</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>슬로바키아</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>시에라리온</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>산마리노</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>세네갈</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>소말리아</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>수리남</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>상투메 프린시페</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>엘살바도르</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>시리아</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>에스와티니</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>터크스 케이커스 제도</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>차드</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>프랑스령 남방 지역</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>토고</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>태국</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>타지키스탄</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>토켈라우</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>동티모르</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>투르크메니스탄</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>튀니지</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>통가</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>터키</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>트리니다드 토바고</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>투발루</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>대만</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>탄자니아</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>우크라이나</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>우간다</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>미국</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>우루과이</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>우즈베키스탄</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>바티칸 시국</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>세인트빈센트그레나딘</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>베네수엘라</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>영국령 버진아일랜드</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>미국령 버진아일랜드</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>베트남</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>바누아투</translation>
    </message>
    <message>
        <source>Wallis and Futuna Islands</source>
        <translation>왈리스-푸투나 제도</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>사모아</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>예멘</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>마요트</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>남아프리카</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>잠비아</translation>
    </message>
    <message>
        <source>Zaire</source>
        <translation>자이르</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>짐바브웨</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>파일 전송</translation>
    </message>
    <message>
        <source>ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz</source>
        <translation>ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz</translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>아래 링크를 클릭하여 제 &lt;app_name&gt; 세션에 참가하십시오</translation>
    </message>
    <message>
        <source>Standard Profile</source>
        <translation>표준 프로필</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>채팅하려면 여기를 클릭</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>원격 키보드</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>세션 도구 모음</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>확인용 모니터</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>프로필 관리자</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>음성 회의</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>화상 회의</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>전화 회의에 참가하려면 아래 전화번호 중 하나로 전화를 걸고 안내에 따라 다음 액세스 코드를 입력하십시오.
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>추가 전화 접속 번호와 오디오 회의 서비스에 대한 자세한 정보는 다음에서 확인할 수 있습니다. </translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>&lt;app_name&gt; 세션에 초대되었습니다.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>주제: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>날짜 및 시간: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>기간: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>참가자용 빠른 참조 가이드를 다운로드하려면 다음 링크를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>&lt;app_name&gt;에 대한 자세한 내용: &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>위 링크가 작동하지 않으면 다음 단계에 따라 세션에 참가할 수도 있습니다.</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. &lt;url_session_login&gt;(으)로 이동</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. 세션 ID 입력: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. 이름 입력</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. “세션 참가” 클릭</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. 세션 암호 입력: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. “세션 참가” 클릭&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>국가 선택</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>원격 제어 요청</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>키보드 및 마우스 제어 권한을 다음 사람에게 주시겠습니까?</translation>
    </message>
    <message>
        <source>[participant_name]?</source>
        <translation>[participant_name]</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>예, 원격 제어 허용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>키보드 및 마우스 제어를 되찾으려면 Ctrl+F12를 누르십시오.</translation>
    </message>
</context>
<context>
    <name>RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <translation>Linux 컴퓨터를 원격으로 제어하고 있습니다. Linux에서는 원격 키보드 키 조합이 아직 지원되지 않습니다.[newline][newline]</translation>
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
        <translation>해당 없음</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>원격 키보드 키 조합</translation>
    </message>
</context>
<context>
    <name>SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>세션 시작</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>세션 시작</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>계정 소유자:</translation>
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
        <translation>오늘 예약된 세션</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>스케줄러</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>주제</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>표준 시간대</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>기간</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>세션 암호</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>전화 회의 정보 포함</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>전자 메일 주소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>한 번</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>매일</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>매주</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>전자 메일 주소가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>min</source>
        <translation>분</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>시간</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>스케줄러에서 연결을 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>사용자 이름 또는 암호가 올바르지 않습니다.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>스케줄러</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>연결하는 중...</translation>
    </message>
</context>
<context>
    <name>SchedulerPanel</name>
    <message>
        <source>Scheduler</source>
        <translation>스케줄러</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>월요일 화요일 수요일 목요일 금요일 토요일 일요일</translation>
    </message>
    <message>
        <source>min</source>
        <translation>분</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>매일</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>예약된 세션 수 제한에 도달했습니다.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>세션을 예약할 수 없습니다. 서버 오류입니다.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>세션이 삭제되어 업데이트하지 못했습니다.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>세션을 예약할 수 없습니다. 이 세션은 이미 예약되어 있습니다.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>세션이 진행 중이어서 업데이트하지 못했습니다.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>세션이 진행 중이어서 삭제하지 못했습니다.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>서버와 통신할 수 없습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>이 예약된 세션을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>[app_name] 세션에 초대되었습니다</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>세션 ID</translation>
    </message>
    <message>
        <source>(Find the complete conference information in the description field)</source>
        <translation>(전체 회의 정보는 설명 필드를 참조하십시오)</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>스케줄러를 사용하면 예정된 세션이나 반복 세션을 준비하고 참가자에게 세부 정보를 미리 보낼 수 있습니다.[newline][newline]세션을 예약하려면 [icon1]을(를) 클릭하고 필요한 정보를 입력한 다음 저장을 클릭하십시오. 참가자를 초대하려면 [icon2]을(를) 클릭하십시오.[newline][newline]예약된 세션을 시작하려면 해당 세션을 두 번 클릭하십시오.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>초대장 보내기/복사</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Email Invitation</source>
        <translation>전자 메일로 초대</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>초대장 복사</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>일정에 추가</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>스케줄러</translation>
    </message>
</context>
<context>
    <name>SessionDialogs</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>세션에서 나가시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>%1 asks to present. Do you want to hand the presenter role over?</source>
        <translation>%1 님이 발표를 요청합니다. 발표자 역할을 넘기시겠습니까?</translation>
    </message>
</context>
<context>
    <name>SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>세션 종료됨</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>세션이 종료되었습니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>세션 ID를 입력하십시오.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>9자리 세션 ID를 입력하십시오.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
</context>
<context>
    <name>SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>참가자 목록</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>제 &lt;app_name&gt; 세션에 참가하십시오</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>게스트에게 로그인 URL로 이동하여 9자리 세션 ID를 입력하라고 알리거나 다음 아이콘을 클릭하여 참가자를 초대하십시오.[newline][icon1].[newline][newline]발표자를 전환하려면 드롭다운 메뉴를 클릭하고 새 발표자를 선택하십시오. 원격 제어를 허용하려면 드롭다운 메뉴를 클릭하고 키보드와 마우스를 제어할 참가자를 선택하십시오.[newline][newline]세션 제어 표시줄에서 세션을 일시 중지, 녹화 및 잠글 수 있습니다.[newline][newline]기본 메뉴 모음에서 화이트보드, 채팅, 파일 전송 같은 추가 기능을 사용할 수 있습니다.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>참가자 목록</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>세션</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>계정 소유자:</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>첫 참가자가 참가할 때까지 남은 시간입니다.</translation>
    </message>
    <message>
        <source>Invite participants</source>
        <translation>참가자 초대</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>세션 정보 전자 메일로 보내기</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>세션 정보 복사</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>세션 ID 복사</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>이 세션은 암호로 보호되어 있습니다.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>세션 암호를 입력하십시오.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>세션 ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>세션 참가</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>기본 설정</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>구성</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>패널을 항상 위에 표시</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>도움말 풍선 표시</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>연결 로그 만들기</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] 버전 [version]</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>Features</source>
        <translation>기능</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>기본 설정</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>발표자</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>시청자</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] 버전 [version]</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>화질</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>속도 우선</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>품질 우선</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>구성</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>패널을 항상 위에 표시</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>즉시 화면 구성</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>도움말 풍선 표시</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>연결 로그 만들기</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>배율</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>파일 전송</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>화이트보드</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>참가자 목록</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>포인터</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>화면 공유 다시 시작</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>화면 공유 일시 중지</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>녹화 중지</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>세션 잠금 해제</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>세션 잠금</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>확대/축소 켜기</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>확대/축소 끄기</translation>
    </message>
    <message>
        <source>Annotation Tool</source>
        <translation>주석 도구</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>세션을 만들 권한이 없습니다.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>&lt;app_name&gt; 서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>이전 세션이 아직 연결되어 있습니다.</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>세션에 참가하는 중...</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>세션을 시작하는 중...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Fatal</source>
        <translation>치명적</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>심각</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>디버그</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Develop</source>
        <translation>상세</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>프록시 없음</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>자동 검색</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>프록시 서버 사용</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] 버전 [version]</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>기본 설정</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>구성</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>패널을 항상 위에 표시</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>도움말 풍선 표시</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>연결 로그 만들기</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>배율</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>로그 수준</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>일시 중지 텍스트</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>녹화 저장 위치</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>녹화된 세션을 저장할 위치 선택</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>프록시 정보</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>프록시 주소</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>프록시 포트</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>프록시 유형</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>이 주소에서 프록시 서버를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>SharingPreviewWidget</name>
    <message>
        <source>Back Monitor</source>
        <translation>확인용 모니터</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>이 암호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>암호를 확인하십시오.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>세션을 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>이 사용자 이름이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>세션 시작</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>암호를 잊은 경우 여기를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;암호를 잊으셨습니까?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>StartSessionInstantSessionsWidget</name>
    <message>
        <source>To start a session, select your preferred type of session from the drop-down menu, and then click on the &quot;Start Session&quot; button.</source>
        <translation>세션을 시작하려면 드롭다운 메뉴에서 원하는 세션 유형을 선택한 다음 “세션 시작” 단추를 클릭하십시오.</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>세션 시작</translation>
    </message>
</context>
<context>
    <name>StartSessionPanel</name>
    <message>
        <source>Start Session</source>
        <translation>세션 시작</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Start Session</source>
        <translation>세션 시작</translation>
    </message>
    <message>
        <source>Set Session Password</source>
        <translation>세션 암호 설정</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>StartSessionStartingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>세션 시작</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>세션을 시작하는 중...</translation>
    </message>
</context>
<context>
    <name>StartSessionViewingDirectionWidget</name>
    <message>
        <source>Start Session</source>
        <translation>세션 시작</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>보기 방향</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>보기 및 제어</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>TelcoSessionToolsWidget</name>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the * key.</source>
        <translation>전화 회의에 참가하려면 현재 있는 국가의 번호로 전화를 걸고 액세스 코드와 * 키를 차례로 입력하십시오.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>전화 회의에 참가하려면 현재 있는 국가의 번호로 전화를 걸고 액세스 코드와 # 키를 차례로 입력하십시오.</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>음성 회의 종료</translation>
    </message>
    <message>
        <source>Dial-in Number</source>
        <translation>전화 접속 번호</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>액세스 코드</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>기능 키</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>모든 참가자 음소거/해제</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>내 음소거/해제</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>음성 회의 잠금/해제</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>음성 회의</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>회의 안내를 보려면 여기를 클릭</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>굵게(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>기울임꼴(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>밑줄(&amp;U)</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>발표자 전환 취소</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>패널</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>세션 시작</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>세션 참가</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>스케줄러</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>프로필 관리자</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>계정 정보</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>확인용 모니터</translation>
    </message>
    <message>
        <source>Viewing window to front</source>
        <translation>보기 창을 앞으로</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>참가자 목록</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>화이트보드</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>음성 회의</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>화상 회의</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>파일 전송</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>화면 공유 일시 중지</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>세션 잠금</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>세션 종료</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>세션 나가기</translation>
    </message>
    <message>
        <source>View only: %1</source>
        <translation>보기 전용: %1</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>발표자 전환</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>제어 권한 주기</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>사용 안 함(Ctrl+F12)</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«시청자 없음»</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>키보드 및 마우스 원격 제어가 비활성화되었습니다.</translation>
    </message>
    <message>
        <source>%1
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>%1 님이
원격 제어 중입니다.
키보드 및 마우스 제어를 되찾으려면 Ctrl + F12를 누르십시오.</translation>
    </message>
    <message>
        <source>%1 is reconnecting.</source>
        <translation>%1 님이 다시 연결하는 중입니다.</translation>
    </message>
    <message>
        <source>%1 is joining a session.</source>
        <translation>%1 님이 세션에 참가하는 중입니다.</translation>
    </message>
    <message>
        <source>%1 is creating a session.</source>
        <translation>%1 님이 세션을 만드는 중입니다.</translation>
    </message>
    <message>
        <source>Password: %1</source>
        <translation>암호: %1</translation>
    </message>
    <message>
        <source>Session ID: %1 %2
Participants: %3</source>
        <translation>세션 ID: %1 %2
참가자: %3</translation>
    </message>
    <message>
        <source>Presenter Name: %1
Your Name: %2
Session ID: %3</source>
        <translation>발표자 이름: %1
이름: %2
세션 ID: %3</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by %1.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>%1 님이 키보드와 마우스를 원격 제어 중입니다.
키보드 및 마우스 제어를 되찾으려면 Ctrl + F12를 누르십시오.</translation>
    </message>
    <message>
        <source>Switching presenter to %1.</source>
        <translation>발표자를 %1 님으로 전환하는 중입니다.</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>발표자가 다음 링크를 보냈습니다.
이 링크를 브라우저에서 여시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>ViewerTextEdit</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>WaitingDialogClass</name>
    <message>
        <source>Testing connection...</source>
        <translation>연결을 테스트하는 중...</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Please wait.</source>
        <translation>잠시 기다려 주십시오.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>세션이 아직 시작되지 않았습니다.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>주최자가 세션을 시작하면
자동으로 연결됩니다.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>전화 회의 정보</translation>
    </message>
    <message>
        <source>min</source>
        <translation>분</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>주제:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>주최자:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>참가자:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>시작:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>표준 시간대:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>기간:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>세션 ID:</translation>
    </message>
</context>
<context>
    <name>WhiteboardPanel</name>
    <message>
        <source>Whiteboard</source>
        <translation>화이트보드</translation>
    </message>
</context>
<context>
    <name>controller::SharingSelection</name>
    <message>
        <source>The presenter is not sharing anything at the moment.</source>
        <translation>발표자가 현재 아무것도 공유하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>session::view::FullScreenHeader</name>
    <message>
        <source>Actual size</source>
        <translation>실제 크기</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>화면에 맞추기</translation>
    </message>
    <message>
        <source>Show the presenter&apos;s screen pixel for pixel</source>
        <translation>발표자 화면을 픽셀 단위 그대로 표시</translation>
    </message>
    <message>
        <source>Fit the presenter&apos;s screen to your screen</source>
        <translation>발표자 화면을 내 화면에 맞추기</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>전체 화면 끝내기</translation>
    </message>
</context>
<context>
    <name>session::view::ViewerDlg</name>
    <message>
        <source>Nevaro - Presenter&apos;s screen</source>
        <translation>Nevaro - 발표자 화면</translation>
    </message>
    <message>
        <source>Presenter&apos;s screen</source>
        <translation>발표자 화면</translation>
    </message>
    <message>
        <source>The presenter has paused the screen sharing.</source>
        <translation>발표자가 화면 공유를 일시 중지했습니다.</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>창에 맞추기</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Send files to the presenter...</source>
        <translation>발표자에게 파일 보내기...</translation>
    </message>
    <message>
        <source>Show the session panel</source>
        <translation>세션 패널 표시</translation>
    </message>
    <message>
        <source>The connection with the server has been lost.
Trying to restore it.</source>
        <translation>서버 연결이 끊어졌습니다.
복원하는 중입니다.</translation>
    </message>
</context>
<context>
    <name>session::view::file::FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>참가자에게 파일을 전송하려면 “추가” 단추를 클릭하고 전송할 파일과 받는 사람을 선택한 다음 “보내기”를 클릭하십시오.[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>받는 사람</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>파일 전송</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
</context>
<context>
    <name>session::view::selector::SingleWindowSelector</name>
    <message>
        <source>Stop Sharing</source>
        <translation>공유 중지</translation>
    </message>
    <message>
        <source>Share My Screen</source>
        <translation>내 화면 공유</translation>
    </message>
</context>
<context>
    <name>video::ApplicationVideo</name>
    <message>
        <source>Processing...</source>
        <translation>처리하는 중...</translation>
    </message>
    <message>
        <source>The connection was refused by the peer. Make sure the fortune server is running, and check that the host name and port settings are correct.</source>
        <translation>상대방이 연결을 거부했습니다. 서버가 실행 중인지 확인하고 호스트 이름과 포트 설정이 올바른지 확인하십시오.</translation>
    </message>
    <message>
        <source>The following error occurred: %1.</source>
        <translation>다음 오류가 발생했습니다: %1.</translation>
    </message>
</context>
</TS>
