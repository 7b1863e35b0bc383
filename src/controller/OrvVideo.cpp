// The controller's side of the link to the video application.

#include "base/Log.h"
#include "controller/LanguageService.h"
#include "controller/Orv.h"
#include "video/ApplicationVideo.h"

// Connects the controller to the video link before starting it, so that a signal emitted during
// the start is not missed. The connections stay when the start fails. It is to be called once:
// another call would connect everything again and send each change twice.
bool Orv::initializeVideoClientLib()
{
    const QSharedPointer<video::ApplicationVideo> client = video::ApplicationVideo::Instance();
    if (!client) {
        logError("Orv::initializeVideoClientLib: no video client");
        return false;
    }
    video::ApplicationVideo* receiver = client.get();
    // The receiver is the context object, so the connection ends with it, and the raw pointer in
    // the lambda keeps no share of the ownership.
    connect(this, &Orv::participantColorChanged, receiver,
            [receiver](int participant, const QColor&) { receiver->sendVideoParticipantColor(participant); });
    connect(this, &Orv::participantRenamed, receiver,
            [receiver](int participant, const QString&) { receiver->sendVideoParticipantName(participant); });
    connect(this, &Orv::languageChanged, receiver, [receiver](const QString&) { receiver->sendGUILanguage(); });
    // A video application that comes later is still accepted, so its buttons must be able to show.
    connect(receiver, &video::ApplicationVideo::updateActionButtons, this, &Orv::updateActionButtons,
            Qt::QueuedConnection);
    const bool started = client->initializeVideoBridge();
    if (started)
        logInfo("Orv::initializeVideoClientLib: Successfully initialized the video bridge!");
    else
        logError("Orv::initializeVideoClientLib: the video application could not be started");
    return started;
}

void Orv::onSessionPrepareVideo()
{
    if (isIdle())
        return;
    // Both service buttons are reported as unchecked before the video session is prepared.
    checkServiceToolbarButtons(false, false);
    video::ApplicationVideo::Instance()->prepareVideoSession();
}

void Orv::checkServiceToolbarButtons(bool audio, bool video)
{
    logDebug("checkServiceToolbarButtons");
    emit serviceButtonsChecked(audio, video);
}

void Orv::checkServiceToolbarAudioButton(bool enable, bool toggled)
{
    logDebug("checkServiceToolbarButtons");
    emit serviceAudioButtonChanged(enable, toggled);
    emit updateActionButtons();
}

// Dropped while the local user presents; in any other role the height is passed on.
void Orv::onresizeViewerDlg(int minHeight)
{
    if (!isPresenter())
        emit resizeViewerDlg(minHeight);
}

QString Orv::getCurrentShortLanguage() const
{
    return m_languages->getCurrentShortLanguage();
}
