/*
 * Owns the three process-wide sinks, switches the file sink on and off, and turns Qt's messages
 * into log lines. Qt messages enter through `myMessageOutput()`, which picks a level and passes
 * the text to the log group, and the group hands it to the sinks registered here. The date helpers
 * stand apart and share no state with the logging.
 */
#include "base/LogGlobals.h"

#include "base/LogConsole.h"
#include "base/LogFile.h"
#include "base/LogGroup.h"
#include "base/LogSocket.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace {

/// Never destroyed: Qt reports messages until the very end of the process, after static objects have begun to go.
template <typename Sink>
const QSharedPointer<Sink>& processSink()
{
    // The leaked pointer holds a strong reference for good, so a sink survives its removal from a
    // group. Initialisation of a local static is thread-safe, so concurrent first calls get the
    // same sink.
    static const auto* const sink = new QSharedPointer<Sink>(QSharedPointer<Sink>::create());
    return *sink;
}

// Qt does not number its message types by severity (`QtInfoMsg` has the highest value), so each is
// mapped explicitly.
constexpr std::pair<QtMsgType, Log::Level> kLogFunctions[] = {
    {QtDebugMsg, Log::Debug},       {QtInfoMsg, Log::Info},   {QtWarningMsg, Log::Warning},
    {QtCriticalMsg, Log::Critical}, {QtFatalMsg, Log::Fatal},
};

// In calendar order, because the position gives the month's number.
constexpr std::array<QStringView, 12> kMonths{u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                              u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};

constexpr int kCentury = 2000;

} // namespace

namespace logglobals {

const QSharedPointer<LogFile>& logFile()
{
    return processSink<LogFile>();
}

const QSharedPointer<LogConsole>& logConsole()
{
    return processSink<LogConsole>();
}

const QSharedPointer<LogSocket>& logSocket()
{
    return processSink<LogSocket>();
}

void initializeLog(LogGroup& group)
{
    group.add(logConsole());
    group.add(logFile());
}

void setConnectionLog(bool on, const QString& folder)
{
    const QSharedPointer<LogFile>& file = logFile();
    if (on) {
        QDir().mkpath(folder);
        // The name is set before the sink is enabled, so the first line that passes already has
        // its file.
        file->setFileName(LogFile::fileNameIn(folder), true);
    }
    file->setEnabled(on);
}

void setConnectionLog(bool on)
{
    setConnectionLog(on, LogFile::defaultFolder());
}

namespace tools {

QDate compilationDate()
{
    return compilationDate(QString::fromLatin1(__DATE__));
}

QDate compilationDate(QStringView buildDate)
{
    // Collapses the double space in "May  4 2018", which would otherwise split into four words.
    // The views in `words` point into `text`, so it must outlive them.
    const QString text = buildDate.toString().simplified();
    const QList<QStringView> words = QStringView(text).split(u' ');
    if (words.size() != 3)
        return {};
    const auto month = std::ranges::find(kMonths, words[0]);
    bool dayRead = false;
    bool yearRead = false;
    const int day = words[1].toInt(&dayRead);
    const int year = words[2].toInt(&yearRead);
    if (month == kMonths.end() || !dayRead || !yearRead)
        return {};
    // "May" is at index 4 and gives month 5. An impossible day, such as 31 February, yields an
    // invalid date.
    return {year, static_cast<int>(month - kMonths.begin()) + 1, day};
}

QString compilationBuild(QDate date)
{
    const auto twoDigits = [](int number) { return QStringLiteral("%1").arg(number, 2, 10, QChar(u'0')); };
    // 4 May 2018 gives 18, "05" and "04", hence "180504". The result has six digits for the years
    // 2000 to 2099.
    return twoDigits(date.year() - kCentury) + twoDigits(date.month()) + twoDigits(date.day());
}

} // namespace tools

} // namespace logglobals

void initializeLogSocket()
{
    LogGroup::Instance()->add(logglobals::logSocket());
}

void myMessageOutput(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    const auto* entry = std::ranges::find(kLogFunctions, type, &std::pair<QtMsgType, Log::Level>::first);
    // A type that the table lacks is logged as critical rather than dropped.
    const Log::Level level = entry != std::end(kLogFunctions) ? entry->second : Log::Critical;
    if (level == Log::Fatal) {
        // Without this a missing display, say, would end the program without a word.
        std::fputs(qPrintable(text + u'\n'), stderr);
        // Does not return, so the call below cannot log the text a second time.
        logFatal(text);
    }
    logEvent(level, text);
}
