#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace voice {

/// What one voice packet carries. Numbers below 0x40 are control messages, which the receiver acknowledges.
enum class MessageType : std::uint8_t {
    Hello = 0x01,
    Welcome = 0x02,
    ChannelInfo = 0x03,
    ClientInfo = 0x04,
    Synced = 0x05,
    CreateChannel = 0x06,
    UpdateChannel = 0x07,
    MoveClient = 0x08,
    DeleteChannel = 0x09,
    KickClient = 0x0A,
    Result = 0x0B,
    ChannelCreated = 0x0C,
    ChannelUpdated = 0x0D,
    ChannelDeleted = 0x0E,
    ClientMoved = 0x0F,
    Bye = 0x10,

    Ack = 0x40,
    Ping = 0x41,
    Pong = 0x42,
    ServerStop = 0x43,
    Voice = 0x44,
};

/// Control messages are delivered once and in order: resent until acknowledged.
constexpr bool isReliable(MessageType type)
{
    return static_cast<std::uint8_t>(type) < 0x40;
}

/// Why a client changed channel, as `ClientMoved` tells everybody.
enum class MoveCause : std::uint8_t {
    Connected = 0,
    Moved = 1,
    MovedByOther = 2,
    KickedFromChannel = 3,
    KickedFromServer = 4,
    Left = 5,
    TimedOut = 6,
    ChannelDeleted = 7,
};

/// The channel variables that travel, by their number. The password goes only from client to server; the server
/// tells whether a channel has one with `kHasPassword`.
struct ChannelVariables {
    std::map<std::uint8_t, std::int32_t> numbers;
    std::map<std::uint8_t, std::string> texts;

    bool operator==(const ChannelVariables&) const = default;
};

/// The numbers of the channel variables.
namespace channelvar {
inline constexpr std::uint8_t kName = 0;
inline constexpr std::uint8_t kTopic = 1;
inline constexpr std::uint8_t kDescription = 2;
inline constexpr std::uint8_t kPassword = 3;
inline constexpr std::uint8_t kCodec = 4;
inline constexpr std::uint8_t kCodecQuality = 5;
inline constexpr std::uint8_t kMaxClients = 6;
inline constexpr std::uint8_t kMaxFamilyClients = 7;
inline constexpr std::uint8_t kPermanent = 9;
inline constexpr std::uint8_t kSemiPermanent = 10;
inline constexpr std::uint8_t kDefault = 11;
inline constexpr std::uint8_t kHasPassword = 12;
} // namespace channelvar

/// The result codes that `Result` carries; the client library hands them to its callers unchanged, so they are the
/// numbers of its own error codes.
namespace result {
inline constexpr std::uint32_t kOk = 0;
inline constexpr std::uint32_t kInvalidArgument = 4;
inline constexpr std::uint32_t kNoSuchChannel = 13;
inline constexpr std::uint32_t kNoSuchClient = 14;
inline constexpr std::uint32_t kChannelNameInUse = 15;
inline constexpr std::uint32_t kWrongChannelPassword = 16;
inline constexpr std::uint32_t kChannelFull = 17;
/// A channel that still has members, deleted without force; the default channel; a kick outside one's channel.
inline constexpr std::uint32_t kNotPermitted = 1;
} // namespace result

/// One message. Which fields travel depends on the type (see docs/protocol.md); the others stay at their defaults.
struct Message {
    MessageType type = MessageType::Ping;
    /// The client that sent it, as the server numbers clients; 0 for the server and before the welcome. The server
    /// never trusts this field: it knows its clients by their address.
    std::uint16_t sender = 0;
    /// Control messages: the position in the sender's stream of control messages. `Ack`: the one acknowledged.
    /// `Voice`: the speaker's frame number.
    std::uint16_t sequence = 0;

    std::uint32_t tag = 0;
    std::uint32_t code = 0;
    std::uint16_t client = 0;
    std::uint16_t invoker = 0;
    std::uint64_t channel = 0;
    std::uint64_t oldChannel = 0;
    std::uint8_t cause = 0;
    std::uint8_t codec = 0;
    bool flag = false;
    std::string text;
    std::string secondText;
    ChannelVariables variables;
    std::vector<std::uint8_t> payload;

    /// The plain packet: magic, version, type, sender, sequence, the fields of its type, and a CRC-32 of all that.
    std::vector<std::uint8_t> toBytes() const;
    /// Nothing for a packet that is cut, of another version, of an unknown type, or whose checksum is wrong, which is
    /// what a packet enciphered with another password looks like once deciphered.
    static std::optional<Message> fromBytes(std::span<const std::uint8_t> bytes);
};

inline constexpr std::uint16_t kProtocolVersion = 1;
/// The voice relay's password when neither the server's settings nor the client's name another; the key of every
/// voice packet is made from it.
inline constexpr char kDefaultServerPassword[] = "q7Rk2mWx9pLf4TzB8vNc3hJd6Y";
/// The relay's UDP port when the command line names none.
inline constexpr std::uint16_t kDefaultPort = 8472;
/// The longest plain packet either side makes or accepts.
inline constexpr std::size_t kMaxPacketLength = 1200;
/// Frames of 20 ms at 48 kHz.
inline constexpr int kSampleRate = 48000;
inline constexpr int kFrameSamples = 960;

} // namespace voice
