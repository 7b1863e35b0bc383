#pragma once

#include <QFrame>
#include <QTimer>

class QLabel;
class QToolButton;

namespace session::view {

/// The bar at the top of the viewer window in full screen: the title and the buttons for zoom and for leaving full
/// screen. It slides out of sight when the pointer leaves it and comes back when the pointer touches the top edge.
class FullScreenHeader : public QFrame {
    Q_OBJECT

public:
    /// Milliseconds the bar stays after the pointer left it.
    static constexpr int kHideDelay = 1500;

    explicit FullScreenHeader(QWidget* parent);

    void setTitle(const QString& title);
    /// Shows the zoom button for the other zoom than the current one.
    void setFitToWindow(bool fit);
    /// Shows the bar, and hides it again after the delay unless the pointer is on it.
    void reveal();
    /// Centres the bar at the top of its parent.
    void place();
    void retranslate();

signals:
    void zoomClicked();
    void exitFullScreenClicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QLabel* m_title;
    QToolButton* m_zoom;
    QToolButton* m_exit;
    QTimer m_hideTimer;
    bool m_fit = true;
};

} // namespace session::view
