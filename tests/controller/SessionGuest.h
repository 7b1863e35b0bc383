#pragma once

#include "LocalServerSignIn.h"
#include "OrvFixture.h"
#include "server/ServerProcess.h"
#include "session/communicator/ModuleMessageHandler.h"
#include "session/communicator/NullSessionEventListener.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/communicator/SessionCommunicatorController.h"
#include "session/communicator/SessionConnector.h"
#include "settings/AccountAuthInfo.h"
#include "settings/ConfigurationManager.h"
#include "settings/ParticipantsManager.h"

#include <QByteArray>
#include <QSettings>

#include <atomic>
#include <mutex>
#include <optional>
#include <vector>

namespace test {

/// Keeps the module messages a participant receives.
class ModuleMessages : public session::communicator::NullSessionEventListener {
public:
    struct Message {
        int sender;
        unsigned char id;
        QByteArray payload;
    };

    void onModuleMessage(int sender, unsigned char id, const unsigned char* data, int size) override
    {
        const std::lock_guard lock(m_lock);
        m_messages.push_back({sender, id, QByteArray(reinterpret_cast<const char*>(data), size)});
    }

    std::vector<Message> messages() const
    {
        const std::lock_guard lock(m_lock);
        return m_messages;
    }

    void onBecomePresenterDenied(int code, const QString& description) override
    {
        const std::lock_guard lock(m_lock);
        m_denials.push_back(QStringLiteral("%1 %2").arg(code).arg(description));
    }
    /// The refusals of this participant's requests to present, as "code description".
    std::vector<QString> denials() const
    {
        const std::lock_guard lock(m_lock);
        return m_denials;
    }

    void onWaitingOrganizer(const char*) override { m_waitedForOrganizer = true; }
    /// The directory put this participant in the lounge of a planned meeting that had not started.
    bool waitedForOrganizer() const { return m_waitedForOrganizer; }

    std::optional<Message> first(unsigned char id) const
    {
        for (const Message& message : messages())
            if (message.id == id)
                return message;
        return std::nullopt;
    }

private:
    mutable std::mutex m_lock;
    std::vector<Message> m_messages;
    std::vector<QString> m_denials;
    std::atomic<bool> m_waitedForOrganizer = false;
};

/// A second participant without a controller: a session communicator of its own that only joins, listens and leaves.
/// Before a planned meeting starts it waits in the lounge and asks again every `loungeRetryMs`.
class Guest {
public:
    explicit Guest(const QString& key, const QString& password = {}, int loungeRetryMs = 200)
    {
        auto& communicator = *m_controller.getSessionCommunicator();
        auto connector = session::communicator::SessionConnector::makeDefault(communicator);
        connector->setLoungeRetry(loungeRetryMs);
        communicator.setConnector(std::move(connector));
        communicator.setEventListener(&m_listener);
        // The controller's own addresses, which it hands its communicator only once it starts or joins.
        const ConfigurationManager& configuration = Orv::Instance()->configuration();
        communicator.addServerUrl(configuration.getAddressOfWebDb());
        communicator.addServerUrl(configuration.getAddressOfWebDb2());
        m_controller.start();
        const auto account = Orv::Instance()->configuration().getAccountAuthInfo();
        communicator.joinSession(account.login(), account.password(), key, password, QStringLiteral("Bob"), false);
    }
    ~Guest() { m_controller.stop(true); }

    bool relaying() const
    {
        return m_controller.getSessionCommunicator()->getState() ==
               session::communicator::SessionCommunicator::CS_RELAY;
    }
    void leave() { m_controller.getSessionCommunicator()->leaveSession(); }
    /// The guest's participant id; 0 before the server gave one.
    int id() const { return m_controller.getSessionCommunicator()->getPartyId(); }
    void send(unsigned char id, int to, const QByteArray& bytes, int self)
    {
        m_controller.getSessionCommunicator()->sendModuleMessage(
            id, to, reinterpret_cast<const unsigned char*>(bytes.constData()), int(bytes.size()), self);
    }

    /// Asks `participant` to take the presenter role, as an organizer's participant list does.
    void askToPresent(int participant)
    {
        m_controller.getModuleMessageHandler()->sendBecomePresenterRequest(participant, false);
    }

    ModuleMessages m_listener;

private:
    session::communicator::SessionCommunicatorController m_controller;
};

/// A controller of the case's own, signed in at a local server of the case's own.
class ServerSessionFixture : public OrvFixture {
protected:
    void SetUp() override
    {
        OrvFixture::SetUp();
        test::signInAtLocalServer(*orv, server);
        orv->initialize();
    }

    int otherId()
    {
        for (const int id : orv->participants().idKeys())
            if (id != orv->getParticipantID())
                return id;
        return 0;
    }

    servertest::ServerProcess server;
};

} // namespace test
