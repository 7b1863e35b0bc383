<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bs">
<context>
    <name>AccountInformationPanel</name>
    <message>
        <source>Account Information</source>
        <translation>Podaci o računu</translation>
    </message>
</context>
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>Account Information</source>
        <translation>Podaci o računu</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Korisničko ime</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lozinka</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Vaše ime</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Zaboravili ste lozinku?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Sačuvaj ime i lozinku</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Pogrešno korisničko ime ili lozinka.</translation>
    </message>
    <message>
        <source>Enter the username and password of your [app_name] account to start sessions with your own profiles.[newline][newline]To join a session, you do not need an account.</source>
        <translation>Unesite korisničko ime i lozinku svog [app_name] računa da biste pokretali sesije sa svojim profilima.[newline][newline]Za pridruživanje sesiji nije vam potreban račun.</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Izlazak...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWindowWidget</name>
    <message>
        <source>With the application sharing feature, you can select an application that is shown to your participants.[newline][newline]Simply select a specific application window via the drop-down-menu.[newline][newline]The preview window will show exactly what your participants will see.[newline][newline]</source>
        <translation>Funkcija dijeljenja aplikacija omogućava vam da odaberete aplikaciju koju će učesnici vidjeti.[newline][newline]Samo odaberite prozor aplikacije u padajućem meniju.[newline][newline]Prozor pregleda prikazuje tačno ono što će učesnici vidjeti.[newline][newline]</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window or your screen above.</source>
        <translation>Ništa se ne dijeli. Odaberite gore prozor ili svoj ekran.</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window above.</source>
        <translation>Ništa se ne dijeli. Odaberite prozor iznad.</translation>
    </message>
</context>
<context>
    <name>AudioFAQDialog</name>
    <message>
        <source>Unable to connect to the Nevaro Audio Server.</source>
        <translation>Povezivanje sa audio serverom Nevaro nije moguće.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Pokušajte ponovo da se pridružite glasovnoj konferenciji klikom na „Pokušaj ponovo“.</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Ako se problem nastavi, posjetite našu </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>stranicu čestih pitanja</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> za više informacija o glasovnim konferencijama ili se obratite našem timu za podršku.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Pokušaj ponovo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Nevaro glasovna konferencija</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice Conferencing</source>
        <translation>Glasovna konferencija</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Jačina mikrofona</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Jačina zvučnika</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Kvalitet zvuka</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Završi konferenciju</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Mikrofoni</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Zvučnici</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Nijedan mikrofon nije uključen</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Nijedan zvučnik nije uključen</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Glasovna konferencija</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Audio uređaj
 trenutno nije dostupan.</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>Da biste se pridružili glasovnoj konferenciji, provjerite da li računar ima zvučnike.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>Da biste započeli glasovnu konferenciju, provjerite da li računar ima i zvučnike i mikrofon.</translation>
    </message>
    <message>
        <source>Select conference mode:</source>
        <translation>Režim konferencije:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Mikrofon i zvučnici</translation>
    </message>
    <message>
        <source> (VoIP)</source>
        <translation> (VoIP)</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Glasovna konferencija</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Pridruži se konferenciji</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Započni konferenciju</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>Odabrani audio uređaj
 trenutno nije dostupan.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Audio uređaj
 trenutno nije dostupan.</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Problem sa zvukom:
 nisu pronađeni mikrofon ni zvučnici.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Problem sa zvukom:
 nisu pronađeni zvučnici.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Osjetljivost mikrofona</translation>
    </message>
    <message>
        <source>Positive sensitivity values allow you to speak softer into the microphone although background noises are more likely to be heard.

Negative sensitivity values will filter out background noises but may also require you to speak louder.</source>
        <translation>Uz pozitivnu osjetljivost možete tiše govoriti u mikrofon, ali se pozadinska buka lakše čuje.

Negativna osjetljivost filtrira pozadinsku buku, ali ćete možda morati glasnije da govorite.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Smanjenje šuma</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Poništavanje eha</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Sačuvaj kao zadano</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Napredne postavke zvuka</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Audio uređaj
 trenutno nije dostupan.</translation>
    </message>
</context>
<context>
    <name>AutoUpdate</name>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Dostupna je nova verzija! Sadrži važne nove funkcije koje zahtijevaju ažuriranje.
[app_name] će se zatvoriti ako otkažete ažuriranje.</translation>
    </message>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Dostupna je nova verzija!
Želite li sada da nadogradite?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Nema nove verzije.</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Zahtjev za promjenu prezentera</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Zamoljeni ste da postanete prezenter 
i dozvolite daljinsko upravljanje. Prihvatate li?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Zamoljeni ste da postanete prezenter.
Prihvatate li?</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Prije nego što prihvatite klikom na „Da“, zatvorite sve povjerljive prozore.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrolni monitor</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Grupno chat</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Svi</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Za:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošalji</translation>
    </message>
    <message>
        <source>Not sent: the connection with the server is lost. Trying to restore it.</source>
        <translation>Nije poslano: veza sa serverom je prekinuta. Pokušava se obnavljanje.</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>Testiranje veze...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Obrada...</translation>
    </message>
</context>
<context>
    <name>CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Logotip firme</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>SESIJA PAUZIRANA</translation>
    </message>
</context>
<context>
    <name>ConnectionFailureNotificationDialog</name>
    <message>
        <source>No Proxy</source>
        <translation>Bez proksija</translation>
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
        <translation>[app_name] nije mogao da se poveže. Provjerite da li ste povezani na internet.
&lt;br&gt;&lt;br&gt;
Ako na računaru koristite lični zaštitni zid, uvjerite se da je [app_name] u njemu dozvoljen i da smije da se povezuje na internet.
&lt;br&gt;&lt;br&gt;
Uputstva o tome kako da dozvolite [app_name] u ličnom zaštitnom zidu potražite na sljedećem stranici:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Ako nemate lični zaštitni zid, verovatno radite u mreži firme i [app_name] nije mogao automatski da otkrije postavke proksija. U tom slučaju ručno unesite podatke o proksiju.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Ako ne znate podatke o proksiju mreže firme, obratite se administratoru sistema ili IT podršci.
&lt;br/&gt;&lt;br/&gt;
Ako i dalje ne možete da se povežete, potražite rješenje u odjeljku za podršku na našem stranici ili se obratite timu za podršku za [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Ova opcija nije uspjela. Pokušajte drugu.</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Automatski otkrij postavke</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Koristi skriptu za automatsku konfiguraciju</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Koristi proksi server</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Adresa proksija</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port proksija</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Vrsta proksija</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Kontrolna traka</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Unesite svoje ime.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Ovim ćete zatvoriti podatke o glasovnoj konferenciji za sebe i sve učesnike. Možete ih ponovo otvoriti bilo kada. Želite li zaista da nastavite?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Nevaro glasovna konferencija</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Želite li zaista da završite glasovnu konferenciju za sve učesnike?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Nevaro glasovna konferencija</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Prenos datoteka</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Uvijek primijeni na datoteke ovog korisnika</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Prihvati</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Odbij</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Odaberite direktorijum</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 želi da prenese datoteke (%2) na vaš računar.
Ukupna veličina datoteka je %3</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Mapa je odabrana.</translation>
    </message>
    <message>
        <source>The files cannot be saved in &quot;%1&quot;.
Please choose another folder.</source>
        <translation>Datoteke ne mogu da se sačuvaju u „%1“.
Izaberite drugu mapu.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> Na ovoj lokaciji već postoje datoteke sa istim imenom. Želite li da ih zamenite?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Slanje datoteke: %1  %2%
Ukupan napredak: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Prijem datoteke: %1 %2%
Ukupan napredak: %3%</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 je odbio datoteke.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Slanje datoteka je otkazano.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Slanje datoteka je završeno.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Prijem datoteka je otkazan.</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Prijem datoteka je završen.</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>Free Hand</source>
        <translation>Slobodno crtanje</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linija</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Pravougaonik</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Popunjen pravougaonik</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Popunjena elipsa</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Strelica desno</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Strelica lijevo</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Popunjena strelica desno</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Popunjena strelica lijevo</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Laserski pokazivač</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Alatke</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Boja</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Debljina</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gumica</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Učesnici</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Obriši sve</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Svi korisnici</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Sačuvaj datoteku</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 već postoji.
Želite li da je zamenite?</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>Slika nije mogla da se sačuva kao %1.</translation>
    </message>
    <message>
        <source>View only: </source>
        <translation>Samo gledanje: </translation>
    </message>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Tabla vam omogućava da crtate po ekranu.[newline][newline]Kliknite desnim tasterom bilo gdje na ekranu da biste se vratili na običan pokazivač miša.[newline][newline]Možete i drugim učesnicima dozvoliti da koriste tablu.[newline][newline]</translation>
    </message>
</context>
<context>
    <name>IBalloonTooltip</name>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Prikaži ovaj savjet.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Čeka se prezenter...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Povezivanje sa sesijom...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Pridruži se sesiji</translation>
    </message>
</context>
<context>
    <name>JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Pridruži se sesiji</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Da biste se pridružili sesiji, zatražite od organizatora 9-cifreni ID sesije i unesite ga ovdje.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Pridruži se sesiji</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID sesije</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Vaše ime</translation>
    </message>
</context>
<context>
    <name>JoinVoiceConferenceDialog</name>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Pozvani ste na glasovnu konferenciju. Prije pridruživanja postavite mikrofon i zvučnike u padajućim menijima ispod. </translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Jačina mikrofona</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Jačina zvučnika</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Mikrofoni</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Zvučnici</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Pridruži se</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Nevaro glasovna konferencija</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Audio uređaj
 trenutno nije dostupan.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Meni</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Želite li zaista da napustite sesiju?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Želite li zaista da završite sesiju?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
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
        <translation>&lt;b&gt;[app_name]&lt;/b&gt; online sastanci</translation>
    </message>
</context>
<context>
    <name>ORVTray</name>
    <message>
        <source>Connection with the server has been lost. Trying to restore it.</source>
        <translation>Veza sa serverom je prekinuta. Pokušava se obnavljanje.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Sesija ističe
za jednu minutu.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Sesija ističe
za 5 minuta.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Sesija ističe
za 10 minuta.</translation>
    </message>
    <message>
        <source>The connection with the server has been restored.</source>
        <translation>Veza sa serverom je obnovljena.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Organizator napušta sesiju</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Vi ste organizator sesije. Kada napustite sesiju, možete je završiti za sve učesnike ili ulogu organizatora predati nekom drugom.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Šta želite da uradite?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Vrati se u sesiju.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Završi sesiju za sve.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Predaj ulogu organizatora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (prezenter)</translation>
    </message>
</context>
<context>
    <name>Orv</name>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Provjera identiteta na proksiju nije uspjela: pogrešno korisničko ime ili lozinka.</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Provjera identiteta nije uspjela (pogrešno korisničko ime ili lozinka).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Račun je onemogućen.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Dostignut je najveći broj istovremenih sesija.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>ID sesije nije dostupan.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Upotrijebljeno ime je predugo.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Nepodržana verzija protokola. Koristite najnoviju verziju.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Sesija još nije počela.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Dostignut je najveći broj učesnika.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Sesija je zaključana.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <translation>&lt;app_name&gt; ne može ponovo da se poveže sa sesijom. Provjerite vezu sa internetom i ponovo se pridružite sesiji.</translation>
    </message>
    <message>
        <source>The server could not understand the request. Please try again.</source>
        <translation>Server nije razumio zahtjev. Pokušajte ponovo.</translation>
    </message>
    <message>
        <source>Invalid session ID. Please check the session ID and try again.</source>
        <translation>Nevažeći ID sesije. Provjerite ID sesije i pokušajte ponovo.</translation>
    </message>
    <message>
        <source>No session can be started right now. Please try again later.</source>
        <translation>Trenutno se ne može započeti sesija. Pokušajte kasnije.</translation>
    </message>
    <message>
        <source>The session has already started.</source>
        <translation>Sesija je već počela.</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Ova sesija se snima</translation>
    </message>
    <message>
        <source>%1 is recording the session</source>
        <translation>%1 snima sesiju</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Daljinsko upravljanje tastaturom i mišem je onemogućeno.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Učesnik se pridružio sesiji.</translation>
    </message>
    <message>
        <source>%1
has joined the session.</source>
        <translation>%1
se pridružuje sesiji.</translation>
    </message>
    <message>
        <source>%1
has left the session.</source>
        <translation>%1
napušta sesiju.</translation>
    </message>
    <message>
        <source>%1
is now the presenter</source>
        <translation>%1
je sada prezenter</translation>
    </message>
    <message>
        <source>%1
is the presenter</source>
        <translation>%1
je prezenter</translation>
    </message>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Vi ste novi organizator sesije.</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organizator</translation>
    </message>
    <message>
        <source>Switching presenter...</source>
        <translation>Mijenja se prezenter...</translation>
    </message>
    <message>
        <source>%1 refused to become the presenter.</source>
        <translation>%1 ne prihvata ulogu prezentera.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Pokretanje sesije...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Pridruživanje sesiji...</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Sesija ne može da počne.</translation>
    </message>
    <message>
        <source>Unable to connect to the %1 server.</source>
        <translation>Povezivanje sa serverom %1 nije moguće.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Pridruživanje sesiji nije uspjelo.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Pridruživanje sesiji nije uspjelo.
Komunikacija sa serverom nije moguća.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Sesija je završena.
Prezenter vas je isključio.</translation>
    </message>
    <message>
        <source>Session reconnect failed.</source>
        <translation>Ponovno povezivanje sa sesijom nije uspjelo.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Pošalji datoteke</translation>
    </message>
    <message>
        <source>The session has expired.</source>
        <translation>Sesija je istekla.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Povezivanje sa audio serverom nije moguće.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Audio uređaj
 trenutno nije dostupan.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Povezivanje sa audio serverom ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>Audio server je isključen!</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Otkrivanje veze...</translation>
    </message>
    <message>
        <source>Waiting up to one minute for the return.</source>
        <translation>Čeka se povratak najviše jednu minutu.</translation>
    </message>
    <message>
        <source>Waiting up to %1 minutes for the return.</source>
        <translation>Čeka se povratak najviše %1 min.</translation>
    </message>
    <message>
        <source>The presenter %1
has lost the connection.</source>
        <translation>Prezenter %1
je izgubio vezu.</translation>
    </message>
    <message>
        <source>The presenter has lost the connection.
This picture is the last one received.</source>
        <translation>Prezenter je izgubio vezu.
Ovo je posljednja primljena slika.</translation>
    </message>
    <message>
        <source>%1
has lost the connection.</source>
        <translation>%1
je bez veze.</translation>
    </message>
    <message>
        <source>%1
is connected again.</source>
        <translation>%1
je ponovo povezan.</translation>
    </message>
    <message>
        <source>The presenter has left the session.
This picture is the last one received.</source>
        <translation>Prezenter je napustio sesiju.
Ovo je posljednja primljena slika.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Učesnik je odbio da vam prepusti daljinsko upravljanje.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Učesnik je odbio da postane prezenter.</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Potraži mapu</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Daljinski upravljate tastaturom i mišem.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Daljinsko upravljanje tastaturom i mišem je onemogućeno.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Daljinsko upravljanje tastaturom i mišem je odbijeno.</translation>
    </message>
    <message>
        <source>%1 did not hand the presenter role over.</source>
        <translation>%1 nije predao ulogu prezentera.</translation>
    </message>
    <message>
        <source>You are the presenter now. The others see nothing yet:
choose what to share in the Back Monitor.</source>
        <translation>Sada ste vi prezenter. Ostali još ništa ne vide:
odaberite šta ćete dijeliti u Kontrolnom monitoru.</translation>
    </message>
    <message>
        <source>no X display is set.</source>
        <translation>X ekran nije postavljen.</translation>
    </message>
    <message>
        <source>the X display %1 cannot be reached.</source>
        <translation>X ekran %1 nije dostupan.</translation>
    </message>
    <message>
        <source>this is a Wayland desktop, whose screen the program cannot capture.</source>
        <translation>ovo je Wayland radna površina, čiji ekran program ne može snimiti.</translation>
    </message>
    <message>
        <source>the program runs on the %1 platform, not on X11.</source>
        <translation>program radi na platformi %1, a ne na X11.</translation>
    </message>
    <message>
        <source>the X display lacks the %1 extension.</source>
        <translation>X ekranu nedostaje proširenje %1.</translation>
    </message>
    <message>
        <source>the X display&apos;s pixel format (%1) is not supported.</source>
        <translation>format piksela X ekrana (%1) nije podržan.</translation>
    </message>
    <message>
        <source>The session&apos;s rules for which windows may be shared are invalid.
Nothing has been shared, and the session ends.</source>
        <translation>Pravila sesije o tome koji se prozori smiju dijeliti nisu valjana.
Ništa nije podijeljeno i sesija se završava.</translation>
    </message>
    <message>
        <source>Your screen cannot be shared: %1
The session ends.</source>
        <translation>Vaš ekran se ne može dijeliti: %1
Sesija se završava.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Sesija je završena.</translation>
    </message>
    <message>
        <source>The participant has left the session.</source>
        <translation>Učesnik je napustio sesiju.</translation>
    </message>
</context>
<context>
    <name>PanelTitle</name>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>Skupi</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>Raširi</translation>
    </message>
</context>
<context>
    <name>ParticipantListWidget</name>
    <message>
        <source>Unmute</source>
        <translation>Uključi zvuk</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Isključi zvuk</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Prinudno isključi zvuk </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Isključi zvuk svima osim meni</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Preimenuj</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Prekini vezu</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Pošalji vezu</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Promijeni boju</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Bez emotikona</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Slažem se</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Ne slažem se</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Brže, molim</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Sporije, molim</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Zadovoljan sam</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Nisam zadovoljan</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Imam pitanje</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Želim nešto da kažem</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Odsutan</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Zvuk uključen</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Zvuk isključen</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Govori</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Prinudno bez zvuka</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Unesite novo ime</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Želite li zaista da prekinete vezu sa 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Prezenter</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Upravljanje</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Mijenja se prezenter...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerPanel</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Profil je sačuvan.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Profil je obrisan.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Profil ne može da se sačuva.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Profil nije mogao da se obriše sa servera.</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>Show</source>
        <translation>Prikaži</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Gledanje</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Gledanje i upravljanje</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Postavi na početku sesije</translation>
    </message>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] može da se koristi u mnoge svrhe. Menadžer profila vam omogućava da prilagodite [app_name] i unapred definišete profile za svaku od njih.[newline][newline]Za svaki profil možete odrediti koje će funkcije biti dostupne tokom sesije i postaviti opcije kao što su kvalitet ekrana i izbor aplikacija.[newline][newline]Da biste napravili profil, kliknite na [icon1], odaberite opcije i funkcije sesije i kliknite na Sačuvaj.</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Menadžer profila</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Zadani</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Ime profila</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Opcije</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funkcije</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Kvalitet slike</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Najveća brzina</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Najbolji kvalitet</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Izbor aplikacija</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguracija</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Prezenter</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Gledalac</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Početni smjer gledanja</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Želite li zaista da obrišete profil: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Nove aplikacije</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Radna površina</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Traka zadataka i sistem</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Pozadina</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Trenutno iscrtavanje ekrana</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Postavi lozinku sesije</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Automatski započni snimanje</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Prenos datoteka</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Snimanje</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Obavještenja</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista učesnika</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Pokazivač</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Ovaj proksi zahtijeva provjeru identiteta</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Vaš proksi ili pristup internetu zaštićen je lozinkom.

Unesite ime i lozinku kojima se povezujete na internet ili prijavljujete na računar.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Korisničko ime za proksi</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Lozinka za proksi</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domen</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Pogrešno korisničko ime ili lozinka.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>Svi</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Za:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošalji</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>Polje „[lbl_title]“ je prazno.[n][app_name] će koristiti vaše ime za prijavu na sistem.</translation>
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
        <translation>Ujedinjeni Arapski Emirati</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afganistan</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Antigva i Barbuda</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Angvila</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albanija</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Armenija</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Holandski Antili</translation>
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
        <translation>Argentina</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Američka Samoa</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Austrija</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australija</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbejdžan</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosna i Hercegovina</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbados</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladeš</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgija</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>Burkina Faso</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bugarska</translation>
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
        <translation>Brunej</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolivija</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brazil</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Bahami</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Butan</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>Ostrvo Buve</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Bocvana</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Bjelorusija</translation>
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
        <translation>Kokosova (Keelingova) ostrva</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Centralnoafrička Republika</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Kongo</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Švicarska</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Obala Slonovače</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Kukova ostrva</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Čile</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Kamerun</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Kina</translation>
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
        <translation>Zelenortska Ostrva</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Božićno ostrvo</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Kipar</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Češka</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Njemačka</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Džibuti</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Danska</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominika</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Dominikanska Republika</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Alžir</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ekvador</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estonija</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egipat</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Zapadna Sahara</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritreja</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Španija</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Etiopija</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finska</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fidži</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Folklandska ostrva</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Mikronezija</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Farska ostrva</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francuska</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Ujedinjeno Kraljevstvo</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>Zemlje GCC-a</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Grenada</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Gruzija</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Francuska Gvajana</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Gana</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Gibraltar</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Grenland</translation>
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
        <translation>Gvadalupe</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Ekvatorijalna Gvineja</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grčka</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Gvatemala</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>Guam</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>Gvineja-Bisao</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Gvajana</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hongkong</translation>
    </message>
    <message>
        <source>Heard and McDonald Islands</source>
        <translation>Ostrvo Heard i arhipelag McDonald</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Hrvatska</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Mađarska</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonezija</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irska</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Izrael</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Indija</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Britanska Teritorija u Indijskom Okeanu</translation>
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
        <translation>Island</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italija</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamajka</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordan</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenija</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirgistan</translation>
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
        <translation>Komori</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Sveti Kits i Nevis</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Sjeverna Koreja</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Južna Koreja</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuvajt</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Kajmanska ostrva</translation>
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
        <translation>Sveta Lucija</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Lihtenštajn</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Šri Lanka</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>Liberija</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Lesoto</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Litvanija</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luksemburg</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Latvija</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libija</translation>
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
        <translation>Moldavija</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagaskar</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Maršalova ostrva</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Sjeverna Makedonija</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Mali</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Mjanmar</translation>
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
        <translation>Sjeverna Marijanska ostrva</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinik</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauritanija</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Monserat</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Malta</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Mauricijus</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Maldivi</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malavi</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Meksiko</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malezija</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mozambik</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibija</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Nova Kaledonija</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Ostrvo Norfolk</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Nigerija</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Nikaragva</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Holandija</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norveška</translation>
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
        <translation>Novi Zeland</translation>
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
        <translation>Francuska Polinezija</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua Nova Gvineja</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filipini</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistan</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Poljska</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Sveti Petar i Mikelon</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Pitkernska Ostrva</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Porto Riko</translation>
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
        <translation>Paragvaj</translation>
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
        <translation>Rumunija</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Rusija</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Ruanda</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Saudijska Arabija</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Solomonska Ostrva</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Sejšeli</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Sudan</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Švedska</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapur</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Sveta Helena</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovenija</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Svalbard i Jan Majen</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovačka</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>Sijera Leone</translation>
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
        <translation>Somalija</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Surinam</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>Sao Tome i Principe</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>Salvador</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>Sirija</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Esvatini</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Ostrva Turks i Kaikos</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Čad</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Francuske Južne Teritorije</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Tajland</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tadžikistan</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Istočni Timor</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistan</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunis</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turska</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidad i Tobago</translation>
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
        <translation>Tanzanija</translation>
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
        <translation>Sjedinjene Države</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Urugvaj</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Uzbekistan</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>Vatikan</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>Sveti Vinsent i Grenadin</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venecuela</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Britanska Djevičanska ostrva</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>Američka Djevičanska ostrva</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Vijetnam</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Wallis and Futuna Islands</source>
        <translation>Ostrva Valis i Futuna</translation>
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
        <translation>Majote</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Južnoafrička Republika</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Zambija</translation>
    </message>
    <message>
        <source>Zaire</source>
        <translation>Zair</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Zimbabve</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Prenos datoteka</translation>
    </message>
    <message>
        <source>ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz</source>
        <translation>ABCČĆDĐEFGHIJKLMNOPQRSŠTUVWXYZŽabcčćdđefghijklmnopqrsštuvwxyzž</translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Kliknite na vezu ispod da biste se pridružili mojoj &lt;app_name&gt; sesiji</translation>
    </message>
    <message>
        <source>Standard Profile</source>
        <translation>Standardni profil</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Kliknite za chat</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Udaljena tastatura</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Traka sesije</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrolni monitor</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Zalijepi</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Odaberi sve</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Menadžer profila</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Glasovna konferencija</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>Video konferencija</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>Da biste se pridružili telefonskoj konferenciji, pozovite jedan od brojeva ispod i na zahtjev unesite sljedeći pristupni kôd:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>Dodatne brojeve za pozivanje i više informacija o usluzi audio konferencija potražite na </translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Pozvani ste na &lt;app_name&gt; sesiju.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Tema: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Datum i vrijeme: &lt;day&gt;. &lt;month&gt;. &lt;year&gt;. u &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Trajanje: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>Kliknite na sljedeću vezu da biste preuzeli kratko uputstvo za učesnike:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>Saznajte više o aplikaciji &lt;app_name&gt; na &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Ako gornja veza ne radi, sesiji se možete pridružiti i ovako:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Idite na &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Unesite ID sesije: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Unesite svoje ime</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Kliknite na „Pridruži se sesiji“</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Unesite lozinku sesije: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Kliknite na „Pridruži se sesiji“&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Odaberite svoju zemlju</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Zahtjev za daljinsko upravljanje</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Želite li da prepustite upravljanje tastaturom i mišem učesniku</translation>
    </message>
    <message>
        <source>[participant_name]?</source>
        <translation>[participant_name]?</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Da, prepusti upravljanje</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Da biste vratili upravljanje tastaturom i mišem, pritisnite Ctrl+F12.</translation>
    </message>
</context>
<context>
    <name>RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <translation>Daljinski upravljate Linux računarom. Kombinacije tastera udaljene tastature još nisu podržane za Linux.[newline][newline]</translation>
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
        <translation>n/p</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Kombinacije tastera na daljinu</translation>
    </message>
</context>
<context>
    <name>SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Započni</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Započni</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Vlasnik računa:</translation>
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
        <translation>Današnje zakazane sesije</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Planer</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Vremenska zona</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Trajanje</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Ponavljanje</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Vaše ime</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Lozinka</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Uključi podatke o telefonskoj konferenciji</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Podseti me</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-pošta</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>jednom</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>dnevno</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>sedmično</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Nevažeća adresa e-pošte.</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>sat</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>sati</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>Planer nije uspio da uspostavi vezu.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Pogrešno korisničko ime ili lozinka.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Planer</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Povezivanje...</translation>
    </message>
</context>
<context>
    <name>SchedulerPanel</name>
    <message>
        <source>Scheduler</source>
        <translation>Planer</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>Ponedjeljak Utorak Srijeda Četvrtak Petak Subota Nedjelja</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>sat</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>sati</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>dnevno</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Dostigli ste ograničenje broja zakazanih sesija.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Sesija ne može da se zakaže. Greška servera.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Ažuriranje nije uspjelo jer je sesija obrisana.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Sesija ne može da se zakaže. Ova sesija je već zakazana.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Ažuriranje nije uspjelo jer je sesija u toku.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Brisanje nije uspjelo jer je sesija u toku.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Komunikacija sa serverom nije moguća.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Želite li zaista da obrišete ovu zakazanu sesiju?</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Pozvani ste na [app_name] sesiju</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID sesije</translation>
    </message>
    <message>
        <source>(Find the complete conference information in the description field)</source>
        <translation>(Potpune podatke o konferenciji pronađite u polju za opis)</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>Planer vam omogućava da organizujete predstojeću ili ponavljajuću sesiju i unapred pošaljete detalje učesnicima.[newline][newline]Da biste zakazali sesiju, kliknite na [icon1], popunite potrebne podatke i kliknite na Sačuvaj. Da biste pozvali učesnike, kliknite na [icon2].[newline][newline]Da biste započeli zakazanu sesiju, dvaput kliknite na nju.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>Pošalji/kopiraj pozivnicu</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Email Invitation</source>
        <translation>Pozivnica e-poštom</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Kopiraj pozivnicu</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Dodaj u kalendar</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planer</translation>
    </message>
</context>
<context>
    <name>SessionDialogs</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Želite li zaista da napustite sesiju?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>%1 asks to present. Do you want to hand the presenter role over?</source>
        <translation>%1 traži da prezentuje. Želite li predati ulogu prezentera?</translation>
    </message>
</context>
<context>
    <name>SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Sesija je završena</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Sesija je završena.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
</context>
<context>
    <name>SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>Unesite ID sesije.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Unesite 9-cifreni ID sesije.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Zalijepi</translation>
    </message>
</context>
<context>
    <name>SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Lista učesnika</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Pridružite se mojoj &lt;app_name&gt; sesiji</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Recite gostima da odu na adresu za prijavu i unesu 9-cifreni ID sesije ili kliknite na sljedeću ikonu da biste pozvali učesnike:[newline][icon1].[newline][newline]Da biste promijenili prezentera, kliknite na padajući meni i odaberite novog prezentera. Da biste dozvolili daljinsko upravljanje, kliknite na padajući meni i odaberite učesnika koji će moći da upravlja vašom tastaturom i mišem.[newline][newline]Kontrolna traka sesije omogućava vam da pauzirate, snimate i zaključate sesiju.[newline][newline]Glavna traka menija omogućava korišćenje dodatnih funkcija kao što su tabla, chat i prenos datoteka.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista učesnika</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesija</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lozinka</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Prijava</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Vlasnik računa:</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Preostalo vrijeme do pridruživanja prvog učesnika.</translation>
    </message>
    <message>
        <source>Invite participants</source>
        <translation>Pozovi učesnike</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Pošalji podatke o sesiji e-poštom</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Kopiraj podatke o sesiji</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Kopiraj ID sesije</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Ova sesija je zaštićena lozinkom.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Unesite lozinku sesije.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID sesije</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lozinka</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Pridruži se sesiji</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Opcije</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguracija</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panel uvijek na vrhu</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Prikazuj savjete</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Pravi dnevnik veze</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] verzija [version]</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>Features</source>
        <translation>Funkcije</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Opcije</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Prezenter</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Gledalac</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] verzija [version]</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Kvalitet slike</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Najveća brzina</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Najbolji kvalitet</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguracija</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panel uvijek na vrhu</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Trenutno iscrtavanje ekrana</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Prikazuj savjete</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Pravi dnevnik veze</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Razmera</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Postavi</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Prenos datoteka</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Snimanje</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Obavještenja</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista učesnika</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Pokazivač</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Nastavi dijeljenje</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Pauziraj dijeljenje</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zaustavi snimanje</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Započni snimanje</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Otključaj sesiju</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Zaključaj sesiju</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Zumiranje uklj.</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Zumiranje isklj.</translation>
    </message>
    <message>
        <source>Annotation Tool</source>
        <translation>Alatka za bilješke</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Nemate dozvolu da napravite sesiju.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>Povezivanje sa serverom &lt;app_name&gt; nije moguće.</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>Prethodna sesija je još povezana.</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Pridruživanje sesiji...</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Pokretanje sesije...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Fatal</source>
        <translation>Fatalno</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritično</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Greška</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozorenje</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Otklanjanje</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Develop</source>
        <translation>Detaljno</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Bez proksija</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Automatsko otkrivanje</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Koristi proksi server</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] verzija [version]</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Opcije</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguracija</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panel uvijek na vrhu</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Prikazuj savjete</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Pravi dnevnik veze</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Razmera</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>Dnevnik</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Tekst pauze</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Mapa snimaka</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Odaberite gdje se čuvaju snimljene sesije</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Podaci o proksiju</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Adresa proksija</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port proksija</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Vrsta proksija</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>Na ovoj adresi nije pronađen proksi server</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Provjeri ažuriranja</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
</context>
<context>
    <name>SharingPreviewWidget</name>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrolni monitor</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>Ova lozinka nije tačna.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Provjerite lozinku.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Sesija nije mogla da počne.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Ovo korisničko ime nije tačno.</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Započni sesiju</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Kliknite ovdje ako ste zaboravili lozinku.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Korisničko ime</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lozinka</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Zaboravili ste lozinku?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Vaše ime</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
</context>
<context>
    <name>StartSessionInstantSessionsWidget</name>
    <message>
        <source>To start a session, select your preferred type of session from the drop-down menu, and then click on the &quot;Start Session&quot; button.</source>
        <translation>Da biste započeli sesiju, odaberite vrstu sesije u padajućem meniju, a zatim kliknite na dugme „Započni“.</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Započni sesiju</translation>
    </message>
</context>
<context>
    <name>StartSessionPanel</name>
    <message>
        <source>Start Session</source>
        <translation>Započni sesiju</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Započni sesiju</translation>
    </message>
    <message>
        <source>Set Session Password</source>
        <translation>Postavi lozinku sesije</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
</context>
<context>
    <name>StartSessionStartingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Započni sesiju</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Pokretanje sesije...</translation>
    </message>
</context>
<context>
    <name>StartSessionViewingDirectionWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Započni sesiju</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Smjer gledanja</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Prikaži</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Gledanje</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Gledanje i upravljanje</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
</context>
<context>
    <name>TelcoSessionToolsWidget</name>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the * key.</source>
        <translation>Da biste se pridružili telefonskoj konferenciji, pozovite broj zemlje u kojoj se nalazite i unesite pristupni kôd, a zatim taster *.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>Da biste se pridružili telefonskoj konferenciji, pozovite broj zemlje u kojoj se nalazite i unesite pristupni kôd, a zatim taster #.</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Završi konferenciju</translation>
    </message>
    <message>
        <source>Dial-in Number</source>
        <translation>Broj za pozivanje</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Pristupni kôd</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Funkcijski tasteri</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Isključi/uključi zvuk svima</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Isključi/uključi moj zvuk</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Zaključaj/otključaj konferenciju</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Glasovna konferencija</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Upute za konferenciju</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Fontovi</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Podebljano</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kurziv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>Po&amp;dvučeno</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Otkaži promjenu prezentera</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Započni sesiju</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Pridruži se sesiji</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planer</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Menadžer profila</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Podaci o računu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrolni monitor</translation>
    </message>
    <message>
        <source>Viewing window to front</source>
        <translation>Prozor za gledanje napred</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista učesnika</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Glasovna konferencija</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>Video konferencija</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Prenos datoteka</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Pauziraj dijeljenje</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Snimanje</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Zaključaj sesiju</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Završi sesiju</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Napusti sesiju</translation>
    </message>
    <message>
        <source>View only: %1</source>
        <translation>Samo gledanje: %1</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Promijeni prezentera</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Prepusti upravljanje</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Onemogući (Ctrl+F12)</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«nema gledalaca»</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Daljinsko upravljanje tastaturom i mišem je onemogućeno.</translation>
    </message>
    <message>
        <source>%1
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>%1
upravlja daljinski.
Pritisnite Ctrl + F12 da biste vratili upravljanje tastaturom i mišem.</translation>
    </message>
    <message>
        <source>%1 is reconnecting.</source>
        <translation>%1 se ponovo povezuje.</translation>
    </message>
    <message>
        <source>%1 is joining a session.</source>
        <translation>%1 se pridružuje sesiji.</translation>
    </message>
    <message>
        <source>%1 is creating a session.</source>
        <translation>%1 pravi sesiju.</translation>
    </message>
    <message>
        <source>Password: %1</source>
        <translation>Lozinka: %1</translation>
    </message>
    <message>
        <source>Session ID: %1 %2
Participants: %3</source>
        <translation>ID sesije: %1 %2
Učesnici: %3</translation>
    </message>
    <message>
        <source>Presenter Name: %1
Your Name: %2
Session ID: %3</source>
        <translation>Prezenter: %1
Vaše ime: %2
ID sesije: %3</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by %1.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Daljinsko upravljanje tastaturom i mišem: %1.
Pritisnite Ctrl + F12 da biste vratili upravljanje tastaturom i mišem.</translation>
    </message>
    <message>
        <source>Switching presenter to %1.</source>
        <translation>Prezenter se mijenja na %1.</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Prezenter vam je poslao sljedeću vezu.
Želite li da je otvorite u pregledniku?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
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
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>WaitingDialogClass</name>
    <message>
        <source>Testing connection...</source>
        <translation>Testiranje veze...</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Please wait.</source>
        <translation>Pričekajte.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Sesija još nije počela.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Bićete automatski povezani
kada organizator započne sesiju.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Podaci o telefonskoj konferenciji</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>sat</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>sati</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Tema:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Organizator:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Učesnik:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Početak:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Vremenska zona:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Trajanje:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID sesije:</translation>
    </message>
</context>
<context>
    <name>WhiteboardPanel</name>
    <message>
        <source>Whiteboard</source>
        <translation>Tabla</translation>
    </message>
</context>
<context>
    <name>controller::SharingSelection</name>
    <message>
        <source>The presenter is not sharing anything at the moment.</source>
        <translation>Prezenter trenutno ništa ne dijeli.</translation>
    </message>
</context>
<context>
    <name>session::view::FullScreenHeader</name>
    <message>
        <source>Actual size</source>
        <translation>Stvarna veličina</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Uklopi u ekran</translation>
    </message>
    <message>
        <source>Show the presenter&apos;s screen pixel for pixel</source>
        <translation>Prikaži ekran prezentera piksel po piksel</translation>
    </message>
    <message>
        <source>Fit the presenter&apos;s screen to your screen</source>
        <translation>Uklopi ekran prezentera u vaš ekran</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>Izađi iz cijelog ekrana</translation>
    </message>
</context>
<context>
    <name>session::view::ViewerDlg</name>
    <message>
        <source>Nevaro - Presenter&apos;s screen</source>
        <translation>Nevaro – ekran prezentera</translation>
    </message>
    <message>
        <source>Presenter&apos;s screen</source>
        <translation>Ekran prezentera</translation>
    </message>
    <message>
        <source>The presenter has paused the screen sharing.</source>
        <translation>Prezenter je pauzirao dijeljenje ekrana.</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Uklopi u prozor</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Cijeli ekran</translation>
    </message>
    <message>
        <source>Send files to the presenter...</source>
        <translation>Pošalji datoteke prezenteru...</translation>
    </message>
    <message>
        <source>Show the session panel</source>
        <translation>Prikaži panel sesije</translation>
    </message>
    <message>
        <source>The connection with the server has been lost.
Trying to restore it.</source>
        <translation>Veza sa serverom je prekinuta.
Pokušava se obnavljanje.</translation>
    </message>
</context>
<context>
    <name>session::view::file::FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Da biste prenijeli datoteke učesnicima, kliknite na „Dodaj“, odaberite datoteke i primaoce, a zatim kliknite na „Pošalji“.[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Datoteke</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ukloni</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Primaoci</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošalji</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Prenos datoteka</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Odaberite datoteke</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Sve datoteke (*)</translation>
    </message>
</context>
<context>
    <name>session::view::selector::SingleWindowSelector</name>
    <message>
        <source>Stop Sharing</source>
        <translation>Zaustavi dijeljenje</translation>
    </message>
    <message>
        <source>Share My Screen</source>
        <translation>Dijeli moj ekran</translation>
    </message>
</context>
<context>
    <name>video::ApplicationVideo</name>
    <message>
        <source>Processing...</source>
        <translation>Obrada...</translation>
    </message>
    <message>
        <source>The connection was refused by the peer. Make sure the fortune server is running, and check that the host name and port settings are correct.</source>
        <translation>Druga strana je odbila vezu. Uvjerite se da server radi i provjerite ime hosta i port.</translation>
    </message>
    <message>
        <source>The following error occurred: %1.</source>
        <translation>Došlo je do sljedeće greške: %1.</translation>
    </message>
</context>
</TS>
