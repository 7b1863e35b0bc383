#include "session/codec/GridEncoder.h"

#include "base/Log.h"
#include "session/codec/BoxPalette.h"
#include "session/codec/IndexBits.h"
#include "session/codec/JPEGEncoder.h"
#include "session/codec/VideoFrame.h"
#include "session/codec/WorkerPool.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <thread>

using namespace boxstream;

namespace session::view::encoder {

namespace {

/// The pass a box goes in, by its colours; 0 for a box that is not sent.
enum BoxType : int {
    Unchanged = 0,
    OneColour = 1,
    TwoColours = 2,
    FourColours = 3,
    EightColours = 4,
    SixteenColours = 5,
    Jpeg = 6,
};

constexpr BoxType typeFor(int colours)
{
    return colours == 1 ? OneColour : static_cast<BoxType>(indexBits(paletteSizeFor(colours)) + 1);
}

/// Below these counts the calling thread does the work alone: waking the pool would cost more than it saves.
constexpr int kParallelClassification = 512;
constexpr int kParallelJpegBoxes = 32;
/// Boxes that a thread claims at a time when it classifies them.
constexpr int kClassificationGrain = 32;
constexpr int kJpegGrain = 4;
constexpr int kMaxCodingThreads = 4;

int defaultThreads()
{
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxCodingThreads);
}

} // namespace

/// A changed box of the current call.
struct GridEncoder::Box {
    /// In the area's grid, in raster order.
    int index = 0;
    /// The top-left pixel in the frame, and the size of the visible part.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    BoxType type = Unchanged;
    std::array<std::uint32_t, kPaletteSize> colours{};
    std::array<std::uint8_t, indexBytes(kPaletteSize)> indexBits{};
    /// The JPEG data, in the coding thread's scratch or arena.
    const std::uint8_t* jpeg = nullptr;
    int jpegLength = 0;
    /// The JPEG coder failed; the box is left out and goes with a later stream.
    bool failed = false;
};

namespace {

/// Bytes kept until the stream is written, in blocks that never move once written and serve call after call.
class Arena {
public:
    void rewind()
    {
        m_block = 0;
        m_used = 0;
    }

    void release()
    {
        m_blocks.clear();
        rewind();
    }

    /// A copy of the bytes, valid until the next rewind.
    const std::uint8_t* keep(const std::uint8_t* bytes, int length)
    {
        const auto size = static_cast<std::size_t>(length);
        while (m_block < m_blocks.size() && m_used + size > m_blocks[m_block].size) {
            ++m_block;
            m_used = 0;
        }
        if (m_block == m_blocks.size())
            m_blocks.push_back(
                {std::make_unique<std::uint8_t[]>(std::max(size, kBlockBytes)), std::max(size, kBlockBytes)});
        std::uint8_t* copy = m_blocks[m_block].bytes.get() + m_used;
        std::memcpy(copy, bytes, size);
        m_used += size;
        return copy;
    }

private:
    static constexpr std::size_t kBlockBytes = 1 << 16;
    struct Block {
        std::unique_ptr<std::uint8_t[]> bytes;
        std::size_t size;
    };
    std::vector<Block> m_blocks;
    std::size_t m_block = 0;
    std::size_t m_used = 0;
};

} // namespace

/// What one coding thread works with.
struct GridEncoder::Worker {
    JPEGEncoder jpeg;
    BoxPalette palette;
    std::array<std::uint32_t, kBoxPixels> padded{};
    /// The JPEG data of the box coded last; stays hot in the cache, unlike a buffer per box.
    ByteArray scratch;
    /// The JPEG data of the boxes that this thread coded ahead of the stream.
    Arena kept;
};

GridEncoder::GridEncoder(QObject* parent)
    : IEncoder(parent)
    , m_scale(JPEGEncoder::kDefaultScaleFactor)
    , m_threadLimit(defaultThreads())
{
    prepareWorkers(1);
}

GridEncoder::~GridEncoder() = default;

void GridEncoder::setScreenDimension(int width, int height)
{
    m_screen.setSize(width, height);
    m_updates.clear();
}

bool GridEncoder::checkDimension(int width, int height) const
{
    return width == m_screen.width() && height == m_screen.height();
}

void GridEncoder::reset()
{
    m_screen.reset();
}

void GridEncoder::releaseBuffers()
{
    m_writer.release();
    std::vector<Box>().swap(m_boxes);
    std::vector<int>().swap(m_jpegBoxes);
    for (const std::unique_ptr<Worker>& worker : m_workers) {
        worker->scratch = ByteArray();
        worker->kept.release();
    }
}

void GridEncoder::setUpdates(QList<QRect> rectangles)
{
    m_updates = std::move(rectangles);
}

void GridEncoder::clearScreen()
{
    m_screen.clear(ScreenMap::kCleared);
}

void GridEncoder::setJpegQuality(int percent)
{
    m_quality = std::clamp(percent, 0, 100);
}

unsigned char GridEncoder::jpegScaleFactor() const
{
    return static_cast<unsigned char>(255 - m_quality * 255 / 100);
}

void GridEncoder::setCodingThreads(int threads)
{
    m_threadLimit = std::clamp(threads, 1, kMaxCodingThreads);
    m_pool.reset();
}

void GridEncoder::encode(const VideoFrame& frame, int x, int y, int width, int height)
{
    ++m_frameNumber;
    emit encodingStart();
    if (m_screen.isEmpty() || width <= 0 || height <= 0)
        return;

    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const auto end = [](int start, int size, int frameSize, int screenSize) {
        return static_cast<int>(std::min({static_cast<long long>(start) + size, static_cast<long long>(frameSize),
                                          static_cast<long long>(screenSize)}));
    };
    const int right = std::max(end(x, width, frame.width(), m_screen.width()), left);
    const int bottom = std::max(end(y, height, frame.height(), m_screen.height()), top);
    const ConstPixelSpan pixels{frame.pixels(), frame.width(), frame.height(), frame.width()};

    try {
        findChangedBoxes(pixels, left, top, right - left, bottom - top);
        m_jpegBoxes.reserve(static_cast<std::size_t>(m_boxCount));
        m_writer.clear();
        m_writer.reserve(static_cast<int>(std::min(3LL * (right - left) * (bottom - top), 1LL << 30)));
        m_scale = jpegScaleFactor();
        classifyBoxes(pixels);
        writePasses(pixels);
    } catch (const std::bad_alloc&) {
        logError("GridEncoder::encode: calling generateBoxMap() : C Exception caught: %1", m_frameNumber);
        // Boxes may have been taken into the screen map without reaching the viewers: the next stream carries all.
        m_screen.clear(ScreenMap::kNeverSent);
    }
}

void GridEncoder::findChangedBoxes(ConstPixelSpan frame, int left, int top, int width, int height)
{
    const int columns = (width + kBoxSide - 1) / kBoxSide;
    const int rows = (height + kBoxSide - 1) / kBoxSide;
    // Every record is there before the first box is taken into the screen map, so no box is taken and then lost.
    if (m_boxes.size() < static_cast<std::size_t>(columns) * rows)
        m_boxes.resize(static_cast<std::size_t>(columns) * rows);
    const bool limited = !m_updates.isEmpty();
    if (limited)
        markUpdates(width, height, columns);
    m_band.resize(static_cast<std::size_t>(columns));

    m_boxCount = 0;
    for (int row = 0; row < rows; ++row) {
        const int y = top + row * kBoxSide;
        const ConstPixelSpan band{frame.row(y) + left, width, std::min(kBoxSide, top + height - y), frame.stride};
        // Most of a screen stays as it was: a band of unchanged boxes costs one comparison of its memory.
        if (limited)
            std::copy_n(m_marked.begin() + row * columns, columns, m_band.begin());
        else if (m_screen.equals(band, left, y))
            continue;
        else
            std::fill(m_band.begin(), m_band.end(), std::uint8_t{1});
        if (m_screen.takeBand(band, left, y, m_band.data()) == 0)
            continue;
        for (int column = 0; column < columns; ++column) {
            if (m_band[static_cast<std::size_t>(column)] == 0)
                continue;
            Box& box = m_boxes[static_cast<std::size_t>(m_boxCount++)];
            box.index = row * columns + column;
            box.x = left + column * kBoxSide;
            box.y = y;
            box.width = std::min(kBoxSide, width - column * kBoxSide);
            box.height = band.height;
        }
    }
}

void GridEncoder::markUpdates(int width, int height, int columns)
{
    const int rows = (height + kBoxSide - 1) / kBoxSide;
    m_marked.assign(static_cast<std::size_t>(columns) * rows, 0);
    for (const QRect& rectangle : std::as_const(m_updates)) {
        const int left = std::max(rectangle.left(), 0);
        const int top = std::max(rectangle.top(), 0);
        const int right = std::min(rectangle.right(), width - 1);
        const int bottom = std::min(rectangle.bottom(), height - 1);
        if (left > right || top > bottom)
            continue;
        for (int row = top / kBoxSide; row <= bottom / kBoxSide; ++row)
            std::fill_n(m_marked.begin() + row * columns + left / kBoxSide, right / kBoxSide - left / kBoxSide + 1,
                        std::uint8_t{1});
    }
}

void GridEncoder::classifyBoxes(ConstPixelSpan frame)
{
    WorkerPool* workers = m_boxCount >= kParallelClassification ? pool() : nullptr;
    m_codedAhead = workers != nullptr;
    prepareJpegCoders();
    if (workers != nullptr) {
        // A JPEG box is coded by the thread that classified it, right away: its pixels are still in that core's
        // cache, where a second pass over the frame would fetch them from memory again.
        auto job = [&](int worker, int item) {
            Box& box = m_boxes[static_cast<std::size_t>(item)];
            Worker& own = *m_workers[static_cast<std::size_t>(worker)];
            classify(box, own, frame);
            if (box.type == Jpeg)
                codeJpeg(box, own, frame, true);
        };
        workers->run(m_boxCount, kClassificationGrain, job);
    } else {
        for (int item = 0; item < m_boxCount; ++item)
            classify(m_boxes[static_cast<std::size_t>(item)], *m_workers.front(), frame);
    }

    m_jpegBoxes.clear();
    for (int item = 0; item < m_boxCount; ++item)
        if (m_boxes[static_cast<std::size_t>(item)].type == Jpeg)
            m_jpegBoxes.push_back(item);
}

void GridEncoder::classify(Box& box, Worker& worker, ConstPixelSpan frame) const
{
    box.failed = false;
    const int colours = worker.palette.scan({frame.row(box.y) + box.x, box.width, box.height, frame.stride});
    if (colours == BoxPalette::kTooMany) {
        box.type = Jpeg;
        return;
    }
    box.type = typeFor(colours);
    box.colours = worker.palette.colours;
    if (colours > 1)
        IndexBits::pack(worker.palette.indices.data(), paletteSizeFor(colours), box.indexBits.data());
}

void GridEncoder::codeJpeg(Box& box, Worker& worker, ConstPixelSpan frame, bool keep)
{
    ConstPixelSpan source{frame.row(box.y) + box.x, kBoxSide, kBoxSide, frame.stride};
    if (box.width < kBoxSide || box.height < kBoxSide) {
        // An edge box: the padding takes the colour of the top-left pixel, like that of the palette boxes.
        worker.padded.fill(*source.pixels);
        for (int row = 0; row < box.height; ++row)
            std::copy_n(source.row(row), box.width, worker.padded.data() + row * kBoxSide);
        source = {worker.padded.data(), kBoxSide, kBoxSide, kBoxSide};
    }
    try {
        worker.jpeg.encodeRaw(source, worker.scratch);
        box.jpegLength = worker.scratch.count();
        box.jpeg = keep ? worker.kept.keep(worker.scratch.items(), box.jpegLength) : worker.scratch.items();
    } catch (...) {
        // Any failure, memory included: on a pool thread nothing else would tell the writer that `jpeg` is stale.
        // Only the screen map's part of this box is touched: other threads code other boxes.
        box.failed = true;
        m_screen.forgetBox(box.x, box.y, box.width, box.height);
    }
}

void GridEncoder::writePasses(ConstPixelSpan frame)
{
    WorkerPool* workers =
        !m_codedAhead && static_cast<int>(m_jpegBoxes.size()) >= kParallelJpegBoxes ? pool() : nullptr;
    if (workers != nullptr)
        prepareJpegCoders();
    auto job = [&](int worker, int item) {
        codeJpeg(m_boxes[static_cast<std::size_t>(m_jpegBoxes[static_cast<std::size_t>(item)])],
                 *m_workers[static_cast<std::size_t>(worker)], frame, true);
    };
    // The JPEG boxes are coded while the passes before theirs are written. Whatever happens, the pool must be done
    // with `job` before it goes. Each box keeps its own failure.
    const WorkerPool::FinishOnExit finish(workers);
    if (workers != nullptr)
        workers->begin(static_cast<int>(m_jpegBoxes.size()), kJpegGrain, job);

    m_writer.writeStreamStart(m_buildUp);
    // Outside build-up mode the stream leaves whole: peers know no chunks of a finished picture.
    const int chunk = m_buildUp ? kChunkThreshold : 0;
    int jpegItem = 0;
    for (int type = OneColour; type <= Jpeg; ++type) {
        m_writer.writeReset();
        int previous = -1;
        for (int item = 0; item < m_boxCount; ++item) {
            Box& box = m_boxes[static_cast<std::size_t>(item)];
            if (box.type != type)
                continue;
            if (type == Jpeg && !m_codedAhead) {
                if (workers != nullptr)
                    workers->awaitItem(jpegItem++);
                else
                    codeJpeg(box, *m_workers.front(), frame, false);
            }
            if (type == Jpeg) {
                if (box.failed) {
                    logError(QStringLiteral("GridEncoder::encodeBoxes: switch( box.m_boxType ) : C Exception caught: "
                                            "bt: %1:%2 %3/%4(%5)")
                                 .arg(int{Jpeg})
                                 .arg(255)
                                 .arg(box.index)
                                 .arg(m_boxCount)
                                 .arg(m_boxCount));
                    continue;
                }
            }
            if (box.index - previous > 1) {
                m_writer.endOpcode();
                m_writer.writeSkip(box.index - previous - 1);
            }
            writeBox(box);
            previous = box.index;
            if (chunk > 0 && m_writer.size() >= chunk) {
                emit dataEncoded(m_writer.data(), m_writer.size());
                m_writer.clear();
                m_writer.writeSkip(box.index + 1);
                m_writer.endOpcode();
            }
        }
    }
    emit encodingEnd(m_writer.data(), m_writer.size());
}

void GridEncoder::writeBox(const Box& box)
{
    switch (box.type) {
    case OneColour:
        m_writer.writeOneColour(box.colours[0]);
        break;
    case TwoColours:
    case FourColours:
    case EightColours:
    case SixteenColours: {
        const int paletteSize = 1 << (box.type - 1);
        m_writer.writePaletteBox(box.colours.data(), paletteSize, box.indexBits.data());
        break;
    }
    case Jpeg:
        m_writer.writeJpegBox(box.jpeg, box.jpegLength);
        break;
    default:
        break;
    }
}

void GridEncoder::prepareJpegCoders()
{
    for (const auto& worker : m_workers) {
        worker->jpeg.setScaleFactor(m_scale);
        worker->kept.rewind();
    }
}

void GridEncoder::prepareWorkers(int count)
{
    while (static_cast<int>(m_workers.size()) < count)
        m_workers.push_back(std::make_unique<Worker>());
}

WorkerPool* GridEncoder::pool()
{
    if (m_threadLimit <= 1)
        return nullptr;
    if (!m_pool) {
        m_pool = std::make_unique<WorkerPool>(m_threadLimit - 1);
        prepareWorkers(m_pool->threads() + 1);
    }
    return m_pool->threads() > 0 ? m_pool.get() : nullptr;
}

} // namespace session::view::encoder
