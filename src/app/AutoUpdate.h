#pragma once

#include "app/UpdateCheckClient.h"
#include "app/UpdateInfo.h"
#include "web/ICommThreadReceivers.h"

#include <QObject>

class IUpdateHost;
class QUrl;

/// Looks for a newer version of the program and offers its download page. The manifest travels through the
/// web-service worker; its answer is read by `application::update::UpdateCheckClient`. A later version is offered in
/// a box (a mandatory one quits the program however the box is closed); "no new version" is said only to a user who
/// asked (`m_reportNoUpdate`). Every outcome makes "Check for updates" usable again. Nothing is downloaded or run:
/// the page opens in the browser, and only an http or https page. GUI thread.
class AutoUpdate : public QObject, public ICommThreadReceivers::AutoUpdate {
    Q_OBJECT

public:
    /// `host` must outlive the object.
    explicit AutoUpdate(IUpdateHost& host, QObject* parent = nullptr);

    /// The check of a run: the first call asks (`checkAutoUpdate`), later ones do nothing until the user asks.
    void checkForUpdate();
    /// The Preferences page's "Check for updates": asks again, and an answer that offers nothing is told.
    void checkOnUserRequest();
    /// Queues the manifest request and returns at once.
    void checkAutoUpdate();
    /// The next answer that offers nothing is told to the user: set by the Preferences page before the check it
    /// starts. Cleared when that box is shown.
    void setReportNoUpdate(bool report) { m_reportNoUpdate = report; }
    bool reportNoUpdate() const { return m_reportNoUpdate; }

    /// The answer of the manifest request, the body parsed into an element tree.
    void onCommThreadResponse(XMLItem& answer) override;
    /// The manifest request failed; `code` is not read.
    void onCommThreadError(int code) override;

    /// Offers the update in a modal box and acts on the button that closed it.
    void updateAvailable(const UpdateInfo& info);
    /// Tells the user, when asked for, that there is no new version.
    void updateNotAvailable();

    /// Whether an offered page may be handed to the browser: an http or https address with a host.
    static bool isOpenablePage(const QUrl& url);

    const application::update::UpdateCheckClient& client() const { return m_client; }

public slots:
    void onUpdateAvailable();
    void onUpdateNotAvailable();

private:
    /// False when the address is not one to hand to the browser.
    bool openPage(const QString& address) const;

    IUpdateHost& m_host;
    application::update::UpdateCheckClient m_client;
    bool m_reportNoUpdate = false;
    /// Set by the run's first check; cleared by a check the user asks for.
    bool m_checkedThisRun = false;
};
