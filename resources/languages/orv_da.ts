<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>AccountInformationPanel</name>
    <message>
        <source>Account Information</source>
        <translation>Kontooplysninger</translation>
    </message>
</context>
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>Account Information</source>
        <translation>Kontooplysninger</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Dit navn</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Glemt adgangskoden?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Gem brugernavn og adgangskode</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Forkert brugernavn eller adgangskode.</translation>
    </message>
    <message>
        <source>Enter the username and password of your [app_name] account to start sessions with your own profiles.[newline][newline]To join a session, you do not need an account.</source>
        <translation>Angiv brugernavn og adgangskode til din [app_name]-konto for at starte sessioner med dine egne profiler.[newline][newline]Du behøver ingen konto for at deltage i en session.</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Afslutter...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWindowWidget</name>
    <message>
        <source>With the application sharing feature, you can select an application that is shown to your participants.[newline][newline]Simply select a specific application window via the drop-down-menu.[newline][newline]The preview window will show exactly what your participants will see.[newline][newline]</source>
        <translation>Med programdeling kan du vælge et program, som deltagerne får vist.[newline][newline]Vælg blot et programvindue i rullemenuen.[newline][newline]Eksempelvinduet viser præcis det, deltagerne vil se.[newline][newline]</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window or your screen above.</source>
        <translation>Der deles ikke noget. Vælg et vindue eller din skærm ovenfor.</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window above.</source>
        <translation>Der deles ikke noget. Vælg et vindue ovenfor.</translation>
    </message>
</context>
<context>
    <name>AudioFAQDialog</name>
    <message>
        <source>Unable to connect to the Nevaro Audio Server.</source>
        <translation>Der kan ikke oprettes forbindelse til Nevaros lydserver.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Prøv at deltage i talekonferencen igen ved at klikke på »Prøv igen«.</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Hvis problemet fortsætter, kan du besøge vores </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>side med ofte stillede spørgsmål</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> for at få mere at vide om talekonferencer eller kontakte vores supportteam.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Nevaro-talekonference</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice Conferencing</source>
        <translation>Talekonference</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Mikrofonlydstyrke</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Højttalerlydstyrke</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Lydkvalitet</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Afslut konference</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Mikrofoner</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Højttalere</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Ingen mikrofon aktiveret</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Ingen højttalere aktiveret</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Talekonference</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Lydenheden
 er ikke tilgængelig i øjeblikket.</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>Sørg for, at computeren har højttalere, for at deltage i en talekonference.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>Sørg for, at computeren har både højttalere og mikrofon, for at starte en talekonference.</translation>
    </message>
    <message>
        <source>Select conference mode:</source>
        <translation>Vælg konferencetilstand:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Mikrofon og højttalere</translation>
    </message>
    <message>
        <source> (VoIP)</source>
        <translation> (VoIP)</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Talekonference</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Deltag i konference</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Start konference</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>Den valgte lydenhed
 er ikke tilgængelig i øjeblikket.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Lydenheden
 er ikke tilgængelig i øjeblikket.</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Lydproblem:
 Ingen mikrofon eller højttalere fundet.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Lydproblem:
 Ingen højttalere fundet.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Mikrofonfølsomhed</translation>
    </message>
    <message>
        <source>Positive sensitivity values allow you to speak softer into the microphone although background noises are more likely to be heard.

Negative sensitivity values will filter out background noises but may also require you to speak louder.</source>
        <translation>Med positiv følsomhed kan du tale mere dæmpet i mikrofonen, men baggrundsstøj høres lettere.

Med negativ følsomhed filtreres baggrundsstøj fra, men du skal måske tale højere.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Støjreduktion</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Ekkoreduktion</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Gem som standard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Avancerede lydindstillinger</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Lydenheden
 er ikke tilgængelig i øjeblikket.</translation>
    </message>
</context>
<context>
    <name>AutoUpdate</name>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Der er en ny version! Den indeholder vigtige nye funktioner, som kræver en opdatering.
[app_name] lukkes, hvis du annullerer opdateringen.</translation>
    </message>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Der er en ny version!
Vil du opgradere nu?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Der er ingen ny version.</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Anmodning om skift af præsentator</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Du er blevet bedt om at blive præsentator 
og tillade fjernstyring. Accepterer du?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Du er blevet bedt om at blive præsentator.
Accepterer du?</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Luk alle fortrolige vinduer, før du accepterer med »Ja«.</translation>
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
        <translation>Kontrolskærm</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Gruppechat</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Til:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Not sent: the connection with the server is lost. Trying to restore it.</source>
        <translation>Ikke sendt: forbindelsen til serveren blev afbrudt. Forsøger at genoprette den.</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>Tester forbindelsen...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Behandler...</translation>
    </message>
</context>
<context>
    <name>CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Firmalogo</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>SESSIONEN ER SAT PÅ PAUSE</translation>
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
        <translation>[app_name] kunne ikke oprette forbindelse. Kontrollér, at du har forbindelse til internettet.
&lt;br&gt;&lt;br&gt;
Hvis du bruger en personlig firewall på computeren, skal du sikre dig, at [app_name] er tilladt og må oprette forbindelse til internettet.
&lt;br&gt;&lt;br&gt;
Vejledning i at tillade [app_name] i din personlige firewall finder du på følgende websted:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Hvis du ikke har en personlig firewall, arbejder du sandsynligvis i et virksomhedsnetværk, og [app_name] kunne ikke finde proxykonfigurationen automatisk. Angiv i så fald proxyoplysningerne manuelt.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Hvis du ikke kender proxyoplysningerne for dit virksomhedsnetværk, skal du kontakte systemadministratoren eller IT-supporten.
&lt;br/&gt;&lt;br/&gt;
Hvis du stadig ikke kan oprette forbindelse, kan du søge efter en løsning i supportafsnittet på vores websted eller kontakte supportteamet for [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Denne indstilling mislykkedes. Prøv en anden.</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Registrer indstillinger automatisk</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Brug script til automatisk konfiguration</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Brug en proxyserver</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Proxyadresse</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxyport</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxytype</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Kontrollinje</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Angiv dit navn.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Oplysningerne om talekonferencen lukkes for dig og alle deltagere. Du kan altid åbne dem igen senere. Vil du fortsætte?</translation>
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
        <translation>Nevaro-talekonference</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Vil du afslutte talekonferencen for alle deltagere?</translation>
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
        <translation>Nevaro-talekonference</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Filoverførsel</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Anvend altid på filer fra denne bruger</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Afvis</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Vælg mappe</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 vil overføre %2 fil(er) til din computer.
Filernes samlede størrelse er %3</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Mappen er valgt.</translation>
    </message>
    <message>
        <source>The files cannot be saved in &quot;%1&quot;.
Please choose another folder.</source>
        <translation>Filerne kan ikke gemmes i »%1«.
Vælg en anden mappe.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> Der findes allerede filer med samme navn på denne placering. Vil du erstatte dem?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Sender fil: %1  %2%
Samlet status: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Modtager fil: %1 %2%
Samlet status: %3%</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 afviste filerne.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Afsendelsen af filer blev annulleret.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Filerne er sendt.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Modtagelsen af filer blev annulleret.</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Filerne er modtaget.</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>Free Hand</source>
        <translation>Frihånd</translation>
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
        <translation>Udfyldt rektangel</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Udfyldt ellipse</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Højrepil</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Venstrepil</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Udfyldt højrepil</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Udfyldt venstrepil</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Laserpointer</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Værktøjer</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farve</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Tykkelse</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Viskelæder</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Deltagere</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Slet alt</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Alle brugere</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Gem fil</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 findes allerede.
Vil du erstatte den?</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>Billedet kunne ikke gemmes som %1.</translation>
    </message>
    <message>
        <source>View only: </source>
        <translation>Kun visning: </translation>
    </message>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Med whiteboardet kan du tegne på skærmen.[newline][newline]Højreklik et vilkårligt sted på skærmen for at vende tilbage til den normale musemarkør.[newline][newline]Du kan også lade andre deltagere bruge whiteboardet.[newline][newline]</translation>
    </message>
</context>
<context>
    <name>IBalloonTooltip</name>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Vis dette hjælpetip.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Venter på præsentatoren...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Opretter forbindelse til sessionen...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Deltag i session</translation>
    </message>
</context>
<context>
    <name>JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Deltag i session</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Bed arrangøren om det 9-cifrede sessions-id, og angiv det her for at deltage i en session.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Deltag i session</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sessions-id</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Dit navn</translation>
    </message>
</context>
<context>
    <name>JoinVoiceConferenceDialog</name>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Du er inviteret til en talekonference. Indstil mikrofon og højttalere i rullemenuerne nedenfor, før du deltager. </translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Mikrofonlydstyrke</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Højttalerlydstyrke</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Mikrofoner</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Højttalere</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Deltag</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Nevaro-talekonference</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Lydenheden
 er ikke tilgængelig i øjeblikket.</translation>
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
        <translation>Vil du forlade sessionen?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Vil du afslutte sessionen?</translation>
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
        <translation>&lt;b&gt;[app_name]&lt;/b&gt; onlinemøder</translation>
    </message>
</context>
<context>
    <name>ORVTray</name>
    <message>
        <source>Connection with the server has been lost. Trying to restore it.</source>
        <translation>Forbindelsen til serveren blev afbrudt. Forsøger at genoprette den.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Sessionen udløber
om et minut.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Sessionen udløber
om 5 minutter.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Sessionen udløber
om 10 minutter.</translation>
    </message>
    <message>
        <source>The connection with the server has been restored.</source>
        <translation>Forbindelsen til serveren er genoprettet.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Arrangøren forlader sessionen</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Du er sessionens arrangør. Når du forlader sessionen, kan du afslutte den for alle deltagere eller overdrage arrangørrollen til en anden.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Hvad vil du gøre?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Vend tilbage til sessionen.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Afslut sessionen for alle.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Overdrag arrangørrollen til</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (præsentator)</translation>
    </message>
</context>
<context>
    <name>Orv</name>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Proxygodkendelsen mislykkedes: forkert brugernavn eller adgangskode.</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Godkendelsen mislykkedes (forkert brugernavn eller adgangskode).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Kontoen er deaktiveret.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Det maksimale antal samtidige sessioner er nået.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>Sessions-id&apos;et er ikke tilgængeligt.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Det anvendte navn er for langt.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Protokolversionen understøttes ikke. Brug den nyeste version.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Sessionen er ikke begyndt endnu.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Det maksimale antal deltagere er nået.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Sessionen er låst.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <translation>&lt;app_name&gt; kan ikke genoprette forbindelsen til sessionen. Kontrollér, at du har forbindelse til internettet, og deltag i sessionen igen.</translation>
    </message>
    <message>
        <source>The server could not understand the request. Please try again.</source>
        <translation>Serveren forstod ikke anmodningen. Prøv igen.</translation>
    </message>
    <message>
        <source>Invalid session ID. Please check the session ID and try again.</source>
        <translation>Ugyldigt sessions-id. Kontrollér sessions-id&apos;et, og prøv igen.</translation>
    </message>
    <message>
        <source>No session can be started right now. Please try again later.</source>
        <translation>Der kan ikke startes en session lige nu. Prøv igen senere.</translation>
    </message>
    <message>
        <source>The session has already started.</source>
        <translation>Sessionen er allerede begyndt.</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Denne session optages</translation>
    </message>
    <message>
        <source>%1 is recording the session</source>
        <translation>%1 optager sessionen</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Fjernstyring af tastatur og mus er deaktiveret.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Deltageren er kommet med i sessionen.</translation>
    </message>
    <message>
        <source>%1
has joined the session.</source>
        <translation>%1
er kommet med i sessionen.</translation>
    </message>
    <message>
        <source>%1
has left the session.</source>
        <translation>%1
har forladt sessionen.</translation>
    </message>
    <message>
        <source>%1
is now the presenter</source>
        <translation>%1
er nu præsentator</translation>
    </message>
    <message>
        <source>%1
is the presenter</source>
        <translation>%1
er præsentator</translation>
    </message>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Du er sessionens nye arrangør.</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Arrangør</translation>
    </message>
    <message>
        <source>Switching presenter...</source>
        <translation>Skifter præsentator...</translation>
    </message>
    <message>
        <source>%1 refused to become the presenter.</source>
        <translation>%1 afslog at blive præsentator.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Starter sessionen...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Deltager i sessionen...</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Sessionen kan ikke startes.</translation>
    </message>
    <message>
        <source>Unable to connect to the %1 server.</source>
        <translation>Der kan ikke oprettes forbindelse til %1-serveren.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Det lykkedes ikke at deltage i sessionen.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Det lykkedes ikke at deltage i sessionen.
Der kan ikke kommunikeres med serveren.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Sessionen er afsluttet.
Præsentatoren har afbrudt din forbindelse.</translation>
    </message>
    <message>
        <source>Session reconnect failed.</source>
        <translation>Genoprettelsen af forbindelsen til sessionen mislykkedes.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Send filer</translation>
    </message>
    <message>
        <source>The session has expired.</source>
        <translation>Sessionen er udløbet.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Der kan ikke oprettes forbindelse til lydserveren.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Lydenheden
 er ikke tilgængelig i øjeblikket.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Opretter forbindelse til lydserveren ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>Lydserveren blev lukket ned!</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Registrerer forbindelse...</translation>
    </message>
    <message>
        <source>Waiting up to one minute for the return.</source>
        <translation>Venter op til et minut på tilbagevenden.</translation>
    </message>
    <message>
        <source>Waiting up to %1 minutes for the return.</source>
        <translation>Venter op til %1 minutter på tilbagevenden.</translation>
    </message>
    <message>
        <source>The presenter %1
has lost the connection.</source>
        <translation>Præsentatoren %1
har mistet forbindelsen.</translation>
    </message>
    <message>
        <source>The presenter has lost the connection.
This picture is the last one received.</source>
        <translation>Præsentatoren har mistet forbindelsen.
Dette er det senest modtagne billede.</translation>
    </message>
    <message>
        <source>%1
has lost the connection.</source>
        <translation>%1
har mistet forbindelsen.</translation>
    </message>
    <message>
        <source>%1
is connected again.</source>
        <translation>%1
er forbundet igen.</translation>
    </message>
    <message>
        <source>The presenter has left the session.
This picture is the last one received.</source>
        <translation>Præsentatoren har forladt sessionen.
Dette er det senest modtagne billede.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Deltageren afslog at give dig fjernstyring.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Deltageren afslog at blive præsentator.</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Find mappe</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Du fjernstyrer tastatur og mus.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Fjernstyring af tastatur og mus er deaktiveret.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Fjernstyring af tastatur og mus blev afvist.</translation>
    </message>
    <message>
        <source>%1 did not hand the presenter role over.</source>
        <translation>%1 overdrog ikke præsentatorrollen.</translation>
    </message>
    <message>
        <source>You are the presenter now. The others see nothing yet:
choose what to share in the Back Monitor.</source>
        <translation>Du er nu præsentator. De andre ser endnu ikke noget:
vælg, hvad du vil dele, i Kontrolskærm.</translation>
    </message>
    <message>
        <source>no X display is set.</source>
        <translation>der er ikke angivet nogen X-skærm.</translation>
    </message>
    <message>
        <source>the X display %1 cannot be reached.</source>
        <translation>X-skærmen %1 kan ikke nås.</translation>
    </message>
    <message>
        <source>this is a Wayland desktop, whose screen the program cannot capture.</source>
        <translation>dette er et Wayland-skrivebord, hvis skærm programmet ikke kan optage.</translation>
    </message>
    <message>
        <source>the program runs on the %1 platform, not on X11.</source>
        <translation>programmet kører på platformen %1, ikke på X11.</translation>
    </message>
    <message>
        <source>the X display lacks the %1 extension.</source>
        <translation>X-skærmen mangler udvidelsen %1.</translation>
    </message>
    <message>
        <source>the X display&apos;s pixel format (%1) is not supported.</source>
        <translation>X-skærmens pixelformat (%1) understøttes ikke.</translation>
    </message>
    <message>
        <source>The session&apos;s rules for which windows may be shared are invalid.
Nothing has been shared, and the session ends.</source>
        <translation>Sessionens regler for, hvilke vinduer der må deles, er ugyldige.
Intet er blevet delt, og sessionen afsluttes.</translation>
    </message>
    <message>
        <source>Your screen cannot be shared: %1
The session ends.</source>
        <translation>Din skærm kan ikke deles: %1
Sessionen afsluttes.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Sessionen er afsluttet.</translation>
    </message>
    <message>
        <source>The participant has left the session.</source>
        <translation>Deltageren har forladt sessionen.</translation>
    </message>
</context>
<context>
    <name>PanelTitle</name>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>Fold sammen</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>Fold ud</translation>
    </message>
</context>
<context>
    <name>ParticipantListWidget</name>
    <message>
        <source>Unmute</source>
        <translation>Slå lyd til</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Slå lyd fra</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Tving lyd fra </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Slå lyden fra for alle undtagen mig</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Afbryd</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Send link</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Skift farve</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Ingen emotikon</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Jeg er enig</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Jeg er uenig</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Hurtigere, tak</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Langsommere, tak</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Jeg er tilfreds</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Jeg er utilfreds</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Jeg har et spørgsmål</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Jeg vil gerne sige noget</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Fraværende</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Lyd til</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Lyd fra</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Taler</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Tvunget lyd fra</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Angiv nyt navn</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Vil du afbryde forbindelsen til 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Præsentator</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Styring</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Skifter præsentator...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerPanel</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Profilen er gemt.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Profilen er slettet.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Profilen kan ikke gemmes.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Profilen kunne ikke slettes fra serveren.</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Se</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Se og styr</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Angiv ved sessionsstart</translation>
    </message>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] kan bruges til mange formål. Med profilstyring kan du tilpasse [app_name] og foruddefinere profiler til hvert af dine formål.[newline][newline]For hver profil kan du angive, hvilke funktioner der er tilgængelige under sessionen, og konfigurere indstillinger som skærmkvalitet og programvalg.[newline][newline]Opret en profil ved at klikke på [icon1], vælge sessionens indstillinger og funktioner og klikke på Gem.</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilstyring</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Gør til standard</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Profilnavn</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funktioner</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Billedkvalitet</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Bedste hastighed</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Bedste kvalitet</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Programvalg</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Præsentator</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Seer</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Indledende visningsretning</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Vil du slette profilen: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Nye programmer</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Skrivebord</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Proceslinje og system</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Baggrund</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Øjeblikkelig skærmopbygning</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Angiv sessionsadgangskode</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Start optagelse automatisk</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filoverførsel</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Optagelse</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Meddelelser</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deltagerliste</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Markør</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Denne proxy kræver godkendelse</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Din proxy eller internetadgang er beskyttet med adgangskode.

Angiv det navn og den adgangskode, du bruger til at oprette forbindelse til internettet eller logge på computeren.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Proxybrugernavn</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Proxyadgangskode</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domæne</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Forkert brugernavn eller adgangskode.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Til:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>Feltet »[lbl_title]« er tomt.[n][app_name] bruger dit logonnavn i operativsystemet.</translation>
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
        <translation>De Forenede Arabiske Emirater</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afghanistan</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Antigua og Barbuda</translation>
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
        <translation>De Nederlandske Antiller</translation>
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
        <translation>Amerikansk Samoa</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Østrig</translation>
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
        <translation>Aserbajdsjan</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnien-Hercegovina</translation>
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
        <translation>Bouvetøen</translation>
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
        <translation>Cocosøerne</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Den Centralafrikanske Republik</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Congo</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Schweiz</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Elfenbenskysten</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Cookøerne</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chile</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Cameroun</translation>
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
        <translation>Cuba</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Kap Verde</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Juleøen</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Cypern</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Tjekkiet</translation>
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
        <translation>Den Dominikanske Republik</translation>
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
        <translation>Vestsahara</translation>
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
        <translation>Falklandsøerne</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Mikronesien</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Færøerne</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankrig</translation>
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
        <translation>GCC-lande</translation>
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
        <translation>Fransk Guyana</translation>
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
        <translation>Grønland</translation>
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
        <translation>Ækvatorialguinea</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grækenland</translation>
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
        <translation>Heard Island og McDonald Islands</translation>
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
        <translation>Ungarn</translation>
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
        <translation>Det Britiske Territorium i Det Indiske Ocean</translation>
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
        <translation>Jordan</translation>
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
        <translation>Kirgisistan</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Cambodja</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Comorerne</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Saint Kitts og Nevis</translation>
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
        <translation>Caymanøerne</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kasakhstan</translation>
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
        <translation>Litauen</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxembourg</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Letland</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libyen</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Marokko</translation>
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
        <translation>Marshalløerne</translation>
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
        <translation>Nordmarianerne</translation>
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
        <translation>Maldiverne</translation>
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
        <translation>Ny Kaledonien</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Norfolk Island</translation>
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
        <translation>Nederlandene</translation>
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
        <translation>Fransk Polynesien</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua Ny Guinea</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filippinerne</translation>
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
        <translation>Saint Pierre og Miquelon</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Pitcairn</translation>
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
        <translation>Rumænien</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Rusland</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Rwanda</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Saudi-Arabien</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Salomonøerne</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seychellerne</translation>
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
        <translation>St. Helena</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovenien</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Svalbard og Jan Mayen</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovakiet</translation>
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
        <translation>São Tomé og Príncipe</translation>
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
        <translation>Turks- og Caicosøerne</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Tchad</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>De Franske Besiddelser i Det Sydlige Indiske Ocean og Antarktis</translation>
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
        <translation>Tadsjikistan</translation>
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
        <translation>Tunesien</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Tyrkiet</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidad og Tobago</translation>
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
        <translation>USA</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Usbekistan</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>Vatikanstaten</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>Saint Vincent og Grenadinerne</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>De Britiske Jomfruøer</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>De Amerikanske Jomfruøer</translation>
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
        <translation>Wallis og Futuna</translation>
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
        <translation>Filoverførsel</translation>
    </message>
    <message>
        <source>ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz</source>
        <translation>ABCDEFGHIJKLMNOPQRSTUVWXYZÆØÅabcdefghijklmnopqrstuvwxyzæøå</translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Klik på linket nedenfor for at deltage i min &lt;app_name&gt;-session</translation>
    </message>
    <message>
        <source>Standard Profile</source>
        <translation>Standardprofil</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Klik her for at chatte</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Fjerntastatur</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Sessionsværktøjslinje</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrolskærm</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klip</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Sæt ind</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markér alt</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilstyring</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Talekonference</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>Videokonference</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>Deltag i telefonkonferencen ved at ringe til et af numrene nedenfor og angive følgende deltagerkode, når du bliver bedt om det:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>Flere opkaldsnumre og mere om lydkonferencetjenesten finder du på </translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Du er inviteret til en &lt;app_name&gt;-session.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Emne: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Dato og tid: &lt;day&gt;-&lt;month&gt;-&lt;year&gt; kl. &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Varighed: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>Klik på følgende link for at hente en kort vejledning til deltagere:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>Læs mere om &lt;app_name&gt; på &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Hvis linket ovenfor ikke virker, kan du i stedet deltage i en session sådan:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Gå til &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Angiv sessions-id: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Angiv dit navn</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Klik på »Deltag i session«</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Angiv sessionens adgangskode: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Klik på »Deltag i session«&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Vælg dit land</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Anmodning om fjernstyring</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Vil du give styringen af tastatur og mus til</translation>
    </message>
    <message>
        <source>[participant_name]?</source>
        <translation>[participant_name]?</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Ja, giv fjernstyring</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Tryk på Ctrl+F12 for at få styringen af tastatur og mus tilbage.</translation>
    </message>
</context>
<context>
    <name>RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <translation>Du fjernstyrer en Linux-computer. Fjerntastaturets tastekombinationer understøttes endnu ikke til Linux.[newline][newline]</translation>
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
        <translation>-</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Fjerntastaturets kombinationer</translation>
    </message>
</context>
<context>
    <name>SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Kontoindehaver:</translation>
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
        <translation>Dagens planlagte sessioner</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Planlægning</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Emne</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Tidszone</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Varighed</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Gentagelse</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Dit navn</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Medtag oplysninger om telefonkonference</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Påmind mig</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>én gang</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>dagligt</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>ugentligt</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Ugyldig e-mailadresse.</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>time</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>timer</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>Planlægningen kunne ikke oprette forbindelse.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Forkert brugernavn eller adgangskode.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Planlægning</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Opretter forbindelse...</translation>
    </message>
</context>
<context>
    <name>SchedulerPanel</name>
    <message>
        <source>Scheduler</source>
        <translation>Planlægning</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>Mandag Tirsdag Onsdag Torsdag Fredag Lørdag Søndag</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>time</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>timer</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>dagligt</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Du har nået grænsen for planlagte sessioner.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Sessionen kan ikke planlægges. Serverfejl.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Opdateringen mislykkedes, fordi sessionen er slettet.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Sessionen kan ikke planlægges. Sessionen er allerede planlagt.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Opdateringen mislykkedes, fordi sessionen er i gang.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Sletningen mislykkedes, fordi sessionen er i gang.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Der kan ikke kommunikeres med serveren.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Vil du slette denne planlagte session?</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Du er inviteret til en [app_name]-session</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sessions-id</translation>
    </message>
    <message>
        <source>(Find the complete conference information in the description field)</source>
        <translation>(De fulde konferenceoplysninger findes i beskrivelsesfeltet)</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>Med planlægningen kan du organisere en kommende eller tilbagevendende session og sende detaljerne til deltagerne på forhånd.[newline][newline]Planlæg en session ved at klikke på [icon1], udfylde de nødvendige oplysninger og klikke på Gem. Inviter deltagere ved at klikke på [icon2].[newline][newline]Start en planlagt session ved at dobbeltklikke på den.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>Send/kopiér invitation</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Email Invitation</source>
        <translation>Inviter via e-mail</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Kopiér invitation</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Føj til kalender</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planlægning</translation>
    </message>
</context>
<context>
    <name>SessionDialogs</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Vil du forlade sessionen?</translation>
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
        <translation>%1 beder om at præsentere. Vil du overdrage præsentatorrollen?</translation>
    </message>
</context>
<context>
    <name>SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Sessionen er afsluttet</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Sessionen er afsluttet.</translation>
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
        <translation>Angiv et sessions-id.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Angiv et 9-cifret sessions-id.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Sæt ind</translation>
    </message>
</context>
<context>
    <name>SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Deltagerliste</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Deltag i min &lt;app_name&gt;-session</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Bed dine gæster gå til logonadressen og angive det 9-cifrede sessions-id, eller klik på følgende ikon for at invitere deltagere:[newline][icon1].[newline][newline]Skift præsentator ved at klikke på rullemenuen og vælge den nye præsentator. Tillad fjernstyring ved at klikke på rullemenuen og vælge den deltager, der skal kunne styre dit tastatur og din mus.[newline][newline]Med sessionens kontrollinje kan du sætte sessionen på pause, optage den og låse den.[newline][newline]Hovedmenulinjen giver adgang til flere funktioner som whiteboard, chat og filoverførsel.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deltagerliste</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logon</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Kontoindehaver:</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Resterende tid, til den første deltager kommer med.</translation>
    </message>
    <message>
        <source>Invite participants</source>
        <translation>Inviter deltagere</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Send sessionsoplysninger via e-mail</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Kopiér sessionsoplysninger</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Kopiér sessions-id</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Denne session er beskyttet med adgangskode.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Angiv sessionens adgangskode.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sessions-id</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Deltag i session</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panelet altid øverst</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Vis hjælpetip</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Opret forbindelseslog</translation>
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
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Præsentator</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Seer</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] version [version]</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Billedkvalitet</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Bedste hastighed</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Bedste kvalitet</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panelet altid øverst</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Øjeblikkelig skærmopbygning</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Vis hjælpetip</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Opret forbindelseslog</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Angiv</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filoverførsel</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Optagelse</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Meddelelser</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deltagerliste</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Markør</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Genoptag skærmdeling</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Sæt skærmdeling på pause</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Stop optagelse</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Start optagelse</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Lås session op</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Lås session</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Zoom til</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Zoom fra</translation>
    </message>
    <message>
        <source>Annotation Tool</source>
        <translation>Noteværktøj</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Du har ikke tilladelse til at oprette en session.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>Der kan ikke oprettes forbindelse til &lt;app_name&gt;-serveren.</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>Den forrige session er stadig forbundet.</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Deltager i sessionen...</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Starter sessionen...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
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
        <translation>Kritisk</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Fejlfinding</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Develop</source>
        <translation>Detalje</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Ingen proxy</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Registrer automatisk</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Brug en proxyserver</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] version [version]</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panelet altid øverst</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Vis hjælpetip</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Opret forbindelseslog</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>Logniveau</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Pausetekst</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Mappe til optagelser</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Vælg, hvor optagede sessioner skal gemmes</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Proxyoplysninger</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Proxyadresse</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxyport</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Proxytype</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>Der blev ikke fundet nogen proxyserver på denne adresse</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Søg efter opdateringer</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
</context>
<context>
    <name>SharingPreviewWidget</name>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrolskærm</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>Adgangskoden er forkert.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Kontrollér din adgangskode.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Sessionen kunne ikke startes.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Brugernavnet er forkert.</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Start session</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Klik her, hvis du har glemt din adgangskode.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Glemt adgangskoden?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Dit navn</translation>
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
        <translation>Start en session ved at vælge typen af session i rullemenuen og derefter klikke på knappen »Start«.</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Start session</translation>
    </message>
</context>
<context>
    <name>StartSessionPanel</name>
    <message>
        <source>Start Session</source>
        <translation>Start session</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Start session</translation>
    </message>
    <message>
        <source>Set Session Password</source>
        <translation>Angiv sessionsadgangskode</translation>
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
        <translation>Start session</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Starter sessionen...</translation>
    </message>
</context>
<context>
    <name>StartSessionViewingDirectionWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Start session</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Visningsretning</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Se</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Se og styr</translation>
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
        <translation>Deltag i telefonkonferencen ved at ringe til nummeret for det land, du befinder dig i, og angive deltagerkoden efterfulgt af tasten *.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>Deltag i telefonkonferencen ved at ringe til nummeret for det land, du befinder dig i, og angive deltagerkoden efterfulgt af tasten #.</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Afslut konference</translation>
    </message>
    <message>
        <source>Dial-in Number</source>
        <translation>Opkaldsnummer</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Deltagerkode</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Funktionstaster</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Lyd fra/til for alle deltagere</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Lyd fra/til for mig</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Lås/lås talekonference op</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Talekonference</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Vejledning til konferencen</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Skrifttyper</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fed</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Understreget</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Annuller skift af præsentator</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Start session</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Deltag i session</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planlægning</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilstyring</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Kontooplysninger</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrolskærm</translation>
    </message>
    <message>
        <source>Viewing window to front</source>
        <translation>Visningsvindue forrest</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Deltagerliste</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Talekonference</translation>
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
        <translation>Filoverførsel</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Sæt skærmdeling på pause</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Optagelse</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Lås session</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Afslut session</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Forlad session</translation>
    </message>
    <message>
        <source>View only: %1</source>
        <translation>Kun visning: %1</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Skift præsentator</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Giv styring</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Deaktiver (Ctrl+F12)</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«ingen seere»</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Fjernstyring af tastatur og mus er deaktiveret.</translation>
    </message>
    <message>
        <source>%1
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>%1
har fjernstyring.
Tryk på Ctrl + F12 for at få styringen af tastatur og mus tilbage.</translation>
    </message>
    <message>
        <source>%1 is reconnecting.</source>
        <translation>%1 genopretter forbindelsen.</translation>
    </message>
    <message>
        <source>%1 is joining a session.</source>
        <translation>%1 deltager i en session.</translation>
    </message>
    <message>
        <source>%1 is creating a session.</source>
        <translation>%1 opretter en session.</translation>
    </message>
    <message>
        <source>Password: %1</source>
        <translation>Adgangskode: %1</translation>
    </message>
    <message>
        <source>Session ID: %1 %2
Participants: %3</source>
        <translation>Sessions-id: %1 %2
Deltagere: %3</translation>
    </message>
    <message>
        <source>Presenter Name: %1
Your Name: %2
Session ID: %3</source>
        <translation>Præsentator: %1
Dit navn: %2
Sessions-id: %3</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by %1.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Fjernstyring af tastatur og mus ved %1.
Tryk på Ctrl + F12 for at få styringen af tastatur og mus tilbage.</translation>
    </message>
    <message>
        <source>Switching presenter to %1.</source>
        <translation>Skifter præsentator til %1.</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Præsentatoren har sendt dig følgende link.
Vil du åbne linket i din browser?</translation>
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
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>WaitingDialogClass</name>
    <message>
        <source>Testing connection...</source>
        <translation>Tester forbindelsen...</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Please wait.</source>
        <translation>Vent venligst.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Sessionen er ikke begyndt endnu.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Du får automatisk forbindelse,
når arrangøren starter sessionen.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Oplysninger om telefonkonference</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>time</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>timer</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Emne:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Arrangør:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Deltager:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Tidszone:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Varighed:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>Sessions-id:</translation>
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
        <translation>Præsentatoren deler ikke noget i øjeblikket.</translation>
    </message>
</context>
<context>
    <name>session::view::FullScreenHeader</name>
    <message>
        <source>Actual size</source>
        <translation>Faktisk størrelse</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Tilpas til skærmen</translation>
    </message>
    <message>
        <source>Show the presenter&apos;s screen pixel for pixel</source>
        <translation>Vis præsentatorens skærm pixel for pixel</translation>
    </message>
    <message>
        <source>Fit the presenter&apos;s screen to your screen</source>
        <translation>Tilpas præsentatorens skærm til din skærm</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>Afslut fuld skærm</translation>
    </message>
</context>
<context>
    <name>session::view::ViewerDlg</name>
    <message>
        <source>Nevaro - Presenter&apos;s screen</source>
        <translation>Nevaro - Præsentatorens skærm</translation>
    </message>
    <message>
        <source>Presenter&apos;s screen</source>
        <translation>Præsentatorens skærm</translation>
    </message>
    <message>
        <source>The presenter has paused the screen sharing.</source>
        <translation>Præsentatoren har sat skærmdelingen på pause.</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Tilpas til vinduet</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Fuld skærm</translation>
    </message>
    <message>
        <source>Send files to the presenter...</source>
        <translation>Send filer til præsentatoren...</translation>
    </message>
    <message>
        <source>Show the session panel</source>
        <translation>Vis sessionspanelet</translation>
    </message>
    <message>
        <source>The connection with the server has been lost.
Trying to restore it.</source>
        <translation>Forbindelsen til serveren blev afbrudt.
Forsøger at genoprette den.</translation>
    </message>
</context>
<context>
    <name>session::view::file::FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Overfør filer til deltagere ved at klikke på »Tilføj«, vælge filerne og modtagerne og derefter klikke på »Send«.[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Modtagere</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filoverførsel</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Vælg filer</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
</context>
<context>
    <name>session::view::selector::SingleWindowSelector</name>
    <message>
        <source>Stop Sharing</source>
        <translation>Stop deling</translation>
    </message>
    <message>
        <source>Share My Screen</source>
        <translation>Del min skærm</translation>
    </message>
</context>
<context>
    <name>video::ApplicationVideo</name>
    <message>
        <source>Processing...</source>
        <translation>Behandler...</translation>
    </message>
    <message>
        <source>The connection was refused by the peer. Make sure the fortune server is running, and check that the host name and port settings are correct.</source>
        <translation>Forbindelsen blev afvist af modparten. Kontrollér, at serveren kører, og at værtsnavn og port er korrekte.</translation>
    </message>
    <message>
        <source>The following error occurred: %1.</source>
        <translation>Følgende fejl opstod: %1.</translation>
    </message>
</context>
</TS>
