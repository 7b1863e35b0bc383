/*
 * Turns log calls into finished text lines and passes them to a sink. The free functions fill in
 * their arguments, add the object's address where one is given, and all end in the log group's
 * single instance. A log object then drops what its level excludes, takes the time from its clock,
 * formats the line and gives it to writeEvent. The clock can be replaced, which makes the time
 * stamps controllable.
 */
#include "base/Log.h"

#include "base/LogClock.h"
#include "base/LogGroup.h"

#include <array>
#include <cstdio>
#include <initializer_list>

#include <unistd.h>

namespace {

// LevelToText uses the level as an index, so the order here must match the numeric order of the
// levels.
constexpr std::array kLevelTexts{FatalString, CritString, ErrorString, WarnString,
                                 DebugString, InfoString, DevelString};

constexpr int kSecondsPerHour = 3600;

/// What `_exit(-1)` gives, as the parent sees it.
constexpr int kFatalExitStatus = 255;

// Each arg call replaces the lowest-numbered placeholder still present, so the arguments must come
// in the order of their numbers.
QString filled(const char* format, std::initializer_list<const char*> arguments)
{
    QString text = QString::fromLatin1(format);
    for (const char* argument : arguments)
        text = text.arg(QString::fromLatin1(argument));
    return text;
}

QString withObject(const void* object, const QString& text)
{
    // The two-argument form of arg fills both places in one pass, so percent signs inside the text
    // are not taken for placeholders.
    return object ? QStringLiteral("[%1] %2").arg(ptr2str(object), text) : text;
}

} // namespace

Log::Log(QObject* parent)
    : QObject(parent)
    , m_clock(LogClock::system())
{
}

Log::~Log() = default;

const char* Log::LevelToText(Level level)
{
    // The range check protects the table access below; a value outside the table is labelled like
    // Info.
    if (level < Fatal || level > Devel)
        return InfoString;
    return kLevelTexts[static_cast<std::size_t>(level)];
}

QString Log::getTimeZoneOffset(const QDateTime& at)
{
    const int seconds = at.offsetFromUtc();
    // Integer division keeps whole hours only: 7200 gives 2 and -18000 gives -5, while 19800, five
    // and a half hours, gives 5.
    const QString hours = QString::number(seconds / kSecondsPerHour);
    // Less than an hour west of Greenwich truncates to a zero, which then carries no minus sign.
    return seconds < -(kSecondsPerHour - 1) ? hours : u'+' + hours;
}

QString Log::formatLine(Level level, const QString& text, const QDateTime& at) const
{
    QString line;
    // Info lines carry no level prefix, so their text or time stamp comes first.
    if (level != Info) {
        line += QLatin1StringView(LevelToText(level));
        line += u"> ";
    }
    if (m_timeStamped) {
        line += at.toString(fmtDateTime);
        line += getTimeZoneOffset(at);
        line += u' ';
    }
    line += text;
    line += u"\r\n";
    return line;
}

void Log::setLoggingLevel(Level level)
{
    // Relaxed order is enough because the level is a lone value that announces no other data.
    // Values above Devel are cut to it.
    m_level.store(level > Devel ? Devel : level, std::memory_order_relaxed);
}

void Log::setClock(std::shared_ptr<const LogClock> clock)
{
    // log() uses the clock without a null check, so a real clock must be passed.
    m_clock = std::move(clock);
}

void Log::log(Level level, const QString& text)
{
    // Higher levels are more detailed, so a limit of Error lets Fatal through and drops Devel. The
    // test comes before the clock and the formatting, so a dropped event costs little.
    if (!isEnabled() || level > loggingLevel())
        return;
    // The time is taken once, so the stamp in the text and the time given to the sink agree.
    const QDateTime at = m_clock->now();
    writeEvent(level, formatLine(level, text, at), at);
}

QString ptr2str(const void* pointer)
{
    constexpr int kMinimumDigits = 8;
    constexpr int kHexadecimal = 16;
    // Short addresses are padded with zeros, 1a2b becoming 0x00001a2b; longer ones are not cut.
    return QStringLiteral("0x%1").arg(reinterpret_cast<quintptr>(pointer), kMinimumDigits, kHexadecimal, QChar(u'0'));
}

void logEvent(Log::Level level, const QString& text)
{
    LogGroup::Instance()->log(level, text);
}

void logEvent(Log::Level level, const char* text)
{
    // Narrow text is read as Latin-1, so each byte becomes one character and no byte sequence is
    // rejected.
    logEvent(level, QString::fromLatin1(text));
}

void logEvent(Log::Level level, const void* object, const QString& text)
{
    logEvent(level, withObject(object, text));
}

void logEvent(Log::Level level, const void* object, const char* text)
{
    logEvent(level, withObject(object, QString::fromLatin1(text)));
}

void logEvent1(Log::Level level, const char* format, const char* a1)
{
    logEvent(level, filled(format, {a1}));
}

void logEvent1(Log::Level level, const void* object, const char* format, const char* a1)
{
    // The address is added after the arguments are filled in, so it never takes part in the
    // placeholder replacement.
    logEvent(level, withObject(object, filled(format, {a1})));
}

void logEvent2(Log::Level level, const char* format, const char* a1, const char* a2)
{
    logEvent(level, filled(format, {a1, a2}));
}

void logEvent2(Log::Level level, const void* object, const char* format, const char* a1, const char* a2)
{
    logEvent(level, withObject(object, filled(format, {a1, a2})));
}

void logEvent3(Log::Level level, const char* format, const char* a1, const char* a2, const char* a3)
{
    logEvent(level, filled(format, {a1, a2, a3}));
}

void logEvent3(Log::Level level, const void* object, const char* format, const char* a1, const char* a2, const char* a3)
{
    logEvent(level, withObject(object, filled(format, {a1, a2, a3})));
}

void logEvent(const QString& text)
{
    // The overloads without a level log as Info, and so appear without a level prefix.
    logEvent(Log::Info, text);
}

void logEvent(const char* text)
{
    logEvent(Log::Info, text);
}

void logEvent(const void* object, const QString& text)
{
    logEvent(Log::Info, object, text);
}

void logEvent(const void* object, const char* text)
{
    logEvent(Log::Info, object, text);
}

void logEvent1(const char* format, const char* a1)
{
    logEvent1(Log::Info, format, a1);
}

void logEvent1(const void* object, const char* format, const char* a1)
{
    logEvent1(Log::Info, object, format, a1);
}

void logEvent2(const char* format, const char* a1, const char* a2)
{
    logEvent2(Log::Info, format, a1, a2);
}

void logEvent2(const void* object, const char* format, const char* a1, const char* a2)
{
    logEvent2(Log::Info, object, format, a1, a2);
}

void logEvent3(const char* format, const char* a1, const char* a2, const char* a3)
{
    logEvent3(Log::Info, format, a1, a2, a3);
}

void logEvent3(const void* object, const char* format, const char* a1, const char* a2, const char* a3)
{
    logEvent3(Log::Info, object, format, a1, a2, a3);
}

namespace logdetail {

void endProcessAfterFatal()
{
    // The sinks have handed their line to the system already; standard output may still hold some in its buffer.
    std::fflush(stdout);
    // _exit runs no exit handlers or static destructors and flushes no stdio buffers, which is why
    // the flush must come before it.
    _exit(kFatalExitStatus);
}

} // namespace logdetail
