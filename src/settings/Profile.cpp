/*
 * Holds one profile's values and turns them into the web service's record and back. The groups are
 * written as an options document, which goes into the record as text; reading unpacks that text
 * again and offers its children to the groups. The id, name and standard flag travel beside the
 * options, so they are read even when the options are unusable. Sorting reorders the shared
 * pointers and leaves the profiles themselves unchanged.
 */
#include "settings/Profile.h"

#include "base/Convert.h"
#include "base/Log.h"
#include "session/wire/Text.h"
#include "settings/InitialViewingDirection.h"
#include "settings/PictureQuality.h"

#include <QCoreApplication>

#include <utility>

namespace session::settings {

namespace {

constexpr char kRecordName[] = "name";
constexpr char kRecordStandard[] = "standard";
constexpr char kRecordOptions[] = "options";
constexpr char kRecordId[] = "id";
constexpr char kOptionsElement[] = "options";

} // namespace

Profile::Profile(QObject* parent)
    : QObject(parent)
    , m_name(getStandardName())
{
}

// A QObject cannot be copied, so the base starts afresh without a parent, the members take their
// defaults, and the assignment then fills them.
Profile::Profile(const Profile& other)
    : QObject(nullptr)
{
    *this = other;
}

Profile& Profile::operator=(const Profile& other)
{
    if (this == &other)
        return *this;
    // Atomics cannot be copied from one another, so the id and the flag go through their
    // accessors.
    setID(other.getID());
    m_name = other.m_name;
    setIsStandard(other.isStandard());
    m_pictureQuality = other.m_pictureQuality;
    m_initialViewingDirection = other.m_initialViewingDirection;
    m_filtering = other.m_filtering;
    m_selection = other.m_selection;
    m_configuration = other.m_configuration;
    m_presenterFeatures = other.m_presenterFeatures;
    m_viewerFeatures = other.m_viewerFeatures;
    return *this;
}

QString Profile::getStandardName()
{
    return QCoreApplication::translate("QObject", "Standard Profile");
}

XMLItem Profile::optionsAsXmlItem() const
{
    XMLItem options(kOptionsElement);
    options.addSubItem(PictureQuality::asXmlItem(m_pictureQuality));
    options.addSubItem(InitialViewingDirection::asXmlItem(m_initialViewingDirection));
    options.addSubItem(m_filtering.asXmlItem());
    options.addSubItem(m_selection.asXmlItem());
    options.addSubItem(m_configuration.asXmlItem());
    options.addSubItem(m_presenterFeatures.asXmlItem());
    options.addSubItem(m_viewerFeatures.asXmlItem());
    return options;
}

XMLItem Profile::asXmlItem() const
{
    XMLItem record;
    record.addSubItem(XMLItem(kRecordName, tools::Text::encode(m_name).toLatin1().constData()));
    record.addSubItem(XMLItem(kRecordStandard, Convert::bool2str(isStandard()).c_str()));
    // The options become text inside the record, so load() has to parse this value a second time.
    record.addSubItem(XMLItem(kRecordOptions, optionsAsXmlItem().generate(XMLItem::kIndentedForm, true).c_str()));
    return record;
}

void Profile::load(const XMLItem& record)
{
    setID(static_cast<int>(Convert::str2int64(record[kRecordId].m_value)));
    m_name = tools::Text::decode(record[kRecordName].m_value);
    setIsStandard(Convert::str2bool(record[kRecordStandard].m_value));
    logDebug("Profile::load: id:%1, name:%2 isStd:%3", getID(), m_name, isStandard() ? 1 : 0);

    const String& text = record[kRecordOptions].m_value;
    if (text.isEmpty())
        return;
    // A failed parse leaves a partial tree, which must not change any group.
    XMLItem options;
    if (!options.parse(text.c_str())) {
        logWarning("Profile::load: the options of profile %1 do not parse", getID());
        return;
    }
    loadOptions(options);
}

void Profile::loadOptions(const XMLItem& options)
{
    for (int index = 0; index < options.subItemCount(); ++index) {
        // The order of the children does not matter: a "picture_quality" child changes
        // m_pictureQuality and passes the other groups by, and a name that no group knows changes
        // nothing.
        const XMLItem& group = options.subItem(index);
        PictureQuality::load(group, m_pictureQuality);
        InitialViewingDirection::load(group, m_initialViewingDirection);
        m_filtering.load(group);
        m_selection.load(group);
        m_configuration.load(group);
        m_presenterFeatures.load(group);
        m_viewerFeatures.load(group);
    }
}

void Profile::sortProfiles(QList<QSharedPointer<Profile>>& profiles, bool ascending)
{
    // A bubble sort over adjacent pairs, so that the rule about standard profiles holds pair by pair.
    const qsizetype count = profiles.size();
    for (qsizetype pass = 0; pass + 1 < count; ++pass) {
        for (qsizetype j = 0; j + 1 < count - pass; ++j) {
            const Profile& a = *profiles[j];
            const Profile& b = *profiles[j + 1];
            const int order = QString::compare(a.getName(), b.getName(), Qt::CaseInsensitive);
            // Equal names give 0 and are not swapped when ascending, which keeps their order. With
            // the standard profile first, then "beta" and "Alpha", the first pair stays because a
            // is standard, the second gives order > 0 and is swapped, and the result is standard,
            // "Alpha", "beta".
            const bool swap =
                ascending ? order > 0 && !a.isStandard() : order < 0 || (a.isStandard() && !b.isStandard());
            if (swap)
                profiles.swapItemsAt(j, j + 1);
        }
    }
}

} // namespace session::settings
