<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AccountInformationPanel</name>
    <message>
        <source>Account Information</source>
        <translation>Informazioni account</translation>
    </message>
</context>
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>Account Information</source>
        <translation>Informazioni account</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Password dimenticata?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Ricorda nome utente e password</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Nome utente o password errati.</translation>
    </message>
    <message>
        <source>Enter the username and password of your [app_name] account to start sessions with your own profiles.[newline][newline]To join a session, you do not need an account.</source>
        <translation>Inserisci il nome utente e la password del tuo account [app_name] per avviare sessioni con i tuoi profili.[newline][newline]Per partecipare a una sessione non serve un account.</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Chiusura in corso...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWindowWidget</name>
    <message>
        <source>With the application sharing feature, you can select an application that is shown to your participants.[newline][newline]Simply select a specific application window via the drop-down-menu.[newline][newline]The preview window will show exactly what your participants will see.[newline][newline]</source>
        <translation>Con la condivisione delle applicazioni puoi scegliere un&apos;applicazione da mostrare ai partecipanti.[newline][newline]Basta selezionare una finestra dell&apos;applicazione dal menu a discesa.[newline][newline]La finestra di anteprima mostra esattamente ciò che vedranno i partecipanti.[newline][newline]</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window or your screen above.</source>
        <translation>Nessuna condivisione. Scegli una finestra o lo schermo qui sopra.</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window above.</source>
        <translation>Nessuna condivisione. Scegli una finestra qui sopra.</translation>
    </message>
</context>
<context>
    <name>AudioFAQDialog</name>
    <message>
        <source>Unable to connect to the Nevaro Audio Server.</source>
        <translation>Impossibile connettersi al server audio di Nevaro.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Prova a partecipare di nuovo alla conferenza vocale facendo clic su «Riprova».</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Se il problema persiste, visita la nostra </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>pagina FAQ</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> per maggiori informazioni sulla conferenza vocale, oppure contatta il nostro team di assistenza.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Conferenza vocale Nevaro</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice Conferencing</source>
        <translation>Conferenza vocale</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Volume microfono</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Volume altoparlanti</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Qualità audio</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Termina conferenza</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Microfoni</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Altoparlanti</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Nessun microfono attivo</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Nessun altoparlante attivo</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Conferenza vocale</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Il dispositivo audio
 non è al momento disponibile.</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>Per partecipare a una conferenza vocale, assicurati che il computer disponga di altoparlanti.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>Per avviare una conferenza vocale, assicurati che il computer disponga di altoparlanti e microfono.</translation>
    </message>
    <message>
        <source>Select conference mode:</source>
        <translation>Modalità conferenza:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Microfono e altoparlanti</translation>
    </message>
    <message>
        <source> (VoIP)</source>
        <translation> (VoIP)</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Conferenza vocale</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Partecipa alla conferenza</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Avvia conferenza</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>Il dispositivo audio scelto
 non è al momento disponibile.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Il dispositivo audio
 non è al momento disponibile.</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Problema audio:
 nessun microfono né altoparlante rilevato.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Problema audio:
 nessun altoparlante rilevato.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Sensibilità microfono</translation>
    </message>
    <message>
        <source>Positive sensitivity values allow you to speak softer into the microphone although background noises are more likely to be heard.

Negative sensitivity values will filter out background noises but may also require you to speak louder.</source>
        <translation>Con valori di sensibilità positivi puoi parlare più piano nel microfono, ma è più probabile che si sentano i rumori di fondo.

I valori negativi filtrano i rumori di fondo, ma potresti dover parlare più forte.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Riduzione rumore</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Cancellazione eco</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Salva come predefinito</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Impostazioni audio avanzate</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Il dispositivo audio
 non è al momento disponibile.</translation>
    </message>
</context>
<context>
    <name>AutoUpdate</name>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>È disponibile una nuova versione! Contiene nuove funzioni importanti che richiedono un aggiornamento.
[app_name] verrà chiuso se annulli l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>È disponibile una nuova versione!
Vuoi aggiornare ora?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Nessuna nuova versione disponibile.</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Richiesta di cambio relatore</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Ti è stato chiesto di diventare relatore 
e di consentire il controllo remoto. Accetti?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Ti è stato chiesto di diventare relatore.
Accetti?</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Prima di accettare facendo clic su «Sì», chiudi tutte le finestre riservate.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor di controllo</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Chat di gruppo</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Not sent: the connection with the server is lost. Trying to restore it.</source>
        <translation>Non inviato: connessione con il server persa. Tentativo di ripristino.</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>Verifica della connessione...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Elaborazione...</translation>
    </message>
</context>
<context>
    <name>CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Logo aziendale</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>SESSIONE IN PAUSA</translation>
    </message>
</context>
<context>
    <name>ConnectionFailureNotificationDialog</name>
    <message>
        <source>No Proxy</source>
        <translation>Nessun proxy</translation>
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
        <translation>[app_name] non è riuscito a connettersi. Verifica di essere connesso a Internet.
&lt;br&gt;&lt;br&gt;
Se sul computer usi un firewall personale, assicurati che [app_name] sia abilitato e autorizzato a connettersi a Internet.
&lt;br&gt;&lt;br&gt;
Per istruzioni su come abilitare [app_name] nel firewall personale, visita il seguente sito web:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Se non hai un firewall personale, probabilmente lavori in una rete aziendale e [app_name] non è riuscito a rilevare automaticamente la configurazione del proxy. In questo caso, inserisci manualmente i dati del proxy.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Se non conosci i dati del proxy della rete aziendale, contatta l&apos;amministratore di sistema o l&apos;help desk IT.
&lt;br/&gt;&lt;br/&gt;
Se non riesci ancora a connetterti, cerca una soluzione nella sezione Assistenza del nostro sito web o contatta il team di assistenza di [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Questa opzione non ha funzionato. Provane un&apos;altra.</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Rileva automaticamente le impostazioni</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Usa script di configurazione automatica</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Usa un server proxy</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Indirizzo proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Porta proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tipo di proxy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Barra di controllo</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Inserisci il tuo nome.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Le informazioni sulla conferenza vocale verranno chiuse per te e per tutti i partecipanti. Potrai riaprirle in qualsiasi momento. Vuoi davvero continuare?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Conferenza vocale Nevaro</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Vuoi davvero terminare la conferenza vocale per tutti i partecipanti?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Conferenza vocale Nevaro</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Trasferimento file</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Applica sempre ai file inviati da questo utente</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 vuole trasferire %2 file sul tuo computer.
Dimensione totale dei file: %3</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Cartella selezionata.</translation>
    </message>
    <message>
        <source>The files cannot be saved in &quot;%1&quot;.
Please choose another folder.</source>
        <translation>Impossibile salvare i file in «%1».
Scegli un&apos;altra cartella.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> In questa posizione esistono già file con lo stesso nome. Vuoi sostituirli?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Invio file: %1  %2%
Avanzamento totale: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Ricezione file: %1 %2%
Avanzamento totale: %3%</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 ha rifiutato i file.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Invio dei file annullato.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Invio dei file completato.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Ricezione dei file annullata.</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Ricezione dei file completata.</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>Free Hand</source>
        <translation>Mano libera</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Rettangolo pieno</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Ellisse piena</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Freccia a destra</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Freccia a sinistra</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Freccia piena a destra</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Freccia piena a sinistra</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Puntatore laser</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Lavagna</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Partecipanti</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Tutti gli utenti</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>Impossibile salvare l&apos;immagine come %1.</translation>
    </message>
    <message>
        <source>View only: </source>
        <translation>Solo visione: </translation>
    </message>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>La lavagna ti permette di disegnare sullo schermo.[newline][newline]Fai clic con il pulsante destro in un punto qualsiasi dello schermo per tornare al puntatore normale.[newline][newline]Puoi anche consentire ad altri partecipanti di usare la lavagna.[newline][newline]</translation>
    </message>
</context>
<context>
    <name>IBalloonTooltip</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Mostra questo suggerimento.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>In attesa del relatore...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Connessione alla sessione...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Entra nella sessione</translation>
    </message>
</context>
<context>
    <name>JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Entra nella sessione</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Per partecipare a una sessione, chiedi all&apos;organizzatore l&apos;ID sessione di 9 cifre e inseriscilo qui.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Entra nella sessione</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID sessione</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Il tuo nome</translation>
    </message>
</context>
<context>
    <name>JoinVoiceConferenceDialog</name>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Sei stato invitato a una conferenza vocale. Prima di partecipare, configura microfono e altoparlanti nei menu a discesa qui sotto. </translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Volume microfono</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Volume altoparlanti</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Microfoni</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Altoparlanti</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Partecipa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Conferenza vocale Nevaro</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Il dispositivo audio
 non è al momento disponibile.</translation>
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
        <translation>Vuoi davvero uscire dalla sessione?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Vuoi davvero terminare la sessione?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>ORVInfoDialog</name>
    <message>
        <source>&lt;b&gt;[app_name]&lt;/b&gt; online meetings</source>
        <translation>Riunioni online &lt;b&gt;[app_name]&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ORVTray</name>
    <message>
        <source>Connection with the server has been lost. Trying to restore it.</source>
        <translation>Connessione con il server persa. Tentativo di ripristino.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>La sessione scade
tra un minuto.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>La sessione scade
tra 5 minuti.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>La sessione scade
tra 10 minuti.</translation>
    </message>
    <message>
        <source>The connection with the server has been restored.</source>
        <translation>La connessione con il server è stata ripristinata.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>L&apos;organizzatore sta uscendo dalla sessione</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Sei l&apos;organizzatore della sessione. Quando esci, puoi terminare la sessione per tutti i partecipanti o cedere il ruolo di organizzatore a un&apos;altra persona.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Cosa vuoi fare?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Torna alla sessione.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Termina la sessione per tutti.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Cedi il ruolo di organizzatore a</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (relatore)</translation>
    </message>
</context>
<context>
    <name>Orv</name>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Autenticazione proxy non riuscita: nome utente o password errati.</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Autenticazione non riuscita (nome utente o password errati).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Account disattivato.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>È stato raggiunto il numero massimo di sessioni simultanee.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>L&apos;ID sessione non è disponibile.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Il nome usato è troppo lungo.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Versione del protocollo non supportata. Usa la versione più recente.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>La sessione non è ancora iniziata.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>È stato raggiunto il numero massimo di partecipanti.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>La sessione è stata bloccata.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <translation>&lt;app_name&gt; non riesce a riconnettersi alla sessione. Verifica di essere connesso a Internet e partecipa di nuovo alla sessione.</translation>
    </message>
    <message>
        <source>The server could not understand the request. Please try again.</source>
        <translation>Il server non ha compreso la richiesta. Riprova.</translation>
    </message>
    <message>
        <source>Invalid session ID. Please check the session ID and try again.</source>
        <translation>ID sessione non valido. Controlla l&apos;ID sessione e riprova.</translation>
    </message>
    <message>
        <source>No session can be started right now. Please try again later.</source>
        <translation>Al momento non è possibile avviare una sessione. Riprova più tardi.</translation>
    </message>
    <message>
        <source>The session has already started.</source>
        <translation>La sessione è già iniziata.</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Questa sessione viene registrata</translation>
    </message>
    <message>
        <source>%1 is recording the session</source>
        <translation>%1 sta registrando la sessione</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Controllo remoto di tastiera e mouse disattivato.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Il partecipante si è unito alla sessione.</translation>
    </message>
    <message>
        <source>%1
has joined the session.</source>
        <translation>%1
si è unito alla sessione.</translation>
    </message>
    <message>
        <source>%1
has left the session.</source>
        <translation>%1
ha lasciato la sessione.</translation>
    </message>
    <message>
        <source>%1
is now the presenter</source>
        <translation>%1
è ora il relatore</translation>
    </message>
    <message>
        <source>%1
is the presenter</source>
        <translation>%1
è il relatore</translation>
    </message>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Sei il nuovo organizzatore della sessione.</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organizzatore</translation>
    </message>
    <message>
        <source>Switching presenter...</source>
        <translation>Cambio relatore...</translation>
    </message>
    <message>
        <source>%1 refused to become the presenter.</source>
        <translation>%1 ha rifiutato di diventare relatore.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Avvio della sessione...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Accesso alla sessione...</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Impossibile avviare la sessione.</translation>
    </message>
    <message>
        <source>Unable to connect to the %1 server.</source>
        <translation>Impossibile connettersi al server %1.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Impossibile partecipare alla sessione.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Impossibile partecipare alla sessione.
Impossibile comunicare con il server.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Sessione terminata.
Il relatore ti ha disconnesso.</translation>
    </message>
    <message>
        <source>Session reconnect failed.</source>
        <translation>Riconnessione alla sessione non riuscita.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Invia file</translation>
    </message>
    <message>
        <source>The session has expired.</source>
        <translation>La sessione è scaduta.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Impossibile connettersi al server audio.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Il dispositivo audio
 non è al momento disponibile.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Connessione al server audio ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>Il server audio è stato arrestato!</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Rilevamento della connessione...</translation>
    </message>
    <message>
        <source>Waiting up to one minute for the return.</source>
        <translation>Attesa del ritorno fino a un minuto.</translation>
    </message>
    <message>
        <source>Waiting up to %1 minutes for the return.</source>
        <translation>Attesa del ritorno fino a %1 minuti.</translation>
    </message>
    <message>
        <source>The presenter %1
has lost the connection.</source>
        <translation>Il relatore %1
ha perso la connessione.</translation>
    </message>
    <message>
        <source>The presenter has lost the connection.
This picture is the last one received.</source>
        <translation>Il relatore ha perso la connessione.
Questa è l&apos;ultima immagine ricevuta.</translation>
    </message>
    <message>
        <source>%1
has lost the connection.</source>
        <translation>%1
ha perso la connessione.</translation>
    </message>
    <message>
        <source>%1
is connected again.</source>
        <translation>%1
è di nuovo connesso.</translation>
    </message>
    <message>
        <source>The presenter has left the session.
This picture is the last one received.</source>
        <translation>Il relatore ha lasciato la sessione.
Questa è l&apos;ultima immagine ricevuta.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Il partecipante ha rifiutato di darti il controllo remoto.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Il partecipante ha rifiutato di diventare relatore.</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Sfoglia cartelle</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Hai il controllo remoto di tastiera e mouse.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Il controllo remoto di tastiera e mouse è stato disattivato.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Il controllo remoto di tastiera e mouse è stato negato.</translation>
    </message>
    <message>
        <source>%1 did not hand the presenter role over.</source>
        <translation>%1 non ha ceduto il ruolo di relatore.</translation>
    </message>
    <message>
        <source>You are the presenter now. The others see nothing yet:
choose what to share in the Back Monitor.</source>
        <translation>Ora sei il relatore. Gli altri non vedono ancora nulla:
scegli cosa condividere nel Monitor di controllo.</translation>
    </message>
    <message>
        <source>no X display is set.</source>
        <translation>non è impostato alcun display X.</translation>
    </message>
    <message>
        <source>the X display %1 cannot be reached.</source>
        <translation>il display X %1 non è raggiungibile.</translation>
    </message>
    <message>
        <source>this is a Wayland desktop, whose screen the program cannot capture.</source>
        <translation>questo è un desktop Wayland, il cui schermo il programma non può catturare.</translation>
    </message>
    <message>
        <source>the program runs on the %1 platform, not on X11.</source>
        <translation>il programma è in esecuzione sulla piattaforma %1, non su X11.</translation>
    </message>
    <message>
        <source>the X display lacks the %1 extension.</source>
        <translation>al display X manca l&apos;estensione %1.</translation>
    </message>
    <message>
        <source>the X display&apos;s pixel format (%1) is not supported.</source>
        <translation>il formato dei pixel del display X (%1) non è supportato.</translation>
    </message>
    <message>
        <source>The session&apos;s rules for which windows may be shared are invalid.
Nothing has been shared, and the session ends.</source>
        <translation>Le regole della sessione su quali finestre si possono condividere non sono valide.
Non è stato condiviso nulla e la sessione termina.</translation>
    </message>
    <message>
        <source>Your screen cannot be shared: %1
The session ends.</source>
        <translation>Impossibile condividere lo schermo: %1
La sessione termina.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>La sessione è terminata.</translation>
    </message>
    <message>
        <source>The participant has left the session.</source>
        <translation>Il partecipante ha lasciato la sessione.</translation>
    </message>
</context>
<context>
    <name>PanelTitle</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>Comprimi</translation>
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
        <translation>Riattiva audio</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Forza silenzio </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Silenzia tutti tranne me</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Invia URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Cambia colore</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Nessuna emoticon</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Sono d&apos;accordo</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Non sono d&apos;accordo</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Più veloce, per favore</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Più lento, per favore</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Mi piace</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Non mi piace</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Ho una domanda</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Vorrei dire qualcosa</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Assente</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Audio attivo</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Audio disattivato</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Sta parlando</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Silenzio forzato</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Inserisci il nuovo nome</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Vuoi davvero disconnettere 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Relatore</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Controllo</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Cambio relatore...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerPanel</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Profilo salvato.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Profilo eliminato.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Impossibile salvare il profilo.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Impossibile eliminare il profilo dal server.</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Visualizza e controlla</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Imposta all&apos;avvio della sessione</translation>
    </message>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] si presta a molti usi diversi. Il gestore profili ti permette di personalizzare [app_name] e predefinire un profilo per ciascun uso.[newline][newline]Per ogni profilo puoi definire quali funzioni saranno disponibili durante la sessione e configurare preferenze come la qualità dello schermo e la selezione delle applicazioni.[newline][newline]Per creare un profilo, fai clic su [icon1], seleziona preferenze e funzioni della sessione e fai clic su Salva.</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Gestore profili</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Nome profilo</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funzioni</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Qualità immagine</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Massima velocità</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Massima qualità</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Selezione applicazioni</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Relatore</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Spettatore</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Direzione di visione iniziale</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Vuoi davvero eliminare il profilo: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Nuove applicazioni</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Barra delle applicazioni e sistema</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Composizione immediata dello schermo</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Imposta password sessione</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Avvia registrazione automaticamente</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Trasferimento file</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Lavagna</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Elenco partecipanti</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Puntatore</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Questo proxy richiede l&apos;autenticazione</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Il proxy o l&apos;accesso a Internet è protetto da password.

Inserisci il nome e la password che usi per connetterti a Internet o accedere al computer.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Nome utente proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Password proxy</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Nome utente o password errati.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>Il campo «[lbl_title]» è vuoto.[n][app_name] userà il tuo nome di accesso al sistema.</translation>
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
        <translation>Emirati Arabi Uniti</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afghanistan</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Antigua e Barbuda</translation>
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
        <translation>Antille Olandesi</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antartide</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Samoa americane</translation>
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
        <translation>Azerbaigian</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnia ed Erzegovina</translation>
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
        <translation>Belgio</translation>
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
        <translation>Bolivia</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brasile</translation>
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
        <translation>Isola Bouvet</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Bielorussia</translation>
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
        <translation>Isole Cocos (Keeling)</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Repubblica Centrafricana</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Congo</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Svizzera</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Costa d’Avorio</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Isole Cook</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Cile</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Camerun</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Cina</translation>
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
        <translation>Capo Verde</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Isola Christmas</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Cipro</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Cechia</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Germania</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Gibuti</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Danimarca</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominica</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Repubblica Dominicana</translation>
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
        <translation>Egitto</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Sahara occidentale</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritrea</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spagna</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Etiopia</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlandia</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Figi</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Isole Falkland</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Micronesia</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Isole Fær Øer</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Regno Unito</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>Paesi del CCG</translation>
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
        <translation>Guyana Francese</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Ghana</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Gibilterra</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Groenlandia</translation>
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
        <translation>Guadalupa</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Guinea Equatoriale</translation>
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
        <translation>Guinea-Bissau</translation>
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
        <translation>Isole Heard e McDonald</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Croazia</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Ungheria</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonesia</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irlanda</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israele</translation>
    </message>
    <message>
        <source>India</source>
        <translation>India</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Territorio britannico dell’Oceano Indiano</translation>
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
        <translation>Islanda</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Giamaica</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Giordania</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Giappone</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenya</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirghizistan</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Cambogia</translation>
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
        <translation>Saint Kitts e Nevis</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Corea del Nord</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Corea del Sud</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuwait</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Isole Cayman</translation>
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
        <translation>Libano</translation>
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
        <translation>Lituania</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Lussemburgo</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Lettonia</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libia</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Marocco</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monaco</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldavia</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagascar</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Isole Marshall</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Macedonia del Nord</translation>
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
        <translation>Isole Marianne settentrionali</translation>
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
        <translation>Messico</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malaysia</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mozambico</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibia</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Nuova Caledonia</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Isola Norfolk</translation>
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
        <translation>Paesi Bassi</translation>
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
        <translation>Nuova Zelanda</translation>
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
        <translation>Polinesia francese</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua Nuova Guinea</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filippine</translation>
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
        <translation>Saint-Pierre e Miquelon</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Isole Pitcairn</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Portorico</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portogallo</translation>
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
        <translation>Riunione</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Romania</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Russia</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Ruanda</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Arabia Saudita</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Isole Salomone</translation>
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
        <translation>Svezia</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapore</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Sant’Elena</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovenia</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Svalbard e Jan Mayen</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovacchia</translation>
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
        <translation>São Tomé e Príncipe</translation>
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
        <translation>eSwatini</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Isole Turks e Caicos</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Ciad</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Terre australi francesi</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thailandia</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tagikistan</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Timor Est</translation>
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
        <translation>Turchia</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidad e Tobago</translation>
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
        <translation>Stati Uniti</translation>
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
        <translation>Città del Vaticano</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>Saint Vincent e Grenadine</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Isole Vergini Britanniche</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>Isole Vergini Americane</translation>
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
        <translation>Wallis e Futuna</translation>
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
        <translation>Sudafrica</translation>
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
        <translation>Trasferimento file</translation>
    </message>
    <message>
        <source>ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz</source>
        <translation>AÀBCDEÈÉFGHIÌÍJKLMNOÒÓPQRSTUÙÚVWXYZaàbcdeèéfghiìíjklmnoòópqrstuùúvwxyz</translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Fai clic sul link qui sotto per partecipare alla mia sessione &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Standard Profile</source>
        <translation>Profilo standard</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Fai clic qui per chattare</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Tastiera remota</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Barra della sessione</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor di controllo</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Gestore profili</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Conferenza vocale</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>Videoconferenza</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>Per partecipare alla teleconferenza, chiama uno dei numeri qui sotto e, quando richiesto, inserisci il seguente codice di accesso:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>Altri numeri di accesso e ulteriori informazioni sul servizio di audioconferenza sono disponibili su </translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Sei stato invitato a una sessione &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Argomento: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Data e ora: &lt;day&gt;/&lt;month&gt;/&lt;year&gt; alle &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Durata: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>Fai clic sul seguente link per scaricare una guida rapida per i partecipanti:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>Scopri di più su &lt;app_name&gt; all&apos;indirizzo &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Se il link qui sopra non funziona, puoi partecipare a una sessione anche così:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Vai a &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Inserisci l&apos;ID sessione: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Inserisci il tuo nome</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Fai clic su «Entra nella sessione»</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Inserisci la password della sessione: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Fai clic su «Entra nella sessione»&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Scegli il tuo paese</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Richiesta di controllo remoto</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Vuoi dare il controllo di tastiera e mouse a</translation>
    </message>
    <message>
        <source>[participant_name]?</source>
        <translation>[participant_name]?</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Sì, dai il controllo remoto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Per riprendere il controllo di tastiera e mouse, premi Ctrl+F12.</translation>
    </message>
</context>
<context>
    <name>RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <translation>Stai controllando in remoto un computer Linux. Le combinazioni di tasti della tastiera remota non sono ancora supportate per Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Esc</source>
        <translation>Ctrl+Maiusc+Esc</translation>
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
        <translation>n/d</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Combinazioni della tastiera remota</translation>
    </message>
</context>
<context>
    <name>SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Avvia</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Titolare dell&apos;account:</translation>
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
        <translation>Sessioni pianificate oggi</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Pianificazione</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Argomento</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuso orario</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Ricorrenza</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Includi dati della teleconferenza</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>una volta</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>ogni giorno</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>ogni settimana</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Indirizzo e-mail non valido.</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ora</translation>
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
        <translation>La pianificazione non è riuscita a stabilire una connessione.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Nome utente o password errati.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Pianificazione</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connessione...</translation>
    </message>
</context>
<context>
    <name>SchedulerPanel</name>
    <message>
        <source>Scheduler</source>
        <translation>Pianificazione</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>Lunedì Martedì Mercoledì Giovedì Venerdì Sabato Domenica</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ora</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ore</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>ogni giorno</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Hai raggiunto il limite di sessioni pianificate.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Impossibile pianificare la sessione. Errore del server.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Aggiornamento non riuscito perché la sessione è stata eliminata.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Impossibile pianificare la sessione. Questa sessione è già pianificata.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Aggiornamento non riuscito perché la sessione è in corso.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Eliminazione non riuscita perché la sessione è in corso.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Impossibile comunicare con il server.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Vuoi davvero eliminare questa sessione pianificata?</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Sei stato invitato a una sessione [app_name]</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID sessione</translation>
    </message>
    <message>
        <source>(Find the complete conference information in the description field)</source>
        <translation>(Tutte le informazioni sulla conferenza sono nel campo descrizione)</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>La pianificazione ti permette di organizzare una sessione futura o ricorrente e di inviarne i dettagli ai partecipanti in anticipo.[newline][newline]Per pianificare una sessione, fai clic su [icon1], compila le informazioni richieste e fai clic su Salva. Per invitare i partecipanti, fai clic su [icon2].[newline][newline]Per avviare una sessione pianificata, fai doppio clic su di essa.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>Invia/copia invito</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Email Invitation</source>
        <translation>Invito via e-mail</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Copia invito</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Aggiungi al calendario</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Pianificazione</translation>
    </message>
</context>
<context>
    <name>SessionDialogs</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Vuoi davvero uscire dalla sessione?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>%1 asks to present. Do you want to hand the presenter role over?</source>
        <translation>%1 chiede di presentare. Vuoi cedere il ruolo di relatore?</translation>
    </message>
</context>
<context>
    <name>SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Sessione terminata</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>La sessione è terminata.</translation>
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
        <translation>Inserisci un ID sessione.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Inserisci un ID sessione di 9 cifre.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
</context>
<context>
    <name>SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Elenco partecipanti</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Partecipa alla mia sessione &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Chiedi agli ospiti di aprire l&apos;URL di accesso e inserire l&apos;ID sessione di 9 cifre, oppure fai clic sull&apos;icona seguente per invitare i partecipanti:[newline][icon1].[newline][newline]Per cambiare relatore, fai clic sul menu a discesa e scegli il nuovo relatore. Per consentire il controllo remoto, fai clic sul menu a discesa e scegli il partecipante che potrà controllare tastiera e mouse.[newline][newline]La barra di controllo della sessione permette di mettere in pausa, registrare e bloccare la sessione.[newline][newline]La barra dei menu principale dà accesso ad altre funzioni, come lavagna, chat e trasferimento file.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Elenco partecipanti</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessione</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Titolare dell&apos;account:</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Tempo rimasto per l&apos;ingresso del primo partecipante.</translation>
    </message>
    <message>
        <source>Invite participants</source>
        <translation>Invita partecipanti</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Invia dati sessione via e-mail</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Copia dati sessione</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Copia ID sessione</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Questa sessione è protetta da password.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Inserisci la password della sessione.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID sessione</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Entra nella sessione</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Pannello sempre in primo piano</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Mostra suggerimenti</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Crea registro di connessione</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versione [version]</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>Features</source>
        <translation>Funzioni</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Relatore</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Spettatore</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versione [version]</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Qualità immagine</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Massima velocità</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Massima qualità</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Pannello sempre in primo piano</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Composizione immediata dello schermo</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Mostra suggerimenti</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Crea registro di connessione</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Trasferimento file</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Lavagna</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Elenco partecipanti</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Puntatore</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Riprendi condivisione</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Sospendi condivisione</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Interrompi registrazione</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Sblocca sessione</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Blocca sessione</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Zoom attivo</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Zoom disattivo</translation>
    </message>
    <message>
        <source>Annotation Tool</source>
        <translation>Strumento annotazioni</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Non hai l&apos;autorizzazione per creare una sessione.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>Impossibile connettersi al server &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>La sessione precedente è ancora connessa.</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Accesso alla sessione...</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Avvio della sessione...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Fatal</source>
        <translation>Fatale</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Critico</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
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
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Nessun proxy</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Rileva automaticamente</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Usa un server proxy</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] versione [version]</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Pannello sempre in primo piano</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Mostra suggerimenti</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Crea registro di connessione</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Testo pausa</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Cartella registrazioni</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Scegli dove salvare le sessioni registrate</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Dati proxy</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Indirizzo proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Porta proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Tipo di proxy</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>Nessun server proxy trovato a questo indirizzo</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>SharingPreviewWidget</name>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor di controllo</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>La password non è corretta.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Controlla la password.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Impossibile avviare la sessione.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Il nome utente non è corretto.</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Avvia sessione</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Fai clic qui se hai dimenticato la password.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Password dimenticata?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Il tuo nome</translation>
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
        <translation>Per avviare una sessione, scegli il tipo di sessione dal menu a discesa e fai clic sul pulsante «Avvia».</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Avvia sessione</translation>
    </message>
</context>
<context>
    <name>StartSessionPanel</name>
    <message>
        <source>Start Session</source>
        <translation>Avvia sessione</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Avvia sessione</translation>
    </message>
    <message>
        <source>Set Session Password</source>
        <translation>Imposta password sessione</translation>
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
        <translation>Avvia sessione</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Avvio della sessione...</translation>
    </message>
</context>
<context>
    <name>StartSessionViewingDirectionWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Avvia sessione</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Direzione di visione</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Visualizza e controlla</translation>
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
        <translation>Per partecipare alla teleconferenza, chiama il numero del paese in cui ti trovi e inserisci il codice di accesso seguito dal tasto *.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>Per partecipare alla teleconferenza, chiama il numero del paese in cui ti trovi e inserisci il codice di accesso seguito dal tasto #.</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Termina conferenza</translation>
    </message>
    <message>
        <source>Dial-in Number</source>
        <translation>Numero di accesso</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Codice di accesso</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Tasti funzione</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Silenzia/riattiva tutti</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Silenzia/riattiva me</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Blocca/sblocca conferenza</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Conferenza vocale</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Istruzioni della conferenza</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Caratteri</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Grassetto</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Corsivo</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Sottolineato</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Annulla cambio relatore</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Pannello</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Avvia sessione</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Entra nella sessione</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Pianificazione</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Gestore profili</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informazioni account</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor di controllo</translation>
    </message>
    <message>
        <source>Viewing window to front</source>
        <translation>Finestra di visione in primo piano</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Elenco partecipanti</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Lavagna</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Conferenza vocale</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>Videoconferenza</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Trasferimento file</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Sospendi condivisione</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Blocca sessione</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Termina sessione</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Esci dalla sessione</translation>
    </message>
    <message>
        <source>View only: %1</source>
        <translation>Solo visione: %1</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Cambia relatore</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Dai il controllo</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Disattiva (Ctrl+F12)</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«nessuno spettatore»</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Controllo remoto di tastiera e mouse disattivato.</translation>
    </message>
    <message>
        <source>%1
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>%1
ha il controllo remoto.
Premi Ctrl + F12 per riprendere il controllo di tastiera e mouse.</translation>
    </message>
    <message>
        <source>%1 is reconnecting.</source>
        <translation>%1 si sta riconnettendo.</translation>
    </message>
    <message>
        <source>%1 is joining a session.</source>
        <translation>%1 sta partecipando a una sessione.</translation>
    </message>
    <message>
        <source>%1 is creating a session.</source>
        <translation>%1 sta creando una sessione.</translation>
    </message>
    <message>
        <source>Password: %1</source>
        <translation>Password: %1</translation>
    </message>
    <message>
        <source>Session ID: %1 %2
Participants: %3</source>
        <translation>ID sessione: %1 %2
Partecipanti: %3</translation>
    </message>
    <message>
        <source>Presenter Name: %1
Your Name: %2
Session ID: %3</source>
        <translation>Relatore: %1
Il tuo nome: %2
ID sessione: %3</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by %1.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Controllo remoto di tastiera e mouse da parte di %1.
Premi Ctrl + F12 per riprendere il controllo di tastiera e mouse.</translation>
    </message>
    <message>
        <source>Switching presenter to %1.</source>
        <translation>Cambio relatore a %1.</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Il relatore ti ha inviato il seguente link.
Vuoi aprirlo nel browser?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>WaitingDialogClass</name>
    <message>
        <source>Testing connection...</source>
        <translation>Verifica della connessione...</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Please wait.</source>
        <translation>Attendi.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>La sessione non è ancora iniziata.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Verrai connesso automaticamente
quando l&apos;organizzatore avvierà la sessione.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Dati della teleconferenza</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ora</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ore</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Argomento:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Organizzatore:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Partecipante:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Inizio:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuso orario:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID sessione:</translation>
    </message>
</context>
<context>
    <name>WhiteboardPanel</name>
    <message>
        <source>Whiteboard</source>
        <translation>Lavagna</translation>
    </message>
</context>
<context>
    <name>controller::SharingSelection</name>
    <message>
        <source>The presenter is not sharing anything at the moment.</source>
        <translation>Al momento il relatore non condivide nulla.</translation>
    </message>
</context>
<context>
    <name>session::view::FullScreenHeader</name>
    <message>
        <source>Actual size</source>
        <translation>Dimensioni reali</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Adatta allo schermo</translation>
    </message>
    <message>
        <source>Show the presenter&apos;s screen pixel for pixel</source>
        <translation>Mostra lo schermo del relatore pixel per pixel</translation>
    </message>
    <message>
        <source>Fit the presenter&apos;s screen to your screen</source>
        <translation>Adatta lo schermo del relatore al tuo schermo</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>Esci da schermo intero</translation>
    </message>
</context>
<context>
    <name>session::view::ViewerDlg</name>
    <message>
        <source>Nevaro - Presenter&apos;s screen</source>
        <translation>Nevaro - Schermo del relatore</translation>
    </message>
    <message>
        <source>Presenter&apos;s screen</source>
        <translation>Schermo del relatore</translation>
    </message>
    <message>
        <source>The presenter has paused the screen sharing.</source>
        <translation>Il relatore ha sospeso la condivisione dello schermo.</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Send files to the presenter...</source>
        <translation>Invia file al relatore...</translation>
    </message>
    <message>
        <source>Show the session panel</source>
        <translation>Mostra il pannello sessione</translation>
    </message>
    <message>
        <source>The connection with the server has been lost.
Trying to restore it.</source>
        <translation>Connessione con il server persa.
Tentativo di ripristino.</translation>
    </message>
</context>
<context>
    <name>session::view::file::FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Per trasferire file ai partecipanti, fai clic su «Aggiungi», seleziona i file e i destinatari, quindi fai clic su «Invia».[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Destinatari</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Trasferimento file</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>session::view::selector::SingleWindowSelector</name>
    <message>
        <source>Stop Sharing</source>
        <translation>Interrompi condivisione</translation>
    </message>
    <message>
        <source>Share My Screen</source>
        <translation>Condividi il mio schermo</translation>
    </message>
</context>
<context>
    <name>video::ApplicationVideo</name>
    <message>
        <source>Processing...</source>
        <translation>Elaborazione...</translation>
    </message>
    <message>
        <source>The connection was refused by the peer. Make sure the fortune server is running, and check that the host name and port settings are correct.</source>
        <translation>La connessione è stata rifiutata dall&apos;altro lato. Assicurati che il server sia in esecuzione e controlla nome host e porta.</translation>
    </message>
    <message>
        <source>The following error occurred: %1.</source>
        <translation>Si è verificato il seguente errore: %1.</translation>
    </message>
</context>
</TS>
