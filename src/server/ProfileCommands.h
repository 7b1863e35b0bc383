#pragma once

#include "server/Caller.h"
#include "server/CommandAnswer.h"
#include "server/ServerAddresses.h"

class BrandingPictures;
class Store;
struct ServerConfiguration;

/// The session profiles of an account: the requests "PROFILES" with "pcmd" "load", "save" and "delete". A load also
/// tells the client the account's service data and the addresses of the branding pictures, and doubles as the
/// client's check of its login.
///
/// Each account sees and changes only its own profiles. The shared account has one standard profile, stored when the
/// server first starts, so that its clients need not save one; it cannot save or delete.
class ProfileCommands {
public:
    /// The longest name or options text of one profile.
    static constexpr int kMaxTextLength = 64 * 1024;

    ProfileCommands(Store& store, const ServerConfiguration& configuration, const BrandingPictures& pictures,
                    const ServerAddresses& addresses);

    CommandAnswer handle(const Caller& caller, const XMLItem& request);

    /// Gives the account a standard profile when it has none.
    static bool ensureStandardProfile(Store& store, const QString& login);

private:
    CommandAnswer load(const Caller& caller) const;
    CommandAnswer save(const Caller& caller, const XMLItem& request);
    CommandAnswer remove(const Caller& caller, const XMLItem& request);
    void addFeatures(XMLItem& answer, const Caller& caller) const;

    Store& m_store;
    const ServerConfiguration& m_configuration;
    const BrandingPictures& m_pictures;
    ServerAddresses m_addresses;
};
