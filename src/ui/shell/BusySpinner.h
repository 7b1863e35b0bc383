#pragma once

#include <QTimer>
#include <QWidget>

/// A painted busy sign: a ring of strokes whose brightest one goes round while it spins. GUI thread.
class BusySpinner : public QWidget {
    Q_OBJECT

public:
    explicit BusySpinner(QWidget* parent = nullptr);

    void start();
    void stop();
    bool isSpinning() const { return m_timer.isActive(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer m_timer;
    /// The stroke that is drawn brightest, 0 to the stroke count.
    int m_leadingStroke = 0;
};
