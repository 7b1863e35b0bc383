<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mt">
<context>
    <name>AccountInformationPanel</name>
    <message>
        <source>Account Information</source>
        <translation>Informazzjoni tal-kont</translation>
    </message>
</context>
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>Account Information</source>
        <translation>Informazzjoni tal-kont</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Isem tal-utent</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ismek</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Insejt il-password?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Issejvja l-isem u l-password</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Isem tal-utent jew password ħżiena.</translation>
    </message>
    <message>
        <source>Enter the username and password of your [app_name] account to start sessions with your own profiles.[newline][newline]To join a session, you do not need an account.</source>
        <translation>Daħħal l-isem tal-utent u l-password tal-kont [app_name] tiegħek biex tibda sessjonijiet bil-profili tiegħek.[newline][newline]Biex tingħaqad ma&apos; sessjoni m&apos;għandekx bżonn kont.</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Qed joħroġ...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWindowWidget</name>
    <message>
        <source>With the application sharing feature, you can select an application that is shown to your participants.[newline][newline]Simply select a specific application window via the drop-down-menu.[newline][newline]The preview window will show exactly what your participants will see.[newline][newline]</source>
        <translation>Bil-qsim tal-applikazzjonijiet tista&apos; tagħżel applikazzjoni li l-parteċipanti jaraw.[newline][newline]Agħżel tieqa ta&apos; applikazzjoni mill-menu li jinfetaħ.[newline][newline]It-tieqa tal-preview turi eżatt dak li se jaraw il-parteċipanti.[newline][newline]</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window or your screen above.</source>
        <translation>Xejn mhu qed jinqasam. Agħżel tieqa jew l-iskrin tiegħek hawn fuq.</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window above.</source>
        <translation>Xejn mhu qed jinqasam. Agħżel tieqa hawn fuq.</translation>
    </message>
</context>
<context>
    <name>AudioFAQDialog</name>
    <message>
        <source>Unable to connect to the Nevaro Audio Server.</source>
        <translation>Ma setax isir kollegament mas-Server tal-Awdjo ta&apos; Nevaro.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Erġa&apos; pprova ingħaqad mal-konferenza bil-vuċi billi tikklikkja “Erġa&apos; pprova”.</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Jekk il-problema tibqa&apos;, żur il- </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>paġna tal-FAQ</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> tagħna għal aktar informazzjoni dwar il-konferenza bil-vuċi, jew ikkuntattja lit-Tim tal-Appoġġ tagħna.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erġa&apos; pprova</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ikkanċella</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Konferenza bil-vuċi ta&apos; Nevaro</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice Conferencing</source>
        <translation>Konferenza bil-vuċi</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Volum tal-mikrofonu</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Volum tal-iskeljer</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Kwalità tal-awdjo</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Temm il-konferenza</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Mikrofoni</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Skeljers</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>L-ebda mikrofonu attivat</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>L-ebda skeljer attivat</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Konferenza bil-vuċi</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>It-tagħmir tal-awdjo
 mhux disponibbli bħalissa.</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>Biex tingħaqad ma&apos; konferenza bil-vuċi, aċċerta ruħek li l-kompjuter għandu l-iskeljers.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>Biex tibda konferenza bil-vuċi, aċċerta ruħek li l-kompjuter għandu kemm skeljers kif ukoll mikrofonu.</translation>
    </message>
    <message>
        <source>Select conference mode:</source>
        <translation>Agħżel il-mod tal-konferenza:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Mikrofonu u skeljers</translation>
    </message>
    <message>
        <source> (VoIP)</source>
        <translation> (VoIP)</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Konferenza bil-vuċi</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Ingħaqad mal-konferenza</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Ibda l-konferenza</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>It-tagħmir tal-awdjo magħżul
 mhux disponibbli bħalissa.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>It-tagħmir tal-awdjo
 mhux disponibbli bħalissa.</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Problema fl-awdjo:
 ma nstab l-ebda mikrofonu jew skeljer.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Problema fl-awdjo:
 ma nstab l-ebda skeljer.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Sensittività tal-mikrofonu</translation>
    </message>
    <message>
        <source>Positive sensitivity values allow you to speak softer into the microphone although background noises are more likely to be heard.

Negative sensitivity values will filter out background noises but may also require you to speak louder.</source>
        <translation>B&apos;valuri pożittivi tas-sensittività tista&apos; titkellem aktar bil-mod fil-mikrofonu, iżda l-ħoss fl-isfond jinstema&apos; aktar.

Valuri negattivi jiffiltraw il-ħoss fl-isfond, iżda forsi jkollok titkellem aktar b&apos;leħen għoli.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Tnaqqis tal-ħoss</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Tneħħija tal-eku</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Issejvja bħala default</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ikkanċella</translation>
    </message>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Settings avvanzati tal-awdjo</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>It-tagħmir tal-awdjo
 mhux disponibbli bħalissa.</translation>
    </message>
</context>
<context>
    <name>AutoUpdate</name>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Hemm verżjoni ġdida! Fiha funzjonijiet ġodda importanti li jeħtieġu aġġornament.
[app_name] se jagħlaq jekk tikkanċella l-aġġornament.</translation>
    </message>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Hemm verżjoni ġdida!
Trid taġġorna issa?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ikkanċella</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>M&apos;hemmx verżjoni ġdida.</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Talba biex jinbidel il-preżentatur</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Intlabt issir preżentatur 
u tippermetti l-kontroll mill-bogħod. Taċċetta?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Intlabt issir preżentatur.
Taċċetta?</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Qabel taċċetta billi tikklikkja “Iva”, agħlaq it-twieqi kunfidenzjali kollha.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Iva</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Le</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor tal-kontroll</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Chat tal-grupp</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Kulħadd</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Lil:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Ibgħat</translation>
    </message>
    <message>
        <source>Not sent: the connection with the server is lost. Trying to restore it.</source>
        <translation>Ma ntbagħatx: il-kollegament mas-server intilef. Qed jipprova jerġa&apos; jġibu.</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>Qed jiġi ttestjat il-kollegament...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Qed jipproċessa...</translation>
    </message>
</context>
<context>
    <name>CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Logo tal-kumpanija</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>SESSJONI PPAWŻATA</translation>
    </message>
</context>
<context>
    <name>ConnectionFailureNotificationDialog</name>
    <message>
        <source>No Proxy</source>
        <translation>Mingħajr proxy</translation>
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
        <translation>[app_name] ma setax jikkollega. Iċċekkja li int konness mal-Internet.
&lt;br&gt;&lt;br&gt;
Jekk tuża firewall personali fuq il-kompjuter, aċċerta ruħek li [app_name] huwa permess u jista&apos; jikkollega mal-Internet.
&lt;br&gt;&lt;br&gt;
Għal struzzjonijiet dwar kif tippermetti [app_name] fil-firewall personali tiegħek, żur dan is-sit:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Jekk m&apos;għandekx firewall personali, probabbilment qed taħdem f&apos;netwerk ta&apos; kumpanija u [app_name] ma setax isib il-konfigurazzjoni tal-proxy waħdu. F&apos;dan il-każ, daħħal l-informazzjoni tal-proxy b&apos;idejk.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Jekk ma tafx l-informazzjoni tal-proxy tan-netwerk tal-kumpanija, ikkuntattja lill-amministratur tas-sistema jew lill-helpdesk tal-IT.
&lt;br/&gt;&lt;br/&gt;
Jekk xorta ma tistax tikkollega, fittex soluzzjoni fit-taqsima tal-Appoġġ tas-sit tagħna jew ikkuntattja lit-Tim tal-Appoġġ ta&apos; [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Din l-għażla ma ħadmitx. Ipprova oħra.</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Sib is-settings awtomatikament</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Uża skript ta&apos; konfigurazzjoni awtomatika</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Uża server proxy</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizz</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Indirizz tal-proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port tal-proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tip ta&apos; proxy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ikkanċella</translation>
    </message>
</context>
<context>
    <name>ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Bar tal-kontroll</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Jekk jogħġbok daħħal ismek.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Dan se jagħlaq l-informazzjoni tal-konferenza bil-vuċi għalik u għall-parteċipanti kollha. Tista&apos; terġa&apos; tiftaħha meta trid. Żgur li trid tkompli?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Iva</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Le</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Konferenza bil-vuċi ta&apos; Nevaro</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Żgur li trid ittemm il-konferenza bil-vuċi għall-parteċipanti kollha?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Iva</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Le</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Konferenza bil-vuċi ta&apos; Nevaro</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Trasferiment ta&apos; fajls</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Applika dejjem għall-fajls ta&apos; dan l-utent</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aċċetta</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Irrifjuta</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Agħżel direttorju</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 irid jittrasferixxi %2 fajl(s) fil-kompjuter tiegħek.
Id-daqs totali tal-fajls huwa %3</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Il-folder intgħażel.</translation>
    </message>
    <message>
        <source>The files cannot be saved in &quot;%1&quot;.
Please choose another folder.</source>
        <translation>Il-fajls ma jistgħux jiġu ssejvjati f&apos;“%1”.
Agħżel folder ieħor.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> F&apos;dan il-post diġà hemm fajls bl-istess isem. Trid tissostitwixxihom?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Qed jintbagħat fajl: %1  %2%
Progress totali: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Qed jasal fajl: %1 %2%
Progress totali: %3%</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 irrifjuta l-fajls.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Il-bgħit tal-fajls ġie kkanċellat.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Il-bgħit tal-fajls tlesta.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Ir-riċeviment tal-fajls ġie kkanċellat.</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Ir-riċeviment tal-fajls tlesta.</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>Free Hand</source>
        <translation>Idejn ħielsa</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linja</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolu</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Rettangolu mimli</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellissi</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Ellissi mimlija</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Vleġġa lejn il-lemin</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Vleġġa lejn ix-xellug</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Vleġġa mimlija lejn il-lemin</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Vleġġa mimlija lejn ix-xellug</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Pointer tal-lejżer</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Għodod</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kulur</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Ħxuna</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Issejvja</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Parteċipanti</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Ħassar kollox</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>L-utenti kollha</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Issejvja l-fajl</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 diġà jeżisti.
Trid tissostitwixxih?</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>L-istampa ma setgħetx tiġi ssejvjata bħala %1.</translation>
    </message>
    <message>
        <source>View only: </source>
        <translation>Ara biss: </translation>
    </message>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Il-whiteboard tħallik tpinġi fuq l-iskrin.[newline][newline]Ikklikkja bil-lemin kullimkien fuq l-iskrin biex terġa&apos; lura għall-pointer normali tal-maws.[newline][newline]Tista&apos; tħalli wkoll lil parteċipanti oħra jużaw il-whiteboard.[newline][newline]</translation>
    </message>
</context>
<context>
    <name>IBalloonTooltip</name>
    <message>
        <source>Close</source>
        <translation>Agħlaq</translation>
    </message>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Uri dan il-parir.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Qed jistenna lill-preżentatur...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Qed jikkollega mas-sessjoni...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Ingħaqad mas-sessjoni</translation>
    </message>
</context>
<context>
    <name>JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Ingħaqad mas-sessjoni</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Biex tingħaqad ma&apos; sessjoni, itlob lill-organizzatur l-ID tas-sessjoni ta&apos; 9 ċifri u daħħlu hawn.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Ingħaqad mas-sessjoni</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID tas-sessjoni</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ismek</translation>
    </message>
</context>
<context>
    <name>JoinVoiceConferenceDialog</name>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Intlabt tipparteċipa f&apos;konferenza bil-vuċi. Qabel tingħaqad, issettja l-mikrofonu u l-iskeljers mill-menus ta&apos; hawn taħt. </translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Volum tal-mikrofonu</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Volum tal-iskeljer</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Mikrofoni</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Skeljers</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Ingħaqad</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ikkanċella</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Konferenza bil-vuċi ta&apos; Nevaro</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>It-tagħmir tal-awdjo
 mhux disponibbli bħalissa.</translation>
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
        <translation>Żgur li trid titlaq mis-sessjoni?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Żgur li trid ittemm is-sessjoni?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Iva</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Le</translation>
    </message>
</context>
<context>
    <name>ORVInfoDialog</name>
    <message>
        <source>&lt;b&gt;[app_name]&lt;/b&gt; online meetings</source>
        <translation>Laqgħat online &lt;b&gt;[app_name]&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ORVTray</name>
    <message>
        <source>Connection with the server has been lost. Trying to restore it.</source>
        <translation>Il-kollegament mas-server intilef. Qed jipprova jerġa&apos; jġibu.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Is-sessjoni tiskadi
f&apos;minuta.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Is-sessjoni tiskadi
f&apos;5 minuti.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Is-sessjoni tiskadi
f&apos;10 minuti.</translation>
    </message>
    <message>
        <source>The connection with the server has been restored.</source>
        <translation>Il-kollegament mas-server reġa&apos; ġie stabbilit.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>L-organizzatur qed jitlaq mis-sessjoni</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Int l-organizzatur tas-sessjoni. Meta titlaq, tista&apos; ttemm is-sessjoni għall-parteċipanti kollha jew tgħaddi r-rwol ta&apos; organizzatur lil xi ħadd ieħor.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>X&apos;tixtieq tagħmel?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Erġa&apos; lura fis-sessjoni.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Temm is-sessjoni għal kulħadd.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Għaddi r-rwol ta&apos; organizzatur lil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ikkanċella</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (Preżentatur)</translation>
    </message>
</context>
<context>
    <name>Orv</name>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>L-awtentikazzjoni tal-proxy falliet: isem tal-utent jew password ħżiena.</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>L-awtentikazzjoni falliet (isem tal-utent jew password ħżiena).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Il-kont huwa diżattivat.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Intlaħaq l-għadd massimu ta&apos; sessjonijiet fl-istess ħin.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>L-ID tas-sessjoni mhux disponibbli.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>L-isem li użajt huwa twil wisq.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Verżjoni tal-protokoll mhux appoġġata. Uża l-aħħar verżjoni.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Is-sessjoni għadha ma bdietx.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Intlaħaq l-għadd massimu ta&apos; parteċipanti.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Is-sessjoni ġiet imsakkra.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <translation>&lt;app_name&gt; ma jistax jerġa&apos; jikkollega mas-sessjoni. Iċċekkja l-kollegament mal-Internet u erġa&apos; ingħaqad mas-sessjoni.</translation>
    </message>
    <message>
        <source>The server could not understand the request. Please try again.</source>
        <translation>Is-server ma fehemx it-talba. Erġa&apos; pprova.</translation>
    </message>
    <message>
        <source>Invalid session ID. Please check the session ID and try again.</source>
        <translation>ID tas-sessjoni mhux validu. Iċċekkja l-ID u erġa&apos; pprova.</translation>
    </message>
    <message>
        <source>No session can be started right now. Please try again later.</source>
        <translation>Bħalissa ma tistax tinbeda sessjoni. Erġa&apos; pprova aktar tard.</translation>
    </message>
    <message>
        <source>The session has already started.</source>
        <translation>Is-sessjoni diġà bdiet.</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Din is-sessjoni qed tiġi rrekordjata</translation>
    </message>
    <message>
        <source>%1 is recording the session</source>
        <translation>%1 qed jirrekordja s-sessjoni</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Il-kontroll mill-bogħod tat-tastiera u tal-maws huwa diżattivat.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Il-parteċipant ingħaqad mas-sessjoni.</translation>
    </message>
    <message>
        <source>%1
has joined the session.</source>
        <translation>%1
ingħaqad mas-sessjoni.</translation>
    </message>
    <message>
        <source>%1
has left the session.</source>
        <translation>%1
ħareġ mis-sessjoni.</translation>
    </message>
    <message>
        <source>%1
is now the presenter</source>
        <translation>%1
issa huwa l-preżentatur</translation>
    </message>
    <message>
        <source>%1
is the presenter</source>
        <translation>%1
huwa l-preżentatur</translation>
    </message>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Int l-organizzatur il-ġdid tas-sessjoni.</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organizzatur</translation>
    </message>
    <message>
        <source>Switching presenter...</source>
        <translation>Qed jinbidel il-preżentatur...</translation>
    </message>
    <message>
        <source>%1 refused to become the presenter.</source>
        <translation>%1 irrifjuta li jsir preżentatur.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Qed tinbeda s-sessjoni...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Qed jingħaqad mas-sessjoni...</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Is-sessjoni ma tistax tinbeda.</translation>
    </message>
    <message>
        <source>Unable to connect to the %1 server.</source>
        <translation>Ma setax isir kollegament mas-server %1.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>L-għaqda mas-sessjoni falliet.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>L-għaqda mas-sessjoni falliet.
Ma tistax issir komunikazzjoni mas-server.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Is-sessjoni ntemmet.
Il-preżentatur skonnettjak.</translation>
    </message>
    <message>
        <source>Session reconnect failed.</source>
        <translation>Il-kollegament mill-ġdid mas-sessjoni falla.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Ibgħat fajls</translation>
    </message>
    <message>
        <source>The session has expired.</source>
        <translation>Is-sessjoni skadiet.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Ma setax isir kollegament mas-Server tal-Awdjo.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>It-tagħmir tal-awdjo
 mhux disponibbli bħalissa.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Qed jikkollega mas-Server tal-Awdjo ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>Is-Server tal-Awdjo ntefa!</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Qed jinstab il-kollegament...</translation>
    </message>
    <message>
        <source>Waiting up to one minute for the return.</source>
        <translation>Qed jistenna r-ritorn sa minuta.</translation>
    </message>
    <message>
        <source>Waiting up to %1 minutes for the return.</source>
        <translation>Qed jistenna r-ritorn sa %1 minuti.</translation>
    </message>
    <message>
        <source>The presenter %1
has lost the connection.</source>
        <translation>Il-preżentatur %1
tilef il-kollegament.</translation>
    </message>
    <message>
        <source>The presenter has lost the connection.
This picture is the last one received.</source>
        <translation>Il-preżentatur tilef il-kollegament.
Din hija l-aħħar stampa li waslet.</translation>
    </message>
    <message>
        <source>%1
has lost the connection.</source>
        <translation>%1
tilef il-kollegament.</translation>
    </message>
    <message>
        <source>%1
is connected again.</source>
        <translation>%1
reġa&apos; kkollega.</translation>
    </message>
    <message>
        <source>The presenter has left the session.
This picture is the last one received.</source>
        <translation>Il-preżentatur ħareġ mis-sessjoni.
Din hija l-aħħar stampa li waslet.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Il-parteċipant irrifjuta li jagħtik il-kontroll mill-bogħod.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Il-parteċipant irrifjuta li jsir preżentatur.</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Fittex folder</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Għandek il-kontroll mill-bogħod tat-tastiera u tal-maws.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Il-kontroll mill-bogħod tat-tastiera u tal-maws ġie diżattivat.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Il-kontroll mill-bogħod tat-tastiera u tal-maws ġie miċħud.</translation>
    </message>
    <message>
        <source>%1 did not hand the presenter role over.</source>
        <translation>%1 ma għaddiex ir-rwol ta&apos; preżentatur.</translation>
    </message>
    <message>
        <source>You are the presenter now. The others see nothing yet:
choose what to share in the Back Monitor.</source>
        <translation>Issa inti l-preżentatur. L-oħrajn għadhom ma jaraw xejn:
agħżel x&apos;se taqsam fil-Monitor tal-kontroll.</translation>
    </message>
    <message>
        <source>no X display is set.</source>
        <translation>ma ġie ssettjat l-ebda wiri X.</translation>
    </message>
    <message>
        <source>the X display %1 cannot be reached.</source>
        <translation>il-wiri X %1 ma jistax jintlaħaq.</translation>
    </message>
    <message>
        <source>this is a Wayland desktop, whose screen the program cannot capture.</source>
        <translation>dan huwa desktop Wayland, li l-programm ma jistax jaqbad l-iskrin tiegħu.</translation>
    </message>
    <message>
        <source>the program runs on the %1 platform, not on X11.</source>
        <translation>il-programm qed jaħdem fuq il-pjattaforma %1, mhux fuq X11.</translation>
    </message>
    <message>
        <source>the X display lacks the %1 extension.</source>
        <translation>il-wiri X m&apos;għandux l-estensjoni %1.</translation>
    </message>
    <message>
        <source>the X display&apos;s pixel format (%1) is not supported.</source>
        <translation>il-format tal-pixels tal-wiri X (%1) mhuwiex appoġġjat.</translation>
    </message>
    <message>
        <source>The session&apos;s rules for which windows may be shared are invalid.
Nothing has been shared, and the session ends.</source>
        <translation>Ir-regoli tas-sessjoni dwar liema twieqi jistgħu jinqasmu mhumiex validi.
Xejn ma nqasam, u s-sessjoni tintemm.</translation>
    </message>
    <message>
        <source>Your screen cannot be shared: %1
The session ends.</source>
        <translation>L-iskrin tiegħek ma jistax jinqasam: %1
Is-sessjoni tintemm.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Is-sessjoni ntemmet.</translation>
    </message>
    <message>
        <source>The participant has left the session.</source>
        <translation>Il-parteċipant ħalla s-sessjoni.</translation>
    </message>
</context>
<context>
    <name>PanelTitle</name>
    <message>
        <source>Close</source>
        <translation>Agħlaq</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>Ikkollassa</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>Espandi</translation>
    </message>
</context>
<context>
    <name>ParticipantListWidget</name>
    <message>
        <source>Unmute</source>
        <translation>Ixgħel il-ħoss</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Itfi l-ħoss</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Itfi l-ħoss bilfors </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Itfi l-ħoss ta&apos; kulħadd ħlief tiegħi</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Ibdel l-isem</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Skonnettja</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Ibgħat link</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Ibdel il-kulur</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>L-ebda emoticon</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Naqbel</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Ma naqbilx</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Aktar malajr, jekk jogħġbok</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Aktar bil-mod, jekk jogħġbok</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Sodisfatt</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Mhux sodisfatt</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Għandi mistoqsija</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Nixtieq ngħid xi ħaġa</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Assenti</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Bil-ħoss</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Bla ħoss</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Qed jitkellem</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Bla ħoss bilfors</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Daħħal isem ġdid</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Żgur li trid tiskonnettja 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Preżentatur</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Kontroll</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Qed jinbidel il-preżentatur...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerPanel</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Il-profil ġie ssejvjat.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Il-profil tħassar.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Il-profil ma jistax jiġi ssejvjat.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Il-profil ma setax jitħassar mis-server.</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>Show</source>
        <translation>Uri</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Ara u kkontrolla</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Issettja fil-bidu</translation>
    </message>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] jista&apos; jintuża għal ħafna skopijiet. Il-maniġer tal-profili jħallik tippersonalizza [app_name] u tiddefinixxi minn qabel profil għal kull skop.[newline][newline]Għal kull profil tista&apos; tiddeċiedi liema funzjonijiet ikunu disponibbli matul is-sessjoni u tissettja preferenzi bħall-kwalità tal-iskrin u l-għażla tal-applikazzjonijiet.[newline][newline]Biex toħloq profil, ikklikkja [icon1], agħżel il-preferenzi u l-funzjonijiet tas-sessjoni u kklikkja Issejvja.</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Maniġer tal-profili</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ġdid</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ħassar</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Agħmel default</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editja</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Isem il-profil</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenzi</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funzjonijiet</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Issejvja</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ikkanċella</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Kwalità tal-istampa</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>L-aħjar veloċità</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>L-aħjar kwalità</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Għażla tal-applikazzjonijiet</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurazzjoni</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Preżentatur</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Spettatur</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Direzzjoni inizjali tal-wiri</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Żgur li trid tħassar il-profil: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Applikazzjonijiet ġodda</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Taskbar u sistema</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Wallpaper</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Bini immedjat tal-iskrin</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Issettja l-password tas-sessjoni</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Ibda r-reġistrazzjoni awtomatikament</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Trasferiment ta&apos; fajls</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Reġistrazzjoni</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiki</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista tal-parteċipanti</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Pointer</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Dan il-proxy jeħtieġ awtentikazzjoni</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Il-proxy jew l-aċċess għall-Internet tiegħek huwa protett b&apos;password.

Daħħal l-isem u l-password li tuża biex tikkollega mal-Internet jew tidħol fil-kompjuter.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Utent tal-proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Password tal-proxy</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Dominju</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Isem tal-utent jew password ħżiena.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ikkanċella</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>Kulħadd</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Lil:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Ibgħat</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>Il-qasam “[lbl_title]” huwa vojt.[n][app_name] se juża l-isem tad-dħul tas-sistema operattiva tiegħek.</translation>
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
        <translation>Emirati Għarab Magħquda</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afganistan</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Antigua u Barbuda</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Anguilla</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albanija</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Armenja</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Antilli Olandiżi</translation>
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
        <translation>Arġentina</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Samoa Amerikana</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Awstrija</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Awstralja</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Ażerbajġan</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bożnija-Ħerzegovina</translation>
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
        <translation>Belġju</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>Burkina Faso</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgarija</translation>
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
        <translation>Bolivja</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Il-Brażil</translation>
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
        <translation>Gżira Bouvet</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Belarussja</translation>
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
        <translation>Gżejjer Cocos (Keeling)</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Repubblika Ċentru-Afrikana</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Kongo</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Iżvizzera</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Kosta tal-Avorju</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Gżejjer Cook</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Ċili</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Kamerun</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Ċina</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Kolombja</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Costa Rica</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Kuba</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Cape Verde</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Gżira Christmas</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Ċipru</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Repubblika Ċeka</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Ġermanja</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Djibouti</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Danimarka</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominica</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Repubblika Dominicana</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Alġerija</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ekwador</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estonja</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Eġittu</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Saħara tal-Punent</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritrea</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spanja</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Etjopja</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlandja</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fiġi</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Gżejjer Falkland</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Mikroneżja</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Gżejjer Faeroe</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Franza</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Renju Unit</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>Pajjiżi tal-GCC</translation>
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
        <translation>Guyana Franċiża</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Ghana</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Ġibiltà</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Greenland</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambja</translation>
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
        <translation>Guinea Ekwatorjali</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Greċja</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Gwatemala</translation>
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
        <translation>Ħong Kong</translation>
    </message>
    <message>
        <source>Heard and McDonald Islands</source>
        <translation>Gżejjer Heard u l-Gżejjer McDonald</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Kroazja</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Ungerija</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indoneżja</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irlanda</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Iżrael</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Indja</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Territorju Brittaniku tal-Oċean Indjan</translation>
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
        <translation>Iżlanda</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italja</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Ġamajka</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Ġordan</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Ġappun</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenja</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirgiżistan</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Kambodja</translation>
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
        <translation>Saint Kitts u Nevis</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Korea ta’ Fuq</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Korea t’Isfel</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuwajt</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Gżejjer Cayman</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Każakistan</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Libanu</translation>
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
        <translation>Liberja</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Lesoto</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Litwanja</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Lussemburgu</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Latvja</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libja</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Marokk</translation>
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
        <translation>Gżejjer Marshall</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Maċedonja ta’ Fuq</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Mali</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Myanmar/Burma</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Mongolja</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Macao</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Ġżejjer Mariana tat-Tramuntana</translation>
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
        <translation>Maldivi</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malawi</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Messiku</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malasja</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mozambique</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibja</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>New Caledonia</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niġer</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Gżira Norfolk</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Niġerja</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Nikaragwa</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Netherlands</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norveġja</translation>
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
        <translation>Perù</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Polineżja Franċiża</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua New Guinea</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filippini</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistan</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polonja</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Saint Pierre u Miquelon</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Gżejjer Pitcairn</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Puerto Rico</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugall</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Palau</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paragwaj</translation>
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
        <translation>Rumanija</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Russja</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Rwanda</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Arabja Sawdija</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Gżejjer Solomon</translation>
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
        <translation>Iżvezja</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapore</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Saint Helena</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovenja</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Svalbard u Jan Mayen</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovakkja</translation>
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
        <translation>Somalja</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Suriname</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>São Tomé u Príncipe</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>Sirja</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Eswatini</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Gżejjer Turks u Caicos</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Chad</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>It-Territorji Franċiżi tan-Nofsinhar</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Tajlandja</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Taġikistan</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Timor Leste</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistan</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tuneżija</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turkija</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidad u Tobago</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Tajwan</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzanija</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ukrajna</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Uganda</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Istati Uniti</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Urugwaj</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Użbekistan</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>Istat tal-Belt tal-Vatikan</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>Saint Vincent u l-Grenadini</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezwela</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Gżejjer Verġni Brittaniċi</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>Gżejjer Verġni tal-Istati Uniti</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Vjetnam</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Wallis and Futuna Islands</source>
        <translation>Wallis u Futuna</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>Samoa</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Jemen</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>Mayotte</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Afrika t’Isfel</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Żambja</translation>
    </message>
    <message>
        <source>Zaire</source>
        <translation>Żajr</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Żimbabwe</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Trasferiment ta&apos; fajls</translation>
    </message>
    <message>
        <source>ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz</source>
        <translation>ABĊDEFĠGĦHIJKLMNOPQRSTUVWXŻZabċdefġgħhijklmnopqrstuvwxżz</translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Jekk jogħġbok ikklikkja l-link hawn taħt biex tingħaqad mas-sessjoni &lt;app_name&gt; tiegħi</translation>
    </message>
    <message>
        <source>Standard Profile</source>
        <translation>Profil standard</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Ikklikkja għaċ-chat</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Tastiera mill-bogħod</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Bar tas-sessjoni</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor tal-kontroll</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Aqta&apos;</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Ikkopja</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Waħħal</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Agħżel kollox</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Maniġer tal-profili</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Konferenza bil-vuċi</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>Konferenza bil-vidjo</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>Biex tingħaqad mal-konferenza bit-telefon, ċempel wieħed min-numri ta&apos; hawn taħt u daħħal dan il-kodiċi tal-aċċess meta jintalab:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>Aktar numri biex iċċempel u aktar informazzjoni dwar is-servizz tal-konferenzi tal-awdjo tinsabu fuq </translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Ġejt mistieden f&apos;sessjoni &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Suġġett: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Data u ħin: &lt;day&gt;/&lt;month&gt;/&lt;year&gt; fil-&lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Tul: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>Ikklikkja din il-link biex tniżżel gwida qasira għall-parteċipanti:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>Sir af aktar dwar &lt;app_name&gt; fuq &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Jekk il-link ta&apos; hawn fuq ma taħdimx, tista&apos; tingħaqad ma&apos; sessjoni hekk ukoll:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Mur fuq &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Daħħal l-ID tas-sessjoni: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Daħħal ismek</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Ikklikkja “Ingħaqad mas-sessjoni”</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Daħħal il-password tas-sessjoni: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Ikklikkja “Ingħaqad mas-sessjoni”&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Agħżel il-pajjiż tiegħek</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Talba għall-kontroll mill-bogħod</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Trid tagħti l-kontroll tat-tastiera u tal-maws lil</translation>
    </message>
    <message>
        <source>[participant_name]?</source>
        <translation>[participant_name]?</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Iva, agħti l-kontroll</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ikkanċella</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Biex terġa&apos; tieħu l-kontroll tat-tastiera u tal-maws, agħfas Ctrl+F12.</translation>
    </message>
</context>
<context>
    <name>RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <translation>Qed tikkontrolla mill-bogħod kompjuter Linux. Il-kombinazzjonijiet tat-tastiera mill-bogħod għadhom mhumiex appoġġati għal Linux.[newline][newline]</translation>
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
        <translation>m/a</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Kombinazzjonijiet tat-tastiera mill-bogħod</translation>
    </message>
</context>
<context>
    <name>SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Ibda</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Ibda</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Sid il-kont:</translation>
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
        <translation>Sessjonijiet skedati għal-lum</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Skedar</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Suġġett</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Żona tal-ħin</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Tul</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Rikorrenza</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ismek</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Inkludi l-informazzjoni tal-konferenza bit-telefon</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Fakkarni</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Issejvja</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ikkanċella</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>darba</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>kuljum</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>kull ġimgħa</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Indirizz tal-email mhux validu.</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>siegħa</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>sigħat</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>L-iskedar ma setax jikkollega.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Isem tal-utent jew password ħżiena.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Skedar</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Qed jikkollega...</translation>
    </message>
</context>
<context>
    <name>SchedulerPanel</name>
    <message>
        <source>Scheduler</source>
        <translation>Skedar</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>It-Tnejn It-Tlieta L-Erbgħa Il-Ħamis Il-Ġimgħa Is-Sibt Il-Ħadd</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>siegħa</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>sigħat</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>kuljum</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Wasalt fil-limitu ta&apos; sessjonijiet skedati.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Is-sessjoni ma tistax tiġi skedata. Żball fis-server.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>L-aġġornament falla għax is-sessjoni tħassret.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Is-sessjoni ma tistax tiġi skedata. Din is-sessjoni diġà skedata.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>L-aġġornament falla għax is-sessjoni għaddejja bħalissa.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>It-tħassir falla għax is-sessjoni għaddejja bħalissa.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Ma tistax issir komunikazzjoni mas-server.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Żgur li trid tħassar din is-sessjoni skedata?</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Ġejt mistieden f&apos;sessjoni [app_name]</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID tas-sessjoni</translation>
    </message>
    <message>
        <source>(Find the complete conference information in the description field)</source>
        <translation>(L-informazzjoni kollha tal-konferenza tinsab fil-qasam tad-deskrizzjoni)</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>L-iskedar iħallik torganizza sessjoni li ġejja jew rikorrenti u tibgħat id-dettalji lill-parteċipanti minn qabel.[newline][newline]Biex tiskeda sessjoni, ikklikkja [icon1], imla l-informazzjoni meħtieġa u kklikkja Issejvja. Biex tistieden parteċipanti, ikklikkja [icon2].[newline][newline]Biex tibda sessjoni skedata, ikklikkja darbtejn fuqha.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ġdid</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ħassar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editja</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>Ibgħat/ikkopja l-istedina</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Email Invitation</source>
        <translation>Stedina bl-email</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Ikkopja l-istedina</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Żid mal-kalendarju</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Skedar</translation>
    </message>
</context>
<context>
    <name>SessionDialogs</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Żgur li trid titlaq mis-sessjoni?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Iva</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Le</translation>
    </message>
    <message>
        <source>%1 asks to present. Do you want to hand the presenter role over?</source>
        <translation>%1 qed jitlob li jippreżenta. Trid tgħaddi r-rwol ta&apos; preżentatur?</translation>
    </message>
</context>
<context>
    <name>SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Is-sessjoni ntemmet</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Is-sessjoni ntemmet.</translation>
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
        <translation>Jekk jogħġbok daħħal ID tas-sessjoni.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Jekk jogħġbok daħħal ID tas-sessjoni ta&apos; 9 ċifri.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Ikkopja</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Waħħal</translation>
    </message>
</context>
<context>
    <name>SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Lista tal-parteċipanti</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Ingħaqad mas-sessjoni &lt;app_name&gt; tiegħi</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Għid lill-mistednin imorru fuq l-indirizz tad-dħul u jdaħħlu l-ID tas-sessjoni ta&apos; 9 ċifri, jew ikklikkja l-ikona li ġejja biex tistieden parteċipanti:[newline][icon1].[newline][newline]Biex tibdel il-preżentatur, ikklikkja l-menu li jinfetaħ u agħżel il-preżentatur il-ġdid. Biex tippermetti l-kontroll mill-bogħod, ikklikkja l-menu li jinfetaħ u agħżel il-parteċipant li se jkun jista&apos; jikkontrolla t-tastiera u l-maws tiegħek.[newline][newline]Il-bar tal-kontroll tas-sessjoni jħallik tippawża, tirrekordja u ssakkar is-sessjoni.[newline][newline]Il-bar tal-menu prinċipali jagħtik funzjonijiet oħra bħall-whiteboard, iċ-chat u t-trasferiment tal-fajls.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista tal-parteċipanti</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessjoni</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Dħul</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Sid il-kont:</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Il-ħin li fadal biex jingħaqad l-ewwel parteċipant.</translation>
    </message>
    <message>
        <source>Invite participants</source>
        <translation>Stieden parteċipanti</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Ibgħat l-informazzjoni tas-sessjoni bl-email</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Ikkopja l-informazzjoni tas-sessjoni</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Ikkopja l-ID tas-sessjoni</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Din is-sessjoni hija protetta b&apos;password.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Jekk jogħġbok daħħal il-password tas-sessjoni.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID tas-sessjoni</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Ingħaqad mas-sessjoni</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenzi</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingwa</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurazzjoni</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panel dejjem fuq nett</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Uri l-pariri</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Oħloq log tal-kollegament</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] verżjoni [version]</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>Features</source>
        <translation>Funzjonijiet</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenzi</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Preżentatur</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Spettatur</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] verżjoni [version]</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingwa</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Kwalità tal-istampa</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>L-aħjar veloċità</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>L-aħjar kwalità</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurazzjoni</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panel dejjem fuq nett</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Bini immedjat tal-iskrin</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Uri l-pariri</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Oħloq log tal-kollegament</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Issettja</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Trasferiment ta&apos; fajls</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Reġistrazzjoni</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiki</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista tal-parteċipanti</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Pointer</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Kompli l-qsim</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Ippawża l-qsim</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Waqqaf ir-reġistrazzjoni</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Ibda r-reġistrazzjoni</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Iftaħ is-sessjoni</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Sakkar is-sessjoni</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Zoom mixgħul</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Zoom mitfi</translation>
    </message>
    <message>
        <source>Annotation Tool</source>
        <translation>Għodda tal-annotazzjoni</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>M&apos;għandekx permess toħloq sessjoni.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>Ma setax isir kollegament mas-server &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>Is-sessjoni ta&apos; qabel għadha konnessa.</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Qed jingħaqad mas-sessjoni...</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Qed tinbeda s-sessjoni...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Fatal</source>
        <translation>Fatali</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritiku</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Żball</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Twissija</translation>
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
        <translation>Dettall</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Mingħajr proxy</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Sib awtomatikament</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Uża server proxy</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] verżjoni [version]</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenzi</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingwa</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurazzjoni</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panel dejjem fuq nett</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Uri l-pariri</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Oħloq log tal-kollegament</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Test tal-pawża</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Folder tar-reġistrazzjonijiet</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Agħżel fejn jiġu ssejvjati s-sessjonijiet irrekordjati</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Informazzjoni tal-proxy</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizz</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Indirizz tal-proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port tal-proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tip ta&apos; proxy</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>Ma nstab l-ebda server proxy f&apos;dan l-indirizz</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Iċċekkja għal aġġornamenti</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>SharingPreviewWidget</name>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor tal-kontroll</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>Din il-password hija ħażina.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Iċċekkja l-password tiegħek.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Is-sessjoni ma setgħetx tinbeda.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Dan l-isem tal-utent huwa ħażin.</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Ibda sessjoni</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Ikklikkja hawn jekk insejt il-password.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Isem tal-utent</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Insejt il-password?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ismek</translation>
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
        <translation>Biex tibda sessjoni, agħżel it-tip ta&apos; sessjoni mill-menu li jinfetaħ u mbagħad ikklikkja l-buttuna “Ibda”.</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Ibda sessjoni</translation>
    </message>
</context>
<context>
    <name>StartSessionPanel</name>
    <message>
        <source>Start Session</source>
        <translation>Ibda sessjoni</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Ibda sessjoni</translation>
    </message>
    <message>
        <source>Set Session Password</source>
        <translation>Issettja l-password tas-sessjoni</translation>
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
        <translation>Ibda sessjoni</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Qed tinbeda s-sessjoni...</translation>
    </message>
</context>
<context>
    <name>StartSessionViewingDirectionWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Ibda sessjoni</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Direzzjoni tal-wiri</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Uri</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Ara u kkontrolla</translation>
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
        <translation>Biex tingħaqad mal-konferenza bit-telefon, ċempel in-numru tal-pajjiż fejn tinsab u daħħal il-kodiċi tal-aċċess segwit mill-buttuna *.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>Biex tingħaqad mal-konferenza bit-telefon, ċempel in-numru tal-pajjiż fejn tinsab u daħħal il-kodiċi tal-aċċess segwit mill-buttuna #.</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Temm il-konferenza</translation>
    </message>
    <message>
        <source>Dial-in Number</source>
        <translation>Numru biex iċċempel</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Kodiċi tal-aċċess</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Buttuni tal-funzjonijiet</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Itfi/ixgħel il-ħoss ta&apos; kulħadd</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Itfi/ixgħel il-ħoss tiegħi</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Sakkar/iftaħ il-konferenza</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Konferenza bil-vuċi</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Struzzjonijiet tal-konferenza</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Fonts</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Grassett</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Korsiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Issottolinjat</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Ikkanċella l-bdil tal-preżentatur</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Ibda sessjoni</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Ingħaqad mas-sessjoni</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Skedar</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Maniġer tal-profili</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informazzjoni tal-kont</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Oħroġ</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor tal-kontroll</translation>
    </message>
    <message>
        <source>Viewing window to front</source>
        <translation>Tieqa tal-wiri quddiem</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista tal-parteċipanti</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Konferenza bil-vuċi</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>Konferenza bil-vidjo</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Trasferiment ta&apos; fajls</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Ippawża l-qsim</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Reġistrazzjoni</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Sakkar is-sessjoni</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Temm is-sessjoni</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Itlaq mis-sessjoni</translation>
    </message>
    <message>
        <source>View only: %1</source>
        <translation>Ara biss: %1</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Ibdel il-preżentatur</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Agħti l-kontroll</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Itfi (Ctrl+F12)</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«l-ebda spettatur»</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Il-kontroll mill-bogħod tat-tastiera u tal-maws huwa diżattivat.</translation>
    </message>
    <message>
        <source>%1
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>%1
għandu l-kontroll mill-bogħod.
Agħfas Ctrl + F12 biex terġa&apos; tieħu l-kontroll tat-tastiera u tal-maws.</translation>
    </message>
    <message>
        <source>%1 is reconnecting.</source>
        <translation>%1 qed jerġa&apos; jikkollega.</translation>
    </message>
    <message>
        <source>%1 is joining a session.</source>
        <translation>%1 qed jingħaqad ma&apos; sessjoni.</translation>
    </message>
    <message>
        <source>%1 is creating a session.</source>
        <translation>%1 qed joħloq sessjoni.</translation>
    </message>
    <message>
        <source>Password: %1</source>
        <translation>Password: %1</translation>
    </message>
    <message>
        <source>Session ID: %1 %2
Participants: %3</source>
        <translation>ID tas-sessjoni: %1 %2
Parteċipanti: %3</translation>
    </message>
    <message>
        <source>Presenter Name: %1
Your Name: %2
Session ID: %3</source>
        <translation>Preżentatur: %1
Ismek: %2
ID tas-sessjoni: %3</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by %1.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Kontroll mill-bogħod tat-tastiera u tal-maws minn %1.
Agħfas Ctrl + F12 biex terġa&apos; tieħu l-kontroll tat-tastiera u tal-maws.</translation>
    </message>
    <message>
        <source>Switching presenter to %1.</source>
        <translation>Qed jinbidel il-preżentatur għal %1.</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Il-preżentatur bagħtlek din il-link.
Trid tiftaħha fil-browser?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Iva</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Le</translation>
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
        <translation>Ikkanċella</translation>
    </message>
</context>
<context>
    <name>WaitingDialogClass</name>
    <message>
        <source>Testing connection...</source>
        <translation>Qed jiġi ttestjat il-kollegament...</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Please wait.</source>
        <translation>Jekk jogħġbok stenna.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Is-sessjoni għadha ma bdietx.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Se tiġi kkollegat awtomatikament
meta l-organizzatur jibda s-sessjoni.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Informazzjoni tal-konferenza bit-telefon</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>siegħa</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>sigħat</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Suġġett:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Organizzatur:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Parteċipant:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Bidu:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Żona tal-ħin:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Tul:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID tas-sessjoni:</translation>
    </message>
</context>
<context>
    <name>WhiteboardPanel</name>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
</context>
<context>
    <name>controller::SharingSelection</name>
    <message>
        <source>The presenter is not sharing anything at the moment.</source>
        <translation>Il-preżentatur mhu qed jaqsam xejn bħalissa.</translation>
    </message>
</context>
<context>
    <name>session::view::FullScreenHeader</name>
    <message>
        <source>Actual size</source>
        <translation>Daqs reali</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Daħħal fl-iskrin</translation>
    </message>
    <message>
        <source>Show the presenter&apos;s screen pixel for pixel</source>
        <translation>Uri l-iskrin tal-preżentatur pixel b&apos;pixel</translation>
    </message>
    <message>
        <source>Fit the presenter&apos;s screen to your screen</source>
        <translation>Daħħal l-iskrin tal-preżentatur fl-iskrin tiegħek</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>Oħroġ mill-iskrin sħiħ</translation>
    </message>
</context>
<context>
    <name>session::view::ViewerDlg</name>
    <message>
        <source>Nevaro - Presenter&apos;s screen</source>
        <translation>Nevaro - L-iskrin tal-preżentatur</translation>
    </message>
    <message>
        <source>Presenter&apos;s screen</source>
        <translation>L-iskrin tal-preżentatur</translation>
    </message>
    <message>
        <source>The presenter has paused the screen sharing.</source>
        <translation>Il-preżentatur ippawża l-qsim tal-iskrin.</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Daħħal fit-tieqa</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Skrin sħiħ</translation>
    </message>
    <message>
        <source>Send files to the presenter...</source>
        <translation>Ibgħat fajls lill-preżentatur...</translation>
    </message>
    <message>
        <source>Show the session panel</source>
        <translation>Uri l-panel tas-sessjoni</translation>
    </message>
    <message>
        <source>The connection with the server has been lost.
Trying to restore it.</source>
        <translation>Il-kollegament mas-server intilef.
Qed jipprova jerġa&apos; jġibu.</translation>
    </message>
</context>
<context>
    <name>session::view::file::FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Biex tittrasferixxi fajls lill-parteċipanti, ikklikkja “Żid”, agħżel il-fajls u r-riċevituri u mbagħad ikklikkja “Ibgħat”.[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fajls</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Żid</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Neħħi</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Riċevituri</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Ibgħat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ikkanċella</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Trasferiment ta&apos; fajls</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Agħżel fajls</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Il-fajls kollha (*)</translation>
    </message>
</context>
<context>
    <name>session::view::selector::SingleWindowSelector</name>
    <message>
        <source>Stop Sharing</source>
        <translation>Waqqaf il-qsim</translation>
    </message>
    <message>
        <source>Share My Screen</source>
        <translation>Aqsam l-iskrin tiegħi</translation>
    </message>
</context>
<context>
    <name>video::ApplicationVideo</name>
    <message>
        <source>Processing...</source>
        <translation>Qed jipproċessa...</translation>
    </message>
    <message>
        <source>The connection was refused by the peer. Make sure the fortune server is running, and check that the host name and port settings are correct.</source>
        <translation>Il-kollegament ġie rrifjutat min-naħa l-oħra. Aċċerta ruħek li s-server qed jaħdem u ċċekkja l-isem tal-host u l-port.</translation>
    </message>
    <message>
        <source>The following error occurred: %1.</source>
        <translation>Seħħ dan l-iżball: %1.</translation>
    </message>
</context>
</TS>
