#include "ui/session/BecomePresenterRequestDialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kWidth = 295;

} // namespace

BecomePresenterRequestDialog::BecomePresenterRequestDialog(bool allowRemoteControl, bool applicationSelection,
                                                           QWidget* parent)
    : QDialog(parent)
    , m_allowRemoteControl(allowRemoteControl)
    , m_lblQuestion(new QLabel(this))
    , m_lblHint(new QLabel(this))
    , m_btnYes(new QPushButton(this))
    , m_btnNo(new QPushButton(this))
{
    setObjectName(QStringLiteral("BecomePresenterRequestDialog"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    m_lblQuestion->setObjectName(QStringLiteral("m_lblQuestion"));
    // The question breaks its lines itself.
    m_lblQuestion->setWordWrap(false);
    m_lblQuestion->setTextFormat(Qt::PlainText);
    m_lblHint->setObjectName(QStringLiteral("label_2"));
    m_lblHint->setWordWrap(true);
    m_btnYes->setObjectName(QStringLiteral("m_btnYes"));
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
    setTabOrder(m_btnYes, m_btnNo);

    connect(m_btnYes, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_btnNo, &QPushButton::clicked, this, &QDialog::reject);
    retranslate();
    const int width = qMax(kWidth, m_lblQuestion->sizeHint().width() + layout->contentsMargins().left() +
                                       layout->contentsMargins().right());
    setFixedWidth(width);
    setFixedHeight(heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height());
}

void BecomePresenterRequestDialog::retranslate()
{
    setWindowTitle(tr("Switch Presenter Request"));
    QString text = m_allowRemoteControl
                       ? tr("You have been asked to become the presenter \nand allow remote control.Do you accept?")
                       : tr("You have been asked to become the presenter.\nDo you accept?");
    m_lblQuestion->setText(text.replace(QStringLiteral(".Do"), QStringLiteral(". Do")));
    m_lblHint->setText(tr("Before you accept by clicking \"Yes\", please close all confidential windows."));
    m_btnYes->setText(tr("Yes"));
    m_btnNo->setText(tr("No"));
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
