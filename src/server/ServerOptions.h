#pragma once

#include <QHostAddress>
#include <QString>
#include <QStringList>

#include <optional>

/// The command line:
///
///     nevaro-server --data DIR [--listen ADDRESS] [--web-port N] [--session-port N] [--voice-port N]
///     nevaro-server --data DIR add-account LOGIN
struct ServerOptions {
    enum class Action { Serve, AddAccount, Help };

    static constexpr quint16 kDefaultWebPort = 8470;
    static constexpr quint16 kDefaultSessionPort = 8471;
    static constexpr quint16 kDefaultVoicePort = 8472;

    Action action = Action::Serve;
    QString dataFolder;
    QHostAddress listenAddress{QHostAddress::LocalHost};
    /// 0 lets the system choose a free port, which the ready line names.
    quint16 webPort = kDefaultWebPort;
    quint16 sessionPort = kDefaultSessionPort;
    /// The voice relay's UDP port.
    quint16 voicePort = kDefaultVoicePort;
    /// The account to add.
    QString login;

    /// The arguments without the program's name. Nothing, with the reason in `error`, when they are wrong.
    static std::optional<ServerOptions> parse(const QStringList& arguments, QString* error);
    static QString usage();
};
