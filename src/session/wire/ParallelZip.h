#pragma once

#include "base/Array.h"

/// Compresses one buffer into one zlib stream on several threads at once.
///
/// The input is cut into pieces that zlib deflates side by side at the caller's level, each starting from the 32 KiB
/// before it as its dictionary, so that matches reach back across the cut as they would in one pass. Every piece but
/// the last ends with a sync flush, which closes its last block on a byte boundary; the pieces are then joined behind
/// one zlib header and followed by the Adler-32 of the whole input. The result is a single ordinary zlib stream that
/// any inflate reads in one go, a few bytes longer than one pass would make it. An input too short to be worth
/// sharing out is compressed in one pass, exactly as `Zip::zipBuffer` does.
///
/// Any thread may call it, several at a time; the pieces run on a small set of threads that the first large input
/// starts, and on the calling thread.
class ParallelZip {
public:
    ParallelZip() = delete;

    /// The shortest piece worth a thread of its own.
    static constexpr int kMinPieceLength = 64 * 1024;
    /// The most pieces one input is cut into, and so the most threads it keeps busy.
    static constexpr int kMaxPieces = 4;

    /// Replaces `out` with the zlib stream of the data, as `Zip::zipBuffer` does: a length below 1 answers false and
    /// leaves `out` as it was, a failure empties it.
    static bool zipBuffer(const unsigned char* data, int length, ByteArray& out, int level);
    /// As above, in pieces of `pieceLength` bytes (the last one takes the rest), whatever the input's length.
    static bool zipBuffer(const unsigned char* data, int length, ByteArray& out, int level, int pieceLength);
    /// The length of piece that `zipBuffer` chooses for an input; `length` or more means one pass.
    static int pieceLength(int length);
};
