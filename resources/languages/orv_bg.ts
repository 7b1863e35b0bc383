<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name>AccountInformationPanel</name>
    <message>
        <source>Account Information</source>
        <translation>Данни за акаунта</translation>
    </message>
</context>
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>Account Information</source>
        <translation>Данни за акаунта</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Потребителско име</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Парола</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Вашето име</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Забравена парола?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Запомняне на име и парола</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Грешно потребителско име или парола.</translation>
    </message>
    <message>
        <source>Enter the username and password of your [app_name] account to start sessions with your own profiles.[newline][newline]To join a session, you do not need an account.</source>
        <translation>Въведете потребителското име и паролата на своя акаунт в [app_name], за да стартирате сесии със собствените си профили.[newline][newline]За да се присъедините към сесия, не ви е нужен акаунт.</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Излизане...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWindowWidget</name>
    <message>
        <source>With the application sharing feature, you can select an application that is shown to your participants.[newline][newline]Simply select a specific application window via the drop-down-menu.[newline][newline]The preview window will show exactly what your participants will see.[newline][newline]</source>
        <translation>С функцията за споделяне на приложения можете да изберете приложение, което участниците да виждат.[newline][newline]Просто изберете прозорец на приложение от падащото меню.[newline][newline]Прозорецът за преглед показва точно това, което ще видят участниците.[newline][newline]</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window or your screen above.</source>
        <translation>Нищо не се споделя. Изберете по-горе прозорец или екрана си.</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window above.</source>
        <translation>Нищо не се споделя. Изберете прозорец по-горе.</translation>
    </message>
</context>
<context>
    <name>AudioFAQDialog</name>
    <message>
        <source>Unable to connect to the Nevaro Audio Server.</source>
        <translation>Не може да се осъществи връзка с аудиосървъра на Nevaro.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Опитайте да се присъедините отново към гласовата конференция, като щракнете върху „Нов опит“.</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Ако проблемът продължава, посетете нашата </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>страница с често задавани въпроси</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> за повече информация за гласовите конференции или се свържете с екипа ни по поддръжката.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Нов опит</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Гласова конференция Nevaro</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice Conferencing</source>
        <translation>Гласова конференция</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Сила на микрофона</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Сила на говорителите</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Качество на звука</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Край на конференцията</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Микрофони</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Говорители</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Няма включен микрофон</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Няма включени говорители</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Гласова конференция</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Аудиоустройството
 в момента не е налично.</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>За да се присъедините към гласова конференция, уверете се, че компютърът има говорители.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>За да започнете гласова конференция, уверете се, че компютърът има и говорители, и микрофон.</translation>
    </message>
    <message>
        <source>Select conference mode:</source>
        <translation>Режим на конференцията:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Микрофон и говорители</translation>
    </message>
    <message>
        <source> (VoIP)</source>
        <translation> (VoIP)</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Гласова конференция</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Към конференцията</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Започни конференция</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>Избраното аудиоустройство
 в момента не е налично.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Аудиоустройството
 в момента не е налично.</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Проблем със звука:
 не са открити микрофон или говорители.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Проблем със звука:
 не са открити говорители.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Чувствителност на микрофона</translation>
    </message>
    <message>
        <source>Positive sensitivity values allow you to speak softer into the microphone although background noises are more likely to be heard.

Negative sensitivity values will filter out background noises but may also require you to speak louder.</source>
        <translation>При положителна чувствителност можете да говорите по-тихо в микрофона, но фоновият шум се чува по-лесно.

Отрицателната чувствителност филтрира фоновия шум, но може да се наложи да говорите по-силно.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Потискане на шума</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Потискане на ехото</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Запазване по подразбиране</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Разширени настройки на звука</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Аудиоустройството
 в момента не е налично.</translation>
    </message>
</context>
<context>
    <name>AutoUpdate</name>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Има нова версия! Тя съдържа важни нови функции, които изискват актуализация.
[app_name] ще се затвори, ако откажете актуализацията.</translation>
    </message>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Има нова версия!
Да се актуализира ли сега?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Няма нова версия.</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Заявка за смяна на водещия</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Поканени сте да станете водещ 
и да разрешите отдалечено управление. Приемате ли?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Поканени сте да станете водещ.
Приемате ли?</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Преди да приемете с „Да“, затворете всички поверителни прозорци.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Контролен монитор</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Групов чат</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Всички</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>До</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Прати</translation>
    </message>
    <message>
        <source>Not sent: the connection with the server is lost. Trying to restore it.</source>
        <translation>Не е изпратено: връзката със сървъра е прекъсната. Опит за възстановяване.</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>Проверка на връзката...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Обработка...</translation>
    </message>
</context>
<context>
    <name>CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Лого на фирмата</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>СЕСИЯТА Е НА ПАУЗА</translation>
    </message>
</context>
<context>
    <name>ConnectionFailureNotificationDialog</name>
    <message>
        <source>No Proxy</source>
        <translation>Без прокси</translation>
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
        <translation>[app_name] не успя да се свърже. Проверете дали сте свързани с интернет.
&lt;br&gt;&lt;br&gt;
Ако на компютъра използвате лична защитна стена, уверете се, че [app_name] е разрешено в нея и може да се свързва с интернет.
&lt;br&gt;&lt;br&gt;
Указания как да разрешите [app_name] в личната защитна стена ще намерите на следния сайт:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Ако нямате лична защитна стена, вероятно работите във фирмена мрежа и [app_name] не успя автоматично да открие настройките на проксито. В такъв случай въведете данните за проксито ръчно.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Ако не знаете данните за проксито на фирмената мрежа, обърнете се към системния администратор или ИТ поддръжката.
&lt;br/&gt;&lt;br/&gt;
Ако все още не можете да се свържете, потърсете решение в раздела за поддръжка на нашия сайт или се свържете с екипа по поддръжката на [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Тази опция не успя. Опитайте друга.</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Автоматично откриване на настройките</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Скрипт за автоматично конфигуриране</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Използване на прокси сървър</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Адрес на проксито</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Порт на проксито</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Тип прокси</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Лента за управление</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Въведете името си.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Информацията за гласовата конференция ще бъде затворена за вас и всички участници. Можете да я отворите отново по всяко време. Искате ли да продължите?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Гласова конференция Nevaro</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Да се прекрати ли гласовата конференция за всички участници?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Гласова конференция Nevaro</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Прехвърляне на файлове</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Винаги за файловете от този потребител</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Приемане</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Отказване</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Избор на папка</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 иска да прехвърли файлове (%2) на компютъра ви.
Общият им размер е %3</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Папката е избрана.</translation>
    </message>
    <message>
        <source>The files cannot be saved in &quot;%1&quot;.
Please choose another folder.</source>
        <translation>Файловете не могат да се запишат в „%1“.
Изберете друга папка.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> На това място вече има файлове със същите имена. Да бъдат ли заменени?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Изпращане на файл: %1  %2%
Общ напредък: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Получаване на файл: %1 %2%
Общ напредък: %3%</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>%1 отказа файловете.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Изпращането на файлове е отменено.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Изпращането на файлове завърши.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Получаването на файлове е отменено.</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Получаването на файлове завърши.</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>Free Hand</source>
        <translation>Свободно рисуване</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Правоъгълник</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Запълнен правоъгълник</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Елипса</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Запълнена елипса</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Стрелка надясно</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Стрелка наляво</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Запълнена стрелка надясно</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Запълнена стрелка наляво</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Лазерна показалка</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Дъска</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменти</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвят</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Дебелина</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Гума</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запазване</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Участници</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Изтриване на всичко</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Всички потребители</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Запазване на файл</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 вече съществува.
Да бъде ли заменен?</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>Изображението не може да се запише като %1.</translation>
    </message>
    <message>
        <source>View only: </source>
        <translation>Само преглед: </translation>
    </message>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Дъската ви позволява да рисувате върху екрана.[newline][newline]Щракнете с десния бутон където и да е на екрана, за да се върнете към обикновения показалец.[newline][newline]Можете да разрешите и на други участници да използват дъската.[newline][newline]</translation>
    </message>
</context>
<context>
    <name>IBalloonTooltip</name>
    <message>
        <source>Close</source>
        <translation>Затваряне</translation>
    </message>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Показване на тази подсказка.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Изчакване на водещия...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Свързване със сесията...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Влизане в сесия</translation>
    </message>
</context>
<context>
    <name>JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Влизане в сесия</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>За да се присъедините към сесия, поискайте от организатора 9-цифрения ИД на сесията и го въведете тук.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Влизане в сесия</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ИД на сесията</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Вашето име</translation>
    </message>
</context>
<context>
    <name>JoinVoiceConferenceDialog</name>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Поканени сте в гласова конференция. Преди да се присъедините, настройте микрофона и говорителите от падащите менюта по-долу. </translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Сила на микрофона</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Сила на говорителите</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Микрофони</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Говорители</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Влизане</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Гласова конференция Nevaro</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Аудиоустройството
 в момента не е налично.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Наистина ли искате да напуснете сесията?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Наистина ли искате да прекратите сесията?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
</context>
<context>
    <name>ORVInfoDialog</name>
    <message>
        <source>&lt;b&gt;[app_name]&lt;/b&gt; online meetings</source>
        <translation>Онлайн срещи &lt;b&gt;[app_name]&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ORVTray</name>
    <message>
        <source>Connection with the server has been lost. Trying to restore it.</source>
        <translation>Връзката със сървъра е прекъсната. Опит за възстановяване.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Сесията изтича
след една минута.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Сесията изтича
след 5 минути.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Сесията изтича
след 10 минути.</translation>
    </message>
    <message>
        <source>The connection with the server has been restored.</source>
        <translation>Връзката със сървъра е възстановена.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Организаторът напуска сесията</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Вие сте организаторът на сесията. Когато я напускате, можете да я прекратите за всички участници или да предадете ролята на организатор на друг.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Какво искате да направите?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Връщане към сесията.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Прекратяване на сесията за всички.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Предаване на ролята на организатор на</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (водещ)</translation>
    </message>
</context>
<context>
    <name>Orv</name>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Неуспешно удостоверяване пред проксито: грешно потребителско име или парола.</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Неуспешно удостоверяване (грешно потребителско име или парола).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Акаунтът е деактивиран.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Достигнат е максималният брой едновременни сесии.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>ИД на сесията не е наличен.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Използваното име е твърде дълго.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Неподдържана версия на протокола. Използвайте най-новата версия.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Сесията още не е започнала.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Достигнат е максималният брой участници.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Сесията е заключена.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <translation>&lt;app_name&gt; не може да се свърже отново със сесията. Проверете връзката с интернет и се присъединете отново към сесията.</translation>
    </message>
    <message>
        <source>The server could not understand the request. Please try again.</source>
        <translation>Сървърът не разбра заявката. Опитайте отново.</translation>
    </message>
    <message>
        <source>Invalid session ID. Please check the session ID and try again.</source>
        <translation>Невалиден ИД на сесията. Проверете ИД и опитайте отново.</translation>
    </message>
    <message>
        <source>No session can be started right now. Please try again later.</source>
        <translation>В момента не може да се започне сесия. Опитайте по-късно.</translation>
    </message>
    <message>
        <source>The session has already started.</source>
        <translation>Сесията вече е започнала.</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Тази сесия се записва</translation>
    </message>
    <message>
        <source>%1 is recording the session</source>
        <translation>%1 записва сесията</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Отдалеченото управление на клавиатурата и мишката е изключено.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Участникът се присъедини към сесията.</translation>
    </message>
    <message>
        <source>%1
has joined the session.</source>
        <translation>%1
се присъедини към сесията.</translation>
    </message>
    <message>
        <source>%1
has left the session.</source>
        <translation>%1
напусна сесията.</translation>
    </message>
    <message>
        <source>%1
is now the presenter</source>
        <translation>%1
вече е водещ</translation>
    </message>
    <message>
        <source>%1
is the presenter</source>
        <translation>%1
е водещ</translation>
    </message>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Вие сте новият организатор на сесията.</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Организатор</translation>
    </message>
    <message>
        <source>Switching presenter...</source>
        <translation>Смяна на водещия...</translation>
    </message>
    <message>
        <source>%1 refused to become the presenter.</source>
        <translation>%1 отказа да стане водещ.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Започване на сесията...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Влизане в сесията...</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Сесията не може да започне.</translation>
    </message>
    <message>
        <source>Unable to connect to the %1 server.</source>
        <translation>Не може да се осъществи връзка със сървъра %1.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Неуспешно присъединяване към сесията.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Неуспешно присъединяване към сесията.
Няма връзка със сървъра.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Сесията приключи.
Водещият ви изключи.</translation>
    </message>
    <message>
        <source>Session reconnect failed.</source>
        <translation>Неуспешно повторно свързване със сесията.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Изпращане на файлове</translation>
    </message>
    <message>
        <source>The session has expired.</source>
        <translation>Сесията е изтекла.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Не може да се осъществи връзка с аудиосървъра.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Аудиоустройството
 в момента не е налично.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Свързване с аудиосървъра ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>Аудиосървърът е спрян!</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Откриване на връзката...</translation>
    </message>
    <message>
        <source>Waiting up to one minute for the return.</source>
        <translation>Изчакване на завръщане до една минута.</translation>
    </message>
    <message>
        <source>Waiting up to %1 minutes for the return.</source>
        <translation>Изчакване на завръщане до %1 минути.</translation>
    </message>
    <message>
        <source>The presenter %1
has lost the connection.</source>
        <translation>Водещият %1
загуби връзка.</translation>
    </message>
    <message>
        <source>The presenter has lost the connection.
This picture is the last one received.</source>
        <translation>Водещият загуби връзка.
Това е последното получено изображение.</translation>
    </message>
    <message>
        <source>%1
has lost the connection.</source>
        <translation>%1
загуби връзка.</translation>
    </message>
    <message>
        <source>%1
is connected again.</source>
        <translation>%1
се свърза отново.</translation>
    </message>
    <message>
        <source>The presenter has left the session.
This picture is the last one received.</source>
        <translation>Водещият напусна сесията.
Това е последното получено изображение.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Участникът отказа да ви предаде отдалеченото управление.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Участникът отказа да стане водещ.</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Избор на папка</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Управлявате отдалечено клавиатурата и мишката.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Отдалеченото управление на клавиатурата и мишката е изключено.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>Отдалеченото управление на клавиатурата и мишката е отказано.</translation>
    </message>
    <message>
        <source>%1 did not hand the presenter role over.</source>
        <translation>%1 не предаде ролята на водещ.</translation>
    </message>
    <message>
        <source>You are the presenter now. The others see nothing yet:
choose what to share in the Back Monitor.</source>
        <translation>Сега вие сте водещ. Другите все още не виждат нищо:
изберете какво да споделите в Контролен монитор.</translation>
    </message>
    <message>
        <source>no X display is set.</source>
        <translation>не е зададен X дисплей.</translation>
    </message>
    <message>
        <source>the X display %1 cannot be reached.</source>
        <translation>X дисплеят %1 е недостъпен.</translation>
    </message>
    <message>
        <source>this is a Wayland desktop, whose screen the program cannot capture.</source>
        <translation>това е работен плот с Wayland, чийто екран програмата не може да заснеме.</translation>
    </message>
    <message>
        <source>the program runs on the %1 platform, not on X11.</source>
        <translation>програмата работи на платформата %1, а не на X11.</translation>
    </message>
    <message>
        <source>the X display lacks the %1 extension.</source>
        <translation>на X дисплея липсва разширението %1.</translation>
    </message>
    <message>
        <source>the X display&apos;s pixel format (%1) is not supported.</source>
        <translation>пикселният формат на X дисплея (%1) не се поддържа.</translation>
    </message>
    <message>
        <source>The session&apos;s rules for which windows may be shared are invalid.
Nothing has been shared, and the session ends.</source>
        <translation>Правилата на сесията за това кои прозорци могат да се споделят са невалидни.
Нищо не е споделено и сесията приключва.</translation>
    </message>
    <message>
        <source>Your screen cannot be shared: %1
The session ends.</source>
        <translation>Екранът ви не може да бъде споделен: %1
Сесията приключва.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Сесията приключи.</translation>
    </message>
    <message>
        <source>The participant has left the session.</source>
        <translation>Участникът напусна сесията.</translation>
    </message>
</context>
<context>
    <name>PanelTitle</name>
    <message>
        <source>Close</source>
        <translation>Затваряне</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>Свиване</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>Разгъване</translation>
    </message>
</context>
<context>
    <name>ParticipantListWidget</name>
    <message>
        <source>Unmute</source>
        <translation>Включване на звука</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Изключване на звука</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Принудително без звук </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Без звук за всички освен мен</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Преименуване</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Изключване</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Изпращане на връзка</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Смяна на цвета</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Без емотикон</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Съгласен съм</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Не съм съгласен</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>По-бързо, моля</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>По-бавно, моля</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Доволен съм</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Не съм доволен</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>Имам въпрос</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Искам да кажа нещо</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Отсъства</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Със звук</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Без звук</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Говори</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Принудително без звук</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Въведете ново име</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Наистина ли искате да изключите 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Водещ</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Управление</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Смяна на водещия...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerPanel</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Профилът е запазен.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Профилът е изтрит.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Профилът не може да се запази.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Профилът не можа да бъде изтрит от сървъра.</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>Show</source>
        <translation>Показване</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Преглед</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Преглед и управление</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Задаване при започване</translation>
    </message>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] може да се използва за много цели. Мениджърът на профили ви позволява да персонализирате [app_name] и предварително да зададете профил за всяка цел.[newline][newline]За всеки профил можете да определите кои функции ще са налични в сесията и да настроите предпочитания като качество на екрана и избор на приложения.[newline][newline]За да създадете профил, щракнете върху [icon1], изберете предпочитанията и функциите на сесията и щракнете върху „Запазване“.</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Мениджър на профили</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Нов</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Изтриване</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>По подразбиране</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редактиране</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Име на профила</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Предпочитания</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Функции</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запазване</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Качество на картината</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Най-висока скорост</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Най-високо качество</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Избор на приложения</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Водещ</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Зрител</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Начална посока на преглед</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Наистина ли искате да изтриете профила: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Нови приложения</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Работен плот</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Лента на задачите и система</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Тапет</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Незабавно изграждане на екрана</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Задаване на парола</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Автоматично начало на записа</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Прехвърляне на файлове</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Дъска</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Известия</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Списък на участниците</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Показалец</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Това прокси изисква удостоверяване</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Проксито или достъпът до интернет е защитен с парола.

Въведете името и паролата, с които се свързвате с интернет или влизате в компютъра.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Потребител за проксито</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Парола за проксито</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Домейн</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Грешно потребителско име или парола.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>Всички</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>До:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Изпращане</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>Полето „[lbl_title]“ е празно.[n][app_name] ще използва името ви за вход в системата.</translation>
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
        <translation>Андора</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Обединени арабски емирства</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Афганистан</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Антигуа и Барбуда</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Ангуила</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Албания</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Армения</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Нидерландски Антили</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Ангола</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Антарктика</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Аржентина</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Американска Самоа</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Австрия</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Австралия</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Аруба</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Азербайджан</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Босна и Херцеговина</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Барбадос</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Бангладеш</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Белгия</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>Буркина Фасо</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>България</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Бахрейн</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>Бурунди</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>Бенин</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>Бермудски острови</translation>
    </message>
    <message>
        <source>Brunei Darussalam</source>
        <translation>Бруней Даруссалам</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Боливия</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Бразилия</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Бахамски острови</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Бутан</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>остров Буве</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Ботсвана</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Беларус</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>Белиз</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Канада</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>Кокосови острови (острови Кийлинг)</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Централноафриканска република</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Конго</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Швейцария</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Кот д’Ивоар</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>острови Кук</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Чили</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Камерун</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Китай</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Колумбия</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Коста Рика</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Куба</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Кабо Верде</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>остров Рождество</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Кипър</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Чехия</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Германия</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Джибути</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Дания</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Доминика</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Доминиканска република</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Алжир</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Еквадор</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Естония</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Египет</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Западна Сахара</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Еритрея</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Испания</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Етиопия</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Финландия</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Фиджи</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Фолкландски острови</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Микронезия</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Фарьорски острови</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Франция</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Габон</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Обединеното кралство</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>Страни от ССЗ</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Гренада</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Грузия</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Френска Гвиана</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Гана</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Гибралтар</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Гренландия</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Гамбия</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Гвинея</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>Гваделупа</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Екваториална Гвинея</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Гърция</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Гватемала</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>Гуам</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>Гвинея-Бисау</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Гаяна</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Хонконг</translation>
    </message>
    <message>
        <source>Heard and McDonald Islands</source>
        <translation>острови Хърд и Макдоналд</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Хондурас</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Хърватия</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Хаити</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Унгария</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Индонезия</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Ирландия</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Израел</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Индия</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Британска територия в Индийския океан</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Ирак</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Иран</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Исландия</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Италия</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Ямайка</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Йордания</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Япония</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Кения</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Киргизстан</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Камбоджа</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Кирибати</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Коморски острови</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Сейнт Китс и Невис</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Северна Корея</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Южна Корея</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Кувейт</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Кайманови острови</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Казахстан</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Лаос</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Ливан</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Сейнт Лусия</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Лихтенщайн</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Шри Ланка</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>Либерия</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Лесото</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Литва</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Люксембург</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Латвия</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Либия</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Мароко</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Монако</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Молдова</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Мадагаскар</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Маршалови острови</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Северна Македония</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Мали</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Мианмар</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Монголия</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Макао</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Северни Мариански острови</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Мартиника</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Мавритания</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Монтсерат</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Малта</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Мавриций</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Малдиви</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Малави</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Мексико</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Малайзия</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Мозамбик</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Намибия</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Нова Каледония</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Нигер</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>остров Норфолк</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Нигерия</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Никарагуа</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Нидерландия</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Норвегия</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>Непал</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>Науру</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>Ниуе</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Нова Зеландия</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Оман</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Панама</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Перу</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Френска Полинезия</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Папуа-Нова Гвинея</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Филипини</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Пакистан</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Полша</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Сен Пиер и Микелон</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Острови Питкерн</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Пуерто Рико</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Португалия</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Палау</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Парагвай</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Катар</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>Реюнион</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Румъния</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Русия</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Руанда</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Саудитска Арабия</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Соломонови острови</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Сейшели</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Судан</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Швеция</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Сингапур</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Света Елена</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Словения</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Свалбард и Ян Майен</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Словакия</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>Сиера Леоне</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>Сан Марино</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Сенегал</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Сомалия</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Суринам</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>Сао Томе и Принсипи</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>Салвадор</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>Сирия</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Есватини</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>острови Търкс и Кайкос</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Чад</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Френски южни територии</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Того</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Тайланд</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Таджикистан</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Токелау</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Тимор Лесте</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Туркменистан</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Тунис</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Тонга</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Турция</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Тринидад и Тобаго</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Тувалу</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Тайван</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Танзания</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Украйна</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Уганда</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Съединени щати</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Уругвай</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Узбекистан</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>Ватикан</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>Сейнт Винсънт и Гренадини</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Венецуела</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Британски Вирджински острови</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>Американски Вирджински острови</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Виетнам</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Вануату</translation>
    </message>
    <message>
        <source>Wallis and Futuna Islands</source>
        <translation>Уолис и Футуна</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>Самоа</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Йемен</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>Майот</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Южна Африка</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Замбия</translation>
    </message>
    <message>
        <source>Zaire</source>
        <translation>Заир</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Зимбабве</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Прехвърляне на файлове</translation>
    </message>
    <message>
        <source>ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz</source>
        <translation>АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЬЮЯабвгдежзийклмнопрстуфхцчшщъьюяABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz</translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Щракнете върху връзката по-долу, за да се присъедините към моята сесия в &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Standard Profile</source>
        <translation>Стандартен профил</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Щракнете за чат</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Отдалечена клавиатура</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Лента на сесията</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Контролен монитор</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Изрязване</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копиране</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Поставяне</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Избиране на всичко</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Мениджър на профили</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Гласова конференция</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>Видеоконференция</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>За да се присъедините към телефонната конференция, наберете един от номерата по-долу и при подкана въведете следния код за достъп:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>Още номера за набиране и информация за услугата за аудиоконференции ще намерите на </translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Поканени сте в сесия на &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Тема: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Дата и час: &lt;day&gt;.&lt;month&gt;.&lt;year&gt; в &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Продължителност: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>Щракнете върху следната връзка, за да изтеглите кратко ръководство за участници:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>Научете повече за &lt;app_name&gt; на &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Ако връзката по-горе не работи, можете да се присъедините към сесия и така:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Отворете &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Въведете ИД на сесията: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Въведете името си</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Щракнете върху „Влизане в сесия“</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Въведете паролата на сесията: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Щракнете върху „Влизане в сесия“&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Изберете държава</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Заявка за отдалечено управление</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Искате ли да предадете управлението на клавиатурата и мишката на</translation>
    </message>
    <message>
        <source>[participant_name]?</source>
        <translation>[participant_name]?</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Да, предай управлението</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>За да си върнете управлението на клавиатурата и мишката, натиснете Ctrl+F12.</translation>
    </message>
</context>
<context>
    <name>RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <translation>Управлявате отдалечено компютър с Linux. Клавишните комбинации на отдалечената клавиатура все още не се поддържат за Linux.[newline][newline]</translation>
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
        <translation>н/п</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Клавишни комбинации от разстояние</translation>
    </message>
</context>
<context>
    <name>SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Започване</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Започване</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Титуляр на акаунта:</translation>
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
        <translation>Планирани сесии за днес</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Планировчик</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Часова зона</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Времетраене</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Повторение</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Вашето име</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Парола</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Данни за телефонната конференция</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Напомняне</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Имейл</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запазване</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>еднократно</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>ежедневно</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>ежеседмично</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Невалиден имейл адрес.</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>час</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>часа</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>Планировчикът не успя да установи връзка.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Грешно потребителско име или парола.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Планировчик</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Свързване...</translation>
    </message>
</context>
<context>
    <name>SchedulerPanel</name>
    <message>
        <source>Scheduler</source>
        <translation>Планировчик</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>Понеделник Вторник Сряда Четвъртък Петък Събота Неделя</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>час</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>часа</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>ежедневно</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Достигнахте ограничението за планирани сесии.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Сесията не може да се планира. Грешка в сървъра.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Актуализирането не успя, защото сесията е изтрита.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Сесията не може да се планира. Тази сесия вече е планирана.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Актуализирането не успя, защото сесията тече в момента.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Изтриването не успя, защото сесията тече в момента.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Няма връзка със сървъра.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Наистина ли искате да изтриете тази планирана сесия?</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Поканени сте в сесия на [app_name]</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ИД на сесията</translation>
    </message>
    <message>
        <source>(Find the complete conference information in the description field)</source>
        <translation>(Пълната информация за конференцията е в полето за описание)</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>Планировчикът ви позволява да организирате предстояща или повтаряща се сесия и предварително да изпратите подробностите на участниците.[newline][newline]За да планирате сесия, щракнете върху [icon1], попълнете нужната информация и щракнете върху „Запазване“. За да поканите участници, щракнете върху [icon2].[newline][newline]За да започнете планирана сесия, щракнете двукратно върху нея.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Нов</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Изтриване</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редактиране</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>Изпращане/копиране на покана</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Email Invitation</source>
        <translation>Покана по имейл</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Копиране на поканата</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Добавяне в календара</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Планировчик</translation>
    </message>
</context>
<context>
    <name>SessionDialogs</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Наистина ли искате да напуснете сесията?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message>
        <source>%1 asks to present. Do you want to hand the presenter role over?</source>
        <translation>%1 иска да бъде водещ. Искате ли да предадете ролята на водещ?</translation>
    </message>
</context>
<context>
    <name>SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Сесията приключи</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Сесията приключи.</translation>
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
        <translation>Въведете ИД на сесия.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Въведете 9-цифрен ИД на сесия.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копиране</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Поставяне</translation>
    </message>
</context>
<context>
    <name>SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Списък на участниците</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Присъединете се към моята сесия в &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Помолете гостите да отворят адреса за вход и да въведат 9-цифрения ИД на сесията или щракнете върху следната икона, за да поканите участници:[newline][icon1].[newline][newline]За да смените водещия, щракнете върху падащото меню и изберете новия водещ. За да разрешите отдалечено управление, щракнете върху падащото меню и изберете участника, който ще може да управлява клавиатурата и мишката ви.[newline][newline]Лентата за управление на сесията ви позволява да я поставите на пауза, да я записвате и заключите.[newline][newline]Главната лента с менюта дава достъп до допълнителни функции като дъска, чат и прехвърляне на файлове.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Списък на участниците</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Сесия</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Парола</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Титуляр на акаунта:</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Оставащо време до влизането на първия участник.</translation>
    </message>
    <message>
        <source>Invite participants</source>
        <translation>Покана към участници</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Изпращане на данните за сесията по имейл</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Копиране на данните за сесията</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Копиране на ИД на сесията</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Тази сесия е защитена с парола.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Въведете паролата на сесията.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ИД на сесията</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Парола</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Влизане в сесия</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Предпочитания</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Език</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Панелът винаги отгоре</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Показване на подсказки</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Създаване на дневник на връзката</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] версия [version]</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>Features</source>
        <translation>Функции</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Предпочитания</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Водещ</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Зрител</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] версия [version]</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Език</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Качество на картината</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Най-висока скорост</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Най-високо качество</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Панелът винаги отгоре</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Незабавно изграждане на екрана</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Показване на подсказки</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Създаване на дневник на връзката</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Мащаб</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задаване</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Прехвърляне на файлове</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Дъска</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Известия</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Списък на участниците</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Показалец</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Продължаване на споделянето</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Пауза на споделянето</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Спиране на записа</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Начало на записа</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Отключване на сесията</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Заключване на сесията</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Мащабиране вкл.</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Мащабиране изкл.</translation>
    </message>
    <message>
        <source>Annotation Tool</source>
        <translation>Инструмент за бележки</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>Нямате права да създадете сесия.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>Не може да се осъществи връзка със сървъра на &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>Предишната сесия е все още свързана.</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Влизане в сесията...</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Започване на сесията...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Fatal</source>
        <translation>Фатално</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Критично</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Отстраняване</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Инфо</translation>
    </message>
    <message>
        <source>Develop</source>
        <translation>Подробно</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Без прокси</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Автоматично откриване</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Използване на прокси сървър</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] версия [version]</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Предпочитания</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Език</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Панелът винаги отгоре</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Показване на подсказки</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Създаване на дневник на връзката</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Мащаб</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>Дневник</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Текст при пауза</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Папка за записи</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Изберете къде да се запазват записаните сесии</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Данни за проксито</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Адрес на проксито</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Порт на проксито</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Тип прокси</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>На този адрес не е открит прокси сървър</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Проверка за актуализации</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>SharingPreviewWidget</name>
    <message>
        <source>Back Monitor</source>
        <translation>Контролен монитор</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>Паролата е грешна.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Проверете паролата си.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Сесията не можа да започне.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Потребителското име е грешно.</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Започване на сесия</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Щракнете тук, ако сте забравили паролата си.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Потребителско име</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Парола</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Забравена парола?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Вашето име</translation>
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
        <translation>За да започнете сесия, изберете вида ѝ от падащото меню и щракнете върху бутона „Започване“.</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Започване на сесия</translation>
    </message>
</context>
<context>
    <name>StartSessionPanel</name>
    <message>
        <source>Start Session</source>
        <translation>Започване на сесия</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Започване на сесия</translation>
    </message>
    <message>
        <source>Set Session Password</source>
        <translation>Задаване на парола за сесията</translation>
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
        <translation>Започване на сесия</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Започване на сесията...</translation>
    </message>
</context>
<context>
    <name>StartSessionViewingDirectionWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Започване на сесия</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Посока на преглед</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показване</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Преглед</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Преглед и управление</translation>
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
        <translation>За да се присъедините към телефонната конференция, наберете номера на държавата, в която се намирате, и въведете кода за достъп, последван от клавиша *.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>За да се присъедините към телефонната конференция, наберете номера на държавата, в която се намирате, и въведете кода за достъп, последван от клавиша #.</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Край на конференцията</translation>
    </message>
    <message>
        <source>Dial-in Number</source>
        <translation>Номер за набиране</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Код за достъп</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Функционални клавиши</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Звук вкл./изкл. за всички</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Звук вкл./изкл. за мен</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Заключване/отключване на конференцията</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Гласова конференция</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Указания за конференцията</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Шрифтове</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Получер</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Курсив</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>Под&amp;чертан</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Отказ от смяна на водещия</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Панел</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Започване на сесия</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Влизане в сесия</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Планировчик</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Мениджър на профили</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Данни за акаунта</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Изход</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Контролен монитор</translation>
    </message>
    <message>
        <source>Viewing window to front</source>
        <translation>Прозорецът за преглед отпред</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Списък на участниците</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Дъска</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Гласова конференция</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>Видеоконференция</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Прехвърляне на файлове</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Пауза на споделянето</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Заключване на сесията</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Прекратяване на сесията</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Напускане на сесията</translation>
    </message>
    <message>
        <source>View only: %1</source>
        <translation>Само преглед: %1</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Смяна на водещия</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Предаване на управлението</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Изключване (Ctrl+F12)</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«няма зрители»</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Отдалеченото управление на клавиатурата и мишката е изключено.</translation>
    </message>
    <message>
        <source>%1
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>%1
управлява отдалечено.
Натиснете Ctrl + F12, за да си върнете управлението на клавиатурата и мишката.</translation>
    </message>
    <message>
        <source>%1 is reconnecting.</source>
        <translation>%1 се свързва отново.</translation>
    </message>
    <message>
        <source>%1 is joining a session.</source>
        <translation>%1 се присъединява към сесия.</translation>
    </message>
    <message>
        <source>%1 is creating a session.</source>
        <translation>%1 създава сесия.</translation>
    </message>
    <message>
        <source>Password: %1</source>
        <translation>Парола: %1</translation>
    </message>
    <message>
        <source>Session ID: %1 %2
Participants: %3</source>
        <translation>ИД на сесията: %1 %2
Участници: %3</translation>
    </message>
    <message>
        <source>Presenter Name: %1
Your Name: %2
Session ID: %3</source>
        <translation>Водещ: %1
Вашето име: %2
ИД на сесията: %3</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by %1.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Отдалечено управление на клавиатурата и мишката от %1.
Натиснете Ctrl + F12, за да си върнете управлението на клавиатурата и мишката.</translation>
    </message>
    <message>
        <source>Switching presenter to %1.</source>
        <translation>Смяна на водещия с %1.</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Водещият ви изпрати следната връзка.
Да се отвори ли в браузъра?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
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
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>WaitingDialogClass</name>
    <message>
        <source>Testing connection...</source>
        <translation>Проверка на връзката...</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Please wait.</source>
        <translation>Изчакайте.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Сесията още не е започнала.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Ще бъдете свързани автоматично,
когато организаторът започне сесията.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Данни за телефонната конференция</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>час</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>часа</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Тема:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Организатор:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Участник:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Начало:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Часова зона:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Времетраене:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ИД на сесията:</translation>
    </message>
</context>
<context>
    <name>WhiteboardPanel</name>
    <message>
        <source>Whiteboard</source>
        <translation>Дъска</translation>
    </message>
</context>
<context>
    <name>controller::SharingSelection</name>
    <message>
        <source>The presenter is not sharing anything at the moment.</source>
        <translation>В момента водещият не споделя нищо.</translation>
    </message>
</context>
<context>
    <name>session::view::FullScreenHeader</name>
    <message>
        <source>Actual size</source>
        <translation>Действителен размер</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>Побиране в екрана</translation>
    </message>
    <message>
        <source>Show the presenter&apos;s screen pixel for pixel</source>
        <translation>Показване на екрана на водещия пиксел по пиксел</translation>
    </message>
    <message>
        <source>Fit the presenter&apos;s screen to your screen</source>
        <translation>Побиране на екрана на водещия във вашия екран</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>Изход от цял екран</translation>
    </message>
</context>
<context>
    <name>session::view::ViewerDlg</name>
    <message>
        <source>Nevaro - Presenter&apos;s screen</source>
        <translation>Nevaro – екранът на водещия</translation>
    </message>
    <message>
        <source>Presenter&apos;s screen</source>
        <translation>Екранът на водещия</translation>
    </message>
    <message>
        <source>The presenter has paused the screen sharing.</source>
        <translation>Водещият постави споделянето на екрана на пауза.</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Побиране в прозореца</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Цял екран</translation>
    </message>
    <message>
        <source>Send files to the presenter...</source>
        <translation>Изпращане на файлове на водещия...</translation>
    </message>
    <message>
        <source>Show the session panel</source>
        <translation>Показване на панела на сесията</translation>
    </message>
    <message>
        <source>The connection with the server has been lost.
Trying to restore it.</source>
        <translation>Връзката със сървъра е прекъсната.
Опит за възстановяване.</translation>
    </message>
</context>
<context>
    <name>session::view::file::FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>За да прехвърлите файлове на участниците, щракнете върху „Добавяне“, изберете файловете и получателите и щракнете върху „Изпращане“.[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлове</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавяне</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Премахване</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Получатели</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Изпращане</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Прехвърляне на файлове</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Избор на файлове</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Всички файлове (*)</translation>
    </message>
</context>
<context>
    <name>session::view::selector::SingleWindowSelector</name>
    <message>
        <source>Stop Sharing</source>
        <translation>Спиране на споделянето</translation>
    </message>
    <message>
        <source>Share My Screen</source>
        <translation>Споделяне на екрана</translation>
    </message>
</context>
<context>
    <name>video::ApplicationVideo</name>
    <message>
        <source>Processing...</source>
        <translation>Обработка...</translation>
    </message>
    <message>
        <source>The connection was refused by the peer. Make sure the fortune server is running, and check that the host name and port settings are correct.</source>
        <translation>Връзката беше отказана от другата страна. Уверете се, че сървърът работи, и проверете името на хоста и порта.</translation>
    </message>
    <message>
        <source>The following error occurred: %1.</source>
        <translation>Възникна следната грешка: %1.</translation>
    </message>
</context>
</TS>
