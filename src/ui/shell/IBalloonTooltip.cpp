/*
 * Draws a help balloon with an arrow at one side, its text, a close button and a check box for
 * showing it again. The constructor fixes the height from the wrapped texts, and the outline and
 * the children's places are derived from those measures. `createPolygon` builds one outline that
 * serves both the painting and the window's mask, so the two agree on the shape. Showing and
 * moving the balloon run `determinePosition` before the window appears.
 */
#include "ui/shell/IBalloonTooltip.h"

#include "ui/shell/DPI.h"
#include "ui/shell/ResourceIcon.h"
#include "ui/shell/RightToLeftMirror.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

using tools::DPI;

namespace {

/// Sizes at 96 DPI.
constexpr int kWindowWidth = 245;
constexpr int kTextColumnWidth = 195;
constexpr int kIconSide = 22;
constexpr int kCloseSide = 16;
constexpr int kCheckWidth = 16;
constexpr int kCheckRowHeight = 26;
constexpr int kTextInset = 20;
constexpr int kVerticalPadding = 12;
/// The space between the help text and the check box.
constexpr int kCheckRowGap = 6;
/// What the arrow's tip keeps above the balloon's lower edge by default.
constexpr int kArrowBaseFromBottom = 26;

constexpr QColor kTextColor{0x60, 0x60, 0x60};
constexpr QColor kOutlineColor{110, 143, 174};
constexpr QColor kFillEdge{255, 255, 255};
constexpr QColor kFillMiddle{225, 225, 225};

/// Help texts may end in line breaks; shown, those would only open a gap above the check box.
QString withoutTrailingBreaks(QString text)
{
    // Takes off any mix of blanks and breaks at the end, in either case of letters: "Save
    // first.<br/> <BR>" becomes "Save first.".
    static const QRegularExpression tail(QStringLiteral("(\\s|<br\\s*/?>)+$"),
                                         QRegularExpression::CaseInsensitiveOption);
    return text.remove(tail);
}

const char* const kIconPath = ":/images/decoration/information.svg";
const char* const kCloseIconPath = ":/images/decoration/close_balloon.svg";

} // namespace

IBalloonTooltip::IBalloonTooltip(const QString& text, QWidget* parent, QObject* balloonFilter)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint)
    , m_lblIcon(new QLabel(this))
    , m_lblText(new QLabel(this))
    , m_btnClose(new QPushButton(this))
    , m_chkbShow(new QCheckBox(this))
    , m_lblShow(new QLabel(this))
{
    const int iconSide = DPI::scaledWidth(kIconSide);
    const int columnWidth = DPI::scaledWidth(kTextColumnWidth);
    setObjectName(QStringLiteral("balloonTooltip"));
    setFixedWidth(DPI::scaledWidth(kWindowWidth));

    m_lblIcon->setAlignment(Qt::AlignCenter);
    m_lblIcon->setFixedSize(iconSide, iconSide);
    m_lblIcon->setPixmap(tools::resourceIcon(QString::fromLatin1(kIconPath)).pixmap(iconSide, iconSide));

    QPalette textPalette = m_lblText->palette();
    textPalette.setColor(QPalette::WindowText, kTextColor);
    m_lblText->setObjectName(QStringLiteral("balloonText"));
    m_lblText->setProperty("class", QStringLiteral("balloon text"));
    m_lblText->setPalette(textPalette);
    m_lblText->setTextFormat(Qt::RichText);
    m_lblText->setOpenExternalLinks(true);
    m_lblText->setWordWrap(true);
    m_lblText->setFixedWidth(columnWidth - DPI::scaledWidth(kTextInset));
    m_lblText->setText(withoutTrailingBreaks(text));
    // Polishing applies the style sheet's font now; measured before that, the wrapped height could
    // be for another font and the text be cut off.
    m_lblText->ensurePolished();
    m_textSize = QSize(m_lblText->width(), m_lblText->heightForWidth(m_lblText->width()));
    m_lblText->setFixedHeight(m_textSize.height());

    const int closeSide = DPI::scaledWidth(kCloseSide);
    m_btnClose->setObjectName(QStringLiteral("balloonClose"));
    m_btnClose->setProperty("class", QStringLiteral("closebutton balloon"));
    m_btnClose->setFlat(true);
    m_btnClose->setFocusPolicy(Qt::NoFocus);
    m_btnClose->setFixedSize(closeSide, closeSide);
    m_btnClose->setIconSize(QSize(closeSide, closeSide));
    m_btnClose->setIcon(tools::resourceIcon(QString::fromLatin1(kCloseIconPath)));
    m_btnClose->setToolTip(QCoreApplication::translate("IBalloonTooltip", "Close"));

    // The box and its text are two widgets so that a long translation can wrap; a click on the text toggles the box.
    const int checkWidth = DPI::scaledWidth(kCheckWidth);
    const int rowHeight = DPI::scaledWidth(kCheckRowHeight);
    m_chkbShow->setObjectName(QStringLiteral("balloonShow"));
    m_chkbShow->setFixedSize(checkWidth, rowHeight);
    m_chkbShow->setChecked(true);
    m_lblShow->setObjectName(QStringLiteral("balloonShowText"));
    m_lblShow->setProperty("class", QStringLiteral("balloon check"));
    m_lblShow->setTextFormat(Qt::PlainText);
    m_lblShow->setText(QCoreApplication::translate("IBalloonTooltip", "Show this balloon help tip."));
    // A footnote to the help text: bold, one point smaller.
    QFont boldFont = m_lblShow->font();
    boldFont.setBold(true);
    boldFont.setPointSizeF(boldFont.pointSizeF() - 1);
    m_lblShow->setFont(boldFont);
    m_lblShow->setPalette(textPalette);
    m_lblShow->setWordWrap(true);
    m_lblShow->setFixedWidth(columnWidth - checkWidth);
    m_lblShow->ensurePolished();
    m_lblShow->setFixedHeight(std::max(rowHeight, m_lblShow->heightForWidth(m_lblShow->width())));
    m_lblShow->installEventFilter(this);

    const int checkRow = std::max(m_chkbShow->height(), m_lblShow->height());
    // With a text 40 high and a check row of 26, at factor 1, the balloon is 26 + 40 + 24 + 6 = 96
    // high; the row starts at 52 and ends at 78, and the arrow's tip is at 70.
    m_balloonHeight = checkRow + m_textSize.height() + 2 * DPI::scaledHeight(kVerticalPadding) + 6;
    // At factor 1 this is 22 + 195 + 18 = 235 of the window's 245, which leaves 10 pixels beside
    // the body for the arrow.
    m_bodyWidth = iconSide + columnWidth + 18;
    m_arrowBase = m_balloonHeight - kArrowBaseFromBottom;
    setFixedHeight(m_balloonHeight);

    // The filter sees the events of the balloon window itself, not those delivered to its
    // children.
    if (balloonFilter)
        installEventFilter(balloonFilter);
    // `clicked` comes from the user's clicks and from `click()`, not from `setChecked`, so setting
    // the box in code does not run the handler.
    connect(m_chkbShow, &QCheckBox::clicked, this, [this](bool checked) { onChkbShowClicked(checked); });
    connect(m_btnClose, &QPushButton::clicked, this, [this] { onBtnCloseClicked(); });
    createPolygon(0, true);
    setComponentCoords();
}

int IBalloonTooltip::windowWidth() const
{
    return DPI::scaledWidth(kWindowWidth);
}

void IBalloonTooltip::showBalloon()
{
    if (!canShow())
        return;
    determinePosition();
    show();
}

// Does not ask `canShow`, so a call also brings up a balloon that was hidden.
void IBalloonTooltip::moveBalloon()
{
    hide();
    determinePosition();
    show();
}

void IBalloonTooltip::hideBalloon()
{
    hide();
}

// The points run clockwise as seen on the screen, beginning at the upper left corner or, with the
// arrow on the left, at its tip. The last point is not joined to the first here; `paintEvent` and
// `outlineRegion` close the shape. A positive `shift` raises the arrow.
void IBalloonTooltip::createPolygon(int shift, bool arrowRight)
{
    m_outline.clear();
    m_arrowY = m_arrowBase - shift;
    const int r = kCornerRadius;
    const int bottom = m_balloonHeight - 1 - r;
    const int right = windowWidth() - 1;
    if (arrowRight) {
        const int bodyRight = m_bodyWidth - 1;
        quarterCircle(r, r, r, -1, -1, false);
        quarterCircle(bodyRight - r, r, r, 1, -1, false);
        // The arrow slopes from the body down to its tip and goes straight back at the tip's
        // height, so its lower edge is level.
        m_outline << QPoint(bodyRight, m_arrowY - kArrowSize) << QPoint(right, m_arrowY) << QPoint(bodyRight, m_arrowY);
        // This corner follows the arrow, which may sit low enough to overlap it; the clip drops
        // the points at or above the tip, so the outline does not turn back up.
        quarterCircle(bodyRight - r, bottom, r, 1, 1, true);
        quarterCircle(r, bottom, r, -1, 1, false);
    } else {
        m_outline << QPoint(0, m_arrowY) << QPoint(kArrowSize, m_arrowY - kArrowSize);
        quarterCircle(kArrowSize + r, r, r, -1, -1, false);
        quarterCircle(right - r, r, r, 1, -1, false);
        quarterCircle(right - r, bottom, r, 1, 1, false);
        quarterCircle(kArrowSize + r, bottom, r, -1, 1, true);
        m_outline << QPoint(kArrowSize, m_arrowY);
    }
}

// Walks an eighth of the circle with whole numbers and mirrors each point to get the other eighth.
// With a radius of 3 the offsets are (3, 0), (3, 1) and (2, 2), mirrored to (0, 3) and (1, 3); the
// signs `sx` and `sy` choose the corner.
void IBalloonTooltip::quarterCircle(int cx, int cy, int r, int sx, int sy, bool clip)
{
    m_cornerPoints.clear();
    // Points of the same corner come in two runs: one follows the outline's direction and goes straight on, the
    // other runs against it and is turned round before it is appended.
    const bool firstFollows = sx * sy > 0;
    const auto keep = [&](const QPoint& point, bool follows) {
        if (clip && point.y() <= m_arrowY)
            return;
        if (follows)
            m_outline << point;
        else
            m_cornerPoints.prepend(point);
    };
    int x = r;
    int i = 0;
    int err = -r;
    while (x >= i) {
        keep(QPoint(cx + x * sx, cy + i * sy), firstFollows);
        // On the diagonal both runs would give the same point, so it is kept once.
        if (x != i)
            keep(QPoint(cx + i * sx, cy + x * sy), !firstFollows);
        err += 2 * i + 1;
        ++i;
        if (err >= 0) {
            err -= 2 * x - 2;
            --x;
        }
    }
    for (const QPoint& point : m_cornerPoints)
        m_outline << point;
}

void IBalloonTooltip::setComponentCoords()
{
    // A right-to-left language mirrors the children across the whole window, arrow included: they are placed as if
    // the arrow were on the other side, so that they land in the body.
    const bool arrowLeft = isRightToLeft() ? m_arrowRight : !m_arrowRight;
    const int offset = arrowLeft ? kArrowSize : 0;
    const int iconSide = DPI::scaledWidth(kIconSide);
    const int column = iconSide + 12 + offset;
    const auto put = [](QWidget& child, int x, int y) { RightToLeftMirror::place(child, QRect({x, y}, child.size())); };
    put(*m_lblIcon, 6 + offset, 6);
    put(*m_lblText, column, 6);
    // At factor 1 and without an offset the text spans 34 to 209 and the button 215 to 231, inside
    // a body 235 wide.
    put(*m_btnClose, m_lblText->width() + iconSide + 18 + offset, 3);
    const int checkRow = 6 + m_textSize.height() + DPI::scaledHeight(kCheckRowGap);
    put(*m_chkbShow, column, checkRow);
    put(*m_lblShow, column + m_chkbShow->width() + 3, checkRow);
}

void IBalloonTooltip::prepareShadowTooltip()
{
    // The window then ends at the outline: nothing outside it is drawn or takes the mouse.
    setMask(outlineRegion());
}

QRegion IBalloonTooltip::outlineRegion() const
{
    // Each row of the shape is one run, from the outline's leftmost pixel in that row to its rightmost; the runs
    // include the outline itself, which the painting draws. Stepping along every edge a pixel at a time gives the
    // pixels a one-pixel pen draws.
    const QRect bounds = m_outline.boundingRect();
    if (bounds.isEmpty())
        return {};
    // Each row starts with its left end beyond its right one, so the first point plotted sets
    // both, and a row without points is skipped below.
    std::vector<int> left(static_cast<std::size_t>(bounds.height()), bounds.right());
    std::vector<int> right(static_cast<std::size_t>(bounds.height()), bounds.left() - 1);
    const auto plot = [&](int x, int y) {
        const auto row = static_cast<std::size_t>(y - bounds.top());
        left[row] = std::min(left[row], x);
        right[row] = std::max(right[row], x);
    };
    for (qsizetype i = 0; i < m_outline.size(); ++i) {
        const QPoint from = m_outline[i];
        const QPoint to = m_outline[(i + 1) % m_outline.size()];
        const QPoint delta = to - from;
        // At least one step, since two equal points in a row would otherwise mean a division by
        // zero. An edge of 10 across and 4 down takes 10 steps, and step 5 plots the offset (5,
        // 2).
        const int steps = std::max({std::abs(delta.x()), std::abs(delta.y()), 1});
        for (int step = 0; step <= steps; ++step) {
            const double share = static_cast<double>(step) / steps;
            plot(from.x() + qRound(delta.x() * share), from.y() + qRound(delta.y() * share));
        }
    }
    QRegion region;
    for (int row = 0; row < bounds.height(); ++row) {
        const auto index = static_cast<std::size_t>(row);
        if (left[index] <= right[index])
            region += QRect(left[index], bounds.top() + row, right[index] - left[index] + 1, 1);
    }
    return region;
}

void IBalloonTooltip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, kFillEdge);
    gradient.setColorAt(0.6, kFillMiddle);
    gradient.setColorAt(1, kFillEdge);
    painter.setPen(kOutlineColor);
    painter.setBrush(gradient);
    painter.drawPolygon(m_outline, Qt::OddEvenFill);
}

bool IBalloonTooltip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_lblShow && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // `click()` toggles the box and emits `clicked`, so the handler runs just as for a click
        // on the box itself.
        m_chkbShow->click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
