#include "session/codec/GridDecoder.h"

#include "base/Log.h"
#include "session/codec/BoxStream.h"
#include "session/codec/BoxStreamReader.h"
#include "session/codec/IndexBits.h"
#include "session/codec/ScreenHeader.h"
#include "session/codec/WorkerPool.h"

#include <QByteArrayView>

#include <algorithm>
#include <stdexcept>
#include <thread>

using namespace boxstream;

namespace session::view::decoder {

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000;
/// The quality that the decoder assumes until a header brings the stream's scale factor.
constexpr int kInitialJpegQuality = 70;

/// The tints of debug colourisation, by kind of box.
constexpr std::uint32_t kTints[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00, 0xFF00FFFF};
constexpr std::uint32_t kJpegTint = 0xE0C0A0;

constexpr int kMaxDecodingThreads = 4;
/// JPEG boxes that a thread claims at a time.
constexpr int kJpegGrain = 4;

std::uint32_t colourAt(const std::uint8_t* rgb)
{
    return std::uint32_t{rgb[0]} << 16 | std::uint32_t{rgb[1]} << 8 | rgb[2];
}

bool isBoxOpcode(std::uint8_t opcode)
{
    return (opcode >= OP_1_COLOR && opcode <= OP_X_COLORS_RAW) ||
           (opcode >= OP_1_COLORS_NOPAL && opcode <= OP_16_COLORS_NOPAL) ||
           (opcode >= OP_1_COLOR_MUL && opcode <= OP_1_COLOR_MUL_EXT_NOPAL);
}

/// The colour of the debug marks of a palette or one-colour opcode, 0 for others.
std::uint32_t markColour(std::uint8_t opcode)
{
    switch (opcode) {
    case OP_1_COLOR:
    case OP_1_COLORS_NOPAL:
        return 0x00FF00;
    case OP_1_COLOR_MUL:
    case OP_1_COLOR_MUL_NOPAL:
        return 0xA0A0A0;
    case OP_1_COLOR_MUL_EXT:
    case OP_1_COLOR_MUL_EXT_NOPAL:
        return 0xD0D0D0;
    case OP_2_COLORS:
    case OP_2_COLORS_NOPAL:
        return 0x00A0A0;
    case OP_4_COLORS:
    case OP_4_COLORS_NOPAL:
        return 0x0000D0;
    case OP_8_COLORS:
    case OP_8_COLORS_NOPAL:
        return 0xD00000;
    case OP_16_COLORS:
    case OP_16_COLORS_NOPAL:
        return 0xA000A0;
    default:
        return 0;
    }
}

/// Three pixels along both edges at each corner; boxes that brought a palette also get four dots in the middle.
void markBox(VideoFrame& box, std::uint32_t colour, bool centre)
{
    constexpr int last = kBoxSide - 1;
    const auto put = [&](int x, int y) {
        for (const int px : {x, last - x})
            for (const int py : {y, last - y})
                box.pixels()[py * kBoxSide + px] = colour;
    };
    for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}})
        put(x, y);
    if (centre)
        for (const auto& [x, y] : {std::pair{7, 7}, {9, 7}, {7, 9}, {9, 9}})
            box.pixels()[y * kBoxSide + x] = colour;
}

/// Debug colourisation of a JPEG box: each channel blended with the tint, one part to two.
void tintJpegBox(VideoFrame& box)
{
    std::uint32_t* pixels = box.pixels();
    for (int i = 0; i < kBoxPixels; ++i) {
        std::uint32_t tinted = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            const std::uint32_t tint = kJpegTint >> shift & 0xFF;
            const std::uint32_t channel = pixels[i] >> shift & 0xFF;
            tinted |= (tint + 2 * channel) / 3 << shift;
        }
        pixels[i] = tinted;
    }
}

} // namespace

GridDecoder::GridDecoder(QObject* parent)
    : IDecoder(parent)
    , m_threadLimit(std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxDecodingThreads))
{
    m_jpegJob = [this](int worker, int item) {
        JpegBox& box = m_jpegBoxes[static_cast<std::size_t>(item)];
        JPEGDecoder& decoder = worker == 0 ? m_jpeg : *m_jpegDecoders[static_cast<std::size_t>(worker - 1)];
        try {
            decodeJpeg(decoder, box.data, box.length, m_jpegFrames[static_cast<std::size_t>(item)]);
        } catch (...) {
            box.failed = true;
        }
    };
    reset();
}

GridDecoder::~GridDecoder() = default;

void GridDecoder::setDecodingThreads(int threads, int parallelFrom)
{
    m_threadLimit = std::clamp(threads, 1, kMaxDecodingThreads);
    m_parallelFrom = std::max(parallelFrom, 1);
    m_pool.reset();
}

WorkerPool* GridDecoder::pool()
{
    if (m_threadLimit <= 1)
        return nullptr;
    if (!m_pool) {
        m_pool = std::make_unique<WorkerPool>(m_threadLimit - 1);
        while (static_cast<int>(m_jpegDecoders.size()) < m_pool->threads())
            m_jpegDecoders.push_back(std::make_unique<JPEGDecoder>());
    }
    return m_pool->threads() > 0 ? m_pool.get() : nullptr;
}

void GridDecoder::reset()
{
    clearColors();
    m_work.setSize(kBoxSide, kBoxSide);
    enableDebugBoxColorization(m_colourise);
    m_width = m_height = m_columns = m_rows = 0;
    m_buildUp = false;
    m_jpeg.setRawImageFormat(kInitialJpegQuality, kBoxSide, kBoxSide);
    m_cache.clean();
    if (m_cache.size() < BoxCache::kDefaultSlots)
        m_cache.allocate(BoxCache::kDefaultSlots - m_cache.size());
    m_zoom = 0;
}

void GridDecoder::releaseBuffers()
{
    std::vector<VideoFrame>().swap(m_jpegFrames);
    std::vector<JpegBox>().swap(m_jpegBoxes);
}

void GridDecoder::clearColors()
{
    m_palette.fill(kOpaque);
}

void GridDecoder::enableDebugBoxColorization(bool on)
{
    m_colourise = on;
    for (int kind = 0; kind < KindCount; ++kind)
        m_masks[static_cast<std::size_t>(kind)] = on ? kTints[kind] : kOpaque;
}

void GridDecoder::decodeScreen(const unsigned char* data, int length)
{
    const auto header = ScreenHeader::fromBytes(
        QByteArrayView(reinterpret_cast<const char*>(data), data == nullptr ? 0 : std::max(length, 0)));
    if (!header) {
        logWarning("GridDecoder::decodeScreen: a screen header of %1 bytes is too short", length);
        return;
    }
    clearColors();
    m_jpeg.setDecoderParams(header->scaleFactor, kBoxSide, kBoxSide);
    m_zoom = header->zoomPercent;
    if (header->width > kMaxSide || header->height > kMaxSide ||
        static_cast<long long>(header->width) * header->height > kMaxPixels) {
        // Nothing would show such a screen; the streams that follow are ignored until a header that fits.
        logWarning("GridDecoder::decodeScreen: refusing a screen of %1 x %2 pixels", header->width, header->height);
        m_width = m_height = m_columns = m_rows = 0;
        return;
    }
    const bool changed = header->width != m_width || header->height != m_height;
    m_width = header->width;
    m_height = header->height;
    m_columns = (m_width + kBoxSide - 1) / kBoxSide;
    m_rows = (m_height + kBoxSide - 1) / kBoxSide;
    if (changed)
        emit screenDimension(m_width, m_height);
}

void GridDecoder::decode(const unsigned char* data, int length)
{
    if (m_columns <= 0 || m_rows <= 0 || data == nullptr || length <= 0)
        return;
    try {
        decodeChunk(data, length);
    } catch (...) {
        logEvent("Crash in GridDecoder::decode");
    }
    if (m_buildUp)
        emit decodePassCompleted();
}

void GridDecoder::decodeChunk(const unsigned char* data, int length)
{
    WorkerPool* workers = startJpegBoxes(data, length);
    // Whatever happens, the pool must be done with this chunk before it goes. Each box keeps its own failure.
    const WorkerPool::FinishOnExit finish(workers);

    const int boxes = m_columns * m_rows;
    BoxStreamReader reader(data, length);
    BoxOperation operation;
    int index = 0;
    int jpegItem = 0;
    while (reader.next(operation)) {
        switch (operation.opcode) {
        case OP_STREAM_START:
            m_buildUp = (operation.flags & kBuildUpFlag) != 0;
            clearColors();
            break;
        case OP_RESET:
            index = 0;
            break;
        case OP_SKIP:
        case OP_SKIP_MUL:
        case OP_SKIP_MUL_EXT:
            index = std::min(boxes, index + operation.count);
            break;
        default: {
            if (!isBoxOpcode(operation.opcode))
                break;
            if (index >= boxes) {
                logWarning("GridDecoder::decode: %1 beyond the last box at byte %2", opcodeName(operation.opcode),
                           reader.position());
                return;
            }
            const VideoFrame* decoded = nullptr;
            if (operation.opcode == OP_X_COLORS_JPEG && workers != nullptr) {
                workers->awaitItem(jpegItem);
                if (m_jpegBoxes[static_cast<std::size_t>(jpegItem)].failed)
                    throw std::runtime_error("JPEG box not decoded");
                decoded = &m_jpegFrames[static_cast<std::size_t>(jpegItem++)];
            }
            const VideoFrame& box = decoded != nullptr ? *decoded : decodeBox(operation);
            const bool run = operation.opcode >= OP_1_COLOR_MUL && operation.opcode <= OP_1_COLOR_MUL_EXT_NOPAL;
            const int count = std::min(run ? std::max(operation.count, 1) : 1, boxes - index);
            for (const int end = index + count; index < end; ++index)
                place(box, index);
            break;
        }
        }
    }
    if (reader.isTruncated())
        logWarning("GridDecoder::decode: %1 cut off at byte %2 of %3", opcodeName(operation.opcode), reader.position(),
                   length);
}

const VideoFrame& GridDecoder::decodeBox(const BoxOperation& operation)
{
    const std::uint8_t opcode = operation.opcode;
    switch (opcode) {
    case OP_1_COLOR:
    case OP_1_COLORS_NOPAL:
    case OP_1_COLOR_MUL:
    case OP_1_COLOR_MUL_NOPAL:
    case OP_1_COLOR_MUL_EXT:
    case OP_1_COLOR_MUL_EXT_NOPAL:
        if (operation.colourCount > 0)
            readPalette(operation, OneColourKind);
        return oneColourBox(opcode);
    case OP_X_COLORS_JPEG:
        decodeJpeg(m_jpeg, operation.payload, operation.payloadLength, m_work);
        return m_work;
    case OP_X_COLORS_RAW: {
        std::uint32_t* pixels = m_work.pixels();
        for (int i = 0; i < kBoxPixels; ++i)
            pixels[i] = kOpaque | colourAt(operation.payload + kColourBytes * i);
        return m_work;
    }
    default:
        break;
    }
    // The palette opcodes, with or without their palette.
    const bool withPalette = opcode <= OP_16_COLORS;
    const int bits = (withPalette ? opcode : opcode - kNoPaletteOffset) - OP_2_COLORS + 1;
    const int paletteSize = 1 << bits;
    if (withPalette)
        readPalette(operation, static_cast<Kind>(TwoColoursKind + bits - 1));
    IndexBits::unpack(operation.payload, paletteSize, m_palette.data(), m_work.pixels());
    if (m_outline)
        markBox(m_work, markColour(opcode), withPalette);
    return m_work;
}

const VideoFrame& GridDecoder::oneColourBox(std::uint8_t opcode)
{
    if (!m_outline)
        return m_cache.lookup(m_palette[0]);
    m_work.clear(m_palette[0]);
    markBox(m_work, markColour(opcode), false);
    return m_work;
}

void GridDecoder::readPalette(const BoxOperation& operation, Kind kind)
{
    const std::uint32_t mask = m_masks[static_cast<std::size_t>(kind)];
    for (int entry = 0; entry < operation.colourCount; ++entry)
        m_palette[static_cast<std::size_t>(entry)] = colourAt(operation.colours + kColourBytes * entry) | mask;
}

WorkerPool* GridDecoder::startJpegBoxes(const unsigned char* data, int length)
{
    if (m_threadLimit <= 1)
        return nullptr;
    m_jpegBoxes.clear();
    BoxStreamReader reader(data, length);
    BoxOperation operation;
    while (reader.next(operation))
        if (operation.opcode == OP_X_COLORS_JPEG)
            m_jpegBoxes.push_back({operation.payload, operation.payloadLength, false});
    const int count = static_cast<int>(m_jpegBoxes.size());
    WorkerPool* workers = count >= m_parallelFrom ? pool() : nullptr;
    if (workers == nullptr)
        return nullptr;

    if (m_jpegFrames.size() < m_jpegBoxes.size())
        m_jpegFrames.resize(m_jpegBoxes.size());
    for (auto& decoder : m_jpegDecoders)
        decoder->setDecoderParams(m_jpeg.scaleFactor(), kBoxSide, kBoxSide);
    workers->begin(count, kJpegGrain, m_jpegJob);
    return workers;
}

void GridDecoder::decodeJpeg(JPEGDecoder& decoder, const std::uint8_t* data, int length, VideoFrame& box) const
{
    box.setSize(kBoxSide, kBoxSide);
    decoder.decodeRaw(data, length, PixelSpan{box.pixels(), kBoxSide, kBoxSide, kBoxSide});
    if (m_colourise)
        tintJpegBox(box);
}

void GridDecoder::place(const VideoFrame& box, int index)
{
    const int column = index % m_columns;
    const int row = index / m_columns;
    const int width = column == m_columns - 1 && m_width % kBoxSide != 0 ? m_width % kBoxSide : kBoxSide;
    const int height = row == m_rows - 1 && m_height % kBoxSide != 0 ? m_height % kBoxSide : kBoxSide;
    emitBox(box, column * kBoxSide, row * kBoxSide, width, height);
}

} // namespace session::view::decoder
