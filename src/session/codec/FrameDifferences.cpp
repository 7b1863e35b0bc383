#include "session/codec/FrameDifferences.h"

#include "session/codec/Pixel.h"
#include "session/codec/VideoFrame.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

/// The most pixels one record of the byte form carries.
constexpr int MAX_RECORD = 0xFFFF;
constexpr int RECORD_HEADER_BYTES = 5;
constexpr int BYTES_PER_PIXEL = 3;

/// The first index from `from` on at which the buffers differ, or n. Equal stretches are compared by `memcmp` in
/// chunks, which runs at the speed of memory; only the chunk with the difference is searched word by word.
int firstDifference(const unsigned int* a, const unsigned int* b, int from, int n)
{
    constexpr int CHUNK = 256;
    int i = from;
    while (n - i >= CHUNK && std::memcmp(a + i, b + i, CHUNK * sizeof(unsigned int)) == 0)
        i += CHUNK;
    return static_cast<int>(std::mismatch(a + i, a + n, b + i).first - a);
}

bool within(unsigned int a, unsigned int b, int tolerance)
{
    return a == b || (std::abs(pixel::red(a) - pixel::red(b)) <= tolerance &&
                      std::abs(pixel::green(a) - pixel::green(b)) <= tolerance &&
                      std::abs(pixel::blue(a) - pixel::blue(b)) <= tolerance);
}

void appendRun(Array<int, int>& runs, const unsigned int* pixels, int start, int end)
{
    runs.append(start);
    runs.append(end - start);
    runs.append(reinterpret_cast<const int*>(pixels + start), end - start);
}

/// Calls visit(start, length, words) for each record of a run array, stopping at one that does not lie inside
/// `count` ints or inside `pixelCount` pixels.
template <typename Visit>
void forEachRun(const int* runs, int count, int pixelCount, Visit visit)
{
    if (runs == nullptr)
        return;
    for (long long k = 0; k + 2 <= count;) {
        const int start = runs[k];
        const int length = runs[k + 1];
        if (start < 0 || length < 0 || k + 2 + length > count || static_cast<long long>(start) + length > pixelCount)
            return;
        visit(start, length, runs + k + 2);
        k += 2LL + length;
    }
}

void appendBigEndian(ByteArray& out, unsigned int value, int bytes)
{
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        out.append(static_cast<unsigned char>(value >> shift));
}

} // namespace

void FrameDifferences::calcDifferences(const VideoFrame& reference, VideoFrame& picture, Array<int, int>& runs,
                                       int tolerance)
{
    runs.clear();
    const int n = picture.pixelCount();
    if (n < 1 || reference.pixelCount() < n)
        return;
    const unsigned int* old = reference.pixels();
    unsigned int* now = picture.pixels();
    int previousRecord = -1;
    int previousStart = 0;
    int previousEnd = 0;
    for (int i = firstDifference(now, old, 0, n); i < n; i = firstDifference(now, old, i, n)) {
        if (within(now[i], old[i], tolerance)) {
            now[i] = old[i];
            ++i;
            continue;
        }
        int end = i + 1;
        while (end < n && end - i < MAX_RUN) {
            const bool settled = within(now[end], old[end], tolerance);
            ++end;
            if (settled)
                break;
        }
        int start = i;
        if (previousRecord >= 0 && start - previousEnd < MERGE_GAP && end - previousStart < MAX_RUN) {
            runs.setCount(previousRecord);
            start = previousStart;
        } else {
            previousRecord = runs.count();
        }
        appendRun(runs, now, start, end);
        previousStart = start;
        previousEnd = end;
        i = end;
    }
}

void FrameDifferences::calcDifferencesStrict(const VideoFrame& reference, const VideoFrame& picture,
                                             Array<int, int>& runs)
{
    runs.clear();
    const int n = picture.pixelCount();
    if (n < 1 || reference.pixelCount() < n)
        return;
    const unsigned int* old = reference.pixels();
    const unsigned int* now = picture.pixels();
    for (int i = 0; i < n;) {
        i = firstDifference(now, old, i, n);
        if (i == n)
            return;
        int end = i + 1;
        while (end < n) {
            const bool same = now[end] == old[end];
            ++end;
            if (same)
                break;
        }
        appendRun(runs, now, i, end);
        i = end;
    }
}

void FrameDifferences::mergeDifferences(VideoFrame& frame, const int* runs, int count)
{
    unsigned int* pixels = frame.pixels();
    forEachRun(runs, count, frame.pixelCount(), [pixels](int start, int length, const int* words) {
        std::copy_n(reinterpret_cast<const unsigned int*>(words), length, pixels + start);
    });
}

void FrameDifferences::lightenDifferences(VideoFrame& frame, const int* runs, int count, unsigned int mask)
{
    unsigned int* pixels = frame.pixels();
    forEachRun(runs, count, frame.pixelCount(), [pixels, mask](int start, int length, const int*) {
        for (unsigned int* p = pixels + start; p != pixels + start + length; ++p)
            *p |= mask;
    });
}

void FrameDifferences::compactDifferences(const int* runs, int count, ByteArray& out)
{
    out.clear();
    forEachRun(runs, count, std::numeric_limits<int>::max(), [&out](int start, int length, const int* words) {
        int done = 0;
        do {
            const int piece = std::min(length - done, MAX_RECORD);
            appendBigEndian(out, static_cast<unsigned int>(start + done), 3);
            appendBigEndian(out, static_cast<unsigned int>(piece), 2);
            for (int k = done; k < done + piece; ++k)
                appendBigEndian(out, static_cast<unsigned int>(words[k]), BYTES_PER_PIXEL);
            done += piece;
        } while (done < length);
    });
}

void FrameDifferences::uncompactDifferences(const unsigned char* data, int length, Array<int, int>& runs)
{
    runs.clear();
    if (data == nullptr)
        return;
    for (long long offset = 0; offset + RECORD_HEADER_BYTES <= length;) {
        const unsigned char* record = data + offset;
        const int start = record[0] << 16 | record[1] << 8 | record[2];
        const int n = record[3] << 8 | record[4];
        if (offset + RECORD_HEADER_BYTES + static_cast<long long>(BYTES_PER_PIXEL) * n > length)
            return;
        runs.append(start);
        runs.append(n);
        const unsigned char* p = record + RECORD_HEADER_BYTES;
        for (int k = 0; k < n; ++k, p += BYTES_PER_PIXEL)
            runs.append(static_cast<int>(pixel::rgb(p[0], p[1], p[2])));
        offset += RECORD_HEADER_BYTES + static_cast<long long>(BYTES_PER_PIXEL) * n;
    }
}
