#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
class StartSessionPanel;

/// The middle of the instant-session page: the Start Session button and the account holder's name. GUI thread.
class SSStartWidget : public QWidget {
    Q_OBJECT

public:
    SSStartWidget(StartSessionPanel& panel, QWidget* parent);

    void enableStartButton();
    void disableStartButton();
    void setStartButtonFocus();
    /// The button follows whether profiles are loaded, the account-holder line the account's data.
    void onProfileListChanged();
    QPushButton* startButton() const { return m_btnStartSession; }
    void retranslate();

signals:
    void startClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void updateLicensee();

    StartSessionPanel& m_panel;
    QPushButton* m_btnStartSession;
    QFrame* m_frLicense;
    QFrame* m_lblSplitterLicense;
    QLabel* m_lblLicenseeTxt;
    QLabel* m_lblLicensee;
    int m_fullHeight;
};
