<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv">
<context>
    <name>AccountInformationPanel</name>
    <message>
        <source>Account Information</source>
        <translation>Konta informācija</translation>
    </message>
</context>
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>Account Information</source>
        <translation>Konta informācija</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Lietotājvārds</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Jūsu vārds</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Aizmirsāt paroli?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Saglabāt vārdu un paroli</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Nepareizs lietotājvārds vai parole.</translation>
    </message>
    <message>
        <source>Enter the username and password of your [app_name] account to start sessions with your own profiles.[newline][newline]To join a session, you do not need an account.</source>
        <translation>Ievadiet sava [app_name] konta lietotājvārdu un paroli, lai sāktu sesijas ar saviem profiliem.[newline][newline]Lai pievienotos sesijai, konts nav vajadzīgs.</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Iziešana...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWindowWidget</name>
    <message>
        <source>With the application sharing feature, you can select an application that is shown to your participants.[newline][newline]Simply select a specific application window via the drop-down-menu.[newline][newline]The preview window will show exactly what your participants will see.[newline][newline]</source>
        <translation>Ar lietojumprogrammu koplietošanu varat izvēlēties lietojumprogrammu, ko redzēs dalībnieki.[newline][newline]Vienkārši nolaižamajā izvēlnē atlasiet lietojumprogrammas logu.[newline][newline]Priekšskatījuma logā redzams tieši tas, ko redzēs dalībnieki.[newline][newline]</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window or your screen above.</source>
        <translation>Nekas netiek koplietots. Augšā izvēlieties logu vai savu ekrānu.</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window above.</source>
        <translation>Nekas netiek koplietots. Augšā izvēlieties logu.</translation>
    </message>
</context>
<context>
    <name>AudioFAQDialog</name>
    <message>
        <source>Unable to connect to the Nevaro Audio Server.</source>
        <translation>Nevar izveidot savienojumu ar Nevaro audio serveri.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Mēģiniet vēlreiz pievienoties balss konferencei, noklikšķinot uz “Mēģināt vēlreiz”.</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Ja problēma atkārtojas, apmeklējiet mūsu </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>BUJ lapu</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> , lai uzzinātu vairāk par balss konferencēm, vai sazinieties ar mūsu atbalsta komandu.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Mēģināt vēlreiz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Nevaro balss konference</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice Conferencing</source>
        <translation>Balss konference</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Mikrofona skaļums</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Skaļruņu skaļums</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Skaņas kvalitāte</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Beigt konferenci</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Mikrofoni</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Skaļruņi</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Nav iespējots neviens mikrofons</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Nav iespējotu skaļruņu</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Balss konference</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Audio ierīce
 pašlaik nav pieejama.</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>Lai pievienotos balss konferencei, pārliecinieties, ka datoram ir skaļruņi.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>Lai sāktu balss konferenci, pārliecinieties, ka datoram ir gan skaļruņi, gan mikrofons.</translation>
    </message>
    <message>
        <source>Select conference mode:</source>
        <translation>Konferences režīms:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Tālrunis</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Mikrofons un skaļruņi</translation>
    </message>
    <message>
        <source> (VoIP)</source>
        <translation> (VoIP)</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Balss konference</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Pievienoties konferencei</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Sākt konferenci</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>Atlasītā audio ierīce
 pašlaik nav pieejama.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Audio ierīce
 pašlaik nav pieejama.</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Skaņas problēma:
 netika atrasts mikrofons vai skaļruņi.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Skaņas problēma:
 netika atrasti skaļruņi.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Mikrofona jutība</translation>
    </message>
    <message>
        <source>Positive sensitivity values allow you to speak softer into the microphone although background noises are more likely to be heard.

Negative sensitivity values will filter out background noises but may also require you to speak louder.</source>
        <translation>Ar pozitīvu jutību mikrofonā var runāt klusāk, taču fona troksnis ir labāk dzirdams.

Negatīva jutība filtrē fona troksni, taču, iespējams, būs jārunā skaļāk.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Trokšņu mazināšana</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Atbalss slāpēšana</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Saglabāt kā noklusējumu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Papildu skaņas iestatījumi</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Audio ierīce
 pašlaik nav pieejama.</translation>
    </message>
</context>
<context>
    <name>AutoUpdate</name>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Ir pieejama jauna versija! Tajā ir svarīgas jaunas funkcijas, kurām nepieciešams atjauninājums.
Ja atcelsiet atjaunināšanu, [app_name] tiks aizvērta.</translation>
    </message>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Ir pieejama jauna versija!
Vai vēlaties atjaunināt tūlīt?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Jaunas versijas nav.</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Prezentētāja maiņas pieprasījums</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Jums lūdz kļūt par prezentētāju 
un atļaut tālvadību. Vai piekrītat?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Jums lūdz kļūt par prezentētāju.
Vai piekrītat?</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Pirms piekrītat, noklikšķinot uz “Jā”, aizveriet visus konfidenciālos logus.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jā</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nē</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Kontroles monitors</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Grupas tērzēšana</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Visi</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Tērzēšana</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Kam:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Sūtīt</translation>
    </message>
    <message>
        <source>Not sent: the connection with the server is lost. Trying to restore it.</source>
        <translation>Nav nosūtīts: savienojums ar serveri ir zudis. Notiek atjaunošana.</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>Notiek savienojuma pārbaude...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Notiek apstrāde...</translation>
    </message>
</context>
<context>
    <name>CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Uzņēmuma logotips</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>SESIJA PAUZĒTA</translation>
    </message>
</context>
<context>
    <name>ConnectionFailureNotificationDialog</name>
    <message>
        <source>No Proxy</source>
        <translation>Bez starpniekservera</translation>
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
        <translation>[app_name] nevarēja izveidot savienojumu. Pārbaudiet, vai esat savienots ar internetu.
&lt;br&gt;&lt;br&gt;
Ja datorā izmantojat personīgo ugunsmūri, pārliecinieties, ka [app_name] tajā ir atļauta un drīkst pieslēgties internetam.
&lt;br&gt;&lt;br&gt;
Norādījumus, kā atļaut [app_name] personīgajā ugunsmūrī, skatiet šajā vietnē:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Ja jums nav personīgā ugunsmūra, jūs, iespējams, strādājat uzņēmuma tīklā un [app_name] nevarēja automātiski noteikt starpniekservera konfigurāciju. Tādā gadījumā ievadiet starpniekservera informāciju manuāli.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Ja nezināt sava uzņēmuma tīkla starpniekservera informāciju, sazinieties ar sistēmas administratoru vai IT palīdzības dienestu.
&lt;br/&gt;&lt;br/&gt;
Ja joprojām nevarat izveidot savienojumu, meklējiet risinājumu mūsu vietnes atbalsta sadaļā vai sazinieties ar [app_name] atbalsta komandu.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Šī opcija neizdevās. Mēģiniet citu.</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Noteikt iestatījumus automātiski</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Izmantot automātiskās konfigurācijas skriptu</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Izmantot starpniekserveri</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adrese</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Starpniekservera adrese</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Starpniekservera ports</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Starpniekservera tips</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
</context>
<context>
    <name>ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Vadības josla</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Ievadiet savu vārdu.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Tiks aizvērta balss konferences informācija jums un visiem dalībniekiem. To var atkal atvērt jebkurā laikā. Vai tiešām vēlaties turpināt?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jā</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nē</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Nevaro balss konference</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Vai tiešām vēlaties beigt balss konferenci visiem dalībniekiem?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jā</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nē</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Nevaro balss konference</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Failu pārsūtīšana</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Vienmēr lietot šī lietotāja failiem</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Pieņemt</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Noraidīt</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Atlasīt direktoriju</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 vēlas pārsūtīt uz jūsu datoru failus (%2).
Kopējais failu lielums ir %3</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Mape atlasīta.</translation>
    </message>
    <message>
        <source>The files cannot be saved in &quot;%1&quot;.
Please choose another folder.</source>
        <translation>Failus nevar saglabāt mapē “%1”.
Izvēlieties citu mapi.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> Šajā vietā jau ir faili ar tādu pašu nosaukumu. Vai vēlaties tos aizstāt?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Sūta failu: %1  %2%
Kopējā gaita: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Saņem failu: %1 %2%
Kopējā gaita: %3%</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 noraidīja failus.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Failu sūtīšana atcelta.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Failu sūtīšana pabeigta.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Failu saņemšana atcelta.</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Failu saņemšana pabeigta.</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>Free Hand</source>
        <translation>Brīvroka</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Līnija</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Taisnstūris</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Aizpildīts taisnstūris</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Aizpildīta elipse</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Bulta pa labi</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Bulta pa kreisi</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Aizpildīta bulta pa labi</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Aizpildīta bulta pa kreisi</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Lāzera rādītājs</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tāfele</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Rīki</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Krāsa</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Biezums</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teksts</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Dzēšgumija</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Saglabāt</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Dalībnieki</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Dzēst visu</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Visi lietotāji</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Saglabāt failu</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 jau pastāv.
Vai vēlaties to aizstāt?</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>Attēlu nevarēja saglabāt kā %1.</translation>
    </message>
    <message>
        <source>View only: </source>
        <translation>Tikai skatīšanās: </translation>
    </message>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Ar tāfeli varat zīmēt uz ekrāna.[newline][newline]Lai atgrieztos pie parastā peles rādītāja, ar peles labo pogu noklikšķiniet jebkurā ekrāna vietā.[newline][newline]Tāfeli varat atļaut izmantot arī citiem dalībniekiem.[newline][newline]</translation>
    </message>
</context>
<context>
    <name>IBalloonTooltip</name>
    <message>
        <source>Close</source>
        <translation>Aizvērt</translation>
    </message>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Rādīt šo padomu.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Gaida prezentētāju...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Notiek savienošanās ar sesiju...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Pievienoties sesijai</translation>
    </message>
</context>
<context>
    <name>JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Pievienoties sesijai</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Lai pievienotos sesijai, lūdziet organizatoram 9 ciparu sesijas ID un ievadiet to šeit.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Pievienoties sesijai</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sesijas ID</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Jūsu vārds</translation>
    </message>
</context>
<context>
    <name>JoinVoiceConferenceDialog</name>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Jūs aicina uz balss konferenci. Pirms pievienošanās iestatiet mikrofonu un skaļruņus tālāk esošajās nolaižamajās izvēlnēs. </translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Mikrofona skaļums</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Skaļruņu skaļums</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Mikrofoni</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Skaļruņi</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Pievienoties</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Nevaro balss konference</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Audio ierīce
 pašlaik nav pieejama.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Izvēlne</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Vai tiešām vēlaties pamest sesiju?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Vai tiešām vēlaties beigt sesiju?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jā</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nē</translation>
    </message>
</context>
<context>
    <name>ORVInfoDialog</name>
    <message>
        <source>&lt;b&gt;[app_name]&lt;/b&gt; online meetings</source>
        <translation>&lt;b&gt;[app_name]&lt;/b&gt; tiešsaistes sapulces</translation>
    </message>
</context>
<context>
    <name>ORVTray</name>
    <message>
        <source>Connection with the server has been lost. Trying to restore it.</source>
        <translation>Savienojums ar serveri ir zudis. Notiek atjaunošana.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Sesija beigsies
pēc vienas minūtes.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Sesija beigsies
pēc 5 minūtēm.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Sesija beigsies
pēc 10 minūtēm.</translation>
    </message>
    <message>
        <source>The connection with the server has been restored.</source>
        <translation>Savienojums ar serveri ir atjaunots.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Organizators pamet sesiju</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Jūs esat sesijas organizators. Pametot sesiju, varat to beigt visiem dalībniekiem vai nodot organizatora lomu kādam citam.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Ko vēlaties darīt?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Atgriezties sesijā.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Beigt sesiju visiem.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Nodot organizatora lomu:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (prezentētājs)</translation>
    </message>
</context>
<context>
    <name>Orv</name>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Starpniekservera autentifikācija neizdevās: nepareizs lietotājvārds vai parole.</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Autentifikācija neizdevās (nepareizs lietotājvārds vai parole).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Konts ir atspējots.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Sasniegts maksimālais vienlaicīgo sesiju skaits.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>Sesijas ID nav pieejams.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Izmantotais vārds ir pārāk garš.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Neatbalstīta protokola versija. Izmantojiet jaunāko versiju.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Sesija vēl nav sākusies.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Sasniegts maksimālais dalībnieku skaits.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Sesija ir bloķēta.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <translation>&lt;app_name&gt; nevar atkārtoti izveidot savienojumu ar sesiju. Pārbaudiet interneta savienojumu un vēlreiz pievienojieties sesijai.</translation>
    </message>
    <message>
        <source>The server could not understand the request. Please try again.</source>
        <translation>Serveris nesaprata pieprasījumu. Mēģiniet vēlreiz.</translation>
    </message>
    <message>
        <source>Invalid session ID. Please check the session ID and try again.</source>
        <translation>Nederīgs sesijas ID. Pārbaudiet sesijas ID un mēģiniet vēlreiz.</translation>
    </message>
    <message>
        <source>No session can be started right now. Please try again later.</source>
        <translation>Pašlaik nevar sākt sesiju. Mēģiniet vēlāk.</translation>
    </message>
    <message>
        <source>The session has already started.</source>
        <translation>Sesija jau ir sākusies.</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Šī sesija tiek ierakstīta</translation>
    </message>
    <message>
        <source>%1 is recording the session</source>
        <translation>%1 ieraksta sesiju</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Tastatūras un peles tālvadība ir atspējota.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Dalībnieks pievienojās sesijai.</translation>
    </message>
    <message>
        <source>%1
has joined the session.</source>
        <translation>%1
pievienojās sesijai.</translation>
    </message>
    <message>
        <source>%1
has left the session.</source>
        <translation>%1
pameta sesiju.</translation>
    </message>
    <message>
        <source>%1
is now the presenter</source>
        <translation>%1
tagad ir prezentētājs</translation>
    </message>
    <message>
        <source>%1
is the presenter</source>
        <translation>%1
ir prezentētājs</translation>
    </message>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Jūs esat jaunais sesijas organizators.</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organizators</translation>
    </message>
    <message>
        <source>Switching presenter...</source>
        <translation>Notiek prezentētāja maiņa...</translation>
    </message>
    <message>
        <source>%1 refused to become the presenter.</source>
        <translation>%1 atteicās kļūt par prezentētāju.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Notiek sesijas sākšana...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Notiek pievienošanās sesijai...</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Nevar sākt sesiju.</translation>
    </message>
    <message>
        <source>Unable to connect to the %1 server.</source>
        <translation>Nevar izveidot savienojumu ar %1 serveri.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Neizdevās pievienoties sesijai.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Neizdevās pievienoties sesijai.
Nevar sazināties ar serveri.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Sesija beigusies.
Prezentētājs jūs atvienoja.</translation>
    </message>
    <message>
        <source>Session reconnect failed.</source>
        <translation>Atkārtota savienošanās ar sesiju neizdevās.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Sūtīt failus</translation>
    </message>
    <message>
        <source>The session has expired.</source>
        <translation>Sesijai beidzies derīguma termiņš.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Nevar izveidot savienojumu ar audio serveri.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Audio ierīce
 pašlaik nav pieejama.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Notiek savienošanās ar audio serveri ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>Audio serveris tika izslēgts!</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Notiek savienojuma noteikšana...</translation>
    </message>
    <message>
        <source>Waiting up to one minute for the return.</source>
        <translation>Atgriešanās tiek gaidīta līdz vienai minūtei.</translation>
    </message>
    <message>
        <source>Waiting up to %1 minutes for the return.</source>
        <translation>Atgriešanās tiek gaidīta līdz %1 minūtēm.</translation>
    </message>
    <message>
        <source>The presenter %1
has lost the connection.</source>
        <translation>Prezentētājs %1
zaudēja savienojumu.</translation>
    </message>
    <message>
        <source>The presenter has lost the connection.
This picture is the last one received.</source>
        <translation>Prezentētājs zaudēja savienojumu.
Šis ir pēdējais saņemtais attēls.</translation>
    </message>
    <message>
        <source>%1
has lost the connection.</source>
        <translation>%1
zaudēja savienojumu.</translation>
    </message>
    <message>
        <source>%1
is connected again.</source>
        <translation>%1
atkal ir savienots.</translation>
    </message>
    <message>
        <source>The presenter has left the session.
This picture is the last one received.</source>
        <translation>Prezentētājs pameta sesiju.
Šis ir pēdējais saņemtais attēls.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Dalībnieks atteicās jums dot tālvadību.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Dalībnieks atteicās kļūt par prezentētāju.</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Pārlūkot mapi</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Jūs attālināti vadāt tastatūru un peli.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Tastatūras un peles tālvadība ir atspējota.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Tastatūras un peles tālvadība tika noraidīta.</translation>
    </message>
    <message>
        <source>%1 did not hand the presenter role over.</source>
        <translation>%1 nenodeva prezentētāja lomu.</translation>
    </message>
    <message>
        <source>You are the presenter now. The others see nothing yet:
choose what to share in the Back Monitor.</source>
        <translation>Tagad jūs esat prezentētājs. Citi vēl neko neredz:
Kontroles monitorā izvēlieties, ko koplietot.</translation>
    </message>
    <message>
        <source>no X display is set.</source>
        <translation>nav iestatīts X displejs.</translation>
    </message>
    <message>
        <source>the X display %1 cannot be reached.</source>
        <translation>X displejs %1 nav sasniedzams.</translation>
    </message>
    <message>
        <source>this is a Wayland desktop, whose screen the program cannot capture.</source>
        <translation>šī ir Wayland darbvirsma, kuras ekrānu programma nevar uztvert.</translation>
    </message>
    <message>
        <source>the program runs on the %1 platform, not on X11.</source>
        <translation>programma darbojas platformā %1, nevis X11.</translation>
    </message>
    <message>
        <source>the X display lacks the %1 extension.</source>
        <translation>X displejam trūkst paplašinājuma %1.</translation>
    </message>
    <message>
        <source>the X display&apos;s pixel format (%1) is not supported.</source>
        <translation>X displeja pikseļu formāts (%1) netiek atbalstīts.</translation>
    </message>
    <message>
        <source>The session&apos;s rules for which windows may be shared are invalid.
Nothing has been shared, and the session ends.</source>
        <translation>Sesijas noteikumi par to, kurus logus drīkst koplietot, ir nederīgi.
Nekas nav koplietots, un sesija beidzas.</translation>
    </message>
    <message>
        <source>Your screen cannot be shared: %1
The session ends.</source>
        <translation>Jūsu ekrānu nevar koplietot: %1
Sesija beidzas.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Sesija ir beigusies.</translation>
    </message>
    <message>
        <source>The participant has left the session.</source>
        <translation>Dalībnieks ir pametis sesiju.</translation>
    </message>
</context>
<context>
    <name>PanelTitle</name>
    <message>
        <source>Close</source>
        <translation>Aizvērt</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Iestatījumi</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>Sakļaut</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>Izvērst</translation>
    </message>
</context>
<context>
    <name>ParticipantListWidget</name>
    <message>
        <source>Unmute</source>
        <translation>Ieslēgt skaņu</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Izslēgt skaņu</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Piespiedu skaņas izslēgšana </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Izslēgt skaņu visiem, izņemot mani</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Pārdēvēt</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Atvienot</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Sūtīt saiti</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Mainīt krāsu</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Bez emocijzīmes</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Piekrītu</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Nepiekrītu</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Lūdzu, ātrāk</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Lūdzu, lēnāk</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Esmu apmierināts</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Neesmu apmierināts</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Man ir jautājums</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Vēlos ko pateikt</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Prom</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Skaņa ieslēgta</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Skaņa izslēgta</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Runā</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Skaņa izslēgta piespiedu kārtā</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Ievadiet jaunu vārdu</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Vai tiešām vēlaties atvienot 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Prezentētājs</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Vadība</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Notiek prezentētāja maiņa...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerPanel</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Profils ir saglabāts.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Profils ir izdzēsts.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Nevar saglabāt profilu.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Profilu nevarēja izdzēst no servera.</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>Show</source>
        <translation>Rādīt</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Skatīt</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Skatīt un vadīt</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Iestatīt sesijas sākumā</translation>
    </message>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] var izmantot dažādiem mērķiem. Profilu pārvaldnieks ļauj pielāgot [app_name] un iepriekš definēt profilus katram mērķim.[newline][newline]Katram profilam varat noteikt, kuras funkcijas būs pieejamas sesijas laikā, un konfigurēt preferences, piemēram, ekrāna kvalitāti un lietojumprogrammu atlasi.[newline][newline]Lai izveidotu profilu, noklikšķiniet uz [icon1], atlasiet sesijas preferences un funkcijas un noklikšķiniet uz Saglabāt.</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilu pārvaldnieks</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Jauns</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Par noklusējumu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediģēt</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Profila nosaukums</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funkcijas</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Saglabāt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Attēla kvalitāte</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Labākais ātrums</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Labākā kvalitāte</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Lietojumprogrammu atlase</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurācija</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Prezentētājs</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Skatītājs</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Sākotnējais skatīšanās virziens</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Vai tiešām vēlaties dzēst profilu: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Jaunas lietojumprogrammas</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Darbvirsma</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Uzdevumjosla un sistēma</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Fona attēls</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Tūlītēja ekrāna izveide</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Iestatīt sesijas paroli</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Automātiski sākt ierakstīšanu</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Failu pārsūtīšana</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tāfele</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Ierakstīšana</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Paziņojumi</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Tērzēšana</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Dalībnieku saraksts</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Rādītājs</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Šim starpniekserverim nepieciešama autentifikācija</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Jūsu starpniekserveris vai interneta piekļuve ir aizsargāta ar paroli.

Ievadiet vārdu un paroli, ar ko pieslēdzaties internetam vai piesakāties datorā.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Starpniekservera lietotājvārds</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Starpniekservera parole</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domēns</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Nepareizs lietotājvārds vai parole.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>Visi</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Kam:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Sūtīt</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>Lauks “[lbl_title]” ir tukšs.[n][app_name] izmantos jūsu operētājsistēmas pieteikšanās vārdu.</translation>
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
        <translation>Andora</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Apvienotie Arābu Emirāti</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afganistāna</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Antigva un Barbuda</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Angilja</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albānija</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Armēnija</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Nīderlandes Antiļas</translation>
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
        <translation>Argentīna</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>ASV Samoa</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Austrija</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Austrālija</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbaidžāna</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnija un Hercegovina</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbadosa</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladeša</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Beļģija</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>Burkinafaso</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgārija</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bahreina</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>Burundija</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>Benina</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>Bermudu salas</translation>
    </message>
    <message>
        <source>Brunei Darussalam</source>
        <translation>Bruneja</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolīvija</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brazīlija</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Bahamu salas</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Butāna</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>Buvē sala</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botsvāna</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Baltkrievija</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>Beliza</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Kanāda</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>Kokosu (Kīlinga) salas</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Centrālāfrikas Republika</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Kongo</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Šveice</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Kotdivuāra</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Kuka salas</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Čīle</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Kamerūna</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Ķīna</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Kolumbija</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Kostarika</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Kuba</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Kaboverde</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Ziemsvētku sala</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Kipra</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Čehija</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Vācija</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Džibutija</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Dānija</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominika</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Dominikāna</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Alžīrija</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ekvadora</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Igaunija</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Ēģipte</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Rietumsahāra</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritreja</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spānija</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Etiopija</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Somija</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fidži</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Folklenda salas</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Mikronēzija</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Fēru salas</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francija</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabona</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Apvienotā Karaliste</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>GCC valstis</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Grenāda</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Gruzija</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Francijas Gviāna</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Gana</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Gibraltārs</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Grenlande</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambija</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Gvineja</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>Gvadelupa</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Ekvatoriālā Gvineja</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grieķija</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Gvatemala</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>Guama</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>Gvineja-Bisava</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Gajāna</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Honkonga</translation>
    </message>
    <message>
        <source>Heard and McDonald Islands</source>
        <translation>Hērda sala un Makdonalda salas</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Hondurasa</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Horvātija</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Ungārija</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonēzija</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Īrija</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Izraēla</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Indija</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Indijas okeāna Britu teritorija</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Irāka</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Irāna</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Islande</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Itālija</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaika</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordānija</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japāna</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenija</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirgizstāna</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Kambodža</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Komoru salas</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Sentkitsa un Nevisa</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Ziemeļkoreja</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Dienvidkoreja</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuveita</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Kaimanu salas</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazahstāna</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laosa</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Libāna</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Sentlūsija</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Lihtenšteina</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Šrilanka</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>Libērija</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Lesoto</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Lietuva</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luksemburga</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Latvija</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Lībija</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Maroka</translation>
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
        <translation>Madagaskara</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Māršala salas</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Ziemeļmaķedonija</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Mali</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Mjanma</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Mongolija</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Makao</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Ziemeļu Marianas salas</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinika</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauritānija</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Montserrata</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Malta</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Maurīcija</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Maldīvija</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malāvija</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Meksika</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malaizija</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mozambika</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namībija</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Jaunkaledonija</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Nigēra</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Norfolkas sala</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Nigērija</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Nikaragva</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Nīderlande</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norvēģija</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>Nepāla</translation>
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
        <translation>Jaunzēlande</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Omāna</translation>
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
        <translation>Francijas Polinēzija</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua-Jaungvineja</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filipīnas</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistāna</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polija</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Senpjēra un Mikelona</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Pitkērnas salas</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Puertoriko</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugāle</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Palau</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paragvaja</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Katara</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>Reinjona</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Rumānija</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Krievija</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Ruanda</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Saūda Arābija</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Zālamana salas</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seišelu salas</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Sudāna</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Zviedrija</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapūra</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Sv.Helēnas sala</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovēnija</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Svalbāra un Jana Majena sala</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovākija</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>Sjerraleone</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>Sanmarīno</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Senegāla</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somālija</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Surinama</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>Santome un Prinsipi</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>Salvadora</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>Sīrija</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Svatini</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Tērksas un Kaikosas salas</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Čada</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Francijas Dienvidjūru teritorija</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Taizeme</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tadžikistāna</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Austrumtimora</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistāna</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunisija</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turcija</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidāda un Tobāgo</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taivāna</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzānija</translation>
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
        <translation>Amerikas Savienotās Valstis</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Urugvaja</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Uzbekistāna</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>Vatikāns</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>Sentvinsenta un Grenadīnas</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venecuēla</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Britu Virdžīnas</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>ASV Virdžīnas</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Vjetnama</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Wallis and Futuna Islands</source>
        <translation>Volisa un Futunas salas</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>Samoa</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Jemena</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>Majota</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Dienvidāfrikas Republika</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Zambija</translation>
    </message>
    <message>
        <source>Zaire</source>
        <translation>Zaira</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Zimbabve</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Failu pārsūtīšana</translation>
    </message>
    <message>
        <source>ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz</source>
        <translation>AĀBCČDEĒFGĢHIĪJKĶLĻMNŅOPRSŠTUŪVZŽQWXYaābcčdeēfgģhiījkķlļmnņoprsštuūvzžqwxy</translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Lūdzu, noklikšķiniet uz tālāk esošās saites, lai pievienotos manai &lt;app_name&gt; sesijai</translation>
    </message>
    <message>
        <source>Standard Profile</source>
        <translation>Standarta profils</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Tērzēšana</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Noklikšķiniet, lai tērzētu</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Attālā tastatūra</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Sesijas rīkjosla</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Kontroles monitors</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Iestatījumi</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Izgriezt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopēt</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Ielīmēt</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Atlasīt visu</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilu pārvaldnieks</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Balss konference</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>Videokonference</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>Lai pievienotos tālruņa konferencei, piezvaniet uz kādu no tālāk norādītajiem numuriem un, kad tiek prasīts, ievadiet šo piekļuves kodu:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>Papildu iezvanes numurus un plašāku informāciju par audiokonferenču pakalpojumu skatiet </translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Jūs esat uzaicināts uz &lt;app_name&gt; sesiju.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Tēma: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Datums un laiks: &lt;day&gt;.&lt;month&gt;.&lt;year&gt; plkst. &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Ilgums: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>Noklikšķiniet uz šīs saites, lai lejupielādētu īsu rokasgrāmatu dalībniekiem:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>Uzziniet vairāk par &lt;app_name&gt; vietnē &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Ja iepriekš minētā saite nedarbojas, sesijai varat pievienoties arī šādi:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Atveriet &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Ievadiet sesijas ID: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Ievadiet savu vārdu</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Noklikšķiniet uz “Pievienoties sesijai”</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Ievadiet sesijas paroli: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Noklikšķiniet uz “Pievienoties sesijai”&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Izvēlieties savu valsti</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Tālvadības pieprasījums</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Vai vēlaties nodot tastatūras un peles vadību dalībniekam</translation>
    </message>
    <message>
        <source>[participant_name]?</source>
        <translation>[participant_name]?</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Jā, nodot tālvadību</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Lai atgūtu tastatūras un peles vadību, nospiediet Ctrl+F12.</translation>
    </message>
</context>
<context>
    <name>RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <translation>Jūs attālināti vadāt Linux datoru. Attālās tastatūras taustiņu kombinācijas Linux vidē vēl netiek atbalstītas.[newline][newline]</translation>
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
        <translation>nav</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Attālās tastatūras kombinācijas</translation>
    </message>
</context>
<context>
    <name>SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Sākt</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Sākt</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Konta īpašnieks:</translation>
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
        <translation>Šodien ieplānotās sesijas</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Plānotājs</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Tēma</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Laika josla</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Ilgums</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Atkārtošanās</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Jūsu vārds</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Pievienot tālruņa konferences informāciju</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Atgādināt</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-pasts</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Saglabāt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>vienreiz</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>katru dienu</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>katru nedēļu</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Nederīga e-pasta adrese.</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>stunda</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>stundas</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>Plānotājs nevarēja izveidot savienojumu.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Nepareizs lietotājvārds vai parole.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Plānotājs</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Notiek savienošanās...</translation>
    </message>
</context>
<context>
    <name>SchedulerPanel</name>
    <message>
        <source>Scheduler</source>
        <translation>Plānotājs</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>Pirmdiena Otrdiena Trešdiena Ceturtdiena Piektdiena Sestdiena Svētdiena</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>stunda</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>stundas</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>katru dienu</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Esat sasniedzis ieplānoto sesiju ierobežojumu.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Nevar ieplānot sesiju. Servera kļūda.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Atjaunināšana neizdevās, jo sesija ir izdzēsta.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Nevar ieplānot sesiju. Šī sesija jau ir ieplānota.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Atjaunināšana neizdevās, jo sesija pašlaik notiek.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Dzēšana neizdevās, jo sesija pašlaik notiek.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Nevar sazināties ar serveri.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Vai tiešām vēlaties dzēst šo ieplānoto sesiju?</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Jūs esat uzaicināts uz [app_name] sesiju</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sesijas ID</translation>
    </message>
    <message>
        <source>(Find the complete conference information in the description field)</source>
        <translation>(Pilna konferences informācija ir apraksta laukā)</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>Plānotājs ļauj sarīkot gaidāmu vai atkārtotu sesiju un iepriekš nosūtīt dalībniekiem informāciju.[newline][newline]Lai ieplānotu sesiju, noklikšķiniet uz [icon1], aizpildiet nepieciešamo informāciju un noklikšķiniet uz Saglabāt. Lai uzaicinātu dalībniekus, noklikšķiniet uz [icon2].[newline][newline]Lai sāktu ieplānotu sesiju, veiciet dubultklikšķi uz tās.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Jauns</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediģēt</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>Sūtīt/kopēt ielūgumu</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datums</translation>
    </message>
    <message>
        <source>Email Invitation</source>
        <translation>Ielūgums pa e-pastu</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Kopēt ielūgumu</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Pievienot kalendāram</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Plānotājs</translation>
    </message>
</context>
<context>
    <name>SessionDialogs</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Vai tiešām vēlaties pamest sesiju?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jā</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nē</translation>
    </message>
    <message>
        <source>%1 asks to present. Do you want to hand the presenter role over?</source>
        <translation>%1 vēlas prezentēt. Vai vēlaties nodot prezentētāja lomu?</translation>
    </message>
</context>
<context>
    <name>SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Sesija beigusies</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Sesija ir beigusies.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
</context>
<context>
    <name>SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>Ievadiet sesijas ID.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Ievadiet 9 ciparu sesijas ID.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopēt</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Ielīmēt</translation>
    </message>
</context>
<context>
    <name>SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Dalībnieku saraksts</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Pievienojieties manai &lt;app_name&gt; sesijai</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Lūdziet viesiem atvērt pieteikšanās adresi un ievadīt 9 ciparu sesijas ID vai noklikšķiniet uz šīs ikonas, lai uzaicinātu dalībniekus:[newline][icon1].[newline][newline]Lai mainītu prezentētāju, noklikšķiniet uz nolaižamās izvēlnes un atlasiet jauno prezentētāju. Lai atļautu tālvadību, noklikšķiniet uz nolaižamās izvēlnes un atlasiet dalībnieku, kurš varēs vadīt jūsu tastatūru un peli.[newline][newline]Sesijas vadības josla ļauj sesiju pauzēt, ierakstīt un bloķēt.[newline][newline]Galvenā izvēļņu josla ļauj izmantot papildu funkcijas, piemēram, tāfeli, tērzēšanu un failu pārsūtīšanu.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Dalībnieku saraksts</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesija</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Pieteikšanās</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Konta īpašnieks:</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Atlikušais laiks līdz pirmā dalībnieka pievienošanās brīdim.</translation>
    </message>
    <message>
        <source>Invite participants</source>
        <translation>Uzaicināt dalībniekus</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Sūtīt sesijas informāciju pa e-pastu</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Kopēt sesijas informāciju</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Kopēt sesijas ID</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Šī sesija ir aizsargāta ar paroli.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Ievadiet sesijas paroli.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sesijas ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Pievienoties sesijai</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Settings</source>
        <translation>Iestatījumi</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Valoda</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurācija</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panelis vienmēr virspusē</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Rādīt padomus</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Veidot savienojuma žurnālu</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versija [version]</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>Features</source>
        <translation>Funkcijas</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Prezentētājs</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Skatītājs</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Iestatījumi</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versija [version]</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Valoda</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Attēla kvalitāte</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Labākais ātrums</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Labākā kvalitāte</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurācija</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panelis vienmēr virspusē</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Tūlītēja ekrāna izveide</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Rādīt padomus</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Veidot savienojuma žurnālu</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Mērogs</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Iestatīt</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Failu pārsūtīšana</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tāfele</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Ierakstīšana</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Paziņojumi</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Tērzēšana</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Dalībnieku saraksts</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Rādītājs</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Settings</source>
        <translation>Iestatījumi</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Turpināt koplietošanu</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Pauzēt koplietošanu</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Apturēt ierakstīšanu</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Sākt ierakstīšanu</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Atbloķēt sesiju</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Bloķēt sesiju</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Tālummaiņa ieslēgta</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Tālummaiņa izslēgta</translation>
    </message>
    <message>
        <source>Annotation Tool</source>
        <translation>Anotāciju rīks</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Jums nav atļaujas izveidot sesiju.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>Nevar izveidot savienojumu ar &lt;app_name&gt; serveri.</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>Iepriekšējā sesija joprojām ir savienota.</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Notiek pievienošanās sesijai...</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Notiek sesijas sākšana...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Iestatījumi</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Fatal</source>
        <translation>Fatāla</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritiska</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kļūda</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Brīdinājums</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Atkļūdošana</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Develop</source>
        <translation>Detaļas</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Bez starpniekservera</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Noteikt automātiski</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Izmantot starpniekserveri</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versija [version]</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Valoda</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurācija</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panelis vienmēr virspusē</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Rādīt padomus</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Veidot savienojuma žurnālu</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Mērogs</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>Žurnāls</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Pauzes teksts</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Ierakstu mape</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Izvēlieties, kur saglabāt ierakstītās sesijas</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Starpniekservera informācija</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adrese</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Starpniekservera adrese</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Starpniekservera ports</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Starpniekservera tips</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>Šajā adresē netika atrasts starpniekserveris</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Meklēt atjauninājumus</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Iestatījumi</translation>
    </message>
</context>
<context>
    <name>SharingPreviewWidget</name>
    <message>
        <source>Back Monitor</source>
        <translation>Kontroles monitors</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>Šī parole ir nepareiza.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Pārbaudiet paroli.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Sesiju nevarēja sākt.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Šis lietotājvārds ir nepareizs.</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Sākt sesiju</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Noklikšķiniet šeit, ja esat aizmirsis paroli.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Lietotājvārds</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Aizmirsāt paroli?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Jūsu vārds</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
</context>
<context>
    <name>StartSessionInstantSessionsWidget</name>
    <message>
        <source>To start a session, select your preferred type of session from the drop-down menu, and then click on the &quot;Start Session&quot; button.</source>
        <translation>Lai sāktu sesiju, nolaižamajā izvēlnē izvēlieties sesijas veidu un pēc tam noklikšķiniet uz pogas “Sākt”.</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Sākt sesiju</translation>
    </message>
</context>
<context>
    <name>StartSessionPanel</name>
    <message>
        <source>Start Session</source>
        <translation>Sākt sesiju</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Sākt sesiju</translation>
    </message>
    <message>
        <source>Set Session Password</source>
        <translation>Iestatīt sesijas paroli</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
</context>
<context>
    <name>StartSessionStartingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Sākt sesiju</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Notiek sesijas sākšana...</translation>
    </message>
</context>
<context>
    <name>StartSessionViewingDirectionWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Sākt sesiju</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Skatīšanās virziens</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Rādīt</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Skatīt</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Skatīt un vadīt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
</context>
<context>
    <name>TelcoSessionToolsWidget</name>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the * key.</source>
        <translation>Lai pievienotos tālruņa konferencei, piezvaniet uz tās valsts numuru, kurā atrodaties, un ievadiet piekļuves kodu, pēc tam taustiņu *.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>Lai pievienotos tālruņa konferencei, piezvaniet uz tās valsts numuru, kurā atrodaties, un ievadiet piekļuves kodu, pēc tam taustiņu #.</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Beigt konferenci</translation>
    </message>
    <message>
        <source>Dial-in Number</source>
        <translation>Iezvanes numurs</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Piekļuves kods</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Funkciju taustiņi</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Izslēgt/ieslēgt skaņu visiem</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Izslēgt/ieslēgt manu skaņu</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Bloķēt/atbloķēt konferenci</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Balss konference</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Konferences norādījumi</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Fonti</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Treknraksts</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Slīpraksts</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Pasvītrojums</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Atcelt prezentētāja maiņu</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panelis</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Sākt sesiju</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Pievienoties sesijai</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Plānotājs</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilu pārvaldnieks</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Konta informācija</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Iestatījumi</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Iziet</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Kontroles monitors</translation>
    </message>
    <message>
        <source>Viewing window to front</source>
        <translation>Skatīšanās logu priekšplānā</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Dalībnieku saraksts</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tāfele</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Balss konference</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>Videokonference</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Tērzēšana</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Failu pārsūtīšana</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Pauzēt koplietošanu</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Ierakstīšana</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Bloķēt sesiju</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Beigt sesiju</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Pamest sesiju</translation>
    </message>
    <message>
        <source>View only: %1</source>
        <translation>Tikai skatīšanās: %1</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Mainīt prezentētāju</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Nodot vadību</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Atspējot (Ctrl+F12)</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«nav skatītāju»</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Tastatūras un peles tālvadība ir atspējota.</translation>
    </message>
    <message>
        <source>%1
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>%1
veic tālvadību.
Nospiediet Ctrl + F12, lai atgūtu tastatūras un peles vadību.</translation>
    </message>
    <message>
        <source>%1 is reconnecting.</source>
        <translation>%1 atkārtoti savienojas.</translation>
    </message>
    <message>
        <source>%1 is joining a session.</source>
        <translation>%1 pievienojas sesijai.</translation>
    </message>
    <message>
        <source>%1 is creating a session.</source>
        <translation>%1 veido sesiju.</translation>
    </message>
    <message>
        <source>Password: %1</source>
        <translation>Parole: %1</translation>
    </message>
    <message>
        <source>Session ID: %1 %2
Participants: %3</source>
        <translation>Sesijas ID: %1 %2
Dalībnieki: %3</translation>
    </message>
    <message>
        <source>Presenter Name: %1
Your Name: %2
Session ID: %3</source>
        <translation>Prezentētājs: %1
Jūsu vārds: %2
Sesijas ID: %3</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by %1.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Tastatūras un peles tālvadība: %1.
Nospiediet Ctrl + F12, lai atgūtu tastatūras un peles vadību.</translation>
    </message>
    <message>
        <source>Switching presenter to %1.</source>
        <translation>Prezentētājs tiek mainīts uz %1.</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Prezentētājs jums nosūtīja šo saiti.
Vai vēlaties to atvērt pārlūkprogrammā?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jā</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nē</translation>
    </message>
</context>
<context>
    <name>ViewerTextEdit</name>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
</context>
<context>
    <name>WaitingDialogClass</name>
    <message>
        <source>Testing connection...</source>
        <translation>Notiek savienojuma pārbaude...</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Please wait.</source>
        <translation>Lūdzu, uzgaidiet.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Sesija vēl nav sākusies.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Savienojums tiks izveidots automātiski,
kad organizators sāks sesiju.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Tālruņa konferences informācija</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>stunda</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>stundas</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Tēma:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Organizators:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Dalībnieks:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Sākums:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Laika josla:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Ilgums:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>Sesijas ID:</translation>
    </message>
</context>
<context>
    <name>WhiteboardPanel</name>
    <message>
        <source>Whiteboard</source>
        <translation>Tāfele</translation>
    </message>
</context>
<context>
    <name>controller::SharingSelection</name>
    <message>
        <source>The presenter is not sharing anything at the moment.</source>
        <translation>Prezentētājs pašlaik neko nekoplieto.</translation>
    </message>
</context>
<context>
    <name>session::view::FullScreenHeader</name>
    <message>
        <source>Actual size</source>
        <translation>Faktiskais lielums</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Ietilpināt ekrānā</translation>
    </message>
    <message>
        <source>Show the presenter&apos;s screen pixel for pixel</source>
        <translation>Rādīt prezentētāja ekrānu pikseli pa pikselim</translation>
    </message>
    <message>
        <source>Fit the presenter&apos;s screen to your screen</source>
        <translation>Ietilpināt prezentētāja ekrānu jūsu ekrānā</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>Iziet no pilnekrāna</translation>
    </message>
</context>
<context>
    <name>session::view::ViewerDlg</name>
    <message>
        <source>Nevaro - Presenter&apos;s screen</source>
        <translation>Nevaro — prezentētāja ekrāns</translation>
    </message>
    <message>
        <source>Presenter&apos;s screen</source>
        <translation>Prezentētāja ekrāns</translation>
    </message>
    <message>
        <source>The presenter has paused the screen sharing.</source>
        <translation>Prezentētājs pauzēja ekrāna koplietošanu.</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Ietilpināt logā</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pilnekrāns</translation>
    </message>
    <message>
        <source>Send files to the presenter...</source>
        <translation>Sūtīt failus prezentētājam...</translation>
    </message>
    <message>
        <source>Show the session panel</source>
        <translation>Rādīt sesijas paneli</translation>
    </message>
    <message>
        <source>The connection with the server has been lost.
Trying to restore it.</source>
        <translation>Savienojums ar serveri ir zudis.
Notiek atjaunošana.</translation>
    </message>
</context>
<context>
    <name>session::view::file::FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Lai pārsūtītu failus dalībniekiem, noklikšķiniet uz “Pievienot”, atlasiet failus un adresātus un pēc tam noklikšķiniet uz “Sūtīt”.[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Faili</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pievienot</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Noņemt</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Adresāti</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Sūtīt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Failu pārsūtīšana</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Atlasīt failus</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Visi faili (*)</translation>
    </message>
</context>
<context>
    <name>session::view::selector::SingleWindowSelector</name>
    <message>
        <source>Stop Sharing</source>
        <translation>Beigt koplietošanu</translation>
    </message>
    <message>
        <source>Share My Screen</source>
        <translation>Koplietot manu ekrānu</translation>
    </message>
</context>
<context>
    <name>video::ApplicationVideo</name>
    <message>
        <source>Processing...</source>
        <translation>Notiek apstrāde...</translation>
    </message>
    <message>
        <source>The connection was refused by the peer. Make sure the fortune server is running, and check that the host name and port settings are correct.</source>
        <translation>Otra puse atteica savienojumu. Pārliecinieties, ka serveris darbojas, un pārbaudiet resursdatora nosaukumu un portu.</translation>
    </message>
    <message>
        <source>The following error occurred: %1.</source>
        <translation>Radās šāda kļūda: %1.</translation>
    </message>
</context>
</TS>
