#pragma once

// Private to the NTLM classes: the only header that sees the library's structures.

#include "base/String.h"
#include "net/NTLMAuthChallenge.h"
#include "net/NTLMAuthRequest.h"
#include "net/NTLMAuthResponse.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include <ntlm.h>

namespace ntlmmessage {

/// The bytes before a structure's buffer: the message's fixed part.
template <typename Message>
constexpr int fixedSize()
{
    return static_cast<int>(offsetof(Message, buffer));
}

/// The longest message a structure holds: its fixed part and its whole buffer.
template <typename Message>
constexpr int maximumSize()
{
    return fixedSize<Message>() + NTLM_MSG_BUFSIZE;
}

/// The message as it travels: the fixed part and the part of the buffer that the library has used.
template <typename Message>
String bytes(const Message& message)
{
    const int used = std::clamp(static_cast<int>(message.bufIndex), 0, NTLM_MSG_BUFSIZE);
    return String(reinterpret_cast<const char*>(&message), fixedSize<Message>() + used);
}

/// Loads received message bytes. Bytes that do not fit change nothing and answer false.
template <typename Message>
bool load(Message& message, const void* data, int length)
{
    if (data == nullptr || length < 0 || length > maximumSize<Message>())
        return false;
    message = Message{};
    std::memcpy(&message, data, static_cast<std::size_t>(length));
    message.bufIndex = static_cast<uint32>(std::max(length - fixedSize<Message>(), 0));
    return true;
}

} // namespace ntlmmessage

// Each holder owns one structure, zero-filled from the start as the library expects.
struct NTLMAuthRequest::Data {
    tSmbNtlmAuthRequest message{};
};

struct NTLMAuthChallenge::Data {
    tSmbNtlmAuthChallenge message{};
};

struct NTLMAuthResponse::Data {
    tSmbNtlmAuthResponse message{};
};
