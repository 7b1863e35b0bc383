/*
 * Shows the progress of a join and lets the user cancel it. The owning panel reports through
 * waitingPresenter() whether the presenter is still awaited; the flag is kept, and statusText()
 * derives the line from it, both then and after a language change. Closing only sends a request to
 * the controller.
 */
#include "ui/start/JoinConnectingWidget.h"

#include "controller/Orv.h"
#include "ui/shell/BusySpinner.h"
#include "ui/shell/DPI.h"
#include "ui/shell/Panel.h"
#include "ui/shell/PanelTitle.h"
#include "ui/start/FormGeometry.h"

#include <QEvent>
#include <QLabel>

using start::form::place;

JoinConnectingWidget::JoinConnectingWidget(Panel& panel, Orv& orv, QWidget* parent)
    : IPanelWidget(parent)
    , m_orv(orv)
    , m_frTitle(new PanelTitle(this))
    , m_lblImageLoading(new BusySpinner(this))
    , m_lblConnectingSession(new QLabel(this))
{
    setObjectName(QStringLiteral("JoinConnectingWidget"));
    m_lblImageLoading->setObjectName(QStringLiteral("m_lblImageLoading"));
    m_lblConnectingSession->setObjectName(QStringLiteral("m_lblConnectingSession"));
    m_lblConnectingSession->setWordWrap(true);
    setupObjectsWithScaleFactorDPI();
    // The page only closes; it does not roll.
    for (QWidget* button : m_frTitle->findChildren<QWidget*>(QStringLiteral("rollButton")))
        button->hide();
    // Runs from construction on; nothing in this class stops it.
    m_lblImageLoading->start();
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &JoinConnectingWidget::onBtnClose);
    connect(m_frTitle, &PanelTitle::btnRollPanel, &panel, &Panel::onBtnRollPanel);
    retranslate();
}

// May be called at any time after construction, also with an unchanged value.
void JoinConnectingWidget::waitingPresenter(bool waiting)
{
    m_waiting = waiting;
    m_lblConnectingSession->setText(statusText());
}

QString JoinConnectingWidget::statusText() const
{
    return m_waiting ? tr("Awaiting presenter...") : tr("Connecting to the session...");
}

void JoinConnectingWidget::retranslate()
{
    m_frTitle->setTitle(tr("Join Session"));
    m_lblConnectingSession->setText(statusText());
}

// The text's place ends at 25 + 41 = 66, within the page's 71, which leaves room for wrapped text.
void JoinConnectingWidget::setupObjectsWithScaleFactorDPI()
{
    setFixedSize(tools::DPI::scaled(QSize(kWidth, kHeight)));
    place(*m_frTitle, {0, 0, 250, 23});
    place(*m_lblImageLoading, {10, 30, 30, 30});
    place(*m_lblConnectingSession, {45, 25, 190, 41});
    setOriginalHeight(height());
    setCurrentHeight(height());
    setLabelHeight(m_frTitle->height());
    setLabelWidth(width());
}

// Does not hide the page itself: JoinSessionPanel switches pages when the controller reports the
// join's end.
void JoinConnectingWidget::onBtnClose()
{
    m_orv.sendCancelJoinSession();
}

void JoinConnectingWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    IPanelWidget::changeEvent(event);
}
