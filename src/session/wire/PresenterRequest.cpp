#include "session/wire/PresenterRequest.h"

#include "base/Convert.h"
#include "base/XMLItem.h"
#include "session/wire/Text.h"

#include <utility>

namespace session::communicator::channel {

namespace {

constexpr const char* kSender = "sender";
constexpr const char* kId = "id";
constexpr const char* kName = "name";
constexpr const char* kRemoteControl = "remote_control";

} // namespace

QByteArray PresenterRequest::toBytes() const
{
    XMLItem root;
    XMLItem& sender = root[kSender];
    sender[kId].m_value = Convert::int2str(askerId);
    sender[kName].m_value = String(QByteArrayView(tools::Text::encode(name).toLatin1()));
    root[kRemoteControl].m_value = Convert::bool2str(remoteControl);
    const String text = root.generate(XMLItem::kCompactForm, true);
    // The NUL travels with the text.
    return QByteArray(text.c_str(), static_cast<qsizetype>(text.toStdString().size() + 1));
}

PresenterRequest PresenterRequest::read(QByteArrayView payload)
{
    const qsizetype end = payload.indexOf('\0');
    const QByteArray text = (end < 0 ? payload : payload.first(end)).toByteArray();
    XMLItem root;
    PresenterRequest request;
    if (!root.parse(text.constData()))
        return request;
    const XMLItem& sender = std::as_const(root)[kSender];
    request.askerId = Convert::str2int(sender[kId].m_value);
    request.name = tools::Text::decode(sender[kName].m_value);
    request.remoteControl = Convert::str2bool(std::as_const(root)[kRemoteControl].m_value);
    return request;
}

} // namespace session::communicator::channel
