#include "base/OutputStream.h"

#include "base/String.h"

namespace {

/// The line end of every text the program writes.
constexpr const char* kLineSeparator = "\n";

} // namespace

void OutputStream::writeLine(const char* text)
{
    String line(text);
    line += kLineSeparator;
    write(reinterpret_cast<const unsigned char*>(line.data()), line.length());
}
