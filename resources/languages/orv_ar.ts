<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AccountInformationPanel</name>
    <message>
        <source>Account Information</source>
        <translation>معلومات الحساب</translation>
    </message>
</context>
<context>
    <name>AccountInformationWidget</name>
    <message>
        <source>Account Information</source>
        <translation>معلومات الحساب</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>اسمك</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;هل نسيت كلمة المرور؟&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save username and password</source>
        <translation>حفظ اسم المستخدم وكلمة المرور</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>اسم المستخدم أو كلمة المرور غير صحيحة.</translation>
    </message>
    <message>
        <source>Enter the username and password of your [app_name] account to start sessions with your own profiles.[newline][newline]To join a session, you do not need an account.</source>
        <translation>أدخل اسم المستخدم وكلمة المرور لحسابك في [app_name] لبدء جلسات بملفات التعريف الخاصة بك.[newline][newline]لا تحتاج إلى حساب للانضمام إلى جلسة.</translation>
    </message>
</context>
<context>
    <name>AppExitThread</name>
    <message>
        <source>Exiting...</source>
        <translation>جارٍ الخروج...</translation>
    </message>
</context>
<context>
    <name>ApplicationSelectionWindowWidget</name>
    <message>
        <source>With the application sharing feature, you can select an application that is shown to your participants.[newline][newline]Simply select a specific application window via the drop-down-menu.[newline][newline]The preview window will show exactly what your participants will see.[newline][newline]</source>
        <translation>باستخدام ميزة مشاركة التطبيقات، يمكنك اختيار تطبيق يُعرض على المشاركين.[newline][newline]ما عليك سوى اختيار نافذة تطبيق معيّنة من القائمة المنسدلة.[newline][newline]ستعرض نافذة المعاينة تمامًا ما سيراه المشاركون.[newline][newline]</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window or your screen above.</source>
        <translation>لا تتم مشاركة أي شيء. اختر نافذة أو شاشتك أعلاه.</translation>
    </message>
    <message>
        <source>Nothing is shared. Choose a window above.</source>
        <translation>لا تتم مشاركة أي شيء. اختر نافذة أعلاه.</translation>
    </message>
</context>
<context>
    <name>AudioFAQDialog</name>
    <message>
        <source>Unable to connect to the Nevaro Audio Server.</source>
        <translation>يتعذّر الاتصال بخادم Nevaro الصوتي.</translation>
    </message>
    <message>
        <source>Please reattempt to join the Voice Conference by clicking on &quot;Try again&quot;.</source>
        <translation>يُرجى إعادة محاولة الانضمام إلى المؤتمر الصوتي بالنقر على &quot;إعادة المحاولة&quot;.</translation>
    </message>
    <message>
        <source>If this problem persists please visit our </source>
        <translation>إذا استمرت هذه المشكلة، يُرجى زيارة </translation>
    </message>
    <message>
        <source>FAQ page</source>
        <translation>صفحة الأسئلة الشائعة</translation>
    </message>
    <message>
        <source> for further information on using the Voice Conference feature, or contact our Support Team.</source>
        <translation> للاطلاع على مزيد من المعلومات حول استخدام ميزة المؤتمر الصوتي، أو تواصل مع فريق الدعم لدينا.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>مؤتمر Nevaro الصوتي</translation>
    </message>
</context>
<context>
    <name>AudioSessionPanel</name>
    <message>
        <source>Voice Conferencing</source>
        <translation>المؤتمر الصوتي</translation>
    </message>
</context>
<context>
    <name>AudioSessionToolsWidget</name>
    <message>
        <source>Microphone Volume</source>
        <translation>مستوى صوت الميكروفون</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>مستوى صوت مكبرات الصوت</translation>
    </message>
    <message>
        <source>Audio Quality Control</source>
        <translation>التحكم في جودة الصوت</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>إنهاء المؤتمر الصوتي</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>الميكروفونات</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>مكبرات الصوت</translation>
    </message>
    <message>
        <source>No microphone enabled</source>
        <translation>لا يوجد ميكروفون مفعّل</translation>
    </message>
    <message>
        <source>No speakers enabled</source>
        <translation>لا توجد مكبرات صوت مفعّلة</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>المؤتمر الصوتي</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>مورد الصوت
 غير متاح حاليًا.</translation>
    </message>
</context>
<context>
    <name>AudioSessionWidget</name>
    <message>
        <source>To join a voice conference, please ensure your computer has speakers available.</source>
        <translation>للانضمام إلى مؤتمر صوتي، يُرجى التأكد من توفّر مكبرات صوت في حاسوبك.</translation>
    </message>
    <message>
        <source>To start a voice conference, please ensure your computer has both speakers and microphone available.</source>
        <translation>لبدء مؤتمر صوتي، يُرجى التأكد من توفّر مكبرات صوت وميكروفون في حاسوبك.</translation>
    </message>
    <message>
        <source>Select conference mode:</source>
        <translation>اختر وضع المؤتمر:</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>الهاتف</translation>
    </message>
    <message>
        <source>Microphone and Speakers</source>
        <translation>الميكروفون ومكبرات الصوت</translation>
    </message>
    <message>
        <source> (VoIP)</source>
        <translation> (VoIP)</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>المؤتمر الصوتي</translation>
    </message>
    <message>
        <source>Join Voice Conference</source>
        <translation>الانضمام إلى المؤتمر الصوتي</translation>
    </message>
    <message>
        <source>Start Voice Conference</source>
        <translation>بدء المؤتمر الصوتي</translation>
    </message>
    <message>
        <source>The selected audio resource
 is currently not available.</source>
        <translation>مورد الصوت المحدد
 غير متاح حاليًا.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>مورد الصوت
 غير متاح حاليًا.</translation>
    </message>
    <message>
        <source>Audio problem:
 No microphone or speakers detected.</source>
        <translation>مشكلة في الصوت:
 لم يُكتشف ميكروفون ولا مكبرات صوت.</translation>
    </message>
    <message>
        <source>Audio problem:
 No speakers detected.</source>
        <translation>مشكلة في الصوت:
 لم تُكتشف مكبرات صوت.</translation>
    </message>
</context>
<context>
    <name>AudioSettingsDialog</name>
    <message>
        <source>Microphone Sensitivity</source>
        <translation>حساسية الميكروفون</translation>
    </message>
    <message>
        <source>Positive sensitivity values allow you to speak softer into the microphone although background noises are more likely to be heard.

Negative sensitivity values will filter out background noises but may also require you to speak louder.</source>
        <translation>تتيح لك قيم الحساسية الموجبة التحدث بصوت أخفض في الميكروفون، لكن الضوضاء المحيطة تصبح مسموعة على الأرجح.

أما قيم الحساسية السالبة فتُرشّح الضوضاء المحيطة، لكنها قد تتطلب منك التحدث بصوت أعلى.</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>تقليل الضوضاء</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>إلغاء الصدى</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>حفظ كإعداد افتراضي</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Advanced Audio Settings</source>
        <translation>إعدادات الصوت المتقدمة</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>مورد الصوت
 غير متاح حاليًا.</translation>
    </message>
</context>
<context>
    <name>AutoUpdate</name>
    <message>
        <source>There is a new version available! It contains important new features that require an update.
[app_name] will quit if you cancel the update.</source>
        <translation>يتوفر إصدار جديد! يحتوي على ميزات جديدة مهمة تتطلب التحديث.
سيتم إغلاق [app_name] إذا ألغيت التحديث.</translation>
    </message>
    <message>
        <source>There is a new version available!
Would you like to upgrade now?</source>
        <translation>يتوفر إصدار جديد!
هل تريد الترقية الآن؟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>There is no new version available!</source>
        <translation>لا يتوفر إصدار جديد!</translation>
    </message>
</context>
<context>
    <name>BecomePresenterRequestDialog</name>
    <message>
        <source>Switch Presenter Request</source>
        <translation>طلب تبديل المقدّم</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter 
and allow remote control.Do you accept?</source>
        <translation>طُلب منك أن تصبح المقدّم 
وأن تسمح بالتحكم عن بُعد. هل توافق؟</translation>
    </message>
    <message>
        <source>You have been asked to become the presenter.
Do you accept?</source>
        <translation>طُلب منك أن تصبح المقدّم.
هل توافق؟</translation>
    </message>
    <message>
        <source>Before you accept by clicking &quot;Yes&quot;, please close all confidential windows.</source>
        <translation>قبل أن توافق بالنقر على &quot;نعم&quot;، يُرجى إغلاق جميع النوافذ السرية.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>معاينة المشاركة</translation>
    </message>
</context>
<context>
    <name>ChatSettingsButton</name>
    <message>
        <source>Group Chat</source>
        <translation>دردشة جماعية</translation>
    </message>
</context>
<context>
    <name>ChatWidget</name>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>الدردشة</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>إلى:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Not sent: the connection with the server is lost. Trying to restore it.</source>
        <translation>لم تُرسل: انقطع الاتصال بالخادم. جارٍ محاولة استعادته.</translation>
    </message>
</context>
<context>
    <name>CommThread</name>
    <message>
        <source>Testing connection...</source>
        <translation>جارٍ اختبار الاتصال...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>جارٍ المعالجة...</translation>
    </message>
</context>
<context>
    <name>CompanyLogoPanel</name>
    <message>
        <source>Company logo</source>
        <translation>شعار الشركة</translation>
    </message>
</context>
<context>
    <name>ConfigurationManager</name>
    <message>
        <source>SESSION PAUSED</source>
        <translation>الجلسة متوقفة مؤقتًا</translation>
    </message>
</context>
<context>
    <name>ConnectionFailureNotificationDialog</name>
    <message>
        <source>No Proxy</source>
        <translation>بدون وكيل</translation>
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
        <translation>تعذّر على [app_name] الاتصال. يُرجى التحقق من اتصالك بالإنترنت.
&lt;br&gt;&lt;br&gt;
إذا كنت تستخدم برنامج جدار حماية شخصيًا على حاسوبك، فتأكد من تمكين [app_name] والسماح له بالاتصال بالإنترنت.
&lt;br&gt;&lt;br&gt;
إذا كنت بحاجة إلى تعليمات حول تمكين [app_name] في جدار الحماية الشخصي، فيُرجى زيارة الموقع التالي:
&lt;br&gt;&lt;br&gt;
&lt;a href=&quot;[url_firewalls]&quot;&gt;[url_firewalls]&lt;/a&gt;
&lt;br&gt;&lt;br&gt;
إذا لم يكن لديك جدار حماية شخصي، فمن المحتمل أنك تعمل في شبكة مؤسسة ولم يتمكن [app_name] من اكتشاف إعدادات الوكيل تلقائيًا. في هذه الحالة، يُرجى إدخال معلومات الوكيل يدويًا.</translation>
    </message>
    <message>
        <source>If you do not know the proxy information for your corporate network, please contact your system administrator or IT helpdesk.
&lt;br/&gt;&lt;br/&gt;
If you are still unable to connect, please search for a solution in the Support section on our website or contact the [app_name] Support Team.
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</source>
        <translation>إذا كنت لا تعرف معلومات الوكيل لشبكة مؤسستك، فيُرجى الاتصال بمسؤول النظام أو مكتب الدعم الفني.
&lt;br/&gt;&lt;br/&gt;
إذا ظللت غير قادر على الاتصال، فيُرجى البحث عن حل في قسم الدعم على موقعنا أو الاتصال بفريق دعم [app_name].
&lt;br/&gt;&lt;br/&gt;
&lt;a href=&quot;[url_help]&quot;&gt;[url_help]&lt;/a&gt;</translation>
    </message>
    <message>
        <source>This option has failed. Please try a different one.</source>
        <translation>فشل هذا الخيار. يُرجى تجربة خيار آخر.</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>اكتشاف الإعدادات تلقائيًا</translation>
    </message>
    <message>
        <source>Use automatic configuration script</source>
        <translation>استخدام برنامج نصي للتكوين التلقائي</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>استخدام خادم وكيل</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>عنوان الوكيل</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>منفذ الوكيل</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>نوع الوكيل</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>ControlbarPanel</name>
    <message>
        <source>Control Bar</source>
        <translation>شريط التحكم</translation>
    </message>
</context>
<context>
    <name>DisplayNameLineEdit</name>
    <message>
        <source>Please enter your name.</source>
        <translation>يُرجى إدخال اسمك.</translation>
    </message>
</context>
<context>
    <name>EndTelcoDialog</name>
    <message>
        <source>This will close the voice conference information for you and all participants. You can re-open this information at any time later. Are you sure you want to proceed?</source>
        <translation>سيؤدي هذا إلى إغلاق معلومات المؤتمر الصوتي لديك ولدى جميع المشاركين. يمكنك إعادة فتح هذه المعلومات في أي وقت لاحقًا. هل تريد المتابعة بالتأكيد؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>مؤتمر Nevaro الصوتي</translation>
    </message>
</context>
<context>
    <name>EndVoiceConferenceDialog</name>
    <message>
        <source>Are you sure you want to end the voice conference for all participants?</source>
        <translation>هل تريد بالتأكيد إنهاء المؤتمر الصوتي لجميع المشاركين؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>مؤتمر Nevaro الصوتي</translation>
    </message>
</context>
<context>
    <name>FileTransferRqDialog</name>
    <message>
        <source>File Transfer</source>
        <translation>نقل الملفات</translation>
    </message>
    <message>
        <source>Always apply to files transferred by this user</source>
        <translation>التطبيق دائمًا على الملفات المنقولة من هذا المستخدم</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>قبول</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>رفض</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>اختيار مجلد</translation>
    </message>
    <message>
        <source>%1 wants to transfer %2 file(s) to your computer.
The total size of all files is %3</source>
        <translation>يريد %1 نقل %2 ملف (ملفات) إلى حاسوبك.
الحجم الإجمالي لجميع الملفات هو %3</translation>
    </message>
    <message>
        <source>Folder selected.</source>
        <translation>تم اختيار المجلد.</translation>
    </message>
    <message>
        <source>The files cannot be saved in &quot;%1&quot;.
Please choose another folder.</source>
        <translation>لا يمكن حفظ الملفات في &quot;%1&quot;.
يُرجى اختيار مجلد آخر.</translation>
    </message>
    <message>
        <source> File(s) with the same filename already exist in this location. Do you wish to replace them?</source>
        <translation> توجد بالفعل ملفات بالاسم نفسه في هذا الموقع. هل تريد استبدالها؟</translation>
    </message>
</context>
<context>
    <name>FileTransferWidget</name>
    <message>
        <source>Sending file: %1  %2%
Total progress: %3%</source>
        <translation>جارٍ إرسال الملف: %1  %2%
التقدم الإجمالي: %3%</translation>
    </message>
    <message>
        <source>Receiving file: %1 %2%
Total progress: %3%</source>
        <translation>جارٍ استلام الملف: %1 %2%
التقدم الإجمالي: %3%</translation>
    </message>
    <message>
        <source>%1 declined the files.</source>
        <translation>رفض %1 الملفات.</translation>
    </message>
    <message>
        <source>Sending files canceled.</source>
        <translation>تم إلغاء إرسال الملفات.</translation>
    </message>
    <message>
        <source>Sending files completed.</source>
        <translation>اكتمل إرسال الملفات.</translation>
    </message>
    <message>
        <source>Receiving files canceled.</source>
        <translation>تم إلغاء استلام الملفات.</translation>
    </message>
    <message>
        <source>Receiving files completed.</source>
        <translation>اكتمل استلام الملفات.</translation>
    </message>
</context>
<context>
    <name>HighlightToolbar</name>
    <message>
        <source>Free Hand</source>
        <translation>رسم حر</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>خط</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>مستطيل</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>مستطيل مملوء</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>قطع ناقص</translation>
    </message>
    <message>
        <source>Filled ellipse</source>
        <translation>قطع ناقص مملوء</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>سهم لليمين</translation>
    </message>
    <message>
        <source>Left arrow</source>
        <translation>سهم لليسار</translation>
    </message>
    <message>
        <source>Filled right arrow</source>
        <translation>سهم مملوء لليمين</translation>
    </message>
    <message>
        <source>Filled left arrow</source>
        <translation>سهم مملوء لليسار</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>مؤشر ليزر</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>السبورة البيضاء</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>الأدوات</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>السُّمك</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>ممحاة</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>المشاركون</translation>
    </message>
    <message>
        <source>Erase all</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>جميع المستخدمين</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>حفظ الملف</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 موجود بالفعل.
هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>تعذّر حفظ الصورة باسم %1.</translation>
    </message>
    <message>
        <source>View only: </source>
        <translation>مشاهدة فقط: </translation>
    </message>
    <message>
        <source>The whiteboard allows you to draw on your screen.[newline][newline]Right-click anywhere on your screen to switch back to your normal mouse cursor.[newline][newline]You can also allow other participants to use the whiteboard.[newline][newline]</source>
        <translation>تتيح لك السبورة البيضاء الرسم على شاشتك.[newline][newline]انقر بزر الفأرة الأيمن في أي مكان على شاشتك للعودة إلى مؤشر الفأرة العادي.[newline][newline]يمكنك أيضًا السماح للمشاركين الآخرين باستخدام السبورة البيضاء.[newline][newline]</translation>
    </message>
</context>
<context>
    <name>IBalloonTooltip</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Show this balloon help tip.</source>
        <translation>إظهار تلميح المساعدة هذا.</translation>
    </message>
</context>
<context>
    <name>JoinConnectingWidget</name>
    <message>
        <source>Awaiting presenter...</source>
        <translation>في انتظار المقدّم...</translation>
    </message>
    <message>
        <source>Connecting to the session...</source>
        <translation>جارٍ الاتصال بالجلسة...</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>الانضمام إلى جلسة</translation>
    </message>
</context>
<context>
    <name>JoinSessionPanel</name>
    <message>
        <source>Join Session</source>
        <translation>الانضمام إلى جلسة</translation>
    </message>
</context>
<context>
    <name>JoinSessionWidget</name>
    <message>
        <source>To join a session, ask the organizer for the 9-digit session ID and enter it here.</source>
        <translation>للانضمام إلى جلسة، اطلب من المنظّم معرّف الجلسة المكوّن من 9 أرقام وأدخله هنا.</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>الانضمام إلى جلسة</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>معرّف الجلسة</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>اسمك</translation>
    </message>
</context>
<context>
    <name>JoinVoiceConferenceDialog</name>
    <message>
        <source>You have been asked to participate in a voice conference. Please set up your microphone and speakers before joining by opening the drop-down menus below. </source>
        <translation>طُلب منك المشاركة في مؤتمر صوتي. يُرجى إعداد الميكروفون ومكبرات الصوت قبل الانضمام من خلال فتح القوائم المنسدلة أدناه. </translation>
    </message>
    <message>
        <source>Microphone Volume</source>
        <translation>مستوى صوت الميكروفون</translation>
    </message>
    <message>
        <source>Speakers Volume</source>
        <translation>مستوى صوت مكبرات الصوت</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>الميكروفونات</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>مكبرات الصوت</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>انضمام</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Nevaro Voice Conference</source>
        <translation>مؤتمر Nevaro الصوتي</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>مورد الصوت
 غير متاح حاليًا.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>هل أنت متأكد أنك تريد مغادرة الجلسة؟</translation>
    </message>
    <message>
        <source>Are you sure you want to end the session?</source>
        <translation>هل أنت متأكد أنك تريد إنهاء الجلسة؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>ORVInfoDialog</name>
    <message>
        <source>&lt;b&gt;[app_name]&lt;/b&gt; online meetings</source>
        <translation>&lt;b&gt;[app_name]&lt;/b&gt; اجتماعات عبر الإنترنت</translation>
    </message>
</context>
<context>
    <name>ORVTray</name>
    <message>
        <source>Connection with the server has been lost. Trying to restore it.</source>
        <translation>انقطع الاتصال بالخادم. جارٍ محاولة استعادته.</translation>
    </message>
    <message>
        <source>Session will expire in
one minute.</source>
        <translation>ستنتهي الجلسة خلال
دقيقة واحدة.</translation>
    </message>
    <message>
        <source>Session will expire in
5 minutes.</source>
        <translation>ستنتهي الجلسة خلال
5 دقائق.</translation>
    </message>
    <message>
        <source>Session will expire in
10 minutes.</source>
        <translation>ستنتهي الجلسة خلال
10 دقائق.</translation>
    </message>
    <message>
        <source>The connection with the server has been restored.</source>
        <translation>تمت استعادة الاتصال بالخادم.</translation>
    </message>
</context>
<context>
    <name>OrganizerSwitchRequestDialog</name>
    <message>
        <source>Organizer is quitting the session</source>
        <translation>المنظّم يغادر الجلسة</translation>
    </message>
    <message>
        <source>You are the session organizer. When you quit the session, you can end the session for all participants or switch the organizer role to somebody else.</source>
        <translation>أنت منظّم الجلسة. عند مغادرتك الجلسة، يمكنك إنهاؤها لجميع المشاركين أو نقل دور المنظّم إلى شخص آخر.</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>ماذا تريد أن تفعل؟</translation>
    </message>
    <message>
        <source>Return back to the session.</source>
        <translation>العودة إلى الجلسة.</translation>
    </message>
    <message>
        <source>End the session for all.</source>
        <translation>إنهاء الجلسة للجميع.</translation>
    </message>
    <message>
        <source>Switch organizer role to</source>
        <translation>نقل دور المنظّم إلى</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>&lt;presenter_name&gt; (Presenter)</source>
        <translation>&lt;presenter_name&gt; (المقدّم)</translation>
    </message>
</context>
<context>
    <name>Orv</name>
    <message>
        <source>Proxy authentication failed: Username or password is incorrect.</source>
        <translation>فشلت مصادقة الوكيل: اسم المستخدم أو كلمة المرور غير صحيحة.</translation>
    </message>
    <message>
        <source>Authentication failed (incorrect username or password).</source>
        <translation>فشلت المصادقة (اسم المستخدم أو كلمة المرور غير صحيحة).</translation>
    </message>
    <message>
        <source>Account disabled.</source>
        <translation>الحساب معطّل.</translation>
    </message>
    <message>
        <source>The maximum number of concurrent sessions has been reached.</source>
        <translation>تم بلوغ الحد الأقصى لعدد الجلسات المتزامنة.</translation>
    </message>
    <message>
        <source>Session ID is not available.</source>
        <translation>معرّف الجلسة غير متاح.</translation>
    </message>
    <message>
        <source>The name you have used is too long.</source>
        <translation>الاسم الذي استخدمته طويل جدًا.</translation>
    </message>
    <message>
        <source>Unsupported protocol version. Please use the latest version.</source>
        <translation>إصدار بروتوكول غير مدعوم. يُرجى استخدام أحدث إصدار.</translation>
    </message>
    <message>
        <source>Session has not yet started.</source>
        <translation>لم تبدأ الجلسة بعد.</translation>
    </message>
    <message>
        <source>The maximum number of participants has been reached.</source>
        <translation>تم بلوغ الحد الأقصى لعدد المشاركين.</translation>
    </message>
    <message>
        <source>Session has been locked.</source>
        <translation>تم قفل الجلسة.</translation>
    </message>
    <message>
        <source>&lt;app_name&gt; is unable to reconnect to the session. Please verify that you are connected to the Internet and join the meeting again.</source>
        <translation>يتعذّر على &lt;app_name&gt; إعادة الاتصال بالجلسة. يُرجى التحقق من اتصالك بالإنترنت والانضمام إلى الجلسة مرة أخرى.</translation>
    </message>
    <message>
        <source>The server could not understand the request. Please try again.</source>
        <translation>لم يتمكن الخادم من فهم الطلب. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Invalid session ID. Please check the session ID and try again.</source>
        <translation>معرّف الجلسة غير صالح. يُرجى التحقق من معرّف الجلسة والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>No session can be started right now. Please try again later.</source>
        <translation>لا يمكن بدء أي جلسة الآن. يُرجى المحاولة لاحقًا.</translation>
    </message>
    <message>
        <source>The session has already started.</source>
        <translation>بدأت الجلسة بالفعل.</translation>
    </message>
    <message>
        <source>This session is being recorded</source>
        <translation>يتم تسجيل هذه الجلسة</translation>
    </message>
    <message>
        <source>%1 is recording the session</source>
        <translation>يقوم %1 بتسجيل الجلسة</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>تم تعطيل التحكم عن بُعد في لوحة المفاتيح والفأرة.</translation>
    </message>
    <message>
        <source>The participant has joined the session.</source>
        <translation>انضم المشارك إلى الجلسة.</translation>
    </message>
    <message>
        <source>%1
has joined the session.</source>
        <translation>%1
انضم إلى الجلسة.</translation>
    </message>
    <message>
        <source>%1
has left the session.</source>
        <translation>%1
غادر الجلسة.</translation>
    </message>
    <message>
        <source>%1
is now the presenter</source>
        <translation>%1
أصبح الآن المقدّم</translation>
    </message>
    <message>
        <source>%1
is the presenter</source>
        <translation>%1
هو المقدّم</translation>
    </message>
    <message>
        <source>You are the new session organizer.</source>
        <translation>أنت منظّم الجلسة الجديد.</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>المنظّم</translation>
    </message>
    <message>
        <source>Switching presenter...</source>
        <translation>جارٍ تبديل المقدّم...</translation>
    </message>
    <message>
        <source>%1 refused to become the presenter.</source>
        <translation>رفض %1 أن يصبح المقدّم.</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>جارٍ بدء الجلسة...</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>جارٍ الانضمام إلى الجلسة...</translation>
    </message>
    <message>
        <source>Cannot start session.</source>
        <translation>لا يمكن بدء الجلسة.</translation>
    </message>
    <message>
        <source>Unable to connect to the %1 server.</source>
        <translation>يتعذّر الاتصال بخادم %1.</translation>
    </message>
    <message>
        <source>Failed to join the session.</source>
        <translation>فشل الانضمام إلى الجلسة.</translation>
    </message>
    <message>
        <source>Failed to join the session.
Unable to communicate with the server.</source>
        <translation>فشل الانضمام إلى الجلسة.
يتعذّر الاتصال بالخادم.</translation>
    </message>
    <message>
        <source>Session ended.
You have been disconnected by the presenter.</source>
        <translation>انتهت الجلسة.
قطع المقدّم اتصالك.</translation>
    </message>
    <message>
        <source>Session reconnect failed.</source>
        <translation>فشلت إعادة الاتصال بالجلسة.</translation>
    </message>
    <message>
        <source>Send files</source>
        <translation>إرسال ملفات</translation>
    </message>
    <message>
        <source>The session has expired.</source>
        <translation>انتهت صلاحية الجلسة.</translation>
    </message>
    <message>
        <source>Unable to connect to the Audio Server.</source>
        <translation>يتعذّر الاتصال بخادم الصوت.</translation>
    </message>
    <message>
        <source>The audio resource
 is currently not available.</source>
        <translation>مورد الصوت
 غير متاح حاليًا.</translation>
    </message>
    <message>
        <source>Connecting to the Audio Server ...</source>
        <translation>جارٍ الاتصال بخادم الصوت ...</translation>
    </message>
    <message>
        <source>Audio Server was shutdown!</source>
        <translation>تم إيقاف تشغيل خادم الصوت!</translation>
    </message>
    <message>
        <source>Detecting connection...</source>
        <translation>جارٍ اكتشاف الاتصال...</translation>
    </message>
    <message>
        <source>Waiting up to one minute for the return.</source>
        <translation>في انتظار العودة لمدة أقصاها دقيقة واحدة.</translation>
    </message>
    <message>
        <source>Waiting up to %1 minutes for the return.</source>
        <translation>في انتظار العودة لمدة أقصاها %1 دقيقة.</translation>
    </message>
    <message>
        <source>The presenter %1
has lost the connection.</source>
        <translation>فقد المقدّم %1
الاتصال.</translation>
    </message>
    <message>
        <source>The presenter has lost the connection.
This picture is the last one received.</source>
        <translation>فقد المقدّم الاتصال.
هذه الصورة هي آخر صورة تم استلامها.</translation>
    </message>
    <message>
        <source>%1
has lost the connection.</source>
        <translation>%1
فقد الاتصال.</translation>
    </message>
    <message>
        <source>%1
is connected again.</source>
        <translation>%1
متصل مرة أخرى.</translation>
    </message>
    <message>
        <source>The presenter has left the session.
This picture is the last one received.</source>
        <translation>غادر المقدّم الجلسة.
هذه الصورة هي آخر صورة تم استلامها.</translation>
    </message>
    <message>
        <source>The participant refused to give you remote control.</source>
        <translation>رفض المشارك منحك التحكم عن بُعد.</translation>
    </message>
    <message>
        <source>The participant refused to become the presenter.</source>
        <translation>رفض المشارك أن يصبح المقدّم.</translation>
    </message>
    <message>
        <source>Browse for folder</source>
        <translation>استعراض المجلدات</translation>
    </message>
    <message>
        <source>You have remote keyboard and mouse control.</source>
        <translation>لديك التحكم عن بُعد في لوحة المفاتيح والفأرة.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been disabled.</source>
        <translation>تم تعطيل التحكم عن بُعد في لوحة المفاتيح والفأرة.</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control has been denied.</source>
        <translation>تم رفض التحكم عن بُعد في لوحة المفاتيح والفأرة.</translation>
    </message>
    <message>
        <source>%1 did not hand the presenter role over.</source>
        <translation>لم يسلّم %1 دور المقدّم.</translation>
    </message>
    <message>
        <source>You are the presenter now. The others see nothing yet:
choose what to share in the Back Monitor.</source>
        <translation>أنت المقدّم الآن. لا يرى الآخرون شيئًا بعد:
اختر ما تريد مشاركته في معاينة المشاركة.</translation>
    </message>
    <message>
        <source>no X display is set.</source>
        <translation>لم يُحدَّد أي عرض X.</translation>
    </message>
    <message>
        <source>the X display %1 cannot be reached.</source>
        <translation>تعذّر الوصول إلى عرض X ‏%1.</translation>
    </message>
    <message>
        <source>this is a Wayland desktop, whose screen the program cannot capture.</source>
        <translation>هذا سطح مكتب Wayland، ولا يستطيع البرنامج التقاط شاشته.</translation>
    </message>
    <message>
        <source>the program runs on the %1 platform, not on X11.</source>
        <translation>يعمل البرنامج على منصة %1، وليس على X11.</translation>
    </message>
    <message>
        <source>the X display lacks the %1 extension.</source>
        <translation>يفتقر عرض X إلى الامتداد %1.</translation>
    </message>
    <message>
        <source>the X display&apos;s pixel format (%1) is not supported.</source>
        <translation>تنسيق البكسل لعرض X ‏(%1) غير مدعوم.</translation>
    </message>
    <message>
        <source>The session&apos;s rules for which windows may be shared are invalid.
Nothing has been shared, and the session ends.</source>
        <translation>قواعد الجلسة التي تحدد النوافذ المسموح بمشاركتها غير صالحة.
لم تتم مشاركة أي شيء، وتنتهي الجلسة.</translation>
    </message>
    <message>
        <source>Your screen cannot be shared: %1
The session ends.</source>
        <translation>لا يمكن مشاركة شاشتك: %1
تنتهي الجلسة.</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>انتهت الجلسة.</translation>
    </message>
    <message>
        <source>The participant has left the session.</source>
        <translation>غادر المشارك الجلسة.</translation>
    </message>
</context>
<context>
    <name>PanelTitle</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>طيّ</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>بسط</translation>
    </message>
</context>
<context>
    <name>ParticipantListWidget</name>
    <message>
        <source>Unmute</source>
        <translation>إلغاء الكتم</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>كتم</translation>
    </message>
    <message>
        <source>Force-mute </source>
        <translation>فرض الكتم </translation>
    </message>
    <message>
        <source>Mute all except me</source>
        <translation>كتم الجميع باستثنائي</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة التسمية</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>قطع الاتصال</translation>
    </message>
    <message>
        <source>URL Push</source>
        <translation>إرسال رابط</translation>
    </message>
    <message>
        <source>Change color</source>
        <translation>تغيير اللون</translation>
    </message>
    <message>
        <source>No emoticon</source>
        <translation>بدون رمز تعبيري</translation>
    </message>
    <message>
        <source>I agree</source>
        <translation>أوافق</translation>
    </message>
    <message>
        <source>I do not agree</source>
        <translation>لا أوافق</translation>
    </message>
    <message>
        <source>Faster please</source>
        <translation>أسرع من فضلك</translation>
    </message>
    <message>
        <source>Slower please</source>
        <translation>أبطأ من فضلك</translation>
    </message>
    <message>
        <source>I am satisfied</source>
        <translation>أنا راضٍ</translation>
    </message>
    <message>
        <source>I am unsatisfied</source>
        <translation>أنا غير راضٍ</translation>
    </message>
    <message>
        <source>I have a question</source>
        <translation>لدي سؤال</translation>
    </message>
    <message>
        <source>I would like to say something</source>
        <translation>أود أن أقول شيئًا</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>غائب</translation>
    </message>
    <message>
        <source>Unmuted</source>
        <translation>غير مكتوم</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>مكتوم</translation>
    </message>
    <message>
        <source>Speaking</source>
        <translation>يتحدث</translation>
    </message>
    <message>
        <source>Force-mute</source>
        <translation>كتم مفروض</translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation>أدخل الاسم الجديد</translation>
    </message>
    <message>
        <source>Are you sure you want to disconnect 
 &lt;participant&gt;?</source>
        <translation>هل أنت متأكد أنك تريد قطع اتصال 
 &lt;participant&gt;؟</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>المقدّم</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>التحكم</translation>
    </message>
</context>
<context>
    <name>PresenterSwitchProgressDialog</name>
    <message>
        <source>Switching Presenter...</source>
        <translation>جارٍ تبديل المقدّم...</translation>
    </message>
</context>
<context>
    <name>ProfileManagerPanel</name>
    <message>
        <source>Profile has been saved successfully.</source>
        <translation>تم حفظ ملف التعريف بنجاح.</translation>
    </message>
    <message>
        <source>Profile deleted successfully.</source>
        <translation>تم حذف ملف التعريف بنجاح.</translation>
    </message>
    <message>
        <source>Unable to save the profile.</source>
        <translation>يتعذّر حفظ ملف التعريف.</translation>
    </message>
    <message>
        <source>Profile could not be deleted from the server.</source>
        <translation>تعذّر حذف ملف التعريف من الخادم.</translation>
    </message>
</context>
<context>
    <name>ProfileManagerWidget</name>
    <message>
        <source>Show</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>View</source>
        <translation>مشاهدة</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>مشاهدة وتحكم</translation>
    </message>
    <message>
        <source>Set at Session Start</source>
        <translation>التحديد عند بدء الجلسة</translation>
    </message>
    <message>
        <source>[app_name] can be used for a variety of use cases. The profile manager allows you to customize [app_name] and pre-define profiles according to each of your use cases.[newline][newline]For each profile, you can define which features will be available during the session and configure preferences such as screen quality and application selection settings.[newline][newline]To create a profile, click [icon1], select your session preferences and features, and click Save.</source>
        <translation>يمكن استخدام [app_name] لحالات استخدام متنوعة. يتيح لك مدير ملفات التعريف تخصيص [app_name] وتحديد ملفات تعريف مسبقًا لكل حالة من حالات الاستخدام.[newline][newline]لكل ملف تعريف، يمكنك تحديد الميزات المتاحة أثناء الجلسة وضبط التفضيلات مثل جودة الشاشة وإعدادات اختيار التطبيقات.[newline][newline]لإنشاء ملف تعريف، انقر على [icon1] واختر تفضيلات الجلسة وميزاتها ثم انقر على &quot;حفظ&quot;.</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>مدير ملفات التعريف</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>تعيين كافتراضي</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>اسم ملف التعريف</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>الميزات</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>جودة الصورة</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>أفضل سرعة</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>أفضل جودة</translation>
    </message>
    <message>
        <source>Application Selection</source>
        <translation>اختيار التطبيقات</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>التكوين</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>المقدّم</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>المشاهد</translation>
    </message>
    <message>
        <source>Initial Viewing Direction</source>
        <translation>اتجاه العرض الأولي</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the profile: &lt;profile&gt;</source>
        <translation>هل أنت متأكد أنك تريد حذف ملف التعريف: &lt;profile&gt;</translation>
    </message>
    <message>
        <source>New Applications</source>
        <translation>التطبيقات الجديدة</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>سطح المكتب</translation>
    </message>
    <message>
        <source>Taskbar &amp;&amp; System</source>
        <translation>شريط المهام والنظام</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>خلفية الشاشة</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>بناء فوري للشاشة</translation>
    </message>
    <message>
        <source>Set session password</source>
        <translation>تعيين كلمة مرور للجلسة</translation>
    </message>
    <message>
        <source>Automatically start recording</source>
        <translation>بدء التسجيل تلقائيًا</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>نقل الملفات</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>السبورة البيضاء</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>التسجيل</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>الدردشة</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>قائمة المشاركين</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>المؤشر</translation>
    </message>
</context>
<context>
    <name>ProxyAuthenticationRequestDialog</name>
    <message>
        <source>This proxy requires authentication</source>
        <translation>يتطلب هذا الوكيل مصادقة</translation>
    </message>
    <message>
        <source>Your proxy or Internet access is password-protected.

Please enter the name and password you use to connect to the Internet or log into Windows.</source>
        <translation>الوكيل أو الوصول إلى الإنترنت لديك محمي بكلمة مرور.

يُرجى إدخال الاسم وكلمة المرور اللذين تستخدمهما للاتصال بالإنترنت أو لتسجيل الدخول إلى حاسوبك.</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>اسم مستخدم الوكيل</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>كلمة مرور الوكيل</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>النطاق</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>اسم المستخدم أو كلمة المرور غير صحيحة.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>PushUrlDialog</name>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>إلى:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>The field &quot;[lbl_title]&quot; is empty.[n][app_name] will use your OS login name.</source>
        <translation>الحقل &quot;[lbl_title]&quot; فارغ.[n]سيستخدم [app_name] اسم تسجيل الدخول إلى نظام التشغيل.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a right-to-left language, else &quot;LTR&quot;.</extracomment>
        <translation>RTL</translation>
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
        <translation>أندورا</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>الإمارات العربية المتحدة</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>أفغانستان</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>أنتيغوا وبربودا</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>أنغويلا</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>ألبانيا</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>أرمينيا</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>جزر الأنتيل الهولندية</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>أنغولا</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>القارة القطبية الجنوبية</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>الأرجنتين</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>ساموا الأمريكية</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>النمسا</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>أستراليا</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>أروبا</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>أذربيجان</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>البوسنة والهرسك</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>بربادوس</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>بنغلاديش</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>بلجيكا</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>بوركينا فاسو</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>بلغاريا</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>البحرين</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>بوروندي</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>بنين</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>برمودا</translation>
    </message>
    <message>
        <source>Brunei Darussalam</source>
        <translation>بروناي دار السلام</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>بوليفيا</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>البرازيل</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>جزر البهاما</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>بوتان</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>جزيرة بوفيه</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>بوتسوانا</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>بيلاروس</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>بليز</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>كندا</translation>
    </message>
    <message>
        <source>Cocos Islands</source>
        <translation>جزر كوكوس</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>جمهورية أفريقيا الوسطى</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>الكونغو</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>سويسرا</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>كوت ديفوار</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>جزر كوك</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>تشيلي</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>الكاميرون</translation>
    </message>
    <message>
        <source>China</source>
        <translation>الصين</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>كولومبيا</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>كوستاريكا</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>كوبا</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>الرأس الأخضر</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>جزيرة كريسماس</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>قبرص</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>جمهورية التشيك</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>ألمانيا</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>جيبوتي</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>الدنمارك</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>دومينيكا</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>جمهورية الدومينيكان</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>الجزائر</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>الإكوادور</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>إستونيا</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>مصر</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>الصحراء الغربية</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>إريتريا</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>إسبانيا</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>إثيوبيا</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>فنلندا</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>فيجي</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>جزر فوكلاند</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>ميكرونيزيا</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>جزر فارو</translation>
    </message>
    <message>
        <source>France</source>
        <translation>فرنسا</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>الغابون</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>المملكة المتحدة</translation>
    </message>
    <message>
        <source>GCC countries</source>
        <translation>دول مجلس التعاون الخليجي</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>غرينادا</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>جورجيا</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>غويانا الفرنسية</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>غانا</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>جبل طارق</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>غرينلاند</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>غامبيا</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>غينيا</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>غوادلوب</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>غينيا الاستوائية</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>اليونان</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>غواتيمالا</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>غوام</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>غينيا بيساو</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>غيانا</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>هونغ كونغ</translation>
    </message>
    <message>
        <source>Heard and McDonald Islands</source>
        <translation>جزيرة هيرد وجزر ماكدونالد</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>هندوراس</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>كرواتيا</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>هايتي</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>المجر</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>إندونيسيا</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>أيرلندا</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>إسرائيل</translation>
    </message>
    <message>
        <source>India</source>
        <translation>الهند</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>إقليم المحيط الهندي البريطاني</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>العراق</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>إيران</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>آيسلندا</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>إيطاليا</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>جامايكا</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>الأردن</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>اليابان</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>كينيا</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>قيرغيزستان</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>كمبوديا</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>كيريباتي</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>جزر القمر</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>سانت كيتس ونيفيس</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>كوريا الشمالية</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>كوريا الجنوبية</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>الكويت</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>جزر كايمان</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>كازاخستان</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>لاوس</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>لبنان</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>سانت لوسيا</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>ليختنشتاين</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>سريلانكا</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>ليبيريا</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>ليسوتو</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>ليتوانيا</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>لوكسمبورغ</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>لاتفيا</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>ليبيا</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>المغرب</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>موناكو</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>مولدوفا</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>مدغشقر</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>جزر مارشال</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>مقدونيا</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>مالي</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>ميانمار</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>منغوليا</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>ماكاو</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>جزر ماريانا الشمالية</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>مارتينيك</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>موريتانيا</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>مونتسرات</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>مالطا</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>موريشيوس</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>جزر المالديف</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>ملاوي</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>المكسيك</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>ماليزيا</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>موزمبيق</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>ناميبيا</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>كاليدونيا الجديدة</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>النيجر</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>جزيرة نورفولك</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>نيجيريا</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>نيكاراغوا</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>هولندا</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>النرويج</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>نيبال</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>ناورو</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>نيوي</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>نيوزيلندا</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>عُمان</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>بنما</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>بيرو</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>بولينيزيا الفرنسية</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>بابوا غينيا الجديدة</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>الفلبين</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>باكستان</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>بولندا</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>سان بيير وميكلون</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>جزر بيتكيرن</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>بورتوريكو</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>البرتغال</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>بالاو</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>باراغواي</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>قطر</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>ريونيون</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>رومانيا</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>الاتحاد الروسي</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>رواندا</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>المملكة العربية السعودية</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>جزر سليمان</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>سيشل</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>السودان</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>السويد</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>سنغافورة</translation>
    </message>
    <message>
        <source>Saint Helena</source>
        <translation>سانت هيلينا</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>سلوفينيا</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen Islands</source>
        <translation>سفالبارد ويان ماين</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>سلوفاكيا</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>سيراليون</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>سان مارينو</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>السنغال</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>الصومال</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>سورينام</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>ساو تومي وبرينسيب</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>السلفادور</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>الجمهورية العربية السورية</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>سوازيلاند</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>جزر توركس وكايكوس</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>تشاد</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>الأقاليم الجنوبية الفرنسية</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>توغو</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>تايلاند</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>طاجيكستان</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>توكيلاو</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>تيمور الشرقية</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>تركمانستان</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>تونس</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>تونغا</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>تركيا</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>ترينيداد وتوباغو</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>توفالو</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>تايوان</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>تنزانيا</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>أوكرانيا</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>أوغندا</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>الولايات المتحدة</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>الأوروغواي</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>أوزبكستان</translation>
    </message>
    <message>
        <source>Vatican City</source>
        <translation>مدينة الفاتيكان</translation>
    </message>
    <message>
        <source>Saint Vincent and Grenadines</source>
        <translation>سانت فنسنت وجزر غرينادين</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>فنزويلا</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>جزر العذراء البريطانية</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>جزر العذراء الأمريكية</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>فيتنام</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>فانواتو</translation>
    </message>
    <message>
        <source>Wallis and Futuna Islands</source>
        <translation>جزر واليس وفوتونا</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>ساموا</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>اليمن</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>مايوت</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>جنوب أفريقيا</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>زامبيا</translation>
    </message>
    <message>
        <source>Zaire</source>
        <translation>زائير</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>زيمبابوي</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>نقل الملفات</translation>
    </message>
    <message>
        <source>ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz</source>
        <translation>ءآأإابتةثجحخدذرزسشصضطظعغفقكلمنهوؤيىئABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz</translation>
    </message>
    <message>
        <source>Please click on the link below to join my &lt;app_name&gt; session</source>
        <translation>يُرجى النقر على الرابط أدناه للانضمام إلى جلسة &lt;app_name&gt; الخاصة بي</translation>
    </message>
    <message>
        <source>Standard Profile</source>
        <translation>ملف التعريف القياسي</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>الدردشة</translation>
    </message>
    <message>
        <source>Click here to chat</source>
        <translation>انقر هنا للدردشة</translation>
    </message>
    <message>
        <source>Remote Keyboard</source>
        <translation>لوحة المفاتيح عن بُعد</translation>
    </message>
    <message>
        <source>Session Toolbar</source>
        <translation>شريط أدوات الجلسة</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>معاينة المشاركة</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>مدير ملفات التعريف</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>المؤتمر الصوتي</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>مؤتمر الفيديو</translation>
    </message>
    <message>
        <source>To join the conference call, dial one of the phone numbers below and enter the following access code when prompted:
&lt;session_key&gt;</source>
        <translation>للانضمام إلى المكالمة الجماعية، اطلب أحد أرقام الهاتف أدناه وأدخل رمز الوصول التالي عند المطالبة:
&lt;session_key&gt;</translation>
    </message>
    <message>
        <source>Additional dial-in numbers and more information about the audio conferencing service can be found at </source>
        <translation>يمكنك العثور على أرقام اتصال إضافية ومزيد من المعلومات حول خدمة المؤتمرات الصوتية على </translation>
    </message>
    <message>
        <source>You have been invited to a &lt;app_name&gt; session.</source>
        <translation>لقد تمت دعوتك إلى جلسة &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Topic: &lt;topic&gt;</source>
        <translation>الموضوع: &lt;topic&gt;</translation>
    </message>
    <message>
        <source>Date &amp; Time: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; at &lt;hour&gt;:&lt;minute&gt;</source>
        <translation>التاريخ والوقت: &lt;year&gt;-&lt;month&gt;-&lt;day&gt; الساعة &lt;hour&gt;:&lt;minute&gt;</translation>
    </message>
    <message>
        <source>Duration: &lt;duration&gt;</source>
        <translation>المدة: &lt;duration&gt;</translation>
    </message>
    <message>
        <source>Click on the following link to download a quick reference guide for participants:</source>
        <translation>انقر على الرابط التالي لتنزيل دليل مرجعي سريع للمشاركين:</translation>
    </message>
    <message>
        <source>Find out more about &lt;app_name&gt; at &lt;url_product&gt; .</source>
        <translation>اعرف المزيد عن &lt;app_name&gt; على &lt;url_product&gt; .</translation>
    </message>
    <message>
        <source>If the above link does not work, you can follow these steps instead to join a session:</source>
        <translation>إذا لم يعمل الرابط أعلاه، يمكنك اتباع هذه الخطوات بدلاً من ذلك للانضمام إلى جلسة:</translation>
    </message>
    <message>
        <source>1. Go to &lt;url_session_login&gt;</source>
        <translation>1. انتقل إلى &lt;url_session_login&gt;</translation>
    </message>
    <message>
        <source>2. Enter the Session ID: &lt;session_key&gt;</source>
        <translation>2. أدخل معرّف الجلسة: &lt;session_key&gt;</translation>
    </message>
    <message>
        <source>3. Enter your name</source>
        <translation>3. أدخل اسمك</translation>
    </message>
    <message>
        <source>4. Click &quot;Join Session&quot;</source>
        <translation>4. انقر على &quot;الانضمام إلى جلسة&quot;</translation>
    </message>
    <message>
        <source>&lt;pwd_line_beg&gt;5. Enter the Session Password: &lt;session_password&gt;</source>
        <translation>&lt;pwd_line_beg&gt;5. أدخل كلمة مرور الجلسة: &lt;session_password&gt;</translation>
    </message>
    <message>
        <source>6. Click &quot;Join Session&quot;&lt;pwd_line_end&gt;</source>
        <translation>6. انقر على &quot;الانضمام إلى جلسة&quot;&lt;pwd_line_end&gt;</translation>
    </message>
    <message>
        <source>Choose your country</source>
        <translation>اختر بلدك</translation>
    </message>
</context>
<context>
    <name>RemoteControlRequestDialog</name>
    <message>
        <source>Remote Control Request</source>
        <translation>طلب التحكم عن بُعد</translation>
    </message>
    <message>
        <source>Do you want to give keyboard and mouse control to</source>
        <translation>هل تريد منح التحكم في لوحة المفاتيح والفأرة إلى</translation>
    </message>
    <message>
        <source>[participant_name]?</source>
        <translation>[participant_name]؟</translation>
    </message>
    <message>
        <source>Yes, give remote control</source>
        <translation>نعم، امنح التحكم عن بُعد</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>To regain keyboard and mouse control, press Ctrl+F12.</source>
        <translation>لاستعادة التحكم في لوحة المفاتيح والفأرة، اضغط Ctrl+F12.</translation>
    </message>
</context>
<context>
    <name>RemoteKeyboardWidget</name>
    <message>
        <source>You are remotely controlling a Linux computer.The remote keyboard combinations are not yet supported for Linux.[newline][newline]</source>
        <translation>أنت تتحكم عن بُعد في حاسوب يعمل بنظام Linux. مجموعات مفاتيح لوحة المفاتيح عن بُعد غير مدعومة بعد على Linux.[newline][newline]</translation>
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
        <translation>غير متاح</translation>
    </message>
    <message>
        <source>Remote Keyboard Combinations</source>
        <translation>مجموعات مفاتيح لوحة المفاتيح عن بُعد</translation>
    </message>
</context>
<context>
    <name>SSProfileWidget</name>
    <message>
        <source>Start Session</source>
        <translation>بدء جلسة</translation>
    </message>
</context>
<context>
    <name>SSStartWidget</name>
    <message>
        <source>Start Session</source>
        <translation>بدء جلسة</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>صاحب الحساب:</translation>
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
        <translation>جلسات اليوم المجدولة</translation>
    </message>
</context>
<context>
    <name>ScheduledSessionEdit</name>
    <message>
        <source>Scheduler</source>
        <translation>المجدول</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>الموضوع</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>المنطقة الزمنية</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>Recurrence</source>
        <translation>التكرار</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>اسمك</translation>
    </message>
    <message>
        <source>Session Password</source>
        <translation>كلمة مرور الجلسة</translation>
    </message>
    <message>
        <source>Include Phone Conference Information</source>
        <translation>تضمين معلومات المؤتمر الهاتفي</translation>
    </message>
    <message>
        <source>Remind Me</source>
        <translation>ذكّرني</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>عنوان البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>one-time</source>
        <translation>مرة واحدة</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>يوميًا</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>أسبوعيًا</translation>
    </message>
    <message>
        <source>Invalid email address.</source>
        <translation>عنوان بريد إلكتروني غير صالح.</translation>
    </message>
    <message>
        <source>min</source>
        <translation>دقيقة</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ساعة</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ساعات</translation>
    </message>
</context>
<context>
    <name>SchedulerErrorDialog</name>
    <message>
        <source>Scheduler failed to establish a connection.</source>
        <translation>فشل المجدول في إنشاء اتصال.</translation>
    </message>
    <message>
        <source>Incorrect Username or Password.</source>
        <translation>اسم المستخدم أو كلمة المرور غير صحيحة.</translation>
    </message>
</context>
<context>
    <name>SchedulerLoadingDialog</name>
    <message>
        <source>Scheduler</source>
        <translation>المجدول</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>جارٍ الاتصال...</translation>
    </message>
</context>
<context>
    <name>SchedulerPanel</name>
    <message>
        <source>Scheduler</source>
        <translation>المجدول</translation>
    </message>
</context>
<context>
    <name>SchedulerSessionsList</name>
    <message>
        <source>Monday Tuesday Wednesday Thursday Friday Saturday Sunday</source>
        <translation>الاثنين الثلاثاء الأربعاء الخميس الجمعة السبت الأحد</translation>
    </message>
    <message>
        <source>min</source>
        <translation>دقيقة</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ساعة</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ساعات</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>يوميًا</translation>
    </message>
    <message>
        <source>You have reached the scheduled sessions limit.</source>
        <translation>لقد بلغت الحد الأقصى للجلسات المجدولة.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. Server error.</source>
        <translation>يتعذّر جدولة الجلسة. خطأ في الخادم.</translation>
    </message>
    <message>
        <source>Update failed because the session has been deleted.</source>
        <translation>فشل التحديث لأن الجلسة حُذفت.</translation>
    </message>
    <message>
        <source>Unable to schedule the session. This session has already been scheduled.</source>
        <translation>يتعذّر جدولة الجلسة. هذه الجلسة مجدولة بالفعل.</translation>
    </message>
    <message>
        <source>Update failed because the session is running at the moment.</source>
        <translation>فشل التحديث لأن الجلسة قيد التشغيل حاليًا.</translation>
    </message>
    <message>
        <source>Delete failed because the session is running at the moment.</source>
        <translation>فشل الحذف لأن الجلسة قيد التشغيل حاليًا.</translation>
    </message>
    <message>
        <source>Unable to communicate with the server.</source>
        <translation>يتعذّر الاتصال بالخادم.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this scheduled session?</source>
        <translation>هل أنت متأكد أنك تريد حذف هذه الجلسة المجدولة؟</translation>
    </message>
    <message>
        <source>You have been invited to a [app_name] session</source>
        <translation>لقد تمت دعوتك إلى جلسة [app_name]</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>معرّف الجلسة</translation>
    </message>
    <message>
        <source>(Find the complete conference information in the description field)</source>
        <translation>(تجد معلومات المؤتمر كاملة في حقل الوصف)</translation>
    </message>
    <message>
        <source>The Scheduler allows you to organize an upcoming or reoccurring session and send the details to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in the required information and click Save. To invite participants click [icon2].[newline][newline]To start a scheduled session, double-click on the respective session.</source>
        <translation>يتيح لك المجدول تنظيم جلسة قادمة أو متكررة وإرسال تفاصيلها إلى المشاركين مسبقًا.[newline][newline]لجدولة جلسة، انقر على [icon1] واملأ المعلومات المطلوبة ثم انقر على &quot;حفظ&quot;. لدعوة المشاركين انقر على [icon2].[newline][newline]لبدء جلسة مجدولة، انقر نقرًا مزدوجًا على الجلسة.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Email/Copy Invitation</source>
        <translation>إرسال/نسخ الدعوة</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Email Invitation</source>
        <translation>دعوة بالبريد الإلكتروني</translation>
    </message>
    <message>
        <source>Copy Invitation</source>
        <translation>نسخ الدعوة</translation>
    </message>
    <message>
        <source>Add to Calendar</source>
        <translation>إضافة إلى التقويم</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>المجدول</translation>
    </message>
</context>
<context>
    <name>SessionDialogs</name>
    <message>
        <source>Are you sure you want to quit the session?</source>
        <translation>هل أنت متأكد أنك تريد مغادرة الجلسة؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>%1 asks to present. Do you want to hand the presenter role over?</source>
        <translation>يطلب %1 أن يقدّم. هل تريد تسليم دور المقدّم؟</translation>
    </message>
</context>
<context>
    <name>SessionEndNotificationDialog</name>
    <message>
        <source>Session ended</source>
        <translation>انتهت الجلسة</translation>
    </message>
    <message>
        <source>The session has ended.</source>
        <translation>انتهت الجلسة.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>SessionIdLineEdit</name>
    <message>
        <source>Please enter a session ID.</source>
        <translation>يُرجى إدخال معرّف الجلسة.</translation>
    </message>
    <message>
        <source>Please enter a 9-digit session ID.</source>
        <translation>يُرجى إدخال معرّف جلسة مكوّن من 9 أرقام.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
</context>
<context>
    <name>SessionInformationPanel</name>
    <message>
        <source>Participant List</source>
        <translation>قائمة المشاركين</translation>
    </message>
</context>
<context>
    <name>SessionInformationWidget</name>
    <message>
        <source>Join my &lt;app_name&gt; session</source>
        <translation>انضم إلى جلسة &lt;app_name&gt; الخاصة بي</translation>
    </message>
    <message>
        <source>Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down menu and select the new presenter. To allow remote control, click on the drop-down menu and select the participant who will be able to control your keyboard and mouse.[newline][newline]The session control bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to use additional features such as whiteboard, chat and file transfer.[newline]</source>
        <translation>اطلب من ضيوفك الانتقال إلى عنوان تسجيل الدخول وإدخال معرّف الجلسة المكوّن من 9 أرقام، أو انقر على الرمز التالي لدعوة المشاركين:[newline][icon1].[newline][newline]لتبديل المقدّم، انقر على القائمة المنسدلة واختر المقدّم الجديد. للسماح بالتحكم عن بُعد، انقر على القائمة المنسدلة واختر المشارك الذي سيتحكم في لوحة المفاتيح والفأرة.[newline][newline]يتيح لك شريط التحكم في الجلسة إيقافها مؤقتًا وتسجيلها وقفلها.[newline][newline]يتيح لك شريط القائمة الرئيسي استخدام ميزات إضافية مثل السبورة البيضاء والدردشة ونقل الملفات.[newline]</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>قائمة المشاركين</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>الجلسة</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Account Holder:</source>
        <translation>صاحب الحساب:</translation>
    </message>
    <message>
        <source>Time left for first participant to join.</source>
        <translation>الوقت المتبقي لانضمام المشارك الأول.</translation>
    </message>
    <message>
        <source>Invite participants</source>
        <translation>دعوة المشاركين</translation>
    </message>
    <message>
        <source>Email Session Information</source>
        <translation>إرسال معلومات الجلسة بالبريد الإلكتروني</translation>
    </message>
    <message>
        <source>Copy/Paste Session Information</source>
        <translation>نسخ معلومات الجلسة</translation>
    </message>
    <message>
        <source>Copy/Paste Session ID</source>
        <translation>نسخ معرّف الجلسة</translation>
    </message>
</context>
<context>
    <name>SessionPasswordRequestDialog</name>
    <message>
        <source>This session is password protected.</source>
        <translation>هذه الجلسة محمية بكلمة مرور.</translation>
    </message>
    <message>
        <source>Please enter the session password.</source>
        <translation>يُرجى إدخال كلمة مرور الجلسة.</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>معرّف الجلسة</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>الانضمام إلى جلسة</translation>
    </message>
</context>
<context>
    <name>SessionSettingsViewerWidget</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>التكوين</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>إبقاء اللوحة في المقدمة دائمًا</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>إظهار تلميحات المساعدة</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>إنشاء سجل الاتصال</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>‏[app_name] الإصدار [version]</translation>
    </message>
</context>
<context>
    <name>SessionSettingsWidget</name>
    <message>
        <source>Features</source>
        <translation>الميزات</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>المقدّم</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>المشاهد</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>‏[app_name] الإصدار [version]</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>جودة الصورة</translation>
    </message>
    <message>
        <source>Best speed</source>
        <translation>أفضل سرعة</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>أفضل جودة</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>التكوين</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>إبقاء اللوحة في المقدمة دائمًا</translation>
    </message>
    <message>
        <source>Instant screen build-up</source>
        <translation>بناء فوري للشاشة</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>إظهار تلميحات المساعدة</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>إنشاء سجل الاتصال</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>مقياس المقدّم</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>تعيين</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>نقل الملفات</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>السبورة البيضاء</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>التسجيل</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>الدردشة</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>قائمة المشاركين</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>المؤشر</translation>
    </message>
</context>
<context>
    <name>SessionToolbarPanel</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Resume Screen Sharing</source>
        <translation>استئناف مشاركة الشاشة</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>إيقاف مشاركة الشاشة مؤقتًا</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>إيقاف التسجيل</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>بدء التسجيل</translation>
    </message>
    <message>
        <source>Unlock Session</source>
        <translation>إلغاء قفل الجلسة</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>قفل الجلسة</translation>
    </message>
    <message>
        <source>Zoom On</source>
        <translation>تشغيل التكبير</translation>
    </message>
    <message>
        <source>Zoom Off</source>
        <translation>إيقاف التكبير</translation>
    </message>
    <message>
        <source>Annotation Tool</source>
        <translation>أداة التعليقات التوضيحية</translation>
    </message>
</context>
<context>
    <name>SessionWorkerThread</name>
    <message>
        <source>You do not have permission to create a session.</source>
        <translation>ليس لديك إذن بإنشاء جلسة.</translation>
    </message>
    <message>
        <source>Unable to connect to the &lt;app_name&gt; server.</source>
        <translation>يتعذّر الاتصال بخادم &lt;app_name&gt;.</translation>
    </message>
    <message>
        <source>Previous session still connected.</source>
        <translation>الجلسة السابقة لا تزال متصلة.</translation>
    </message>
    <message>
        <source>Joining session...</source>
        <translation>جارٍ الانضمام إلى الجلسة...</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>جارٍ بدء الجلسة...</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Fatal</source>
        <translation>فادح</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>حرج</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>تصحيح الأخطاء</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Develop</source>
        <translation>تطوير</translation>
    </message>
    <message>
        <source>No Proxy</source>
        <translation>بدون وكيل</translation>
    </message>
    <message>
        <source>Automatically detect settings</source>
        <translation>اكتشاف الإعدادات تلقائيًا</translation>
    </message>
    <message>
        <source>Use a proxy server</source>
        <translation>استخدام خادم وكيل</translation>
    </message>
    <message>
        <source>[app_name] version [version]</source>
        <translation>‏[app_name] الإصدار [version]</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>التكوين</translation>
    </message>
    <message>
        <source>Show panel always on top</source>
        <translation>إبقاء اللوحة في المقدمة دائمًا</translation>
    </message>
    <message>
        <source>Show balloon help tips</source>
        <translation>إظهار تلميحات المساعدة</translation>
    </message>
    <message>
        <source>Create connection log</source>
        <translation>إنشاء سجل الاتصال</translation>
    </message>
    <message>
        <source>Presenter Scale</source>
        <translation>مقياس المقدّم</translation>
    </message>
    <message>
        <source>Logging Level</source>
        <translation>مستوى التسجيل</translation>
    </message>
    <message>
        <source>Pause Text</source>
        <translation>نص الإيقاف المؤقت</translation>
    </message>
    <message>
        <source>Saved Recording Location</source>
        <translation>موقع حفظ التسجيلات</translation>
    </message>
    <message>
        <source>Select where to save recorded sessions</source>
        <translation>اختر مكان حفظ الجلسات المسجلة</translation>
    </message>
    <message>
        <source>Proxy Information</source>
        <translation>معلومات الوكيل</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>عنوان الوكيل</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>منفذ الوكيل</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>نوع الوكيل</translation>
    </message>
    <message>
        <source>No proxy server found at this address</source>
        <translation>لم يُعثر على خادم وكيل في هذا العنوان</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>التحقق من وجود تحديثات</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
</context>
<context>
    <name>SharingPreviewWidget</name>
    <message>
        <source>Back Monitor</source>
        <translation>معاينة المشاركة</translation>
    </message>
</context>
<context>
    <name>StartSessionAuthenticationFailedWidget</name>
    <message>
        <source>This password is incorrect.</source>
        <translation>كلمة المرور هذه غير صحيحة.</translation>
    </message>
    <message>
        <source>Please check your password.</source>
        <translation>يُرجى التحقق من كلمة المرور.</translation>
    </message>
    <message>
        <source>The session could not be started.</source>
        <translation>تعذّر بدء الجلسة.</translation>
    </message>
    <message>
        <source>This username is incorrect.</source>
        <translation>اسم المستخدم هذا غير صحيح.</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>بدء جلسة</translation>
    </message>
    <message>
        <source>Click here if you forgot your password.</source>
        <translation>انقر هنا إذا نسيت كلمة المرور.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;[url]&quot;&gt;Forgot your password?&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;[url]&quot;&gt;هل نسيت كلمة المرور؟&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>اسمك</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>StartSessionInstantSessionsWidget</name>
    <message>
        <source>To start a session, select your preferred type of session from the drop-down menu, and then click on the &quot;Start Session&quot; button.</source>
        <translation>لبدء جلسة، اختر نوع الجلسة المفضل من القائمة المنسدلة، ثم انقر على زر &quot;بدء جلسة&quot;.</translation>
    </message>
</context>
<context>
    <name>StartSessionLoadingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>بدء جلسة</translation>
    </message>
</context>
<context>
    <name>StartSessionPanel</name>
    <message>
        <source>Start Session</source>
        <translation>بدء جلسة</translation>
    </message>
</context>
<context>
    <name>StartSessionSetPasswordWidget</name>
    <message>
        <source>Start Session</source>
        <translation>بدء جلسة</translation>
    </message>
    <message>
        <source>Set Session Password</source>
        <translation>تعيين كلمة مرور الجلسة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>StartSessionStartingWidget</name>
    <message>
        <source>Start Session</source>
        <translation>بدء جلسة</translation>
    </message>
    <message>
        <source>Starting session...</source>
        <translation>جارٍ بدء الجلسة...</translation>
    </message>
</context>
<context>
    <name>StartSessionViewingDirectionWidget</name>
    <message>
        <source>Start Session</source>
        <translation>بدء جلسة</translation>
    </message>
    <message>
        <source>Viewing Direction</source>
        <translation>اتجاه العرض</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>View</source>
        <translation>مشاهدة</translation>
    </message>
    <message>
        <source>View &amp;&amp; Control</source>
        <translation>مشاهدة وتحكم</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>TelcoSessionToolsWidget</name>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the * key.</source>
        <translation>للانضمام إلى المكالمة الجماعية، اتصل برقم البلد الذي توجد فيه وأدخل رمز الدخول متبوعًا بالمفتاح *.</translation>
    </message>
    <message>
        <source>To join the conference call, dial the number of the country you are located in and enter the access code followed by the # key.</source>
        <translation>للانضمام إلى المكالمة الجماعية، اتصل برقم البلد الذي توجد فيه وأدخل رمز الدخول متبوعًا بالمفتاح #.</translation>
    </message>
    <message>
        <source>End Voice Conference</source>
        <translation>إنهاء المؤتمر الصوتي</translation>
    </message>
    <message>
        <source>Dial-in Number</source>
        <translation>رقم الاتصال</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>رمز الدخول</translation>
    </message>
    <message>
        <source>Feature Keys</source>
        <translation>مفاتيح الميزات</translation>
    </message>
    <message>
        <source>Mute/Unmute All Participants</source>
        <translation>كتم/إلغاء كتم جميع المشاركين</translation>
    </message>
    <message>
        <source>Mute/Unmute Myself</source>
        <translation>كتم/إلغاء كتم صوتي</translation>
    </message>
    <message>
        <source>Lock/Unlock Voice Conference</source>
        <translation>قفل/إلغاء قفل المؤتمر الصوتي</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>المؤتمر الصوتي</translation>
    </message>
    <message>
        <source>Click here for conference instructions</source>
        <translation>انقر هنا للاطلاع على تعليمات المؤتمر</translation>
    </message>
</context>
<context>
    <name>TextToolBar</name>
    <message>
        <source>Fonts</source>
        <translation>الخطوط</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;غامق</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;مائل</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;تسطير</translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message>
        <source>Cancel Switch Presenter</source>
        <translation>إلغاء تبديل المقدّم</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>اللوحة</translation>
    </message>
    <message>
        <source>Start Session</source>
        <translation>بدء جلسة</translation>
    </message>
    <message>
        <source>Join Session</source>
        <translation>الانضمام إلى جلسة</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>المجدول</translation>
    </message>
    <message>
        <source>Profile Manager</source>
        <translation>مدير ملفات التعريف</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>معلومات الحساب</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Back Monitor</source>
        <translation>معاينة المشاركة</translation>
    </message>
    <message>
        <source>Viewing window to front</source>
        <translation>إحضار نافذة العرض إلى المقدمة</translation>
    </message>
    <message>
        <source>Participant List</source>
        <translation>قائمة المشاركين</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>السبورة البيضاء</translation>
    </message>
    <message>
        <source>Voice Conferencing</source>
        <translation>المؤتمر الصوتي</translation>
    </message>
    <message>
        <source>Video Conferencing</source>
        <translation>مؤتمر الفيديو</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>الدردشة</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>نقل الملفات</translation>
    </message>
    <message>
        <source>Pause Screen Sharing</source>
        <translation>إيقاف مشاركة الشاشة مؤقتًا</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>التسجيل</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>قفل الجلسة</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>إنهاء الجلسة</translation>
    </message>
    <message>
        <source>Quit Session</source>
        <translation>مغادرة الجلسة</translation>
    </message>
    <message>
        <source>View only: %1</source>
        <translation>مشاهدة فقط: %1</translation>
    </message>
    <message>
        <source>Switch Presenter</source>
        <translation>تبديل المقدّم</translation>
    </message>
    <message>
        <source>Give Control</source>
        <translation>منح التحكم</translation>
    </message>
    <message>
        <source>Disable (Ctrl+F12)</source>
        <translation>تعطيل (Ctrl+F12)</translation>
    </message>
    <message>
        <source>«no viewers»</source>
        <translation>«لا يوجد مشاهدون»</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control disabled.</source>
        <translation>تم تعطيل التحكم عن بُعد في لوحة المفاتيح والفأرة.</translation>
    </message>
    <message>
        <source>%1
has remote control.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>%1
لديه التحكم عن بُعد.
اضغط Ctrl + F12 لاستعادة التحكم في لوحة المفاتيح والفأرة.</translation>
    </message>
    <message>
        <source>%1 is reconnecting.</source>
        <translation>%1 يعيد الاتصال.</translation>
    </message>
    <message>
        <source>%1 is joining a session.</source>
        <translation>%1 ينضم إلى جلسة.</translation>
    </message>
    <message>
        <source>%1 is creating a session.</source>
        <translation>%1 ينشئ جلسة.</translation>
    </message>
    <message>
        <source>Password: %1</source>
        <translation>كلمة المرور: %1</translation>
    </message>
    <message>
        <source>Session ID: %1 %2
Participants: %3</source>
        <translation>معرّف الجلسة: %1 %2
المشاركون: %3</translation>
    </message>
    <message>
        <source>Presenter Name: %1
Your Name: %2
Session ID: %3</source>
        <translation>اسم المقدّم: %1
اسمك: %2
معرّف الجلسة: %3</translation>
    </message>
    <message>
        <source>Remote keyboard and mouse control by %1.
Press Ctrl + F12 to regain keyboard and mouse control.</source>
        <translation>التحكم عن بُعد في لوحة المفاتيح والفأرة بواسطة %1.
اضغط Ctrl + F12 لاستعادة التحكم في لوحة المفاتيح والفأرة.</translation>
    </message>
    <message>
        <source>Switching presenter to %1.</source>
        <translation>جارٍ تبديل المقدّم إلى %1.</translation>
    </message>
</context>
<context>
    <name>UrlPushOpenDialog</name>
    <message>
        <source>The presenter has sent you the following link.
Do you wish to open this link in your browser?</source>
        <translation>أرسل إليك المقدّم الرابط التالي.
هل تريد فتح هذا الرابط في المتصفح؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>ViewerTextEdit</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>WaitingDialogClass</name>
    <message>
        <source>Testing connection...</source>
        <translation>جارٍ اختبار الاتصال...</translation>
    </message>
</context>
<context>
    <name>WaitingLoungeDialog</name>
    <message>
        <source>Please wait.</source>
        <translation>يُرجى الانتظار.</translation>
    </message>
    <message>
        <source>The session has not started yet.</source>
        <translation>لم تبدأ الجلسة بعد.</translation>
    </message>
    <message>
        <source>You will be connected automatically
when the organizer starts the session.</source>
        <translation>سيتم توصيلك تلقائيًا
عندما يبدأ المنظّم الجلسة.</translation>
    </message>
    <message>
        <source>Conference Call Information</source>
        <translation>معلومات المكالمة الجماعية</translation>
    </message>
    <message>
        <source>min</source>
        <translation>دقيقة</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ساعة</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ساعات</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>الموضوع:</translation>
    </message>
    <message>
        <source>Organizer:</source>
        <translation>المنظّم:</translation>
    </message>
    <message>
        <source>Participant:</source>
        <translation>المشارك:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>البدء:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>المنطقة الزمنية:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>المدة:</translation>
    </message>
    <message>
        <source>Session ID:</source>
        <translation>معرّف الجلسة:</translation>
    </message>
</context>
<context>
    <name>WhiteboardPanel</name>
    <message>
        <source>Whiteboard</source>
        <translation>السبورة البيضاء</translation>
    </message>
</context>
<context>
    <name>controller::SharingSelection</name>
    <message>
        <source>The presenter is not sharing anything at the moment.</source>
        <translation>لا يشارك المقدّم أي شيء في الوقت الحالي.</translation>
    </message>
</context>
<context>
    <name>session::view::FullScreenHeader</name>
    <message>
        <source>Actual size</source>
        <translation>الحجم الفعلي</translation>
    </message>
    <message>
        <source>Fit to screen</source>
        <translation>ملاءمة للشاشة</translation>
    </message>
    <message>
        <source>Show the presenter&apos;s screen pixel for pixel</source>
        <translation>عرض شاشة المقدّم بكسلًا ببكسل</translation>
    </message>
    <message>
        <source>Fit the presenter&apos;s screen to your screen</source>
        <translation>ملاءمة شاشة المقدّم مع شاشتك</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>الخروج من ملء الشاشة</translation>
    </message>
</context>
<context>
    <name>session::view::ViewerDlg</name>
    <message>
        <source>Nevaro - Presenter&apos;s screen</source>
        <translation>Nevaro - شاشة المقدّم</translation>
    </message>
    <message>
        <source>Presenter&apos;s screen</source>
        <translation>شاشة المقدّم</translation>
    </message>
    <message>
        <source>The presenter has paused the screen sharing.</source>
        <translation>أوقف المقدّم مشاركة الشاشة مؤقتًا.</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>ملاءمة للنافذة</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Send files to the presenter...</source>
        <translation>إرسال ملفات إلى المقدّم...</translation>
    </message>
    <message>
        <source>Show the session panel</source>
        <translation>إظهار لوحة الجلسة</translation>
    </message>
    <message>
        <source>The connection with the server has been lost.
Trying to restore it.</source>
        <translation>انقطع الاتصال بالخادم.
جارٍ محاولة استعادته.</translation>
    </message>
</context>
<context>
    <name>session::view::file::FileTransferWidget</name>
    <message>
        <source>To transfer files to participants, click the &quot;Add&quot; button, select the file(s) you wish to transfer, select the recipient(s) and then click &quot;Send&quot;.[newline][newline]</source>
        <translation>لنقل الملفات إلى المشاركين، انقر على زر &quot;إضافة&quot; واختر الملفات التي تريد نقلها واختر المستلمين ثم انقر على &quot;إرسال&quot;.[newline][newline]</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>الملفات</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>المستلمون</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>نقل الملفات</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>اختيار الملفات</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>جميع الملفات (*)</translation>
    </message>
</context>
<context>
    <name>session::view::selector::SingleWindowSelector</name>
    <message>
        <source>Stop Sharing</source>
        <translation>إيقاف المشاركة</translation>
    </message>
    <message>
        <source>Share My Screen</source>
        <translation>مشاركة شاشتي</translation>
    </message>
</context>
<context>
    <name>video::ApplicationVideo</name>
    <message>
        <source>Processing...</source>
        <translation>جارٍ المعالجة...</translation>
    </message>
    <message>
        <source>The connection was refused by the peer. Make sure the fortune server is running, and check that the host name and port settings are correct.</source>
        <translation>رفض الطرف الآخر الاتصال. تأكد من أن الخادم قيد التشغيل، وتحقق من صحة اسم المضيف وإعدادات المنفذ.</translation>
    </message>
    <message>
        <source>The following error occurred: %1.</source>
        <translation>حدث الخطأ التالي: %1.</translation>
    </message>
</context>
</TS>
