#include "app/AutoUpdate.h"

#include "app/IUpdateHost.h"
#include "base/Log.h"
#include "base/XMLItem.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace {

QString productName()
{
    return QCoreApplication::translate("QObject", "Nevaro");
}

} // namespace

AutoUpdate::AutoUpdate(IUpdateHost& host, QObject* parent)
    : QObject(parent)
    , m_host(host)
{
    connect(&m_client, &application::update::CheckUpdate::updateAvailable, this, &AutoUpdate::onUpdateAvailable);
    connect(&m_client, &application::update::CheckUpdate::updateNotAvailable, this, &AutoUpdate::onUpdateNotAvailable);
}

void AutoUpdate::checkAutoUpdate()
{
    m_host.requestCheckForUpdates();
}

void AutoUpdate::onCommThreadResponse(XMLItem& answer)
{
    // The element tree is written back as XML: an attribute of the root arrives as an element of the same name.
    const QByteArray xml = answer.generate(XMLItem::kIndentedForm, true).toByteArray();
    // An accepted manifest has reached one of the two answers, which re-enable the button themselves.
    if (!m_client.checkInformation(m_host.getVersionNumber(), xml))
        m_host.enableCheckForUpdates();
}

void AutoUpdate::onCommThreadError(int)
{
    m_host.enableCheckForUpdates();
}

void AutoUpdate::onUpdateAvailable()
{
    const application::update::UpdateInformation& record = m_client.information();
    updateAvailable({record.isMandatory(), record.getVersion(), record.getUrlDownload(), record.getUrlWeb(),
                     record.getLocalFile()});
}

void AutoUpdate::updateAvailable(const UpdateInfo& info)
{
    const QString text =
        info.mandatory ? tr("There is a new version available! It contains important new features that require an "
                            "update.\n[app_name] will quit if you cancel the update.")
                             .replace(QLatin1StringView("[app_name]"), productName())
                       : tr("There is a new version available!\nWould you like to upgrade now?");
    QMessageBox box(m_host.dialogParent());
    box.setObjectName(QStringLiteral("updateOfferBox"));
    box.setWindowTitle(productName());
    box.setIcon(QMessageBox::Information);
    box.setText(text);
    box.addButton(tr("Cancel"), QMessageBox::RejectRole);
    QPushButton* ok = box.addButton(tr("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.exec();

    if (box.clickedButton() == ok)
        openPage(info.urlWeb);
    m_host.enableCheckForUpdates();
    if (info.mandatory)
        m_host.onMenuExit();
}

bool AutoUpdate::isOpenablePage(const QUrl& url)
{
    const QString scheme = url.scheme();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1StringView("http") || scheme == QLatin1StringView("https"));
}

void AutoUpdate::openPage(const QString& address) const
{
    const QUrl url(address, QUrl::StrictMode);
    if (!isOpenablePage(url)) {
        logWarning("AutoUpdate::updateAvailable: not opening the download page \"%1\": not an http or https address",
                   address);
        return;
    }
    QDesktopServices::openUrl(url);
}

void AutoUpdate::onUpdateNotAvailable()
{
    updateNotAvailable();
}

void AutoUpdate::updateNotAvailable()
{
    if (m_reportNoUpdate) {
        m_reportNoUpdate = false;
        auto* box = new QMessageBox(m_host.dialogParent());
        box->setObjectName(QStringLiteral("noUpdateBox"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowTitle(productName());
        box->setText(tr("There is no new version available!"));
        box->setIcon(QMessageBox::Information);
        box->setStandardButtons(QMessageBox::Ok);
        box->setModal(false);
        box->show();
    }
    m_host.enableCheckForUpdates();
}
