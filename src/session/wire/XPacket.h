#pragma once

#include "base/Array.h"
#include "base/Exception.h"
#include "session/wire/ByteReader.h"

#include <cstdint>

class InputStream;
class OutputStream;
class TCPSocket;

/// Reads and writes the packets of the session wire on a socket, or where no socket is set, on a pair of streams.
///
/// A packet is an 8-byte header and a payload:
///
/// | offset | size | field                                                         |
/// |--------|------|---------------------------------------------------------------|
/// | 0      | 1    | start byte, "#"                                               |
/// | 1      | 4    | payload length, big-endian                                    |
/// | 5      | 1    | filter flags; 0 means the payload is the message as it stands |
/// | 6      | 2    | plain-prefix length P, big-endian                             |
///
/// With flags other than 0 the payload is the first P bytes of the message, unchanged, followed by what the filter
/// made of the rest. Only the second handshake request sends a prefix (its command byte) in the clear.
///
/// `read` waits for the packet under the time-out and may return before it is whole: a `TimeoutException` leaves what
/// arrived held, and the next call goes on from there, so a packet that trickles in over many calls is delivered once,
/// complete. A malformed packet throws `FormatException`; the object is then ready for the next packet, which on a
/// stream whose framing was lost (wrong start byte, a length past `kMaxLength`) means the owner closes the connection.
///
/// One object serves one thread at a time and takes no locks. Its buffers only grow, so a stream of packets allocates
/// only when a packet larger than any before arrives or leaves.
class XPacket {
public:
    NEVARO_DECLARE_EXCEPTION(FormatException, Exception, excFormatSender);

    /// The bits of the header's flag byte that the filter sets.
    enum Flag : unsigned char {
        FlagAes = 0x80,
        FlagZlib = 0x40,
        FlagLzo = 0x20,
        /// With FlagAes: the number of zero bytes (0 to 15) that filled the last 16-byte block.
        PaddingMask = 0x1F,
        FilterMask = FlagAes | FlagZlib | FlagLzo,
    };

    static constexpr unsigned char kStartByte = '#';
    static constexpr int kHeaderLength = 8;
    /// The largest payload a packet may carry, and the largest message it may decompress to: far above a full-screen
    /// picture, far below what a hostile length could make us allocate.
    static constexpr int kMaxLength = 256 * 1024 * 1024;
    static constexpr int kDefaultTimeout = 250;

    /// Turns the message after the plain prefix into the payload and back, and tells how in the flag byte.
    class IFilter {
    public:
        /// Fills `out` and answers the flags; 0 tells the packet to carry the message unchanged.
        virtual unsigned char encode(const unsigned char* data, int length, ByteArray& out) = 0;
        /// Restores into `out` what `encode` made under `flags`; false when the bytes cannot be what it made.
        virtual bool decode(const unsigned char* data, int length, ByteArray& out, unsigned char flags) = 0;
        virtual ~IFilter() = default;
    };

    /// The header's reader and writer.
    struct Header {
        unsigned char start = kStartByte;
        std::uint32_t length = 0;
        unsigned char flags = 0;
        std::uint16_t plainPrefix = 0;

        /// Takes `kHeaderLength` bytes.
        static Header read(ByteReader& in);
        /// Writes `kHeaderLength` bytes.
        void write(unsigned char* out) const;
    };

    XPacket();
    /// Works on `socket` (0 for none), which stays its owner's.
    explicit XPacket(int socket);
    explicit XPacket(const TCPSocket& socket);
    XPacket(const XPacket&) = delete;
    XPacket& operator=(const XPacket&) = delete;
    virtual ~XPacket();

    int socket() const { return m_socket; }
    /// Changes the socket and drops what was held of a packet from the old one.
    void setSocket(int socket);
    /// Used while there is no socket; not owned. A stream's end of input is an `IOException`.
    void setInput(InputStream* input) { m_input = input; }
    void setOutput(OutputStream* output) { m_output = output; }
    /// Milliseconds that `read` waits; negative waits without limit.
    int timeout() const { return m_timeout; }
    void setTimeout(int ms) { m_timeout = ms; }
    void setStartByte(unsigned char start) { m_startByte = start; }
    /// The number of leading message bytes that `send` keeps out of the filter.
    void setPlainPrefixLength(std::uint16_t length) { m_plainPrefix = length; }
    /// Not owned; null sends messages as they are and refuses packets with flags.
    IFilter* filter() const { return m_filter; }
    void setFilter(IFilter* filter) { m_filter = filter; }

    /// Forgets a packet in progress, for an owner that starts over on a new connection.
    void resetReadState();

    /// Replaces `message` with the next message. Throws `TimeoutException` when the packet is not whole by the
    /// deadline, `FormatException` for a malformed one, and the socket exceptions of a lost connection.
    void read(ByteArray& message);
    /// The first half of `read`: returns once the header is whole.
    void readHeader();

    /// Sends the message as one packet and returns once every byte is handed to the socket or the output stream.
    void send(const unsigned char* data, int length);
    /// Builds the packet for a message into `out`, for an owner that sends it in pieces. A null or empty message
    /// gives an empty buffer.
    void prepareSendBuffer(const unsigned char* data, int length, ByteArray& out);

private:
    void requireInput(const char* function) const;
    [[noreturn]] void refuseWithoutTransport(const char* function) const;
    void startDeadline();
    /// Receives up to `count` bytes, waiting until the deadline. Throws `TimeoutException` when nothing came in time.
    int receiveBeforeDeadline(unsigned char* buffer, int count);
    void receivePayload();
    void deliver(ByteArray& message);

    int m_socket = 0;
    InputStream* m_input = nullptr;
    OutputStream* m_output = nullptr;
    ByteArray m_filtered;
    ByteArray m_decoded;
    ByteArray m_sendBuffer;
    /// The header bytes, then the payload.
    ByteArray m_received;
    int m_headerBytes = 0;
    int m_payloadReceived = 0;
    /// Valid while all header bytes are held.
    Header m_header;
    IFilter* m_filter = nullptr;
    int m_timeout = kDefaultTimeout;
    std::int64_t m_deadline = 0;
    unsigned char m_startByte = kStartByte;
    std::uint16_t m_plainPrefix = 0;
};
