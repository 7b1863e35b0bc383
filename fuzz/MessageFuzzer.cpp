// The control and module messages inside session packets, the tunnel's records and the file transfer's messages:
// every reader gets the same bytes.
#include "filetransfer/FileAnswer.h"
#include "filetransfer/FileCancel.h"
#include "filetransfer/FileChunk.h"
#include "filetransfer/FileOffer.h"
#include "filetransfer/FileResumeResponse.h"
#include "filetransfer/FileStart.h"
#include "filetransfer/TransferXml.h"
#include "net/TunnelRecord.h"
#include "session/codec/ScreenHeader.h"
#include "session/wire/ByteReader.h"
#include "session/wire/CursorShape.h"
#include "session/wire/ModuleMessage.h"
#include "session/wire/MouseInfo.h"
#include "session/wire/PartyMessage.h"
#include "session/wire/PresenterDenial.h"
#include "session/wire/PresenterRequest.h"
#include "session/wire/RemoteControlEvents.h"
#include "session/wire/ScreenPause.h"
#include "session/wire/ScreenRequest.h"
#include "session/wire/ScreenResponse.h"
#include "session/wire/ServerNotice.h"
#include "session/wire/SessionCommand.h"
#include "session/wire/ViewerClick.h"

#include <QByteArrayView>

#include <functional>

namespace {

using namespace session::communicator::channel;
using namespace session::communicator::file;

using Reader = std::function<void(QByteArrayView)>;

// Each entry gives its reader a view from the first byte on; some readers take it wrapped in a
// fresh ByteReader, others take the view itself. What a reader returns is dropped, because the run
// looks for crashes and sanitizer reports and not for right values. The order carries no meaning,
// so a new message type needs just one more line here.
const Reader kReaders[] = {
    [](QByteArrayView bytes) { ModuleMessage::read(ByteReader(bytes)); },
    [](QByteArrayView bytes) { SessionCommand::read(ByteReader(bytes)); },
    [](QByteArrayView bytes) { PartyMessage::read(ByteReader(bytes)); },
    [](QByteArrayView bytes) { MouseInfo::read(ByteReader(bytes)); },
    [](QByteArrayView bytes) { CursorShape::read(ByteReader(bytes)); },
    [](QByteArrayView bytes) { CursorShape::readRequest(ByteReader(bytes)); },
    [](QByteArrayView bytes) { RemoteControlEvents::read(ByteReader(bytes)); },
    [](QByteArrayView bytes) { ScreenPause::read(ByteReader(bytes)); },
    [](QByteArrayView bytes) { ScreenRequest::read(ByteReader(bytes)); },
    [](QByteArrayView bytes) { ScreenResponse::read(ByteReader(bytes)); },
    [](QByteArrayView bytes) { ServerNotice::read(ByteReader(bytes)); },
    [](QByteArrayView bytes) { ViewerClick::read(ByteReader(bytes)); },
    [](QByteArrayView bytes) { PresenterDenial::read(bytes); },
    [](QByteArrayView bytes) { PresenterRequest::read(bytes); },
    [](QByteArrayView bytes) { TunnelRecord::readAll(bytes); },
    [](QByteArrayView bytes) { ScreenHeader::fromBytes(bytes); },
    [](QByteArrayView bytes) { FileAnswer::fromBytes(bytes); },
    [](QByteArrayView bytes) { FileCancel::fromBytes(bytes); },
    [](QByteArrayView bytes) { FileChunk::read(bytes); },
    [](QByteArrayView bytes) { FileOffer::fromBytes(bytes); },
    [](QByteArrayView bytes) { FileResumeResponse::fromBytes(bytes); },
    [](QByteArrayView bytes) { FileStart::fromBytes(bytes); },
    [](QByteArrayView bytes) { TransferXml::parse(bytes); },
};

} // namespace

// No exception is caught here: one that escapes a reader ends the process, and the fuzzer keeps
// that input as a finding. An input of length zero is passed on as well, as an empty view.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The fuzzer's own buffer has exactly the input's length, so that reading one byte too far is seen.
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    // The view is handed over by value, so a reader cannot shorten or move it for the next one.
    for (const Reader& read : kReaders)
        read(bytes);
    // A module message carries a payload that its module reads in turn.
    if (const auto module = ModuleMessage::read(ByteReader(bytes)))
        for (const Reader& read : kReaders)
            read(module->payload);
    // The payload pass goes one level deep: a module message inside the payload is read, but its
    // own payload is not taken apart again. Zero tells libFuzzer that the input was processed
    // normally and may join the corpus.
    return 0;
}
