// The HTTP messages that proxies, the web service and the tunnel send: parsed from fed bytes and from a stream.
#include "FuzzInput.h"
#include "net/HttpException.h"
#include "net/HttpRequest.h"
#include "net/HttpResponse.h"

namespace {

/// Feeds the bytes in pieces of the given size, the way they come off a socket, then writes the message back.
void feed(HttpMessage& message, const std::uint8_t* data, std::size_t size, std::size_t piece)
{
    try {
        for (std::size_t at = 0; at < size && message.m_state != HttpMessage::CompleteState; at += piece)
            message.addData(data + at, static_cast<int>(std::min(piece, size - at)));
        ByteArray out;
        message.getBufferToSend(out);
    } catch (const Exception&) {
    }
}

void read(HttpMessage& message, const std::uint8_t* data, std::size_t size, int block)
{
    fuzz::BytesInput input(data, size, block);
    input.setMaxLineSize(8192);
    try {
        message.readMessage(input);
    } catch (const Exception&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Choices choices(data, size);
    const std::size_t piece = 1 + choices.byte();
    {
        HttpRequest request;
        feed(request, data, size, piece);
        request.getAbsURL();
        request.getHost();
    }
    {
        HttpResponse response;
        feed(response, data, size, piece);
    }
    {
        HttpRequest request;
        read(request, data, size, static_cast<int>(piece));
    }
    {
        HttpResponse response;
        read(response, data, size, static_cast<int>(piece));
    }
    return 0;
}
