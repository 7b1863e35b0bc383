// One participant's program for the tests that hold a session between processes: the session communicator on its
// own thread, signed in with the login, token and directory address given as arguments, keeping its connection
// settings in the folder given fourth. The test owns that folder and removes it, as it may kill this program. It reads
// one command a line from standard input and writes to standard output, one line each, every callback it hears
// and, whenever one of them changes, its roles line:
// "roles party=<id> organizer=<id> presenter=<id> locked=<0|1> state=<state>".
//
//   create                 create a session; the key comes with "onSessionCreated"
//   join <key>             join the session with that key
//   present <id>           ask the participant to present (the organizer's request)
//   accept-presenter       answer a request to present with yes
//   organizer <id>         hand the organizer role to the participant
//   lock                   lock the session
//   disconnect <id>        send the participant out of the session
//   end                    end the session for everyone
//   quit                   stop the communicator and end with 0

#include "EventLog.h"
#include "RecordingListener.h"
#include "base/SocketSystem.h"
#include "session/communicator/SessionCommands.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/communicator/SessionCommunicatorController.h"
#include "web/ProxyManager.h"

#include <QCoreApplication>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

namespace {

using session::communicator::SessionCommunicator;

constexpr char kSessionPassword[] = "pw-Between-3";
/// How often the roles are compared with what was last written.
constexpr std::chrono::milliseconds kRolesLook{20};

QString rolesOf(SessionCommunicator& session)
{
    return QStringLiteral("roles party=%1 organizer=%2 presenter=%3 locked=%4 state=%5")
        .arg(session.getPartyId())
        .arg(session.getOrganizerId())
        .arg(session.getPresenterId())
        .arg(int(session.isLocked()))
        .arg(session.getState());
}

/// Writes the roles line whenever it differs from the last one written, until it is stopped.
class RolesWriter {
public:
    RolesWriter(SessionCommunicator& session, test::EventLog& log)
        : m_thread([this, &session, &log] {
            QString written;
            std::unique_lock lock(m_mutex);
            while (!m_condition.wait_for(lock, kRolesLook, [this] { return m_stopped; })) {
                const QString now = rolesOf(session);
                if (now != written)
                    log.add(written = now);
            }
        })
    {
    }
    ~RolesWriter()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopped = true;
        }
        m_condition.notify_one();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_condition;
    bool m_stopped = false;
    std::thread m_thread;
};

int numberAfter(const std::string& line, const std::string& command)
{
    return std::stoi(line.substr(command.size() + 1));
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 5)
        return 2;
    const QString login = arguments[1];
    const QString token = arguments[2];
    const QString directory = arguments[3];
    const QString folder = arguments[4];

    SocketSystem::initialize();
    ProxyManager::Instance()->initializeProxyConfigurationsPool(folder, QStringLiteral("connections.ini"), directory,
                                                                directory);
    test::EventLog log;
    log.echoTo(stdout);
    test::RecordingListener listener(log);
    session::communicator::SessionCommunicatorController controller;
    SessionCommunicator& session = *controller.getSessionCommunicator();
    session::communicator::SessionCommands& commands = *controller.getSessionCommands();
    session.setEventListener(&listener);
    session.setApplicationId(QStringLiteral("1"));
    session.setScreenName(login);
    session.addServerUrl(directory);
    controller.start();
    const RolesWriter roles(session, log);
    log.add(QStringLiteral("ready"));

    for (std::string line; std::getline(std::cin, line);) {
        if (line == "create")
            session.createSession(login, token, {}, kSessionPassword, false, false);
        else if (line.rfind("join ", 0) == 0)
            session.joinSession(login, token, QString::fromStdString(line.substr(5)), kSessionPassword, login, false);
        else if (line.rfind("present ", 0) == 0)
            commands.sendStartPresenterRequest(numberAfter(line, "present"));
        else if (line == "accept-presenter")
            commands.sendStartPresenterOK();
        else if (line.rfind("organizer ", 0) == 0)
            commands.sendSwitchOrganizer(numberAfter(line, "organizer"));
        else if (line == "lock")
            commands.lockSession();
        else if (line.rfind("disconnect ", 0) == 0)
            commands.disconnectViewer(numberAfter(line, "disconnect"));
        else if (line == "end")
            session.endSession();
        else if (line == "quit")
            break;
        else
            log.add(QStringLiteral("unknown command %1").arg(QString::fromStdString(line)));
    }
    controller.stop(true);
    log.add(QStringLiteral("quit"));
    return 0;
}
