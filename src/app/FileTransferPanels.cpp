/*
 * Stores the factory that builds the file-transfer panel under its panel id; each call of the
 * factory makes a new panel from the host and controller it is given.
 */
#include "app/FileTransferPanels.h"

#include "filetransfer/ui/FileTransferPanel.h"
#include "ui/shell/MainWindow.h"

namespace application {

void registerFileTransferPanel(MainWindow& window)
{
    using session::view::file::FileTransferPanel;
    window.setPanelFactory(session::view::panel::IPanel::PANEL_FILE_TRANSFER,
                           [](IPanelHost& host, Orv& orv) -> QSharedPointer<Panel> {
                               return QSharedPointer<FileTransferPanel>::create(host, orv);
                           });
}

} // namespace application
