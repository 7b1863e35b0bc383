#include "app/AutoJoinInfo.h"

#include "app/AutoJoinInfoMap.h"
#include "base/Log.h"

#include <QByteArray>

namespace application::autojoin {

namespace {

constexpr int kSessionKeyLength = 9;
constexpr int kMaximumSessionKey = 999999999;
constexpr int kHexadecimal = 16;
constexpr int kByteShift = 8;
constexpr QChar kEncodedMark = u'-';
constexpr char kPasswordMask[] = "********";

/// The (up to) two digits at `position`; what is missing or not hexadecimal counts as 0.
unsigned byteAt(const QString& text, qsizetype position)
{
    bool ok = false;
    const unsigned value = text.mid(position, 2).toUInt(&ok, kHexadecimal);
    return ok ? value : 0;
}

/// "true" in any case, or anything that begins with "1".
bool isOn(const QString& value)
{
    return value.startsWith(u"true", Qt::CaseInsensitive) || value.startsWith(u'1');
}

} // namespace

AutoJoinInfo::AutoJoinInfo(QObject* parent)
    : QObject(parent)
{
}

QString AutoJoinInfo::getSysKey(const QString& text)
{
    QString key = text;
    return key.remove(kEncodedMark);
}

bool AutoJoinInfo::isValidSessionKey(const QString& text)
{
    if (text.isEmpty())
        return false;
    const QString key = getSysKey(text);
    if (key.length() != kSessionKeyLength)
        return false;
    bool ok = false;
    const int number = key.toInt(&ok, 10);
    return ok && number >= 0 && number <= kMaximumSessionKey;
}

QString AutoJoinInfo::decodeParam(const QString& text)
{
    if (!text.startsWith(kEncodedMark))
        return text;
    QString result;
    if (text.length() == 1)
        return result;
    qsizetype position = 0;
    unsigned high = 0;
    do {
        if (text.at(position) == kEncodedMark) {
            high = byteAt(text, position + 1);
            position += 3;
        }
        const unsigned low = byteAt(text, position);
        result.append(QChar(char16_t((high << kByteShift) | low)));
        position += 2;
    } while (position < text.length() - 1);
    return result;
}

QString AutoJoinInfo::decodeBase64(const QString& text)
{
    if (text.isEmpty())
        return {};
    return QString::fromLocal8Bit(QByteArray::fromBase64(text.toLocal8Bit()));
}

QString AutoJoinInfo::maskedValue(const QString& name, const QString& value)
{
    return name == u"pw" && !value.isEmpty() ? QString::fromLatin1(kPasswordMask) : value;
}

bool AutoJoinInfo::extractAutoJoinInfoToMap(AutoJoinInfoMap& record, bool verbose) const
{
    record.reset();
    if (m_tags.isEmpty())
        return false;

    const auto detail = [verbose](const char* name, const QString& value) {
        if (verbose)
            logDebug("AutoJoin Elem Name: %1, Value: %2", name, value);
    };
    const auto flag = [&](const char* name, auto setter) {
        const auto found = m_tags.constFind(QString::fromLatin1(name));
        if (found == m_tags.cend())
            return;
        const bool on = isOn(*found);
        (record.*setter)(on);
        detail(name, on ? QStringLiteral("true") : QStringLiteral("false"));
    };
    flag("cr", &AutoJoinInfoMap::setCreateSession);
    flag("uri", &AutoJoinInfoMap::setCreateURI);
    flag("nop", &AutoJoinInfoMap::setNoOperation);

    if (const auto stamp = m_tags.constFind(QStringLiteral("ts")); stamp != m_tags.cend()) {
        bool ok = false;
        const qint64 msecs = stamp->toLongLong(&ok, 10);
        if (ok)
            record.setMsecsSinceEpoch(msecs);
        detail("ts", QString::number(record.msecsSinceEpoch()));
    }

    bool valid = false;
    if (const auto key = m_tags.constFind(QStringLiteral("sid")); key != m_tags.cend()) {
        record.setSessionKey(*key);
        valid = isValidSessionKey(*key);
        detail("sid", *key);
    }
    // The sources have decoded their values once already; the second decoding is what the published forms expect.
    if (const auto name = m_tags.constFind(QStringLiteral("sn")); name != m_tags.cend()) {
        record.setScreenName(decodeParam(*name));
        detail("sn", record.screenName());
    }
    if (const auto password = m_tags.constFind(QStringLiteral("pw")); password != m_tags.cend()) {
        record.setSessionPassword(decodeParam(*password));
        detail("pw", maskedValue(QStringLiteral("pw"), record.sessionPassword()));
    }
    return valid;
}

} // namespace application::autojoin
