/*
 * Keeps the state of the voice-conferencing panel and passes signals between its pages and whoever
 * listens to the panel. m_widgetState selects the page that getWidget() returns and createWidget()
 * builds on demand, so pages come into being one at a time and some may not exist when a signal
 * arrives. Because such a signal finds no receiver, the master, voice and telephone flags are
 * stored here and sent again once the join page is connected. setWidgetState() is the one place
 * that changes the page, and it updates the session flags along the way.
 */
#include "audio/ui/AudioSessionPanel.h"

#include "audio/ui/AudioSessionToolsWidget.h"
#include "audio/ui/AudioSessionWidget.h"
#include "audio/ui/IVoiceController.h"
#include "audio/ui/TelcoSessionToolsWidget.h"
#include "ui/shell/ApplicationState.h"

AudioSessionPanel::AudioSessionPanel(IPanelHost& host, IVoiceController& controller, QObject* parent)
    : Panel(host, parent)
    , m_controller(controller)
{
    initializeToolbarButton();
}

AudioSessionPanel::~AudioSessionPanel() = default;

// The order of the tests matters: the idle state and an enabled audio service hide the panel even
// while a conference is running. For example, a master without voice over IP and telephone sees
// the panel only once the join page holds a non-empty address.
bool AudioSessionPanel::canShowInMainWindow() const
{
    if (ApplicationState::isIdle())
        return false;
    if (m_controller.isAudioServiceEnabled())
        return false;
    // A running conference shows the panel to every participant; the master flag counts only
    // before one has started.
    if (m_isAudioSessionStarted || m_isTelcoSessionStarted)
        return true;
    // The join page is built on demand, so the pointer is tested before its address is read.
    // Without a page there is no access data.
    const bool accessData = !m_audioSessionWidget.isNull() && !m_audioSessionWidget->address().isEmpty();
    return m_isAudioMaster && (m_controller.isVoipEnabled() || m_controller.isTelcoEnabled() || accessData);
}

QString AudioSessionPanel::getToolbarTooltip() const
{
    return tr("Voice Conferencing");
}

// The pages are held in QPointers, so a page that was destroyed elsewhere reads as null here and
// createWidget() builds a new one.
IPanelWidget* AudioSessionPanel::getWidget()
{
    switch (m_widgetState) {
    case MODE_CHOICE:
        return m_audioSessionWidget;
    case VOIP_TOOLS:
        return m_audioSessionToolsWidget;
    case TELCO_TOOLS:
        return m_telcoSessionToolsWidget;
    }
    return nullptr;
}

AudioSessionWidget* AudioSessionPanel::getAudioSessionWidget()
{
    return m_audioSessionWidget;
}

IPanelWidget* AudioSessionPanel::createWidget(QWidget* parent)
{
    // An existing page keeps the parent it has, and `parent` is ignored. Returning early also
    // keeps the connections single: a second run of a create method would build a second page
    // beside the first.
    if (IPanelWidget* existing = getWidget())
        return existing;
    switch (m_widgetState) {
    case MODE_CHOICE:
        return createModeChoicePage(parent);
    case VOIP_TOOLS:
        return createVoipPage(parent);
    case TELCO_TOOLS:
        return createTelcoPage(parent);
    }
    return nullptr;
}

// The role goes into the constructor for the first display; a later change of role reaches the
// page through telcoWidgetUpdate.
IPanelWidget* AudioSessionPanel::createTelcoPage(QWidget* parent)
{
    auto* page = new TelcoSessionToolsWidget(host(), m_controller, getID(), m_isTelcoInitiator, parent);
    m_telcoSessionToolsWidget = page;
    connect(page, &TelcoSessionToolsWidget::telcoSessionEnd, this, &AudioSessionPanel::onTelcoSessionEnd);
    connect(this, &AudioSessionPanel::telcoWidgetUpdate, page, &TelcoSessionToolsWidget::onUpdateTelcoWidgetDisplay);
    return page;
}

IPanelWidget* AudioSessionPanel::createVoipPage(QWidget* parent)
{
    using Page = AudioSessionToolsWidget;
    auto* page = new Page(host(), m_controller, getID(), parent);
    m_audioSessionToolsWidget = page;
    // From here to audioMicrofoneNone the page reports to the panel; the connections after that
    // carry commands and news from the panel to the page.
    connect(page, &Page::audioSessionEnd, this, &AudioSessionPanel::onAudioSessionEnd);
    connect(page, &Page::audioSessionLeave, this, &AudioSessionPanel::onAudioSessionLeave);
    connect(page, &Page::audioForceExitForAll, this, &AudioSessionPanel::onAudioForceExitForAll);
    // Mind the near-identical names: audioMicrofoneMuted reports what has happened, while
    // audioMicrofoneMute, connected below, asks the page to do it. Swapping them would compile,
    // since neither takes arguments.
    connect(page, &Page::audioMicrofoneUnmuted, this, &AudioSessionPanel::onAudioMicrofoneUnmuted);
    connect(page, &Page::audioMicrofoneMuted, this, &AudioSessionPanel::onAudioMicrofoneMuted);
    connect(page, &Page::audioMicrofoneBanned, this, &AudioSessionPanel::onAudioMicrofoneBanned);
    connect(page, &Page::audioMicrofoneSpeaking, this, &AudioSessionPanel::onAudioMicrofoneSpeaking);
    connect(page, &Page::audioMicrofoneNone, this, &AudioSessionPanel::onAudioMicrofoneNone);
    connect(this, &AudioSessionPanel::updateAudioWidgetData, page, &Page::onUpdateAudioWidgetData);
    connect(this, &AudioSessionPanel::updateAudioChannelData, page, &Page::onUpdateAudioChannelData);
    connect(this, &AudioSessionPanel::audioMicrofoneMute, page, &Page::onAudioMicrofoneMute);
    connect(this, &AudioSessionPanel::audioMicrofoneUnmute, page, &Page::onAudioMicrofoneUnmute);
    connect(this, &AudioSessionPanel::audioMicrofoneBan, page, &Page::onAudioMicrofoneBan);
    connect(this, &AudioSessionPanel::audioParticipantUpdate, page, &Page::onAudioParticipantUpdate);
    connect(this, &AudioSessionPanel::soundDeviceListChanged, page, &Page::onSoundDeviceListChanged);
    return page;
}

// Connects the page first and only then sends the stored flags, because flags that changed before
// the page existed had nobody to receive them.
IPanelWidget* AudioSessionPanel::createModeChoicePage(QWidget* parent)
{
    using Page = AudioSessionWidget;
    auto* page = new Page(host(), m_controller, getID(), parent);
    m_audioSessionWidget = page;
    connect(page, &Page::audioSessionJoin, this, &AudioSessionPanel::onAudioSessionJoin);
    connect(page, &Page::audioSessionEnd, this, &AudioSessionPanel::onAudioSessionEnd);
    connect(page, &Page::telcoSessionInvite, this, &AudioSessionPanel::onTelcoSessionInvite);
    connect(page, &Page::audioSessionRemoteQuery, this, &AudioSessionPanel::onAudioSessionRemoteQuery);
    connect(page, &Page::getAudioInitInfo, this, &AudioSessionPanel::onGetAudioInitInfo);
    connect(page, &Page::getTelcoList, this, &AudioSessionPanel::onGetTelcoList);
    connect(page, &Page::updateAudioOptions, this, &AudioSessionPanel::onUpdateAudioOptions);
    connect(this, &AudioSessionPanel::audioSessionMaster, page, &Page::onaudioSessionMaster);
    connect(this, &AudioSessionPanel::audioSessionRemoteStarted, page, &Page::onAudioSessionRemoteStarted);
    connect(this, &AudioSessionPanel::joinAudioSessionModalWindow, page, &Page::onJoinAudioSessionModalWindow);
    connect(this, &AudioSessionPanel::joinAudioSessionFromFAQDialog, page, &Page::onJoinAudioSessionFromFAQDialog);
    connect(this, &AudioSessionPanel::resetAudioCredentials, page, &Page::onResetAudioCredentials);
    connect(this, &AudioSessionPanel::soundDeviceListChangedForJoinDialog, page, &Page::onSoundDeviceListChanged);
    connect(this, &AudioSessionPanel::resetTelcoLists, page, &Page::onResetTelcoLists);
    // The tool bar asks `canShowInMainWindow()` again once the access data or the dial-in list changed it.
    connect(page, &Page::updateActionButtons, this, &AudioSessionPanel::updateActionButtons, Qt::QueuedConnection);
    // A dial-in list that arrives after the telephone page opened (its notice can beat the web service's answer)
    // fills the page then.
    connect(page, &Page::updateActionButtons, this, [this] {
        if (m_telcoSessionToolsWidget && m_isTelcoSessionStarted)
            emit telcoWidgetUpdate(m_isTelcoInitiator);
    });

    // These are the panel's ordinary signals, so other receivers connected to them hear the
    // repeated values too and must accept a value they already know.
    emit audioSessionMaster(m_isAudioMaster);
    emit audioSessionRemoteStarted(m_isAudioSessionStarted);
    // A telephone conference that was already running takes over the panel at once. The join page
    // is still the one returned, although m_widgetState is TELCO_TOOLS by then.
    if (m_isTelcoSessionStarted) {
        setWidgetState(TELCO_TOOLS, true);
        emit telcoWidgetUpdate(m_isTelcoInitiator);
    }
    emit updateAudioOptions();
    return page;
}

void AudioSessionPanel::setWidgetState(AudioSessionWidgetState state, bool show)
{
    // Taken out before the state changes, or a later hide would remove the new page instead of the old one.
    if (isPanelVisible())
        hidePanel();
    // Must be set before showPanel(), since getWidget() and createWidget() choose the page by it.
    m_widgetState = state;
    if (show)
        showPanel();
    // The microphone signals below are the same ones that the tools page's reports lead to, so
    // listeners need not know whether a page or a page switch caused them.
    switch (state) {
    case TELCO_TOOLS:
        emit audioMicrofoneNone();
        m_isTelcoSessionStarted = true;
        break;
    case VOIP_TOOLS:
        emit audioMicrofoneUnmuted();
        m_isAudioSessionStarted = true;
        emit audioSessionRemoteStarted(true);
        emit updateAudioOptions();
        break;
    // Only the telephone flag is cleared. m_isAudioSessionStarted stays as it is, so a voice
    // conference that goes on after the local user returned to this page still lets
    // canShowInMainWindow() return true; onAudioSessionRemoteStarted(false) clears it.
    case MODE_CHOICE:
        emit audioMicrofoneNone();
        m_isTelcoSessionStarted = false;
        break;
    }
}

void AudioSessionPanel::resetTelcoCredentials()
{
    m_isTelcoInitiator = false;
    emit resetTelcoLists();
}

void AudioSessionPanel::onUpdateAudioWidgetData()
{
    emit updateAudioWidgetData();
}

void AudioSessionPanel::onUpdateAudioChannelData()
{
    emit updateAudioChannelData();
}

// A request, not a result. The tools page answers through onAudioMicrofoneMuted() once the engine
// has accepted the change; without a tools page no answer comes.
void AudioSessionPanel::onAudioMicrofoneMute()
{
    emit audioMicrofoneMute();
}

void AudioSessionPanel::onAudioMicrofoneUnmute()
{
    emit audioMicrofoneUnmute();
}

void AudioSessionPanel::onAudioMicrofoneBan()
{
    emit audioMicrofoneBan();
}

void AudioSessionPanel::onaudioSessionMaster(bool master)
{
    // Stored before the signal goes out, so that a directly connected receiver asking
    // isAudioMaster() gets the new value, and so that a join page created later can be told.
    m_isAudioMaster = master;
    emit audioSessionMaster(master);
}

// Unlike its telephone counterpart, this does not switch the page: another participant's voice
// conference can be running while the local user is still on the join page.
void AudioSessionPanel::onAudioSessionRemoteStarted(bool started)
{
    m_isAudioSessionStarted = started;
    emit audioSessionRemoteStarted(started);
}

void AudioSessionPanel::onTelcoSessionRemoteStarted(bool started)
{
    m_isTelcoSessionStarted = started;
    // The end clears the flag and leaves the page in place; going back to the mode choice takes a
    // separate setWidgetState() call.
    if (!started)
        return;
    // The page is switched before the role is sent, so that a telephone page created while the
    // panel is shown can still receive it.
    setWidgetState(TELCO_TOOLS, true);
    emit telcoWidgetUpdate(m_isTelcoInitiator);
}

void AudioSessionPanel::onJoinAudioSessionModalWindow(bool show)
{
    emit joinAudioSessionModalWindow(show);
}

void AudioSessionPanel::onJoinAudioSessionFromFAQDialog()
{
    emit joinAudioSessionFromFAQDialog();
}

void AudioSessionPanel::onUpdateAudioOptions()
{
    emit updateAudioOptions();
}

void AudioSessionPanel::onResetAudioCredentials()
{
    emit resetAudioCredentials();
}

// Writes the same flag as onaudioSessionMaster(), so the later call wins, but tells the tools page
// instead of the join page.
void AudioSessionPanel::onAudioParticipantUpdate(bool presenter)
{
    m_isAudioMaster = presenter;
    emit audioParticipantUpdate(presenter);
}

void AudioSessionPanel::onSoundDeviceListChanged()
{
    emit soundDeviceListChangedForJoinDialog();
    // A tools page that is not current misses this signal, yet it rebuilds its device menus
    // whenever one of its device buttons is pressed.
    if (m_widgetState == VOIP_TOOLS)
        emit soundDeviceListChanged();
}

void AudioSessionPanel::onAudioSessionJoin(const QString& address, const QString& password, int port, int maximum)
{
    emit audioSessionJoin(address, password, port, maximum);
}

// Both the join page and the tools page lead here. No flag changes, because ending is only
// requested at this point.
void AudioSessionPanel::onAudioSessionEnd()
{
    emit audioSessionEnd();
}

void AudioSessionPanel::onAudioSessionLeave()
{
    emit audioSessionLeave();
}

void AudioSessionPanel::onAudioForceExitForAll()
{
    emit audioForceExitForAll();
}

void AudioSessionPanel::onTelcoSessionInvite()
{
    // Marked before the signal, so that a receiver reading the role during the invitation already
    // finds the initiator.
    m_isTelcoInitiator = true;
    emit telcoSessionInvite();
}

// Gives up the role but leaves m_isTelcoSessionStarted set; onTelcoSessionRemoteStarted(false) or
// the return to MODE_CHOICE clears that.
void AudioSessionPanel::onTelcoSessionEnd()
{
    m_isTelcoInitiator = false;
    emit telcoSessionEnd();
}

void AudioSessionPanel::onAudioSessionRemoteQuery()
{
    emit audioSessionRemoteQuery();
}

void AudioSessionPanel::onGetAudioInitInfo(int retry)
{
    emit getAudioInitInfo(retry);
}

void AudioSessionPanel::onGetTelcoList(int retry)
{
    emit getTelcoList(retry);
}

void AudioSessionPanel::onAudioMicrofoneUnmuted()
{
    emit audioMicrofoneUnmuted();
}

void AudioSessionPanel::onAudioMicrofoneMuted()
{
    emit audioMicrofoneMuted();
}

void AudioSessionPanel::onAudioMicrofoneBanned()
{
    emit audioMicrofoneBanned();
}

void AudioSessionPanel::onAudioMicrofoneSpeaking()
{
    emit audioMicrofoneSpeaking();
}

void AudioSessionPanel::onAudioMicrofoneNone()
{
    emit audioMicrofoneNone();
}
