/*
 * Plays the application's part around a communication worker and turns what the worker does into
 * data a test can compare. The receiver callbacks funnel into record(), which appends a Delivery
 * to one list, so the order between different receivers is kept too. A test waits with
 * waitForDeliveries() where answers come later, then compares summary() or reads single
 * deliveries. Questions to the host are counted and answered from functors and values that the
 * test sets beforehand. One mutex guards the account, the searched addresses and the taking of
 * credential answers.
 */
#include "CommThreadFixture.h"

#include "base/String.h"
#include "support/Unshared.h"
#include "support/Wait.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QSettings>
#include <QThread>

namespace webtest {

TestHost::TestHost()
{
    // The default search succeeds for whatever address is asked and fills in a direct connection,
    // so a test needs no network setup unless it replaces this functor.
    search = [](QSharedPointer<ProxyInfo> configuration, const QString&) {
        configuration->set(ProxyInfo::PT_DIRECT, ProxyInfo::PS_AUTODETECT, {}, 0, {}, {}, {}, {});
        return true;
    };
}

void TestHost::setWebAddresses(const QString& primary, const QString& backup)
{
    // The addresses go straight into the configuration's INI file. The local QSettings writes its
    // changes out when it is destroyed at the end of this method.
    QSettings file(m_settings.getUserConfigPathFName(), QSettings::IniFormat);
    file.setValue(QStringLiteral("AddressOfWebDb"), primary);
    file.setValue(QStringLiteral("AddressOfWebDb2"), backup);
}

void TestHost::setUpdateServer(const QString& address)
{
    m_settings.setAppSetting(ConfigurationManager::ApplicationSettings::ITEM_UPDATE_SERVER_URL, address);
}

void TestHost::setAccount(const AccountAuthInfo& account)
{
    QMutexLocker lock(&m_mutex);
    m_account = account;
}

AccountAuthInfo TestHost::accountAuthInfo() const
{
    QMutexLocker lock(&m_mutex);
    return m_account;
}

bool TestHost::mustUseFreeAccount() const
{
    // Works on a copy, because accountAuthInfo() takes the mutex itself. Holding the lock here as
    // well would deadlock, as QMutex is not recursive.
    const AccountAuthInfo account = accountAuthInfo();
    return !account.isValid() || account == sharedAccountAuthInfo();
}

bool TestHost::getLastWorkingConnectionConfiguration(QSharedPointer<ProxyInfo> configuration, const QString& address)
{
    ++searches;
    {
        // The lock covers the append alone. The functor runs after its release, so it may call
        // searchedAddresses() without deadlocking.
        QMutexLocker lock(&m_mutex);
        m_searchedAddresses.append(address);
    }
    return search(configuration, address);
}

QStringList TestHost::searchedAddresses() const
{
    QMutexLocker lock(&m_mutex);
    return test::unshared(m_searchedAddresses);
}

int TestHost::showConnectionFailureDialog()
{
    ++dialogs;
    // Without a functor the answer is 0, which the connection failure test uses as giving up.
    return dialog ? dialog() : 0;
}

IProxyCredentialsProvider::Credentials TestHost::askProxyAuthenticationInfo(const QString&, quint16,
                                                                            ProxyInfo::ProxyType, bool withDomain)
{
    ++questions;
    lastQuestionWithDomain = withDomain;
    QMutexLocker lock(&m_mutex);
    return credentialAnswers.isEmpty() ? credentials : credentialAnswers.takeFirst();
}

void TestHost::enableStartButton()
{
    // A button has no code or error of its own, so it shows up in the summary as "start:0:0".
    record(QStringLiteral("start"), 0, 0);
}

void TestHost::enableJoinButton()
{
    record(QStringLiteral("join"), 0, 0);
}

void TestHost::record(const QString& receiver, int code, int error, const XMLItem* answer, quint64 tag,
                      const QByteArray& bytes)
{
    Delivery delivery;
    delivery.receiver = receiver;
    delivery.code = code;
    delivery.error = error;
    // Callbacks that bring no answer pass null and leave the default, empty item.
    if (answer)
        delivery.answer = *answer;
    delivery.tag = tag;
    delivery.bytes = bytes;
    // Needs a running QCoreApplication, since its thread is taken as the GUI thread.
    delivery.onGuiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    deliveries.append(delivery);
}

bool TestHost::waitForDeliveries(int count) const
{
    // More deliveries than asked for also end the wait, so an exact number must be checked
    // separately.
    return test::waitUntil([&] { return deliveries.size() >= count; });
}

QStringList TestHost::summary() const
{
    QStringList lines;
    for (const Delivery& delivery : deliveries)
        lines.append(QStringLiteral("%1:%2:%3").arg(delivery.receiver).arg(delivery.code).arg(delivery.error));
    return lines;
}

void TestHost::ReservationsRecorder::onCommThreadResponse(int code, XMLItem& answer, ReservationData* tag)
{
    // The tag is kept as a number and never dereferenced, so a test may pass an invented pointer
    // value.
    m_host.record(m_name, code, 0, &answer, reinterpret_cast<quintptr>(tag));
}

void TestHost::ReservationsRecorder::onCommThreadError(int code, XMLItem& answer, ReservationData* tag, int error)
{
    m_host.record(m_name, code, error, &answer, reinterpret_cast<quintptr>(tag));
}

void TestHost::DownloadsRecorder::onTaskComplete(int taskId, unsigned char* data, int length)
{
    // The callback carries no request code, so 20 is filled in here. The bytes are copied with
    // their length, which keeps zero bytes and outlives the caller's buffer.
    m_host.record(QStringLiteral("download"), 20, 0, nullptr, static_cast<quint64>(taskId),
                  QByteArray(reinterpret_cast<const char*>(data), length));
}

void TestHost::DownloadsRecorder::onTaskError(int taskId, unsigned char* data, int length, int error)
{
    m_host.record(QStringLiteral("download"), 20, error, nullptr, static_cast<quint64>(taskId),
                  QByteArray(reinterpret_cast<const char*>(data), length));
}

void TestHost::UpdateRecorder::onCommThreadResponse(XMLItem& answer)
{
    m_host.record(QStringLiteral("update"), 40, 0, &answer);
}

void TestHost::UpdateRecorder::onCommThreadError(int error)
{
    m_host.record(QStringLiteral("update"), 40, error);
}

void TestHost::AudioRecorder::onCommThreadResponse(XMLItem& answer, int code)
{
    m_host.record(QStringLiteral("audio"), code, 0, &answer);
}

void TestHost::AudioRecorder::onCommThreadError(int error, int code)
{
    // This callback takes the error first and the code second, the reverse of record().
    m_host.record(QStringLiteral("audio"), code, error);
}

void TestHost::LoungeRecorder::onCommThreadResponse(int code, XMLItem& answer)
{
    m_host.record(QStringLiteral("lounge"), code, 0, &answer);
}

void TestHost::LoungeRecorder::onCommThreadError(int error)
{
    // The error callback has no code parameter, so 62 stands in the record for it.
    m_host.record(QStringLiteral("lounge"), 62, error);
}

QStringList requestFields(const QByteArray& xmlText)
{
    XMLItem tree;
    tree.parse(xmlText.constData());
    QStringList fields;
    // Only direct children of the root are listed: a root holding cmd with the text telco gives
    // "cmd=telco".
    for (int i = 0; i < tree.subItemCount(); ++i) {
        const XMLItem& child = tree.subItem(i);
        fields.append(QString::fromUtf8(child.m_name.toByteArray()) + u'=' +
                      QString::fromUtf8(child.m_value.toByteArray()));
    }
    return fields;
}

} // namespace webtest
