#include "settings/SessionSettings.h"

#include "settings/PictureQuality.h"
#include "settings/Profile.h"

namespace session::settings {

SessionSettings::SessionSettings(QObject* parent)
    : QObject(parent)
{
}

void SessionSettings::setProfile(const Profile& profile)
{
    m_presenterFeatures = *profile.getPresenterFeatures();
    m_viewerFeatures = *profile.getViewerFeatures();
    m_configuration = *profile.getProfileConfigurationPreferences();
    m_selection = *profile.getApplicationSelectionPreferences();
    m_filtering = *profile.getApplicationFilteringPreferences();
    setPictureQualityValue(profile.getPictureQuality());
}

void SessionSettings::prepareNewSession(const QString& videoServiceData, const QString& audioServiceData)
{
    m_userFeatures.offerServices(videoServiceData, audioServiceData);
    m_presenterFeatures.setAnnotationToolAllowed(true);
    m_viewerFeatures.setRemoteKeysIsAllowed(true);
}

void SessionSettings::reset()
{
    m_presenterFeatures = features::PresenterFeatures();
    m_viewerFeatures = features::ViewerFeatures();
    m_configuration = preferences::ProfileConfigurationPreferences();
    m_selection = preferences::ApplicationSelectionPreferences();
    m_filtering = preferences::ApplicationFilteringPreferences();
    setPictureQualityValue(kInitialPictureQuality);
    m_userFeatures.reset();
    setSettingsReceived(false);
}

XMLItem SessionSettings::asXmlItem() const
{
    XMLItem document(kElementName);
    document.addSubItem(m_presenterFeatures.asXmlItem());
    document.addSubItem(m_viewerFeatures.asXmlItem());
    document.addSubItem(m_configuration.asXmlItem());
    document.addSubItem(m_selection.asXmlItem());
    document.addSubItem(m_filtering.asXmlItem());
    document.addSubItem(PictureQuality::asXmlItem(getPictureQualityValue()));
    document.addSubItem(m_userFeatures.asXmlItem());
    return document;
}

QByteArray SessionSettings::asMessageText() const
{
    QByteArray text = asXmlItem().generate(XMLItem::kCompactForm, true).toByteArray();
    text.append('\0');
    return text;
}

void SessionSettings::load(const XMLItem& document)
{
    if (document.m_name != kElementName)
        return;
    for (int index = 0; index < document.subItemCount(); ++index) {
        const XMLItem& group = document.subItem(index);
        m_presenterFeatures.load(group);
        m_viewerFeatures.load(group);
        m_configuration.load(group);
        m_selection.load(group);
        m_filtering.load(group);
        if (int level = 0; PictureQuality::load(group, level))
            setPictureQualityValue(level);
        m_userFeatures.load(group);
    }
}

} // namespace session::settings
