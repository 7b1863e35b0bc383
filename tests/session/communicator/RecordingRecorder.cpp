/*
 * Logs control and screen data as hex and viewer changes as signed numbers; both data callbacks
 * ignore their last argument and return true.
 */
#include "RecordingRecorder.h"

#include <QByteArray>

namespace test {

namespace {

QString hexOf(const unsigned char* data, int length)
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(data), length).toHex());
}

} // namespace

RecordingRecorder::RecordingRecorder(EventLog& log)
    : m_log(log)
{
}

bool RecordingRecorder::onControlData(const unsigned char* data, int length, unsigned short)
{
    m_log.add(QStringLiteral("recorder control ") + hexOf(data, length));
    return true;
}

bool RecordingRecorder::onScreenData(const unsigned char* data, int length, unsigned short)
{
    m_log.add(QStringLiteral("recorder screen ") + hexOf(data, length));
    return true;
}

void RecordingRecorder::onViewersCountChanged(int delta)
{
    // QString::number writes a minus sign but no plus, so a rise gets its text here; a delta of -1
    // gives "recorder viewers -1".
    m_log.add(QStringLiteral("recorder viewers %1").arg(delta > 0 ? QStringLiteral("+1") : QString::number(delta)));
}

} // namespace test
