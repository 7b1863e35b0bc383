/*
 * Registers three panels by their own create functions and builds the back monitor around a
 * callback for dropped files. The callback looks the file-transfer panel up at each drop instead
 * of keeping a pointer to it, and its result tells the monitor whether the files were passed on.
 */
#include "app/SharingPanels.h"

#include "filetransfer/ui/FileTransferPanel.h"
#include "filetransfer/ui/FileTransferWidget.h"
#include "ui/settings/ApplicationSelectionPanel.h"
#include "ui/settings/BackMonitorDialog.h"
#include "ui/settings/SessionSettingsPanel.h"
#include "ui/settings/SettingsPanelViewer.h"
#include "ui/shell/MainWindow.h"

namespace application {

void registerSharingPanels(MainWindow& window)
{
    window.setPanelFactory(session::view::panel::IPanel::PANEL_APPLICATION_SELECTION,
                           &ApplicationSelectionPanel::create);
    window.setPanelFactory(session::view::panel::IPanel::PANEL_SESSION_SETTINGS, &SessionSettingsPanel::create);
    window.setPanelFactory(session::view::panel::IPanel::PANEL_SETTINGS_VIEWER, &SettingsPanelViewer::create);
}

std::unique_ptr<BackMonitorDialog> makeBackMonitor(MainWindow& window, Orv& orv)
{
    using session::view::file::FileTransferPanel;
    auto sink = [&window](const QStringList& paths) {
        const auto panel =
            window.getPanel(session::view::panel::IPanel::PANEL_FILE_TRANSFER).objectCast<FileTransferPanel>();
        if (!panel)
            return false;
        // The widget must exist before the list is requested, so a drop also works when the panel
        // has never been shown.
        if (!panel->getWidget())
            panel->createWidget(window.panelParent());
        session::view::file::FileTransferWidget* list = panel->fileTransferWidget();
        if (!list)
            return false;
        list->addFilesToSend(paths);
        return true;
    };
    // The monitor keeps the callback, which holds the window by reference.
    auto monitor = std::make_unique<BackMonitorDialog>(orv, std::move(sink));
    monitor->hide();
    return monitor;
}

} // namespace application
