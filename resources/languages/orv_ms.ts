<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
<context>
    <name>AccountInformationPanel</name>
    <message>
        <source>Account Information</source>
        <translation>Maklumat Akaun</translation>
    </message>
</context>
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>Account Information</source>
        <translation>Maklumat Akaun</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nama pengguna</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata sandi</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Nama anda</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Terlupa kata laluan?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Simpan nama pengguna dan kata laluan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Nama pengguna atau kata laluan salah.</translation>
    </message>
    <message>
        <source>Enter the username and password of your [app_name] account to start sessions with your own profiles.[newline][newline]To join a session, you do not need an account.</source>
        <translation>Masukkan nama pengguna dan kata sandi akaun [app_name] anda untuk memulakan sesi dengan profil anda sendiri.[newline][newline]Anda tidak memerlukan akaun untuk menyertai sesi.</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Keluar...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWindowWidget</name>
    <message>
        <source>With the application sharing feature, you can select an application that is shown to your participants.[newline][newline]Simply select a specific application window via the drop-down-menu.[newline][newline]The preview window will show exactly what your participants will see.[newline][newline]</source>
        <translation>Dengan ciri perkongsian aplikasi, anda boleh memilih aplikasi yang dipaparkan kepada peserta.[newline][newline]Hanya pilih tetingkap aplikasi daripada menu lungsur.[newline][newline]Tetingkap pratonton memaparkan tepat apa yang akan dilihat peserta.[newline][newline]</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window or your screen above.</source>
        <translation>Tiada apa-apa yang dikongsi. Pilih tetingkap atau skrin anda di atas.</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window above.</source>
        <translation>Tiada apa-apa yang dikongsi. Pilih tetingkap di atas.</translation>
    </message>
</context>
<context>
    <name>AudioFAQDialog</name>
    <message>
        <source>Unable to connect to the Nevaro Audio Server.</source>
        <translation>Tidak dapat bersambung ke Pelayan Audio Nevaro.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Sila cuba menyertai semula persidangan suara dengan mengklik &quot;Cuba lagi&quot;.</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Jika masalah berlanjut, lawati </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>halaman FAQ</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> kami untuk maklumat lebih lanjut tentang persidangan suara, atau hubungi Pasukan Sokongan kami.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Cuba lagi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Persidangan Suara Nevaro</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice Conferencing</source>
        <translation>Persidangan Suara</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Volume Mikrofon</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Volume Pembesar Suara</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Kualiti Audio</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Tamatkan Persidangan</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Pembesar Suara</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Tiada mikrofon aktif</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Tiada pembesar suara aktif</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Persidangan Suara</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Peranti audio
 saat ini tidak tersedia.</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>Untuk menyertai persidangan suara, pastikan komputer anda mempunyai pembesar suara.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>Untuk memulakan persidangan suara, pastikan komputer anda mempunyai pembesar suara dan mikrofon.</translation>
    </message>
    <message>
        <source>Select conference mode:</source>
        <translation>Pilih mode persidangan:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Mikrofon dan Pembesar Suara</translation>
    </message>
    <message>
        <source> (VoIP)</source>
        <translation> (VoIP)</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Persidangan Suara</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Sertai Persidangan</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Mula Persidangan</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>Peranti audio yang dipilih
 saat ini tidak tersedia.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Peranti audio
 saat ini tidak tersedia.</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Masalah audio:
 Mikrofon atau pembesar suara tidak dikesan.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Masalah audio:
 Pembesar Suara tidak dikesan.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Kepekaan Mikrofon</translation>
    </message>
    <message>
        <source>Positive sensitivity values allow you to speak softer into the microphone although background noises are more likely to be heard.

Negative sensitivity values will filter out background noises but may also require you to speak louder.</source>
        <translation>Nilai kepekaan positif membolehkan anda berbicara lebih pelan ke mikrofon, tetapi suara latar lebih mungkin terdengar.

Nilai kepekaan negatif menyaring suara latar, tetapi anda mungkin perlu berbicara lebih keras.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Pengurangan Hingar</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Penghapusan Gema</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Simpan sebagai lalai</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Tetapan Audio Lanjutan</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Peranti audio
 saat ini tidak tersedia.</translation>
    </message>
</context>
<context>
    <name>AutoUpdate</name>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Versi baharu tersedia! Versi ini mengandungi ciri baharu penting yang memerlukan kemas kini.
[app_name] akan keluar jika anda membatalkan kemas kini.</translation>
    </message>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Versi baharu tersedia!
Ingin mengemas kini sekarang?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Tiada versi baharu.</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Permintaan Tukar Penyampai</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Anda diminta menjadi penyampai 
dan membenarkan kawalan jauh. Terima?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Anda diminta menjadi penyampai.
Terima?</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Sebelum menerima dengan mengklik &quot;Ya&quot;, tutup semua tetingkap rahasia.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Tidak</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor Kontrol</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Sembang Kumpulan</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Sembang</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Ke:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Hantar</translation>
    </message>
    <message>
        <source>Not sent: the connection with the server is lost. Trying to restore it.</source>
        <translation>Tidak dihantar: sambungan ke pelayan terputus. Mencuba memulihkannya.</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>Menguji sambungan...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Memproses...</translation>
    </message>
</context>
<context>
    <name>CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Logo syarikat</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>SESI DIJEDA</translation>
    </message>
</context>
<context>
    <name>ConnectionFailureNotificationDialog</name>
    <message>
        <source>No Proxy</source>
        <translation>Tanpa Proksi</translation>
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
        <translation>[app_name] tidak dapat bersambung. Pastikan anda bersambung ke Internet.
&lt;br&gt;&lt;br&gt;
Jika anda menggunakan tembok api peribadi di komputer, pastikan [app_name] dibenarkan untuk bersambung ke Internet.
&lt;br&gt;&lt;br&gt;
Untuk arahan membenarkan [app_name] di tembok api peribadi anda, lawati laman web berikut:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Jika anda tidak mempunyai tembok api peribadi, kemungkinan anda bekerja di rangkaian syarikat dan [app_name] tidak dapat mengesan konfigurasi proksi secara automatik. Dalam hal ini, masukkan maklumat proksi secara manual.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Jika anda tidak mengetahui maklumat proksi rangkaian syarikat anda, hubungi administrator sistem atau helpdesk TI.
&lt;br/&gt;&lt;br/&gt;
Jika masih tidak dapat bersambung, cari solusi di bagian Sokongan di laman web kami atau hubungi Pasukan Sokongan [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Pilihan ini gagal. Sila cuba pilihan lain.</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Kesan tetapan secara automatik</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Gunakan skrip konfigurasi automatik</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Gunakan pelayan proksi</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Alamat</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Alamat Proksi</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port Proksi</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Jenis Proksi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Bar Kontrol</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Masukkan nama anda.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Tindakan ini akan menutup maklumat persidangan suara untuk anda dan semua peserta. Anda boleh membukanya semula bila-bila masa. Pasti mahu meneruskan?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Tidak</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Persidangan Suara Nevaro</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Pasti mahu menamatkan persidangan suara untuk semua peserta?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Tidak</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Persidangan Suara Nevaro</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Pemindahan Fail</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Selalu terapkan untuk fail dari pengguna ini</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Terima</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Tolak</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Pilih direktori</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 mahu memindahkan %2 fail ke komputer anda.
Ukuran total semua fail ialah %3</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Folder dipilih.</translation>
    </message>
    <message>
        <source>The files cannot be saved in &quot;%1&quot;.
Please choose another folder.</source>
        <translation>Fail tidak dapat disimpan di &quot;%1&quot;.
Silakan pilih folder lain.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> Fail dengan nama yang sama sudah ada di lokasi ini. Mahu menggantikannya?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Menghantar fail: %1  %2%
Kemajuan total: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Menerima fail: %1 %2%
Kemajuan total: %3%</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 menolak fail tersebut.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Penghantaran fail dibatalkan.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Penghantaran fail selesai.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Penerimaan fail dibatalkan.</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Penerimaan fail selesai.</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>Free Hand</source>
        <translation>Lukisan Bebas</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Garis</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Segi empat tepat</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Segi empat tepat terisi</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elips</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Elips terisi</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Panah kanan</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Panah kiri</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Panah kanan terisi</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Panah kiri terisi</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Penuding laser</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Papan Putih</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Alat</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Warna</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Ketebalan</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teks</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Pemadam</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Peserta</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Padam semua</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Semua pengguna</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Simpan Fail</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 sudah ada.
Ingin menggantikannya?</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>Imej tidak dapat disimpan sebagai %1.</translation>
    </message>
    <message>
        <source>View only: </source>
        <translation>Lihat sahaja: </translation>
    </message>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Papan tulis membolehkan anda menggambar di skrin.[newline][newline]Klik kanan di mana saja di skrin untuk semula ke penuding tetikus biasa.[newline][newline]Anda juga dapat membenarkan peserta lain menggunakan papan putih.[newline][newline]</translation>
    </message>
</context>
<context>
    <name>IBalloonTooltip</name>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Paparkan tip bantuan ini.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Menunggu penyampai...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Menyambung ke sesi...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Sertai Sesi</translation>
    </message>
</context>
<context>
    <name>JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Sertai Sesi</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Untuk menyertai sesi, minta ID sesi 9 digit kepada penganjur dan masukkan di sini.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Sertai Sesi</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID Sesi</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Nama anda</translation>
    </message>
</context>
<context>
    <name>JoinVoiceConferenceDialog</name>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Anda diminta menyertai persidangan suara. Sebelum menyertai, atur mikrofon dan pembesar suara melalui menu lungsur di bawah. </translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Volume Mikrofon</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Volume Pembesar Suara</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Pembesar Suara</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Sertai</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Persidangan Suara Nevaro</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Peranti audio
 saat ini tidak tersedia.</translation>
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
        <translation>Pasti mahu keluar dari sesi?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Pasti mahu menamatkan sesi?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Tidak</translation>
    </message>
</context>
<context>
    <name>ORVInfoDialog</name>
    <message>
        <source>&lt;b&gt;[app_name]&lt;/b&gt; online meetings</source>
        <translation>Mesyuarat dalam talian &lt;b&gt;[app_name]&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ORVTray</name>
    <message>
        <source>Connection with the server has been lost. Trying to restore it.</source>
        <translation>Sambungan ke pelayan terputus. Mencoba memulihkannya.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Sesi akan tamat dalam
satu menit.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Sesi akan tamat dalam
5 menit.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Sesi akan tamat dalam
10 menit.</translation>
    </message>
    <message>
        <source>The connection with the server has been restored.</source>
        <translation>Sambungan ke pelayan telah pulih.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Penganjur keluar dari sesi</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Anda ialah penganjur sesi. Saat keluar, anda boleh menamatkan sesi untuk semua peserta atau menyerahkan peranan penganjur kepada orang lain.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Apa yang mahu anda lakukan?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Kembali ke sesi.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Tamatkan sesi untuk semua.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Serahkan peranan penganjur ke</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (Penyampai)</translation>
    </message>
</context>
<context>
    <name>Orv</name>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Autentikasi proksi gagal: Nama pengguna atau kata laluan salah.</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Autentikasi gagal (nama pengguna atau kata laluan salah).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Akaun dinyahaktifkan.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Jumlah maksimum sesi serentak telah tercapai.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>ID sesi tidak tersedia.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Nama yang anda gunakan terlalu panjang.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Versi protokol tidak disokong. Gunakan versi terbaru.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Sesi belum dimulakan.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Jumlah maksimum peserta telah tercapai.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Sesi telah dikunci.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <translation>&lt;app_name&gt; tidak dapat bersambung semula ke sesi. Pastikan anda bersambung ke Internet dan menyertai semula sesi.</translation>
    </message>
    <message>
        <source>The server could not understand the request. Please try again.</source>
        <translation>Pelayan tidak memahami permintaan. Sila cuba lagi.</translation>
    </message>
    <message>
        <source>Invalid session ID. Please check the session ID and try again.</source>
        <translation>ID sesi tidak sah. Semak ID sesi dan cuba lagi.</translation>
    </message>
    <message>
        <source>No session can be started right now. Please try again later.</source>
        <translation>Tiada sesi yang boleh dimulakan saat ini. Sila cuba lagi nanti.</translation>
    </message>
    <message>
        <source>The session has already started.</source>
        <translation>Sesi sudah dimulakan.</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Sesi ini sedang dirakam</translation>
    </message>
    <message>
        <source>%1 is recording the session</source>
        <translation>%1 sedang merakam sesi</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Kawalan jauh papan kekunci dan tetikus dinyahaktifkan.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Peserta telah menyertai sesi.</translation>
    </message>
    <message>
        <source>%1
has joined the session.</source>
        <translation>%1
telah menyertai sesi.</translation>
    </message>
    <message>
        <source>%1
has left the session.</source>
        <translation>%1
telah keluar dari sesi.</translation>
    </message>
    <message>
        <source>%1
is now the presenter</source>
        <translation>%1
sekarang menjadi penyampai</translation>
    </message>
    <message>
        <source>%1
is the presenter</source>
        <translation>%1
adalah penyampai</translation>
    </message>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Anda ialah penganjur sesi yang baharu.</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Penganjur</translation>
    </message>
    <message>
        <source>Switching presenter...</source>
        <translation>Menukar penyampai...</translation>
    </message>
    <message>
        <source>%1 refused to become the presenter.</source>
        <translation>%1 menolak menjadi penyampai.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Memulakan sesi...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Bergabung ke sesi...</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Tidak dapat memulakan sesi.</translation>
    </message>
    <message>
        <source>Unable to connect to the %1 server.</source>
        <translation>Tidak dapat bersambung ke pelayan %1.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Gagal menyertai sesi.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Gagal menyertai sesi.
Tidak dapat berkomunikasi dengan pelayan.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Sesi tamat.
Presenter telah memutuskan sambungan anda.</translation>
    </message>
    <message>
        <source>Session reconnect failed.</source>
        <translation>Gagal bersambung semula ke sesi.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Hantar fail</translation>
    </message>
    <message>
        <source>The session has expired.</source>
        <translation>Sesi telah tamat tempoh.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Tidak dapat bersambung ke Pelayan Audio.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Peranti audio
 saat ini tidak tersedia.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Menyambung ke Pelayan Audio ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>Pelayan Audio dimatikan!</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Mengesan sambungan...</translation>
    </message>
    <message>
        <source>Waiting up to one minute for the return.</source>
        <translation>Menunggu semula hingga satu menit.</translation>
    </message>
    <message>
        <source>Waiting up to %1 minutes for the return.</source>
        <translation>Menunggu semula hingga %1 menit.</translation>
    </message>
    <message>
        <source>The presenter %1
has lost the connection.</source>
        <translation>Penyampai %1
kehilangan sambungan.</translation>
    </message>
    <message>
        <source>The presenter has lost the connection.
This picture is the last one received.</source>
        <translation>Penyampai terputus sambungan.
Gambar ini ialah yang terakhir diterima.</translation>
    </message>
    <message>
        <source>%1
has lost the connection.</source>
        <translation>%1
kehilangan sambungan.</translation>
    </message>
    <message>
        <source>%1
is connected again.</source>
        <translation>%1
terhubung semula.</translation>
    </message>
    <message>
        <source>The presenter has left the session.
This picture is the last one received.</source>
        <translation>Penyampai telah keluar dari sesi.
Gambar ini ialah yang terakhir diterima.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Peserta menolak memberi anda kawalan jauh.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Peserta menolak menjadi penyampai.</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Telusuri folder</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Anda memegang kawalan jauh papan kekunci dan tetikus.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Kawalan jauh papan kekunci dan tetikus telah dinyahaktifkan.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Kawalan jauh papan kekunci dan tetikus ditolak.</translation>
    </message>
    <message>
        <source>%1 did not hand the presenter role over.</source>
        <translation>%1 tidak menyerahkan peranan penyampai.</translation>
    </message>
    <message>
        <source>You are the presenter now. The others see nothing yet:
choose what to share in the Back Monitor.</source>
        <translation>Anda penyampai sekarang. Peserta lain belum melihat apa-apa:
pilih perkara yang hendak dikongsi dalam Monitor Kontrol.</translation>
    </message>
    <message>
        <source>no X display is set.</source>
        <translation>tiada paparan X ditetapkan.</translation>
    </message>
    <message>
        <source>the X display %1 cannot be reached.</source>
        <translation>paparan X %1 tidak dapat dicapai.</translation>
    </message>
    <message>
        <source>this is a Wayland desktop, whose screen the program cannot capture.</source>
        <translation>ini desktop Wayland, yang skrinnya tidak dapat ditangkap oleh program.</translation>
    </message>
    <message>
        <source>the program runs on the %1 platform, not on X11.</source>
        <translation>program berjalan pada platform %1, bukan pada X11.</translation>
    </message>
    <message>
        <source>the X display lacks the %1 extension.</source>
        <translation>paparan X tidak mempunyai sambungan %1.</translation>
    </message>
    <message>
        <source>the X display&apos;s pixel format (%1) is not supported.</source>
        <translation>format piksel paparan X (%1) tidak disokong.</translation>
    </message>
    <message>
        <source>The session&apos;s rules for which windows may be shared are invalid.
Nothing has been shared, and the session ends.</source>
        <translation>Peraturan sesi tentang tetingkap yang boleh dikongsi tidak sah.
Tiada apa-apa yang dikongsi, dan sesi tamat.</translation>
    </message>
    <message>
        <source>Your screen cannot be shared: %1
The session ends.</source>
        <translation>Skrin anda tidak dapat dikongsi: %1
Sesi tamat.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Sesi telah tamat.</translation>
    </message>
    <message>
        <source>The participant has left the session.</source>
        <translation>Peserta telah meninggalkan sesi.</translation>
    </message>
</context>
<context>
    <name>PanelTitle</name>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>Ciutkan</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>Bentangkan</translation>
    </message>
</context>
<context>
    <name>ParticipantListWidget</name>
    <message>
        <source>Unmute</source>
        <translation>Nyahsenyap</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Senyapkan</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Paksa senyap </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Senyapkan semua kecuali saya</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Namakan semula</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Putuskan</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Hantar URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Tukar warna</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Tanpa emotikon</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Saya setuju</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Saya tidak setuju</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Lebih cepat, tolong</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Lebih lambat, tolong</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Saya berpuas hati</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Saya tidak berpuas hati</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Saya ada pertanyaan</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Saya mahu menyampaikan sesuatu</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Tiada</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Bersuara</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Disenyapkan</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Berbicara</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Dipaksa senyap</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Masukkan nama baharu</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Pasti mahu memutuskan sambungan 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Penyampai</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Kawalan</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Menukar penyampai...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerPanel</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Profil berhasil disimpan.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Profil berhasil dipadam.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Tidak dapat menyimpan profil.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Profil tidak dapat dipadam dari pelayan.</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>Show</source>
        <translation>Paparkan</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Lihat</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Lihat dan Kawal</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Tentukan saat Sesi Dimulai</translation>
    </message>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] boleh digunakan untuk pelbagai keperluan. Pengurus profil membolehkan anda menyesuaikan [app_name] dan menyediakan profil untuk setiap keperluan.[newline][newline]Untuk setiap profil, anda boleh menentukan ciri yang tersedia semasa sesi dan menetapkan keutamaan seperti kualiti skrin dan pemilihan aplikasi.[newline][newline]Untuk membuat profil, klik [icon1], pilih keutamaan dan ciri sesi, kemudian klik Simpan.</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Pengurus Profil</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Baru</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Padam</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Jadikan Lalai</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Nama Profil</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Keutamaan</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Ciri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Kualiti Imej</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Kelajuan terbaik</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Kualiti terbaik</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Pemilihan Aplikasi</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurasi</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Penyampai</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Penonton</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Arah Paparan Awal</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Pasti mahu menghapus profil: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Aplikasi Baru</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Bar Tugas dan Sistem</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Kertas Dinding</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Binaan skrin serta-merta</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Atur kata laluan sesi</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Mula rakaman automatik</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Pemindahan Fail</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Papan Putih</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Rakaman</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Pemberitahuan</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Sembang</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Daftar Peserta</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Penuding</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Proksi ini memerlukan autentikasi</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Proksi atau akses Internet anda dilindungi kata laluan.

Masukkan nama dan kata laluan yang anda gunakan untuk bersambung ke Internet atau masuk ke komputer.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Nama Pengguna Proksi</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Kata Laluan Proksi</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domain</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Nama pengguna atau kata laluan salah.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Ke:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Hantar</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>Kolom &quot;[lbl_title]&quot; kosong.[n][app_name] akan menggunakan nama login OS anda.</translation>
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
        <translation>Emiriah Arab Bersatu</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afghanistan</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Antigua dan Barbuda</translation>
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
        <translation>Antilles Belanda</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antartika</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Samoa Amerika</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Austria</translation>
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
        <translation>Bosnia dan Herzegovina</translation>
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
        <translation>Belgium</translation>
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
        <translation>Pulau Bouvet</translation>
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
        <translation>Kanada</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>Kepulauan Cocos (Keeling)</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Republik Afrika Tengah</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Kongo</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Switzerland</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Cote d’Ivoire</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Kepulauan Cook</translation>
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
        <translation>China</translation>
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
        <translation>Pulau Krismas</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Cyprus</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Czechia</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Jerman</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Djibouti</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Denmark</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominica</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Republik Dominica</translation>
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
        <translation>Mesir</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Sahara Barat</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritrea</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Sepanyol</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Ethiopia</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finland</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fiji</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Kepulauan Falkland</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Micronesia</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Kepulauan Faroe</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Perancis</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>United Kingdom</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>Negara GCC</translation>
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
        <translation>Guiana Perancis</translation>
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
        <translation>Guinea Khatulistiwa</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Greece</translation>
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
        <translation>Guinea Bissau</translation>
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
        <translation>Kepulauan Heard &amp; McDonald</translation>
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
        <translation>India</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Wilayah Lautan Hindi British</translation>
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
        <translation>Itali</translation>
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
        <translation>Jepun</translation>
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
        <translation>Kemboja</translation>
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
        <translation>Saint Kitts dan Nevis</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Korea Utara</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Korea Selatan</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuwait</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Kepulauan Cayman</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazakhstan</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Lubnan</translation>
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
        <translation>Liberia</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Lesotho</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Lithuania</translation>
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
        <translation>Maghribi</translation>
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
        <translation>Madagaskar</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Kepulauan Marshall</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Macedonia Utara</translation>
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
        <translation>Mongolia</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Makau</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Kepulauan Mariana Utara</translation>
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
        <translation>Pulau Norfolk</translation>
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
        <translation>Belanda</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norway</translation>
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
        <translation>Polinesia Perancis</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua New Guinea</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filipina</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistan</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Poland</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Saint Pierre dan Miquelon</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Kepulauan Pitcairn</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Puerto Rico</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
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
        <translation>Reunion</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Romania</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Rusia</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Rwanda</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Arab Saudi</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Kepulauan Solomon</translation>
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
        <translation>Sweden</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapura</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Saint Helena</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovenia</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Svalbard dan Jan Mayen</translation>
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
        <translation>Surinam</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>Sao Tome dan Principe</translation>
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
        <translation>Kepulauan Turks dan Caicos</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Chad</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Wilayah Selatan Perancis</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thailand</translation>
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
        <translation>Turki</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidad dan Tobago</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taiwan</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzania</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ukraine</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Uganda</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Amerika Syarikat</translation>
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
        <translation>Kota Vatican</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>Saint Vincent dan Grenadines</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Kepulauan Virgin British</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>Kepulauan Virgin A.S.</translation>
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
        <translation>Wallis dan Futuna</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>Samoa</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Yaman</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>Mayotte</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Afrika Selatan</translation>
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
        <translation>Pemindahan Fail</translation>
    </message>
    <message>
        <source>ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz</source>
        <translation>ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz</translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Sila klik pautan di bawah untuk menyertai sesi &lt;app_name&gt; saya</translation>
    </message>
    <message>
        <source>Standard Profile</source>
        <translation>Profil Standar</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Sembang</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Klik di sini untuk bersembang</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Papan Kekunci Jarak Jauh</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Bar Alat Sesi</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor Kontrol</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Potong</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Tampal</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Pilih Semua</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Pengurus Profil</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Persidangan Suara</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>Persidangan Video</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>Untuk menyertai persidangan telefon, hubungi salah satu nombor telefon di bawah dan masukkan kod akses berikut saat diminta:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>Nombor panggilan masuk lainnya dan maklumat lebih lanjut tentang layanan persidangan audio tersedia di </translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Anda dijemput ke sesi &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Topik: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Tarikh &amp; Masa: &lt;day&gt;-&lt;month&gt;-&lt;year&gt; pukul &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Durasi: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>Klik pautan berikut untuk memuat turun panduan singkat bagi peserta:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>Ketahui lebih lanjut tentang &lt;app_name&gt; di &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Jika pautan di atas tidak berfungsi, anda boleh menyertai sesi dengan langkah berikut:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Buka &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Masukkan ID Sesi: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Masukkan nama anda</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Klik &quot;Sertai Sesi&quot;</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Masukkan Kata Laluan Sesi: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Klik &quot;Sertai Sesi&quot;&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Pilih negara anda</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Permintaan Kawalan Jauh</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Mahu memberikan kawalan papan kekunci dan tetikus kepada</translation>
    </message>
    <message>
        <source>[participant_name]?</source>
        <translation>[participant_name]?</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Ya, berikan kawalan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Untuk mengambil semula kawalan papan kekunci dan tetikus, tekan Ctrl+F12.</translation>
    </message>
</context>
<context>
    <name>RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <translation>Anda sedang mengawal komputer Linux dari jauh. Kombinasi butang papan kekunci jauh belum disokong untuk Linux.[newline][newline]</translation>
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
        <translation>t/a</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Kombinasi Butang Jarak Jauh</translation>
    </message>
</context>
<context>
    <name>SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Mula Sesi</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Mula Sesi</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Pemilik Akaun:</translation>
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
        <translation>Sesi Berjadual Hari Ini</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Penjadual</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Topik</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zon Masa</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durasi</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Ulangan</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Nama anda</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Kata Laluan Sesi</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Sertakan Maklumat Persidangan Telefon</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Ingatkan Saya</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Alamat E-mel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>sekali</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>harian</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>mingguan</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Alamat e-mel tidak sah.</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>jam</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>jam</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>Penjadual gagal membuat sambungan.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Nama pengguna atau kata laluan salah.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Penjadual</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Menyambung...</translation>
    </message>
</context>
<context>
    <name>SchedulerPanel</name>
    <message>
        <source>Scheduler</source>
        <translation>Penjadual</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>Isnin Selasa Rabu Khamis Jumaat Sabtu Ahad</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>jam</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>jam</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>harian</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Anda telah mencapai batas sesi berjadual.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Tidak dapat menjadualkan sesi. Ralat pelayan.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Kemas kini gagal karena sesi telah dipadam.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Tidak dapat menjadualkan sesi. Sesi ini sudah dijadualkan.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Kemas kini gagal karena sesi sedang berlangsung.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Pemadaman gagal karena sesi sedang berlangsung.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Tidak dapat berkomunikasi dengan pelayan.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Pasti mahu menghapus sesi berjadual ini?</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Anda dijemput ke sesi [app_name]</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID Sesi</translation>
    </message>
    <message>
        <source>(Find the complete conference information in the description field)</source>
        <translation>(Maklumat persidangan lengkap ada di kolom deskripsi)</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>Penjadual membolehkan anda menganjurkan sesi yang akan datang atau berulang dan menghantar butirannya kepada peserta terlebih dahulu.[newline][newline]Untuk menjadualkan sesi, klik [icon1], isi maklumat yang diperlukan, kemudian klik Simpan. Untuk menjemput peserta, klik [icon2].[newline][newline]Untuk memulakan sesi berjadual, klik dua kali sesi tersebut.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Baru</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Padam</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>E-mel/Salin Jemputan</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarikh</translation>
    </message>
    <message>
        <source>Email Invitation</source>
        <translation>Jemputan E-mel</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Salin Jemputan</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Tambahkan ke Kalender</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Penjadual</translation>
    </message>
</context>
<context>
    <name>SessionDialogs</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Pasti mahu keluar dari sesi?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Tidak</translation>
    </message>
    <message>
        <source>%1 asks to present. Do you want to hand the presenter role over?</source>
        <translation>%1 meminta untuk membuat persembahan. Adakah anda mahu menyerahkan peranan penyampai?</translation>
    </message>
</context>
<context>
    <name>SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Sesi tamat</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Sesi telah tamat.</translation>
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
        <translation>Masukkan ID sesi.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Masukkan ID sesi 9 digit.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Tampal</translation>
    </message>
</context>
<context>
    <name>SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Daftar Peserta</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Sertai sesi &lt;app_name&gt; saya</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Minta tetamu anda membuka URL log masuk dan memasukkan ID sesi 9 digit, atau klik ikon berikut untuk menjemput peserta:[newline][icon1].[newline][newline]Untuk menukar penyampai, klik menu lungsur dan pilih penyampai baharu. Untuk membenarkan kawalan jauh, klik menu lungsur dan pilih peserta yang boleh mengawal papan kekunci dan tetikus anda.[newline][newline]Bar kontrol sesi membolehkan anda menjeda, merakam, dan mengunci sesi.[newline][newline]Bar menu utama membolehkan anda menggunakan ciri tambahan seperti papan putih, sembang, dan pemindahan fail.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Daftar Peserta</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesi</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata sandi</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Log Masuk</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Pemilik Akaun:</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Sisa masa bagi peserta pertama untuk menyertai.</translation>
    </message>
    <message>
        <source>Invite participants</source>
        <translation>Jemput peserta</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>E-mel Maklumat Sesi</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Salin Maklumat Sesi</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Salin ID Sesi</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Sesi ini dilindungi kata laluan.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Masukkan kata laluan sesi.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID Sesi</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata sandi</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Sertai Sesi</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Keutamaan</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurasi</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panel selalu di atas</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Paparkan tip bantuan</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Buat log sambungan</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versi [version]</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>Features</source>
        <translation>Ciri</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Keutamaan</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Penyampai</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Penonton</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versi [version]</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Kualiti Imej</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Kelajuan terbaik</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Kualiti terbaik</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurasi</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panel selalu di atas</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Binaan skrin serta-merta</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Paparkan tip bantuan</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Buat log sambungan</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Atur</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Pemindahan Fail</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Papan Putih</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Rakaman</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Pemberitahuan</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Sembang</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Daftar Peserta</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Penuding</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Sambung semula Perkongsian Skrin</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Jeda Perkongsian Skrin</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Hentikan Rakaman</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Mula Rakaman</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Buka Kunci Sesi</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Kunci Sesi</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Zum Hidup</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Zum Mati</translation>
    </message>
    <message>
        <source>Annotation Tool</source>
        <translation>Alat Anotasi</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Anda tidak mempunyai kebenaran untuk membuat sesi.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>Tidak dapat bersambung ke pelayan &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>Sesi sebelumnya masih bersambung.</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Bergabung ke sesi...</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Memulakan sesi...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Fatal</source>
        <translation>Fatal</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritikal</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ralat</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Amaran</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Develop</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Tanpa Proksi</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Kesan automatik</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Gunakan pelayan proksi</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versi [version]</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Keutamaan</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurasi</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panel selalu di atas</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Paparkan tip bantuan</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Buat log sambungan</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>Tahap Log</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Teks Jeda</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Lokasi Rakaman</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Pilih tempat menyimpan sesi yang dirakam</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Maklumat Proksi</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Alamat</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Alamat Proksi</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port Proksi</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Jenis Proksi</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>Tidak ditemukan pelayan proksi di alamat ini</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Semak kemas kini</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
</context>
<context>
    <name>SharingPreviewWidget</name>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor Kontrol</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>Kata sandi ini salah.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Semak kata laluan anda.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Sesi tidak dapat dimulakan.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Nama pengguna ini salah.</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Mula Sesi</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Klik di sini jika anda terlupa kata laluan.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nama pengguna</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata sandi</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Terlupa kata laluan?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Nama anda</translation>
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
        <translation>Untuk memulakan sesi, pilih jenis sesi yang dikehendaki daripada menu lungsur, kemudian klik butang &quot;Mula Sesi&quot;.</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Mula Sesi</translation>
    </message>
</context>
<context>
    <name>StartSessionPanel</name>
    <message>
        <source>Start Session</source>
        <translation>Mula Sesi</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Mula Sesi</translation>
    </message>
    <message>
        <source>Set Session Password</source>
        <translation>Atur Kata Laluan Sesi</translation>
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
        <translation>Mula Sesi</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Memulakan sesi...</translation>
    </message>
</context>
<context>
    <name>StartSessionViewingDirectionWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Mula Sesi</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Arah Paparan</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Paparkan</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Lihat</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Lihat dan Kawal</translation>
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
        <translation>Untuk menyertai persidangan telefon, hubungi nombor negara tempat anda berada dan masukkan kod akses diikuti butang *.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>Untuk menyertai persidangan telefon, hubungi nombor negara tempat anda berada dan masukkan kod akses diikuti butang #.</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Tamatkan Persidangan</translation>
    </message>
    <message>
        <source>Dial-in Number</source>
        <translation>Nombor Panggilan Masuk</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Kod Akses</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Butang Ciri</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Senyapkan/Nyahsenyap Semua Peserta</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Senyapkan/Nyahsenyap Saya</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Kunci/Buka Persidangan Suara</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Persidangan Suara</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Klik di sini untuk arahan persidangan</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Tebal</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Condong</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Garis Bawah</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Batalkan Tukar Penyampai</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Mula Sesi</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Sertai Sesi</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Penjadual</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Pengurus Profil</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Maklumat Akaun</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor Kontrol</translation>
    </message>
    <message>
        <source>Viewing window to front</source>
        <translation>Tetingkap tampilan ke depan</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Daftar Peserta</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Papan Putih</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Persidangan Suara</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>Persidangan Video</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Sembang</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Pemindahan Fail</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Jeda Perkongsian Skrin</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Rakaman</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Kunci Sesi</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Tamatkan Sesi</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Keluar dari Sesi</translation>
    </message>
    <message>
        <source>View only: %1</source>
        <translation>Lihat sahaja: %1</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Tukar Penyampai</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Berikan Kawalan</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Nyahaktifkan (Ctrl+F12)</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«tiada penonton»</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Kawalan jauh papan kekunci dan tetikus dinyahaktifkan.</translation>
    </message>
    <message>
        <source>%1
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>%1
memegang kawalan jauh.
Tekan Ctrl + F12 untuk mengambil semula kawalan papan kekunci dan tetikus.</translation>
    </message>
    <message>
        <source>%1 is reconnecting.</source>
        <translation>%1 sedang menyambung semula.</translation>
    </message>
    <message>
        <source>%1 is joining a session.</source>
        <translation>%1 sedang menyertai sesi.</translation>
    </message>
    <message>
        <source>%1 is creating a session.</source>
        <translation>%1 sedang membuat sesi.</translation>
    </message>
    <message>
        <source>Password: %1</source>
        <translation>Kata sandi: %1</translation>
    </message>
    <message>
        <source>Session ID: %1 %2
Participants: %3</source>
        <translation>ID Sesi: %1 %2
Peserta: %3</translation>
    </message>
    <message>
        <source>Presenter Name: %1
Your Name: %2
Session ID: %3</source>
        <translation>Nama Penyampai: %1
Nama anda: %2
ID Sesi: %3</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by %1.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Kawalan jauh papan kekunci dan tetikus oleh %1.
Tekan Ctrl + F12 untuk mengambil semula kawalan papan kekunci dan tetikus.</translation>
    </message>
    <message>
        <source>Switching presenter to %1.</source>
        <translation>Menukar penyampai ke %1.</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Penyampai menghantar kepada anda pautan berikut.
Ingin membuka pautan ini di pelayar?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Tidak</translation>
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
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>WaitingDialogClass</name>
    <message>
        <source>Testing connection...</source>
        <translation>Menguji sambungan...</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Please wait.</source>
        <translation>Sila tunggu.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Sesi belum dimulakan.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Anda akan bersambung automatik
saat penganjur memulakan sesi.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Maklumat Persidangan Telefon</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>jam</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>jam</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Topik:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Penganjur:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Peserta:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Mula:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Zon Masa:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durasi:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID Sesi:</translation>
    </message>
</context>
<context>
    <name>WhiteboardPanel</name>
    <message>
        <source>Whiteboard</source>
        <translation>Papan Putih</translation>
    </message>
</context>
<context>
    <name>controller::SharingSelection</name>
    <message>
        <source>The presenter is not sharing anything at the moment.</source>
        <translation>Penyampai tidak berkongsi apa-apa pada masa ini.</translation>
    </message>
</context>
<context>
    <name>session::view::FullScreenHeader</name>
    <message>
        <source>Actual size</source>
        <translation>Saiz sebenar</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Muatkan dengan skrin</translation>
    </message>
    <message>
        <source>Show the presenter&apos;s screen pixel for pixel</source>
        <translation>Paparkan skrin penyampai piksel demi piksel</translation>
    </message>
    <message>
        <source>Fit the presenter&apos;s screen to your screen</source>
        <translation>Muatkan skrin penyampai dengan skrin anda</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>Keluar dari skrin penuh</translation>
    </message>
</context>
<context>
    <name>session::view::ViewerDlg</name>
    <message>
        <source>Nevaro - Presenter&apos;s screen</source>
        <translation>Nevaro - Skrin penyampai</translation>
    </message>
    <message>
        <source>Presenter&apos;s screen</source>
        <translation>Skrin penyampai</translation>
    </message>
    <message>
        <source>The presenter has paused the screen sharing.</source>
        <translation>Penyampai telah menjeda perkongsian skrin.</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Muatkan dengan tetingkap</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Skrin penuh</translation>
    </message>
    <message>
        <source>Send files to the presenter...</source>
        <translation>Hantar fail ke penyampai...</translation>
    </message>
    <message>
        <source>Show the session panel</source>
        <translation>Paparkan panel sesi</translation>
    </message>
    <message>
        <source>The connection with the server has been lost.
Trying to restore it.</source>
        <translation>Sambungan ke pelayan terputus.
Mencoba memulihkannya.</translation>
    </message>
</context>
<context>
    <name>session::view::file::FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Untuk memindahkan fail kepada peserta, klik butang &quot;Tambah&quot;, pilih fail dan penerima, kemudian klik &quot;Hantar&quot;.[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fail</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Padam</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Penerima</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Hantar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Pemindahan Fail</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Pilih fail</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Semua Fail (*)</translation>
    </message>
</context>
<context>
    <name>session::view::selector::SingleWindowSelector</name>
    <message>
        <source>Stop Sharing</source>
        <translation>Hentikan Berkongsi</translation>
    </message>
    <message>
        <source>Share My Screen</source>
        <translation>Kongsi Skrin Saya</translation>
    </message>
</context>
<context>
    <name>video::ApplicationVideo</name>
    <message>
        <source>Processing...</source>
        <translation>Memproses...</translation>
    </message>
    <message>
        <source>The connection was refused by the peer. Make sure the fortune server is running, and check that the host name and port settings are correct.</source>
        <translation>Sambungan ditolak oleh pihak lain. Pastikan pelayan berjalan, dan semak nama hos dan tetapan port.</translation>
    </message>
    <message>
        <source>The following error occurred: %1.</source>
        <translation>Terjadi ralat berikut: %1.</translation>
    </message>
</context>
</TS>
