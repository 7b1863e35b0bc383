/*
 * Turns the program's arguments into one checked set of options, or into a one-line reason why
 * they are wrong. A single pass stores option values as it meets them and gathers the other words,
 * which are matched against the command table only afterwards, so options may stand before or
 * after the command. Checks that concern several values also wait until the pass is over. The
 * functions share no state but constant tables, and a failure writes its reason through the
 * `error` pointer unchecked, so callers must pass a valid one.
 */
#include "server/ServerOptions.h"

#include <algorithm>
#include <array>

namespace {

/// The commands after the options, with the one argument each takes (none for an empty name).
struct Command {
    const char* name;
    // Empty rather than null for a command without an argument, since readCommand looks at the
    // first character.
    const char* argument;
    ServerOptions::Action action;
};

// A new command needs its entry here and its lines in usage() and help(), which are written by
// hand. Its argument lands in `login` unless readCommand is told otherwise, as it is for Backup.
constexpr std::array kCommands{
    Command{"add-account", "LOGIN", ServerOptions::Action::AddAccount},
    Command{"set-password", "LOGIN", ServerOptions::Action::SetPassword},
    Command{"remove-account", "LOGIN", ServerOptions::Action::RemoveAccount},
    Command{"list-accounts", "", ServerOptions::Action::ListAccounts},
    Command{"backup", "FILE", ServerOptions::Action::Backup},
};

/// The options that take a value, as `--name VALUE` or `--name=VALUE`.
constexpr std::array<QLatin1StringView, 5> kValueOptions{
    QLatin1StringView("--data"), QLatin1StringView("--listen"), QLatin1StringView("--web-port"),
    QLatin1StringView("--session-port"), QLatin1StringView("--voice-port")};

// Nothing for text that is no unsigned number, such as "" or "-1". The range is checked before the
// cast, which would otherwise wrap: 70000 would become port 4464. 0 passes.
std::optional<quint16> portOf(const QString& text)
{
    bool ok = false;
    const uint port = text.toUInt(&ok);
    if (!ok || port > 65535)
        return std::nullopt;
    return static_cast<quint16>(port);
}

// Looks up no host names: apart from the words handled here, the text must be a literal address.
// "localhost" is the IPv4 loopback only; the IPv6 one has to be written "::1".
std::optional<QHostAddress> addressOf(const QString& text)
{
    if (text == u"localhost")
        return QHostAddress(QHostAddress::LocalHost);
    if (text == u"any" || text == u"*")
        return QHostAddress(QHostAddress::Any);
    QHostAddress address;
    if (!address.setAddress(text))
        return std::nullopt;
    return address;
}

/// Reads the command and its argument into `options`. False, with the reason in `error`, for anything else.
bool readCommand(const QStringList& positional, ServerOptions& options, QString* error)
{
    // Reads the first word without a check, so the caller must pass a list that is not empty.
    for (const Command& command : kCommands) {
        if (positional[0] != QLatin1StringView(command.name))
            continue;
        const bool takesOne = command.argument[0] != '\0';
        // The count includes the command itself: "add-account a b" has three words and is refused,
        // as is an argument that is an empty string.
        if (positional.size() != (takesOne ? 2 : 1) || (takesOne && positional[1].isEmpty())) {
            *error = takesOne
                         ? QStringLiteral("%1 needs one %2").arg(positional[0], QLatin1StringView(command.argument))
                         : QStringLiteral("%1 takes no argument").arg(positional[0]);
            return false;
        }
        // `options` changes only once the whole command has been accepted. list-accounts leaves an
        // empty login.
        options.action = command.action;
        (command.action == ServerOptions::Action::Backup ? options.backupFile : options.login) =
            takesOne ? positional[1] : QString();
        return true;
    }
    *error = QStringLiteral("unexpected arguments: %1").arg(positional.join(u' '));
    return false;
}

} // namespace

QString ServerOptions::usage()
{
    return QStringLiteral("usage: nevaro-server --data DIR [--listen ADDRESS] [--web-port N] [--session-port N]\n"
                          "                    [--voice-port N]\n"
                          "       nevaro-server --data DIR add-account LOGIN | set-password LOGIN\n"
                          "       nevaro-server --data DIR remove-account LOGIN | list-accounts | backup FILE\n"
                          "       nevaro-server --help | --version\n");
}

QString ServerOptions::help()
{
    // The default ports in this text are written out, so they have to change together with the
    // constants in the header.
    return usage() +
           QStringLiteral("\n"
                          "The server of Nevaro meetings: web service, session directory, session server and voice "
                          "relay.\n"
                          "\n"
                          "Options:\n"
                          "  --data DIR            the data folder (accounts, server.ini); created owner-only\n"
                          "  --listen ADDRESS      the address to listen on (default 127.0.0.1); any for every "
                          "address\n"
                          "  --web-port N          the web service and directory, TCP (default 8470)\n"
                          "  --session-port N      the session channels, TCP (default 8471)\n"
                          "  --voice-port N        the voice relay, UDP (default 8472); 0 lets the system choose\n"
                          "  --help                show this help and exit\n"
                          "  --version             show the version and exit\n"
                          "\n"
                          "Commands (the server may be running):\n"
                          "  add-account LOGIN     add an account; the password is read from standard input\n"
                          "  set-password LOGIN    give an existing account a new password, read the same way\n"
                          "  remove-account LOGIN  remove an account with its profiles and planned meetings\n"
                          "  list-accounts         list the accounts' logins, one a line\n"
                          "  backup FILE           write a consistent copy of the database, owner-only (0600)\n"
                          "\n"
                          "Signals: SIGTERM and SIGINT stop the server (running meetings end); SIGHUP reads\n"
                          "server.ini, dialin.txt, update.ini and branding/ again and keeps running.\n");
}

std::optional<ServerOptions> ServerOptions::parse(const QStringList& arguments, QString* error)
{
    ServerOptions options;
    QStringList positional;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Returns at once, so help and version need no --data and ignore what follows. What stands
        // before them has already been checked: "--bad --help" fails, "--help --bad" shows the
        // help.
        if (argument == u"--help" || argument == u"-h") {
            options.action = Action::Help;
            return options;
        }
        if (argument == u"--version") {
            options.action = Action::Version;
            return options;
        }
        // Words with a single dash, such as "-x", count as positional too and are refused later by
        // readCommand.
        if (!argument.startsWith(u"--")) {
            positional.append(argument);
            continue;
        }
        // Splits at the first "=", so a value may hold more of them: "--data=/srv/a=b" gives the
        // folder "/srv/a=b".
        const qsizetype equals = argument.indexOf(u'=');
        const QString name = equals >= 0 ? argument.left(equals) : argument;
        // The name is checked before a value is fetched, so that an unknown last option is
        // reported as unknown and not as lacking a value.
        if (std::none_of(kValueOptions.begin(), kValueOptions.end(),
                         [&name](QLatin1StringView known) { return name == known; })) {
            *error = QStringLiteral("unknown option %1").arg(name);
            return std::nullopt;
        }
        QString value;
        // "--data=" yields an empty value and does not take the next argument instead.
        if (equals >= 0) {
            value = argument.mid(equals + 1);
        } else if (i + 1 < arguments.size()) {
            // Steps over the value so that the loop does not read it again as an argument. It is
            // taken whatever it looks like, even with leading dashes.
            value = arguments[++i];
        } else {
            *error = QStringLiteral("%1 needs a value").arg(name);
            return std::nullopt;
        }
        // Needs a branch for each name in kValueOptions; one listed there without a branch would
        // be accepted and its value dropped. When an option is repeated, the last value wins.
        if (name == u"--data") {
            options.dataFolder = value;
        } else if (name == u"--listen") {
            const auto address = addressOf(value);
            if (!address) {
                *error = QStringLiteral("--listen: %1 is no IP address").arg(value);
                return std::nullopt;
            }
            options.listenAddress = *address;
        } else if (name == u"--web-port" || name == u"--session-port" || name == u"--voice-port") {
            const auto port = portOf(value);
            if (!port) {
                *error = QStringLiteral("%1: %2 is no port number").arg(name, value);
                return std::nullopt;
            }
            (name == u"--web-port"       ? options.webPort
             : name == u"--session-port" ? options.sessionPort
                                         : options.voicePort) = *port;
        }
    }
    // Catches both a missing --data and an empty one, and holds for the commands as well as for
    // serving.
    if (options.dataFolder.isEmpty()) {
        *error = QStringLiteral("--data names no folder");
        return std::nullopt;
    }
    if (!positional.isEmpty() && !readCommand(positional, options, error))
        return std::nullopt;
    // Both are TCP ports on the same address. Two zeros are fine, as the system picks a separate
    // port for each, and the voice port may equal either because it is UDP. "--web-port 8471"
    // alone fails here, against the default session port.
    if (options.action == Action::Serve && options.webPort != 0 && options.webPort == options.sessionPort) {
        *error = QStringLiteral("the web port and the session port must differ");
        return std::nullopt;
    }
    return options;
}
