#include "controller/ReasonTexts.h"

#include <QCoreApplication>

#include <array>

namespace controller {

namespace {

QString translate(const char* text)
{
    return QCoreApplication::translate("Orv", text);
}

struct CodeText {
    int code;
    const char* text;
};

// Refusals of a create, join or reconnection.
constexpr std::array kReasons{
    CodeText{6, QT_TRANSLATE_NOOP("Orv", "Authentication failed (incorrect username or password).")},
    CodeText{107, QT_TRANSLATE_NOOP("Orv", "Authentication failed (incorrect username or password).")},
    CodeText{7, QT_TRANSLATE_NOOP("Orv", "Account disabled.")},
    CodeText{8, QT_TRANSLATE_NOOP("Orv", "The maximum number of concurrent sessions has been reached.")},
    CodeText{9, QT_TRANSLATE_NOOP("Orv", "Session ID is not available.")},
    CodeText{20, QT_TRANSLATE_NOOP("Orv", "Session ID is not available.")},
    CodeText{52, QT_TRANSLATE_NOOP("Orv", "The name you have used is too long.")},
    CodeText{101, QT_TRANSLATE_NOOP("Orv", "Unsupported protocol version. Please use the latest version.")},
    CodeText{103, QT_TRANSLATE_NOOP("Orv", "Session has not yet started.")},
    CodeText{104, QT_TRANSLATE_NOOP("Orv", "The maximum number of participants has been reached.")},
    CodeText{106, QT_TRANSLATE_NOOP("Orv", "Session has been locked.")},
    CodeText{151, QT_TRANSLATE_NOOP("Orv", "<app_name> is unable to reconnect to the session. Please verify that you "
                                           "are connected to the Internet and join the meeting again.")},
};

// Refusals whose code our server gives to more than one case: its texts, which are shown in the user's language.
constexpr std::array kServerTexts{
    QT_TRANSLATE_NOOP("Orv", "The session has ended."),
    QT_TRANSLATE_NOOP("Orv", "The participant has left the session."),
};

// The session directory's error codes.
constexpr std::array kDirectoryErrors{
    CodeText{1, QT_TRANSLATE_NOOP("Orv", "The server could not understand the request. Please try again.")},
    CodeText{2, QT_TRANSLATE_NOOP("Orv", "Unsupported protocol version. Please use the latest version.")},
    CodeText{3, QT_TRANSLATE_NOOP("Orv", "Invalid session ID. Please check the session ID and try again.")},
    CodeText{6, QT_TRANSLATE_NOOP("Orv", "Authentication failed (incorrect username or password).")},
    CodeText{7, QT_TRANSLATE_NOOP("Orv", "Account disabled.")},
    CodeText{8, QT_TRANSLATE_NOOP("Orv", "The maximum number of concurrent sessions has been reached.")},
    CodeText{9, QT_TRANSLATE_NOOP("Orv", "Session ID is not available.")},
    CodeText{10, QT_TRANSLATE_NOOP("Orv", "No session can be started right now. Please try again later.")},
    CodeText{14, QT_TRANSLATE_NOOP("Orv", "The session has already started.")},
    CodeText{20, QT_TRANSLATE_NOOP("Orv", "Session ID is not available.")},
};

template <std::size_t N>
const char* find(const std::array<CodeText, N>& table, int code)
{
    for (const CodeText& entry : table)
        if (entry.code == code)
            return entry.text;
    return nullptr;
}

// The longest notice line that the notification shows whole.
constexpr qsizetype kNoticeWidth = 95;

constexpr int kDirectorySuccess = -1;
constexpr int kDirectoryWaitingForPresenter = 4;

} // namespace

QString applicationName()
{
    // The product's name has one translation, shared with the windows' titles and the menus.
    return QCoreApplication::translate("QObject", "Nevaro");
}

QString getBrandTitle()
{
    return QStringLiteral("Nevaro").replace(QLatin1Char(' '), QLatin1Char('_'));
}

QString reasonText(int code, const QString& serverText)
{
    if (const char* text = find(kReasons, code))
        return translate(text).replace(QLatin1StringView("<app_name>"), applicationName());
    for (const char* text : kServerTexts)
        if (serverText == QLatin1StringView(text))
            return translate(text);
    return serverText;
}

QString directoryErrorText(int code)
{
    if (code == kDirectorySuccess || code == kDirectoryWaitingForPresenter)
        return {};
    const char* text = find(kDirectoryErrors, code);
    return text ? translate(text) : translate("The session server reported error %1.").arg(code);
}

QString joinNoticeAndReason(const QString& notice, const QString& reason)
{
    if (reason.isEmpty())
        return notice;
    const QString joined = notice + QLatin1Char(' ') + reason;
    return joined.size() > kNoticeWidth ? reason : joined;
}

} // namespace controller
