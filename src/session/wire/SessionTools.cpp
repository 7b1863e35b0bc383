#include "session/wire/SessionTools.h"

#include "session/wire/Text.h"

#include <algorithm>

namespace tools {

namespace {

constexpr int kKeyDigits = 9;
constexpr int kFirstDash = 3;
constexpr int kSecondDash = 6;
const QLatin1Char kDash('-');

} // namespace

QString SessionTools::getGUIKey(const QString& key)
{
    QString digits = getSysKey(key);
    if (digits.size() < kSecondDash)
        digits = digits.leftJustified(kSecondDash, QLatin1Char(' '));
    digits.insert(kSecondDash, kDash);
    digits.insert(kFirstDash, kDash);
    return digits;
}

QString SessionTools::getSysKey(const QString& key)
{
    QString digits = key;
    digits.remove(kDash);
    return digits;
}

bool SessionTools::isValidSessionKey(QString key)
{
    if (key.isEmpty())
        return false;
    key.remove(kDash);
    if (key.size() != kKeyDigits)
        return false;
    return std::all_of(key.cbegin(), key.cend(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

QString SessionTools::getMsgCmdControl(const QSharedPointer<session::communicator::channel::PData>& message)
{
    if (message.isNull() || message->isEmpty())
        return {};
    auto in = message->reader();
    const unsigned char id = in.readUint8();
    const unsigned char module = in.atEnd() ? 0 : in.readUint8();
    return Text::sessionMessageControlStringification(id, module);
}

QString SessionTools::getMsgCmdScreen(const QSharedPointer<session::communicator::channel::PData>& message)
{
    if (message.isNull() || message->isEmpty())
        return {};
    return Text::sessionMessageScreenStringification(message->reader().readUint8());
}

} // namespace tools
