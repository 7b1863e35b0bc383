<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AccountInformationPanel</name>
    <message>
        <source>Account Information</source>
        <translation>Hesap Bilgileri</translation>
    </message>
</context>
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>Account Information</source>
        <translation>Hesap Bilgileri</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Adınız</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Parolanızı mı unuttunuz?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Kullanıcı adını ve parolayı kaydet</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Kullanıcı adı veya parola yanlış.</translation>
    </message>
    <message>
        <source>Enter the username and password of your [app_name] account to start sessions with your own profiles.[newline][newline]To join a session, you do not need an account.</source>
        <translation>Kendi profillerinizle oturum başlatmak için [app_name] hesabınızın kullanıcı adını ve parolasını girin.[newline][newline]Bir oturuma katılmak için hesap gerekmez.</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Çıkılıyor...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWindowWidget</name>
    <message>
        <source>With the application sharing feature, you can select an application that is shown to your participants.[newline][newline]Simply select a specific application window via the drop-down-menu.[newline][newline]The preview window will show exactly what your participants will see.[newline][newline]</source>
        <translation>Uygulama paylaşımı özelliğiyle katılımcılarınıza gösterilecek bir uygulama seçebilirsiniz.[newline][newline]Açılır menüden bir uygulama penceresi seçmeniz yeterlidir.[newline][newline]Önizleme penceresi, katılımcılarınızın göreceklerini tam olarak gösterir.[newline][newline]</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window or your screen above.</source>
        <translation>Hiçbir şey paylaşılmıyor. Yukarıdan bir pencere veya ekranınızı seçin.</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window above.</source>
        <translation>Hiçbir şey paylaşılmıyor. Yukarıdan bir pencere seçin.</translation>
    </message>
</context>
<context>
    <name>AudioFAQDialog</name>
    <message>
        <source>Unable to connect to the Nevaro Audio Server.</source>
        <translation>Nevaro Ses Sunucusuna bağlanılamıyor.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Lütfen “Yeniden dene” düğmesine tıklayarak sesli konferansa yeniden katılmayı deneyin.</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Sorun devam ederse sesli konferans özelliğini kullanma hakkında daha fazla bilgi için </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>SSS sayfamızı</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> ziyaret edin veya Destek Ekibimize başvurun.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Nevaro Sesli Konferans</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice Conferencing</source>
        <translation>Sesli Konferans</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Mikrofon Ses Düzeyi</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Hoparlör Ses Düzeyi</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Ses Kalitesi</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Konferansı Bitir</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Mikrofonlar</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Hoparlörler</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Etkin mikrofon yok</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Etkin hoparlör yok</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Sesli Konferans</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Ses aygıtı
 şu anda kullanılamıyor.</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>Sesli konferansa katılmak için bilgisayarınızda hoparlör bulunduğundan emin olun.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>Sesli konferans başlatmak için bilgisayarınızda hem hoparlör hem de mikrofon bulunduğundan emin olun.</translation>
    </message>
    <message>
        <source>Select conference mode:</source>
        <translation>Konferans modunu seçin:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Mikrofon ve Hoparlör</translation>
    </message>
    <message>
        <source> (VoIP)</source>
        <translation> (VoIP)</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Sesli Konferans</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Konferansa Katıl</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Konferansı Başlat</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>Seçilen ses aygıtı
 şu anda kullanılamıyor.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Ses aygıtı
 şu anda kullanılamıyor.</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Ses sorunu:
 Mikrofon veya hoparlör algılanmadı.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Ses sorunu:
 Hoparlör algılanmadı.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Mikrofon Hassasiyeti</translation>
    </message>
    <message>
        <source>Positive sensitivity values allow you to speak softer into the microphone although background noises are more likely to be heard.

Negative sensitivity values will filter out background noises but may also require you to speak louder.</source>
        <translation>Pozitif hassasiyet değerleri mikrofona daha alçak sesle konuşmanızı sağlar, ancak arka plan gürültüsünün duyulma olasılığı artar.

Negatif hassasiyet değerleri arka plan gürültüsünü filtreler, ancak daha yüksek sesle konuşmanız gerekebilir.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Gürültü Azaltma</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Yankı Giderme</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Varsayılan olarak kaydet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Gelişmiş Ses Ayarları</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Ses aygıtı
 şu anda kullanılamıyor.</translation>
    </message>
</context>
<context>
    <name>AutoUpdate</name>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Yeni bir sürüm var! Güncelleme gerektiren önemli yeni özellikler içeriyor.
Güncellemeyi iptal ederseniz [app_name] kapanacak.</translation>
    </message>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Yeni bir sürüm var!
Şimdi yükseltmek ister misiniz?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Yeni sürüm yok.</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Sunumcu Değiştirme İsteği</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Sunumcu olmanız ve 
uzaktan kontrole izin vermeniz isteniyor. Kabul ediyor musunuz?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Sunumcu olmanız isteniyor.
Kabul ediyor musunuz?</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>“Evet”e tıklayarak kabul etmeden önce lütfen tüm gizli pencereleri kapatın.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrol Monitörü</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Grup Sohbeti</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Sohbet</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Kime:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Not sent: the connection with the server is lost. Trying to restore it.</source>
        <translation>Gönderilmedi: sunucuyla bağlantı kesildi. Yeniden kurulmaya çalışılıyor.</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>Bağlantı test ediliyor...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>İşleniyor...</translation>
    </message>
</context>
<context>
    <name>CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Şirket logosu</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>OTURUM DURAKLATILDI</translation>
    </message>
</context>
<context>
    <name>ConnectionFailureNotificationDialog</name>
    <message>
        <source>No Proxy</source>
        <translation>Proxy Yok</translation>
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
        <translation>[app_name] bağlanamadı. Lütfen İnternet&apos;e bağlı olduğunuzu doğrulayın.
&lt;br&gt;&lt;br&gt;
Bilgisayarınızda kişisel bir güvenlik duvarı kullanıyorsanız, [app_name] uygulamasının etkin olduğundan ve İnternet&apos;e bağlanmasına izin verildiğinden emin olun.
&lt;br&gt;&lt;br&gt;
[app_name] uygulamasını kişisel güvenlik duvarınızda nasıl etkinleştireceğinize ilişkin talimatlar için şu web sitesini ziyaret edin:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Kişisel bir güvenlik duvarınız yoksa büyük olasılıkla bir kurumsal ağda çalışıyorsunuz ve [app_name] proxy yapılandırmasını otomatik olarak algılayamadı. Bu durumda lütfen proxy bilgilerini el ile girin.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Kurumsal ağınızın proxy bilgilerini bilmiyorsanız lütfen sistem yöneticinize veya BT yardım masanıza başvurun.
&lt;br/&gt;&lt;br/&gt;
Hâlâ bağlanamıyorsanız web sitemizin Destek bölümünde bir çözüm arayın veya [app_name] Destek Ekibine başvurun.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Bu seçenek başarısız oldu. Lütfen başka bir seçenek deneyin.</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Ayarları otomatik olarak algıla</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Otomatik yapılandırma betiği kullan</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Proxy sunucusu kullan</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Proxy Adresi</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxy Bağlantı Noktası</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxy Türü</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Kontrol Çubuğu</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Lütfen adınızı girin.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Bu işlem sesli konferans bilgilerini sizin ve tüm katılımcılar için kapatır. Bu bilgileri daha sonra istediğiniz zaman yeniden açabilirsiniz. Devam etmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Nevaro Sesli Konferans</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Sesli konferansı tüm katılımcılar için bitirmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Nevaro Sesli Konferans</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Dosya Aktarımı</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Bu kullanıcının aktardığı dosyalara her zaman uygula</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Kabul Et</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Reddet</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Dizin seçin</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1, bilgisayarınıza %2 dosya aktarmak istiyor.
Tüm dosyaların toplam boyutu: %3</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Klasör seçildi.</translation>
    </message>
    <message>
        <source>The files cannot be saved in &quot;%1&quot;.
Please choose another folder.</source>
        <translation>Dosyalar “%1” konumuna kaydedilemiyor.
Lütfen başka bir klasör seçin.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> Bu konumda aynı ada sahip dosyalar zaten var. Bunları değiştirmek istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Dosya gönderiliyor: %1  %2%
Toplam ilerleme: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Dosya alınıyor: %1 %2%
Toplam ilerleme: %3%</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 dosyaları reddetti.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Dosya gönderme iptal edildi.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Dosya gönderme tamamlandı.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Dosya alma iptal edildi.</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Dosya alma tamamlandı.</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>Free Hand</source>
        <translation>Serbest Çizim</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Çizgi</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Dikdörtgen</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Dolu dikdörtgen</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elips</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Dolu elips</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Sağ ok</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Sol ok</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Dolu sağ ok</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Dolu sol ok</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Lazer işaretçi</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Beyaz Tahta</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Kalınlık</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Silgi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Katılımcılar</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Tümünü sil</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Tüm kullanıcılar</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Dosyayı Kaydet</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 zaten var.
Değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>Resim %1 olarak kaydedilemedi.</translation>
    </message>
    <message>
        <source>View only: </source>
        <translation>Yalnızca izleme: </translation>
    </message>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Beyaz tahta ekranınızda çizim yapmanızı sağlar.[newline][newline]Normal fare işaretçinize dönmek için ekranın herhangi bir yerine sağ tıklayın.[newline][newline]Diğer katılımcıların da beyaz tahtayı kullanmasına izin verebilirsiniz.[newline][newline]</translation>
    </message>
</context>
<context>
    <name>IBalloonTooltip</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Bu yardım ipucunu göster.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Sunumcu bekleniyor...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Oturuma bağlanılıyor...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Oturuma Katıl</translation>
    </message>
</context>
<context>
    <name>JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Oturuma Katıl</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Bir oturuma katılmak için düzenleyenden 9 haneli oturum kimliğini isteyip buraya girin.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Oturuma Katıl</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Oturum Kimliği</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Adınız</translation>
    </message>
</context>
<context>
    <name>JoinVoiceConferenceDialog</name>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Bir sesli konferansa katılmanız isteniyor. Katılmadan önce lütfen aşağıdaki açılır menülerden mikrofonunuzu ve hoparlörlerinizi ayarlayın. </translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Mikrofon Ses Düzeyi</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Hoparlör Ses Düzeyi</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Mikrofonlar</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Hoparlörler</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Katıl</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Nevaro Sesli Konferans</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Ses aygıtı
 şu anda kullanılamıyor.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Oturumdan çıkmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Oturumu bitirmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
</context>
<context>
    <name>ORVInfoDialog</name>
    <message>
        <source>&lt;b&gt;[app_name]&lt;/b&gt; online meetings</source>
        <translation>&lt;b&gt;[app_name]&lt;/b&gt; çevrimiçi toplantılar</translation>
    </message>
</context>
<context>
    <name>ORVTray</name>
    <message>
        <source>Connection with the server has been lost. Trying to restore it.</source>
        <translation>Sunucuyla bağlantı kesildi. Yeniden kurulmaya çalışılıyor.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Oturumun süresi
bir dakika içinde dolacak.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Oturumun süresi
5 dakika içinde dolacak.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Oturumun süresi
10 dakika içinde dolacak.</translation>
    </message>
    <message>
        <source>The connection with the server has been restored.</source>
        <translation>Sunucuyla bağlantı yeniden kuruldu.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Düzenleyen oturumdan çıkıyor</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Oturumu düzenleyen sizsiniz. Oturumdan çıkarken oturumu tüm katılımcılar için bitirebilir veya düzenleyen rolünü başka birine devredebilirsiniz.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Ne yapmak istiyorsunuz?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Oturuma geri dön.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Oturumu herkes için bitir.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Düzenleyen rolünü devret:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (Sunumcu)</translation>
    </message>
</context>
<context>
    <name>Orv</name>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Proxy kimlik doğrulaması başarısız: Kullanıcı adı veya parola yanlış.</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Kimlik doğrulaması başarısız (kullanıcı adı veya parola yanlış).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Hesap devre dışı.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Aynı anda açık oturum sayısı üst sınırına ulaşıldı.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>Oturum kimliği kullanılamıyor.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Kullandığınız ad çok uzun.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Desteklenmeyen protokol sürümü. Lütfen en son sürümü kullanın.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Oturum henüz başlamadı.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Katılımcı sayısı üst sınırına ulaşıldı.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Oturum kilitlendi.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <translation>&lt;app_name&gt; oturuma yeniden bağlanamıyor. Lütfen İnternet&apos;e bağlı olduğunuzu doğrulayın ve oturuma yeniden katılın.</translation>
    </message>
    <message>
        <source>The server could not understand the request. Please try again.</source>
        <translation>Sunucu isteği anlayamadı. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Invalid session ID. Please check the session ID and try again.</source>
        <translation>Geçersiz oturum kimliği. Lütfen oturum kimliğini kontrol edip yeniden deneyin.</translation>
    </message>
    <message>
        <source>No session can be started right now. Please try again later.</source>
        <translation>Şu anda oturum başlatılamıyor. Lütfen daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>The session has already started.</source>
        <translation>Oturum zaten başladı.</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Bu oturum kaydediliyor</translation>
    </message>
    <message>
        <source>%1 is recording the session</source>
        <translation>%1 oturumu kaydediyor</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Klavye ve farenin uzaktan kontrolü devre dışı.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Katılımcı oturuma katıldı.</translation>
    </message>
    <message>
        <source>%1
has joined the session.</source>
        <translation>%1
oturuma katıldı.</translation>
    </message>
    <message>
        <source>%1
has left the session.</source>
        <translation>%1
oturumdan ayrıldı.</translation>
    </message>
    <message>
        <source>%1
is now the presenter</source>
        <translation>%1
artık sunumcu</translation>
    </message>
    <message>
        <source>%1
is the presenter</source>
        <translation>%1
sunumcu</translation>
    </message>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Oturumun yeni düzenleyeni sizsiniz.</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Düzenleyen</translation>
    </message>
    <message>
        <source>Switching presenter...</source>
        <translation>Sunumcu değiştiriliyor...</translation>
    </message>
    <message>
        <source>%1 refused to become the presenter.</source>
        <translation>%1 sunumcu olmayı reddetti.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Oturum başlatılıyor...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Oturuma katılınıyor...</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Oturum başlatılamıyor.</translation>
    </message>
    <message>
        <source>Unable to connect to the %1 server.</source>
        <translation>%1 sunucusuna bağlanılamıyor.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Oturuma katılınamadı.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Oturuma katılınamadı.
Sunucuyla iletişim kurulamıyor.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Oturum sona erdi.
Sunumcu bağlantınızı kesti.</translation>
    </message>
    <message>
        <source>Session reconnect failed.</source>
        <translation>Oturuma yeniden bağlanılamadı.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Dosya gönder</translation>
    </message>
    <message>
        <source>The session has expired.</source>
        <translation>Oturumun süresi doldu.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Ses Sunucusuna bağlanılamıyor.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Ses aygıtı
 şu anda kullanılamıyor.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Ses Sunucusuna bağlanılıyor ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>Ses Sunucusu kapatıldı!</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Bağlantı algılanıyor...</translation>
    </message>
    <message>
        <source>Waiting up to one minute for the return.</source>
        <translation>Geri dönüş için en fazla bir dakika bekleniyor.</translation>
    </message>
    <message>
        <source>Waiting up to %1 minutes for the return.</source>
        <translation>Geri dönüş için en fazla %1 dakika bekleniyor.</translation>
    </message>
    <message>
        <source>The presenter %1
has lost the connection.</source>
        <translation>Sunumcu %1
bağlantısını kaybetti.</translation>
    </message>
    <message>
        <source>The presenter has lost the connection.
This picture is the last one received.</source>
        <translation>Sunumcunun bağlantısı kesildi.
Bu, alınan son resimdir.</translation>
    </message>
    <message>
        <source>%1
has lost the connection.</source>
        <translation>%1
bağlantısını kaybetti.</translation>
    </message>
    <message>
        <source>%1
is connected again.</source>
        <translation>%1
yeniden bağlandı.</translation>
    </message>
    <message>
        <source>The presenter has left the session.
This picture is the last one received.</source>
        <translation>Sunumcu oturumdan ayrıldı.
Bu, alınan son resimdir.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Katılımcı size uzaktan kontrol vermeyi reddetti.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Katılımcı sunumcu olmayı reddetti.</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Klasöre göz at</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Klavye ve fareyi uzaktan kontrol ediyorsunuz.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Klavye ve farenin uzaktan kontrolü devre dışı bırakıldı.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Klavye ve farenin uzaktan kontrolü reddedildi.</translation>
    </message>
    <message>
        <source>%1 did not hand the presenter role over.</source>
        <translation>%1 sunumcu rolünü devretmedi.</translation>
    </message>
    <message>
        <source>You are the presenter now. The others see nothing yet:
choose what to share in the Back Monitor.</source>
        <translation>Artık sunumcu sizsiniz. Diğerleri henüz bir şey görmüyor:
neyi paylaşacağınızı Kontrol Monitörü&apos;nde seçin.</translation>
    </message>
    <message>
        <source>no X display is set.</source>
        <translation>hiçbir X ekranı ayarlanmamış.</translation>
    </message>
    <message>
        <source>the X display %1 cannot be reached.</source>
        <translation>%1 X ekranına ulaşılamıyor.</translation>
    </message>
    <message>
        <source>this is a Wayland desktop, whose screen the program cannot capture.</source>
        <translation>bu bir Wayland masaüstü; programın ekranını yakalayamadığı bir ortam.</translation>
    </message>
    <message>
        <source>the program runs on the %1 platform, not on X11.</source>
        <translation>program X11&apos;de değil, %1 platformunda çalışıyor.</translation>
    </message>
    <message>
        <source>the X display lacks the %1 extension.</source>
        <translation>X ekranında %1 uzantısı eksik.</translation>
    </message>
    <message>
        <source>the X display&apos;s pixel format (%1) is not supported.</source>
        <translation>X ekranının piksel biçimi (%1) desteklenmiyor.</translation>
    </message>
    <message>
        <source>The session&apos;s rules for which windows may be shared are invalid.
Nothing has been shared, and the session ends.</source>
        <translation>Oturumun hangi pencerelerin paylaşılabileceğine ilişkin kuralları geçersiz.
Hiçbir şey paylaşılmadı ve oturum sona eriyor.</translation>
    </message>
    <message>
        <source>Your screen cannot be shared: %1
The session ends.</source>
        <translation>Ekranınız paylaşılamıyor: %1
Oturum sona eriyor.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Oturum sona erdi.</translation>
    </message>
    <message>
        <source>The participant has left the session.</source>
        <translation>Katılımcı oturumdan ayrıldı.</translation>
    </message>
</context>
<context>
    <name>PanelTitle</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>Daralt</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>Genişlet</translation>
    </message>
</context>
<context>
    <name>ParticipantListWidget</name>
    <message>
        <source>Unmute</source>
        <translation>Sesi aç</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sesi kapat</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Sesi zorla kapat </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Ben hariç herkesin sesini kapat</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>URL gönder</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Rengi değiştir</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>İfade yok</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Katılıyorum</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Katılmıyorum</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Daha hızlı lütfen</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Daha yavaş lütfen</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Memnunum</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Memnun değilim</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Bir sorum var</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Bir şey söylemek istiyorum</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Ses açık</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Ses kapalı</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Konuşuyor</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Zorla sessiz</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Yeni adı girin</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Şu katılımcının bağlantısını kesmek istediğinizden emin misiniz: 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Sunumcu</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Kontrol</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Sunumcu değiştiriliyor...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerPanel</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Profil kaydedildi.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Profil silindi.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Profil kaydedilemiyor.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Profil sunucudan silinemedi.</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>View</source>
        <translation>İzle</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>İzle ve Kontrol Et</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Oturum Başında Belirle</translation>
    </message>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] çok çeşitli amaçlarla kullanılabilir. Profil yöneticisi, [app_name] uygulamasını özelleştirmenizi ve her kullanım amacınız için önceden profil tanımlamanızı sağlar.[newline][newline]Her profil için oturum sırasında hangi özelliklerin kullanılabileceğini belirleyebilir, ekran kalitesi ve uygulama seçimi gibi tercihleri yapılandırabilirsiniz.[newline][newline]Profil oluşturmak için [icon1] simgesine tıklayın, oturum tercihlerini ve özelliklerini seçin ve Kaydet&apos;e tıklayın.</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profil Yöneticisi</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Varsayılan Yap</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Profil Adı</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Özellikler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Resim Kalitesi</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>En iyi hız</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>En iyi kalite</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Uygulama Seçimi</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Yapılandırma</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Sunumcu</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>İzleyici</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>İlk İzleme Yönü</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Profili silmek istediğinizden emin misiniz: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Yeni Uygulamalar</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Masaüstü</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Görev Çubuğu ve Sistem</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Duvar Kağıdı</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Anında ekran oluşturma</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Oturum parolası belirle</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Kaydı otomatik başlat</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dosya Aktarımı</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Beyaz Tahta</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Kayıt</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Bildirimler</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Sohbet</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Katılımcı Listesi</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>İşaretçi</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Bu proxy kimlik doğrulaması gerektiriyor</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Proxy veya İnternet erişiminiz parolayla korunuyor.

Lütfen İnternet&apos;e bağlanırken veya bilgisayarda oturum açarken kullandığınız adı ve parolayı girin.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Proxy Kullanıcı Adı</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Proxy Parolası</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Etki Alanı</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Kullanıcı adı veya parola yanlış.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Kime:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>“[lbl_title]” alanı boş.[n][app_name] işletim sistemi oturum açma adınızı kullanacak.</translation>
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
        <translation>Birleşik Arap Emirlikleri</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afganistan</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Antigua ve Barbuda</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Anguilla</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Arnavutluk</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Ermenistan</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Hollanda Antilleri</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antarktika</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Arjantin</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Amerikan Samoası</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Avusturya</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Avustralya</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbaycan</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosna-Hersek</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbados</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladeş</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belçika</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>Burkina Faso</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgaristan</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bahreyn</translation>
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
        <translation>Bolivya</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brezilya</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Bahamalar</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Butan</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>Bouvet Adası</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botsvana</translation>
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
        <translation>Kanada</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>Cocos (Keeling) Adaları</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Orta Afrika Cumhuriyeti</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Kongo</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>İsviçre</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Côte d’Ivoire</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Cook Adaları</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Şili</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Kamerun</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Çin</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Kolombiya</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Kosta Rika</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Küba</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Cape Verde</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Christmas Adası</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Kıbrıs</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Çekya</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Almanya</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Cibuti</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Danimarka</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominika</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Dominik Cumhuriyeti</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Cezayir</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ekvador</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estonya</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Mısır</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Batı Sahra</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritre</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>İspanya</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Etiyopya</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlandiya</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fiji</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Falkland Adaları</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Mikronezya</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Faroe Adaları</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Fransa</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Birleşik Krallık</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>KİK ülkeleri</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Grenada</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Gürcistan</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Fransız Guyanası</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Gana</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Cebelitarık</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Grönland</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambiya</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Gine</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>Guadeloupe</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Ekvator Ginesi</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Yunanistan</translation>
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
        <translation>Gine-Bissau</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Guyana</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hong Kong</translation>
    </message>
    <message>
        <source>Heard and McDonald Islands</source>
        <translation>Heard Adası ve McDonald Adaları</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Hırvatistan</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Macaristan</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Endonezya</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>İrlanda</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>İsrail</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Hindistan</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Britanya Hint Okyanusu Toprakları</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Irak</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>İran</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>İzlanda</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>İtalya</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaika</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Ürdün</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japonya</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenya</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kırgızistan</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Kamboçya</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Komorlar</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Saint Kitts ve Nevis</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Kuzey Kore</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Güney Kore</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuveyt</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Cayman Adaları</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazakistan</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Lübnan</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Saint Lucia</translation>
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
        <translation>Liberya</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Lesotho</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Litvanya</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Lüksemburg</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Letonya</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libya</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Fas</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monako</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldova</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagaskar</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Marshall Adaları</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Kuzey Makedonya</translation>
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
        <translation>Moğolistan</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Makao</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Kuzey Mariana Adaları</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinik</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Moritanya</translation>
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
        <translation>Maldivler</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malavi</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Meksika</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malezya</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mozambik</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibya</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Yeni Kaledonya</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Nijer</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Norfolk Adası</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Nijerya</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Nikaragua</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Hollanda</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norveç</translation>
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
        <translation>Yeni Zelanda</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Umman</translation>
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
        <translation>Fransız Polinezyası</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua Yeni Gine</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filipinler</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistan</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polonya</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Saint Pierre ve Miquelon</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Pitcairn Adaları</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Porto Riko</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portekiz</translation>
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
        <translation>Katar</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>Reunion</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Romanya</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Rusya</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Ruanda</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Suudi Arabistan</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Solomon Adaları</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seyşeller</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Sudan</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>İsveç</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapur</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Saint Helena</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovenya</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Svalbard ve Jan Mayen</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovakya</translation>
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
        <translation>Somali</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Surinam</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>Sao Tome ve Principe</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>Suriye</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Esvatini</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Turks ve Caicos Adaları</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Çad</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Fransız Güney Toprakları</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Tayland</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tacikistan</translation>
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
        <translation>Türkmenistan</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunus</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Türkiye</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidad ve Tobago</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Tayvan</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzanya</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ukrayna</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Uganda</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Amerika Birleşik Devletleri</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Özbekistan</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>Vatikan</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>Saint Vincent ve Grenadinler</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Britanya Virjin Adaları</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>ABD Virjin Adaları</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Vietnam</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Wallis and Futuna Islands</source>
        <translation>Wallis ve Futuna</translation>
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
        <translation>Güney Afrika</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Zambiya</translation>
    </message>
    <message>
        <source>Zaire</source>
        <translation>Zaire</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Zimbabve</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dosya Aktarımı</translation>
    </message>
    <message>
        <source>ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz</source>
        <translation>ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZQWXaâbcçdefgğhıiîjklmnoöprsştuüûvyzqwx</translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Benim &lt;app_name&gt; oturumuma katılmak için lütfen aşağıdaki bağlantıya tıklayın</translation>
    </message>
    <message>
        <source>Standard Profile</source>
        <translation>Standart Profil</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Sohbet</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Sohbet için tıklayın</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Uzak Klavye</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Oturum Araç Çubuğu</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrol Monitörü</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profil Yöneticisi</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Sesli Konferans</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>Görüntülü Konferans</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>Telefon konferansına katılmak için aşağıdaki telefon numaralarından birini arayın ve istendiğinde şu erişim kodunu girin:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>Diğer arama numaralarını ve sesli konferans hizmeti hakkında daha fazla bilgiyi şurada bulabilirsiniz: </translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Bir &lt;app_name&gt; oturumuna davet edildiniz.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Konu: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Tarih ve Saat: &lt;day&gt;.&lt;month&gt;.&lt;year&gt;, &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Süre: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>Katılımcılar için hızlı başvuru kılavuzunu indirmek üzere aşağıdaki bağlantıya tıklayın:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>&lt;app_name&gt; hakkında daha fazla bilgi: &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Yukarıdaki bağlantı çalışmazsa bir oturuma şu adımlarla da katılabilirsiniz:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. &lt;url_session_login&gt; adresine gidin</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Oturum kimliğini girin: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Adınızı girin</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. “Oturuma Katıl” düğmesine tıklayın</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Oturum parolasını girin: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. “Oturuma Katıl” düğmesine tıklayın&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Ülkenizi seçin</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Uzaktan Kontrol İsteği</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Klavye ve fare kontrolünü şu kişiye vermek istiyor musunuz:</translation>
    </message>
    <message>
        <source>[participant_name]?</source>
        <translation>[participant_name]?</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Evet, uzaktan kontrol ver</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Klavye ve fare kontrolünü geri almak için Ctrl+F12 tuşlarına basın.</translation>
    </message>
</context>
<context>
    <name>RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <translation>Bir Linux bilgisayarı uzaktan kontrol ediyorsunuz. Uzak klavye tuş bileşimleri Linux için henüz desteklenmiyor.[newline][newline]</translation>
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
        <translation>yok</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Uzak Klavye Tuş Bileşimleri</translation>
    </message>
</context>
<context>
    <name>SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Başlat</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Hesap Sahibi:</translation>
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
        <translation>Bugünün Planlanmış Oturumları</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Planlayıcı</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Konu</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Saat Dilimi</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Yineleme</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Adınız</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Oturum Parolası</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Telefon konferansı bilgilerini ekle</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Hatırlat</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>bir kez</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>günlük</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>haftalık</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Geçersiz e-posta adresi.</translation>
    </message>
    <message>
        <source>min</source>
        <translation>dk</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>saat</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>saat</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>Planlayıcı bağlantı kuramadı.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Kullanıcı adı veya parola yanlış.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Planlayıcı</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Bağlanılıyor...</translation>
    </message>
</context>
<context>
    <name>SchedulerPanel</name>
    <message>
        <source>Scheduler</source>
        <translation>Planlayıcı</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>Pazartesi Salı Çarşamba Perşembe Cuma Cumartesi Pazar</translation>
    </message>
    <message>
        <source>min</source>
        <translation>dk</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>saat</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>saat</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>günlük</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Planlanmış oturum sınırına ulaştınız.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Oturum planlanamıyor. Sunucu hatası.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Oturum silindiği için güncelleme başarısız oldu.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Oturum planlanamıyor. Bu oturum zaten planlanmış.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Oturum şu anda sürdüğü için güncelleme başarısız oldu.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Oturum şu anda sürdüğü için silme başarısız oldu.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Sunucuyla iletişim kurulamıyor.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Bu planlanmış oturumu silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Bir [app_name] oturumuna davet edildiniz</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Oturum Kimliği</translation>
    </message>
    <message>
        <source>(Find the complete conference information in the description field)</source>
        <translation>(Konferans bilgilerinin tamamı açıklama alanında)</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>Planlayıcı, yaklaşan veya yinelenen bir oturumu düzenlemenizi ve ayrıntıları katılımcılara önceden göndermenizi sağlar.[newline][newline]Bir oturum planlamak için [icon1] simgesine tıklayın, gerekli bilgileri doldurun ve Kaydet&apos;e tıklayın. Katılımcıları davet etmek için [icon2] simgesine tıklayın.[newline][newline]Planlanmış bir oturumu başlatmak için ilgili oturuma çift tıklayın.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>Daveti Gönder/Kopyala</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Email Invitation</source>
        <translation>E-postayla Davet Et</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Daveti Kopyala</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Takvime Ekle</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planlayıcı</translation>
    </message>
</context>
<context>
    <name>SessionDialogs</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Oturumdan çıkmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>%1 asks to present. Do you want to hand the presenter role over?</source>
        <translation>%1 sunum yapmak istiyor. Sunumcu rolünü devretmek istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Oturum sona erdi</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Oturum sona erdi.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>Lütfen bir oturum kimliği girin.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Lütfen 9 haneli bir oturum kimliği girin.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
</context>
<context>
    <name>SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Katılımcı Listesi</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>&lt;app_name&gt; oturumuma katılın</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Konuklarınıza oturum açma URL&apos;sine gidip 9 haneli oturum kimliğini girmelerini söyleyin veya katılımcıları davet etmek için aşağıdaki simgeye tıklayın:[newline][icon1].[newline][newline]Sunumcuyu değiştirmek için açılır menüye tıklayıp yeni sunumcuyu seçin. Uzaktan kontrole izin vermek için açılır menüye tıklayıp klavyenizi ve farenizi kontrol edebilecek katılımcıyı seçin.[newline][newline]Oturum kontrol çubuğu oturumu duraklatmanızı, kaydetmenizi ve kilitlemenizi sağlar.[newline][newline]Ana menü çubuğu beyaz tahta, sohbet ve dosya aktarımı gibi ek özellikleri kullanmanızı sağlar.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Katılımcı Listesi</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Oturum</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Oturum Açma</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Hesap Sahibi:</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>İlk katılımcının katılması için kalan süre.</translation>
    </message>
    <message>
        <source>Invite participants</source>
        <translation>Katılımcıları davet et</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Oturum Bilgilerini E-postayla Gönder</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Oturum Bilgilerini Kopyala</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Oturum Kimliğini Kopyala</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Bu oturum parolayla korunuyor.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Lütfen oturum parolasını girin.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Oturum Kimliği</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Oturuma Katıl</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Yapılandırma</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Paneli her zaman üstte göster</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Yardım ipuçlarını göster</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Bağlantı günlüğü oluştur</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] sürüm [version]</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>Features</source>
        <translation>Özellikler</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Sunumcu</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>İzleyici</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] sürüm [version]</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Resim Kalitesi</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>En iyi hız</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>En iyi kalite</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Yapılandırma</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Paneli her zaman üstte göster</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Anında ekran oluşturma</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Yardım ipuçlarını göster</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Bağlantı günlüğü oluştur</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Ölçek</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ayarla</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dosya Aktarımı</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Beyaz Tahta</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Kayıt</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Bildirimler</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Sohbet</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Katılımcı Listesi</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>İşaretçi</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Ekran Paylaşımını Sürdür</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Ekran Paylaşımını Duraklat</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Kaydı Durdur</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Kaydı Başlat</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Oturumun Kilidini Aç</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Oturumu Kilitle</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Yakınlaştırma Açık</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Yakınlaştırma Kapalı</translation>
    </message>
    <message>
        <source>Annotation Tool</source>
        <translation>Açıklama Aracı</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Oturum oluşturma izniniz yok.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>&lt;app_name&gt; sunucusuna bağlanılamıyor.</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>Önceki oturum hâlâ bağlı.</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Oturuma katılınıyor...</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Oturum başlatılıyor...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Fatal</source>
        <translation>Ölümcül</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritik</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Hata ayıklama</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Develop</source>
        <translation>Ayrıntı</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Proxy Yok</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Otomatik algıla</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Proxy sunucusu kullan</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] sürüm [version]</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Yapılandırma</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Paneli her zaman üstte göster</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Yardım ipuçlarını göster</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Bağlantı günlüğü oluştur</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Ölçek</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>Günlük Düzeyi</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Duraklatma Metni</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Kayıt Konumu</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Kaydedilen oturumların nereye kaydedileceğini seçin</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Proxy Bilgileri</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Proxy Adresi</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxy Bağlantı Noktası</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxy Türü</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>Bu adreste proxy sunucusu bulunamadı</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
</context>
<context>
    <name>SharingPreviewWidget</name>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrol Monitörü</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>Bu parola yanlış.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Lütfen parolanızı kontrol edin.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Oturum başlatılamadı.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Bu kullanıcı adı yanlış.</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Oturumu Başlat</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Parolanızı unuttuysanız buraya tıklayın.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Parolanızı mı unuttunuz?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Adınız</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>StartSessionInstantSessionsWidget</name>
    <message>
        <source>To start a session, select your preferred type of session from the drop-down menu, and then click on the &quot;Start Session&quot; button.</source>
        <translation>Bir oturum başlatmak için açılır menüden istediğiniz oturum türünü seçin ve ardından “Başlat” düğmesine tıklayın.</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Oturumu Başlat</translation>
    </message>
</context>
<context>
    <name>StartSessionPanel</name>
    <message>
        <source>Start Session</source>
        <translation>Oturumu Başlat</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Oturumu Başlat</translation>
    </message>
    <message>
        <source>Set Session Password</source>
        <translation>Oturum Parolası Belirle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>StartSessionStartingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Oturumu Başlat</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Oturum başlatılıyor...</translation>
    </message>
</context>
<context>
    <name>StartSessionViewingDirectionWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Oturumu Başlat</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>İzleme Yönü</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>View</source>
        <translation>İzle</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>İzle ve Kontrol Et</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>TelcoSessionToolsWidget</name>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the * key.</source>
        <translation>Telefon konferansına katılmak için bulunduğunuz ülkenin numarasını arayın ve erişim kodunu, ardından * tuşunu girin.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>Telefon konferansına katılmak için bulunduğunuz ülkenin numarasını arayın ve erişim kodunu, ardından # tuşunu girin.</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Konferansı Bitir</translation>
    </message>
    <message>
        <source>Dial-in Number</source>
        <translation>Arama Numarası</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Erişim Kodu</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>İşlev Tuşları</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Tüm Katılımcıların Sesini Kapat/Aç</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Kendi Sesimi Kapat/Aç</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Sesli Konferansı Kilitle/Kilidi Aç</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Sesli Konferans</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Konferans talimatları için tıklayın</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Yazı Tipleri</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Kalın</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;İtalik</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Altı Çizili</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Sunumcu Değişikliğini İptal Et</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Oturumu Başlat</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Oturuma Katıl</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planlayıcı</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profil Yöneticisi</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Hesap Bilgileri</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrol Monitörü</translation>
    </message>
    <message>
        <source>Viewing window to front</source>
        <translation>İzleme penceresini öne getir</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Katılımcı Listesi</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Beyaz Tahta</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Sesli Konferans</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>Görüntülü Konferans</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Sohbet</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dosya Aktarımı</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Ekran Paylaşımını Duraklat</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Kayıt</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Oturumu Kilitle</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Oturumu Bitir</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Oturumdan Çık</translation>
    </message>
    <message>
        <source>View only: %1</source>
        <translation>Yalnızca izleme: %1</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Sunumcuyu Değiştir</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Kontrolü Ver</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Devre dışı bırak (Ctrl+F12)</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«izleyici yok»</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Klavye ve farenin uzaktan kontrolü devre dışı.</translation>
    </message>
    <message>
        <source>%1
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>%1
uzaktan kontrole sahip.
Klavye ve fare kontrolünü geri almak için Ctrl + F12 tuşlarına basın.</translation>
    </message>
    <message>
        <source>%1 is reconnecting.</source>
        <translation>%1 yeniden bağlanıyor.</translation>
    </message>
    <message>
        <source>%1 is joining a session.</source>
        <translation>%1 bir oturuma katılıyor.</translation>
    </message>
    <message>
        <source>%1 is creating a session.</source>
        <translation>%1 bir oturum oluşturuyor.</translation>
    </message>
    <message>
        <source>Password: %1</source>
        <translation>Parola: %1</translation>
    </message>
    <message>
        <source>Session ID: %1 %2
Participants: %3</source>
        <translation>Oturum Kimliği: %1 %2
Katılımcılar: %3</translation>
    </message>
    <message>
        <source>Presenter Name: %1
Your Name: %2
Session ID: %3</source>
        <translation>Sunumcu Adı: %1
Adınız: %2
Oturum Kimliği: %3</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by %1.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Klavye ve fare %1 tarafından uzaktan kontrol ediliyor.
Klavye ve fare kontrolünü geri almak için Ctrl + F12 tuşlarına basın.</translation>
    </message>
    <message>
        <source>Switching presenter to %1.</source>
        <translation>Sunumcu %1 olarak değiştiriliyor.</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Sunumcu size aşağıdaki bağlantıyı gönderdi.
Bu bağlantıyı tarayıcınızda açmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
</context>
<context>
    <name>ViewerTextEdit</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>WaitingDialogClass</name>
    <message>
        <source>Testing connection...</source>
        <translation>Bağlantı test ediliyor...</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Please wait.</source>
        <translation>Lütfen bekleyin.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Oturum henüz başlamadı.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Düzenleyen oturumu başlattığında
otomatik olarak bağlanacaksınız.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Telefon Konferansı Bilgileri</translation>
    </message>
    <message>
        <source>min</source>
        <translation>dk</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>saat</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>saat</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Konu:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Düzenleyen:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Katılımcı:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Başlangıç:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Saat Dilimi:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Süre:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>Oturum Kimliği:</translation>
    </message>
</context>
<context>
    <name>WhiteboardPanel</name>
    <message>
        <source>Whiteboard</source>
        <translation>Beyaz Tahta</translation>
    </message>
</context>
<context>
    <name>controller::SharingSelection</name>
    <message>
        <source>The presenter is not sharing anything at the moment.</source>
        <translation>Sunumcu şu anda hiçbir şey paylaşmıyor.</translation>
    </message>
</context>
<context>
    <name>session::view::FullScreenHeader</name>
    <message>
        <source>Actual size</source>
        <translation>Gerçek boyut</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Ekrana sığdır</translation>
    </message>
    <message>
        <source>Show the presenter&apos;s screen pixel for pixel</source>
        <translation>Sunumcunun ekranını piksel piksel göster</translation>
    </message>
    <message>
        <source>Fit the presenter&apos;s screen to your screen</source>
        <translation>Sunumcunun ekranını ekranınıza sığdır</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>Tam ekrandan çık</translation>
    </message>
</context>
<context>
    <name>session::view::ViewerDlg</name>
    <message>
        <source>Nevaro - Presenter&apos;s screen</source>
        <translation>Nevaro - Sunumcunun ekranı</translation>
    </message>
    <message>
        <source>Presenter&apos;s screen</source>
        <translation>Sunumcunun ekranı</translation>
    </message>
    <message>
        <source>The presenter has paused the screen sharing.</source>
        <translation>Sunumcu ekran paylaşımını duraklattı.</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Pencereye sığdır</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>Send files to the presenter...</source>
        <translation>Sunumcuya dosya gönder...</translation>
    </message>
    <message>
        <source>Show the session panel</source>
        <translation>Oturum panelini göster</translation>
    </message>
    <message>
        <source>The connection with the server has been lost.
Trying to restore it.</source>
        <translation>Sunucuyla bağlantı kesildi.
Yeniden kurulmaya çalışılıyor.</translation>
    </message>
</context>
<context>
    <name>session::view::file::FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Katılımcılara dosya aktarmak için “Ekle” düğmesine tıklayın, aktarmak istediğiniz dosyaları ve alıcıları seçin, ardından “Gönder”e tıklayın.[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dosyalar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Alıcılar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dosya Aktarımı</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Dosya seçin</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tüm Dosyalar (*)</translation>
    </message>
</context>
<context>
    <name>session::view::selector::SingleWindowSelector</name>
    <message>
        <source>Stop Sharing</source>
        <translation>Paylaşımı Durdur</translation>
    </message>
    <message>
        <source>Share My Screen</source>
        <translation>Ekranımı Paylaş</translation>
    </message>
</context>
<context>
    <name>video::ApplicationVideo</name>
    <message>
        <source>Processing...</source>
        <translation>İşleniyor...</translation>
    </message>
    <message>
        <source>The connection was refused by the peer. Make sure the fortune server is running, and check that the host name and port settings are correct.</source>
        <translation>Bağlantı karşı taraf tarafından reddedildi. Sunucunun çalıştığından emin olun ve ana bilgisayar adı ile bağlantı noktası ayarlarını kontrol edin.</translation>
    </message>
    <message>
        <source>The following error occurred: %1.</source>
        <translation>Şu hata oluştu: %1.</translation>
    </message>
</context>
</TS>
