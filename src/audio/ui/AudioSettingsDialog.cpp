/*
 * Shows the engine's voice-activation level, echo cancellation and noise reduction, and sends
 * changes back to the running engine. The constructor builds the controls in 96 DPI coordinates,
 * scales and connects them, and only then loads the engine's values. Engine access goes through
 * one lookup that may first initialise the library; when it yields nothing, that step is skipped.
 * Sending and storing are separate: moving a control reaches just the engine, and the
 * configuration is written on saving alone. The slider holds the raw level, whose sign is opposite
 * to the sensitivity printed under it.
 */
#include "audio/ui/AudioSettingsDialog.h"

#include "audio/engine/AUDIOClient.h"
#include "audio/ui/IVoiceController.h"
#include "settings/ConfigurationManager.h"
#include "ui/shell/DPI.h"
#include "ui/shell/DialogPlacement.h"
#include "ui/shell/PictureQualitySlider.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

using audio::ts3sdk::AUDIOClient;
using Keys = ConfigurationManager::ApplicationSettings;

const QString kAudioGroup = Keys::GROUP_AUDIO_CONFIG_SETTINGS;
constexpr QSize kFormSize{270, 325};
// Stands for a sensitivity of +1.5 and stays on the slider when no engine can be read.
constexpr int kFormLevel = -15;
// Over -30 to 30 this gives seven ticks, one for each label from -3 to +3.
constexpr int kTickInterval = 10;

/// The groove runs from grey at the level's top (the left end) to green at its bottom, where the most sound passes.
const QString kSliderStyle = QStringLiteral(
    "QSlider::groove:horizontal { height: 6px; margin: 0px; border: 1px solid #50698a; border-radius: 3px; "
    "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #c8d3e0, stop:1 #90c883); }"
    "QSlider::handle:horizontal { image: url(:/images/decoration/slider_handle.svg); width: 20px; height: 22px; "
    "margin-top: -2px; margin-bottom: -8px; }");
const QString kRoundButtonStyle = QStringLiteral("border:none; outline:none");

/// One label of the scale under the slider: its text, where it lies in the group at 96 DPI, how it is aligned.
struct ScaleMark {
    const char* name;
    const char* text;
    QRect geometry;
    Qt::Alignment alignment;
};

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
const ScaleMark kScaleMarks[] = {
    {"m_lblMinus3", "-3", {34, 45, 15, 20}, kLeft},  {"m_lblMinus2", "-2", {62, 45, 15, 20}, kLeft},
    {"m_lblMinus1", "-1", {90, 45, 15, 20}, kLeft},  {"m_lblZero", "0", {120, 45, 10, 20}, Qt::AlignCenter},
    {"m_lblPlus1", "+1", {144, 45, 15, 20}, kRight}, {"m_lblPlus2", "+2", {172, 45, 15, 20}, kRight},
    {"m_lblPlus3", "+3", {200, 45, 15, 20}, kRight},
};

// Makes a small borderless button for one end of the slider. It can take the focus, but with
// auto-default off it does not become the dialog's default button by doing so, and that role stays
// with the save button.
QPushButton* makeRoundButton(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setFlat(true);
    button->setStyleSheet(kRoundButtonStyle);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setDefault(false);
    button->setAutoDefault(false);
    return button;
}

} // namespace

AudioSettingsDialog::AudioSettingsDialog(IVoiceController& controller, QWidget* parent)
    : QDialog(parent)
    , m_controller(controller)
{
    setObjectName(QStringLiteral("AudioSettingsDialog"));
    VAD_GroupBox = new QGroupBox(this);
    VAD_GroupBox->setObjectName(QStringLiteral("VAD_GroupBox"));
    VAD_GroupBox->setGeometry(10, 10, 251, 220);
    VAD_GroupBox->setAutoFillBackground(false);
    m_btnMinus = makeRoundButton(VAD_GroupBox, "m_btnMinus", {10, 25, 16, 16});
    m_sliderVAD = new PictureQualitySlider(VAD_GroupBox);
    m_sliderVAD->setObjectName(QStringLiteral("m_sliderVAD"));
    m_sliderVAD->setGeometry(31, 25, 189, 20);
    m_sliderVAD->setRange(kLevelMinimum, kLevelMaximum);
    // One step is the same 5 levels, or 0.5 of sensitivity, that a round button moves.
    m_sliderVAD->setSingleStep(kLevelStep);
    m_sliderVAD->setPageStep(1);
    m_sliderVAD->setValue(kFormLevel);
    // The value follows the handle during a drag, but the engine gets it only on release.
    m_sliderVAD->setTracking(true);
    m_sliderVAD->setOrientation(Qt::Horizontal);
    // The level's left end is 30: the sensitivity shown grows to the right.
    m_sliderVAD->setInvertedAppearance(true);
    m_sliderVAD->setInvertedControls(false);
    m_sliderVAD->setTickPosition(QSlider::TicksBelow);
    m_sliderVAD->setTickInterval(kTickInterval);
    m_sliderVAD->setStyleSheet(kSliderStyle);
    m_btnPlus = makeRoundButton(VAD_GroupBox, "m_btnPlus", {225, 25, 16, 16});
    // Every control placed in 96 DPI coordinates has to join this list; one left out would keep
    // its unscaled geometry on a denser screen.
    QList<QWidget*> scaled{VAD_GroupBox, m_btnMinus, m_sliderVAD, m_btnPlus};
    for (const ScaleMark& mark : kScaleMarks) {
        auto* label = new QLabel(QString::fromLatin1(mark.text), VAD_GroupBox);
        label->setObjectName(QLatin1String(mark.name));
        label->setGeometry(mark.geometry);
        label->setAlignment(mark.alignment);
        scaled.append(label);
    }
    m_lblVADlevel = new QLabel(VAD_GroupBox);
    m_lblVADlevel->setObjectName(QStringLiteral("m_lblVADlevel"));
    m_lblVADlevel->setGeometry(10, 70, 231, 145);
    m_lblVADlevel->setAlignment(Qt::AlignJustify | Qt::AlignVCenter);
    m_lblVADlevel->setWordWrap(true);
    checkGroupBox = new QGroupBox(this);
    checkGroupBox->setObjectName(QStringLiteral("checkGroupBox"));
    checkGroupBox->setGeometry(10, 235, 251, 50);
    checkBox_Denoise = new QCheckBox(checkGroupBox);
    checkBox_Denoise->setObjectName(QStringLiteral("checkBox_Denoise"));
    checkBox_Denoise->setGeometry(10, 5, 211, 20);
    checkBox_EchoCan = new QCheckBox(checkGroupBox);
    checkBox_EchoCan->setObjectName(QStringLiteral("checkBox_EchoCan"));
    checkBox_EchoCan->setGeometry(10, 26, 211, 20);
    m_btnYes = new QPushButton(this);
    m_btnYes->setObjectName(QStringLiteral("m_btnYes"));
    m_btnYes->setGeometry(10, 290, 175, 24);
    m_btnYes->setDefault(true);
    m_btnCancel = new QPushButton(this);
    m_btnCancel->setObjectName(QStringLiteral("m_btnCancel"));
    m_btnCancel->setGeometry(185, 290, 76, 24);
    m_btnCancel->setAutoDefault(false);
    setTabOrder(m_btnYes, m_btnCancel);
    scaled << m_lblVADlevel << checkGroupBox << checkBox_Denoise << checkBox_EchoCan << m_btnYes << m_btnCancel;
    retranslate();

    setFixedSize(tools::DPI::scaled(kFormSize));
    // Must run exactly once, because it reads back the geometry it overwrites: a second pass would
    // scale the scaled values again.
    for (QWidget* widget : scaled)
        widget->setGeometry(tools::DPI::scaled(widget->geometry()));
    // Square, so both sides follow the width factor.
    for (QPushButton* round : {m_btnMinus, m_btnPlus})
        round->resize(round->width(), tools::DPI::scaledWidth(16));
    // Read after the resize above, so that the icons get the final square size.
    const QSize iconSize = m_btnMinus->size();
    m_btnMinus->setIconSize(iconSize);
    m_btnPlus->setIconSize(iconSize);
    // Drawn from the vector pictures at the screen's density.
    m_btnMinus->setIcon(QIcon(QStringLiteral(":/images/decoration/circle_minus.svg")));
    m_btnPlus->setIcon(QIcon(QStringLiteral(":/images/decoration/circle_plus.svg")));

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(m_btnYes, &QPushButton::clicked, this, &AudioSettingsDialog::onBtnSaveAudioSettings);
    connect(m_btnCancel, &QPushButton::clicked, this, &AudioSettingsDialog::onBtnCancel);
    connect(m_btnPlus, &QPushButton::clicked, this, &AudioSettingsDialog::onBtnPlus);
    connect(m_btnMinus, &QPushButton::clicked, this, &AudioSettingsDialog::onBtnMinus);
    connect(m_sliderVAD, &QSlider::sliderReleased, this, &AudioSettingsDialog::onSliderChange);
    // The boxes are connected before their values are loaded, which is why the loading step has to
    // block their signals.
    connect(checkBox_EchoCan, &QCheckBox::stateChanged, this, &AudioSettingsDialog::updateEchoCan);
    connect(checkBox_Denoise, &QCheckBox::stateChanged, this, &AudioSettingsDialog::updateDenoise);
    setWindowModality(Qt::ApplicationModal);
    centerOnPrimaryScreen(*this, true, true);
    retranslate();
    // Comes last because it fills controls that must already exist. Without a ready engine it
    // leaves the constructor's values: level -15 and both boxes unticked.
    initAudioSettings();
}

AudioSettingsDialog::~AudioSettingsDialog() = default;

void AudioSettingsDialog::retranslate()
{
    VAD_GroupBox->setTitle(tr("Microphone Sensitivity"));
    m_lblVADlevel->setText(
        tr("Positive sensitivity values allow you to speak softer into the microphone although background noises are "
           "more likely to be heard.\n\nNegative sensitivity values will filter out background noises but may also "
           "require you to speak louder."));
    checkBox_Denoise->setText(tr("Noise Reduction"));
    checkBox_EchoCan->setText(tr("Echo Cancellation"));
    m_btnYes->setText(tr("Save as default"));
    m_btnCancel->setText(tr("Cancel"));
    setWindowTitle(tr("Advanced Audio Settings"));
}

int AudioSettingsDialog::level() const
{
    return m_sliderVAD->value();
}

// Cuts at the first "." instead of rounding: "-15.7" gives -15 and "45" gives 30. Empty text, or
// text such as ".5" with nothing before the point, fails the conversion and gives 0.
int AudioSettingsDialog::levelFromText(const QString& text)
{
    const QString whole = text.section(QLatin1Char('.'), 0, 0);
    bool number = false;
    const int value = whole.trimmed().toInt(&number);
    return number ? std::clamp(value, kLevelMinimum, kLevelMaximum) : 0;
}

// Returns the engine only when it is initialised, and null otherwise, so callers must test the
// result. It may initialise the library on the way and show a notice when that fails; as each call
// tries again, the notice can appear once per changed control.
AUDIOClient* AudioSettingsDialog::readyEngine()
{
    AUDIOClient* engine = AUDIOClient::Instance();
    if (!engine)
        return nullptr;
    if (!engine->isInitialised() && !m_controller.initializeAudioClientLib())
        m_controller.showNotificator(tr("The audio resource\n is currently not available."));
    // The engine is asked again, since the attempt above may have changed its state; the
    // controller's answer only decides about the notice.
    return engine->isInitialised() ? engine : nullptr;
}

// Copies the engine's three values into the controls. A box is ticked only for the exact text
// "true"; any other answer, an empty one included, unticks it.
void AudioSettingsDialog::initAudioSettings()
{
    AUDIOClient* engine = readyEngine();
    if (!engine)
        return;
    const QString levelText = engine->ts3client_getVADLevel();
    const bool echo = engine->ts3client_getEchoCan() == QLatin1String("true");
    const bool denoise = engine->ts3client_getDenoise() == QLatin1String("true");
    // Filling the controls must not send their values back.
    const QSignalBlocker blockEcho(checkBox_EchoCan);
    const QSignalBlocker blockDenoise(checkBox_Denoise);
    // Needs no blocker: the slider is connected through its release signal, which setting a value
    // does not emit.
    m_sliderVAD->setValue(levelFromText(levelText));
    checkBox_EchoCan->setChecked(echo);
    checkBox_Denoise->setChecked(denoise);
}

// Sends the level as whole-number text and does nothing when no engine is ready. The slider itself
// is not touched, so callers set it themselves.
void AudioSettingsDialog::updateVADlevel(int level)
{
    if (AUDIOClient* engine = readyEngine())
        engine->ts3client_setVADLevel(QString::number(level));
}

void AudioSettingsDialog::onSliderChange()
{
    updateVADlevel(m_sliderVAD->value());
}

void AudioSettingsDialog::onBtnMinus()
{
    // The sign is reversed, so less sensitivity means a higher level: -15 becomes -10, shown as
    // +1.5 going to +1.0. From 28 the sum 33 is cut to 30.
    const int level = std::min(m_sliderVAD->value() + kLevelStep, m_sliderVAD->maximum());
    m_sliderVAD->setValue(level);
    // Sent explicitly, because moving the slider from code does not count as releasing its handle.
    updateVADlevel(level);
}

void AudioSettingsDialog::onBtnPlus()
{
    // The mirror case: -15 becomes -20, shown as +2.0, and from -28 the result is held at -30.
    const int level = std::max(m_sliderVAD->value() - kLevelStep, m_sliderVAD->minimum());
    m_sliderVAD->setValue(level);
    updateVADlevel(level);
}

void AudioSettingsDialog::updateEchoCan()
{
    if (AUDIOClient* engine = readyEngine())
        engine->ts3client_setEchoCan(checkBox_EchoCan->isChecked());
}

void AudioSettingsDialog::updateDenoise()
{
    if (AUDIOClient* engine = readyEngine())
        engine->ts3client_setDenoise(checkBox_Denoise->isChecked());
}

void AudioSettingsDialog::onBtnSaveAudioSettings()
{
    ConfigurationManager& settings = m_controller.configuration();
    // Stored whether or not an engine is ready. The boxes are written as "true" or "false", the
    // same spelling the engine's answers are compared with.
    settings.setAppSetting(Keys::ITEM_AUDIO_VAD_LEVEL, m_sliderVAD->value(), kAudioGroup);
    settings.setAppSetting(Keys::ITEM_AUDIO_ECHOCAN, checkBox_EchoCan->isChecked() ? "true" : "false", kAudioGroup);
    settings.setAppSetting(Keys::ITEM_AUDIO_DENOISE, checkBox_Denoise->isChecked() ? "true" : "false", kAudioGroup);
    // A level moved by keyboard, wheel or a click on the groove has not reached the engine yet.
    updateVADlevel(m_sliderVAD->value());
    accept();
}

// Escape and the window's close button reach reject() without this slot, so any undoing must hang
// on the dialog's result and not on this button.
void AudioSettingsDialog::onBtnCancel()
{
    reject();
}
