#pragma once

#include <QFrame>
#include <QMargins>
#include <QSize>
#include <QString>

class QLabel;
class QPushButton;

/// The strip across the top of a panel's content widget: the panel's title, and at its trailing end a close button,
/// a roll button (checked while the panel is expanded) and a settings ("wheel") button that stays hidden until the
/// widget shows it. A left-button press on the title works as the roll button.
///
/// The strip knows nothing of panels: the widget that places it sets the title text and connects its signals, and
/// `Panel` drives the roll button's picture through `setRollBtnState`. The style sheet draws it through the "class"
/// words of its children: "title label", "close button", "hide button" and "wheel button". GUI thread.
class PanelTitle : public QFrame {
    Q_OBJECT

public:
    explicit PanelTitle(QWidget* parent = nullptr);

    /// Sets the title, in the owning widget's `retranslate()`. A text too long for the room beside the buttons is
    /// shortened with an ellipsis and given whole as the title's tooltip.
    void setTitle(const QString& text);
    /// The title's label; text set here directly is shown as it is.
    QLabel* titleLabel() const { return m_lblTitle; }

    /// Checks the roll button for an expanded panel and gives it the matching picture.
    void setRollBtnState(bool expanded);
    /// For the panels that offer settings from their title.
    void setWheelButtonVisible(bool visible);
    /// Places the title and the buttons: the buttons at the trailing end, vertically centred, each overlapping its
    /// neighbour by one pixel; the title across the whole strip, its text kept clear of the visible buttons.
    void setButtonsPosition();

signals:
    void btnClosePanel();
    void btnRollPanel();
    void btnWheelPanel();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The direction of the title text, which decides the buttons' side.
    bool isTitleRightToLeft() const;
    /// How far the text keeps from the visible buttons, or from the strip's edge, on each side.
    QMargins textMargins(bool rightToLeft, int rollX, int wheelX) const;
    /// Shortens a title set with `setTitle` to the room it has.
    void fitTitle();

    QLabel* m_lblTitle;
    /// The whole title given to `setTitle`; empty when the label's text is set directly.
    QString m_title;
    QPushButton* m_btnWheel;
    QPushButton* m_btnRoll;
    QPushButton* m_btnClose;
    /// Until the first show nothing is placed.
    bool m_positionsPending = true;
    QSize m_wheelSize;
    QSize m_rollSize;
    QSize m_closeSize;
};
