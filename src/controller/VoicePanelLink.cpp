/*
 * Wires the voice panel to the controller in both directions and answers each side's questions by
 * forwarding them. Until attach() has been given a panel, and again once that panel is destroyed,
 * panel queries give a neutral answer and panel commands do nothing. The feature and session
 * queries go to the controller instead and need no panel. No conference state is kept here: page
 * and flags are read from the panel at the moment of the call.
 */
#include "controller/VoicePanelLink.h"

#include "audio/ui/AudioFAQDialog.h"
#include "audio/ui/AudioSessionPanel.h"
#include "audio/ui/AudioSessionWidget.h"
#include "base/Log.h"
#include "controller/Orv.h"
#include "controller/TelephoneService.h"
#include "controller/VoiceService.h"
#include "session/communicator/SessionCommunicator.h"
#include "settings/ConfigurationManager.h"
#include "settings/SessionSettings.h"
#include "settings/UserFeatures.h"

namespace controller {

VoicePanelLink::VoicePanelLink(Orv& orv)
    : m_orv(orv)
{
}

VoicePanelLink::~VoicePanelLink()
{
    // The registration is withdrawn only while it still points here, so a link that was never
    // attached, or that another has replaced, does not take away somebody else's panel.
    if (m_orv.voicePanel() == this)
        m_orv.setVoicePanel(nullptr);
}

void VoicePanelLink::attach(AudioSessionPanel& panel)
{
    // Connecting the same panel a second time would deliver its signals twice, so a repeated
    // attach ends here.
    if (m_panel == &panel)
        return;
    m_panel = &panel;
    connectPanel(panel);
    // Registered after the panel is stored and connected: a service that finds this object through
    // voicePanel() can use it at once.
    m_orv.setVoicePanel(this);
    // The factory runs each time help is needed, so the web address is read then and not at attach
    // time. The dialog is made without a parent; runHelpDialog() of the voice service releases it.
    m_orv.voice().setHelpDialogFactory(
        [this]() -> QDialog* { return new AudioFAQDialog(m_orv.configuration().getWebSiteAddress()); });
}

AudioSessionWidget* VoicePanelLink::joinPage() const
{
    return m_panel ? m_panel->getAudioSessionWidget() : nullptr;
}

void VoicePanelLink::connectPanel(AudioSessionPanel& panel)
{
    // The lambdas below capture these pointers by value, so they stay usable after this function
    // has returned.
    Orv* orv = &m_orv;
    VoiceService* voice = &m_orv.voice();
    TelephoneService* telephone = &m_orv.telephone();

    // The local microphone's state, on to the participant list.
    QObject::connect(&panel, &AudioSessionPanel::audioMicrofoneUnmuted, orv, &Orv::audioMicrofoneUnmuted);
    QObject::connect(&panel, &AudioSessionPanel::audioMicrofoneMuted, orv, &Orv::audioMicrofoneMuted);
    QObject::connect(&panel, &AudioSessionPanel::audioMicrofoneBanned, orv, &Orv::audioMicrofoneBanned);
    QObject::connect(&panel, &AudioSessionPanel::audioMicrofoneSpeaking, orv, &Orv::audioMicrofoneSpeaking);
    QObject::connect(&panel, &AudioSessionPanel::audioMicrofoneNone, orv, &Orv::audioMicrofoneNone);
    QObject::connect(&panel, &AudioSessionPanel::updateAudioOptions, orv, &Orv::updateAudioOptions);
    QObject::connect(&panel, &AudioSessionPanel::audioForceExitForAll, orv, [orv] {
        logDebug("Orv::onAudioForceExitForAll");
        emit orv->audioForceExitForAll();
    });

    // What the pages ask of the controller.
    QObject::connect(&panel, &AudioSessionPanel::audioSessionJoin, voice, &VoiceService::onAudioSessionJoin);
    QObject::connect(&panel, &AudioSessionPanel::audioSessionEnd, voice, &VoiceService::onAudioSessionEnd);
    QObject::connect(&panel, &AudioSessionPanel::audioSessionLeave, voice, &VoiceService::onAudioSessionLeave);
    QObject::connect(&panel, &AudioSessionPanel::audioSessionRemoteQuery, voice,
                     &VoiceService::onAudioSessionRemoteQuery);
    QObject::connect(&panel, &AudioSessionPanel::getAudioInitInfo, voice, &VoiceService::onGetAudioInitInfo);
    // The voice service is the context object of the three telephone connections: Qt drops them
    // when it is destroyed. The captured telephone pointer is not watched, so the telephone
    // service must live as long as these connections.
    QObject::connect(&panel, &AudioSessionPanel::telcoSessionInvite, voice,
                     [telephone] { telephone->onTelcoSessionInvite(); });
    QObject::connect(&panel, &AudioSessionPanel::telcoSessionEnd, voice,
                     [telephone] { telephone->onTelcoSessionEnd(); });
    QObject::connect(&panel, &AudioSessionPanel::getTelcoList, voice,
                     [telephone](int retry) { telephone->onGetTelcoList(retry); });

    // The controller's voice signals, on to the pages.
    QObject::connect(orv, &Orv::updateAudioWidgetData, &panel, &AudioSessionPanel::onUpdateAudioWidgetData);
    QObject::connect(orv, &Orv::updateAudioChannelData, &panel, &AudioSessionPanel::onUpdateAudioChannelData);
    QObject::connect(orv, &Orv::audioSessionRemoteStarted, &panel, &AudioSessionPanel::onAudioSessionRemoteStarted);
    QObject::connect(orv, &Orv::joinAudioSessionModalWindow, &panel, &AudioSessionPanel::onJoinAudioSessionModalWindow);
    QObject::connect(orv, &Orv::joinAudioSessionFromFAQDialog, &panel,
                     &AudioSessionPanel::onJoinAudioSessionFromFAQDialog);
    QObject::connect(orv, &Orv::audioMicrofoneMute, &panel, &AudioSessionPanel::onAudioMicrofoneMute);
    QObject::connect(orv, &Orv::audioMicrofoneUnmute, &panel, &AudioSessionPanel::onAudioMicrofoneUnmute);
    QObject::connect(orv, &Orv::audioMicrofoneBan, &panel, &AudioSessionPanel::onAudioMicrofoneBan);
    QObject::connect(orv, &Orv::audioParticipantUpdate, &panel, &AudioSessionPanel::onAudioParticipantUpdate);
    QObject::connect(orv, &Orv::soundDeviceListChanged, &panel, &AudioSessionPanel::onSoundDeviceListChanged);
    QObject::connect(orv, &Orv::audioSessionMaster, &panel, &AudioSessionPanel::onaudioSessionMaster);
    QObject::connect(orv, &Orv::resetAudioCredentials, &panel, &AudioSessionPanel::onResetAudioCredentials);
    QObject::connect(orv, &Orv::telcoSessionRemoteStarted, &panel, &AudioSessionPanel::onTelcoSessionRemoteStarted);
}

// IVoiceController.

ConfigurationManager& VoicePanelLink::configuration()
{
    return m_orv.configuration();
}

void VoicePanelLink::showNotificator(const QString& text)
{
    m_orv.notify(text);
}

bool VoicePanelLink::initializeAudioClientLib()
{
    return m_orv.voice().initializeAudioClientLib();
}

void VoicePanelLink::rejectAudioFAQDialog()
{
    m_orv.voice().rejectAudioFAQDialog();
}

bool VoicePanelLink::isPresenter() const
{
    return Orv::isPresenter();
}

QString VoicePanelLink::currentSessionKey() const
{
    return m_orv.sessionCommunicator().getSessionKey();
}

bool VoicePanelLink::isVoipEnabled() const
{
    return m_orv.sessionCommunicator().getSessionSettings().getUserFeatures()->isVoipEnabled();
}

bool VoicePanelLink::isTelcoEnabled() const
{
    return m_orv.sessionCommunicator().getSessionSettings().getUserFeatures()->isTelcoEnabled();
}

bool VoicePanelLink::isAudioServiceEnabled() const
{
    return m_orv.sessionCommunicator().getSessionSettings().getUserFeatures()->isAudioServiceEnabled();
}

// IVoicePanel.

IVoicePanel::Page VoicePanelLink::page() const
{
    // Page and the panel's widget state are converted by number, so both enumerations must keep
    // the same order. Without a panel the answer is ModeChoice, which makes a test for VoipTools
    // fail.
    return m_panel ? Page(m_panel->widgetState()) : ModeChoice;
}

void VoicePanelLink::setPage(Page page, bool show)
{
    // A page set while there is no panel is dropped, not remembered for a panel attached later.
    if (m_panel)
        m_panel->setWidgetState(AudioSessionPanel::AudioSessionWidgetState(page), show);
}

bool VoicePanelLink::isAudioSessionStarted() const
{
    // The QPointer turns null when the panel is destroyed, so a conference of a vanished panel
    // reads as not started.
    return m_panel && m_panel->isAudioSessionStarted();
}

bool VoicePanelLink::isTelcoSessionStarted() const
{
    return m_panel && m_panel->isTelcoSessionStarted();
}

bool VoicePanelLink::isTelcoInitiator() const
{
    // Read straight from the panel's own field; the link holds no copy that could fall behind it.
    return m_panel && m_panel->m_isTelcoInitiator;
}

void VoicePanelLink::resetTelcoCredentials()
{
    if (m_panel)
        m_panel->resetTelcoCredentials();
}

bool VoicePanelLink::isShown() const
{
    return m_panel && m_panel->isPanelVisible();
}

void VoicePanelLink::show()
{
    if (m_panel)
        m_panel->showPanel();
}

} // namespace controller
