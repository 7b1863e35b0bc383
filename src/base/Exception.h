#pragma once

#include <QLatin1StringView>
#include <QString>

/// Base of every error that the program throws. Thrown by value and caught by reference.
///
/// Each kind's constructor sets the message to its class name, which `getErrorSender()` also answers, so a handler
/// that catches a base class can still tell the kind by comparing the sender with a constant below.
class Exception {
public:
    Exception() = default;
    Exception(const Exception&) = default;
    Exception& operator=(const Exception&) = default;
    virtual ~Exception() = default;

    virtual QString getErrorMessage() const { return m_message; }
    /// Refuses an empty text by answering false and keeping the old one.
    virtual bool setErrorMessage(const QString& message);
    virtual QString getReason() const { return m_reason; }
    virtual bool setReason(const QString& reason);
    virtual int getCode() const { return m_code; }
    virtual bool setCode(const int& code);
    virtual QString getErrorSender() const = 0;

protected:
    QString m_message;
    int m_code = 0;
    QString m_reason;
};

// The name of every kind, for handlers that compare senders. Constants, so no static initialisation order applies.
inline constexpr QLatin1StringView excMemorySender{"MemoryException"};
inline constexpr QLatin1StringView excThreadStopSender{"ThreadStopException"};
inline constexpr QLatin1StringView excThreadCreateSender{"ThreadCreateException"};
inline constexpr QLatin1StringView excFileSender{"FileException"};
inline constexpr QLatin1StringView excFileCantCreateSender{"FileCantCreateException"};
inline constexpr QLatin1StringView excFileCantOpenSender{"FileCantOpenException"};
inline constexpr QLatin1StringView excFileCantCloseSender{"FileCantCloseException"};
inline constexpr QLatin1StringView excFileCantReadSender{"FileCantReadException"};
inline constexpr QLatin1StringView excFileCantWriteSender{"FileCantWriteException"};
inline constexpr QLatin1StringView excFileCantSeekSender{"FileCantSeekException"};
inline constexpr QLatin1StringView excFileCantRenameSender{"FileCantRenameException"};
inline constexpr QLatin1StringView excIOSender{"IOException"};
inline constexpr QLatin1StringView excLineSizeLimitExceededSender{"LineSizeLimitExceeded"};
inline constexpr QLatin1StringView excSocketSender{"SocketException"};
inline constexpr QLatin1StringView excTimeoutSender{"TimeoutException"};
inline constexpr QLatin1StringView excBindSender{"BindException"};
inline constexpr QLatin1StringView excConnectSender{"ConnectException"};
inline constexpr QLatin1StringView excNoConnectionSender{"NoConnectionException"};
inline constexpr QLatin1StringView excNoRouteToHostSender{"NoRouteToHostException"};
inline constexpr QLatin1StringView excUnknownHostSender{"UnknownHostException"};
inline constexpr QLatin1StringView excProtocolSender{"ProtocolException"};
inline constexpr QLatin1StringView excFormatSender{"FormatException"};

/// Declares a kind of exception `Kind`, derived from `Base`, whose message and sender are `sender`.
#define NEVARO_DECLARE_EXCEPTION(Kind, Base, sender)                                                                   \
    class Kind : public Base {                                                                                         \
    public:                                                                                                            \
        Kind() { m_message = sender; }                                                                                 \
        QString getErrorSender() const override { return sender; }                                                     \
    }

NEVARO_DECLARE_EXCEPTION(MemoryException, Exception, excMemorySender);
NEVARO_DECLARE_EXCEPTION(ThreadStopException, Exception, excThreadStopSender);
NEVARO_DECLARE_EXCEPTION(ThreadCreateException, Exception, excThreadCreateSender);
NEVARO_DECLARE_EXCEPTION(FileException, Exception, excFileSender);
NEVARO_DECLARE_EXCEPTION(FileCantCreateException, FileException, excFileCantCreateSender);
NEVARO_DECLARE_EXCEPTION(FileCantOpenException, FileException, excFileCantOpenSender);
NEVARO_DECLARE_EXCEPTION(FileCantReadException, FileException, excFileCantReadSender);
NEVARO_DECLARE_EXCEPTION(FileCantWriteException, FileException, excFileCantWriteSender);
NEVARO_DECLARE_EXCEPTION(FileCantCloseException, FileException, excFileCantCloseSender);
NEVARO_DECLARE_EXCEPTION(IOException, Exception, excIOSender);

/// A failed socket call. Holds the system's error number of the moment it was built.
class SocketException : public Exception {
public:
    SocketException();
    QString getErrorSender() const override { return excSocketSender; }
    int errorNumber() const { return m_errorNumber; }

private:
    int m_errorNumber = 0;
};

NEVARO_DECLARE_EXCEPTION(TimeoutException, SocketException, excTimeoutSender);
NEVARO_DECLARE_EXCEPTION(BindException, SocketException, excBindSender);
NEVARO_DECLARE_EXCEPTION(ConnectException, SocketException, excConnectSender);
NEVARO_DECLARE_EXCEPTION(NoConnectionException, SocketException, excNoConnectionSender);
NEVARO_DECLARE_EXCEPTION(NoRouteToHostException, SocketException, excNoRouteToHostSender);
NEVARO_DECLARE_EXCEPTION(UnknownHostException, SocketException, excUnknownHostSender);
NEVARO_DECLARE_EXCEPTION(ProtocolException, SocketException, excProtocolSender);
