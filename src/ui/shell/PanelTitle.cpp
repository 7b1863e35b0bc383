#include "ui/shell/PanelTitle.h"

#include "ui/shell/DPI.h"
#include "ui/shell/ResourceIcon.h"

#include <QEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

using tools::DPI;

namespace {

/// Sizes at 96 DPI.
constexpr int kButtonSide = 21;
constexpr int kIconSide = 10;
/// The space between the text and the strip's leading edge, and between the text and the buttons.
constexpr int kTextGap = 6;
constexpr double kTitleFontFactor = 1.2;
/// The smallest size a long title takes, in quarters of its own.
constexpr int kSmallestTitleQuarters = 3;
constexpr int kQuarters = 4;

const char* const kClosePicture = ":/images/decoration/drawer_close.svg";
const char* const kWheelPicture = ":/images/decoration/drawer_wheel.svg";
const char* const kExpandedPicture = ":/images/decoration/drawer_rolldown.svg";
const char* const kRolledUpPicture = ":/images/decoration/drawer_rollup.svg";

QIcon picture(const char* path)
{
    return tools::resourceIcon(QString::fromLatin1(path));
}

QFont titleFont(QFont font)
{
    if (font.pointSize() > 0)
        font.setPointSize(static_cast<int>(font.pointSize() * kTitleFontFactor));
    else
        font.setPixelSize(static_cast<int>(font.pixelSize() * kTitleFontFactor));
    return font;
}

QPushButton* makeButton(QWidget* parent, const char* objectName, const char* styleClass)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setProperty("class", QString::fromLatin1(styleClass));
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(DPI::scaled(QSize(kButtonSide, kButtonSide)));
    button->setIconSize(DPI::scaled(QSize(kIconSide, kIconSide)));
    return button;
}

} // namespace

PanelTitle::PanelTitle(QWidget* parent)
    : QFrame(parent)
    , m_lblTitle(new QLabel(this))
    , m_btnWheel(makeButton(this, "wheelButton", "wheel button"))
    , m_btnRoll(makeButton(this, "rollButton", "hide button"))
    , m_btnClose(makeButton(this, "closeButton", "close button"))
    , m_wheelSize(m_btnWheel->size())
    , m_rollSize(m_btnRoll->size())
    , m_closeSize(m_btnClose->size())
{
    setObjectName(QStringLiteral("panelTitle"));
    m_lblTitle->setObjectName(QStringLiteral("titleLabel"));
    m_lblTitle->setProperty("class", QStringLiteral("title label"));
    m_lblTitle->setTextFormat(Qt::PlainText);
    m_lblTitle->setFont(titleFont(m_lblTitle->font()));
    m_lblTitle->installEventFilter(this);
    // The buttons lie over the title, which takes the whole strip.
    m_lblTitle->lower();

    m_btnRoll->setCheckable(true);
    m_btnRoll->setChecked(true);
    m_btnWheel->hide();
    m_btnClose->setIcon(picture(kClosePicture));
    m_btnClose->setToolTip(tr("Close"));
    m_btnWheel->setIcon(picture(kWheelPicture));
    m_btnWheel->setToolTip(tr("Settings"));
    setRollBtnState(true);

    connect(m_btnClose, &QPushButton::clicked, this, &PanelTitle::btnClosePanel);
    connect(m_btnRoll, &QPushButton::clicked, this, &PanelTitle::btnRollPanel);
    connect(m_btnWheel, &QPushButton::clicked, this, &PanelTitle::btnWheelPanel);
}

void PanelTitle::setTitle(const QString& text)
{
    m_title = text;
    m_lblTitle->setText(text);
    if (!m_positionsPending)
        setButtonsPosition();
}

bool PanelTitle::isTitleRightToLeft() const
{
    return (m_title.isEmpty() ? m_lblTitle->text() : m_title).isRightToLeft();
}

void PanelTitle::fitTitle()
{
    if (m_title.isEmpty())
        return;
    // A long title first gets smaller, down to three quarters of the strip's size, and is shortened only then. The
    // program's style sheet sets the size of all text, so the smaller size is a style of the label's own.
    const int room = m_lblTitle->contentsRect().width();
    if (!m_lblTitle->styleSheet().isEmpty())
        m_lblTitle->setStyleSheet({});
    m_lblTitle->ensurePolished();
    QFont font = m_lblTitle->font();
    const bool pixels = font.pixelSize() > 0;
    const int natural = pixels ? font.pixelSize() : font.pointSize();
    const int smallest = natural * kSmallestTitleQuarters / kQuarters;
    int size = natural;
    while (size > smallest && QFontMetrics(font).horizontalAdvance(m_title) > room) {
        --size;
        if (pixels)
            font.setPixelSize(size);
        else
            font.setPointSize(size);
    }
    if (size != natural)
        m_lblTitle->setStyleSheet(QStringLiteral("font-size: %1%2;")
                                      .arg(size)
                                      .arg(pixels ? QLatin1StringView("px") : QLatin1StringView("pt")));
    const QString shown = QFontMetrics(font).elidedText(m_title, Qt::ElideRight, room);
    m_lblTitle->setText(shown);
    m_lblTitle->setToolTip(shown == m_title ? QString() : m_title);
}

void PanelTitle::setRollBtnState(bool expanded)
{
    m_btnRoll->setChecked(expanded);
    m_btnRoll->setIcon(picture(expanded ? kExpandedPicture : kRolledUpPicture));
    m_btnRoll->setToolTip(expanded ? tr("Roll up") : tr("Roll down"));
}

void PanelTitle::setWheelButtonVisible(bool visible)
{
    m_btnWheel->setVisible(visible);
    if (!m_positionsPending)
        setButtonsPosition();
}

void PanelTitle::setButtonsPosition()
{
    const int w = width();
    const int h = height();
    int closeX = 0;
    int rollX = 0;
    int wheelX = 0;
    const bool rightToLeft = isTitleRightToLeft();
    if (rightToLeft) {
        closeX = 1;
        rollX = m_closeSize.width();
        wheelX = m_closeSize.width() + m_rollSize.width() - 1;
        m_lblTitle->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    } else {
        closeX = w - m_closeSize.width() + 1;
        rollX = closeX - m_rollSize.width() + 1;
        wheelX = rollX - m_wheelSize.width() + 1;
        m_lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
    }
    m_lblTitle->setGeometry(rect());
    m_lblTitle->setContentsMargins(textMargins(rightToLeft, rollX, wheelX));
    fitTitle();
    m_btnClose->move(closeX, (h - m_closeSize.height()) / 2);
    m_btnRoll->move(rollX, (h - m_rollSize.height()) / 2);
    m_btnWheel->move(wheelX, (h - m_wheelSize.height()) / 2);
}

QMargins PanelTitle::textMargins(bool rightToLeft, int rollX, int wheelX) const
{
    const int gap = DPI::scaledWidth(kTextGap);
    const bool wheel = !m_btnWheel->isHidden();
    if (rightToLeft) {
        const int buttonsEnd = wheel ? wheelX + m_wheelSize.width() : rollX + m_rollSize.width();
        return {buttonsEnd + gap, 0, gap, 0};
    }
    const int buttonsStart = wheel ? wheelX : rollX;
    return {gap, 0, width() - buttonsStart + gap, 0};
}

void PanelTitle::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    if (m_positionsPending) {
        setButtonsPosition();
        m_positionsPending = false;
    }
}

void PanelTitle::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    if (!m_positionsPending)
        setButtonsPosition();
}

bool PanelTitle::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_lblTitle) {
        if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            emit btnRollPanel();
        else if (event->type() == QEvent::LanguageChange)
            setButtonsPosition();
    }
    return QFrame::eventFilter(watched, event);
}
