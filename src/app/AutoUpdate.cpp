#include "app/AutoUpdate.h"

#include "app/IUpdateHost.h"
#include "base/Log.h"
#include "base/XMLItem.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QIcon>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>

namespace {

QString productName()
{
    return QCoreApplication::translate("QObject", "Nevaro");
}

/// The boxes' information sign in the program's own colours, in place of the desktop theme's: a frame-blue disc
/// with a white "i".
QPixmap informationSign(const QWidget& box)
{
    constexpr int kSide = 40;
    const qreal ratio = box.devicePixelRatioF();
    QPixmap pixmap(QSize(kSide, kSide) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x50, 0x69, 0x8a));
    painter.drawEllipse(QRectF(1, 1, kSide - 2, kSide - 2));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(kSide / 2.0 - 3, 8, 6, 6));
    painter.drawRoundedRect(QRectF(kSide / 2.0 - 2.5, 17, 5, 15), 1.5, 1.5);
    return pixmap;
}

void dress(QMessageBox& box)
{
    box.setWindowTitle(productName());
    box.setIconPixmap(informationSign(box));
}

} // namespace

AutoUpdate::AutoUpdate(IUpdateHost& host, QObject* parent)
    : QObject(parent)
    , m_host(host)
{
    connect(&m_client, &application::update::CheckUpdate::updateAvailable, this, &AutoUpdate::onUpdateAvailable);
    connect(&m_client, &application::update::CheckUpdate::updateNotAvailable, this, &AutoUpdate::onUpdateNotAvailable);
}

void AutoUpdate::checkForUpdate()
{
    if (m_checkedThisRun)
        return;
    m_checkedThisRun = true;
    checkAutoUpdate();
}

void AutoUpdate::checkOnUserRequest()
{
    m_checkedThisRun = false;
    m_reportNoUpdate = true;
    checkForUpdate();
}

void AutoUpdate::checkAutoUpdate()
{
    m_host.requestCheckForUpdates();
}

void AutoUpdate::onCommThreadResponse(XMLItem& answer)
{
    // The element tree is written back as XML: an attribute of the root arrives as an element of the same name.
    const QByteArray xml = answer.generate(XMLItem::kIndentedForm, true).toByteArray();
    // An accepted manifest has reached one of the two answers, which decide about the button themselves. A refused
    // one is a failed check like a failed request: the button comes back, or the user could not ask again until
    // the program is restarted.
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
    dress(box);
    box.setText(text);
    box.addButton(tr("Cancel"), QMessageBox::RejectRole);
    QPushButton* ok = box.addButton(tr("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.exec();

    // The download page the user went to is where the update is: the button stays as the check left it. An address
    // that was not opened leaves the user nothing, so the button comes back.
    if (box.clickedButton() != ok || !openPage(info.urlWeb))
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

bool AutoUpdate::openPage(const QString& address) const
{
    const QUrl url(address, QUrl::StrictMode);
    if (!isOpenablePage(url)) {
        logWarning("AutoUpdate::updateAvailable: not opening the download page \"%1\": not an http or https address",
                   address);
        return false;
    }
    QDesktopServices::openUrl(url);
    return true;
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
        dress(*box);
        box->setText(tr("There is no new version available!"));
        box->setStandardButtons(QMessageBox::Ok);
        // Like the offer's buttons: text alone, whatever icons the style gives standard buttons.
        box->button(QMessageBox::Ok)->setIcon(QIcon());
        box->setModal(false);
        box->show();
        m_host.enableCheckForUpdates();
    }
}
