#pragma once

#include "base/Log.h"

#include <QDate>
#include <QRecursiveMutex>

/// A sink that appends its lines to a file, by default one file per local day.
///
/// Each line is written with its own open and close, so it has reached the system when `log()` returns, and another
/// program may read or delete the file at any time: the next line creates it again. A file that cannot be opened
/// loses the line. An empty file name writes nothing. The day of a line is the day of its time stamp, read from the
/// sink's clock, so the first line after local midnight starts the next day's file.
class LogFile : public Log {
    Q_OBJECT

public:
    /// Without a file name, in daily mode.
    explicit LogFile(QObject* parent = nullptr);
    LogFile(const QString& fileName, bool daily);
    ~LogFile() override;

    /// With `daily`, the lines go to `dailyFileName(fileName, day)`, else to `fileName` itself. The folder must exist.
    void setFileName(const QString& fileName, bool daily);
    /// The name given to `setFileName()`, not the daily one.
    QString getFileName() const;
    bool isDaily() const;

    /// The file for the lines of `day`: the date as "yyMMdd" goes after the part of the name before its first dot,
    /// so on 14 May 2018 "Logs/App.log" gives "Logs/App_180514.log" and "Logs/My.App.log" "Logs/My_180514.App.log".
    static QString dailyFileName(const QString& fileName, QDate day);

    /// The folder "Logs" in the application's per-user data folder.
    static QString defaultFolder();
    /// The application's log file in `folder`: the application's name and ".log".
    static QString fileNameIn(const QString& folder);

protected:
    void writeEvent(Level level, const QString& line, const QDateTime& at) override;

private:
    /// Under the lock. Empty when there is no file name.
    QString fileFor(QDate day);

    mutable QRecursiveMutex m_mutex;
    QString m_fileName;
    bool m_daily = true;
    QString m_dailyFileName;
    QDate m_day;
};
