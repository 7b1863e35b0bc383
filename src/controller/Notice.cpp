#include "controller/Notice.h"

#include "filetransfer/TransferPaths.h"

namespace controller {

namespace {

constexpr QChar kFirstStrongIsolate(0x2068);
constexpr QChar kPopDirectionalIsolate(0x2069);

} // namespace

Notice Notice::own(const QString& text)
{
    return {text, text};
}

Notice Notice::filled(const QString& pattern, const QString& outsideText)
{
    using session::communicator::file::TransferPaths;
    // Marks that reorder text would turn the notice's own words around too: inside an isolate they reorder only
    // the text that holds them.
    const QString shown = TransferPaths::holdsReorderingMarks(outsideText)
                              ? kFirstStrongIsolate + outsideText + kPopDirectionalIsolate
                              : outsideText;
    return {pattern.arg(shown), pattern.arg(TransferPaths::printable(outsideText))};
}

Notice Notice::operator+(const QString& ownText) const
{
    return {shown + ownText, logged + ownText};
}

} // namespace controller
