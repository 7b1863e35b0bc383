#include "filetransfer/ui/TransferTreeWidget.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include <algorithm>

namespace session::view::file {

namespace {

/// Directories, devices, pipes and anything not on this computer are never offered.
bool isRegularFile(const QUrl& url)
{
    return url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile();
}

} // namespace

TransferTreeWidget::TransferTreeWidget(QWidget* parent)
    : QTreeWidget(parent)
{
}

void TransferTreeWidget::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (data == nullptr || !data->hasUrls()) {
        event->ignore();
        return;
    }
    const QList<QUrl> urls = data->urls();
    if (std::all_of(urls.begin(), urls.end(), isRegularFile))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TransferTreeWidget::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
}

void TransferTreeWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    event->accept();
}

void TransferTreeWidget::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (data == nullptr || !data->hasUrls()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    QStringList paths;
    for (const QUrl& url : data->urls()) {
        if (isRegularFile(url))
            paths << QDir::toNativeSeparators(QFileInfo(url.toLocalFile()).absoluteFilePath());
    }
    emit addFilesToSend(paths);
}

} // namespace session::view::file
