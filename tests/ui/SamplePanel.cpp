/*
 * Builds a configurable panel and its widget for the tests. The widget is made on the first
 * request, sizes itself from its form and sends the clicks on its title's buttons back to the
 * panel and the panel's host. The notifications the panel receives go through one helper into a
 * journal that belongs to the caller, so several panels can write into one list and the order
 * between them stays visible.
 */
#include "ui/SamplePanel.h"

#include "settings/ParticipantInfo.h"
#include "ui/shell/DPI.h"
#include "ui/shell/IPanelHost.h"
#include "ui/shell/PanelTitle.h"

#include <QVBoxLayout>

namespace test {

SamplePanelWidget::SamplePanelWidget(Panel& panel, Form form, QWidget* parent)
    : IPanelWidget(parent)
    , m_panel(panel)
    , m_form(std::move(form))
    , m_body(new QWidget(this))
{
    setObjectName(m_form.title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (m_form.withTitle) {
        m_title = new PanelTitle(this);
        layout->addWidget(m_title);
        connect(m_title, &PanelTitle::btnRollPanel, &m_panel, &Panel::onBtnRollPanel);
        connect(m_title, &PanelTitle::btnClosePanel, this, [this] { m_panel.host().hidePanel(m_panel.getID()); });
    }
    m_body->setObjectName(QStringLiteral("body"));
    layout->addWidget(m_body);
    if (m_form.fillBody)
        m_form.fillBody(*m_body);
    // Both calls work on the parts made above, so they come last; a form without a title leaves
    // `m_title` null.
    setupObjectsWithScaleFactorDPI();
    retranslate();
}

IBalloonTooltip* SamplePanelWidget::getBalloon() const
{
    return m_form.balloonHidden ? nullptr : IPanelWidget::getBalloon();
}

void SamplePanelWidget::retranslate()
{
    if (m_title)
        m_title->setTitle(m_form.title);
}

void SamplePanelWidget::setupObjectsWithScaleFactorDPI()
{
    const int titleHeight = m_title ? tools::DPI::scaledHeight(kTitleHeight) : 0;
    if (m_title)
        m_title->setFixedHeight(titleHeight);
    m_body->setFixedHeight(tools::DPI::scaledHeight(m_form.bodyHeight));
    setFixedWidth(tools::DPI::scaledWidth(kWidth));
    // Fixing the body's height has resized it at once, so `height()` is already the new value: 26
    // + 120 = 146 for the default form at scale 1.
    setOriginalHeight(titleHeight + m_body->height());
    setCurrentHeight(getOriginalHeight());
    setLabelHeight(titleHeight);
    setLabelWidth(width());
}

SamplePanel::SamplePanel(IPanelHost& host, Look look, QStringList* journal)
    : Panel(host)
    , m_look(std::move(look))
    , m_journal(journal)
{
    if (m_look.toolbarButton)
        initializeToolbarButton();
}

IPanelWidget* SamplePanel::createWidget(QWidget* parent)
{
    // `m_widget` turns null when the widget is deleted, so the next call builds and counts a new
    // one. While it lives, a later call returns it and ignores the `parent` given.
    if (!m_widget && m_makesWidget) {
        ++m_widgetsCreated;
        m_widgetParent = parent;
        m_widget = new SamplePanelWidget(*this, m_look.form, parent);
    }
    return m_widget;
}

void SamplePanel::onUpdateParticipantList()
{
    note(QStringLiteral("participant list"));
}

void SamplePanel::onProfileListChanged()
{
    note(QStringLiteral("profile list"));
    if (m_onProfileListChanged)
        m_onProfileListChanged();
}

void SamplePanel::onParticipantAdded(QSharedPointer<ParticipantInfo> participant)
{
    note(QStringLiteral("added %1").arg(participant->getName()));
}

void SamplePanel::onParticipantRemoved(QSharedPointer<ParticipantInfo> participant)
{
    note(QStringLiteral("removed %1").arg(participant->getName()));
}

void SamplePanel::onApplicationStateChanged(unsigned state)
{
    note(QStringLiteral("state %1").arg(state));
}

void SamplePanel::setShowable(bool inMainWindow, bool inTrayMenu)
{
    m_showInMainWindow = inMainWindow;
    m_showInTrayMenu = inTrayMenu;
}

void SamplePanel::note(const QString& what)
{
    // The text is filled in last, so a participant's name that contains %1 stays as it is.
    if (m_journal)
        m_journal->append(QStringLiteral("%1:%2").arg(static_cast<int>(getID())).arg(what));
}

} // namespace test
