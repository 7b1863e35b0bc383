#pragma once

#include "net/HttpMessage.h"

/// An HTTP response: the status line's version, code and reason phrase.
class HttpResponse : public HttpMessage {
public:
    HttpResponse() = default;

    /// Also empties version and reason and sets the code to 0.
    void clear() override;

    /// The body becomes a copy of the bytes (empty for null or a length below 1), and "Content-Length" its size.
    void setBody(const unsigned char* data, int length);
    void setBody(InputStream& stream);
    /// Stores the code and its reason phrase.
    void setResponseCode(int code);
    /// The reason phrase for a code: a few exact codes, else one per hundred, else "Unknown error".
    static const char* reasonPhrase(int code);

    int m_code = 0;
    String m_reason;
    String m_version;

protected:
    /// Reads "version code reason"; the code is the leading digits of the second word, 0 without any.
    void getStartLineData() override;
    void setStartLineData() override;
};
