#pragma once

#include <QFrame>
#include <QTimer>

class QLabel;

/// The program's own notice: a small frameless window at the bottom right of the primary screen's free area, with
/// the product name above the message, that goes away by itself. A newer notice replaces the text and is shown for
/// its full time. The text is shown as plain text. GUI thread only.
class PopupFrame : public QFrame {
    Q_OBJECT

public:
    static constexpr int kDefaultShowMs = 4000;

    explicit PopupFrame(QWidget* parent = nullptr);

    /// Shows `text` for `ms` milliseconds.
    void showTimed(const QString& text, int ms = kDefaultShowMs);
    QString text() const;
    /// Moves the popup to the bottom right corner of the primary screen's available area.
    void updatePosition();
    /// The native window id; the presenter leaves the program's own windows out of what it shares.
    WId getWId() { return winId(); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupDimensionsWithScaleFactorDPI();
    void alignTitle();

    QLabel* m_title = nullptr;
    QLabel* m_message = nullptr;
    QTimer m_hideTimer;
};
