#pragma once

#include <QObject>

class QWidget;

/// Gives message boxes, and windows that ask for a title and a close button alone, just those under every window
/// manager, including those that disregard Qt's hints for the other buttons. Installed once on the application; acts
/// on each such window as it is about to show. GUI thread.
class DialogDecorations : public QObject {
public:
    explicit DialogDecorations(QObject* parent = nullptr);

    /// Whether the window is one that should show its title and a close button only.
    static bool wantsTitleAndCloseOnly(const QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
