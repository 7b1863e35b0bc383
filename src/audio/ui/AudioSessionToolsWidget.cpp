/*
 * Shows the controls of a running voice conference and applies them to the shared audio engine.
 * Every operation on the engine first asks readyEngine(), which initialises the library on demand
 * and may return null, so the controls can exist while the engine does not work. Mouse presses
 * reach the device buttons and the bars through eventFilter(); a new volume then travels through
 * the bar's valueChanged signal to the engine and the settings, while the quality bar is set by a
 * direct call. Microphone commands are reported back only after the engine accepted them. The
 * presenter role decides whether the quality and end controls are visible and how high the page
 * is.
 */
#include "audio/ui/AudioSessionToolsWidget.h"

#include "audio/engine/AUDIOClient.h"
#include "audio/ui/AudioSettingsDialog.h"
#include "audio/ui/DeviceMenu.h"
#include "audio/ui/EndVoiceConferenceDialog.h"
#include "audio/ui/IVoiceController.h"
#include "base/Log.h"
#include "settings/ConfigurationManager.h"
#include "ui/shell/AudioProgressBar.h"
#include "ui/shell/DPI.h"
#include "ui/shell/IPanelHost.h"
#include "ui/shell/Panel.h"
#include "ui/shell/PanelTitle.h"

#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

namespace {

using audio::ts3sdk::AUDIOClient;
using Keys = ConfigurationManager::ApplicationSettings;

const QString kAudioGroup = Keys::GROUP_AUDIO_CONFIG_SETTINGS;
// A selected descriptor with this text counts as no device, so the handlers do not try to reopen
// it after a failed switch.
const QString kNoDevice = QStringLiteral("NO_DEVICE");
const QString kRedMark = QStringLiteral(":/images/decoration/close_balloon_red.svg");

// The form, laid out at 96 DPI.
constexpr int kFormWidth = 250;
// The lowest control, the end button, ends at 185 + 25 = 210, which leaves a margin of 12.
constexpr int kFormHeight = 222;
constexpr QRect kTitleRect{0, 0, 250, 23};
// Used for both volumes while nothing is stored; for playback playbackDecibels() turns it into 0
// dB, the top of its scale.
constexpr int kDefaultVolume = 100;
constexpr int kLevelMaximum = 100;

// The geometry is given in 96 DPI units here and in the helpers below;
// setupObjectsWithScaleFactorDPI() converts it later.
QLabel* makeLabel(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    return label;
}

AudioProgressBar* makeBar(QWidget* parent, const char* name, const QRect& geometry, int maximum)
{
    auto* bar = new AudioProgressBar(parent);
    bar->setObjectName(QLatin1String(name));
    bar->setGeometry(geometry);
    bar->setRange(0, maximum);
    bar->setValue(0);
    // The minimum is the bar's size at 96 DPI, and the large maximum leaves room for scaling it
    // up.
    bar->setMinimumSize(196, 20);
    bar->setMaximumSize(11500, 500);
    bar->setOrientation(Qt::Horizontal);
    bar->setTextVisible(false);
    bar->setAutoFillBackground(false);
    bar->setInvertedAppearance(false);
    return bar;
}

// A combo box that serves as a button: it gets no entries, and the event filter takes its mouse
// presses and opens a DeviceMenu instead of the box's own list.
QComboBox* makeDeviceButton(QWidget* parent, const char* name, const QRect& geometry, const QString& tooltip)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    // The size is fixed, so scaling only moves the button; the red marks are treated the same way.
    box->setFixedSize(geometry.size());
    box->setStyleSheet(QStringLiteral("border: none;"));
    box->setToolTip(tooltip);
    return box;
}

QLabel* makeRedMark(QWidget* parent, const char* name, const QRect& geometry)
{
    QLabel* mark = makeLabel(parent, name, geometry);
    mark->setFixedSize(geometry.size());
    // Rendering with the pixel ratio keeps the mark sharp: a 16 x 16 mark at ratio 2 is drawn from
    // 32 x 32 device pixels.
    mark->setPixmap(QIcon(kRedMark).pixmap(geometry.size(), mark->devicePixelRatioF()));
    return mark;
}

} // namespace

AudioSessionToolsWidget::AudioSessionToolsWidget(IPanelHost& host, IVoiceController& controller, PanelID id,
                                                 QWidget* parent)
    : IPanelWidget(parent)
    , m_host(host)
    , m_controller(controller)
    , m_panelId(id)
{
    setObjectName(QStringLiteral("AudioSessionToolsWidget"));
    m_frTitle = new PanelTitle(this);
    m_frTitle->setObjectName(QStringLiteral("m_frTitle"));
    m_frTitle->setFrameShape(QFrame::StyledPanel);
    m_frTitle->setFrameShadow(QFrame::Raised);
    m_frTitle->setGeometry(kTitleRect);
    m_lblMicrophoneVol = makeLabel(this, "m_lblMicrophoneVol", {10, 30, 191, 16});
    m_progressBar_Microphone = makeBar(this, "m_progressBar_Microphone", {10, 50, 196, 20}, kLevelMaximum);
    m_comboBoxDevInput = makeDeviceButton(this, "m_comboBoxDevInput", {220, 50, 20, 20}, {});
    // Created after its button and therefore stacked above it: the mark starts at 230, 60 and so
    // covers the lower right quarter of the button, which spans 220 to 240 and 50 to 70.
    RedX_Microphone = makeRedMark(this, "RedX_Microphone", {230, 60, 16, 16});
    m_lblLoudspeakerVol = makeLabel(this, "m_lblLoudspeakerVol", {10, 80, 191, 16});
    m_progressBar_Loudspeaker = makeBar(this, "m_progressBar_Loudspeaker", {10, 100, 196, 20}, kLevelMaximum);
    m_comboBoxDevOutput = makeDeviceButton(this, "m_comboBoxDevOutput", {220, 100, 20, 20}, {});
    RedX_Speakers = makeRedMark(this, "RedX_Speakers", {230, 110, 16, 16});
    m_lblQualityLvl = makeLabel(this, "m_lblQualityLvl", {10, 130, 191, 16});
    m_progressBar_QualityLvl = makeBar(this, "m_progressBar_QualityLvl", {10, 150, 196, 20}, kQualityMaximum);
    m_btnEndSessionForAll = new QPushButton(this);
    m_btnEndSessionForAll->setObjectName(QStringLiteral("m_btnEndSessionForAll"));
    m_btnEndSessionForAll->setGeometry(10, 185, 230, 25);
    m_btnEndSessionForAll->setDefault(true);
    // These limits hold only until setupObjectsWithScaleFactorDPI() fixes the width and the
    // height.
    setMinimumSize(kFormWidth, 156);
    setMaximumSize(kFormWidth, 240);
    resize(kFormWidth, kFormHeight);
    // Needs all child widgets to exist, because it reads and rewrites their geometry.
    setupObjectsWithScaleFactorDPI();

    for (AudioProgressBar* bar : {m_progressBar_QualityLvl, m_progressBar_Microphone, m_progressBar_Loudspeaker})
        bar->setCustomizedAudioStyle();
    m_frTitle->setWheelButtonVisible(true);

    // The panel is looked up at each use instead of being kept, so a panel that is gone is
    // skipped, and the shared pointer holds it for the length of the call.
    auto rollOwnPanel = [this] {
        if (const QSharedPointer<Panel> panel = m_host.getPanel(m_panelId))
            panel->onBtnRollPanel();
    };
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &AudioSessionToolsWidget::onBtnClose);
    connect(m_frTitle, &PanelTitle::btnRollPanel, this, rollOwnPanel);
    connect(m_frTitle, &PanelTitle::btnWheelPanel, this, &AudioSessionToolsWidget::onBtnAudioSettings);
    // Sender and receiver are the same object, so the call is direct: each rollPanel emission in
    // updatePanelHeight() has finished before the next one starts.
    connect(this, &AudioSessionToolsWidget::rollPanel, this, rollOwnPanel);
    connect(m_btnEndSessionForAll, &QPushButton::clicked, this, &AudioSessionToolsWidget::onBtnForceLeaveMeeting);

    // The menus must exist before updateMenuDevActions() fills them, as it gives up when one is
    // missing.
    createMenuDevActions();
    for (QObject* watched :
         std::initializer_list<QObject*>{m_comboBoxDevOutput, m_comboBoxDevInput, m_progressBar_Microphone,
                                         m_progressBar_Loudspeaker, m_progressBar_QualityLvl})
        watched->installEventFilter(this);
    // Goes through readyEngine(), so building the page can already initialise the audio library or
    // show the notice that it is unavailable.
    updateMenuDevActions();

    // The volume bars are connected last, so that nothing set while building the page is written
    // to the engine or the settings.
    connect(m_progressBar_Microphone, &QProgressBar::valueChanged, this,
            &AudioSessionToolsWidget::progressBar_Microphone_valueChanged);
    connect(m_progressBar_Loudspeaker, &QProgressBar::valueChanged, this,
            &AudioSessionToolsWidget::progressBar_Loudspeaker_valueChanged);
    retranslate();
}

AudioSessionToolsWidget::~AudioSessionToolsWidget() = default;

// Holds all visible text, so that changeEvent() can set it again in a new language; text set only
// in the constructor would stay in the old one.
void AudioSessionToolsWidget::retranslate()
{
    m_lblMicrophoneVol->setText(tr("Microphone Volume"));
    m_lblLoudspeakerVol->setText(tr("Speakers Volume"));
    m_lblQualityLvl->setText(tr("Audio Quality Control"));
    m_btnEndSessionForAll->setText(tr("End Voice Conference"));
    m_comboBoxDevInput->setToolTip(tr("Microphones"));
    m_comboBoxDevOutput->setToolTip(tr("Speakers"));
    RedX_Microphone->setToolTip(tr("No microphone enabled"));
    RedX_Speakers->setToolTip(tr("No speakers enabled"));
    m_frTitle->setTitle(tr("Voice Conferencing"));
}

// Run once per page. It scales the geometry that the widgets currently have, so a second run would
// scale values that were scaled already.
void AudioSessionToolsWidget::setupObjectsWithScaleFactorDPI()
{
    setFixedWidth(tools::DPI::scaledWidth(kFormWidth));
    m_frTitle->setGeometry(QRect(kTitleRect.topLeft(), tools::DPI::scaled(kTitleRect.size())));
    for (QWidget* widget : std::initializer_list<QWidget*>{m_lblMicrophoneVol, m_lblLoudspeakerVol, m_lblQualityLvl,
                                                           m_progressBar_Microphone, m_progressBar_Loudspeaker,
                                                           m_progressBar_QualityLvl, m_btnEndSessionForAll})
        widget->setGeometry(tools::DPI::scaled(widget->geometry()));
    for (QWidget* widget :
         std::initializer_list<QWidget*>{RedX_Microphone, RedX_Speakers, m_comboBoxDevInput, m_comboBoxDevOutput})
        widget->move(tools::DPI::scaledWidth(widget->x()), tools::DPI::scaledHeight(widget->y()));
    m_fullHeight = tools::DPI::scaledHeight(kFormHeight);
    // Height for participants without the presenter's controls. Unscaled, the quality label ends
    // at 130 + 16 = 146; the label itself is hidden then and its space remains as a margin below
    // the loudspeaker bar, which ends at 120.
    m_reducedHeight = m_lblQualityLvl->y() + m_lblQualityLvl->height();
    setOriginalHeight(m_fullHeight);
    setCurrentHeight(m_fullHeight);
    setFixedHeight(m_fullHeight);
    setLabelHeight(m_frTitle->height());
}

// Maps the bar linearly onto -30 to 0 dB: 0 gives -30, 50 gives 1500 / 100 - 30 = -15, and 100
// gives 0. The lowest position is therefore quiet, not muted.
float AudioSessionToolsWidget::playbackDecibels(int value)
{
    return static_cast<float>(value * 30) / 100.0f + -30.0f;
}

// Gives the engine in a usable state or null, and callers must handle null. While initialising
// fails, each call tries again and shows the notice again.
AUDIOClient* AudioSessionToolsWidget::readyEngine()
{
    AUDIOClient* engine = AUDIOClient::Instance();
    if (!engine)
        return nullptr;
    if (!engine->isInitialised() && !m_controller.initializeAudioClientLib())
        m_controller.showNotificator(tr("The audio resource\n is currently not available."));
    // The engine is asked afresh instead of relying on the controller's result, so the pointer
    // returned was initialised at this moment.
    return engine->isInitialised() ? engine : nullptr;
}

// Device menus.

void AudioSessionToolsWidget::createMenuDevActions()
{
    // The null tests allow repeated calls: an existing menu is kept and its chosen signal stays
    // connected once.
    if (m_menuDevOutput.isNull()) {
        m_menuDevOutput = new DeviceMenu(m_comboBoxDevOutput);
        connect(m_menuDevOutput, &DeviceMenu::chosen, this, &AudioSessionToolsWidget::comboBoxDevOutput_handler);
    }
    if (m_menuDevInput.isNull()) {
        m_menuDevInput = new DeviceMenu(m_comboBoxDevInput);
        connect(m_menuDevInput, &DeviceMenu::chosen, this, &AudioSessionToolsWidget::comboBoxDevInput_handler);
    }
}

void AudioSessionToolsWidget::cleanMenuDevActions()
{
    // Both menus are emptied or neither is.
    if (m_menuDevOutput.isNull() || m_menuDevInput.isNull())
        return;
    m_menuDevOutput->clear();
    m_menuDevInput->clear();
}

// The red mark and the bar's style change together, so that a missing device shows in both places.
void AudioSessionToolsWidget::markPlayback(bool present)
{
    RedX_Speakers->setVisible(!present);
    if (present)
        m_progressBar_Loudspeaker->setCustomizedAudioStyle();
    else
        m_progressBar_Loudspeaker->setCustomizedDisabledAudioStyle();
}

void AudioSessionToolsWidget::markCapture(bool present)
{
    RedX_Microphone->setVisible(!present);
    if (present)
        m_progressBar_Microphone->setCustomizedAudioStyle();
    else
        m_progressBar_Microphone->setCustomizedDisabledAudioStyle();
}

void AudioSessionToolsWidget::updateMenuDevActions()
{
    // Emptied before anything can fail: without a ready engine no outdated device can be chosen.
    // The red marks keep their last state in that case.
    cleanMenuDevActions();
    if (!AUDIOClient::Instance() || m_menuDevOutput.isNull() || m_menuDevInput.isNull())
        return;
    AUDIOClient* engine = readyEngine();
    if (!engine)
        return;
    // Both sides list devices only while the engine is connected to the voice server.
    const QStringList playback = engine->getDevicePlaybackListDescriptors();
    markPlayback(!playback.isEmpty());
    // Descriptors go first and names second; both are string lists, so the compiler would not
    // notice a swap. The last argument tells the menu which device is in use.
    m_menuDevOutput->rebuild(playback, engine->getDevicePlaybackListNames2(""),
                             engine->getSelectedDevicePlayBackDescriptor());
    const QStringList captureNames = engine->getDeviceCaptureListNames();
    markCapture(!captureNames.isEmpty());
    m_menuDevInput->rebuild(engine->getDeviceCaptureListDescriptors2(""), captureNames,
                            engine->getSelectedDeviceCaptureDescriptor());
}

// Returning true swallows the press, so the watched widget's own press handling does not run.
// Other events and other widgets go to the base class.
bool AudioSessionToolsWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return IPanelWidget::eventFilter(watched, event);
    const auto* press = static_cast<QMouseEvent*>(event);
    if (watched == m_comboBoxDevOutput || watched == m_comboBoxDevInput) {
        // The lists are fetched at the moment of the press, so devices plugged in or removed since
        // the last refresh show up correctly.
        updateMenuDevActions();
        DeviceMenu* menu = watched == m_comboBoxDevOutput ? m_menuDevOutput.data() : m_menuDevInput.data();
        // exec() runs a nested event loop until the menu closes, so nothing after it touches this
        // object's members.
        if (menu)
            menu->exec(QCursor::pos());
        return true;
    }
    if (watched == m_progressBar_Microphone || watched == m_progressBar_Loudspeaker) {
        auto* bar = static_cast<AudioProgressBar*>(watched);
        // setValue() emits valueChanged, which carries the level to the engine and the settings. A
        // press on the level already shown emits nothing.
        bar->setValue(levelAtPress(pressOffset(*bar, *press), bar->width()));
        bar->repaint();
        return true;
    }
    if (watched == m_progressBar_QualityLvl) {
        // For others the press is still consumed, but changes nothing.
        if (m_controller.isPresenter()) {
            const int width = std::max(1, m_progressBar_QualityLvl->width());
            const int x = pressOffset(*m_progressBar_QualityLvl, *press);
            // Divides the bar into kQualityMaximum equal steps counted from 1. At a width of 196
            // the first pixel gives 0 * kQualityMaximum / 196 + 1 = 1, and clamping x to 195 keeps
            // the last pixel from giving kQualityMaximum + 1. The multiplication must come first,
            // since x / width alone would be 0 in integers.
            progressBar_QualityLvl_valueChanged(std::clamp(x, 0, width - 1) * kQualityMaximum / width + 1);
        }
        return true;
    }
    return IPanelWidget::eventFilter(watched, event);
}

// Switches playback in the order close, initialise, open. The new choice is stored only once the
// device is open, so a failed attempt does not replace the stored device.
void AudioSessionToolsWidget::comboBoxDevOutput_handler(const QString& descriptor)
{
    if (!AUDIOClient::Instance() || m_menuDevOutput.isNull())
        return;
    AUDIOClient* engine = readyEngine();
    if (!engine)
        return;
    const QString previous = engine->getSelectedDevicePlayBackDescriptor();
    // Choosing the device in use must not interrupt it. This also ends the call when nothing is
    // selected and selectDefaultDeviceIfNecessary() passes an empty default.
    if (previous == descriptor)
        return;
    engine->closeCustomDevicePlayBackUngracefully(previous);
    bool switched = false;
    if (!engine->initialiseCustomDevicePlayBack(descriptor)) {
        logDebug("AudioSessionToolsWidget::comboBoxOutputDev_handler: Unable to initialize the selected device!");
    } else if (!engine->openCustomDevicePlayBack(descriptor)) {
        logError("AudioSessionToolsWidget::comboBoxOutputDev_handler: Unable to open the selected device!");
    } else {
        switched = true;
        m_controller.configuration().setAppSetting(Keys::ITEM_AUDIO_DEVICE_PLAYBACK, toStoredDescriptor(descriptor),
                                                   kAudioGroup);
    }
    if (!switched) {
        // The previous device was closed already: bring it back, or say that none is in use.
        const bool restored = !previous.isEmpty() && previous != kNoDevice &&
                              engine->initialiseCustomDevicePlayBack(previous) &&
                              engine->openCustomDevicePlayBack(previous);
        // Without this the engine would go on naming a device that is closed, and a later attempt
        // to choose it again would end at the comparison above.
        if (!restored)
            engine->clearSelectedDevicePlayBackDescriptor();
    }
    // Rebuilt after success and failure alike, because the device in use may have changed either
    // way.
    updateMenuDevActions();
}

// Shared by switching and restoring, so a restored microphone gets the same processing settings as
// a new one. They are read at every opening and passed on as text, with -20.0, true and true while
// nothing is stored.
bool AudioSessionToolsWidget::openCapture(AUDIOClient& engine, const QString& descriptor)
{
    ConfigurationManager& settings = m_controller.configuration();
    const QString vad = settings.getAppSettingString(Keys::ITEM_AUDIO_VAD_LEVEL, QStringLiteral("-20.0"), kAudioGroup);
    const QString echo = settings.getAppSettingString(Keys::ITEM_AUDIO_ECHOCAN, QStringLiteral("true"), kAudioGroup);
    const QString denoise = settings.getAppSettingString(Keys::ITEM_AUDIO_DENOISE, QStringLiteral("true"), kAudioGroup);
    // The engine takes noise reduction before echo cancelling.
    return engine.openCustomDeviceCapture(descriptor, denoise, echo, vad);
}

// Follows the same steps as the playback handler, except that opening goes through openCapture().
void AudioSessionToolsWidget::comboBoxDevInput_handler(const QString& descriptor)
{
    if (!AUDIOClient::Instance() || m_menuDevInput.isNull())
        return;
    AUDIOClient* engine = readyEngine();
    if (!engine)
        return;
    const QString previous = engine->getSelectedDeviceCaptureDescriptor();
    if (previous == descriptor)
        return;
    engine->closeCustomDeviceCapture(previous);
    bool switched = false;
    if (!engine->initialiseCustomDeviceCapture(descriptor)) {
        logDebug("AudioSessionToolsWidget::comboBoxInputDev_handler: Unable to initialize the selected device!");
    } else if (!openCapture(*engine, descriptor)) {
        logDebug("AudioSessionToolsWidget::comboBoxInputDev_handler: Unable to open the selected device!");
    } else {
        switched = true;
        m_controller.configuration().setAppSetting(Keys::ITEM_AUDIO_DEVICE_CAPTURE, toStoredDescriptor(descriptor),
                                                   kAudioGroup);
    }
    if (!switched) {
        // The conditions run from left to right and stop at the first failure. If the previous
        // descriptor was NO_DEVICE, for instance, nothing is initialised and the selection is
        // cleared.
        const bool restored = !previous.isEmpty() && previous != kNoDevice &&
                              engine->initialiseCustomDeviceCapture(previous) && openCapture(*engine, previous);
        if (!restored)
            engine->clearSelectedDeviceCaptureDescriptor();
    }
    updateMenuDevActions();
}

void AudioSessionToolsWidget::onSoundDeviceListChanged()
{
    // Tested apart from readyEngine(), so that a null result further down can only mean an engine
    // that exists but is not initialised; the calls on Instance() there rely on it.
    AUDIOClient* engine = AUDIOClient::Instance();
    if (!engine)
        return;
    engine = readyEngine();
    cleanMenuDevActions();
    if (!engine) {
        AUDIOClient::Instance()->clearSelectedDevicePlayBackDescriptor();
        AUDIOClient::Instance()->clearSelectedDeviceCaptureDescriptor();
        markPlayback(false);
        markCapture(false);
        return;
    }
    // Both the choice of a default and the marks below work from these two lists, so they agree on
    // which devices are present.
    const QStringList playback = engine->getDevicePlaybackListDescriptors2("");
    const QStringList capture = engine->getDeviceCaptureListDescriptors2("");
    // If a device is switched, the handler refills the menus. Otherwise they stay empty until the
    // next press on a device button or the next data update.
    selectDefaultDeviceIfNecessary(playback, capture);
    markPlayback(!playback.isEmpty());
    // A default tried just before may have left a selection, so with an empty list it is cleared
    // afterwards.
    if (playback.isEmpty())
        engine->clearSelectedDevicePlayBackDescriptor();
    markCapture(!capture.isEmpty());
    if (capture.isEmpty())
        engine->clearSelectedDeviceCaptureDescriptor();
}

void AudioSessionToolsWidget::selectDefaultDeviceIfNecessary(const QStringList& playback, const QStringList& capture)
{
    AUDIOClient* engine = readyEngine();
    if (!engine)
        return;
    // A device may stay if it is still listed. With headset in use and only speakers left in the
    // list the result is false and the default is chosen. With nothing in use and a non-empty list
    // it is true, so no device is forced on the user.
    auto stays = [](const QStringList& list, const QString& inUse) {
        return !list.isEmpty() && (inUse.isEmpty() || list.contains(inUse));
    };
    // The handler is called as if the user had chosen the default, so the default also becomes the
    // stored device once it opens.
    if (!stays(playback, engine->getSelectedDevicePlayBackDescriptor()))
        comboBoxDevOutput_handler(engine->getDefaultDevicePlayBackDescriptor());
    if (!stays(capture, engine->getSelectedDeviceCaptureDescriptor()))
        comboBoxDevInput_handler(engine->getDefaultDeviceCaptureDescriptor());
}

// Levels and quality.

void AudioSessionToolsWidget::progressBar_Microphone_valueChanged(int value)
{
    // Without an engine object the level is not stored either.
    if (!AUDIOClient::Instance()) {
        logCritical("AudioSessionToolsWidget::progressBar_Microphone_valueChanged: libAudio Instance returned 0, "
                    "possible memmory allocation failure!");
        return;
    }
    if (AUDIOClient* engine = readyEngine(); engine && !engine->setMicrophoneConfigValueAsInt(value))
        logDebug("AudioSessionToolsWidget::progressBar_Microphone_valueChanged: Unable to set microphone level!");
    // Stored even if the engine was not ready or refused the value, so that
    // updateProgressBarValues() can apply it later.
    m_controller.configuration().setAppSetting(Keys::ITEM_AUDIO_VOLUME_MICROPHONE, value, kAudioGroup);
}

void AudioSessionToolsWidget::progressBar_Loudspeaker_valueChanged(int value)
{
    if (!AUDIOClient::Instance()) {
        logCritical("AudioSessionToolsWidget::progressBar_Loudspeaker_valueChanged: libAudio Instance returned 0, "
                    "possible memmory allocation failure!");
        return;
    }
    if (AUDIOClient* engine = readyEngine(); engine && !engine->setPlaybackConfigValueAsFloat(playbackDecibels(value)))
        logDebug("AudioSessionToolsWidget::progressBar_Loudspeaker_valueChanged: Unable to set playback volume!");
    // The bar position is stored, not the decibels: at 50 the engine receives -15 dB while the
    // setting holds 50.
    m_controller.configuration().setAppSetting(Keys::ITEM_AUDIO_VOLUME_PLAYBACK, value, kAudioGroup);
}

void AudioSessionToolsWidget::progressBar_QualityLvl_valueChanged(int position)
{
    if (!AUDIOClient::Instance()) {
        logCritical("AudioSessionToolsWidget::progressBar_QualityLvl_valueChanged: libAudio Instance returned 0, "
                    "possible memmory allocation failure!");
        return;
    }
    // The channel's quality is the presenter's to choose.
    if (!m_controller.isPresenter())
        return;
    AUDIOClient* engine = readyEngine();
    if (!engine)
        return;
    // The position may come from the stored settings as well as from a press, so the range is
    // enforced here.
    position = std::clamp(position, kQualityMinimum, kQualityMaximum);
    // One position stands for a pair of codec and fine tuning. The two are set independently: a
    // failure is logged, and the bar and the setting follow the chosen position all the same.
    if (!engine->setChannelCodec(engine->getClientChannelID(), AUDIOClient::getCodecFromQualityBarValue(position)))
        logDebug("AudioSessionToolsWidget::progressBar_QualityLvl_valueChanged: Unable to set codec!");
    if (!engine->setCodecQualityLevel(AUDIOClient::getFinetuneFromQualityBarValue(position)))
        logDebug("AudioSessionToolsWidget::progressBar_QualityLvl_valueChanged: Unable to set codec quality level!");
    // This bar's valueChanged is not connected to this method, so setting it here does not call
    // back into it.
    m_progressBar_QualityLvl->setValue(position);
    m_progressBar_QualityLvl->repaint();
    m_controller.configuration().setAppSetting(Keys::ITEM_AUDIO_QUALITY_LEVEL, position, kAudioGroup);
}

// Brings the stored levels to the bars and the engine, for example after the engine has connected
// anew.
void AudioSessionToolsWidget::updateProgressBarValues()
{
    AUDIOClient* engine = readyEngine();
    if (!engine)
        return;
    ConfigurationManager& settings = m_controller.configuration();
    const int microphone = settings.getAppSettingInt(Keys::ITEM_AUDIO_VOLUME_MICROPHONE, kDefaultVolume, kAudioGroup);
    const int playback = settings.getAppSettingInt(Keys::ITEM_AUDIO_VOLUME_PLAYBACK, kDefaultVolume, kAudioGroup);
    if (m_progressBar_Microphone->value() != microphone) {
        m_progressBar_Microphone->setValue(microphone);
        m_progressBar_Microphone->repaint();
    }
    // Needed besides the bar's signal: if the stored level is 100 and the bar already shows 100,
    // no valueChanged is emitted and the engine would not receive the level.
    if (!engine->setMicrophoneConfigValueAsInt(microphone))
        logDebug("AudioSessionToolsWidget::updateProgressBarValues: Unable to set microphone volume!");
    if (m_progressBar_Loudspeaker->value() != playback) {
        m_progressBar_Loudspeaker->setValue(playback);
        m_progressBar_Loudspeaker->repaint();
    }
    if (!engine->setPlaybackConfigValueAsFloat(playbackDecibels(playback)))
        logDebug("AudioSessionToolsWidget::updateProgressBarValues: Unable to set playback volume!");
    // A visible bar means that the stored quality is applied to the channel, provided the local
    // user is the presenter. isVisible() is also false while the whole page is hidden; then the
    // channel's quality is merely read.
    if (m_progressBar_QualityLvl->isVisible())
        progressBar_QualityLvl_valueChanged(
            settings.getAppSettingInt(Keys::ITEM_AUDIO_QUALITY_LEVEL, kDefaultQuality, kAudioGroup));
    else
        updateQualityBarValue();
}

// The reverse of progressBar_QualityLvl_valueChanged(): finds the bar position that matches the
// channel's codec and quality. It moves only the bar, so a participant's own stored quality is not
// overwritten by the presenter's choice.
void AudioSessionToolsWidget::updateQualityBarValue()
{
    AUDIOClient* engine = readyEngine();
    if (!engine)
        return;
    const qsizetype index = engine->getCodecList().indexOf(engine->getSelectedCodec());
    int quality = -1;
    // An unlisted codec or an unreadable quality leaves the bar where it was.
    if (index < 0 || !engine->getCodecQualityLevel(quality))
        return;
    // The codec list runs opposite to the numbers that getCodecFromQualityBarValue() returns:
    // index 0 becomes 3, index 1 becomes 2 and index 3 becomes 0.
    const int codec = 3 - static_cast<int>(index);
    // Tries the positions from the lowest up, which keeps this in step with the two mapping
    // functions without a second table. The first match wins; without one the bar does not move.
    for (int position = kQualityMinimum; position <= kQualityMaximum; ++position) {
        if (AUDIOClient::getCodecFromQualityBarValue(position) == codec &&
            AUDIOClient::getFinetuneFromQualityBarValue(position) == quality) {
            m_progressBar_QualityLvl->setValue(position);
            return;
        }
    }
}

void AudioSessionToolsWidget::onUpdateAudioWidgetData()
{
    updateMenuDevActions();
    updateProgressBarValues();
}

// Reads the quality back without touching the volumes, unlike onUpdateAudioWidgetData(), which
// applies the stored settings.
void AudioSessionToolsWidget::onUpdateAudioChannelData()
{
    updateMenuDevActions();
    updateQualityBarValue();
}

// Microphone commands.

void AudioSessionToolsWidget::runMicrophoneCommand(const char* name, bool mute, void (AudioSessionToolsWidget::*done)())
{
    logWarning(name);
    // Instance() is tested first because the quality of the result is the same either way: a null
    // engine ends in the error branch below.
    AUDIOClient* engine = AUDIOClient::Instance() ? readyEngine() : nullptr;
    // The participant lists show what the microphone really does: a failed change keeps the old state.
    if (!engine || !engine->unOrMuteCaptureDevice(mute)) {
        logError("%1: the microphone's state did not change", QString::fromLatin1(name));
        return;
    }
    // `done` points to one of this class's signals without arguments, and calling it through the
    // pointer emits that signal.
    emit(this->*done)();
}

void AudioSessionToolsWidget::onAudioMicrofoneMute()
{
    runMicrophoneCommand("AudioSessionToolsWidget::onAudioMicrofoneMute", true,
                         &AudioSessionToolsWidget::audioMicrofoneMuted);
}

void AudioSessionToolsWidget::onAudioMicrofoneUnmute()
{
    runMicrophoneCommand("AudioSessionToolsWidget::onAudioMicrofoneUnmute()", false,
                         &AudioSessionToolsWidget::audioMicrofoneUnmuted);
}

void AudioSessionToolsWidget::onAudioMicrofoneBan()
{
    // For the engine a ban is the same as muting; only the signal reported afterwards differs.
    runMicrophoneCommand("AudioSessionToolsWidget::onAudioMicrofoneBan()", true,
                         &AudioSessionToolsWidget::audioMicrofoneBanned);
}

// Presenter controls.

void AudioSessionToolsWidget::onAudioParticipantUpdate(bool presenter)
{
    // Besides following the role, this enables the end button again, which
    // onBtnForceLeaveMeeting() leaves disabled after a confirmed end.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_btnEndSessionForAll, m_progressBar_QualityLvl, m_lblQualityLvl})
        widget->setEnabled(presenter);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_btnEndSessionForAll, m_progressBar_QualityLvl, m_lblQualityLvl})
        widget->setVisible(presenter);
    updatePanelHeight(presenter);
}

void AudioSessionToolsWidget::updatePanelHeight(bool full)
{
    // Read before it is overwritten, because the host needs both heights. Unscaled, a presenter
    // who loses the role goes from 222 to 146.
    const int oldHeight = getOriginalHeight();
    const int newHeight = full ? m_fullHeight : m_reducedHeight;
    setOriginalHeight(newHeight);
    setCurrentHeight(newHeight);
    setFixedHeight(newHeight);
    if (!isProcessing() && isVisible())
        m_host.onPanelHeightChanged(m_panelId, oldHeight, newHeight);
    if (const QSharedPointer<Panel> panel = m_host.getPanel(m_panelId); panel && panel->isPanelVisible()) {
        // Up and down again, so that the main window lays itself out for the new height.
        emit rollPanel();
        emit rollPanel();
    }
}

void AudioSessionToolsWidget::onBtnClose()
{
    // Closing only hides the panel; no signal is sent that would end or leave the conference.
    m_host.hidePanel(m_panelId);
}

void AudioSessionToolsWidget::onBtnForceLeaveMeeting()
{
    // The role is checked at the click, since it can have changed after the button was shown.
    if (!m_controller.isPresenter())
        return;
    // The confirmation runs a nested event loop: the operation must not start again inside it.
    if (!m_mutexForceLeave.tryLock())
        return;
    m_btnEndSessionForAll->setEnabled(false);
    // The page can be destroyed while the dialog's nested event loop runs. After that neither the
    // button nor the mutex may be touched, which is why the method returns when this pointer is
    // null.
    const QPointer<AudioSessionToolsWidget> self(this);
    QPointer<EndVoiceConferenceDialog> dialog = new EndVoiceConferenceDialog(this);
    const int result = dialog->exec();
    if (!self)
        return;
    // The dialog is a child of the page and held in a QPointer, so if it is gone already this
    // deletes null, which does nothing.
    delete dialog;
    // After acceptance the button stays disabled, so the end cannot be requested twice; after a
    // refusal it works again.
    if (result == QDialog::Accepted)
        emit audioForceExitForAll();
    else
        m_btnEndSessionForAll->setEnabled(true);
    // Released after the signal, so the slots it calls directly cannot start the operation again
    // either.
    m_mutexForceLeave.unlock();
}

void AudioSessionToolsWidget::onBtnAudioSettings()
{
    AUDIOClient* engine = readyEngine();
    if (!engine)
        return;
    // The values are taken before the dialog opens, because it changes the engine while the user
    // is still choosing.
    const QString level = engine->ts3client_getVADLevel();
    // The engine gives both switches as text but takes them back as bool; any text other than true
    // counts as off.
    const bool echo = engine->ts3client_getEchoCan() == QLatin1String("true");
    const bool denoise = engine->ts3client_getDenoise() == QLatin1String("true");
    const QPointer<AudioSessionToolsWidget> self(this);
    QPointer<AudioSettingsDialog> dialog = new AudioSettingsDialog(m_controller, this);
    const int result = dialog->exec();
    if (!self)
        return;
    delete dialog;
    // Escape and the window's close button also end a QDialog as rejected, so they undo the
    // changes just like Cancel.
    if (result != QDialog::Rejected)
        return;
    // Cancelled: the dialog's live changes are undone.
    if (AUDIOClient* still = readyEngine()) {
        // The engine was fetched anew for this, as its state may have changed while the dialog was
        // open. If it is no longer ready, nothing is restored.
        still->ts3client_setVADLevel(level);
        still->ts3client_setEchoCan(echo);
        still->ts3client_setDenoise(denoise);
    }
}

void AudioSessionToolsWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    IPanelWidget::changeEvent(event);
}
