#include "app/AutoJoinInfoFromXMLFile.h"

#include "base/Log.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>

#include <exception>

namespace application::autojoin {

namespace {

constexpr QStringView kBundleExecutableFolder = u"MacOS";
constexpr QStringView kBundleResourcesFolder = u"Resources";
constexpr QStringView kBaseName = u"parameters";
constexpr QStringView kRoot = u"parameters";
constexpr QStringView kVersionAttribute = u"ver";
constexpr QStringView kVersion = u"1.0";
constexpr QStringView kSession = u"session";
constexpr QStringView kRequiredAttribute = u"cr";
constexpr QStringView kAttributes[] = {u"cr", u"uri", u"nop", u"ts"};

} // namespace

AutoJoinInfoFromXMLFile::AutoJoinInfoFromXMLFile(const QString& folder, QObject* parent)
    : AutoJoinInfo(parent)
    , m_folder(folder)
{
}

QFileInfo AutoJoinInfoFromXMLFile::checkAutoJoinInfoFromXML(const QString& folder)
{
    logDebug("AutoJoinInfoFromXMLFile::checkAutoJoinInfoFromXML: Application Dir Path: %1", folder);
    QDir place(folder);
    // In an application bundle the executable sits in "MacOS", the file beside it in "Resources".
    if (place.dirName() == kBundleExecutableFolder && place.cdUp() && place.cd(kBundleResourcesFolder.toString()))
        logDebug("AutoJoinInfoFromXMLFile::checkAutoJoinInfoFromXML: Changed to the Resources folder.");
    const QFileInfoList files = place.entryInfoList({QStringLiteral("*.xml")}, QDir::Files, QDir::Unsorted);
    for (const QFileInfo& file : files) {
        if (file.completeBaseName() == kBaseName)
            return file;
    }
    return {};
}

bool AutoJoinInfoFromXMLFile::check(bool verbose)
{
    const QFileInfo file = checkAutoJoinInfoFromXML(m_folder);
    return file.exists() && checkXML(file, verbose);
}

bool AutoJoinInfoFromXMLFile::checkXML(const QFileInfo& file, bool verbose)
{
    logDebug("AutoJoinInfoFromXMLFile::checkXML: Detected AutoJoin XML file: %1", file.completeBaseName());
    QFile input(file.absoluteFilePath());
    if (!file.isReadable() || !input.open(QIODevice::ReadOnly))
        return false;
    QDomDocument document;
    QString error;
    if (!document.setContent(&input, &error)) {
        logDebug("AutoJoinInfoFromXMLFile::checkXML: Unable to load Xml file content, error message: %1", error);
        return false;
    }
    const QDomElement root = document.documentElement();
    logDebug("AutoJoin Root Node: %1", root.tagName());
    if (root.tagName() != kRoot || root.attribute(kVersionAttribute.toString()) != kVersion)
        return false;

    bool considered = false;
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        m_tags.clear();
        const QDomElement session = node.toElement();
        if (session.isNull() || session.tagName() != kSession || !session.hasAttribute(kRequiredAttribute.toString()))
            continue;
        considered = true;
        for (const QStringView attribute : kAttributes) {
            if (session.hasAttribute(attribute.toString()))
                m_tags.insert(attribute.toString(), session.attribute(attribute.toString()));
        }
        for (QDomElement child = session.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            m_tags.insert(child.tagName(), child.text());
            if (verbose)
                logDebug("AutoJoin Elem Name: %1, Value: %2", child.tagName(),
                         maskedValue(child.tagName(), child.text()));
        }
        if (!m_tags.value(QStringLiteral("sid")).isEmpty())
            break;
    }
    return considered;
}

void AutoJoinInfoFromXMLFile::deleteAutoJoinInfoXML(const QString& folder)
{
    try {
        const QFileInfo file = checkAutoJoinInfoFromXML(folder);
        if (!file.exists())
            return;
        if (QFile::remove(file.absoluteFilePath()))
            logDebug("AutoJoinInfoFromXMLFile::deleteAutoJoinInfoXML: AutoJoin file info removed: %1", file.fileName());
        else
            logCritical("AutoJoinInfoFromXMLFile::deleteAutoJoinInfoXML: AutoJoin file info remove failed: %1",
                        file.fileName());
    } catch (const std::exception& error) {
        logCritical("AutoJoinInfoFromXMLFile::deleteAutoJoinInfoXML: Critical error removing AutoJoin file info: %1",
                    QString::fromLocal8Bit(error.what()));
    }
}

} // namespace application::autojoin
