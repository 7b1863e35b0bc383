#pragma once

#include "ui/shell/IBalloonTooltip.h"

class BalloonEventFilter;
class ConfigurationManager;
class IBalloonOwner;

/// The help balloon of one panel widget. It shows while help balloons are switched on ("SHOW_HELP_BALLOONS") and the
/// user has not switched off the owner's own balloon; unchecking its box switches that balloon off for good, its
/// close button only for now. It sits left of the panel with its arrow at the middle of the panel's title strip, or
/// right of it when there is no room on the screen's left. GUI thread.
class BalloonTooltip : public IBalloonTooltip {
    Q_OBJECT

public:
    /// The owner's widget is the balloon's parent and owns it; `settings` must outlive it. `filter` may be null.
    BalloonTooltip(const QString& text, IBalloonOwner* owner, ConfigurationManager& settings,
                   BalloonEventFilter* filter);

protected:
    bool canShow() override;
    void determinePosition() override;
    void verifyCoords(int& x, int& y) override;
    void onChkbShowClicked(bool checked) override;
    void onBtnCloseClicked() override;

private:
    IBalloonOwner* m_owner;
    ConfigurationManager& m_settings;
};
