#include "app/Application.h"
#include "base/Exception.h"
#include "base/Log.h"
#include "base/LogGlobals.h"
#include "base/LogGroup.h"

#include <QStyleFactory>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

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

#ifndef NEVARO_VERSION
#define NEVARO_VERSION "unknown"
#endif

constexpr char kHelp[] =
    "usage: nevaro [LINK] [-s KEY [-n NAME] [-p PASSWORD]] [-asp]\n"
    "       nevaro --help | --version\n"
    "\n"
    "Nevaro, online meetings with screen sharing. Given a meeting, it joins it; when Nevaro runs already, the\n"
    "running client is handed the meeting and this process ends.\n"
    "\n"
    "  LINK          a meeting's link: nevaro://session?sid=KEY/sn=NAME/pw=PASSWORD (sn and pw optional)\n"
    "  -s KEY        join the meeting of this nine-digit key\n"
    "  -n NAME       the name the others see; \"_\" stands for a blank\n"
    "  -p PASSWORD   the meeting's password\n"
    "  -asp          start with the window hidden in the system tray\n"
    "  --help        show this help and exit\n"
    "  --version     show the version and exit\n"
    "\n"
    "The settings, among them the server (AddressOfWebDb), are in\n"
    "~/.local/share/Orvendale GmbH/Nevaro/Host/config.ini.\n";

/// `--help` and `--version` are answered before anything needs a display. Nothing for any other command line.
std::optional<int> answerInformationRequest(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kHelp, stdout);
            return EXIT_SUCCESS;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("nevaro %s\n", NEVARO_VERSION);
            return EXIT_SUCCESS;
        }
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    if (const auto status = answerInformationRequest(argc, argv))
        return *status;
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
