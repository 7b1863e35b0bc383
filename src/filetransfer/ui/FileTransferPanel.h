#pragma once

#include "filetransfer/ui/FileTransferWidget.h"
#include "ui/shell/Panel.h"

#include <QPointer>

class Orv;

namespace session::view::file {

/// The main window's file-transfer panel: its tool-bar button, whether file transfer is offered at all, and the way
/// to its widget, to which it passes the session's participant changes, telling the main window when the widget's
/// height changes meanwhile.
///
/// File transfer is offered only inside a session, by the switch of the side the local user is on, and follows a
/// change of either live. The main window makes the widget at start-up, so offers reach it before the panel is first
/// shown. GUI thread.
class FileTransferPanel : public Panel {
    Q_OBJECT

public:
    /// `host` and `orv` must outlive the panel.
    FileTransferPanel(IPanelHost& host, Orv& orv, QObject* parent = nullptr);

    PanelID getID() const override { return PANEL_FILE_TRANSFER; }
    bool canShowInMainWindow() const override;
    bool canShowInTrayMenu() const override;
    void onUpdateParticipantList() override;
    void onParticipantAdded(QSharedPointer<ParticipantInfo> participant) override;
    void onParticipantRemoved(QSharedPointer<ParticipantInfo> participant) override;
    QString getToolbarTooltip() const override;
    QString getStyleName() const override { return QStringLiteral("file_transfer"); }
    /// Null before `createWidget`.
    IPanelWidget* getWidget() override;
    /// Makes the widget once; later calls return it and ignore `parent`.
    IPanelWidget* createWidget(QWidget* parent) override;
    void getActiveIcon(QPixmap& icon) override;
    void getInactiveIcon(QPixmap& icon) override;

    FileTransferWidget* fileTransferWidget() const { return m_widget; }

private:
    template <typename Change>
    void forwardKeepingHeight(Change change);

    Orv& m_orv;
    QPointer<FileTransferWidget> m_widget;
};

} // namespace session::view::file
