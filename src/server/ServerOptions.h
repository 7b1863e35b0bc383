#pragma once

#include <QHostAddress>
#include <QString>
#include <QStringList>

#include <optional>

/// The command line:
///
///     nevaro-server --data DIR [--listen ADDRESS] [--web-port N] [--session-port N] [--voice-port N]
///     nevaro-server --data DIR add-account LOGIN | set-password LOGIN | remove-account LOGIN | list-accounts
///     nevaro-server --data DIR backup FILE
///     nevaro-server --help | --version
struct ServerOptions {
    enum class Action { Serve, AddAccount, SetPassword, RemoveAccount, ListAccounts, Backup, Help, Version };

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
    /// The account that an account command names.
    QString login;
    /// Where `backup` writes its copy.
    QString backupFile;

    /// The arguments without the program's name. Nothing, with the reason in `error`, when they are wrong.
    static std::optional<ServerOptions> parse(const QStringList& arguments, QString* error);
    /// The short form, for a wrong command line.
    static QString usage();
    /// The whole help that `--help` prints.
    static QString help();
};
