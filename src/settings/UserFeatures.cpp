#include "settings/UserFeatures.h"

namespace session::settings::features {

namespace {

constexpr char kVideoServiceData[] = "VideoConferenceData";
constexpr char kAudioServiceData[] = "AudioConferenceData";
constexpr char kVideoKey[] = "VideoSecretKey";

/// The Latin-1 bytes of the text up to its first NUL, as the text children have always been written.
String latin1UpToNul(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    return String(bytes.constData());
}

QString readLatin1(const XMLItem& element, const char* name)
{
    const String& value = element[name].m_value;
    return QString::fromLatin1(value.data(), value.length());
}

} // namespace

UserFeatures::UserFeatures(QObject* parent)
    : QObject(parent)
{
}

UserFeatures::Texts UserFeatures::texts() const
{
    const std::scoped_lock lock(m_textLock);
    return m_texts;
}

QString UserFeatures::getVideoServiceData() const
{
    return texts().videoServiceData;
}

QString UserFeatures::getAudioServiceData() const
{
    return texts().audioServiceData;
}

QString UserFeatures::videoKey() const
{
    return texts().videoKey;
}

void UserFeatures::setVideoServiceData(const QString& data)
{
    const std::scoped_lock lock(m_textLock);
    m_texts.videoServiceData = data;
}

void UserFeatures::setAudioServiceData(const QString& data)
{
    const std::scoped_lock lock(m_textLock);
    m_texts.audioServiceData = data;
}

void UserFeatures::setVideoKey(const QString& key)
{
    const std::scoped_lock lock(m_textLock);
    m_texts.videoKey = key;
}

void UserFeatures::reset()
{
    for (std::size_t index = 0; index < Count; ++index)
        m_switches.set(index, false);
    const std::scoped_lock lock(m_textLock);
    m_texts = {};
}

void UserFeatures::offerServices(const QString& videoServiceData, const QString& audioServiceData)
{
    for (std::size_t index = 0; index < Count; ++index)
        m_switches.set(index, index != SessionLoginData);
    m_switches.set(AudioService, !audioServiceData.isEmpty());
    const std::scoped_lock lock(m_textLock);
    m_texts.videoServiceData = videoServiceData;
    m_texts.audioServiceData = audioServiceData;
}

XMLItem UserFeatures::asXmlItem() const
{
    XMLItem element(kElementName);
    m_switches.write(element, kNames);
    const Texts values = texts();
    element.addSubItem(XMLItem(kVideoServiceData, latin1UpToNul(values.videoServiceData).c_str()));
    element.addSubItem(XMLItem(kAudioServiceData, latin1UpToNul(values.audioServiceData).c_str()));
    element.addSubItem(XMLItem(kVideoKey, latin1UpToNul(values.videoKey).c_str()));
    return element;
}

void UserFeatures::load(const XMLItem& element)
{
    if (element.m_name != kElementName)
        return;
    m_switches.read(element, kNames);
    Texts values{readLatin1(element, kVideoServiceData), readLatin1(element, kAudioServiceData),
                 readLatin1(element, kVideoKey)};
    const std::scoped_lock lock(m_textLock);
    m_texts = std::move(values);
}

} // namespace session::settings::features
