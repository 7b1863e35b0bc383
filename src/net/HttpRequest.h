#pragma once

#include "net/HttpMessage.h"

/// An HTTP request: the parts of its request line, the target split into scheme, host, port and path, and the
/// "Host" header kept in step with host and port when the request is written.
///
/// The request line carries the path, or the absolute URL in the form that an HTTP proxy expects. Requests are reused:
/// `clear` keeps the members of this class, and `setAbsURL` sets the target anew.
///
/// Writing refuses, with `HttpException`, a method or version that is not one word, a host with a blank or control
/// byte, and a target with a control byte; blanks in the target are sent as "%20". Hosts and addresses that servers
/// hand out therefore cannot add lines to a request.
class HttpRequest : public HttpMessage {
public:
    static constexpr int kDefaultPort = 80;

    HttpRequest() = default;

    // A null text stores an empty one.
    void setMethod(const char* method) { m_method = method; }
    void setScheme(const char* scheme) { m_scheme = scheme; }
    void setURL(const char* url) { m_url = url; }
    void setVersion(const char* version) { m_version = version; }
    /// Stores the host and, after a ":", the port (an empty port is 0). An empty text empties the host and keeps the
    /// port.
    void setHost(const char* host);
    /// The host; when none is set, the one of the "Host" header, which is added empty when missing.
    String getHost();
    /// Splits "scheme://host:port/path?query" into the target members; a text without "://" is a path alone and
    /// turns the absolute form off, one with it turns it on. The port is 80 unless the URL names one; the scheme
    /// defaults to "http" and the path to "/".
    void setAbsURL(const char* url);
    /// Scheme, "://", host, ":" and the port unless it is 0 or 80, then the path.
    String getAbsURL() const;

    /// Also takes host and port from a "Host" header.
    void addHeader(const char* name, const char* value) override;

    String m_method;
    String m_scheme;
    String m_host;
    int m_port = kDefaultPort;
    /// Path and query.
    String m_url;
    String m_version;
    /// The request line carries the absolute URL instead of the path.
    bool m_absoluteForm = false;

protected:
    /// Takes host and port from the first "Host" header.
    void onHeadersParsed() override;
    /// Reads a request line, also "CONNECT host:port version".
    void getStartLineData() override;
    /// Builds the request line and sets the "Host" header to host and port.
    void setStartLineData() override;
};
