/*
 * Turns an already parsed manifest element into the values of an offered update.
 * `processInformation` checks the root, clears the fields, lets `parseUpdateElement` fill one
 * field per child, demands the required ones and fills the gaps. Only then does it copy the lot
 * into `m_information`, announce the viewer address and hand the versions on for comparison. The
 * members are thus a staging area: a refused manifest may leave them partly filled, while these
 * methods leave the information accepted before as it was.
 */
#include "app/UpdateCheckClient.h"

#include "base/Log.h"

#include <QDomElement>

namespace application::update {

namespace {

constexpr QLatin1StringView kRootName{"auto_update"};
constexpr QLatin1StringView kVersionAttribute{"version"};
constexpr QLatin1StringView kSupportedVersion{"1.0"};
constexpr QLatin1StringView kMandatory{"mandatory"};

/// The last "/"-separated piece of an address; empty for one that ends with "/".
QString lastPiece(const QString& url)
{
    return url.section(QLatin1Char('/'), -1);
}

bool isTrue(const QString& text)
{
    // Exact, case-sensitive matches: "Yes" or "on" counts as false rather than as an error.
    return text == QLatin1StringView("yes") || text == QLatin1StringView("true") || text == QLatin1StringView("1");
}

} // namespace

UpdateCheckClient::UpdateCheckClient(QObject* parent)
    : CheckUpdate(parent)
{
}

void UpdateCheckClient::clear()
{
    m_mandatory = false;
    for (QString* text : {&m_version, &m_url, &m_web, &m_md5, &m_localFile, &m_viewerUrl, &m_viewerLocalFile,
                          &m_viewerVersion, &m_viewerMd5})
        text->clear();
}

QString* UpdateCheckClient::textOf(const QString& name)
{
    // Maps element names to pointers to members, so a new text element needs its row here as well
    // as its field in `clear` and `storeInformation`. "mandatory" has no row because its field is
    // a bool.
    static constexpr struct {
        const char* name;
        QString UpdateCheckClient::*member;
    } kElements[] = {
        {"version", &UpdateCheckClient::m_version},
        {"url", &UpdateCheckClient::m_url},
        {"web", &UpdateCheckClient::m_web},
        {"md5", &UpdateCheckClient::m_md5},
        {"local_file", &UpdateCheckClient::m_localFile},
        {"viewer_url", &UpdateCheckClient::m_viewerUrl},
        {"viewer_local_file", &UpdateCheckClient::m_viewerLocalFile},
        {"viewer_version", &UpdateCheckClient::m_viewerVersion},
        {"viewer_md5", &UpdateCheckClient::m_viewerMd5},
    };
    for (const auto& element : kElements)
        if (name == QLatin1StringView(element.name))
            return &(this->*element.member);
    return nullptr;
}

bool UpdateCheckClient::parseUpdateElement(const QDomElement& element)
{
    if (element.isNull()) {
        logError("UpdateCheckClient::parseUpdateElement: NUll element received!");
        return false;
    }
    const QString name = element.tagName();
    if (name.isEmpty()) {
        logError("UpdateCheckClient::parseUpdateElement: Empty tagName element received!");
        return false;
    }
    // Null has two meanings here: "mandatory" is known but goes to the bool, whereas any other
    // name without a field is refused.
    QString* text = name == kMandatory ? nullptr : textOf(name);
    if (name != kMandatory && !text) {
        logError("UpdateCheckClient::parseUpdateElement: Unknown tagName element received:%1", name);
        return false;
    }
    const QString value = element.text();
    if (value.isEmpty()) {
        logError("UpdateCheckClient::parseUpdateElement: Empty %1 element received!", name);
        return false;
    }
    if (text)
        *text = value;
    else
        m_mandatory = isTrue(value);
    return true;
}

bool UpdateCheckClient::processInformation(const QString& currentVersion, const QDomElement& root)
{
    if (root.isNull()) {
        logError("UpdateCheckClient::processInformation: The file is not a client auto-update file! Null xml root");
        return false;
    }
    if (root.tagName() != kRootName) {
        logError("UpdateCheckClient::processInformation: The file is not a client auto-update file! xml root: %1",
                 root.tagName());
        return false;
    }
    // A root without the attribute is accepted; one that has it must say exactly "1.0".
    if (root.hasAttribute(kVersionAttribute) && root.attribute(kVersionAttribute) != kSupportedVersion) {
        logError("UpdateCheckClient::processInformation: The file is not a client auto-update version 1.0 file.");
        return false;
    }
    if (!root.hasChildNodes()) {
        logError("UpdateCheckClient::processInformation: The root node has no child nodes!");
        return false;
    }
    // Without this, an optional element missing from the new manifest would keep the value of the
    // previous one.
    clear();
    for (QDomElement element = root.firstChildElement(); !element.isNull(); element = element.nextSiblingElement())
        if (!parseUpdateElement(element))
            return false;
    // A manifest of "version", "url" and "viewer_url" alone is enough; the other elements are
    // optional.
    if (m_version.isEmpty() || m_url.isEmpty() || m_viewerUrl.isEmpty()) {
        logError("UpdateCheckClient::processInformation: Not all andatory parameters are present!");
        return false;
    }
    applyDefaults();
    // Stored before the signal and the comparison, so that whatever they set off finds the new
    // values.
    storeInformation();
    emit viewerUrlAvailable(m_viewerUrl);
    verifyInformation(currentVersion, m_viewerVersion);
    // True means that the manifest was accepted, not that a newer version exists.
    return true;
}

// Runs after the check of the required fields, so the sources copied here are not empty. With
// version "2.1" and url "files/setup.bin" and nothing else given, the viewer version becomes "2.1"
// and the local file "setup.bin".
void UpdateCheckClient::applyDefaults()
{
    if (m_viewerVersion.isEmpty())
        m_viewerVersion = m_version;
    if (m_localFile.isEmpty())
        m_localFile = lastPiece(m_url);
    if (m_viewerLocalFile.isEmpty())
        m_viewerLocalFile = lastPiece(m_viewerUrl);
}

void UpdateCheckClient::storeInformation()
{
    m_information.setMandatory(m_mandatory);
    m_information.setVersion(m_version);
    m_information.setUrlDownload(m_url);
    m_information.setUrlWeb(m_web);
    m_information.setFileMd5(m_md5);
    m_information.setLocalFile(m_localFile);
    m_information.setViewerVersion(m_viewerVersion);
    m_information.setViewerUrlDownload(m_viewerUrl);
    m_information.setViewerLocalFile(m_viewerLocalFile);
    m_information.setViewerFileMd5(m_viewerMd5);
}

} // namespace application::update
