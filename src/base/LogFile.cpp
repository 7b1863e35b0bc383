/*
 * Appends finished lines to a file whose name is worked out from each line's own date.
 * `writeEvent()` holds the mutex from choosing the name until the file is closed, so another
 * thread's `setFileName()` takes effect between two lines, not within one. The dated name is
 * cached together with its day.
 */
#include "base/LogFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>

#include <cxxabi.h>

LogFile::LogFile(QObject* parent)
    : Log(parent)
{
}

LogFile::LogFile(const QString& fileName, bool daily)
    : m_fileName(fileName)
    , m_daily(daily)
{
}

LogFile::~LogFile() = default;

void LogFile::setFileName(const QString& fileName, bool daily)
{
    const QMutexLocker lock(&m_mutex);
    m_fileName = fileName;
    m_daily = daily;
    // A null date differs from every valid day, so the next line rebuilds the cached name;
    // otherwise lines of the same day would still go to the old one.
    m_day = {};
}

QString LogFile::getFileName() const
{
    const QMutexLocker lock(&m_mutex);
    return m_fileName;
}

bool LogFile::isDaily() const
{
    const QMutexLocker lock(&m_mutex);
    return m_daily;
}

QString LogFile::dailyFileName(const QString& fileName, QDate day)
{
    const QFileInfo file(fileName);
    // Cut from the given text, so a relative folder stays relative: "Logs/App" keeps "Logs/" and,
    // having no suffix, becomes "Logs/App_180514" on 14 May 2018.
    const QString folder = fileName.left(fileName.size() - file.fileName().size());
    QString name = folder + file.baseName() + u'_' + day.toString(u"yyMMdd");
    if (const QString suffix = file.completeSuffix(); !suffix.isEmpty())
        name += u'.' + suffix;
    return name;
}

QString LogFile::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/Logs");
}

QString LogFile::fileNameIn(const QString& folder)
{
    return folder + u'/' + QCoreApplication::applicationName() + QStringLiteral(".log");
}

QString LogFile::fileFor(QDate day)
{
    if (m_fileName.isEmpty() || !m_daily)
        return m_fileName;
    // Tests for a different day, not a later one, so a clock set back also returns to the earlier
    // day's file.
    if (day != m_day) {
        m_day = day;
        m_dailyFileName = dailyFileName(m_fileName, day);
    }
    return m_dailyFileName;
}

void LogFile::writeEvent(Level, const QString& line, const QDateTime& at)
{
    const QMutexLocker lock(&m_mutex);
    try {
        const QString name = fileFor(at.date());
        if (name.isEmpty())
            return;
        // Unbuffered: the line goes to the file in one write, whole, even when another process appends as well.
        QFile file(name);
        if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            file.write(line.toUtf8());
    } catch (const abi::__forced_unwind&) {
        // glibc aborts the process when a handler swallows this unwind, so this clause must stay
        // ahead of the catch-all.
        throw; // the thread is being cancelled: let it end
    } catch (...) {
        std::fputs("Unhandled Exception in LogFile::writeEvent\n", stderr);
    }
}
