#include "session/wire/ParallelZip.h"

#include "session/wire/Zip.h"

#include <algorithm>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include <zlib.h>

namespace {

/// How far back deflate looks for a match, and so how much of the input before a piece it needs as its dictionary.
constexpr int kWindowLength = 32 * 1024;
/// A raw deflate stream with zlib's largest window and default memory use, as `compress2` makes inside its wrapper.
constexpr int kRawWindowBits = -15;
constexpr int kMemoryLevel = 8;
constexpr int kHeaderLength = 2;
constexpr int kTrailerLength = 4;
/// Room past deflateBound for the sync flush's empty stored block.
constexpr int kFlushRoom = 64;

/// A piece of the input and what deflate made of it.
struct Piece {
    const unsigned char* data = nullptr;
    int length = 0;
    int dictionaryLength = 0;
    bool last = false;
    ByteArray out;
    uLong adler = 0;
};

/// One deflate stream for each thread that compresses pieces, kept from piece to piece so that its buffers are
/// allocated once.
class Deflater {
public:
    Deflater() = default;
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;
    ~Deflater()
    {
        if (m_ready)
            deflateEnd(&m_stream);
    }

    /// A stream at `level` with nothing in it yet; null when zlib cannot set one up.
    z_stream* start(int level)
    {
        if (m_ready && m_level == level) {
            if (deflateReset(&m_stream) == Z_OK)
                return &m_stream;
        }
        if (m_ready)
            deflateEnd(&m_stream);
        m_stream = z_stream{};
        m_ready = deflateInit2(&m_stream, level, Z_DEFLATED, kRawWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) == Z_OK;
        m_level = level;
        return m_ready ? &m_stream : nullptr;
    }

private:
    z_stream m_stream{};
    int m_level = 0;
    bool m_ready = false;
};

/// Deflates a piece into its own buffer: raw deflate, primed with the input before it, ended by a sync flush unless
/// it is the last, which ends the stream.
bool deflatePiece(Piece& piece, int level)
{
    thread_local Deflater deflater;
    z_stream* stream = deflater.start(level);
    if (stream == nullptr)
        return false;
    if (piece.dictionaryLength > 0 && deflateSetDictionary(stream, piece.data - piece.dictionaryLength,
                                                           static_cast<uInt>(piece.dictionaryLength)) != Z_OK)
        return false;
    const uLong bound = deflateBound(stream, static_cast<uLong>(piece.length)) + kFlushRoom;
    if (bound > static_cast<uLong>(INT_MAX))
        return false;
    piece.out.setCount(static_cast<int>(bound));
    stream->next_in = const_cast<Bytef*>(piece.data);
    stream->avail_in = static_cast<uInt>(piece.length);
    stream->next_out = piece.out.items();
    stream->avail_out = static_cast<uInt>(bound);
    const int flush = piece.last ? Z_FINISH : Z_SYNC_FLUSH;
    for (;;) {
        const int status = deflate(stream, flush);
        const bool finished =
            piece.last ? status == Z_STREAM_END : status == Z_OK && stream->avail_in == 0 && stream->avail_out > 0;
        if (finished)
            break;
        // Output that did not fit after all: more room, and deflate goes on where it stopped.
        if ((status != Z_OK && status != Z_BUF_ERROR) || stream->avail_out != 0)
            return false;
        const int written = static_cast<int>(stream->total_out);
        piece.out.setCount(written + static_cast<int>(bound));
        stream->next_out = piece.out.items() + written;
        stream->avail_out = static_cast<uInt>(bound);
    }
    piece.out.setCount(static_cast<int>(stream->total_out));
    piece.adler = adler32_z(1, piece.data, static_cast<z_size_t>(piece.length));
    return true;
}

/// The pieces of one input, which its caller waits on.
struct Batch {
    int level = 0;
    std::vector<Piece> pieces;
    int unfinished = 0;
    bool failed = false;
    std::condition_variable finished;
};

/// The threads that deflate pieces besides the callers, started with the first input cut into pieces.
class Workers {
public:
    static Workers& instance()
    {
        static Workers workers;
        return workers;
    }

    /// Deflates every piece of the batch, on the pool and this thread; answers whether all went well.
    bool run(Batch& batch)
    {
        const int count = static_cast<int>(batch.pieces.size());
        {
            const std::lock_guard lock(m_mutex);
            batch.unfinished = count;
            for (int index = 1; index < count; ++index)
                m_queue.push_back({&batch, index});
        }
        m_work.notify_all();
        runPiece(batch, 0);
        // This thread takes back its own pieces that no worker has started, so a batch never waits on a busy pool.
        std::unique_lock lock(m_mutex);
        for (;;) {
            const auto own =
                std::find_if(m_queue.begin(), m_queue.end(), [&](const Job& job) { return job.batch == &batch; });
            if (own == m_queue.end())
                break;
            const int index = own->index;
            m_queue.erase(own);
            lock.unlock();
            runPiece(batch, index);
            lock.lock();
        }
        batch.finished.wait(lock, [&] { return batch.unfinished == 0; });
        return !batch.failed;
    }

private:
    struct Job {
        Batch* batch = nullptr;
        int index = 0;
    };

    Workers()
    {
        const int threads = std::max(1, ParallelZip::kMaxPieces - 1);
        for (int index = 0; index < threads; ++index)
            m_threads.emplace_back([this](std::stop_token stop) { work(stop); });
    }

    ~Workers()
    {
        for (std::jthread& thread : m_threads)
            thread.request_stop();
        m_work.notify_all();
    }

    void work(std::stop_token stop)
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            if (!m_work.wait(lock, stop, [this] { return !m_queue.empty(); }))
                return;
            const Job job = m_queue.front();
            m_queue.pop_front();
            lock.unlock();
            runPiece(*job.batch, job.index);
            lock.lock();
        }
    }

    void runPiece(Batch& batch, int index)
    {
        bool ok = false;
        try {
            ok = deflatePiece(batch.pieces[static_cast<std::size_t>(index)], batch.level);
        } catch (...) {
            // A failed allocation: the caller reports the whole input as not compressed.
        }
        const std::lock_guard lock(m_mutex);
        batch.failed = batch.failed || !ok;
        if (--batch.unfinished == 0)
            batch.finished.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable_any m_work;
    std::deque<Job> m_queue;
    std::vector<std::jthread> m_threads;
};

/// The zlib header that `compress2` writes: deflate with a 32 KiB window, and the level's class in the flags.
void writeHeader(unsigned char* header, int level)
{
    constexpr unsigned char method = 0x78;
    constexpr int checkBase = 31;
    const int levelClass = level == Z_DEFAULT_COMPRESSION ? 2 : level < 2 ? 0 : level < 6 ? 1 : level == 6 ? 2 : 3;
    int flags = levelClass << 6;
    flags += checkBase - (method * 256 + flags) % checkBase;
    header[0] = method;
    header[1] = static_cast<unsigned char>(flags);
}

int maxPieces()
{
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, ParallelZip::kMaxPieces);
}

} // namespace

int ParallelZip::pieceLength(int length)
{
    const int pieces = std::clamp(length / kMinPieceLength, 1, maxPieces());
    return pieces == 1 ? length : length / pieces + (length % pieces == 0 ? 0 : 1);
}

bool ParallelZip::zipBuffer(const unsigned char* data, int length, ByteArray& out, int level)
{
    return zipBuffer(data, length, out, level, pieceLength(length));
}

bool ParallelZip::zipBuffer(const unsigned char* data, int length, ByteArray& out, int level, int pieceLength)
{
    if (data == nullptr || length <= 0)
        return false;
    if (pieceLength <= 0 || pieceLength >= length)
        return Zip::zipBuffer(data, length, out, level);

    Batch batch;
    batch.level = level;
    for (int start = 0; start < length; start += pieceLength) {
        Piece piece;
        piece.data = data + start;
        piece.length = std::min(pieceLength, length - start);
        piece.dictionaryLength = std::min(start, kWindowLength);
        piece.last = start + piece.length == length;
        batch.pieces.push_back(std::move(piece));
    }
    if (!Workers::instance().run(batch)) {
        out.clear();
        return false;
    }

    qint64 total = kHeaderLength + kTrailerLength;
    for (const Piece& piece : batch.pieces)
        total += piece.out.count();
    if (total > INT_MAX) {
        out.clear();
        return false;
    }
    out.setCount(static_cast<int>(total));
    unsigned char* write = out.items();
    writeHeader(write, level);
    write += kHeaderLength;
    uLong adler = adler32_z(0, nullptr, 0);
    for (const Piece& piece : batch.pieces) {
        write = std::copy_n(piece.out.items(), piece.out.count(), write);
        adler = adler32_combine(adler, piece.adler, static_cast<z_off_t>(piece.length));
    }
    for (int shift = 24; shift >= 0; shift -= 8)
        *write++ = static_cast<unsigned char>(adler >> shift);
    return true;
}
