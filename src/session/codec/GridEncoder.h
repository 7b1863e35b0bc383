#pragma once

#include "session/codec/BoxStreamWriter.h"
#include "session/codec/IEncoder.h"
#include "session/codec/PixelSpan.h"
#include "session/codec/ScreenMap.h"

#include <QList>
#include <QRect>

#include <cstdint>
#include <memory>
#include <vector>

class WorkerPool;

namespace session::view::encoder {

/// Codes screen frames as box streams (see `BoxStream.h`): of each frame, only the 16 × 16 boxes that changed since the
/// last stream, each in the smallest form its colours allow: one colour (runs of equal boxes in one opcode), a palette
/// of 2, 4, 8 or 16 colours, or JPEG for more.
///
/// Frames hold pixels 0x00RRGGBB: convert captures whose top byte is set at the border (`VideoFrame::importRgb32`),
/// since a set top byte marks what was never sent. The stream describes the whole screen from its top-left box, so
/// the presenter passes the whole frame from (0, 0), after `setScreenDimension` with the frame's size.
///
/// Large frames are coded on several threads; the stream comes out the same, and every signal is emitted on the
/// calling thread. The encoder itself belongs to one thread, the presenter's screen thread.
class GridEncoder : public IEncoder {
    Q_OBJECT

public:
    static constexpr int kId = 3;
    static constexpr int kDefaultQuality = 90;

    explicit GridEncoder(QObject* parent = nullptr);
    ~GridEncoder() override;

    int getID() const override { return kId; }
    /// Takes the screen size and forgets what was sent: the next stream carries every box. Clears the update list.
    void setScreenDimension(int width, int height) override;
    /// Whether width and height equal the screen size set.
    bool checkDimension(int width, int height) const override;
    /// Emits `encodingStart()`, then, once a screen size is set, the stream of the area's changed boxes: in build-up
    /// mode `dataEncoded()` for every chunk that reaches 20000 bytes, and always `encodingEnd()` for the rest. The
    /// area is cut to the frame and the screen.
    void encode(const VideoFrame& frame, int x, int y, int width, int height) override;
    /// True while no screen size is set.
    bool isFirstPass() const override { return m_screen.isEmpty(); }
    /// Forgets the screen size; until the next `setScreenDimension`, encode emits only `encodingStart()`.
    void reset() override;

    /// Limits the following streams to the boxes that these rectangles touch, in the area's coordinates and clipped
    /// to it: the presenter passes the screen's damage. An empty list examines every box.
    void setUpdates(QList<QRect> rectangles);
    /// Forgets what was sent, so the next stream carries every box: the presenter does this after each screen header.
    void clearScreen();

    /// Gives back the storage that the streams left, as large as the largest of them; what was sent is kept, so the
    /// next stream is the same. For a still screen: the next large stream allocates it again.
    void releaseBuffers();

    /// How many boxes the last `encode` call found changed.
    int changedBoxes() const { return m_boxCount; }

    /// JPEG quality in percent (0 … 100); the scale factor of the quantisation tables follows linearly from it.
    void setJpegQuality(int percent);
    int jpegQuality() const { return m_quality; }
    /// The scale factor that the screen header announces for the JPEG boxes: 26 for quality 90.
    unsigned char jpegScaleFactor() const;

    /// Build-up mode: the stream leaves in chunks, so the viewer can paint as they arrive.
    void setBuildUp(bool on) { m_buildUp = on; }
    bool isBuildUp() const { return m_buildUp; }

    /// The most threads that code boxes, the calling one included; 1 codes everything on the calling thread.
    void setCodingThreads(int threads);
    int codingThreads() const { return m_threadLimit; }

private:
    struct Box;
    struct Worker;

    void findChangedBoxes(ConstPixelSpan frame, int left, int top, int width, int height);
    void markUpdates(int width, int height, int columns);
    void classifyBoxes(ConstPixelSpan frame);
    void classify(Box& box, Worker& worker, ConstPixelSpan frame) const;
    /// Codes a JPEG box into the worker's scratch; `keep` copies it aside, for a box coded ahead of the stream.
    void codeJpeg(Box& box, Worker& worker, ConstPixelSpan frame, bool keep);
    void writePasses(ConstPixelSpan frame);
    void writeBox(const Box& box);
    void prepareWorkers(int count);
    /// Every worker's JPEG coder at the scale of this call, with nothing kept from the last one.
    void prepareJpegCoders();
    WorkerPool* pool();

    ScreenMap m_screen;
    QList<QRect> m_updates;
    std::vector<std::uint8_t> m_marked;
    /// The boxes of one band to look at, then the changed ones.
    std::vector<std::uint8_t> m_band;
    /// The changed boxes of the current call in raster order; the records stay for the next call, with their buffers.
    std::vector<Box> m_boxes;
    int m_boxCount = 0;
    /// The positions in m_boxes of the JPEG boxes, in order.
    std::vector<int> m_jpegBoxes;
    BoxStreamWriter m_writer;
    std::vector<std::unique_ptr<Worker>> m_workers;
    std::unique_ptr<WorkerPool> m_pool;
    unsigned char m_scale;
    int m_quality = kDefaultQuality;
    bool m_buildUp = false;
    /// The JPEG boxes of the current call were coded while they were classified.
    bool m_codedAhead = false;
    int m_threadLimit;
    unsigned m_frameNumber = 0;
};

} // namespace session::view::encoder
