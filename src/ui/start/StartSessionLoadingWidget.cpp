#include "ui/start/StartSessionLoadingWidget.h"

#include "settings/ConfigurationManager.h"
#include "settings/Profile.h"
#include "ui/shell/BusySpinner.h"
#include "ui/shell/DPI.h"
#include "ui/shell/IPanelHost.h"
#include "ui/shell/PanelTitle.h"
#include "ui/start/StartPageLayout.h"
#include "ui/start/StartSessionPanel.h"

#include <QEvent>

namespace {
constexpr int kHeight = 71;
}

StartSessionLoadingWidget::StartSessionLoadingWidget(StartSessionPanel& panel, QWidget* parent)
    : IPanelWidget(parent)
    , m_panel(panel)
    , m_frTitle(new PanelTitle(this))
    , m_lblImageLoading(new BusySpinner(this))
{
    setObjectName(QStringLiteral("StartSessionLoadingWidget"));
    m_frTitle->setObjectName(QStringLiteral("m_frTitle"));
    m_lblImageLoading->setObjectName(QStringLiteral("m_lblImageLoading"));
    setupObjectsWithScaleFactorDPI();
    m_lblImageLoading->start();
    retranslate();
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &StartSessionLoadingWidget::onBtnClose);
    connect(m_frTitle, &PanelTitle::btnRollPanel, &panel, &Panel::onBtnRollPanel);
}

void StartSessionLoadingWidget::onProfileListChanged()
{
    m_panel.orv().configuration().getProfileStore().setCallbackPanel(m_panel.self());
    m_panel.hidePanel();
    if (m_panel.isProfileListEmpty()) {
        // The standard profile's page comes alone, as the first page of an account without profiles.
        m_panel.host().hideAllPanels();
        m_panel.orv().configuration().getProfileStore().createNewProfile(session::settings::Profile::getStandardName(),
                                                                         true);
    }
    m_panel.setWidgetState(StartSessionPanel::INSTANT_SESSIONS, true);
}

void StartSessionLoadingWidget::retranslate()
{
    m_frTitle->setTitle(tr("Start Session"));
}

void StartSessionLoadingWidget::setupObjectsWithScaleFactorDPI()
{
    start_page::fixPage(*this, *m_frTitle, kHeight);
    m_lblImageLoading->move(tools::DPI::scaled(QRect(10, 32, 0, 0)).topLeft());
    setOriginalHeight(height());
    setCurrentHeight(height());
    setLabelHeight(m_frTitle->height());
}

void StartSessionLoadingWidget::onBtnClose()
{
    m_panel.host().hidePanel(m_panel.getID());
}

void StartSessionLoadingWidget::changeEvent(QEvent* event)
{
    IPanelWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
