#pragma once

#include "base/String.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringView>

#include <atomic>
#include <cstdint>
#include <memory>

class LogClock;

inline constexpr char FatalString[] = "FATAL";
inline constexpr char CritString[] = "CRIT";
inline constexpr char ErrorString[] = "ERROR";
inline constexpr char WarnString[] = "WARN";
inline constexpr char DebugString[] = "DEBUG";
inline constexpr char InfoString[] = "INFO";
inline constexpr char DevelString[] = "DEVEL";

/// The local time of a line; the offset from UTC in whole hours follows it directly.
inline constexpr QStringView fmtDateTime = u"yyyy-MM-ddThh:mm:ss.zzz";

/// A destination of log lines, and the one format that every line has:
///
///     WARN> 2018-05-14T09:03:07.045+2 text\r\n
///
/// that is the level's name and "> " (nothing for INFO), the local time and its offset from UTC in whole hours, a
/// blank, the text and "\r\n". A sink without time stamps leaves out the time, the offset and the blank after them.
///
/// A sink starts disabled, at level `Devel`, with time stamps. Any thread may call `log()`: it takes no lock, and each
/// sink serialises its own `writeEvent()`. The enabled flag and the level may be changed while other threads log.
class Log : public QObject {
    Q_OBJECT

public:
    /// A smaller number is more severe. The numbers are stored in the settings, so they never change.
    enum Level : std::int32_t {
        Fatal = 0,
        Critical = 1,
        Error = 2,
        Warning = 3,
        Debug = 4,
        Info = 5,
        Devel = 6,
    };

    explicit Log(QObject* parent = nullptr);
    ~Log() override;

    /// The level's name; "INFO" for a number that is no level.
    static const char* LevelToText(Level level);
    /// The offset from UTC in force at `at`, in whole hours truncated towards zero, with its sign: "+2", "-5", and
    /// "+0" for half an hour west of Greenwich.
    static QString getTimeZoneOffset(const QDateTime& at = QDateTime::currentDateTime());

    /// The finished line, with its "\r\n", for `text` logged at `at`.
    QString formatLine(Level level, const QString& text, const QDateTime& at) const;

    /// Lines of a greater level are dropped. A level above `Devel` is stored as `Devel`.
    void setLoggingLevel(Level level);
    Level loggingLevel() const { return m_level.load(std::memory_order_relaxed); }
    /// A disabled sink writes nothing.
    void setEnabled(bool enabled) { m_enabled.store(enabled, std::memory_order_relaxed); }
    bool isEnabled() const { return m_enabled.load(std::memory_order_relaxed); }
    bool isTimeStamped() const { return m_timeStamped; }

    /// Replaces the clock that dates the lines. Set it before the sink is used on other threads.
    void setClock(std::shared_ptr<const LogClock> clock);

    /// Writes one line for `text` when the sink is enabled and the level passes.
    virtual void log(Level level, const QString& text);

protected:
    /// For the constructors of sinks that write no time.
    void setTimeStamped(bool on) { m_timeStamped = on; }

    /// Writes one finished line, dated `at`. Called on the logging thread, with no lock of this class held.
    virtual void writeEvent(Level level, const QString& line, const QDateTime& at) = 0;

private:
    bool m_timeStamped = true;
    std::atomic<bool> m_enabled = false;
    std::atomic<Level> m_level = Devel;
    std::shared_ptr<const LogClock> m_clock;
};

/// "0x" and the address in lower-case hexadecimal, at least eight digits.
QString ptr2str(const void* pointer);

// Logging through the process-wide log group (see LogGroup). None of these throws or reports a failure.
//
// The `const char*` forms read Latin-1 and take a null pointer for an empty text. The numbered forms fill their
// arguments in one after another: the first replaces "%1", the next the lowest marker left, and so on. The forms with
// an object pointer put "[0x...] " with its address before the text when the pointer is not null.

void logEvent(Log::Level level, const QString& text);
void logEvent(Log::Level level, const char* text);
void logEvent(Log::Level level, const void* object, const QString& text);
void logEvent(Log::Level level, const void* object, const char* text);
// A text is no object: logEvent(level, "failed: %1", reason) would log the address of the format. Use logEvent1.
void logEvent(Log::Level, const char*, const QString&) = delete;
void logEvent(Log::Level, const char*, const char*) = delete;
void logEvent1(Log::Level level, const char* format, const char* a1);
void logEvent1(Log::Level level, const void* object, const char* format, const char* a1);
void logEvent2(Log::Level level, const char* format, const char* a1, const char* a2);
void logEvent2(Log::Level level, const void* object, const char* format, const char* a1, const char* a2);
void logEvent3(Log::Level level, const char* format, const char* a1, const char* a2, const char* a3);
void logEvent3(Log::Level level, const void* object, const char* format, const char* a1, const char* a2,
               const char* a3);

// The level-less forms of logEvent log at INFO.

void logEvent(const QString& text);
void logEvent(const char* text);
void logEvent(const void* object, const QString& text);
void logEvent(const void* object, const char* text);
void logEvent(const char*, const QString&) = delete;
void logEvent(const char*, const char*) = delete;
void logEvent1(const char* format, const char* a1);
void logEvent1(const void* object, const char* format, const char* a1);
void logEvent2(const char* format, const char* a1, const char* a2);
void logEvent2(const void* object, const char* format, const char* a1, const char* a2);
void logEvent3(const char* format, const char* a1, const char* a2, const char* a3);
void logEvent3(const void* object, const char* format, const char* a1, const char* a2, const char* a3);

namespace logdetail {

inline QString toLogText(const QString& text)
{
    return text;
}
inline QString toLogText(const char* text)
{
    return QString::fromLatin1(text);
}
inline QString toLogText(const String& text)
{
    return QString::fromLatin1(text.data(), text.length());
}
template <typename Number>
requires std::is_arithmetic_v<Number> QString toLogText(Number number)
{
    return QString::number(number);
}

/// Ends the process at once, with exit status 255: no destructors, no exit handlers.
[[noreturn]] void endProcessAfterFatal();

template <Log::Level level>
void afterLine()
{
    if constexpr (level == Log::Fatal)
        endProcessAfterFatal();
}

/// The one-text shapes of a level's function: `logDebug(text)` and `logDebug(object, text)`.
template <Log::Level level>
struct LevelFunction {
    void operator()(const QString& text) const
    {
        logEvent(level, text);
        afterLine<level>();
    }
    void operator()(const char* text) const
    {
        logEvent(level, text);
        afterLine<level>();
    }
    void operator()(const void* object, const QString& text) const
    {
        logEvent(level, object, text);
        afterLine<level>();
    }
    void operator()(const void* object, const char* text) const
    {
        logEvent(level, object, text);
        afterLine<level>();
    }
    /// `logError("no %1 in %2", name, folder)`: up to three arguments, texts (`QString`, `String`, Latin-1
    /// `const char*`) or numbers, fill the markers all at once, so a marker inside an argument stays as it is. The
    /// format matches exactly, so a text is never taken for the object of the form above.
    template <typename... Arguments>
    requires(sizeof...(Arguments) >= 1 && sizeof...(Arguments) <= 3) void
    operator()(const char* format, const Arguments&... arguments) const
    {
        logEvent(level, QString::fromLatin1(format).arg(toLogText(arguments)...));
        afterLine<level>();
    }
    template <typename... Arguments>
    requires(sizeof...(Arguments) >= 1 && sizeof...(Arguments) <= 3) void
    operator()(const QString& format, const Arguments&... arguments) const
    {
        logEvent(level, format.arg(toLogText(arguments)...));
        afterLine<level>();
    }
};

/// `logDebug1(format, a1)` and `logDebug1(object, format, a1)`.
template <Log::Level level>
struct LevelFunction1 {
    void operator()(const char* format, const char* a1) const
    {
        logEvent1(level, format, a1);
        afterLine<level>();
    }
    void operator()(const void* object, const char* format, const char* a1) const
    {
        logEvent1(level, object, format, a1);
        afterLine<level>();
    }
};

/// `logDebug2(format, a1, a2)` and `logDebug2(object, format, a1, a2)`.
template <Log::Level level>
struct LevelFunction2 {
    void operator()(const char* format, const char* a1, const char* a2) const
    {
        logEvent2(level, format, a1, a2);
        afterLine<level>();
    }
    void operator()(const void* object, const char* format, const char* a1, const char* a2) const
    {
        logEvent2(level, object, format, a1, a2);
        afterLine<level>();
    }
};

/// `logDebug3(format, a1, a2, a3)` and `logDebug3(object, format, a1, a2, a3)`.
template <Log::Level level>
struct LevelFunction3 {
    void operator()(const char* format, const char* a1, const char* a2, const char* a3) const
    {
        logEvent3(level, format, a1, a2, a3);
        afterLine<level>();
    }
    void operator()(const void* object, const char* format, const char* a1, const char* a2, const char* a3) const
    {
        logEvent3(level, object, format, a1, a2, a3);
        afterLine<level>();
    }
};

} // namespace logdetail

// One family per level, called like functions: logWarning("text"), logError1("no %1", name), logDebug(this, text).
// Every logFatal form writes its line and then ends the process with exit status 255.

inline constexpr logdetail::LevelFunction<Log::Devel> logDevel;
inline constexpr logdetail::LevelFunction1<Log::Devel> logDevel1;
inline constexpr logdetail::LevelFunction2<Log::Devel> logDevel2;
inline constexpr logdetail::LevelFunction3<Log::Devel> logDevel3;

inline constexpr logdetail::LevelFunction<Log::Debug> logDebug;
inline constexpr logdetail::LevelFunction1<Log::Debug> logDebug1;
inline constexpr logdetail::LevelFunction2<Log::Debug> logDebug2;
inline constexpr logdetail::LevelFunction3<Log::Debug> logDebug3;

inline constexpr logdetail::LevelFunction<Log::Info> logInfo;
inline constexpr logdetail::LevelFunction1<Log::Info> logInfo1;
inline constexpr logdetail::LevelFunction2<Log::Info> logInfo2;
inline constexpr logdetail::LevelFunction3<Log::Info> logInfo3;

inline constexpr logdetail::LevelFunction<Log::Warning> logWarning;
inline constexpr logdetail::LevelFunction1<Log::Warning> logWarning1;
inline constexpr logdetail::LevelFunction2<Log::Warning> logWarning2;
inline constexpr logdetail::LevelFunction3<Log::Warning> logWarning3;

inline constexpr logdetail::LevelFunction<Log::Error> logError;
inline constexpr logdetail::LevelFunction1<Log::Error> logError1;
inline constexpr logdetail::LevelFunction2<Log::Error> logError2;
inline constexpr logdetail::LevelFunction3<Log::Error> logError3;

inline constexpr logdetail::LevelFunction<Log::Critical> logCritical;
inline constexpr logdetail::LevelFunction1<Log::Critical> logCritical1;
inline constexpr logdetail::LevelFunction2<Log::Critical> logCritical2;
inline constexpr logdetail::LevelFunction3<Log::Critical> logCritical3;

inline constexpr logdetail::LevelFunction<Log::Fatal> logFatal;
inline constexpr logdetail::LevelFunction1<Log::Fatal> logFatal1;
inline constexpr logdetail::LevelFunction2<Log::Fatal> logFatal2;
inline constexpr logdetail::LevelFunction3<Log::Fatal> logFatal3;
