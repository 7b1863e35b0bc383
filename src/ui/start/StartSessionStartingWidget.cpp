#include "ui/start/StartSessionStartingWidget.h"

#include "controller/EventCode.h"
#include "ui/shell/BusySpinner.h"
#include "ui/shell/DPI.h"
#include "ui/shell/PanelTitle.h"
#include "ui/start/StartPageLayout.h"
#include "ui/start/StartSessionPanel.h"

#include <QEvent>
#include <QLabel>

namespace {
constexpr int kHeight = 71;
}

StartSessionStartingWidget::StartSessionStartingWidget(StartSessionPanel& panel, QWidget* parent)
    : IPanelWidget(parent)
    , m_panel(panel)
    , m_frTitle(new PanelTitle(this))
    , m_lblImageLoading(new BusySpinner(this))
    , m_lblStartingSession(new QLabel(this))
{
    setObjectName(QStringLiteral("StartSessionStartingWidget"));
    m_frTitle->setObjectName(QStringLiteral("m_frTitle"));
    m_lblImageLoading->setObjectName(QStringLiteral("m_lblImageLoading"));
    m_lblStartingSession->setObjectName(QStringLiteral("m_lblStartingSession"));
    m_lblStartingSession->setWordWrap(true);
    setupObjectsWithScaleFactorDPI();
    m_lblImageLoading->start();
    retranslate();
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &StartSessionStartingWidget::onBtnClose);
    connect(m_frTitle, &PanelTitle::btnRollPanel, &panel, &Panel::onBtnRollPanel);
}

void StartSessionStartingWidget::onBtnClose()
{
    // The controller leaves the session being made and returns this panel to its instant-session page; the
    // cancellation is the user's, so it is not reported as a failure to connect.
    m_panel.orv().postEvent(controller::EVENT_CANCEL_CREATE);
}

void StartSessionStartingWidget::retranslate()
{
    m_frTitle->setTitle(tr("Start Session"));
    m_lblStartingSession->setText(tr("Starting session..."));
}

void StartSessionStartingWidget::setupObjectsWithScaleFactorDPI()
{
    start_page::fixPage(*this, *m_frTitle, kHeight);
    m_lblImageLoading->move(tools::DPI::scaled(QRect(10, 32, 0, 0)).topLeft());
    start_page::place(*m_lblStartingSession, QRect(50, 30, 190, 36));
    setOriginalHeight(height());
    setCurrentHeight(height());
    setLabelHeight(m_frTitle->height());
}

void StartSessionStartingWidget::changeEvent(QEvent* event)
{
    IPanelWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
