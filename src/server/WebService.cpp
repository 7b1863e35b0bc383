/*
 * Answers web requests by path: tunnel requests go to the tunnel service, the service path serves
 * keys and sealed commands, and other paths serve the update manifest, pictures or a plain page. A
 * command takes two steps: a GET issues a random key with a cookie, and a POST with that cookie
 * carries XML sealed with a key made from the random key and the login's token. The POST is
 * opened, dispatched by its `cmd`, and answered under the same key unless the command's answer is
 * marked plain.
 */
#include "server/WebService.h"

#include "base/Log.h"
#include "server/BrandingPictures.h"
#include "server/ResultCode.h"
#include "server/Store.h"
#include "server/TunnelService.h"
#include "server/UpdateManifest.h"
#include "server/XmlFields.h"
#include "session/wire/Text.h"
#include "session/wire/WebEnvelope.h"

#include <QDeadlineTimer>

#include <algorithm>

namespace {

constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr char kManifestName[] = "/version_mac.xml";

constexpr char kPlainPage[] = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Nevaro</title></head>"
                              "<body><p>This Nevaro server has no page of its own here.</p></body></html>\n";

ByteArray toArray(const QByteArray& bytes)
{
    return {reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<int>(bytes.size())};
}

QByteArray toBytes(const ByteArray& bytes)
{
    return {reinterpret_cast<const char*>(bytes.items()), bytes.count()};
}

bool isServicePath(const QByteArray& path)
{
    return path.compare(WebService::kServicePath, Qt::CaseInsensitive) == 0;
}

/// A service command sent to another path comes from a client whose server address lacks the service's path. Told
/// at most once a minute, so that nobody fills the log with it.
void noteWrongServicePath(const WebRequest& request)
{
    // A default-made deadline has already expired, so the first such request is logged at once.
    // Being static, it is shared by all callers.
    static QDeadlineTimer quiet;
    if (request.queryValue("cmd").isEmpty() || !quiet.hasExpired())
        return;
    quiet.setRemainingTime(std::chrono::minutes(1));
    logWarning("WebService: %1 sent a service request to %2; a client's AddressOfWebDb must name the path %3",
               request.peerAddress.toString(), QString::fromLatin1(request.path), WebService::kServicePath);
}

} // namespace

WebService::WebService(const Parts& parts)
    : m_parts(parts)
{
}

int WebService::bodyLimit(const WebRequest& head) const
{
    if (head.method != "POST")
        return 0;
    if (head.path == TunnelService::kPath)
        return TunnelService::kMaxBodyBytes;
    if (isServicePath(head.path)) {
        // The limit depends on whether one of the cookies names a key that the registry holds. The
        // key is merely looked up here; `openRequest` takes it.
        const QList<QByteArray> cookies = head.cookies(KeyRegistry::kCookieName);
        const bool keyed = std::any_of(cookies.begin(), cookies.end(),
                                       [this](const QByteArray& cookie) { return m_parts.keys.contains(cookie); });
        return keyed ? kMaxRequestBytes : kMaxUnkeyedBytes;
    }
    return 0;
}

void WebService::handle(WebRequest request, Responder respond)
{
    if (request.path == TunnelService::kPath) {
        m_parts.tunnels.handle(request, respond);
        return;
    }
    if (isServicePath(request.path)) {
        if (request.method == "POST")
            respond(serviceAnswer(request));
        else if (request.method == "GET" && request.queryValue("cmd") == kKeyCommand)
            respond(keyAnswer(request));
        else
            respond(WebAnswer::failure(kBadRequest));
        return;
    }
    noteWrongServicePath(request);
    respond(fileAnswer(request));
}

WebAnswer WebService::keyAnswer(const WebRequest& request)
{
    // Every uid gets a key, known or not: the key request tells nobody which accounts exist.
    const KeyRegistry::Issued issued = m_parts.keys.issue(QString::fromLatin1(request.queryValue("uid")));
    WebAnswer answer = WebAnswer::ok("text/plain", issued.randomKey.toBase64());
    // No path attribute beyond "/", and no others: clients store every attribute as a cookie of its own.
    answer.headers.append({"Set-Cookie", QByteArray(KeyRegistry::kCookieName) + '=' + issued.cookie + "; Path=/"});
    return answer;
}

// The same answer for a missing key, an unknown login and a body that does not open, so the client
// does not learn which it was. It goes out unsealed, as there may be no key to seal it with.
WebAnswer WebService::loginRefused()
{
    XMLItem answer = XmlFields::answer(AuthenticationFailed);
    XmlFields::add(answer, "reason", QStringLiteral("Incorrect login or password"));
    return WebAnswer::ok("text/xml", XmlFields::toBytes(answer));
}

std::optional<WebService::OpenedRequest> WebService::openRequest(const WebRequest& request)
{
    // A client may hold older cookies of the same name, from lists of other paths; the one that names a key counts.
    std::optional<KeyRegistry::Grant> grant;
    for (const QByteArray& cookie : request.cookies(KeyRegistry::kCookieName)) {
        if ((grant = m_parts.keys.take(cookie)))
            break;
    }
    if (!grant)
        return std::nullopt;
    OpenedRequest opened;
    opened.login = tools::Text::decode(grant->uid);
    const auto token = m_parts.store.token(opened.login);
    if (!token)
        return std::nullopt;
    opened.key = WebEnvelope::makeKey(toArray(grant->randomKey), String(token->toLatin1().constData()));
    // The grant only says which login the key was issued for; that the sender knows the token as
    // well shows when the body opens.
    const auto plain = WebEnvelope::open(opened.key, toArray(request.body));
    if (!plain) {
        logInfo("WebService::openRequest: a request for %1 from %2 did not open", opened.login,
                request.peerAddress.toString());
        return std::nullopt;
    }
    opened.text = toBytes(*plain);
    return opened;
}

WebAnswer WebService::serviceAnswer(const WebRequest& request)
{
    const auto opened = openRequest(request);
    if (!opened)
        return loginRefused();

    XMLItem xml;
    const bool parsed = XmlFields::parse(opened->text, xml);
    const bool remembered = parsed && creates(xml);
    // Looked up by login and opened text, not by the sealed bytes, so that a repeat under a new
    // key can match. The stored answer is then sealed with the new key, and the command is not
    // dispatched again.
    if (const auto earlier = remembered ? m_repeated.earlierAnswer(opened->login, opened->text) : std::nullopt)
        return sealed(opened->key, *earlier);

    const Caller caller{opened->login, opened->login == m_parts.sharedLogin, request.clientHost};
    // Text that does not parse still gets a sealed answer, since the body did open under this key.
    const CommandAnswer answer =
        parsed ? dispatch(caller, xml) : CommandAnswer::of(XmlFields::answer(IncorrectRequest));
    const QByteArray text = XmlFields::toBytes(answer.xml);
    // A plain answer leaves before the next step, so it is never remembered.
    if (answer.plain)
        return WebAnswer::ok("text/xml", text);
    // Only a success is remembered; after a failure the same request is dispatched anew.
    if (remembered && XmlFields::text(answer.xml, "err_code").toInt() == Success)
        m_repeated.remember(opened->login, opened->text, text);
    return sealed(opened->key, text);
}

WebAnswer WebService::sealed(const ByteArray& key, const QByteArray& text)
{
    return WebAnswer::ok("application/octet-stream", toBytes(WebEnvelope::seal(key, toArray(text))));
}

bool WebService::creates(const XMLItem& request)
{
    const QString command = XmlFields::text(request, "cmd");
    if (command == u"reservations")
        return XmlFields::text(request, "rcmd") == u"new";
    // A saved profile is new when its id is 0, which `toInt` also gives for text that is no
    // number. Saving with id 17 creates nothing, so a repeat of it is dispatched again.
    if (command == u"PROFILES")
        return XmlFields::text(request, "pcmd") == u"save" && XmlFields::text(request, "id").toInt() == 0;
    return false;
}

CommandAnswer WebService::dispatch(const Caller& caller, const XMLItem& request)
{
    const QString command = XmlFields::text(request, "cmd");
    if (command == u"reservations")
        return m_parts.scheduler.handle(caller, request);
    if (command == u"PROFILES")
        return m_parts.profiles.handle(caller, request);
    if (command == u"audio")
        return m_parts.conference.voice(caller, request);
    if (command == u"telco")
        return m_parts.conference.telephone(caller, request);
    // Asked last, so a command named above never reaches the directory.
    if (Directory::handles(command))
        return m_parts.directory.handle(caller, request);
    return CommandAnswer::of(XmlFields::answer(IncorrectRequest));
}

WebAnswer WebService::fileAnswer(const WebRequest& request) const
{
    if (request.method != "GET")
        return WebAnswer::failure(kNotFound);
    // Matched by its end, so the manifest is also found below a longer path.
    if (request.path.endsWith(kManifestName)) {
        if (m_parts.manifest.isEmpty())
            return WebAnswer::failure(kNotFound);
        return WebAnswer::ok("text/xml", m_parts.manifest.document());
    }
    if (request.path.startsWith(BrandingPictures::kUrlPath)) {
        const QString name = QString::fromUtf8(request.path.sliced(qstrlen(BrandingPictures::kUrlPath)));
        const auto picture = m_parts.pictures.read(name);
        return picture ? WebAnswer::ok(picture->type, picture->bytes) : WebAnswer::failure(kNotFound);
    }
    // Any other GET gets this page with status 200, whatever its path.
    return WebAnswer::ok("text/html; charset=utf-8", kPlainPage);
}
