#pragma once

#include "ui/shell/tray/AutoSessionStarter.h"
#include "ui/shell/tray/SessionExpiryWatch.h"

#include <QBasicTimer>
#include <QDateTime>
#include <QSystemTrayIcon>
#include <QTimer>

class Orv;

/// The status icon itself: it blinks, and every second it watches the session's expiry, reports a connection that
/// stays lost, and starts or joins a session automatically as the settings ask. It works the same when the desktop
/// has no status area; only the icon is then not seen. GUI thread.
class ORVTray : public QSystemTrayIcon {
    Q_OBJECT

public:
    /// Blinking shows the picture for two blink steps and a blank one for the third.
    static constexpr int kBlinkIntervalMs = 300;
    static constexpr int kCheckIntervalMs = 1000;

    /// `orv` must outlive the icon.
    ORVTray(Orv& orv, QObject* parent = nullptr);
    ~ORVTray() override;

    /// Blinks with `icon` (the idle picture when empty), which is shown at once.
    void startIconBlink(const QString& icon);
    /// Stops blinking; the picture is left as it is.
    void stopIconBlink();
    bool isBlinking() const { return m_phase != 0; }

    /// One check, as every second brings, at the time `now`: expiry, the lost connection's notice, the automatic start.
    void checkNow(const QDateTime& now = QDateTime::currentDateTimeUtc());

signals:
    /// Seconds until the session expires, every second while the local user presents; 0 or less for no expiry.
    void checkExpiredTime(qint64 remainingSeconds);
    /// A notice for the user.
    void notice(const QString& text);
    /// A notice of the user's own link to the server: lost, or back. Shown whatever notices the session allows.
    void linkNotice(const QString& text);
    /// An automatic start or join; also handed to the session worker.
    void startSessionKey(const QString& key, const QString& password, const QString& screenName, bool strictKey);
    void joinSessionKey(const QString& key, const QString& password, const QString& screenName);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void doBlink();
    void checkSessionExpire(qint64 nowSeconds);
    void checkConnectionLost(qint64 nowMs);
    void doAutoConnect(qint64 nowSeconds);
    void onSessionReconnected();

    Orv& m_orv;
    QTimer m_blinkTimer;
    int m_phase = 0;
    QString m_blinkIcon;
    QBasicTimer m_checkTimer;
    ui::tray::SessionExpiryWatch m_expiry;
    ui::tray::AutoSessionStarter m_autoStarter;
    /// The reconnection deadlines already reported, so each loss is told once.
    qint64 m_reportedPresenterDeadline = 0;
    qint64 m_reportedViewerDeadline = 0;
    /// The user was told that the connection is lost, and is to be told when it is back.
    bool m_lostNoticeShown = false;
};
