#include "ui/start/SSProfileWidget.h"

#include "settings/ConfigurationManager.h"
#include "settings/Profile.h"
#include "ui/shell/DPI.h"
#include "ui/shell/PanelTitle.h"
#include "ui/shell/QCustomComboBox.h"
#include "ui/start/StartPageLayout.h"
#include "ui/start/StartSessionInstantSessionsWidget.h"
#include "ui/start/StartSessionPanel.h"

#include <QEvent>

using session::settings::Profile;

namespace {
constexpr int kFormHeight = 65;
}

SSProfileWidget::SSProfileWidget(StartSessionPanel& panel, QWidget* parent)
    : QWidget(parent)
    , m_panel(panel)
    , m_frTitle(new PanelTitle(this))
    , m_comboProfile(new QCustomComboBox(this))
    // The form's height grows with the width factor, as its combo does.
    , m_fullHeight(tools::DPI::scaledWidth(kFormHeight))
{
    setObjectName(QStringLiteral("SSProfileWidget"));
    m_frTitle->setObjectName(QStringLiteral("m_frTitle"));
    m_comboProfile->setObjectName(QStringLiteral("m_comboProfile"));
    setFixedSize(tools::DPI::scaledWidth(start_page::kWidth), m_fullHeight);
    m_frTitle->setGeometry(
        QRect(QPoint(0, 0), tools::DPI::scaled(QSize(start_page::kWidth, start_page::kTitleHeight))));
    start_page::place(*m_comboProfile, QRect(10, 34, 230, 24));
    retranslate();
    auto* page = qobject_cast<StartSessionInstantSessionsWidget*>(parent);
    if (page)
        connect(m_frTitle, &PanelTitle::btnClosePanel, page, &StartSessionInstantSessionsWidget::onBtnClose);
    connect(m_frTitle, &PanelTitle::btnRollPanel, &panel, &Panel::onBtnRollPanel);
    connect(m_comboProfile, &QComboBox::activated, this, &SSProfileWidget::onComboSelectedItemChanged);
}

void SSProfileWidget::updateComboProfiles()
{
    ProfileStore& store = m_panel.orv().configuration().getProfileStore();
    m_comboProfile->clear();
    const int defaultId = store.getDefaultProfileID();
    ProfileStore::Profiles profiles = store.profiles();
    m_comboShown = profiles.size() >= 2;
    setFixedHeight(m_comboShown ? m_fullHeight : getLabelHeight());
    m_comboProfile->setVisible(m_comboShown);
    Profile::sortProfiles(profiles, true);
    int current = 0;
    for (int index = 0; index < profiles.size(); ++index) {
        const auto& profile = profiles[index];
        m_comboProfile->addItem(profile->isStandard() ? Profile::getStandardName() : profile->getName(),
                                profile->getID());
        if (profile->getID() == defaultId)
            current = index;
    }
    if (m_comboProfile->count() > 0)
        m_comboProfile->setCurrentIndex(current);
}

void SSProfileWidget::updateComboIndex()
{
    const int index = m_comboProfile->findData(m_panel.orv().configuration().getProfileStore().getDefaultProfileID());
    if (m_comboProfile->count() > 0)
        m_comboProfile->setCurrentIndex(index >= 0 ? index : 0);
}

int SSProfileWidget::getCurrentProfileId() const
{
    return m_comboProfile->count() > 0 ? m_comboProfile->itemData(m_comboProfile->currentIndex()).toInt() : 0;
}

QString SSProfileWidget::getCurrentProfileName() const
{
    const QString text = m_comboProfile->shownText();
    return text.isEmpty() ? Profile::getStandardName() : text;
}

int SSProfileWidget::getLabelHeight() const
{
    return m_frTitle->height();
}

void SSProfileWidget::retranslate()
{
    m_frTitle->setTitle(tr("Start Session"));
}

void SSProfileWidget::onComboSelectedItemChanged(int index)
{
    m_panel.orv().configuration().getProfileStore().setSelectedProfile(m_comboProfile->itemData(index).toInt());
}

void SSProfileWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateComboProfiles();
    updateComboIndex();
    m_comboProfile->setVisible(m_comboProfile->count() > 1);
}

void SSProfileWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
