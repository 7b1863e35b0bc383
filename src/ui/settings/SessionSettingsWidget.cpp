/*
 * Builds a settings page with a Preferences and a Features tab, fills it from the running session
 * and passes user changes on to the session settings service or the configuration. The constructor
 * creates the widgets, lays them out, connects the handlers and then loads the values, so loading
 * happens with live connections and depends on blocked signals. One table drives the feature
 * switches: its rows share their index with the Switch enum and with the array of boxes, and both
 * loading and toggling go through it. The feature boxes come and go with what the session offers,
 * so a slot in that array may be null. The zoom choice takes two steps: a pick is remembered, and
 * a button press sends it.
 */
#include "ui/settings/SessionSettingsWidget.h"

#include "controller/Orv.h"
#include "controller/SessionSettingsService.h"
#include "session/communicator/SessionCommunicator.h"
#include "settings/ConfigurationKeys.h"
#include "settings/ConfigurationManager.h"
#include "settings/SessionSettings.h"
#include "ui/settings/LanguageMenu.h"
#include "ui/shell/DPI.h"
#include "ui/shell/IPanelHost.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Panel.h"
#include "ui/shell/PanelTitle.h"
#include "ui/shell/PictureQualitySlider.h"
#include "ui/shell/QCustomComboBox.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using session::settings::SessionSettings;
using session::settings::features::UserFeatures;
using Keys = ConfigurationManager::ApplicationSettings;

/// One live feature switch: its box, when the session offers it, and what it reads and sets.
struct SwitchSpec {
    // Also the text that loadGroup sets as the Qt object name of the box.
    const char* objectName;
    // Untranslated source text. It goes through tr() when the box is made and again on a language
    // change, so it has to stay marked for translation in the SessionSettingsWidget context.
    const char* title;
    /// Null: present whenever its group is.
    bool (UserFeatures::*offered)() const;
    // Plain function pointers suffice for both accessors because the lambdas in the table capture
    // nothing; the session settings come in as an argument on each call.
    bool (*read)(const SessionSettings&);
    void (*write)(SessionSettings&, bool);
};

// Expands to one table row whose accessors work on the presenter's features. The getter and setter
// are bare method names pasted into the lambdas, so a misspelt one fails to compile.
#define PRESENTER_SWITCH(name, title, offered, getter, setter)                                                         \
    {                                                                                                                  \
        name, title, offered, [](const SessionSettings& s) { return s.getPresenterFeatures()->getter(); },             \
            [](SessionSettings& s, bool on) { s.getPresenterFeatures()->setter(on); }                                  \
    }
// The same row for the viewer's features. File transfer, for example, has a row of each kind: both
// ask the same isFileTransferEnabled, yet they read and set separate permissions.
#define VIEWER_SWITCH(name, title, offered, getter, setter)                                                            \
    {                                                                                                                  \
        name, title, offered, [](const SessionSettings& s) { return s.getViewerFeatures()->getter(); },                \
            [](SessionSettings& s, bool on) { s.getViewerFeatures()->setter(on); }                                     \
    }

// The row order must match the Switch enum, because the enum value is the index here and in
// m_switches. Rows 0 to 4 form the presenter's group and rows 5 to 9 the viewer's, split at
// kFirstViewerSwitch. A new switch needs its enum value and its row at the same position, inside
// the right group.
const SwitchSpec kSwitches[SessionSettingsWidget::SwitchCount] = {
    PRESENTER_SWITCH("m_chkPresenterFileTransfer", QT_TRANSLATE_NOOP("SessionSettingsWidget", "File Transfer"),
                     &UserFeatures::isFileTransferEnabled, isFileTransferAllowed, setFileTransferIsAllowed),
    PRESENTER_SWITCH("m_chkPresenterWhiteboard", QT_TRANSLATE_NOOP("SessionSettingsWidget", "Whiteboard"),
                     &UserFeatures::isWhiteboardEnabled, isWhiteboardAllowed, setWhiteboardIsAllowed),
    PRESENTER_SWITCH("m_chkPresenterRecording", QT_TRANSLATE_NOOP("SessionSettingsWidget", "Recording"),
                     &UserFeatures::isRecordingEnabled, isRecordingAllowed, setRecordingIsAllowed),
    PRESENTER_SWITCH("m_chkPresenterNotifications", QT_TRANSLATE_NOOP("SessionSettingsWidget", "Notifications"),
                     nullptr, areNotificationsAllowed, setNotificationsAreAllowed),
    PRESENTER_SWITCH("m_chkPresenterChat", QT_TRANSLATE_NOOP("SessionSettingsWidget", "Chat"),
                     &UserFeatures::isChatEnabled, isChatAllowed, setChatIsAllowed),
    VIEWER_SWITCH("m_chkViewerFileTransfer", QT_TRANSLATE_NOOP("SessionSettingsWidget", "File Transfer"),
                  &UserFeatures::isFileTransferEnabled, isFileTransferAllowed, setFileTransferIsAllowed),
    VIEWER_SWITCH("m_chkViewerParticipantList", QT_TRANSLATE_NOOP("SessionSettingsWidget", "Participant List"), nullptr,
                  isParticipantListAllowed, setParticipantListIsAllowed),
    VIEWER_SWITCH("m_chkViewerRecording", QT_TRANSLATE_NOOP("SessionSettingsWidget", "Recording"),
                  &UserFeatures::isRecordingEnabled, isRecordingAllowed, setRecordingIsAllowed),
    VIEWER_SWITCH("m_chkViewerNotifications", QT_TRANSLATE_NOOP("SessionSettingsWidget", "Notifications"), nullptr,
                  areNotificationsAllowed, setNotificationsAreAllowed),
    VIEWER_SWITCH("m_chkViewerPointer", QT_TRANSLATE_NOOP("SessionSettingsWidget", "Pointer"),
                  &UserFeatures::isPointerEnabled, isPointerAllowed, setPointerIsAllowed),
};

#undef PRESENTER_SWITCH
#undef VIEWER_SWITCH

// The form at 96 DPI, in the arrangement of this desktop: no transparency, on-top, secured-capturing or service
// rows.
constexpr int kWidth = 250;
constexpr int kHeight = 373;
constexpr QRect kTitle{0, 0, 250, 23};
constexpr QRect kTabs{10, 30, 230, 323};
constexpr QRect kVersion{10, 352, 240, 20};
constexpr QRect kLanguageGroup{10, 8, 210, 50};
// Nearly the group's width, so that the longest language names show whole.
constexpr QRect kLanguageCombo{5, 20, 200, 22};
constexpr QRect kQualityGroup{10, 63, 210, 52};
constexpr QRect kQualitySlider{31, 20, 150, 20};
constexpr QRect kSpeedPicture{10, 22, 16, 16};
constexpr QRect kQualityPicture{185, 22, 16, 16};
constexpr QRect kConfigurationGroup{10, 120, 210, 106};
// Row tops in the configuration group are 18, 43, 68 and 93 for rows 0 to 3, before scaling.
constexpr int kRowPitch = 25;
constexpr int kFirstRowTop = 18;
constexpr QRect kZoomGroup{10, 225, 210, 50};
constexpr QRect kZoomCombo{10, 20, 85, 22};
constexpr QRect kZoomButton{104, 20, 91, 23};
constexpr int kSwitchHeight = 20;
// Ten steps of ten percent give the entries 10 % to 100 %; the index of an entry is its percent
// divided by the step, less one.
constexpr int kZoomSteps = 10;
constexpr int kZoomStep = 10;

QRect scaled(const QRect& rectangle)
{
    return tools::DPI::scaled(rectangle);
}

/// A bare check box with a word-wrapping label beside it, in row `row` of the configuration group.
void placeRow(QCheckBox* box, QLabel* label, int row)
{
    const int top = kFirstRowTop + row * kRowPitch;
    box->setGeometry(scaled(QRect(10, top, 16, 25)));
    label->setGeometry(scaled(QRect(30, top, 175, 25)));
}

} // namespace

// The order matters. The widgets must exist before they are placed or handed to the language menu,
// and the zoom list must be filled before a load can select an entry in it. The texts come after
// the load, so that feature boxes it created are covered as well.
SessionSettingsWidget::SessionSettingsWidget(PanelID id, IPanelHost& host, Orv& orv, QWidget* parent)
    : IPanelWidget(parent)
    , m_panelId(id)
    , m_host(host)
    , m_orv(orv)
{
    buildForm();
    setupObjectsWithScaleFactorDPI();
    m_languageMenu = new LanguageMenu(*m_comboLanguage, m_orv, LanguageMenu::Scope::Session, this);
    initZoomPercent();

    connect(m_frTitle, &PanelTitle::btnClosePanel, this, [this] { m_host.hidePanel(m_panelId); });
    // The roll button is connected straight to the panel, so it needs the host to know this panel
    // id already; with a null panel the button stays unconnected.
    if (const QSharedPointer<Panel> panel = m_host.getPanel(m_panelId))
        connect(m_frTitle, &PanelTitle::btnRollPanel, panel.data(), &Panel::onBtnRollPanel);
    connect(m_sliderQuality, &QSlider::valueChanged, this, &SessionSettingsWidget::onSliderQualityValueChanged);
    connect(m_chkPanelAlwaysOnTop, &QCheckBox::toggled, this, &SessionSettingsWidget::onChkPanelAlwaysOnTop);
    connect(m_chkInstantScreen, &QCheckBox::toggled, this, &SessionSettingsWidget::onInstantScreen);
    connect(m_chkShowBalloons, &QCheckBox::toggled, this, &SessionSettingsWidget::onChkShowBalloons);
    connect(m_chkCreateConnLog, &QCheckBox::toggled, this, &SessionSettingsWidget::onChkCreateConnLog);

    updateGuiSettings();
    retranslate();
    prepareDrawer();
}

SessionSettingsWidget::~SessionSettingsWidget() = default;

// Creates the fixed widgets without visible texts or positions: retranslate() supplies the former
// and setupObjectsWithScaleFactorDPI() the latter. The boxes of the Features tab are not made here
// but in loadGroup().
void SessionSettingsWidget::buildForm()
{
    setObjectName(QStringLiteral("SessionSettingsWidget"));
    m_frTitle = new PanelTitle(this);
    m_frTitle->setObjectName(QStringLiteral("m_frTitle"));
    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setObjectName(QStringLiteral("m_tabWidget"));
    m_lblVersion = new QLabel(this);
    m_lblVersion->setObjectName(QStringLiteral("m_lblVersion"));
    m_lblVersion->setTextFormat(Qt::PlainText);

    // The pages start without a parent; addTab() hands them to the tab widget. Their titles stay
    // empty until retranslate().
    m_tabPreferences = new QWidget;
    m_tabPreferences->setObjectName(QStringLiteral("m_tabPreferences"));
    m_tabFeatures = new QWidget;
    m_tabFeatures->setObjectName(QStringLiteral("m_tabFeatures"));
    m_tabWidget->addTab(m_tabPreferences, QString());
    m_tabWidget->addTab(m_tabFeatures, QString());

    m_grpLanguage = new QGroupBox(m_tabPreferences);
    m_grpLanguage->setObjectName(QStringLiteral("m_grpLanguage"));
    m_comboLanguage = new QCustomComboBox(m_grpLanguage);
    m_comboLanguage->setObjectName(QStringLiteral("m_comboLanguage"));
    m_comboLanguage->setMaxListRows(20);

    m_grpQuality = new QGroupBox(m_tabPreferences);
    m_grpQuality->setObjectName(QStringLiteral("m_grpQuality"));
    m_sliderQuality = new PictureQualitySlider(m_grpQuality);
    m_sliderQuality->setObjectName(QStringLiteral("m_sliderQuality"));
    m_sliderQuality->setOrientation(Qt::Horizontal);
    // Five positions, 0 to 4, starting in the middle. No handler is connected yet, so this start
    // value is not sent to the session.
    m_sliderQuality->setRange(0, 4);
    m_sliderQuality->setValue(2);
    m_sliderQuality->setPageStep(1);
    // With tracking on, valueChanged arrives while the handle is being dragged, so the quality
    // handler runs for the positions passed on the way and not just on release.
    m_sliderQuality->setTracking(true);
    m_sliderQuality->setTickPosition(QSlider::TicksBelow);
    m_sliderQuality->setTickInterval(1);
    m_lblHSpeed = new QLabel(m_grpQuality);
    m_lblHSpeed->setObjectName(QStringLiteral("m_lblHSpeed"));
    m_lblHQuality = new QLabel(m_grpQuality);
    m_lblHQuality->setObjectName(QStringLiteral("m_lblHQuality"));

    m_grpConfiguration = new QGroupBox(m_tabPreferences);
    m_grpConfiguration->setObjectName(QStringLiteral("m_grpConfiguration"));
    // Takes the member pointers by reference and fills them in, so one call makes both the box and
    // its label. The shared suffix gives the names, for example m_chkShowBalloons and
    // m_lblShowBalloons.
    const auto row = [this](QCheckBox*& box, QLabel*& label, const char* name) {
        box = new QCheckBox(m_grpConfiguration);
        box->setObjectName(QStringLiteral("m_chk") + QLatin1StringView(name));
        label = new QLabel(m_grpConfiguration);
        label->setObjectName(QStringLiteral("m_lbl") + QLatin1StringView(name));
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        label->setBuddy(box);
    };
    row(m_chkPanelAlwaysOnTop, m_lblPanelAlwaysOnTop, "PanelAlwaysOnTop");
    row(m_chkInstantScreen, m_lblInstantScreen, "InstantScreen");
    row(m_chkShowBalloons, m_lblShowBalloons, "ShowBalloons");
    row(m_chkCreateConnLog, m_lblCreateConnLog, "CreateConnLog");

    m_grpZoomPercent = new QGroupBox(m_tabPreferences);
    m_grpZoomPercent->setObjectName(QStringLiteral("m_grpZoomPercent"));
    m_comboZoomPercent = new QCustomComboBox(m_grpZoomPercent);
    m_comboZoomPercent->setObjectName(QStringLiteral("m_comboZoomPercent"));
    m_btnZoomPercent = new QPushButton(m_grpZoomPercent);
    m_btnZoomPercent->setObjectName(QStringLiteral("m_btnZoomPercent"));

    m_featuresLayout = new QVBoxLayout(m_tabFeatures);
    m_featuresLayout->setContentsMargins(tools::DPI::scaledWidth(10), tools::DPI::scaledHeight(8),
                                         tools::DPI::scaledWidth(10), tools::DPI::scaledHeight(8));
    // The stretch stays last and pushes the groups to the top, since loadGroup() inserts them at
    // positions 0 and 1, in front of it.
    m_featuresLayout->addStretch(1);
}

void SessionSettingsWidget::setupObjectsWithScaleFactorDPI()
{
    setFixedSize(tools::DPI::scaledWidth(kWidth), tools::DPI::scaledHeight(kHeight));
    m_frTitle->setGeometry(scaled(kTitle));
    m_tabWidget->setGeometry(scaled(kTabs));
    m_lblVersion->setGeometry(scaled(kVersion));
    m_grpLanguage->setGeometry(scaled(kLanguageGroup));
    m_comboLanguage->setGeometry(scaled(kLanguageCombo));
    m_grpQuality->setGeometry(scaled(kQualityGroup));
    m_sliderQuality->setGeometry(scaled(kQualitySlider));
    m_lblHSpeed->setGeometry(scaled(kSpeedPicture));
    m_lblHQuality->setGeometry(scaled(kQualityPicture));
    // Read after the label got its scaled geometry, so the pictures are rendered at the scaled
    // size instead of being stretched from 16 pixels.
    const int pictureSide = m_lblHSpeed->height();
    m_lblHSpeed->setPixmap(QIcon(QStringLiteral(":/images/profiles/circle_minus.svg")).pixmap(pictureSide));
    m_lblHQuality->setPixmap(QIcon(QStringLiteral(":/images/profiles/circle_plus.svg")).pixmap(pictureSide));
    m_grpConfiguration->setGeometry(scaled(kConfigurationGroup));
    placeRow(m_chkInstantScreen, m_lblInstantScreen, 0);
    placeRow(m_chkShowBalloons, m_lblShowBalloons, 1);
    placeRow(m_chkCreateConnLog, m_lblCreateConnLog, 2);
    // The on-top row comes last because prepareDrawer() hides it; in any other place it would
    // leave a gap between the visible rows.
    placeRow(m_chkPanelAlwaysOnTop, m_lblPanelAlwaysOnTop, 3);
    m_grpZoomPercent->setGeometry(scaled(kZoomGroup));
    m_comboZoomPercent->setGeometry(scaled(kZoomCombo));
    m_btnZoomPercent->setGeometry(scaled(kZoomButton));
    // These base class values are taken from the actual size, so they must follow setFixedSize()
    // and the placing of the title.
    setOriginalHeight(height());
    setCurrentHeight(height());
    setLabelHeight(m_frTitle->height());
    setLabelWidth(width());
}

void SessionSettingsWidget::prepareDrawer()
{
    // The desktop keeps the main window's stacking itself: no always-on-top row here.
    m_chkPanelAlwaysOnTop->hide();
    m_lblPanelAlwaysOnTop->hide();
}

// Loading.

void SessionSettingsWidget::updateGuiSettings()
{
    // Between the controller's raisings the page shows what its own handlers set.
    if (!m_orv.sessionSettings().takeSettingsChanged())
        return;
    loadPreferencesTabSettings();
    loadFeaturesTabSettings();
}

// The values come from three places: picture quality and instant build-up from the session
// settings, on-top, connection log and zoom from the working preferences, and the balloon switch
// from the configuration, where a missing entry counts as on.
void SessionSettingsWidget::loadPreferencesTabSettings()
{
    const SessionSettings& settings = m_orv.sessionCommunicator().getSessionSettings();
    const ConfigurationPreferences& preferences = m_orv.sessionSettings().preferences();
    {
        const QSignalBlocker blocker(m_sliderQuality);
        m_sliderQuality->setValue(settings.getPictureQualityValue());
    }
    m_languageMenu->showCurrentLanguage();
    m_grpLanguage->setEnabled(true);
    m_grpQuality->setEnabled(true);
    const std::pair<QCheckBox*, bool> boxes[] = {
        {m_chkPanelAlwaysOnTop, preferences.isPanelAlwaysOnTop()},
        {m_chkShowBalloons, m_orv.configuration().getAppSettingBool(Keys::ITEM_SHOWBALLOONHELP, true)},
        {m_chkCreateConnLog, preferences.canCreateConnectionLog()},
        {m_chkInstantScreen, settings.getProfileConfigurationPreferences()->isInstantScreenBuildupEnabled()},
    };
    // Without the blocker, setChecked() would emit toggled for a box whose value differs, and its
    // handler would write the value just read back as if the user had chosen it.
    for (const auto& [box, checked] : boxes) {
        const QSignalBlocker blocker(box);
        box->setChecked(checked);
    }
    // The percent is derived from the index, so that it matches the entry shown: 70 gives index 6
    // and 70 again, while 75 gives index 9 and therefore 100. A pick not yet confirmed with the
    // button is replaced here.
    m_zoomIndex = zoomIndexOf(preferences.getZoomPercent());
    m_zoomPercent = (m_zoomIndex + 1) * kZoomStep;
    const QSignalBlocker blocker(m_comboZoomPercent);
    m_comboZoomPercent->setCurrentIndex(m_zoomIndex);
}

// The creator counts as organizer even without a matching id. The id comparison is skipped while
// the own id is 0, so that an organizer id of 0 cannot match it.
bool SessionSettingsWidget::getIfTabFeatureIsVisible() const
{
    const auto& communicator = m_orv.sessionCommunicator();
    const int own = m_orv.getParticipantID();
    const bool organizer = communicator.isCreator() || (own != 0 && communicator.getOrganizerId() == own);
    return organizer || Orv::isPresenter();
}

// Notifications are left out on purpose of the test: their row has no condition of its own, so
// they appear with the group but do not bring it up alone.
bool SessionSettingsWidget::hasGroup_Presenter() const
{
    const UserFeatures& offered = *m_orv.sessionCommunicator().getSessionSettings().getUserFeatures();
    return offered.isFileTransferEnabled() || offered.isWhiteboardEnabled() || offered.isRecordingEnabled() ||
           offered.isChatEnabled();
}

// The participant list and notifications have no condition of their own and so do not count here;
// file transfer, recording or pointer must be offered for the group to exist.
bool SessionSettingsWidget::hasGroup_Viewer() const
{
    const UserFeatures& offered = *m_orv.sessionCommunicator().getSessionSettings().getUserFeatures();
    return offered.isFileTransferEnabled() || offered.isRecordingEnabled() || offered.isPointerEnabled();
}

// Does nothing when the tab is already in the wanted state. removeTab() takes the page out without
// deleting it, so m_tabFeatures and its boxes survive and can be inserted again.
void SessionSettingsWidget::setTabVisible(TabType tab, bool visible)
{
    QWidget* page = tab == TAB_FEATURES ? m_tabFeatures : m_tabPreferences;
    const int index = m_tabWidget->indexOf(page);
    if (visible && index < 0)
        m_tabWidget->insertTab(tab, page, tab == TAB_FEATURES ? tr("Features") : tr("Preferences"));
    else if (!visible && index >= 0)
        m_tabWidget->removeTab(index);
}

void SessionSettingsWidget::loadFeaturesTabSettings()
{
    // Leaving early keeps the groups and boxes as they were; they are brought up to date at the
    // next load that shows the tab.
    if (!getIfTabFeatureIsVisible()) {
        setTabVisible(TAB_FEATURES, false);
        return;
    }
    setTabVisible(TAB_FEATURES, true);
    loadGroup(m_grpPresenter, "m_grpPresenter", hasGroup_Presenter(), 0, kFirstViewerSwitch, 0);
    // Must follow the presenter's load, which decides whether m_grpPresenter exists: the viewer's
    // group goes to position 1 below it, or to 0 without it.
    loadGroup(m_grpViewer, "m_grpViewer", hasGroup_Viewer(), kFirstViewerSwitch, SwitchCount, m_grpPresenter ? 1 : 0);
}

// Brings one group in line with what the session offers. The group and the boxes are references to
// the members themselves, so creating or deleting one here updates what the accessors return. It
// can be run repeatedly: existing widgets are kept and only missing or surplus ones change.
void SessionSettingsWidget::loadGroup(QGroupBox*& group, const char* objectName, bool present, int first, int last,
                                      int position)
{
    if (!present) {
        if (group) {
            // Deleting the group deletes its child boxes too, so their slots are cleared first;
            // otherwise switchBox() and retranslateFeatures() would reach freed boxes.
            for (int index = first; index < last; ++index)
                m_switches[index] = nullptr;
            delete group;
            group = nullptr;
        }
        return;
    }
    if (!group) {
        group = new QGroupBox(m_tabFeatures);
        group->setObjectName(QLatin1StringView(objectName));
        // groupTitle() compares against m_grpPresenter, which works because the reference has
        // already stored the new group in the member.
        group->setTitle(groupTitle(group));
        auto* rows = new QVBoxLayout(group);
        rows->setSpacing(0);
        m_featuresLayout->insertWidget(position, group);
    }
    const SessionSettings& settings = m_orv.sessionCommunicator().getSessionSettings();
    const UserFeatures& offered = *settings.getUserFeatures();
    // The cast relies on the layout given to the group at its creation above; the group must not
    // get another kind of layout.
    auto* rows = static_cast<QVBoxLayout*>(group->layout());
    for (int index = first; index < last; ++index) {
        const SwitchSpec& spec = kSwitches[index];
        QCheckBox*& box = m_switches[index];
        // Calls the row's test on the session's user features; a row without a test is shown
        // whenever the group is.
        const bool shown = spec.offered == nullptr || (offered.*spec.offered)();
        if (!shown) {
            // Deleting a null box is harmless, so a switch that was never made needs no check.
            // Clearing the slot lets a later load create the box afresh.
            delete box;
            box = nullptr;
            continue;
        }
        const bool created = box == nullptr;
        if (created) {
            box = new QCheckBox(tr(spec.title), group);
            box->setObjectName(QLatin1StringView(spec.objectName));
            box->setFixedHeight(tools::DPI::scaledHeight(kSwitchHeight));
            // Rows keep the table's order, whichever of them came and went.
            int row = 0;
            // Counts the boxes present before this one, whose slots this pass has already settled.
            // With file transfer shown and whiteboard absent, the presenter's recording box, index
            // 2, goes to row 1.
            for (int before = first; before < index; ++before)
                row += m_switches[before] != nullptr ? 1 : 0;
            rows->insertWidget(row, box);
            // The lambda captures a copy of the switch, since the loop index has moved on by the
            // time the box is toggled.
            const auto which = static_cast<Switch>(index);
            connect(box, &QCheckBox::toggled, this, [this, which](bool on) { onSwitchToggled(which, on); });
        }
        // A box made now starts from the session's value; an existing one that differs runs its switch, so that
        // the page, the session and the others agree again.
        const QSignalBlocker blocker(created ? box : nullptr);
        box->setChecked(spec.read(settings));
    }
    group->show();
}

// The single handler of the feature boxes; the index picks the setter. Toggling ViewerPointer,
// index 9, writes the viewer's pointer permission, after which the action buttons and the service
// are told.
void SessionSettingsWidget::onSwitchToggled(Switch which, bool on)
{
    // The local settings change first, so that the panels the switch allows or forbids follow at once.
    kSwitches[which].write(m_orv.sessionCommunicator().getSessionSettings(), on);
    emit updateActionButtons();
    m_orv.sessionSettings().applyFeatureSwitches();
}

// Treats any group other than the presenter's as the viewer's, so the member must be assigned
// before the call.
QString SessionSettingsWidget::groupTitle(const QGroupBox* group) const
{
    return group == m_grpPresenter ? tr("Presenter") : tr("Viewer");
}

// Groups and boxes may be absent, hence the null checks. Those made later take their texts in the
// current language when loadGroup() creates them.
void SessionSettingsWidget::retranslateFeatures()
{
    for (QGroupBox* group : {m_grpPresenter, m_grpViewer})
        if (group)
            group->setTitle(groupTitle(group));
    for (int index = 0; index < SwitchCount; ++index)
        if (m_switches[index])
            m_switches[index]->setText(tr(kSwitches[index].title));
}

// The presenter's scale.

int SessionSettingsWidget::zoomIndexOf(int percent)
{
    // Accepts exact steps: 10 gives 0 and 100 gives 9. Values such as 0, 75 or 110 fall through to
    // the last entry, 100 %.
    if (percent >= kZoomStep && percent <= kZoomSteps * kZoomStep && percent % kZoomStep == 0)
        return percent / kZoomStep - 1;
    return kZoomSteps - 1;
}

void SessionSettingsWidget::initZoomPercent()
{
    m_comboZoomPercent->clear();
    m_comboZoomPercent->setMaxListRows(kZoomSteps);
    // The number is stored with the entry as data, so the click handler reads 70 directly and does
    // not parse the text "70 %".
    for (int step = 1; step <= kZoomSteps; ++step)
        m_comboZoomPercent->addItem(QStringLiteral("%1 %").arg(step * kZoomStep), step * kZoomStep);
    // The first selection comes from the configuration, with 100 as default. A later load replaces
    // it with the value of the working preferences.
    m_zoomIndex = zoomIndexOf(m_orv.configuration().getAppSettingInt(Keys::PRESENTER_SCALE, 100));
    m_zoomPercent = (m_zoomIndex + 1) * kZoomStep;
    m_comboZoomPercent->setCurrentIndex(m_zoomIndex);
    connect(m_btnZoomPercent, &QPushButton::clicked, this, &SessionSettingsWidget::onBtnZoomPercent);
    connect(m_comboZoomPercent, &QCustomComboBox::itemClicked, this,
            &SessionSettingsWidget::onComboZoomPercentItemClicked);
}

// Just remembers the pick; nothing reaches the session until the button is pressed. m_zoomIndex
// keeps the entry of the last load.
void SessionSettingsWidget::onComboZoomPercentItemClicked(QListWidgetItem* item)
{
    if (item)
        m_zoomPercent = item->data(Qt::UserRole).toInt();
}

void SessionSettingsWidget::onBtnZoomPercent()
{
    // An entry without a number would have left 0 here, which is not a scale to send.
    if (m_zoomPercent != 0)
        m_orv.sessionSettings().setPresenterScale(m_zoomPercent);
}

// Preferences.

void SessionSettingsWidget::onSliderQualityValueChanged(int value)
{
    m_orv.sessionSettings().setPictureQuality(value);
}

// Acts on a toggle at once and then ignores further ones for kOnTopLockMs. The state is read from
// the box and not from the argument. Unless the host is a MainWindow, just the preference changes.
void SessionSettingsWidget::onChkPanelAlwaysOnTop(bool)
{
    if (m_onTopLocked)
        return;
    m_onTopLocked = true;
    const bool on = m_chkPanelAlwaysOnTop->isChecked();
    m_orv.sessionSettings().preferences().setPanelAlwaysOnTop(on);
    if (auto* window = dynamic_cast<MainWindow*>(&m_host))
        window->setMainWndAlwaysOnTop(on);
    // The timer is bound to this page, so it does not fire once the page has been destroyed.
    QTimer::singleShot(kOnTopLockMs, this, &SessionSettingsWidget::onReenableChkPanelAlwaysOnTop);
}

// Ends the lock and catches up. Switched on at 0 ms and off at 200 ms, the box differs from the
// stored preference at 500 ms, so the handler runs again and starts a new lock. An even number of
// toggles in between leaves nothing to do.
void SessionSettingsWidget::onReenableChkPanelAlwaysOnTop()
{
    m_onTopLocked = false;
    // Toggles during the lock changed only the box: the preference and the window take its final state.
    if (m_chkPanelAlwaysOnTop->isChecked() != m_orv.sessionSettings().preferences().isPanelAlwaysOnTop())
        onChkPanelAlwaysOnTop(m_chkPanelAlwaysOnTop->isChecked());
}

void SessionSettingsWidget::onInstantScreen(bool on)
{
    m_orv.sessionSettings().setInstantScreenBuildup(on);
}

// Goes to the configuration, unlike the neighbouring handlers, which go to the session settings
// service.
void SessionSettingsWidget::onChkShowBalloons(bool on)
{
    m_orv.configuration().setShowHelpBalloons(on);
}

void SessionSettingsWidget::onChkCreateConnLog(bool on)
{
    m_orv.sessionSettings().setConnectionLog(on);
}

// Texts.

void SessionSettingsWidget::retranslate()
{
    m_frTitle->setTitle(tr("Settings"));
    m_tabWidget->setTabText(m_tabWidget->indexOf(m_tabPreferences), tr("Preferences"));
    // The index is -1 while the Features tab is taken out; setTabVisible() sets the title when it
    // returns.
    if (const int features = m_tabWidget->indexOf(m_tabFeatures); features >= 0)
        m_tabWidget->setTabText(features, tr("Features"));
    // The placeholders are filled in after translation, so a translator can place the name and the
    // version in whatever order the language needs.
    m_lblVersion->setText(tr("[app_name] version [version]")
                              .replace(QStringLiteral("[app_name]"), QObject::tr("Nevaro"))
                              .replace(QStringLiteral("[version]"), Orv::getBuildVersion()));
    m_grpLanguage->setTitle(tr("Language"));
    m_grpQuality->setTitle(tr("Picture Quality"));
    m_lblHSpeed->setToolTip(tr("Best speed"));
    m_lblHQuality->setToolTip(tr("Best quality"));
    m_grpConfiguration->setTitle(tr("Configuration"));
    m_lblPanelAlwaysOnTop->setText(tr("Show panel always on top"));
    m_lblInstantScreen->setText(tr("Instant screen build-up"));
    m_lblShowBalloons->setText(tr("Show balloon help tips"));
    m_lblCreateConnLog->setText(tr("Create connection log"));
    m_grpZoomPercent->setTitle(tr("Presenter Scale"));
    m_btnZoomPercent->setText(tr("Set"));
    retranslateFeatures();
}

// Qt sends LanguageChange when a translator is installed or removed, which renews the texts of an
// open page. The event goes on to the base class in either case.
void SessionSettingsWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    IPanelWidget::changeEvent(event);
}
