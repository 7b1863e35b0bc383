<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>AccountInformationPanel</name>
    <message>
        <source>Account Information</source>
        <translation>Στοιχεία λογαριασμού</translation>
    </message>
</context>
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>Account Information</source>
        <translation>Στοιχεία λογαριασμού</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Το όνομά σας</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Ξεχάσατε τον κωδικό;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Αποθήκευση ονόματος και κωδικού</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Λάθος όνομα χρήστη ή κωδικός πρόσβασης.</translation>
    </message>
    <message>
        <source>Enter the username and password of your [app_name] account to start sessions with your own profiles.[newline][newline]To join a session, you do not need an account.</source>
        <translation>Εισαγάγετε το όνομα χρήστη και τον κωδικό πρόσβασης του λογαριασμού σας [app_name] για να ξεκινάτε συνεδρίες με τα δικά σας προφίλ.[newline][newline]Για να συμμετάσχετε σε μια συνεδρία, δεν χρειάζεστε λογαριασμό.</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Έξοδος...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWindowWidget</name>
    <message>
        <source>With the application sharing feature, you can select an application that is shown to your participants.[newline][newline]Simply select a specific application window via the drop-down-menu.[newline][newline]The preview window will show exactly what your participants will see.[newline][newline]</source>
        <translation>Με την κοινή χρήση εφαρμογών μπορείτε να επιλέξετε μια εφαρμογή που θα βλέπουν οι συμμετέχοντες.[newline][newline]Απλώς επιλέξτε ένα παράθυρο εφαρμογής από το αναπτυσσόμενο μενού.[newline][newline]Το παράθυρο προεπισκόπησης δείχνει ακριβώς ό,τι θα δουν οι συμμετέχοντες.[newline][newline]</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window or your screen above.</source>
        <translation>Δεν γίνεται κοινή χρήση. Επιλέξτε παραπάνω ένα παράθυρο ή την οθόνη σας.</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window above.</source>
        <translation>Δεν γίνεται κοινή χρήση. Επιλέξτε παραπάνω ένα παράθυρο.</translation>
    </message>
</context>
<context>
    <name>AudioFAQDialog</name>
    <message>
        <source>Unable to connect to the Nevaro Audio Server.</source>
        <translation>Δεν είναι δυνατή η σύνδεση με τον διακομιστή ήχου του Nevaro.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Δοκιμάστε να συμμετάσχετε ξανά στη φωνητική διάσκεψη πατώντας «Επανάληψη».</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Αν το πρόβλημα παραμένει, επισκεφθείτε τη </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>σελίδα συχνών ερωτήσεων</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> για περισσότερες πληροφορίες σχετικά με τη φωνητική διάσκεψη ή επικοινωνήστε με την ομάδα υποστήριξης.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Φωνητική διάσκεψη Nevaro</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice Conferencing</source>
        <translation>Φωνητική διάσκεψη</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Ένταση μικροφώνου</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Ένταση ηχείων</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Ποιότητα ήχου</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Λήξη διάσκεψης</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Μικρόφωνα</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Ηχεία</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Δεν υπάρχει ενεργό μικρόφωνο</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Δεν υπάρχουν ενεργά ηχεία</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Φωνητική διάσκεψη</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Η συσκευή ήχου
 δεν είναι διαθέσιμη αυτή τη στιγμή.</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>Για να συμμετάσχετε σε φωνητική διάσκεψη, βεβαιωθείτε ότι ο υπολογιστής σας έχει ηχεία.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>Για να ξεκινήσετε φωνητική διάσκεψη, βεβαιωθείτε ότι ο υπολογιστής σας έχει ηχεία και μικρόφωνο.</translation>
    </message>
    <message>
        <source>Select conference mode:</source>
        <translation>Λειτουργία διάσκεψης:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Τηλέφωνο</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Μικρόφωνο και ηχεία</translation>
    </message>
    <message>
        <source> (VoIP)</source>
        <translation> (VoIP)</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Φωνητική διάσκεψη</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Συμμετοχή</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Έναρξη διάσκεψης</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>Η επιλεγμένη συσκευή ήχου
 δεν είναι διαθέσιμη αυτή τη στιγμή.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Η συσκευή ήχου
 δεν είναι διαθέσιμη αυτή τη στιγμή.</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Πρόβλημα ήχου:
 Δεν εντοπίστηκε μικρόφωνο ή ηχεία.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Πρόβλημα ήχου:
 Δεν εντοπίστηκαν ηχεία.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Ευαισθησία μικροφώνου</translation>
    </message>
    <message>
        <source>Positive sensitivity values allow you to speak softer into the microphone although background noises are more likely to be heard.

Negative sensitivity values will filter out background noises but may also require you to speak louder.</source>
        <translation>Με θετικές τιμές ευαισθησίας μπορείτε να μιλάτε πιο σιγά στο μικρόφωνο, αλλά οι θόρυβοι του περιβάλλοντος ακούγονται πιο εύκολα.

Οι αρνητικές τιμές φιλτράρουν τους θορύβους, αλλά ίσως χρειαστεί να μιλάτε πιο δυνατά.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Μείωση θορύβου</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Καταστολή ηχούς</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Αποθήκευση ως προεπιλογή</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Ρυθμίσεις ήχου για προχωρημένους</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Η συσκευή ήχου
 δεν είναι διαθέσιμη αυτή τη στιγμή.</translation>
    </message>
</context>
<context>
    <name>AutoUpdate</name>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Υπάρχει νέα έκδοση! Περιέχει σημαντικές νέες λειτουργίες που απαιτούν ενημέρωση.
Το [app_name] θα τερματιστεί αν ακυρώσετε την ενημέρωση.</translation>
    </message>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Υπάρχει νέα έκδοση!
Θέλετε να αναβαθμίσετε τώρα;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Δεν υπάρχει νέα έκδοση.</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Αίτημα αλλαγής παρουσιαστή</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Σας ζητείται να γίνετε παρουσιαστής 
και να επιτρέψετε τον απομακρυσμένο έλεγχο. Αποδέχεστε;</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Σας ζητείται να γίνετε παρουσιαστής.
Αποδέχεστε;</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Πριν αποδεχτείτε πατώντας «Ναι», κλείστε όλα τα εμπιστευτικά παράθυρα.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Οθόνη ελέγχου</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Ομαδική συνομιλία</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Όλοι</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Συνομιλία</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Προς</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>Not sent: the connection with the server is lost. Trying to restore it.</source>
        <translation>Δεν στάλθηκε: η σύνδεση με τον διακομιστή χάθηκε. Γίνεται προσπάθεια αποκατάστασης.</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>Έλεγχος σύνδεσης...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Επεξεργασία...</translation>
    </message>
</context>
<context>
    <name>CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Λογότυπο εταιρείας</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>ΠΑΥΣΗ ΣΥΝΕΔΡΙΑΣ</translation>
    </message>
</context>
<context>
    <name>ConnectionFailureNotificationDialog</name>
    <message>
        <source>No Proxy</source>
        <translation>Χωρίς διακομιστή μεσολάβησης</translation>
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
        <translation>Το [app_name] δεν μπόρεσε να συνδεθεί. Βεβαιωθείτε ότι είστε συνδεδεμένοι στο Διαδίκτυο.
&lt;br&gt;&lt;br&gt;
Αν χρησιμοποιείτε προσωπικό τείχος προστασίας στον υπολογιστή σας, βεβαιωθείτε ότι το [app_name] επιτρέπεται να συνδέεται στο Διαδίκτυο.
&lt;br&gt;&lt;br&gt;
Για οδηγίες σχετικά με το πώς να επιτρέψετε το [app_name] στο προσωπικό σας τείχος προστασίας, επισκεφθείτε τον ιστότοπο:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Αν δεν έχετε προσωπικό τείχος προστασίας, μάλλον εργάζεστε σε εταιρικό δίκτυο και το [app_name] δεν μπόρεσε να εντοπίσει αυτόματα τις ρυθμίσεις του διακομιστή μεσολάβησης. Σε αυτή την περίπτωση, εισαγάγετε τα στοιχεία του με μη αυτόματο τρόπο.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Αν δεν γνωρίζετε τα στοιχεία του διακομιστή μεσολάβησης του εταιρικού σας δικτύου, επικοινωνήστε με τον διαχειριστή συστήματος ή την υποστήριξη IT.
&lt;br/&gt;&lt;br/&gt;
Αν εξακολουθείτε να μην μπορείτε να συνδεθείτε, αναζητήστε λύση στην ενότητα υποστήριξης του ιστότοπού μας ή επικοινωνήστε με την ομάδα υποστήριξης του [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Αυτή η επιλογή απέτυχε. Δοκιμάστε κάποια άλλη.</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Αυτόματος εντοπισμός ρυθμίσεων</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Χρήση δέσμης ενεργειών αυτόματων ρυθμίσεων</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Χρήση διακομιστή μεσολάβησης</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Διεύθυνση proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Θύρα proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Τύπος proxy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Γραμμή ελέγχου</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Εισαγάγετε το όνομά σας.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Οι πληροφορίες της φωνητικής διάσκεψης θα κλείσουν για εσάς και όλους τους συμμετέχοντες. Μπορείτε να τις ανοίξετε ξανά όποτε θέλετε. Θέλετε σίγουρα να συνεχίσετε;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Φωνητική διάσκεψη Nevaro</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Θέλετε σίγουρα να λήξει η φωνητική διάσκεψη για όλους τους συμμετέχοντες;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Φωνητική διάσκεψη Nevaro</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Μεταφορά αρχείων</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Εφαρμογή πάντα στα αρχεία αυτού του χρήστη</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Αποδοχή</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Απόρριψη</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Επιλογή φακέλου</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>Ο χρήστης %1 θέλει να μεταφέρει %2 αρχεία στον υπολογιστή σας.
Το συνολικό μέγεθος των αρχείων είναι %3</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Ο φάκελος επιλέχθηκε.</translation>
    </message>
    <message>
        <source>The files cannot be saved in &quot;%1&quot;.
Please choose another folder.</source>
        <translation>Δεν είναι δυνατή η αποθήκευση των αρχείων στο «%1».
Επιλέξτε άλλο φάκελο.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> Υπάρχουν ήδη αρχεία με το ίδιο όνομα σε αυτή τη θέση. Θέλετε να αντικατασταθούν;</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Αποστολή αρχείου: %1  %2%
Συνολική πρόοδος: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Λήψη αρχείου: %1 %2%
Συνολική πρόοδος: %3%</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>Ο χρήστης %1 απέρριψε τα αρχεία.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Η αποστολή αρχείων ακυρώθηκε.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Η αποστολή αρχείων ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Η λήψη αρχείων ακυρώθηκε.</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Η λήψη αρχείων ολοκληρώθηκε.</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>Free Hand</source>
        <translation>Ελεύθερο σχέδιο</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Γραμμή</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Ορθογώνιο</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Γεμάτο ορθογώνιο</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Έλλειψη</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Γεμάτη έλλειψη</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Δεξί βέλος</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Αριστερό βέλος</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Γεμάτο δεξί βέλος</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Γεμάτο αριστερό βέλος</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Δείκτης λέιζερ</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Πίνακας</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Εργαλεία</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Χρώμα</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Πάχος</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Κείμενο</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Γόμα</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Συμμετέχοντες</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Διαγραφή όλων</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Όλοι οι χρήστες</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Αποθήκευση αρχείου</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Το %1 υπάρχει ήδη.
Θέλετε να αντικατασταθεί;</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση της εικόνας ως %1.</translation>
    </message>
    <message>
        <source>View only: </source>
        <translation>Μόνο προβολή: </translation>
    </message>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Με τον πίνακα μπορείτε να σχεδιάζετε στην οθόνη σας.[newline][newline]Κάντε δεξί κλικ οπουδήποτε στην οθόνη για να επιστρέψετε στον κανονικό δείκτη του ποντικιού.[newline][newline]Μπορείτε επίσης να επιτρέψετε σε άλλους συμμετέχοντες να χρησιμοποιούν τον πίνακα.[newline][newline]</translation>
    </message>
</context>
<context>
    <name>IBalloonTooltip</name>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Εμφάνιση αυτής της συμβουλής.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Αναμονή για τον παρουσιαστή...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Σύνδεση στη συνεδρία...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Συμμετοχή</translation>
    </message>
</context>
<context>
    <name>JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Συμμετοχή</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Για να συμμετάσχετε σε μια συνεδρία, ζητήστε από τον διοργανωτή το 9ψήφιο ID συνεδρίας και εισαγάγετέ το εδώ.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Συμμετοχή</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID συνεδρίας</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Το όνομά σας</translation>
    </message>
</context>
<context>
    <name>JoinVoiceConferenceDialog</name>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Σας ζητείται να συμμετάσχετε σε φωνητική διάσκεψη. Πριν συμμετάσχετε, ρυθμίστε το μικρόφωνο και τα ηχεία από τα αναπτυσσόμενα μενού παρακάτω. </translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Ένταση μικροφώνου</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Ένταση ηχείων</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Μικρόφωνα</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Ηχεία</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Συμμετοχή</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Φωνητική διάσκεψη Nevaro</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Η συσκευή ήχου
 δεν είναι διαθέσιμη αυτή τη στιγμή.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Μενού</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Θέλετε σίγουρα να αποχωρήσετε από τη συνεδρία;</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Θέλετε σίγουρα να λήξει η συνεδρία;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
</context>
<context>
    <name>ORVInfoDialog</name>
    <message>
        <source>&lt;b&gt;[app_name]&lt;/b&gt; online meetings</source>
        <translation>Διαδικτυακές συσκέψεις &lt;b&gt;[app_name]&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ORVTray</name>
    <message>
        <source>Connection with the server has been lost. Trying to restore it.</source>
        <translation>Η σύνδεση με τον διακομιστή χάθηκε. Γίνεται προσπάθεια αποκατάστασης.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Η συνεδρία λήγει
σε ένα λεπτό.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Η συνεδρία λήγει
σε 5 λεπτά.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Η συνεδρία λήγει
σε 10 λεπτά.</translation>
    </message>
    <message>
        <source>The connection with the server has been restored.</source>
        <translation>Η σύνδεση με τον διακομιστή αποκαταστάθηκε.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Ο διοργανωτής αποχωρεί από τη συνεδρία</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Είστε ο διοργανωτής της συνεδρίας. Όταν αποχωρείτε, μπορείτε να λήξετε τη συνεδρία για όλους ή να παραδώσετε τον ρόλο του διοργανωτή σε κάποιον άλλο.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Τι θέλετε να κάνετε;</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Επιστροφή στη συνεδρία.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Λήξη της συνεδρίας για όλους.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Παράδοση ρόλου διοργανωτή σε</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (παρουσιαστής)</translation>
    </message>
</context>
<context>
    <name>Orv</name>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Ο έλεγχος ταυτότητας proxy απέτυχε: λάθος όνομα χρήστη ή κωδικός.</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Ο έλεγχος ταυτότητας απέτυχε (λάθος όνομα χρήστη ή κωδικός).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Ο λογαριασμός έχει απενεργοποιηθεί.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Συμπληρώθηκε ο μέγιστος αριθμός ταυτόχρονων συνεδριών.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>Το ID συνεδρίας δεν είναι διαθέσιμο.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Το όνομα που χρησιμοποιήσατε είναι πολύ μεγάλο.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Μη υποστηριζόμενη έκδοση πρωτοκόλλου. Χρησιμοποιήστε την τελευταία έκδοση.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Η συνεδρία δεν έχει ξεκινήσει ακόμη.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Συμπληρώθηκε ο μέγιστος αριθμός συμμετεχόντων.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Η συνεδρία κλειδώθηκε.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <translation>Το &lt;app_name&gt; δεν μπορεί να επανασυνδεθεί στη συνεδρία. Βεβαιωθείτε ότι είστε συνδεδεμένοι στο Διαδίκτυο και συμμετάσχετε ξανά στη συνεδρία.</translation>
    </message>
    <message>
        <source>The server could not understand the request. Please try again.</source>
        <translation>Ο διακομιστής δεν κατάλαβε το αίτημα. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Invalid session ID. Please check the session ID and try again.</source>
        <translation>Μη έγκυρο ID συνεδρίας. Ελέγξτε το ID και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>No session can be started right now. Please try again later.</source>
        <translation>Δεν μπορεί να ξεκινήσει συνεδρία αυτή τη στιγμή. Δοκιμάστε ξανά αργότερα.</translation>
    </message>
    <message>
        <source>The session has already started.</source>
        <translation>Η συνεδρία έχει ήδη ξεκινήσει.</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Αυτή η συνεδρία καταγράφεται</translation>
    </message>
    <message>
        <source>%1 is recording the session</source>
        <translation>Ο χρήστης %1 καταγράφει τη συνεδρία</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Ο απομακρυσμένος έλεγχος πληκτρολογίου και ποντικιού απενεργοποιήθηκε.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Ο συμμετέχων μπήκε στη συνεδρία.</translation>
    </message>
    <message>
        <source>%1
has joined the session.</source>
        <translation>%1
μπήκε στη συνεδρία.</translation>
    </message>
    <message>
        <source>%1
has left the session.</source>
        <translation>%1
αποχώρησε από τη συνεδρία.</translation>
    </message>
    <message>
        <source>%1
is now the presenter</source>
        <translation>%1
είναι πλέον ο παρουσιαστής</translation>
    </message>
    <message>
        <source>%1
is the presenter</source>
        <translation>%1
είναι ο παρουσιαστής</translation>
    </message>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Είστε ο νέος διοργανωτής της συνεδρίας.</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Διοργανωτής</translation>
    </message>
    <message>
        <source>Switching presenter...</source>
        <translation>Αλλαγή παρουσιαστή...</translation>
    </message>
    <message>
        <source>%1 refused to become the presenter.</source>
        <translation>%1: άρνηση να γίνει παρουσιαστής.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Έναρξη συνεδρίας...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Συμμετοχή στη συνεδρία...</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Δεν είναι δυνατή η έναρξη της συνεδρίας.</translation>
    </message>
    <message>
        <source>Unable to connect to the %1 server.</source>
        <translation>Δεν είναι δυνατή η σύνδεση με τον διακομιστή %1.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Η συμμετοχή στη συνεδρία απέτυχε.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Η συμμετοχή στη συνεδρία απέτυχε.
Δεν είναι δυνατή η επικοινωνία με τον διακομιστή.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Η συνεδρία έληξε.
Ο παρουσιαστής σάς αποσύνδεσε.</translation>
    </message>
    <message>
        <source>Session reconnect failed.</source>
        <translation>Η επανασύνδεση στη συνεδρία απέτυχε.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Αποστολή αρχείων</translation>
    </message>
    <message>
        <source>The session has expired.</source>
        <translation>Η συνεδρία έληξε.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Δεν είναι δυνατή η σύνδεση με τον διακομιστή ήχου.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Η συσκευή ήχου
 δεν είναι διαθέσιμη αυτή τη στιγμή.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Σύνδεση με τον διακομιστή ήχου ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>Ο διακομιστής ήχου τερματίστηκε!</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Εντοπισμός σύνδεσης...</translation>
    </message>
    <message>
        <source>Waiting up to one minute for the return.</source>
        <translation>Αναμονή επιστροφής έως ένα λεπτό.</translation>
    </message>
    <message>
        <source>Waiting up to %1 minutes for the return.</source>
        <translation>Αναμονή επιστροφής έως %1 λεπτά.</translation>
    </message>
    <message>
        <source>The presenter %1
has lost the connection.</source>
        <translation>Ο παρουσιαστής %1
έχασε τη σύνδεση.</translation>
    </message>
    <message>
        <source>The presenter has lost the connection.
This picture is the last one received.</source>
        <translation>Ο παρουσιαστής έχασε τη σύνδεση.
Αυτή είναι η τελευταία εικόνα που λήφθηκε.</translation>
    </message>
    <message>
        <source>%1
has lost the connection.</source>
        <translation>%1
έχασε τη σύνδεση.</translation>
    </message>
    <message>
        <source>%1
is connected again.</source>
        <translation>%1
συνδέθηκε ξανά.</translation>
    </message>
    <message>
        <source>The presenter has left the session.
This picture is the last one received.</source>
        <translation>Ο παρουσιαστής αποχώρησε από τη συνεδρία.
Αυτή είναι η τελευταία εικόνα που λήφθηκε.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Ο συμμετέχων αρνήθηκε να σας δώσει απομακρυσμένο έλεγχο.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Ο συμμετέχων αρνήθηκε να γίνει παρουσιαστής.</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Αναζήτηση φακέλου</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Ελέγχετε απομακρυσμένα το πληκτρολόγιο και το ποντίκι.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Ο απομακρυσμένος έλεγχος πληκτρολογίου και ποντικιού απενεργοποιήθηκε.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Ο απομακρυσμένος έλεγχος πληκτρολογίου και ποντικιού απορρίφθηκε.</translation>
    </message>
    <message>
        <source>%1 did not hand the presenter role over.</source>
        <translation>%1: δεν παραδόθηκε ο ρόλος του παρουσιαστή.</translation>
    </message>
    <message>
        <source>You are the presenter now. The others see nothing yet:
choose what to share in the Back Monitor.</source>
        <translation>Είστε πλέον ο παρουσιαστής. Οι άλλοι δεν βλέπουν ακόμη τίποτα:
επιλέξτε τι θα μοιραστείτε στην Οθόνη ελέγχου.</translation>
    </message>
    <message>
        <source>no X display is set.</source>
        <translation>δεν έχει οριστεί οθόνη X.</translation>
    </message>
    <message>
        <source>the X display %1 cannot be reached.</source>
        <translation>η οθόνη X %1 δεν είναι προσβάσιμη.</translation>
    </message>
    <message>
        <source>this is a Wayland desktop, whose screen the program cannot capture.</source>
        <translation>αυτή είναι μια επιφάνεια εργασίας Wayland, της οποίας την οθόνη το πρόγραμμα δεν μπορεί να καταγράψει.</translation>
    </message>
    <message>
        <source>the program runs on the %1 platform, not on X11.</source>
        <translation>το πρόγραμμα εκτελείται στην πλατφόρμα %1, όχι σε X11.</translation>
    </message>
    <message>
        <source>the X display lacks the %1 extension.</source>
        <translation>στην οθόνη X λείπει η επέκταση %1.</translation>
    </message>
    <message>
        <source>the X display&apos;s pixel format (%1) is not supported.</source>
        <translation>η μορφή εικονοστοιχείων της οθόνης X (%1) δεν υποστηρίζεται.</translation>
    </message>
    <message>
        <source>The session&apos;s rules for which windows may be shared are invalid.
Nothing has been shared, and the session ends.</source>
        <translation>Οι κανόνες της συνεδρίας για τα παράθυρα που επιτρέπεται να μοιραστούν δεν είναι έγκυροι.
Δεν έγινε κοινή χρήση και η συνεδρία τερματίζεται.</translation>
    </message>
    <message>
        <source>Your screen cannot be shared: %1
The session ends.</source>
        <translation>Δεν είναι δυνατή η κοινή χρήση της οθόνης σας: %1
Η συνεδρία τερματίζεται.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Η συνεδρία έληξε.</translation>
    </message>
    <message>
        <source>The participant has left the session.</source>
        <translation>Ο συμμετέχων αποχώρησε από τη συνεδρία.</translation>
    </message>
</context>
<context>
    <name>PanelTitle</name>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>Σύμπτυξη</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>Ανάπτυξη</translation>
    </message>
</context>
<context>
    <name>ParticipantListWidget</name>
    <message>
        <source>Unmute</source>
        <translation>Κατάργηση σίγασης</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Σίγαση</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Αναγκαστική σίγαση </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Σίγαση όλων εκτός από εμένα</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Μετονομασία</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Αποσύνδεση</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Αποστολή URL</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Αλλαγή χρώματος</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Χωρίς emoticon</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Συμφωνώ</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Διαφωνώ</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Πιο γρήγορα, παρακαλώ</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Πιο αργά, παρακαλώ</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Είμαι ικανοποιημένος</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Δεν είμαι ικανοποιημένος</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Έχω μια ερώτηση</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Θα ήθελα να πω κάτι</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Απών</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Με ήχο</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Σε σίγαση</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Μιλάει</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Αναγκαστική σίγαση</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Εισαγάγετε νέο όνομα</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Θέλετε σίγουρα να αποσυνδέσετε 
 &lt;participant&gt;;</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Παρουσιαστής</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Έλεγχος</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Αλλαγή παρουσιαστή...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerPanel</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Το προφίλ αποθηκεύτηκε.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Το προφίλ διαγράφηκε.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Δεν είναι δυνατή η αποθήκευση του προφίλ.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Δεν ήταν δυνατή η διαγραφή του προφίλ από τον διακομιστή.</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>Show</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Παρακολούθηση</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Παρακολούθηση και έλεγχος</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Ορισμός στην έναρξη</translation>
    </message>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>Το [app_name] εξυπηρετεί πολλές χρήσεις. Με τη διαχείριση προφίλ μπορείτε να προσαρμόσετε το [app_name] και να ορίσετε εκ των προτέρων προφίλ για κάθε χρήση.[newline][newline]Για κάθε προφίλ ορίζετε ποιες λειτουργίες θα είναι διαθέσιμες στη συνεδρία και ρυθμίζετε προτιμήσεις όπως η ποιότητα οθόνης και η επιλογή εφαρμογών.[newline][newline]Για να δημιουργήσετε προφίλ, κάντε κλικ στο [icon1], επιλέξτε τις προτιμήσεις και τις λειτουργίες της συνεδρίας και κάντε κλικ στην Αποθήκευση.</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Διαχείριση προφίλ</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Νέο</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Όνομα προφίλ</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Προτιμήσεις</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Λειτουργίες</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Ποιότητα εικόνας</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Ταχύτητα</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Ποιότητα</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Επιλογή εφαρμογών</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Παρουσιαστής</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Θεατής</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Αρχική κατεύθυνση προβολής</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Θέλετε σίγουρα να διαγράψετε το προφίλ: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Νέες εφαρμογές</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Επιφάνεια εργασίας</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Γραμμή εργασιών και σύστημα</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Ταπετσαρία</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Άμεση δημιουργία οθόνης</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Ορισμός κωδικού συνεδρίας</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Αυτόματη έναρξη καταγραφής</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Μεταφορά αρχείων</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Πίνακας</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Καταγραφή</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Ειδοποιήσεις</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Συνομιλία</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Λίστα συμμετεχόντων</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Δείκτης</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Αυτός ο διακομιστής μεσολάβησης απαιτεί έλεγχο ταυτότητας</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Ο διακομιστής μεσολάβησης ή η πρόσβαση στο Διαδίκτυο προστατεύεται με κωδικό.

Εισαγάγετε το όνομα και τον κωδικό που χρησιμοποιείτε για σύνδεση στο Διαδίκτυο ή στον υπολογιστή.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Όνομα χρήστη proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Κωδικός proxy</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Τομέας</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Λάθος όνομα χρήστη ή κωδικός πρόσβασης.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>Όλοι</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Προς</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Αποστολή</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>Το πεδίο «[lbl_title]» είναι κενό.[n]Το [app_name] θα χρησιμοποιήσει το όνομα σύνδεσης του λειτουργικού σας.</translation>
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
        <translation>Ανδόρα</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Ηνωμένα Αραβικά Εμιράτα</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Αφγανιστάν</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Αντίγκουα και Μπαρμπούντα</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Ανγκουίλα</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Αλβανία</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Αρμενία</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Ολλανδικές Αντίλλες</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Αγκόλα</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Ανταρκτική</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Αργεντινή</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Αμερικανική Σαμόα</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Αυστρία</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Αυστραλία</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Αρούμπα</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Αζερμπαϊτζάν</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Βοσνία - Ερζεγοβίνη</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Μπαρμπέιντος</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Μπανγκλαντές</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Βέλγιο</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>Μπουρκίνα Φάσο</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Βουλγαρία</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Μπαχρέιν</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>Μπουρούντι</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>Μπενίν</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>Βερμούδες</translation>
    </message>
    <message>
        <source>Brunei Darussalam</source>
        <translation>Μπρουνέι</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Βολιβία</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Βραζιλία</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Μπαχάμες</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Μπουτάν</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>Νήσος Μπουβέ</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Μποτσουάνα</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Λευκορωσία</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>Μπελίζ</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Καναδάς</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>Νήσοι Κόκος (Κίλινγκ)</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Κεντροαφρικανική Δημοκρατία</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Κονγκό</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Ελβετία</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Ακτή Ελεφαντοστού</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Νήσοι Κουκ</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Χιλή</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Καμερούν</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Κίνα</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Κολομβία</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Κόστα Ρίκα</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Κούβα</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Πράσινο Ακρωτήριο</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Νήσος των Χριστουγέννων</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Κύπρος</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Τσεχία</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Γερμανία</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Τζιμπουτί</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Δανία</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Ντομίνικα</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Δομινικανή Δημοκρατία</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Αλγερία</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ισημερινός</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Εσθονία</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Αίγυπτος</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Δυτική Σαχάρα</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Ερυθραία</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Ισπανία</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Αιθιοπία</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Φινλανδία</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Φίτζι</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Νήσοι Φόκλαντ</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Μικρονησία</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Νήσοι Φερόες</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Γαλλία</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Γκαμπόν</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Ηνωμένο Βασίλειο</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>Χώρες του ΣΣΚ</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Γρενάδα</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Γεωργία</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Γαλλική Γουιάνα</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Γκάνα</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Γιβραλτάρ</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Γροιλανδία</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Γκάμπια</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Γουινέα</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>Γουαδελούπη</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Ισημερινή Γουινέα</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Ελλάδα</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Γουατεμάλα</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>Γκουάμ</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>Γουινέα Μπισάου</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Γουιάνα</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Χονγκ Κονγκ</translation>
    </message>
    <message>
        <source>Heard and McDonald Islands</source>
        <translation>Νήσοι Χερντ και Μακντόναλντ</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Ονδούρα</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Κροατία</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Αϊτή</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Ουγγαρία</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Ινδονησία</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Ιρλανδία</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Ισραήλ</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Ινδία</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Βρετανικά Εδάφη Ινδικού Ωκεανού</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Ιράκ</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Ιράν</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Ισλανδία</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Ιταλία</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Τζαμάικα</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Ιορδανία</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Ιαπωνία</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Κένυα</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Κιργιστάν</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Καμπότζη</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Κιριμπάτι</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Κομόρες</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Σεν Κιτς και Νέβις</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Βόρεια Κορέα</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Νότια Κορέα</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Κουβέιτ</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Νήσοι Κέιμαν</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Καζακστάν</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Λάος</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Λίβανος</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Αγία Λουκία</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Λιχτενστάιν</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Σρι Λάνκα</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>Λιβερία</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Λεσότο</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Λιθουανία</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Λουξεμβούργο</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Λετονία</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Λιβύη</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Μαρόκο</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Μονακό</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Μολδαβία</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Μαδαγασκάρη</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Νήσοι Μάρσαλ</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Βόρεια Μακεδονία</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Μάλι</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Μιανμάρ</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Μογγολία</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Μακάο</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Νήσοι Βόρειες Μαριάνες</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Μαρτινίκα</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Μαυριτανία</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Μονσεράτ</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Μάλτα</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Μαυρίκιος</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Μαλδίβες</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Μαλάουι</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Μεξικό</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Μαλαισία</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Μοζαμβίκη</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Ναμίμπια</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Νέα Καληδονία</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Νίγηρας</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Νήσος Νόρφολκ</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Νιγηρία</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Νικαράγουα</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Κάτω Χώρες</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Νορβηγία</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>Νεπάλ</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>Ναουρού</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>Νιούε</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Νέα Ζηλανδία</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Ομάν</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Παναμάς</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Περού</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Γαλλική Πολυνησία</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Παπούα Νέα Γουινέα</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Φιλιππίνες</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Πακιστάν</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Πολωνία</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Σεν Πιερ και Μικελόν</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Νήσοι Πίτκερν</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Πουέρτο Ρίκο</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Πορτογαλία</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Παλάου</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Παραγουάη</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Κατάρ</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>Ρεϊνιόν</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Ρουμανία</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Ρωσία</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Ρουάντα</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Σαουδική Αραβία</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Νήσοι Σολομώντος</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Σεϋχέλλες</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Σουδάν</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Σουηδία</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Σιγκαπούρη</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Αγία Ελένη</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Σλοβενία</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Σβάλμπαρντ και Γιαν Μαγιέν</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Σλοβακία</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>Σιέρα Λεόνε</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>Άγιος Μαρίνος</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Σενεγάλη</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Σομαλία</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Σουρινάμ</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>Σάο Τομέ και Πρίνσιπε</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>Ελ Σαλβαδόρ</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>Συρία</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Εσουατίνι</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Νήσοι Τερκς και Κάικος</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Τσαντ</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Γαλλικά Νότια Εδάφη</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Τόγκο</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Ταϊλάνδη</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Τατζικιστάν</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Τοκελάου</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Τιμόρ-Λέστε</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Τουρκμενιστάν</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Τυνησία</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Τόνγκα</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Τουρκία</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Τρινιντάντ και Τομπάγκο</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Τουβαλού</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Ταϊβάν</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Τανζανία</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ουκρανία</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Ουγκάντα</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Ηνωμένες Πολιτείες</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Ουρουγουάη</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Ουζμπεκιστάν</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>Βατικανό</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>Άγιος Βικέντιος και Γρεναδίνες</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Βενεζουέλα</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Βρετανικές Παρθένες Νήσοι</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>Αμερικανικές Παρθένες Νήσοι</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Βιετνάμ</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Βανουάτου</translation>
    </message>
    <message>
        <source>Wallis and Futuna Islands</source>
        <translation>Γουάλις και Φουτούνα</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>Σαμόα</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Υεμένη</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>Μαγιότ</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Νότια Αφρική</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Ζάμπια</translation>
    </message>
    <message>
        <source>Zaire</source>
        <translation>Ζαΐρ</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Ζιμπάμπουε</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Μεταφορά αρχείων</translation>
    </message>
    <message>
        <source>ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz</source>
        <translation>ΑΆΒΓΔΕΈΖΗΉΘΙΊΪΚΛΜΝΞΟΌΠΡΣΤΥΎΫΦΧΨΩΏαάβγδεέζηήθιίϊΐκλμνξοόπρσςτυύϋΰφχψωώABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz</translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Κάντε κλικ στον παρακάτω σύνδεσμο για να συμμετάσχετε στη συνεδρία μου στο &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Standard Profile</source>
        <translation>Τυπικό προφίλ</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Συνομιλία</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Κλικ για συνομιλία</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Απομακρυσμένο πληκτρολόγιο</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Γραμμή συνεδρίας</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Οθόνη ελέγχου</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Αποκοπή</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Διαχείριση προφίλ</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Φωνητική διάσκεψη</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>Βιντεοδιάσκεψη</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>Για να συμμετάσχετε στην τηλεδιάσκεψη, καλέστε έναν από τους παρακάτω αριθμούς και, όταν σας ζητηθεί, εισαγάγετε τον κωδικό πρόσβασης:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>Περισσότερους αριθμούς κλήσης και πληροφορίες για την υπηρεσία ηχοδιάσκεψης θα βρείτε στη διεύθυνση </translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Έχετε προσκληθεί σε συνεδρία του &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Θέμα: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Ημερομηνία και ώρα: &lt;day&gt;/&lt;month&gt;/&lt;year&gt; στις &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Διάρκεια: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>Κάντε κλικ στον παρακάτω σύνδεσμο για να κατεβάσετε έναν σύντομο οδηγό για συμμετέχοντες:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>Μάθετε περισσότερα για το &lt;app_name&gt; στη διεύθυνση &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Αν ο παραπάνω σύνδεσμος δεν λειτουργεί, μπορείτε να συμμετάσχετε σε συνεδρία και έτσι:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Μεταβείτε στη διεύθυνση &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Εισαγάγετε το ID συνεδρίας: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Εισαγάγετε το όνομά σας</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Κάντε κλικ στο «Συμμετοχή»</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Εισαγάγετε τον κωδικό συνεδρίας: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Κάντε κλικ στο «Συμμετοχή»&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Επιλέξτε τη χώρα σας</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Αίτημα απομακρυσμένου ελέγχου</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Θέλετε να δώσετε τον έλεγχο πληκτρολογίου και ποντικιού στον χρήστη</translation>
    </message>
    <message>
        <source>[participant_name]?</source>
        <translation>[participant_name];</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Ναι, δώστε τον έλεγχο</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Για να ανακτήσετε τον έλεγχο πληκτρολογίου και ποντικιού, πατήστε Ctrl+F12.</translation>
    </message>
</context>
<context>
    <name>RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <translation>Ελέγχετε απομακρυσμένα έναν υπολογιστή Linux. Οι συνδυασμοί πλήκτρων του απομακρυσμένου πληκτρολογίου δεν υποστηρίζονται ακόμη για Linux.[newline][newline]</translation>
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
        <translation>Δ/Υ</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Συνδυασμοί απομακρυσμένου πληκτρολογίου</translation>
    </message>
</context>
<context>
    <name>SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Έναρξη</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Κάτοχος λογαριασμού:</translation>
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
        <translation>Σημερινές προγραμματισμένες συνεδρίες</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Χρονοπρογραμματισμός</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Θέμα</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Ζώνη ώρας</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Διάρκεια</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Το όνομά σας</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Κωδικός</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Πληροφορίες τηλεδιάσκεψης</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Υπενθύμιση</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Κράτηση</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>μία φορά</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>καθημερινά</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>εβδομαδιαία</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Μη έγκυρη διεύθυνση e-mail.</translation>
    </message>
    <message>
        <source>min</source>
        <translation>λεπ.</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ώρα</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ώρες</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>Ο χρονοπρογραμματισμός δεν μπόρεσε να συνδεθεί.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Λάθος όνομα χρήστη ή κωδικός πρόσβασης.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Χρονοπρογραμματισμός</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Σύνδεση...</translation>
    </message>
</context>
<context>
    <name>SchedulerPanel</name>
    <message>
        <source>Scheduler</source>
        <translation>Χρονοπρογραμματισμός</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>Δευτέρα Τρίτη Τετάρτη Πέμπτη Παρασκευή Σάββατο Κυριακή</translation>
    </message>
    <message>
        <source>min</source>
        <translation>λεπ.</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ώρα</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ώρες</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>καθημερινά</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Συμπληρώσατε το όριο προγραμματισμένων συνεδριών.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Δεν είναι δυνατός ο προγραμματισμός της συνεδρίας. Σφάλμα διακομιστή.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Η ενημέρωση απέτυχε επειδή η συνεδρία διαγράφηκε.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Δεν είναι δυνατός ο προγραμματισμός. Αυτή η συνεδρία έχει ήδη προγραμματιστεί.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Η ενημέρωση απέτυχε επειδή η συνεδρία βρίσκεται σε εξέλιξη.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Η διαγραφή απέτυχε επειδή η συνεδρία βρίσκεται σε εξέλιξη.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Δεν είναι δυνατή η επικοινωνία με τον διακομιστή.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε αυτή την προγραμματισμένη συνεδρία;</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Έχετε προσκληθεί σε συνεδρία του [app_name]</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID συνεδρίας</translation>
    </message>
    <message>
        <source>(Find the complete conference information in the description field)</source>
        <translation>(Τις πλήρεις πληροφορίες της διάσκεψης θα βρείτε στο πεδίο περιγραφής)</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>Με τον χρονοπρογραμματισμό οργανώνετε μια επερχόμενη ή επαναλαμβανόμενη συνεδρία και στέλνετε εκ των προτέρων τα στοιχεία στους συμμετέχοντες.[newline][newline]Για να προγραμματίσετε συνεδρία, κάντε κλικ στο [icon1], συμπληρώστε τα απαραίτητα στοιχεία και κάντε κλικ στην Κράτηση. Για να προσκαλέσετε συμμετέχοντες, κάντε κλικ στο [icon2].[newline][newline]Για να ξεκινήσετε μια προγραμματισμένη συνεδρία, κάντε διπλό κλικ σε αυτήν.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Νέο</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>Αποστολή/αντιγραφή πρόσκλησης</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ημερομηνία</translation>
    </message>
    <message>
        <source>Email Invitation</source>
        <translation>Πρόσκληση με e-mail</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Αντιγραφή πρόσκλησης</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Προσθήκη στο ημερολόγιο</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Χρονοπρογραμματισμός</translation>
    </message>
</context>
<context>
    <name>SessionDialogs</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Θέλετε σίγουρα να αποχωρήσετε από τη συνεδρία;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>%1 asks to present. Do you want to hand the presenter role over?</source>
        <translation>%1: αίτημα για παρουσίαση. Θέλετε να παραδώσετε τον ρόλο του παρουσιαστή;</translation>
    </message>
</context>
<context>
    <name>SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Η συνεδρία έληξε</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Η συνεδρία έληξε.</translation>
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
        <translation>Εισαγάγετε ένα ID συνεδρίας.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Εισαγάγετε ένα 9ψήφιο ID συνεδρίας.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
</context>
<context>
    <name>SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Λίστα συμμετεχόντων</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Συμμετάσχετε στη συνεδρία μου στο &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Ζητήστε από τους επισκέπτες να ανοίξουν τη διεύθυνση σύνδεσης και να εισαγάγουν το 9ψήφιο ID συνεδρίας ή κάντε κλικ στο παρακάτω εικονίδιο για να προσκαλέσετε συμμετέχοντες:[newline][icon1].[newline][newline]Για αλλαγή παρουσιαστή, κάντε κλικ στο αναπτυσσόμενο μενού και επιλέξτε τον νέο παρουσιαστή. Για να επιτρέψετε απομακρυσμένο έλεγχο, κάντε κλικ στο αναπτυσσόμενο μενού και επιλέξτε τον συμμετέχοντα που θα ελέγχει το πληκτρολόγιο και το ποντίκι σας.[newline][newline]Η γραμμή ελέγχου της συνεδρίας σάς επιτρέπει να κάνετε παύση, καταγραφή και κλείδωμα της συνεδρίας.[newline][newline]Η κύρια γραμμή μενού δίνει πρόσβαση σε επιπλέον λειτουργίες, όπως πίνακα, συνομιλία και μεταφορά αρχείων.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Λίστα συμμετεχόντων</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Συνεδρία</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Κάτοχος λογαριασμού:</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Χρόνος που απομένει για τη συμμετοχή του πρώτου συμμετέχοντα.</translation>
    </message>
    <message>
        <source>Invite participants</source>
        <translation>Πρόσκληση συμμετεχόντων</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Αποστολή στοιχείων συνεδρίας με e-mail</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Αντιγραφή στοιχείων συνεδρίας</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Αντιγραφή ID συνεδρίας</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Αυτή η συνεδρία προστατεύεται με κωδικό.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Εισαγάγετε τον κωδικό της συνεδρίας.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID συνεδρίας</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Συμμετοχή</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Προτιμήσεις</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Πάντα στο προσκήνιο</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Εμφάνιση συμβουλών</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Αρχείο καταγραφής σύνδεσης</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] έκδοση [version]</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>Features</source>
        <translation>Λειτουργίες</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Προτιμήσεις</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Παρουσιαστής</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Θεατής</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] έκδοση [version]</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Ποιότητα εικόνας</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Ταχύτητα</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Ποιότητα</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Πάντα στο προσκήνιο</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Άμεση δημιουργία οθόνης</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Εμφάνιση συμβουλών</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Αρχείο καταγραφής σύνδεσης</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Κλίμακα</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ορισμός</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Μεταφορά αρχείων</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Πίνακας</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Καταγραφή</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Ειδοποιήσεις</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Συνομιλία</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Λίστα συμμετεχόντων</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Δείκτης</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Συνέχιση κοινής χρήσης</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Παύση κοινής χρήσης</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Διακοπή καταγραφής</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Έναρξη καταγραφής</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Ξεκλείδωμα συνεδρίας</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Κλείδωμα συνεδρίας</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Ζουμ ενεργό</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Ζουμ ανενεργό</translation>
    </message>
    <message>
        <source>Annotation Tool</source>
        <translation>Εργαλείο σημειώσεων</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Δεν έχετε δικαίωμα να δημιουργήσετε συνεδρία.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>Δεν είναι δυνατή η σύνδεση με τον διακομιστή &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>Η προηγούμενη συνεδρία είναι ακόμη συνδεδεμένη.</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Συμμετοχή στη συνεδρία...</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Έναρξη συνεδρίας...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Fatal</source>
        <translation>Μοιραίο</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Κρίσιμο</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προσοχή</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Εντοπισμός</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Πληροφορία</translation>
    </message>
    <message>
        <source>Develop</source>
        <translation>Ανάπτυξη</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Χωρίς διακομιστή μεσολάβησης</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Αυτόματος εντοπισμός</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Χρήση διακομιστή μεσολάβησης</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] έκδοση [version]</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Προτιμήσεις</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Πάντα στο προσκήνιο</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Εμφάνιση συμβουλών</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Αρχείο καταγραφής σύνδεσης</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Κλίμακα</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>Καταγραφή</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Κείμενο παύσης</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Φάκελος καταγραφών</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Επιλέξτε πού θα αποθηκεύονται οι καταγεγραμμένες συνεδρίες</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Στοιχεία proxy</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Διεύθυνση proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Θύρα proxy</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Τύπος proxy</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>Δεν βρέθηκε διακομιστής μεσολάβησης σε αυτή τη διεύθυνση</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Έλεγχος ενημερώσεων</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
</context>
<context>
    <name>SharingPreviewWidget</name>
    <message>
        <source>Back Monitor</source>
        <translation>Οθόνη ελέγχου</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>Ο κωδικός είναι λάθος.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Ελέγξτε τον κωδικό σας.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Δεν ήταν δυνατή η έναρξη της συνεδρίας.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Το όνομα χρήστη είναι λάθος.</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Έναρξη συνεδρίας</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Κάντε κλικ εδώ αν ξεχάσατε τον κωδικό σας.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Ξεχάσατε τον κωδικό;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Το όνομά σας</translation>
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
        <translation>Για να ξεκινήσετε συνεδρία, επιλέξτε τον τύπο συνεδρίας από το αναπτυσσόμενο μενού και κάντε κλικ στο κουμπί «Έναρξη».</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Έναρξη συνεδρίας</translation>
    </message>
</context>
<context>
    <name>StartSessionPanel</name>
    <message>
        <source>Start Session</source>
        <translation>Έναρξη συνεδρίας</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Έναρξη συνεδρίας</translation>
    </message>
    <message>
        <source>Set Session Password</source>
        <translation>Ορισμός κωδικού συνεδρίας</translation>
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
        <translation>Έναρξη συνεδρίας</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Έναρξη συνεδρίας...</translation>
    </message>
</context>
<context>
    <name>StartSessionViewingDirectionWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Έναρξη συνεδρίας</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Κατεύθυνση προβολής</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Παρακολούθηση</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Παρακολούθηση και έλεγχος</translation>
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
        <translation>Για να συμμετάσχετε στην τηλεδιάσκεψη, καλέστε τον αριθμό της χώρας όπου βρίσκεστε και εισαγάγετε τον κωδικό πρόσβασης και μετά το πλήκτρο *.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>Για να συμμετάσχετε στην τηλεδιάσκεψη, καλέστε τον αριθμό της χώρας όπου βρίσκεστε και εισαγάγετε τον κωδικό πρόσβασης και μετά το πλήκτρο #.</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Λήξη διάσκεψης</translation>
    </message>
    <message>
        <source>Dial-in Number</source>
        <translation>Αριθμός κλήσης</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Πλήκτρα λειτουργιών</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Σίγαση/ήχος για όλους</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Σίγαση/ήχος για εμένα</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Κλείδωμα/ξεκλείδωμα διάσκεψης</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Φωνητική διάσκεψη</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Οδηγίες διάσκεψης</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Γραμματοσειρές</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Έντονα</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Πλάγια</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Υπογράμμιση</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Ακύρωση αλλαγής παρουσιαστή</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Πάνελ</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Έναρξη συνεδρίας</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Συμμετοχή</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Χρονοπρογραμματισμός</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Διαχείριση προφίλ</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Στοιχεία λογαριασμού</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Οθόνη ελέγχου</translation>
    </message>
    <message>
        <source>Viewing window to front</source>
        <translation>Παράθυρο προβολής μπροστά</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Λίστα συμμετεχόντων</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Πίνακας</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Φωνητική διάσκεψη</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>Βιντεοδιάσκεψη</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Συνομιλία</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Μεταφορά αρχείων</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Παύση κοινής χρήσης</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Καταγραφή</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Κλείδωμα συνεδρίας</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Λήξη συνεδρίας</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Αποχώρηση</translation>
    </message>
    <message>
        <source>View only: %1</source>
        <translation>Μόνο προβολή: %1</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Αλλαγή παρουσιαστή</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Παραχώρηση ελέγχου</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Απενεργοποίηση (Ctrl+F12)</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«κανένας θεατής»</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Ο απομακρυσμένος έλεγχος πληκτρολογίου και ποντικιού απενεργοποιήθηκε.</translation>
    </message>
    <message>
        <source>%1
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>%1
έχει τον απομακρυσμένο έλεγχο.
Πατήστε Ctrl + F12 για να ανακτήσετε τον έλεγχο πληκτρολογίου και ποντικιού.</translation>
    </message>
    <message>
        <source>%1 is reconnecting.</source>
        <translation>%1: επανασύνδεση.</translation>
    </message>
    <message>
        <source>%1 is joining a session.</source>
        <translation>%1: συμμετοχή σε συνεδρία.</translation>
    </message>
    <message>
        <source>%1 is creating a session.</source>
        <translation>%1: δημιουργία συνεδρίας.</translation>
    </message>
    <message>
        <source>Password: %1</source>
        <translation>Κωδικός: %1</translation>
    </message>
    <message>
        <source>Session ID: %1 %2
Participants: %3</source>
        <translation>ID συνεδρίας: %1 %2
Συμμετέχοντες: %3</translation>
    </message>
    <message>
        <source>Presenter Name: %1
Your Name: %2
Session ID: %3</source>
        <translation>Παρουσιαστής: %1
Το όνομά σας: %2
ID συνεδρίας: %3</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by %1.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Απομακρυσμένος έλεγχος πληκτρολογίου και ποντικιού από %1.
Πατήστε Ctrl + F12 για να ανακτήσετε τον έλεγχο πληκτρολογίου και ποντικιού.</translation>
    </message>
    <message>
        <source>Switching presenter to %1.</source>
        <translation>Αλλαγή παρουσιαστή σε %1.</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Ο παρουσιαστής σάς έστειλε τον παρακάτω σύνδεσμο.
Θέλετε να τον ανοίξετε στο πρόγραμμα περιήγησης;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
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
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>WaitingDialogClass</name>
    <message>
        <source>Testing connection...</source>
        <translation>Έλεγχος σύνδεσης...</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Please wait.</source>
        <translation>Περιμένετε.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Η συνεδρία δεν έχει ξεκινήσει ακόμη.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Θα συνδεθείτε αυτόματα
μόλις ο διοργανωτής ξεκινήσει τη συνεδρία.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Στοιχεία τηλεδιάσκεψης</translation>
    </message>
    <message>
        <source>min</source>
        <translation>λεπ.</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ώρα</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ώρες</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Θέμα:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Διοργανωτής:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Συμμετέχων:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Έναρξη:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Ζώνη ώρας:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Διάρκεια:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID συνεδρίας:</translation>
    </message>
</context>
<context>
    <name>WhiteboardPanel</name>
    <message>
        <source>Whiteboard</source>
        <translation>Πίνακας</translation>
    </message>
</context>
<context>
    <name>controller::SharingSelection</name>
    <message>
        <source>The presenter is not sharing anything at the moment.</source>
        <translation>Ο παρουσιαστής δεν μοιράζεται τίποτα αυτή τη στιγμή.</translation>
    </message>
</context>
<context>
    <name>session::view::FullScreenHeader</name>
    <message>
        <source>Actual size</source>
        <translation>Πραγματικό μέγεθος</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Προσαρμογή στην οθόνη</translation>
    </message>
    <message>
        <source>Show the presenter&apos;s screen pixel for pixel</source>
        <translation>Εμφάνιση της οθόνης του παρουσιαστή εικονοστοιχείο προς εικονοστοιχείο</translation>
    </message>
    <message>
        <source>Fit the presenter&apos;s screen to your screen</source>
        <translation>Προσαρμογή της οθόνης του παρουσιαστή στη δική σας</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>Έξοδος από πλήρη οθόνη</translation>
    </message>
</context>
<context>
    <name>session::view::ViewerDlg</name>
    <message>
        <source>Nevaro - Presenter&apos;s screen</source>
        <translation>Nevaro - Οθόνη παρουσιαστή</translation>
    </message>
    <message>
        <source>Presenter&apos;s screen</source>
        <translation>Οθόνη παρουσιαστή</translation>
    </message>
    <message>
        <source>The presenter has paused the screen sharing.</source>
        <translation>Ο παρουσιαστής έκανε παύση στην κοινή χρήση οθόνης.</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Προσαρμογή στο παράθυρο</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>Send files to the presenter...</source>
        <translation>Αποστολή αρχείων στον παρουσιαστή...</translation>
    </message>
    <message>
        <source>Show the session panel</source>
        <translation>Εμφάνιση του πάνελ συνεδρίας</translation>
    </message>
    <message>
        <source>The connection with the server has been lost.
Trying to restore it.</source>
        <translation>Η σύνδεση με τον διακομιστή χάθηκε.
Γίνεται προσπάθεια αποκατάστασης.</translation>
    </message>
</context>
<context>
    <name>session::view::file::FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Για να μεταφέρετε αρχεία στους συμμετέχοντες, κάντε κλικ στο «Προσθήκη», επιλέξτε τα αρχεία και τους παραλήπτες και μετά κάντε κλικ στην «Αποστολή».[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Αρχεία</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Παραλήπτες</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Μεταφορά αρχείων</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Επιλογή αρχείων</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Όλα τα αρχεία (*)</translation>
    </message>
</context>
<context>
    <name>session::view::selector::SingleWindowSelector</name>
    <message>
        <source>Stop Sharing</source>
        <translation>Διακοπή κοινής χρήσης</translation>
    </message>
    <message>
        <source>Share My Screen</source>
        <translation>Κοινή χρήση οθόνης</translation>
    </message>
</context>
<context>
    <name>video::ApplicationVideo</name>
    <message>
        <source>Processing...</source>
        <translation>Επεξεργασία...</translation>
    </message>
    <message>
        <source>The connection was refused by the peer. Make sure the fortune server is running, and check that the host name and port settings are correct.</source>
        <translation>Η σύνδεση απορρίφθηκε από την άλλη πλευρά. Βεβαιωθείτε ότι ο διακομιστής λειτουργεί και ελέγξτε το όνομα κεντρικού υπολογιστή και τη θύρα.</translation>
    </message>
    <message>
        <source>The following error occurred: %1.</source>
        <translation>Παρουσιάστηκε το εξής σφάλμα: %1.</translation>
    </message>
</context>
</TS>
