/*
 * Builds lines from single timed bytes, keeping the unfinished line in a member so that an
 * exception loses none of the collected text.
 */
#include "base/InputStream.h"

#include "base/DateTime.h"

namespace {

constexpr int kLineFeed = '\n';
constexpr int kEndOfStream = -1;

} // namespace

String InputStream::readLine()
{
    const int timeout = m_defaultTimeout;
    const std::int64_t deadline = DateTime::currentTimeMillis() + timeout;
    for (int wait = timeout;;) {
        const int c = read(wait);
        if (c == kEndOfStream || c == kLineFeed) {
            String line;
            // Handing over the text also empties the member for the next line.
            std::swap(line, m_line);
            if (line.endsWith("\r"))
                line.resize(line.length() - 1);
            return line;
        }
        if (m_maxLineSize > 0 && m_line.length() >= m_maxLineSize)
            throw LineSizeLimitExceeded();
        // Stored before the deadline test, so a byte that came late is kept for the next call.
        m_line += static_cast<char>(c);
        if (timeout >= 0) {
            const std::int64_t now = DateTime::currentTimeMillis();
            if (now > deadline)
                throw TimeoutException();
            // Each read gets only the remainder: of 1000 ms, 700 are left after 300.
            wait = static_cast<int>(deadline - now);
        }
    }
}
