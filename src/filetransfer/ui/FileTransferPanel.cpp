/*
 * Connects the main window's panel frame with the file-transfer widget. The widget is held by a
 * `QPointer`, so every forwarder first checks that it exists; participant changes that come before
 * `createWidget` are dropped here. Changes that reach the widget are bracketed by two height
 * readings, which the host receives while the panel is visible.
 */
#include "filetransfer/ui/FileTransferPanel.h"

#include "controller/FileTransferService.h"
#include "controller/Orv.h"
#include "controller/SessionEventPoster.h"
#include "filetransfer/ui/FileTransferWidget.h"
#include "ui/shell/IPanelHost.h"

#include <QPixmap>

namespace session::view::file {

FileTransferPanel::FileTransferPanel(IPanelHost& host, Orv& orv, QObject* parent)
    : Panel(host, parent)
    , m_orv(orv)
{
    initializeToolbarButton();
    // Files dropped on the shared screen are offered here, as if added with "Add".
    connect(&m_orv.sessionEventPoster(), &controller::SessionEventPoster::filesDropped, this,
            [this](const QStringList& paths) {
                showPanel();
                if (!m_widget.isNull())
                    m_widget->addFilesToSend(paths);
            });
}

bool FileTransferPanel::canShowInMainWindow() const
{
    // Asked of the service at each call and not cached, so the answer follows the session.
    return m_orv.fileTransfer().isFileTransferOffered();
}

bool FileTransferPanel::canShowInTrayMenu() const
{
    return canShowInMainWindow();
}

QString FileTransferPanel::getToolbarTooltip() const
{
    return QObject::tr("File Transfer");
}

IPanelWidget* FileTransferPanel::getWidget()
{
    return m_widget;
}

IPanelWidget* FileTransferPanel::createWidget(QWidget* parent)
{
    // The pointer turns null when the widget is destroyed, for instance with its parent; a later
    // call then makes a new one.
    if (m_widget.isNull())
        m_widget = new FileTransferWidget(host(), m_orv, getID(), parent);
    return m_widget;
}

void FileTransferPanel::getActiveIcon(QPixmap& icon)
{
    icon = QPixmap(QStringLiteral(":/images/toolbar/file_transfer_checked.svg"));
}

void FileTransferPanel::getInactiveIcon(QPixmap& icon)
{
    icon = QPixmap(QStringLiteral(":/images/toolbar/file_transfer.svg"));
}

// Callers must have checked `m_widget`, which is used here unguarded. Visibility and old height
// are read before the change, since the change may alter both. The host is told even when the
// height stays the same, unlike in `onUpdateParticipantList`. A widget growing from 120 to 150 is
// reported as (120, 150).
template <typename Change>
void FileTransferPanel::forwardKeepingHeight(Change change)
{
    const bool visible = isPanelVisible();
    const int oldHeight = m_widget->height();
    change(*m_widget);
    if (visible)
        host().onPanelHeightChanged(getID(), oldHeight, m_widget->height());
}

void FileTransferPanel::onParticipantAdded(QSharedPointer<ParticipantInfo> participant)
{
    if (m_widget.isNull())
        return;
    forwardKeepingHeight([&](FileTransferWidget& widget) { widget.onParticipantAdded(participant); });
}

void FileTransferPanel::onParticipantRemoved(QSharedPointer<ParticipantInfo> participant)
{
    if (m_widget.isNull())
        return;
    forwardKeepingHeight([&](FileTransferWidget& widget) { widget.onParticipantRemoved(participant); });
}

void FileTransferPanel::onUpdateParticipantList()
{
    if (m_widget.isNull())
        return;
    // Reports only a real difference, so a refresh that leaves the height alone causes no call to
    // the host.
    const int oldHeight = m_widget->height();
    m_widget->updateParticipantList();
    const int newHeight = m_widget->height();
    if (newHeight != oldHeight && isPanelVisible())
        host().onPanelHeightChanged(getID(), oldHeight, newHeight);
}

} // namespace session::view::file
