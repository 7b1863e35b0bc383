#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

/// The presenter's question whether a participant may take keyboard and mouse control. Accepted for "Yes, give
/// remote control"; rejected for "Cancel", Escape and closing. Cancel is the default button and holds the focus, so
/// a key pressed without looking never gives control away. GUI thread; application-modal.
class RemoteControlRequestDialog : public QDialog {
    Q_OBJECT

public:
    explicit RemoteControlRequestDialog(const QString& participantName, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QString m_participantName;
    QLabel* m_labelMainText;
    QLabel* m_lblParticipant;
    QLabel* m_labelAdditionalText;
    QPushButton* m_buttonYes;
    QPushButton* m_buttonCancel;
};
