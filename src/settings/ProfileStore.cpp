/*
 * Keeps the account's profiles and account data in step with the web service. A request leaves as
 * a signal, and its reply comes back through onCommThreadResponse(), which passes it to the load,
 * save or delete handler; that handler updates the list and tells the listeners, and after a load
 * or save it also moves the selection. m_lock guards the list and the account data, while the
 * selected and default ids live behind IProfileSelection. A profile not yet stored has id 0, so
 * new profiles are told apart by pointer, with m_pendingNew holding them in the order of their
 * requests.
 */
#include "settings/ProfileStore.h"

#include "base/Convert.h"
#include "base/Log.h"
#include "session/wire/Text.h"

#include <algorithm>
#include <utility>

namespace {

constexpr char kErrorCode[] = "err_code";
constexpr char kFeatures[] = "features";
constexpr char kFeatureName[] = "name";
constexpr char kFeatureData[] = "data";
constexpr char kProfilesList[] = "profiles_list";
constexpr char kSavedProfile[] = "profile";
constexpr char kSavedProfileId[] = "id";

using AccountData = ProfileStore::AccountData;

QString textOf(const String& data)
{
    return QString::fromUtf8(data.data(), data.length());
}

/// One item of a reply's "features" that carries account data, and what it sets.
struct FeatureItem {
    const char* name;
    void (*apply)(AccountData& account, const String& data);
};

constexpr FeatureItem kFeatureItems[] = {
    {"video",
     [](AccountData& account, const String& data) {
         // Lower case first, because the searches below are case-sensitive: "Audio=On" becomes
         // "audio=on" and also sets the audio data. Items apply in the order of the reply, so a
         // later "hybrid_audio" replaces what was set here.
         account.videoServiceData = textOf(data).toLower();
         if (account.videoServiceData.contains(u"audio=on") || account.videoServiceData.contains(u"pstn=on"))
             account.audioServiceData = account.videoServiceData;
     }},
    {"hybrid_audio",
     [](AccountData& account, const String& data) { account.audioServiceData = textOf(data).toLower(); }},
    {"allow_company_logo_customization",
     [](AccountData& account, const String& data) { account.companyLogoUrl = textOf(data); }},
    {"allow_welcome_screen_customization",
     [](AccountData& account, const String& data) { account.welcomeScreenUrl = textOf(data); }},
    {"allow_waiting_lounge_image",
     [](AccountData& account, const String& data) { account.waitingLoungeUrl = textOf(data); }},
    {"allow_session_login_url_customization",
     [](AccountData& account, const String& data) { account.sessionLoginUrl = textOf(data); }},
    // Free text, so it travels in the hexadecimal form of every name.
    {"account_holder",
     [](AccountData& account, const String& data) { account.accountHolder = tools::Text::decode(data); }},
};

} // namespace

ProfileStore::ProfileStore(IProfileSelection& selection, QObject* parent)
    : QObject(parent)
    , m_selection(selection)
{
}

ProfileStore::Profiles ProfileStore::profiles() const
{
    const std::scoped_lock lock(m_lock);
    return m_profiles;
}

int ProfileStore::getSelectedProfileID() const
{
    const int id = m_selection.readSelectedProfileId();
    // A stored 0 stands for the standard profile: if that one has id 17, the answer is 17, and
    // without a standard profile it is kNoProfileID.
    return id == Profile::getStandardID() ? findStandardProfileID() : id;
}

void ProfileStore::setSelectedProfile(int id)
{
    m_selection.writeSelectedProfileId(id);
}

ProfileStore::ProfilePointer ProfileStore::getSelectedProfile() const
{
    return findProfile(getSelectedProfileID());
}

int ProfileStore::getDefaultProfileID() const
{
    return m_selection.readDefaultProfileId();
}

void ProfileStore::setDefaultProfile(int id)
{
    m_selection.writeDefaultProfileId(id);
}

ProfileStore::ProfilePointer ProfileStore::getDefaultProfile() const
{
    return findProfile(getDefaultProfileID());
}

template <typename Predicate>
ProfileStore::ProfilePointer ProfileStore::findFirst(Predicate predicate) const
{
    // The predicate runs with the lock held, so it should look only at the profile it is given.
    // The returned pointer keeps that profile alive even after it has left the list.
    const std::scoped_lock lock(m_lock);
    const auto found = std::find_if(m_profiles.cbegin(), m_profiles.cend(),
                                    [&predicate](const ProfilePointer& profile) { return predicate(*profile); });
    return found == m_profiles.cend() ? ProfilePointer() : *found;
}

ProfileStore::ProfilePointer ProfileStore::findProfile(int id) const
{
    return findFirst([id](const Profile& profile) { return profile.getID() == id; });
}

ProfileStore::ProfilePointer ProfileStore::findStandardProfile() const
{
    return findFirst([](const Profile& profile) { return profile.isStandard(); });
}

int ProfileStore::findStandardProfileID() const
{
    const ProfilePointer standard = findStandardProfile();
    return standard ? standard->getID() : kNoProfileID;
}

bool ProfileStore::hasStandardProfile() const
{
    return !findStandardProfile().isNull();
}

ProfileStore::ProfilePointer ProfileStore::findProfileByNameAndId(const QString& name, int id) const
{
    return findFirst([&](const Profile& profile) { return profile.getID() == id && profile.getName() == name; });
}

ProfileStore::ProfilePointer ProfileStore::createNewProfile(const QString& name, bool standard)
{
    auto profile = ProfilePointer::create();
    profile->setName(name);
    profile->setIsStandard(standard);
    // The profile is complete before it enters the list, where other threads can find it. A
    // standard profile goes to the front, the place from which an ascending sortProfiles() keeps
    // it first.
    const std::scoped_lock lock(m_lock);
    if (standard)
        m_profiles.prepend(profile);
    else
        m_profiles.append(profile);
    return profile;
}

ProfileStore::ProfilePointer ProfileStore::createNewProfileFromCurrent(const QString& name, int id)
{
    const ProfilePointer current = findProfile(id);
    auto profile = current ? ProfilePointer::create(*current) : ProfilePointer::create();
    // The copy brings the id and the standard flag along, so both are reset: id 0 makes the next
    // save a request for a new profile. An unknown current id gives a profile with default
    // settings.
    profile->setID(Profile::getStandardID());
    profile->setName(name);
    profile->setIsStandard(false);
    const std::scoped_lock lock(m_lock);
    m_profiles.append(profile);
    return profile;
}

void ProfileStore::insertProfile(const Profile& profile)
{
    const auto copy = ProfilePointer::create(profile);
    const std::scoped_lock lock(m_lock);
    m_profiles.append(copy);
}

void ProfileStore::deleteProfileSettings(int id)
{
    const std::scoped_lock lock(m_lock);
    m_profiles.removeIf([id](const ProfilePointer& profile) { return profile->getID() == id; });
}

ProfileStore::AccountData ProfileStore::accountData() const
{
    const std::scoped_lock lock(m_lock);
    return m_accountData;
}

void ProfileStore::setCallbackPanel(const PanelPointer& panel)
{
    m_callbackPanel = panel;
}

void ProfileStore::setErrorCallbackPanel(const PanelPointer& panel)
{
    m_errorCallbackPanel = panel;
}

void ProfileStore::loadProfiles()
{
    // Both flags are set before the signal, since a directly connected receiver may answer before
    // emit returns.
    m_loadAnswerArrived = false;
    m_loadRequested = true;
    emit requestLoadProfiles();
}

void ProfileStore::saveProfile(int id)
{
    if (id == Profile::getStandardID()) {
        // Id 0 does not say which new profile is meant. The one whose save failed last is tried
        // again if it is still unsaved and listed; otherwise the first profile with id 0 is taken.
        const ProfilePointer failed = m_failedNew.toStrongRef();
        saveProfile(failed && failed->getID() == id && profiles().contains(failed) ? failed : findProfile(id));
        return;
    }
    if (findProfile(id))
        emit requestSaveProfile(id);
}

void ProfileStore::saveProfile(const ProfilePointer& profile)
{
    if (!profile || !profiles().contains(profile))
        return;
    // New profiles are all requested under id 0, so the pointer is queued for onSaveResponse() to
    // match with the reply. It is queued before the signal in case the reply arrives during it.
    if (profile->getID() == Profile::getStandardID())
        m_pendingNew.append(profile);
    emit requestSaveProfile(profile->getID());
}

void ProfileStore::deleteProfile(int id)
{
    emit requestDeleteProfile(id);
}

void ProfileStore::onCommThreadResponse(int code, const XMLItem& answer, int id)
{
    switch (code) {
    case RC_LOAD_PROFILES:
        onLoadResponse(answer);
        break;
    case RC_SAVE_PROFILE:
        onSaveResponse(answer, id);
        break;
    case RC_DELETE_PROFILE:
        onDeleteResponse(answer, id);
        break;
    default:
        break;
    }
}

void ProfileStore::onCommThreadError(int code, const XMLItem&, int error)
{
    if (code < RC_LOAD_PROFILES || code > RC_DELETE_PROFILE)
        return;
    logDebug("ProfileStore::onCommThreadError: code %1, err:%2", code, error);
    if (code == RC_LOAD_PROFILES)
        m_loadAnswerArrived = true;
    emit requestFailed(code, error);
}

bool ProfileStore::isSuccess(const XMLItem& answer)
{
    const int errorCode = Convert::str2int(answer[kErrorCode].m_value);
    logDebug("ProfileStore::isSuccess: errCode: %1", errorCode);
    return errorCode == kSuccessCode;
}

ProfileStore::Profiles ProfileStore::readProfiles(const XMLItem& answer, bool& addedStandard)
{
    Profiles loaded;
    const XMLItem& list = answer[kProfilesList];
    for (int index = 0; index < list.subItemCount(); ++index) {
        const auto profile = ProfilePointer::create();
        profile->load(list.subItem(index));
        if (profile->isStandard()) {
            profile->setName(Profile::getStandardName());
            loaded.prepend(profile);
        } else {
            loaded.append(profile);
        }
    }
    logDevel("ProfileStore::onLoadResponse: finished loading profiles!");
    addedStandard = std::none_of(loaded.cbegin(), loaded.cend(), [](const auto& p) { return p->isStandard(); });
    // The list gets a standard profile whatever the reply holds, even when it is empty or reports
    // an error. The added one has id 0, and the caller learns through addedStandard that it is not
    // stored yet.
    if (addedStandard) {
        const auto standard = ProfilePointer::create();
        standard->setIsStandard(true);
        loaded.prepend(standard);
    }
    return loaded;
}

ProfileStore::AccountData ProfileStore::readAccountData(const XMLItem& answer)
{
    // Starting from an empty record means that a value absent from this reply does not survive
    // from an earlier one.
    AccountData account;
    const XMLItem& features = answer[kFeatures];
    for (int index = 0; index < features.subItemCount(); ++index) {
        const XMLItem& item = features.subItem(index);
        const String& name = item[kFeatureName].m_value;
        if (name.isEmpty())
            continue;
        const auto* known = std::find_if(std::begin(kFeatureItems), std::end(kFeatureItems),
                                         [&name](const FeatureItem& feature) { return name == feature.name; });
        if (known != std::end(kFeatureItems))
            known->apply(account, item[kFeatureData].m_value);
    }
    return account;
}

void ProfileStore::onLoadResponse(const XMLItem& answer)
{
    logDevel("ProfileStore::onLoadResponse: load: %1", answer.generate(XMLItem::kIndentedForm, true));
    m_profileLoaded = false;
    const bool success = isSuccess(answer);

    // The new list replaces the old in one step, so that the session worker never finds it empty.
    bool addedStandard = false;
    Profiles loaded = readProfiles(answer, addedStandard);
    {
        const std::scoped_lock lock(m_lock);
        m_profiles = std::move(loaded);
    }

    if (!success) {
        emit profileListChanged();
        emit updateActionButtons();
        if (m_errorCallbackPanel)
            emit showErrorCallbackPanel(std::exchange(m_errorCallbackPanel, {}));
    }

    AccountData account = readAccountData(answer);
    {
        const std::scoped_lock lock(m_lock);
        m_accountData = std::move(account);
    }
    m_accountDataPending = false;

    if (addedStandard) {
        // A fresh account: its standard profile is created on the web service without asking the user.
        const int standardId = findStandardProfileID();
        setSelectedProfile(standardId);
        // The list was just replaced, so a profile left in m_failedNew is no longer in it, and id
        // 0 leads to the standard profile at the front.
        if (success)
            saveProfile(standardId);
    }
    selectAfterLoad();
    m_profileLoaded = success;
    m_loadAnswerArrived = true;

    emit updateActionButtons();
    emit profileListChanged();
    emit profilesRead();
    // The member is emptied before the signal goes out, so this panel is shown once and a panel
    // set by a receiver is kept for the next load.
    if (m_callbackPanel)
        emit showCallbackPanel(std::exchange(m_callbackPanel, {}));
    m_errorCallbackPanel.clear();
}

void ProfileStore::selectAfterLoad()
{
    // The default id is kept outside the list and may name a profile that is not in it: if the
    // default is 12 and the list has no 12, the standard profile is selected instead.
    const int defaultId = getDefaultProfileID();
    if (findProfile(defaultId)) {
        setSelectedProfile(defaultId);
        logDevel("ProfileStore::onLoadResponse: setSelectedProfile defaultProfileID:%1", defaultId);
    } else {
        const int standardId = findStandardProfileID();
        setSelectedProfile(standardId);
        logDevel("ProfileStore::onLoadResponse: setSelectedProfile standardID:%1", standardId);
    }
}

void ProfileStore::onSaveResponse(const XMLItem& answer, int id)
{
    // Matching relies on replies arriving in the order of the requests. If A and B were both sent
    // with id 0, the first reply belongs to A and the second to B. The entry is taken before
    // success is checked, so a failed save also uses up its place and the next reply still finds
    // its own profile.
    const bool isNew = id == Profile::getStandardID();
    // The reply to the oldest request for a new profile; without a request on record, the first such profile.
    const ProfilePointer created = !isNew                   ? ProfilePointer()
                                   : m_pendingNew.isEmpty() ? findProfile(id)
                                                            : m_pendingNew.takeFirst().toStrongRef();
    if (!isSuccess(answer)) {
        if (isNew)
            m_failedNew = created;
        emit saveFailed(id);
        return;
    }
    int savedId = id;
    bool announce = true;
    if (isNew) {
        // A new profile: the web service has given it its id.
        savedId = Convert::str2int(answer[kSavedProfile][kSavedProfileId].m_value);
        // Since the request, the profile may have been deleted, dropped by a new load or given an
        // id by an earlier reply; then no profile changes and no signal is sent.
        if (!created || created->getID() != id || !profiles().contains(created))
            return;
        created->setID(savedId);
        announce = !created->isStandard();
    }
    emit profileSaved(savedId, announce);
    setSelectedProfile(savedId);
    emit profileListChanged();
}

void ProfileStore::onDeleteResponse(const XMLItem& answer, int id)
{
    if (!isSuccess(answer)) {
        emit deleteFailed(id);
        return;
    }
    // The profile leaves the list only once the service has confirmed, so a failed delete loses
    // nothing locally.
    deleteProfileSettings(id);
    emit profileDeleted(id);
    emit profileListChanged();
}
