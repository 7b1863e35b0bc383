#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPolygon>
#include <QPushButton>
#include <QWidget>

/// A help balloon: a speech bubble beside the main window with an information sign, a short rich text, a close
/// button and the check box "Show this balloon help tip.", whose arrow points at the panel it explains. This class
/// is the bubble: its children, its outline and its painting; a subclass decides whether and where it shows.
///
/// The bubble is a frameless tool-tip window shaped by a mask, so it needs no compositor. GUI thread.
class IBalloonTooltip : public QWidget {
    Q_OBJECT

public:
    /// The corners' radius and the arrow's height and width, in pixels.
    static constexpr int kCornerRadius = 10;
    static constexpr int kArrowSize = 10;

    /// `parent` owns the balloon. `balloonFilter`, when given, is installed on it to keep the list of visible
    /// balloons (`BalloonEventFilter`).
    IBalloonTooltip(const QString& text, QWidget* parent, QObject* balloonFilter);

    /// Places and shows the balloon when it may show.
    void showBalloon();
    /// Places the balloon next to its panel again, after the main window moved.
    void moveBalloon();
    void hideBalloon();

    /// The balloon's shape, clockwise, in its own coordinates.
    const QPolygon& outline() const { return m_outline; }
    /// The y of the arrow's tip in the current outline.
    int arrowY() const { return m_arrowY; }
    /// True while the balloon sits left of its panel, with the arrow on its right side.
    bool isArrowRight() const { return m_arrowRight; }
    int balloonHeight() const { return m_balloonHeight; }
    /// The width of the body without the arrow.
    int bodyWidth() const { return m_bodyWidth; }
    /// The width of the whole window, body and arrow.
    int windowWidth() const;
    /// The default y of the arrow's tip: the balloon's height less 26.
    int arrowBase() const { return m_arrowBase; }

protected:
    virtual bool canShow() = 0;
    /// Moves the balloon to its place, with `verifyCoords`, `setComponentCoords` and `prepareShadowTooltip`.
    virtual void determinePosition() = 0;
    /// Keeps the balloon on the screen and builds its outline for the side it ends up on.
    virtual void verifyCoords(int& x, int& y) = 0;
    virtual void onChkbShowClicked(bool checked) = 0;
    virtual void onBtnCloseClicked() = 0;

    /// The outline, with the arrow `shift` pixels above its default place (below for a negative shift) and on the
    /// right side or the left.
    void createPolygon(int shift, bool arrowRight);
    /// Places the children for the side the arrow is on.
    void setComponentCoords();
    /// Gives the window exactly the outline's shape.
    void prepareShadowTooltip();
    /// The pixels inside the outline and on it.
    QRegion outlineRegion() const;
    void setArrowRight(bool arrowRight) { m_arrowRight = arrowRight; }
    void setShowChecked(bool checked) { m_chkbShow->setChecked(checked); }

    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// One rounded corner of the outline, traced as a midpoint circle around (cx, cy) in the quadrant that sx and sy
    /// (each -1 or 1) point to; with `clip`, the points at or above the arrow's lower edge are dropped.
    void quarterCircle(int cx, int cy, int r, int sx, int sy, bool clip);

    QLabel* m_lblIcon;
    QLabel* m_lblText;
    QPushButton* m_btnClose;
    QCheckBox* m_chkbShow;
    QLabel* m_lblShow;
    int m_balloonHeight = 0;
    int m_bodyWidth = 0;
    int m_arrowBase = 0;
    QPolygon m_outline;
    /// The corner being traced: the points that go after the ones appended directly.
    QList<QPoint> m_cornerPoints;
    bool m_arrowRight = true;
    QSize m_textSize;
    int m_arrowY = 0;
};
