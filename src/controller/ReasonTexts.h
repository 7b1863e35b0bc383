#pragma once

#include <QString>

namespace controller {

/// The translated product name.
QString applicationName();
/// The product name with every blank replaced by "_", as the log's header line names the brand.
QString getBrandTitle();

/// Why a create, join or reconnection was refused, as the user reads it: the text of a known refusal code, else the
/// server's own text.
QString reasonText(int code, const QString& serverText);

/// What the session directory's error code means to the user; empty for the codes that are no error (-1, success;
/// 4, the session waits for its presenter, which the lounge shows).
QString directoryErrorText(int code);

/// A notice's first line and its reason, on one line when both fit the notice's width, else the reason alone.
QString joinNoticeAndReason(const QString& notice, const QString& reason);

} // namespace controller
