<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AccountInformationPanel</name>
    <message>
        <source>Account Information</source>
        <translation>Kontoinformationen</translation>
    </message>
</context>
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>Account Information</source>
        <translation>Kontoinformationen</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Passwort vergessen?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Benutzername und Passwort speichern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Benutzername oder Passwort ist falsch.</translation>
    </message>
    <message>
        <source>Enter the username and password of your [app_name] account to start sessions with your own profiles.[newline][newline]To join a session, you do not need an account.</source>
        <translation>Geben Sie Benutzername und Passwort Ihres [app_name]-Kontos ein, um Sitzungen mit Ihren eigenen Profilen zu starten.[newline][newline]Um einer Sitzung beizutreten, benötigen Sie kein Konto.</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Wird beendet...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWindowWidget</name>
    <message>
        <source>With the application sharing feature, you can select an application that is shown to your participants.[newline][newline]Simply select a specific application window via the drop-down-menu.[newline][newline]The preview window will show exactly what your participants will see.[newline][newline]</source>
        <translation>Mit der Anwendungsfreigabe wählen Sie eine Anwendung aus, die Ihren Teilnehmern gezeigt wird.[newline][newline]Wählen Sie dazu im Auswahlmenü ein bestimmtes Anwendungsfenster aus.[newline][newline]Das Vorschaufenster zeigt genau das, was Ihre Teilnehmer sehen werden.[newline][newline]</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window or your screen above.</source>
        <translation>Es wird nichts freigegeben. Wählen Sie oben ein Fenster oder Ihren Bildschirm.</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window above.</source>
        <translation>Es wird nichts freigegeben. Wählen Sie oben ein Fenster.</translation>
    </message>
</context>
<context>
    <name>AudioFAQDialog</name>
    <message>
        <source>Unable to connect to the Nevaro Audio Server.</source>
        <translation>Keine Verbindung zum Nevaro-Audioserver möglich.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Bitte versuchen Sie erneut, der Sprachkonferenz beizutreten, indem Sie auf „Erneut versuchen“ klicken.</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Wenn das Problem weiterhin besteht, finden Sie auf unserer </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>FAQ-Seite</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> weitere Informationen zur Nutzung der Sprachkonferenz, oder wenden Sie sich an unser Support-Team.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Nevaro-Sprachkonferenz</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice Conferencing</source>
        <translation>Sprachkonferenz</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Mikrofonlautstärke</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Lautsprecherlautstärke</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Audioqualität</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Sprachkonferenz beenden</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Mikrofone</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Lautsprecher</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Kein Mikrofon aktiviert</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Keine Lautsprecher aktiviert</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Sprachkonferenz</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Die Audioressource
 ist derzeit nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>Um einer Sprachkonferenz beizutreten, stellen Sie bitte sicher, dass an Ihrem Computer Lautsprecher verfügbar sind.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>Um eine Sprachkonferenz zu starten, stellen Sie bitte sicher, dass an Ihrem Computer Lautsprecher und ein Mikrofon verfügbar sind.</translation>
    </message>
    <message>
        <source>Select conference mode:</source>
        <translation>Konferenzmodus wählen:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Mikrofon und Lautsprecher</translation>
    </message>
    <message>
        <source> (VoIP)</source>
        <translation> (VoIP)</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Sprachkonferenz</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Sprachkonferenz beitreten</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Sprachkonferenz starten</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>Die gewählte Audioressource
 ist derzeit nicht verfügbar.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Die Audioressource
 ist derzeit nicht verfügbar.</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Audioproblem:
 Weder Mikrofon noch Lautsprecher erkannt.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Audioproblem:
 Keine Lautsprecher erkannt.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Mikrofonempfindlichkeit</translation>
    </message>
    <message>
        <source>Positive sensitivity values allow you to speak softer into the microphone although background noises are more likely to be heard.

Negative sensitivity values will filter out background noises but may also require you to speak louder.</source>
        <translation>Mit positiven Empfindlichkeitswerten können Sie leiser ins Mikrofon sprechen, allerdings sind Hintergrundgeräusche dann eher zu hören.

Negative Empfindlichkeitswerte filtern Hintergrundgeräusche heraus, können aber erfordern, dass Sie lauter sprechen.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Rauschunterdrückung</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Echounterdrückung</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Als Standard speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Erweiterte Audioeinstellungen</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Die Audioressource
 ist derzeit nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>AutoUpdate</name>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Eine neue Version ist verfügbar! Sie enthält wichtige neue Funktionen, die eine Aktualisierung erfordern.
[app_name] wird beendet, wenn Sie die Aktualisierung abbrechen.</translation>
    </message>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Eine neue Version ist verfügbar!
Möchten Sie jetzt aktualisieren?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Es ist keine neue Version verfügbar!</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Anfrage zum Präsentatorwechsel</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Sie wurden gebeten, Präsentator zu werden 
und Fernsteuerung zu erlauben. Nehmen Sie an?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Sie wurden gebeten, Präsentator zu werden.
Nehmen Sie an?</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Bevor Sie mit „Ja“ annehmen, schließen Sie bitte alle vertraulichen Fenster.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrollmonitor</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Gruppenchat</translation>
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
        <translation>An:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Not sent: the connection with the server is lost. Trying to restore it.</source>
        <translation>Nicht gesendet: Die Verbindung zum Server wurde unterbrochen. Sie wird wiederhergestellt.</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>Verbindung wird getestet...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Wird bearbeitet...</translation>
    </message>
</context>
<context>
    <name>CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Firmenlogo</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>SITZUNG PAUSIERT</translation>
    </message>
</context>
<context>
    <name>ConnectionFailureNotificationDialog</name>
    <message>
        <source>No Proxy</source>
        <translation>Kein Proxy</translation>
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
        <translation>[app_name] konnte keine Verbindung herstellen. Bitte prüfen Sie, ob Sie mit dem Internet verbunden sind.
&lt;br&gt;&lt;br&gt;
Wenn Sie auf Ihrem Computer eine persönliche Firewall verwenden, stellen Sie bitte sicher, dass [app_name] freigegeben ist und eine Verbindung zum Internet herstellen darf.
&lt;br&gt;&lt;br&gt;
Eine Anleitung, wie Sie [app_name] in Ihrer persönlichen Firewall freigeben, finden Sie auf der folgenden Website:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Wenn Sie keine persönliche Firewall haben, arbeiten Sie vermutlich in einem Firmennetzwerk, und [app_name] konnte die Proxy-Konfiguration nicht automatisch erkennen. Geben Sie die Proxy-Informationen in diesem Fall bitte manuell ein.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Wenn Sie die Proxy-Informationen Ihres Firmennetzwerks nicht kennen, wenden Sie sich bitte an Ihren Systemadministrator oder Ihren IT-Helpdesk.
&lt;br/&gt;&lt;br/&gt;
Wenn Sie weiterhin keine Verbindung herstellen können, suchen Sie bitte im Support-Bereich unserer Website nach einer Lösung oder wenden Sie sich an das [app_name]-Supportteam.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Diese Option ist fehlgeschlagen. Bitte versuchen Sie eine andere.</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Einstellungen automatisch erkennen</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Automatisches Konfigurationsskript verwenden</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Einen Proxyserver verwenden</translation>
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
        <translation>Proxytyp</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Steuerleiste</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Bitte geben Sie Ihren Namen ein.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Damit werden die Informationen zur Sprachkonferenz für Sie und alle Teilnehmer geschlossen. Sie können diese Informationen jederzeit wieder öffnen. Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Nevaro-Sprachkonferenz</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Möchten Sie die Sprachkonferenz wirklich für alle Teilnehmer beenden?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Nevaro-Sprachkonferenz</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Immer auf Dateien dieses Benutzers anwenden</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Verzeichnis auswählen</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 möchte %2 Datei(en) auf Ihren Computer übertragen.
Die Gesamtgröße aller Dateien beträgt %3</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Ordner ausgewählt.</translation>
    </message>
    <message>
        <source>The files cannot be saved in &quot;%1&quot;.
Please choose another folder.</source>
        <translation>Die Dateien können nicht in „%1“ gespeichert werden.
Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> Datei(en) mit demselben Namen sind an diesem Ort bereits vorhanden. Möchten Sie sie ersetzen?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Datei wird gesendet: %1  %2%
Gesamtfortschritt: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Datei wird empfangen: %1 %2%
Gesamtfortschritt: %3%</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 hat die Dateien abgelehnt.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Senden der Dateien abgebrochen.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Senden der Dateien abgeschlossen.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Empfangen der Dateien abgebrochen.</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Empfangen der Dateien abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>Free Hand</source>
        <translation>Freihand</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Gefülltes Rechteck</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Gefüllte Ellipse</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Pfeil nach rechts</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Pfeil nach links</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Gefüllter Pfeil nach rechts</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Gefüllter Pfeil nach links</translation>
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
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Teilnehmer</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Alle Benutzer</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>Das Bild konnte nicht als %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>View only: </source>
        <translation>Nur ansehen: </translation>
    </message>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Mit dem Whiteboard können Sie auf Ihrem Bildschirm zeichnen.[newline][newline]Klicken Sie mit der rechten Maustaste an eine beliebige Stelle des Bildschirms, um zu Ihrem normalen Mauszeiger zurückzukehren.[newline][newline]Sie können auch anderen Teilnehmern erlauben, das Whiteboard zu verwenden.[newline][newline]</translation>
    </message>
</context>
<context>
    <name>IBalloonTooltip</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Diesen Hilfetipp anzeigen.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Warten auf den Präsentator...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Verbindung zur Sitzung wird hergestellt...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Sitzung beitreten</translation>
    </message>
</context>
<context>
    <name>JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Sitzung beitreten</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Um einer Sitzung beizutreten, erfragen Sie beim Organisator die 9-stellige Sitzungs-ID und geben Sie sie hier ein.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Sitzung beitreten</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sitzungs-ID</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ihr Name</translation>
    </message>
</context>
<context>
    <name>JoinVoiceConferenceDialog</name>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Sie wurden zur Teilnahme an einer Sprachkonferenz eingeladen. Bitte richten Sie vor dem Beitritt Ihr Mikrofon und Ihre Lautsprecher über die Auswahllisten unten ein. </translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Mikrofonlautstärke</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Lautsprecherlautstärke</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Mikrofone</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Lautsprecher</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Nevaro-Sprachkonferenz</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Die Audioressource
 ist derzeit nicht verfügbar.</translation>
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
        <translation>Möchten Sie die Sitzung wirklich verlassen?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Möchten Sie die Sitzung wirklich beenden?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>ORVInfoDialog</name>
    <message>
        <source>&lt;b&gt;[app_name]&lt;/b&gt; online meetings</source>
        <translation>&lt;b&gt;[app_name]&lt;/b&gt; Online-Meetings</translation>
    </message>
</context>
<context>
    <name>ORVTray</name>
    <message>
        <source>Connection with the server has been lost. Trying to restore it.</source>
        <translation>Die Verbindung zum Server wurde unterbrochen. Sie wird wiederhergestellt.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Die Sitzung läuft in
einer Minute ab.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Die Sitzung läuft in
5 Minuten ab.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Die Sitzung läuft in
10 Minuten ab.</translation>
    </message>
    <message>
        <source>The connection with the server has been restored.</source>
        <translation>Die Verbindung zum Server wurde wiederhergestellt.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Der Organisator verlässt die Sitzung</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Sie sind der Organisator der Sitzung. Wenn Sie die Sitzung verlassen, können Sie sie für alle Teilnehmer beenden oder die Organisatorrolle an jemand anderen übergeben.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Was möchten Sie tun?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Zur Sitzung zurückkehren.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Die Sitzung für alle beenden.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Organisatorrolle übergeben an</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (Präsentator)</translation>
    </message>
</context>
<context>
    <name>Orv</name>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Proxy-Authentifizierung fehlgeschlagen: Benutzername oder Passwort ist falsch.</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Authentifizierung fehlgeschlagen (Benutzername oder Passwort falsch).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Konto deaktiviert.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Die Höchstzahl gleichzeitiger Sitzungen ist erreicht.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>Die Sitzungs-ID ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Der verwendete Name ist zu lang.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Nicht unterstützte Protokollversion. Bitte verwenden Sie die neueste Version.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Die Sitzung hat noch nicht begonnen.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Die Höchstzahl an Teilnehmern ist erreicht.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Die Sitzung wurde gesperrt.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <translation>&lt;app_name&gt; kann die Verbindung zur Sitzung nicht wiederherstellen. Bitte prüfen Sie, ob Sie mit dem Internet verbunden sind, und treten Sie der Sitzung erneut bei.</translation>
    </message>
    <message>
        <source>The server could not understand the request. Please try again.</source>
        <translation>Der Server konnte die Anfrage nicht verstehen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Invalid session ID. Please check the session ID and try again.</source>
        <translation>Ungültige Sitzungs-ID. Bitte prüfen Sie die Sitzungs-ID und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>No session can be started right now. Please try again later.</source>
        <translation>Zurzeit kann keine Sitzung gestartet werden. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The session has already started.</source>
        <translation>Die Sitzung hat bereits begonnen.</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Diese Sitzung wird aufgezeichnet</translation>
    </message>
    <message>
        <source>%1 is recording the session</source>
        <translation>%1 zeichnet die Sitzung auf</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Fernsteuerung von Tastatur und Maus deaktiviert.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Der Teilnehmer ist der Sitzung beigetreten.</translation>
    </message>
    <message>
        <source>%1
has joined the session.</source>
        <translation>%1
ist der Sitzung beigetreten.</translation>
    </message>
    <message>
        <source>%1
has left the session.</source>
        <translation>%1
hat die Sitzung verlassen.</translation>
    </message>
    <message>
        <source>%1
is now the presenter</source>
        <translation>%1
ist jetzt der Präsentator</translation>
    </message>
    <message>
        <source>%1
is the presenter</source>
        <translation>%1
ist der Präsentator</translation>
    </message>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Sie sind der neue Organisator der Sitzung.</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organisator</translation>
    </message>
    <message>
        <source>Switching presenter...</source>
        <translation>Präsentator wird gewechselt...</translation>
    </message>
    <message>
        <source>%1 refused to become the presenter.</source>
        <translation>%1 hat abgelehnt, Präsentator zu werden.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Sitzung wird gestartet...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Sitzung wird beigetreten...</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Die Sitzung kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Unable to connect to the %1 server.</source>
        <translation>Keine Verbindung zum %1-Server möglich.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Beitritt zur Sitzung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Beitritt zur Sitzung fehlgeschlagen.
Keine Kommunikation mit dem Server möglich.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Sitzung beendet.
Der Präsentator hat Ihre Verbindung getrennt.</translation>
    </message>
    <message>
        <source>Session reconnect failed.</source>
        <translation>Wiederverbindung mit der Sitzung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Dateien senden</translation>
    </message>
    <message>
        <source>The session has expired.</source>
        <translation>Die Sitzung ist abgelaufen.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Keine Verbindung zum Audioserver möglich.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Die Audioressource
 ist derzeit nicht verfügbar.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Verbindung zum Audioserver wird hergestellt ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>Der Audioserver wurde heruntergefahren!</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Verbindung wird ermittelt...</translation>
    </message>
    <message>
        <source>Waiting up to one minute for the return.</source>
        <translation>Es wird bis zu einer Minute auf die Rückkehr gewartet.</translation>
    </message>
    <message>
        <source>Waiting up to %1 minutes for the return.</source>
        <translation>Es wird bis zu %1 Minuten auf die Rückkehr gewartet.</translation>
    </message>
    <message>
        <source>The presenter %1
has lost the connection.</source>
        <translation>Der Präsentator %1
hat die Verbindung verloren.</translation>
    </message>
    <message>
        <source>The presenter has lost the connection.
This picture is the last one received.</source>
        <translation>Der Präsentator hat die Verbindung verloren.
Dieses Bild ist das zuletzt empfangene.</translation>
    </message>
    <message>
        <source>%1
has lost the connection.</source>
        <translation>%1
hat die Verbindung verloren.</translation>
    </message>
    <message>
        <source>%1
is connected again.</source>
        <translation>%1
ist wieder verbunden.</translation>
    </message>
    <message>
        <source>The presenter has left the session.
This picture is the last one received.</source>
        <translation>Der Präsentator hat die Sitzung verlassen.
Dieses Bild ist das zuletzt empfangene.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Der Teilnehmer hat abgelehnt, Ihnen die Fernsteuerung zu überlassen.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Der Teilnehmer hat abgelehnt, Präsentator zu werden.</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Sie haben die Fernsteuerung von Tastatur und Maus.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Die Fernsteuerung von Tastatur und Maus wurde deaktiviert.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Die Fernsteuerung von Tastatur und Maus wurde verweigert.</translation>
    </message>
    <message>
        <source>%1 did not hand the presenter role over.</source>
        <translation>%1 hat die Präsentatorrolle nicht abgegeben.</translation>
    </message>
    <message>
        <source>You are the presenter now. The others see nothing yet:
choose what to share in the Back Monitor.</source>
        <translation>Sie sind jetzt Präsentator. Die anderen sehen noch nichts:
Wählen Sie im Kontrollmonitor, was Sie freigeben.</translation>
    </message>
    <message>
        <source>no X display is set.</source>
        <translation>Es ist kein X-Display eingestellt.</translation>
    </message>
    <message>
        <source>the X display %1 cannot be reached.</source>
        <translation>Das X-Display %1 ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>this is a Wayland desktop, whose screen the program cannot capture.</source>
        <translation>Dies ist ein Wayland-Desktop, dessen Bildschirm das Programm nicht aufnehmen kann.</translation>
    </message>
    <message>
        <source>the program runs on the %1 platform, not on X11.</source>
        <translation>Das Programm läuft auf der Plattform %1, nicht unter X11.</translation>
    </message>
    <message>
        <source>the X display lacks the %1 extension.</source>
        <translation>Dem X-Display fehlt die Erweiterung %1.</translation>
    </message>
    <message>
        <source>the X display&apos;s pixel format (%1) is not supported.</source>
        <translation>Das Pixelformat des X-Displays (%1) wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>The session&apos;s rules for which windows may be shared are invalid.
Nothing has been shared, and the session ends.</source>
        <translation>Die Regeln der Sitzung, welche Fenster freigegeben werden dürfen, sind ungültig.
Es wurde nichts freigegeben, und die Sitzung endet.</translation>
    </message>
    <message>
        <source>Your screen cannot be shared: %1
The session ends.</source>
        <translation>Ihr Bildschirm kann nicht freigegeben werden: %1
Die Sitzung endet.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Die Sitzung wurde beendet.</translation>
    </message>
    <message>
        <source>The participant has left the session.</source>
        <translation>Der Teilnehmer hat die Sitzung verlassen.</translation>
    </message>
</context>
<context>
    <name>PanelTitle</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>Einklappen</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>Ausklappen</translation>
    </message>
</context>
<context>
    <name>ParticipantListWidget</name>
    <message>
        <source>Unmute</source>
        <translation>Stummschaltung aufheben</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Zwangsstummschalten </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Alle außer mir stummschalten</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Link senden</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Farbe ändern</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Kein Emoticon</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Ich stimme zu</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Ich stimme nicht zu</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Bitte schneller</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Bitte langsamer</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Ich bin zufrieden</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Ich bin unzufrieden</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Ich habe eine Frage</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Ich möchte etwas sagen</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Abwesend</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Nicht stumm</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Spricht</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Zwangsstumm</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Neuen Namen eingeben</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Möchten Sie die Verbindung zu 
 &lt;participant&gt; wirklich trennen?</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Präsentator</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Steuerung</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Präsentator wird gewechselt...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerPanel</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Das Profil wurde gespeichert.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Das Profil wurde gelöscht.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Das Profil kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Das Profil konnte nicht vom Server gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Ansehen &amp;&amp; Steuern</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Beim Sitzungsstart festlegen</translation>
    </message>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] lässt sich für viele Anwendungsfälle einsetzen. Mit der Profilverwaltung passen Sie [app_name] an und legen für jeden Ihrer Anwendungsfälle ein Profil an.[newline][newline]Für jedes Profil bestimmen Sie, welche Funktionen während der Sitzung zur Verfügung stehen, und stellen Vorgaben wie Bildqualität und Anwendungsauswahl ein.[newline][newline]Um ein Profil anzulegen, klicken Sie auf [icon1], wählen Sie Ihre Sitzungsvorgaben und Funktionen und klicken Sie auf „Speichern“.</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilverwaltung</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Als Standard</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Profilname</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Vorgaben</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Bildqualität</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Beste Geschwindigkeit</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Beste Qualität</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Anwendungsauswahl</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Präsentator</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Zuschauer</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Anfängliche Blickrichtung</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Möchten Sie das Profil wirklich löschen: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Neue Anwendungen</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Taskleiste &amp;&amp; System</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Sofortiger Bildschirmaufbau</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Sitzungspasswort festlegen</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Aufzeichnung automatisch starten</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Teilnehmerliste</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Zeiger</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Dieser Proxy erfordert eine Authentifizierung</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Ihr Proxy- oder Internetzugang ist passwortgeschützt.

Bitte geben Sie den Namen und das Passwort ein, mit denen Sie sich mit dem Internet verbinden oder am Computer anmelden.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Proxy-Benutzername</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Proxy-Passwort</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domäne</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Benutzername oder Passwort ist falsch.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>An:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>Das Feld „[lbl_title]“ ist leer.[n][app_name] verwendet Ihren Anmeldenamen des Betriebssystems.</translation>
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
        <translation>Vereinigte Arabische Emirate</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afghanistan</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Antigua und Barbuda</translation>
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
        <translation>Niederländische Antillen</translation>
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
        <translation>Argentinien</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Amerikanisch-Samoa</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Österreich</translation>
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
        <translation>Aserbaidschan</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnien und Herzegowina</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbados</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladesch</translation>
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
        <translation>Brunei Darussalam</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolivien</translation>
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
        <translation>Bouvetinsel</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botsuana</translation>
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
        <translation>Kokosinseln</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Zentralafrikanische Republik</translation>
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
        <translation>Elfenbeinküste</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Cookinseln</translation>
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
        <translation>China</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Kolumbien</translation>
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
        <translation>Weihnachtsinsel</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Zypern</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Tschechische Republik</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Deutschland</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Dschibuti</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Dänemark</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominica</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Dominikanische Republik</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algerien</translation>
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
        <translation>Ägypten</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Westsahara</translation>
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
        <translation>Äthiopien</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finnland</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fidschi</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Falklandinseln</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Mikronesien</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Färöer</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabun</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Vereinigtes Königreich</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>Golfstaaten</translation>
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
        <translation>Französisch-Guayana</translation>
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
        <translation>Äquatorialguinea</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Griechenland</translation>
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
        <translation>Heard und McDonaldinseln</translation>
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
        <translation>Britisches Territorium im Indischen Ozean</translation>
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
        <translation>Jamaika</translation>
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
        <translation>Kenia</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirgisistan</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Kambodscha</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Komoren</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>St. Kitts und Nevis</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Nordkorea</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Südkorea</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuwait</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Kaimaninseln</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kasachstan</translation>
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
        <translation>St. Lucia</translation>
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
        <translation>Marokko</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monaco</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldau</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagaskar</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Marshallinseln</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Mazedonien</translation>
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
        <translation>Mongolei</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Macau</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Nördliche Marianen</translation>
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
        <translation>Malediven</translation>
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
        <translation>Mosambik</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibia</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Neukaledonien</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Norfolkinsel</translation>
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
        <translation>Niederlande</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norwegen</translation>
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
        <translation>Neuseeland</translation>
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
        <translation>Französisch-Polynesien</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua-Neuguinea</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Philippinen</translation>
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
        <translation>St. Pierre und Miquelon</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Pitcairninseln</translation>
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
        <translation>Katar</translation>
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
        <translation>Russische Föderation</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Ruanda</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Saudi-Arabien</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Salomonen</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seychellen</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Sudan</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Schweden</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapur</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>St. Helena</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slowenien</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Svalbard und Jan Mayen</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slowakei</translation>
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
        <translation>São Tomé und Príncipe</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>Arabische Republik Syrien</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Swasiland</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Turks- und Caicosinseln</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Tschad</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Französische Süd- und Antarktisgebiete</translation>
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
        <translation>Tadschikistan</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Osttimor</translation>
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
        <translation>Türkei</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinidad und Tobago</translation>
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
        <translation>Tansania</translation>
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
        <translation>Vereinigte Staaten</translation>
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
        <translation>Vatikanstadt</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>St. Vincent und die Grenadinen</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Britische Jungferninseln</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>Amerikanische Jungferninseln</translation>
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
        <translation>Wallis und Futuna</translation>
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
        <translation>Südafrika</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Sambia</translation>
    </message>
    <message>
        <source>Zaire</source>
        <translation>Zaire</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Simbabwe</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <source>ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz</source>
        <translation>AÄBCDEFGHIJKLMNOÖPQRSTUÜVWXYZaäbcdefghijklmnoöpqrsßtuüvwxyz</translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Bitte klicken Sie auf den folgenden Link, um meiner &lt;app_name&gt;-Sitzung beizutreten</translation>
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
        <translation>Hier klicken zum Chatten</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Ferntastatur</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Sitzungsleiste</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrollmonitor</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilverwaltung</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Sprachkonferenz</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>Videokonferenz</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>Um an der Telefonkonferenz teilzunehmen, wählen Sie eine der folgenden Telefonnummern und geben Sie auf Aufforderung diesen Zugangscode ein:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>Weitere Einwahlnummern und mehr Informationen zum Telefonkonferenzdienst finden Sie unter </translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Sie wurden zu einer &lt;app_name&gt;-Sitzung eingeladen.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Thema: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Datum und Uhrzeit: &lt;day&gt;.&lt;month&gt;.&lt;year&gt; um &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Dauer: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>Klicken Sie auf den folgenden Link, um eine Kurzanleitung für Teilnehmer herunterzuladen:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>Mehr über &lt;app_name&gt; erfahren Sie unter &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Falls der obige Link nicht funktioniert, können Sie einer Sitzung auch so beitreten:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Öffnen Sie &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Geben Sie die Sitzungs-ID ein: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Geben Sie Ihren Namen ein</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Klicken Sie auf „Sitzung beitreten“</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Geben Sie das Sitzungspasswort ein: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Klicken Sie auf „Sitzung beitreten“&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Wählen Sie Ihr Land</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Anfrage zur Fernsteuerung</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Möchten Sie die Steuerung von Tastatur und Maus übergeben an</translation>
    </message>
    <message>
        <source>[participant_name]?</source>
        <translation>[participant_name]?</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Ja, Fernsteuerung übergeben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Um die Steuerung von Tastatur und Maus zurückzuerhalten, drücken Sie Strg+F12.</translation>
    </message>
</context>
<context>
    <name>RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <translation>Sie steuern einen Linux-Computer fern. Die Tastenkombinationen der Ferntastatur werden für Linux noch nicht unterstützt.[newline][newline]</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Esc</source>
        <translation>Strg+Umschalt+Esc</translation>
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
        <translation>n. v.</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Tastenkombinationen der Ferntastatur</translation>
    </message>
</context>
<context>
    <name>SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Sitzung starten</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Sitzung starten</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Kontoinhaber:</translation>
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
        <translation>Heute geplante Sitzungen</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Terminplaner</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Sitzungspasswort</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Telefonkonferenz-Informationen einfügen</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Erinnern</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>einmalig</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>täglich</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>wöchentlich</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Ungültige E-Mail-Adresse.</translation>
    </message>
    <message>
        <source>min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>Der Terminplaner konnte keine Verbindung herstellen.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Benutzername oder Passwort ist falsch.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Terminplaner</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
</context>
<context>
    <name>SchedulerPanel</name>
    <message>
        <source>Scheduler</source>
        <translation>Terminplaner</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>Montag Dienstag Mittwoch Donnerstag Freitag Samstag Sonntag</translation>
    </message>
    <message>
        <source>min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>täglich</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Sie haben die Höchstzahl geplanter Sitzungen erreicht.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Die Sitzung kann nicht geplant werden. Serverfehler.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Die Aktualisierung ist fehlgeschlagen, weil die Sitzung gelöscht wurde.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Die Sitzung kann nicht geplant werden. Diese Sitzung ist bereits geplant.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Die Aktualisierung ist fehlgeschlagen, weil die Sitzung gerade läuft.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Das Löschen ist fehlgeschlagen, weil die Sitzung gerade läuft.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Keine Kommunikation mit dem Server möglich.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Möchten Sie diese geplante Sitzung wirklich löschen?</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Sie wurden zu einer [app_name]-Sitzung eingeladen</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sitzungs-ID</translation>
    </message>
    <message>
        <source>(Find the complete conference information in the description field)</source>
        <translation>(Die vollständigen Konferenzinformationen finden Sie im Beschreibungsfeld)</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>Mit dem Terminplaner organisieren Sie eine bevorstehende oder wiederkehrende Sitzung und senden den Teilnehmern die Einzelheiten vorab.[newline][newline]Um eine Sitzung zu planen, klicken Sie auf [icon1], füllen Sie die nötigen Angaben aus und klicken Sie auf „Speichern“. Um Teilnehmer einzuladen, klicken Sie auf [icon2].[newline][newline]Um eine geplante Sitzung zu starten, doppelklicken Sie auf die Sitzung.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>Einladung senden/kopieren</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Email Invitation</source>
        <translation>Einladung per E-Mail</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Einladung kopieren</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Zum Kalender hinzufügen</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Terminplaner</translation>
    </message>
</context>
<context>
    <name>SessionDialogs</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Möchten Sie die Sitzung wirklich verlassen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>%1 asks to present. Do you want to hand the presenter role over?</source>
        <translation>%1 möchte präsentieren. Möchten Sie die Präsentatorrolle abgeben?</translation>
    </message>
</context>
<context>
    <name>SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Sitzung beendet</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Die Sitzung wurde beendet.</translation>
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
        <translation>Bitte geben Sie eine Sitzungs-ID ein.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Bitte geben Sie eine 9-stellige Sitzungs-ID ein.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
</context>
<context>
    <name>SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Teilnehmerliste</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Treten Sie meiner &lt;app_name&gt;-Sitzung bei</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Bitten Sie Ihre Gäste, die Anmeldeadresse zu öffnen und die 9-stellige Sitzungs-ID einzugeben, oder klicken Sie auf das folgende Symbol, um Teilnehmer einzuladen:[newline][icon1].[newline][newline]Um den Präsentator zu wechseln, öffnen Sie das Auswahlmenü und wählen Sie den neuen Präsentator. Um Fernsteuerung zu erlauben, öffnen Sie das Auswahlmenü und wählen Sie den Teilnehmer, der Ihre Tastatur und Maus steuern darf.[newline][newline]Mit der Sitzungssteuerleiste können Sie die Sitzung anhalten, aufzeichnen und sperren.[newline][newline]Über die Hauptmenüleiste erreichen Sie weitere Funktionen wie Whiteboard, Chat und Dateiübertragung.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Teilnehmerliste</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Kontoinhaber:</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Verbleibende Zeit bis zum Beitritt des ersten Teilnehmers.</translation>
    </message>
    <message>
        <source>Invite participants</source>
        <translation>Teilnehmer einladen</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Sitzungsinformationen per E-Mail senden</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Sitzungsinformationen kopieren</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Sitzungs-ID kopieren</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Diese Sitzung ist passwortgeschützt.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Bitte geben Sie das Sitzungspasswort ein.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sitzungs-ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Sitzung beitreten</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Vorgaben</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Bedienfeld im Vordergrund</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Hilfetipps anzeigen</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Verbindungsprotokoll erstellen</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] Version [version]</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>Features</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Vorgaben</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Präsentator</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Zuschauer</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] Version [version]</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Bildqualität</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Beste Geschwindigkeit</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Beste Qualität</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Bedienfeld im Vordergrund</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Sofortiger Bildschirmaufbau</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Hilfetipps anzeigen</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Verbindungsprotokoll erstellen</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Teilnehmerliste</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Zeiger</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Bildschirmfreigabe fortsetzen</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Bildschirmfreigabe anhalten</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Aufzeichnung beenden</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Aufzeichnung starten</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Sitzung entsperren</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Sitzung sperren</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Zoom einschalten</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Zoom ausschalten</translation>
    </message>
    <message>
        <source>Annotation Tool</source>
        <translation>Anmerkungswerkzeug</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Sie haben keine Berechtigung, eine Sitzung zu erstellen.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>Keine Verbindung zum &lt;app_name&gt;-Server möglich.</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>Die vorherige Sitzung ist noch verbunden.</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Sitzung wird beigetreten...</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Sitzung wird gestartet...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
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
        <translation>Kritisch</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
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
        <translation>Kein Proxy</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Automatisch erkennen</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Einen Proxyserver verwenden</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] Version [version]</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Vorgaben</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Bedienfeld im Vordergrund</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Hilfetipps anzeigen</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Verbindungsprotokoll erstellen</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>Protokollstufe</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Pausentext</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Speicherort für Aufzeichnungen</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Wählen Sie, wo aufgezeichnete Sitzungen gespeichert werden</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Proxy-Informationen</translation>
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
        <translation>Proxytyp</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>Unter dieser Adresse wurde kein Proxyserver gefunden</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Auf Updates prüfen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>SharingPreviewWidget</name>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrollmonitor</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>Dieses Passwort ist falsch.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Bitte prüfen Sie Ihr Passwort.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Die Sitzung konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Dieser Benutzername ist falsch.</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Sitzung starten</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Klicken Sie hier, wenn Sie Ihr Passwort vergessen haben.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Passwort vergessen?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ihr Name</translation>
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
        <translation>Um eine Sitzung zu starten, wählen Sie im Auswahlmenü die gewünschte Art von Sitzung und klicken Sie dann auf „Sitzung starten“.</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Sitzung starten</translation>
    </message>
</context>
<context>
    <name>StartSessionPanel</name>
    <message>
        <source>Start Session</source>
        <translation>Sitzung starten</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Sitzung starten</translation>
    </message>
    <message>
        <source>Set Session Password</source>
        <translation>Sitzungspasswort festlegen</translation>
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
        <translation>Sitzung starten</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Sitzung wird gestartet...</translation>
    </message>
</context>
<context>
    <name>StartSessionViewingDirectionWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Sitzung starten</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Blickrichtung</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Ansehen &amp;&amp; Steuern</translation>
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
        <translation>Um an der Telefonkonferenz teilzunehmen, wählen Sie die Nummer des Landes, in dem Sie sich befinden, und geben Sie den Zugangscode gefolgt von der Taste * ein.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>Um an der Telefonkonferenz teilzunehmen, wählen Sie die Nummer des Landes, in dem Sie sich befinden, und geben Sie den Zugangscode gefolgt von der Taste # ein.</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Sprachkonferenz beenden</translation>
    </message>
    <message>
        <source>Dial-in Number</source>
        <translation>Einwahlnummer</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Zugangscode</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Tastenbefehle</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Alle Teilnehmer stumm-/lautschalten</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Mich selbst stumm-/lautschalten</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Sprachkonferenz sperren/entsperren</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Sprachkonferenz</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Hier klicken für die Konferenzanleitung</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Schriftarten</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Präsentatorwechsel abbrechen</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Bedienfeld</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Sitzung starten</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Sitzung beitreten</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Terminplaner</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Profilverwaltung</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Kontoinformationen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Kontrollmonitor</translation>
    </message>
    <message>
        <source>Viewing window to front</source>
        <translation>Zuschauerfenster nach vorn</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Teilnehmerliste</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Sprachkonferenz</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>Videokonferenz</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Bildschirmfreigabe anhalten</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Sitzung sperren</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Sitzung beenden</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Sitzung verlassen</translation>
    </message>
    <message>
        <source>View only: %1</source>
        <translation>Nur ansehen: %1</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Präsentator wechseln</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Steuerung übergeben</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Deaktivieren (Strg+F12)</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«keine Zuschauer»</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Fernsteuerung von Tastatur und Maus deaktiviert.</translation>
    </message>
    <message>
        <source>%1
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>%1
hat die Fernsteuerung.
Drücken Sie Strg + F12, um die Steuerung von Tastatur und Maus zurückzuerhalten.</translation>
    </message>
    <message>
        <source>%1 is reconnecting.</source>
        <translation>%1 verbindet sich erneut.</translation>
    </message>
    <message>
        <source>%1 is joining a session.</source>
        <translation>%1 tritt einer Sitzung bei.</translation>
    </message>
    <message>
        <source>%1 is creating a session.</source>
        <translation>%1 erstellt eine Sitzung.</translation>
    </message>
    <message>
        <source>Password: %1</source>
        <translation>Passwort: %1</translation>
    </message>
    <message>
        <source>Session ID: %1 %2
Participants: %3</source>
        <translation>Sitzungs-ID: %1 %2
Teilnehmer: %3</translation>
    </message>
    <message>
        <source>Presenter Name: %1
Your Name: %2
Session ID: %3</source>
        <translation>Name des Präsentators: %1
Ihr Name: %2
Sitzungs-ID: %3</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by %1.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Fernsteuerung von Tastatur und Maus durch %1.
Drücken Sie Strg + F12, um die Steuerung von Tastatur und Maus zurückzuerhalten.</translation>
    </message>
    <message>
        <source>Switching presenter to %1.</source>
        <translation>Präsentator wird zu %1 gewechselt.</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Der Präsentator hat Ihnen den folgenden Link gesendet.
Möchten Sie diesen Link in Ihrem Browser öffnen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>WaitingDialogClass</name>
    <message>
        <source>Testing connection...</source>
        <translation>Verbindung wird getestet...</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Please wait.</source>
        <translation>Bitte warten.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Die Sitzung hat noch nicht begonnen.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Sie werden automatisch verbunden,
sobald der Organisator die Sitzung startet.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Informationen zur Telefonkonferenz</translation>
    </message>
    <message>
        <source>min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Thema:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Organisator:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Teilnehmer:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Beginn:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Zeitzone:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>Sitzungs-ID:</translation>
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
        <translation>Der Präsentator gibt im Moment nichts frei.</translation>
    </message>
</context>
<context>
    <name>session::view::FullScreenHeader</name>
    <message>
        <source>Actual size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>An Bildschirm anpassen</translation>
    </message>
    <message>
        <source>Show the presenter&apos;s screen pixel for pixel</source>
        <translation>Bildschirm des Präsentators Pixel für Pixel zeigen</translation>
    </message>
    <message>
        <source>Fit the presenter&apos;s screen to your screen</source>
        <translation>Bildschirm des Präsentators an Ihren Bildschirm anpassen</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>Vollbild beenden</translation>
    </message>
</context>
<context>
    <name>session::view::ViewerDlg</name>
    <message>
        <source>Nevaro - Presenter&apos;s screen</source>
        <translation>Nevaro – Bildschirm des Präsentators</translation>
    </message>
    <message>
        <source>Presenter&apos;s screen</source>
        <translation>Bildschirm des Präsentators</translation>
    </message>
    <message>
        <source>The presenter has paused the screen sharing.</source>
        <translation>Der Präsentator hat die Bildschirmfreigabe angehalten.</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Send files to the presenter...</source>
        <translation>Dateien an den Präsentator senden...</translation>
    </message>
    <message>
        <source>Show the session panel</source>
        <translation>Sitzungsbedienfeld zeigen</translation>
    </message>
    <message>
        <source>The connection with the server has been lost.
Trying to restore it.</source>
        <translation>Die Verbindung zum Server wurde unterbrochen.
Sie wird wiederhergestellt.</translation>
    </message>
</context>
<context>
    <name>session::view::file::FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Um Dateien an Teilnehmer zu übertragen, klicken Sie auf „Hinzufügen“, wählen Sie die zu übertragenden Dateien und die Empfänger und klicken Sie dann auf „Senden“.[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Dateien auswählen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>session::view::selector::SingleWindowSelector</name>
    <message>
        <source>Stop Sharing</source>
        <translation>Freigabe beenden</translation>
    </message>
    <message>
        <source>Share My Screen</source>
        <translation>Meinen Bildschirm freigeben</translation>
    </message>
</context>
<context>
    <name>video::ApplicationVideo</name>
    <message>
        <source>Processing...</source>
        <translation>Wird bearbeitet...</translation>
    </message>
    <message>
        <source>The connection was refused by the peer. Make sure the fortune server is running, and check that the host name and port settings are correct.</source>
        <translation>Die Verbindung wurde von der Gegenstelle abgelehnt. Stellen Sie sicher, dass der Server läuft, und prüfen Sie, ob Hostname und Porteinstellungen stimmen.</translation>
    </message>
    <message>
        <source>The following error occurred: %1.</source>
        <translation>Der folgende Fehler ist aufgetreten: %1.</translation>
    </message>
</context>
</TS>
