#include "base/Log.h"
#include "base/LogConsole.h"
#include "base/LogGlobals.h"
#include "base/LogGroup.h"
#include "server/DatabaseBackup.h"
#include "server/Server.h"
#include "server/ServerConfiguration.h"
#include "server/ServerOptions.h"
#include "server/ServerSignals.h"
#include "server/Store.h"
#include "settings/AccountAuthInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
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

#ifndef NEVARO_VERSION
#define NEVARO_VERSION "unknown"
#endif

/// One line of standard input, without echo when it is a terminal, after `prompt` there.
std::string readLine(const char* prompt)
{
    const bool terminal = ::isatty(STDIN_FILENO) == 1;
    termios saved{};
    if (terminal) {
        std::fputs(prompt, stderr);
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

/// The password from standard input; on a terminal it is asked twice. Nothing, after saying why, when it is empty
/// or the two differ.
std::optional<QString> readPassword()
{
    const QString password = QString::fromStdString(readLine("Password: "));
    if (password.isEmpty()) {
        say(stderr, QStringLiteral("nevaro-server: the password is empty; an account needs a password of at least "
                                   "one character, so nothing was changed"));
        return std::nullopt;
    }
    if (::isatty(STDIN_FILENO) == 1 && QString::fromStdString(readLine("Again: ")) != password) {
        say(stderr, QStringLiteral("nevaro-server: the two passwords differ, so nothing was changed"));
        return std::nullopt;
    }
    return password;
}

/// The data folder's store. Only add-account makes a folder and a database that are not there yet: for the other
/// commands a missing one is a wrong folder.
std::unique_ptr<Store> openStore(const ServerOptions& options)
{
    const QString database = QDir(options.dataFolder).filePath(QString::fromLatin1(Store::kFileName));
    if (options.action != ServerOptions::Action::AddAccount && !QFileInfo::exists(database)) {
        say(stderr, QStringLiteral("nevaro-server: there is no %1: is %2 the server's data folder?")
                        .arg(database, options.dataFolder));
        return nullptr;
    }
    QString error;
    auto store = Server::openStore(options.dataFolder, &error);
    if (!store)
        say(stderr, QStringLiteral("nevaro-server: %1").arg(error));
    return store;
}

/// False, after saying why, when server.ini cannot be read or sets `options.login` as the shared account, which the
/// account commands leave alone; `why` ends that message.
bool isOwnAccount(const ServerOptions& options, QStringView why)
{
    QString error;
    const auto configuration = ServerConfiguration::load(options.dataFolder, &error);
    if (!configuration) {
        say(stderr, QStringLiteral("nevaro-server: %1").arg(error));
        return false;
    }
    if (options.login == configuration->sharedAccountLogin) {
        say(stderr, QStringLiteral("nevaro-server: %1 is the shared account, %2").arg(options.login, why));
        return false;
    }
    return true;
}

/// add-account and set-password: the first adds a login or gives it a new password, the second only the latter.
int putAccount(const ServerOptions& options)
{
    if (!isOwnAccount(options, u"which server.ini sets"))
        return kExitFailure;
    // add-account asks first, so that a refused password leaves no new folder or database behind; set-password
    // asks only once the account is known.
    std::optional<QString> password;
    if (options.action == ServerOptions::Action::AddAccount && !(password = readPassword()))
        return kExitFailure;
    const auto store = openStore(options);
    if (!store)
        return kExitFailure;
    if (options.action == ServerOptions::Action::SetPassword && !store->token(options.login)) {
        say(stderr, QStringLiteral("nevaro-server: there is no account %1; add-account adds one").arg(options.login));
        return kExitFailure;
    }
    if (!password && !(password = readPassword()))
        return kExitFailure;
    const AccountAuthInfo account = AccountAuthInfo::fromPlainPassword(options.login, *password);
    bool replaced = false;
    if (!account.isValid() || !store->putAccount(account.login(), account.password(), &replaced)) {
        say(stderr, QStringLiteral("nevaro-server: cannot store the account %1").arg(options.login));
        return kExitFailure;
    }
    say(stdout,
        QStringLiteral("nevaro-server: account %1 %2").arg(options.login, replaced ? u"has a new password" : u"added"));
    return 0;
}

int removeAccount(const ServerOptions& options)
{
    if (!isOwnAccount(options, u"which the server keeps"))
        return kExitFailure;
    const auto store = openStore(options);
    if (!store)
        return kExitFailure;
    if (!store->token(options.login)) {
        say(stderr, QStringLiteral("nevaro-server: there is no account %1").arg(options.login));
        return kExitFailure;
    }
    const int profiles = store->profileCount(options.login);
    const int meetings = store->reservationCount(options.login);
    if (!store->removeAccount(options.login)) {
        say(stderr, QStringLiteral("nevaro-server: cannot remove the account %1").arg(options.login));
        return kExitFailure;
    }
    say(stdout, QStringLiteral("nevaro-server: account %1 removed, with %2 profiles and %3 planned meetings")
                    .arg(options.login)
                    .arg(profiles)
                    .arg(meetings));
    return 0;
}

int listAccounts(const ServerOptions& options)
{
    const auto store = openStore(options);
    if (!store)
        return kExitFailure;
    QString error;
    const auto configuration = ServerConfiguration::load(options.dataFolder, &error);
    const QString shared = configuration ? configuration->sharedAccountLogin : QString();
    for (const QString& login : store->logins())
        say(stdout, login == shared ? login + QStringLiteral("   (the shared account)") : login);
    return 0;
}

int backup(const ServerOptions& options)
{
    QString error;
    const QString database = QDir(options.dataFolder).filePath(QString::fromLatin1(Store::kFileName));
    if (!DatabaseBackup::copy(database, options.backupFile, &error)) {
        say(stderr, QStringLiteral("nevaro-server: %1").arg(error));
        return kExitFailure;
    }
    say(stdout, QStringLiteral("nevaro-server: %1 copied to %2 (owner-only)").arg(database, options.backupFile));
    return 0;
}

int serve(const ServerOptions& options)
{
    QString error;
    ServerSignals administrator;
    auto server = Server::start(options, &error);
    if (!server) {
        say(stderr, QStringLiteral("nevaro-server: %1").arg(error));
        return kExitFailure;
    }
    QObject::connect(&administrator, &ServerSignals::terminate, qApp, &QCoreApplication::quit);
    QObject::connect(&administrator, &ServerSignals::reload, server.get(), &Server::reload);
    say(stdout, server->readyLine());
    const int status = QCoreApplication::exec();
    // The running meetings end, and are logged, before the last line.
    server.reset();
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
    ServerSignals::ignoreHangUpForNow();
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
        std::fputs(ServerOptions::help().toLocal8Bit().constData(), stdout);
        return 0;
    case ServerOptions::Action::Version:
        say(stdout, QStringLiteral("nevaro-server %1").arg(QLatin1StringView(NEVARO_VERSION)));
        return 0;
    case ServerOptions::Action::AddAccount:
    case ServerOptions::Action::SetPassword:
        return putAccount(*options);
    case ServerOptions::Action::RemoveAccount:
        return removeAccount(*options);
    case ServerOptions::Action::ListAccounts:
        return listAccounts(*options);
    case ServerOptions::Action::Backup:
        return backup(*options);
    case ServerOptions::Action::Serve:
        break;
    }
    return serve(*options);
}
