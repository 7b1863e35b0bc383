#include "net/DigestAuthentication.h"

#include "base/MD5.h"
#include "net/HttpHeaders.h"

#include <string_view>

namespace {

constexpr char kQuote = '"';
constexpr char kEscape = '\\';
constexpr char kSeparator = ',';
constexpr char kAssign = '=';
constexpr char kQopAuth[] = "auth";
constexpr char kQopAuthInt[] = "auth-int";
constexpr char kAlgorithmMd5[] = "MD5";
constexpr char kAlgorithmMd5Session[] = "MD5-SESS";

bool isBlank(char byte)
{
    return static_cast<unsigned char>(byte) < '!';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

String withCase(std::string_view text, bool upper)
{
    String result(text);
    for (int i = 0; i < result.length(); ++i) {
        const char byte = result[i];
        if (upper && byte >= 'a' && byte <= 'z')
            result[i] = static_cast<char>(byte - 'a' + 'A');
        else if (!upper && byte >= 'A' && byte <= 'Z')
            result[i] = static_cast<char>(byte - 'A' + 'a');
    }
    return result;
}

/// One parameter of a challenge list, and the position after it.
struct Parameter {
    std::string_view name;
    String value;
};

/// Reads the parameter that starts at `position` up to the next separator outside a quoted text.
Parameter readParameter(std::string_view list, std::size_t& position)
{
    Parameter parameter;
    const std::size_t start = position;
    while (position < list.size() && list[position] != kAssign && list[position] != kSeparator)
        ++position;
    parameter.name = trimmed(list.substr(start, position - start));
    if (position >= list.size() || list[position] == kSeparator)
        return parameter;
    ++position; // the "="
    while (position < list.size() && isBlank(list[position]))
        ++position;
    if (position < list.size() && list[position] == kQuote) {
        for (++position; position < list.size() && list[position] != kQuote; ++position) {
            if (list[position] == kEscape && position + 1 < list.size())
                ++position;
            parameter.value += list[position];
        }
        while (position < list.size() && list[position] != kSeparator)
            ++position; // past the closing quote
        return parameter;
    }
    const std::size_t valueStart = position;
    while (position < list.size() && list[position] != kSeparator)
        ++position;
    parameter.value = String(trimmed(list.substr(valueStart, position - valueStart)));
    return parameter;
}

/// "auth" when the offered list holds it, else "auth-int" when it holds that, else its first entry.
String chosenQop(const String& offered)
{
    Array<String, int> entries;
    withCase(offered.view(), false).split(kSeparator, entries, true);
    for (const char* wanted : {kQopAuth, kQopAuthInt}) {
        for (const String& entry : entries) {
            if (entry == wanted)
                return entry;
        }
    }
    return entries.count() > 0 ? entries[0] : String();
}

String md5Hex(const String& text)
{
    return MD5::calculate(reinterpret_cast<const unsigned char*>(text.data()), text.length(), true);
}

String utf8(const QString& text)
{
    return String(QByteArrayView(text.toUtf8()));
}

/// The parts separated by ":".
String joined(std::initializer_list<const String*> parts)
{
    String result;
    for (const String* part : parts) {
        if (part != *parts.begin())
            result += ':';
        result += *part;
    }
    return result;
}

/// name="value", with quotes and escapes inside the value escaped.
void appendQuoted(String& out, const char* name, const String& value)
{
    if (!out.isEmpty())
        out += ", ";
    out += name;
    out += "=\"";
    for (const char byte : value.view()) {
        if (byte == kQuote || byte == kEscape)
            out += kEscape;
        out += byte;
    }
    out += kQuote;
}

} // namespace

DigestAuthentication DigestAuthentication::fromChallenge(const String& value)
{
    std::string_view list = value.view();
    if (const std::size_t blank = list.find(' '); blank != std::string_view::npos)
        list.remove_prefix(blank + 1);
    DigestAuthentication digest;
    const std::pair<const char*, String*> fields[] = {
        {"realm", &digest.realm},         {"qop", &digest.qop}, {"nonce", &digest.nonce}, {"opaque", &digest.opaque},
        {"algorithm", &digest.algorithm},
    };
    for (std::size_t position = 0; position < list.size(); ++position) {
        const Parameter parameter = readParameter(list, position);
        for (const auto& [name, field] : fields) {
            if (HttpHeaders::isSameName(parameter.name, name) && field->isEmpty())
                *field = parameter.value;
        }
    }
    digest.qop = chosenQop(digest.qop);
    digest.algorithm = withCase(digest.algorithm.view(), true);
    return digest;
}

String DigestAuthentication::response(const QString& user, const QString& password, const String& method,
                                      const String& uri) const
{
    const String userBytes = utf8(user);
    const String passwordBytes = utf8(password);
    const String clientNonce(kClientNonce);
    const String nonceCount(kNonceCount);

    String a1;
    if (algorithm.isEmpty() || algorithm == kAlgorithmMd5) {
        a1 = joined({&userBytes, &realm, &passwordBytes});
    } else if (algorithm == kAlgorithmMd5Session) {
        const String secret = md5Hex(joined({&userBytes, &realm, &passwordBytes}));
        a1 = joined({&secret, &nonce, &clientNonce});
    }

    String a2;
    if (qop.isEmpty() || qop == kQopAuth) {
        a2 = joined({&method, &uri});
    } else if (qop == kQopAuthInt) {
        const String emptyBody = md5Hex(String());
        a2 = joined({&method, &uri, &emptyBody});
    }

    const String secretHash = md5Hex(a1);
    const String requestHash = md5Hex(a2);
    if (qop.isEmpty())
        return md5Hex(joined({&secretHash, &nonce, &requestHash}));
    if (qop == kQopAuth || qop == kQopAuthInt)
        return md5Hex(joined({&secretHash, &nonce, &nonceCount, &clientNonce, &qop, &requestHash}));
    return {};
}

String DigestAuthentication::connectAuthorization(const QString& user, const QString& password) const
{
    const String method(kConnectMethod);
    const String uri(kConnectUri);
    return authorization(user, uri, response(user, password, method, uri), false);
}

String DigestAuthentication::requestAuthorization(const QString& user, const QString& password, const String& method,
                                                  const String& uri) const
{
    return authorization(user, uri, response(user, password, method, uri), true);
}

String DigestAuthentication::authorization(const QString& user, const String& uri, const String& response,
                                           bool webRequest) const
{
    String parameters;
    appendQuoted(parameters, "username", utf8(user));
    appendQuoted(parameters, "realm", realm);
    appendQuoted(parameters, "nonce", nonce);
    appendQuoted(parameters, "uri", uri);
    appendQuoted(parameters, "qop", qop);
    parameters += ", nc=";
    parameters += kNonceCount;
    appendQuoted(parameters, "cnonce", String(kClientNonce));
    appendQuoted(parameters, "response", response);
    if (webRequest && !algorithm.isEmpty())
        appendQuoted(parameters, "algorithm", algorithm);
    if (!webRequest || !opaque.isEmpty())
        appendQuoted(parameters, "opaque", opaque);
    return String("Digest ") + parameters;
}
