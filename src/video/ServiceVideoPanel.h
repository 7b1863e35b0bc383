#pragma once

#include "video/ServicePanel.h"

/// The video service's button.
class ServiceVideoPanel : public ServicePanel {
    Q_OBJECT

public:
    ServiceVideoPanel(IPanelHost& host, Orv& orv, QObject* parent = nullptr);

    PanelID getID() const override { return PANEL_SERVICE_VIDEO; }
    bool canShowInMainWindow() const override;
    QString getToolbarTooltip() const override;
    QString getStyleName() const override { return QStringLiteral("webrtc_video"); }

protected:
    PanelID otherService() const override { return PANEL_SERVICE_AUDIO; }
    void join(bool other) override;
};
