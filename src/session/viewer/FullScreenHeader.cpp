/*
 * Builds the bar from a title and two buttons and hides it with one single-shot timer. `reveal`
 * places and shows the bar and starts the timer; the pointer entering stops it and leaving starts
 * it again. The buttons only emit signals: the zoom button's text changes when the owner calls
 * `setFitToWindow`, not by the click itself.
 */
#include "session/viewer/FullScreenHeader.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace session::view {

FullScreenHeader::FullScreenHeader(QWidget* parent)
    : QFrame(parent)
    , m_title(new QLabel(this))
    , m_zoom(new QToolButton(this))
    , m_exit(new QToolButton(this))
{
    setObjectName(QStringLiteral("viewerFullScreenHeader"));
    setProperty("class", QStringLiteral("viewerHeader"));
    setAutoFillBackground(true);
    // Over the viewer's picture a widget would take the picture's background role.
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    QPalette colours = palette();
    // Alpha 0xE6 is 230 of 255, about 90 % opaque, so the picture shows faintly through.
    colours.setColor(QPalette::Window, QColor(0x2B, 0x30, 0x38, 0xE6));
    colours.setColor(QPalette::WindowText, Qt::white);
    colours.setColor(QPalette::ButtonText, Qt::white);
    colours.setColor(QPalette::Button, QColor(0x3C, 0x43, 0x4E));
    setPalette(colours);
    setFrameShape(QFrame::NoFrame);

    m_title->setObjectName(QStringLiteral("viewerHeaderTitle"));
    // A title that contains markup is shown as typed, not rendered.
    m_title->setTextFormat(Qt::PlainText);
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_zoom->setObjectName(QStringLiteral("viewerHeaderZoom"));
    m_exit->setObjectName(QStringLiteral("viewerHeaderExit"));
    for (QToolButton* button : {m_zoom, m_exit}) {
        button->setAutoRaise(true);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setCursor(Qt::PointingHandCursor);
        // The keyboard stays with the picture, which may pass it on to the presenter.
        button->setFocusPolicy(Qt::NoFocus);
    }

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 4, 8, 4);
    layout->setSpacing(12);
    // The stretch gives the title all spare width and keeps the buttons at the right end.
    layout->addWidget(m_title, 1);
    layout->addWidget(m_zoom);
    layout->addWidget(m_exit);

    connect(m_zoom, &QToolButton::clicked, this, &FullScreenHeader::zoomClicked);
    connect(m_exit, &QToolButton::clicked, this, &FullScreenHeader::exitFullScreenClicked);
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(kHideDelay);
    connect(&m_hideTimer, &QTimer::timeout, this, [this] {
        // `reveal` starts the timer even when the pointer is already on the bar, and no enter
        // event need follow to stop it. The bar then stays, and the next leave event starts the
        // timer again.
        if (!underMouse())
            hide();
    });
    retranslate();
    hide();
}

void FullScreenHeader::setTitle(const QString& title)
{
    m_title->setText(title);
}

void FullScreenHeader::setFitToWindow(bool fit)
{
    m_fit = fit;
    retranslate();
}

void FullScreenHeader::reveal()
{
    place();
    show();
    raise();
    m_hideTimer.start();
}

void FullScreenHeader::place()
{
    if (!parentWidget())
        return;
    // Half the parent's width, at least 480, but never wider than the parent: 1920 gives 960, 800
    // gives 480, 400 gives 400. The position is not kept up to date by itself, so `place` is
    // needed again after the parent is resized.
    const int width = std::min(parentWidget()->width(), std::max(480, parentWidget()->width() / 2));
    resize(width, sizeHint().height());
    move((parentWidget()->width() - width) / 2, 0);
}

void FullScreenHeader::retranslate()
{
    m_zoom->setText(m_fit ? tr("Actual size") : tr("Fit to screen"));
    m_zoom->setToolTip(m_fit ? tr("Show the presenter's screen pixel for pixel")
                             : tr("Fit the presenter's screen to your screen"));
    m_exit->setText(tr("Exit full screen"));
}

void FullScreenHeader::enterEvent(QEnterEvent* event)
{
    m_hideTimer.stop();
    QFrame::enterEvent(event);
}

void FullScreenHeader::leaveEvent(QEvent* event)
{
    m_hideTimer.start();
    QFrame::leaveEvent(event);
}

} // namespace session::view
