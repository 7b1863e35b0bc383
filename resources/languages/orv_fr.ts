<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AccountInformationPanel</name>
    <message>
        <source>Account Information</source>
        <translation>Informations du compte</translation>
    </message>
</context>
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>Account Information</source>
        <translation>Informations du compte</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Mot de passe oublié&#xa0;?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Mémoriser le nom et le mot de passe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Nom d&apos;utilisateur ou mot de passe incorrect.</translation>
    </message>
    <message>
        <source>Enter the username and password of your [app_name] account to start sessions with your own profiles.[newline][newline]To join a session, you do not need an account.</source>
        <translation>Saisissez le nom d&apos;utilisateur et le mot de passe de votre compte [app_name] pour démarrer des sessions avec vos propres profils.[newline][newline]Pour rejoindre une session, aucun compte n&apos;est nécessaire.</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Fermeture...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWindowWidget</name>
    <message>
        <source>With the application sharing feature, you can select an application that is shown to your participants.[newline][newline]Simply select a specific application window via the drop-down-menu.[newline][newline]The preview window will show exactly what your participants will see.[newline][newline]</source>
        <translation>Le partage d&apos;application vous permet de choisir une application à montrer à vos participants.[newline][newline]Il suffit de sélectionner une fenêtre d&apos;application dans le menu déroulant.[newline][newline]La fenêtre d&apos;aperçu montre exactement ce que verront vos participants.[newline][newline]</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window or your screen above.</source>
        <translation>Rien n&apos;est partagé. Choisissez une fenêtre ou votre écran ci-dessus.</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window above.</source>
        <translation>Rien n&apos;est partagé. Choisissez une fenêtre ci-dessus.</translation>
    </message>
</context>
<context>
    <name>AudioFAQDialog</name>
    <message>
        <source>Unable to connect to the Nevaro Audio Server.</source>
        <translation>Impossible de se connecter au serveur audio Nevaro.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Essayez de rejoindre à nouveau la conférence audio en cliquant sur «&#xa0;Réessayer&#xa0;».</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Si le problème persiste, consultez notre </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>page FAQ</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> pour en savoir plus sur la conférence audio, ou contactez notre équipe d&apos;assistance.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Conférence audio Nevaro</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice Conferencing</source>
        <translation>Conférence audio</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Volume du micro</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Volume des haut-parleurs</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Qualité audio</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Terminer la conférence</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Micros</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Haut-parleurs</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Aucun micro activé</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Aucun haut-parleur activé</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Conférence audio</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>La ressource audio
 n&apos;est pas disponible pour le moment.</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>Pour rejoindre une conférence audio, vérifiez que votre ordinateur dispose de haut-parleurs.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>Pour démarrer une conférence audio, vérifiez que votre ordinateur dispose de haut-parleurs et d&apos;un micro.</translation>
    </message>
    <message>
        <source>Select conference mode:</source>
        <translation>Mode de conférence&#xa0;:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Micro et haut-parleurs</translation>
    </message>
    <message>
        <source> (VoIP)</source>
        <translation> (VoIP)</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Conférence audio</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Rejoindre la conférence</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Démarrer la conférence</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>La ressource audio choisie
 n&apos;est pas disponible pour le moment.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>La ressource audio
 n&apos;est pas disponible pour le moment.</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Problème audio&#xa0;:
 aucun micro ni haut-parleur détecté.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Problème audio&#xa0;:
 aucun haut-parleur détecté.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Sensibilité du micro</translation>
    </message>
    <message>
        <source>Positive sensitivity values allow you to speak softer into the microphone although background noises are more likely to be heard.

Negative sensitivity values will filter out background noises but may also require you to speak louder.</source>
        <translation>Avec une sensibilité positive, vous pouvez parler moins fort dans le micro, mais les bruits de fond risquent davantage d&apos;être entendus.

Une sensibilité négative filtre les bruits de fond, mais vous devrez peut-être parler plus fort.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Suppression de l&apos;écho</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Enregistrer par défaut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Paramètres audio avancés</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>La ressource audio
 n&apos;est pas disponible pour le moment.</translation>
    </message>
</context>
<context>
    <name>AutoUpdate</name>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Une nouvelle version est disponible&#xa0;! Elle contient d&apos;importantes nouveautés qui exigent une mise à jour.
[app_name] se fermera si vous annulez la mise à jour.</translation>
    </message>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Une nouvelle version est disponible&#xa0;!
Voulez-vous mettre à jour maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Aucune nouvelle version disponible.</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Demande de changement de présentateur</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>On vous demande de devenir présentateur 
et d&apos;autoriser le contrôle à distance. Acceptez-vous&#xa0;?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>On vous demande de devenir présentateur.
Acceptez-vous&#xa0;?</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Avant d&apos;accepter en cliquant sur «&#xa0;Oui&#xa0;», fermez toutes les fenêtres confidentielles.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Écran de contrôle</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Chat de groupe</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>À&#xa0;:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Not sent: the connection with the server is lost. Trying to restore it.</source>
        <translation>Non envoyé&#xa0;: la connexion au serveur a été perdue. Tentative de rétablissement.</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>Test de la connexion...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Traitement...</translation>
    </message>
</context>
<context>
    <name>CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Logo de l&apos;entreprise</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>SESSION EN PAUSE</translation>
    </message>
</context>
<context>
    <name>ConnectionFailureNotificationDialog</name>
    <message>
        <source>No Proxy</source>
        <translation>Aucun proxy</translation>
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
        <translation>[app_name] n&apos;a pas pu se connecter. Vérifiez que vous êtes connecté à Internet.
&lt;br&gt;&lt;br&gt;
Si vous utilisez un pare-feu personnel sur votre ordinateur, vérifiez que [app_name] y est autorisé à se connecter à Internet.
&lt;br&gt;&lt;br&gt;
Pour savoir comment autoriser [app_name] dans votre pare-feu personnel, consultez le site suivant&#xa0;:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Si vous n&apos;avez pas de pare-feu personnel, vous travaillez probablement sur un réseau d&apos;entreprise et [app_name] n&apos;a pas pu détecter automatiquement la configuration du proxy. Dans ce cas, saisissez les informations du proxy manuellement.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Si vous ne connaissez pas les informations du proxy de votre réseau d&apos;entreprise, contactez votre administrateur système ou votre service informatique.
&lt;br/&gt;&lt;br/&gt;
Si la connexion échoue toujours, cherchez une solution dans la rubrique Assistance de notre site ou contactez l&apos;équipe d&apos;assistance [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Cette option a échoué. Essayez-en une autre.</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Détecter automatiquement les paramètres</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Utiliser un script de configuration automatique</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Utiliser un serveur proxy</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Adresse du proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port du proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Type de proxy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Barre de contrôle</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Saisissez votre nom.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Les informations de la conférence audio seront fermées pour vous et pour tous les participants. Vous pourrez les rouvrir à tout moment. Voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Conférence audio Nevaro</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Voulez-vous vraiment terminer la conférence audio pour tous les participants&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Conférence audio Nevaro</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Transfert de fichiers</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Toujours appliquer aux fichiers de cet utilisateur</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 veut transférer %2 fichier(s) sur votre ordinateur.
Taille totale des fichiers&#xa0;: %3</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Dossier sélectionné.</translation>
    </message>
    <message>
        <source>The files cannot be saved in &quot;%1&quot;.
Please choose another folder.</source>
        <translation>Impossible d&apos;enregistrer les fichiers dans «&#xa0;%1&#xa0;».
Choisissez un autre dossier.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> Des fichiers portant le même nom existent déjà à cet emplacement. Voulez-vous les remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Envoi du fichier&#xa0;: %1  %2%
Progression totale&#xa0;: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Réception du fichier&#xa0;: %1 %2%
Progression totale&#xa0;: %3%</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 a refusé les fichiers.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Envoi des fichiers annulé.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Envoi des fichiers terminé.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Réception des fichiers annulée.</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Réception des fichiers terminée.</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>Free Hand</source>
        <translation>Main levée</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Rectangle plein</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Ellipse pleine</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Flèche droite</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Flèche gauche</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Flèche droite pleine</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Flèche gauche pleine</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Pointeur laser</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tableau blanc</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Tous les utilisateurs</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>Impossible d&apos;enregistrer l&apos;image sous %1.</translation>
    </message>
    <message>
        <source>View only: </source>
        <translation>Affichage seul&#xa0;: </translation>
    </message>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Le tableau blanc vous permet de dessiner sur votre écran.[newline][newline]Cliquez avec le bouton droit n&apos;importe où sur l&apos;écran pour revenir au pointeur normal.[newline][newline]Vous pouvez aussi autoriser d&apos;autres participants à utiliser le tableau blanc.[newline][newline]</translation>
    </message>
</context>
<context>
    <name>IBalloonTooltip</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Afficher cette bulle d&apos;aide.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>En attente du présentateur...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Connexion à la session...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Rejoindre la session</translation>
    </message>
</context>
<context>
    <name>JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Rejoindre la session</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Pour rejoindre une session, demandez à l&apos;organisateur l&apos;ID de session à 9 chiffres et saisissez-le ici.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Rejoindre la session</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID de session</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Votre nom</translation>
    </message>
</context>
<context>
    <name>JoinVoiceConferenceDialog</name>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Vous êtes invité à une conférence audio. Avant de la rejoindre, réglez votre micro et vos haut-parleurs dans les menus déroulants ci-dessous. </translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Volume du micro</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Volume des haut-parleurs</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Micros</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Haut-parleurs</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Conférence audio Nevaro</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>La ressource audio
 n&apos;est pas disponible pour le moment.</translation>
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
        <translation>Voulez-vous vraiment quitter la session&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Voulez-vous vraiment terminer la session&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>ORVInfoDialog</name>
    <message>
        <source>&lt;b&gt;[app_name]&lt;/b&gt; online meetings</source>
        <translation>Réunions en ligne &lt;b&gt;[app_name]&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ORVTray</name>
    <message>
        <source>Connection with the server has been lost. Trying to restore it.</source>
        <translation>La connexion au serveur a été perdue. Tentative de rétablissement.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>La session expire
dans une minute.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>La session expire
dans 5 minutes.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>La session expire
dans 10 minutes.</translation>
    </message>
    <message>
        <source>The connection with the server has been restored.</source>
        <translation>La connexion au serveur a été rétablie.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>L&apos;organisateur quitte la session</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Vous êtes l&apos;organisateur de la session. En la quittant, vous pouvez la terminer pour tous les participants ou confier le rôle d&apos;organisateur à quelqu&apos;un d&apos;autre.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Que voulez-vous faire&#xa0;?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Revenir à la session.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Terminer la session pour tous.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Confier le rôle d&apos;organisateur à</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (présentateur)</translation>
    </message>
</context>
<context>
    <name>Orv</name>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Échec de l&apos;authentification proxy&#xa0;: nom d&apos;utilisateur ou mot de passe incorrect.</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Échec de l&apos;authentification (nom d&apos;utilisateur ou mot de passe incorrect).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Compte désactivé.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Le nombre maximal de sessions simultanées est atteint.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>L&apos;ID de session n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Le nom utilisé est trop long.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Version de protocole non prise en charge. Utilisez la dernière version.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>La session n&apos;a pas encore commencé.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Le nombre maximal de participants est atteint.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>La session a été verrouillée.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <translation>&lt;app_name&gt; ne parvient pas à se reconnecter à la session. Vérifiez que vous êtes connecté à Internet et rejoignez de nouveau la session.</translation>
    </message>
    <message>
        <source>The server could not understand the request. Please try again.</source>
        <translation>Le serveur n&apos;a pas compris la requête. Réessayez.</translation>
    </message>
    <message>
        <source>Invalid session ID. Please check the session ID and try again.</source>
        <translation>ID de session non valide. Vérifiez l&apos;ID de session et réessayez.</translation>
    </message>
    <message>
        <source>No session can be started right now. Please try again later.</source>
        <translation>Aucune session ne peut être démarrée pour le moment. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>The session has already started.</source>
        <translation>La session a déjà commencé.</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Cette session est enregistrée</translation>
    </message>
    <message>
        <source>%1 is recording the session</source>
        <translation>%1 enregistre la session</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Contrôle à distance du clavier et de la souris désactivé.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Le participant a rejoint la session.</translation>
    </message>
    <message>
        <source>%1
has joined the session.</source>
        <translation>%1
a rejoint la session.</translation>
    </message>
    <message>
        <source>%1
has left the session.</source>
        <translation>%1
a quitté la session.</translation>
    </message>
    <message>
        <source>%1
is now the presenter</source>
        <translation>%1
est maintenant présentateur</translation>
    </message>
    <message>
        <source>%1
is the presenter</source>
        <translation>%1
est présentateur</translation>
    </message>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Vous êtes le nouvel organisateur de la session.</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organisateur</translation>
    </message>
    <message>
        <source>Switching presenter...</source>
        <translation>Changement de présentateur...</translation>
    </message>
    <message>
        <source>%1 refused to become the presenter.</source>
        <translation>%1 a refusé de devenir présentateur.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Démarrage de la session...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Connexion à la session...</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Impossible de démarrer la session.</translation>
    </message>
    <message>
        <source>Unable to connect to the %1 server.</source>
        <translation>Impossible de se connecter au serveur %1.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Impossible de rejoindre la session.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Impossible de rejoindre la session.
Impossible de communiquer avec le serveur.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Session terminée.
Le présentateur vous a déconnecté.</translation>
    </message>
    <message>
        <source>Session reconnect failed.</source>
        <translation>Échec de la reconnexion à la session.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Envoyer des fichiers</translation>
    </message>
    <message>
        <source>The session has expired.</source>
        <translation>La session a expiré.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Impossible de se connecter au serveur audio.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>La ressource audio
 n&apos;est pas disponible pour le moment.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Connexion au serveur audio ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>Le serveur audio a été arrêté&#xa0;!</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Détection de la connexion...</translation>
    </message>
    <message>
        <source>Waiting up to one minute for the return.</source>
        <translation>Attente du retour pendant une minute au plus.</translation>
    </message>
    <message>
        <source>Waiting up to %1 minutes for the return.</source>
        <translation>Attente du retour pendant %1 minutes au plus.</translation>
    </message>
    <message>
        <source>The presenter %1
has lost the connection.</source>
        <translation>Le présentateur %1
a perdu la connexion.</translation>
    </message>
    <message>
        <source>The presenter has lost the connection.
This picture is the last one received.</source>
        <translation>Le présentateur a perdu la connexion.
Cette image est la dernière reçue.</translation>
    </message>
    <message>
        <source>%1
has lost the connection.</source>
        <translation>%1
a perdu la connexion.</translation>
    </message>
    <message>
        <source>%1
is connected again.</source>
        <translation>%1
est de nouveau connecté.</translation>
    </message>
    <message>
        <source>The presenter has left the session.
This picture is the last one received.</source>
        <translation>Le présentateur a quitté la session.
Cette image est la dernière reçue.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Le participant a refusé de vous donner le contrôle à distance.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Le participant a refusé de devenir présentateur.</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Vous contrôlez à distance le clavier et la souris.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Le contrôle à distance du clavier et de la souris a été désactivé.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Le contrôle à distance du clavier et de la souris a été refusé.</translation>
    </message>
    <message>
        <source>%1 did not hand the presenter role over.</source>
        <translation>%1 n&apos;a pas cédé le rôle de présentateur.</translation>
    </message>
    <message>
        <source>You are the presenter now. The others see nothing yet:
choose what to share in the Back Monitor.</source>
        <translation>Vous êtes maintenant le présentateur. Les autres ne voient encore rien&#xa0;:
choisissez ce que vous partagez dans l&apos;Écran de contrôle.</translation>
    </message>
    <message>
        <source>no X display is set.</source>
        <translation>aucun affichage X n&apos;est défini.</translation>
    </message>
    <message>
        <source>the X display %1 cannot be reached.</source>
        <translation>l&apos;affichage X %1 est inaccessible.</translation>
    </message>
    <message>
        <source>this is a Wayland desktop, whose screen the program cannot capture.</source>
        <translation>il s&apos;agit d&apos;un bureau Wayland, dont le programme ne peut pas capturer l&apos;écran.</translation>
    </message>
    <message>
        <source>the program runs on the %1 platform, not on X11.</source>
        <translation>le programme s&apos;exécute sur la plateforme %1, et non sur X11.</translation>
    </message>
    <message>
        <source>the X display lacks the %1 extension.</source>
        <translation>il manque à l&apos;affichage X l&apos;extension %1.</translation>
    </message>
    <message>
        <source>the X display&apos;s pixel format (%1) is not supported.</source>
        <translation>le format de pixel de l&apos;affichage X (%1) n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>The session&apos;s rules for which windows may be shared are invalid.
Nothing has been shared, and the session ends.</source>
        <translation>Les règles de la session qui indiquent les fenêtres pouvant être partagées ne sont pas valides.
Rien n&apos;a été partagé et la session se termine.</translation>
    </message>
    <message>
        <source>Your screen cannot be shared: %1
The session ends.</source>
        <translation>Votre écran ne peut pas être partagé&#xa0;: %1
La session se termine.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>La session est terminée.</translation>
    </message>
    <message>
        <source>The participant has left the session.</source>
        <translation>Le participant a quitté la session.</translation>
    </message>
</context>
<context>
    <name>PanelTitle</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>Replier</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>Déplier</translation>
    </message>
</context>
<context>
    <name>ParticipantListWidget</name>
    <message>
        <source>Unmute</source>
        <translation>Réactiver le son</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Forcer la coupure du son </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Couper le son de tous sauf moi</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Envoyer un lien</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Changer de couleur</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Aucune émoticône</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Je suis d&apos;accord</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Je ne suis pas d&apos;accord</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Plus vite, s&apos;il vous plaît</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Plus lentement, s&apos;il vous plaît</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Je suis satisfait</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Je ne suis pas satisfait</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>J&apos;ai une question</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>J&apos;aimerais dire quelque chose</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Son actif</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Son coupé</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Parle</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Son coupé d&apos;office</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Saisissez le nouveau nom</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Voulez-vous vraiment déconnecter 
 &lt;participant&gt;&#xa0;?</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Présentateur</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Contrôle</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Changement de présentateur...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerPanel</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Le profil a été enregistré.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Le profil a été supprimé.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Impossible d&apos;enregistrer le profil.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Impossible de supprimer le profil du serveur.</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>Show</source>
        <translation>Montrer</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Voir</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Voir et contrôler</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Choisir au démarrage</translation>
    </message>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] se prête à de nombreux usages. Le gestionnaire de profils vous permet de personnaliser [app_name] et de prédéfinir un profil pour chacun de vos usages.[newline][newline]Pour chaque profil, vous pouvez définir les fonctions disponibles pendant la session et régler des préférences comme la qualité d&apos;écran et la sélection des applications.[newline][newline]Pour créer un profil, cliquez sur [icon1], choisissez les préférences et fonctions de la session, puis cliquez sur Enregistrer.</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Gestionnaire de profils</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Nom du profil</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Qualité d&apos;image</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Vitesse maximale</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Qualité maximale</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Sélection des applications</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Présentateur</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Spectateur</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Sens d&apos;affichage initial</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Voulez-vous vraiment supprimer le profil&#xa0;: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Nouvelles applications</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Barre des tâches et système</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Fond d&apos;écran</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Affichage immédiat de l&apos;écran</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Définir un mot de passe</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Enregistrer automatiquement</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transfert de fichiers</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tableau blanc</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Liste des participants</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Pointeur</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Ce proxy exige une authentification</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Votre proxy ou votre accès Internet est protégé par mot de passe.

Saisissez le nom et le mot de passe avec lesquels vous vous connectez à Internet ou à votre ordinateur.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Utilisateur du proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Mot de passe du proxy</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domaine</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Nom d&apos;utilisateur ou mot de passe incorrect.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>À&#xa0;:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>Le champ «&#xa0;[lbl_title]&#xa0;» est vide.[n][app_name] utilisera votre nom de connexion au système.</translation>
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
        <translation>Andorre</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Émirats arabes unis</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afghanistan</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Antigua-et-Barbuda</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Anguilla</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albanie</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Arménie</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Antilles néerlandaises</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antarctique</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentine</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Samoa américaines</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Autriche</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australie</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbaïdjan</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnie-Herzégovine</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbade</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladesh</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgique</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>Burkina Faso</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgarie</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bahreïn</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>Burundi</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>Bénin</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>Bermudes</translation>
    </message>
    <message>
        <source>Brunei Darussalam</source>
        <translation>Brunei</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolivie</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brésil</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Bahamas</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Bhoutan</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>Île Bouvet</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Biélorussie</translation>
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
        <translation>Îles Cocos</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>République centrafricaine</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Congo</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Suisse</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Côte d’Ivoire</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Îles Cook</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chili</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Cameroun</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Chine</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Colombie</translation>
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
        <translation>Cap-Vert</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Île Christmas</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Chypre</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Tchéquie</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Allemagne</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Djibouti</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Danemark</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominique</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>République dominicaine</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algérie</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Équateur</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estonie</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Égypte</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Sahara occidental</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Érythrée</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Espagne</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Éthiopie</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlande</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fidji</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Îles Malouines</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Micronésie</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Îles Féroé</translation>
    </message>
    <message>
        <source>France</source>
        <translation>France</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Royaume-Uni</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>Pays du CCG</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Grenade</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Géorgie</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Guyane française</translation>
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
        <translation>Groenland</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambie</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Guinée</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>Guadeloupe</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Guinée équatoriale</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grèce</translation>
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
        <translation>Guinée-Bissau</translation>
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
        <translation>Îles Heard-et-MacDonald</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Croatie</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haïti</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Hongrie</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonésie</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irlande</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israël</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Inde</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Territoire britannique de l’océan Indien</translation>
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
        <translation>Islande</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italie</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaïque</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordanie</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japon</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenya</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirghizstan</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Cambodge</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Comores</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Saint-Christophe-et-Niévès</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Corée du Nord</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Corée du Sud</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Koweït</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Îles Caïmans</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazakhstan</translation>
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
        <translation>Sainte-Lucie</translation>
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
        <translation>Lituanie</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxembourg</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Lettonie</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libye</translation>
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
        <translation>Moldavie</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagascar</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Îles Marshall</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Macédoine du Nord</translation>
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
        <translation>Mongolie</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Macao</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Îles Mariannes du Nord</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinique</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauritanie</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Montserrat</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Malte</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Maurice</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Maldives</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malawi</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexique</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malaisie</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mozambique</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibie</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Nouvelle-Calédonie</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Île Norfolk</translation>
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
        <translation>Pays-Bas</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norvège</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>Népal</translation>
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
        <translation>Nouvelle-Zélande</translation>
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
        <translation>Pérou</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Polynésie française</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papouasie-Nouvelle-Guinée</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Philippines</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistan</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Pologne</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Saint-Pierre-et-Miquelon</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Îles Pitcairn</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Porto Rico</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Palaos</translation>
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
        <translation>La Réunion</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Roumanie</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Russie</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Rwanda</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Arabie saoudite</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Îles Salomon</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seychelles</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Soudan</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Suède</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapour</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Sainte-Hélène</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovénie</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Svalbard et Jan Mayen</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovaquie</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>Sierra Leone</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>Saint-Marin</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Sénégal</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somalie</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Suriname</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>Sao Tomé-et-Principe</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>Salvador</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>Syrie</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Eswatini</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Îles Turques-et-Caïques</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Tchad</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Terres australes françaises</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thaïlande</translation>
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
        <translation>Timor oriental</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkménistan</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunisie</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turquie</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinité-et-Tobago</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taïwan</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzanie</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ukraine</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Ouganda</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>États-Unis</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Ouzbékistan</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>État de la Cité du Vatican</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>Saint-Vincent-et-les Grenadines</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Îles Vierges britanniques</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>Îles Vierges des États-Unis</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Viêt Nam</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Wallis and Futuna Islands</source>
        <translation>Wallis-et-Futuna</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>Samoa</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Yémen</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>Mayotte</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Afrique du Sud</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Zambie</translation>
    </message>
    <message>
        <source>Zaire</source>
        <translation>Zaïre</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Zimbabwe</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transfert de fichiers</translation>
    </message>
    <message>
        <source>ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz</source>
        <translation>AÀÂBCÇDEÉÈÊËFGHIÎÏJKLMNOÔŒPQRSTUÙÛÜVWXYŸZaàâbcçdeéèêëfghiîïjklmnoôœpqrstuùûüvwxyÿz</translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Cliquez sur le lien ci-dessous pour rejoindre ma session &lt;app_name&gt;</translation>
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
        <translation>Cliquez ici pour discuter</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Clavier distant</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Barre de session</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Écran de contrôle</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Gestionnaire de profils</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Conférence audio</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>Visioconférence</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>Pour rejoindre la conférence téléphonique, composez l&apos;un des numéros ci-dessous et saisissez le code d&apos;accès suivant lorsqu&apos;il vous est demandé&#xa0;:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>D&apos;autres numéros d&apos;accès et plus d&apos;informations sur le service de conférence audio sont disponibles sur </translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Vous êtes invité à une session &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Sujet&#xa0;: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Date et heure&#xa0;: &lt;day&gt;/&lt;month&gt;/&lt;year&gt; à &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Durée&#xa0;: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>Cliquez sur le lien suivant pour télécharger un guide rapide pour les participants&#xa0;:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>Pour en savoir plus sur &lt;app_name&gt;&#xa0;: &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Si le lien ci-dessus ne fonctionne pas, vous pouvez aussi rejoindre la session ainsi&#xa0;:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Allez sur &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Saisissez l&apos;ID de session&#xa0;: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Saisissez votre nom</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Cliquez sur «&#xa0;Rejoindre la session&#xa0;»</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Saisissez le mot de passe de la session&#xa0;: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Cliquez sur «&#xa0;Rejoindre la session&#xa0;»&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Choisissez votre pays</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Demande de contrôle à distance</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Voulez-vous donner le contrôle du clavier et de la souris à</translation>
    </message>
    <message>
        <source>[participant_name]?</source>
        <translation>[participant_name]&#xa0;?</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Oui, donner le contrôle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Pour reprendre le contrôle du clavier et de la souris, appuyez sur Ctrl+F12.</translation>
    </message>
</context>
<context>
    <name>RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <translation>Vous contrôlez à distance un ordinateur Linux. Les combinaisons de touches du clavier distant ne sont pas encore prises en charge sous Linux.[newline][newline]</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Esc</source>
        <translation>Ctrl+Maj+Échap</translation>
    </message>
    <message>
        <source>Alt+Esc</source>
        <translation>Alt+Échap</translation>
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
        <translation>Combinaisons du clavier distant</translation>
    </message>
</context>
<context>
    <name>SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Démarrer</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Titulaire du compte&#xa0;:</translation>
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
        <translation>Sessions planifiées aujourd&apos;hui</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Planificateur</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Sujet</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Périodicité</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Inclure les infos d&apos;appel</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Me rappeler</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>une fois</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>tous les jours</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>toutes les semaines</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Adresse e-mail non valide.</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>heure</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>Le planificateur n&apos;a pas pu établir de connexion.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Nom d&apos;utilisateur ou mot de passe incorrect.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Planificateur</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
</context>
<context>
    <name>SchedulerPanel</name>
    <message>
        <source>Scheduler</source>
        <translation>Planificateur</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>Lundi Mardi Mercredi Jeudi Vendredi Samedi Dimanche</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>heure</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>tous les jours</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Vous avez atteint la limite de sessions planifiées.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Impossible de planifier la session. Erreur du serveur.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Échec de la mise à jour&#xa0;: la session a été supprimée.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Impossible de planifier la session. Elle est déjà planifiée.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Échec de la mise à jour&#xa0;: la session est en cours.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Échec de la suppression&#xa0;: la session est en cours.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Impossible de communiquer avec le serveur.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Voulez-vous vraiment supprimer cette session planifiée&#xa0;?</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Vous êtes invité à une session [app_name]</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID de session</translation>
    </message>
    <message>
        <source>(Find the complete conference information in the description field)</source>
        <translation>(Toutes les informations de la conférence figurent dans le champ de description)</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>Le planificateur vous permet d&apos;organiser une session à venir ou périodique et d&apos;en envoyer les détails aux participants à l&apos;avance.[newline][newline]Pour planifier une session, cliquez sur [icon1], remplissez les informations requises et cliquez sur Enregistrer. Pour inviter des participants, cliquez sur [icon2].[newline][newline]Pour démarrer une session planifiée, double-cliquez dessus.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>Envoyer/copier l&apos;invitation</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Email Invitation</source>
        <translation>Inviter par e-mail</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Copier l&apos;invitation</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Ajouter au calendrier</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planificateur</translation>
    </message>
</context>
<context>
    <name>SessionDialogs</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Voulez-vous vraiment quitter la session&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>%1 asks to present. Do you want to hand the presenter role over?</source>
        <translation>%1 demande à présenter. Voulez-vous céder le rôle de présentateur ?</translation>
    </message>
</context>
<context>
    <name>SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Session terminée</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>La session est terminée.</translation>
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
        <translation>Saisissez un ID de session.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Saisissez un ID de session à 9 chiffres.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
</context>
<context>
    <name>SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Liste des participants</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Rejoignez ma session &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Demandez à vos invités d&apos;ouvrir l&apos;adresse de connexion et de saisir l&apos;ID de session à 9 chiffres, ou cliquez sur l&apos;icône suivante pour inviter des participants&#xa0;:[newline][icon1].[newline][newline]Pour changer de présentateur, ouvrez le menu déroulant et choisissez le nouveau présentateur. Pour autoriser le contrôle à distance, ouvrez le menu déroulant et choisissez le participant qui pourra contrôler votre clavier et votre souris.[newline][newline]La barre de contrôle de la session permet de mettre en pause, d&apos;enregistrer et de verrouiller la session.[newline][newline]La barre de menu principale donne accès à d&apos;autres fonctions&#xa0;: tableau blanc, chat et transfert de fichiers.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Liste des participants</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Titulaire du compte&#xa0;:</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Temps restant pour l&apos;arrivée du premier participant.</translation>
    </message>
    <message>
        <source>Invite participants</source>
        <translation>Inviter des participants</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Envoyer les infos de session par e-mail</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Copier les infos de session</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Copier l&apos;ID de session</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Cette session est protégée par mot de passe.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Saisissez le mot de passe de la session.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID de session</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Rejoindre la session</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panneau au premier plan</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Afficher les bulles d&apos;aide</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Créer un journal de connexion</translation>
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
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Présentateur</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Spectateur</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] version [version]</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Qualité d&apos;image</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Vitesse maximale</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Qualité maximale</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panneau au premier plan</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Affichage immédiat de l&apos;écran</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Afficher les bulles d&apos;aide</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Créer un journal de connexion</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transfert de fichiers</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tableau blanc</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Liste des participants</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Pointeur</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Reprendre le partage</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Suspendre le partage</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Déverrouiller la session</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Verrouiller la session</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Activer le zoom</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Désactiver le zoom</translation>
    </message>
    <message>
        <source>Annotation Tool</source>
        <translation>Outil d&apos;annotation</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Vous n&apos;êtes pas autorisé à créer une session.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>Impossible de se connecter au serveur &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>La session précédente est encore connectée.</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Connexion à la session...</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Démarrage de la session...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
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
        <translation>Critique</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Alerte</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Develop</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Aucun proxy</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Détection automatique</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Utiliser un serveur proxy</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] version [version]</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panneau au premier plan</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Afficher les bulles d&apos;aide</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Créer un journal de connexion</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Texte de pause</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Dossier des enregistrements</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Choisissez où enregistrer les sessions</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Informations du proxy</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Adresse du proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port du proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Type de proxy</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>Aucun serveur proxy trouvé à cette adresse</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>SharingPreviewWidget</name>
    <message>
        <source>Back Monitor</source>
        <translation>Écran de contrôle</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>Ce mot de passe est incorrect.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Vérifiez votre mot de passe.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Impossible de démarrer la session.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Ce nom d&apos;utilisateur est incorrect.</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Démarrer la session</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Cliquez ici si vous avez oublié votre mot de passe.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Mot de passe oublié&#xa0;?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Votre nom</translation>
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
        <translation>Pour démarrer une session, choisissez le type de session dans le menu déroulant, puis cliquez sur «&#xa0;Démarrer&#xa0;».</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Démarrer la session</translation>
    </message>
</context>
<context>
    <name>StartSessionPanel</name>
    <message>
        <source>Start Session</source>
        <translation>Démarrer la session</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Démarrer la session</translation>
    </message>
    <message>
        <source>Set Session Password</source>
        <translation>Définir le mot de passe</translation>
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
        <translation>Démarrer la session</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Démarrage de la session...</translation>
    </message>
</context>
<context>
    <name>StartSessionViewingDirectionWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Démarrer la session</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Sens d&apos;affichage</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Montrer</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Voir</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Voir et contrôler</translation>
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
        <translation>Pour rejoindre la conférence téléphonique, composez le numéro de votre pays et saisissez le code d&apos;accès suivi de la touche *.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>Pour rejoindre la conférence téléphonique, composez le numéro de votre pays et saisissez le code d&apos;accès suivi de la touche #.</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Terminer la conférence</translation>
    </message>
    <message>
        <source>Dial-in Number</source>
        <translation>Numéro d&apos;accès</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Code d&apos;accès</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Touches de fonction</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Couper/rétablir le son de tous</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Couper/rétablir mon son</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Verrouiller/déverrouiller la conférence</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Conférence audio</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Cliquez ici pour les instructions</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Polices</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Gras</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Italique</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Souligné</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Annuler le changement</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panneau</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Démarrer la session</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Rejoindre la session</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planificateur</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Gestionnaire de profils</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informations du compte</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Écran de contrôle</translation>
    </message>
    <message>
        <source>Viewing window to front</source>
        <translation>Fenêtre de visionnage au premier plan</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Liste des participants</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tableau blanc</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Conférence audio</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>Visioconférence</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transfert de fichiers</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Suspendre le partage</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Verrouiller la session</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Terminer la session</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Quitter la session</translation>
    </message>
    <message>
        <source>View only: %1</source>
        <translation>Affichage seul&#xa0;: %1</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Changer de présentateur</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Donner le contrôle</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Désactiver (Ctrl+F12)</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«&#xa0;aucun spectateur&#xa0;»</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Contrôle à distance du clavier et de la souris désactivé.</translation>
    </message>
    <message>
        <source>%1
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>%1
a le contrôle à distance.
Appuyez sur Ctrl + F12 pour reprendre le contrôle du clavier et de la souris.</translation>
    </message>
    <message>
        <source>%1 is reconnecting.</source>
        <translation>%1 se reconnecte.</translation>
    </message>
    <message>
        <source>%1 is joining a session.</source>
        <translation>%1 rejoint une session.</translation>
    </message>
    <message>
        <source>%1 is creating a session.</source>
        <translation>%1 crée une session.</translation>
    </message>
    <message>
        <source>Password: %1</source>
        <translation>Mot de passe&#xa0;: %1</translation>
    </message>
    <message>
        <source>Session ID: %1 %2
Participants: %3</source>
        <translation>ID de session&#xa0;: %1 %2
Participants&#xa0;: %3</translation>
    </message>
    <message>
        <source>Presenter Name: %1
Your Name: %2
Session ID: %3</source>
        <translation>Nom du présentateur&#xa0;: %1
Votre nom&#xa0;: %2
ID de session&#xa0;: %3</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by %1.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Contrôle à distance du clavier et de la souris par %1.
Appuyez sur Ctrl + F12 pour reprendre le contrôle du clavier et de la souris.</translation>
    </message>
    <message>
        <source>Switching presenter to %1.</source>
        <translation>Changement de présentateur vers %1.</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Le présentateur vous a envoyé le lien suivant.
Voulez-vous l&apos;ouvrir dans votre navigateur&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>WaitingDialogClass</name>
    <message>
        <source>Testing connection...</source>
        <translation>Test de la connexion...</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Please wait.</source>
        <translation>Veuillez patienter.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>La session n&apos;a pas encore commencé.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Vous serez connecté automatiquement
dès que l&apos;organisateur démarrera la session.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Infos de conférence téléphonique</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>heure</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Sujet&#xa0;:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Organisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Participant&#xa0;:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Début&#xa0;:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuseau horaire&#xa0;:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID de session&#xa0;:</translation>
    </message>
</context>
<context>
    <name>WhiteboardPanel</name>
    <message>
        <source>Whiteboard</source>
        <translation>Tableau blanc</translation>
    </message>
</context>
<context>
    <name>controller::SharingSelection</name>
    <message>
        <source>The presenter is not sharing anything at the moment.</source>
        <translation>Le présentateur ne partage rien pour le moment.</translation>
    </message>
</context>
<context>
    <name>session::view::FullScreenHeader</name>
    <message>
        <source>Actual size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Ajuster à l&apos;écran</translation>
    </message>
    <message>
        <source>Show the presenter&apos;s screen pixel for pixel</source>
        <translation>Afficher l&apos;écran du présentateur pixel pour pixel</translation>
    </message>
    <message>
        <source>Fit the presenter&apos;s screen to your screen</source>
        <translation>Ajuster l&apos;écran du présentateur à votre écran</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
</context>
<context>
    <name>session::view::ViewerDlg</name>
    <message>
        <source>Nevaro - Presenter&apos;s screen</source>
        <translation>Nevaro - Écran du présentateur</translation>
    </message>
    <message>
        <source>Presenter&apos;s screen</source>
        <translation>Écran du présentateur</translation>
    </message>
    <message>
        <source>The presenter has paused the screen sharing.</source>
        <translation>Le présentateur a suspendu le partage d&apos;écran.</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Send files to the presenter...</source>
        <translation>Envoyer des fichiers au présentateur...</translation>
    </message>
    <message>
        <source>Show the session panel</source>
        <translation>Afficher le panneau de session</translation>
    </message>
    <message>
        <source>The connection with the server has been lost.
Trying to restore it.</source>
        <translation>La connexion au serveur a été perdue.
Tentative de rétablissement.</translation>
    </message>
</context>
<context>
    <name>session::view::file::FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Pour transférer des fichiers aux participants, cliquez sur «&#xa0;Ajouter&#xa0;», choisissez le ou les fichiers et le ou les destinataires, puis cliquez sur «&#xa0;Envoyer&#xa0;».[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Destinataires</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transfert de fichiers</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Choisir des fichiers</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>session::view::selector::SingleWindowSelector</name>
    <message>
        <source>Stop Sharing</source>
        <translation>Arrêter le partage</translation>
    </message>
    <message>
        <source>Share My Screen</source>
        <translation>Partager mon écran</translation>
    </message>
</context>
<context>
    <name>video::ApplicationVideo</name>
    <message>
        <source>Processing...</source>
        <translation>Traitement...</translation>
    </message>
    <message>
        <source>The connection was refused by the peer. Make sure the fortune server is running, and check that the host name and port settings are correct.</source>
        <translation>La connexion a été refusée par l&apos;hôte distant. Vérifiez que le serveur fonctionne ainsi que le nom d&apos;hôte et le port.</translation>
    </message>
    <message>
        <source>The following error occurred: %1.</source>
        <translation>L&apos;erreur suivante s&apos;est produite&#xa0;: %1.</translation>
    </message>
</context>
</TS>
