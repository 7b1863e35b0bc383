/*
 * Runs the voice panel's page from which a conference is started or joined by telephone or over
 * the network. Server replies fill in the address, password, port and limit, and reports about the
 * presenter role and the remote conference decide whether the join button is enabled and whether a
 * dialog offers to join. The button, the Enter key and an accepted dialog lead to one join
 * routine, which checks the engine and the devices and then announces the result by a delayed
 * signal. Failed requests are repeated with growing delays. The page's height follows from whether
 * the choice between the two modes is shown.
 */
#include "audio/ui/AudioSessionWidget.h"

#include "audio/engine/AUDIOClient.h"
#include "audio/ui/IVoiceController.h"
#include "audio/ui/JoinVoiceConferenceDialog.h"
#include "audio/ui/TelcoList.h"
#include "base/Convert.h"
#include "base/Log.h"
#include "base/XMLItem.h"
#include "scheduler/TextTemplates.h"
#include "settings/ConfigurationManager.h"
#include "ui/shell/ApplicationState.h"
#include "ui/shell/BalloonTooltip.h"
#include "ui/shell/DPI.h"
#include "ui/shell/IPanelHost.h"
#include "ui/shell/Panel.h"
#include "ui/shell/PanelTitle.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMutexLocker>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

namespace {

using audio::ts3sdk::AUDIOClient;

// These two codes tell the replies apart: a response or error carrying any other code is logged
// and otherwise ignored.
constexpr int kRequestAudioInitInfo = 50;
constexpr int kRequestTelcoList = 60;

// The form, laid out at 96 DPI.
constexpr int kFormWidth = 250;
// At 96 DPI the button ends at 110 + 25 = 135, which leaves 11 pixels below it.
constexpr int kFormHeight = 146;
constexpr QRect kTitleRect{0, 0, 250, 23};
constexpr QRect kLabelRect{15, 30, 221, 20};
// The choices run to the form's right margin, so that "Microphone and Speakers (VoIP)" is never cut.
constexpr QRect kTelcoRect{15, 60, 225, 18};
constexpr QRect kVoipRect{15, 80, 225, 18};
constexpr QRect kButtonRect{30, 110, 190, 25};
/// Below the label when the choice is hidden.
constexpr int kCompactMargin = 15;
/// The choice's rows below the label.
constexpr int kTelcoOffset = 10;
// Measured from the label's bottom edge like the offset above, whereas the button's offset counts
// from the top of the VoIP choice. At 96 DPI the label ends at 50, so the rows land at 60, 80 and
// 80 + 30 = 110, the same as in the rectangles above.
constexpr int kVoipOffset = 30;
constexpr int kButtonOffset = 30;
/// The join button's inset from the label's edges, and its overhang in the languages with long words. Not scaled.
constexpr int kButtonInset = 15;
constexpr int kWideButtonOverhang = 12;

// Marks a join that came from the dialog. The join routine tests only whether the stored text is
// empty, never what it says.
const QString kJoinPrompt = QStringLiteral("JoinPrompt");

// A missing element gives an empty string, so an absent address reads as "no address yet" and
// keeps a participant's button disabled.
QString elementText(const XMLItem& answer, const char* name)
{
    const int index = answer.getSubItemIndex(name);
    return index < 0 ? QString() : QString::fromUtf8(answer.subItem(index).m_value.c_str());
}

// A missing element gives 0.
int elementNumber(const XMLItem& answer, const char* name)
{
    const int index = answer.getSubItemIndex(name);
    return index < 0 ? 0 : Convert::str2int(answer.subItem(index).m_value);
}

bool languageWantsWideButton()
{
    const QString code = TextTemplates::Instance()->currentLanguage();
    for (const char* wide : {"ru", "uk", "bg", "nl"}) {
        // A substring match, so a code with a region such as "ru_RU" counts as well as plain "ru".
        if (code.contains(QLatin1String(wide)))
            return true;
    }
    return false;
}

// Presenting and viewing are the two states in which a join may be announced; the delayed join
// signal checks this just before it is emitted.
bool sessionRuns()
{
    const auto state = ApplicationState::state();
    return state == ApplicationState::STATE_PRESENTING || state == ApplicationState::STATE_VIEWING;
}

} // namespace

AudioSessionWidget::AudioSessionWidget(IPanelHost& host, IVoiceController& controller, PanelID id, QWidget* parent)
    : IPanelWidget(parent)
    , m_host(host)
    , m_controller(controller)
    , m_panelId(id)
    , m_frTitle(new PanelTitle(this))
    , m_lblSelectAudioConfereceMode(new QLabel(this))
    , m_radioButtonTelco(new QRadioButton(this))
    , m_radioButtonVOIP(new QRadioButton(this))
    , m_btnJoinSession(new QPushButton(this))
{
    setObjectName(QStringLiteral("AudioSessionWidget"));
    m_frTitle->setObjectName(QStringLiteral("m_frTitle"));
    m_frTitle->setFrameShape(QFrame::StyledPanel);
    m_frTitle->setFrameShadow(QFrame::Raised);
    m_lblSelectAudioConfereceMode->setObjectName(QStringLiteral("m_lblSelectAudioConfereceMode"));
    m_radioButtonTelco->setObjectName(QStringLiteral("m_radioButtonTelco"));
    m_radioButtonVOIP->setObjectName(QStringLiteral("m_radioButtonVOIP"));
    m_btnJoinSession->setObjectName(QStringLiteral("m_btnJoinSession"));
    m_btnJoinSession->setDefault(true);
    // Stays disabled until setAudioJoinButtonProperties() finds that there is something to start
    // or join.
    m_btnJoinSession->setEnabled(false);
    m_frTitle->setGeometry(kTitleRect);
    m_lblSelectAudioConfereceMode->setGeometry(kLabelRect);
    m_radioButtonTelco->setGeometry(kTelcoRect);
    m_radioButtonVOIP->setGeometry(kVoipRect);
    m_btnJoinSession->setGeometry(kButtonRect);
    // Starting bounds only: setupObjectsWithScaleFactorDPI() below replaces them with a fixed,
    // scaled size.
    setMinimumSize(kFormWidth, 65);
    setMaximumSize(kFormWidth, 210);
    resize(kFormWidth, kFormHeight);

    // Must come before retranslate(), which places the join button relative to the label and so
    // needs the label's scaled geometry.
    setupObjectsWithScaleFactorDPI();
    retranslate();

    connect(m_btnJoinSession, &QPushButton::clicked, this, &AudioSessionWidget::onBtnJoinMeeting);
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &AudioSessionWidget::onBtnClose);
    connect(m_frTitle, &PanelTitle::btnRollPanel, this, [this] {
        if (const QSharedPointer<Panel> panel = m_host.getPanel(m_panelId))
            panel->onBtnRollPanel();
    });
    // Queued, so that the dialog never runs inside `onBtnJoinMeeting()`, which holds the mutex.
    connect(this, &AudioSessionWidget::openJoinVoiceConferenceDialog, this,
            &AudioSessionWidget::onOpenJoinVoiceConferenceDialog, Qt::QueuedConnection);
    // Runs for the page's whole life; the handler skips the ticks on which no question is needed.
    connect(&m_remoteQueryTimer, &QTimer::timeout, this, &AudioSessionWidget::onTimerAudioSessionRemoteQuery);
    m_remoteQueryTimer.start(kRemoteQueryIntervalMs);
}

AudioSessionWidget::~AudioSessionWidget()
{
    // Ends the dialog's nested event loop if it is still running.
    // onOpenJoinVoiceConferenceDialog() then finds its guarded pointer null and touches no member.
    closeJoinDialog();
}

QString AudioSessionWidget::getBalloonConfigItem() const
{
    return ConfigurationManager::BalloonTooltips::ITEM_SHOW_JOIN_SESSION;
}

QString AudioSessionWidget::getTranslatedText() const
{
    return isJoinMode()
               ? tr("To join a voice conference, please ensure your computer has speakers available.")
               : tr("To start a voice conference, please ensure your computer has both speakers and microphone "
                    "available.");
}

// Also called when the role or the remote state changes, because the balloon's text and the
// button's caption depend on the mode as well as on the language.
void AudioSessionWidget::retranslate()
{
    m_lblSelectAudioConfereceMode->setText(tr("Select conference mode:"));
    m_radioButtonTelco->setText(tr("Telephone"));
    m_radioButtonVOIP->setText(tr("Microphone and Speakers") + tr(" (VoIP)"));
    retranslateBalloon();
    setAudioJoinButtonProperties();
    m_frTitle->setTitle(tr("Voice Conferencing"));
}

void AudioSessionWidget::retranslateBalloon()
{
    setBalloon(new BalloonTooltip(getTranslatedText(), this, m_controller.configuration(), nullptr));
}

// Scales the form and sets it to the compact height. The full height is only stored here;
// updatePanelHeight() chooses between the two when the page is shown.
void AudioSessionWidget::setupObjectsWithScaleFactorDPI()
{
    const double height = tools::DPI::getHScaleFactorDPI();
    setFixedWidth(tools::DPI::scaledWidth(kFormWidth));
    m_frTitle->setGeometry(QRect(kTitleRect.topLeft(), tools::DPI::scaled(kTitleRect.size())));
    for (QWidget* widget : std::initializer_list<QWidget*>{m_btnJoinSession, m_lblSelectAudioConfereceMode,
                                                           m_radioButtonTelco, m_radioButtonVOIP})
        widget->setGeometry(tools::DPI::scaled(widget->geometry()));
    m_fullHeight = tools::DPI::scaledHeight(kFormHeight);
    const QRect label = m_lblSelectAudioConfereceMode->geometry();
    // At 96 DPI this is 30 + 20 + 15 = 65, enough for the button, which moves up to the label's
    // row when the choice is hidden and then ends at 55.
    m_compactHeight = label.y() + label.height() + static_cast<int>(kCompactMargin * height);
    setOriginalHeight(m_compactHeight);
    setCurrentHeight(m_compactHeight);
    setFixedHeight(m_compactHeight);
    setLabelHeight(m_frTitle->height());
}

// Derives the join button's caption, state and horizontal placement from the current role, remote
// state and address. It has to run again after any of these changes, and it also re-enables the
// button after a join attempt.
void AudioSessionWidget::setAudioJoinButtonProperties()
{
    const QRect label = m_lblSelectAudioConfereceMode->geometry();
    QRect button = m_btnJoinSession->geometry();
    if (isJoinMode()) {
        m_btnJoinSession->setText(tr("Join Voice Conference"));
        const bool enable = m_isRemoteStarted && !m_address.isEmpty();
        // Emitted only on the change from disabled to enabled, so repeated calls with unchanged
        // state stay silent. The old state has to be read before setEnabled() below overwrites it.
        if (!m_btnJoinSession->isEnabled() && enable)
            emit updateAudioOptions();
        m_btnJoinSession->setEnabled(enable);
        if (enable) {
            // A participant whose button is enabled has an address, so the network mode is
            // preselected and onBtnJoinMeeting() finds exactly one choice checked.
            m_radioButtonVOIP->setChecked(true);
            m_radioButtonTelco->setChecked(false);
        }
        if (languageWantsWideButton()) {
            // setX() moves the left edge and keeps the right one, which alters the width, so
            // setWidth() must follow it. At 96 DPI the wide button gets x = 15 - 12 = 3 and width
            // 221 + 24 = 245; the normal one gets x = 30 and width 221 - 30 = 191.
            button.setX(label.x() - kWideButtonOverhang);
            button.setWidth(label.width() + 2 * kWideButtonOverhang);
        } else {
            button.setX(label.x() + kButtonInset);
            button.setWidth(label.width() - 2 * kButtonInset);
        }
    } else {
        // In start mode one available way is enough: telephone, VoIP or an address already
        // received.
        m_btnJoinSession->setEnabled(m_controller.isTelcoEnabled() || m_controller.isVoipEnabled() ||
                                     !m_address.isEmpty());
        button.setX(label.x() + kButtonInset);
        button.setWidth(label.width() - 2 * kButtonInset);
        m_btnJoinSession->setText(tr("Start Voice Conference"));
    }
    m_btnJoinSession->setGeometry(button);
}

// The common route for the button, the Enter key, the join dialog and the FAQ dialog. It checks
// the choice, the engine and the devices in that order; the join itself is left to a delayed
// signal, so nothing is joined yet when this returns.
void AudioSessionWidget::onBtnJoinMeeting()
{
    const QMutexLocker lock(&m_mutex);
    closeJoinDialog();
    m_controller.rejectAudioFAQDialog();
    // Equal states mean that both or neither are checked, so there is no clear mode to act on.
    if (m_radioButtonVOIP->isChecked() == m_radioButtonTelco->isChecked()) {
        logWarning("AudioSessionWidget::onBtnJoinMeeting: Neither or both radiobuttons are checked...");
        return;
    }
    // Taken for the telephone, and also for VoIP without an address; the latter fails the inner
    // test and ends in the notice.
    if (!m_radioButtonVOIP->isChecked() || m_address.isEmpty()) {
        // Whoever chose the telephone announces the conference; the dial-in list is all it needs.
        if (m_radioButtonTelco->isChecked() && TelcoList::Instance()->m_hasTelcoList)
            QTimer::singleShot(kEmitDelayMs, this, &AudioSessionWidget::onEmitTelcoSessionInviteSignal);
        else
            m_controller.showNotificator(tr("The selected audio resource\n is currently not available."));
        return;
    }
    // The dialogs reach this point without a click, so the button's state has to be tested here
    // too. Disabling it next blocks a second attempt until the refresh timer has run.
    if (!m_btnJoinSession->isEnabled())
        return;
    m_btnJoinSession->setEnabled(false);

    AUDIOClient* engine = AUDIOClient::Instance();
    // Initialises the engine on demand and then asks it again, so a successful return from the
    // controller alone is not enough to go on.
    if (!engine || (!engine->isInitialised() && !m_controller.initializeAudioClientLib()) || !engine->isInitialised()) {
        m_controller.showNotificator(tr("The audio resource\n is currently not available."));
        QTimer::singleShot(kButtonRefreshDelayMs, this, &AudioSessionWidget::setAudioJoinButtonProperties);
        return;
    }
    const QStringList playback = engine->getDevicePlaybackListDescriptors2("");
    const QStringList capture = engine->getDeviceCaptureListDescriptors2("");
    bool missing = false;
    // The presenter needs both a loudspeaker and a microphone.
    if (m_isAudioMaster) {
        missing = playback.isEmpty() || capture.isEmpty();
        if (missing) {
            m_controller.showNotificator(tr("Audio problem:\n No microphone or speakers detected."));
            // The dialog comes back only if this attempt came from it, which the prompt records.
            // The signal is queued, so the new dialog opens after this method has returned and
            // released the mutex.
            if (m_isRemoteStarted && !m_joinPrompt.isEmpty())
                emit openJoinVoiceConferenceDialog();
        }
    } else {
        // A participant may listen without a microphone.
        missing = playback.isEmpty();
        if (missing) {
            m_controller.showNotificator(tr("Audio problem:\n No speakers detected."));
            if (!m_joinPrompt.isEmpty())
                emit openJoinVoiceConferenceDialog();
        }
    }
    // Cleared after the tests above, so that a later press of the button is not taken for a join
    // from the dialog.
    m_joinPrompt.clear();
    if (!missing)
        QTimer::singleShot(kEmitDelayMs, this, &AudioSessionWidget::onEmitAudioSessionJoinSignal);
    // Runs with or without a missing device, since the button was disabled above and would
    // otherwise stay so.
    QTimer::singleShot(kButtonRefreshDelayMs, this, &AudioSessionWidget::setAudioJoinButtonProperties);
}

// Runs after a delay in which the session may have ended; the end is then announced instead of a
// join. The address and the other credentials are read now, not at the moment of the click.
void AudioSessionWidget::onEmitAudioSessionJoinSignal()
{
    if (sessionRuns())
        emit audioSessionJoin(m_address, m_password, m_port, m_maximum);
    else
        emit audioSessionEnd();
}

void AudioSessionWidget::onEmitTelcoSessionInviteSignal()
{
    emit telcoSessionInvite();
}

// Takes the server's answer to one of the two requests. A reason other than "Success" leaves the
// stored data alone and schedules a repeat.
void AudioSessionWidget::onCommThreadResponse(XMLItem& answer, int code)
{
    const QString reason = elementText(answer, "reason");
    logDebug(
        QStringLiteral("AudioSessionWidget::onCommThreadResponse audioOption= %1, status= %2").arg(code).arg(reason));
    const bool success = reason == QLatin1String("Success");
    if (code == kRequestAudioInitInfo) {
        if (!success) {
            scheduleRetry(m_audioInitInfoRetry, &AudioSessionWidget::onTimerAudioInitInfo);
            return;
        }
        m_address = elementText(answer, "address");
        m_password = elementText(answer, "password");
        m_port = elementNumber(answer, "port");
        m_maximum = elementNumber(answer, "maximum");
        // A success closes the round of repeats, so the next failure starts again with the
        // shortest delay.
        m_audioInitInfoRetry = 0;
        setAudioJoinButtonProperties();
        emit updateActionButtons();
    } else if (code == kRequestTelcoList) {
        if (!success) {
            scheduleRetry(m_telcoListRetry, &AudioSessionWidget::onTimerTelcoList);
            return;
        }
        TelcoList::Instance()->extractInfoFromXML(answer);
        m_telcoListRetry = 0;
        setAudioJoinButtonProperties();
        emit updateActionButtons();
    }
}

// A failed transfer is handled like a refused answer, with the same counters and delays.
void AudioSessionWidget::onCommThreadError(int /*error*/, int code)
{
    logDebug(QStringLiteral("AudioSessionWidget::onCommThreadError audioOption= %1").arg(code));
    if (code == kRequestTelcoList)
        scheduleRetry(m_telcoListRetry, &AudioSessionWidget::onTimerTelcoList);
    else if (code == kRequestAudioInitInfo)
        scheduleRetry(m_audioInitInfoRetry, &AudioSessionWidget::onTimerAudioInitInfo);
}

// The wait grows linearly with the repeats already made: the base delay at counter 0, the base
// plus two steps at counter 2. The counter is passed by value; the handler reads the member again
// when the timer fires.
void AudioSessionWidget::scheduleRetry(int counter, void (AudioSessionWidget::*retry)())
{
    QTimer::singleShot(counter * kRetryStepMs + kRetryBaseDelayMs, this, retry);
}

// Sends the next repeat and counts it. Once kMaxRetry repeats have been sent, the next call sends
// nothing and sets the counter to 0, which ends the round and lets a later failure begin a new
// one.
void AudioSessionWidget::onTimerAudioInitInfo()
{
    if (m_audioInitInfoRetry < kMaxRetry)
        emit getAudioInitInfo(++m_audioInitInfoRetry);
    else
        m_audioInitInfoRetry = 0;
}

void AudioSessionWidget::onTimerTelcoList()
{
    if (m_telcoListRetry < kMaxRetry)
        emit getTelcoList(++m_telcoListRetry);
    else
        m_telcoListRetry = 0;
}

// Forgets the credentials, so that the page no longer counts as having an address.
void AudioSessionWidget::onResetAudioCredentials()
{
    m_address.clear();
    m_password.clear();
    m_port = 0;
    m_maximum = 0;
    // Stops a round under way: with the counter at its maximum, the waiting timer resets it to 0
    // instead of asking again.
    if (m_audioInitInfoRetry >= 1 && m_audioInitInfoRetry < kMaxRetry)
        m_audioInitInfoRetry = kMaxRetry;
}

void AudioSessionWidget::onResetTelcoLists()
{
    TelcoList::Instance()->clearTelcoLists();
}

void AudioSessionWidget::onaudioSessionMaster(bool master)
{
    m_isAudioMaster = master;
    retranslate();
    setAudioJoinButtonProperties();
}

// Takes the report that the remote conference runs or has stopped. The button is updated first,
// then the dialog is offered or withdrawn.
void AudioSessionWidget::onAudioSessionRemoteStarted(bool started)
{
    m_isRemoteStarted = started;
    retranslate();
    setAudioJoinButtonProperties();
    if (started) {
        m_wasRemoteStarted = true;
        // Repeated reports of a running conference are harmless, because the dialog is offered
        // once per conference.
        onJoinAudioSessionModalWindow(true);
    } else if (m_wasRemoteStarted) {
        // Only a stop that follows a start gets here. Clearing the offer flag lets the next
        // conference bring up the dialog again.
        m_wasRemoteStarted = false;
        m_joinDialogOffered = false;
        closeJoinDialog();
    }
}

// Offers the dialog to a participant once per conference. While the address is still missing the
// offer flag stays unset, so a later call can make the offer.
void AudioSessionWidget::onJoinAudioSessionModalWindow(bool show)
{
    logDebug(QStringLiteral("AudioSessionWidget::onJoinAudioSessionModalWindow : %1 / %2 / %3 / %4 / %5  ")
                 .arg(show)
                 .arg(m_isAudioMaster)
                 .arg(m_isRemoteStarted)
                 .arg(m_joinDialogOffered)
                 .arg(m_address.isEmpty() ? 1 : 0));
    if (show && !m_isAudioMaster && m_isRemoteStarted && !m_joinDialogOffered && !m_address.isEmpty() &&
        !ApplicationState::isIdle()) {
        // Set before the signal, which is queued: a second call before the dialog opens must not
        // queue another one.
        m_joinDialogOffered = true;
        emit openJoinVoiceConferenceDialog();
    }
}

// Runs the dialog in a nested event loop, during which other slots of this page can run, replace
// or close the dialog, or see the conference stop. State is therefore checked again after exec().
void AudioSessionWidget::onOpenJoinVoiceConferenceDialog()
{
    closeJoinDialog();
    // A local reference: a stop report may drop the member while the dialog still runs.
    const QSharedPointer<JoinVoiceConferenceDialog> dialog =
        QSharedPointer<JoinVoiceConferenceDialog>::create(m_controller, nullptr);
    m_joinDialog = dialog;
    const QPointer<AudioSessionWidget> self(this);
    const int result = dialog->exec();
    // The page may be gone when the nested event loop returns, at the program's end.
    if (!self)
        return;
    // The conference may have stopped while the dialog was open; an acceptance then has no effect.
    if (result == QDialog::Accepted && m_isRemoteStarted) {
        // Set before the join routine, which reopens the dialog for a prompted join that finds a
        // needed device missing.
        m_joinPrompt = kJoinPrompt;
        m_radioButtonVOIP->setChecked(true);
        m_radioButtonTelco->setChecked(false);
        onBtnJoinMeeting();
    }
    // A newer dialog may have taken the member's place meanwhile; it must not be dropped here.
    if (m_joinDialog == dialog)
        m_joinDialog.reset();
}

// The member is emptied before done() is called, so code that runs as the dialog closes already
// sees no dialog, while the local reference keeps it alive. Without a dialog this does nothing.
void AudioSessionWidget::closeJoinDialog()
{
    if (const QSharedPointer<JoinVoiceConferenceDialog> dialog = std::exchange(m_joinDialog, {}))
        dialog->done(QDialog::Rejected);
}

// Asks whether a conference has started, for a participant in a session that is not idle. The
// questions stop once a start is reported and resume after a stop.
void AudioSessionWidget::onTimerAudioSessionRemoteQuery()
{
    if (!m_isAudioMaster && !m_isRemoteStarted && !ApplicationState::isIdle())
        emit audioSessionRemoteQuery();
}

void AudioSessionWidget::onSoundDeviceListChanged()
{
    if (m_joinDialog)
        m_joinDialog->soundDeviceListChanged();
}

// The join routine rejects the FAQ dialog itself and tests the button's state, so neither is
// needed here.
void AudioSessionWidget::onJoinAudioSessionFromFAQDialog()
{
    onBtnJoinMeeting();
}

void AudioSessionWidget::onBtnClose()
{
    m_host.hidePanel(m_panelId);
}

void AudioSessionWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Like the button, which cannot be pressed while it is disabled.
        if (m_btnJoinSession->isEnabled())
            onBtnJoinMeeting();
        // Enter is consumed even when the button is disabled, and so does not reach the base
        // class.
        return;
    }
    IPanelWidget::keyPressEvent(event);
}

void AudioSessionWidget::showEvent(QShowEvent* event)
{
    IPanelWidget::showEvent(event);
    updatePanelHeight();
}

void AudioSessionWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    IPanelWidget::changeEvent(event);
}

// Checks the radio button that fits the offered modes, then shows or hides the choice and places
// the rows. Returns true when the choice is hidden, which updatePanelHeight() turns into the
// compact height.
bool AudioSessionWidget::updatePanelElements()
{
    const bool telco = m_controller.isTelcoEnabled();
    const bool voip = m_controller.isVoipEnabled();
    bool hidden = false;
    if (telco && voip) {
        // A choice already made is kept; the telephone is only the initial default.
        if (!m_radioButtonTelco->isChecked() && !m_radioButtonVOIP->isChecked())
            m_radioButtonTelco->setChecked(true);
        hidden = isJoinMode();
    } else if (telco) {
        m_radioButtonTelco->setChecked(true);
        // With one mode there is nothing to choose, but its hidden radio button must still be
        // checked, because onBtnJoinMeeting() reads the mode from it. An address alone counts as
        // VoIP.
        hidden = true;
    } else if (voip || !m_address.isEmpty()) {
        m_radioButtonVOIP->setChecked(true);
        hidden = true;
    }

    const QRect label = m_lblSelectAudioConfereceMode->geometry();
    const double height = tools::DPI::getHScaleFactorDPI();
    m_lblSelectAudioConfereceMode->setVisible(!hidden);
    m_radioButtonTelco->setVisible(!hidden);
    m_radioButtonVOIP->setVisible(!hidden);
    if (hidden) {
        // Only the vertical position changes; the button's horizontal placement belongs to
        // setAudioJoinButtonProperties().
        for (QWidget* widget : std::initializer_list<QWidget*>{m_radioButtonTelco, m_radioButtonVOIP, m_btnJoinSession})
            widget->move(widget->x(), label.y());
    } else {
        const int below = label.y() + label.height();
        m_radioButtonTelco->move(m_radioButtonTelco->x(), below + static_cast<int>(kTelcoOffset * height));
        m_radioButtonVOIP->move(m_radioButtonVOIP->x(), below + static_cast<int>(kVoipOffset * height));
        m_btnJoinSession->move(m_btnJoinSession->x(),
                               m_radioButtonVOIP->y() + static_cast<int>(kButtonOffset * height));
    }
    return hidden;
}

void AudioSessionWidget::updatePanelHeight()
{
    const int oldHeight = getOriginalHeight();
    // The elements are updated before the comparison, so the rows are laid out afresh even when
    // the height stays the same.
    const int newHeight = updatePanelElements() ? m_compactHeight : m_fullHeight;
    if (newHeight == oldHeight)
        return;
    setOriginalHeight(newHeight);
    setCurrentHeight(newHeight);
    setFixedHeight(newHeight);
    // The host gets both heights and is told only while the page is visible; showEvent() runs this
    // method again when a hidden page appears.
    if (isVisible())
        m_host.onPanelHeightChanged(m_panelId, oldHeight, newHeight);
}
