#include "net/HttpResponse.h"

#include "base/Convert.h"
#include "net/HttpException.h"

#include <array>

namespace {

constexpr char kContentLength[] = "Content-Length";
constexpr int kCodesPerClass = 100;

struct Reason {
    int code;
    const char* phrase;
};

/// Looked up first, by the exact code.
constexpr std::array kExactReasons{
    Reason{204, "No Content"},
    Reason{304, "Not Modified"},
    Reason{404, "Not Found"},
    Reason{540, "Tarvo is being administered by another user. Please try later."},
};

/// Then by the code's hundred.
constexpr std::array kClassReasons{
    Reason{100, "Continue"},
    Reason{200, "OK"},
    Reason{300, "Multiple Choices"},
    Reason{400, "Bad Request"},
    Reason{500, "Internal Server Error"},
};

constexpr char kUnknownReason[] = "Unknown error";

} // namespace

void HttpResponse::clear()
{
    m_version.clear();
    m_reason.clear();
    m_code = 0;
    HttpMessage::clear();
}

void HttpResponse::setBody(const unsigned char* data, int length)
{
    m_body.clear();
    if (data != nullptr && length > 0)
        m_body.append(data, length);
    m_headers[kContentLength].value = Convert::int2str(m_body.count());
}

void HttpResponse::setBody(InputStream& stream)
{
    HttpMessage::setBody(stream);
    m_headers[kContentLength].value = Convert::int2str(m_body.count());
}

const char* HttpResponse::reasonPhrase(int code)
{
    for (const Reason& reason : kExactReasons) {
        if (reason.code == code)
            return reason.phrase;
    }
    const int hundred = code / kCodesPerClass * kCodesPerClass;
    for (const Reason& reason : kClassReasons) {
        if (reason.code == hundred)
            return reason.phrase;
    }
    return kUnknownReason;
}

void HttpResponse::setResponseCode(int code)
{
    m_code = code;
    m_reason = reasonPhrase(code);
}

void HttpResponse::getStartLineData()
{
    if (m_state == StartLineState)
        throw HttpException();
    m_startLine = m_startLine.trimmed();
    const int blank = m_startLine.find(" ");
    if (m_startLine.isEmpty() || blank < 0)
        throw HttpException();
    m_version = String(m_startLine.data(), blank);
    const String rest = String(m_startLine.data() + blank + 1, m_startLine.length() - blank - 1).trimmed();
    const int secondBlank = rest.find(" ");
    if (secondBlank < 0) {
        m_code = Convert::str2int(rest);
        m_reason.clear();
        return;
    }
    m_code = Convert::str2int(String(rest.data(), secondBlank));
    m_reason = String(rest.data() + secondBlank + 1, rest.length() - secondBlank - 1).trimmed();
}

void HttpResponse::setStartLineData()
{
    m_startLine = m_version;
    m_startLine += " ";
    m_startLine += Convert::int2str(m_code, 10);
    m_startLine += " ";
    m_startLine += m_reason;
}
