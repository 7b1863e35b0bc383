#pragma once

#include "base/XMLItem.h"
#include "settings/IProfileSelection.h"
#include "settings/Profile.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <atomic>
#include <mutex>

/// The account's session profiles as the web service keeps them, the selected and the default profile, and the
/// account data that arrives with every profiles reply. The configuration store owns one and passes its profile
/// operations on to it.
///
/// The store knows neither the web-service worker nor the windows: it asks for requests and reaches the user, the
/// panels and the controller through its signals, which the controller connects.
///
/// Threads: replies, requests and the remembered panels belong to the GUI thread, and every signal is emitted there.
/// The look-ups by id and standard flag, the list, the selection, the flags and the account data may be used on any
/// thread (the session worker looks profiles up while a reply is handled): the list and the account data are guarded
/// by a lock of their own, and a reply replaces the list in one step, so no thread sees it empty half-way through.
/// Profile names, and so `findProfileByNameAndId`, belong to the GUI thread. No signal is emitted and no
/// IProfileSelection call is made under the lock.
class ProfileStore : public QObject {
    Q_OBJECT

public:
    using Profile = session::settings::Profile;
    using ProfilePointer = QSharedPointer<Profile>;
    using Profiles = QList<ProfilePointer>;
    /// A panel of the main window, held without knowing its type: the shell casts it back.
    using PanelPointer = QSharedPointer<QObject>;

    /// The web-service requests whose answers this store handles.
    enum RequestCode : int {
        RC_LOAD_PROFILES = 10,
        RC_SAVE_PROFILE = 11,
        RC_DELETE_PROFILE = 12,
    };
    /// The "err_code" of a successful reply. Any other value, and a missing code, is a failure.
    static constexpr int kSuccessCode = -1;
    /// What `findStandardProfileID` answers when there is no standard profile.
    static constexpr int kNoProfileID = -1;

    /// The account data of the last profiles reply; empty texts before the first.
    struct AccountData {
        /// Lower-cased.
        QString videoServiceData;
        /// Lower-cased.
        QString audioServiceData;
        QString companyLogoUrl;
        QString welcomeScreenUrl;
        QString waitingLoungeUrl;
        QString sessionLoginUrl;
        /// The name of the account's holder, shown on the start page and in the participant list.
        QString accountHolder;
    };

    /// `selection` must outlive the store.
    explicit ProfileStore(IProfileSelection& selection, QObject* parent = nullptr);

    /// The loaded profiles, in list order.
    Profiles profiles() const;

    /// The stored selected id; an id of 0 (or none stored) stands for the standard profile's id.
    int getSelectedProfileID() const;
    void setSelectedProfile(int id);
    ProfilePointer getSelectedProfile() const;
    /// The stored default id, 0 when none is stored.
    int getDefaultProfileID() const;
    void setDefaultProfile(int id);
    ProfilePointer getDefaultProfile() const;

    // Look-ups: the first profile that fits, or null.
    ProfilePointer findProfile(int id) const;
    ProfilePointer findStandardProfile() const;
    /// `kNoProfileID` when there is no standard profile.
    int findStandardProfileID() const;
    bool hasStandardProfile() const;
    /// The name is compared exactly, letter case included.
    ProfilePointer findProfileByNameAndId(const QString& name, int id) const;

    // Changes of the local list alone; the web service is not told.
    /// A new profile with id 0: a standard one at the front of the list, any other at its end.
    ProfilePointer createNewProfile(const QString& name, bool standard);
    /// A copy of the profile with that id (defaults when there is none) at the end: id 0, the name given, not
    /// standard.
    ProfilePointer createNewProfileFromCurrent(const QString& name, int id);
    /// A copy of the profile, at the end.
    void insertProfile(const Profile& profile);
    /// Removes every profile with that id.
    void deleteProfileSettings(int id);

    /// Whether the last load reply succeeded.
    bool isProfileLoaded() const { return m_profileLoaded.load(); }
    /// Whether a load reply or a load failure has arrived since the last `loadProfiles` (or since the store was
    /// built): after it, waiting longer for the profiles is pointless.
    bool hasLoadAnswerArrived() const { return m_loadAnswerArrived.load(); }
    /// Profiles have been asked for and neither they nor the request's failure have arrived yet: an answer is on
    /// its way. False before the first `loadProfiles`, when nothing will come.
    bool isLoadAnswerPending() const { return m_loadRequested.load() && !m_loadAnswerArrived.load(); }
    /// True from the store's construction until the account data of a load reply have been read, failed replies
    /// included. Not the same as `!isProfileLoaded()`.
    bool isAccountDataPending() const { return m_accountDataPending.load(); }

    AccountData accountData() const;
    QString getVideoServiceData() const { return accountData().videoServiceData; }
    QString getAudioServiceData() const { return accountData().audioServiceData; }
    QString getCompanyLogoUrl() const { return accountData().companyLogoUrl; }
    QString getWelcomeScreenUrl() const { return accountData().welcomeScreenUrl; }
    QString getWaitingLoungeUrl() const { return accountData().waitingLoungeUrl; }
    QString getSessionLoginUrl() const { return accountData().sessionLoginUrl; }
    QString getAccountHolder() const { return accountData().accountHolder; }

    /// The panel to show after the next load reply; replaces the one remembered before. GUI thread.
    void setCallbackPanel(const PanelPointer& panel);
    /// The panel to show when the next load reply reports failure; replaces the one remembered before. GUI thread.
    void setErrorCallbackPanel(const PanelPointer& panel);

    /// Asks for the account's profiles (`requestLoadProfiles`); until the answer arrives, `hasLoadAnswerArrived` is
    /// false.
    void loadProfiles();
    /// Asks to store a loaded profile (`requestSaveProfile`); asks nothing when no loaded profile has that id. Several
    /// profiles may still lack an id of their own (0): this names the first of them, or the one whose save failed last.
    void saveProfile(int id);
    /// Asks to store this profile, which must be in the list. The id that the reply gives a new profile goes to it,
    /// whatever other profiles without an id the list holds by then.
    void saveProfile(const ProfilePointer& profile);
    /// Asks to delete a profile (`requestDeleteProfile`), whether or not it is loaded.
    void deleteProfile(int id);

public slots:
    /// A reply of the web service: `code` is the request's, `id` its "id" (0 for a load). Other codes are ignored.
    void onCommThreadResponse(int code, const XMLItem& answer, int id);
    /// A request failed in the web-service worker with `error`; the list and the flags stay as they were.
    void onCommThreadError(int code, const XMLItem& answer, int error);

signals:
    // Requests for the web-service worker.
    void requestLoadProfiles();
    void requestSaveProfile(int id);
    void requestDeleteProfile(int id);

    /// After every load reply, successful or not: the tool bar is rebuilt.
    void updateActionButtons();
    /// The list, or the selection, changed: every panel is told.
    void profileListChanged();
    /// A load reply failed and a panel had asked to be shown then. An account-information panel first hides the
    /// others and shows its error message.
    void showErrorCallbackPanel(const PanelPointer& panel);
    /// A load reply has been handled and a panel had asked to be shown then, unless it is visible already.
    void showCallbackPanel(const PanelPointer& panel);
    /// A load reply has been handled: the tray menu is retranslated, the controller takes the picture addresses and
    /// starts a pending automatic start or join.
    void profilesRead();
    /// "Unable to save the profile.", offering Retry (`saveProfile(id)`) and Cancel (`deleteProfileSettings(id)`,
    /// then the profile manager refreshes its list).
    void saveFailed(int id);
    /// The profile was saved under `id` and is now selected; `announce`: tell the user "Profile has been saved
    /// successfully." (not for a new standard profile, which is saved without asking).
    void profileSaved(int id, bool announce);
    /// "Profile could not be deleted from the server.", offering Retry (`deleteProfile(id)`) and Cancel.
    void deleteFailed(int id);
    /// The profile left the list: the profile manager refreshes its list and says "Profile deleted successfully.".
    void profileDeleted(int id);
    /// A profile request failed in the worker: the main window hides its panels.
    void requestFailed(int code, int error);

private:
    static bool isSuccess(const XMLItem& answer);
    /// The profiles of a load reply, standard ones first, with a new standard profile in front when it has none.
    static Profiles readProfiles(const XMLItem& answer, bool& addedStandard);
    static AccountData readAccountData(const XMLItem& answer);

    void onLoadResponse(const XMLItem& answer);
    void onSaveResponse(const XMLItem& answer, int id);
    void onDeleteResponse(const XMLItem& answer, int id);
    void selectAfterLoad();

    template <typename Predicate>
    ProfilePointer findFirst(Predicate predicate) const;

    IProfileSelection& m_selection;
    mutable std::mutex m_lock;
    /// Guarded by m_lock.
    Profiles m_profiles;
    /// Guarded by m_lock.
    AccountData m_accountData;
    std::atomic<bool> m_profileLoaded = false;
    std::atomic<bool> m_loadAnswerArrived = false;
    std::atomic<bool> m_loadRequested = false;
    std::atomic<bool> m_accountDataPending = true;
    PanelPointer m_callbackPanel;
    PanelPointer m_errorCallbackPanel;
    /// The new profiles whose save awaits its reply, in the order of the requests, which the replies keep. GUI thread.
    QList<QWeakPointer<Profile>> m_pendingNew;
    /// The new profile whose save failed last, which a retry by id means. GUI thread.
    QWeakPointer<Profile> m_failedNew;
};
