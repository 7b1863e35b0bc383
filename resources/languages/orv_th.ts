<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name>AccountInformationPanel</name>
    <message>
        <source>Account Information</source>
        <translation>ข้อมูลบัญชี</translation>
    </message>
</context>
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>Account Information</source>
        <translation>ข้อมูลบัญชี</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>ชื่อของคุณ</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;ลืมรหัสผ่าน?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>บันทึกชื่อผู้ใช้และรหัสผ่าน</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>ชื่อผู้ใช้หรือรหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Enter the username and password of your [app_name] account to start sessions with your own profiles.[newline][newline]To join a session, you do not need an account.</source>
        <translation>ป้อนชื่อผู้ใช้และรหัสผ่านของบัญชี [app_name] ของคุณเพื่อเริ่มเซสชันด้วยโปรไฟล์ของคุณเอง[newline][newline]คุณไม่จำเป็นต้องมีบัญชีเพื่อเข้าร่วมเซสชัน</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>กำลังออก...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWindowWidget</name>
    <message>
        <source>With the application sharing feature, you can select an application that is shown to your participants.[newline][newline]Simply select a specific application window via the drop-down-menu.[newline][newline]The preview window will show exactly what your participants will see.[newline][newline]</source>
        <translation>คุณสามารถเลือกแอปพลิเคชันที่จะแสดงให้ผู้เข้าร่วมเห็นได้ด้วยคุณสมบัติการแชร์แอปพลิเคชัน[newline][newline]เพียงเลือกหน้าต่างแอปพลิเคชันจากเมนูแบบเลื่อนลง[newline][newline]หน้าต่างแสดงตัวอย่างจะแสดงสิ่งที่ผู้เข้าร่วมจะเห็นทุกประการ[newline][newline]</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window or your screen above.</source>
        <translation>ไม่มีการแชร์ เลือกหน้าต่างหรือหน้าจอของคุณด้านบน</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window above.</source>
        <translation>ไม่มีการแชร์ เลือกหน้าต่างด้านบน</translation>
    </message>
</context>
<context>
    <name>AudioFAQDialog</name>
    <message>
        <source>Unable to connect to the Nevaro Audio Server.</source>
        <translation>ไม่สามารถเชื่อมต่อกับเซิร์ฟเวอร์เสียงของ Nevaro</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>โปรดลองเข้าร่วมการประชุมด้วยเสียงอีกครั้งโดยคลิก “ลองอีกครั้ง”</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>หากยังพบปัญหานี้ โปรดไปที่ </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>หน้าคำถามที่พบบ่อย</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> เพื่อดูข้อมูลเพิ่มเติมเกี่ยวกับการประชุมด้วยเสียง หรือติดต่อทีมสนับสนุนของเรา</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>การประชุมด้วยเสียงของ Nevaro</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice Conferencing</source>
        <translation>การประชุมด้วยเสียง</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>ระดับเสียงไมโครโฟน</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>ระดับเสียงลำโพง</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>การควบคุมคุณภาพเสียง</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>จบการประชุมด้วยเสียง</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>ไมโครโฟน</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>ลำโพง</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>ไม่ได้เปิดใช้ไมโครโฟน</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>ไม่ได้เปิดใช้ลำโพง</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>การประชุมด้วยเสียง</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>อุปกรณ์เสียง
 ไม่พร้อมใช้งานในขณะนี้</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>หากต้องการเข้าร่วมการประชุมด้วยเสียง โปรดตรวจสอบว่าคอมพิวเตอร์ของคุณมีลำโพง</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>หากต้องการเริ่มการประชุมด้วยเสียง โปรดตรวจสอบว่าคอมพิวเตอร์ของคุณมีทั้งลำโพงและไมโครโฟน</translation>
    </message>
    <message>
        <source>Select conference mode:</source>
        <translation>เลือกโหมดการประชุม:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>โทรศัพท์</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>ไมโครโฟนและลำโพง</translation>
    </message>
    <message>
        <source> (VoIP)</source>
        <translation> (VoIP)</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>การประชุมด้วยเสียง</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>เข้าร่วมการประชุมด้วยเสียง</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>เริ่มการประชุมด้วยเสียง</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>อุปกรณ์เสียงที่เลือก
 ไม่พร้อมใช้งานในขณะนี้</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>อุปกรณ์เสียง
 ไม่พร้อมใช้งานในขณะนี้</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>ปัญหาเสียง:
 ไม่พบไมโครโฟนหรือลำโพง</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>ปัญหาเสียง:
 ไม่พบลำโพง</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>ความไวของไมโครโฟน</translation>
    </message>
    <message>
        <source>Positive sensitivity values allow you to speak softer into the microphone although background noises are more likely to be heard.

Negative sensitivity values will filter out background noises but may also require you to speak louder.</source>
        <translation>ค่าความไวที่เป็นบวกช่วยให้คุณพูดใส่ไมโครโฟนเบาลงได้ แต่อาจได้ยินเสียงรบกวนรอบข้างมากขึ้น

ค่าความไวที่เป็นลบจะกรองเสียงรบกวนรอบข้างออก แต่คุณอาจต้องพูดดังขึ้น</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>ลดเสียงรบกวน</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>ตัดเสียงสะท้อน</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>บันทึกเป็นค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>การตั้งค่าเสียงขั้นสูง</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>อุปกรณ์เสียง
 ไม่พร้อมใช้งานในขณะนี้</translation>
    </message>
</context>
<context>
    <name>AutoUpdate</name>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>มีเวอร์ชันใหม่! เวอร์ชันนี้มีคุณสมบัติใหม่ที่สำคัญซึ่งจำเป็นต้องอัปเดต
[app_name] จะปิดลงหากคุณยกเลิกการอัปเดต</translation>
    </message>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>มีเวอร์ชันใหม่!
ต้องการอัปเกรดตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>ไม่มีเวอร์ชันใหม่</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>คำขอเปลี่ยนผู้นำเสนอ</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>คุณได้รับคำขอให้เป็นผู้นำเสนอ 
และอนุญาตการควบคุมระยะไกล ยอมรับหรือไม่?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>คุณได้รับคำขอให้เป็นผู้นำเสนอ
ยอมรับหรือไม่?</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>ก่อนยอมรับโดยคลิก “ใช่” โปรดปิดหน้าต่างที่เป็นความลับทั้งหมด</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>จอตรวจสอบ</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>แชทกลุ่ม</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>แชท</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>ถึง:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>ส่ง</translation>
    </message>
    <message>
        <source>Not sent: the connection with the server is lost. Trying to restore it.</source>
        <translation>ไม่ได้ส่ง: การเชื่อมต่อกับเซิร์ฟเวอร์ขาดหาย กำลังพยายามกู้คืน</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>กำลังทดสอบการเชื่อมต่อ...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>กำลังดำเนินการ...</translation>
    </message>
</context>
<context>
    <name>CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>โลโก้บริษัท</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>หยุดเซสชันชั่วคราว</translation>
    </message>
</context>
<context>
    <name>ConnectionFailureNotificationDialog</name>
    <message>
        <source>No Proxy</source>
        <translation>ไม่ใช้พร็อกซี</translation>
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
        <translation>[app_name] ไม่สามารถเชื่อมต่อได้ โปรดตรวจสอบว่าคุณเชื่อมต่ออินเทอร์เน็ตอยู่
&lt;br&gt;&lt;br&gt;
หากคุณใช้ไฟร์วอลล์ส่วนบุคคลบนคอมพิวเตอร์ โปรดตรวจสอบว่าได้เปิดใช้ [app_name] และอนุญาตให้เชื่อมต่ออินเทอร์เน็ต
&lt;br&gt;&lt;br&gt;
หากต้องการคำแนะนำในการเปิดใช้ [app_name] ในไฟร์วอลล์ส่วนบุคคล โปรดไปที่เว็บไซต์ต่อไปนี้:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
หากคุณไม่มีไฟร์วอลล์ส่วนบุคคล คุณอาจทำงานอยู่ในเครือข่ายองค์กร และ [app_name] ไม่สามารถตรวจหาการกำหนดค่าพร็อกซีโดยอัตโนมัติ ในกรณีนี้ โปรดป้อนข้อมูลพร็อกซีด้วยตนเอง</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>หากคุณไม่ทราบข้อมูลพร็อกซีของเครือข่ายองค์กร โปรดติดต่อผู้ดูแลระบบหรือฝ่ายช่วยเหลือด้านไอที
&lt;br/&gt;&lt;br/&gt;
หากยังเชื่อมต่อไม่ได้ โปรดค้นหาวิธีแก้ไขในส่วนการสนับสนุนบนเว็บไซต์ของเรา หรือติดต่อทีมสนับสนุนของ [app_name]
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>ตัวเลือกนี้ล้มเหลว โปรดลองตัวเลือกอื่น</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>ตรวจหาการตั้งค่าโดยอัตโนมัติ</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>ใช้สคริปต์การกำหนดค่าอัตโนมัติ</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>ใช้พร็อกซีเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>ที่อยู่</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>ที่อยู่พร็อกซี</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>พอร์ตพร็อกซี</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>ชนิดพร็อกซี</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>แถบควบคุม</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>โปรดป้อนชื่อของคุณ</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>การดำเนินการนี้จะปิดข้อมูลการประชุมด้วยเสียงสำหรับคุณและผู้เข้าร่วมทั้งหมด คุณเปิดข้อมูลนี้อีกครั้งได้ทุกเมื่อ ต้องการดำเนินการต่อหรือไม่?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>การประชุมด้วยเสียงของ Nevaro</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>ต้องการจบการประชุมด้วยเสียงสำหรับผู้เข้าร่วมทั้งหมดหรือไม่?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>การประชุมด้วยเสียงของ Nevaro</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>การถ่ายโอนไฟล์</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>ใช้กับไฟล์ที่ผู้ใช้นี้ถ่ายโอนเสมอ</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>ยอมรับ</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>ปฏิเสธ</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>เลือกไดเรกทอรี</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 ต้องการถ่ายโอนไฟล์ %2 ไฟล์มายังคอมพิวเตอร์ของคุณ
ขนาดรวมของไฟล์ทั้งหมดคือ %3</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>เลือกโฟลเดอร์แล้ว</translation>
    </message>
    <message>
        <source>The files cannot be saved in &quot;%1&quot;.
Please choose another folder.</source>
        <translation>ไม่สามารถบันทึกไฟล์ใน “%1”
โปรดเลือกโฟลเดอร์อื่น</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> มีไฟล์ชื่อเดียวกันอยู่แล้วในตำแหน่งนี้ ต้องการแทนที่หรือไม่?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>กำลังส่งไฟล์: %1  %2%
ความคืบหน้ารวม: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>กำลังรับไฟล์: %1 %2%
ความคืบหน้ารวม: %3%</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 ปฏิเสธไฟล์</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>ยกเลิกการส่งไฟล์แล้ว</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>ส่งไฟล์เสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>ยกเลิกการรับไฟล์แล้ว</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>รับไฟล์เสร็จสมบูรณ์</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>Free Hand</source>
        <translation>วาดอิสระ</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>เส้นตรง</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>สี่เหลี่ยม</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>สี่เหลี่ยมทึบ</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>วงรี</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>วงรีทึบ</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>ลูกศรขวา</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>ลูกศรซ้าย</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>ลูกศรขวาทึบ</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>ลูกศรซ้ายทึบ</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>ตัวชี้เลเซอร์</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>ไวท์บอร์ด</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>เครื่องมือ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>สี</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>ความหนา</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>ข้อความ</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>ยางลบ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>ผู้เข้าร่วม</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>ลบทั้งหมด</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>ผู้ใช้ทั้งหมด</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>บันทึกไฟล์</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 มีอยู่แล้ว
ต้องการแทนที่หรือไม่?</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>ไม่สามารถบันทึกรูปภาพเป็น %1</translation>
    </message>
    <message>
        <source>View only: </source>
        <translation>ดูอย่างเดียว: </translation>
    </message>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>ไวท์บอร์ดช่วยให้คุณวาดบนหน้าจอได้[newline][newline]คลิกขวาที่ใดก็ได้บนหน้าจอเพื่อกลับไปใช้ตัวชี้เมาส์ปกติ[newline][newline]คุณยังอนุญาตให้ผู้เข้าร่วมคนอื่นใช้ไวท์บอร์ดได้ด้วย[newline][newline]</translation>
    </message>
</context>
<context>
    <name>IBalloonTooltip</name>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>แสดงคำแนะนำนี้</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>กำลังรอผู้นำเสนอ...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>กำลังเชื่อมต่อกับเซสชัน...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>เข้าร่วมเซสชัน</translation>
    </message>
</context>
<context>
    <name>JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>เข้าร่วมเซสชัน</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>หากต้องการเข้าร่วมเซสชัน ให้ขอรหัสเซสชัน 9 หลักจากผู้จัด แล้วป้อนที่นี่</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>เข้าร่วมเซสชัน</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>รหัสเซสชัน</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>ชื่อของคุณ</translation>
    </message>
</context>
<context>
    <name>JoinVoiceConferenceDialog</name>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>คุณได้รับเชิญให้เข้าร่วมการประชุมด้วยเสียง โปรดตั้งค่าไมโครโฟนและลำโพงจากเมนูแบบเลื่อนลงด้านล่างก่อนเข้าร่วม </translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>ระดับเสียงไมโครโฟน</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>ระดับเสียงลำโพง</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>ไมโครโฟน</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>ลำโพง</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>เข้าร่วม</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>การประชุมด้วยเสียงของ Nevaro</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>อุปกรณ์เสียง
 ไม่พร้อมใช้งานในขณะนี้</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>เมนู</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>ต้องการออกจากเซสชันหรือไม่?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>ต้องการจบเซสชันหรือไม่?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
</context>
<context>
    <name>ORVInfoDialog</name>
    <message>
        <source>&lt;b&gt;[app_name]&lt;/b&gt; online meetings</source>
        <translation>การประชุมออนไลน์ &lt;b&gt;[app_name]&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ORVTray</name>
    <message>
        <source>Connection with the server has been lost. Trying to restore it.</source>
        <translation>การเชื่อมต่อกับเซิร์ฟเวอร์ขาดหาย กำลังพยายามกู้คืน</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>เซสชันจะหมดอายุใน
หนึ่งนาที</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>เซสชันจะหมดอายุใน
5 นาที</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>เซสชันจะหมดอายุใน
10 นาที</translation>
    </message>
    <message>
        <source>The connection with the server has been restored.</source>
        <translation>กู้คืนการเชื่อมต่อกับเซิร์ฟเวอร์แล้ว</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>ผู้จัดกำลังออกจากเซสชัน</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>คุณเป็นผู้จัดเซสชัน เมื่อออกจากเซสชัน คุณสามารถจบเซสชันสำหรับผู้เข้าร่วมทั้งหมด หรือโอนบทบาทผู้จัดให้ผู้อื่น</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>คุณต้องการทำอะไร?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>กลับไปที่เซสชัน</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>จบเซสชันสำหรับทุกคน</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>โอนบทบาทผู้จัดให้</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (ผู้นำเสนอ)</translation>
    </message>
</context>
<context>
    <name>Orv</name>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>การยืนยันตัวตนกับพร็อกซีล้มเหลว: ชื่อผู้ใช้หรือรหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>การยืนยันตัวตนล้มเหลว (ชื่อผู้ใช้หรือรหัสผ่านไม่ถูกต้อง)</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>บัญชีถูกปิดใช้งาน</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>ถึงจำนวนเซสชันพร้อมกันสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>รหัสเซสชันไม่พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>ชื่อที่คุณใช้ยาวเกินไป</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>ไม่รองรับเวอร์ชันโพรโทคอลนี้ โปรดใช้เวอร์ชันล่าสุด</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>เซสชันยังไม่เริ่ม</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>ถึงจำนวนผู้เข้าร่วมสูงสุดแล้ว</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>เซสชันถูกล็อก</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <translation>&lt;app_name&gt; ไม่สามารถเชื่อมต่อกับเซสชันอีกครั้ง โปรดตรวจสอบว่าคุณเชื่อมต่ออินเทอร์เน็ตอยู่ แล้วเข้าร่วมเซสชันอีกครั้ง</translation>
    </message>
    <message>
        <source>The server could not understand the request. Please try again.</source>
        <translation>เซิร์ฟเวอร์ไม่เข้าใจคำขอ โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Invalid session ID. Please check the session ID and try again.</source>
        <translation>รหัสเซสชันไม่ถูกต้อง โปรดตรวจสอบรหัสเซสชันแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>No session can be started right now. Please try again later.</source>
        <translation>ไม่สามารถเริ่มเซสชันได้ในขณะนี้ โปรดลองอีกครั้งในภายหลัง</translation>
    </message>
    <message>
        <source>The session has already started.</source>
        <translation>เซสชันเริ่มแล้ว</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>เซสชันนี้กำลังถูกบันทึก</translation>
    </message>
    <message>
        <source>%1 is recording the session</source>
        <translation>%1 กำลังบันทึกเซสชัน</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>ปิดใช้การควบคุมแป้นพิมพ์และเมาส์ระยะไกลแล้ว</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>ผู้เข้าร่วมได้เข้าร่วมเซสชันแล้ว</translation>
    </message>
    <message>
        <source>%1
has joined the session.</source>
        <translation>%1
เข้าร่วมเซสชันแล้ว</translation>
    </message>
    <message>
        <source>%1
has left the session.</source>
        <translation>%1
ออกจากเซสชันแล้ว</translation>
    </message>
    <message>
        <source>%1
is now the presenter</source>
        <translation>%1
เป็นผู้นำเสนอแล้ว</translation>
    </message>
    <message>
        <source>%1
is the presenter</source>
        <translation>%1
เป็นผู้นำเสนอ</translation>
    </message>
    <message>
        <source>You are the new session organizer.</source>
        <translation>คุณเป็นผู้จัดเซสชันคนใหม่</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>ผู้จัด</translation>
    </message>
    <message>
        <source>Switching presenter...</source>
        <translation>กำลังเปลี่ยนผู้นำเสนอ...</translation>
    </message>
    <message>
        <source>%1 refused to become the presenter.</source>
        <translation>%1 ปฏิเสธที่จะเป็นผู้นำเสนอ</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>กำลังเริ่มเซสชัน...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>กำลังเข้าร่วมเซสชัน...</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>ไม่สามารถเริ่มเซสชัน</translation>
    </message>
    <message>
        <source>Unable to connect to the %1 server.</source>
        <translation>ไม่สามารถเชื่อมต่อกับเซิร์ฟเวอร์ %1</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>เข้าร่วมเซสชันไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>เข้าร่วมเซสชันไม่สำเร็จ
ไม่สามารถติดต่อกับเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>เซสชันสิ้นสุดแล้ว
ผู้นำเสนอตัดการเชื่อมต่อคุณ</translation>
    </message>
    <message>
        <source>Session reconnect failed.</source>
        <translation>เชื่อมต่อเซสชันอีกครั้งไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>ส่งไฟล์</translation>
    </message>
    <message>
        <source>The session has expired.</source>
        <translation>เซสชันหมดอายุแล้ว</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>ไม่สามารถเชื่อมต่อกับเซิร์ฟเวอร์เสียง</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>อุปกรณ์เสียง
 ไม่พร้อมใช้งานในขณะนี้</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>กำลังเชื่อมต่อกับเซิร์ฟเวอร์เสียง ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>เซิร์ฟเวอร์เสียงปิดตัวลงแล้ว!</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>กำลังตรวจหาการเชื่อมต่อ...</translation>
    </message>
    <message>
        <source>Waiting up to one minute for the return.</source>
        <translation>กำลังรอการกลับมาสูงสุดหนึ่งนาที</translation>
    </message>
    <message>
        <source>Waiting up to %1 minutes for the return.</source>
        <translation>กำลังรอการกลับมาสูงสุด %1 นาที</translation>
    </message>
    <message>
        <source>The presenter %1
has lost the connection.</source>
        <translation>ผู้นำเสนอ %1
ขาดการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>The presenter has lost the connection.
This picture is the last one received.</source>
        <translation>ผู้นำเสนอขาดการเชื่อมต่อ
ภาพนี้คือภาพสุดท้ายที่ได้รับ</translation>
    </message>
    <message>
        <source>%1
has lost the connection.</source>
        <translation>%1
ขาดการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>%1
is connected again.</source>
        <translation>%1
เชื่อมต่ออีกครั้งแล้ว</translation>
    </message>
    <message>
        <source>The presenter has left the session.
This picture is the last one received.</source>
        <translation>ผู้นำเสนอออกจากเซสชันแล้ว
ภาพนี้คือภาพสุดท้ายที่ได้รับ</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>ผู้เข้าร่วมปฏิเสธที่จะให้คุณควบคุมระยะไกล</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>ผู้เข้าร่วมปฏิเสธที่จะเป็นผู้นำเสนอ</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>เรียกดูโฟลเดอร์</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>คุณกำลังควบคุมแป้นพิมพ์และเมาส์ระยะไกล</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>ปิดใช้การควบคุมแป้นพิมพ์และเมาส์ระยะไกลแล้ว</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>การควบคุมแป้นพิมพ์และเมาส์ระยะไกลถูกปฏิเสธ</translation>
    </message>
    <message>
        <source>%1 did not hand the presenter role over.</source>
        <translation>%1 ไม่ได้ส่งมอบบทบาทผู้นำเสนอ</translation>
    </message>
    <message>
        <source>You are the presenter now. The others see nothing yet:
choose what to share in the Back Monitor.</source>
        <translation>ตอนนี้คุณเป็นผู้นำเสนอ ผู้อื่นยังไม่เห็นอะไรเลย:
เลือกสิ่งที่จะแชร์ในจอตรวจสอบ</translation>
    </message>
    <message>
        <source>no X display is set.</source>
        <translation>ไม่ได้ตั้งค่าจอแสดงผล X</translation>
    </message>
    <message>
        <source>the X display %1 cannot be reached.</source>
        <translation>ไม่สามารถเข้าถึงจอแสดงผล X %1</translation>
    </message>
    <message>
        <source>this is a Wayland desktop, whose screen the program cannot capture.</source>
        <translation>นี่คือเดสก์ท็อป Wayland ซึ่งโปรแกรมไม่สามารถจับภาพหน้าจอได้</translation>
    </message>
    <message>
        <source>the program runs on the %1 platform, not on X11.</source>
        <translation>โปรแกรมทำงานบนแพลตฟอร์ม %1 ไม่ใช่ X11</translation>
    </message>
    <message>
        <source>the X display lacks the %1 extension.</source>
        <translation>จอแสดงผล X ไม่มีส่วนขยาย %1</translation>
    </message>
    <message>
        <source>the X display&apos;s pixel format (%1) is not supported.</source>
        <translation>ไม่รองรับรูปแบบพิกเซลของจอแสดงผล X (%1)</translation>
    </message>
    <message>
        <source>The session&apos;s rules for which windows may be shared are invalid.
Nothing has been shared, and the session ends.</source>
        <translation>กฎของเซสชันเกี่ยวกับหน้าต่างที่แชร์ได้ไม่ถูกต้อง
ไม่มีการแชร์สิ่งใด และเซสชันสิ้นสุดลง</translation>
    </message>
    <message>
        <source>Your screen cannot be shared: %1
The session ends.</source>
        <translation>ไม่สามารถแชร์หน้าจอของคุณ: %1
เซสชันสิ้นสุดลง</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>เซสชันสิ้นสุดแล้ว</translation>
    </message>
    <message>
        <source>The participant has left the session.</source>
        <translation>ผู้เข้าร่วมออกจากเซสชันแล้ว</translation>
    </message>
</context>
<context>
    <name>PanelTitle</name>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>ย่อ</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>ขยาย</translation>
    </message>
</context>
<context>
    <name>ParticipantListWidget</name>
    <message>
        <source>Unmute</source>
        <translation>เปิดเสียง</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ปิดเสียง</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>บังคับปิดเสียง </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>ปิดเสียงทุกคนยกเว้นฉัน</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>เปลี่ยนชื่อ</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>ตัดการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>ส่ง URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>เปลี่ยนสี</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>ไม่มีอีโมติคอน</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>ฉันเห็นด้วย</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>ฉันไม่เห็นด้วย</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>เร็วขึ้นหน่อย</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>ช้าลงหน่อย</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>ฉันพอใจ</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>ฉันไม่พอใจ</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>ฉันมีคำถาม</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>ฉันอยากพูดบางอย่าง</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>ไม่อยู่</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>เปิดเสียง</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>ปิดเสียง</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>กำลังพูด</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>ถูกบังคับปิดเสียง</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>ป้อนชื่อใหม่</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>ต้องการตัดการเชื่อมต่อ 
 &lt;participant&gt; หรือไม่?</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>ผู้นำเสนอ</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>ควบคุม</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>กำลังเปลี่ยนผู้นำเสนอ...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerPanel</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>บันทึกโปรไฟล์เรียบร้อยแล้ว</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>ลบโปรไฟล์เรียบร้อยแล้ว</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>ไม่สามารถบันทึกโปรไฟล์</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>ไม่สามารถลบโปรไฟล์จากเซิร์ฟเวอร์</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>Show</source>
        <translation>แสดง</translation>
    </message>
    <message>
        <source>View</source>
        <translation>ดู</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>ดูและควบคุม</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>ตั้งค่าเมื่อเริ่มเซสชัน</translation>
    </message>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] ใช้ได้กับงานหลากหลายรูปแบบ ตัวจัดการโปรไฟล์ช่วยให้คุณปรับแต่ง [app_name] และกำหนดโปรไฟล์ล่วงหน้าสำหรับงานแต่ละแบบ[newline][newline]สำหรับแต่ละโปรไฟล์ คุณกำหนดได้ว่าจะให้ใช้คุณสมบัติใดบ้างระหว่างเซสชัน และกำหนดค่าต่าง ๆ เช่น คุณภาพหน้าจอและการเลือกแอปพลิเคชัน[newline][newline]หากต้องการสร้างโปรไฟล์ ให้คลิก [icon1] เลือกค่าและคุณสมบัติของเซสชัน แล้วคลิก บันทึก</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>ตัวจัดการโปรไฟล์</translation>
    </message>
    <message>
        <source>New</source>
        <translation>ใหม่</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>ตั้งเป็นค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>ชื่อโปรไฟล์</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>การกำหนดลักษณะ</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>คุณสมบัติ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>คุณภาพภาพ</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>เน้นความเร็ว</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>เน้นคุณภาพ</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>การเลือกแอปพลิเคชัน</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>การกำหนดค่า</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>ผู้นำเสนอ</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>ผู้ชม</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>ทิศทางการดูเริ่มต้น</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>ต้องการลบโปรไฟล์หรือไม่: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>แอปพลิเคชันใหม่</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>เดสก์ท็อป</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>แถบงานและระบบ</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>ภาพพื้นหลัง</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>สร้างภาพหน้าจอทันที</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>ตั้งรหัสผ่านเซสชัน</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>เริ่มบันทึกโดยอัตโนมัติ</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>การถ่ายโอนไฟล์</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>ไวท์บอร์ด</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>การบันทึก</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>การแจ้งเตือน</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>แชท</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>รายชื่อผู้เข้าร่วม</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>ตัวชี้</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>พร็อกซีนี้ต้องมีการยืนยันตัวตน</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>พร็อกซีหรือการเข้าถึงอินเทอร์เน็ตของคุณป้องกันด้วยรหัสผ่าน

โปรดป้อนชื่อและรหัสผ่านที่คุณใช้เชื่อมต่ออินเทอร์เน็ตหรือเข้าสู่ระบบคอมพิวเตอร์</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>ชื่อผู้ใช้พร็อกซี</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>รหัสผ่านพร็อกซี</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>โดเมน</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>ชื่อผู้ใช้หรือรหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>ถึง:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>ส่ง</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>ช่อง “[lbl_title]” ว่างเปล่า[n][app_name] จะใช้ชื่อเข้าสู่ระบบของระบบปฏิบัติการ</translation>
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
        <translation>อันดอร์รา</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>สหรัฐอาหรับเอมิเรตส์</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>อัฟกานิสถาน</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>แอนติกาและบาร์บูดา</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>แองกวิลลา</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>แอลเบเนีย</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>อาร์เมเนีย</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>เนเธอร์แลนด์แอนทิลลีส</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>แองโกลา</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>แอนตาร์กติกา</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>อาร์เจนตินา</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>อเมริกันซามัว</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>ออสเตรีย</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>ออสเตรเลีย</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>อารูบา</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>อาเซอร์ไบจาน</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>บอสเนียและเฮอร์เซโกวีนา</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>บาร์เบโดส</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>บังกลาเทศ</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>เบลเยียม</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>บูร์กินาฟาโซ</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>บัลแกเรีย</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>บาห์เรน</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>บุรุนดี</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>เบนิน</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>เบอร์มิวดา</translation>
    </message>
    <message>
        <source>Brunei Darussalam</source>
        <translation>บรูไน</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>โบลิเวีย</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>บราซิล</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>บาฮามาส</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>ภูฏาน</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>เกาะบูเว</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>บอตสวานา</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>เบลารุส</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>เบลีซ</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>แคนาดา</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>หมู่เกาะโคโคส (คีลิง)</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>สาธารณรัฐแอฟริกากลาง</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>คองโก</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>สวิตเซอร์แลนด์</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>โกตดิวัวร์</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>หมู่เกาะคุก</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>ชิลี</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>แคเมอรูน</translation>
    </message>
    <message>
        <source>China</source>
        <translation>จีน</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>โคลอมเบีย</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>คอสตาริกา</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>คิวบา</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>เคปเวิร์ด</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>เกาะคริสต์มาส</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>ไซปรัส</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>เช็ก</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>เยอรมนี</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>จิบูตี</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>เดนมาร์ก</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>โดมินิกา</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>สาธารณรัฐโดมินิกัน</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>แอลจีเรีย</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>เอกวาดอร์</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>เอสโตเนีย</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>อียิปต์</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>ซาฮาราตะวันตก</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>เอริเทรีย</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>สเปน</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>เอธิโอเปีย</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>ฟินแลนด์</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>ฟิจิ</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>หมู่เกาะฟอล์กแลนด์</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>ไมโครนีเซีย</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>หมู่เกาะแฟโร</translation>
    </message>
    <message>
        <source>France</source>
        <translation>ฝรั่งเศส</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>กาบอง</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>สหราชอาณาจักร</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>ประเทศกลุ่ม GCC</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>เกรเนดา</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>จอร์เจีย</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>เฟรนช์เกียนา</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>กานา</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>ยิบรอลตาร์</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>กรีนแลนด์</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>แกมเบีย</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>กินี</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>กวาเดอลูป</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>อิเควทอเรียลกินี</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>กรีซ</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>กัวเตมาลา</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>กวม</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>กินี-บิสเซา</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>กายอานา</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>ฮ่องกง</translation>
    </message>
    <message>
        <source>Heard and McDonald Islands</source>
        <translation>เกาะเฮิร์ดและหมู่เกาะแมกดอนัลด์</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>ฮอนดูรัส</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>โครเอเชีย</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>เฮติ</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>ฮังการี</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>อินโดนีเซีย</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>ไอร์แลนด์</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>อิสราเอล</translation>
    </message>
    <message>
        <source>India</source>
        <translation>อินเดีย</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>บริติชอินเดียนโอเชียนเทร์ริทอรี</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>อิรัก</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>อิหร่าน</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>ไอซ์แลนด์</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>อิตาลี</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>จาเมกา</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>จอร์แดน</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>ญี่ปุ่น</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>เคนยา</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>คีร์กีซสถาน</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>กัมพูชา</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>คิริบาส</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>คอโมโรส</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>เซนต์คิตส์และเนวิส</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>เกาหลีเหนือ</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>เกาหลีใต้</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>คูเวต</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>หมู่เกาะเคย์แมน</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>คาซัคสถาน</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>ลาว</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>เลบานอน</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>เซนต์ลูเซีย</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>ลิกเตนสไตน์</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>ศรีลังกา</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>ไลบีเรีย</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>เลโซโท</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>ลิทัวเนีย</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>ลักเซมเบิร์ก</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>ลัตเวีย</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>ลิเบีย</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>โมร็อกโก</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>โมนาโก</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>มอลโดวา</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>มาดากัสการ์</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>หมู่เกาะมาร์แชลล์</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>มาซิโดเนียเหนือ</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>มาลี</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>เมียนมา</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>มองโกเลีย</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>มาเก๊า</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>หมู่เกาะนอร์เทิร์นมาเรียนา</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>มาร์ตินีก</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>มอริเตเนีย</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>มอนต์เซอร์รัต</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>มอลตา</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>มอริเชียส</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>มัลดีฟส์</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>มาลาวี</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>เม็กซิโก</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>มาเลเซีย</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>โมซัมบิก</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>นามิเบีย</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>นิวแคลิโดเนีย</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>ไนเจอร์</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>เกาะนอร์ฟอล์ก</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>ไนจีเรีย</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>นิการากัว</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>เนเธอร์แลนด์</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>นอร์เวย์</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>เนปาล</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>นาอูรู</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>นีอูเอ</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>นิวซีแลนด์</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>โอมาน</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>ปานามา</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>เปรู</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>เฟรนช์โปลินีเซีย</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>ปาปัวนิวกินี</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>ฟิลิปปินส์</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>ปากีสถาน</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>โปแลนด์</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>แซงปีแยร์และมีเกอลง</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>หมู่เกาะพิตแคร์น</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>เปอร์โตริโก</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>โปรตุเกส</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>ปาเลา</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>ปารากวัย</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>กาตาร์</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>เรอูนียง</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>โรมาเนีย</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>รัสเซีย</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>รวันดา</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>ซาอุดีอาระเบีย</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>หมู่เกาะโซโลมอน</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>เซเชลส์</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>ซูดาน</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>สวีเดน</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>สิงคโปร์</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>เซนต์เฮเลนา</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>สโลวีเนีย</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>สฟาลบาร์และยานไมเอน</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>สโลวะเกีย</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>เซียร์ราลีโอน</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>ซานมาริโน</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>เซเนกัล</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>โซมาเลีย</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>ซูรินาเม</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>เซาตูเมและปรินซิปี</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>เอลซัลวาดอร์</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>ซีเรีย</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>เอสวาตีนี</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>หมู่เกาะเติกส์และหมู่เกาะเคคอส</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>ชาด</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>เฟรนช์เซาเทิร์นเทร์ริทอรีส์</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>โตโก</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>ไทย</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>ทาจิกิสถาน</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>โตเกเลา</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>ติมอร์-เลสเต</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>เติร์กเมนิสถาน</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>ตูนิเซีย</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>ตองกา</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>ตุรกี</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>ตรินิแดดและโตเบโก</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>ตูวาลู</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>ไต้หวัน</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>แทนซาเนีย</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>ยูเครน</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>ยูกันดา</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>สหรัฐอเมริกา</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>อุรุกวัย</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>อุซเบกิสถาน</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>นครวาติกัน</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>เซนต์วินเซนต์และเกรนาดีนส์</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>เวเนซุเอลา</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>หมู่เกาะบริติชเวอร์จิน</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>หมู่เกาะเวอร์จินของสหรัฐอเมริกา</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>เวียดนาม</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>วานูอาตู</translation>
    </message>
    <message>
        <source>Wallis and Futuna Islands</source>
        <translation>วาลลิสและฟุตูนา</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>ซามัว</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>เยเมน</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>มายอต</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>แอฟริกาใต้</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>แซมเบีย</translation>
    </message>
    <message>
        <source>Zaire</source>
        <translation>ซาอีร์</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>ซิมบับเว</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>การถ่ายโอนไฟล์</translation>
    </message>
    <message>
        <source>ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz</source>
        <translation>กขฃคฅฆงจฉชซฌญฎฏฐฑฒณดตถทธนบปผฝพฟภมยรฤลฦวศษสหฬอฮะัาำิีึืฺุูเแโใไๅๆ็่้๊๋์ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz</translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>โปรดคลิกลิงก์ด้านล่างเพื่อเข้าร่วมเซสชัน &lt;app_name&gt; ของฉัน</translation>
    </message>
    <message>
        <source>Standard Profile</source>
        <translation>โปรไฟล์มาตรฐาน</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>แชท</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>คลิกที่นี่เพื่อแชท</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>แป้นพิมพ์ระยะไกล</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>แถบเครื่องมือเซสชัน</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>จอตรวจสอบ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>ตัด</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>วาง</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>ตัวจัดการโปรไฟล์</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>การประชุมด้วยเสียง</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>การประชุมทางวิดีโอ</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>หากต้องการเข้าร่วมการประชุมทางโทรศัพท์ ให้โทรไปยังหมายเลขใดหมายเลขหนึ่งด้านล่าง และป้อนรหัสเข้าใช้ต่อไปนี้เมื่อระบบขอ:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>ดูหมายเลขโทรเข้าเพิ่มเติมและข้อมูลเกี่ยวกับบริการประชุมทางเสียงได้ที่ </translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>คุณได้รับเชิญให้เข้าร่วมเซสชัน &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>หัวข้อ: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>วันและเวลา: &lt;day&gt;/&lt;month&gt;/&lt;year&gt; เวลา &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>ระยะเวลา: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>คลิกลิงก์ต่อไปนี้เพื่อดาวน์โหลดคู่มืออ้างอิงฉบับย่อสำหรับผู้เข้าร่วม:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>ดูข้อมูลเพิ่มเติมเกี่ยวกับ &lt;app_name&gt; ได้ที่ &lt;url_product&gt;</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>หากลิงก์ด้านบนใช้ไม่ได้ คุณสามารถเข้าร่วมเซสชันตามขั้นตอนต่อไปนี้:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. ไปที่ &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. ป้อนรหัสเซสชัน: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. ป้อนชื่อของคุณ</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. คลิก “เข้าร่วมเซสชัน”</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. ป้อนรหัสผ่านเซสชัน: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. คลิก “เข้าร่วมเซสชัน”&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>เลือกประเทศของคุณ</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>คำขอควบคุมระยะไกล</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>ต้องการให้สิทธิ์ควบคุมแป้นพิมพ์และเมาส์แก่</translation>
    </message>
    <message>
        <source>[participant_name]?</source>
        <translation>[participant_name] หรือไม่?</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>ใช่ ให้ควบคุมระยะไกล</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>กด Ctrl+F12 เพื่อเรียกคืนการควบคุมแป้นพิมพ์และเมาส์</translation>
    </message>
</context>
<context>
    <name>RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <translation>คุณกำลังควบคุมคอมพิวเตอร์ Linux ระยะไกล ยังไม่รองรับคีย์ผสมของแป้นพิมพ์ระยะไกลสำหรับ Linux[newline][newline]</translation>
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
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>คีย์ผสมของแป้นพิมพ์ระยะไกล</translation>
    </message>
</context>
<context>
    <name>SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>เริ่มเซสชัน</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>เริ่มเซสชัน</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>เจ้าของบัญชี:</translation>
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
        <translation>เซสชันที่กำหนดไว้วันนี้</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>ตัวจัดกำหนดการ</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>หัวข้อ</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>เขตเวลา</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>ระยะเวลา</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>การเกิดซ้ำ</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>ชื่อของคุณ</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>รหัสผ่านเซสชัน</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>รวมข้อมูลการประชุมทางโทรศัพท์</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>เตือนฉัน</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>ที่อยู่อีเมล</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>ครั้งเดียว</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>ทุกวัน</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>ทุกสัปดาห์</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>ที่อยู่อีเมลไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>min</source>
        <translation>นาที</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ชั่วโมง</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ชั่วโมง</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>ตัวจัดกำหนดการไม่สามารถเชื่อมต่อได้</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>ชื่อผู้ใช้หรือรหัสผ่านไม่ถูกต้อง</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>ตัวจัดกำหนดการ</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>กำลังเชื่อมต่อ...</translation>
    </message>
</context>
<context>
    <name>SchedulerPanel</name>
    <message>
        <source>Scheduler</source>
        <translation>ตัวจัดกำหนดการ</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>จันทร์ อังคาร พุธ พฤหัสบดี ศุกร์ เสาร์ อาทิตย์</translation>
    </message>
    <message>
        <source>min</source>
        <translation>นาที</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ชั่วโมง</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ชั่วโมง</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>ทุกวัน</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>ถึงจำนวนเซสชันที่กำหนดไว้สูงสุดแล้ว</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>ไม่สามารถกำหนดเวลาเซสชัน เซิร์ฟเวอร์ผิดพลาด</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>อัปเดตไม่สำเร็จเพราะเซสชันถูกลบแล้ว</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>ไม่สามารถกำหนดเวลาเซสชัน เซสชันนี้ถูกกำหนดไว้แล้ว</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>อัปเดตไม่สำเร็จเพราะเซสชันกำลังดำเนินอยู่</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>ลบไม่สำเร็จเพราะเซสชันกำลังดำเนินอยู่</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>ไม่สามารถติดต่อกับเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>ต้องการลบเซสชันที่กำหนดไว้นี้หรือไม่?</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>คุณได้รับเชิญให้เข้าร่วมเซสชัน [app_name]</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>รหัสเซสชัน</translation>
    </message>
    <message>
        <source>(Find the complete conference information in the description field)</source>
        <translation>(ดูข้อมูลการประชุมทั้งหมดได้ในช่องคำอธิบาย)</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>ตัวจัดกำหนดการช่วยให้คุณจัดเซสชันที่จะมาถึงหรือเซสชันที่เกิดซ้ำ และส่งรายละเอียดให้ผู้เข้าร่วมล่วงหน้า[newline][newline]หากต้องการกำหนดเวลาเซสชัน ให้คลิก [icon1] กรอกข้อมูลที่จำเป็น แล้วคลิก บันทึก หากต้องการเชิญผู้เข้าร่วม ให้คลิก [icon2][newline][newline]หากต้องการเริ่มเซสชันที่กำหนดไว้ ให้ดับเบิลคลิกที่เซสชันนั้น</translation>
    </message>
    <message>
        <source>New</source>
        <translation>ใหม่</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>ส่ง/คัดลอกคำเชิญ</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>วันที่</translation>
    </message>
    <message>
        <source>Email Invitation</source>
        <translation>ส่งคำเชิญทางอีเมล</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>คัดลอกคำเชิญ</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>เพิ่มลงในปฏิทิน</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>ตัวจัดกำหนดการ</translation>
    </message>
</context>
<context>
    <name>SessionDialogs</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>ต้องการออกจากเซสชันหรือไม่?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <source>%1 asks to present. Do you want to hand the presenter role over?</source>
        <translation>%1 ขอเป็นผู้นำเสนอ คุณต้องการส่งมอบบทบาทผู้นำเสนอหรือไม่</translation>
    </message>
</context>
<context>
    <name>SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>เซสชันสิ้นสุดแล้ว</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>เซสชันสิ้นสุดแล้ว</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>โปรดป้อนรหัสเซสชัน</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>โปรดป้อนรหัสเซสชัน 9 หลัก</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>วาง</translation>
    </message>
</context>
<context>
    <name>SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>รายชื่อผู้เข้าร่วม</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>เข้าร่วมเซสชัน &lt;app_name&gt; ของฉัน</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>บอกแขกของคุณให้ไปที่ URL สำหรับเข้าสู่ระบบและป้อนรหัสเซสชัน 9 หลัก หรือคลิกไอคอนต่อไปนี้เพื่อเชิญผู้เข้าร่วม:[newline][icon1][newline][newline]หากต้องการเปลี่ยนผู้นำเสนอ ให้คลิกเมนูแบบเลื่อนลงแล้วเลือกผู้นำเสนอคนใหม่ หากต้องการอนุญาตการควบคุมระยะไกล ให้คลิกเมนูแบบเลื่อนลงแล้วเลือกผู้เข้าร่วมที่จะควบคุมแป้นพิมพ์และเมาส์ของคุณได้[newline][newline]แถบควบคุมเซสชันช่วยให้คุณหยุดชั่วคราว บันทึก และล็อกเซสชันได้[newline][newline]แถบเมนูหลักช่วยให้คุณใช้คุณสมบัติเพิ่มเติม เช่น ไวท์บอร์ด แชท และการถ่ายโอนไฟล์[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>รายชื่อผู้เข้าร่วม</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>เซสชัน</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>เข้าสู่ระบบ</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>เจ้าของบัญชี:</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>เวลาที่เหลือให้ผู้เข้าร่วมคนแรกเข้าร่วม</translation>
    </message>
    <message>
        <source>Invite participants</source>
        <translation>เชิญผู้เข้าร่วม</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>ส่งข้อมูลเซสชันทางอีเมล</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>คัดลอกข้อมูลเซสชัน</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>คัดลอกรหัสเซสชัน</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>เซสชันนี้ป้องกันด้วยรหัสผ่าน</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>โปรดป้อนรหัสผ่านเซสชัน</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>รหัสเซสชัน</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>เข้าร่วมเซสชัน</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>การกำหนดลักษณะ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>การกำหนดค่า</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>แสดงแผงไว้ด้านบนเสมอ</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>แสดงคำแนะนำ</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>สร้างบันทึกการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] เวอร์ชัน [version]</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>Features</source>
        <translation>คุณสมบัติ</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>การกำหนดลักษณะ</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>ผู้นำเสนอ</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>ผู้ชม</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] เวอร์ชัน [version]</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>คุณภาพภาพ</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>เน้นความเร็ว</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>เน้นคุณภาพ</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>การกำหนดค่า</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>แสดงแผงไว้ด้านบนเสมอ</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>สร้างภาพหน้าจอทันที</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>แสดงคำแนะนำ</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>สร้างบันทึกการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>มาตราส่วน</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>ตั้งค่า</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>การถ่ายโอนไฟล์</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>ไวท์บอร์ด</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>การบันทึก</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>การแจ้งเตือน</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>แชท</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>รายชื่อผู้เข้าร่วม</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>ตัวชี้</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>แชร์หน้าจอต่อ</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>หยุดแชร์หน้าจอชั่วคราว</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>หยุดบันทึก</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>เริ่มบันทึก</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>ปลดล็อกเซสชัน</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>ล็อกเซสชัน</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>เปิดการซูม</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>ปิดการซูม</translation>
    </message>
    <message>
        <source>Annotation Tool</source>
        <translation>เครื่องมือใส่คำอธิบาย</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>คุณไม่มีสิทธิ์สร้างเซสชัน</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>ไม่สามารถเชื่อมต่อกับเซิร์ฟเวอร์ &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>เซสชันก่อนหน้ายังเชื่อมต่ออยู่</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>กำลังเข้าร่วมเซสชัน...</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>กำลังเริ่มเซสชัน...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Fatal</source>
        <translation>ร้ายแรง</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>วิกฤต</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>ดีบัก</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>ข้อมูล</translation>
    </message>
    <message>
        <source>Develop</source>
        <translation>รายละเอียด</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>ไม่ใช้พร็อกซี</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>ตรวจหาอัตโนมัติ</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>ใช้พร็อกซีเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] เวอร์ชัน [version]</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>การกำหนดลักษณะ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>การกำหนดค่า</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>แสดงแผงไว้ด้านบนเสมอ</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>แสดงคำแนะนำ</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>สร้างบันทึกการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>มาตราส่วน</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>ระดับบันทึก</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>ข้อความหยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>ตำแหน่งบันทึกการบันทึก</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>เลือกตำแหน่งบันทึกเซสชันที่บันทึกไว้</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>ข้อมูลพร็อกซี</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>ที่อยู่</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>ที่อยู่พร็อกซี</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>พอร์ตพร็อกซี</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>ชนิดพร็อกซี</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>ไม่พบพร็อกซีเซิร์ฟเวอร์ที่ที่อยู่นี้</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>ตรวจหาการอัปเดต</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
</context>
<context>
    <name>SharingPreviewWidget</name>
    <message>
        <source>Back Monitor</source>
        <translation>จอตรวจสอบ</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>รหัสผ่านนี้ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>โปรดตรวจสอบรหัสผ่าน</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>ไม่สามารถเริ่มเซสชัน</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>ชื่อผู้ใช้นี้ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>เริ่มเซสชัน</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>คลิกที่นี่หากคุณลืมรหัสผ่าน</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;ลืมรหัสผ่าน?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>ชื่อของคุณ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>StartSessionInstantSessionsWidget</name>
    <message>
        <source>To start a session, select your preferred type of session from the drop-down menu, and then click on the &quot;Start Session&quot; button.</source>
        <translation>หากต้องการเริ่มเซสชัน ให้เลือกชนิดเซสชันที่ต้องการจากเมนูแบบเลื่อนลง แล้วคลิกปุ่ม “เริ่มเซสชัน”</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>เริ่มเซสชัน</translation>
    </message>
</context>
<context>
    <name>StartSessionPanel</name>
    <message>
        <source>Start Session</source>
        <translation>เริ่มเซสชัน</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Start Session</source>
        <translation>เริ่มเซสชัน</translation>
    </message>
    <message>
        <source>Set Session Password</source>
        <translation>ตั้งรหัสผ่านเซสชัน</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>StartSessionStartingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>เริ่มเซสชัน</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>กำลังเริ่มเซสชัน...</translation>
    </message>
</context>
<context>
    <name>StartSessionViewingDirectionWidget</name>
    <message>
        <source>Start Session</source>
        <translation>เริ่มเซสชัน</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>ทิศทางการดู</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>แสดง</translation>
    </message>
    <message>
        <source>View</source>
        <translation>ดู</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>ดูและควบคุม</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>TelcoSessionToolsWidget</name>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the * key.</source>
        <translation>หากต้องการเข้าร่วมการประชุมทางโทรศัพท์ ให้โทรไปยังหมายเลขของประเทศที่คุณอยู่ แล้วป้อนรหัสเข้าใช้ตามด้วยปุ่ม *</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>หากต้องการเข้าร่วมการประชุมทางโทรศัพท์ ให้โทรไปยังหมายเลขของประเทศที่คุณอยู่ แล้วป้อนรหัสเข้าใช้ตามด้วยปุ่ม #</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>จบการประชุมด้วยเสียง</translation>
    </message>
    <message>
        <source>Dial-in Number</source>
        <translation>หมายเลขโทรเข้า</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>รหัสเข้าใช้</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>ปุ่มฟังก์ชัน</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>ปิด/เปิดเสียงผู้เข้าร่วมทั้งหมด</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>ปิด/เปิดเสียงของฉัน</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>ล็อก/ปลดล็อกการประชุมด้วยเสียง</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>การประชุมด้วยเสียง</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>คลิกที่นี่เพื่อดูวิธีใช้การประชุม</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>แบบอักษร</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>ตัวหนา(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>ตัวเอียง(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>ขีดเส้นใต้(&amp;U)</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>ยกเลิกการเปลี่ยนผู้นำเสนอ</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>แผง</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>เริ่มเซสชัน</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>เข้าร่วมเซสชัน</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>ตัวจัดกำหนดการ</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>ตัวจัดการโปรไฟล์</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>ข้อมูลบัญชี</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>จอตรวจสอบ</translation>
    </message>
    <message>
        <source>Viewing window to front</source>
        <translation>นำหน้าต่างการดูมาไว้ด้านหน้า</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>รายชื่อผู้เข้าร่วม</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>ไวท์บอร์ด</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>การประชุมด้วยเสียง</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>การประชุมทางวิดีโอ</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>แชท</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>การถ่ายโอนไฟล์</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>หยุดแชร์หน้าจอชั่วคราว</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>การบันทึก</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>ล็อกเซสชัน</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>จบเซสชัน</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>ออกจากเซสชัน</translation>
    </message>
    <message>
        <source>View only: %1</source>
        <translation>ดูอย่างเดียว: %1</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>เปลี่ยนผู้นำเสนอ</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>ให้สิทธิ์ควบคุม</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>ปิดใช้ (Ctrl+F12)</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«ไม่มีผู้ชม»</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>ปิดใช้การควบคุมแป้นพิมพ์และเมาส์ระยะไกลแล้ว</translation>
    </message>
    <message>
        <source>%1
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>%1
กำลังควบคุมระยะไกล
กด Ctrl + F12 เพื่อเรียกคืนการควบคุมแป้นพิมพ์และเมาส์</translation>
    </message>
    <message>
        <source>%1 is reconnecting.</source>
        <translation>%1 กำลังเชื่อมต่ออีกครั้ง</translation>
    </message>
    <message>
        <source>%1 is joining a session.</source>
        <translation>%1 กำลังเข้าร่วมเซสชัน</translation>
    </message>
    <message>
        <source>%1 is creating a session.</source>
        <translation>%1 กำลังสร้างเซสชัน</translation>
    </message>
    <message>
        <source>Password: %1</source>
        <translation>รหัสผ่าน: %1</translation>
    </message>
    <message>
        <source>Session ID: %1 %2
Participants: %3</source>
        <translation>รหัสเซสชัน: %1 %2
ผู้เข้าร่วม: %3</translation>
    </message>
    <message>
        <source>Presenter Name: %1
Your Name: %2
Session ID: %3</source>
        <translation>ชื่อผู้นำเสนอ: %1
ชื่อของคุณ: %2
รหัสเซสชัน: %3</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by %1.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>%1 กำลังควบคุมแป้นพิมพ์และเมาส์ระยะไกล
กด Ctrl + F12 เพื่อเรียกคืนการควบคุมแป้นพิมพ์และเมาส์</translation>
    </message>
    <message>
        <source>Switching presenter to %1.</source>
        <translation>กำลังเปลี่ยนผู้นำเสนอเป็น %1</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>ผู้นำเสนอส่งลิงก์ต่อไปนี้ให้คุณ
ต้องการเปิดลิงก์นี้ในเบราว์เซอร์หรือไม่?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
</context>
<context>
    <name>ViewerTextEdit</name>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>WaitingDialogClass</name>
    <message>
        <source>Testing connection...</source>
        <translation>กำลังทดสอบการเชื่อมต่อ...</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Please wait.</source>
        <translation>โปรดรอสักครู่</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>เซสชันยังไม่เริ่ม</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>คุณจะเชื่อมต่อโดยอัตโนมัติ
เมื่อผู้จัดเริ่มเซสชัน</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>ข้อมูลการประชุมทางโทรศัพท์</translation>
    </message>
    <message>
        <source>min</source>
        <translation>นาที</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ชั่วโมง</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ชั่วโมง</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>หัวข้อ:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>ผู้จัด:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>ผู้เข้าร่วม:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>เริ่ม:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>เขตเวลา:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>ระยะเวลา:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>รหัสเซสชัน:</translation>
    </message>
</context>
<context>
    <name>WhiteboardPanel</name>
    <message>
        <source>Whiteboard</source>
        <translation>ไวท์บอร์ด</translation>
    </message>
</context>
<context>
    <name>controller::SharingSelection</name>
    <message>
        <source>The presenter is not sharing anything at the moment.</source>
        <translation>ขณะนี้ผู้นำเสนอไม่ได้แชร์สิ่งใด</translation>
    </message>
</context>
<context>
    <name>session::view::FullScreenHeader</name>
    <message>
        <source>Actual size</source>
        <translation>ขนาดจริง</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>พอดีหน้าจอ</translation>
    </message>
    <message>
        <source>Show the presenter&apos;s screen pixel for pixel</source>
        <translation>แสดงหน้าจอของผู้นำเสนอแบบพิกเซลต่อพิกเซล</translation>
    </message>
    <message>
        <source>Fit the presenter&apos;s screen to your screen</source>
        <translation>ปรับหน้าจอของผู้นำเสนอให้พอดีกับหน้าจอของคุณ</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>ออกจากโหมดเต็มหน้าจอ</translation>
    </message>
</context>
<context>
    <name>session::view::ViewerDlg</name>
    <message>
        <source>Nevaro - Presenter&apos;s screen</source>
        <translation>Nevaro - หน้าจอของผู้นำเสนอ</translation>
    </message>
    <message>
        <source>Presenter&apos;s screen</source>
        <translation>หน้าจอของผู้นำเสนอ</translation>
    </message>
    <message>
        <source>The presenter has paused the screen sharing.</source>
        <translation>ผู้นำเสนอหยุดแชร์หน้าจอชั่วคราว</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>พอดีหน้าต่าง</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>เต็มหน้าจอ</translation>
    </message>
    <message>
        <source>Send files to the presenter...</source>
        <translation>ส่งไฟล์ให้ผู้นำเสนอ...</translation>
    </message>
    <message>
        <source>Show the session panel</source>
        <translation>แสดงแผงเซสชัน</translation>
    </message>
    <message>
        <source>The connection with the server has been lost.
Trying to restore it.</source>
        <translation>การเชื่อมต่อกับเซิร์ฟเวอร์ขาดหาย
กำลังพยายามกู้คืน</translation>
    </message>
</context>
<context>
    <name>session::view::file::FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>หากต้องการถ่ายโอนไฟล์ให้ผู้เข้าร่วม ให้คลิกปุ่ม “เพิ่ม” เลือกไฟล์ที่ต้องการถ่ายโอน เลือกผู้รับ แล้วคลิก “ส่ง”[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ไฟล์</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>เอาออก</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>ผู้รับ</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>ส่ง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>การถ่ายโอนไฟล์</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>เลือกไฟล์</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>ไฟล์ทั้งหมด (*)</translation>
    </message>
</context>
<context>
    <name>session::view::selector::SingleWindowSelector</name>
    <message>
        <source>Stop Sharing</source>
        <translation>หยุดแชร์</translation>
    </message>
    <message>
        <source>Share My Screen</source>
        <translation>แชร์หน้าจอของฉัน</translation>
    </message>
</context>
<context>
    <name>video::ApplicationVideo</name>
    <message>
        <source>Processing...</source>
        <translation>กำลังดำเนินการ...</translation>
    </message>
    <message>
        <source>The connection was refused by the peer. Make sure the fortune server is running, and check that the host name and port settings are correct.</source>
        <translation>อีกฝ่ายปฏิเสธการเชื่อมต่อ ตรวจสอบว่าเซิร์ฟเวอร์ทำงานอยู่ และตรวจสอบการตั้งค่าชื่อโฮสต์และพอร์ต</translation>
    </message>
    <message>
        <source>The following error occurred: %1.</source>
        <translation>เกิดข้อผิดพลาดต่อไปนี้: %1</translation>
    </message>
</context>
</TS>
