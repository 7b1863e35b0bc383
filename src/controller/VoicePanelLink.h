#pragma once

#include "audio/ui/IVoiceController.h"
#include "controller/IVoicePanel.h"

#include <QPointer>

class AudioSessionPanel;
class AudioSessionWidget;
class Orv;

namespace controller {

/// Joins the voice-conference panel and the controller: what the panel asks of the controller, the panel as the
/// voice and telephone services see it, and the signal connections both ways, made once when the voice part starts.
/// GUI thread; lives as long as the controller.
class VoicePanelLink : public IVoiceController, public IVoicePanel {
public:
    explicit VoicePanelLink(Orv& orv);
    ~VoicePanelLink() override;

    /// Connects the panel and the controller (once) and hands the panel to the services. The panel must outlive
    /// the controller's use of it; a destroyed panel counts as none.
    void attach(AudioSessionPanel& panel);
    /// The panel's join page, where the voice access data and the dial-in list go; null before it exists.
    AudioSessionWidget* joinPage() const;

    // IVoiceController.
    ConfigurationManager& configuration() override;
    void showNotificator(const QString& text) override;
    bool initializeAudioClientLib() override;
    void rejectAudioFAQDialog() override;
    bool isPresenter() const override;
    QString currentSessionKey() const override;
    bool isVoipEnabled() const override;
    bool isTelcoEnabled() const override;
    bool isAudioServiceEnabled() const override;

    // IVoicePanel.
    Page page() const override;
    void setPage(Page page, bool show) override;
    bool isAudioSessionStarted() const override;
    bool isTelcoSessionStarted() const override;
    bool isTelcoInitiator() const override;
    void resetTelcoCredentials() override;
    bool isShown() const override;
    void show() override;

private:
    void connectPanel(AudioSessionPanel& panel);

    Orv& m_orv;
    QPointer<AudioSessionPanel> m_panel;
};

} // namespace controller
