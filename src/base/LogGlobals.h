#pragma once

#include <QDate>
#include <QSharedPointer>
#include <QString>
#include <QStringView>
#include <QtGlobal>

class LogConsole;
class LogFile;
class LogGroup;
class LogSocket;

// The process-wide sinks and the start-up of logging.
//
// At start, `main` installs `myMessageOutput` with `qInstallMessageHandler`, enables `LogGroup::Instance()` (which
// registers the console and the file sink) and calls `initializeLogSocket()`. All three sinks start disabled; only
// the file sink is ever switched on, through `setConnectionLog()`.

namespace logglobals {

/// The process-wide sinks, created on first use and never destroyed, so that they outlast every static object that
/// might still log while the process ends.
const QSharedPointer<LogFile>& logFile();
const QSharedPointer<LogConsole>& logConsole();
const QSharedPointer<LogSocket>& logSocket();

/// Adds the console and then the file sink to `group`. Run once by `LogGroup::Instance()` as it creates the group.
void initializeLog(LogGroup& group);

/// Switches the daily log file on or off. On: the lines go to the application's file in `folder` (see
/// `LogFile::fileNameIn`), which is created when missing. Off: nothing more is written, and no file is made.
void setConnectionLog(bool on, const QString& folder);
/// The same in `LogFile::defaultFolder()`.
void setConnectionLog(bool on);

namespace tools {

/// The day the program was built.
QDate compilationDate();
/// The date in the compiler's form, such as "May 14 2018" or "May  4 2018". Invalid for other text.
QDate compilationDate(QStringView buildDate);
/// The date as "yyMMdd", 180514 for 14 May 2018.
QString compilationBuild(QDate date = compilationDate());

} // namespace tools

} // namespace logglobals

/// Adds the process-wide socket sink to the log group. Called once by `main`.
void initializeLogSocket();

/// The Qt message handler: debug, info, warning and critical messages become lines of the same level. A fatal message
/// is also printed on standard error, since the log may well be off, and then ends the process like `logFatal`.
void myMessageOutput(QtMsgType type, const QMessageLogContext& context, const QString& text);
