#pragma once

namespace controller {

/// What the voice and telephone services need of the voice-conference panel: its page and the flags it keeps about
/// the running conference. The panel of the main window provides it (`Orv::setVoicePanel`); without one the
/// services skip every step that needs the panel. GUI thread.
class IVoicePanel {
public:
    /// The panel's pages, by the numbers of its widget state.
    enum Page { ModeChoice = 0, VoipTools = 1, TelcoTools = 2 };

    virtual ~IVoicePanel() = default;

    virtual Page page() const = 0;
    /// Switches to `page`, showing the panel when `show`.
    virtual void setPage(Page page, bool show) = 0;
    virtual bool isAudioSessionStarted() const = 0;
    virtual bool isTelcoSessionStarted() const = 0;
    /// The local user announced the running telephone conference.
    virtual bool isTelcoInitiator() const = 0;
    /// Forgets the telephone conference's announcer flag and dial-in list.
    virtual void resetTelcoCredentials() = 0;
    virtual bool isShown() const = 0;
    virtual void show() = 0;

protected:
    IVoicePanel() = default;
    IVoicePanel(const IVoicePanel&) = default;
    IVoicePanel& operator=(const IVoicePanel&) = default;
};

} // namespace controller
