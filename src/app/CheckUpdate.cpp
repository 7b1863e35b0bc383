/*
 * Parses a manifest into an element tree, leaves its format to the subclass and compares versions
 * number by number. checkInformation guards the input, empties m_information and passes the root
 * to the virtual processInformation, whose verdict it returns. verifyInformation is the judging
 * step and reports its result through signals as well as its return value.
 */
#include "app/CheckUpdate.h"

#include "base/Log.h"

#include <QDomDocument>
#include <QStringList>

namespace application::update {

namespace {

/// Numbers compared from the left of each version.
constexpr int kComparedPieces = 3;

} // namespace

CheckUpdate::CheckUpdate(QObject* parent)
    : QObject(parent)
{
}

bool CheckUpdate::checkInformation(const QString& currentVersion, const QByteArray& xml)
{
    // A null or empty buffer returns before m_information is cleared, so the values read earlier
    // stay.
    if (xml.isNull()) {
        logError("CheckUpdate::checkInformation: NUll xml input buffer received");
        return false;
    }
    if (xml.isEmpty()) {
        logError("CheckUpdate::checkInformation: Empty xml input buffer received");
        return false;
    }
    try {
        // Cleared before parsing, so a malformed manifest leaves no values of the previous one
        // behind.
        m_information.clearInformation();
        QDomDocument document(QStringLiteral("auto-update"));
        QString message;
        int line = 0;
        int column = 0;
        if (!document.setContent(xml, &message, &line, &column)) {
            logError("CheckUpdate::checkInformation: Error parsing input xml buffer at line: %1, column: %2, %3", line,
                     column, message);
            return false;
        }
        return processInformation(currentVersion, document.documentElement());
    } catch (...) {
        // This also catches what the subclass's processInformation throws.
        logCritical("Crash in CheckUpdate::checkInformation");
        return false;
    }
}

bool CheckUpdate::isLaterVersion(const QString& current, const QString& offered)
{
    const QStringList ours = current.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    const QStringList theirs = offered.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    // The shorter version sets the number of pairs: "5.10" against "5.10.1" compares two equal
    // pairs and gives false.
    const qsizetype pairs = std::min<qsizetype>({ours.size(), theirs.size(), kComparedPieces});
    for (qsizetype i = 0; i < pairs; ++i) {
        // toInt reads the C locale's digits and gives 0 for anything else.
        const int mine = ours[i].toInt();
        const int offeredPiece = theirs[i].toInt();
        // The first difference decides, and as numbers, not text: for "5.9.3" against an offered
        // "5.10.0" the second pair is 9 and 10, so the offer is later.
        if (mine != offeredPiece)
            return offeredPiece > mine;
    }
    return false;
}

bool CheckUpdate::verifyInformation(const QString& currentVersion, const QString& offeredVersion)
{
    // Sent first, so directly connected receivers know the version before they hear the verdict.
    emit versionAvailable(offeredVersion);
    const bool later = isLaterVersion(currentVersion, offeredVersion);
    if (later)
        emit updateAvailable();
    else
        emit updateNotAvailable();
    return later;
}

} // namespace application::update
