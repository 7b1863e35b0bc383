#pragma once

#include "base/Array.h"
#include "base/String.h"

/// The cookies that an HTTP client has collected, grouped by domain and path. Nothing expires: cookies live as long
/// as their client. A value class; belongs to the thread of its client.
class HttpCookieStorage {
public:
    struct Cookie {
        /// As first received.
        String m_name;
        String m_value;
    };

    /// The cookies of one domain and path.
    class CookieList {
    public:
        /// A cookie whose name equals `name` with ASCII case folded gets the new value and keeps its stored name;
        /// otherwise the cookie is appended as received.
        void set(const char* name, const char* value);

        /// Lower case: a host, with ":" and the port when it is not 80, or a "domain" attribute.
        String m_domain;
        /// Lower case; may be empty.
        String m_path;
        /// In arrival order.
        Array<Cookie, int> m_entries;
    };

    HttpCookieStorage() = default;

    /// Stores the cookie in the list of that domain and path (both lower-cased), which is created when missing.
    void set(const char* domain, const char* path, const char* name, const char* value);
    /// The index of the list whose domain and path equal the lower-cased ones; -1 when there is none.
    int findCookie(const char* domain, const char* path) const;
    /// The "Cookie" header value for an address "http://host/path": every list whose domain ends the host and whose
    /// path begins the address's path (both compared byte by byte) gives its cookies as name=value, in storage
    /// order, joined by ";" without a blank. Empty when no list matches.
    String getURLCookies(const String& url) const;

    int count() const { return m_lists.count(); }
    const CookieList& at(int index) const { return m_lists[index]; }
    void clear() { m_lists.clear(); }

private:
    Array<CookieList, int> m_lists;
};
