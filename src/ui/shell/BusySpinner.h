#pragma once

#include <QTimer>
#include <QWidget>

/// A painted busy sign: a ring of strokes whose brightest one goes round while it spins. Its timer runs only while
/// the spinner is also shown, so a spinner left started on a hidden page costs nothing. GUI thread.
class BusySpinner : public QWidget {
    Q_OBJECT

public:
    explicit BusySpinner(QWidget* parent = nullptr);

    void start();
    void stop();
    /// Started and not stopped, shown or not.
    bool isSpinning() const { return m_spinning; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer m_timer{this};
    bool m_spinning = false;
    /// The stroke that is drawn brightest, 0 to the stroke count.
    int m_leadingStroke = 0;
};
