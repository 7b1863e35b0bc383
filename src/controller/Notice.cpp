#include "controller/Notice.h"

#include "filetransfer/TransferPaths.h"

namespace controller {

Notice Notice::own(const QString& text)
{
    return {text, text};
}

Notice Notice::filled(const QString& pattern, const QString& outsideText)
{
    using session::communicator::file::TransferPaths;
    return {pattern.arg(outsideText), pattern.arg(TransferPaths::printable(outsideText))};
}

Notice Notice::operator+(const QString& ownText) const
{
    return {shown + ownText, logged + ownText};
}

} // namespace controller
