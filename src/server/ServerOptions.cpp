#include "server/ServerOptions.h"

namespace {

constexpr char kAddAccount[] = "add-account";

std::optional<quint16> portOf(const QString& text)
{
    bool ok = false;
    const uint port = text.toUInt(&ok);
    if (!ok || port > 65535)
        return std::nullopt;
    return static_cast<quint16>(port);
}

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

} // namespace

QString ServerOptions::usage()
{
    return QStringLiteral("usage: nevaro-server --data DIR [--listen ADDRESS] [--web-port N] [--session-port N]\n"
                          "                    [--voice-port N]\n"
                          "       nevaro-server --data DIR add-account LOGIN   (the password is read from standard "
                          "input)\n");
}

std::optional<ServerOptions> ServerOptions::parse(const QStringList& arguments, QString* error)
{
    ServerOptions options;
    QStringList positional;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"--help" || argument == u"-h") {
            options.action = Action::Help;
            return options;
        }
        if (!argument.startsWith(u"--")) {
            positional.append(argument);
            continue;
        }
        QString name = argument;
        QString value;
        if (const qsizetype equals = argument.indexOf(u'='); equals >= 0) {
            name = argument.left(equals);
            value = argument.mid(equals + 1);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            *error = QStringLiteral("%1 needs a value").arg(name);
            return std::nullopt;
        }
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
        } else {
            *error = QStringLiteral("unknown option %1").arg(name);
            return std::nullopt;
        }
    }
    if (options.dataFolder.isEmpty()) {
        *error = QStringLiteral("--data names no folder");
        return std::nullopt;
    }
    if (!positional.isEmpty()) {
        if (positional.size() != 2 || positional[0] != QLatin1StringView(kAddAccount) || positional[1].isEmpty()) {
            *error = QStringLiteral("unexpected arguments: %1").arg(positional.join(u' '));
            return std::nullopt;
        }
        options.action = Action::AddAccount;
        options.login = positional[1];
    }
    if (options.action == Action::Serve && options.webPort != 0 && options.webPort == options.sessionPort) {
        *error = QStringLiteral("the web port and the session port must differ");
        return std::nullopt;
    }
    return options;
}
