<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>AccountInformationPanel</name>
    <message>
        <source>Account Information</source>
        <translation>Обліковий запис</translation>
    </message>
</context>
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>Account Information</source>
        <translation>Обліковий запис</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Ім&apos;я користувача</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ваше ім&apos;я</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Забули пароль?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>Запам&apos;ятати ім&apos;я та пароль</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Неправильне ім&apos;я користувача або пароль.</translation>
    </message>
    <message>
        <source>Enter the username and password of your [app_name] account to start sessions with your own profiles.[newline][newline]To join a session, you do not need an account.</source>
        <translation>Введіть ім&apos;я користувача та пароль свого облікового запису [app_name], щоб розпочинати сеанси зі своїми профілями.[newline][newline]Щоб приєднатися до сеансу, обліковий запис не потрібен.</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>Вихід...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWindowWidget</name>
    <message>
        <source>With the application sharing feature, you can select an application that is shown to your participants.[newline][newline]Simply select a specific application window via the drop-down-menu.[newline][newline]The preview window will show exactly what your participants will see.[newline][newline]</source>
        <translation>Функція демонстрації програм дає змогу вибрати програму, яку побачать учасники.[newline][newline]Просто виберіть потрібне вікно програми у спадному списку.[newline][newline]У вікні попереднього перегляду буде видно саме те, що побачать учасники.[newline][newline]</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window or your screen above.</source>
        <translation>Нічого не демонструється. Виберіть вікно або екран вище.</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window above.</source>
        <translation>Нічого не демонструється. Виберіть вікно вище.</translation>
    </message>
</context>
<context>
    <name>AudioFAQDialog</name>
    <message>
        <source>Unable to connect to the Nevaro Audio Server.</source>
        <translation>Не вдалося під&apos;єднатися до аудіосервера Nevaro.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>Спробуйте знову приєднатися до голосової конференції, натиснувши «Повторити».</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>Якщо проблема не зникне, відвідайте нашу </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>сторінку запитань і відповідей</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> , щоб дізнатися більше про голосову конференцію, або зверніться до нашої служби підтримки.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Голосова конференція Nevaro</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice Conferencing</source>
        <translation>Голосова конференція</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>Гучність мікрофона</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Гучність динаміків</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>Якість звуку</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Завершити конференцію</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Мікрофони</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Динаміки</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>Мікрофон не ввімкнено</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>Динаміки не ввімкнено</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Голосова конференція</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Аудіопристрій
 зараз недоступний.</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>Щоб приєднатися до голосової конференції, переконайтеся, що комп&apos;ютер має динаміки.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>Щоб розпочати голосову конференцію, переконайтеся, що комп&apos;ютер має динаміки й мікрофон.</translation>
    </message>
    <message>
        <source>Select conference mode:</source>
        <translation>Режим конференції:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>Мікрофон і динаміки</translation>
    </message>
    <message>
        <source> (VoIP)</source>
        <translation> (VoIP)</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Голосова конференція</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>Увійти в конференцію</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>Почати конференцію</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>Вибраний аудіопристрій
 зараз недоступний.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Аудіопристрій
 зараз недоступний.</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>Проблема зі звуком:
 не знайдено ні мікрофона, ні динаміків.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>Проблема зі звуком:
 не знайдено динаміків.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>Чутливість мікрофона</translation>
    </message>
    <message>
        <source>Positive sensitivity values allow you to speak softer into the microphone although background noises are more likely to be heard.

Negative sensitivity values will filter out background noises but may also require you to speak louder.</source>
        <translation>За додатної чутливості можна говорити в мікрофон тихіше, але фоновий шум буде чути сильніше.

Від&apos;ємна чутливість відфільтровує фоновий шум, але говорити, можливо, доведеться голосніше.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Шумозаглушення</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Придушення луни</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Зберегти за замовчуванням</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>Додаткові параметри звуку</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Аудіопристрій
 зараз недоступний.</translation>
    </message>
</context>
<context>
    <name>AutoUpdate</name>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>Доступна нова версія! Вона містить важливі нові функції, для яких потрібне оновлення.
Якщо скасувати оновлення, [app_name] завершить роботу.</translation>
    </message>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>Доступна нова версія!
Оновити зараз?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>Нових версій немає.</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>Запит на зміну ведучого</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>Вам пропонують стати ведучим 
і дозволити віддалене керування. Ви згодні?</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>Вам пропонують стати ведучим.
Ви згодні?</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>Перш ніж натиснути «Так», закрийте всі конфіденційні вікна.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Контрольний монітор</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>Загальний чат</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Кому</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Послати</translation>
    </message>
    <message>
        <source>Not sent: the connection with the server is lost. Trying to restore it.</source>
        <translation>Не надіслано: з&apos;єднання із сервером втрачено. Триває відновлення.</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>Перевірка з&apos;єднання...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Обробка...</translation>
    </message>
</context>
<context>
    <name>CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>Логотип компанії</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>СЕАНС ПРИЗУПИНЕНО</translation>
    </message>
</context>
<context>
    <name>ConnectionFailureNotificationDialog</name>
    <message>
        <source>No Proxy</source>
        <translation>Без проксі</translation>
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
        <translation>[app_name] не вдалося під&apos;єднатися. Перевірте підключення до Інтернету.
&lt;br&gt;&lt;br&gt;
Якщо на комп&apos;ютері встановлено персональний брандмауер, переконайтеся, що [app_name] у ньому дозволено доступ до Інтернету.
&lt;br&gt;&lt;br&gt;
Інструкції про те, як дозволити [app_name] у персональному брандмауері, див. на сайті:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
Якщо персонального брандмауера немає, ви, імовірно, працюєте в корпоративній мережі, і [app_name] не вдалося автоматично визначити параметри проксі. У такому разі введіть дані проксі вручну.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>Якщо ви не знаєте даних проксі вашої корпоративної мережі, зверніться до системного адміністратора або до служби ІТ-підтримки.
&lt;br/&gt;&lt;br/&gt;
Якщо під&apos;єднатися й далі не вдається, пошукайте рішення в розділі підтримки на нашому сайті або зверніться до служби підтримки [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>Цей варіант не спрацював. Спробуйте інший.</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Автоматично визначати параметри</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>Використовувати сценарій автоналаштування</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Використовувати проксі-сервер</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Адреса проксі</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Порт проксі</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Тип проксі</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>Панель керування</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>Введіть своє ім&apos;я.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>Відомості про голосову конференцію буде закрито для вас і всіх учасників. Їх можна знову відкрити будь-коли. Продовжити?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Голосова конференція Nevaro</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>Завершити голосову конференцію для всіх учасників?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Голосова конференція Nevaro</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>Передавання файлів</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>Завжди застосовувати до файлів від цього користувача</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Прийняти</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Відхилити</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Вибір каталогу</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>%1 хоче передати на ваш комп&apos;ютер файли (%2).
Загальний розмір файлів: %3</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>Папку вибрано.</translation>
    </message>
    <message>
        <source>The files cannot be saved in &quot;%1&quot;.
Please choose another folder.</source>
        <translation>Не вдається зберегти файли в «%1».
Виберіть іншу папку.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> Файли з такими іменами вже є в цій папці. Замінити їх?</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>Надсилання файлу: %1  %2%
Загальний поступ: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>Отримання файлу: %1 %2%
Загальний поступ: %3%</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>Користувач %1 відхилив файли.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>Надсилання файлів скасовано.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>Надсилання файлів завершено.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>Отримання файлів скасовано.</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>Отримання файлів завершено.</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>Free Hand</source>
        <translation>Олівець</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Лінія</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямокутник</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Зафарбований прямокутник</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Еліпс</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>Зафарбований еліпс</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Стрілка праворуч</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>Стрілка ліворуч</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>Зафарбована стрілка праворуч</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>Зафарбована стрілка ліворуч</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Лазерна указка</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Дошка</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Інструменти</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Колір</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Товщина</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Гумка</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Учасники</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>Стерти все</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Усі користувачі</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Зберегти файл</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже існує.
Замінити?</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>Не вдалося зберегти зображення як %1.</translation>
    </message>
    <message>
        <source>View only: </source>
        <translation>Лише перегляд: </translation>
    </message>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>Дошка дає змогу малювати просто на екрані.[newline][newline]Клацніть правою кнопкою миші будь-де на екрані, щоб повернути звичайний вказівник.[newline][newline]Ви можете дозволити користуватися дошкою й іншим учасникам.[newline][newline]</translation>
    </message>
</context>
<context>
    <name>IBalloonTooltip</name>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>Показати цю підказку.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>Очікування ведучого...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>Під&apos;єднання до сеансу...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Увійти в сеанс</translation>
    </message>
</context>
<context>
    <name>JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>Увійти в сеанс</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>Щоб приєднатися до сеансу, дізнайтеся в організатора 9-значний ID сеансу та введіть його тут.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Увійти в сеанс</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID сеансу</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ваше ім&apos;я</translation>
    </message>
</context>
<context>
    <name>JoinVoiceConferenceDialog</name>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>Вас запрошують до голосової конференції. Перед підключенням налаштуйте мікрофон і динаміки в спадних списках нижче. </translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>Гучність мікрофона</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>Гучність динаміків</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Мікрофони</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Динаміки</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Увійти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>Голосова конференція Nevaro</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Аудіопристрій
 зараз недоступний.</translation>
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
        <translation>Вийти із сеансу?</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>Завершити сеанс?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
</context>
<context>
    <name>ORVInfoDialog</name>
    <message>
        <source>&lt;b&gt;[app_name]&lt;/b&gt; online meetings</source>
        <translation>&lt;b&gt;[app_name]&lt;/b&gt; онлайн-зустрічі</translation>
    </message>
</context>
<context>
    <name>ORVTray</name>
    <message>
        <source>Connection with the server has been lost. Trying to restore it.</source>
        <translation>З&apos;єднання із сервером втрачено. Триває відновлення.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>Сеанс завершиться
за хвилину.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>Сеанс завершиться
за 5 хвилин.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>Сеанс завершиться
за 10 хвилин.</translation>
    </message>
    <message>
        <source>The connection with the server has been restored.</source>
        <translation>З&apos;єднання із сервером відновлено.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>Організатор виходить із сеансу</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>Ви організатор сеансу. Виходячи із сеансу, ви можете завершити його для всіх учасників або передати роль організатора іншому учасникові.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Що ви хочете зробити?</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>Повернутися до сеансу.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>Завершити сеанс для всіх.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>Передати роль організатора</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (ведучий)</translation>
    </message>
</context>
<context>
    <name>Orv</name>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>Помилка автентифікації на проксі: неправильне ім&apos;я користувача або пароль.</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>Помилка автентифікації (неправильне ім&apos;я користувача або пароль).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>Обліковий запис вимкнено.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>Досягнуто максимальної кількості одночасних сеансів.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>ID сеансу недоступний.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>Указане ім&apos;я задовге.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>Версія протоколу не підтримується. Використовуйте останню версію.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>Сеанс ще не почався.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>Досягнуто максимальної кількості учасників.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>Сеанс заблоковано.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <translation>&lt;app_name&gt; не вдається знову під&apos;єднатися до сеансу. Перевірте підключення до Інтернету та приєднайтеся до сеансу ще раз.</translation>
    </message>
    <message>
        <source>The server could not understand the request. Please try again.</source>
        <translation>Сервер не зміг обробити запит. Повторіть спробу.</translation>
    </message>
    <message>
        <source>Invalid session ID. Please check the session ID and try again.</source>
        <translation>Неправильний ID сеансу. Перевірте ID сеансу та повторіть спробу.</translation>
    </message>
    <message>
        <source>No session can be started right now. Please try again later.</source>
        <translation>Зараз не можна почати сеанс. Повторіть спробу пізніше.</translation>
    </message>
    <message>
        <source>The session has already started.</source>
        <translation>Сеанс уже почався.</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>Цей сеанс записується</translation>
    </message>
    <message>
        <source>%1 is recording the session</source>
        <translation>%1 записує сеанс</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Віддалене керування клавіатурою та мишею вимкнено.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>Учасник приєднався до сеансу.</translation>
    </message>
    <message>
        <source>%1
has joined the session.</source>
        <translation>%1
приєднався до сеансу.</translation>
    </message>
    <message>
        <source>%1
has left the session.</source>
        <translation>%1
вийшов із сеансу.</translation>
    </message>
    <message>
        <source>%1
is now the presenter</source>
        <translation>%1
тепер ведучий</translation>
    </message>
    <message>
        <source>%1
is the presenter</source>
        <translation>%1
ведучий</translation>
    </message>
    <message>
        <source>You are the new session organizer.</source>
        <translation>Ви новий організатор сеансу.</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Організатор</translation>
    </message>
    <message>
        <source>Switching presenter...</source>
        <translation>Зміна ведучого...</translation>
    </message>
    <message>
        <source>%1 refused to become the presenter.</source>
        <translation>%1 відмовився стати ведучим.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Запуск сеансу...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Вхід у сеанс...</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>Не вдається почати сеанс.</translation>
    </message>
    <message>
        <source>Unable to connect to the %1 server.</source>
        <translation>Не вдається під&apos;єднатися до сервера %1.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>Не вдалося приєднатися до сеансу.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>Не вдалося приєднатися до сеансу.
Немає зв&apos;язку із сервером.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>Сеанс завершено.
Ведучий від&apos;єднав вас.</translation>
    </message>
    <message>
        <source>Session reconnect failed.</source>
        <translation>Не вдалося знову під&apos;єднатися до сеансу.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>Надіслати файли</translation>
    </message>
    <message>
        <source>The session has expired.</source>
        <translation>Термін дії сеансу минув.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>Не вдається під&apos;єднатися до аудіосервера.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>Аудіопристрій
 зараз недоступний.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>Під&apos;єднання до аудіосервера ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>Аудіосервер зупинено!</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>Визначення з&apos;єднання...</translation>
    </message>
    <message>
        <source>Waiting up to one minute for the return.</source>
        <translation>Очікування повернення — не більше хвилини.</translation>
    </message>
    <message>
        <source>Waiting up to %1 minutes for the return.</source>
        <translation>Очікування повернення — не більше %1 хв.</translation>
    </message>
    <message>
        <source>The presenter %1
has lost the connection.</source>
        <translation>Ведучий %1
втратив з&apos;єднання.</translation>
    </message>
    <message>
        <source>The presenter has lost the connection.
This picture is the last one received.</source>
        <translation>Ведучий втратив з&apos;єднання.
Це останнє отримане зображення.</translation>
    </message>
    <message>
        <source>%1
has lost the connection.</source>
        <translation>%1
втратив з&apos;єднання.</translation>
    </message>
    <message>
        <source>%1
is connected again.</source>
        <translation>%1
знову на зв&apos;язку.</translation>
    </message>
    <message>
        <source>The presenter has left the session.
This picture is the last one received.</source>
        <translation>Ведучий вийшов із сеансу.
Це останнє отримане зображення.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>Учасник відмовився передати вам віддалене керування.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>Учасник відмовився стати ведучим.</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>Вибір папки</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>Ви віддалено керуєте клавіатурою та мишею.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>Віддалене керування клавіатурою та мишею вимкнено.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>У віддаленому керуванні клавіатурою та мишею відмовлено.</translation>
    </message>
    <message>
        <source>%1 did not hand the presenter role over.</source>
        <translation>%1 не передав роль ведучого.</translation>
    </message>
    <message>
        <source>You are the presenter now. The others see nothing yet:
choose what to share in the Back Monitor.</source>
        <translation>Тепер ви ведучий. Інші поки нічого не бачать:
виберіть, що показувати, у Контрольному моніторі.</translation>
    </message>
    <message>
        <source>no X display is set.</source>
        <translation>дисплей X не задано.</translation>
    </message>
    <message>
        <source>the X display %1 cannot be reached.</source>
        <translation>дисплей X %1 недоступний.</translation>
    </message>
    <message>
        <source>this is a Wayland desktop, whose screen the program cannot capture.</source>
        <translation>це робочий стіл Wayland, екран якого програма не може захопити.</translation>
    </message>
    <message>
        <source>the program runs on the %1 platform, not on X11.</source>
        <translation>програма працює на платформі %1, а не в X11.</translation>
    </message>
    <message>
        <source>the X display lacks the %1 extension.</source>
        <translation>дисплею X бракує розширення %1.</translation>
    </message>
    <message>
        <source>the X display&apos;s pixel format (%1) is not supported.</source>
        <translation>формат пікселів дисплея X (%1) не підтримується.</translation>
    </message>
    <message>
        <source>The session&apos;s rules for which windows may be shared are invalid.
Nothing has been shared, and the session ends.</source>
        <translation>Правила сеансу щодо того, які вікна можна демонструвати, недійсні.
Нічого не показано, і сеанс завершується.</translation>
    </message>
    <message>
        <source>Your screen cannot be shared: %1
The session ends.</source>
        <translation>Не вдається показати ваш екран: %1
Сеанс завершується.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Сеанс завершено.</translation>
    </message>
    <message>
        <source>The participant has left the session.</source>
        <translation>Учасник залишив сеанс.</translation>
    </message>
</context>
<context>
    <name>PanelTitle</name>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>Згорнути</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>Розгорнути</translation>
    </message>
</context>
<context>
    <name>ParticipantListWidget</name>
    <message>
        <source>Unmute</source>
        <translation>Увімкнути звук</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Вимкнути звук</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>Примусово вимкнути звук </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>Вимкнути звук усім, крім мене</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Від&apos;єднати</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>Надіслати посилання</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>Змінити колір</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>Без емодзі</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>Я згоден</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>Я не згоден</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>Швидше, будь ласка</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>Повільніше, будь ласка</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>Мені подобається</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>Мені не подобається</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>У мене запитання</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>Я хочу сказати</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Відійшов</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>Звук увімк.</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Звук вимк.</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>Говорить</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>Звук вимк. примусово</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>Введіть нове ім&apos;я</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>Від&apos;єднати учасника 
 &lt;participant&gt;?</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Ведучий</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Керування</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>Зміна ведучого...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerPanel</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>Профіль збережено.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>Профіль видалено.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>Не вдається зберегти профіль.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>Не вдалося видалити профіль із сервера.</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>Show</source>
        <translation>Показ</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Перегляд</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Перегляд і керування</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>Задати на початку сеансу</translation>
    </message>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>[app_name] підходить для найрізноманітніших завдань. Менеджер профілів дає змогу налаштувати [app_name] і заздалегідь створити профілі для кожного з ваших завдань.[newline][newline]Для кожного профілю можна вказати, які функції будуть доступні в сеансі, і налаштувати параметри, наприклад якість зображення та вибір програм.[newline][newline]Щоб створити профіль, натисніть [icon1], виберіть параметри й функції сеансу та натисніть «Зберегти».</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Менеджер профілів</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>За замовчуванням</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Назва профілю</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Функції</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Якість зображення</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Швидкість</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Якість</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>Вибір програм</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфігурація</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Ведучий</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Глядач</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>Початковий режим перегляду</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>Видалити профіль: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>Нові програми</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Робочий стіл</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>Панель завдань і система</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Шпалери</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Миттєве відображення екрана</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>Задати пароль сеансу</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>Автоматично починати запис</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Передавання файлів</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Дошка</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Сповіщення</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Список учасників</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Вказівник</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>Цей проксі вимагає автентифікації</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>Доступ до проксі або Інтернету захищено паролем.

Введіть ім&apos;я та пароль, з якими ви підключаєтеся до Інтернету або входите в систему.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>Ім&apos;я користувача проксі</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>Пароль проксі</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Домен</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Неправильне ім&apos;я користувача або пароль.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Кому:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Надіслати</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>Поле «[lbl_title]» порожнє.[n][app_name] використовуватиме ваше ім&apos;я для входу в систему.</translation>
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
        <translation>Андорра</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Обʼєднані Арабські Емірати</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Афганістан</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Антигуа і Барбуда</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Ангілья</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Албанія</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Вірменія</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Нідерландські Антильські острови</translation>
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
        <translation>Аргентина</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Американське Самоа</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Австрія</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Австралія</translation>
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
        <translation>Боснія і Герцеговина</translation>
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
        <translation>Бельгія</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>Буркіна-Фасо</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Болгарія</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Бахрейн</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>Бурунді</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>Бенін</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>Бермудські Острови</translation>
    </message>
    <message>
        <source>Brunei Darussalam</source>
        <translation>Бруней</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Болівія</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Бразилія</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Багамські Острови</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Бутан</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>Острів Буве</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Ботсвана</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Білорусь</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>Беліз</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Канада</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>Кокосові (Кілінг) Острови</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Центральноафриканська Республіка</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Конго</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Швейцарія</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Кот-дʼІвуар</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Острови Кука</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Чилі</translation>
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
        <translation>Колумбія</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Коста-Рика</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Куба</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Кабо-Верде</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Острів Різдва</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Кіпр</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Чехія</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Німеччина</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Джибуті</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Данія</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Домініка</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Домініканська Республіка</translation>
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
        <translation>Естонія</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Єгипет</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Західна Сахара</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Еритрея</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Іспанія</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Ефіопія</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Фінляндія</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Фіджі</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Фолклендські Острови</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Мікронезія</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Фарерські Острови</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Франція</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Габон</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Велика Британія</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>Країни РСАДПЗ</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Гренада</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Грузія</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Французька Гвіана</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Гана</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Гібралтар</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Гренландія</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Гамбія</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Гвінея</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>Гваделупа</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Екваторіальна Гвінея</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Греція</translation>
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
        <translation>Гвінея-Бісау</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Гаяна</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Гонконг</translation>
    </message>
    <message>
        <source>Heard and McDonald Islands</source>
        <translation>Острови Герд і Макдоналд</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Гондурас</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Хорватія</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Гаїті</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Угорщина</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Індонезія</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Ірландія</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Ізраїль</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Індія</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Британська територія в Індійському Океані</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Ірак</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Іран</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Ісландія</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Італія</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Ямайка</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Йорданія</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Японія</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Кенія</translation>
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
        <translation>Кірибаті</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Комори</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Сент-Кітс і Невіс</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Північна Корея</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Південна Корея</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Кувейт</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Кайманові Острови</translation>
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
        <translation>Ліван</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Сент-Люсія</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Ліхтенштейн</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Шрі-Ланка</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>Ліберія</translation>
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
        <translation>Латвія</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Лівія</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Марокко</translation>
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
        <translation>Маршаллові Острови</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Північна Македонія</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Малі</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Мʼянма</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Монголія</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Макао</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Північні Маріанські Острови</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Мартиніка</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Мавританія</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Монтсеррат</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Мальта</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Маврикій</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Мальдіви</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Малаві</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Мексика</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Малайзія</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Мозамбік</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Намібія</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Нова Каледонія</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Нігер</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Острів Норфолк</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Нігерія</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Нікарагуа</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Нідерланди</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Норвегія</translation>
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
        <translation>Ніуе</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Нова Зеландія</translation>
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
        <translation>Французька Полінезія</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Папуа-Нова Гвінея</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Філіппіни</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Пакистан</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Польща</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Сен-Пʼєр і Мікелон</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Острови Піткерн</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Пуерто-Рико</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Португалія</translation>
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
        <translation>Реюньйон</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Румунія</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Росія</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Руанда</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Саудівська Аравія</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Соломонові Острови</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Сейшельські Острови</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Судан</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Швеція</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Сінгапур</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>Острів Святої Єлени</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Словенія</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>Шпіцберген та Ян-Маєн</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Словаччина</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>Сьєрра-Леоне</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>Сан-Марино</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Сенегал</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Сомалі</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Суринам</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>Сан-Томе і Принсіпі</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>Сальвадор</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>Сирія</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Есватіні</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Острови Теркс і Кайкос</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Чад</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Французькі Південні Території</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Того</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Таїланд</translation>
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
        <translation>Тимор-Лешті</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Туркменістан</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Туніс</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Тонга</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Туреччина</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Тринідад і Тобаго</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Тувалу</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Тайвань</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Танзанія</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Україна</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Уганда</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Сполучені Штати</translation>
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
        <translation>Сент-Вінсент і Гренадіни</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Венесуела</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Британські Віргінські острови</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>Віргінські Острови (США)</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Вʼєтнам</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Вануату</translation>
    </message>
    <message>
        <source>Wallis and Futuna Islands</source>
        <translation>Уолліс і Футуна</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>Самоа</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Ємен</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>Майотта</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Південно-Африканська Республіка</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Замбія</translation>
    </message>
    <message>
        <source>Zaire</source>
        <translation>Заїр</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Зімбабве</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Передавання файлів</translation>
    </message>
    <message>
        <source>ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz</source>
        <translation>АБВГҐДЕЄЖЗИІЇЙКЛМНОПРСТУФХЦЧШЩЬЮЯабвгґдеєжзиіїйклмнопрстуфхцчшщьюяABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz</translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>Перейдіть за посиланням нижче, щоб приєднатися до мого сеансу &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Standard Profile</source>
        <translation>Стандартний профіль</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>Клацніть для чату</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>Віддалена клавіатура</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>Панель сеансу</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Контрольний монітор</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вирізати</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Виділити все</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Менеджер профілів</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Голосова конференція</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>Відеоконференція</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>Щоб приєднатися до конференції телефоном, наберіть один із номерів нижче та на запит введіть код доступу:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>Інші номери для підключення та докладні відомості про аудіоконференції див. на сторінці </translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>Вас запрошують до сеансу &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>Тема: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>Дата й час: &lt;day&gt;.&lt;month&gt;.&lt;year&gt; о &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>Тривалість: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>Перейдіть за посиланням нижче, щоб завантажити короткий посібник для учасників:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>Докладніше про &lt;app_name&gt;: &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>Якщо посилання вище не працює, приєднайтеся до сеансу так:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. Відкрийте &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. Введіть ID сеансу: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. Введіть своє ім&apos;я</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. Натисніть «Увійти в сеанс»</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. Введіть пароль сеансу: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. Натисніть «Увійти в сеанс»&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>Виберіть країну</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>Запит на віддалене керування</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>Передати керування клавіатурою та мишею учасникові</translation>
    </message>
    <message>
        <source>[participant_name]?</source>
        <translation>[participant_name]?</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>Так, передати керування</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>Щоб повернути керування клавіатурою та мишею, натисніть Ctrl+F12.</translation>
    </message>
</context>
<context>
    <name>RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <translation>Ви віддалено керуєте комп&apos;ютером із Linux. Сполучення клавіш віддаленої клавіатури для Linux поки не підтримуються.[newline][newline]</translation>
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
        <translation>н/д</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>Сполучення клавіш віддаленої клавіатури</translation>
    </message>
</context>
<context>
    <name>SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Почати</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Почати</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Власник облікового запису:</translation>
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
        <translation>Сеанси на сьогодні</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>Планувальник</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Часовий пояс</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Тривалість</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>Повторення</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ваше ім&apos;я</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>Пароль сеансу</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>Додати дані телефонної конференції</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>Нагадати</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Ел. пошта</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>одноразово</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>щодня</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>щотижня</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>Неправильна адреса ел. пошти.</translation>
    </message>
    <message>
        <source>min</source>
        <translation>хв</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>год</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>год</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>Планувальнику не вдалося встановити з&apos;єднання.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>Неправильне ім&apos;я користувача або пароль.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>Планувальник</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Під&apos;єднання...</translation>
    </message>
</context>
<context>
    <name>SchedulerPanel</name>
    <message>
        <source>Scheduler</source>
        <translation>Планувальник</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>Понеділок Вівторок Середа Четвер П&apos;ятниця Субота Неділя</translation>
    </message>
    <message>
        <source>min</source>
        <translation>хв</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>год</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>год</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>щодня</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>Досягнуто максимальної кількості запланованих сеансів.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>Не вдається запланувати сеанс. Помилка сервера.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>Не вдалося оновити: сеанс видалено.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>Не вдається запланувати сеанс. Цей сеанс уже заплановано.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>Не вдалося оновити: сеанс зараз триває.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>Не вдалося видалити: сеанс зараз триває.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>Немає зв&apos;язку із сервером.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>Видалити цей запланований сеанс?</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>Вас запрошують до сеансу [app_name]</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID сеансу</translation>
    </message>
    <message>
        <source>(Find the complete conference information in the description field)</source>
        <translation>(Повні відомості про конференцію — у полі опису)</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>Планувальник дає змогу підготувати майбутній або повторюваний сеанс і заздалегідь надіслати учасникам його дані.[newline][newline]Щоб запланувати сеанс, натисніть [icon1], заповніть потрібні поля та натисніть «Зберегти». Щоб запросити учасників, натисніть [icon2].[newline][newline]Щоб почати запланований сеанс, двічі клацніть його.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>Надіслати/копіювати запрошення</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Email Invitation</source>
        <translation>Запрошення поштою</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>Копіювати запрошення</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>Додати до календаря</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Планувальник</translation>
    </message>
</context>
<context>
    <name>SessionDialogs</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>Вийти із сеансу?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>%1 asks to present. Do you want to hand the presenter role over?</source>
        <translation>%1 просить роль ведучого. Передати роль ведучого?</translation>
    </message>
</context>
<context>
    <name>SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>Сеанс завершено</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>Сеанс завершено.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>Введіть ID сеансу.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>Введіть 9-значний ID сеансу.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
</context>
<context>
    <name>SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>Список учасників</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>Приєднуйтеся до мого сеансу &lt;app_name&gt;</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>Попросіть гостей відкрити адресу для входу та ввести 9-значний ID сеансу або натисніть цей значок, щоб запросити учасників:[newline][icon1].[newline][newline]Щоб змінити ведучого, відкрийте спадний список і виберіть нового ведучого. Щоб дозволити віддалене керування, відкрийте спадний список і виберіть учасника, який зможе керувати вашою клавіатурою та мишею.[newline][newline]Панель керування сеансом дає змогу призупинити, записати й заблокувати сеанс.[newline][newline]Головне меню відкриває доступ до інших функцій: дошки, чату та передавання файлів.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Список учасників</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Сеанс</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Вхід</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>Власник облікового запису:</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>Час, що залишився до входу першого учасника.</translation>
    </message>
    <message>
        <source>Invite participants</source>
        <translation>Запросити учасників</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>Надіслати дані сеансу поштою</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>Копіювати дані сеансу</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>Копіювати ID сеансу</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>Цей сеанс захищено паролем.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>Введіть пароль сеансу.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID сеансу</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Увійти в сеанс</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфігурація</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Панель поверх усіх вікон</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Показувати підказки</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Вести журнал з&apos;єднання</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] версії [version]</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>Features</source>
        <translation>Функції</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Ведучий</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Глядач</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] версії [version]</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Якість зображення</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>Швидкість</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Якість</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфігурація</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Панель поверх усіх вікон</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>Миттєве відображення екрана</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Показувати підказки</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Вести журнал з&apos;єднання</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задати</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Передавання файлів</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Дошка</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Сповіщення</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Список учасників</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Вказівник</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>Відновити демонстрацію</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Призупинити демонстрацію</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Зупинити запис</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Почати запис</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>Розблокувати сеанс</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Заблокувати сеанс</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>Увімкнути масштаб</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>Вимкнути масштаб</translation>
    </message>
    <message>
        <source>Annotation Tool</source>
        <translation>Інструмент позначок</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>У вас немає прав на створення сеансу.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>Не вдається під&apos;єднатися до сервера &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>Попередній сеанс досі під&apos;єднано.</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>Вхід у сеанс...</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Запуск сеансу...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Fatal</source>
        <translation>Аварія</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Критично</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Увага</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Налагодження</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Інфо</translation>
    </message>
    <message>
        <source>Develop</source>
        <translation>Деталі</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>Без проксі</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>Визначати автоматично</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>Використовувати проксі-сервер</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>[app_name] версії [version]</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфігурація</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>Панель поверх усіх вікон</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>Показувати підказки</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>Вести журнал з&apos;єднання</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>Текст паузи</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>Папка для записів</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>Виберіть, де зберігати записи сеансів</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>Дані проксі</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Адреса проксі</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Порт проксі</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>Тип проксі</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>За цією адресою проксі-сервер не знайдено</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
</context>
<context>
    <name>SharingPreviewWidget</name>
    <message>
        <source>Back Monitor</source>
        <translation>Контрольний монітор</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>Неправильний пароль.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>Перевірте пароль.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>Не вдалося почати сеанс.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>Неправильне ім&apos;я користувача.</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Почати сеанс</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>Натисніть тут, якщо забули пароль.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Ім&apos;я користувача</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;Забули пароль?&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ваше ім&apos;я</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>StartSessionInstantSessionsWidget</name>
    <message>
        <source>To start a session, select your preferred type of session from the drop-down menu, and then click on the &quot;Start Session&quot; button.</source>
        <translation>Щоб почати сеанс, виберіть потрібний тип сеансу в спадному списку та натисніть «Почати».</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Почати сеанс</translation>
    </message>
</context>
<context>
    <name>StartSessionPanel</name>
    <message>
        <source>Start Session</source>
        <translation>Почати сеанс</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Почати сеанс</translation>
    </message>
    <message>
        <source>Set Session Password</source>
        <translation>Задати пароль сеансу</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>StartSessionStartingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Почати сеанс</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>Запуск сеансу...</translation>
    </message>
</context>
<context>
    <name>StartSessionViewingDirectionWidget</name>
    <message>
        <source>Start Session</source>
        <translation>Почати сеанс</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>Режим перегляду</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показ</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Перегляд</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>Перегляд і керування</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>TelcoSessionToolsWidget</name>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the * key.</source>
        <translation>Щоб приєднатися до конференції телефоном, наберіть номер своєї країни та введіть код доступу, а потім клавішу *.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>Щоб приєднатися до конференції телефоном, наберіть номер своєї країни та введіть код доступу, а потім клавішу #.</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>Завершити конференцію</translation>
    </message>
    <message>
        <source>Dial-in Number</source>
        <translation>Номер для підключення</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Код доступу</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>Функціональні клавіші</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>Увімк./вимк. звук усім учасникам</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>Увімк./вимк. свій звук</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>Заблокувати/розблокувати конференцію</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Голосова конференція</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>Інструкції щодо конференції</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>Шрифти</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Жирний</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Курсив</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Підкреслений</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>Скасувати зміну ведучого</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Панель</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>Почати сеанс</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>Увійти в сеанс</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Планувальник</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>Менеджер профілів</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>Обліковий запис</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>Контрольний монітор</translation>
    </message>
    <message>
        <source>Viewing window to front</source>
        <translation>Вікно перегляду на передній план</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>Список учасників</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Дошка</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>Голосова конференція</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>Відеоконференція</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Передавання файлів</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>Призупинити демонстрацію</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Заблокувати сеанс</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Завершити сеанс</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>Вийти із сеансу</translation>
    </message>
    <message>
        <source>View only: %1</source>
        <translation>Лише перегляд: %1</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>Змінити ведучого</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>Передати керування</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>Вимкнути (Ctrl+F12)</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«немає глядачів»</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>Віддалене керування клавіатурою та мишею вимкнено.</translation>
    </message>
    <message>
        <source>%1
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>%1
керує віддалено.
Натисніть Ctrl + F12, щоб повернути керування клавіатурою та мишею.</translation>
    </message>
    <message>
        <source>%1 is reconnecting.</source>
        <translation>%1 знову під&apos;єднується.</translation>
    </message>
    <message>
        <source>%1 is joining a session.</source>
        <translation>%1 приєднується до сеансу.</translation>
    </message>
    <message>
        <source>%1 is creating a session.</source>
        <translation>%1 створює сеанс.</translation>
    </message>
    <message>
        <source>Password: %1</source>
        <translation>Пароль: %1</translation>
    </message>
    <message>
        <source>Session ID: %1 %2
Participants: %3</source>
        <translation>ID сеансу: %1 %2
Учасників: %3</translation>
    </message>
    <message>
        <source>Presenter Name: %1
Your Name: %2
Session ID: %3</source>
        <translation>Ім&apos;я ведучого: %1
Ваше ім&apos;я: %2
ID сеансу: %3</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by %1.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>Віддалене керування клавіатурою та мишею: %1.
Натисніть Ctrl + F12, щоб повернути керування клавіатурою та мишею.</translation>
    </message>
    <message>
        <source>Switching presenter to %1.</source>
        <translation>Зміна ведучого на %1.</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>Ведучий надіслав вам посилання.
Відкрити його в браузері?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
</context>
<context>
    <name>ViewerTextEdit</name>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>WaitingDialogClass</name>
    <message>
        <source>Testing connection...</source>
        <translation>Перевірка з&apos;єднання...</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Please wait.</source>
        <translation>Зачекайте.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>Сеанс ще не почався.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>Вас буде під&apos;єднано автоматично,
коли організатор почне сеанс.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>Дані телефонної конференції</translation>
    </message>
    <message>
        <source>min</source>
        <translation>хв</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>год</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>год</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Тема:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>Організатор:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>Учасник:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Початок:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Часовий пояс:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Тривалість:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>ID сеансу:</translation>
    </message>
</context>
<context>
    <name>WhiteboardPanel</name>
    <message>
        <source>Whiteboard</source>
        <translation>Дошка</translation>
    </message>
</context>
<context>
    <name>controller::SharingSelection</name>
    <message>
        <source>The presenter is not sharing anything at the moment.</source>
        <translation>Зараз ведучий нічого не демонструє.</translation>
    </message>
</context>
<context>
    <name>session::view::FullScreenHeader</name>
    <message>
        <source>Actual size</source>
        <translation>Реальний розмір</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>За розміром екрана</translation>
    </message>
    <message>
        <source>Show the presenter&apos;s screen pixel for pixel</source>
        <translation>Показувати екран ведучого піксель у піксель</translation>
    </message>
    <message>
        <source>Fit the presenter&apos;s screen to your screen</source>
        <translation>Припасувати екран ведучого до вашого екрана</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>Вийти з повноекранного режиму</translation>
    </message>
</context>
<context>
    <name>session::view::ViewerDlg</name>
    <message>
        <source>Nevaro - Presenter&apos;s screen</source>
        <translation>Nevaro — екран ведучого</translation>
    </message>
    <message>
        <source>Presenter&apos;s screen</source>
        <translation>Екран ведучого</translation>
    </message>
    <message>
        <source>The presenter has paused the screen sharing.</source>
        <translation>Ведучий призупинив демонстрацію екрана.</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>За розміром вікна</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>На весь екран</translation>
    </message>
    <message>
        <source>Send files to the presenter...</source>
        <translation>Надіслати файли ведучому...</translation>
    </message>
    <message>
        <source>Show the session panel</source>
        <translation>Показати панель сеансу</translation>
    </message>
    <message>
        <source>The connection with the server has been lost.
Trying to restore it.</source>
        <translation>З&apos;єднання із сервером втрачено.
Триває відновлення.</translation>
    </message>
</context>
<context>
    <name>session::view::file::FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>Щоб передати файли учасникам, натисніть «Додати», виберіть файли й отримувачів, а потім натисніть «Надіслати».[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файли</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Отримувачі</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Надіслати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Передавання файлів</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Вибір файлів</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
</context>
<context>
    <name>session::view::selector::SingleWindowSelector</name>
    <message>
        <source>Stop Sharing</source>
        <translation>Припинити демонстрацію</translation>
    </message>
    <message>
        <source>Share My Screen</source>
        <translation>Показати мій екран</translation>
    </message>
</context>
<context>
    <name>video::ApplicationVideo</name>
    <message>
        <source>Processing...</source>
        <translation>Обробка...</translation>
    </message>
    <message>
        <source>The connection was refused by the peer. Make sure the fortune server is running, and check that the host name and port settings are correct.</source>
        <translation>Віддалена сторона відхилила з&apos;єднання. Переконайтеся, що сервер запущено, і перевірте ім&apos;я вузла та порт.</translation>
    </message>
    <message>
        <source>The following error occurred: %1.</source>
        <translation>Сталася помилка: %1.</translation>
    </message>
</context>
</TS>
