#pragma once

#include <QMap>
#include <QObject>
#include <QString>

namespace application::autojoin {

class AutoJoinInfoMap;

/// One place that can carry auto-join parameters. A source fills its tag map while it checks its input and empties
/// it when it finds no valid session key. Lives for one check, on the caller's thread.
class AutoJoinInfo : public QObject {
    Q_OBJECT

public:
    using TagMap = QMap<QString, QString>;

    explicit AutoJoinInfo(QObject* parent = nullptr);

    /// Reads the source; true only when it holds a valid session key. `verbose` adds detail lines.
    virtual bool check(bool verbose) = 0;
    /// True when the source's values are written in the Base64 form.
    virtual bool detectObfuscatedMode() = 0;

    /// Nine digits once every "-" is removed, in the range of a non-negative int.
    static bool isValidSessionKey(const QString& text);
    static QString getSysKey(const QString& text);
    /// Reads the hexadecimal form, which begins with "-"; any other text comes back unchanged.
    static QString decodeParam(const QString& text);
    static QString decodeBase64(const QString& text);

    /// Resets `record` and moves the tags into it; true when the tags held a valid "sid".
    bool extractAutoJoinInfoToMap(AutoJoinInfoMap& record, bool verbose) const;

    const TagMap& tags() const { return m_tags; }

    /// The text for a log line: `value` itself, or a mask when `name` is the password's tag.
    static QString maskedValue(const QString& name, const QString& value);

protected:
    TagMap m_tags;
};

} // namespace application::autojoin
