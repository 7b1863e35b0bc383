#include "ui/shell/tray/DesktopNotifier.h"

#include "base/Log.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QVariantMap>

namespace ui::tray {

namespace {

const QString kServiceName = QString::fromLatin1(DesktopNotifier::kService);

// The name under which the desktop files the program's notices: its desktop entry and icon.
constexpr auto kAppName = "Nevaro";
constexpr auto kDesktopEntry = "nevaro";
// The service's own default time on screen, which the user may have set.
constexpr int kServiceDefaultTimeout = -1;

QDBusMessage call(const char* method)
{
    return QDBusMessage::createMethodCall(kServiceName, QString::fromLatin1(DesktopNotifier::kPath), kServiceName,
                                          QString::fromLatin1(method));
}

} // namespace

DesktopNotifier::DesktopNotifier(const QDBusConnection& bus, QObject* parent)
    : QObject(parent)
    , m_bus(bus)
{
    if (!m_bus.isConnected() || !m_bus.interface())
        return;
    m_watcher = new QDBusServiceWatcher(kServiceName, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    // A new owner of the name, also one that takes it over from another, is a service to try afresh.
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                if (newOwner.isEmpty()) {
                    serviceGone();
                    return;
                }
                logInfo("DesktopNotifier: the desktop's notification service is on the bus");
                m_available = true;
                m_markup.reset();
            });
    const auto* daemon = m_bus.interface();
    m_available = daemon->isServiceRegistered(kServiceName).value() ||
                  daemon->activatableServiceNames().value().contains(kServiceName);
    if (m_available)
        logInfo("DesktopNotifier: notices go to the desktop's notification service");
}

DesktopNotifier::~DesktopNotifier() = default;

std::unique_ptr<DesktopNotifier> DesktopNotifier::onSessionBus(QObject* parent)
{
    return std::make_unique<DesktopNotifier>(QDBusConnection::sessionBus(), parent);
}

void DesktopNotifier::notify(const QString& title, const QString& text, std::function<void()> refused)
{
    if (!m_available) {
        refused();
        return;
    }
    Notice notice{title, text, std::move(refused)};
    if (m_markup) {
        send(notice);
        return;
    }
    m_waiting.push_back(std::move(notice));
    askCapabilities();
}

void DesktopNotifier::askCapabilities()
{
    if (m_asking)
        return;
    m_asking = true;
    auto* answer = new QDBusPendingCallWatcher(m_bus.asyncCall(call("GetCapabilities"), kAnswerMs), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this, answer] {
        answer->deleteLater();
        m_asking = false;
        const QDBusPendingReply<QStringList> reply = *answer;
        if (reply.isError()) {
            logWarning("DesktopNotifier: the notification service does not answer: %1", reply.error().message());
            serviceGone();
            return;
        }
        m_markup = reply.value().contains(QStringLiteral("body-markup"));
        auto waiting = std::move(m_waiting);
        m_waiting.clear();
        for (const auto& notice : waiting)
            if (m_available)
                send(notice);
            else
                notice.refused();
    });
}

void DesktopNotifier::send(const Notice& notice)
{
    QDBusMessage message = call("Notify");
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QString::fromLatin1(kDesktopEntry)}};
    message << QString::fromLatin1(kAppName) << 0U << QString::fromLatin1(kDesktopEntry) << notice.title
            << (m_markup.value_or(true) ? notice.text.toHtmlEscaped() : notice.text) << QStringList() << hints
            << kServiceDefaultTimeout;
    auto* answer = new QDBusPendingCallWatcher(m_bus.asyncCall(message, kAnswerMs), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this, answer, refused = notice.refused] {
        answer->deleteLater();
        const QDBusPendingReply<uint> reply = *answer;
        if (reply.isError()) {
            logWarning("DesktopNotifier: the notification service refused a notice: %1", reply.error().message());
            serviceGone();
            refused();
            return;
        }
        emit delivered(reply.value());
    });
}

void DesktopNotifier::serviceGone()
{
    if (m_available)
        logInfo("DesktopNotifier: notices show in the program's own popup");
    m_available = false;
    m_markup.reset();
    auto waiting = std::move(m_waiting);
    m_waiting.clear();
    for (const auto& notice : waiting)
        notice.refused();
}

} // namespace ui::tray
