#pragma once

#include "ui/shell/IBalloonOwner.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class IBalloonTooltip;
class PanelTitle;

/// The base of every panel's content widget: its heights, its title strip, its help balloon, and its hooks for a
/// change of language and for display scaling.
///
/// A widget lays out its form at 96 DPI, scales it once in `setupObjectsWithScaleFactorDPI()` and then records its
/// original height (the full height the main window stacks it with) and its label height (the title strip, all that
/// stays when the panel is rolled up). When its content changes height it sets the new original and current heights
/// and, unless it is processing, tells the main window (`IPanelHost::onPanelHeightChanged`). A widget with a title
/// strip connects the strip's `btnRollPanel()` to its panel's `onBtnRollPanel()` and `btnClosePanel()` to a slot of
/// its own that hides its panel.
///
/// Created hidden, with all heights 0 and no balloon. GUI thread.
class IPanelWidget : public QWidget, public IBalloonOwner {
    Q_OBJECT

public:
    explicit IPanelWidget(QWidget* parent = nullptr);
    ~IPanelWidget() override;

    /// The balloon's key in the settings group "BALLOON_TOOLTIPS"; empty by default, and then no balloon shows.
    QString getBalloonConfigItem() const override;
    /// The balloon's text in the current language; empty by default.
    virtual QString getTranslatedText() const;
    /// The help balloon; null for none.
    virtual IBalloonTooltip* getBalloon() const;
    /// The title strip across the widget's top; null for a widget without one.
    virtual PanelTitle* getWidgetTitle() = 0;
    /// Sets every visible text again after a change of language.
    virtual void retranslate() = 0;
    /// Scales the form laid out at 96 DPI, once, by the display factors of `tools::DPI`.
    virtual void setupObjectsWithScaleFactorDPI() = 0;
    /// Deletes the balloon held so far and keeps this one, which the widget then owns.
    virtual void setBalloon(IBalloonTooltip* balloon);

    QWidget* balloonOwnerWidget() override { return this; }

    void setOriginalHeight(int height) { m_originalHeight = height; }
    int getOriginalHeight() const { return m_originalHeight; }
    void setCurrentHeight(int height) { m_currentHeight = height; }
    int getCurrentHeight() const { return m_currentHeight; }
    void setLabelHeight(int height) { m_labelHeight = height; }
    int getLabelHeight() const override { return m_labelHeight; }
    void setLabelWidth(int width) { m_labelWidth = width; }
    int getLabelWidth() const { return m_labelWidth; }

    /// Copies of the owning panel's flags, which `Panel::setRolledUp` and `Panel::setProcessing` keep in step.
    void setRolledUp(bool rolledUp) { m_rolledUp = rolledUp; }
    bool isRolledUp() const { return m_rolledUp; }
    void setProcessing(bool processing) { m_processing = processing; }
    bool isProcessing() const { return m_processing; }

    /// Whether Return may act for `button`: the page and the button are shown and the panel is not rolled up, so
    /// the user sees what the key does. A disabled button counts; the page decides what the key does then.
    bool isReturnReachable(const QWidget* button) const
    {
        return button && isVisible() && !m_rolledUp && button->isVisible();
    }

private:
    int m_originalHeight = 0;
    int m_labelWidth = 0;
    int m_labelHeight = 0;
    int m_currentHeight = 0;
    bool m_rolledUp = false;
    bool m_processing = false;
    QPointer<IBalloonTooltip> m_balloon;
};
