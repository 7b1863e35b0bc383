#pragma once

#include <QString>

#include <array>

/// Every name in config.ini: its groups, subgroups and keys, as the holders that `ConfigurationManager` publishes
/// (`ConfigurationManager::ApplicationSettings::ITEM_LANGUAGE`). Callers pass these to the store's accessors, never
/// literals of their own.
///
/// The texts are stored in users' files, so they never change, odd spellings included ("SHOW_SPALASH",
/// "selected_profile_Id"). Each constant is a compile-time view, so any file may use them during its own static
/// initialisation.
class ConfigurationKeys {
public:
    using Name = QLatin1StringView;

    ConfigurationKeys() = delete;

    /// Group "APPLICATION_SETTINGS", its subgroups, and their keys.
    struct ApplicationSettings {
        static constexpr Name GROUP_APP_SETTINGS{"APPLICATION_SETTINGS"};
        static constexpr Name GROUP_LAST_CONFIG_SETTINGS{"LAST_CONFIG_SETTINGS"};
        static constexpr Name GROUP_AUTO_CREATE_SETTINGS{"AUTO_CREATE_SESSION"};
        static constexpr Name GROUP_AUTO_JOIN_SETTINGS{"AUTO_JOIN_SESSION"};
        static constexpr Name GROUP_AUDIO_CONFIG_SETTINGS{"AUDIO_CONFIG_SETTINGS"};

        // Without subgroup.
        static constexpr Name ITEM_DISABLE_AERO_EFFECT{"DISABLE_AERO_EFFECT"};
        static constexpr Name ITEM_LANGUAGE{"LANGUAGE"};
        static constexpr Name ITEM_PANELALWAYSONTOP{"PANEL_ALWAYS_ONTOP"};
        static constexpr Name ITEM_STARTONPCSTARTUP{"START_ON_PC_STARTUP"};
        static constexpr Name ITEM_SHOWBALLOONHELP{"SHOW_HELP_BALLOONS"};
        static constexpr Name ITEM_CREATECONNLOG{"CREATE_CONN_LOG"};
        static constexpr Name ITEM_USE_SECURED_CAPTURING{"USE_SECURED_CAPTURING"};
        static constexpr Name ITEM_SAVEDRECLOCATION{"SAVED_REC_LOCATION"};
        static constexpr Name PRESENTER_SCALE{"PRESENTER_SCALE"};
        static constexpr Name LOG_LEVEL{"LOG_LEVEL"};
        static constexpr Name ITEM_TCP_HTTP_URL{"TCP_HTTP_URL"};
        static constexpr Name ITEM_SHOW_PARTICIPANTS{"SHOW_PARTICIPANTS"};
        static constexpr Name ITEM_USE_PREFERRED_SESSION_KEY{"USE_PREFERRED_SESSION_KEY"};
        static constexpr Name ITEM_PREFERRED_SESSION_KEY{"PREFERRED_SESSION_KEY"};
        static constexpr Name ITEM_USE_SESSION_PASSWORD{"USE_SESSION_PASSWORD"};
        static constexpr Name ITEM_SESSION_PASSWORD{"SESSION_PASSWORD"};
        static constexpr Name ITEM_SAVE_ACCOUNT_INFO{"SAVE_ACCOUNT_INFO"};
        static constexpr Name TTS_WELCOME_SCREEN{"WELCOME_SCREEN_TIME_TO_SHOW"};
        static constexpr Name PFN_WELCOME_SCREEN{"WELCOME_SCREEN_IMAGE_FILE"};
        static constexpr Name PFN_WAITING_LOUNGE{"PFN_WAITING_LOUNGE"};
        static constexpr Name PFN_COMPANY_LOGO{"PFN_COMPANY_LOGO"};
        static constexpr Name URL_WELCOME_SCREEN{"URL_WELCOME_SCREEN"};
        static constexpr Name URL_WAITING_LOUNGE{"URL_WAITING_LOUNGE"};
        static constexpr Name URL_COMPANY_LOGO{"URL_COMPANY_LOGO"};
        static constexpr Name PAUSE_TEXT{"PAUSE_TEXT"};

        // Servers and built-in values that an administrator may replace; the store's getters give their defaults.
        static constexpr Name ITEM_UPDATE_SERVER_URL{"UPDATE_SERVER_URL"};
        static constexpr Name ITEM_WEB_SITE_URL{"WEB_SITE_URL"};
        static constexpr Name ITEM_BROWSER_JOIN_URL{"BROWSER_JOIN_URL"};
        static constexpr Name ITEM_DEFAULT_SESSION_LOGIN_URL{"DEFAULT_SESSION_LOGIN_URL"};
        static constexpr Name ITEM_SHARED_ACCOUNT_LOGIN{"SHARED_ACCOUNT_LOGIN"};
        static constexpr Name ITEM_SHARED_ACCOUNT_PASSWORD{"SHARED_ACCOUNT_PASSWORD"};
        /// The two texts whose digests make the key of the stored proxy credentials. Changing one makes the
        /// credentials already stored unreadable.
        static constexpr Name ITEM_CREDENTIALS_PASS_PHRASE_1{"CREDENTIALS_PASS_PHRASE_1"};
        static constexpr Name ITEM_CREDENTIALS_PASS_PHRASE_2{"CREDENTIALS_PASS_PHRASE_2"};
        /// The probe and answer words of the session servers' check service, five letters each.
        static constexpr Name ITEM_CHANNEL_CHECK_PROBE{"CHANNEL_CHECK_PROBE"};
        static constexpr Name ITEM_CHANNEL_CHECK_ANSWER{"CHANNEL_CHECK_ANSWER"};

        // Subgroup "LAST_CONFIG_SETTINGS": the stored connection configuration. Name, password and domain are
        // enciphered.
        static constexpr Name ITEM_WEB_PROXY_TYPE{"WEB_PROXY_TYPE"};
        static constexpr Name ITEM_WEB_PROXY_SOURCE{"WEB_PROXY_SOURCE"};
        static constexpr Name ITEM_WEB_PROXY_HOST{"WEB_PROXY_HOST"};
        static constexpr Name ITEM_WEB_PROXY_PORT{"WEB_PROXY_PORT"};
        static constexpr Name ITEM_WEB_PROXY_USERNAME{"WEB_PROXY_USERNAME"};
        static constexpr Name ITEM_WEB_PROXY_PASSWORD{"WEB_PROXY_PASSWORD"};
        static constexpr Name ITEM_WEB_PROXY_DOMAIN{"WEB_PROXY_DOMAIN"};
        static constexpr Name ITEM_WEB_PROXY_SCRIPT{"WEB_PROXY_SCRIPT"};

        /// A write of any of these keys, in whatever subgroup, means the next connection is searched afresh.
        static constexpr std::array<Name, 8> PROXY_KEYS{
            ITEM_WEB_PROXY_TYPE,     ITEM_WEB_PROXY_SOURCE,   ITEM_WEB_PROXY_HOST,   ITEM_WEB_PROXY_PORT,
            ITEM_WEB_PROXY_USERNAME, ITEM_WEB_PROXY_PASSWORD, ITEM_WEB_PROXY_DOMAIN, ITEM_WEB_PROXY_SCRIPT,
        };

        // Subgroups "AUTO_CREATE_SESSION" and "AUTO_JOIN_SESSION" hold the same four keys.
        static constexpr Name ITEM_AUTO_TIME{"TIME"};
        static constexpr Name ITEM_AUTO_KEY{"KEY"};
        static constexpr Name ITEM_AUTO_PASSWORD{"PASSWORD"};
        static constexpr Name ITEM_AUTO_SCREEN_NAME{"SCREEN_NAME"};

        // Subgroup "AUDIO_CONFIG_SETTINGS".
        static constexpr Name ITEM_AUDIO_CLIENT_IDENTITY{"AUDIO_CLIENT_IDENTITY"};
        static constexpr Name ITEM_AUDIO_DEVICE_PLAYBACK{"AUDIO_DEVICE_PLAYBACK"};
        static constexpr Name ITEM_AUDIO_DEVICE_CAPTURE{"AUDIO_DEVICE_CAPTURE"};
        static constexpr Name ITEM_AUDIO_VOLUME_MICROPHONE{"AUDIO_VOLUME_MICROPHONE"};
        static constexpr Name ITEM_AUDIO_VOLUME_PLAYBACK{"AUDIO_VOLUME_PLAYBACK"};
        static constexpr Name ITEM_AUDIO_QUALITY_LEVEL{"AUDIO_QUALITY_LEVEL"};
        static constexpr Name ITEM_AUDIO_VAD_LEVEL{"AUDIO_VAD_LEVEL"};
        static constexpr Name ITEM_AUDIO_ECHOCAN{"AUDIO_ECHOCAN"};
        static constexpr Name ITEM_AUDIO_DENOISE{"AUDIO_DENOISE"};
        static constexpr Name ITEM_TELCO_COUNTRY{"TELCO_DEFAULT_COUNTRY"};
        /// The voice server's password: what the digest in the voice access data must match.
        static constexpr Name ITEM_AUDIO_SERVER_PASSWORD{"AUDIO_SERVER_PASSWORD"};

        // Defined for files that carry them; nothing reads or writes them.
        static constexpr Name MINIMIZE_TO_SYSTEM_TRAY{"MINIMIZE_TO_SYSTEM_TRAY"};
        static constexpr Name ITEM_ALT_SERVER_URL{"ALT_SERVER_URL"};
        static constexpr Name ITEM_ALT_SERVER_URL2{"ALT_SERVER_URL2"};
        static constexpr Name ITEM_NEW_HTTP_CONNECTION_DELAY{"NEW_HTTP_CONNECTION_DELAY"};
        static constexpr Name ITEM_HIDE_WALLPAPER{"HIDE_WALLPAPER"};
        static constexpr Name ITEM_SAVE_PASSWORDS{"SAVE_PASSWORDS"};
        static constexpr Name ITEM_SHOW_SPALSH{"SHOW_SPALASH"};
        static constexpr Name ITEM_AUTO_CREATE_SESSION{"AUTO_CREATE_SESSION"};
        static constexpr Name ITEM_SESSION_GROUP{"SESSION_GROUP"};
        static constexpr Name AUTO_INSTALL_SERVICE{"AUTO_INSTALL_SERVICE"};
        static constexpr Name ITEM_AUDIO_SERVER_ADDRESS{"AUDIO_SERVER_ADDRESS"};
    };

    /// Group "ACCOUNT_INFORMATION": the login, its password token and the screen name.
    struct AccountSettings {
        static constexpr Name GROUP_ACCOUNT_INFORMATION{"ACCOUNT_INFORMATION"};
        static constexpr Name USERNAME{"username"};
        static constexpr Name PASSWORD{"password"};
        static constexpr Name DISPLAY_NAME{"display_name"};
    };

    /// Group "profiles": which of the account's session profiles is selected and which is the default.
    struct ProfileManagerSettings {
        static constexpr Name GROUP_PROFILES{"profiles"};
        static constexpr Name SELECTED_PROFILE_ID{"selected_profile_Id"};
        static constexpr Name DEFAULT_PROFILE_ID{"default_profile_Id"};
        static constexpr Name SELECTED_PROFILE{"selected_profile"};
        static constexpr Name DEFAULT_PROFILE{"default_profile"};
    };

    struct SchedulerSettings {
        static constexpr Name GROUP_SCHEDULER_SETTINGS{"SCHEDULER_SETTINGS"};
    };

    struct WhiteboardSettings {
        static constexpr Name GROUP_WHITEBOARD_SETTINGS{"WHITEBOARD_SETTINGS"};
    };

    /// Group "BALLOON_TOOLTIPS": one flag per help balloon, each true until the user switches its balloon off.
    struct BalloonTooltips {
        static constexpr Name GROUP_BALLOON_TOOLTIPS{"BALLOON_TOOLTIPS"};
        static constexpr Name ITEM_SHOW_SYSTEM_TRAY{"SHOW_SYSTEM_TRAY"};
        static constexpr Name ITEM_SHOW_START_SESSION{"SHOW_START_SESSION"};
        static constexpr Name ITEM_SHOW_JOIN_SESSION{"SHOW_JOIN_SESSION"};
        static constexpr Name ITEM_SHOW_SESSION_INFO{"SHOW_SESSION_INFO"};
        static constexpr Name ITEM_SHOW_ACCOUNT_INFO{"SHOW_ACCOUNT_INFO"};
        static constexpr Name ITEM_SHOW_SCHEDULER{"SHOW_SCHEDULER"};
        static constexpr Name ITEM_SHOW_PROFILE_MANAGER{"SHOW_PROFILE_MANAGER"};
        static constexpr Name ITEM_SHOW_WHITEBOARD{"SHOW_WHITEBOARD"};
        static constexpr Name ITEM_SHOW_APPLICATION_SELECTION{"SHOW_APPLICATION_SELECTION"};
        static constexpr Name ITEM_SHOW_FILE_TRANSFER{"SHOW_FILE_TRANSFER"};
        static constexpr Name ITEM_SHOW_REMOTE_KEYBOARD{"SHOW_REMOTE_KEYBOARD"};
        static constexpr Name ITEM_SHOW_TELCO_SESSION{"SHOW_TELCO_SESSION"};

        /// The flags that switching the help balloons back on resets; the remote keyboard's is not among them.
        static constexpr std::array<Name, 11> RESET_BY_HELP_BALLOONS{
            ITEM_SHOW_SYSTEM_TRAY,           ITEM_SHOW_START_SESSION, ITEM_SHOW_JOIN_SESSION,    ITEM_SHOW_SESSION_INFO,
            ITEM_SHOW_ACCOUNT_INFO,          ITEM_SHOW_SCHEDULER,     ITEM_SHOW_PROFILE_MANAGER, ITEM_SHOW_WHITEBOARD,
            ITEM_SHOW_APPLICATION_SELECTION, ITEM_SHOW_FILE_TRANSFER, ITEM_SHOW_TELCO_SESSION,
        };
    };

    struct SessionsSettings {
        static constexpr Name GROUP_TODAY_SESSIONS{"TODAY_SESSIONS"};
    };
};
