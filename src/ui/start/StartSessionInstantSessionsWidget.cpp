#include "ui/start/StartSessionInstantSessionsWidget.h"

#include "settings/ConfigurationManager.h"
#include "ui/shell/BalloonTooltip.h"
#include "ui/shell/DPI.h"
#include "ui/shell/IPanelHost.h"
#include "ui/start/SSProfileWidget.h"
#include "ui/start/SSStartWidget.h"
#include "ui/start/SSTodayWidget.h"
#include "ui/start/StartPageLayout.h"
#include "ui/start/StartSessionPanel.h"
#include "web/SessionWorkerThread.h"
#include "web/SessionWorkerThreadController.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>

StartSessionInstantSessionsWidget::StartSessionInstantSessionsWidget(StartSessionPanel& panel, QWidget* parent)
    : IPanelWidget(parent)
    , m_panel(panel)
{
    setObjectName(QStringLiteral("StartSessionInstantSessionsWidget"));
    setupObjectsWithScaleFactorDPI();
    setBalloon(new BalloonTooltip(getTranslatedText(), this, m_panel.orv().configuration(), nullptr));
    if (SessionWorkerThreadController* worker = panel.orv().sessionWorker())
        connect(this, &StartSessionInstantSessionsWidget::startSessionUseProfile, worker->worker(),
                &SessionWorkerThread::onStartSessionUseProfile, Qt::QueuedConnection);
}

void StartSessionInstantSessionsWidget::setupObjectsWithScaleFactorDPI()
{
    const auto makeDivider = [this](const char* name) {
        auto* divider = new QFrame(this);
        divider->setObjectName(QLatin1StringView(name));
        divider->setFrameShape(QFrame::HLine);
        divider->setProperty("class", QStringLiteral("divider"));
        divider->setStyleSheet(QStringLiteral("background-color: #d5dde5; border: none;"));
        divider->setFixedSize(tools::DPI::scaledWidth(start_page::kWidth), std::max(1, tools::DPI::scaledHeight(1)));
        return divider;
    };
    setFixedWidth(tools::DPI::scaledWidth(start_page::kWidth));
    m_divider1 = makeDivider("m_divider1");
    m_divider2 = makeDivider("m_divider2");
    updatePanelWidgets();
    setOriginalHeight(m_totalHeight);
    setCurrentHeight(m_totalHeight);
    setLabelHeight(m_profile->getLabelHeight());
}

void StartSessionInstantSessionsWidget::updatePanelWidgets()
{
    if (!m_profile)
        m_profile = new SSProfileWidget(m_panel, this);
    if (!m_start) {
        m_start = new SSStartWidget(m_panel, this);
        connect(m_start, &SSStartWidget::startClicked, this, &StartSessionInstantSessionsWidget::onBtnStartSession);
    }
    if (!m_today)
        m_today = new SSTodayWidget(m_panel, this);
    int y = 0;
    for (QWidget* part :
         {static_cast<QWidget*>(m_profile), static_cast<QWidget*>(m_divider1), static_cast<QWidget*>(m_start),
          static_cast<QWidget*>(m_divider2), static_cast<QWidget*>(m_today)}) {
        part->move(0, y);
        part->show();
        y += part->height();
    }
    m_divider2->setVisible(m_today->height() > 0);
    m_totalHeight = y;
    setFixedHeight(m_totalHeight);
}

void StartSessionInstantSessionsWidget::updatePanelHeight()
{
    const int oldHeight = getOriginalHeight();
    updatePanelWidgets();
    setCurrentHeight(getCurrentHeight() + m_totalHeight - oldHeight);
    setOriginalHeight(m_totalHeight);
    if (m_panel.isPanelVisible() && !m_panel.isProcessing() && m_totalHeight != oldHeight)
        m_panel.host().onPanelHeightChanged(m_panel.getID(), oldHeight, m_totalHeight);
}

void StartSessionInstantSessionsWidget::onProfileListChanged()
{
    m_profile->onProfileListChanged();
    m_start->onProfileListChanged();
    m_today->onProfileListChanged();
    updatePanelHeight();
}

void StartSessionInstantSessionsWidget::onAccountChanged()
{
    m_start->onProfileListChanged();
    updatePanelHeight();
}

void StartSessionInstantSessionsWidget::clearSessionsList()
{
    m_today->clearSessionsList();
}

int StartSessionInstantSessionsWidget::getCurrentProfileId() const
{
    return m_profile->getCurrentProfileId();
}

void StartSessionInstantSessionsWidget::onBtnStartSession()
{
    if (m_busy)
        return;
    m_busy = true;
    m_panel.orv().configuration().getProfileStore().setSelectedProfile(m_profile->getCurrentProfileId());
    emit startSessionUseProfile(false);
    m_busy = false;
}

void StartSessionInstantSessionsWidget::onBtnClose()
{
    m_panel.host().hidePanel(m_panel.getID());
}

void StartSessionInstantSessionsWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (m_start && isReturnReachable(m_start->startButton()))
            onBtnStartSession();
        return;
    }
    IPanelWidget::keyPressEvent(event);
}

void StartSessionInstantSessionsWidget::showEvent(QShowEvent* event)
{
    IPanelWidget::showEvent(event);
    m_start->setStartButtonFocus();
}

PanelTitle* StartSessionInstantSessionsWidget::getWidgetTitle()
{
    return m_profile->getWidgetTitle();
}

IBalloonTooltip* StartSessionInstantSessionsWidget::getBalloon() const
{
    return m_profile->isComboShown() ? IPanelWidget::getBalloon() : nullptr;
}

QString StartSessionInstantSessionsWidget::getTranslatedText() const
{
    return tr("To start a session, select your preferred type of session from the drop-down menu, and then click on "
              "the \"Start Session\" button.");
}

void StartSessionInstantSessionsWidget::retranslate()
{
    m_profile->retranslate();
    m_start->retranslate();
    m_today->retranslate();
}

void StartSessionInstantSessionsWidget::retranslateBalloon()
{
    setBalloon(new BalloonTooltip(getTranslatedText(), this, m_panel.orv().configuration(), nullptr));
}

void StartSessionInstantSessionsWidget::changeEvent(QEvent* event)
{
    IPanelWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateBalloon();
}
