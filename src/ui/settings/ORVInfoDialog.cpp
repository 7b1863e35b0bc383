#include "ui/settings/ORVInfoDialog.h"

#include "controller/Orv.h"
#include "settings/ConfigurationManager.h"
#include "ui/shell/DPI.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVariant>

namespace {

/// The box as laid out at 96 DPI.
constexpr QSize kFormSize{250, 68};
constexpr QRect kProductLine{0, 10, 250, 21};
constexpr QRect kLinkLine{0, 30, 250, 20};
constexpr int kPointSize = 10;
constexpr double kOpacity = 0.99;

const char* const kProductText = QT_TRANSLATE_NOOP("ORVInfoDialog", "<b>[app_name]</b> online meetings");
const char* const kLinkText = "<a href=\"[url]\">[text]</a>";

} // namespace

struct ORVInfoDialog::Form {
    explicit Form(QFrame* frame)
        : label(new QLabel(frame))
        , lblLink(new QLabel(frame))
    {
        label->setObjectName(QStringLiteral("m_label"));
        lblLink->setObjectName(QStringLiteral("m_lblLink"));
    }

    QLabel* label;
    QLabel* lblLink;
};

ORVInfoDialog::ORVInfoDialog(QWidget* parent)
    : QFrame(parent)
    , m_ui(std::make_unique<Form>(this))
{
    setObjectName(QStringLiteral("ORVInfoDialog"));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QFont lineFont = font();
    lineFont.setPointSize(kPointSize);
    for (QLabel* line : {m_ui->label, m_ui->lblLink}) {
        line->setFont(lineFont);
        line->setAlignment(Qt::AlignCenter);
    }
    m_ui->label->setTextFormat(Qt::RichText);
    m_ui->lblLink->setTextFormat(Qt::RichText);
    m_ui->lblLink->setOpenExternalLinks(true);
    m_ui->lblLink->setTextInteractionFlags(Qt::TextBrowserInteraction);

    const QSize size = tools::DPI::scaled(kFormSize);
    setFixedSize(size);
    m_ui->label->setGeometry(tools::DPI::scaled(kProductLine));
    m_ui->lblLink->setGeometry(tools::DPI::scaled(kLinkLine));

    setWindowOpacity(kOpacity);
    setWindowFlags(Qt::Popup);
    // The style sheet draws the thin border and the white ground from these words.
    setProperty("class", QStringLiteral("settings_viewer info"));
    retranslate();
}

ORVInfoDialog::~ORVInfoDialog() = default;

void ORVInfoDialog::retranslate()
{
    setWindowTitle({});
    QString product = tr(kProductText);
    product.replace(QStringLiteral("[app_name]"), QCoreApplication::translate("QObject", "Nevaro"));
    m_ui->label->setText(product);

    const QSharedPointer<Orv> orv = Orv::Instance();
    const QString site = orv ? orv->configuration().getWebSiteAddress() : QString();
    QString link = QString::fromLatin1(kLinkText);
    link.replace(QStringLiteral("[url]"), site.toHtmlEscaped()).replace(QStringLiteral("[text]"), site.toHtmlEscaped());
    m_ui->lblLink->setText(link);
}
