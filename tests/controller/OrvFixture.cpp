#include "OrvFixture.h"

#include "controller/ControllerEvent.h"
#include "controller/EventCode.h"
#include "controller/ParticipantService.h"
#include "controller/SessionRoles.h"
#include "session/communicator/SessionCommunicator.h"
#include "settings/ParticipantInfo.h"

#include <QCoreApplication>

namespace test {

void OrvFixture::SetUp()
{
    orv = Orv::Instance();
    ASSERT_TRUE(orv);
    QObject::connect(orv.get(), &Orv::notification, orv.get(), [this](const QString& text, const QString& logged) {
        notices.append(text);
        loggedNotices.append(logged);
    });
    setCapture({});
}

void OrvFixture::TearDown()
{
    orv.reset();
    Orv::Delete();
}

void OrvFixture::drainEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void OrvFixture::enterSession(int ownId, bool presenter)
{
    auto& communicator = orv->sessionCommunicator();
    communicator.setPartyId(ownId);
    communicator.setCreator(presenter);
    if (presenter)
        orv->setPresenter(true);
    else
        orv->setViewer(true);
    auto event = std::make_unique<controller::ControllerEvent>(presenter ? controller::EVENT_SESSION_CREATED
                                                                         : controller::EVENT_JOIN_SUCCESS);
    event->setText(QStringLiteral("123456789"));
    orv->postEvent(std::move(event));
    drainEvents();
}

void OrvFixture::addParticipant(int id, const QString& name)
{
    using session::settings::participant::ParticipantInfo;
    orv->participantService().onViewerJoined(false, QSharedPointer<ParticipantInfo>::create(id, name));
}

void OrvFixture::setCapture(platform::CaptureSupport capture)
{
    orv->roles().presenter().setCaptureProbe([capture] { return capture; });
}

} // namespace test
