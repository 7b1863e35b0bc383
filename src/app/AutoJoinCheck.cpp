#include "app/AutoJoinCheck.h"

#include "app/AutoJoinInfoFromCmdLine.h"
#include "app/AutoJoinInfoFromFileName.h"
#include "app/AutoJoinInfoFromURI.h"
#include "app/AutoJoinInfoFromXMLFile.h"
#include "app/IAutoJoinController.h"
#include "base/Log.h"

namespace application::autojoin {

namespace {

constexpr bool kVerbose = false;

/// Checks `source` and moves its tags into `record`; true when both succeed.
bool read(AutoJoinInfo& source, AutoJoinInfoMap& record)
{
    return source.check(kVerbose) && source.extractAutoJoinInfoToMap(record, kVerbose);
}

} // namespace

AutoJoinCheck::AutoJoinCheck(QObject* parent)
    : AutoJoinCheck(AutoJoinInfoFromXMLFile::defaultFolder(), parent)
{
}

AutoJoinCheck::AutoJoinCheck(const QString& parameterFolder, QObject* parent)
    : QObject(parent)
    , m_parameterFolder(parameterFolder)
{
}

bool AutoJoinCheck::found()
{
    if (!AutoJoinInfo::isValidSessionKey(m_result.sessionKey()))
        return false;
    emit autoJoinDetected(m_result.request());
    return true;
}

bool AutoJoinCheck::checkForAutoJoin(const QStringList& arguments, const QString& applicationFilePath,
                                     const QString& scheme)
{
    m_result.reset();
    if (AutoJoinInfoFromXMLFile file(m_parameterFolder); file.check(kVerbose))
        file.extractAutoJoinInfoToMap(m_result, kVerbose);
    if (found())
        return true;

    // A link and the options are typed by people, who write blanks in names as "_".
    m_result.reset();
    if (AutoJoinInfoFromURI link(arguments, scheme); read(link, m_result))
        m_result.screenNameConvertCharUnderLinetoSpace();
    if (found())
        return true;

    m_result.reset();
    if (AutoJoinInfoFromCmdLine options(arguments); read(options, m_result))
        m_result.screenNameConvertCharUnderLinetoSpace();
    if (found())
        return true;

    m_result.reset();
    AutoJoinInfoFromFileName name(applicationFilePath);
    return read(name, m_result) && found();
}

bool AutoJoinCheck::checkURL(const QString& link, const QString& applicationFilePath, const QString& scheme)
{
    m_result.reset();
    AutoJoinInfoFromURI source({applicationFilePath, link}, scheme);
    if (source.check(kVerbose))
        source.extractAutoJoinInfoToMap(m_result, kVerbose);
    return found();
}

bool AutoJoinCheck::deliverLink(const QString& link, const QString& applicationFilePath, const QString& scheme,
                                IAutoJoinController& controller)
{
    logDebug("AutoJoinCheck::deliverLink: %1", AutoJoinInfoFromURI::maskedLink(link));
    if (!controller.isIdle()) {
        logDebug("AutoJoinCheck::deliverLink: a session is running; the link is ignored");
        return false;
    }
    if (!checkURL(link, applicationFilePath, scheme))
        return false;
    controller.joinFromAutoJoin(m_result.request());
    return true;
}

} // namespace application::autojoin
