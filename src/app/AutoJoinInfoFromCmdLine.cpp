#include "app/AutoJoinInfoFromCmdLine.h"

#include "base/Log.h"

#include <functional>

namespace application::autojoin {

namespace {

constexpr qsizetype kFirstParameter = 1;

enum class Takes { Nothing, Value };

struct Option {
    const char* name;
    const char* tag;
    Takes takes;
};

constexpr Option kOptions[] = {
    {"-s", "sid", Takes::Value},     {"-p", "pw", Takes::Value},   {"-n", "sn", Takes::Value},
    {"-t", "ts", Takes::Value},      {"-c", "cr", Takes::Nothing}, {"-u", "uri", Takes::Nothing},
    {"-nop", "nop", Takes::Nothing},
};

using Decoder = std::function<QString(const QString&)>;

/// Looks for "-s" followed by a valid key, where `isKeyOption` recognises the option and `decodeKey` reads the key.
bool findKeyPair(const QStringList& arguments, const std::function<bool(const QString&)>& isKeyOption,
                 const Decoder& decodeKey)
{
    for (qsizetype i = kFirstParameter; i + 1 < arguments.size(); ++i) {
        if (!isKeyOption(arguments.at(i)))
            continue;
        ++i;
        if (AutoJoinInfo::isValidSessionKey(decodeKey(arguments.at(i))))
            return true;
    }
    return false;
}

} // namespace

AutoJoinInfoFromCmdLine::AutoJoinInfoFromCmdLine(const QStringList& arguments, QObject* parent)
    : AutoJoinInfo(parent)
    , m_arguments(arguments)
{
}

bool AutoJoinInfoFromCmdLine::detectEncodedMode() const
{
    if (m_arguments.size() < 2)
        return false;
    // Which reading of the option matched decides how the key after it is read.
    for (qsizetype i = kFirstParameter; i + 1 < m_arguments.size(); ++i) {
        const QString option = decodeParam(m_arguments.at(i));
        const bool hexadecimal = option == u"-s";
        if (!hexadecimal && decodeBase64(option) != u"-s")
            continue;
        ++i;
        QString key = decodeParam(m_arguments.at(i));
        if (!hexadecimal)
            key = decodeBase64(key);
        if (isValidSessionKey(key))
            return true;
    }
    return false;
}

bool AutoJoinInfoFromCmdLine::detectObfuscatedMode()
{
    if (m_arguments.size() < 2)
        return false;
    return findKeyPair(
        m_arguments,
        [](const QString& argument) {
            return decodeBase64(argument) == u"-s" || decodeBase64(decodeParam(argument)) == u"-s";
        },
        [](const QString& argument) { return decodeBase64(decodeParam(argument)); });
}

bool AutoJoinInfoFromCmdLine::check(bool verbose)
{
    logDevel("AutoJoinInfoFromCmdLine::check: CommandLine arg idcount: %1", m_arguments.size());
    if (m_arguments.size() < 2) {
        logWarning("AutoJoinInfoFromCmdLine::check: Too few arguments");
        return false;
    }
    const bool base64 = detectObfuscatedMode();
    const bool hexadecimal = detectEncodedMode();
    if (verbose) {
        // An encoded argument list is logged without its texts; a plain one without the password.
        for (qsizetype i = 0; i < m_arguments.size(); ++i) {
            const bool hidden = base64 || hexadecimal || (i > 0 && m_arguments.at(i - 1) == u"-p");
            logDevel("AutoJoinInfoFromCmdLine::check: CommandLine arg id: %1, value: %2", i,
                     hidden ? QStringLiteral("********") : m_arguments.at(i));
        }
    }

    const auto readValue = [base64](const QString& argument) {
        const QString value = decodeParam(argument);
        return base64 ? decodeBase64(value) : value;
    };
    m_tags.clear();
    for (qsizetype i = kFirstParameter; i < m_arguments.size(); ++i) {
        QString argument = m_arguments.at(i);
        if (hexadecimal)
            argument = decodeParam(argument);
        if (base64)
            argument = decodeBase64(argument);
        for (const Option& option : kOptions) {
            if (argument != QLatin1StringView(option.name))
                continue;
            const QString tag = QString::fromLatin1(option.tag);
            if (option.takes == Takes::Nothing) {
                m_tags.insert(tag, QStringLiteral("true"));
            } else if (i + 1 < m_arguments.size()) {
                QString value = readValue(m_arguments.at(++i));
                if (tag == u"sn")
                    value.replace(u'_', u' ');
                if (tag != u"sid" || isValidSessionKey(value))
                    m_tags.insert(tag, value);
            }
            break;
        }
    }

    if (isValidSessionKey(m_tags.value(QStringLiteral("sid")))) {
        logDevel("AutoJoinInfoFromCmdLine::check: Session key Detected");
        return true;
    }
    logWarning("AutoJoinInfoFromCmdLine::check: Session key NOT Detected");
    m_tags.clear();
    return false;
}

} // namespace application::autojoin
