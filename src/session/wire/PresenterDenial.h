#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace session::communicator::channel {

/// The payload of RESP_BECOME_PRESENTER_DENIED: why the asked participant refused. Compact XML, its terminating NUL
/// included: `<xml><reason code="2" descr="Deny"/></xml>`. The description is plain 8-bit text, not hex text.
struct PresenterDenial {
    /// The asked participant presents already.
    static constexpr int kAlreadyPresenter = 1;
    /// The asked participant said no.
    static constexpr int kDenied = 2;
    static constexpr const char* kAlreadyPresenterText = "Already presenter";
    static constexpr const char* kDeniedText = "Deny";

    int code = 0;
    QByteArray description;

    QByteArray toBytes() const;
    /// Reads the text up to its first NUL or the end of the payload; a missing reason reads as code 0, no text.
    static PresenterDenial read(QByteArrayView payload);
};

} // namespace session::communicator::channel
