/*
 * Builds a small fixed-size prompt that shows a session key and takes the password for it. The
 * constructor creates the controls, fills in the texts and then freezes the size, because the size
 * is measured from those texts. The button accepts the dialog, after which the caller can read the
 * typed text through the getter. A language change runs the same text step again and leaves the
 * two input fields as they are.
 */
#include "ui/session/SessionPasswordRequestDialog.h"

#include "ui/session/SessionDialogLook.h"
#include "ui/shell/QCustomLineEdit.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SessionPasswordRequestDialog::SessionPasswordRequestDialog(const QString& sessionId, QWidget* parent)
    : QDialog(parent)
    , m_label(new QLabel(this))
    , m_label2(new QLabel(this))
    , m_label3(new QLabel(this))
    , m_label4(new QLabel(this))
    , m_txtSessionID(new QCustomLineEdit(this))
    , m_txtPassword(new QCustomLineEdit(this))
    , m_btnJoinSession(new QPushButton(this))
{
    session_dialog::applyLook(*this);
    setObjectName(QStringLiteral("SessionPasswordRequestDialog"));
    setProperty("class", QStringLiteral("whiteBackground dialog"));
    setWindowTitle(QObject::tr("Nevaro"));
    const QList<std::pair<QLabel*, const char*>> labels{
        {m_label, "label"}, {m_label2, "label_2"}, {m_label3, "label_3"}, {m_label4, "label_4"}};
    for (const auto& [label, name] : labels) {
        label->setObjectName(QLatin1StringView(name));
        label->setWordWrap(true);
    }
    m_label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_txtSessionID->setObjectName(QStringLiteral("m_txtSessionID"));
    // Read-only rather than disabled, so the key can still be selected and copied.
    m_txtSessionID->setReadOnly(true);
    m_txtSessionID->setText(sessionId);
    m_txtPassword->setObjectName(QStringLiteral("m_txtPassword"));
    m_txtPassword->setEchoMode(QLineEdit::Password);
    m_btnJoinSession->setObjectName(QStringLiteral("m_btnJoinSession"));
    // Enter in the password field presses this button and so accepts the dialog.
    m_btnJoinSession->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 10, 20, 14);
    layout->addWidget(m_label);
    layout->addWidget(m_label2);
    auto* fields = new QGridLayout;
    fields->addWidget(m_label3, 0, 0);
    fields->addWidget(m_txtSessionID, 0, 1);
    fields->addWidget(m_label4, 1, 0);
    fields->addWidget(m_txtPassword, 1, 1);
    layout->addLayout(fields);
    layout->addWidget(m_btnJoinSession, 0, Qt::AlignHCenter);
    connect(m_btnJoinSession, &QPushButton::clicked, this, &QDialog::accept);
    retranslate();
    // A wider hint wins over the minimum: 240 gives 263, 310 gives 310. The width is fixed first
    // because the height is measured at that width.
    setFixedWidth(qMax(263, sizeHint().width()));
    // The wrapping labels make the height depend on the width. Without such a dependency
    // heightForWidth() returns -1, and the plain size hint is used.
    setFixedHeight(heightForWidth(width()) > 0 ? heightForWidth(width()) : sizeHint().height());
}

QString SessionPasswordRequestDialog::getPassword() const
{
    // The text as typed, neither trimmed nor checked; no entry gives an empty string.
    return m_txtPassword->text();
}

void SessionPasswordRequestDialog::retranslate()
{
    m_label->setText(tr("This session is password protected."));
    m_label2->setText(tr("Please enter the session password."));
    m_label3->setText(tr("Session ID"));
    m_label4->setText(tr("Password"));
    m_btnJoinSession->setText(tr("Join Session"));
}

void SessionPasswordRequestDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Without this the read-only key field, created earlier, would come first in the tab order.
    m_txtPassword->setFocus();
}

void SessionPasswordRequestDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}
