#include "web/ProxyValidate.h"

#include "base/Log.h"
#include "base/SocketSystem.h"
#include "base/TCPSocket.h"
#include "base/XMLItem.h"
#include "net/IProxyCredentialsProvider.h"
#include "net/ProxyClient.h"
#include "session/wire/ChannelCheck.h"
#include "web/SessionRequest.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <array>
#include <cstring>

#include <cxxabi.h>

namespace {

constexpr QLatin1StringView kEmptyHostWord{"empty"};
constexpr QChar kKeySeparator{':'};
constexpr QChar kTimeoutSeparator{';'};

bool isGuiThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr && QThread::currentThread() == application->thread();
}

QString maskedPassword(const QString& password)
{
    return password.isEmpty() ? QStringLiteral("-") : QString(password.size(), QLatin1Char('*'));
}

int typeNumber(const ProxyInfo& info)
{
    return static_cast<int>(info.type());
}

int sourceNumber(const ProxyInfo& info)
{
    return static_cast<int>(info.source());
}

/// One credential text as the signal's receiver hands it back: NUL-terminated UTF-8 within the buffer.
QString bufferText(const std::array<char, ProxyValidate::kCredentialBufferSize + 1>& buffer)
{
    return QString::fromUtf8(buffer.data(), static_cast<qsizetype>(qstrnlen(buffer.data(), buffer.size() - 1)));
}

} // namespace

ProxyValidate::ProxyValidate(QObject* parent)
    : QObject(parent)
    , m_probeWord(ChannelCheck::kDefaultProbeWord.data(), ChannelCheck::kDefaultProbeWord.size())
    , m_answerWord(ChannelCheck::kDefaultAnswerWord.data(), ChannelCheck::kDefaultAnswerWord.size())
{
}

ProxyValidate::~ProxyValidate() = default;

void ProxyValidate::setWebDbUrls(const QString& webDbUrl, const QString& webDbUrl2)
{
    m_webDbUrl = webDbUrl;
    m_webDbUrl2 = webDbUrl2;
}

void ProxyValidate::setServer(const QString& host, int port, const QString& tunnelUrl)
{
    m_serverHost = host;
    m_serverPort = port;
    m_tunnelUrl = tunnelUrl;
}

void ProxyValidate::setCredentials(const QString& user, const QString& password)
{
    m_userName = user;
    m_userPassword = password;
}

void ProxyValidate::setChannelCheckWords(const QString& probeWord, const QString& answerWord)
{
    const auto take = [](const QString& word, QByteArray& target, const char* what) {
        const QByteArray bytes = word.toLatin1();
        if (word.size() == bytes.size() && ChannelCheck::isValidWord(bytes.toStdString()))
            target = bytes;
        else
            logWarning("ProxyValidate::setChannelCheckWords: the %1 word \"%2\" is not five letters; keeping \"%3\"",
                       what, word, QString::fromLatin1(target));
    };
    take(probeWord, m_probeWord, "probe");
    take(answerWord, m_answerWord, "answer");
}

void ProxyValidate::setCredentialsProvider(IProxyCredentialsProvider* provider)
{
    m_credentialsProvider = provider;
}

QSharedPointer<SessionRequest> ProxyValidate::getTestRequest() const
{
    XMLItem xml("xml");
    xml.addSubItem(XMLItem("cmd", "reservations"));
    xml.addSubItem(XMLItem("rcmd", "list"));
    xml.addSubItem(XMLItem("uid", m_userName.toUtf8().constData()));
    return QSharedPointer<SessionRequest>::create(0, xml, 0, false);
}

// --- Validation ------------------------------------------------------------------------------------------------

bool ProxyValidate::validateConnection(QList<QSharedPointer<ProxyInfo>> candidates,
                                       const QSharedPointer<ProxyInfo>& result,
                                       const QSharedPointer<SessionRequest>& request, int& error, bool channelCheck)
{
    if (request.isNull() || result.isNull())
        return false;
    infoListRemoveDuplicates(candidates);
    while (!candidates.isEmpty()) {
        const QSharedPointer<ProxyInfo> candidate = candidates.takeFirst();
        if (candidate.isNull())
            return false;
        if (isSkipped(*candidate, channelCheck))
            continue;
        bool stop = false;
        if (tryCandidate(candidate, result, request, error, channelCheck, stop))
            return true;
        if (stop)
            return false;
    }
    return false;
}

bool ProxyValidate::isSkipped(const ProxyInfo& candidate, bool channelCheck)
{
    {
        QMutexLocker locker(&m_blacklistMutex);
        if (m_timeoutBlacklist.contains(blacklistKey(candidate, channelCheck, true)))
            return true;
        if (candidate.source() == ProxyInfo::PS_SCRIPT || candidate.source() == ProxyInfo::PS_MANUAL) {
            const QString key = blacklistKey(candidate, candidate.type() != ProxyInfo::PT_TCP_HTTP, false);
            if (m_authenticationBlacklist.startsWith(key) || m_unreachableBlacklist.startsWith(key))
                return true;
        }
    }
    // A candidate that passes the lists gives the ones it was not in another chance.
    onClearProxyBlacklists(false);

    if (candidate.type() == ProxyInfo::PT_DIRECT)
        return false;
    const bool tunnel = candidate.type() == ProxyInfo::PT_TCP_HTTP;
    if (candidate.host().isEmpty())
        return !(tunnel || channelCheck);
    return !(candidate.port() != 0 || channelCheck || tunnel);
}

bool ProxyValidate::tryCandidate(const QSharedPointer<ProxyInfo>& candidate, const QSharedPointer<ProxyInfo>& result,
                                 const QSharedPointer<SessionRequest>& request, int& error, bool channelCheck,
                                 bool& stop)
{
    int addressIndex = 0;
    int failures = 0;
    const auto retry = [&] { return failures < kMaxFailures ? Next::Retry : Next::NextCandidate; };
    // A web test that failed at the address gets one more try at the backup address.
    const auto backup = [&](auto otherwise) {
        if (!channelCheck && addressIndex == 0 && !m_webDbUrl2.isEmpty()) {
            addressIndex = 1;
            return retry();
        }
        return otherwise();
    };

    for (;;) {
        if (isGuiThread())
            QCoreApplication::processEvents();
        result->setType(candidate->type());
        result->setHost(candidate->host());
        result->setPort(candidate->port());
        logDebug(QStringLiteral("ProxyValidate::processChannel: webDbId=%1; req=%7; tryNum=%2; proxy=%3:%4; %5:%6")
                     .arg(addressIndex)
                     .arg(failures)
                     .arg(candidate->host())
                     .arg(candidate->port())
                     .arg(sourceNumber(*candidate))
                     .arg(typeNumber(*candidate))
                     .arg(QStringLiteral("---")));

        Next next = Next::NextCandidate;
        try {
            if (channelCheck)
                processChannel(candidate);
            else
                processUrl(candidate, request, addressIndex);
            result->copyInfo(*candidate);
            error = kWorked;
            return true;
        } catch (const UnknownHostException& exception) {
            logWarning("ProxyValidate::validateConnection1: %1", exception.getErrorMessage());
            next = backup([&] {
                error = kUnreachable;
                return Next::NextCandidate;
            });
        } catch (const NoRouteToHostException& exception) {
            logWarning("ProxyValidate::validateConnection2: %1", exception.getErrorMessage());
            next = backup([&] {
                if (candidate->source() != ProxyInfo::PS_AUTODETECT)
                    setUnreachable(*candidate);
                error = kUnreachable;
                return Next::NextCandidate;
            });
        } catch (const HttpClient::BadResponseException& exception) {
            logWarning("ProxyValidate::validateConnection3: %1", exception.getErrorMessage());
            next = backup([&] {
                error = kBadResponse;
                return Next::NextCandidate;
            });
        } catch (const ProxyClient::ProxyNTLMAuthenticationRequiredException& exception) {
            logWarning("ProxyValidate::validateConnection4: %1", exception.getErrorMessage());
            logDebug("Proxy requires authentication: NTLM");
            next = onCredentialsWanted(candidate, true, false, error);
        } catch (const ProxyClient::ProxyAuthenticationRequiredException& exception) {
            // Every scheme but NTLM, one the client does not know among them: the tunnel passes on a proxy's 407
            // without its scheme, and the credentials the user gives reach that proxy.
            logWarning("ProxyValidate::validateConnection5: %1", exception.getErrorMessage());
            logDebug("Proxy requires authentication: Basic or Digest");
            next = onCredentialsWanted(candidate, false, true, error);
        } catch (const ProxyClient::ProxyAuthenticationFailedException& exception) {
            logError("ProxyValidate::validateConnection:ProxyAuthenticationFailedException: %1",
                     exception.getErrorMessage());
            if (m_credentialsProvider != nullptr)
                m_credentialsProvider->proxyAuthenticationFailed();
            else
                emit proxyAuthenticationFailed();
            // An NTLM proxy that refused its credentials wants its domain asked again.
            next = onCredentialsWanted(candidate, candidate->requiresDomain(), true, error);
        } catch (const ProxyClient::ProxyException& exception) {
            logWarning("ProxyValidate::validateConnection6: %1", exception.getErrorMessage());
            ++failures;
            next = retry();
        } catch (const ProxyValidateException& exception) {
            logWarning("ProxyValidate::validateConnection6a: %1", exception.getErrorMessage());
            ++failures;
            next = retry();
        } catch (const SocketException& exception) {
            logWarning("ProxyValidate::validateConnection7: %1", exception.getErrorMessage());
            next = backup([&] {
                if (exception.getErrorMessage().contains(QLatin1StringView("Timeout")))
                    addTimeout(*candidate);
                error = kUnreachable;
                return Next::NextCandidate;
            });
        } catch (const Exception& exception) {
            logError("ProxyValidate::validateConnection8: %1", exception.getErrorMessage());
            next = backup([&] {
                if (candidate->type() == ProxyInfo::PT_SOCKS4 || candidate->type() == ProxyInfo::PT_SOCKS5) {
                    setUnreachable(*candidate);
                    failures = kMaxFailures;
                    return Next::NextCandidate;
                }
                ++failures;
                return retry();
            });
        } catch (abi::__forced_unwind&) {
            throw;
        } catch (...) {
            logError("ProxyValidate::validateConnection9: Unknown C Exception");
            next = Next::NextCandidate;
        }

        if (next == Next::Stop)
            stop = true;
        if (next != Next::Retry)
            return false;
    }
}

ProxyValidate::Next ProxyValidate::onCredentialsWanted(const QSharedPointer<ProxyInfo>& candidate, bool withDomain,
                                                       bool blacklistOnCancel, int& error)
{
    if (askProxyAuthenticationInfo(candidate, withDomain)) {
        if (withDomain)
            logDebug("User supplied authentication: [%1:%2/%3]", candidate->name(),
                     maskedPassword(candidate->password()), candidate->domain());
        else
            logDebug("User supplied authentication: [%1:%2]", candidate->name(), maskedPassword(candidate->password()));
        return Next::Retry;
    }
    if (blacklistOnCancel) {
        {
            QMutexLocker locker(&m_blacklistMutex);
            m_authenticationBlacklist = blacklistKey(*candidate, true, false);
        }
        error = kNoCredentials;
    }
    return Next::Stop;
}

void ProxyValidate::setUnreachable(const ProxyInfo& candidate)
{
    QMutexLocker locker(&m_blacklistMutex);
    m_unreachableBlacklist = blacklistKey(candidate, true, false);
}

void ProxyValidate::addTimeout(const ProxyInfo& candidate)
{
    QMutexLocker locker(&m_blacklistMutex);
    m_timeoutBlacklist += blacklistKey(candidate, true, true) + kTimeoutSeparator;
}

// --- The two tests -----------------------------------------------------------------------------------------------

void ProxyValidate::processUrl(const QSharedPointer<ProxyInfo>& candidate,
                               const QSharedPointer<SessionRequest>& request, int addressIndex)
{
    if (request.isNull())
        return;
    const QString& address = addressIndex == 0 ? m_webDbUrl : m_webDbUrl2;
    if (!request->address().isEmpty()) {
        m_httpClient.setPersistentConnections(true);
        // A new configuration closes the connection and forgets the previous proxy's authorizations.
        if (candidate)
            m_httpClient.setProxy(*candidate);
        m_httpClient.get(request->address().toUtf8().constData(), request->answerData());
        return;
    }
    m_secureWebClient.setPersistentConnections(true);
    m_secureWebClient.setServerUrl(address);
    m_secureWebClient.setUsername(m_userName);
    m_secureWebClient.setUserPassword(m_userPassword);
    m_secureWebClient.setProxy(candidate);
    m_secureWebClient.post(request->requestData(), request->answerData());
}

void ProxyValidate::processChannel(const QSharedPointer<ProxyInfo>& candidate)
{
    if (candidate.isNull())
        return;
    TCPSocket socket;
    socket.timeout = kChannelReceiveTimeout;
    socket.sendTimeout = -1;
    ProxyClient client;
    client.setTunnelAddress(m_tunnelUrl);
    client.connect(socket, m_serverHost, m_serverPort, *candidate);
    logDebug("ProxyValidate::processChannel: channel CONNECTED");

    const unsigned char service = ChannelCheck::kServiceByte;
    if (SocketSystem::send(socket.descriptor, &service, 1, socket.sendTimeout) < 1) {
        logError("Error sending protocol log ID! Channel NOT VALIDATED!");
        throw ProxyValidateException();
    }
    const QByteArray probe = ChannelCheck::probe(m_probeWord.toStdString());
    if (SocketSystem::send(socket.descriptor, reinterpret_cast<const unsigned char*>(probe.constData()),
                           static_cast<int>(probe.size()), socket.sendTimeout) < 1) {
        logError("Error sending log password! Channel NOT VALIDATED!");
        throw ProxyValidateException();
    }

    // The service answers in one write and closes; a short answer ends with the close or the time-out.
    std::array<unsigned char, ChannelCheck::kWordLength> answer{};
    int received = 0;
    QElapsedTimer clock;
    clock.start();
    try {
        while (received < ChannelCheck::kWordLength) {
            const int left = kChannelReceiveTimeout - static_cast<int>(clock.elapsed());
            if (left <= 0)
                break;
            const int count = SocketSystem::receive(socket.descriptor, answer.data() + received,
                                                    ChannelCheck::kWordLength - received, left);
            if (count <= 0)
                break;
            received += count;
        }
    } catch (const NoConnectionException&) {
    }
    const QByteArray text(reinterpret_cast<const char*>(answer.data()), received);
    if (text != m_answerWord) {
        logError("Error receiving log response: %1! Channel NOT VALIDATED!",
                 text.isEmpty() ? QStringLiteral("NULL") : QString::fromLatin1(text));
        throw ProxyValidateException();
    }
    logDebug("ProxyValidate::processChannel: Channel VALIDATED!");
}

// --- Credentials -------------------------------------------------------------------------------------------------

bool ProxyValidate::askProxyAuthenticationInfo(const QSharedPointer<ProxyInfo>& candidate, bool withDomain)
{
    if (candidate.isNull())
        return false;
    candidate->setName({});
    candidate->setPassword({});
    candidate->setDomain({});
    candidate->setRequiresDomain(false);

    IProxyCredentialsProvider::Credentials answer;
    if (m_credentialsProvider != nullptr) {
        answer = m_credentialsProvider->askProxyAuthenticationInfo(candidate->host(), candidate->port(),
                                                                   candidate->type(), withDomain);
    } else {
        std::array<char, kCredentialBufferSize + 1> user{};
        std::array<char, kCredentialBufferSize + 1> password{};
        std::array<char, kCredentialBufferSize + 1> domain{};
        emit askProxyAuthenticationInfo(candidate->host(), candidate->port(), candidate->type(), user.data(),
                                        kCredentialBufferSize, password.data(), kCredentialBufferSize,
                                        withDomain ? domain.data() : nullptr, withDomain ? kCredentialBufferSize : 0);
        answer.name = bufferText(user);
        answer.password = bufferText(password);
        if (withDomain)
            answer.domain = bufferText(domain);
    }

    candidate->setName(answer.name);
    candidate->setPassword(answer.password);
    candidate->setDomain(answer.domain);
    logDebug("User supplied authentication: [%1:%2/%3]", answer.name, maskedPassword(answer.password), answer.domain);
    return !answer.name.isEmpty();
}

void ProxyValidate::infoListRemoveDuplicates(QList<QSharedPointer<ProxyInfo>>& list)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).isNull())
            continue;
        for (qsizetype j = i + 1; j < list.size(); ++j) {
            if (!list.at(j).isNull() && list.at(i)->isEqual(*list.at(j))) {
                list.removeAt(j);
                break;
            }
        }
    }
}

// --- Blacklists --------------------------------------------------------------------------------------------------

QString ProxyValidate::blacklistKey(const ProxyInfo& info, bool withType, bool emptyHostWord)
{
    QString key = info.host().isEmpty() && emptyHostWord ? QString(kEmptyHostWord) : info.host();
    key += kKeySeparator;
    key += QChar(static_cast<char16_t>(info.port()));
    if (withType) {
        key += kKeySeparator;
        key += QChar(static_cast<char16_t>(info.type()));
    }
    return key;
}

QString ProxyValidate::unreachableBlacklist() const
{
    QMutexLocker locker(&m_blacklistMutex);
    return m_unreachableBlacklist;
}

QString ProxyValidate::authenticationBlacklist() const
{
    QMutexLocker locker(&m_blacklistMutex);
    return m_authenticationBlacklist;
}

QString ProxyValidate::timeoutBlacklist() const
{
    QMutexLocker locker(&m_blacklistMutex);
    return m_timeoutBlacklist;
}

void ProxyValidate::onClearProxyBlacklists(bool all)
{
    {
        QMutexLocker locker(&m_blacklistMutex);
        m_unreachableBlacklist.clear();
        m_authenticationBlacklist.clear();
        if (all)
            m_timeoutBlacklist.clear();
    }
    logDebug("ProxyValidate::onClearProxyBlacklists() %1", all ? 1 : 0);
}

void ProxyValidate::onClearProxyBlacklists()
{
    onClearProxyBlacklists(true);
}
