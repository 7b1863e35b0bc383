#include "server/ProfileCommands.h"

#include "base/Convert.h"
#include "server/BrandingPictures.h"
#include "server/ResultCode.h"
#include "server/ServerConfiguration.h"
#include "server/Store.h"
#include "server/XmlFields.h"
#include "session/wire/Text.h"

namespace {

constexpr char kClaim[] = "uid";
constexpr char kYes[] = "yes";
constexpr char kNo[] = "no";

/// The name that the standard profile of an account starts with; clients show their own translation instead.
constexpr char kStandardName[] = "Standard Profile";

} // namespace

ProfileCommands::ProfileCommands(Store& store, const ServerConfiguration& configuration,
                                 const BrandingPictures& pictures, const ServerAddresses& addresses)
    : m_store(store)
    , m_configuration(configuration)
    , m_pictures(pictures)
    , m_addresses(addresses)
{
}

bool ProfileCommands::ensureStandardProfile(Store& store, const QString& login)
{
    const QList<StoredProfile> profiles = store.profiles(login);
    if (std::any_of(profiles.begin(), profiles.end(), [](const StoredProfile& p) { return p.standard; }))
        return true;
    StoredProfile standard;
    standard.name = tools::Text::encode(QString::fromLatin1(kStandardName));
    standard.standard = true;
    return store.addProfile(login, standard).has_value();
}

CommandAnswer ProfileCommands::handle(const Caller& caller, const XMLItem& request)
{
    const QString command = XmlFields::text(request, "pcmd");
    if (!caller.isClaimedBy(XmlFields::text(request, kClaim)))
        return CommandAnswer::refused(command == u"load" ? BadLogin : ServerError);
    if (command == u"load")
        return load(caller);
    if (caller.shared)
        return CommandAnswer::of(XmlFields::answer(ServerError));
    if (command == u"save")
        return save(caller, request);
    if (command == u"delete")
        return remove(caller, request);
    return CommandAnswer::of(XmlFields::answer(ServerError));
}

CommandAnswer ProfileCommands::load(const Caller& caller) const
{
    XMLItem answer = XmlFields::answer(Success);
    XMLItem& list = answer.addSubItem(XMLItem("profiles_list"));
    for (const StoredProfile& profile : m_store.profiles(caller.login)) {
        XMLItem& item = list.addSubItem(XMLItem("profile"));
        XmlFields::add(item, "id", profile.id);
        XmlFields::add(item, "name", profile.name);
        XmlFields::add(item, "standard", QLatin1StringView(profile.standard ? kYes : kNo));
        XmlFields::add(item, "options", profile.options);
    }
    addFeatures(answer, caller);
    return CommandAnswer::of(std::move(answer));
}

void ProfileCommands::addFeatures(XMLItem& answer, const Caller& caller) const
{
    const QString webUrl = m_addresses.webUrl(caller.clientHost);
    QString welcome = m_pictures.url(BrandingPictures::WelcomeScreen, webUrl);
    if (!welcome.isEmpty() && m_configuration.welcomeSeconds > 0)
        welcome += QStringLiteral("?show:%1").arg(m_configuration.welcomeSeconds);

    const std::pair<const char*, QString> features[] = {
        {"video", m_configuration.videoServiceData},
        {"hybrid_audio", m_configuration.audioServiceData},
        {"allow_company_logo_customization", m_pictures.url(BrandingPictures::CompanyLogo, webUrl)},
        {"allow_welcome_screen_customization", welcome},
        {"allow_waiting_lounge_image", m_pictures.url(BrandingPictures::WaitingLounge, webUrl)},
        // Without an address of its own, the participants log in where this client reached the service.
        {"allow_session_login_url_customization",
         m_configuration.sessionLoginUrl.isEmpty() ? webUrl : m_configuration.sessionLoginUrl},
        // The login is all that an account holds of its holder; the start page and the organizer's participant
        // list show it, so the user sees which account is signed in. The shared account is nobody's.
        {"account_holder", caller.shared ? QString() : tools::Text::encode(caller.login)},
    };
    XMLItem& list = answer.addSubItem(XMLItem("features"));
    for (const auto& [name, data] : features) {
        if (data.isEmpty())
            continue;
        XMLItem& item = list.addSubItem(XMLItem("feature"));
        XmlFields::add(item, "name", QLatin1StringView(name));
        XmlFields::add(item, "data", data);
    }
}

CommandAnswer ProfileCommands::save(const Caller& caller, const XMLItem& request)
{
    StoredProfile profile;
    profile.id = Convert::str2int(XmlFields::text(request, "id").toLatin1().constData());
    profile.name = XmlFields::text(request, "name");
    profile.standard = Convert::str2bool(XmlFields::text(request, "standard").toLower().toLatin1().constData());
    profile.options = XmlFields::text(request, "options");
    if (profile.name.size() > kMaxTextLength || profile.options.size() > kMaxTextLength || profile.id < 0)
        return CommandAnswer::of(XmlFields::answer(ServerError));

    if (profile.id != 0) {
        const bool updated = m_store.updateProfile(caller.login, profile);
        return CommandAnswer::of(XmlFields::answer(updated ? Success : Gone));
    }
    if (m_store.profileCount(caller.login) >= m_configuration.maxProfiles)
        return CommandAnswer::of(XmlFields::answer(LimitReached));
    const auto id = m_store.addProfile(caller.login, profile);
    if (!id)
        return CommandAnswer::of(XmlFields::answer(ServerError));
    XMLItem answer = XmlFields::answer(Success);
    XmlFields::add(answer.addSubItem(XMLItem("profile")), "id", *id);
    return CommandAnswer::of(std::move(answer));
}

CommandAnswer ProfileCommands::remove(const Caller& caller, const XMLItem& request)
{
    const int id = Convert::str2int(XmlFields::text(request, "id").toLatin1().constData());
    const bool deleted = id > 0 && m_store.deleteProfile(caller.login, id);
    return CommandAnswer::of(XmlFields::answer(deleted ? Success : Gone));
}
