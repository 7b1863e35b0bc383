#include "app/Application.h"
#include "base/Exception.h"
#include "base/Log.h"
#include "base/LogGlobals.h"
#include "base/LogGroup.h"

#include <QStyleFactory>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

/// The log may well be off when start-up fails, so the reason also goes to standard error.
int failed(const QString& reason)
{
    logCritical("main: %1", reason);
    std::fprintf(stderr, "nevaro: %s\n", qPrintable(reason));
    return EXIT_FAILURE;
}

/// Screens are buffers of several MiB, freed and made again by the threads that capture, encode and draw them. Left
/// to itself, glibc raises its threshold for mapping large blocks each time one is freed, and the buffers then stay at
/// the top of those threads' heaps, which are never shortened: with each presenter turn a screen's worth remains. A
/// fixed threshold maps and unmaps every such buffer, which costs no measurable time at sixty frames a second.
void returnLargeBlocksToTheSystem()
{
#ifdef __GLIBC__
    constexpr int threshold = 256 * 1024;
    if (std::getenv("MALLOC_MMAP_THRESHOLD_") == nullptr)
        mallopt(M_MMAP_THRESHOLD, threshold);
#endif
}

} // namespace

int main(int argc, char** argv)
{
    returnLargeBlocksToTheSystem();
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
