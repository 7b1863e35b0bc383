/*
 * Converts messages to and from their plain wire form: a fixed header, the fields that the
 * message's type selects, and a closing checksum. One table, fieldsOf(), drives both directions,
 * so toBytes() and fromBytes() must test the field bits in the same order. The reader records
 * failures as it goes, and fromBytes() looks at them once at the end instead of after each field.
 * The shortest valid packet, such as a ping, is 12 bytes: 8 of header and 4 of checksum.
 */
#include "audio/protocol/VoiceMessage.h"

#include "session/wire/ByteReader.h"

#include <zlib.h>

namespace voice {
namespace {

constexpr std::uint8_t kMagic = 0x56;
constexpr std::size_t kChecksumLength = 4;
constexpr std::uint8_t kNumberKind = 0;
constexpr std::uint8_t kTextKind = 1;

/// Which fields a type carries, in their order on the wire.
enum Field : unsigned {
    Tag = 1u << 0,
    Code = 1u << 1,
    Client = 1u << 2,
    Invoker = 1u << 3,
    Channel = 1u << 4,
    OldChannel = 1u << 5,
    Cause = 1u << 6,
    Codec = 1u << 7,
    Flag = 1u << 8,
    Text = 1u << 9,
    SecondText = 1u << 10,
    Variables = 1u << 11,
    Payload = 1u << 12,
};

// The single place that says what a type carries. A new type needs a case here: without one,
// toBytes() writes only its header and fromBytes() refuses it. Zero is a valid answer, a known
// type without fields, and differs from no value.
std::optional<unsigned> fieldsOf(MessageType type)
{
    switch (type) {
    case MessageType::Hello:
        return Text | SecondText;
    case MessageType::Welcome:
        return Client | Channel;
    case MessageType::ChannelInfo:
    case MessageType::ChannelCreated:
    case MessageType::ChannelUpdated:
        return Invoker | Channel | Variables;
    case MessageType::ClientInfo:
        return Client | Channel | Text;
    case MessageType::Synced:
    case MessageType::Ack:
    case MessageType::Ping:
    case MessageType::Pong:
        return 0u;
    case MessageType::CreateChannel:
        return Tag | Variables;
    case MessageType::UpdateChannel:
        return Tag | Channel | Variables;
    case MessageType::MoveClient:
        return Tag | Client | Channel | Text;
    case MessageType::DeleteChannel:
        return Tag | Channel | Flag;
    case MessageType::KickClient:
        return Tag | Client | Flag | Text;
    case MessageType::Result:
        return Tag | Code | Channel;
    case MessageType::ChannelDeleted:
        return Invoker | Channel;
    case MessageType::ClientMoved:
        return Client | Invoker | Channel | OldChannel | Cause | Text;
    case MessageType::Bye:
    case MessageType::ServerStop:
        return Text;
    case MessageType::Voice:
        return Codec | Flag | Payload;
    }
    // Reached when the type byte from the wire, cast to the enumeration without a check, matches
    // none of its names.
    return std::nullopt;
}

class Writer {
public:
    void u8(std::uint8_t value) { m_bytes.push_back(value); }
    void u16(std::uint16_t value)
    {
        // High byte first: 0x1234 is written as 0x12, 0x34. The wider writers build on this, so
        // all numbers share that order.
        u8(static_cast<std::uint8_t>(value >> 8));
        u8(static_cast<std::uint8_t>(value));
    }
    void u32(std::uint32_t value)
    {
        u16(static_cast<std::uint16_t>(value >> 16));
        u16(static_cast<std::uint16_t>(value));
    }
    void u64(std::uint64_t value)
    {
        u32(static_cast<std::uint32_t>(value >> 32));
        u32(static_cast<std::uint32_t>(value));
    }
    /// Texts longer than a packet can hold are cut; the packet is then refused by its length anyway.
    void text(const std::string& value)
    {
        // The length written is that of the cut text, so prefix and bytes agree. The limit of 1200
        // also keeps the cast to 16 bits from losing anything.
        const auto length = static_cast<std::uint16_t>(std::min<std::size_t>(value.size(), kMaxPacketLength));
        u16(length);
        m_bytes.insert(m_bytes.end(), value.begin(), value.begin() + length);
    }
    void bytes(const std::vector<std::uint8_t>& value) { m_bytes.insert(m_bytes.end(), value.begin(), value.end()); }
    std::vector<std::uint8_t>& result() { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};

std::uint64_t readUint64(ByteReader& reader)
{
    // The high half is read in its own statement because the operands of | may be evaluated in
    // either order, which could swap the halves.
    const std::uint64_t high = reader.readUint32();
    return high << 32 | reader.readUint32();
}

std::string readText(ByteReader& reader)
{
    const auto bytes = reader.readBytes(reader.readUint16());
    return {bytes.begin(), bytes.end()};
}

std::uint32_t checksum(std::span<const std::uint8_t> bytes)
{
    return static_cast<std::uint32_t>(::crc32(0, bytes.data(), static_cast<uInt>(bytes.size())));
}

} // namespace

std::vector<std::uint8_t> Message::toBytes() const
{
    Writer out;
    out.u8(kMagic);
    out.u16(kProtocolVersion);
    out.u8(static_cast<std::uint8_t>(type));
    out.u16(sender);
    out.u16(sequence);
    const unsigned fields = fieldsOf(type).value_or(0);
    if (fields & Tag)
        out.u32(tag);
    if (fields & Code)
        out.u32(code);
    if (fields & Client)
        out.u16(client);
    if (fields & Invoker)
        out.u16(invoker);
    if (fields & Channel)
        out.u64(channel);
    if (fields & OldChannel)
        out.u64(oldChannel);
    if (fields & Cause)
        out.u8(cause);
    if (fields & Codec)
        out.u8(codec);
    if (fields & Flag)
        out.u8(flag ? 1 : 0);
    if (fields & Text)
        out.text(text);
    if (fields & SecondText)
        out.text(secondText);
    if (fields & Variables) {
        // One count covers both maps; the kind byte after each number tells the reader which map
        // the entry belongs to.
        out.u8(static_cast<std::uint8_t>(variables.numbers.size() + variables.texts.size()));
        // The maps iterate by ascending number, so equal variables give identical bytes whatever
        // order they were set in.
        for (const auto& [number, value] : variables.numbers) {
            out.u8(number);
            out.u8(kNumberKind);
            // Negative values travel as their 32-bit pattern: -1 is sent as 0xFFFFFFFF and the
            // cast in fromBytes() restores it.
            out.u32(static_cast<std::uint32_t>(value));
        }
        for (const auto& [number, value] : variables.texts) {
            out.u8(number);
            out.u8(kTextKind);
            out.text(value);
        }
    }
    if (fields & Payload)
        out.bytes(payload);
    // The checksum is computed before u32() appends anything, so it covers all bytes but its own
    // four.
    out.u32(checksum(out.result()));
    // result() returns a reference, so without the move the whole buffer would be copied; the
    // writer is not used again.
    return std::move(out.result());
}

std::optional<Message> Message::fromBytes(std::span<const std::uint8_t> bytes)
{
    // The lower bound must come first: splitting off the last four bytes of a shorter span is
    // undefined.
    if (bytes.size() < kChecksumLength || bytes.size() > kMaxPacketLength)
        return std::nullopt;
    const auto body = bytes.first(bytes.size() - kChecksumLength);
    ByteReader trailer(bytes.last(kChecksumLength));
    // Checked before any field is interpreted, so a damaged packet is dropped without being
    // parsed.
    if (trailer.readUint32() != checksum(body))
        return std::nullopt;

    ByteReader in(body);
    Message message;
    // A wrong magic byte skips reading the version, which leaves the type read from the wrong
    // position. That does no harm, since the packet is refused below whatever the type seems to
    // be.
    const bool known = in.readUint8() == kMagic && in.readUint16() == kProtocolVersion;
    message.type = static_cast<MessageType>(in.readUint8());
    const auto fields = fieldsOf(message.type);
    if (!known || !fields)
        return std::nullopt;
    message.sender = in.readUint16();
    message.sequence = in.readUint16();
    if (*fields & Tag)
        message.tag = in.readUint32();
    if (*fields & Code)
        message.code = in.readUint32();
    if (*fields & Client)
        message.client = in.readUint16();
    if (*fields & Invoker)
        message.invoker = in.readUint16();
    if (*fields & Channel)
        message.channel = readUint64(in);
    if (*fields & OldChannel)
        message.oldChannel = readUint64(in);
    if (*fields & Cause)
        message.cause = in.readUint8();
    if (*fields & Codec)
        message.codec = in.readUint8();
    if (*fields & Flag)
        message.flag = in.readUint8() != 0;
    if (*fields & Text)
        message.text = readText(in);
    if (*fields & SecondText)
        message.secondText = readText(in);
    if (*fields & Variables) {
        // The count comes from the packet, so the loop also stops at the first failed read. If a
        // number occurs twice with the same kind, the later value replaces the earlier.
        for (int count = in.readUint8(); count > 0 && in.ok(); --count) {
            const std::uint8_t number = in.readUint8();
            const std::uint8_t kind = in.readUint8();
            if (kind == kNumberKind)
                message.variables.numbers[number] = static_cast<std::int32_t>(in.readUint32());
            else if (kind == kTextKind)
                message.variables.texts[number] = readText(in);
            else
                in.fail();
        }
    }
    // The payload has no length of its own and takes whatever is left, so it has to be the last
    // field. For voice that is everything after the codec and flag bytes.
    if (*fields & Payload) {
        const auto rest = in.readRest();
        message.payload.assign(rest.begin(), rest.end());
    }
    // Catches both ends: fields that ran past the body, and bytes left over after the last field
    // the type carries.
    if (!in.ok() || !in.atEnd())
        return std::nullopt;
    return message;
}

} // namespace voice
