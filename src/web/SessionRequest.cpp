#include "web/SessionRequest.h"

#include "base/String.h"
#include "base/XMLItem.h"

namespace {

ByteArray requestBytes(const XMLItem& xml)
{
    const String text = xml.generate(XMLItem::kIndentedForm, true);
    return {reinterpret_cast<const unsigned char*>(text.data()), text.length()};
}

} // namespace

SessionRequest::SessionRequest(int code, const XMLItem& xml, quint64 tag, bool showWaitingDialog, QObject* parent)
    : QObject(parent)
    , m_requestCode(code)
    , m_callerTag(tag)
    , m_showWaitingDialog(showWaitingDialog)
    , m_requestData(requestBytes(xml))
{
}

SessionRequest::SessionRequest(int code, const QString& address, quint64 tag, bool showWaitingDialog, QObject* parent)
    : QObject(parent)
    , m_address(address)
    , m_requestCode(code)
    , m_callerTag(tag)
    , m_showWaitingDialog(showWaitingDialog)
{
}

SessionRequest::SessionRequest(int code, const QString& address, const XMLItem& xml, quint64 tag,
                               bool showWaitingDialog, QObject* parent)
    : QObject(parent)
    , m_address(address)
    , m_requestCode(code)
    , m_callerTag(tag)
    , m_showWaitingDialog(showWaitingDialog)
    , m_requestData(requestBytes(xml))
{
}

SessionRequest::SessionRequest(const SessionRequest& other)
    : QObject(nullptr)
    , m_address(other.m_address)
    , m_requestCode(other.m_requestCode)
    , m_callerTag(other.m_callerTag)
    , m_showWaitingDialog(other.m_showWaitingDialog)
    , m_requestData(other.m_requestData)
    , m_answerData(other.m_answerData)
{
}

SessionRequest::~SessionRequest() = default;
