#pragma once

#include "ui/shell/IPanel.h"

#include <QPointer>
#include <QPushButton>
#include <QSharedPointer>
#include <QString>

class IBalloonTooltip;
class IPanelHost;
class IPanelWidget;
class PanelTitle;
class QAction;
class QPixmap;

/// The base of every concrete panel. It owns the panel's checkable tool-bar button and carries out show, hide, roll
/// up and roll down by asking the main window (`IPanelHost`) to insert, remove or resize the panel's content widget.
///
/// A concrete panel creates its widget (an `IPanelWidget`) on its first show, under the host's panel parent, and
/// keeps it for good: hiding never deletes it. A panel that appears on the tool bar calls `initializeToolbarButton()`
/// in its constructor; the style sheet draws the button from its "class" words, "<style name> toolbutton", checked
/// while the panel shows at full size. GUI thread.
///
/// Display states: hidden (not visible); shown (visible, full size, widget at its original height); rolled up
/// (visible, widget at its title strip's height). While processing, roll up and roll down are refused.
class Panel : public session::view::panel::IPanel {
    Q_OBJECT

public:
    /// `host` must outlive the panel; it filters the button's mouse events and reports the application state.
    explicit Panel(IPanelHost& host, QObject* parent = nullptr);
    ~Panel() override;

    void onUpdateParticipantList() override {}
    void onProfileListChanged() override {}
    void onParticipantAdded(QSharedPointer<ParticipantInfo>) override {}
    void onParticipantRemoved(QSharedPointer<ParticipantInfo>) override {}

    /// Creates the widget on the first show, checks the button and puts the widget into the main window's stack at
    /// full height. On a visible panel it only checks the button. Nothing when the panel cannot show.
    void showPanel() override;
    /// Unchecks the button and takes the widget out of the stack; the widget is kept for the next show.
    void hidePanel() override;
    /// Also tells the widget, which then keeps its height changes to itself.
    void setProcessing(bool processing) override;

    /// The translated text of the button's tooltip.
    virtual QString getToolbarTooltip() const = 0;
    /// The word by which the style sheet finds the button's pictures.
    virtual QString getStyleName() const = 0;
    /// No panel gives it a meaning.
    virtual void action(bool on);
    /// The content widget; null before the first show.
    virtual IPanelWidget* getWidget() = 0;
    /// Creates the widget once under `parent` and returns it; later calls return the same widget.
    virtual IPanelWidget* createWidget(QWidget* parent) = 0;
    /// The panel to return to; only the account panel keeps it.
    virtual void setCallbackPanel(const QSharedPointer<Panel>& panel);
    /// The place of the widget in the main window's stack before the panel switches its inner widget; kept by the
    /// panels that have several. -1 by default.
    virtual void setLastShowIndex(int index);
    virtual int getLastShowIndex() const;
    /// The button's pictures while blinking; the panels whose buttons blink fill them in. Unchanged by default.
    virtual void getActiveIcon(QPixmap& picture);
    virtual void getInactiveIcon(QPixmap& picture);
    /// Asked before the panel is shown from its button or the tray menu; false keeps it hidden.
    virtual bool preshow();
    /// Shrinks the widget to its title strip; refused while processing.
    virtual void rollUpPanel();
    /// Grows a rolled-up widget back to its full height; refused while processing.
    virtual void rollDownPanel();
    /// False for the panels that never appear on the tool bar: the fixed strips.
    virtual bool hasButton() const;
    virtual bool isRolledUp() const;
    /// Also sets the widget's own copy of the flag.
    virtual void setRolledUp(bool rolledUp);

    /// Makes the button checkable and square, gives it its tooltip and its "class" words.
    void initializeToolbarButton();
    void setButtonState(bool checked);
    bool getButtonState() const;
    void retranslateToolbarTooltip();
    /// The action under which the main window placed the button in its tool bar; null while it is not there.
    void setToolbarAction(QAction* action);
    QAction* getToolbarAction() const;
    QPushButton* getToolbarButton() const;
    /// Set while the widget shows at its full height.
    void setFullSizeFlag(bool fullSize);
    bool getFullSizeFlag() const;
    /// Set by the main window while the widget takes only its title strip's height in the stack.
    bool isLabelSized() const;
    void setLabelSized(bool labelSized);
    /// The widget's title strip; null without widget or title.
    PanelTitle* getPanelTitle();
    bool hasBaloonTooltip();
    void hideBaloonTooltip();
    IBalloonTooltip* getPanelBaloonTooltip();

    /// The main window the panel lives in.
    IPanelHost& host() const { return m_host; }

public slots:
    /// Connected to the title strip's roll button: rolls up at full size, down otherwise.
    void onBtnRollPanel();
    /// Called at every change of the application state; does nothing by default.
    virtual void onApplicationStateChanged(unsigned state);

private:
    /// This panel as the host's registry holds it.
    QSharedPointer<Panel> registered() const;
    void setRollButtonState(bool expanded);

    IPanelHost& m_host;
    /// Without parent until the main window puts it into its tool bar; deleted with the panel either way.
    QPointer<QPushButton> m_button;
    QPointer<QAction> m_action;
    bool m_fullSize = true;
    bool m_rolledUp = false;
    bool m_labelSized = false;
};
