/*
 * Asks the user to become presenter and, on demand, unfolds a live preview below the question. The
 * constructor builds the widgets, fills in the texts and only then fixes the size, because the
 * width depends on the question. After that the dialog resizes itself by hand: unfolding remembers
 * the current height and adds the page's, a page that changes its height shifts container and
 * dialog by the same amount, and folding restores the remembered height. Whether m_page is null is
 * the one record of folded or unfolded.
 */
#include "ui/session/BecomePresenterRequestDialog.h"

#include "ui/session/SessionDialogLook.h"
#include "ui/settings/SharingPreviewWidget.h"
#include "ui/shell/DialogPlacement.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int kWidth = 295;

} // namespace

BecomePresenterRequestDialog::BecomePresenterRequestDialog(bool allowRemoteControl, bool applicationSelection,
                                                           QWidget* parent, PageFactory makePage)
    : QDialog(parent)
    , m_allowRemoteControl(allowRemoteControl)
    , m_makePage(std::move(makePage))
    , m_lblQuestion(new QLabel(this))
    , m_lblHint(new QLabel(this))
    , m_btnYes(new QPushButton(this))
    , m_btnNo(new QPushButton(this))
    , m_btnApplicationSelection(new QPushButton(this))
    , m_container(new QWidget(this))
{
    session_dialog::applyLook(*this);
    setObjectName(QStringLiteral("BecomePresenterRequestDialog"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    m_lblQuestion->setObjectName(QStringLiteral("m_lblQuestion"));
    // The question breaks its lines itself.
    m_lblQuestion->setWordWrap(false);
    m_lblQuestion->setTextFormat(Qt::PlainText);
    m_lblHint->setObjectName(QStringLiteral("label_2"));
    m_lblHint->setWordWrap(true);
    m_btnYes->setObjectName(QStringLiteral("m_btnYes"));
    // Yes stays the default button even while the focus is on one of the others, because their
    // auto-default is switched off.
    m_btnYes->setDefault(true);
    m_btnNo->setObjectName(QStringLiteral("m_btnNo"));
    m_btnNo->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(m_lblQuestion);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_btnYes);
    buttons->addWidget(m_btnNo);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addWidget(m_lblHint);
    m_lblHint->setVisible(applicationSelection);
    m_btnApplicationSelection->setObjectName(QStringLiteral("m_btnApplicationSelection"));
    m_btnApplicationSelection->setAutoDefault(false);
    m_btnApplicationSelection->setCheckable(true);
    // Tests the member, since the constructor's parameter has already been moved from.
    m_btnApplicationSelection->setVisible(applicationSelection && m_makePage);
    layout->addWidget(m_btnApplicationSelection, 0, Qt::AlignLeft);
    m_container->setObjectName(QStringLiteral("m_widgetApplicationSelection"));
    m_container->hide();
    layout->addWidget(m_container, 0, Qt::AlignHCenter);
    setTabOrder(m_btnYes, m_btnNo);
    setTabOrder(m_btnNo, m_btnApplicationSelection);

    connect(m_btnYes, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_btnNo, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_btnApplicationSelection, &QPushButton::clicked, this,
            &BecomePresenterRequestDialog::onBtnApplicationSelection);
    retranslate();
    // The question does not wrap, so its longest line can widen the dialog. With margins of 12 on
    // each side, a question 300 wide gives 324, while one 200 wide gives 224 and kWidth, 295,
    // wins. The text must be set before this.
    const int width = qMax(kWidth, m_lblQuestion->sizeHint().width() + layout->contentsMargins().left() +
                                       layout->contentsMargins().right());
    // The width comes first because the wrapped hint's height depends on it. When nothing in the
    // layout wraps, heightForWidth gives -1 and the size hint decides.
    setFixedWidth(width);
    setFixedHeight(heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height());
    // In the middle of the screen, not over the main window at its edge: the question must not be missed, and a
    // window placed by hand is not moved again when it shows.
    centerOnPrimaryScreen(*this, true, true);
}

void BecomePresenterRequestDialog::retranslate()
{
    setWindowTitle(tr("Switch Presenter Request"));
    QString text = m_allowRemoteControl
                       ? tr("You have been asked to become the presenter \nand allow remote control.Do you accept?")
                       : tr("You have been asked to become the presenter.\nDo you accept?");
    // Puts the space into "control.Do" of the first text; the second has a line break there and
    // stays as it is. Correcting the literal instead would change the key by which its
    // translations are found.
    m_lblQuestion->setText(text.replace(QStringLiteral(".Do"), QStringLiteral(". Do")));
    m_lblHint->setText(tr("Before you accept by clicking \"Yes\", please close all confidential windows."));
    m_btnYes->setText(tr("Yes"));
    m_btnNo->setText(tr("No"));
    m_btnApplicationSelection->setText(tr("Back Monitor"));
}

BecomePresenterRequestDialog::~BecomePresenterRequestDialog() = default;

void BecomePresenterRequestDialog::onBtnApplicationSelection()
{
    if (m_page != nullptr)
        foldApplicationSelection();
    else
        showApplicationSelection();
    // The click has already toggled the checkable button. This sets it back when the factory
    // returned no page, so that it is checked only while a page is unfolded.
    m_btnApplicationSelection->setChecked(m_page != nullptr);
}

void BecomePresenterRequestDialog::showApplicationSelection()
{
    if (!m_makePage)
        return;
    // Taken before anything grows, since folding returns to exactly this height.
    m_foldedHeight = height();
    m_page = m_makePage(m_container);
    if (m_page == nullptr)
        return;
    m_page->setNewParent(m_container, false);
    const int titleHeight = m_page->getLabelHeight();
    // Only the part below the title strip is shown. With an original height of 220 and a title of
    // 20, the container is 200 high and the page sits at y = -20, where the container clips the
    // strip.
    const int shown = m_page->getOriginalHeight() - titleHeight;
    m_container->setFixedSize(m_page->width(), shown);
    m_page->move(0, -titleHeight);
    connect(m_page, &SharingPreviewWidget::heightChanged, this, &BecomePresenterRequestDialog::updateToNewHeight);
    m_container->show();
    m_page->show();
    // The container takes part in the layout once it is visible, which adds one more gap. A dialog
    // 150 high with 200 shown and a spacing of 6 becomes 356.
    setFixedHeight(m_foldedHeight + shown + layout()->spacing());
    // Unfolded near the bottom of the screen, the dialog moves up so that its buttons and preview stay reachable.
    if (const QScreen* screen = this->screen()) {
        // bottom() is the last usable pixel row, hence the corrections by one. With bottom 1039
        // and a frame 400 high whose top is at 700, the last row would be 1099, so the top moves
        // to 640 and the last row is 1039.
        const int bottom = screen->availableGeometry().bottom();
        const int frameHeight = height() + frameGeometry().height() - geometry().height();
        if (frameGeometry().top() + frameHeight - 1 > bottom)
            move(x(), bottom + 1 - frameHeight);
    }
}

void BecomePresenterRequestDialog::foldApplicationSelection()
{
    // Deleted at once rather than later, so that the QPointer is already null when
    // onBtnApplicationSelection sets the button's state. The deletion also drops the heightChanged
    // connection.
    delete m_page.data();
    m_container->hide();
    setFixedHeight(m_foldedHeight);
}

void BecomePresenterRequestDialog::updateToNewHeight(int oldHeight, int newHeight)
{
    // Works with the difference because the container is lower than the page by the title strip. A
    // page growing from 220 to 260 takes the container from 200 to 240.
    m_container->setFixedHeight(m_container->height() + newHeight - oldHeight);
    setFixedHeight(height() + newHeight - oldHeight);
}

void BecomePresenterRequestDialog::updateSelectionPreview(QPixmap* picture)
{
    if (picture != nullptr && m_page != nullptr)
        m_page->updateSelectionPreview(picture);
}

QString BecomePresenterRequestDialog::question() const
{
    return m_lblQuestion->text();
}

void BecomePresenterRequestDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_btnYes->setFocus();
}

void BecomePresenterRequestDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}
