#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QDBusServiceWatcher;

namespace ui::tray {

/// Hands notices to the desktop's own notification service, `org.freedesktop.Notifications` on the session bus,
/// which shows them in the desktop's style, where the user looks for them, and keeps them in its history.
///
/// The service counts as there while it is on the bus or the bus can start it. A notice that the service does not
/// take (it went away, failed to start, or did not answer in time) is handed back through its `refused` callback, so
/// that the caller shows it another way; the service then counts as gone until it comes onto the bus again.
///
/// Texts are plain: where the service reads markup in a notice's body, the text is escaped first. GUI thread.
class DesktopNotifier : public QObject {
    Q_OBJECT

public:
    static constexpr auto kService = "org.freedesktop.Notifications";
    static constexpr auto kPath = "/org/freedesktop/Notifications";
    /// How long a notice may wait for the service's answer before it is shown another way.
    static constexpr int kAnswerMs = 5000;

    /// Over `bus`; without a connected bus there is never a service.
    explicit DesktopNotifier(const QDBusConnection& bus, QObject* parent = nullptr);
    ~DesktopNotifier() override;

    /// Over the user's session bus.
    static std::unique_ptr<DesktopNotifier> onSessionBus(QObject* parent = nullptr);

    bool isAvailable() const { return m_available; }

    /// Sends a notice with the title `title` and the plain text `text`. `refused` runs later, on this object's
    /// thread, when the service does not take it; it may also run before this returns, when there is no service.
    void notify(const QString& title, const QString& text, std::function<void()> refused);

signals:
    /// The service took a notice and gave it this id.
    void delivered(uint id);

private:
    struct Notice {
        QString title;
        QString text;
        std::function<void()> refused;
    };

    void askCapabilities();
    void send(const Notice& notice);
    void serviceGone();

    QDBusConnection m_bus;
    QDBusServiceWatcher* m_watcher = nullptr;
    bool m_available = false;
    /// Whether the service reads markup in a body; unknown until it answered.
    std::optional<bool> m_markup;
    bool m_asking = false;
    /// Notices that wait for the service's capabilities.
    std::vector<Notice> m_waiting;
};

} // namespace ui::tray
