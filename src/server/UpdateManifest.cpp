/*
 * Turns the lines of an ini file into the XML document that the manifest keeps. One pass over
 * kElements both builds the document in a fixed order, whatever the order in the file, and
 * collects the names that unknownKeys then tests the file against. A failure returns nothing, so
 * no caller gets half a manifest.
 */
#include "server/UpdateManifest.h"

#include "base/XMLItem.h"
#include "server/IniFile.h"

#include <QDir>
#include <QFile>

#include <array>

namespace {

struct Element {
    const char* name;
    bool required;
};

/// In the order in which the manifest lists them.
constexpr std::array kElements{
    Element{"mandatory", false},
    Element{"version", true},
    Element{"url", true},
    Element{"web", false},
    Element{"md5", false},
    Element{"local_file", false},
    Element{"viewer_url", true},
    Element{"viewer_local_file", false},
    Element{"viewer_version", false},
    Element{"viewer_md5", false},
};

constexpr char kRoot[] = "auto_update";

} // namespace

std::optional<UpdateManifest> UpdateManifest::load(const QString& dataFolder, QString* error)
{
    UpdateManifest manifest;
    const QString path = QDir(dataFolder).filePath(QString::fromLatin1(kFileName));
    // A missing file is no failure: the caller gets a manifest with an empty document, not
    // nullopt.
    if (!QFile::exists(path))
        return manifest;
    IniFile file;
    if (!file.load(path, error))
        return std::nullopt;

    QStringList known;
    XMLItem root(kRoot);
    for (const Element& element : kElements) {
        const QString name = QString::fromLatin1(element.name);
        known.append(name);
        if (!file.contains(name)) {
            if (element.required) {
                *error = QStringLiteral("%1 names no %2").arg(path, name);
                return std::nullopt;
            }
            continue;
        }
        const QString value = file.value(name);
        // An optional element may be left out but not left empty: without an md5 line the loop
        // goes on, with an empty one the load fails.
        if (value.isEmpty()) {
            *error = QStringLiteral("%1 gives %2 an empty value").arg(path, name);
            return std::nullopt;
        }
        root.addSubItem(XMLItem(element.name, value.toUtf8().constData()));
    }
    if (const QStringList unknown = file.unknownKeys(known); !unknown.isEmpty()) {
        *error = QStringLiteral("%1 names what a manifest cannot hold: %2").arg(path, unknown.join(u", "));
        return std::nullopt;
    }
    manifest.m_document = root.generate(XMLItem::kIndentedForm, true).toByteArray();
    return manifest;
}
