#pragma once

#include <QString>

class ConfigurationManager;

/// What the voice panels and dialogs need of the session controller, which implements it and outlives them.
///
/// The panels' results leave through the signals of `AudioSessionPanel`; this interface only serves what a page must
/// ask for while it works. GUI thread.
class IVoiceController {
public:
    /// The local configuration store (the voice keys lie in the subgroup "AUDIO_CONFIG_SETTINGS").
    virtual ConfigurationManager& configuration() = 0;
    /// A short notice in the status area, unless the user's role hides notices.
    virtual void showNotificator(const QString& text) = 0;
    /// Loads and initialises the voice library when it is not yet; true when it is ready.
    virtual bool initializeAudioClientLib() = 0;
    /// Closes the voice help dialog with result 0 when one is open.
    virtual void rejectAudioFAQDialog() = 0;
    /// The local user presents the running session.
    virtual bool isPresenter() const = 0;
    /// The running session's key as it was given, possibly with "-" between the groups; empty without a session.
    virtual QString currentSessionKey() const = 0;

    /// The running session's feature switches.
    virtual bool isVoipEnabled() const = 0;
    virtual bool isTelcoEnabled() const = 0;
    /// The external voice service of the video application is offered; the voice panel then never shows.
    virtual bool isAudioServiceEnabled() const = 0;

protected:
    ~IVoiceController() = default;
};
