#include "ui/shell/tray/PopupFrame.h"

#include "ui/shell/DPI.h"
#include "ui/shell/tray/TrayLook.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// At 96 DPI; scaled by the display's factors.
constexpr int kWidth = 210;
constexpr int kHeight = 92;

constexpr auto kStyle = R"(
PopupFrame {
    background-color: #f3f5f8;
    border: 1px solid #50698a;
    border-radius: 4px;
}
QLabel#m_title {
    background-color: #50698a;
    color: #ffffff;
    font-weight: bold;
    padding: 2px 7px;
    border-top-left-radius: 3px;
    border-top-right-radius: 3px;
}
QLabel#m_msgText {
    color: #2b3440;
    padding: 3px 7px 5px 7px;
}
)";

} // namespace

PopupFrame::PopupFrame(QWidget* parent)
    : QFrame(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("popupFrame"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setStyleSheet(QString::fromLatin1(kStyle));

    m_title = new QLabel(ui::tray::productName(), this);
    m_title->setObjectName(QStringLiteral("m_title"));
    m_title->setTextFormat(Qt::PlainText);
    alignTitle();
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("m_msgText"));
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(m_title);
    layout->addWidget(m_message, 1);

    setupDimensionsWithScaleFactorDPI();
    updatePosition();

    m_hideTimer.setSingleShot(true);
    connect(&m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
}

void PopupFrame::changeEvent(QEvent* event)
{
    // The product name is a text of the translations too.
    if (event->type() == QEvent::LanguageChange)
        m_title->setText(ui::tray::productName());
    if (event->type() == QEvent::LayoutDirectionChange)
        alignTitle();
    QFrame::changeEvent(event);
}

void PopupFrame::alignTitle()
{
    // The title starts where the window's texts start, also when it is a name in Latin script on a right-to-left
    // desktop, which a label would otherwise align by its own letters.
    const Qt::Alignment side = layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    m_title->setAlignment(side | Qt::AlignAbsolute | Qt::AlignVCenter);
}

void PopupFrame::setupDimensionsWithScaleFactorDPI()
{
    const auto width = static_cast<int>(kWidth * tools::DPI::getWScaleFactorDPI());
    const auto height = static_cast<int>(kHeight * tools::DPI::getHScaleFactorDPI());
    // A long message may need more lines than the picture's height holds: the frame grows, never clips.
    setFixedWidth(width);
    setMinimumHeight(height);
    resize(width, height);
}

void PopupFrame::updatePosition()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    adjustSize();
    const QRect area = screen->availableGeometry();
    move(area.x() + area.width() - width() - 1, area.y() + area.height() - height() - 1);
}

void PopupFrame::showTimed(const QString& text, int ms)
{
    m_message->setText(text);
    updatePosition();
    show();
    raise();
    m_hideTimer.start(ms);
}

QString PopupFrame::text() const
{
    return m_message->text();
}
