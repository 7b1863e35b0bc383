#include "ui/start/ProfileManagerWidget.h"

#include "controller/Orv.h"
#include "settings/ConfigurationManager.h"
#include "ui/shell/BalloonTooltip.h"
#include "ui/shell/DPI.h"
#include "ui/shell/IPanelHost.h"
#include "ui/shell/InlinePicture.h"
#include "ui/shell/Panel.h"
#include "ui/shell/PanelTitle.h"
#include "ui/shell/PictureQualitySlider.h"
#include "ui/shell/QCustomLineEdit.h"
#include "ui/start/FormGeometry.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using session::settings::Profile;
using start::form::place;

const QColor ProfileManagerWidget::kDefaultRowColor{245, 220, 210};

namespace {

// The form, laid out at 96 DPI.
constexpr int kWidth = 250;
constexpr int kHeight = 755;
constexpr QRect kTitleRect{0, 0, 250, 23};
constexpr QRect kListFrameRect{0, 24, 251, 236};
constexpr QRect kEditFrameRect{0, 260, 251, 511};
constexpr int kToolButtonSize = 22;
constexpr int kFeatureRowHeight = 20;
constexpr int kRadioRowHeight = 25;

enum class Group { Application, Configuration, Presenter, Viewer };

/// One switch of a profile as the editor shows it.
struct SwitchSpec {
    const char* objectName;
    const char* text;
    Group group;
    bool (*read)(const Profile&);
    void (*write)(Profile&, bool);
    /// Unchecked in a new profile.
    bool offByDefault = false;
};

#define PROFILE_SWITCH(object, text, group, part, getter, setter, ...)                                                 \
    SwitchSpec                                                                                                         \
    {                                                                                                                  \
        object, text, Group::group, [](const Profile& p) { return p.part()->getter(); },                               \
            [](Profile& p, bool on) { p.part()->setter(on); }, __VA_ARGS__                                             \
    }

constexpr SwitchSpec kSwitches[] = {
    PROFILE_SWITCH("m_chkNewApps", QT_TRANSLATE_NOOP("ProfileManagerWidget", "New Applications"), Application,
                   getApplicationSelectionPreferences, showNewApps, setShowNewApps),
    PROFILE_SWITCH("m_chkDesktop", QT_TRANSLATE_NOOP("ProfileManagerWidget", "Desktop"), Application,
                   getApplicationSelectionPreferences, isDesktopVisible, setDesktopIsVisible),
    PROFILE_SWITCH("m_chkTaskbar", QT_TRANSLATE_NOOP("ProfileManagerWidget", "Taskbar && System"), Application,
                   getApplicationSelectionPreferences, areTaskbarAndSystemVisible, setTaskbarAndSystemAreVisible),
    PROFILE_SWITCH("m_chkWallpaper", QT_TRANSLATE_NOOP("ProfileManagerWidget", "Wallpaper"), Application,
                   getApplicationSelectionPreferences, isWallpaperVisible, setWallpaperIsVisible),
    // Labelled with the product's name: the program's own windows.
    PROFILE_SWITCH("m_chkORV", "", Application, getApplicationSelectionPreferences, isOrvendaleVisible,
                   setOrvendaleIsVisible),
    PROFILE_SWITCH("m_chkInsScrBuildup", QT_TRANSLATE_NOOP("ProfileManagerWidget", "Instant screen build-up"),
                   Configuration, getProfileConfigurationPreferences, isInstantScreenBuildupEnabled,
                   setInstantScreenBuildupEnabled, true),
    PROFILE_SWITCH("m_chkSetSesPass", QT_TRANSLATE_NOOP("ProfileManagerWidget", "Set session password"), Configuration,
                   getProfileConfigurationPreferences, isSessionPasswordEnabled, setSessionPasswordIsEnabled, true),
    PROFILE_SWITCH("m_chkAutoStartRec", QT_TRANSLATE_NOOP("ProfileManagerWidget", "Automatically start recording"),
                   Configuration, getProfileConfigurationPreferences, isAutomaticallyStartRecordingEnabled,
                   setAutomaticallyStartRecordingIsEnabled, true),
    PROFILE_SWITCH("m_chkPresenterFileTransfer", QT_TRANSLATE_NOOP("ProfileManagerWidget", "File Transfer"), Presenter,
                   getPresenterFeatures, isFileTransferAllowed, setFileTransferIsAllowed),
    PROFILE_SWITCH("m_chkPresenterWhiteboard", QT_TRANSLATE_NOOP("ProfileManagerWidget", "Whiteboard"), Presenter,
                   getPresenterFeatures, isWhiteboardAllowed, setWhiteboardIsAllowed),
    PROFILE_SWITCH("m_chkPresenterRecording", QT_TRANSLATE_NOOP("ProfileManagerWidget", "Recording"), Presenter,
                   getPresenterFeatures, isRecordingAllowed, setRecordingIsAllowed),
    PROFILE_SWITCH("m_chkPresenterNotifications", QT_TRANSLATE_NOOP("ProfileManagerWidget", "Notifications"), Presenter,
                   getPresenterFeatures, areNotificationsAllowed, setNotificationsAreAllowed),
    PROFILE_SWITCH("m_chkPresenterChat", QT_TRANSLATE_NOOP("ProfileManagerWidget", "Chat"), Presenter,
                   getPresenterFeatures, isChatAllowed, setChatIsAllowed),
    PROFILE_SWITCH("m_chkViewerFileTransfer", QT_TRANSLATE_NOOP("ProfileManagerWidget", "File Transfer"), Viewer,
                   getViewerFeatures, isFileTransferAllowed, setFileTransferIsAllowed),
    PROFILE_SWITCH("m_chkViewerParticipantList", QT_TRANSLATE_NOOP("ProfileManagerWidget", "Participant List"), Viewer,
                   getViewerFeatures, isParticipantListAllowed, setParticipantListIsAllowed),
    PROFILE_SWITCH("m_chkViewerRecording", QT_TRANSLATE_NOOP("ProfileManagerWidget", "Recording"), Viewer,
                   getViewerFeatures, isRecordingAllowed, setRecordingIsAllowed),
    PROFILE_SWITCH("m_chkViewerNotifications", QT_TRANSLATE_NOOP("ProfileManagerWidget", "Notifications"), Viewer,
                   getViewerFeatures, areNotificationsAllowed, setNotificationsAreAllowed),
    PROFILE_SWITCH("m_chkViewerPointer", QT_TRANSLATE_NOOP("ProfileManagerWidget", "Pointer"), Viewer,
                   getViewerFeatures, isPointerAllowed, setPointerIsAllowed),
};
#undef PROFILE_SWITCH

constexpr int kSwitchCount = int(std::size(kSwitches));
// Where each group's rows start in the table, and how many it has.
constexpr int kApplicationSwitchCount = 5;
constexpr int kFirstConfigurationSwitch = 5;
constexpr int kConfigurationSwitchCount = 3;
constexpr int kFirstPresenterSwitch = 8;
constexpr int kFirstViewerSwitch = 13;
constexpr int kFeatureSwitchCount = 5;
/// The box labelled with the product's name.
constexpr int kOwnWindowsSwitch = 4;
static_assert(kSwitches[kApplicationSwitchCount - 1].group == Group::Application);
static_assert(kSwitches[kFirstConfigurationSwitch].group == Group::Configuration);
static_assert(kSwitches[kFirstPresenterSwitch - 1].group == Group::Configuration);
static_assert(kSwitches[kFirstPresenterSwitch].group == Group::Presenter);
static_assert(kSwitches[kFirstViewerSwitch - 1].group == Group::Presenter);
static_assert(kSwitches[kFirstViewerSwitch].group == Group::Viewer);
static_assert(kFirstViewerSwitch + kFeatureSwitchCount == kSwitchCount);

/// The initial viewing directions, in the order of their values 0 to 3.
constexpr const char* kDirectionTexts[] = {
    QT_TRANSLATE_NOOP("ProfileManagerWidget", "Show"),
    QT_TRANSLATE_NOOP("ProfileManagerWidget", "View"),
    QT_TRANSLATE_NOOP("ProfileManagerWidget", "View && Control"),
    QT_TRANSLATE_NOOP("ProfileManagerWidget", "Set at Session Start"),
};

/// The list mode's tool buttons.
struct ToolButtonSpec {
    QToolButton* ProfileManagerWidget::*button;
    const char* icon;
};

/// The texts of this file, in the translation context "ProfileManagerWidget".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ProfileManagerWidget)
};

QString productName()
{
    return QCoreApplication::translate("QObject", "Nevaro");
}

} // namespace

ProfileManagerWidget::ProfileManagerWidget(Panel& panel, Orv& orv, QWidget* parent)
    : IPanelWidget(parent)
    , m_panel(panel)
    , m_orv(orv)
    , m_frTitle(new PanelTitle(this))
    , m_frameProfileList(new QFrame(this))
    , m_Profiles(new QListWidget(m_frameProfileList))
    , m_New(new QToolButton(m_frameProfileList))
    , m_Delete(new QToolButton(m_frameProfileList))
    , m_makeDefault(new QToolButton(m_frameProfileList))
    , m_Edit(new QToolButton(m_frameProfileList))
    , m_frameProfileEdit(new QFrame(this))
    , m_lblProfileName(new QLabel(m_frameProfileEdit))
    , m_lineEditProfileName(new QCustomLineEdit(m_frameProfileEdit))
    , m_tabWidget(new QTabWidget(m_frameProfileEdit))
    , m_Save(new QPushButton(m_frameProfileEdit))
    , m_Cancel(new QPushButton(m_frameProfileEdit))
{
    setObjectName(QStringLiteral("ProfileManagerWidget"));
    buildListFrame();
    buildEditFrame();
    setupObjectsWithScaleFactorDPI();

    m_listFrameTop = m_frameProfileList->y();
    m_editFrameTop = m_frameProfileEdit->y();
    m_listModeHeight = m_editFrameTop;
    m_editModeHeight = m_listFrameTop + m_frameProfileEdit->height();
    setOriginalHeight(m_listModeHeight);

    connectControls();
    updateProfileList();
    setListMode();
    retranslate();
}

ProfileStore& ProfileManagerWidget::store() const
{
    return m_orv.configuration().getProfileStore();
}

void ProfileManagerWidget::buildListFrame()
{
    m_frameProfileList->setObjectName(QStringLiteral("m_frameProfileList"));
    m_frameProfileList->setFrameShape(QFrame::StyledPanel);
    m_frameProfileList->setFrameShadow(QFrame::Raised);
    m_Profiles->setObjectName(QStringLiteral("m_Profiles"));
    m_Profiles->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_Profiles->setSelectionMode(QAbstractItemView::SingleSelection);
    m_Profiles->setSortingEnabled(false);
    for (QToolButton* button : {m_New, m_Delete, m_makeDefault, m_Edit}) {
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setAutoRaise(true);
        button->setStyleSheet(QStringLiteral("border:none"));
        button->setCursor(Qt::PointingHandCursor);
    }
    m_New->setObjectName(QStringLiteral("m_New"));
    m_Delete->setObjectName(QStringLiteral("m_Delete"));
    m_makeDefault->setObjectName(QStringLiteral("m_makeDefault"));
    m_Edit->setObjectName(QStringLiteral("m_Edit"));
    setTabOrder(m_Profiles, m_New);
    setTabOrder(m_New, m_Delete);
    setTabOrder(m_Delete, m_makeDefault);
    setTabOrder(m_makeDefault, m_Edit);
}

void ProfileManagerWidget::buildEditFrame()
{
    m_frameProfileEdit->setObjectName(QStringLiteral("m_frameProfileEdit"));
    m_frameProfileEdit->setFrameShape(QFrame::StyledPanel);
    m_frameProfileEdit->setFrameShadow(QFrame::Raised);
    m_lblProfileName->setObjectName(QStringLiteral("m_lblProfileName"));
    m_lineEditProfileName->setObjectName(QStringLiteral("m_lineEditProfileName"));
    m_tabWidget->setObjectName(QStringLiteral("m_tabWidget"));
    m_Save->setObjectName(QStringLiteral("m_Save"));
    m_Cancel->setObjectName(QStringLiteral("m_Cancel"));
    m_Save->setDefault(true);

    m_switchRows.resize(kSwitchCount);
    QWidget* preferences = buildPreferencesTab();
    QWidget* features = buildFeaturesTab();
    m_tabWidget->addTab(preferences, QString());
    m_tabWidget->addTab(features, QString());

    setTabOrder(m_Edit, m_lineEditProfileName);
    setTabOrder(m_lineEditProfileName, m_tabWidget);
    setTabOrder(m_tabWidget, m_sliderQuality);
    QWidget* previous = m_sliderQuality;
    for (int i = 0; i < kFirstPresenterSwitch; ++i) {
        setTabOrder(previous, m_switchRows[i].box);
        previous = m_switchRows[i].box;
    }
    setTabOrder(previous, m_Save);
    setTabOrder(m_Save, m_Cancel);
}

QWidget* ProfileManagerWidget::buildPreferencesTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("m_tabPreferences"));
    m_grpQuality = new QGroupBox(tab);
    m_grpQuality->setObjectName(QStringLiteral("m_grpQuality"));
    m_lblHSpeed = new QLabel(m_grpQuality);
    m_lblHSpeed->setObjectName(QStringLiteral("m_lblHSpeed"));
    m_sliderQuality = new PictureQualitySlider(m_grpQuality);
    m_sliderQuality->setObjectName(QStringLiteral("m_sliderQuality"));
    m_sliderQuality->setOrientation(Qt::Horizontal);
    m_sliderQuality->setRange(0, 4);
    m_sliderQuality->setPageStep(1);
    m_sliderQuality->setTracking(true);
    m_sliderQuality->setTickPosition(QSlider::TicksBelow);
    m_sliderQuality->setTickInterval(1);
    m_lblHQuality = new QLabel(m_grpQuality);
    m_lblHQuality->setObjectName(QStringLiteral("m_lblHQuality"));
    for (QLabel* label : {m_lblHSpeed, m_lblHQuality})
        label->setScaledContents(true);

    m_grpApplication = new QGroupBox(tab);
    m_grpApplication->setObjectName(QStringLiteral("m_grpApplication"));
    m_grpConfiguration = new QGroupBox(tab);
    m_grpConfiguration->setObjectName(QStringLiteral("m_grpConfiguration"));
    for (int i = 0; i < kFirstPresenterSwitch; ++i) {
        const SwitchSpec& spec = kSwitches[i];
        QGroupBox* group = spec.group == Group::Application ? m_grpApplication : m_grpConfiguration;
        SwitchRow& row = m_switchRows[i];
        row.box = new QCheckBox(group);
        row.box->setObjectName(QLatin1StringView(spec.objectName));
        if (spec.group == Group::Configuration) {
            // A label of its own beside a bare box, so that a long text can wrap.
            row.label = new QLabel(group);
            row.label->setWordWrap(true);
            row.label->setTextFormat(Qt::PlainText);
            row.label->installEventFilter(this);
        }
        row.read = spec.read;
        row.write = spec.write;
    }
    return tab;
}

QWidget* ProfileManagerWidget::buildFeaturesTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("m_tabFeatures"));
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(7, 8, 7, 4);
    layout->setSpacing(8);

    m_grpPresenter = addFeatureGroup(tab, "m_grpPresenter", kFirstPresenterSwitch, kFeatureSwitchCount);
    m_grpViewer = addFeatureGroup(tab, "m_grpViewer", kFirstViewerSwitch, kFeatureSwitchCount);

    m_grpDirection = new QGroupBox(tab);
    m_grpDirection->setObjectName(QStringLiteral("m_grpDirection"));
    auto* form = new QFormLayout(m_grpDirection);
    form->setContentsMargins(10, 4, 6, 6);
    form->setVerticalSpacing(0);
    m_directionGroup = new QButtonGroup(this);
    m_directionGroup->setExclusive(true);
    for (int direction = 0; direction < int(m_directionRadios.size()); ++direction) {
        auto* radio = new QRadioButton(m_grpDirection);
        radio->setObjectName(QStringLiteral("m_radioDirection%1").arg(direction));
        radio->setFixedSize(tools::DPI::scaledWidth(16), tools::DPI::scaledHeight(kRadioRowHeight));
        auto* label = new QLabel(m_grpDirection);
        label->setWordWrap(true);
        label->setFixedSize(tools::DPI::scaledWidth(170), tools::DPI::scaledHeight(kRadioRowHeight));
        label->setTextFormat(Qt::PlainText);
        label->installEventFilter(this);
        m_directionGroup->addButton(radio, direction);
        form->addRow(radio, label);
        m_directionRadios[direction] = radio;
        m_directionLabels[direction] = label;
    }
    layout->addWidget(m_grpPresenter);
    layout->addWidget(m_grpViewer);
    layout->addWidget(m_grpDirection);
    layout->addStretch(1);
    return tab;
}

QGroupBox* ProfileManagerWidget::addFeatureGroup(QWidget* tab, const char* objectName, int firstRow, int rowCount)
{
    auto* group = new QGroupBox(tab);
    group->setObjectName(QLatin1StringView(objectName));
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(10, 4, 6, 6);
    layout->setSpacing(0);
    for (int i = firstRow; i < firstRow + rowCount; ++i) {
        SwitchRow& row = m_switchRows[i];
        row.box = new QCheckBox(group);
        row.box->setObjectName(QLatin1StringView(kSwitches[i].objectName));
        row.box->setFixedHeight(tools::DPI::scaledHeight(kFeatureRowHeight));
        row.read = kSwitches[i].read;
        row.write = kSwitches[i].write;
        layout->addWidget(row.box);
    }
    return group;
}

void ProfileManagerWidget::connectControls()
{
    connect(m_New, &QToolButton::clicked, this, &ProfileManagerWidget::onBtnCreateProfile);
    connect(m_Delete, &QToolButton::clicked, this, &ProfileManagerWidget::onBtnDeleteProfile);
    connect(m_Save, &QPushButton::clicked, this, &ProfileManagerWidget::onBtnSaveProfile);
    connect(m_Edit, &QToolButton::clicked, this, qOverload<>(&ProfileManagerWidget::onBtnEditProfile));
    connect(m_Cancel, &QPushButton::clicked, this, &ProfileManagerWidget::onBtnCancelProfileEdit);
    connect(m_makeDefault, &QToolButton::clicked, this, &ProfileManagerWidget::onBtnMakeDefault);
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &ProfileManagerWidget::onBtnClose);
    connect(m_frTitle, &PanelTitle::btnRollPanel, &m_panel, &Panel::onBtnRollPanel);
    connect(m_Profiles, &QListWidget::itemClicked, this, &ProfileManagerWidget::onItemClicked);
    connect(m_Profiles, &QListWidget::itemSelectionChanged, this, &ProfileManagerWidget::onItemSelectionChanged);
    connect(m_lineEditProfileName, &QLineEdit::textChanged, this, &ProfileManagerWidget::onProfileNameChanged);
    // Return saves, as the form's main action, once Save may be pressed.
    connect(m_lineEditProfileName, &QLineEdit::returnPressed, this, [this] {
        if (m_Save->isEnabled())
            m_Save->click();
    });
}

QString ProfileManagerWidget::getBalloonConfigItem() const
{
    return QStringLiteral("SHOW_PROFILE_MANAGER");
}

QString ProfileManagerWidget::getTranslatedText() const
{
    QString text = tr("[app_name] can be used for a variety of use cases. The profile manager allows you to customize "
                      "[app_name] and pre-define profiles according to each of your use cases.[newline][newline]For "
                      "each profile, you can define which features will be available during the session and "
                      "configure preferences such as screen quality and application selection settings.[newline]"
                      "[newline]To create a profile, click [icon1], select your session preferences and features, "
                      "and click Save.");
    const QString icon = tools::inlinePicture(QStringLiteral(":/images/profiles/new.svg"),
                                              int(tools::DPI::getHScaleFactorDPI() * kToolButtonSize));
    text.replace(QLatin1StringView("[app_name]"), productName().toHtmlEscaped())
        .replace(QLatin1StringView("[newline]"), QLatin1StringView("<br/>"))
        .replace(QLatin1StringView("[icon1]"), icon);
    return text;
}

void ProfileManagerWidget::retranslate()
{
    // A new balloon in the new language takes the old one's place.
    setBalloon(new BalloonTooltip(getTranslatedText(), this, m_orv.configuration(), nullptr));
    m_frTitle->setTitle(tr("Profile Manager"));
    m_New->setToolTip(tr("New"));
    m_Delete->setToolTip(tr("Delete"));
    m_makeDefault->setToolTip(tr("Make Default"));
    m_Edit->setToolTip(tr("Edit"));
    m_lblProfileName->setText(tr("Profile Name"));
    m_tabWidget->setTabText(0, tr("Preferences"));
    m_tabWidget->setTabText(1, tr("Features"));
    m_Save->setText(tr("Save"));
    m_Cancel->setText(tr("Cancel"));
    m_grpQuality->setTitle(tr("Picture Quality"));
    m_lblHSpeed->setToolTip(tr("Best speed"));
    m_lblHQuality->setToolTip(tr("Best quality"));
    m_grpApplication->setTitle(tr("Application Selection"));
    m_grpConfiguration->setTitle(tr("Configuration"));
    m_grpPresenter->setTitle(tr("Presenter"));
    m_grpViewer->setTitle(tr("Viewer"));
    m_grpDirection->setTitle(tr("Initial Viewing Direction"));
    for (int i = 0; i < kSwitchCount; ++i) {
        const SwitchRow& row = m_switchRows[i];
        if (row.label)
            row.label->setText(Texts::tr(kSwitches[i].text));
        else
            row.box->setText(Texts::tr(kSwitches[i].text));
    }
    m_switchRows[kOwnWindowsSwitch].box->setText(productName());
    for (int direction = 0; direction < int(m_directionLabels.size()); ++direction) {
        QString text = Texts::tr(kDirectionTexts[direction]);
        m_directionLabels[direction]->setText(text.replace(QLatin1StringView("&&"), QLatin1StringView("&")));
    }
}

bool ProfileManagerWidget::eventFilter(QObject* watched, QEvent* event)
{
    // A click on the text beside a bare box or radio button works the button, as a text of its own would.
    if (event->type() == QEvent::MouseButtonRelease) {
        for (const SwitchRow& row : m_switchRows)
            if (row.label == watched)
                row.box->click();
        for (std::size_t i = 0; i < m_directionLabels.size(); ++i)
            if (m_directionLabels[i] == watched)
                m_directionRadios[i]->click();
    }
    return IPanelWidget::eventFilter(watched, event);
}

void ProfileManagerWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    IPanelWidget::changeEvent(event);
}

void ProfileManagerWidget::setupObjectsWithScaleFactorDPI()
{
    setFixedWidth(tools::DPI::scaledWidth(kWidth));
    setFixedHeight(tools::DPI::scaledHeight(kHeight));
    m_frTitle->resize(tools::DPI::scaled(kTitleRect.size()));
    place(*m_frameProfileList, kListFrameRect);
    place(*m_Profiles, {10, 6, 231, 198});

    // Square buttons, their pictures drawn afresh at the scaled size.
    const int side = tools::DPI::scaledHeight(kToolButtonSize);
    const ToolButtonSpec buttons[] = {
        {&ProfileManagerWidget::m_New, ":/images/profiles/new.svg"},
        {&ProfileManagerWidget::m_Delete, ":/images/profiles/delete.svg"},
        {&ProfileManagerWidget::m_makeDefault, ":/images/profiles/make_default.svg"},
        {&ProfileManagerWidget::m_Edit, ":/images/profiles/edit.svg"},
    };
    int x = 10;
    for (const ToolButtonSpec& spec : buttons) {
        QToolButton* button = this->*spec.button;
        button->setGeometry(tools::DPI::scaledWidth(x), tools::DPI::scaledHeight(208), side, side);
        button->setIconSize(QSize(side, side) - QSize(2, 2));
        button->setIcon(QIcon(QLatin1StringView(spec.icon)));
        x += kToolButtonSize;
    }

    place(*m_frameProfileEdit, kEditFrameRect);
    place(*m_lblProfileName, {10, 4, 231, 16});
    place(*m_lineEditProfileName, {10, 23, 230, 20});
    place(*m_tabWidget, {10, 50, 231, 421});
    place(*m_Save, {10, 472, 90, 24});
    place(*m_Cancel, {100, 472, 90, 24});

    place(*m_grpQuality, {7, 8, 210, 61});
    const int pictureSide = tools::DPI::scaledWidth(16);
    m_lblHSpeed->setGeometry(tools::DPI::scaledWidth(8), tools::DPI::scaledHeight(24), pictureSide, pictureSide);
    m_lblHQuality->setGeometry(tools::DPI::scaledWidth(185), tools::DPI::scaledHeight(24), pictureSide, pictureSide);
    m_lblHSpeed->setPixmap(QIcon(QStringLiteral(":/images/profiles/circle_minus.svg")).pixmap(pictureSide));
    m_lblHQuality->setPixmap(QIcon(QStringLiteral(":/images/profiles/circle_plus.svg")).pixmap(pictureSide));
    place(*m_sliderQuality, {30, 22, 150, 20});

    place(*m_grpApplication, {7, 78, 210, 131});
    for (int i = 0; i < kApplicationSwitchCount; ++i)
        place(*m_switchRows[i].box, {10, 24 + 20 * i, 190, 18});
    // The configuration rows take more height as the display grows, so that wrapped labels fit.
    const double h = tools::DPI::getHScaleFactorDPI();
    const auto tall = [h](int length) { return int(length * h * h); };
    m_grpConfiguration->setGeometry(tools::DPI::scaledWidth(7), tools::DPI::scaledHeight(218),
                                    tools::DPI::scaledWidth(210), tall(104));
    for (int i = 0; i < kConfigurationSwitchCount; ++i) {
        const SwitchRow& row = m_switchRows[kFirstConfigurationSwitch + i];
        const int y = tall(20 + 26 * i);
        row.box->setGeometry(tools::DPI::scaledWidth(10), y, tools::DPI::scaledWidth(16), tall(30));
        row.label->setGeometry(tools::DPI::scaledWidth(30), y, tools::DPI::scaledWidth(170), tall(30));
    }

    setOriginalHeight(height());
    setLabelHeight(m_frTitle->height());
    setLabelWidth(width());
}

void ProfileManagerWidget::updateProfileList()
{
    const ProfileStore::ProfilePointer selected = store().getSelectedProfile();
    const int selectedId = selected ? selected->getID() : -1;
    QSignalBlocker blocker(m_Profiles);
    m_Profiles->clear();
    ProfileStore::Profiles profiles = store().profiles();
    for (QToolButton* button : {m_Delete, m_New, m_Edit, m_makeDefault})
        button->setEnabled(!profiles.isEmpty());
    // The web service's answer to a save names no profile but the id sent, and every profile it has not stored yet
    // has id 0: while one waits, a second could take the first one's id, or be sent in its place.
    if (store().findProfile(Profile::getStandardID()))
        m_New->setEnabled(false);
    const int defaultId = getDefaultProfileId();
    Profile::sortProfiles(profiles, true);
    for (const ProfileStore::ProfilePointer& profile : profiles) {
        auto* item = new QListWidgetItem(profile->isStandard() ? Profile::getStandardName() : profile->getName());
        item->setData(kIdRole, profile->getID());
        item->setData(kStandardRole, profile->isStandard());
        m_Profiles->addItem(item);
    }
    blocker.unblock();
    selectProfile(selectedId != -1 ? selectedId : defaultId);
    setDefaultProfileColor();
}

void ProfileManagerWidget::selectProfile(int id)
{
    for (int row = 0; row < m_Profiles->count(); ++row) {
        if (m_Profiles->item(row)->data(kIdRole).toInt() == id) {
            m_Profiles->setCurrentRow(row);
            return;
        }
    }
}

int ProfileManagerWidget::getDefaultProfileId() const
{
    const ProfileStore::ProfilePointer profile = store().getDefaultProfile();
    return profile ? profile->getID() : 0;
}

void ProfileManagerWidget::setDefaultProfileColor()
{
    const int defaultId = store().getDefaultProfile() ? getDefaultProfileId() : -1;
    for (int row = 0; row < m_Profiles->count(); ++row) {
        QListWidgetItem* item = m_Profiles->item(row);
        item->setBackground(item->data(kIdRole).toInt() == defaultId ? kDefaultRowColor : QColor(Qt::white));
    }
}

void ProfileManagerWidget::onItemClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    m_Delete->setEnabled(!item->data(kStandardRole).toBool());
    store().setSelectedProfile(item->data(kIdRole).toInt());
}

void ProfileManagerWidget::onItemSelectionChanged()
{
    if (QListWidgetItem* item = m_Profiles->currentItem())
        m_Delete->setEnabled(!item->data(kStandardRole).toBool());
}

void ProfileManagerWidget::onBtnDeleteProfile()
{
    QListWidgetItem* item = m_Profiles->currentItem();
    if (!item || item->data(kStandardRole).toBool())
        return;
    QString question = tr("Are you sure you want to delete the profile: <profile>");
    question.replace(QLatin1StringView("<profile>"), item->text());
    QMessageBox box(QMessageBox::Warning, productName(), question, QMessageBox::Yes | QMessageBox::No, window(),
                    Qt::Dialog | Qt::WindowTitleHint);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    const int id = item->data(kIdRole).toInt();
    if (box.exec() != QMessageBox::No)
        store().deleteProfile(id);
}

void ProfileManagerWidget::onBtnMakeDefault()
{
    QListWidgetItem* item = m_Profiles->currentItem();
    if (!item)
        return;
    const int id = item->data(kIdRole).toInt();
    store().setDefaultProfile(id);
    store().setSelectedProfile(id);
    setDefaultProfileColor();
}

void ProfileManagerWidget::onBtnClose()
{
    m_panel.host().hidePanel(m_panel.getID());
}

void ProfileManagerWidget::applyHeight(int height)
{
    const int oldHeight = getOriginalHeight();
    setOriginalHeight(height);
    setCurrentHeight(height);
    if (m_panel.isPanelVisible() && !isProcessing()) {
        setFixedHeight(height);
        if (oldHeight != height)
            m_panel.host().onPanelHeightChanged(m_panel.getID(), oldHeight, height);
    } else {
        setFixedHeight(height);
    }
}

void ProfileManagerWidget::setListMode()
{
    m_listMode = true;
    m_frameProfileList->show();
    m_frameProfileEdit->hide();
    m_frameProfileEdit->move(0, m_editFrameTop);
    applyHeight(m_listModeHeight);
}

void ProfileManagerWidget::setEditMode()
{
    m_listMode = false;
    m_frameProfileList->hide();
    m_frameProfileEdit->show();
    m_frameProfileEdit->move(0, m_listFrameTop);
    m_tabWidget->setCurrentIndex(0);
    applyHeight(m_editModeHeight);
}

void ProfileManagerWidget::onBtnCreateProfile()
{
    if (!m_New->isEnabled())
        return;
    onBtnEditProfile(true);
    m_Profiles->setCurrentRow(-1);
    m_lineEditProfileName->setFocus();
    m_lineEditProfileName->selectAll();
}

void ProfileManagerWidget::onBtnEditProfile()
{
    onBtnEditProfile(false);
}

void ProfileManagerWidget::onBtnEditProfile(bool newProfile)
{
    if (newProfile) {
        m_editedProfile.reset();
        m_lineEditProfileName->setReadOnly(false);
        m_lineEditProfileName->clear();
        fillEditor(nullptr);
        m_Save->setEnabled(false);
        setEditMode();
        return;
    }
    // Without a current row there is nothing to edit: the editor would show what it held last.
    QListWidgetItem* item = m_Profiles->currentItem();
    if (!item)
        return;
    const int id = item->data(kIdRole).toInt();
    const bool standard = item->data(kStandardRole).toBool();
    m_editedProfile = store().findProfile(id);
    m_lineEditProfileName->setReadOnly(standard);
    m_lineEditProfileName->setText(item->text());
    fillEditor(m_editedProfile.get());
    m_Delete->setEnabled(!standard);
    m_Save->setEnabled(!m_lineEditProfileName->text().isEmpty());
    setEditMode();
}

void ProfileManagerWidget::onProfileNameChanged(const QString& text)
{
    m_Save->setEnabled(!text.isEmpty());
}

void ProfileManagerWidget::fillEditor(const Profile* profile)
{
    const Profile defaults;
    const Profile& shown = profile ? *profile : defaults;
    m_sliderQuality->setValue(shown.getPictureQuality());
    for (int i = 0; i < kSwitchCount; ++i) {
        const bool on = profile ? m_switchRows[i].read(*profile) : !kSwitches[i].offByDefault;
        m_switchRows[i].box->setChecked(on);
    }
    const int direction = profile ? profile->getInitialViewingDirection() : 0;
    if (QAbstractButton* radio = m_directionGroup->button(direction)) {
        radio->setChecked(true);
    } else {
        // A direction the editor does not offer: none checked, and Save leaves it as it is.
        m_directionGroup->setExclusive(false);
        for (QRadioButton* button : m_directionRadios)
            button->setChecked(false);
        m_directionGroup->setExclusive(true);
    }
}

void ProfileManagerWidget::writeEditor(Profile& profile) const
{
    if (!profile.isStandard())
        profile.setName(m_lineEditProfileName->text());
    profile.setPictureQuality(m_sliderQuality->valueAsPictureQuality());
    for (const SwitchRow& row : m_switchRows)
        row.write(profile, row.box->isChecked());
    if (const int direction = m_directionGroup->checkedId(); direction >= 0)
        profile.setInitialViewingDirection(direction);
}

void ProfileManagerWidget::onBtnSaveProfile()
{
    if (m_lineEditProfileName->text().isEmpty())
        return;
    ProfileStore::ProfilePointer profile = m_editedProfile;
    if (profile) {
        // A reload meanwhile replaced the store's objects: the stored profile is the one with the same id. When it
        // is gone, there is nothing left to save.
        if (!store().profiles().contains(profile))
            profile = profile->getID() != Profile::getStandardID() ? store().findProfile(profile->getID()) : nullptr;
        if (!profile) {
            m_editedProfile.reset();
            setListMode();
            return;
        }
        emit profileAboutToBeSaved(profile->getID(), ProfileStore::ProfilePointer::create(*profile));
    } else {
        profile = store().createNewProfile(m_lineEditProfileName->text(), false);
    }
    writeEditor(*profile);
    const int id = profile->getID();
    store().saveProfile(profile);
    m_editedProfile.reset();
    setListMode();
    selectProfile(id);
}

void ProfileManagerWidget::onBtnCancelProfileEdit()
{
    m_editedProfile.reset();
    setListMode();
}
