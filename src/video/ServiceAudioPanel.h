#pragma once

#include "video/ServicePanel.h"

/// The audio service's button. A participant who does not present sees it only once the video application has
/// allowed it.
class ServiceAudioPanel : public ServicePanel {
    Q_OBJECT

public:
    ServiceAudioPanel(IPanelHost& host, Orv& orv, QObject* parent = nullptr);

    PanelID getID() const override { return PANEL_SERVICE_AUDIO; }
    bool canShowInMainWindow() const override;
    QString getToolbarTooltip() const override;
    QString getStyleName() const override { return QStringLiteral("webrtc_audio"); }
    void onApplicationStateChanged(unsigned state) override;

    /// The video application allows the button to a participant who does not present.
    void setAudioButtonEnabled(bool enabled) { m_audioButtonEnabled = enabled; }
    bool isAudioButtonEnabled() const { return m_audioButtonEnabled; }

protected:
    PanelID otherService() const override { return PANEL_SERVICE_VIDEO; }
    void join(bool other) override;

private:
    bool m_audioButtonEnabled = false;
};
