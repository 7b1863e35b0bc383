/*
 * Lets a participant pick a microphone, loudspeakers and their levels in a modal window before a
 * conference starts. The constructor builds and scales the widgets and loads the stored choice
 * into four members, which are the working copy from then on: the event filter and the menu
 * handlers change them, and the menus and bars are drawn from them. Device lists and defaults come
 * from the engine through readyEngine(), whose callers carry on without it when it returns null.
 * Join writes the members back to the settings and accepts; Cancel rejects and leaves the settings
 * as they were.
 */
#include "audio/ui/JoinVoiceConferenceDialog.h"

#include "audio/engine/AUDIOClient.h"
#include "audio/ui/DeviceMenu.h"
#include "audio/ui/IVoiceController.h"
#include "audio/ui/VoiceMessageDialog.h"
#include "settings/ConfigurationManager.h"
#include "ui/shell/AudioProgressBar.h"
#include "ui/shell/DPI.h"
#include "ui/shell/DialogPlacement.h"

#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

namespace {

using audio::ts3sdk::AUDIOClient;
using Keys = ConfigurationManager::ApplicationSettings;

const QString kAudioGroup = Keys::GROUP_AUDIO_CONFIG_SETTINGS;
const QString kMenuStyle = QStringLiteral("border: none; background: none");
// Size before DPI scaling, like the rectangles in the constructor;
// setupObjectsWithScaleFactorDPI() multiplies them.
constexpr QSize kFormSize{311, 210};
constexpr int kDefaultVolume = 100;

AudioProgressBar* makeBar(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* bar = new AudioProgressBar(parent);
    bar->setObjectName(QLatin1String(name));
    bar->setGeometry(geometry);
    // The same 0 to 100 scale as the stored volumes, so a volume can be passed to setValue()
    // without conversion.
    bar->setRange(0, 100);
    bar->setValue(0);
    // These limits also bound the later DPI scaling: a factor below 1 cannot make the bar smaller
    // than 196 x 20.
    bar->setMinimumSize(196, 20);
    bar->setMaximumSize(11500, 500);
    bar->setTextVisible(false);
    bar->setAutoFillBackground(false);
    return bar;
}

// The box gets no items and serves only as a button: eventFilter() takes the mouse press and opens
// a DeviceMenu instead. The fixed size keeps it at 20 x 20 whatever the DPI factor.
QComboBox* makeDeviceButton(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    box->setFixedSize(geometry.size());
    box->setStyleSheet(kMenuStyle);
    return box;
}

QLabel* makeRedMark(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* mark = new QLabel(parent);
    mark->setObjectName(QLatin1String(name));
    mark->setGeometry(geometry);
    // The picture is rendered once for the unscaled rectangle, which is why the DPI step moves the
    // mark but does not resize it.
    mark->setPixmap(QPixmap(QStringLiteral(":/images/decoration/close_balloon_red.svg"))
                        .scaled(geometry.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return mark;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    return label;
}

} // namespace

JoinVoiceConferenceDialog::JoinVoiceConferenceDialog(IVoiceController& controller, QWidget* parent)
    : QDialog(parent)
    , m_controller(controller)
{
    setObjectName(QStringLiteral("VoiceConferenceDialog"));
    setStyleSheet(QStringLiteral("background: white"));
    setModal(true);
    setAutoFillBackground(false);
    m_lblJoinMessage = makeLabel(this, "m_lblJoinMessage", {10, 3, 291, 70});
    m_lblJoinMessage->setAlignment(Qt::AlignJustify | Qt::AlignVCenter);
    m_lblJoinMessage->setWordWrap(true);
    m_lblMicrophoneVol_dialog = makeLabel(this, "m_lblMicrophoneVol_dialog", {40, 80, 191, 16});
    m_progressBar_Microphone_dialog = makeBar(this, "m_progressBar_Microphone_dialog", {40, 100, 196, 20});
    m_comboBoxDevInput_dialog = makeDeviceButton(this, "m_comboBoxDevInput_dialog", {250, 100, 20, 20});
    // Created after the device button, so that it is stacked above it: the mark starts at (260,
    // 110), inside the button's area of 250 to 270 by 100 to 120.
    RedX_Microphone = makeRedMark(this, "RedX_Microphone", {260, 110, 16, 16});
    m_lblLoudspeakerVol_dialog = makeLabel(this, "m_lblLoudspeakerVol_dialog", {40, 130, 191, 16});
    m_progressBar_Loudspeaker_dialog = makeBar(this, "m_progressBar_Loudspeaker_dialog", {40, 150, 196, 20});
    m_comboBoxDevOutput_dialog = makeDeviceButton(this, "m_comboBoxDevOutput_dialog", {250, 150, 20, 20});
    RedX_Speakers = makeRedMark(this, "RedX_Speakers", {260, 160, 16, 16});
    m_btnJoinAudio = new QPushButton(this);
    m_btnJoinAudio->setObjectName(QStringLiteral("m_btnJoinAudio"));
    m_btnJoinAudio->setGeometry(20, 180, 135, 24);
    m_btnJoinAudio->setStyleSheet(QStringLiteral("background: none"));
    m_btnJoinAudio->setDefault(true);
    m_btnCancel = new QPushButton(this);
    m_btnCancel->setObjectName(QStringLiteral("m_btnCancel"));
    m_btnCancel->setGeometry(160, 180, 135, 24);
    m_btnCancel->setStyleSheet(QStringLiteral("background: none"));
    m_btnCancel->setAutoDefault(false);
    setTabOrder(m_btnJoinAudio, m_btnCancel);
    // Needs the widgets above to exist, and may run only once, because it scales the geometry it
    // finds; a second call would multiply the factor again.
    setupObjectsWithScaleFactorDPI();

    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    m_progressBar_Microphone_dialog->setCustomizedAudioStyle();
    m_progressBar_Loudspeaker_dialog->setCustomizedAudioStyle();
    // Has to come before the bars are set and the menus are filled, since both show the members
    // loaded here.
    getSavedConfiguration();
    m_progressBar_Microphone_dialog->setValue(m_microphoneVolume);
    m_progressBar_Loudspeaker_dialog->setValue(m_loudspeakerVolume);
    // The menus must exist before updateMenuDevActions(), which returns without filling anything
    // while either one is null.
    createMenuDevActions();
    for (QObject* watched :
         std::initializer_list<QObject*>{m_comboBoxDevOutput_dialog, m_comboBoxDevInput_dialog,
                                         m_progressBar_Microphone_dialog, m_progressBar_Loudspeaker_dialog})
        watched->installEventFilter(this);
    updateMenuDevActions();
    // Gives the red marks and bar styles their first state. The marks are created visible and
    // would otherwise show even with devices present.
    soundDeviceListChanged();
    connect(m_btnJoinAudio, &QPushButton::clicked, this, &JoinVoiceConferenceDialog::onBtnJoinAudio);
    connect(m_btnCancel, &QPushButton::clicked, this, &JoinVoiceConferenceDialog::onBtnCancel);
    setWindowModality(Qt::ApplicationModal);
    centerOnPrimaryScreen(*this, true, true);
    retranslate();
}

JoinVoiceConferenceDialog::~JoinVoiceConferenceDialog() = default;

// Labels, bars and push buttons are scaled in position and size, the device buttons and red marks
// in position only. At a factor of 1.5 the microphone button moves from (250, 100) to (375, 150)
// and stays 20 x 20, while its bar grows from 196 x 20 to 294 x 30.
void JoinVoiceConferenceDialog::setupObjectsWithScaleFactorDPI()
{
    setFixedSize(tools::DPI::scaled(kFormSize));
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_lblJoinMessage, m_lblMicrophoneVol_dialog, m_lblLoudspeakerVol_dialog, m_progressBar_Microphone_dialog,
             m_progressBar_Loudspeaker_dialog, m_btnJoinAudio, m_btnCancel})
        widget->setGeometry(tools::DPI::scaled(widget->geometry()));
    for (QWidget* widget : std::initializer_list<QWidget*>{RedX_Microphone, RedX_Speakers, m_comboBoxDevInput_dialog,
                                                           m_comboBoxDevOutput_dialog})
        widget->move(tools::DPI::scaledWidth(widget->x()), tools::DPI::scaledHeight(widget->y()));
}

void JoinVoiceConferenceDialog::retranslate()
{
    m_lblJoinMessage->setText(tr("You have been asked to participate in a voice conference. Please set up your "
                                 "microphone and speakers before joining by opening the drop-down menus below. "));
    m_lblMicrophoneVol_dialog->setText(tr("Microphone Volume"));
    m_lblLoudspeakerVol_dialog->setText(tr("Speakers Volume"));
    m_comboBoxDevInput_dialog->setToolTip(tr("Microphones"));
    m_comboBoxDevOutput_dialog->setToolTip(tr("Speakers"));
    m_btnJoinAudio->setText(tr("Join"));
    m_btnCancel->setText(tr("Cancel"));
    setWindowTitle(withProductName(tr("Nevaro Voice Conference")));
}

// Returns the engine only when it is initialised, trying to initialise it on demand. Null means
// that there is no engine or that the attempt failed. Each call tries again, so a lasting failure
// can show the notification more than once, and callers must check the result each time.
AUDIOClient* JoinVoiceConferenceDialog::readyEngine()
{
    AUDIOClient* engine = AUDIOClient::Instance();
    if (!engine)
        return nullptr;
    if (!engine->isInitialised() && !m_controller.initializeAudioClientLib())
        m_controller.showNotificator(tr("The audio resource\n is currently not available."));
    // Asked again rather than inferred from the controller's answer, so that the pointer handed
    // out belongs to an engine which reports itself ready.
    return engine->isInitialised() ? engine : nullptr;
}

// A missing volume counts as 100. A missing device is replaced by the engine's default here, so
// that the menus have a choice to mark; without a ready engine the descriptor stays empty.
void JoinVoiceConferenceDialog::getSavedConfiguration()
{
    const ConfigurationManager& settings = m_controller.configuration();
    m_microphoneVolume = settings.getAppSettingInt(Keys::ITEM_AUDIO_VOLUME_MICROPHONE, kDefaultVolume, kAudioGroup);
    m_loudspeakerVolume = settings.getAppSettingInt(Keys::ITEM_AUDIO_VOLUME_PLAYBACK, kDefaultVolume, kAudioGroup);
    m_deviceCapture =
        fromStoredDescriptor(settings.getAppSettingString(Keys::ITEM_AUDIO_DEVICE_CAPTURE, QString(), kAudioGroup));
    m_devicePlayback =
        fromStoredDescriptor(settings.getAppSettingString(Keys::ITEM_AUDIO_DEVICE_PLAYBACK, QString(), kAudioGroup));
    if (AUDIOClient* engine = readyEngine()) {
        if (m_devicePlayback.isEmpty())
            m_devicePlayback = engine->getDefaultDevicePlayBackDescriptor();
        if (m_deviceCapture.isEmpty())
            m_deviceCapture = engine->getDefaultDeviceCaptureDescriptor();
    }
}

// Converts the two descriptor members themselves to the stored form, not copies of them.
// Afterwards they may no longer match the engine's lists, so this must stay the last step before
// the dialog closes, with no menu rebuild after it.
void JoinVoiceConferenceDialog::saveConfiguration()
{
    ConfigurationManager& settings = m_controller.configuration();
    settings.setAppSetting(Keys::ITEM_AUDIO_VOLUME_MICROPHONE, m_microphoneVolume, kAudioGroup);
    settings.setAppSetting(Keys::ITEM_AUDIO_VOLUME_PLAYBACK, m_loudspeakerVolume, kAudioGroup);
    m_deviceCapture = toStoredDescriptor(m_deviceCapture);
    m_devicePlayback = toStoredDescriptor(m_devicePlayback);
    settings.setAppSetting(Keys::ITEM_AUDIO_DEVICE_CAPTURE, m_deviceCapture, kAudioGroup);
    settings.setAppSetting(Keys::ITEM_AUDIO_DEVICE_PLAYBACK, m_devicePlayback, kAudioGroup);
}

// The null checks let this run again without creating a second menu or a second connection, which
// would call the handler twice for one choice.
void JoinVoiceConferenceDialog::createMenuDevActions()
{
    if (m_menuDevOutput.isNull()) {
        m_menuDevOutput = new DeviceMenu(m_comboBoxDevOutput_dialog);
        connect(m_menuDevOutput, &DeviceMenu::chosen, this, &JoinVoiceConferenceDialog::comboBoxDevOutput_handler);
    }
    if (m_menuDevInput.isNull()) {
        m_menuDevInput = new DeviceMenu(m_comboBoxDevInput_dialog);
        connect(m_menuDevInput, &DeviceMenu::chosen, this, &JoinVoiceConferenceDialog::comboBoxDevInput_handler);
    }
}

void JoinVoiceConferenceDialog::cleanMenuDevActions()
{
    if (m_menuDevOutput.isNull() || m_menuDevInput.isNull())
        return;
    m_menuDevOutput->clear();
    m_menuDevInput->clear();
}

// Fills both menus from the engine's current lists and corrects the choice on the way. If the
// stored headset has been unplugged, rebuild() returns false, m_devicePlayback becomes the default
// device, and the second rebuild() runs with that one. The correction stays in the member, so Join
// would store the default and not the vanished headset.
void JoinVoiceConferenceDialog::updateMenuDevActions()
{
    cleanMenuDevActions();
    if (!AUDIOClient::Instance() || m_menuDevOutput.isNull() || m_menuDevInput.isNull())
        return;
    AUDIOClient* engine = readyEngine();
    if (!engine)
        return;
    // These listings need no connection to the voice server.
    const QStringList playback = engine->getDevicePlaybackListDescriptors2("");
    // Descriptors and names are two separate lists handed over together: the descriptor identifies
    // the choice, the name is for display.
    const QStringList playbackNames = engine->getDevicePlaybackListNames2("");
    if (!m_menuDevOutput->rebuild(playback, playbackNames, m_devicePlayback)) {
        m_devicePlayback = engine->getDefaultDevicePlayBackDescriptor();
        m_menuDevOutput->rebuild(playback, playbackNames, m_devicePlayback);
    }
    const QStringList capture = engine->getDeviceCaptureListDescriptors2("");
    const QStringList captureNames = engine->getDeviceCaptureListNames2("");
    if (!m_menuDevInput->rebuild(capture, captureNames, m_deviceCapture)) {
        m_deviceCapture = engine->getDefaultDeviceCaptureDescriptor();
        m_menuDevInput->rebuild(capture, captureNames, m_deviceCapture);
    }
    m_menuDevOutput->menu()->setStyleSheet(kMenuStyle);
    m_menuDevInput->menu()->setStyleSheet(kMenuStyle);
}

// Without an engine instance everything stays as it is. With one that cannot be initialised, both
// counts remain 0, so the menus are emptied, both red marks appear and both bars take the disabled
// style, just as if no device were attached.
void JoinVoiceConferenceDialog::soundDeviceListChanged()
{
    if (!AUDIOClient::Instance())
        return;
    AUDIOClient* engine = readyEngine();
    cleanMenuDevActions();
    qsizetype playback = 0;
    qsizetype capture = 0;
    if (engine) {
        playback = engine->getDevicePlaybackListDescriptors2("").size();
        capture = engine->getDeviceCaptureListDescriptors2("").size();
        updateMenuDevActions();
    }
    RedX_Speakers->setVisible(playback == 0);
    if (playback == 0)
        m_progressBar_Loudspeaker_dialog->setCustomizedDisabledAudioStyle();
    else
        m_progressBar_Loudspeaker_dialog->setCustomizedAudioStyle();
    RedX_Microphone->setVisible(capture == 0);
    if (capture == 0)
        m_progressBar_Microphone_dialog->setCustomizedDisabledAudioStyle();
    else
        m_progressBar_Microphone_dialog->setCustomizedAudioStyle();
}

// Choosing the current device again changes nothing and skips the rebuild. A new choice is kept in
// the member and goes through updateMenuDevActions(), which replaces it by the default if the
// device has disappeared meanwhile.
void JoinVoiceConferenceDialog::comboBoxDevOutput_handler(const QString& descriptor)
{
    if (m_menuDevOutput.isNull() || descriptor == m_devicePlayback)
        return;
    m_devicePlayback = descriptor;
    updateMenuDevActions();
}

void JoinVoiceConferenceDialog::comboBoxDevInput_handler(const QString& descriptor)
{
    if (m_menuDevInput.isNull() || descriptor == m_deviceCapture)
        return;
    m_deviceCapture = descriptor;
    updateMenuDevActions();
}

void JoinVoiceConferenceDialog::onBtnJoinAudio()
{
    // Must precede accept(), so that whoever waits for the dialog's result finds the new settings
    // already written.
    saveConfiguration();
    accept();
}

// The members keep whatever was changed in the dialog, so the volume and device getters mean
// something to a caller only after acceptance.
void JoinVoiceConferenceDialog::onBtnCancel()
{
    reject();
}

// Handles the mouse press for the two device buttons and the two bars. Returning true consumes the
// press, so the combo box does not react to it with its own empty list. Other events go to the
// base class; a drag along a bar therefore does not change the stored volume.
bool JoinVoiceConferenceDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return QDialog::eventFilter(watched, event);
    if (watched == m_comboBoxDevOutput_dialog || watched == m_comboBoxDevInput_dialog) {
        // Refreshed on each press, so the menu lists the devices present now and not those found
        // when the dialog opened.
        updateMenuDevActions();
        DeviceMenu* menu = watched == m_comboBoxDevOutput_dialog ? m_menuDevOutput.data() : m_menuDevInput.data();
        if (menu)
            menu->exec(QCursor::pos());
        return true;
    }
    if (watched == m_progressBar_Microphone_dialog || watched == m_progressBar_Loudspeaker_dialog) {
        // Both casts rest on checks made before: watched is one of the two bars, and the event
        // type is a mouse press.
        auto* bar = static_cast<AudioProgressBar*>(watched);
        const int level = levelAtPress(pressOffset(*bar, *static_cast<QMouseEvent*>(event)), bar->width());
        // The bar and its member are set together, because saveConfiguration() reads the member
        // and not the bar.
        bar->setValue(level);
        (bar == m_progressBar_Microphone_dialog ? m_microphoneVolume : m_loudspeakerVolume) = level;
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The frame's real height is known only once the window is shown, so the position is checked here.
// On a screen 768 pixels high the last row is 767; a frame whose bottom lies at 790 is centred
// again.
void JoinVoiceConferenceDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen();
        screen && frameGeometry().bottom() > screen->geometry().bottom())
        centerOnPrimaryScreen(*this, false, true);
    m_btnJoinAudio->setFocus(Qt::OtherFocusReason);
}
