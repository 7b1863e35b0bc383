#include "ui/shell/ApplicationSettings.h"

namespace application::settings {

QSharedPointer<ApplicationSettings> ApplicationSettings::Instance()
{
    // The constructor is private, so the pointer cannot be made with QSharedPointer::create.
    static const QSharedPointer<ApplicationSettings> instance(new ApplicationSettings);
    return instance;
}

void ApplicationSettings::setApplicationSelectionPreferences(const ApplicationSelectionPreferences& preferences)
{
    m_preferences = preferences;
}

} // namespace application::settings
