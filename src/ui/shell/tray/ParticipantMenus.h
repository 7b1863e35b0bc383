#pragma once

#include <QAction>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>

#include <memory>

class Orv;
class QMenu;
class QWidget;

namespace session::settings::participant {
class ParticipantInfo;
}

/// The presenter menu's two lists of participants: "Switch Presenter" hands the presenter role over, "Give Control"
/// hands remote control of the presenter's keyboard and mouse to a participant or takes it back. Both are rebuilt
/// from the participant list, in its order, whenever the menu is brought up to date; the participant-list panel gets
/// the same entries as pop-up menus of its own. GUI thread.
class ParticipantMenus : public QObject {
    Q_OBJECT

public:
    using ParticipantInfo = session::settings::participant::ParticipantInfo;

    /// `orv` must outlive the menus.
    explicit ParticipantMenus(Orv& orv, QObject* parent = nullptr);
    ~ParticipantMenus() override;

    QMenu* switchPresenterMenu() const { return m_switchPresenter.get(); }
    QMenu* remoteControlMenu() const { return m_remoteControl.get(); }
    /// The entry that takes control back; null unless somebody held control at the last rebuild.
    QAction* stopAction() const { return m_stopAction; }

    void retranslate();

    /// Rebuilds the Give Control entries.
    void createRemoteControlMenu();
    /// Rebuilds the Switch Presenter entries and puts that submenu, or `cancelAction` while a switch is pending,
    /// into `presenterMenu` just before Give Control.
    void createSwitchPresenterMenu(QMenu* presenterMenu, QAction* cancelAction);
    /// A new pop-up menu with the Give Control entries, owned by the caller; the entries stay the submenu's.
    QMenu* getRemoteControlMenu(QWidget* parent);
    /// A new pop-up menu with the Switch Presenter entries, or only `cancelAction` while a switch is pending.
    QMenu* getSwitchPresenterMenu(QWidget* parent, QAction* cancelAction);

    /// The participant who holds remote control; 0 for nobody.
    int getRemoteControlParticipantID() const;

    void onMenuSwitchPresenter(int id);
    void onMenuCancelSwitchPresenter();
    void onMenuRemoteControl(int id);
    void callMenuStopRemoteControl();
    /// Ends remote control of participant `id`, on the presenter's side or by asking the presenter.
    void onMenuStopRemoteControl(int id);
    /// The presenter hands remote control to `participant`.
    void startRemoteControl(const QSharedPointer<ParticipantInfo>& participant);
    /// Asks the presenter `recipient` to give remote control to the local participant.
    void sentAskForRemoteControl(int recipient);
    /// The text of the remote-control notice: "<id>;start|stop;m". Nobody holding control is "0;stop;m".
    static QString remoteControlStatusText(int id, bool on);

private:
    /// Tells the local user who holds control now, however it was handed over; the service told the participants.
    void onRemoteControlGranted(int previous, int next);
    bool isPending() const;

    Orv& m_orv;
    std::unique_ptr<QMenu> m_switchPresenter;
    std::unique_ptr<QMenu> m_remoteControl;
    QPointer<QAction> m_stopAction;
};
