#pragma once

#include "session/codec/VideoFrame.h"
#include "session/presenter/IWindowSelector.h"

#include <QFrame>
#include <QPixmap>
#include <QPointer>
#include <QStringList>

#include <functional>

class Orv;

namespace controller {
class SharingSelection;
}

/// The presenter's floating back monitor: a small window without title bar, always on top, that shows a live
/// picture of what the viewers receive, with the pause cover while the session is paused.
///
/// It starts in the bottom right corner of the primary screen's available area and takes the aspect ratio of the
/// shared picture, staying inside the available area of the screen it is on. It is dragged by its body, its edges
/// snapping to the screens' edges, and lists the local files dropped on it for sending in the file-transfer panel.
///
/// While shown it listens to the window selector the presenter's stream uses, which hands it each preview frame;
/// hiding it unregisters it. It hides itself when the local user stops presenting or the session is cleared.
/// GUI thread.
class BackMonitorDialog : public QFrame, public session::view::selector::IWindowSelector::EventListener {
    Q_OBJECT

public:
    /// The size before the first picture, at 96 DPI.
    static constexpr QSize kInitialSize{200, 160};
    /// The opacity at rest, and while it is dragged.
    static constexpr double kOpacity = 0.99;
    static constexpr double kDragOpacity = 0.5;

    /// Where dropped files go: the file-transfer list, made when needed; false when there is none to take them.
    using FileSink = std::function<bool(const QStringList& paths)>;

    /// `orv` must outlive the window. Built and placed, not shown.
    BackMonitorDialog(Orv& orv, FileSink sink, QWidget* parent = nullptr);
    ~BackMonitorDialog() override;

    /// The status menu's "Back Monitor": shows and registers a hidden window, hides and unregisters a shown one.
    void toggle();
    /// Adapts the window to the aspect ratio of a `width` x `height` picture, moving it back inside the available
    /// area when it would leave it, and answers the size it has then. A picture without area, or too narrow or
    /// tall for a picture at all, keeps the current size.
    void checkDimension(int width, int height, int& w, int& h);
    /// Paints the pause cover over the picture once.
    void onPauseResponseSent();

    const QPixmap& picture() const { return m_picture; }
    bool isPauseCovered() const { return m_covered; }
    bool isDragging() const { return m_dragging; }
    /// The regular local files among the dropped links, in their order; links to anything else are left out.
    static QStringList localFiles(const QList<QUrl>& urls);

    // IWindowSelector::EventListener.
    bool isGUIVisible() override { return isVisible(); }
    void onItemAdded(long, const QString&, const QString&, QIcon, bool) override {}
    void onItemRemoved(int) override {}
    void onItemChanged(int, const QString&, const QString&, const QIcon&, bool) override {}
    /// Makes the new picture from the frame, which stays the selector's, and repaints later.
    void onPreviewUpdated(VideoFrame* frame) override;

signals:
    /// The window was shown or hidden.
    void shownChanged(bool shown);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    session::view::selector::IWindowSelector& activeSelector();
    void registerWithSelector();
    void unregister();
    void coverPicture();

    Orv& m_orv;
    /// The controller's; it may go first at shutdown.
    QPointer<controller::SharingSelection> m_sharing;
    FileSink m_sink;
    /// The selector the window listens to; null while it listens to none.
    session::view::selector::IWindowSelector* m_selector = nullptr;
    VideoFrame m_working;
    QPixmap m_picture;
    bool m_dragging = false;
    bool m_covered = false;
};
