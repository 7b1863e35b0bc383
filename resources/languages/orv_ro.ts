<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>AccountInformationPanel</name>
    <message>
        <source>Account Information</source>
        <translation>Informații cont</translation>
    </message>
</context>
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>Account Information</source>
        <translation>Informații cont</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nume utilizator</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Numele dvs.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Ați uitat parola?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Salvează numele și parola</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Nume de utilizator sau parolă incorecte.</translation>
    </message>
    <message>
        <source>Enter the username and password of your [app_name] account to start sessions with your own profiles.[newline][newline]To join a session, you do not need an account.</source>
        <translation>Introduceți numele de utilizator și parola contului dvs. [app_name] pentru a porni sesiuni cu propriile profiluri.[newline][newline]Pentru a vă alătura unei sesiuni nu aveți nevoie de un cont.</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Se închide...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWindowWidget</name>
    <message>
        <source>With the application sharing feature, you can select an application that is shown to your participants.[newline][newline]Simply select a specific application window via the drop-down-menu.[newline][newline]The preview window will show exactly what your participants will see.[newline][newline]</source>
        <translation>Cu partajarea aplicațiilor puteți alege o aplicație care le va fi arătată participanților.[newline][newline]Selectați pur și simplu o fereastră de aplicație din meniul vertical.[newline][newline]Fereastra de previzualizare arată exact ce vor vedea participanții.[newline][newline]</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window or your screen above.</source>
        <translation>Nu se partajează nimic. Alegeți mai sus o fereastră sau ecranul.</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window above.</source>
        <translation>Nu se partajează nimic. Alegeți mai sus o fereastră.</translation>
    </message>
</context>
<context>
    <name>AudioFAQDialog</name>
    <message>
        <source>Unable to connect to the Nevaro Audio Server.</source>
        <translation>Nu se poate stabili conexiunea cu serverul audio Nevaro.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Încercați să vă alăturați din nou conferinței vocale făcând clic pe „Reîncercați”.</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Dacă problema persistă, vizitați </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>pagina de întrebări frecvente</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> pentru mai multe informații despre conferința vocală sau contactați echipa noastră de asistență.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reîncercați</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Conferință vocală Nevaro</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice Conferencing</source>
        <translation>Conferință vocală</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Volum microfon</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Volum difuzoare</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Calitate audio</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Încheiere conferință</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Microfoane</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Difuzoare</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Niciun microfon activat</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Niciun difuzor activat</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Conferință vocală</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Dispozitivul audio
 nu este disponibil momentan.</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>Pentru a vă alătura unei conferințe vocale, asigurați-vă că aveți difuzoare la computer.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>Pentru a începe o conferință vocală, asigurați-vă că aveți atât difuzoare, cât și microfon la computer.</translation>
    </message>
    <message>
        <source>Select conference mode:</source>
        <translation>Mod conferință:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Microfon și difuzoare</translation>
    </message>
    <message>
        <source> (VoIP)</source>
        <translation> (VoIP)</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Conferință vocală</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Alăturare la conferință</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Începere conferință</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>Dispozitivul audio selectat
 nu este disponibil momentan.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Dispozitivul audio
 nu este disponibil momentan.</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Problemă audio:
 nu s-au detectat microfon sau difuzoare.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Problemă audio:
 nu s-au detectat difuzoare.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Sensibilitate microfon</translation>
    </message>
    <message>
        <source>Positive sensitivity values allow you to speak softer into the microphone although background noises are more likely to be heard.

Negative sensitivity values will filter out background noises but may also require you to speak louder.</source>
        <translation>Cu valori pozitive ale sensibilității puteți vorbi mai încet în microfon, dar zgomotul de fond se aude mai ușor.

Valorile negative filtrează zgomotul de fond, dar poate fi nevoie să vorbiți mai tare.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Reducere zgomot</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Anulare ecou</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Salvare ca implicit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Setări audio avansate</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Dispozitivul audio
 nu este disponibil momentan.</translation>
    </message>
</context>
<context>
    <name>AutoUpdate</name>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Este disponibilă o versiune nouă! Conține funcții noi importante care necesită o actualizare.
[app_name] se va închide dacă anulați actualizarea.</translation>
    </message>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Este disponibilă o versiune nouă!
Doriți să actualizați acum?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Nu există o versiune nouă.</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Cerere de schimbare a prezentatorului</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Vi se cere să deveniți prezentator 
și să permiteți controlul la distanță. Acceptați?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Vi se cere să deveniți prezentator.
Acceptați?</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Înainte de a accepta cu „Da”, închideți toate ferestrele confidențiale.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor de control</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Chat de grup</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Toți</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Către</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Trimite</translation>
    </message>
    <message>
        <source>Not sent: the connection with the server is lost. Trying to restore it.</source>
        <translation>Netrimis: conexiunea cu serverul s-a pierdut. Se încearcă restabilirea.</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>Se testează conexiunea...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Se procesează...</translation>
    </message>
</context>
<context>
    <name>CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Sigla companiei</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>SESIUNE ÎN PAUZĂ</translation>
    </message>
</context>
<context>
    <name>ConnectionFailureNotificationDialog</name>
    <message>
        <source>No Proxy</source>
        <translation>Fără proxy</translation>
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
        <translation>[app_name] nu s-a putut conecta. Verificați dacă sunteți conectat la internet.
&lt;br&gt;&lt;br&gt;
Dacă folosiți un firewall personal pe computer, asigurați-vă că [app_name] este permis și se poate conecta la internet.
&lt;br&gt;&lt;br&gt;
Pentru instrucțiuni despre cum să permiteți [app_name] în firewallul personal, vizitați site-ul următor:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Dacă nu aveți un firewall personal, probabil lucrați într-o rețea de firmă, iar [app_name] nu a putut detecta automat configurația proxy. În acest caz, introduceți manual datele proxy.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Dacă nu cunoașteți datele proxy ale rețelei firmei, contactați administratorul de sistem sau serviciul IT.
&lt;br/&gt;&lt;br/&gt;
Dacă tot nu vă puteți conecta, căutați o soluție în secțiunea de asistență a site-ului nostru sau contactați echipa de asistență [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Această opțiune a eșuat. Încercați alta.</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Detectare automată a setărilor</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Folosește script de configurare automată</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Folosește un server proxy</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresă</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Adresă proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tip proxy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
</context>
<context>
    <name>ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Bară de control</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Introduceți numele.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Informațiile conferinței vocale se vor închide pentru dvs. și pentru toți participanții. Le puteți redeschide oricând. Sigur doriți să continuați?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Conferință vocală Nevaro</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Sigur doriți să încheiați conferința vocală pentru toți participanții?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Conferință vocală Nevaro</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Transfer de fișiere</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Aplică întotdeauna pentru fișierele acestui utilizator</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Acceptă</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuză</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Selectare director</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 dorește să transfere %2 fișier(e) pe computerul dvs.
Dimensiunea totală a fișierelor este %3</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Dosar selectat.</translation>
    </message>
    <message>
        <source>The files cannot be saved in &quot;%1&quot;.
Please choose another folder.</source>
        <translation>Fișierele nu pot fi salvate în „%1”.
Alegeți alt dosar.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> În această locație există deja fișiere cu același nume. Doriți să le înlocuiți?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Se trimite fișierul: %1  %2%
Progres total: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Se primește fișierul: %1 %2%
Progres total: %3%</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 a refuzat fișierele.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Trimiterea fișierelor a fost anulată.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Trimiterea fișierelor s-a încheiat.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Primirea fișierelor a fost anulată.</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Primirea fișierelor s-a încheiat.</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>Free Hand</source>
        <translation>Mână liberă</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Dreptunghi</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Dreptunghi plin</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipsă</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Elipsă plină</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Săgeată dreapta</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Săgeată stânga</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Săgeată dreapta plină</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Săgeată stânga plină</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Indicator laser</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tablă</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Instrumente</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Culoare</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Grosime</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radieră</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participanți</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Șterge tot</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Toți utilizatorii</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salvare fișier</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 există deja.
Doriți să îl înlocuiți?</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>Imaginea nu a putut fi salvată ca %1.</translation>
    </message>
    <message>
        <source>View only: </source>
        <translation>Doar vizualizare: </translation>
    </message>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Tabla vă permite să desenați pe ecran.[newline][newline]Faceți clic dreapta oriunde pe ecran pentru a reveni la indicatorul obișnuit al mouse-ului.[newline][newline]Puteți permite și altor participanți să folosească tabla.[newline][newline]</translation>
    </message>
</context>
<context>
    <name>IBalloonTooltip</name>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Afișează acest sfat.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Se așteaptă prezentatorul...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Conectare la sesiune...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Alăturare la sesiune</translation>
    </message>
</context>
<context>
    <name>JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Alăturare la sesiune</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Pentru a vă alătura unei sesiuni, cereți organizatorului ID-ul de sesiune din 9 cifre și introduceți-l aici.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Alăturare la sesiune</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID sesiune</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Numele dvs.</translation>
    </message>
</context>
<context>
    <name>JoinVoiceConferenceDialog</name>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Sunteți invitat la o conferință vocală. Înainte de a vă alătura, configurați microfonul și difuzoarele din meniurile de mai jos. </translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Volum microfon</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Volum difuzoare</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Microfoane</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Difuzoare</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Alăturare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Conferință vocală Nevaro</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Dispozitivul audio
 nu este disponibil momentan.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Meniu</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Sigur doriți să părăsiți sesiunea?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Sigur doriți să încheiați sesiunea?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
</context>
<context>
    <name>ORVInfoDialog</name>
    <message>
        <source>&lt;b&gt;[app_name]&lt;/b&gt; online meetings</source>
        <translation>Întâlniri online &lt;b&gt;[app_name]&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ORVTray</name>
    <message>
        <source>Connection with the server has been lost. Trying to restore it.</source>
        <translation>Conexiunea cu serverul s-a pierdut. Se încearcă restabilirea.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Sesiunea expiră
într-un minut.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Sesiunea expiră
în 5 minute.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Sesiunea expiră
în 10 minute.</translation>
    </message>
    <message>
        <source>The connection with the server has been restored.</source>
        <translation>Conexiunea cu serverul a fost restabilită.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Organizatorul părăsește sesiunea</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Sunteți organizatorul sesiunii. Când o părăsiți, puteți încheia sesiunea pentru toți participanții sau puteți preda rolul de organizator altcuiva.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Ce doriți să faceți?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Revenire la sesiune.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Încheierea sesiunii pentru toți.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Predare rol de organizator către</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (prezentator)</translation>
    </message>
</context>
<context>
    <name>Orv</name>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Autentificarea proxy a eșuat: nume de utilizator sau parolă incorecte.</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Autentificarea a eșuat (nume de utilizator sau parolă incorecte).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Cont dezactivat.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>S-a atins numărul maxim de sesiuni simultane.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>ID-ul sesiunii nu este disponibil.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Numele folosit este prea lung.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Versiune de protocol neacceptată. Folosiți cea mai recentă versiune.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Sesiunea nu a început încă.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>S-a atins numărul maxim de participanți.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Sesiunea a fost blocată.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <translation>&lt;app_name&gt; nu se poate reconecta la sesiune. Verificați conexiunea la internet și alăturați-vă din nou sesiunii.</translation>
    </message>
    <message>
        <source>The server could not understand the request. Please try again.</source>
        <translation>Serverul nu a înțeles cererea. Încercați din nou.</translation>
    </message>
    <message>
        <source>Invalid session ID. Please check the session ID and try again.</source>
        <translation>ID de sesiune nevalid. Verificați ID-ul și încercați din nou.</translation>
    </message>
    <message>
        <source>No session can be started right now. Please try again later.</source>
        <translation>Momentan nu se poate începe nicio sesiune. Încercați mai târziu.</translation>
    </message>
    <message>
        <source>The session has already started.</source>
        <translation>Sesiunea a început deja.</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Această sesiune este înregistrată</translation>
    </message>
    <message>
        <source>%1 is recording the session</source>
        <translation>%1 înregistrează sesiunea</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Controlul la distanță al tastaturii și mouse-ului este dezactivat.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Participantul s-a alăturat sesiunii.</translation>
    </message>
    <message>
        <source>%1
has joined the session.</source>
        <translation>%1
s-a alăturat sesiunii.</translation>
    </message>
    <message>
        <source>%1
has left the session.</source>
        <translation>%1
a părăsit sesiunea.</translation>
    </message>
    <message>
        <source>%1
is now the presenter</source>
        <translation>%1
este acum prezentatorul</translation>
    </message>
    <message>
        <source>%1
is the presenter</source>
        <translation>%1
este prezentatorul</translation>
    </message>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Sunteți noul organizator al sesiunii.</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organizator</translation>
    </message>
    <message>
        <source>Switching presenter...</source>
        <translation>Se schimbă prezentatorul...</translation>
    </message>
    <message>
        <source>%1 refused to become the presenter.</source>
        <translation>%1 a refuzat să devină prezentator.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Se începe sesiunea...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Alăturare la sesiune...</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Sesiunea nu poate începe.</translation>
    </message>
    <message>
        <source>Unable to connect to the %1 server.</source>
        <translation>Nu se poate stabili conexiunea cu serverul %1.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Alăturarea la sesiune a eșuat.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Alăturarea la sesiune a eșuat.
Nu se poate comunica cu serverul.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Sesiune încheiată.
Prezentatorul v-a deconectat.</translation>
    </message>
    <message>
        <source>Session reconnect failed.</source>
        <translation>Reconectarea la sesiune a eșuat.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Trimite fișiere</translation>
    </message>
    <message>
        <source>The session has expired.</source>
        <translation>Sesiunea a expirat.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Nu se poate stabili conexiunea cu serverul audio.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Dispozitivul audio
 nu este disponibil momentan.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Conectare la serverul audio ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>Serverul audio a fost oprit!</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Se detectează conexiunea...</translation>
    </message>
    <message>
        <source>Waiting up to one minute for the return.</source>
        <translation>Se așteaptă revenirea cel mult un minut.</translation>
    </message>
    <message>
        <source>Waiting up to %1 minutes for the return.</source>
        <translation>Se așteaptă revenirea cel mult %1 minute.</translation>
    </message>
    <message>
        <source>The presenter %1
has lost the connection.</source>
        <translation>Prezentatorul %1
a pierdut conexiunea.</translation>
    </message>
    <message>
        <source>The presenter has lost the connection.
This picture is the last one received.</source>
        <translation>Prezentatorul a pierdut conexiunea.
Aceasta este ultima imagine primită.</translation>
    </message>
    <message>
        <source>%1
has lost the connection.</source>
        <translation>%1
a pierdut conexiunea.</translation>
    </message>
    <message>
        <source>%1
is connected again.</source>
        <translation>%1
s-a reconectat.</translation>
    </message>
    <message>
        <source>The presenter has left the session.
This picture is the last one received.</source>
        <translation>Prezentatorul a părăsit sesiunea.
Aceasta este ultima imagine primită.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Participantul a refuzat să vă ofere controlul la distanță.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Participantul a refuzat să devină prezentator.</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Răsfoire dosar</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Controlați la distanță tastatura și mouse-ul.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Controlul la distanță al tastaturii și mouse-ului a fost dezactivat.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Controlul la distanță al tastaturii și mouse-ului a fost refuzat.</translation>
    </message>
    <message>
        <source>%1 did not hand the presenter role over.</source>
        <translation>%1 nu a predat rolul de prezentator.</translation>
    </message>
    <message>
        <source>You are the presenter now. The others see nothing yet:
choose what to share in the Back Monitor.</source>
        <translation>Acum sunteți prezentatorul. Ceilalți nu văd încă nimic:
alegeți în Monitorul de control ce partajați.</translation>
    </message>
    <message>
        <source>no X display is set.</source>
        <translation>nu este setat niciun afișaj X.</translation>
    </message>
    <message>
        <source>the X display %1 cannot be reached.</source>
        <translation>afișajul X %1 nu poate fi accesat.</translation>
    </message>
    <message>
        <source>this is a Wayland desktop, whose screen the program cannot capture.</source>
        <translation>acesta este un desktop Wayland, al cărui ecran programul nu îl poate captura.</translation>
    </message>
    <message>
        <source>the program runs on the %1 platform, not on X11.</source>
        <translation>programul rulează pe platforma %1, nu pe X11.</translation>
    </message>
    <message>
        <source>the X display lacks the %1 extension.</source>
        <translation>afișajului X îi lipsește extensia %1.</translation>
    </message>
    <message>
        <source>the X display&apos;s pixel format (%1) is not supported.</source>
        <translation>formatul de pixeli al afișajului X (%1) nu este acceptat.</translation>
    </message>
    <message>
        <source>The session&apos;s rules for which windows may be shared are invalid.
Nothing has been shared, and the session ends.</source>
        <translation>Regulile sesiunii privind ferestrele care pot fi partajate sunt nevalide.
Nu s-a partajat nimic, iar sesiunea se încheie.</translation>
    </message>
    <message>
        <source>Your screen cannot be shared: %1
The session ends.</source>
        <translation>Ecranul dvs. nu poate fi partajat: %1
Sesiunea se încheie.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Sesiunea s-a încheiat.</translation>
    </message>
    <message>
        <source>The participant has left the session.</source>
        <translation>Participantul a părăsit sesiunea.</translation>
    </message>
</context>
<context>
    <name>PanelTitle</name>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>Restrânge</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>Extinde</translation>
    </message>
</context>
<context>
    <name>ParticipantListWidget</name>
    <message>
        <source>Unmute</source>
        <translation>Activează sunetul</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Dezactivează sunetul</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Forțează fără sunet </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Fără sunet pentru toți, în afară de mine</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Redenumire</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Deconectare</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Trimite URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Schimbă culoarea</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Fără emoticon</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Sunt de acord</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Nu sunt de acord</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Mai repede, vă rog</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Mai încet, vă rog</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Sunt mulțumit</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Nu sunt mulțumit</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Am o întrebare</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Aș vrea să spun ceva</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Cu sunet</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Fără sunet</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Vorbește</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Fără sunet forțat</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Introduceți noul nume</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Sigur doriți să deconectați 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Prezentator</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Se schimbă prezentatorul...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerPanel</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Profilul a fost salvat.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Profilul a fost șters.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Profilul nu poate fi salvat.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Profilul nu a putut fi șters de pe server.</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>Show</source>
        <translation>Arată</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vizualizare</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Vizualizare și control</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Setare la începerea sesiunii</translation>
    </message>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] poate fi folosit în multe scopuri. Managerul de profiluri vă permite să personalizați [app_name] și să predefiniți profiluri pentru fiecare scop.[newline][newline]Pentru fiecare profil puteți stabili ce funcții vor fi disponibile în sesiune și puteți configura preferințe precum calitatea ecranului și selecția aplicațiilor.[newline][newline]Pentru a crea un profil, faceți clic pe [icon1], selectați preferințele și funcțiile sesiunii și faceți clic pe Salvare.</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Manager de profiluri</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nou</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Implicit</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Nume profil</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferințe</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funcții</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Calitate imagine</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Viteză maximă</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Calitate maximă</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Selecție aplicații</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurație</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Prezentator</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Spectator</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Direcție inițială de vizualizare</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Sigur doriți să ștergeți profilul: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Aplicații noi</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Bara de activități și sistemul</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Imagine de fundal</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Afișare imediată a ecranului</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Setare parolă sesiune</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Pornește automat înregistrarea</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transfer de fișiere</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tablă</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Înregistrare</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificări</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista participanților</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Indicator</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Acest proxy necesită autentificare</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Proxyul sau accesul la internet este protejat cu parolă.

Introduceți numele și parola pe care le folosiți pentru conectarea la internet sau autentificarea în computer.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Nume utilizator proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Parolă proxy</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domeniu</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Nume de utilizator sau parolă incorecte.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>Toți</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Către:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Trimite</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>Câmpul „[lbl_title]” este gol.[n][app_name] va folosi numele dvs. de autentificare în sistem.</translation>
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
        <translation>Emiratele Arabe Unite</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afganistan</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Antigua și Barbuda</translation>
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
        <translation>Antilele Olandeze</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antarctica</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Samoa Americană</translation>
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
        <translation>Azerbaidjan</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnia și Herțegovina</translation>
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
        <translation>Belgia</translation>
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
        <translation>Brazilia</translation>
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
        <translation>Insula Bouvet</translation>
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
        <translation>Insulele Cocos (Keeling)</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Republica Centrafricană</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Congo</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Elveția</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Côte d’Ivoire</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Insulele Cook</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chile</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Camerun</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Columbia</translation>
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
        <translation>Capul Verde</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Insula Christmas</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Cipru</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Cehia</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Germania</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Djibouti</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Danemarca</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominica</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Republica Dominicană</translation>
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
        <translation>Egipt</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Sahara Occidentală</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritreea</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spania</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Etiopia</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlanda</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fiji</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Insulele Falkland</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Micronezia</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Insulele Feroe</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Franța</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Regatul Unit</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>Țările CCG</translation>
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
        <translation>Guyana Franceză</translation>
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
        <translation>Groenlanda</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambia</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Guineea</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>Guadelupa</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Guineea Ecuatorială</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grecia</translation>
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
        <translation>Guineea-Bissau</translation>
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
        <translation>Insula Heard și Insulele McDonald</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Croația</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Ungaria</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonezia</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irlanda</translation>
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
        <translation>Teritoriul Britanic din Oceanul Indian</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Irak</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Iran</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Islanda</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaica</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Iordania</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japonia</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenya</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kârgâzstan</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Cambodgia</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Comore</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Saint Kitts și Nevis</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Coreea de Nord</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Coreea de Sud</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuweit</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Insulele Cayman</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazahstan</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Liban</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Sfânta Lucia</translation>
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
        <translation>Lituania</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxemburg</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Letonia</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libia</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Maroc</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monaco</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Republica Moldova</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagascar</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Insulele Marshall</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Macedonia de Nord</translation>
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
        <translation>Macao</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Insulele Mariane de Nord</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinica</translation>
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
        <translation>Maldive</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malawi</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexic</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malaysia</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mozambic</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibia</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Noua Caledonie</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Insula Norfolk</translation>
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
        <translation>Țările de Jos</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norvegia</translation>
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
        <translation>Noua Zeelandă</translation>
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
        <translation>Polinezia Franceză</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua-Noua Guinee</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filipine</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistan</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polonia</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Saint-Pierre și Miquelon</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Insulele Pitcairn</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Puerto Rico</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugalia</translation>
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
        <translation>România</translation>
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
        <translation>Arabia Saudită</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Insulele Solomon</translation>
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
        <translation>Suedia</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapore</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Sfânta Elena</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovenia</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Svalbard și Jan Mayen</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovacia</translation>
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
        <translation>São Tomé și Príncipe</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>Siria</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Eswatini</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Insulele Turks și Caicos</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Ciad</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Teritoriile Australe și Antarctice Franceze</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thailanda</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tadjikistan</translation>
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
        <translation>Turcia</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidad și Tobago</translation>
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
        <translation>Ucraina</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Uganda</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Statele Unite ale Americii</translation>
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
        <translation>Statul Cetății Vaticanului</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>Saint Vincent și Grenadinele</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Insulele Virgine Britanice</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>Insulele Virgine Americane</translation>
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
        <translation>Wallis și Futuna</translation>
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
        <translation>Africa de Sud</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Zambia</translation>
    </message>
    <message>
        <source>Zaire</source>
        <translation>Zair</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Zimbabwe</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transfer de fișiere</translation>
    </message>
    <message>
        <source>ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz</source>
        <translation>AĂÂBCDEFGHIÎJKLMNOPQRSȘTȚUVWXYZaăâbcdefghiîjklmnopqrsștțuvwxyz</translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Faceți clic pe linkul de mai jos pentru a vă alătura sesiunii mele &lt;app_name&gt;</translation>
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
        <translation>Clic pentru chat</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Tastatură la distanță</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Bara sesiunii</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor de control</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Decupare</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiere</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lipire</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selectează tot</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Manager de profiluri</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Conferință vocală</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>Videoconferință</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>Pentru a participa la teleconferință, formați unul dintre numerele de mai jos și, când vi se cere, introduceți codul de acces:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>Alte numere de apel și informații despre serviciul de audioconferință găsiți la </translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Sunteți invitat la o sesiune &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Subiect: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Data și ora: &lt;day&gt;.&lt;month&gt;.&lt;year&gt;, ora &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Durată: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>Faceți clic pe linkul următor pentru a descărca un ghid rapid pentru participanți:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>Aflați mai multe despre &lt;app_name&gt; la &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Dacă linkul de mai sus nu funcționează, vă puteți alătura sesiunii și astfel:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Accesați &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Introduceți ID-ul sesiunii: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Introduceți numele</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Faceți clic pe „Alăturare la sesiune”</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Introduceți parola sesiunii: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Faceți clic pe „Alăturare la sesiune”&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Alegeți țara</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Cerere de control la distanță</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Doriți să oferiți controlul tastaturii și mouse-ului lui</translation>
    </message>
    <message>
        <source>[participant_name]?</source>
        <translation>[participant_name]?</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Da, oferă controlul</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Pentru a recăpăta controlul tastaturii și mouse-ului, apăsați Ctrl+F12.</translation>
    </message>
</context>
<context>
    <name>RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <translation>Controlați la distanță un computer Linux. Combinațiile de taste ale tastaturii la distanță nu sunt încă acceptate pentru Linux.[newline][newline]</translation>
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
        <translation>n/a</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Combinații ale tastaturii la distanță</translation>
    </message>
</context>
<context>
    <name>SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Începe</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Începe</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Titularul contului:</translation>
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
        <translation>Sesiunile programate azi</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Planificator</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Subiect</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fus orar</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durată</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Recurență</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Numele dvs.</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Include datele teleconferinței</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Amintește-mi</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>o dată</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>zilnic</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>săptămânal</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Adresă de e-mail nevalidă.</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>oră</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ore</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>Planificatorul nu a putut stabili o conexiune.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Nume de utilizator sau parolă incorecte.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Planificator</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectare...</translation>
    </message>
</context>
<context>
    <name>SchedulerPanel</name>
    <message>
        <source>Scheduler</source>
        <translation>Planificator</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>Luni Marți Miercuri Joi Vineri Sâmbătă Duminică</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>oră</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ore</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>zilnic</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Ați atins limita de sesiuni programate.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Sesiunea nu poate fi programată. Eroare de server.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Actualizarea a eșuat deoarece sesiunea a fost ștearsă.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Sesiunea nu poate fi programată. Această sesiune este deja programată.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Actualizarea a eșuat deoarece sesiunea este în desfășurare.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Ștergerea a eșuat deoarece sesiunea este în desfășurare.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Nu se poate comunica cu serverul.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Sigur doriți să ștergeți această sesiune programată?</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Sunteți invitat la o sesiune [app_name]</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID sesiune</translation>
    </message>
    <message>
        <source>(Find the complete conference information in the description field)</source>
        <translation>(Informațiile complete ale conferinței se află în câmpul de descriere)</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>Planificatorul vă permite să organizați o sesiune viitoare sau recurentă și să trimiteți din timp detaliile participanților.[newline][newline]Pentru a programa o sesiune, faceți clic pe [icon1], completați informațiile necesare și faceți clic pe Salvare. Pentru a invita participanți, faceți clic pe [icon2].[newline][newline]Pentru a începe o sesiune programată, faceți dublu clic pe ea.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nou</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>Trimitere/copiere invitație</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Email Invitation</source>
        <translation>Invitație prin e-mail</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Copiere invitație</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Adăugare în calendar</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planificator</translation>
    </message>
</context>
<context>
    <name>SessionDialogs</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Sigur doriți să părăsiți sesiunea?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>%1 asks to present. Do you want to hand the presenter role over?</source>
        <translation>%1 cere să prezinte. Doriți să predați rolul de prezentator?</translation>
    </message>
</context>
<context>
    <name>SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Sesiune încheiată</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Sesiunea s-a încheiat.</translation>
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
        <translation>Introduceți un ID de sesiune.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Introduceți un ID de sesiune din 9 cifre.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiere</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lipire</translation>
    </message>
</context>
<context>
    <name>SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Lista participanților</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Alăturați-vă sesiunii mele &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Spuneți-le invitaților să acceseze adresa de autentificare și să introducă ID-ul de sesiune din 9 cifre sau faceți clic pe pictograma următoare pentru a invita participanți:[newline][icon1].[newline][newline]Pentru a schimba prezentatorul, faceți clic pe meniul vertical și alegeți noul prezentator. Pentru a permite controlul la distanță, faceți clic pe meniul vertical și alegeți participantul care vă va putea controla tastatura și mouse-ul.[newline][newline]Bara de control a sesiunii vă permite să puneți sesiunea în pauză, să o înregistrați și să o blocați.[newline][newline]Bara de meniu principală oferă acces la funcții suplimentare, precum tabla, chatul și transferul de fișiere.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista participanților</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesiune</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Autentificare</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Titularul contului:</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Timp rămas până la alăturarea primului participant.</translation>
    </message>
    <message>
        <source>Invite participants</source>
        <translation>Invitare participanți</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Trimite datele sesiunii prin e-mail</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Copiază datele sesiunii</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Copiază ID-ul sesiunii</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Această sesiune este protejată cu parolă.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Introduceți parola sesiunii.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID sesiune</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Alăturare la sesiune</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferințe</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurație</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panou mereu deasupra</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Afișează sfaturi</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Creează jurnal de conexiune</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versiunea [version]</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>Features</source>
        <translation>Funcții</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferințe</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Prezentator</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Spectator</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versiunea [version]</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Calitate imagine</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Viteză maximă</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Calitate maximă</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurație</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panou mereu deasupra</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Afișare imediată a ecranului</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Afișează sfaturi</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Creează jurnal de conexiune</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Scară</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setare</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transfer de fișiere</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tablă</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Înregistrare</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificări</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista participanților</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Indicator</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Reluare partajare</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Pauză partajare</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Oprire înregistrare</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Pornire înregistrare</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Deblocare sesiune</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Blocare sesiune</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Zoom activat</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Zoom dezactivat</translation>
    </message>
    <message>
        <source>Annotation Tool</source>
        <translation>Instrument de adnotare</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Nu aveți permisiunea de a crea o sesiune.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>Nu se poate stabili conexiunea cu serverul &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>Sesiunea anterioară este încă conectată.</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Alăturare la sesiune...</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Se începe sesiunea...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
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
        <translation>Critic</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Depanare</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Develop</source>
        <translation>Detaliu</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Fără proxy</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Detectare automată</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Folosește un server proxy</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versiunea [version]</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferințe</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurație</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panou mereu deasupra</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Afișează sfaturi</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Creează jurnal de conexiune</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Scară</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>Jurnal</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Text de pauză</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Dosar înregistrări</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Alegeți unde se salvează sesiunile înregistrate</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Date proxy</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresă</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Adresă proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tip proxy</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>Nu s-a găsit niciun server proxy la această adresă</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Căutare actualizări</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
</context>
<context>
    <name>SharingPreviewWidget</name>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor de control</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>Parola este incorectă.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Verificați parola.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Sesiunea nu a putut începe.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Numele de utilizator este incorect.</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Începere sesiune</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Faceți clic aici dacă ați uitat parola.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nume utilizator</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Ați uitat parola?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Numele dvs.</translation>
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
        <translation>Pentru a începe o sesiune, alegeți tipul de sesiune din meniul vertical, apoi faceți clic pe butonul „Începe”.</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Începere sesiune</translation>
    </message>
</context>
<context>
    <name>StartSessionPanel</name>
    <message>
        <source>Start Session</source>
        <translation>Începere sesiune</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Începere sesiune</translation>
    </message>
    <message>
        <source>Set Session Password</source>
        <translation>Setare parolă sesiune</translation>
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
        <translation>Începere sesiune</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Se începe sesiunea...</translation>
    </message>
</context>
<context>
    <name>StartSessionViewingDirectionWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Începere sesiune</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Direcție de vizualizare</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Arată</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vizualizare</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Vizualizare și control</translation>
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
        <translation>Pentru a participa la teleconferință, formați numărul țării în care vă aflați și introduceți codul de acces, urmat de tasta *.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>Pentru a participa la teleconferință, formați numărul țării în care vă aflați și introduceți codul de acces, urmat de tasta #.</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Încheiere conferință</translation>
    </message>
    <message>
        <source>Dial-in Number</source>
        <translation>Număr de apel</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Cod de acces</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Taste funcționale</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Sunet oprit/pornit pentru toți</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Sunet oprit/pornit pentru mine</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Blocare/deblocare conferință</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Conferință vocală</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Instrucțiuni conferință</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Fonturi</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Aldin</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Cursiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Subliniat</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Anulare schimbare prezentator</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panou</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Începere sesiune</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Alăturare la sesiune</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planificator</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Manager de profiluri</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informații cont</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor de control</translation>
    </message>
    <message>
        <source>Viewing window to front</source>
        <translation>Fereastra de vizualizare în față</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista participanților</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tablă</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Conferință vocală</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>Videoconferință</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transfer de fișiere</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Pauză partajare</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Înregistrare</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Blocare sesiune</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Încheiere sesiune</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Părăsire sesiune</translation>
    </message>
    <message>
        <source>View only: %1</source>
        <translation>Doar vizualizare: %1</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Schimbare prezentator</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Oferă controlul</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Dezactivare (Ctrl+F12)</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«niciun spectator»</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Controlul la distanță al tastaturii și mouse-ului este dezactivat.</translation>
    </message>
    <message>
        <source>%1
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>%1
are controlul la distanță.
Apăsați Ctrl + F12 pentru a recăpăta controlul tastaturii și mouse-ului.</translation>
    </message>
    <message>
        <source>%1 is reconnecting.</source>
        <translation>%1 se reconectează.</translation>
    </message>
    <message>
        <source>%1 is joining a session.</source>
        <translation>%1 se alătură unei sesiuni.</translation>
    </message>
    <message>
        <source>%1 is creating a session.</source>
        <translation>%1 creează o sesiune.</translation>
    </message>
    <message>
        <source>Password: %1</source>
        <translation>Parolă: %1</translation>
    </message>
    <message>
        <source>Session ID: %1 %2
Participants: %3</source>
        <translation>ID sesiune: %1 %2
Participanți: %3</translation>
    </message>
    <message>
        <source>Presenter Name: %1
Your Name: %2
Session ID: %3</source>
        <translation>Prezentator: %1
Numele dvs.: %2
ID sesiune: %3</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by %1.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Control la distanță al tastaturii și mouse-ului de către %1.
Apăsați Ctrl + F12 pentru a recăpăta controlul tastaturii și mouse-ului.</translation>
    </message>
    <message>
        <source>Switching presenter to %1.</source>
        <translation>Se schimbă prezentatorul cu %1.</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Prezentatorul v-a trimis linkul următor.
Doriți să îl deschideți în browser?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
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
        <translation>Anulare</translation>
    </message>
</context>
<context>
    <name>WaitingDialogClass</name>
    <message>
        <source>Testing connection...</source>
        <translation>Se testează conexiunea...</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Please wait.</source>
        <translation>Așteptați.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Sesiunea nu a început încă.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Veți fi conectat automat
de îndată ce organizatorul începe sesiunea.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Datele teleconferinței</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>oră</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ore</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Subiect:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Organizator:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Participant:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Început:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fus orar:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durată:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID sesiune:</translation>
    </message>
</context>
<context>
    <name>WhiteboardPanel</name>
    <message>
        <source>Whiteboard</source>
        <translation>Tablă</translation>
    </message>
</context>
<context>
    <name>controller::SharingSelection</name>
    <message>
        <source>The presenter is not sharing anything at the moment.</source>
        <translation>Prezentatorul nu partajează nimic în acest moment.</translation>
    </message>
</context>
<context>
    <name>session::view::FullScreenHeader</name>
    <message>
        <source>Actual size</source>
        <translation>Dimensiune reală</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Potrivire la ecran</translation>
    </message>
    <message>
        <source>Show the presenter&apos;s screen pixel for pixel</source>
        <translation>Afișează ecranul prezentatorului pixel cu pixel</translation>
    </message>
    <message>
        <source>Fit the presenter&apos;s screen to your screen</source>
        <translation>Potrivește ecranul prezentatorului la ecranul dvs.</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>Ieșire din ecran complet</translation>
    </message>
</context>
<context>
    <name>session::view::ViewerDlg</name>
    <message>
        <source>Nevaro - Presenter&apos;s screen</source>
        <translation>Nevaro - Ecranul prezentatorului</translation>
    </message>
    <message>
        <source>Presenter&apos;s screen</source>
        <translation>Ecranul prezentatorului</translation>
    </message>
    <message>
        <source>The presenter has paused the screen sharing.</source>
        <translation>Prezentatorul a pus pe pauză partajarea ecranului.</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Potrivire la fereastră</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Ecran complet</translation>
    </message>
    <message>
        <source>Send files to the presenter...</source>
        <translation>Trimite fișiere prezentatorului...</translation>
    </message>
    <message>
        <source>Show the session panel</source>
        <translation>Afișează panoul sesiunii</translation>
    </message>
    <message>
        <source>The connection with the server has been lost.
Trying to restore it.</source>
        <translation>Conexiunea cu serverul s-a pierdut.
Se încearcă restabilirea.</translation>
    </message>
</context>
<context>
    <name>session::view::file::FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Pentru a transfera fișiere participanților, faceți clic pe „Adăugare”, selectați fișierele și destinatarii, apoi faceți clic pe „Trimite”.[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fișiere</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adăugare</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminare</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Destinatari</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Trimite</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transfer de fișiere</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Selectare fișiere</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Toate fișierele (*)</translation>
    </message>
</context>
<context>
    <name>session::view::selector::SingleWindowSelector</name>
    <message>
        <source>Stop Sharing</source>
        <translation>Oprire partajare</translation>
    </message>
    <message>
        <source>Share My Screen</source>
        <translation>Partajează ecranul</translation>
    </message>
</context>
<context>
    <name>video::ApplicationVideo</name>
    <message>
        <source>Processing...</source>
        <translation>Se procesează...</translation>
    </message>
    <message>
        <source>The connection was refused by the peer. Make sure the fortune server is running, and check that the host name and port settings are correct.</source>
        <translation>Conexiunea a fost refuzată de cealaltă parte. Asigurați-vă că serverul rulează și verificați numele gazdei și portul.</translation>
    </message>
    <message>
        <source>The following error occurred: %1.</source>
        <translation>A apărut următoarea eroare: %1.</translation>
    </message>
</context>
</TS>
