#pragma once

#include <QPushButton>

#include <memory>

class QAction;
class QMenu;

/// The hidden button that carries the organizer's "Group Chat" switch: a click pops its one-entry menu up at the
/// pointer. GUI thread.
class ChatSettingsButton : public QPushButton {
    Q_OBJECT

public:
    explicit ChatSettingsButton(QWidget* parent = nullptr);
    ~ChatSettingsButton() override;

    /// Shows the state without emitting `groupChatToggled`: a received switch must not be sent on.
    void setIsGroupChatAllowed(bool allowed);
    void setUserCanAllowAndDisallowGroupChat(bool can);
    bool isGroupChatChecked() const;
    QAction* groupChatAction() const { return m_groupChatAction; }
    QMenu* menu() const { return m_menu.get(); }

signals:
    /// The user toggled the entry.
    void groupChatToggled(bool allowed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void onClicked();

    std::unique_ptr<QMenu> m_menu;
    QAction* m_groupChatAction;
};
