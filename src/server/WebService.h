#pragma once

#include "base/Array.h"
#include "server/ConferenceCommands.h"
#include "server/Directory.h"
#include "server/KeyRegistry.h"
#include "server/ProfileCommands.h"
#include "server/RepeatedRequests.h"
#include "server/SchedulerCommands.h"
#include "server/WebHandler.h"

#include <optional>

class BrandingPictures;
class TunnelService;
class UpdateManifest;

/// Everything the web port answers:
/// - "/getServer.aspx": the key request (a GET with "cmd" and "uid"), then the enciphered request that the key opens
///   (a POST), for the planned meetings, the profiles, the voice and dial-in data and the session directory;
/// - "/tcp": the HTTP tunnel;
/// - ".../version_mac.xml": the update manifest; "/branding/...": the branding pictures;
/// - any other page: a plain page, since clients link to a few.
///
/// An enciphered request is authorised by the account whose secret opens it; what the request claims is checked
/// against that account. A request that no account opens gets a plain XML answer with an "err_code" that tells the
/// client its login failed.
class WebService : public WebHandler {
public:
    static constexpr const char* kServicePath = "/getServer.aspx";
    static constexpr const char* kKeyCommand = "GET_RANDOM_KEY_V2";
    /// The largest enciphered request of a client that holds a key. A request without one is refused; it may carry
    /// no more than the admission policy's unproven body.
    static constexpr int kMaxRequestBytes = 1024 * 1024;

    struct Parts {
        AdmissionPolicy& admission;
        Store& store;
        const QString& sharedLogin;
        KeyRegistry& keys;
        SchedulerCommands& scheduler;
        ProfileCommands& profiles;
        ConferenceCommands& conference;
        Directory& directory;
        TunnelService& tunnels;
        const UpdateManifest& manifest;
        const BrandingPictures& pictures;
    };

    explicit WebService(const Parts& parts);

    HeadVerdict admitHead(WebRequest& head) override;
    void handle(WebRequest request, Responder respond) override;

private:
    /// An enciphered request that an account's token opened.
    struct OpenedRequest {
        QString login;
        ByteArray key;
        QByteArray text;
    };

    WebAnswer keyAnswer(const WebRequest& request);
    /// Nothing when the request brought no waiting key or no account's token opens it.
    std::optional<OpenedRequest> openRequest(const WebRequest& request);
    WebAnswer serviceAnswer(const WebRequest& request);
    static WebAnswer sealed(const ByteArray& key, const QByteArray& text);
    CommandAnswer dispatch(const Caller& caller, const XMLItem& request);
    /// Whether the request stores something new, so that a repeat of it must not.
    static bool creates(const XMLItem& request);
    WebAnswer fileAnswer(const WebRequest& request) const;
    /// The plain answer that tells a client its login failed.
    static WebAnswer loginRefused();
    /// The answer to a request whose key expired before it came: not a login failure, but a failure of the
    /// exchange, after which clients ask for a fresh key.
    static WebAnswer keyExpired();

    Parts m_parts;
    RepeatedRequests m_repeated;
};
