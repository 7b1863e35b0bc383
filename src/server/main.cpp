#include "base/Log.h"
#include "base/LogConsole.h"
#include "base/LogGlobals.h"
#include "base/LogGroup.h"
#include "server/Server.h"
#include "server/ServerConfiguration.h"
#include "server/ServerOptions.h"
#include "server/Store.h"
#include "server/TerminationSignal.h"
#include "settings/AccountAuthInfo.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include <termios.h>
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

void say(FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

/// One line of standard input, without echo when it is a terminal.
std::string readPassword()
{
    const bool terminal = ::isatty(STDIN_FILENO) == 1;
    termios saved{};
    if (terminal) {
        std::fputs("Password: ", stderr);
        std::fflush(stderr);
        ::tcgetattr(STDIN_FILENO, &saved);
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    std::string password;
    std::getline(std::cin, password);
    if (terminal) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        std::fputc('\n', stderr);
    }
    if (!password.empty() && password.back() == '\r')
        password.pop_back();
    return password;
}

int addAccount(const ServerOptions& options)
{
    QString error;
    const auto configuration = ServerConfiguration::load(options.dataFolder, &error);
    if (!configuration) {
        say(stderr, QStringLiteral("nevaro-server: %1").arg(error));
        return kExitFailure;
    }
    if (options.login == configuration->sharedAccountLogin) {
        say(stderr,
            QStringLiteral("nevaro-server: %1 is the shared account, which server.ini sets").arg(options.login));
        return kExitFailure;
    }
    const QString password = QString::fromStdString(readPassword());
    const AccountAuthInfo account = AccountAuthInfo::fromPlainPassword(options.login, password);
    if (!account.isValid()) {
        say(stderr, QStringLiteral("nevaro-server: the password is empty"));
        return kExitFailure;
    }
    const auto store = Server::openStore(options.dataFolder, &error);
    bool replaced = false;
    if (!store || !store->putAccount(account.login(), account.password(), &replaced)) {
        say(stderr, QStringLiteral("nevaro-server: cannot store the account: %1").arg(error));
        return kExitFailure;
    }
    say(stdout,
        QStringLiteral("nevaro-server: account %1 %2").arg(options.login, replaced ? u"has a new password" : u"added"));
    return 0;
}

int serve(const ServerOptions& options)
{
    QString error;
    const auto server = Server::start(options, &error);
    if (!server) {
        say(stderr, QStringLiteral("nevaro-server: %1").arg(error));
        return kExitFailure;
    }
    TerminationSignal termination;
    QObject::connect(&termination, &TerminationSignal::received, qApp, &QCoreApplication::quit);
    say(stdout, server->readyLine());
    const int status = QCoreApplication::exec();
    logInfo("nevaro-server: stopped");
    return status;
}

/// The relay hands every viewer its own enciphered copy of each screen message, a few hundred kB, many times a second.
/// Left to itself, glibc shortens the heap whenever its top is free and maps it in afresh a moment later, so a good
/// part of the relay's time went to page faults. The heap keeps what the relay last needed instead; a stream's copies
/// are bounded by the connections' unsent limit, so this is the resident size of the busiest moment, not a growth.
void keepTheHeapForTheRelay()
{
#ifdef __GLIBC__
    // The largest threshold that glibc takes for mapping.
    constexpr int keep = 32 * 1024 * 1024;
    if (std::getenv("MALLOC_TRIM_THRESHOLD_") == nullptr)
        mallopt(M_TRIM_THRESHOLD, keep);
    if (std::getenv("MALLOC_MMAP_THRESHOLD_") == nullptr)
        mallopt(M_MMAP_THRESHOLD, keep);
#endif
}

} // namespace

int main(int argc, char** argv)
{
    keepTheHeapForTheRelay();
    // A client that goes away while it is sent to must not end the server.
    std::signal(SIGPIPE, SIG_IGN);
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("nevaro-server"));

    const QSharedPointer<LogGroup> log = LogGroup::Instance();
    log->setLoggingLevel(Log::Info);
    logglobals::logConsole()->setLoggingLevel(Log::Info);
    logglobals::logConsole()->setEnabled(true);

    QString error;
    const auto options = ServerOptions::parse(QCoreApplication::arguments().mid(1), &error);
    if (!options) {
        say(stderr, QStringLiteral("nevaro-server: %1\n%2").arg(error, ServerOptions::usage()));
        return kExitUsage;
    }
    switch (options->action) {
    case ServerOptions::Action::Help:
        std::fputs(ServerOptions::usage().toLocal8Bit().constData(), stdout);
        return 0;
    case ServerOptions::Action::AddAccount:
        return addAccount(*options);
    case ServerOptions::Action::Serve:
        break;
    }
    return serve(*options);
}
