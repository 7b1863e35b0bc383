<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>AccountInformationPanel</name>
    <message>
        <source>Account Information</source>
        <translation>Fiókadatok</translation>
    </message>
</context>
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>Account Information</source>
        <translation>Fiókadatok</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Az Ön neve</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Elfelejtette a jelszavát?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Név és jelszó mentése</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Hibás felhasználónév vagy jelszó.</translation>
    </message>
    <message>
        <source>Enter the username and password of your [app_name] account to start sessions with your own profiles.[newline][newline]To join a session, you do not need an account.</source>
        <translation>Adja meg [app_name]-fiókja felhasználónevét és jelszavát, hogy saját profiljaival indíthasson munkameneteket.[newline][newline]Munkamenethez való csatlakozáshoz nincs szükség fiókra.</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Kilépés...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWindowWidget</name>
    <message>
        <source>With the application sharing feature, you can select an application that is shown to your participants.[newline][newline]Simply select a specific application window via the drop-down-menu.[newline][newline]The preview window will show exactly what your participants will see.[newline][newline]</source>
        <translation>Az alkalmazásmegosztással kiválaszthatja, melyik alkalmazást lássák a résztvevők.[newline][newline]Egyszerűen válasszon ki egy alkalmazásablakot a legördülő menüből.[newline][newline]Az előnézeti ablak pontosan azt mutatja, amit a résztvevők látni fognak.[newline][newline]</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window or your screen above.</source>
        <translation>Nincs megosztva semmi. Válasszon fent egy ablakot vagy a képernyőjét.</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window above.</source>
        <translation>Nincs megosztva semmi. Válasszon fent egy ablakot.</translation>
    </message>
</context>
<context>
    <name>AudioFAQDialog</name>
    <message>
        <source>Unable to connect to the Nevaro Audio Server.</source>
        <translation>Nem sikerült csatlakozni a Nevaro hangkiszolgálóhoz.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Próbáljon újra csatlakozni a hangkonferenciához az „Újra” gombra kattintva.</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Ha a probléma továbbra is fennáll, keresse fel </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>GYIK oldalunkat</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> a hangkonferenciáról szóló további információkért, vagy forduljon ügyfélszolgálatunkhoz.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Nevaro hangkonferencia</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice Conferencing</source>
        <translation>Hangkonferencia</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Mikrofon hangereje</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Hangszóró hangereje</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Hangminőség</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Konferencia befejezése</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Mikrofonok</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Hangszórók</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Nincs engedélyezett mikrofon</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Nincs engedélyezett hangszóró</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Hangkonferencia</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>A hangeszköz
 jelenleg nem érhető el.</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>Hangkonferenciához való csatlakozáshoz ellenőrizze, hogy a számítógépen van-e hangszóró.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>Hangkonferencia indításához ellenőrizze, hogy a számítógépen van-e hangszóró és mikrofon.</translation>
    </message>
    <message>
        <source>Select conference mode:</source>
        <translation>Konferencia módja:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Mikrofon és hangszóró</translation>
    </message>
    <message>
        <source> (VoIP)</source>
        <translation> (VoIP)</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Hangkonferencia</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Csatlakozás</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Konferencia indítása</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>A kiválasztott hangeszköz
 jelenleg nem érhető el.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>A hangeszköz
 jelenleg nem érhető el.</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Hangprobléma:
 nem található mikrofon vagy hangszóró.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Hangprobléma:
 nem található hangszóró.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Mikrofon érzékenysége</translation>
    </message>
    <message>
        <source>Positive sensitivity values allow you to speak softer into the microphone although background noises are more likely to be heard.

Negative sensitivity values will filter out background noises but may also require you to speak louder.</source>
        <translation>Pozitív érzékenységnél halkabban is beszélhet a mikrofonba, de a háttérzaj nagyobb eséllyel hallatszik.

Negatív érzékenységnél a háttérzaj kiszűrődik, de lehet, hogy hangosabban kell beszélnie.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Zajcsökkentés</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Visszhangszűrés</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Mentés alapértelmezettként</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Speciális hangbeállítások</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>A hangeszköz
 jelenleg nem érhető el.</translation>
    </message>
</context>
<context>
    <name>AutoUpdate</name>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Új verzió érhető el! Fontos új funkciókat tartalmaz, amelyekhez frissítés szükséges.
Ha megszakítja a frissítést, a(z) [app_name] kilép.</translation>
    </message>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Új verzió érhető el!
Szeretné most frissíteni?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Nincs új verzió.</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Előadóváltási kérés</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Arra kérik, hogy legyen előadó, 
és engedélyezze a távvezérlést. Elfogadja?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Arra kérik, hogy legyen előadó.
Elfogadja?</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Mielőtt az „Igen” gombbal elfogadja, zárja be az összes bizalmas ablakot.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Ellenőrző monitor</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Csoportos csevegés</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Mindenki</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Csevegés</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Kinek</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Küldés</translation>
    </message>
    <message>
        <source>Not sent: the connection with the server is lost. Trying to restore it.</source>
        <translation>Nincs elküldve: megszakadt a kapcsolat a kiszolgálóval. Helyreállítás folyamatban.</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>Kapcsolat tesztelése...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Feldolgozás...</translation>
    </message>
</context>
<context>
    <name>CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Cégembléma</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>MUNKAMENET SZÜNETEL</translation>
    </message>
</context>
<context>
    <name>ConnectionFailureNotificationDialog</name>
    <message>
        <source>No Proxy</source>
        <translation>Nincs proxy</translation>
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
        <translation>A(z) [app_name] nem tudott csatlakozni. Ellenőrizze, hogy csatlakozik-e az internethez.
&lt;br&gt;&lt;br&gt;
Ha személyes tűzfalat használ a számítógépén, győződjön meg arról, hogy a(z) [app_name] engedélyezve van, és csatlakozhat az internethez.
&lt;br&gt;&lt;br&gt;
A(z) [app_name] személyes tűzfalban való engedélyezésének módját a következő webhelyen találja:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Ha nincs személyes tűzfala, valószínűleg vállalati hálózaton dolgozik, és a(z) [app_name] nem tudta automatikusan észlelni a proxybeállításokat. Ebben az esetben adja meg kézzel a proxy adatait.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Ha nem ismeri vállalati hálózata proxyadatait, forduljon a rendszergazdához vagy az informatikai ügyfélszolgálathoz.
&lt;br/&gt;&lt;br/&gt;
Ha továbbra sem tud csatlakozni, keressen megoldást webhelyünk Támogatás részében, vagy forduljon a(z) [app_name] ügyfélszolgálatához.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Ez a lehetőség nem működött. Próbáljon ki egy másikat.</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Beállítások automatikus észlelése</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Automatikus konfigurációs parancsfájl</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Proxykiszolgáló használata</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Proxycím</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxyport</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxytípus</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Vezérlősáv</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Adja meg a nevét.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Ezzel bezárja a hangkonferencia adatait saját maga és az összes résztvevő számára. Később bármikor újra megnyithatja. Biztosan folytatja?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Nevaro hangkonferencia</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Biztosan befejezi a hangkonferenciát az összes résztvevő számára?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Nevaro hangkonferencia</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Fájlátvitel</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Mindig alkalmazza a felhasználó fájljaira</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Elfogadás</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Elutasítás</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Könyvtár kiválasztása</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 %2 fájlt szeretne átvinni a számítógépére.
A fájlok teljes mérete: %3</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Mappa kiválasztva.</translation>
    </message>
    <message>
        <source>The files cannot be saved in &quot;%1&quot;.
Please choose another folder.</source>
        <translation>A fájlok nem menthetők ide: „%1”.
Válasszon másik mappát.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> Ezen a helyen már vannak azonos nevű fájlok. Lecseréli őket?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Fájl küldése: %1  %2%
Teljes folyamat: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Fájl fogadása: %1 %2%
Teljes folyamat: %3%</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 elutasította a fájlokat.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>A fájlok küldése megszakítva.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>A fájlok küldése befejeződött.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>A fájlok fogadása megszakítva.</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>A fájlok fogadása befejeződött.</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>Free Hand</source>
        <translation>Szabadkézi</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Vonal</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Téglalap</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Kitöltött téglalap</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipszis</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Kitöltött ellipszis</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Jobbra nyíl</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Balra nyíl</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Kitöltött jobbra nyíl</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Kitöltött balra nyíl</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Lézermutató</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tábla</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Eszközök</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Szín</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Vastagság</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Szöveg</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radír</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Résztvevők</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Összes törlése</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Minden felhasználó</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Fájl mentése</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 már létezik.
Lecseréli?</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>A kép nem menthető ezen a néven: %1.</translation>
    </message>
    <message>
        <source>View only: </source>
        <translation>Csak megtekintés: </translation>
    </message>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>A táblán a képernyőre rajzolhat.[newline][newline]A szokásos egérmutatóhoz a képernyő bármely pontjára jobb gombbal kattintva térhet vissza.[newline][newline]A tábla használatát más résztvevőknek is engedélyezheti.[newline][newline]</translation>
    </message>
</context>
<context>
    <name>IBalloonTooltip</name>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>A súgótipp megjelenítése.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Várakozás az előadóra...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Csatlakozás a munkamenethez...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Csatlakozás</translation>
    </message>
</context>
<context>
    <name>JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Csatlakozás</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Munkamenethez való csatlakozáshoz kérje el a szervezőtől a 9 jegyű munkamenet-azonosítót, és írja be ide.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Csatlakozás</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Munkamenet-azonosító</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Az Ön neve</translation>
    </message>
</context>
<context>
    <name>JoinVoiceConferenceDialog</name>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Hangkonferenciára hívták meg. Csatlakozás előtt állítsa be mikrofonját és hangszóróit az alábbi legördülő menükben. </translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Mikrofon hangereje</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Hangszóró hangereje</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Mikrofonok</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Hangszórók</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Csatlakozás</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Nevaro hangkonferencia</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>A hangeszköz
 jelenleg nem érhető el.</translation>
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
        <translation>Biztosan kilép a munkamenetből?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Biztosan befejezi a munkamenetet?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
</context>
<context>
    <name>ORVInfoDialog</name>
    <message>
        <source>&lt;b&gt;[app_name]&lt;/b&gt; online meetings</source>
        <translation>&lt;b&gt;[app_name]&lt;/b&gt; online értekezletek</translation>
    </message>
</context>
<context>
    <name>ORVTray</name>
    <message>
        <source>Connection with the server has been lost. Trying to restore it.</source>
        <translation>Megszakadt a kapcsolat a kiszolgálóval. Helyreállítás folyamatban.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>A munkamenet
egy perc múlva lejár.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>A munkamenet
5 perc múlva lejár.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>A munkamenet
10 perc múlva lejár.</translation>
    </message>
    <message>
        <source>The connection with the server has been restored.</source>
        <translation>A kapcsolat a kiszolgálóval helyreállt.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>A szervező kilép a munkamenetből</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Ön a munkamenet szervezője. Kilépéskor befejezheti a munkamenetet az összes résztvevő számára, vagy átadhatja a szervezői szerepet valaki másnak.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Mit szeretne tenni?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Vissza a munkamenetbe.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Munkamenet befejezése mindenkinek.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Szervezői szerep átadása:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (előadó)</translation>
    </message>
</context>
<context>
    <name>Orv</name>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Sikertelen proxyhitelesítés: hibás felhasználónév vagy jelszó.</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Sikertelen hitelesítés (hibás felhasználónév vagy jelszó).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>A fiók le van tiltva.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Elérte az egyidejű munkamenetek maximális számát.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>A munkamenet-azonosító nem érhető el.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>A megadott név túl hosszú.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Nem támogatott protokollverzió. Használja a legújabb verziót.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>A munkamenet még nem kezdődött el.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Elérte a résztvevők maximális számát.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>A munkamenet zárolva van.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <translation>A(z) &lt;app_name&gt; nem tud újra csatlakozni a munkamenethez. Ellenőrizze az internetkapcsolatot, és csatlakozzon újra a munkamenethez.</translation>
    </message>
    <message>
        <source>The server could not understand the request. Please try again.</source>
        <translation>A kiszolgáló nem értette a kérést. Próbálja újra.</translation>
    </message>
    <message>
        <source>Invalid session ID. Please check the session ID and try again.</source>
        <translation>Érvénytelen munkamenet-azonosító. Ellenőrizze az azonosítót, és próbálja újra.</translation>
    </message>
    <message>
        <source>No session can be started right now. Please try again later.</source>
        <translation>Most nem indítható munkamenet. Próbálja újra később.</translation>
    </message>
    <message>
        <source>The session has already started.</source>
        <translation>A munkamenet már elkezdődött.</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Ez a munkamenet rögzítés alatt áll</translation>
    </message>
    <message>
        <source>%1 is recording the session</source>
        <translation>%1 rögzíti a munkamenetet</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>A billentyűzet és az egér távvezérlése letiltva.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>A résztvevő csatlakozott a munkamenethez.</translation>
    </message>
    <message>
        <source>%1
has joined the session.</source>
        <translation>%1
csatlakozott a munkamenethez.</translation>
    </message>
    <message>
        <source>%1
has left the session.</source>
        <translation>%1
kilépett a munkamenetből.</translation>
    </message>
    <message>
        <source>%1
is now the presenter</source>
        <translation>%1
most az előadó</translation>
    </message>
    <message>
        <source>%1
is the presenter</source>
        <translation>%1
az előadó</translation>
    </message>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Ön a munkamenet új szervezője.</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Szervező</translation>
    </message>
    <message>
        <source>Switching presenter...</source>
        <translation>Előadóváltás...</translation>
    </message>
    <message>
        <source>%1 refused to become the presenter.</source>
        <translation>%1 nem vállalta az előadó szerepét.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Munkamenet indítása...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Csatlakozás a munkamenethez...</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>A munkamenet nem indítható.</translation>
    </message>
    <message>
        <source>Unable to connect to the %1 server.</source>
        <translation>Nem sikerült csatlakozni a(z) %1 kiszolgálóhoz.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Nem sikerült csatlakozni a munkamenethez.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Nem sikerült csatlakozni a munkamenethez.
Nem lehet kommunikálni a kiszolgálóval.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>A munkamenet véget ért.
Az előadó bontotta a kapcsolatot.</translation>
    </message>
    <message>
        <source>Session reconnect failed.</source>
        <translation>Nem sikerült újracsatlakozni a munkamenethez.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Fájlok küldése</translation>
    </message>
    <message>
        <source>The session has expired.</source>
        <translation>A munkamenet lejárt.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Nem sikerült csatlakozni a hangkiszolgálóhoz.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>A hangeszköz
 jelenleg nem érhető el.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Csatlakozás a hangkiszolgálóhoz ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>A hangkiszolgáló leállt!</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Kapcsolat észlelése...</translation>
    </message>
    <message>
        <source>Waiting up to one minute for the return.</source>
        <translation>Legfeljebb egy perc várakozás a visszatérésre.</translation>
    </message>
    <message>
        <source>Waiting up to %1 minutes for the return.</source>
        <translation>Legfeljebb %1 perc várakozás a visszatérésre.</translation>
    </message>
    <message>
        <source>The presenter %1
has lost the connection.</source>
        <translation>%1 előadó
elvesztette a kapcsolatot.</translation>
    </message>
    <message>
        <source>The presenter has lost the connection.
This picture is the last one received.</source>
        <translation>Az előadó elvesztette a kapcsolatot.
Ez az utoljára kapott kép.</translation>
    </message>
    <message>
        <source>%1
has lost the connection.</source>
        <translation>%1
elvesztette a kapcsolatot.</translation>
    </message>
    <message>
        <source>%1
is connected again.</source>
        <translation>%1
újra kapcsolódott.</translation>
    </message>
    <message>
        <source>The presenter has left the session.
This picture is the last one received.</source>
        <translation>Az előadó kilépett a munkamenetből.
Ez az utoljára kapott kép.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>A résztvevő nem adta át Önnek a távvezérlést.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>A résztvevő nem vállalta az előadó szerepét.</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Mappa tallózása</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Ön távvezérli a billentyűzetet és az egeret.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>A billentyűzet és az egér távvezérlése letiltva.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>A billentyűzet és az egér távvezérlése elutasítva.</translation>
    </message>
    <message>
        <source>%1 did not hand the presenter role over.</source>
        <translation>%1 nem adta át az előadó szerepét.</translation>
    </message>
    <message>
        <source>You are the presenter now. The others see nothing yet:
choose what to share in the Back Monitor.</source>
        <translation>Most Ön az előadó. A többiek még semmit sem látnak:
az Ellenőrző monitorban válassza ki, mit oszt meg.</translation>
    </message>
    <message>
        <source>no X display is set.</source>
        <translation>nincs beállítva X-megjelenítő.</translation>
    </message>
    <message>
        <source>the X display %1 cannot be reached.</source>
        <translation>a(z) %1 X-megjelenítő nem érhető el.</translation>
    </message>
    <message>
        <source>this is a Wayland desktop, whose screen the program cannot capture.</source>
        <translation>ez egy Wayland-asztal, amelynek képernyőjét a program nem tudja rögzíteni.</translation>
    </message>
    <message>
        <source>the program runs on the %1 platform, not on X11.</source>
        <translation>a program a(z) %1 platformon fut, nem X11-en.</translation>
    </message>
    <message>
        <source>the X display lacks the %1 extension.</source>
        <translation>az X-megjelenítőből hiányzik a(z) %1 kiterjesztés.</translation>
    </message>
    <message>
        <source>the X display&apos;s pixel format (%1) is not supported.</source>
        <translation>az X-megjelenítő képpontformátuma (%1) nem támogatott.</translation>
    </message>
    <message>
        <source>The session&apos;s rules for which windows may be shared are invalid.
Nothing has been shared, and the session ends.</source>
        <translation>A munkamenet szabályai arról, hogy mely ablakok oszthatók meg, érvénytelenek.
Semmi sem lett megosztva, és a munkamenet véget ér.</translation>
    </message>
    <message>
        <source>Your screen cannot be shared: %1
The session ends.</source>
        <translation>A képernyője nem osztható meg: %1
A munkamenet véget ér.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>A munkamenet véget ért.</translation>
    </message>
    <message>
        <source>The participant has left the session.</source>
        <translation>A résztvevő kilépett a munkamenetből.</translation>
    </message>
</context>
<context>
    <name>PanelTitle</name>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>Összecsukás</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>Kinyitás</translation>
    </message>
</context>
<context>
    <name>ParticipantListWidget</name>
    <message>
        <source>Unmute</source>
        <translation>Némítás feloldása</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Némítás</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Kényszerített némítás </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Mindenki némítása rajtam kívül</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Átnevezés</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Leválasztás</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Hivatkozás küldése</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Szín módosítása</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Nincs hangulatjel</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Egyetértek</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Nem értek egyet</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Gyorsabban, kérem</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Lassabban, kérem</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Elégedett vagyok</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Elégedetlen vagyok</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Kérdésem van</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Szeretnék mondani valamit</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Távol</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Hang be</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Némítva</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Beszél</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Kényszerítve némítva</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Adja meg az új nevet</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Biztosan leválasztja: 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Előadó</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Vezérlés</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Előadóváltás...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerPanel</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>A profil mentve.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>A profil törölve.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>A profil nem menthető.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>A profil nem törölhető a kiszolgálóról.</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>Show</source>
        <translation>Megjelenítés</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Megtekintés</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Megtekintés és vezérlés</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Beállítás indításkor</translation>
    </message>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>A(z) [app_name] sokféle célra használható. A profilkezelővel testre szabhatja a(z) [app_name] alkalmazást, és minden felhasználási célhoz előre megadhat egy profilt.[newline][newline]Profilonként megadhatja, mely funkciók legyenek elérhetők a munkamenet során, és beállíthatja például a képminőséget és az alkalmazásválasztást.[newline][newline]Profil létrehozásához kattintson a(z) [icon1] ikonra, válassza ki a munkamenet beállításait és funkcióit, majd kattintson a Mentés gombra.</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilkezelő</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Új</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Alapértelmezett</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Profilnév</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funkciók</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Képminőség</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Legjobb sebesség</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Legjobb minőség</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Alkalmazásválasztás</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguráció</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Előadó</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Néző</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Kezdeti nézési irány</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Biztosan törli a profilt: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Új alkalmazások</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Asztal</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Tálca és rendszer</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Háttérkép</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Azonnali képernyőfelépítés</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Jelszó beállítása</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Rögzítés automatikus indítása</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Fájlátvitel</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tábla</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Rögzítés</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Értesítések</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Csevegés</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Résztvevők listája</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Mutató</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Ez a proxy hitelesítést igényel</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>A proxy vagy az internet-hozzáférés jelszóval védett.

Adja meg azt a nevet és jelszót, amellyel az internethez csatlakozik, vagy bejelentkezik a számítógépre.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Proxy felhasználónév</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Proxyjelszó</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Tartomány</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Hibás felhasználónév vagy jelszó.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>Mindenki</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Kinek:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Küldés</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>A(z) „[lbl_title]” mező üres.[n]A(z) [app_name] az operációs rendszer bejelentkezési nevét használja.</translation>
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
        <translation>Egyesült Arab Emírségek</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afganisztán</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Antigua és Barbuda</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Anguilla</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albánia</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Örményország</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Holland Antillák</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antarktisz</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentína</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Amerikai Szamoa</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Ausztria</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Ausztrália</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbajdzsán</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosznia-Hercegovina</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbados</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Banglades</translation>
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
        <translation>Bulgária</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bahrein</translation>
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
        <translation>Bolívia</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brazília</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Bahama-szigetek</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Bhután</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>Bouvet-sziget</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Belarusz</translation>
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
        <translation>Kókusz (Keeling)-szigetek</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Közép-afrikai Köztársaság</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Kongó</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Svájc</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Elefántcsontpart</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Cook-szigetek</translation>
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
        <translation>Kína</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Kolumbia</translation>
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
        <translation>Zöld-foki Köztársaság</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Karácsony-sziget</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Ciprus</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Csehország</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Németország</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Dzsibuti</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Dánia</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominika</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Dominikai Köztársaság</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algéria</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ecuador</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Észtország</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egyiptom</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Nyugat-Szahara</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritrea</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spanyolország</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Etiópia</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finnország</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fidzsi</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Falkland-szigetek</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Mikronézia</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Feröer szigetek</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Franciaország</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Egyesült Királyság</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>ÖET-országok</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Grenada</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Grúzia</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Francia Guyana</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Ghána</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Gibraltár</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Grönland</translation>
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
        <translation>Egyenlítői-Guinea</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Görögország</translation>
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
        <translation>Bissau-Guinea</translation>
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
        <translation>Heard-sziget és McDonald-szigetek</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Horvátország</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Magyarország</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonézia</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Írország</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Izrael</translation>
    </message>
    <message>
        <source>India</source>
        <translation>India</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Brit Indiai-óceáni Terület</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Irak</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Irán</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Izland</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Olaszország</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaica</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordánia</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japán</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenya</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirgizisztán</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Kambodzsa</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Comore-szigetek</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Saint Kitts és Nevis</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Észak-Korea</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Dél-Korea</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuvait</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Kajmán-szigetek</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazahsztán</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laosz</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Libanon</translation>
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
        <translation>Srí Lanka</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>Libéria</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Lesotho</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Litvánia</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxemburg</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Lettország</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Líbia</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Marokkó</translation>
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
        <translation>Madagaszkár</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Marshall-szigetek</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Észak-Macedónia</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Mali</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Mianmar</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Mongólia</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Makaó</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Északi Mariana-szigetek</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinique</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauritánia</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Montserrat</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Málta</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Mauritius</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Maldív-szigetek</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malawi</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexikó</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malajzia</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mozambik</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namíbia</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Új-Kaledónia</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Norfolk-sziget</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Nigéria</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Nicaragua</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Hollandia</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norvégia</translation>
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
        <translation>Új-Zéland</translation>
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
        <translation>Francia Polinézia</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Pápua Új-Guinea</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Fülöp-szigetek</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakisztán</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Lengyelország</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Saint-Pierre és Miquelon</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Pitcairn-szigetek</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Puerto Rico</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugália</translation>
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
        <translation>Románia</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Oroszország</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Ruanda</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Szaúd-Arábia</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Salamon-szigetek</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seychelle-szigetek</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Szudán</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Svédország</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Szingapúr</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Szent Ilona</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Szlovénia</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Svalbard és Jan Mayen</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Szlovákia</translation>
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
        <translation>Szenegál</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Szomália</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Suriname</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>São Tomé és Príncipe</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>Salvador</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>Szíria</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Szváziföld</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Turks- és Caicos-szigetek</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Csád</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Francia Déli Területek</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thaiföld</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tádzsikisztán</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Kelet-Timor</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Türkmenisztán</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunézia</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Törökország</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidad és Tobago</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Tajvan</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzánia</translation>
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
        <translation>Egyesült Államok</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Üzbegisztán</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>Vatikán</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>Saint Vincent és a Grenadine-szigetek</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Brit Virgin-szigetek</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>Amerikai Virgin-szigetek</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Vietnám</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Wallis and Futuna Islands</source>
        <translation>Wallis és Futuna</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>Szamoa</translation>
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
        <translation>Dél-afrikai Köztársaság</translation>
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
        <translation>Fájlátvitel</translation>
    </message>
    <message>
        <source>ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz</source>
        <translation>AÁBCDEÉFGHIÍJKLMNOÓÖŐPQRSTUÚÜŰVWXYZaábcdeéfghiíjklmnoóöőpqrstuúüűvwxyz</translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Kattintson az alábbi hivatkozásra, hogy csatlakozzon a(z) &lt;app_name&gt; munkamenetemhez</translation>
    </message>
    <message>
        <source>Standard Profile</source>
        <translation>Szokásos profil</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Csevegés</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Kattintson a csevegéshez</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Távoli billentyűzet</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Munkamenet-eszköztár</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Ellenőrző monitor</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kivágás</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Összes kijelölése</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilkezelő</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Hangkonferencia</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>Videokonferencia</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>A telefonkonferenciához való csatlakozáshoz hívja az alábbi telefonszámok egyikét, és kérésre adja meg a következő hozzáférési kódot:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>További betárcsázási számokat és információkat a hangkonferencia-szolgáltatásról itt talál: </translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Meghívást kapott egy &lt;app_name&gt; munkamenetre.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Téma: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Dátum és idő: &lt;year&gt;. &lt;month&gt;. &lt;day&gt;. &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Időtartam: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>A résztvevőknek szóló rövid útmutató letöltéséhez kattintson az alábbi hivatkozásra:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>További információ a(z) &lt;app_name&gt; alkalmazásról: &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Ha a fenti hivatkozás nem működik, így is csatlakozhat a munkamenethez:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Nyissa meg a következőt: &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Adja meg a munkamenet-azonosítót: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Adja meg a nevét</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Kattintson a „Csatlakozás” gombra</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Adja meg a munkamenet jelszavát: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Kattintson a „Csatlakozás” gombra&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Válassza ki az országát</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Távvezérlési kérés</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Átadja a billentyűzet és az egér vezérlését neki:</translation>
    </message>
    <message>
        <source>[participant_name]?</source>
        <translation>[participant_name]?</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Igen, távvezérlés átadása</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>A billentyűzet és az egér vezérlésének visszaszerzéséhez nyomja meg a Ctrl+F12 billentyűt.</translation>
    </message>
</context>
<context>
    <name>RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <translation>Ön egy linuxos számítógépet vezérel távolról. A távoli billentyűzet billentyűkombinációi Linuxon még nem támogatottak.[newline][newline]</translation>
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
        <translation>n. a.</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Távoli billentyűkombinációk</translation>
    </message>
</context>
<context>
    <name>SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Indítás</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Fióktulajdonos:</translation>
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
        <translation>Mai ütemezett munkamenetek</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Ütemező</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Téma</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Időzóna</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Időtartam</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Ismétlődés</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Az Ön neve</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Telefonkonferencia adatainak hozzáadása</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Emlékeztető</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>egyszeri</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>naponta</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>hetente</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Érvénytelen e-mail-cím.</translation>
    </message>
    <message>
        <source>min</source>
        <translation>perc</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>óra</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>óra</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>Az ütemező nem tudott kapcsolatot létesíteni.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Hibás felhasználónév vagy jelszó.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Ütemező</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Csatlakozás...</translation>
    </message>
</context>
<context>
    <name>SchedulerPanel</name>
    <message>
        <source>Scheduler</source>
        <translation>Ütemező</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>Hétfő Kedd Szerda Csütörtök Péntek Szombat Vasárnap</translation>
    </message>
    <message>
        <source>min</source>
        <translation>perc</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>óra</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>óra</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>naponta</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Elérte az ütemezett munkamenetek korlátját.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>A munkamenet nem ütemezhető. Kiszolgálóhiba.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>A frissítés sikertelen, mert a munkamenetet törölték.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>A munkamenet nem ütemezhető. Ez a munkamenet már ütemezve van.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>A frissítés sikertelen, mert a munkamenet éppen zajlik.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>A törlés sikertelen, mert a munkamenet éppen zajlik.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Nem lehet kommunikálni a kiszolgálóval.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Biztosan törli ezt az ütemezett munkamenetet?</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Meghívást kapott egy [app_name] munkamenetre</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Munkamenet-azonosító</translation>
    </message>
    <message>
        <source>(Find the complete conference information in the description field)</source>
        <translation>(A konferencia teljes adatai a leírás mezőben találhatók)</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>Az ütemezővel előre megszervezhet egy közelgő vagy ismétlődő munkamenetet, és elküldheti a részleteket a résztvevőknek.[newline][newline]Munkamenet ütemezéséhez kattintson a(z) [icon1] ikonra, töltse ki a szükséges adatokat, és kattintson a Mentés gombra. Résztvevők meghívásához kattintson a(z) [icon2] ikonra.[newline][newline]Ütemezett munkamenet indításához kattintson rá duplán.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Új</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>Meghívó küldése/másolása</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Email Invitation</source>
        <translation>Meghívás e-mailben</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Meghívó másolása</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Hozzáadás a naptárhoz</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Ütemező</translation>
    </message>
</context>
<context>
    <name>SessionDialogs</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Biztosan kilép a munkamenetből?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>%1 asks to present. Do you want to hand the presenter role over?</source>
        <translation>%1 szeretne előadni. Átadja az előadó szerepét?</translation>
    </message>
</context>
<context>
    <name>SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>A munkamenet véget ért</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>A munkamenet véget ért.</translation>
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
        <translation>Adjon meg egy munkamenet-azonosítót.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Adjon meg egy 9 jegyű munkamenet-azonosítót.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
</context>
<context>
    <name>SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Résztvevők listája</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Csatlakozzon a(z) &lt;app_name&gt; munkamenetemhez</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Kérje meg vendégeit, hogy nyissák meg a bejelentkezési címet, és adják meg a 9 jegyű munkamenet-azonosítót, vagy kattintson az alábbi ikonra a résztvevők meghívásához:[newline][icon1].[newline][newline]Előadóváltáshoz kattintson a legördülő menüre, és válassza ki az új előadót. Távvezérlés engedélyezéséhez kattintson a legördülő menüre, és válassza ki azt a résztvevőt, aki vezérelheti a billentyűzetét és az egerét.[newline][newline]A munkamenet vezérlősávján szüneteltetheti, rögzítheti és zárolhatja a munkamenetet.[newline][newline]A főmenüsorban további funkciókat érhet el, például a táblát, a csevegést és a fájlátvitelt.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Résztvevők listája</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Munkamenet</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Bejelentkezés</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Fióktulajdonos:</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Hátralévő idő az első résztvevő csatlakozásáig.</translation>
    </message>
    <message>
        <source>Invite participants</source>
        <translation>Résztvevők meghívása</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Munkamenet adatainak küldése e-mailben</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Munkamenet adatainak másolása</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Munkamenet-azonosító másolása</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Ez a munkamenet jelszóval védett.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Adja meg a munkamenet jelszavát.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Munkamenet-azonosító</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Csatlakozás</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguráció</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panel mindig felül</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Súgótippek megjelenítése</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Kapcsolati napló készítése</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] [version] verzió</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>Features</source>
        <translation>Funkciók</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Előadó</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Néző</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] [version] verzió</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Képminőség</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Legjobb sebesség</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Legjobb minőség</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguráció</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panel mindig felül</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Azonnali képernyőfelépítés</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Súgótippek megjelenítése</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Kapcsolati napló készítése</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Méretezés</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Beállítás</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Fájlátvitel</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tábla</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Rögzítés</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Értesítések</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Csevegés</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Résztvevők listája</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Mutató</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Megosztás folytatása</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Megosztás szüneteltetése</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Rögzítés leállítása</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Rögzítés indítása</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Munkamenet feloldása</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Munkamenet zárolása</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Nagyítás be</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Nagyítás ki</translation>
    </message>
    <message>
        <source>Annotation Tool</source>
        <translation>Jegyzeteszköz</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Nincs jogosultsága munkamenet létrehozásához.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>Nem sikerült csatlakozni a(z) &lt;app_name&gt; kiszolgálóhoz.</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>Az előző munkamenet még kapcsolódik.</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Csatlakozás a munkamenethez...</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Munkamenet indítása...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Fatal</source>
        <translation>Végzetes</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritikus</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelem</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Hibakeresés</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infó</translation>
    </message>
    <message>
        <source>Develop</source>
        <translation>Részletes</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Nincs proxy</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Automatikus észlelés</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Proxykiszolgáló használata</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] [version] verzió</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguráció</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panel mindig felül</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Súgótippek megjelenítése</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Kapcsolati napló készítése</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Méretezés</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>Napló</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Szünet szövege</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Felvételek mappája</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Válassza ki, hová mentse a rögzített munkameneteket</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Proxyadatok</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Proxycím</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxyport</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxytípus</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>Ezen a címen nem található proxykiszolgáló</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Frissítések keresése</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
</context>
<context>
    <name>SharingPreviewWidget</name>
    <message>
        <source>Back Monitor</source>
        <translation>Ellenőrző monitor</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>Ez a jelszó hibás.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Ellenőrizze a jelszavát.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Nem sikerült elindítani a munkamenetet.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Ez a felhasználónév hibás.</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Munkamenet indítása</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Kattintson ide, ha elfelejtette a jelszavát.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Elfelejtette a jelszavát?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Az Ön neve</translation>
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
        <translation>Munkamenet indításához válassza ki a munkamenet típusát a legördülő menüből, majd kattintson az „Indítás” gombra.</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Munkamenet indítása</translation>
    </message>
</context>
<context>
    <name>StartSessionPanel</name>
    <message>
        <source>Start Session</source>
        <translation>Munkamenet indítása</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Munkamenet indítása</translation>
    </message>
    <message>
        <source>Set Session Password</source>
        <translation>Jelszó beállítása</translation>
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
        <translation>Munkamenet indítása</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Munkamenet indítása...</translation>
    </message>
</context>
<context>
    <name>StartSessionViewingDirectionWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Munkamenet indítása</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Nézési irány</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Megjelenítés</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Megtekintés</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Megtekintés és vezérlés</translation>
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
        <translation>A telefonkonferenciához való csatlakozáshoz hívja annak az országnak a számát, ahol tartózkodik, és adja meg a hozzáférési kódot, majd nyomja meg a * gombot.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>A telefonkonferenciához való csatlakozáshoz hívja annak az országnak a számát, ahol tartózkodik, és adja meg a hozzáférési kódot, majd nyomja meg a # gombot.</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Konferencia befejezése</translation>
    </message>
    <message>
        <source>Dial-in Number</source>
        <translation>Betárcsázási szám</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Hozzáférési kód</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Funkcióbillentyűk</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Mindenki némítása/feloldása</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Saját némítás/feloldás</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Konferencia zárolása/feloldása</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Hangkonferencia</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Kattintson az útmutatóért</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Betűtípusok</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Félkövér</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Dőlt</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Aláhúzott</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Előadóváltás megszakítása</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Munkamenet indítása</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Csatlakozás</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Ütemező</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilkezelő</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Fiókadatok</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Ellenőrző monitor</translation>
    </message>
    <message>
        <source>Viewing window to front</source>
        <translation>Nézőablak előtérbe</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Résztvevők listája</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tábla</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Hangkonferencia</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>Videokonferencia</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Csevegés</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Fájlátvitel</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Megosztás szüneteltetése</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Rögzítés</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Munkamenet zárolása</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Munkamenet befejezése</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Kilépés a munkamenetből</translation>
    </message>
    <message>
        <source>View only: %1</source>
        <translation>Csak megtekintés: %1</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Előadóváltás</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Vezérlés átadása</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Letiltás (Ctrl+F12)</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«nincs néző»</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>A billentyűzet és az egér távvezérlése letiltva.</translation>
    </message>
    <message>
        <source>%1
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>%1
távvezérli a gépét.
A billentyűzet és az egér visszaszerzéséhez nyomja meg a Ctrl + F12 billentyűt.</translation>
    </message>
    <message>
        <source>%1 is reconnecting.</source>
        <translation>%1 újracsatlakozik.</translation>
    </message>
    <message>
        <source>%1 is joining a session.</source>
        <translation>%1 csatlakozik egy munkamenethez.</translation>
    </message>
    <message>
        <source>%1 is creating a session.</source>
        <translation>%1 munkamenetet hoz létre.</translation>
    </message>
    <message>
        <source>Password: %1</source>
        <translation>Jelszó: %1</translation>
    </message>
    <message>
        <source>Session ID: %1 %2
Participants: %3</source>
        <translation>Munkamenet-azonosító: %1 %2
Résztvevők: %3</translation>
    </message>
    <message>
        <source>Presenter Name: %1
Your Name: %2
Session ID: %3</source>
        <translation>Előadó neve: %1
Az Ön neve: %2
Munkamenet-azonosító: %3</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by %1.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>A billentyűzetet és az egeret %1 távvezérli.
A billentyűzet és az egér visszaszerzéséhez nyomja meg a Ctrl + F12 billentyűt.</translation>
    </message>
    <message>
        <source>Switching presenter to %1.</source>
        <translation>Előadóváltás erre: %1.</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Az előadó a következő hivatkozást küldte Önnek.
Megnyitja a böngészőben?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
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
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>WaitingDialogClass</name>
    <message>
        <source>Testing connection...</source>
        <translation>Kapcsolat tesztelése...</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Please wait.</source>
        <translation>Kérem, várjon.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>A munkamenet még nem kezdődött el.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Automatikusan csatlakozik,
amikor a szervező elindítja a munkamenetet.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Telefonkonferencia adatai</translation>
    </message>
    <message>
        <source>min</source>
        <translation>perc</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>óra</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>óra</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Téma:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Szervező:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Résztvevő:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Kezdés:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Időzóna:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Időtartam:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>Munkamenet-azonosító:</translation>
    </message>
</context>
<context>
    <name>WhiteboardPanel</name>
    <message>
        <source>Whiteboard</source>
        <translation>Tábla</translation>
    </message>
</context>
<context>
    <name>controller::SharingSelection</name>
    <message>
        <source>The presenter is not sharing anything at the moment.</source>
        <translation>Az előadó jelenleg semmit sem oszt meg.</translation>
    </message>
</context>
<context>
    <name>session::view::FullScreenHeader</name>
    <message>
        <source>Actual size</source>
        <translation>Tényleges méret</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Igazítás a képernyőhöz</translation>
    </message>
    <message>
        <source>Show the presenter&apos;s screen pixel for pixel</source>
        <translation>Az előadó képernyőjének megjelenítése képpontról képpontra</translation>
    </message>
    <message>
        <source>Fit the presenter&apos;s screen to your screen</source>
        <translation>Az előadó képernyőjének igazítása az Ön képernyőjéhez</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>Kilépés a teljes képernyőből</translation>
    </message>
</context>
<context>
    <name>session::view::ViewerDlg</name>
    <message>
        <source>Nevaro - Presenter&apos;s screen</source>
        <translation>Nevaro – Az előadó képernyője</translation>
    </message>
    <message>
        <source>Presenter&apos;s screen</source>
        <translation>Az előadó képernyője</translation>
    </message>
    <message>
        <source>The presenter has paused the screen sharing.</source>
        <translation>Az előadó szüneteltette a képernyőmegosztást.</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Igazítás az ablakhoz</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Teljes képernyő</translation>
    </message>
    <message>
        <source>Send files to the presenter...</source>
        <translation>Fájlok küldése az előadónak...</translation>
    </message>
    <message>
        <source>Show the session panel</source>
        <translation>A munkamenetpanel megjelenítése</translation>
    </message>
    <message>
        <source>The connection with the server has been lost.
Trying to restore it.</source>
        <translation>Megszakadt a kapcsolat a kiszolgálóval.
Helyreállítás folyamatban.</translation>
    </message>
</context>
<context>
    <name>session::view::file::FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Ha fájlokat szeretne átvinni a résztvevőknek, kattintson a „Hozzáadás” gombra, válassza ki a fájlokat és a címzetteket, majd kattintson a „Küldés” gombra.[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fájlok</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Címzettek</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Küldés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Fájlátvitel</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Fájlok kiválasztása</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Minden fájl (*)</translation>
    </message>
</context>
<context>
    <name>session::view::selector::SingleWindowSelector</name>
    <message>
        <source>Stop Sharing</source>
        <translation>Megosztás leállítása</translation>
    </message>
    <message>
        <source>Share My Screen</source>
        <translation>Képernyő megosztása</translation>
    </message>
</context>
<context>
    <name>video::ApplicationVideo</name>
    <message>
        <source>Processing...</source>
        <translation>Feldolgozás...</translation>
    </message>
    <message>
        <source>The connection was refused by the peer. Make sure the fortune server is running, and check that the host name and port settings are correct.</source>
        <translation>A kapcsolatot a másik fél elutasította. Győződjön meg arról, hogy a kiszolgáló fut, és ellenőrizze a gazdagép nevét és portját.</translation>
    </message>
    <message>
        <source>The following error occurred: %1.</source>
        <translation>A következő hiba történt: %1.</translation>
    </message>
</context>
</TS>
