<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AccountInformationPanel</name>
    <message>
        <source>Account Information</source>
        <translation>Informace o účtu</translation>
    </message>
</context>
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>Account Information</source>
        <translation>Informace o účtu</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Vaše jméno</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Zapomněli jste heslo?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Uložit jméno a heslo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Nesprávné uživatelské jméno nebo heslo.</translation>
    </message>
    <message>
        <source>Enter the username and password of your [app_name] account to start sessions with your own profiles.[newline][newline]To join a session, you do not need an account.</source>
        <translation>Zadejte uživatelské jméno a heslo svého účtu [app_name], abyste mohli spouštět relace se svými profily.[newline][newline]K připojení k relaci účet nepotřebujete.</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Ukončování...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWindowWidget</name>
    <message>
        <source>With the application sharing feature, you can select an application that is shown to your participants.[newline][newline]Simply select a specific application window via the drop-down-menu.[newline][newline]The preview window will show exactly what your participants will see.[newline][newline]</source>
        <translation>Funkce sdílení aplikací vám umožní vybrat aplikaci, kterou uvidí účastníci.[newline][newline]Stačí vybrat okno aplikace v rozevírací nabídce.[newline][newline]Okno náhledu ukazuje přesně to, co uvidí účastníci.[newline][newline]</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window or your screen above.</source>
        <translation>Nic není sdíleno. Vyberte výše okno nebo svou obrazovku.</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window above.</source>
        <translation>Nic není sdíleno. Vyberte výše okno.</translation>
    </message>
</context>
<context>
    <name>AudioFAQDialog</name>
    <message>
        <source>Unable to connect to the Nevaro Audio Server.</source>
        <translation>Nelze se připojit ke zvukovému serveru Nevaro.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Zkuste se znovu připojit k hlasové konferenci kliknutím na „Zkusit znovu“.</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Pokud problém přetrvává, navštivte naši </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>stránku častých dotazů</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> , kde najdete další informace o hlasových konferencích, nebo kontaktujte náš tým podpory.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Zkusit znovu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Hlasová konference Nevaro</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice Conferencing</source>
        <translation>Hlasová konference</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Hlasitost mikrofonu</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Hlasitost reproduktorů</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Kvalita zvuku</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Ukončit konferenci</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Mikrofony</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Reproduktory</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Není zapnut žádný mikrofon</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Nejsou zapnuty žádné reproduktory</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Hlasová konference</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Zvukové zařízení
 není momentálně k dispozici.</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>Chcete-li se připojit k hlasové konferenci, ujistěte se, že má počítač reproduktory.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>Chcete-li zahájit hlasovou konferenci, ujistěte se, že má počítač reproduktory i mikrofon.</translation>
    </message>
    <message>
        <source>Select conference mode:</source>
        <translation>Režim konference:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Mikrofon a reproduktory</translation>
    </message>
    <message>
        <source> (VoIP)</source>
        <translation> (VoIP)</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Hlasová konference</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Připojit ke konferenci</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Zahájit konferenci</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>Vybrané zvukové zařízení
 není momentálně k dispozici.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Zvukové zařízení
 není momentálně k dispozici.</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Problém se zvukem:
 nebyl zjištěn mikrofon ani reproduktory.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Problém se zvukem:
 nebyly zjištěny reproduktory.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Citlivost mikrofonu</translation>
    </message>
    <message>
        <source>Positive sensitivity values allow you to speak softer into the microphone although background noises are more likely to be heard.

Negative sensitivity values will filter out background noises but may also require you to speak louder.</source>
        <translation>Při kladné citlivosti můžete do mikrofonu mluvit tišeji, ale je pravděpodobnější, že bude slyšet hluk v pozadí.

Záporná citlivost hluk v pozadí odfiltruje, ale možná budete muset mluvit hlasitěji.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Potlačení šumu</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Potlačení ozvěny</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Uložit jako výchozí</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Pokročilá nastavení zvuku</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Zvukové zařízení
 není momentálně k dispozici.</translation>
    </message>
</context>
<context>
    <name>AutoUpdate</name>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Je k dispozici nová verze! Obsahuje důležité nové funkce, které vyžadují aktualizaci.
Pokud aktualizaci zrušíte, [app_name] se ukončí.</translation>
    </message>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Je k dispozici nová verze!
Chcete ji nainstalovat?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Žádná nová verze není k dispozici.</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Žádost o změnu prezentujícího</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Jste žádáni, abyste se stali prezentujícím 
a povolili vzdálené ovládání. Souhlasíte?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Jste žádáni, abyste se stali prezentujícím.
Souhlasíte?</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Než souhlas potvrdíte tlačítkem „Ano“, zavřete všechna důvěrná okna.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrolní monitor</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Skupinový chat</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Všichni</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Komu:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>Not sent: the connection with the server is lost. Trying to restore it.</source>
        <translation>Neodesláno: spojení se serverem bylo ztraceno. Probíhá obnova.</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>Testování připojení...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Zpracování...</translation>
    </message>
</context>
<context>
    <name>CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Logo společnosti</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>RELACE POZASTAVENA</translation>
    </message>
</context>
<context>
    <name>ConnectionFailureNotificationDialog</name>
    <message>
        <source>No Proxy</source>
        <translation>Bez proxy</translation>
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
        <translation>[app_name] se nemohl připojit. Ověřte, zda jste připojeni k internetu.
&lt;br&gt;&lt;br&gt;
Pokud v počítači používáte osobní bránu firewall, ujistěte se, že je v ní [app_name] povolen a smí se připojovat k internetu.
&lt;br&gt;&lt;br&gt;
Pokyny, jak povolit [app_name] v osobní bráně firewall, najdete na tomto webu:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Pokud osobní bránu firewall nemáte, pracujete pravděpodobně ve firemní síti a [app_name] nedokázal automaticky zjistit konfiguraci proxy. V takovém případě zadejte údaje proxy ručně.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Pokud údaje proxy své firemní sítě neznáte, obraťte se na správce systému nebo na IT podporu.
&lt;br/&gt;&lt;br/&gt;
Pokud se stále nemůžete připojit, vyhledejte řešení v sekci podpory na našem webu nebo kontaktujte tým podpory [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Tato možnost selhala. Zkuste jinou.</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Automaticky zjistit nastavení</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Použít skript automatické konfigurace</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Použít server proxy</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Adresa proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Typ proxy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Ovládací panel</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Zadejte své jméno.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Tímto zavřete informace o hlasové konferenci pro sebe i všechny účastníky. Kdykoli je můžete znovu otevřít. Opravdu chcete pokračovat?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Hlasová konference Nevaro</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Opravdu chcete ukončit hlasovou konferenci pro všechny účastníky?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Hlasová konference Nevaro</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Přenos souborů</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Vždy použít pro soubory od tohoto uživatele</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Přijmout</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Odmítnout</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Vybrat složku</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 chce do vašeho počítače přenést soubory (%2).
Celková velikost souborů je %3</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Složka vybrána.</translation>
    </message>
    <message>
        <source>The files cannot be saved in &quot;%1&quot;.
Please choose another folder.</source>
        <translation>Soubory nelze uložit do „%1“.
Vyberte jinou složku.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> Soubory se stejným názvem již v tomto umístění existují. Chcete je nahradit?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Odesílání souboru: %1  %2%
Celkový průběh: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Příjem souboru: %1 %2%
Celkový průběh: %3%</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 odmítl(a) soubory.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Odesílání souborů zrušeno.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Odesílání souborů dokončeno.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Příjem souborů zrušen.</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Příjem souborů dokončen.</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>Free Hand</source>
        <translation>Volná ruka</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Čára</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Obdélník</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Vyplněný obdélník</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Vyplněná elipsa</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Šipka vpravo</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Šipka vlevo</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Vyplněná šipka vpravo</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Vyplněná šipka vlevo</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Laserové ukazovátko</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tabule</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Síla</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Guma</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Účastníci</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Vymazat vše</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Všichni uživatelé</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Uložit soubor</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 již existuje.
Chcete jej nahradit?</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>Obrázek nelze uložit jako %1.</translation>
    </message>
    <message>
        <source>View only: </source>
        <translation>Jen sledování: </translation>
    </message>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Tabule vám umožní kreslit na obrazovku.[newline][newline]Kliknutím pravým tlačítkem kamkoli na obrazovku se vrátíte k běžnému ukazateli myši.[newline][newline]Tabuli můžete zpřístupnit i ostatním účastníkům.[newline][newline]</translation>
    </message>
</context>
<context>
    <name>IBalloonTooltip</name>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Zobrazit tento tip nápovědy.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Čekání na prezentujícího...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Připojování k relaci...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Připojit se k relaci</translation>
    </message>
</context>
<context>
    <name>JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Připojit se k relaci</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Chcete-li se připojit k relaci, požádejte organizátora o 9místné ID relace a zadejte je sem.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Připojit se k relaci</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID relace</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Vaše jméno</translation>
    </message>
</context>
<context>
    <name>JoinVoiceConferenceDialog</name>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Jste zváni k hlasové konferenci. Před připojením nastavte mikrofon a reproduktory v rozevíracích nabídkách níže. </translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Hlasitost mikrofonu</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Hlasitost reproduktorů</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Mikrofony</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Reproduktory</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Hlasová konference Nevaro</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Zvukové zařízení
 není momentálně k dispozici.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Nabídka</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Opravdu chcete relaci opustit?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Opravdu chcete relaci ukončit?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>ORVInfoDialog</name>
    <message>
        <source>&lt;b&gt;[app_name]&lt;/b&gt; online meetings</source>
        <translation>Online schůzky &lt;b&gt;[app_name]&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ORVTray</name>
    <message>
        <source>Connection with the server has been lost. Trying to restore it.</source>
        <translation>Spojení se serverem bylo ztraceno. Probíhá obnova.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Relace vyprší
za minutu.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Relace vyprší
za 5 minut.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Relace vyprší
za 10 minut.</translation>
    </message>
    <message>
        <source>The connection with the server has been restored.</source>
        <translation>Spojení se serverem bylo obnoveno.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Organizátor opouští relaci</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Jste organizátorem relace. Při odchodu můžete relaci ukončit pro všechny účastníky nebo předat roli organizátora někomu jinému.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Co chcete udělat?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Vrátit se do relace.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Ukončit relaci pro všechny.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Předat roli organizátora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (prezentující)</translation>
    </message>
</context>
<context>
    <name>Orv</name>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Ověření proxy selhalo: nesprávné uživatelské jméno nebo heslo.</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Ověření selhalo (nesprávné uživatelské jméno nebo heslo).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Účet je zakázán.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Bylo dosaženo maximálního počtu souběžných relací.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>ID relace není k dispozici.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Použité jméno je příliš dlouhé.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Nepodporovaná verze protokolu. Použijte nejnovější verzi.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Relace dosud nezačala.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Bylo dosaženo maximálního počtu účastníků.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Relace byla uzamčena.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <translation>&lt;app_name&gt; se nemůže znovu připojit k relaci. Ověřte připojení k internetu a připojte se k relaci znovu.</translation>
    </message>
    <message>
        <source>The server could not understand the request. Please try again.</source>
        <translation>Server požadavku neporozuměl. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>Invalid session ID. Please check the session ID and try again.</source>
        <translation>Neplatné ID relace. Zkontrolujte ID relace a zkuste to znovu.</translation>
    </message>
    <message>
        <source>No session can be started right now. Please try again later.</source>
        <translation>Nyní nelze zahájit žádnou relaci. Zkuste to později.</translation>
    </message>
    <message>
        <source>The session has already started.</source>
        <translation>Relace již začala.</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Tato relace se nahrává</translation>
    </message>
    <message>
        <source>%1 is recording the session</source>
        <translation>%1 nahrává relaci</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Vzdálené ovládání klávesnice a myši je vypnuto.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Účastník se připojil k relaci.</translation>
    </message>
    <message>
        <source>%1
has joined the session.</source>
        <translation>%1
se připojil(a) k relaci.</translation>
    </message>
    <message>
        <source>%1
has left the session.</source>
        <translation>%1
opustil(a) relaci.</translation>
    </message>
    <message>
        <source>%1
is now the presenter</source>
        <translation>%1
je nyní prezentujícím</translation>
    </message>
    <message>
        <source>%1
is the presenter</source>
        <translation>%1
je prezentujícím</translation>
    </message>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Jste nový organizátor relace.</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organizátor</translation>
    </message>
    <message>
        <source>Switching presenter...</source>
        <translation>Změna prezentujícího...</translation>
    </message>
    <message>
        <source>%1 refused to become the presenter.</source>
        <translation>%1 odmítl(a) stát se prezentujícím.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Zahajování relace...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Připojování k relaci...</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Relaci nelze zahájit.</translation>
    </message>
    <message>
        <source>Unable to connect to the %1 server.</source>
        <translation>Nelze se připojit k serveru %1.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Připojení k relaci selhalo.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Připojení k relaci selhalo.
Nelze komunikovat se serverem.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Relace ukončena.
Prezentující vás odpojil.</translation>
    </message>
    <message>
        <source>Session reconnect failed.</source>
        <translation>Opětovné připojení k relaci selhalo.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Odeslat soubory</translation>
    </message>
    <message>
        <source>The session has expired.</source>
        <translation>Platnost relace vypršela.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Nelze se připojit ke zvukovému serveru.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Zvukové zařízení
 není momentálně k dispozici.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Připojování ke zvukovému serveru ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>Zvukový server byl vypnut!</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Zjišťování připojení...</translation>
    </message>
    <message>
        <source>Waiting up to one minute for the return.</source>
        <translation>Čeká se na návrat nejvýše jednu minutu.</translation>
    </message>
    <message>
        <source>Waiting up to %1 minutes for the return.</source>
        <translation>Čeká se na návrat nejvýše %1 min.</translation>
    </message>
    <message>
        <source>The presenter %1
has lost the connection.</source>
        <translation>Prezentující %1
ztratil(a) spojení.</translation>
    </message>
    <message>
        <source>The presenter has lost the connection.
This picture is the last one received.</source>
        <translation>Prezentující ztratil spojení.
Toto je poslední přijatý obraz.</translation>
    </message>
    <message>
        <source>%1
has lost the connection.</source>
        <translation>%1
ztratil(a) spojení.</translation>
    </message>
    <message>
        <source>%1
is connected again.</source>
        <translation>%1
je opět připojen(a).</translation>
    </message>
    <message>
        <source>The presenter has left the session.
This picture is the last one received.</source>
        <translation>Prezentující opustil relaci.
Toto je poslední přijatý obraz.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Účastník vám odmítl předat vzdálené ovládání.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Účastník se odmítl stát prezentujícím.</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Vybrat složku</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Vzdáleně ovládáte klávesnici a myš.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Vzdálené ovládání klávesnice a myši bylo vypnuto.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Vzdálené ovládání klávesnice a myši bylo odmítnuto.</translation>
    </message>
    <message>
        <source>%1 did not hand the presenter role over.</source>
        <translation>%1 nepředal(a) roli prezentujícího.</translation>
    </message>
    <message>
        <source>You are the presenter now. The others see nothing yet:
choose what to share in the Back Monitor.</source>
        <translation>Nyní jste prezentující. Ostatní zatím nic nevidí:
v Kontrolním monitoru vyberte, co chcete sdílet.</translation>
    </message>
    <message>
        <source>no X display is set.</source>
        <translation>není nastaven žádný displej X.</translation>
    </message>
    <message>
        <source>the X display %1 cannot be reached.</source>
        <translation>displej X %1 není dostupný.</translation>
    </message>
    <message>
        <source>this is a Wayland desktop, whose screen the program cannot capture.</source>
        <translation>toto je pracovní prostředí Wayland, jehož obrazovku program nedokáže zachytit.</translation>
    </message>
    <message>
        <source>the program runs on the %1 platform, not on X11.</source>
        <translation>program běží na platformě %1, nikoli na X11.</translation>
    </message>
    <message>
        <source>the X display lacks the %1 extension.</source>
        <translation>displeji X chybí rozšíření %1.</translation>
    </message>
    <message>
        <source>the X display&apos;s pixel format (%1) is not supported.</source>
        <translation>formát pixelů displeje X (%1) není podporován.</translation>
    </message>
    <message>
        <source>The session&apos;s rules for which windows may be shared are invalid.
Nothing has been shared, and the session ends.</source>
        <translation>Pravidla relace určující, která okna lze sdílet, jsou neplatná.
Nic nebylo sdíleno a relace končí.</translation>
    </message>
    <message>
        <source>Your screen cannot be shared: %1
The session ends.</source>
        <translation>Vaši obrazovku nelze sdílet: %1
Relace končí.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Relace byla ukončena.</translation>
    </message>
    <message>
        <source>The participant has left the session.</source>
        <translation>Účastník opustil relaci.</translation>
    </message>
</context>
<context>
    <name>PanelTitle</name>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>Sbalit</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>Rozbalit</translation>
    </message>
</context>
<context>
    <name>ParticipantListWidget</name>
    <message>
        <source>Unmute</source>
        <translation>Zapnout zvuk</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Ztlumit</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Vynutit ztlumení </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Ztlumit všechny kromě mě</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Odpojit</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Odeslat odkaz</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Změnit barvu</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Bez emotikonu</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Souhlasím</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Nesouhlasím</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Rychleji, prosím</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Pomaleji, prosím</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Líbí se mi to</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Nelíbí se mi to</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Mám dotaz</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Chci něco říct</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Nepřítomen</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Zvuk zapnut</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Ztlumeno</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Mluví</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Vynuceně ztlumeno</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Zadejte nové jméno</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Opravdu chcete odpojit 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Prezentující</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Ovládání</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Změna prezentujícího...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerPanel</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Profil byl uložen.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Profil byl odstraněn.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Profil nelze uložit.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Profil nelze odstranit ze serveru.</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>Show</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Sledovat</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Sledovat a ovládat</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Nastavit při zahájení relace</translation>
    </message>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] lze využít k mnoha účelům. Správce profilů vám umožní přizpůsobit [app_name] a předem definovat profily pro jednotlivé účely.[newline][newline]U každého profilu můžete určit, které funkce budou během relace k dispozici, a nastavit předvolby, jako je kvalita obrazovky a výběr aplikací.[newline][newline]Chcete-li vytvořit profil, klikněte na [icon1], vyberte předvolby a funkce relace a klikněte na Uložit.</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Správce profilů</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Název profilu</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Předvolby</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funkce</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Kvalita obrazu</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Nejvyšší rychlost</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Nejvyšší kvalita</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Výběr aplikací</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurace</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Prezentující</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Divák</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Počáteční směr sledování</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Opravdu chcete odstranit profil: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Nové aplikace</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Hlavní panel a systém</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Tapeta</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Okamžité sestavení obrazovky</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Nastavit heslo relace</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Automaticky spustit nahrávání</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Přenos souborů</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tabule</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nahrávání</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Oznámení</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Seznam účastníků</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Ukazatel</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Tento proxy server vyžaduje ověření</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Váš proxy server nebo přístup k internetu je chráněn heslem.

Zadejte jméno a heslo, kterými se připojujete k internetu nebo přihlašujete k počítači.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Uživatelské jméno proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Heslo proxy</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Doména</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Nesprávné uživatelské jméno nebo heslo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>Všichni</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Komu:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odeslat</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>Pole „[lbl_title]“ je prázdné.[n][app_name] použije vaše přihlašovací jméno do systému.</translation>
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
        <translation>Spojené arabské emiráty</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afghánistán</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Antigua a Barbuda</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Anguilla</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albánie</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Arménie</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Nizozemské Antily</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antarktida</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Americká Samoa</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Rakousko</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Austrálie</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Ázerbájdžán</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosna a Hercegovina</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbados</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladéš</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgie</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>Burkina Faso</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulharsko</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bahrajn</translation>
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
        <translation>Bermudy</translation>
    </message>
    <message>
        <source>Brunei Darussalam</source>
        <translation>Brunej</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolívie</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brazílie</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Bahamy</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Bhútán</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>Bouvetův ostrov</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Bělorusko</translation>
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
        <translation>Kokosové ostrovy</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Středoafrická republika</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Kongo</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Švýcarsko</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Pobřeží slonoviny</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Cookovy ostrovy</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chile</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Kamerun</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Čína</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Kolumbie</translation>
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
        <translation>Kapverdy</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Vánoční ostrov</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Kypr</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Česko</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Německo</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Džibutsko</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Dánsko</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominika</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Dominikánská republika</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Alžírsko</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ekvádor</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estonsko</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egypt</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Západní Sahara</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritrea</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Španělsko</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Etiopie</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finsko</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fidži</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Falklandské ostrovy</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Mikronésie</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Faerské ostrovy</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francie</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Spojené království</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>Státy GCC</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Grenada</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Gruzie</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Francouzská Guyana</translation>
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
        <translation>Grónsko</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambie</translation>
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
        <translation>Rovníková Guinea</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Řecko</translation>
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
        <translation>Hongkong</translation>
    </message>
    <message>
        <source>Heard and McDonald Islands</source>
        <translation>Heardův ostrov a McDonaldovy ostrovy</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Chorvatsko</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Maďarsko</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonésie</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irsko</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Izrael</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Indie</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Britské indickooceánské území</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Irák</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Írán</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Island</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Itálie</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamajka</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordánsko</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japonsko</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Keňa</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kyrgyzstán</translation>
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
        <translation>Komory</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Svatý Kryštof a Nevis</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Severní Korea</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Jižní Korea</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuvajt</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Kajmanské ostrovy</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazachstán</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Libanon</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Svatá Lucie</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Lichtenštejnsko</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Srí Lanka</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>Libérie</translation>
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
        <translation>Lucembursko</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Lotyšsko</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libye</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Maroko</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monako</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldavsko</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagaskar</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Marshallovy ostrovy</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Severní Makedonie</translation>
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
        <translation>Mongolsko</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Macao</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Severní Mariany</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinik</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauritánie</translation>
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
        <translation>Mauricius</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Maledivy</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malawi</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexiko</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malajsie</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mosambik</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibie</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Nová Kaledonie</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Norfolk</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Nigérie</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Nikaragua</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Nizozemsko</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norsko</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>Nepál</translation>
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
        <translation>Nový Zéland</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Omán</translation>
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
        <translation>Francouzská Polynésie</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua-Nová Guinea</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filipíny</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pákistán</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polsko</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Saint-Pierre a Miquelon</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Pitcairnovy ostrovy</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Portoriko</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugalsko</translation>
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
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Rumunsko</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Rusko</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Rwanda</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Saúdská Arábie</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Šalamounovy ostrovy</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seychely</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Súdán</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Švédsko</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapur</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Svatá Helena</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovinsko</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Špicberky a Jan Mayen</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovensko</translation>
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
        <translation>Somálsko</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Surinam</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>Svatý Tomáš a Princův ostrov</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>Salvador</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>Sýrie</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Eswatini</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Turks a Caicos</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Čad</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Francouzská jižní území</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thajsko</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tádžikistán</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Východní Timor</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistán</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunisko</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turecko</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidad a Tobago</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Tchaj-wan</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzanie</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ukrajina</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Uganda</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Spojené státy</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Uzbekistán</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>Vatikán</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>Svatý Vincenc a Grenadiny</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Britské Panenské ostrovy</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>Americké Panenské ostrovy</translation>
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
        <translation>Wallis a Futuna</translation>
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
        <translation>Jihoafrická republika</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Zambie</translation>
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
        <translation>Přenos souborů</translation>
    </message>
    <message>
        <source>ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz</source>
        <translation>AÁBCČDĎEÉĚFGHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽaábcčdďeéěfghiíjklmnňoópqrřsštťuúůvwxyýzž</translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Kliknutím na odkaz níže se připojíte k mé relaci &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Standard Profile</source>
        <translation>Standardní profil</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Klikněte pro chat</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Vzdálená klávesnice</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Panel relace</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrolní monitor</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Správce profilů</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Hlasová konference</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>Videokonference</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>Chcete-li se připojit k telefonické konferenci, vytočte jedno z níže uvedených čísel a po výzvě zadejte tento přístupový kód:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>Další čísla pro připojení a více informací o službě audiokonferencí najdete na </translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Jste zváni do relace &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Téma: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Datum a čas: &lt;day&gt;. &lt;month&gt;. &lt;year&gt; v &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Doba trvání: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>Kliknutím na následující odkaz stáhnete stručnou příručku pro účastníky:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>Více o &lt;app_name&gt; najdete na &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Pokud odkaz výše nefunguje, můžete se k relaci připojit také takto:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Přejděte na &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Zadejte ID relace: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Zadejte své jméno</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Klikněte na „Připojit se k relaci“</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Zadejte heslo relace: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Klikněte na „Připojit se k relaci“&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Vyberte svou zemi</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Žádost o vzdálené ovládání</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Chcete předat ovládání klávesnice a myši účastníkovi</translation>
    </message>
    <message>
        <source>[participant_name]?</source>
        <translation>[participant_name]?</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Ano, předat ovládání</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Ovládání klávesnice a myši získáte zpět stisknutím Ctrl+F12.</translation>
    </message>
</context>
<context>
    <name>RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <translation>Vzdáleně ovládáte počítač se systémem Linux. Kombinace kláves vzdálené klávesnice zatím nejsou pro Linux podporovány.[newline][newline]</translation>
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
        <translation>–</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Kombinace kláves vzdálené klávesnice</translation>
    </message>
</context>
<context>
    <name>SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Zahájit</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Zahájit</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Majitel účtu:</translation>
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
        <translation>Dnešní naplánované relace</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Plánovač</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Téma</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Časové pásmo</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Doba trvání</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Opakování</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Vaše jméno</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Heslo relace</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Zahrnout údaje o telefonické konferenci</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Připomenout</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>jednorázově</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>denně</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>týdně</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Neplatná e-mailová adresa.</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>hodina</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>hodin</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>Plánovači se nepodařilo navázat spojení.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Nesprávné uživatelské jméno nebo heslo.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Plánovač</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Připojování...</translation>
    </message>
</context>
<context>
    <name>SchedulerPanel</name>
    <message>
        <source>Scheduler</source>
        <translation>Plánovač</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>Pondělí Úterý Středa Čtvrtek Pátek Sobota Neděle</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>hodina</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>hodin</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>denně</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Dosáhli jste limitu naplánovaných relací.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Relaci nelze naplánovat. Chyba serveru.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Aktualizace selhala, protože relace byla odstraněna.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Relaci nelze naplánovat. Tato relace je již naplánována.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Aktualizace selhala, protože relace právě probíhá.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Odstranění selhalo, protože relace právě probíhá.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Nelze komunikovat se serverem.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Opravdu chcete odstranit tuto naplánovanou relaci?</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Jste zváni do relace [app_name]</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID relace</translation>
    </message>
    <message>
        <source>(Find the complete conference information in the description field)</source>
        <translation>(Úplné informace o konferenci najdete v poli popisu)</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>Plánovač vám umožní připravit nadcházející nebo opakovanou relaci a předem poslat účastníkům podrobnosti.[newline][newline]Chcete-li naplánovat relaci, klikněte na [icon1], vyplňte požadované údaje a klikněte na Uložit. Chcete-li pozvat účastníky, klikněte na [icon2].[newline][newline]Naplánovanou relaci zahájíte poklepáním na ni.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>Odeslat/kopírovat pozvánku</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Email Invitation</source>
        <translation>Pozvat e-mailem</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Kopírovat pozvánku</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Přidat do kalendáře</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Plánovač</translation>
    </message>
</context>
<context>
    <name>SessionDialogs</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Opravdu chcete relaci opustit?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>%1 asks to present. Do you want to hand the presenter role over?</source>
        <translation>%1 žádá o prezentování. Chcete předat roli prezentujícího?</translation>
    </message>
</context>
<context>
    <name>SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Relace ukončena</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Relace byla ukončena.</translation>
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
        <translation>Zadejte ID relace.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Zadejte 9místné ID relace.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
</context>
<context>
    <name>SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Seznam účastníků</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Připojte se k mé relaci &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Požádejte hosty, aby otevřeli přihlašovací adresu a zadali 9místné ID relace, nebo klikněte na následující ikonu a pozvěte účastníky:[newline][icon1].[newline][newline]Chcete-li změnit prezentujícího, klikněte na rozevírací nabídku a vyberte nového prezentujícího. Chcete-li povolit vzdálené ovládání, klikněte na rozevírací nabídku a vyberte účastníka, který bude moci ovládat vaši klávesnici a myš.[newline][newline]Ovládací panel relace umožňuje relaci pozastavit, nahrávat a uzamknout.[newline][newline]Hlavní nabídka zpřístupňuje další funkce, jako je tabule, chat a přenos souborů.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Seznam účastníků</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Relace</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Přihlášení</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Majitel účtu:</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Zbývající čas do připojení prvního účastníka.</translation>
    </message>
    <message>
        <source>Invite participants</source>
        <translation>Pozvat účastníky</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Odeslat údaje relace e-mailem</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Kopírovat údaje relace</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Kopírovat ID relace</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Tato relace je chráněna heslem.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Zadejte heslo relace.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID relace</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Připojit se k relaci</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Předvolby</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurace</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panel vždy navrchu</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Zobrazovat tipy nápovědy</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Vytvářet protokol připojení</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] verze [version]</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>Features</source>
        <translation>Funkce</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Předvolby</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Prezentující</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Divák</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] verze [version]</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Kvalita obrazu</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Nejvyšší rychlost</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Nejvyšší kvalita</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurace</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panel vždy navrchu</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Okamžité sestavení obrazovky</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Zobrazovat tipy nápovědy</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Vytvářet protokol připojení</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Měřítko</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Nastavit</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Přenos souborů</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tabule</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nahrávání</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Oznámení</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Seznam účastníků</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Ukazatel</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Obnovit sdílení</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Pozastavit sdílení</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zastavit nahrávání</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Spustit nahrávání</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Odemknout relaci</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Uzamknout relaci</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Zapnout lupu</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Vypnout lupu</translation>
    </message>
    <message>
        <source>Annotation Tool</source>
        <translation>Nástroj poznámek</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Nemáte oprávnění vytvořit relaci.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>Nelze se připojit k serveru &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>Předchozí relace je stále připojena.</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Připojování k relaci...</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Zahajování relace...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Fatal</source>
        <translation>Fatální</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritické</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Ladění</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Develop</source>
        <translation>Podrobné</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Bez proxy</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Zjistit automaticky</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Použít server proxy</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] verze [version]</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Předvolby</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurace</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panel vždy navrchu</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Zobrazovat tipy nápovědy</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Vytvářet protokol připojení</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Měřítko</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Text pauzy</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Složka nahrávek</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Vyberte, kam ukládat nahrané relace</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Údaje proxy</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Adresa proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Typ proxy</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>Na této adrese nebyl nalezen žádný server proxy</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Zkontrolovat aktualizace</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
</context>
<context>
    <name>SharingPreviewWidget</name>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrolní monitor</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>Toto heslo je nesprávné.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Zkontrolujte heslo.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Relaci nelze zahájit.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Toto uživatelské jméno je nesprávné.</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Zahájit relaci</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Klikněte sem, pokud jste zapomněli heslo.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Zapomněli jste heslo?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Vaše jméno</translation>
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
        <translation>Chcete-li zahájit relaci, vyberte v rozevírací nabídce požadovaný typ relace a klikněte na tlačítko „Zahájit“.</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Zahájit relaci</translation>
    </message>
</context>
<context>
    <name>StartSessionPanel</name>
    <message>
        <source>Start Session</source>
        <translation>Zahájit relaci</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Zahájit relaci</translation>
    </message>
    <message>
        <source>Set Session Password</source>
        <translation>Nastavit heslo relace</translation>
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
        <translation>Zahájit relaci</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Zahajování relace...</translation>
    </message>
</context>
<context>
    <name>StartSessionViewingDirectionWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Zahájit relaci</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Směr sledování</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Sledovat</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Sledovat a ovládat</translation>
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
        <translation>Chcete-li se připojit k telefonické konferenci, vytočte číslo země, ve které se nacházíte, a zadejte přístupový kód následovaný klávesou *.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>Chcete-li se připojit k telefonické konferenci, vytočte číslo země, ve které se nacházíte, a zadejte přístupový kód následovaný klávesou #.</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Ukončit konferenci</translation>
    </message>
    <message>
        <source>Dial-in Number</source>
        <translation>Číslo pro připojení</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Přístupový kód</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Funkční klávesy</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Ztlumit/zapnout všechny</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Ztlumit/zapnout mě</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Zamknout/odemknout konferenci</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Hlasová konference</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Pokyny ke konferenci</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Písma</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Tučné</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kurzíva</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Podtržené</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Zrušit změnu prezentujícího</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Zahájit relaci</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Připojit se k relaci</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Plánovač</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Správce profilů</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informace o účtu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrolní monitor</translation>
    </message>
    <message>
        <source>Viewing window to front</source>
        <translation>Okno sledování do popředí</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Seznam účastníků</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tabule</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Hlasová konference</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>Videokonference</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Přenos souborů</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Pozastavit sdílení</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nahrávání</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Uzamknout relaci</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Ukončit relaci</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Opustit relaci</translation>
    </message>
    <message>
        <source>View only: %1</source>
        <translation>Jen sledování: %1</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Změnit prezentujícího</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Předat ovládání</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Vypnout (Ctrl+F12)</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«žádní diváci»</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Vzdálené ovládání klávesnice a myši je vypnuto.</translation>
    </message>
    <message>
        <source>%1
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>%1
má vzdálené ovládání.
Ovládání klávesnice a myši získáte zpět stisknutím Ctrl + F12.</translation>
    </message>
    <message>
        <source>%1 is reconnecting.</source>
        <translation>%1 se znovu připojuje.</translation>
    </message>
    <message>
        <source>%1 is joining a session.</source>
        <translation>%1 se připojuje k relaci.</translation>
    </message>
    <message>
        <source>%1 is creating a session.</source>
        <translation>%1 vytváří relaci.</translation>
    </message>
    <message>
        <source>Password: %1</source>
        <translation>Heslo: %1</translation>
    </message>
    <message>
        <source>Session ID: %1 %2
Participants: %3</source>
        <translation>ID relace: %1 %2
Účastníci: %3</translation>
    </message>
    <message>
        <source>Presenter Name: %1
Your Name: %2
Session ID: %3</source>
        <translation>Prezentující: %1
Vaše jméno: %2
ID relace: %3</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by %1.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Vzdálené ovládání klávesnice a myši: %1.
Ovládání klávesnice a myši získáte zpět stisknutím Ctrl + F12.</translation>
    </message>
    <message>
        <source>Switching presenter to %1.</source>
        <translation>Změna prezentujícího na %1.</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Prezentující vám poslal následující odkaz.
Chcete jej otevřít v prohlížeči?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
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
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>WaitingDialogClass</name>
    <message>
        <source>Testing connection...</source>
        <translation>Testování připojení...</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Please wait.</source>
        <translation>Počkejte prosím.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Relace dosud nezačala.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Budete připojeni automaticky,
jakmile organizátor relaci zahájí.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Údaje o telefonické konferenci</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>hodina</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>hodin</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Téma:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Organizátor:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Účastník:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Začátek:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Časové pásmo:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Doba trvání:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID relace:</translation>
    </message>
</context>
<context>
    <name>WhiteboardPanel</name>
    <message>
        <source>Whiteboard</source>
        <translation>Tabule</translation>
    </message>
</context>
<context>
    <name>controller::SharingSelection</name>
    <message>
        <source>The presenter is not sharing anything at the moment.</source>
        <translation>Prezentující momentálně nic nesdílí.</translation>
    </message>
</context>
<context>
    <name>session::view::FullScreenHeader</name>
    <message>
        <source>Actual size</source>
        <translation>Skutečná velikost</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Přizpůsobit obrazovce</translation>
    </message>
    <message>
        <source>Show the presenter&apos;s screen pixel for pixel</source>
        <translation>Zobrazit obrazovku prezentujícího pixel po pixelu</translation>
    </message>
    <message>
        <source>Fit the presenter&apos;s screen to your screen</source>
        <translation>Přizpůsobit obrazovku prezentujícího vaší obrazovce</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>Ukončit celou obrazovku</translation>
    </message>
</context>
<context>
    <name>session::view::ViewerDlg</name>
    <message>
        <source>Nevaro - Presenter&apos;s screen</source>
        <translation>Nevaro – obrazovka prezentujícího</translation>
    </message>
    <message>
        <source>Presenter&apos;s screen</source>
        <translation>Obrazovka prezentujícího</translation>
    </message>
    <message>
        <source>The presenter has paused the screen sharing.</source>
        <translation>Prezentující pozastavil sdílení obrazovky.</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Přizpůsobit oknu</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Send files to the presenter...</source>
        <translation>Odeslat soubory prezentujícímu...</translation>
    </message>
    <message>
        <source>Show the session panel</source>
        <translation>Zobrazit panel relace</translation>
    </message>
    <message>
        <source>The connection with the server has been lost.
Trying to restore it.</source>
        <translation>Spojení se serverem bylo ztraceno.
Probíhá obnova.</translation>
    </message>
</context>
<context>
    <name>session::view::file::FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Chcete-li přenést soubory účastníkům, klikněte na „Přidat“, vyberte soubory a příjemce a poté klikněte na „Odeslat“.[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Soubory</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Příjemci</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Přenos souborů</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Vybrat soubory</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
</context>
<context>
    <name>session::view::selector::SingleWindowSelector</name>
    <message>
        <source>Stop Sharing</source>
        <translation>Ukončit sdílení</translation>
    </message>
    <message>
        <source>Share My Screen</source>
        <translation>Sdílet mou obrazovku</translation>
    </message>
</context>
<context>
    <name>video::ApplicationVideo</name>
    <message>
        <source>Processing...</source>
        <translation>Zpracování...</translation>
    </message>
    <message>
        <source>The connection was refused by the peer. Make sure the fortune server is running, and check that the host name and port settings are correct.</source>
        <translation>Protější strana spojení odmítla. Ujistěte se, že server běží, a zkontrolujte název hostitele a port.</translation>
    </message>
    <message>
        <source>The following error occurred: %1.</source>
        <translation>Došlo k této chybě: %1.</translation>
    </message>
</context>
</TS>
