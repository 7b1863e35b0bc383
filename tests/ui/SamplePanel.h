#pragma once

#include "ui/shell/IPanelWidget.h"
#include "ui/shell/Panel.h"

#include <QPointer>
#include <QStringList>

#include <functional>

class PanelTitle;

namespace test {

/// A panel widget as the feature panels build theirs: a title strip of `kTitleHeight` above a body of a given height,
/// laid out at 96 DPI. Its title's roll button rolls its panel, its close button hides it.
class SamplePanelWidget : public IPanelWidget {
    Q_OBJECT

public:
    static constexpr int kTitleHeight = 26;
    static constexpr int kWidth = 250;

    struct Form {
        QString title = QStringLiteral("Chat");
        int bodyHeight = 120;
        bool withTitle = true;
        /// Like the sharing-selection widgets, whose balloons never show.
        bool balloonHidden = false;
        /// The help balloon's settings key; empty for a widget without help.
        QString balloonKey;
        /// Puts the body's content in place, when given.
        std::function<void(QWidget& body)> fillBody;
    };

    SamplePanelWidget(Panel& panel, Form form, QWidget* parent);

    IBalloonTooltip* getBalloon() const override;
    QString getBalloonConfigItem() const override { return m_form.balloonKey; }
    PanelTitle* getWidgetTitle() override { return m_title; }
    void retranslate() override;
    void setupObjectsWithScaleFactorDPI() override;

    QWidget* body() const { return m_body; }

private:
    Panel& m_panel;
    Form m_form;
    PanelTitle* m_title = nullptr;
    QWidget* m_body;
};

/// A concrete panel of the tests: what it shows, where it may show and whether it makes a widget are set by the
/// test, and it writes every notification it gets into a shared journal as "<id>:<notification>".
class SamplePanel : public Panel {
    Q_OBJECT

public:
    struct Look {
        PanelID id = PANEL_CHAT;
        QString tooltip = QStringLiteral("Chat");
        QString styleName = QStringLiteral("chat");
        bool toolbarButton = true;
        SamplePanelWidget::Form form;
    };

    SamplePanel(IPanelHost& host, Look look, QStringList* journal = nullptr);

    PanelID getID() const override { return m_look.id; }
    bool canShowInMainWindow() const override { return m_showInMainWindow; }
    bool canShowInTrayMenu() const override { return m_showInTrayMenu; }
    QString getToolbarTooltip() const override { return m_look.tooltip; }
    QString getStyleName() const override { return m_look.styleName; }
    bool hasButton() const override { return m_look.toolbarButton; }
    IPanelWidget* getWidget() override { return m_widget; }
    IPanelWidget* createWidget(QWidget* parent) override;

    void onUpdateParticipantList() override;
    void onProfileListChanged() override;
    void onParticipantAdded(QSharedPointer<ParticipantInfo> participant) override;
    void onParticipantRemoved(QSharedPointer<ParticipantInfo> participant) override;
    void onApplicationStateChanged(unsigned state) override;

    void setTooltip(const QString& tooltip) { m_look.tooltip = tooltip; }
    void setShowable(bool inMainWindow, bool inTrayMenu);
    /// A panel whose widget cannot be made.
    void setMakesWidget(bool makesWidget) { m_makesWidget = makesWidget; }
    /// Called when the registry notifies this panel of a profile-list change.
    void setOnProfileListChanged(std::function<void()> action) { m_onProfileListChanged = std::move(action); }

    int widgetsCreated() const { return m_widgetsCreated; }
    QWidget* widgetParent() const { return m_widgetParent; }
    SamplePanelWidget* sampleWidget() const { return m_widget; }

private:
    void note(const QString& what);

    Look m_look;
    QStringList* m_journal;
    bool m_showInMainWindow = true;
    bool m_showInTrayMenu = true;
    bool m_makesWidget = true;
    int m_widgetsCreated = 0;
    QPointer<QWidget> m_widgetParent;
    QPointer<SamplePanelWidget> m_widget;
    std::function<void()> m_onProfileListChanged;
};

} // namespace test
