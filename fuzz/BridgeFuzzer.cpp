// Frames from the video application over its local socket, and the JSON payloads inside them.
#include "video/bridge/BridgeDataExtractor.h"
#include "video/bridge/BridgeMessageExtractor.h"
#include "video/bridge/JSonExtractor.h"

#include <QBuffer>

using namespace video::bridge::command;

namespace {

void readPayload(const QString& payload)
{
    BridgeDataExtractor::extractIdentifierFromAcknowledgementCommand(payload);
    BridgeDataExtractor::extractMinHeightIntFromResizeWindowRequest(payload);
    BridgeDataExtractor::extractEnableStatusFromDisplayAudioButtonCommand(payload);
    BridgeDataExtractor::extractToggledStatusFromDisplayAudioButtonCommand(payload);
    BridgeDataExtractor::extractMinHeightIntFromJoinResponse(payload);
    BridgeDataExtractor::extractAudioStatusFromLeaveCommand(payload);
    BridgeDataExtractor::extractVideoStatusFromLeaveCommand(payload);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    // The socket's reading loop: on while frames are taken or dropped, until one is pending or nothing is left.
    for (int frames = 0; frames < 256 && device.bytesAvailable() > 0; ++frames) {
        BridgeMessageExtractor frame;
        if (frame.extractMessage(&device))
            readPayload(frame.data());
        else if (frame.isPending() || frame.getRawMessage().isEmpty())
            break;
    }
    // The payloads are also read as they stand, without a frame around them.
    readPayload(QString::fromUtf8(bytes));
    tools::json::JSonExtractor::extractJsonSetLinesFromBody(QString::fromUtf8(bytes));
    return 0;
}
