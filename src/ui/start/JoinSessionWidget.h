#pragma once

#include "ui/shell/IPanel.h"
#include "ui/shell/IPanelWidget.h"

class DisplayNameLineEdit;
class Orv;
class Panel;
class PanelTitle;
class QLabel;
class QPushButton;
class SessionIdLineEdit;

/// The join form: the nine-digit session key, the user's name and the Join button. A join is handed to the session
/// worker, which checks the connection and passes it on to the controller; the controller then switches the panel's
/// pages. GUI thread.
class JoinSessionWidget : public IPanelWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 250;
    static constexpr int kHeight = 170;
    static constexpr int kMaxNameLength = 25;

    JoinSessionWidget(Panel& panel, Orv& orv, QWidget* parent);

    void setJoinButtonEnabled(bool enabled);
    /// Fills the form with what a join was asked with: the key, and the name unless it is empty.
    void offerJoin(const QString& key, const QString& screenName);

    PanelTitle* getWidgetTitle() override { return m_frTitle; }
    QString getBalloonConfigItem() const override;
    QString getTranslatedText() const override;
    void retranslate() override;
    void setupObjectsWithScaleFactorDPI() override;
    void updatePanelHeight();

signals:
    /// The key as shown (with its dashes), the remembered session password and the trimmed name. Connected queued
    /// to the session worker.
    void joinSessionKey(const QString& key, const QString& password, const QString& screenName);

public slots:
    void onBtnJoinMeeting();
    void onBtnClose();
    void onSessionKeyChanged(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Panel& m_panel;
    Orv& m_orv;
    PanelTitle* m_frTitle;
    QLabel* m_lblSessionId;
    SessionIdLineEdit* m_editSessionId;
    QLabel* m_lblYourName;
    DisplayNameLineEdit* m_editYourName;
    QPushButton* m_btnJoinSession;
    int m_formHeight = kHeight;
};
