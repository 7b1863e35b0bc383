#include "app/AutoJoinInfoFromFileName.h"

#include "base/Log.h"

#include <QFileInfo>

namespace application::autojoin {

namespace {

enum Field : qsizetype { Product, Key, ScreenName, Password, Create, Uri, NoOperation, Stamp, FieldCount };

struct FieldTag {
    Field field;
    const char* tag;
    /// For a flag: the text that switches it on, in any case; null for a value.
    const char* onText;
};

constexpr FieldTag kFields[] = {
    {ScreenName, "sn", nullptr}, {Password, "pw", nullptr},   {Create, "cr", "c"},
    {Uri, "uri", "uri"},         {NoOperation, "nop", "nop"}, {Stamp, "ts", nullptr},
};

} // namespace

AutoJoinInfoFromFileName::AutoJoinInfoFromFileName(const QString& applicationFilePath, QObject* parent)
    : AutoJoinInfo(parent)
    , m_applicationFilePath(applicationFilePath)
{
}

bool AutoJoinInfoFromFileName::detectObfuscatedMode()
{
    const QString key = decodeParam(m_fields.value(Key));
    return !key.isEmpty() && isValidSessionKey(decodeBase64(key));
}

bool AutoJoinInfoFromFileName::check(bool verbose)
{
    if (m_applicationFilePath.isEmpty())
        return false;
    m_fields = QFileInfo(m_applicationFilePath).baseName().split(u'_');
    logDevel("AutoJoinInfoFromFileName::check: File name arg idcount: %1", m_fields.size());
    if (verbose) {
        for (qsizetype i = 0; i < m_fields.size(); ++i)
            logDevel("AutoJoinInfoFromFileName::check: CommandLine arg id: %1, value: %2", i,
                     i == Password ? QStringLiteral("********") : m_fields.at(i));
    }
    m_tags.clear();
    if (m_fields.size() < 2) {
        logWarning("AutoJoinInfoFromFileName::check: Session key NOT Detected");
        return false;
    }

    const bool base64 = detectObfuscatedMode();
    const auto read = [&](Field field) {
        const QString value = decodeParam(m_fields.at(field));
        return base64 && !value.isEmpty() ? decodeBase64(value) : value;
    };
    const QString key = read(Key);
    if (!isValidSessionKey(key))
        return false;
    m_tags.insert(QStringLiteral("sid"), key);
    for (const FieldTag& entry : kFields) {
        if (entry.field >= m_fields.size())
            break;
        const QString value = read(entry.field);
        if (value.isEmpty())
            continue;
        const bool isFlag = entry.onText != nullptr;
        const bool on = isFlag && value.compare(QLatin1StringView(entry.onText), Qt::CaseInsensitive) == 0;
        m_tags.insert(QString::fromLatin1(entry.tag),
                      isFlag ? (on ? QStringLiteral("true") : QStringLiteral("false")) : value);
    }
    logDebug("AutoJoinInfoFromFileName::check: Session key Detected");
    return true;
}

} // namespace application::autojoin
