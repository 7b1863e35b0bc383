#include "net/HttpCookieStorage.h"

#include "net/HttpHeaders.h"

#include <QByteArray>

namespace {

constexpr char kHttpPrefix[] = "http://";

String lowerCase(const char* text)
{
    return String(QByteArrayView(QByteArray(text != nullptr ? text : "").toLower()));
}

} // namespace

void HttpCookieStorage::CookieList::set(const char* name, const char* value)
{
    const std::string_view wanted(name != nullptr ? name : "");
    for (Cookie& cookie : m_entries) {
        if (HttpHeaders::isSameName(cookie.m_name.view(), wanted)) {
            cookie.m_value = value;
            return;
        }
    }
    m_entries.append({String(name), String(value)});
}

void HttpCookieStorage::set(const char* domain, const char* path, const char* name, const char* value)
{
    int index = findCookie(domain, path);
    if (index < 0) {
        CookieList list;
        list.m_domain = lowerCase(domain);
        list.m_path = lowerCase(path);
        m_lists.append(list);
        index = m_lists.count() - 1;
    }
    m_lists[index].set(name, value);
}

int HttpCookieStorage::findCookie(const char* domain, const char* path) const
{
    const String wantedDomain = lowerCase(domain);
    const String wantedPath = lowerCase(path);
    for (int i = 0; i < m_lists.count(); ++i) {
        if (m_lists[i].m_domain == wantedDomain && m_lists[i].m_path == wantedPath)
            return i;
    }
    return -1;
}

String HttpCookieStorage::getURLCookies(const String& url) const
{
    std::string_view rest = url.view();
    if (const auto prefix = rest.find(kHttpPrefix); prefix != std::string_view::npos)
        rest.remove_prefix(prefix + std::char_traits<char>::length(kHttpPrefix));
    const auto slash = rest.find('/');
    const std::string_view host = rest.substr(0, slash);
    const std::string_view path = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);

    String cookies;
    for (const CookieList& list : m_lists) {
        if (!host.ends_with(list.m_domain.view()) || !path.starts_with(list.m_path.view()))
            continue;
        for (const Cookie& cookie : list.m_entries) {
            if (!cookies.isEmpty())
                cookies += ";";
            cookies += cookie.m_name;
            cookies += "=";
            cookies += cookie.m_value;
        }
    }
    return cookies;
}
