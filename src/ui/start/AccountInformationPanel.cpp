/*
 * Shows the account data panel as the sole open panel, with or without an error line. Two
 * controller signals and one from the profile store all end in `showAlone`, which closes the other
 * visible panels, prepares the widget, shows it and brings the main window forward. The widget is
 * built on first demand and then reused, and its requests to clear the scheduler lists pass
 * straight on to the controller.
 */
#include "ui/start/AccountInformationPanel.h"

#include "controller/Orv.h"
#include "settings/ConfigurationManager.h"
#include "settings/ProfileStore.h"
#include "ui/shell/ApplicationState.h"
#include "ui/shell/IPanelHost.h"
#include "ui/start/AccountInformationWidget.h"

#include <QMetaEnum>

AccountInformationPanel::AccountInformationPanel(IPanelHost& host, Orv& orv, QObject* parent)
    : Panel(host, parent)
    , m_orv(orv)
{
    initializeToolbarButton();
    connect(&m_orv, &Orv::showAccountInformationPanelOnly, this, [this] { showAlone(false); });
    connect(&m_orv, &Orv::showAccountInformationPanelOnlyWithError, this, [this] { showAlone(true); });
    connect(&m_orv.configuration().getProfileStore(), &ProfileStore::showErrorCallbackPanel, this,
            [this](const ProfileStore::PanelPointer& panel) {
                // The signal carries a panel, so the address comparison keeps this one from
                // opening on an error meant for another.
                if (panel.data() == this)
                    showAlone(true);
            });
}

QString AccountInformationPanel::getToolbarTooltip() const
{
    return tr("Account Information");
}

bool AccountInformationPanel::canShowInMainWindow() const
{
    return ApplicationState::isIdle();
}

bool AccountInformationPanel::canShowInTrayMenu() const
{
    return ApplicationState::isIdle();
}

IPanelWidget* AccountInformationPanel::getWidget()
{
    return m_widget;
}

IPanelWidget* AccountInformationPanel::createWidget(QWidget*)
{
    // Repeated calls return the same widget, so its signals are connected once. The parent comes
    // from the host, and the argument is ignored, which is why `showAlone` can pass null.
    if (!m_widget) {
        m_widget = new AccountInformationWidget(*this, m_orv, host().panelParent());
        connect(m_widget, &AccountInformationWidget::clearSchedulerTelcoList, &m_orv, &Orv::clearSchedulerTelcoList);
        connect(m_widget, &AccountInformationWidget::clearScheduledSessionsList, &m_orv,
                &Orv::clearScheduledSessionsList);
    }
    return m_widget;
}

void AccountInformationPanel::setShowErrorMessage(bool show)
{
    // Before the widget exists the flag is not remembered.
    if (m_widget)
        m_widget->setShowErrorMessage(show);
}

void AccountInformationPanel::showAlone(bool withError)
{
    if (!canShow())
        return;
    if (withError) {
        // A refused login: a panel that waited for the same profile answer (the start panel, when it opened on an
        // empty list) must not open beside the error.
        m_orv.configuration().getProfileStore().setCallbackPanel({});
    }
    const QMetaEnum ids = QMetaEnum::fromType<PanelID>();
    for (int index = 0; index < ids.keyCount(); ++index) {
        const auto id = static_cast<PanelID>(ids.value(index));
        if (id == getID())
            continue;
        // An id may have no panel behind it, hence the null test.
        if (const QSharedPointer<Panel> other = host().getPanel(id); other && other->isPanelVisible())
            other->hidePanel();
    }
    // Must precede the next line, which uses `m_widget` without a null test.
    createWidget(nullptr);
    m_widget->setShowErrorMessage(withError);
    if (isPanelVisible()) {
        // Already open: the error line and the fields follow at once.
        m_widget->fillFromController();
        m_widget->updatePanelHeight();
        showPanel();
    } else {
        showPanel();
    }
    host().activateMainWindow();
}
