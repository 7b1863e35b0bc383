/*
 * Builds a fixed-size notice with a running spinner beside one line of text. The constructor lays
 * everything out and starts the spinner; after that only a change of the application's language
 * touches it, by setting the text again.
 */
#include "ui/session/PresenterSwitchProgressDialog.h"

#include "ui/session/SessionDialogLook.h"
#include "ui/shell/BusySpinner.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

PresenterSwitchProgressDialog::PresenterSwitchProgressDialog(QWidget* parent)
    : QDialog(parent)
    , m_spinner(new BusySpinner(this))
    , m_lblConnectingSession(new QLabel(this))
{
    session_dialog::applyLook(*this);
    setObjectName(QStringLiteral("PresenterSwitchProgressDialog"));
    setProperty("class", QStringLiteral("whiteBackground dialog"));
    // Replaces the whole set of flags: a title bar is asked for by name, a close button is not.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(QObject::tr("Nevaro"));
    m_spinner->setObjectName(QStringLiteral("m_lblImageLoading"));
    m_lblConnectingSession->setObjectName(QStringLiteral("m_lblConnectingSession"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 16, 14, 16);
    layout->setSpacing(10);
    layout->addWidget(m_spinner);
    layout->addWidget(m_lblConnectingSession, 1);
    retranslate();
    m_spinner->start();
    // Measured after retranslate() has filled the label, because the height comes from the size
    // hint.
    setFixedSize(275, sizeHint().height());
}

void PresenterSwitchProgressDialog::retranslate()
{
    m_lblConnectingSession->setText(tr("Switching Presenter..."));
}

void PresenterSwitchProgressDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}
