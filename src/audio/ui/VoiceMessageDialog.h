#pragma once

#include <QDialog>
#include <QRect>
#include <QSize>

class QLabel;
class QPushButton;

/// The shape the voice panels' three small questions share: a message over an accept and a reject button, laid out
/// at 96 DPI and scaled once, window-modal, centred on the primary screen and kept above other windows. The result is
/// 1 after the accept button and 0 after the reject button, Escape or closing. GUI thread.
class VoiceMessageDialog : public QDialog {
    Q_OBJECT

public:
    /// Where each part lies at 96 DPI.
    struct Layout {
        QSize size;
        QRect message;
        QRect acceptButton;
        QRect rejectButton;
    };

protected:
    VoiceMessageDialog(const Layout& layout, QWidget* parent);

    /// Sets the window title, a text the subclass translated in its own context, with the product named as the
    /// translation of "Nevaro" says.
    void retranslateTitle(const QString& title);

    QLabel* m_lblJoinMessage;
    QPushButton* m_btnYes;
    QPushButton* m_btnNo;
};

/// Every "Nevaro" in `text` replaced by the translation of "Nevaro", so that one translation renames the product.
QString withProductName(QString text);
