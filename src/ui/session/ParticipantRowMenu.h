#pragma once

#include <QMenu>
#include <QObject>

#include <array>
#include <memory>

/// What the row menu offers for one row, from the local role, the row's participant and the session's switches.
struct RowMenuOffer {
    /// The facts the offer is made from.
    struct Facts {
        bool localOrganizer = false;
        /// The local participant is the presenter (by the presenter record).
        bool localIsPresenterRecord = false;
        /// The local side presents (the controller's flag).
        bool localPresents = false;
        bool rowIsLocal = false;
        bool rowIsOrganizer = false;
        bool rowIsPresenter = false;
        int rowVoiceStatus = 0;
        int rows = 0;
        bool signsEnabled = false;
        bool urlPushEnabled = false;
    };

    bool signs = false;
    bool rename = false;
    bool disconnect = false;
    bool urlPush = false;
    bool urlPushEnabled = false;
    bool color = false;
    bool unmute = false;
    bool mute = false;
    bool forceMute = false;
    bool muteAll = false;

    static RowMenuOffer make(const Facts& facts);
    /// The row shows its menu button: signs, rename, disconnect or the pushed link are offered.
    bool showsButton() const { return signs || rename || disconnect || urlPush; }
    bool operator==(const RowMenuOffer&) const = default;
};

/// The one menu shared by all rows of the participant list. It is opened for a participant id, which its entries
/// report back: a row chosen or a participant who leaves while it is open cannot redirect them. GUI thread.
class ParticipantRowMenu : public QObject {
    Q_OBJECT

public:
    enum class Entry { Unmute, Mute, ForceMute, MuteAll, Rename, Disconnect, UrlPush, ChangeColor };
    static constexpr int kSignCount = 10;

    explicit ParticipantRowMenu(QObject* parent = nullptr);
    ~ParticipantRowMenu() override;

    QMenu* menu() const { return m_menu.get(); }
    /// Shows and enables the entries of `offer`; remembers `participantId` for the entries.
    void prepare(int participantId, const RowMenuOffer& offer);
    /// Opens the menu with its top-right corner just under `globalPos`, kept at least at (1, 1).
    void popup(const QPoint& globalPos);
    int participantId() const { return m_participantId; }
    QAction* action(Entry entry) const;
    QAction* signAction(int code) const;
    void retranslate();

signals:
    void signChosen(int participantId, int code);
    void entryChosen(int participantId, ParticipantRowMenu::Entry entry);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<QMenu> m_menu;
    std::array<QAction*, 8> m_entries{};
    std::array<QAction*, kSignCount> m_signs{};
    QAction* m_signSeparator = nullptr;
    int m_participantId = 0;
};
