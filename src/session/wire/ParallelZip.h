#pragma once

#include "base/Array.h"

/// Compresses one buffer into one zlib stream, on several threads at once when it is large.
///
/// The compression is libdeflate's at the caller's level, which makes zlib streams of zlib's own format and levels
/// in a third to a half of zlib's time. A large input is cut into pieces that are deflated side by side; each piece
/// but the last then has its final block's flag cleared and ends with an empty stored block, which brings it to a byte
/// boundary, and the pieces are joined behind one zlib header and followed by the Adler-32 of the whole input. The
/// result is a single ordinary zlib stream that any inflate reads in one go. A piece's matches do not reach into
/// the piece before it, which costs well under a percent of the compressed length at the lengths chosen here.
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

    /// Replaces `out` with the zlib stream of the data at a zlib level (-1 for the default, 0 to 9), with the results
    /// of `Zip::zipBuffer`: a length below 1 answers false and leaves `out` as it was, a failure empties it.
    static bool zipBuffer(const unsigned char* data, int length, ByteArray& out, int level);
    /// As above, in pieces of `pieceLength` bytes (the last one takes the rest), whatever the input's length.
    static bool zipBuffer(const unsigned char* data, int length, ByteArray& out, int level, int pieceLength);
    /// The length of piece that `zipBuffer` chooses for an input; `length` or more means one pass.
    static int pieceLength(int length);
};
