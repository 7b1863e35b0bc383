#include "app/Application.h"
#include "base/Exception.h"
#include "base/Log.h"
#include "base/LogGlobals.h"
#include "base/LogGroup.h"

#include <QStyleFactory>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

/// The log may well be off when start-up fails, so the reason also goes to standard error.
int failed(const QString& reason)
{
    logCritical("main: %1", reason);
    std::fprintf(stderr, "nevaro: %s\n", qPrintable(reason));
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        qInstallMessageHandler(myMessageOutput);
        LogGroup::Instance()->setEnabled(true);
        initializeLogSocket();

        application::Application app(argc, argv);
        if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion")))
            QApplication::setStyle(style);
        app.checkServiceStart();
        if (app.handOverToRunningInstance())
            return EXIT_SUCCESS;
        QTimer::singleShot(1, &app, &application::Application::initialize);
        // The program ends only through its quit command, never by closing its last window.
        QApplication::setQuitOnLastWindowClosed(false);
        return QApplication::exec();
    } catch (const std::exception& error) {
        return failed(QString::fromLocal8Bit(error.what()));
    } catch (const Exception& error) {
        return failed(error.getErrorMessage());
    } catch (...) {
        return failed(QStringLiteral("unknown exception"));
    }
}
