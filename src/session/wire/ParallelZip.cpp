#include "session/wire/ParallelZip.h"

#include "session/wire/DeflateBlocks.h"

#include <algorithm>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include <libdeflate.h>
#include <zlib.h>

namespace {

constexpr int kHeaderLength = 2;
constexpr int kTrailerLength = 4;
/// zlib's default level, on the scale that libdeflate shares with it.
constexpr int kDefaultLevel = 6;
/// An empty stored block's length fields, after its three header bits and the padding to a byte boundary.
constexpr unsigned char kEmptyStoredLengths[] = {0x00, 0x00, 0xFF, 0xFF};
constexpr int kStoredHeaderBits = 3;

/// A piece of the input and what deflate made of it.
struct Piece {
    const unsigned char* data = nullptr;
    int length = 0;
    bool last = false;
    ByteArray out;
    std::uint32_t adler = 0;
};

/// libdeflate's compressor for one level, kept by each thread that compresses pieces, since setting one up costs
/// more than compressing a small piece.
class Compressor {
public:
    Compressor() = default;
    Compressor(const Compressor&) = delete;
    Compressor& operator=(const Compressor&) = delete;
    ~Compressor() { libdeflate_free_compressor(m_compressor); }

    /// Null when the level is out of range or memory runs out.
    libdeflate_compressor* at(int level)
    {
        if (m_compressor == nullptr || m_level != level) {
            libdeflate_free_compressor(m_compressor);
            m_compressor = libdeflate_alloc_compressor(level);
            m_level = level;
        }
        return m_compressor;
    }

private:
    libdeflate_compressor* m_compressor = nullptr;
    int m_level = 0;
};

/// This thread's compressor at `level`.
libdeflate_compressor* compressorAt(int level)
{
    thread_local Compressor compressor;
    return compressor.at(level);
}

/// Makes a whole raw deflate stream one that goes on: its last block loses the final flag, and an empty stored block
/// after it brings the end to a byte boundary, where the next piece's first block can start. The walk through the
/// piece's blocks finds both places, and also checks that it holds exactly the piece's bytes.
bool continueStream(Piece& piece)
{
    const std::optional<DeflateBlocks::Walk> walk = DeflateBlocks::walk(piece.out.items(), piece.out.count());
    if (!walk || walk->produced != piece.length)
        return false;
    const qint64 lastBlock = walk->finalBlock;
    const qint64 end = walk->end;

    // The final flag is the first bit of the block's header; deflate fills bytes from their lowest bit.
    piece.out[static_cast<int>(lastBlock / 8)] &= static_cast<unsigned char>(~(1u << (lastBlock % 8)));
    const int alignedEnd = static_cast<int>((end + kStoredHeaderBits + 7) / 8);
    const int usedInLastByte = static_cast<int>(end % 8);
    piece.out.setCount(static_cast<int>((end + 7) / 8));
    if (usedInLastByte != 0)
        piece.out[piece.out.count() - 1] &= static_cast<unsigned char>((1u << usedInLastByte) - 1);
    while (piece.out.count() < alignedEnd)
        piece.out.append(0);
    piece.out.append(kEmptyStoredLengths, sizeof kEmptyStoredLengths);
    return true;
}

/// Deflates a piece into its own buffer as raw deflate; every piece but the last is then made to go on.
bool deflatePiece(Piece& piece, int level)
{
    libdeflate_compressor* deflater = compressorAt(level);
    if (deflater == nullptr)
        return false;
    const std::size_t bound = libdeflate_deflate_compress_bound(deflater, static_cast<std::size_t>(piece.length));
    if (bound > static_cast<std::size_t>(INT_MAX) - sizeof kEmptyStoredLengths - 1)
        return false;
    piece.out.setCount(static_cast<int>(bound));
    const std::size_t written = libdeflate_deflate_compress(
        deflater, piece.data, static_cast<std::size_t>(piece.length), piece.out.items(), bound);
    if (written == 0)
        return false;
    piece.out.setCount(static_cast<int>(written));
    piece.adler = libdeflate_adler32(1, piece.data, static_cast<std::size_t>(piece.length));
    return piece.last || continueStream(piece);
}

/// The pieces of one input, which its caller waits on.
struct Batch {
    int level = 0;
    /// The first `count` are this input's; any after them are kept from a longer one.
    std::vector<Piece> pieces;
    int count = 0;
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
        const int count = batch.count;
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
    const int levelClass = level < 2 ? 0 : level < 6 ? 1 : level == 6 ? 2 : 3;
    int flags = levelClass << 6;
    flags += checkBase - (method * 256 + flags) % checkBase;
    header[0] = method;
    header[1] = static_cast<unsigned char>(flags);
}

int maxPieces()
{
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, ParallelZip::kMaxPieces);
}

/// Compresses the whole input in one piece, on the calling thread.
bool zipWhole(const unsigned char* data, int length, ByteArray& out, int level)
{
    libdeflate_compressor* deflater = compressorAt(level);
    const std::size_t bound =
        deflater == nullptr ? 0 : libdeflate_zlib_compress_bound(deflater, static_cast<std::size_t>(length));
    if (bound == 0 || bound > static_cast<std::size_t>(INT_MAX)) {
        out.clear();
        return false;
    }
    out.setCount(static_cast<int>(bound));
    const std::size_t written =
        libdeflate_zlib_compress(deflater, data, static_cast<std::size_t>(length), out.items(), bound);
    out.setCount(static_cast<int>(written));
    return written != 0;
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
    if (level == Z_DEFAULT_COMPRESSION)
        level = kDefaultLevel;
    if (level < Z_NO_COMPRESSION || level > Z_BEST_COMPRESSION) {
        out.clear();
        return false;
    }
    if (pieceLength <= 0 || pieceLength >= length)
        return zipWhole(data, length, out, level);

    // Each caller keeps its batch, so that the pieces' buffers are allocated only when a larger input than before
    // comes; a caller runs one batch at a time.
    thread_local Batch batch;
    batch.level = level;
    batch.failed = false;
    const std::size_t count = static_cast<std::size_t>((static_cast<qint64>(length) + pieceLength - 1) / pieceLength);
    if (batch.pieces.size() < count)
        batch.pieces.resize(count);
    batch.count = static_cast<int>(count);
    for (std::size_t index = 0; index < count; ++index) {
        Piece& piece = batch.pieces[index];
        const int start = static_cast<int>(index) * pieceLength;
        piece.data = data + start;
        piece.length = std::min(pieceLength, length - start);
        piece.last = index + 1 == count;
    }
    if (!Workers::instance().run(batch)) {
        out.clear();
        return false;
    }

    qint64 total = kHeaderLength + kTrailerLength;
    const auto pieces = std::span(batch.pieces).first(count);
    for (const Piece& piece : pieces)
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
    for (const Piece& piece : pieces) {
        write = std::copy_n(piece.out.items(), piece.out.count(), write);
        adler = adler32_combine(adler, piece.adler, static_cast<z_off_t>(piece.length));
    }
    for (int shift = 24; shift >= 0; shift -= 8)
        *write++ = static_cast<unsigned char>(adler >> shift);
    return true;
}
