<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>AccountInformationPanel</name>
    <message>
        <source>Account Information</source>
        <translation>Kontoinformation</translation>
    </message>
</context>
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>Account Information</source>
        <translation>Kontoinformation</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ditt namn</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Glömt lösenordet?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Spara användarnamn och lösenord</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Fel användarnamn eller lösenord.</translation>
    </message>
    <message>
        <source>Enter the username and password of your [app_name] account to start sessions with your own profiles.[newline][newline]To join a session, you do not need an account.</source>
        <translation>Ange användarnamn och lösenord för ditt [app_name]-konto för att starta sessioner med dina egna profiler.[newline][newline]Du behöver inget konto för att delta i en session.</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Avslutar...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWindowWidget</name>
    <message>
        <source>With the application sharing feature, you can select an application that is shown to your participants.[newline][newline]Simply select a specific application window via the drop-down-menu.[newline][newline]The preview window will show exactly what your participants will see.[newline][newline]</source>
        <translation>Med programdelning kan du välja ett program som visas för deltagarna.[newline][newline]Välj bara ett programfönster i listrutan.[newline][newline]Förhandsgranskningen visar exakt vad deltagarna kommer att se.[newline][newline]</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window or your screen above.</source>
        <translation>Inget delas. Välj ett fönster eller din skärm ovan.</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window above.</source>
        <translation>Inget delas. Välj ett fönster ovan.</translation>
    </message>
</context>
<context>
    <name>AudioFAQDialog</name>
    <message>
        <source>Unable to connect to the Nevaro Audio Server.</source>
        <translation>Det går inte att ansluta till Nevaros ljudserver.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Försök ansluta till röstkonferensen igen genom att klicka på ”Försök igen”.</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Om problemet kvarstår kan du besöka vår </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>sida med vanliga frågor</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> för mer information om röstkonferenser, eller kontakta vårt supportteam.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Nevaro röstkonferens</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice Conferencing</source>
        <translation>Röstkonferens</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Mikrofonvolym</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Högtalarvolym</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Ljudkvalitet</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Avsluta konferens</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Mikrofoner</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Högtalare</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Ingen mikrofon aktiverad</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Inga högtalare aktiverade</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Röstkonferens</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Ljudenheten
 är inte tillgänglig just nu.</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>Kontrollera att datorn har högtalare för att delta i en röstkonferens.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>Kontrollera att datorn har både högtalare och mikrofon för att starta en röstkonferens.</translation>
    </message>
    <message>
        <source>Select conference mode:</source>
        <translation>Välj konferensläge:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Mikrofon och högtalare</translation>
    </message>
    <message>
        <source> (VoIP)</source>
        <translation> (VoIP)</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Röstkonferens</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Delta i konferens</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Starta konferens</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>Den valda ljudenheten
 är inte tillgänglig just nu.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Ljudenheten
 är inte tillgänglig just nu.</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Ljudproblem:
 Ingen mikrofon eller högtalare hittades.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Ljudproblem:
 Inga högtalare hittades.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Mikrofonkänslighet</translation>
    </message>
    <message>
        <source>Positive sensitivity values allow you to speak softer into the microphone although background noises are more likely to be heard.

Negative sensitivity values will filter out background noises but may also require you to speak louder.</source>
        <translation>Med positiv känslighet kan du tala tystare i mikrofonen, men bakgrundsljud hörs lättare.

Med negativ känslighet filtreras bakgrundsljud bort, men du kan behöva tala högre.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Brusreducering</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Ekoreducering</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Spara som standard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Avancerade ljudinställningar</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Ljudenheten
 är inte tillgänglig just nu.</translation>
    </message>
</context>
<context>
    <name>AutoUpdate</name>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Det finns en ny version! Den innehåller viktiga nya funktioner som kräver en uppdatering.
[app_name] avslutas om du avbryter uppdateringen.</translation>
    </message>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Det finns en ny version!
Vill du uppgradera nu?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Det finns ingen ny version.</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Begäran om byte av presentatör</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Du har ombetts att bli presentatör 
och tillåta fjärrstyrning. Godkänner du?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Du har ombetts att bli presentatör.
Godkänner du?</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Stäng alla konfidentiella fönster innan du godkänner med ”Ja”.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrollskärm</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Gruppchatt</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chatt</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Till:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Not sent: the connection with the server is lost. Trying to restore it.</source>
        <translation>Inte skickat: anslutningen till servern bröts. Försöker återställa den.</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>Testar anslutningen...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Bearbetar...</translation>
    </message>
</context>
<context>
    <name>CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Företagslogotyp</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>SESSIONEN PAUSAD</translation>
    </message>
</context>
<context>
    <name>ConnectionFailureNotificationDialog</name>
    <message>
        <source>No Proxy</source>
        <translation>Ingen proxy</translation>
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
        <translation>[app_name] kunde inte ansluta. Kontrollera att du är ansluten till internet.
&lt;br&gt;&lt;br&gt;
Om du använder en personlig brandvägg på datorn, kontrollera att [app_name] är tillåtet och får ansluta till internet.
&lt;br&gt;&lt;br&gt;
Instruktioner för hur du tillåter [app_name] i din personliga brandvägg finns på följande webbplats:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Om du inte har någon personlig brandvägg arbetar du troligen i ett företagsnätverk och [app_name] kunde inte identifiera proxykonfigurationen automatiskt. Ange i så fall proxyuppgifterna manuellt.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Om du inte känner till proxyuppgifterna för ditt företagsnätverk, kontakta systemadministratören eller IT-supporten.
&lt;br/&gt;&lt;br/&gt;
Om du fortfarande inte kan ansluta, sök efter en lösning i supportavsnittet på vår webbplats eller kontakta supportteamet för [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Alternativet misslyckades. Prova ett annat.</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Identifiera inställningar automatiskt</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Använd skript för automatisk konfiguration</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Använd en proxyserver</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Proxyadress</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxyport</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxytyp</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Kontrollfält</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Ange ditt namn.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Informationen om röstkonferensen stängs för dig och alla deltagare. Du kan öppna den igen när som helst. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Nevaro röstkonferens</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Vill du avsluta röstkonferensen för alla deltagare?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Nevaro röstkonferens</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Filöverföring</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Använd alltid för filer från den här användaren</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Godkänn</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Avböj</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Välj katalog</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 vill överföra %2 fil(er) till din dator.
Filernas totala storlek är %3</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Mappen har valts.</translation>
    </message>
    <message>
        <source>The files cannot be saved in &quot;%1&quot;.
Please choose another folder.</source>
        <translation>Filerna kan inte sparas i ”%1”.
Välj en annan mapp.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> Det finns redan filer med samma namn på den här platsen. Vill du ersätta dem?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Skickar fil: %1  %2%
Totalt förlopp: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Tar emot fil: %1 %2%
Totalt förlopp: %3%</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 avböjde filerna.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Filöverföringen avbröts.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Filerna har skickats.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Mottagningen av filer avbröts.</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Filerna har tagits emot.</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>Free Hand</source>
        <translation>Frihand</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linje</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rektangel</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Fylld rektangel</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellips</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Fylld ellips</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Högerpil</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Vänsterpil</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Fylld högerpil</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Fylld vänsterpil</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Laserpekare</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Tjocklek</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Suddgummi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Deltagare</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Radera allt</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Alla användare</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Spara fil</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 finns redan.
Vill du ersätta den?</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>Bilden kunde inte sparas som %1.</translation>
    </message>
    <message>
        <source>View only: </source>
        <translation>Endast visning: </translation>
    </message>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Med whiteboarden kan du rita på skärmen.[newline][newline]Högerklicka var som helst på skärmen för att återgå till den vanliga muspekaren.[newline][newline]Du kan också låta andra deltagare använda whiteboarden.[newline][newline]</translation>
    </message>
</context>
<context>
    <name>IBalloonTooltip</name>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Visa det här hjälptipset.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Väntar på presentatören...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Ansluter till sessionen...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Delta i session</translation>
    </message>
</context>
<context>
    <name>JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Delta i session</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Be organisatören om det niosiffriga sessions-ID:t och ange det här för att delta i en session.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Delta i session</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sessions-ID</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ditt namn</translation>
    </message>
</context>
<context>
    <name>JoinVoiceConferenceDialog</name>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Du har bjudits in till en röstkonferens. Ställ in mikrofon och högtalare i listrutorna nedan innan du ansluter. </translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Mikrofonvolym</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Högtalarvolym</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Mikrofoner</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Högtalare</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Delta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Nevaro röstkonferens</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Ljudenheten
 är inte tillgänglig just nu.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Meny</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Vill du lämna sessionen?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Vill du avsluta sessionen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
</context>
<context>
    <name>ORVInfoDialog</name>
    <message>
        <source>&lt;b&gt;[app_name]&lt;/b&gt; online meetings</source>
        <translation>&lt;b&gt;[app_name]&lt;/b&gt; onlinemöten</translation>
    </message>
</context>
<context>
    <name>ORVTray</name>
    <message>
        <source>Connection with the server has been lost. Trying to restore it.</source>
        <translation>Anslutningen till servern bröts. Försöker återställa den.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Sessionen upphör
om en minut.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Sessionen upphör
om 5 minuter.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Sessionen upphör
om 10 minuter.</translation>
    </message>
    <message>
        <source>The connection with the server has been restored.</source>
        <translation>Anslutningen till servern har återställts.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Organisatören lämnar sessionen</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Du är sessionens organisatör. När du lämnar sessionen kan du avsluta den för alla deltagare eller lämna över organisatörsrollen till någon annan.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Vad vill du göra?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Återgå till sessionen.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Avsluta sessionen för alla.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Lämna över organisatörsrollen till</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (presentatör)</translation>
    </message>
</context>
<context>
    <name>Orv</name>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Proxyautentiseringen misslyckades: fel användarnamn eller lösenord.</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Autentiseringen misslyckades (fel användarnamn eller lösenord).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Kontot är inaktiverat.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Det högsta antalet samtidiga sessioner har nåtts.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>Sessions-ID:t är inte tillgängligt.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Namnet du använt är för långt.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Protokollversionen stöds inte. Använd den senaste versionen.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Sessionen har inte börjat än.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Det högsta antalet deltagare har nåtts.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Sessionen har låsts.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <translation>&lt;app_name&gt; kan inte återansluta till sessionen. Kontrollera att du är ansluten till internet och delta i sessionen igen.</translation>
    </message>
    <message>
        <source>The server could not understand the request. Please try again.</source>
        <translation>Servern förstod inte begäran. Försök igen.</translation>
    </message>
    <message>
        <source>Invalid session ID. Please check the session ID and try again.</source>
        <translation>Ogiltigt sessions-ID. Kontrollera sessions-ID:t och försök igen.</translation>
    </message>
    <message>
        <source>No session can be started right now. Please try again later.</source>
        <translation>Ingen session kan startas just nu. Försök igen senare.</translation>
    </message>
    <message>
        <source>The session has already started.</source>
        <translation>Sessionen har redan börjat.</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Den här sessionen spelas in</translation>
    </message>
    <message>
        <source>%1 is recording the session</source>
        <translation>%1 spelar in sessionen</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Fjärrstyrning av tangentbord och mus inaktiverad.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Deltagaren har anslutit till sessionen.</translation>
    </message>
    <message>
        <source>%1
has joined the session.</source>
        <translation>%1
har anslutit till sessionen.</translation>
    </message>
    <message>
        <source>%1
has left the session.</source>
        <translation>%1
har lämnat sessionen.</translation>
    </message>
    <message>
        <source>%1
is now the presenter</source>
        <translation>%1
är nu presentatör</translation>
    </message>
    <message>
        <source>%1
is the presenter</source>
        <translation>%1
är presentatör</translation>
    </message>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Du är sessionens nya organisatör.</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organisatör</translation>
    </message>
    <message>
        <source>Switching presenter...</source>
        <translation>Byter presentatör...</translation>
    </message>
    <message>
        <source>%1 refused to become the presenter.</source>
        <translation>%1 avböjde att bli presentatör.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Startar sessionen...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Ansluter till sessionen...</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Det går inte att starta sessionen.</translation>
    </message>
    <message>
        <source>Unable to connect to the %1 server.</source>
        <translation>Det går inte att ansluta till %1-servern.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Det gick inte att delta i sessionen.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Det gick inte att delta i sessionen.
Det går inte att kommunicera med servern.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Sessionen har avslutats.
Presentatören kopplade från dig.</translation>
    </message>
    <message>
        <source>Session reconnect failed.</source>
        <translation>Återanslutningen till sessionen misslyckades.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Skicka filer</translation>
    </message>
    <message>
        <source>The session has expired.</source>
        <translation>Sessionen har upphört.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Det går inte att ansluta till ljudservern.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Ljudenheten
 är inte tillgänglig just nu.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Ansluter till ljudservern ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>Ljudservern stängdes av!</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Identifierar anslutning...</translation>
    </message>
    <message>
        <source>Waiting up to one minute for the return.</source>
        <translation>Väntar upp till en minut på återkomst.</translation>
    </message>
    <message>
        <source>Waiting up to %1 minutes for the return.</source>
        <translation>Väntar upp till %1 minuter på återkomst.</translation>
    </message>
    <message>
        <source>The presenter %1
has lost the connection.</source>
        <translation>Presentatören %1
har tappat anslutningen.</translation>
    </message>
    <message>
        <source>The presenter has lost the connection.
This picture is the last one received.</source>
        <translation>Presentatören har tappat anslutningen.
Detta är den senast mottagna bilden.</translation>
    </message>
    <message>
        <source>%1
has lost the connection.</source>
        <translation>%1
har tappat anslutningen.</translation>
    </message>
    <message>
        <source>%1
is connected again.</source>
        <translation>%1
är ansluten igen.</translation>
    </message>
    <message>
        <source>The presenter has left the session.
This picture is the last one received.</source>
        <translation>Presentatören har lämnat sessionen.
Detta är den senast mottagna bilden.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Deltagaren avböjde att ge dig fjärrstyrning.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Deltagaren avböjde att bli presentatör.</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Bläddra efter mapp</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Du fjärrstyr tangentbord och mus.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Fjärrstyrning av tangentbord och mus har inaktiverats.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Fjärrstyrning av tangentbord och mus har nekats.</translation>
    </message>
    <message>
        <source>%1 did not hand the presenter role over.</source>
        <translation>%1 lämnade inte över presentatörsrollen.</translation>
    </message>
    <message>
        <source>You are the presenter now. The others see nothing yet:
choose what to share in the Back Monitor.</source>
        <translation>Du är nu presentatör. De andra ser inget ännu:
välj vad du vill dela i Kontrollskärm.</translation>
    </message>
    <message>
        <source>no X display is set.</source>
        <translation>ingen X-skärm är angiven.</translation>
    </message>
    <message>
        <source>the X display %1 cannot be reached.</source>
        <translation>X-skärmen %1 kan inte nås.</translation>
    </message>
    <message>
        <source>this is a Wayland desktop, whose screen the program cannot capture.</source>
        <translation>detta är ett Wayland-skrivbord, vars skärm programmet inte kan fånga.</translation>
    </message>
    <message>
        <source>the program runs on the %1 platform, not on X11.</source>
        <translation>programmet körs på plattformen %1, inte på X11.</translation>
    </message>
    <message>
        <source>the X display lacks the %1 extension.</source>
        <translation>X-skärmen saknar tillägget %1.</translation>
    </message>
    <message>
        <source>the X display&apos;s pixel format (%1) is not supported.</source>
        <translation>X-skärmens pixelformat (%1) stöds inte.</translation>
    </message>
    <message>
        <source>The session&apos;s rules for which windows may be shared are invalid.
Nothing has been shared, and the session ends.</source>
        <translation>Sessionens regler för vilka fönster som får delas är ogiltiga.
Inget har delats, och sessionen avslutas.</translation>
    </message>
    <message>
        <source>Your screen cannot be shared: %1
The session ends.</source>
        <translation>Din skärm kan inte delas: %1
Sessionen avslutas.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Sessionen har avslutats.</translation>
    </message>
    <message>
        <source>The participant has left the session.</source>
        <translation>Deltagaren har lämnat sessionen.</translation>
    </message>
</context>
<context>
    <name>PanelTitle</name>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>Fäll ihop</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>Fäll ut</translation>
    </message>
</context>
<context>
    <name>ParticipantListWidget</name>
    <message>
        <source>Unmute</source>
        <translation>Slå på ljud</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stäng av ljud</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Tvinga ljud av </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Stäng av ljud för alla utom mig</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Koppla från</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Skicka länk</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Byt färg</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Ingen emoticon</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Jag håller med</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Jag håller inte med</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Fortare, tack</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Långsammare, tack</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Jag är nöjd</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Jag är inte nöjd</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Jag har en fråga</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Jag vill säga något</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Frånvarande</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Ljud på</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Ljud av</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Talar</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Tvingat ljud av</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Ange nytt namn</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Vill du koppla från 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Presentatör</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Styrning</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Byter presentatör...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerPanel</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Profilen har sparats.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Profilen har tagits bort.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Det går inte att spara profilen.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Profilen kunde inte tas bort från servern.</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>Show</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Titta</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Titta och styra</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Ange vid sessionsstart</translation>
    </message>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] kan användas till mycket. Med profilhanteraren kan du anpassa [app_name] och fördefiniera profiler för vart och ett av dina användningsområden.[newline][newline]För varje profil kan du ange vilka funktioner som ska vara tillgängliga under sessionen och ställa in inställningar som skärmkvalitet och programval.[newline][newline]Skapa en profil genom att klicka på [icon1], välja sessionens inställningar och funktioner och klicka på Spara.</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilhanterare</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Gör till standard</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Profilnamn</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funktioner</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Bildkvalitet</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Bästa hastighet</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Bästa kvalitet</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Programval</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Presentatör</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Åskådare</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Inledande visningsriktning</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Vill du ta bort profilen: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Nya program</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Skrivbord</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Aktivitetsfält och system</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Skrivbordsbakgrund</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Omedelbar skärmuppbyggnad</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Ange sessionslösenord</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Starta inspelning automatiskt</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filöverföring</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Inspelning</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Aviseringar</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chatt</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deltagarlista</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Pekare</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Den här proxyn kräver autentisering</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Din proxy eller internetåtkomst är lösenordsskyddad.

Ange det namn och lösenord som du använder för att ansluta till internet eller logga in på datorn.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Proxyanvändarnamn</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Proxylösenord</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domän</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Fel användarnamn eller lösenord.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Till:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>Fältet ”[lbl_title]” är tomt.[n][app_name] använder ditt inloggningsnamn i operativsystemet.</translation>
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
        <translation>Förenade Arabemiraten</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afghanistan</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Antigua och Barbuda</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Anguilla</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albanien</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Armenien</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Nederländska Antillerna</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antarktis</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Amerikanska Samoa</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Österrike</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australien</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbajdzjan</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnien och Hercegovina</translation>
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
        <translation>Belgien</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>Burkina Faso</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgarien</translation>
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
        <translation>Brasilien</translation>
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
        <translation>Bouvetön</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Vitryssland</translation>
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
        <translation>Kokosöarna</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Centralafrikanska republiken</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Kongo</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Schweiz</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Côte d’Ivoire</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Cooköarna</translation>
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
        <translation>Kina</translation>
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
        <translation>Kuba</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Kap Verde</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Julön</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Cypern</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Tjeckien</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Tyskland</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Djibouti</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Danmark</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominica</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Dominikanska republiken</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algeriet</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ecuador</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estland</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egypten</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Västsahara</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritrea</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spanien</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Etiopien</translation>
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
        <translation>Falklandsöarna</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Mikronesien</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Färöarna</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankrike</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Storbritannien</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>GCC-länder</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Grenada</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Georgien</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Franska Guyana</translation>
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
        <translation>Ekvatorialguinea</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grekland</translation>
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
        <translation>Heardön och McDonaldöarna</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Kroatien</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Ungern</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonesien</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irland</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israel</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Indien</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Brittiska territoriet i Indiska oceanen</translation>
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
        <translation>Italien</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaica</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordanien</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenya</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirgizistan</translation>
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
        <translation>Komorerna</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>S:t Kitts och Nevis</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Nordkorea</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Sydkorea</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuwait</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Caymanöarna</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazakstan</translation>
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
        <translation>S:t Lucia</translation>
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
        <translation>Litauen</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxemburg</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Lettland</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libyen</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Marocko</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monaco</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldavien</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagaskar</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Marshallöarna</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Nordmakedonien</translation>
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
        <translation>Mongoliet</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Macao</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Nordmarianerna</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinique</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauretanien</translation>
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
        <translation>Maldiverna</translation>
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
        <translation>Malaysia</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Moçambique</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibia</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Nya Kaledonien</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Norfolkön</translation>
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
        <translation>Nederländerna</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norge</translation>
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
        <translation>Nya Zeeland</translation>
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
        <translation>Franska Polynesien</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua Nya Guinea</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filippinerna</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistan</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polen</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>S:t Pierre och Miquelon</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Pitcairnöarna</translation>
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
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Rumänien</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Ryssland</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Rwanda</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Saudiarabien</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Salomonöarna</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seychellerna</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Sudan</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Sverige</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapore</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>S:t Helena</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovenien</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Svalbard och Jan Mayen</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovakien</translation>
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
        <translation>São Tomé och Príncipe</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>Syrien</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Eswatini</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Turks- och Caicosöarna</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Tchad</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Franska sydterritorierna</translation>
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
        <translation>Tadzjikistan</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelauöarna</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Östtimor</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistan</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunisien</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turkiet</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidad och Tobago</translation>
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
        <translation>Ukraina</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Uganda</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>USA</translation>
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
        <translation>Vatikanstaten</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>S:t Vincent och Grenadinerna</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Brittiska Jungfruöarna</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>Amerikanska Jungfruöarna</translation>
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
        <translation>Wallis- och Futunaöarna</translation>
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
        <translation>Sydafrika</translation>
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
        <translation>Filöverföring</translation>
    </message>
    <message>
        <source>ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz</source>
        <translation>ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖabcdefghijklmnopqrstuvwxyzåäö</translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Klicka på länken nedan för att delta i min &lt;app_name&gt;-session</translation>
    </message>
    <message>
        <source>Standard Profile</source>
        <translation>Standardprofil</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chatt</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Klicka här för att chatta</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Fjärrtangentbord</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Sessionsverktygsfält</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrollskärm</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera allt</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilhanterare</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Röstkonferens</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>Videokonferens</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>Delta i telefonkonferensen genom att ringa ett av numren nedan och ange följande åtkomstkod när du uppmanas:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>Fler inringningsnummer och mer information om ljudkonferenstjänsten finns på </translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Du har bjudits in till en &lt;app_name&gt;-session.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Ämne: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Datum och tid: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; kl. &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Längd: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>Klicka på följande länk för att hämta en snabbguide för deltagare:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>Läs mer om &lt;app_name&gt; på &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Om länken ovan inte fungerar kan du i stället delta i en session så här:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Gå till &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Ange sessions-ID: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Ange ditt namn</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Klicka på ”Delta i session”</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Ange sessionslösenordet: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Klicka på ”Delta i session”&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Välj ditt land</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Begäran om fjärrstyrning</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Vill du ge styrning av tangentbord och mus till</translation>
    </message>
    <message>
        <source>[participant_name]?</source>
        <translation>[participant_name]?</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Ja, ge fjärrstyrning</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Tryck på Ctrl+F12 för att ta tillbaka styrningen av tangentbord och mus.</translation>
    </message>
</context>
<context>
    <name>RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <translation>Du fjärrstyr en Linux-dator. Fjärrtangentbordets tangentkombinationer stöds ännu inte för Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Esc</source>
        <translation>Ctrl+Skift+Esc</translation>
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
        <translation>e.t.</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Fjärrtangentbordets kombinationer</translation>
    </message>
</context>
<context>
    <name>SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Starta</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Starta</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Kontoinnehavare:</translation>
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
        <translation>Dagens schemalagda sessioner</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Schemaläggare</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Ämne</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Tidszon</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Längd</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Upprepning</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ditt namn</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Sessionslösenord</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Ta med telefonkonferensinformation</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Påminn mig</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-postadress</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>en gång</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>dagligen</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>varje vecka</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Ogiltig e-postadress.</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>timme</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>timmar</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>Schemaläggaren kunde inte upprätta en anslutning.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Fel användarnamn eller lösenord.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Schemaläggare</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Ansluter...</translation>
    </message>
</context>
<context>
    <name>SchedulerPanel</name>
    <message>
        <source>Scheduler</source>
        <translation>Schemaläggare</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>Måndag Tisdag Onsdag Torsdag Fredag Lördag Söndag</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>timme</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>timmar</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>dagligen</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Du har nått gränsen för schemalagda sessioner.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Det går inte att schemalägga sessionen. Serverfel.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Uppdateringen misslyckades eftersom sessionen har tagits bort.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Det går inte att schemalägga sessionen. Sessionen är redan schemalagd.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Uppdateringen misslyckades eftersom sessionen pågår just nu.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Borttagningen misslyckades eftersom sessionen pågår just nu.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Det går inte att kommunicera med servern.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Vill du ta bort den här schemalagda sessionen?</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Du har bjudits in till en [app_name]-session</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sessions-ID</translation>
    </message>
    <message>
        <source>(Find the complete conference information in the description field)</source>
        <translation>(Fullständig konferensinformation finns i beskrivningsfältet)</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>Med schemaläggaren kan du planera en kommande eller återkommande session och skicka detaljerna till deltagarna i förväg.[newline][newline]Schemalägg en session genom att klicka på [icon1], fylla i den information som krävs och klicka på Spara. Bjud in deltagare genom att klicka på [icon2].[newline][newline]Starta en schemalagd session genom att dubbelklicka på den.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>Skicka/kopiera inbjudan</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Email Invitation</source>
        <translation>Bjud in via e-post</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Kopiera inbjudan</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Lägg till i kalendern</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Schemaläggare</translation>
    </message>
</context>
<context>
    <name>SessionDialogs</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Vill du lämna sessionen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>%1 asks to present. Do you want to hand the presenter role over?</source>
        <translation>%1 ber om att få presentera. Vill du lämna över presentatörsrollen?</translation>
    </message>
</context>
<context>
    <name>SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Sessionen avslutad</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Sessionen har avslutats.</translation>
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
        <translation>Ange ett sessions-ID.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Ange ett niosiffrigt sessions-ID.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
</context>
<context>
    <name>SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Deltagarlista</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Delta i min &lt;app_name&gt;-session</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Be dina gäster gå till inloggningsadressen och ange det niosiffriga sessions-ID:t, eller klicka på följande ikon för att bjuda in deltagare:[newline][icon1].[newline][newline]Byt presentatör genom att klicka på listrutan och välja den nya presentatören. Tillåt fjärrstyrning genom att klicka på listrutan och välja den deltagare som ska kunna styra ditt tangentbord och din mus.[newline][newline]Med sessionens kontrollfält kan du pausa, spela in och låsa sessionen.[newline][newline]Huvudmenyfältet ger dig tillgång till fler funktioner som whiteboard, chatt och filöverföring.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deltagarlista</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inloggning</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Kontoinnehavare:</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Återstående tid tills den första deltagaren ansluter.</translation>
    </message>
    <message>
        <source>Invite participants</source>
        <translation>Bjud in deltagare</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Skicka sessionsinfo via e-post</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Kopiera sessionsinfo</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Kopiera sessions-ID</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Den här sessionen är lösenordsskyddad.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Ange sessionslösenordet.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sessions-ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Delta i session</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panelen alltid överst</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Visa hjälptips</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Skapa anslutningslogg</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] version [version]</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>Features</source>
        <translation>Funktioner</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Presentatör</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Åskådare</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] version [version]</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Bildkvalitet</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Bästa hastighet</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Bästa kvalitet</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panelen alltid överst</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Omedelbar skärmuppbyggnad</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Visa hjälptips</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Skapa anslutningslogg</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ange</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filöverföring</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Inspelning</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Aviseringar</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chatt</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deltagarlista</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Pekare</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Återuppta skärmdelning</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Pausa skärmdelning</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Stoppa inspelning</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Starta inspelning</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Lås upp session</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Lås session</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Zoom på</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Zoom av</translation>
    </message>
    <message>
        <source>Annotation Tool</source>
        <translation>Anteckningsverktyg</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Du har inte behörighet att skapa en session.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>Det går inte att ansluta till &lt;app_name&gt;-servern.</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>Den föregående sessionen är fortfarande ansluten.</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Ansluter till sessionen...</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Startar sessionen...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Fatal</source>
        <translation>Allvarligt</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritiskt</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Felsökning</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Develop</source>
        <translation>Detalj</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Ingen proxy</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Identifiera automatiskt</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Använd en proxyserver</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] version [version]</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panelen alltid överst</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Visa hjälptips</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Skapa anslutningslogg</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>Loggnivå</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Paustext</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Mapp för inspelningar</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Välj var inspelade sessioner ska sparas</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Proxyinformation</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Proxyadress</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxyport</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxytyp</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>Ingen proxyserver hittades på den här adressen</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
</context>
<context>
    <name>SharingPreviewWidget</name>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrollskärm</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>Lösenordet är fel.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Kontrollera ditt lösenord.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Sessionen kunde inte startas.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Användarnamnet är fel.</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Starta session</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Klicka här om du har glömt ditt lösenord.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Glömt lösenordet?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ditt namn</translation>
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
        <translation>Starta en session genom att välja typ av session i listrutan och sedan klicka på knappen ”Starta”.</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Starta session</translation>
    </message>
</context>
<context>
    <name>StartSessionPanel</name>
    <message>
        <source>Start Session</source>
        <translation>Starta session</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Starta session</translation>
    </message>
    <message>
        <source>Set Session Password</source>
        <translation>Ange sessionslösenord</translation>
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
        <translation>Starta session</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Startar sessionen...</translation>
    </message>
</context>
<context>
    <name>StartSessionViewingDirectionWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Starta session</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Visningsriktning</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Titta</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Titta och styra</translation>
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
        <translation>Delta i telefonkonferensen genom att ringa numret för det land du befinner dig i och ange åtkomstkoden följd av tangenten *.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>Delta i telefonkonferensen genom att ringa numret för det land du befinner dig i och ange åtkomstkoden följd av tangenten #.</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Avsluta konferens</translation>
    </message>
    <message>
        <source>Dial-in Number</source>
        <translation>Inringningsnummer</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Åtkomstkod</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Funktionstangenter</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Ljud av/på för alla deltagare</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Ljud av/på för mig</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Lås/lås upp röstkonferensen</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Röstkonferens</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Instruktioner för konferensen</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Teckensnitt</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fet</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Understruken</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Avbryt presentatörsbyte</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Starta session</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Delta i session</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Schemaläggare</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilhanterare</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Kontoinformation</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrollskärm</translation>
    </message>
    <message>
        <source>Viewing window to front</source>
        <translation>Visningsfönstret överst</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deltagarlista</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Röstkonferens</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>Videokonferens</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chatt</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filöverföring</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Pausa skärmdelning</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Inspelning</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Lås session</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Avsluta session</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Lämna session</translation>
    </message>
    <message>
        <source>View only: %1</source>
        <translation>Endast visning: %1</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Byt presentatör</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Ge styrning</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Inaktivera (Ctrl+F12)</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«inga åskådare»</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Fjärrstyrning av tangentbord och mus inaktiverad.</translation>
    </message>
    <message>
        <source>%1
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>%1
har fjärrstyrning.
Tryck på Ctrl + F12 för att ta tillbaka styrningen av tangentbord och mus.</translation>
    </message>
    <message>
        <source>%1 is reconnecting.</source>
        <translation>%1 återansluter.</translation>
    </message>
    <message>
        <source>%1 is joining a session.</source>
        <translation>%1 ansluter till en session.</translation>
    </message>
    <message>
        <source>%1 is creating a session.</source>
        <translation>%1 skapar en session.</translation>
    </message>
    <message>
        <source>Password: %1</source>
        <translation>Lösenord: %1</translation>
    </message>
    <message>
        <source>Session ID: %1 %2
Participants: %3</source>
        <translation>Sessions-ID: %1 %2
Deltagare: %3</translation>
    </message>
    <message>
        <source>Presenter Name: %1
Your Name: %2
Session ID: %3</source>
        <translation>Presentatör: %1
Ditt namn: %2
Sessions-ID: %3</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by %1.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Fjärrstyrning av tangentbord och mus av %1.
Tryck på Ctrl + F12 för att ta tillbaka styrningen av tangentbord och mus.</translation>
    </message>
    <message>
        <source>Switching presenter to %1.</source>
        <translation>Byter presentatör till %1.</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Presentatören har skickat följande länk till dig.
Vill du öppna länken i webbläsaren?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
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
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>WaitingDialogClass</name>
    <message>
        <source>Testing connection...</source>
        <translation>Testar anslutningen...</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Please wait.</source>
        <translation>Vänta.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Sessionen har inte börjat än.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Du ansluts automatiskt
när organisatören startar sessionen.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Telefonkonferensinformation</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>timme</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>timmar</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Ämne:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Organisatör:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Deltagare:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Tidszon:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Längd:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>Sessions-ID:</translation>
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
        <translation>Presentatören delar inget för tillfället.</translation>
    </message>
</context>
<context>
    <name>session::view::FullScreenHeader</name>
    <message>
        <source>Actual size</source>
        <translation>Verklig storlek</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Anpassa till skärmen</translation>
    </message>
    <message>
        <source>Show the presenter&apos;s screen pixel for pixel</source>
        <translation>Visa presentatörens skärm pixel för pixel</translation>
    </message>
    <message>
        <source>Fit the presenter&apos;s screen to your screen</source>
        <translation>Anpassa presentatörens skärm till din skärm</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>Avsluta helskärm</translation>
    </message>
</context>
<context>
    <name>session::view::ViewerDlg</name>
    <message>
        <source>Nevaro - Presenter&apos;s screen</source>
        <translation>Nevaro – Presentatörens skärm</translation>
    </message>
    <message>
        <source>Presenter&apos;s screen</source>
        <translation>Presentatörens skärm</translation>
    </message>
    <message>
        <source>The presenter has paused the screen sharing.</source>
        <translation>Presentatören har pausat skärmdelningen.</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Anpassa till fönstret</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>Send files to the presenter...</source>
        <translation>Skicka filer till presentatören...</translation>
    </message>
    <message>
        <source>Show the session panel</source>
        <translation>Visa sessionspanelen</translation>
    </message>
    <message>
        <source>The connection with the server has been lost.
Trying to restore it.</source>
        <translation>Anslutningen till servern bröts.
Försöker återställa den.</translation>
    </message>
</context>
<context>
    <name>session::view::file::FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Överför filer till deltagare genom att klicka på ”Lägg till”, välja filerna och mottagarna och sedan klicka på ”Skicka”.[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Mottagare</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filöverföring</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Välj filer</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
</context>
<context>
    <name>session::view::selector::SingleWindowSelector</name>
    <message>
        <source>Stop Sharing</source>
        <translation>Sluta dela</translation>
    </message>
    <message>
        <source>Share My Screen</source>
        <translation>Dela min skärm</translation>
    </message>
</context>
<context>
    <name>video::ApplicationVideo</name>
    <message>
        <source>Processing...</source>
        <translation>Bearbetar...</translation>
    </message>
    <message>
        <source>The connection was refused by the peer. Make sure the fortune server is running, and check that the host name and port settings are correct.</source>
        <translation>Anslutningen nekades av motparten. Kontrollera att servern körs och att värdnamn och port är rätt.</translation>
    </message>
    <message>
        <source>The following error occurred: %1.</source>
        <translation>Följande fel inträffade: %1.</translation>
    </message>
</context>
</TS>
