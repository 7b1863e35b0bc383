<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AccountInformationPanel</name>
    <message>
        <source>Account Information</source>
        <translation>Informacje o koncie</translation>
    </message>
</context>
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>Account Information</source>
        <translation>Informacje o koncie</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Twoje imię</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Nie pamiętasz hasła?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Zapamiętaj nazwę i hasło</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Nieprawidłowa nazwa użytkownika lub hasło.</translation>
    </message>
    <message>
        <source>Enter the username and password of your [app_name] account to start sessions with your own profiles.[newline][newline]To join a session, you do not need an account.</source>
        <translation>Wprowadź nazwę użytkownika i hasło swojego konta [app_name], aby rozpoczynać sesje z własnymi profilami.[newline][newline]Aby dołączyć do sesji, konto nie jest potrzebne.</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Zamykanie...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWindowWidget</name>
    <message>
        <source>With the application sharing feature, you can select an application that is shown to your participants.[newline][newline]Simply select a specific application window via the drop-down-menu.[newline][newline]The preview window will show exactly what your participants will see.[newline][newline]</source>
        <translation>Funkcja udostępniania aplikacji pozwala wybrać aplikację, którą zobaczą uczestnicy.[newline][newline]Wystarczy wybrać okno aplikacji z listy rozwijanej.[newline][newline]Okno podglądu pokazuje dokładnie to, co zobaczą uczestnicy.[newline][newline]</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window or your screen above.</source>
        <translation>Nic nie jest udostępniane. Wybierz powyżej okno lub swój ekran.</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window above.</source>
        <translation>Nic nie jest udostępniane. Wybierz powyżej okno.</translation>
    </message>
</context>
<context>
    <name>AudioFAQDialog</name>
    <message>
        <source>Unable to connect to the Nevaro Audio Server.</source>
        <translation>Nie można połączyć się z serwerem audio Nevaro.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Spróbuj ponownie dołączyć do konferencji głosowej, klikając „Ponów”.</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Jeśli problem nie ustępuje, odwiedź naszą </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>stronę FAQ</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> , aby dowiedzieć się więcej o konferencjach głosowych, lub skontaktuj się z naszym zespołem pomocy technicznej.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Konferencja głosowa Nevaro</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice Conferencing</source>
        <translation>Konferencja głosowa</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Głośność mikrofonu</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Głośność głośników</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Jakość dźwięku</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Zakończ konferencję</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Mikrofony</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Głośniki</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Brak włączonego mikrofonu</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Brak włączonych głośników</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Konferencja głosowa</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Urządzenie audio
 jest obecnie niedostępne.</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>Aby dołączyć do konferencji głosowej, upewnij się, że komputer ma dostępne głośniki.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>Aby rozpocząć konferencję głosową, upewnij się, że komputer ma dostępne głośniki i mikrofon.</translation>
    </message>
    <message>
        <source>Select conference mode:</source>
        <translation>Wybierz tryb konferencji:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Mikrofon i głośniki</translation>
    </message>
    <message>
        <source> (VoIP)</source>
        <translation> (VoIP)</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Konferencja głosowa</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Dołącz do konferencji</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Rozpocznij konferencję</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>Wybrane urządzenie audio
 jest obecnie niedostępne.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Urządzenie audio
 jest obecnie niedostępne.</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Problem z dźwiękiem:
 nie wykryto mikrofonu ani głośników.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Problem z dźwiękiem:
 nie wykryto głośników.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Czułość mikrofonu</translation>
    </message>
    <message>
        <source>Positive sensitivity values allow you to speak softer into the microphone although background noises are more likely to be heard.

Negative sensitivity values will filter out background noises but may also require you to speak louder.</source>
        <translation>Przy dodatniej czułości można mówić do mikrofonu ciszej, ale szumy tła są lepiej słyszalne.

Ujemna czułość odfiltrowuje szumy tła, ale może wymagać głośniejszego mówienia.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Redukcja szumów</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Usuwanie echa</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Zapisz jako domyślne</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Zaawansowane ustawienia dźwięku</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Urządzenie audio
 jest obecnie niedostępne.</translation>
    </message>
</context>
<context>
    <name>AutoUpdate</name>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Dostępna jest nowa wersja! Zawiera ważne nowe funkcje, które wymagają aktualizacji.
[app_name] zostanie zamknięty, jeśli anulujesz aktualizację.</translation>
    </message>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Dostępna jest nowa wersja!
Czy chcesz zaktualizować teraz?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Brak nowej wersji.</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Prośba o zmianę prezentera</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Poproszono Cię o zostanie prezenterem 
i zezwolenie na zdalne sterowanie. Czy akceptujesz?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Poproszono Cię o zostanie prezenterem.
Czy akceptujesz?</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Zanim zaakceptujesz, klikając „Tak”, zamknij wszystkie poufne okna.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor podglądu</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Czat grupowy</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Wszyscy</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Do:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Not sent: the connection with the server is lost. Trying to restore it.</source>
        <translation>Nie wysłano: utracono połączenie z serwerem. Trwa przywracanie.</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>Testowanie połączenia...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Przetwarzanie...</translation>
    </message>
</context>
<context>
    <name>CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Logo firmy</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>SESJA WSTRZYMANA</translation>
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
        <translation>[app_name] nie może się połączyć. Sprawdź, czy masz połączenie z Internetem.
&lt;br&gt;&lt;br&gt;
Jeśli na komputerze działa osobista zapora sieciowa, upewnij się, że [app_name] jest w niej włączony i może łączyć się z Internetem.
&lt;br&gt;&lt;br&gt;
Instrukcje włączania [app_name] w osobistej zaporze sieciowej znajdziesz na stronie:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Jeśli nie masz osobistej zapory, prawdopodobnie pracujesz w sieci firmowej, a [app_name] nie wykrył automatycznie konfiguracji proxy. W takim przypadku wprowadź dane proxy ręcznie.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Jeśli nie znasz danych proxy sieci firmowej, skontaktuj się z administratorem systemu lub działem IT.
&lt;br/&gt;&lt;br/&gt;
Jeśli nadal nie możesz się połączyć, poszukaj rozwiązania w dziale pomocy na naszej stronie lub skontaktuj się z zespołem pomocy technicznej [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Ta opcja nie zadziałała. Spróbuj innej.</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Automatycznie wykryj ustawienia</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Użyj skryptu automatycznej konfiguracji</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Użyj serwera proxy</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Adres proxy</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Pasek sterowania</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Wprowadź swoje imię.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Informacje o konferencji głosowej zostaną zamknięte dla Ciebie i wszystkich uczestników. Możesz je ponownie otworzyć w dowolnym momencie. Czy na pewno chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Konferencja głosowa Nevaro</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Czy na pewno chcesz zakończyć konferencję głosową dla wszystkich uczestników?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Konferencja głosowa Nevaro</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Przesyłanie plików</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Zawsze stosuj do plików od tego użytkownika</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Akceptuj</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Wybierz katalog</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 chce przesłać na Twój komputer pliki (%2).
Łączny rozmiar plików: %3</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Wybrano folder.</translation>
    </message>
    <message>
        <source>The files cannot be saved in &quot;%1&quot;.
Please choose another folder.</source>
        <translation>Nie można zapisać plików w „%1”.
Wybierz inny folder.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> Pliki o tej samej nazwie już istnieją w tym miejscu. Czy chcesz je zastąpić?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Wysyłanie pliku: %1  %2%
Postęp całkowity: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Odbieranie pliku: %1 %2%
Postęp całkowity: %3%</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>Użytkownik %1 odrzucił pliki.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Anulowano wysyłanie plików.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Wysyłanie plików zakończone.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Anulowano odbieranie plików.</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Odbieranie plików zakończone.</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>Free Hand</source>
        <translation>Odręcznie</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Wypełniony prostokąt</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Wypełniona elipsa</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Strzałka w prawo</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Strzałka w lewo</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Wypełniona strzałka w prawo</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Wypełniona strzałka w lewo</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Wskaźnik laserowy</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tablica</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Grubość</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gumka</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Uczestnicy</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Wymaż wszystko</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Wszyscy użytkownicy</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>Nie można zapisać obrazu jako %1.</translation>
    </message>
    <message>
        <source>View only: </source>
        <translation>Tylko podgląd: </translation>
    </message>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Tablica pozwala rysować na ekranie.[newline][newline]Kliknij prawym przyciskiem myszy w dowolnym miejscu ekranu, aby wrócić do zwykłego wskaźnika.[newline][newline]Możesz też zezwolić innym uczestnikom na korzystanie z tablicy.[newline][newline]</translation>
    </message>
</context>
<context>
    <name>IBalloonTooltip</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Pokaż tę podpowiedź.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Oczekiwanie na prezentera...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Łączenie z sesją...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Dołącz do sesji</translation>
    </message>
</context>
<context>
    <name>JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Dołącz do sesji</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Aby dołączyć do sesji, poproś organizatora o 9-cyfrowy identyfikator sesji i wprowadź go tutaj.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Dołącz do sesji</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID sesji</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Twoje imię</translation>
    </message>
</context>
<context>
    <name>JoinVoiceConferenceDialog</name>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Zaproszono Cię do konferencji głosowej. Przed dołączeniem skonfiguruj mikrofon i głośniki w listach rozwijanych poniżej. </translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Głośność mikrofonu</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Głośność głośników</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Mikrofony</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Głośniki</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Dołącz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Konferencja głosowa Nevaro</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Urządzenie audio
 jest obecnie niedostępne.</translation>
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
        <translation>Czy na pewno chcesz opuścić sesję?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Czy na pewno chcesz zakończyć sesję?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>ORVInfoDialog</name>
    <message>
        <source>&lt;b&gt;[app_name]&lt;/b&gt; online meetings</source>
        <translation>Spotkania online &lt;b&gt;[app_name]&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ORVTray</name>
    <message>
        <source>Connection with the server has been lost. Trying to restore it.</source>
        <translation>Utracono połączenie z serwerem. Trwa przywracanie.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Sesja wygaśnie
za minutę.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Sesja wygaśnie
za 5 minut.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Sesja wygaśnie
za 10 minut.</translation>
    </message>
    <message>
        <source>The connection with the server has been restored.</source>
        <translation>Przywrócono połączenie z serwerem.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Organizator opuszcza sesję</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Jesteś organizatorem sesji. Opuszczając sesję, możesz ją zakończyć dla wszystkich uczestników lub przekazać rolę organizatora innej osobie.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Co chcesz zrobić?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Wróć do sesji.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Zakończ sesję dla wszystkich.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Przekaż rolę organizatora:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Uwierzytelnianie proxy nie powiodło się: nieprawidłowa nazwa użytkownika lub hasło.</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Uwierzytelnianie nie powiodło się (nieprawidłowa nazwa użytkownika lub hasło).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Konto wyłączone.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Osiągnięto maksymalną liczbę jednoczesnych sesji.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>ID sesji jest niedostępny.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Podana nazwa jest za długa.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Nieobsługiwana wersja protokołu. Użyj najnowszej wersji.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Sesja jeszcze się nie rozpoczęła.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Osiągnięto maksymalną liczbę uczestników.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Sesja została zablokowana.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <translation>&lt;app_name&gt; nie może ponownie połączyć się z sesją. Sprawdź połączenie z Internetem i ponownie dołącz do sesji.</translation>
    </message>
    <message>
        <source>The server could not understand the request. Please try again.</source>
        <translation>Serwer nie zrozumiał żądania. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Invalid session ID. Please check the session ID and try again.</source>
        <translation>Nieprawidłowy ID sesji. Sprawdź ID sesji i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>No session can be started right now. Please try again later.</source>
        <translation>Nie można teraz rozpocząć sesji. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>The session has already started.</source>
        <translation>Sesja już się rozpoczęła.</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Ta sesja jest nagrywana</translation>
    </message>
    <message>
        <source>%1 is recording the session</source>
        <translation>%1 nagrywa sesję</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Zdalne sterowanie klawiaturą i myszą wyłączone.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Uczestnik dołączył do sesji.</translation>
    </message>
    <message>
        <source>%1
has joined the session.</source>
        <translation>%1
dołączył(a) do sesji.</translation>
    </message>
    <message>
        <source>%1
has left the session.</source>
        <translation>%1
opuścił(a) sesję.</translation>
    </message>
    <message>
        <source>%1
is now the presenter</source>
        <translation>%1
jest teraz prezenterem</translation>
    </message>
    <message>
        <source>%1
is the presenter</source>
        <translation>%1
jest prezenterem</translation>
    </message>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Jesteś nowym organizatorem sesji.</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organizator</translation>
    </message>
    <message>
        <source>Switching presenter...</source>
        <translation>Zmiana prezentera...</translation>
    </message>
    <message>
        <source>%1 refused to become the presenter.</source>
        <translation>%1 odmówił(a) zostania prezenterem.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Rozpoczynanie sesji...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Dołączanie do sesji...</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Nie można rozpocząć sesji.</translation>
    </message>
    <message>
        <source>Unable to connect to the %1 server.</source>
        <translation>Nie można połączyć się z serwerem %1.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Nie udało się dołączyć do sesji.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Nie udało się dołączyć do sesji.
Brak komunikacji z serwerem.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Sesja zakończona.
Prezenter rozłączył Cię.</translation>
    </message>
    <message>
        <source>Session reconnect failed.</source>
        <translation>Ponowne połączenie z sesją nie powiodło się.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Wyślij pliki</translation>
    </message>
    <message>
        <source>The session has expired.</source>
        <translation>Sesja wygasła.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Nie można połączyć się z serwerem audio.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Urządzenie audio
 jest obecnie niedostępne.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Łączenie z serwerem audio ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>Serwer audio został wyłączony!</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Wykrywanie połączenia...</translation>
    </message>
    <message>
        <source>Waiting up to one minute for the return.</source>
        <translation>Oczekiwanie na powrót przez maksymalnie minutę.</translation>
    </message>
    <message>
        <source>Waiting up to %1 minutes for the return.</source>
        <translation>Oczekiwanie na powrót przez maksymalnie %1 min.</translation>
    </message>
    <message>
        <source>The presenter %1
has lost the connection.</source>
        <translation>Prezenter %1
stracił połączenie.</translation>
    </message>
    <message>
        <source>The presenter has lost the connection.
This picture is the last one received.</source>
        <translation>Prezenter stracił połączenie.
To ostatni odebrany obraz.</translation>
    </message>
    <message>
        <source>%1
has lost the connection.</source>
        <translation>%1
stracił(a) połączenie.</translation>
    </message>
    <message>
        <source>%1
is connected again.</source>
        <translation>%1
ponownie połączony(-a).</translation>
    </message>
    <message>
        <source>The presenter has left the session.
This picture is the last one received.</source>
        <translation>Prezenter opuścił sesję.
To ostatni odebrany obraz.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Uczestnik odmówił przekazania Ci zdalnego sterowania.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Uczestnik odmówił zostania prezenterem.</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Masz zdalne sterowanie klawiaturą i myszą.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Zdalne sterowanie klawiaturą i myszą zostało wyłączone.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Odmówiono zdalnego sterowania klawiaturą i myszą.</translation>
    </message>
    <message>
        <source>%1 did not hand the presenter role over.</source>
        <translation>%1 nie przekazał(a) roli prezentera.</translation>
    </message>
    <message>
        <source>You are the presenter now. The others see nothing yet:
choose what to share in the Back Monitor.</source>
        <translation>Jesteś teraz prezenterem. Pozostali jeszcze nic nie widzą:
wybierz w Monitorze podglądu, co chcesz udostępnić.</translation>
    </message>
    <message>
        <source>no X display is set.</source>
        <translation>nie ustawiono ekranu X.</translation>
    </message>
    <message>
        <source>the X display %1 cannot be reached.</source>
        <translation>ekran X %1 jest nieosiągalny.</translation>
    </message>
    <message>
        <source>this is a Wayland desktop, whose screen the program cannot capture.</source>
        <translation>to jest pulpit Wayland, którego ekranu program nie może przechwycić.</translation>
    </message>
    <message>
        <source>the program runs on the %1 platform, not on X11.</source>
        <translation>program działa na platformie %1, a nie w X11.</translation>
    </message>
    <message>
        <source>the X display lacks the %1 extension.</source>
        <translation>ekranowi X brakuje rozszerzenia %1.</translation>
    </message>
    <message>
        <source>the X display&apos;s pixel format (%1) is not supported.</source>
        <translation>format pikseli ekranu X (%1) nie jest obsługiwany.</translation>
    </message>
    <message>
        <source>The session&apos;s rules for which windows may be shared are invalid.
Nothing has been shared, and the session ends.</source>
        <translation>Reguły sesji określające, które okna można udostępniać, są nieprawidłowe.
Nic nie zostało udostępnione, a sesja się kończy.</translation>
    </message>
    <message>
        <source>Your screen cannot be shared: %1
The session ends.</source>
        <translation>Nie można udostępnić ekranu: %1
Sesja się kończy.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Sesja została zakończona.</translation>
    </message>
    <message>
        <source>The participant has left the session.</source>
        <translation>Uczestnik opuścił sesję.</translation>
    </message>
</context>
<context>
    <name>PanelTitle</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>Zwiń</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>Rozwiń</translation>
    </message>
</context>
<context>
    <name>ParticipantListWidget</name>
    <message>
        <source>Unmute</source>
        <translation>Włącz dźwięk</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Wymuś wyciszenie </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Wycisz wszystkich oprócz mnie</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Wyślij link</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Zmień kolor</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Bez emotikony</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Zgadzam się</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Nie zgadzam się</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Proszę szybciej</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Proszę wolniej</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Podoba mi się</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Nie podoba mi się</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Mam pytanie</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Chcę coś powiedzieć</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Nieobecny</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Dźwięk włączony</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Wyciszony</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Mówi</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Wyciszony przymusowo</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Wprowadź nową nazwę</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Czy na pewno chcesz rozłączyć 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Prezenter</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Sterowanie</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Zmiana prezentera...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerPanel</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Profil został zapisany.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Profil został usunięty.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Nie można zapisać profilu.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Nie można usunąć profilu z serwera.</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Podgląd i sterowanie</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Ustal przy starcie sesji</translation>
    </message>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] sprawdza się w wielu zastosowaniach. Menedżer profili pozwala dostosować [app_name] i z góry zdefiniować profil dla każdego zastosowania.[newline][newline]Dla każdego profilu możesz określić, które funkcje będą dostępne podczas sesji, oraz skonfigurować preferencje, takie jak jakość ekranu i wybór aplikacji.[newline][newline]Aby utworzyć profil, kliknij [icon1], wybierz preferencje i funkcje sesji, a następnie kliknij Zapisz.</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Menedżer profili</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Nazwa profilu</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funkcje</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Jakość obrazu</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Najszybciej</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Najlepsza jakość</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Wybór aplikacji</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Prezenter</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Widz</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Początkowy kierunek podglądu</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Czy na pewno chcesz usunąć profil: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Nowe aplikacje</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Pulpit</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Pasek zadań i system</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Tapeta</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Natychmiastowe budowanie ekranu</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Ustaw hasło sesji</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Automatycznie rozpocznij nagrywanie</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Przesyłanie plików</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tablica</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista uczestników</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Wskaźnik</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>To proxy wymaga uwierzytelnienia</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Dostęp do proxy lub Internetu jest chroniony hasłem.

Wprowadź nazwę i hasło, których używasz do łączenia się z Internetem lub logowania do systemu.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Nazwa użytkownika proxy</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Hasło proxy</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domena</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Nieprawidłowa nazwa użytkownika lub hasło.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>Wszyscy</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Do:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>Pole „[lbl_title]” jest puste.[n][app_name] użyje Twojej nazwy logowania do systemu.</translation>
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
        <translation>Zjednoczone Emiraty Arabskie</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afganistan</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Antigua i Barbuda</translation>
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
        <translation>Antyle Holenderskie</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antarktyda</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentyna</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Samoa Amerykańskie</translation>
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
        <translation>Azerbejdżan</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bośnia i Hercegowina</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbados</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladesz</translation>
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
        <translation>Bułgaria</translation>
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
        <translation>Brunei</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Boliwia</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brazylia</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Bahamy</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Bhutan</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>Wyspa Bouveta</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Białoruś</translation>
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
        <translation>Wyspy Kokosowe</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Republika Środkowoafrykańska</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Kongo</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Szwajcaria</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Côte d’Ivoire</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Wyspy Cooka</translation>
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
        <translation>Chiny</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Kolumbia</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Kostaryka</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Kuba</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Republika Zielonego Przylądka</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Wyspa Bożego Narodzenia</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Cypr</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Czechy</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Niemcy</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Dżibuti</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Dania</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominika</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Dominikana</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algieria</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ekwador</translation>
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
        <translation>Sahara Zachodnia</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Erytrea</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Hiszpania</translation>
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
        <translation>Fidżi</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Falklandy</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Mikronezja</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Wyspy Owcze</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francja</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Wielka Brytania</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>Kraje GCC</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Grenada</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Gruzja</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Gujana Francuska</translation>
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
        <translation>Grenlandia</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambia</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Gwinea</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>Gwadelupa</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Gwinea Równikowa</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grecja</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Gwatemala</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>Guam</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>Gwinea Bissau</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Gujana</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hongkong</translation>
    </message>
    <message>
        <source>Heard and McDonald Islands</source>
        <translation>Wyspy Heard i McDonalda</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Chorwacja</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Węgry</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonezja</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irlandia</translation>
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
        <translation>Brytyjskie Terytorium Oceanu Indyjskiego</translation>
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
        <translation>Islandia</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Włochy</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamajka</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordania</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japonia</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenia</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirgistan</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Kambodża</translation>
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
        <translation>Saint Kitts i Nevis</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Korea Północna</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Korea Południowa</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuwejt</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Kajmany</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazachstan</translation>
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
        <translation>Litwa</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luksemburg</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Łotwa</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libia</translation>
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
        <translation>Mołdawia</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagaskar</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Wyspy Marshalla</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Macedonia Północna</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Mali</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Mjanma</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Mongolia</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Makau</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Mariany Północne</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martynika</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauretania</translation>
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
        <translation>Malediwy</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malawi</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Meksyk</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malezja</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mozambik</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibia</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Nowa Kaledonia</translation>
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
        <translation>Nigeria</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Nikaragua</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Holandia</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norwegia</translation>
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
        <translation>Nowa Zelandia</translation>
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
        <translation>Polinezja Francuska</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua-Nowa Gwinea</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filipiny</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistan</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polska</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Saint-Pierre i Miquelon</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Pitcairn</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Portoryko</translation>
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
        <translation>Paragwaj</translation>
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
        <translation>Rumunia</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Rosja</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Rwanda</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Arabia Saudyjska</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Wyspy Salomona</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seszele</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Sudan</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Szwecja</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapur</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Wyspa Świętej Heleny</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Słowenia</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Svalbard i Jan Mayen</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Słowacja</translation>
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
        <translation>Wyspy Świętego Tomasza i Książęca</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>Salwador</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>Syria</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Eswatini</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Turks i Caicos</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Czad</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Francuskie Terytoria Południowe i Antarktyczne</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Tajlandia</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tadżykistan</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Timor Wschodni</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistan</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunezja</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turcja</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trynidad i Tobago</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Tajwan</translation>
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
        <translation>Stany Zjednoczone</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Urugwaj</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Uzbekistan</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>Watykan</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>Saint Vincent i Grenadyny</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Wenezuela</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Brytyjskie Wyspy Dziewicze</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>Wyspy Dziewicze Stanów Zjednoczonych</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Wietnam</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Wallis and Futuna Islands</source>
        <translation>Wallis i Futuna</translation>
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
        <translation>Majotta</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Republika Południowej Afryki</translation>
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
        <translation>Przesyłanie plików</translation>
    </message>
    <message>
        <source>ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz</source>
        <translation>AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻaąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż</translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Kliknij poniższy link, aby dołączyć do mojej sesji &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Standard Profile</source>
        <translation>Profil standardowy</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Kliknij, aby czatować</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Zdalna klawiatura</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Pasek sesji</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor podglądu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Menedżer profili</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Konferencja głosowa</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>Wideokonferencja</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>Aby dołączyć do telekonferencji, wybierz jeden z poniższych numerów i po usłyszeniu komunikatu wprowadź kod dostępu:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>Dodatkowe numery dostępowe i więcej informacji o usłudze konferencji audio znajdziesz na stronie </translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Zaproszono Cię do sesji &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Temat: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Data i godzina: &lt;day&gt;.&lt;month&gt;.&lt;year&gt; o &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Czas trwania: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>Kliknij poniższy link, aby pobrać skróconą instrukcję dla uczestników:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>Więcej o &lt;app_name&gt;: &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Jeśli powyższy link nie działa, możesz dołączyć do sesji w inny sposób:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Przejdź do &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Wprowadź ID sesji: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Wprowadź swoje imię</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Kliknij „Dołącz do sesji”</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Wprowadź hasło sesji: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Kliknij „Dołącz do sesji”&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Wybierz swój kraj</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Prośba o zdalne sterowanie</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Czy chcesz przekazać sterowanie klawiaturą i myszą uczestnikowi</translation>
    </message>
    <message>
        <source>[participant_name]?</source>
        <translation>[participant_name]?</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Tak, przekaż sterowanie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Aby odzyskać sterowanie klawiaturą i myszą, naciśnij Ctrl+F12.</translation>
    </message>
</context>
<context>
    <name>RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <translation>Zdalnie sterujesz komputerem z systemem Linux. Kombinacje klawiszy zdalnej klawiatury nie są jeszcze obsługiwane w systemie Linux.[newline][newline]</translation>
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
        <translation>b.d.</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Kombinacje klawiszy zdalnej klawiatury</translation>
    </message>
</context>
<context>
    <name>SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Rozpocznij</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Rozpocznij</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Właściciel konta:</translation>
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
        <translation>Sesje zaplanowane na dziś</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Harmonogram</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Temat</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Strefa czasowa</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Powtarzanie</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Twoje imię</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Hasło sesji</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Dołącz informacje o telekonferencji</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Przypomnij</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Adres e-mail</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>jednorazowo</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>codziennie</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>co tydzień</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Nieprawidłowy adres e-mail.</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>godz.</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>godz.</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>Harmonogram nie mógł nawiązać połączenia.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Nieprawidłowa nazwa użytkownika lub hasło.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Harmonogram</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Łączenie...</translation>
    </message>
</context>
<context>
    <name>SchedulerPanel</name>
    <message>
        <source>Scheduler</source>
        <translation>Harmonogram</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>Poniedziałek Wtorek Środa Czwartek Piątek Sobota Niedziela</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>godz.</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>godz.</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>codziennie</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Osiągnięto limit zaplanowanych sesji.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Nie można zaplanować sesji. Błąd serwera.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Aktualizacja nie powiodła się, ponieważ sesja została usunięta.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Nie można zaplanować sesji. Ta sesja jest już zaplanowana.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Aktualizacja nie powiodła się, ponieważ sesja właśnie trwa.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Usunięcie nie powiodło się, ponieważ sesja właśnie trwa.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Brak komunikacji z serwerem.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Czy na pewno chcesz usunąć tę zaplanowaną sesję?</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Zaproszono Cię do sesji [app_name]</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID sesji</translation>
    </message>
    <message>
        <source>(Find the complete conference information in the description field)</source>
        <translation>(Pełne informacje o konferencji znajdziesz w polu opisu)</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>Harmonogram pozwala zorganizować nadchodzącą lub cykliczną sesję i wcześniej wysłać uczestnikom szczegóły.[newline][newline]Aby zaplanować sesję, kliknij [icon1], wypełnij wymagane pola i kliknij Zapisz. Aby zaprosić uczestników, kliknij [icon2].[newline][newline]Aby rozpocząć zaplanowaną sesję, kliknij ją dwukrotnie.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>Wyślij/kopiuj zaproszenie</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Email Invitation</source>
        <translation>Zaproszenie e-mailem</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Kopiuj zaproszenie</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Dodaj do kalendarza</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Harmonogram</translation>
    </message>
</context>
<context>
    <name>SessionDialogs</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Czy na pewno chcesz opuścić sesję?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>%1 asks to present. Do you want to hand the presenter role over?</source>
        <translation>%1 prosi o możliwość prezentowania. Czy chcesz przekazać rolę prezentera?</translation>
    </message>
</context>
<context>
    <name>SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Sesja zakończona</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Sesja została zakończona.</translation>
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
        <translation>Wprowadź ID sesji.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Wprowadź 9-cyfrowy ID sesji.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
</context>
<context>
    <name>SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Lista uczestników</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Dołącz do mojej sesji &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Poproś gości, aby otworzyli adres logowania i wprowadzili 9-cyfrowy ID sesji, lub kliknij poniższą ikonę, aby zaprosić uczestników:[newline][icon1].[newline][newline]Aby zmienić prezentera, kliknij listę rozwijaną i wybierz nowego prezentera. Aby zezwolić na zdalne sterowanie, kliknij listę rozwijaną i wybierz uczestnika, który będzie mógł sterować Twoją klawiaturą i myszą.[newline][newline]Pasek sterowania sesją pozwala wstrzymać, nagrać i zablokować sesję.[newline][newline]Główny pasek menu daje dostęp do dodatkowych funkcji, takich jak tablica, czat i przesyłanie plików.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista uczestników</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesja</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logowanie</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Właściciel konta:</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Czas pozostały na dołączenie pierwszego uczestnika.</translation>
    </message>
    <message>
        <source>Invite participants</source>
        <translation>Zaproś uczestników</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Wyślij dane sesji e-mailem</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Kopiuj dane sesji</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Kopiuj ID sesji</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Ta sesja jest chroniona hasłem.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Wprowadź hasło sesji.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID sesji</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Dołącz do sesji</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panel zawsze na wierzchu</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Pokazuj podpowiedzi</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Twórz dziennik połączenia</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] wersja [version]</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>Features</source>
        <translation>Funkcje</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Prezenter</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Widz</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] wersja [version]</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Jakość obrazu</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Najszybciej</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Najlepsza jakość</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panel zawsze na wierzchu</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Natychmiastowe budowanie ekranu</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Pokazuj podpowiedzi</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Twórz dziennik połączenia</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Przesyłanie plików</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tablica</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista uczestników</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Wskaźnik</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Wznów udostępnianie</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Wstrzymaj udostępnianie</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Rozpocznij nagrywanie</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Odblokuj sesję</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Zablokuj sesję</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Włącz powiększenie</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Wyłącz powiększenie</translation>
    </message>
    <message>
        <source>Annotation Tool</source>
        <translation>Narzędzie adnotacji</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Nie masz uprawnień do tworzenia sesji.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>Nie można połączyć się z serwerem &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>Poprzednia sesja jest nadal połączona.</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Dołączanie do sesji...</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Rozpoczynanie sesji...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Fatal</source>
        <translation>Krytyczny</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Poważny</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debugowanie</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Develop</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Bez proxy</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Wykryj automatycznie</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Użyj serwera proxy</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] wersja [version]</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Panel zawsze na wierzchu</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Pokazuj podpowiedzi</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Twórz dziennik połączenia</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Tekst pauzy</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Folder nagrań</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Wybierz, gdzie zapisywać nagrane sesje</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Dane proxy</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Adres proxy</translation>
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
        <translation>Pod tym adresem nie znaleziono serwera proxy</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
</context>
<context>
    <name>SharingPreviewWidget</name>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor podglądu</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>To hasło jest nieprawidłowe.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Sprawdź hasło.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Nie można było rozpocząć sesji.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Ta nazwa użytkownika jest nieprawidłowa.</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Rozpocznij sesję</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Kliknij tutaj, jeśli nie pamiętasz hasła.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Nie pamiętasz hasła?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Twoje imię</translation>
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
        <translation>Aby rozpocząć sesję, wybierz rodzaj sesji z listy rozwijanej, a następnie kliknij przycisk „Rozpocznij”.</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Rozpocznij sesję</translation>
    </message>
</context>
<context>
    <name>StartSessionPanel</name>
    <message>
        <source>Start Session</source>
        <translation>Rozpocznij sesję</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Rozpocznij sesję</translation>
    </message>
    <message>
        <source>Set Session Password</source>
        <translation>Ustaw hasło sesji</translation>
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
        <translation>Rozpocznij sesję</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Rozpoczynanie sesji...</translation>
    </message>
</context>
<context>
    <name>StartSessionViewingDirectionWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Rozpocznij sesję</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Kierunek podglądu</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Podgląd i sterowanie</translation>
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
        <translation>Aby dołączyć do telekonferencji, wybierz numer kraju, w którym się znajdujesz, i wprowadź kod dostępu zakończony klawiszem *.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>Aby dołączyć do telekonferencji, wybierz numer kraju, w którym się znajdujesz, i wprowadź kod dostępu zakończony klawiszem #.</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Zakończ konferencję</translation>
    </message>
    <message>
        <source>Dial-in Number</source>
        <translation>Numer dostępowy</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Kod dostępu</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Klawisze funkcyjne</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Wycisz/włącz wszystkich</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Wycisz/włącz mnie</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Zablokuj/odblokuj konferencję</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Konferencja głosowa</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Kliknij, aby zobaczyć instrukcje</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Czcionki</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Pogrubienie</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>Pochylen&amp;ie</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>Po&amp;dkreślenie</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Anuluj zmianę prezentera</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Rozpocznij sesję</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Dołącz do sesji</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Harmonogram</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Menedżer profili</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Informacje o koncie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Monitor podglądu</translation>
    </message>
    <message>
        <source>Viewing window to front</source>
        <translation>Okno podglądu na wierzch</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Lista uczestników</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tablica</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Konferencja głosowa</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>Wideokonferencja</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Przesyłanie plików</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Wstrzymaj udostępnianie</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Zablokuj sesję</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Zakończ sesję</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Opuść sesję</translation>
    </message>
    <message>
        <source>View only: %1</source>
        <translation>Tylko podgląd: %1</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Zmień prezentera</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Przekaż sterowanie</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Wyłącz (Ctrl+F12)</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«brak widzów»</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Zdalne sterowanie klawiaturą i myszą wyłączone.</translation>
    </message>
    <message>
        <source>%1
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>%1
ma zdalne sterowanie.
Naciśnij Ctrl + F12, aby odzyskać sterowanie klawiaturą i myszą.</translation>
    </message>
    <message>
        <source>%1 is reconnecting.</source>
        <translation>%1 łączy się ponownie.</translation>
    </message>
    <message>
        <source>%1 is joining a session.</source>
        <translation>%1 dołącza do sesji.</translation>
    </message>
    <message>
        <source>%1 is creating a session.</source>
        <translation>%1 tworzy sesję.</translation>
    </message>
    <message>
        <source>Password: %1</source>
        <translation>Hasło: %1</translation>
    </message>
    <message>
        <source>Session ID: %1 %2
Participants: %3</source>
        <translation>ID sesji: %1 %2
Uczestnicy: %3</translation>
    </message>
    <message>
        <source>Presenter Name: %1
Your Name: %2
Session ID: %3</source>
        <translation>Prezenter: %1
Twoje imię: %2
ID sesji: %3</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by %1.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Zdalne sterowanie klawiaturą i myszą: %1.
Naciśnij Ctrl + F12, aby odzyskać sterowanie klawiaturą i myszą.</translation>
    </message>
    <message>
        <source>Switching presenter to %1.</source>
        <translation>Zmiana prezentera na: %1.</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Prezenter wysłał Ci poniższy link.
Czy chcesz otworzyć go w przeglądarce?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>WaitingDialogClass</name>
    <message>
        <source>Testing connection...</source>
        <translation>Testowanie połączenia...</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Please wait.</source>
        <translation>Proszę czekać.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Sesja jeszcze się nie rozpoczęła.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Połączenie nastąpi automatycznie,
gdy organizator rozpocznie sesję.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Informacje o telekonferencji</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>godz.</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>godz.</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Temat:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Organizator:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Uczestnik:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Początek:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Strefa czasowa:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Czas trwania:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID sesji:</translation>
    </message>
</context>
<context>
    <name>WhiteboardPanel</name>
    <message>
        <source>Whiteboard</source>
        <translation>Tablica</translation>
    </message>
</context>
<context>
    <name>controller::SharingSelection</name>
    <message>
        <source>The presenter is not sharing anything at the moment.</source>
        <translation>Prezenter w tej chwili niczego nie udostępnia.</translation>
    </message>
</context>
<context>
    <name>session::view::FullScreenHeader</name>
    <message>
        <source>Actual size</source>
        <translation>Rzeczywisty rozmiar</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Dopasuj do ekranu</translation>
    </message>
    <message>
        <source>Show the presenter&apos;s screen pixel for pixel</source>
        <translation>Pokaż ekran prezentera piksel w piksel</translation>
    </message>
    <message>
        <source>Fit the presenter&apos;s screen to your screen</source>
        <translation>Dopasuj ekran prezentera do swojego ekranu</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>Zamknij pełny ekran</translation>
    </message>
</context>
<context>
    <name>session::view::ViewerDlg</name>
    <message>
        <source>Nevaro - Presenter&apos;s screen</source>
        <translation>Nevaro - ekran prezentera</translation>
    </message>
    <message>
        <source>Presenter&apos;s screen</source>
        <translation>Ekran prezentera</translation>
    </message>
    <message>
        <source>The presenter has paused the screen sharing.</source>
        <translation>Prezenter wstrzymał udostępnianie ekranu.</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Dopasuj do okna</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Send files to the presenter...</source>
        <translation>Wyślij pliki do prezentera...</translation>
    </message>
    <message>
        <source>Show the session panel</source>
        <translation>Pokaż panel sesji</translation>
    </message>
    <message>
        <source>The connection with the server has been lost.
Trying to restore it.</source>
        <translation>Utracono połączenie z serwerem.
Trwa przywracanie.</translation>
    </message>
</context>
<context>
    <name>session::view::file::FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Aby przesłać pliki uczestnikom, kliknij „Dodaj”, wybierz pliki i odbiorców, a następnie kliknij „Wyślij”.[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Odbiorcy</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Przesyłanie plików</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Wybierz pliki</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>session::view::selector::SingleWindowSelector</name>
    <message>
        <source>Stop Sharing</source>
        <translation>Zatrzymaj udostępnianie</translation>
    </message>
    <message>
        <source>Share My Screen</source>
        <translation>Udostępnij mój ekran</translation>
    </message>
</context>
<context>
    <name>video::ApplicationVideo</name>
    <message>
        <source>Processing...</source>
        <translation>Przetwarzanie...</translation>
    </message>
    <message>
        <source>The connection was refused by the peer. Make sure the fortune server is running, and check that the host name and port settings are correct.</source>
        <translation>Połączenie zostało odrzucone przez drugą stronę. Upewnij się, że serwer działa, i sprawdź nazwę hosta oraz port.</translation>
    </message>
    <message>
        <source>The following error occurred: %1.</source>
        <translation>Wystąpił błąd: %1.</translation>
    </message>
</context>
</TS>
