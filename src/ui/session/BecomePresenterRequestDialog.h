#pragma once

#include "ui/settings/SharingPreviewWidget.h"

#include <QDialog>
#include <QPointer>

#include <functional>

class QLabel;
class QPixmap;
class QPushButton;

/// Asked when another participant wants the local user to present, and perhaps to be given remote control of the
/// local screen. It only answers: Yes accepts, No, Escape and closing refuse; the controller closes it with a
/// refusal when the asker withdraws. A reminder to close confidential windows shows while the session lets the
/// presenter choose what to share, and with it "Back Monitor", which unfolds below the question a live preview of
/// what viewers would see; a second click folds it away. GUI thread; modal, above other windows.
class BecomePresenterRequestDialog : public QDialog {
    Q_OBJECT

public:
    /// Makes the back monitor's page inside the given container; null when there is none to show.
    using PageFactory = std::function<SharingPreviewWidget*(QWidget* container)>;

    /// Without `makePage` the dialog offers no back monitor.
    BecomePresenterRequestDialog(bool allowRemoteControl, bool applicationSelection, QWidget* parent = nullptr,
                                 PageFactory makePage = {});
    ~BecomePresenterRequestDialog() override;

    void retranslate();
    /// The question as shown.
    QString question() const;
    /// Shows or folds away the back monitor.
    void onBtnApplicationSelection();
    /// The unfolded back monitor's page; null while folded.
    SharingPreviewWidget* selectionPage() const { return m_page; }
    /// A new preview for the unfolded page; borrowed. Nothing while folded.
    void updateSelectionPreview(QPixmap* picture);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showApplicationSelection();
    void foldApplicationSelection();
    /// The page grew or shrank: so do its container and the dialog.
    void updateToNewHeight(int oldHeight, int newHeight);

    bool m_allowRemoteControl;
    PageFactory m_makePage;
    QLabel* m_lblQuestion;
    QLabel* m_lblHint;
    QPushButton* m_btnYes;
    QPushButton* m_btnNo;
    QPushButton* m_btnApplicationSelection;
    /// Holds the page below the question; the page's title strip lies above its top edge, out of sight.
    QWidget* m_container;
    QPointer<SharingPreviewWidget> m_page;
    int m_foldedHeight = 0;
};
