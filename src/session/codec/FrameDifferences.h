#pragma once

#include "base/Array.h"

class VideoFrame;

/// Change detection between two frames as runs of differing pixels, applying runs to a frame, and the runs' byte
/// form.
///
/// A run array is a sequence of records: the start index of the run in the pixel buffer (y x width + x), its length
/// n, then its n pixel words. In the byte form each record is the start as 3 bytes (its low 24 bits), n as 2 bytes,
/// both big-endian, then each pixel as red, green, blue.
///
/// Nothing throws, nothing keeps state.
class FrameDifferences {
public:
    FrameDifferences() = delete;

    /// The tolerance of the tolerant comparison unless the caller gives one.
    static constexpr int DEFAULT_TOLERANCE = 7;
    /// The longest run of the tolerant comparison; its runs fit the byte form's 2-byte length.
    static constexpr int MAX_RUN = 65534;
    /// Runs that start fewer than this many pixels after the run before them are merged into it.
    static constexpr int MERGE_GAP = 3;

    /// The runs of pixels in which `picture` differs from `reference` by more than `tolerance` in some channel. A run
    /// takes the differing pixels and the first settled one after them, so it holds at least 2 pixels unless it ends
    /// the picture. A pixel within the tolerance takes the reference's word, so that the picture ends equal to the
    /// reference with the runs applied. Runs stop at `MAX_RUN` pixels and merge across gaps below `MERGE_GAP`. No runs
    /// when the reference holds fewer pixels than the picture.
    static void calcDifferences(const VideoFrame& reference, VideoFrame& picture, Array<int, int>& runs,
                                int tolerance = DEFAULT_TOLERANCE);
    /// The same walk with exact word comparison, no length limit and no merging; the picture is not changed.
    static void calcDifferencesStrict(const VideoFrame& reference, const VideoFrame& picture, Array<int, int>& runs);

    /// Copies the words of every run into the frame; `count` is the number of ints in `runs`. Stops at a record that
    /// runs past `count` or past the frame.
    static void mergeDifferences(VideoFrame& frame, const int* runs, int count);
    /// ORs the mask into every pixel of the frame that a run covers, walking as `mergeDifferences` does.
    static void lightenDifferences(VideoFrame& frame, const int* runs, int count, unsigned int mask);

    /// The byte form of `count` ints of runs. A run longer than the 2-byte length holds is split into records of
    /// 65535 pixels and a rest.
    static void compactDifferences(const int* runs, int count, ByteArray& out);
    /// The runs of a byte form; reading stops at a record that would run past `length`.
    static void uncompactDifferences(const unsigned char* data, int length, Array<int, int>& runs);
};
