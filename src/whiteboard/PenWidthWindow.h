#pragma once

#include <QFrame>
#include <QPixmap>

/// The whiteboard tool bar's pen-width pop-up: a column of five width samples, 1, 6, 11, 16 and 21 pixels.
///
/// A click with any button on a sample emits `newChosenWidth`; any click, Esc or the loss of activation hides the
/// picker. The owner shows it and activates it; it is created without a parent and owned by the tool bar. GUI
/// thread.
class PenWidthWindow : public QFrame {
    Q_OBJECT

public:
    static constexpr int kSteps = 5;
    /// A sample's side; the samples sit one `kStepHeight` apart, leaving a one-pixel gap.
    static constexpr int kSampleSize = 30;
    static constexpr int kStepHeight = kSampleSize + 1;
    static constexpr int kWidthPerStep = 5;

    explicit PenWidthWindow(QWidget* parent = nullptr);
    ~PenWidthWindow() override;

    /// The width offered by step 0 to 4: 1, 6, 11, 16 or 21.
    static constexpr int widthOfStep(int step) { return step * kWidthPerStep + 1; }
    /// The step whose sample stands for `width` (0 to 4 for 1 to 24); the tool bar shows it on its button.
    static int stepOfWidth(int width);
    /// The sample of one step: a black bar of the step's width across a white square of `kSampleSize`.
    static QPixmap sample(int step);

signals:
    void newChosenWidth(int width);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
};
