#pragma once

#include <QStringList>
#include <QTreeWidget>

namespace session::view::file {

/// The list of files to send. It takes local files dropped onto it from other programs and hands their paths on
/// through `addFilesToSend`; the item view's own moving of rows is never used. The owner's form makes every list
/// setting (columns, header, drops accepted, selection). GUI thread.
class TransferTreeWidget : public QTreeWidget {
    Q_OBJECT

public:
    explicit TransferTreeWidget(QWidget* parent = nullptr);

signals:
    /// Once per drop that carries URLs: the native absolute paths of its regular files, in drop order; possibly
    /// none.
    void addFilesToSend(QStringList paths);

protected:
    /// Accepts a drag only when every URL it carries is a local regular file (a link to one counts).
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

} // namespace session::view::file
