/*
 * Builds the whole line first, so that the subclass's `write` receives text and line end together.
 */
#include "base/OutputStream.h"

#include "base/RuntimeProperties.h"
#include "base/String.h"

void OutputStream::writeLine(const char* text)
{
    String line(text);
    line += RuntimeProperties::LINE_SEPARATOR;
    write(reinterpret_cast<const unsigned char*>(line.data()), line.length());
}
