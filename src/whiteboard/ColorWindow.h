#pragma once

#include <QColor>
#include <QFrame>
#include <QRgb>

#include <array>

/// The whiteboard tool bar's colour pop-up: a 6 x 6 grid of colour cells, the top-left one standing for the
/// transparent colour, in which shapes erase.
///
/// A left click in a cell's 16 x 16 slot emits `newChosenColor`; any click, Esc or the loss of activation hides
/// the picker. The owner shows it and activates it; it is created without a parent and owned by the tool bar. GUI
/// thread.
class ColorWindow : public QFrame {
    Q_OBJECT

public:
    static constexpr int kColumns = 6;
    static constexpr int kRows = 6;
    /// The side of one cell's slot; the painted square leaves a gap to the next slot.
    static constexpr int kSlotSize = 16;

    /// Row by row, six cells a row. Entry 0 only colours the hatching of the transparent cell. There is no pure
    /// black and no 161,178,193: viewers use that colour for erasing.
    static constexpr std::array<QRgb, kColumns * kRows> kPalette{
        0xFFA0A0A0, 0xFFC0B2FF, 0xFFB2CFFF, 0xFF74FF66, 0xFFFFCCCC, 0xFFFFF799, //
        0xFFFFFFFF, 0xFF8E6DAD, 0xFF003B99, 0xFF10B200, 0xFFFF0000, 0xFFFFD800, //
        0xFFEBEBEB, 0xFF662D91, 0xFF00FF00, 0xFF0B8000, 0xFF9E0B0F, 0xFFABA000, //
        0xFFC2C2C2, 0xFFF49AC1, 0xFF7DDAFF, 0xFFC4DF9B, 0xFFFFA98F, 0xFFFDC689, //
        0xFF949494, 0xFFEC008C, 0xFF00AEEF, 0xFF8DC63F, 0xFFDC8286, 0xFFF7941D, //
        0xFF030303, 0xFF7B0046, 0xFF0076A3, 0xFF598527, 0xFFAF474C, 0xFF8C6239, //
    };

    explicit ColorWindow(QWidget* parent = nullptr);
    ~ColorWindow() override;

    /// The colour of the slot that holds `position`, in widget pixels: `Qt::transparent` for the top-left slot.
    /// The position must lie inside the picker.
    static QColor colorAt(QPoint position);

signals:
    void newChosenColor(const QColor& color);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
};
