#pragma once

#include "base/XMLItem.h"
#include "settings/SwitchSet.h"

#include <QObject>

namespace session::settings::preferences {

/// Three switches of a session profile and of the running session: instant screen build-up, a session password
/// asked before the session starts, and recording from the moment the session is created. All off in a new object.
/// Element "ProfileConfigurationPreferences"; threads as for SwitchSet.
class ProfileConfigurationPreferences : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        bool instantScreenBuildupIsEnabled READ isInstantScreenBuildupEnabled WRITE setInstantScreenBuildupEnabled)
    Q_PROPERTY(bool sessionPasswordIsEnabled READ isSessionPasswordEnabled WRITE setSessionPasswordIsEnabled)
    Q_PROPERTY(bool automaticallyStartRecordingIsEnabled READ isAutomaticallyStartRecordingEnabled WRITE
                   setAutomaticallyStartRecordingIsEnabled)

public:
    static constexpr char kElementName[] = "ProfileConfigurationPreferences";

    explicit ProfileConfigurationPreferences(QObject* parent = nullptr);
    ProfileConfigurationPreferences(const ProfileConfigurationPreferences& other);
    ProfileConfigurationPreferences& operator=(const ProfileConfigurationPreferences& other);

    bool isInstantScreenBuildupEnabled() const { return m_switches.get(InstantScreenBuildup); }
    bool isSessionPasswordEnabled() const { return m_switches.get(SessionPassword); }
    bool isAutomaticallyStartRecordingEnabled() const { return m_switches.get(AutomaticallyStartRecording); }
    void setInstantScreenBuildupEnabled(bool on) { m_switches.set(InstantScreenBuildup, on); }
    void setSessionPasswordIsEnabled(bool on) { m_switches.set(SessionPassword, on); }
    void setAutomaticallyStartRecordingIsEnabled(bool on) { m_switches.set(AutomaticallyStartRecording, on); }

    XMLItem asXmlItem() const;
    /// Reads an element named exactly "ProfileConfigurationPreferences" (any other is ignored); a missing switch
    /// turns off.
    void load(const XMLItem& element);

private:
    enum Switch : std::size_t { InstantScreenBuildup, SessionPassword, AutomaticallyStartRecording, Count };
    static constexpr SwitchSet<Count>::Names kNames{"InstantScreenBuildup", "SessionPassword",
                                                    "AutomaticallyStartRecording"};

    SwitchSet<Count> m_switches{false};
};

} // namespace session::settings::preferences
