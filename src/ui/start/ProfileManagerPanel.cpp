#include "ui/start/ProfileManagerPanel.h"

#include "controller/Orv.h"
#include "settings/ConfigurationManager.h"
#include "ui/shell/ApplicationState.h"
#include "ui/shell/IPanelHost.h"
#include "ui/start/ProfileManagerWidget.h"

#include <QCoreApplication>
#include <QMessageBox>

ProfileManagerPanel::ProfileManagerPanel(IPanelHost& host, Orv& orv, QObject* parent)
    : Panel(host, parent)
    , m_orv(orv)
{
    initializeToolbarButton();
    connectStore();
}

ProfileStore& ProfileManagerPanel::store() const
{
    return m_orv.configuration().getProfileStore();
}

void ProfileManagerPanel::connectStore()
{
    ProfileStore* profiles = &store();
    // A changed list reaches this panel through the panel registry, as it reaches every panel.
    // Queued: each box opens after the store has finished with the answer, so the list behind it is current.
    constexpr auto queued = Qt::QueuedConnection;
    connect(
        profiles, &ProfileStore::profileSaved, this,
        [this](int id, bool announce) {
            m_beforeSave.remove(id);
            if (announce)
                inform(tr("Profile has been saved successfully."));
        },
        queued);
    connect(profiles, &ProfileStore::saveFailed, this, &ProfileManagerPanel::onSaveFailed, queued);
    connect(
        profiles, &ProfileStore::profileDeleted, this,
        [this](int id) {
            m_beforeSave.remove(id);
            inform(tr("Profile deleted successfully."));
        },
        queued);
    connect(profiles, &ProfileStore::deleteFailed, this, &ProfileManagerPanel::onDeleteFailed, queued);
}

QString ProfileManagerPanel::getToolbarTooltip() const
{
    return QCoreApplication::translate("QObject", "Profile Manager");
}

bool ProfileManagerPanel::canShowInMainWindow() const
{
    return ApplicationState::isIdle();
}

bool ProfileManagerPanel::canShowInTrayMenu() const
{
    return canShowInMainWindow();
}

IPanelWidget* ProfileManagerPanel::getWidget()
{
    return m_widget;
}

IPanelWidget* ProfileManagerPanel::createWidget(QWidget* parent)
{
    if (!m_widget) {
        m_widget = new ProfileManagerWidget(*this, m_orv, parent);
        connect(m_widget, &ProfileManagerWidget::profileAboutToBeSaved, this,
                [this](int id, const ProfileStore::ProfilePointer& before) { m_beforeSave.insert(id, before); });
    }
    return m_widget;
}

bool ProfileManagerPanel::preshow()
{
    if (!m_widget)
        createWidget(host().panelParent());
    if (!m_widget->isListMode())
        m_widget->setListMode();
    m_widget->updateProfileList();
    return true;
}

void ProfileManagerPanel::onProfileListChanged()
{
    if (m_widget)
        m_widget->updateProfileList();
}

QWidget* ProfileManagerPanel::messageParent() const
{
    QWidget* parent = m_widget ? static_cast<QWidget*>(m_widget) : host().panelParent();
    return parent ? parent->window() : nullptr;
}

bool ProfileManagerPanel::askRetry(const QString& text) const
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("QObject", "Nevaro"), text,
                    QMessageBox::Retry | QMessageBox::Cancel, messageParent());
    box.setDefaultButton(QMessageBox::Retry);
    return box.exec() == QMessageBox::Retry;
}

void ProfileManagerPanel::inform(const QString& text) const
{
    QMessageBox box(QMessageBox::Information, QCoreApplication::translate("QObject", "Nevaro"), text, QMessageBox::Ok,
                    messageParent());
    box.exec();
}

void ProfileManagerPanel::onSaveFailed(int id)
{
    if (askRetry(tr("Unable to save the profile."))) {
        store().saveProfile(id);
        return;
    }
    // A profile that the web service has stored keeps its stored values; only one it never stored is dropped.
    const ProfileStore::ProfilePointer before = m_beforeSave.take(id);
    const ProfileStore::ProfilePointer profile = store().findProfile(id);
    if (before && profile)
        *profile = *before;
    else
        store().deleteProfileSettings(id);
    onProfileListChanged();
}

void ProfileManagerPanel::onDeleteFailed(int id)
{
    if (askRetry(tr("Profile could not be deleted from the server.")))
        store().deleteProfile(id);
}
