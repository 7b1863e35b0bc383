#include "net/HttpRequest.h"

#include "base/Convert.h"
#include "net/HttpException.h"

#include <algorithm>

namespace {

constexpr char kHost[] = "Host";
constexpr char kSchemeSeparator[] = "://";
constexpr char kDefaultScheme[] = "http";
constexpr char kRootPath[] = "/";
constexpr char kConnect[] = "CONNECT";
constexpr char kEncodedBlank[] = "%20";
constexpr unsigned char kBlank = ' ';
constexpr unsigned char kDelete = 127;

/// A method, version or host is one word of visible characters.
bool isOneWord(const String& text)
{
    return std::none_of(text.view().begin(), text.view().end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= kBlank || byte == kDelete;
    });
}

/// The text after `position`, trimmed.
String restAfter(const String& text, int position)
{
    return String(text.data() + position + 1, text.length() - position - 1).trimmed();
}

} // namespace

void HttpRequest::setHost(const char* host)
{
    m_host = host;
    if (m_host.isEmpty())
        return;
    const int colon = m_host.find(":");
    if (colon < 0)
        return;
    m_port = Convert::str2int(String(m_host.data() + colon + 1, m_host.length() - colon - 1));
    m_host.resize(colon);
}

String HttpRequest::getHost()
{
    if (m_host.isEmpty()) {
        const String header = m_headers[kHost].value;
        setHost(header.c_str());
    }
    return m_host;
}

void HttpRequest::setAbsURL(const char* url)
{
    const String text = String(url).trimmed();
    m_scheme.clear();
    m_host.clear();
    m_url.clear();
    m_port = kDefaultPort;
    const int separator = text.find(kSchemeSeparator);
    if (separator < 0) {
        m_absoluteForm = false;
        m_url = text;
    } else {
        if (separator > 0)
            m_scheme = String(text.data(), separator);
        const int authority = separator + static_cast<int>(std::char_traits<char>::length(kSchemeSeparator));
        const String rest(text.data() + authority, text.length() - authority);
        const int slash = rest.find("/");
        if (slash < 0) {
            setHost(rest.c_str());
            m_url = kRootPath;
        } else {
            setHost(String(rest.data(), slash).c_str());
            m_url = String(rest.data() + slash, rest.length() - slash);
        }
        m_absoluteForm = true;
    }
    if (m_scheme.isEmpty())
        m_scheme = kDefaultScheme;
    if (m_url.isEmpty())
        m_url = kRootPath;
}

String HttpRequest::getAbsURL() const
{
    String url = m_scheme;
    url += kSchemeSeparator;
    url += m_host;
    if (m_port != 0 && m_port != kDefaultPort) {
        url += ":";
        url += Convert::int2str(m_port);
    }
    url += m_url;
    return url;
}

void HttpRequest::addHeader(const char* name, const char* value)
{
    HttpMessage::addHeader(name, value);
    if (name != nullptr && HttpHeaders::isSameName(name, "host"))
        setHost(value);
}

void HttpRequest::onHeadersParsed()
{
    const int index = m_headers.getHeaderIndex(kHost);
    if (index >= 0) {
        const String host = m_headers.at(index).value;
        setHost(host.c_str());
    }
}

void HttpRequest::getStartLineData()
{
    if (m_state == StartLineState)
        throw HttpException();
    m_startLine = m_startLine.trimmed();
    const int blank = m_startLine.find(" ");
    if (m_startLine.isEmpty() || blank < 0)
        throw HttpException();
    m_method = String(m_startLine.data(), blank).trimmed();
    const String rest = restAfter(m_startLine, blank);
    const int secondBlank = rest.find(" ");
    if (rest.isEmpty() || secondBlank < 0)
        throw HttpException();
    String target(rest.data(), secondBlank);
    m_version = restAfter(rest, secondBlank);
    if (m_method == kConnect) {
        const int separator = target.find(kSchemeSeparator);
        if (separator >= 0)
            target.remove(0, separator + static_cast<int>(std::char_traits<char>::length(kSchemeSeparator)));
        m_host = target;
        m_port = kDefaultPort;
        const int colon = target.find(":");
        if (colon >= 0) {
            m_host = String(target.data(), colon);
            m_port = Convert::str2int(String(target.data() + colon + 1, target.length() - colon - 1));
        }
    } else {
        setAbsURL(target.c_str());
    }
    m_absoluteForm = !m_host.isEmpty();
}

void HttpRequest::setStartLineData()
{
    if (!isOneWord(m_method) || !isOneWord(m_version) || !isOneWord(m_host))
        throw HttpException();
    String host = m_host;
    if (m_port != kDefaultPort) {
        host += ":";
        host += Convert::int2str(m_port);
    }
    if (!host.isEmpty())
        m_headers[kHost].value = host;
    String target = m_absoluteForm ? getAbsURL() : m_url;
    target.replace(" ", kEncodedBlank);
    m_startLine = m_method;
    m_startLine += " ";
    m_startLine += target;
    m_startLine += " ";
    m_startLine += m_version;
}
