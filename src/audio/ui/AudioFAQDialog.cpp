/*
 * Fills a two-button message dialog with a rich-text notice that the voice server could not be
 * reached, including a link to a help page. The constructor sets up the inherited label and
 * buttons, then calls retranslate(), which builds the link, passes it through messageText() and
 * sets every visible text. The buttons only close the dialog as accepted or rejected; trying again
 * is left to whoever opened it.
 */
#include "audio/ui/AudioFAQDialog.h"

#include "scheduler/TextTemplates.h"
#include "ui/shell/DialogPlacement.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>

namespace {

const VoiceMessageDialog::Layout kLayout{{312, 216}, {10, 0, 291, 171}, {20, 180, 141, 24}, {170, 180, 131, 24}};

const QString kParagraph = QStringLiteral(
    "<p align=\"justify\" style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "
    "-qt-block-indent:0; text-indent:0px;\">");

} // namespace

AudioFAQDialog::AudioFAQDialog(const QString& helpSite, QWidget* parent)
    : VoiceMessageDialog(kLayout, parent)
    , m_helpSite(helpSite)
{
    setObjectName(QStringLiteral("AudioFAQDialog"));
    m_btnNo->setObjectName(QStringLiteral("m_btnNo"));
    QFont font = m_lblJoinMessage->font();
    // The label's former family stays second in the list, so text falls back to it where the first
    // font is not installed.
    font.setFamilies({QStringLiteral("MS Shell Dlg 2"), font.family()});
    m_lblJoinMessage->setFont(font);
    // Set explicitly so that Qt doesn't have to guess from the text whether it is markup.
    m_lblJoinMessage->setTextFormat(Qt::RichText);
    // The label opens a clicked link itself, so no handler for link clicks is connected here.
    m_lblJoinMessage->setOpenExternalLinks(true);
    m_lblJoinMessage->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // Both are marked default in this order, so the last, "Cancel", is the one Return chooses.
    m_btnYes->setDefault(true);
    m_btnNo->setDefault(true);
    // This replaces all window flags rather than adding to them, so the title bar and close button
    // must be named again. Changing flags hides a visible window, which doesn't matter here as the
    // dialog is not yet shown.
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    connect(m_btnYes, &QPushButton::clicked, this, &AudioFAQDialog::onBtnFAQ_OK);
    connect(m_btnNo, &QPushButton::clicked, this, &AudioFAQDialog::onBtnFAQ_Cancel);
    centerOnPrimaryScreen(*this, true, true);
    retranslate();
}

void AudioFAQDialog::onBtnFAQ_OK()
{
    accept();
}

void AudioFAQDialog::onBtnFAQ_Cancel()
{
    reject();
}

QString AudioFAQDialog::messageText(const QString& helpLink)
{
    QString text = QStringLiteral(" <!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
                                  "\"http://www.w3.org/TR/REC-html40/strict.dtd\">"
                                  "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">"
                                  "p, li { white-space: pre-wrap; }</style></head>"
                                  "<body style=\"font-style:normal;\">");
    // Translations are escaped piece by piece, so a less-than sign in one can't become markup. It
    // also means that the replacements at the end match only the link's own tags.
    text += kParagraph + tr("Unable to connect to the Nevaro Audio Server.").toHtmlEscaped() + QStringLiteral("</p>");
    text += kParagraph + QStringLiteral("<br />") +
            tr("Please reattempt to join the Voice Conference by clicking on \"Try again\".").toHtmlEscaped() +
            QStringLiteral("</p>");
    // The call to arg() binds to the link literal alone, before the pieces are joined, so a
    // percent sign in a translation is left as it is. The address is escaped too: an ampersand
    // between query parameters becomes an entity inside the attribute.
    text += kParagraph + QStringLiteral("<br />") + tr("If this problem persists please visit our ").toHtmlEscaped() +
            QStringLiteral("<a href=\"%1\"><span style=\" text-decoration: underline; color:#0000ff;\">")
                .arg(helpLink.toHtmlEscaped()) +
            tr("FAQ page").toHtmlEscaped() + QStringLiteral("</span></a>") +
            tr(" for further information on using the Voice Conference feature, or contact our Support Team.")
                .toHtmlEscaped() +
            QStringLiteral("</p></body></html>");
    // Exactly one blank on either side of the link, however the translation spaced it.
    text.replace(QStringLiteral(" <a"), QStringLiteral("<a"))
        .replace(QStringLiteral("<a"), QStringLiteral(" <a"))
        .replace(QStringLiteral("</a> "), QStringLiteral("</a>"))
        .replace(QStringLiteral("</a>"), QStringLiteral("</a> "));
    return withProductName(text);
}

void AudioFAQDialog::retranslate()
{
    // The path is appended directly to the site, so a site given with a trailing slash would yield
    // two in a row.
    const QString link = TextTemplates::Instance()->appendUilangToURL(m_helpSite + QStringLiteral("/jump/audiofaq"));
    m_lblJoinMessage->setText(messageText(link));
    m_btnYes->setText(tr("Try again"));
    m_btnNo->setText(tr("Cancel"));
    retranslateTitle(tr("Nevaro Voice Conference"));
}
