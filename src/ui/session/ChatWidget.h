#pragma once

#include "ui/shell/IPanelWidget.h"

#include <QString>

class ChatSettingsButton;
class Orv;
class Panel;
class PanelTitle;
class QColor;
class QCustomComboBox;
class QCustomTextEdit;
class QLabel;
class QListWidgetItem;
class QPushButton;

namespace session::settings::participant {
class ParticipantInfo;
}

/// The chat: the history, the recipient chooser ("All" or one participant), the input field and Send.
///
/// The chooser keeps the chosen participant by id across rebuilds; with group chat off a viewer's chooser is locked
/// on the presenter. Each line goes as one message per recipient, addressed to that recipient's id. GUI thread.
class ChatWidget : public IPanelWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 250;
    static constexpr int kHeight = 165;
    static constexpr int kMaxChatTextLength = 2000;
    /// The history keeps the newest lines, at most this many and this many characters in all; older ones go.
    static constexpr int kMaxHistoryLines = 1000;
    static constexpr int kMaxHistoryCharacters = 200'000;

    ChatWidget(Panel& panel, Orv& orv, QWidget* parent);
    ~ChatWidget() override;

    /// The hint shown in the empty input field, in the current language; never sent.
    static QString initialChatText();
    /// The colour lines are written in, for a participant colour: its grey level moved to 100.
    static QString chatColorFor(const QColor& color);

    void updateParticipantList();
    void onParticipantAdded(const session::settings::participant::ParticipantInfo& participant);
    void onParticipantRemoved(int id);
    void renameParticipant(int id, const QString& name);
    void updateChatColor(const QColor& color);
    /// Appends one history line; `header` is HTML already, `text` plain text.
    void displayChatData(const QString& color, const QString& header, const QString& text);
    void clearChatHistory();
    /// Shows the switch and the lock without telling anyone.
    void setIsGroupChatAllowed(bool allowed);
    void setUserCanAllowAndDisallowGroupChat(bool can);
    /// The local organizer's choice: kept, and sent to every listed participant.
    void sendGroupChatAllowed(bool allowed);
    /// The id the chooser points at; 0 for "All".
    int selectedRecipient() const;
    const QString& chatColor() const { return m_chatColor; }

    PanelTitle* getWidgetTitle() override { return m_frTitle; }
    void retranslate() override;
    void setupObjectsWithScaleFactorDPI() override;

public slots:
    void onBtnSend();
    void onBtnClose();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void initControls();
    void dropOldestHistoryBeyondLimit();
    /// Shares the recipient's row between the label and the chooser, so that the label shows whole.
    void fitRecipientRow();
    void setInitialChatText();
    void checkForInitialChatText();
    void clearInitialChatText();
    void onChatTextChanged();
    void selectRecipient(int id);
    void sentDataToSelectedParticipant(int id, const QString& message);
    bool isOrganizer() const;
    void updateWheelButton();
    QString ownName() const;

    Panel& m_panel;
    Orv& m_orv;
    PanelTitle* m_frTitle;
    QCustomTextEdit* m_textEditChatReceived;
    QLabel* m_lblChatTo;
    QCustomComboBox* m_comboBoxSelectParticipant;
    QCustomTextEdit* m_textEditChatSend;
    QPushButton* m_btnSend;
    ChatSettingsButton* m_btnChatSettings;
    QString m_chatColor;
    bool m_isInitialChatText = false;
    bool m_groupChatAllowed = true;
};
