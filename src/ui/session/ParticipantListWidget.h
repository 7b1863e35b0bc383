#pragma once

#include <QColor>
#include <QIcon>
#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

#include <memory>

class Orv;
class ParticipantMenus;
class ParticipantRowMenu;
class QAction;
class QColorDialog;
class QCustomComboBox;
class QLabel;
class QListWidgetItem;
class QHBoxLayout;
class QTreeWidget;
class QTreeWidgetItem;

namespace session::settings::participant {
class ParticipantInfo;
}

/// The participants of the running session, one row each, under the two choices "Presenter" and "Control".
///
/// A row shows the participant's colour, screen name, status sign, the remote-control mark, the voice status and a
/// button that opens the row menu (signs, rename, disconnect, pushed link, colour, voice). Rows are matched to the
/// controller's participant list by participant id: `updateParticipantList()` adds the missing rows, drops those of
/// participants who left and brings every row's cells up to date, so the list agrees with the controller whatever
/// order the changes arrive in. The widget follows `Orv`'s signals by itself; the panel around it only places it.
///
/// The two choices copy the entries of the tray's Switch Presenter and Give Control menus each time they are opened;
/// a choice remembers the participant it names and acts only when that participant's entry is still enabled in a
/// freshly built menu.
///
/// GUI thread only. `orv` must outlive the widget.
class ParticipantListWidget : public QWidget {
    Q_OBJECT

public:
    using ParticipantInfo = session::settings::participant::ParticipantInfo;
    using ParticipantPtr = QSharedPointer<ParticipantInfo>;

    /// Columns of the tree.
    enum Column { ColColor, ColName, ColSign, ColRemoteControl, ColVoice, ColMenu, ColumnCount };
    /// Row data, beside the display roles.
    enum Role { ParticipantRole = Qt::UserRole, SignRole = Qt::UserRole + 1, VoiceRole = Qt::UserRole + 2 };
    /// Key of the choice entries that name no participant (take control back, cancel a pending switch).
    static constexpr int kNoParticipantEntry = 0;
    /// Rows shown before the list scrolls.
    static constexpr int kMaxVisibleRows = 10;

    explicit ParticipantListWidget(Orv& orv, QWidget* parent = nullptr);
    ~ParticipantListWidget() override;

    QTreeWidget* tree() const { return m_lstParticipants; }
    QCustomComboBox* presenterChoice() const { return m_comboSwitchPresenter; }
    QCustomComboBox* controlChoice() const { return m_comboRemoteControl; }
    ParticipantRowMenu* rowMenu() const { return m_rowMenu.get(); }
    /// The colour dialog; a window of its own, without parent.
    QColorDialog* colorDialog() const { return m_colorDialog.get(); }

    // The list.

    /// Brings rows, cells, both choices and the menu buttons up to date with the controller's list.
    void updateParticipantList();
    /// Appends a row, unless the participant already has one.
    void onParticipantAdded(const ParticipantPtr& participant);
    /// Removes the participant's row; a participant without a row changes nothing.
    void onParticipantRemoved(const ParticipantPtr& participant);
    void clearParticipantsList();
    /// The row of participant `id`; null when there is none.
    QTreeWidgetItem* itemToRenameFound(int id) const;
    /// The participant a row holds; null for a null row or one without participant.
    static ParticipantPtr participantOf(const QTreeWidgetItem* row);
    ParticipantPtr getPresenterFromParticipantsList() const;
    ParticipantPtr getRCParticipantFromParticipantsList() const;

    // Cells.

    /// Stores the code; codes without a sign show no icon and no tooltip.
    void setEmotionStatus(QTreeWidgetItem* row, int code);
    void setAudioStatus(QTreeWidgetItem* row, int code);
    void displayEmotionStatus(int id, int code);
    void updateParticipantColor(int id, const QColor& color);
    void displayRenamedParticipantName(int id, const QString& name);

    // The two choices.

    void updateComboSwitchPresenterItems();
    void updateComboRemoteControlItems();
    void updateComboStates();
    /// Marks `id` as the remote-control holder (or clears the mark); every other mark goes.
    void setRemoteControlIcon(int id, bool active);
    void setRemoteControlName(const QString& name);
    void updateSwitchPresenterName();
    bool isRemoteControlActive() const;
    /// Empties both shown texts; the entries stay.
    void clearFields();

    // What the row menu starts; each acts on the participant the menu was opened for.

    /// Sets the local participant's status sign and tells everyone else; another participant's row changes nothing.
    void setOwnStatusSign(int participantId, int code);
    /// Opens the colour dialog for participant `participantId`, without blocking.
    void changeColor(int participantId);
    /// Asks for a new name for participant `participantId` (organizer: anyone; others: themselves) and renames.
    void rename(int participantId);
    /// Renames without asking: at most 25 characters, stored, shown and sent to everyone else.
    void applyRename(int participantId, const QString& name);
    /// Asks whether to disconnect the viewer, and asks the server to on Yes.
    void disconnectParticipant(int participantId);
    /// Opens the row menu for a row, at a global position (its top-right corner under `globalPos`).
    void openRowMenu(QTreeWidgetItem* row, const QPoint& globalPos);

    /// Texts after a language change.
    void retranslate();

    /// The longest name a rename keeps.
    static constexpr int kMaxNameLength = 25;

signals:
    /// The number of rows changed: the panel may resize around `sizeHint()`.
    void rowCountChanged(int rows);
    /// A click on a row's voice cell.
    void audioIconClicked(int participantId);
    /// The row menu's voice entries, for the voice panel: 0 unmute, 1 mute, 2 force-mute, 3 mute all but me.
    void audioCommandChosen(int participantId, int command);
    /// The row menu's "URL Push": the pushed-link dialog should open for this participant.
    void urlPushRequested(int participantId);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void buildControls();
    void connectController();
    void onItemClicked(QTreeWidgetItem* row, int column);
    void fillRow(QTreeWidgetItem* row, const ParticipantPtr& participant);
    /// The sign beside the control choice: someone holds remote control, or nobody does.
    void showControlSign(bool active);
    void updateRowMenuButtons();
    void resizeTree();
    void onComboSwitchPresenterItemClicked(QListWidgetItem* item);
    void onComboRemoteControlItemClicked(QListWidgetItem* item);
    bool localIsLeader();
    int rowCount() const;

    Orv& m_orv;
    QLabel* m_lblPresenter = nullptr;
    QLabel* m_lblControl = nullptr;
    QLabel* m_lblImgRemoteCtrl = nullptr;
    QCustomComboBox* m_comboSwitchPresenter = nullptr;
    QCustomComboBox* m_comboRemoteControl = nullptr;
    QHBoxLayout* m_treeRow = nullptr;
    QTreeWidget* m_lstParticipants = nullptr;
    std::unique_ptr<ParticipantMenus> m_menus;
    QAction* m_cancelSwitchAction = nullptr;
    std::unique_ptr<ParticipantRowMenu> m_rowMenu;
    std::unique_ptr<QColorDialog> m_colorDialog;
    /// The participant the open colour dialog is for; 0 while it is closed.
    int m_colorParticipantId = 0;
    /// The participant whose row shows the remote-control mark; 0 for none.
    int m_rcParticipantId = 0;
};
