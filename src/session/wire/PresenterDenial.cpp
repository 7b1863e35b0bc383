#include "session/wire/PresenterDenial.h"

#include "base/Convert.h"
#include "base/XMLItem.h"

#include <utility>

namespace session::communicator::channel {

namespace {

constexpr const char* kReason = "reason";
constexpr const char* kCode = "code";
constexpr const char* kDescription = "descr";

} // namespace

QByteArray PresenterDenial::toBytes() const
{
    XMLItem root;
    XMLItem& reason = root[kReason];
    reason[kCode].m_value = Convert::int2str(code);
    reason[kDescription].m_value = String(QByteArrayView(description));
    const String text = root.generate(XMLItem::kCompactForm, true);
    // The NUL travels with the text.
    return QByteArray(text.c_str(), static_cast<qsizetype>(text.toStdString().size() + 1));
}

PresenterDenial PresenterDenial::read(QByteArrayView payload)
{
    const qsizetype end = payload.indexOf('\0');
    const QByteArray text = (end < 0 ? payload : payload.first(end)).toByteArray();
    XMLItem root;
    PresenterDenial denial;
    if (!root.parse(text.constData()))
        return denial;
    const XMLItem& reason = std::as_const(root)[kReason];
    denial.code = Convert::str2int(reason[kCode].m_value);
    const std::string& description = reason[kDescription].m_value.toStdString();
    denial.description = QByteArray(description.data(), static_cast<qsizetype>(description.size()));
    return denial;
}

} // namespace session::communicator::channel
