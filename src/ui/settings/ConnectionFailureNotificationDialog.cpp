#include "ui/settings/ConnectionFailureNotificationDialog.h"

#include "scheduler/TextTemplates.h"
#include "settings/ConfigurationManager.h"
#include "ui/settings/PortValidator.h"
#include "ui/shell/DPI.h"
#include "ui/shell/DialogPlacement.h"
#include "ui/shell/QCustomLineEdit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

namespace {

using Keys = ConfigurationManager::ApplicationSettings;

/// The form is laid out at 96 DPI in this size.
constexpr QSize kFormSize{298, 660};
constexpr int kMarkerPoints = 12;

enum ChoiceId { kManualChoice = 0, kScriptChoice = 1, kAutomaticChoice = 2 };

/// The proxy type list, in the order shown; the item data is the stored type.
struct TypeRow {
    const char* text;
    ProxyInfo::ProxyType type;
};
constexpr std::array<TypeRow, 5> kTypeRows{{
    {QT_TRANSLATE_NOOP("ConnectionFailureNotificationDialog", "No Proxy"), ProxyInfo::PT_DIRECT},
    {"HTTP", ProxyInfo::PT_HTTP_WEB},
    {"HTTPS", ProxyInfo::PT_HTTPS},
    {"SOCKS4", ProxyInfo::PT_SOCKS4},
    {"SOCKS5", ProxyInfo::PT_SOCKS5},
}};

/// Languages whose long texts need the blank line in front of the links dropped to fit.
constexpr std::array<const char*, 5> kCompactTitleLanguages{"ru", "da", "nl", "de", "el"};

const char* const kTitleText = QT_TRANSLATE_NOOP(
    "ConnectionFailureNotificationDialog",
    "[app_name] could not connect. Please verify that you are connected to the Internet.\n<br><br>\nIf you use a "
    "personal firewall software on your computer, please ensure that [app_name] is enabled and allowed to connect "
    "to the Internet.\n<br><br>\nIf you need instructions on how to enable [app_name] in your personal firewall, "
    "please visit the following website:\n<br><br>\n<a href=\"[url_firewalls]\">[url_firewalls]</a>\n<br><br>\nIf "
    "you don't have a personal firewall, you probably work in a corporate network and [app_name] was not able to "
    "detect the proxy configuration automatically. In this case, please enter the proxy information manually.");

const char* const kDescriptionText = QT_TRANSLATE_NOOP(
    "ConnectionFailureNotificationDialog",
    "If you do not know the proxy information for your corporate network, please contact your system administrator "
    "or IT helpdesk.\n<br/><br/>\nIf you are still unable to connect, please search for a solution in the Support "
    "section on our website or contact the [app_name] Support Team.\n<br/><br/>\n<a "
    "href=\"[url_help]\">[url_help]</a>");

const char* const kFailedText =
    QT_TRANSLATE_NOOP("ConnectionFailureNotificationDialog", "This option has failed. Please try a different one.");

QString productName()
{
    return QCoreApplication::translate("QObject", "Nevaro");
}

/// The list index that shows a stored type; unknown types show "No Proxy".
int indexOfType(int type)
{
    for (std::size_t i = 0; i < kTypeRows.size(); ++i)
        if (kTypeRows[i].type == type)
            return static_cast<int>(i);
    return 0;
}

} // namespace

struct ConnectionFailureNotificationDialog::Form {
    explicit Form(QDialog* dialog)
        : lblTitle(new QLabel(dialog))
        , radioButtonUseAutomaticProxy(new QRadioButton(dialog))
        , lblExlamationUseAutomaticProxy(new QLabel(dialog))
        , lblErrUseAutomaticProxy(new QLabel(dialog))
        , radioButtonUseScriptProxy(new QRadioButton(dialog))
        , lblExlamationUseScriptProxy(new QLabel(dialog))
        , lblScript(new QLabel(dialog))
        , editScript(new QCustomLineEdit(dialog))
        , lblErrUseScriptProxy(new QLabel(dialog))
        , radioButtonUseManualProxy(new QRadioButton(dialog))
        , lblExlamationUseManualProxy(new QLabel(dialog))
        , lblProxyAddress(new QLabel(dialog))
        , editProxyAddress(new QCustomLineEdit(dialog))
        , lblProxyPort(new QLabel(dialog))
        , editProxyPort(new QCustomLineEdit(dialog))
        , lblProxyType(new QLabel(dialog))
        , comboProxyType(new QComboBox(dialog))
        , lblErrUseManualProxy(new QLabel(dialog))
        , btnOk(new QPushButton(dialog))
        , btnCancel(new QPushButton(dialog))
        , lblDescription(new QLabel(dialog))
        , choices(new QButtonGroup(dialog))
    {
    }

    /// Each widget with its object name and its place at 96 DPI.
    struct Placement {
        QWidget* widget;
        const char* name;
        QRect geometry;
    };
    std::array<Placement, 21> placements() const
    {
        return {{
            {lblTitle, "m_lblTitle", {10, 10, 281, 221}},
            {radioButtonUseAutomaticProxy, "m_radioButtonUseAutomaticProxy", {10, 233, 271, 18}},
            {lblExlamationUseAutomaticProxy, "m_lblExlamationUseAutomaticProxy", {0, 233, 10, 18}},
            {lblErrUseAutomaticProxy, "m_lblErrUseAutomaticProxy", {30, 252, 251, 22}},
            {radioButtonUseScriptProxy, "m_radioButtonUseScriptProxy", {10, 273, 271, 18}},
            {lblExlamationUseScriptProxy, "m_lblExlamationUseScriptProxy", {0, 273, 10, 18}},
            {lblScript, "m_lblScript", {11, 293, 101, 25}},
            {editScript, "m_editScript", {120, 295, 161, 20}},
            {lblErrUseScriptProxy, "m_lblErrUseScriptProxy", {30, 318, 251, 22}},
            {radioButtonUseManualProxy, "m_radioButtonUseManualProxy", {10, 341, 271, 18}},
            {lblExlamationUseManualProxy, "m_lblExlamationUseManualProxy", {0, 341, 10, 18}},
            {lblProxyAddress, "m_lblProxyAddress", {10, 362, 101, 25}},
            {editProxyAddress, "m_editProxyAddress", {119, 364, 161, 20}},
            {lblProxyPort, "m_lblProxyPort", {10, 390, 101, 25}},
            {editProxyPort, "m_editProxyPort", {120, 392, 71, 20}},
            {lblProxyType, "m_lblProxyType", {10, 418, 101, 25}},
            {comboProxyType, "m_comboProxyType", {120, 420, 161, 22}},
            {lblErrUseManualProxy, "m_lblErrUseManualProxy", {30, 444, 251, 22}},
            {btnOk, "m_btnOk", {60, 470, 101, 25}},
            {btnCancel, "m_btnCancel", {180, 470, 101, 25}},
            {lblDescription, "m_lblDescription", {10, 500, 271, 151}},
        }};
    }
    std::array<QLabel*, 3> markers() const
    {
        return {lblExlamationUseAutomaticProxy, lblExlamationUseScriptProxy, lblExlamationUseManualProxy};
    }
    std::array<QLabel*, 3> failures() const
    {
        return {lblErrUseAutomaticProxy, lblErrUseScriptProxy, lblErrUseManualProxy};
    }
    std::array<QWidget*, 6> manualGroup() const
    {
        return {lblProxyAddress, editProxyAddress, lblProxyPort, editProxyPort, lblProxyType, comboProxyType};
    }

    QLabel* lblTitle;
    QRadioButton* radioButtonUseAutomaticProxy;
    QLabel* lblExlamationUseAutomaticProxy;
    QLabel* lblErrUseAutomaticProxy;
    QRadioButton* radioButtonUseScriptProxy;
    QLabel* lblExlamationUseScriptProxy;
    QLabel* lblScript;
    QCustomLineEdit* editScript;
    QLabel* lblErrUseScriptProxy;
    QRadioButton* radioButtonUseManualProxy;
    QLabel* lblExlamationUseManualProxy;
    QLabel* lblProxyAddress;
    QCustomLineEdit* editProxyAddress;
    QLabel* lblProxyPort;
    QCustomLineEdit* editProxyPort;
    QLabel* lblProxyType;
    QComboBox* comboProxyType;
    QLabel* lblErrUseManualProxy;
    QPushButton* btnOk;
    QPushButton* btnCancel;
    QLabel* lblDescription;
    QButtonGroup* choices;
};

ConnectionFailureNotificationDialog::ConnectionFailureNotificationDialog(QWidget* parent,
                                                                         ConfigurationManager& settings,
                                                                         std::function<void()> clearBlacklists)
    : QDialog(parent)
    , m_settings(settings)
    , m_clearBlacklists(std::move(clearBlacklists))
    , m_ui(std::make_unique<Form>(this))
{
    setObjectName(QStringLiteral("ConnectionFailureNotificationDialog"));
    Form& ui = *m_ui;
    for (const Form::Placement& placement : ui.placements())
        placement.widget->setObjectName(QLatin1StringView(placement.name));

    for (QLabel* label : {ui.lblTitle, ui.lblDescription}) {
        label->setTextFormat(Qt::RichText);
        label->setWordWrap(true);
        label->setOpenExternalLinks(true);
    }
    ui.lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui.lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    QFont markerFont = font();
    markerFont.setPointSize(kMarkerPoints);
    markerFont.setBold(true);
    for (QLabel* marker : ui.markers()) {
        marker->setFont(markerFont);
        marker->setStyleSheet(QStringLiteral("color:red"));
        marker->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    for (QLabel* failure : ui.failures()) {
        failure->setStyleSheet(QStringLiteral("color:red"));
        failure->setWordWrap(true);
    }
    for (QLabel* label : {ui.lblScript, ui.lblProxyAddress, ui.lblProxyPort, ui.lblProxyType}) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setWordWrap(true);
    }
    ui.editScript->setInputMethodHints(Qt::ImhUrlCharactersOnly);
    ui.editProxyAddress->setInputMethodHints(Qt::ImhUrlCharactersOnly);
    ui.editProxyPort->setInputMethodHints(Qt::ImhPreferNumbers);
    setTabOrder(ui.editProxyAddress, ui.editProxyPort);
    setTabOrder(ui.editProxyPort, ui.comboProxyType);
    setTabOrder(ui.comboProxyType, ui.btnOk);

    setupObjectsWithScaleFactorDPI();
    setWindowTitle(productName());

    ui.editProxyPort->setValidator(new PortValidator(ui.editProxyPort));
    for (const TypeRow& row : kTypeRows)
        ui.comboProxyType->addItem(QString::fromLatin1(row.text), int(row.type));

    connect(ui.btnOk, &QPushButton::clicked, this, &ConnectionFailureNotificationDialog::onBtnOk);
    connect(ui.btnCancel, &QPushButton::clicked, this, &ConnectionFailureNotificationDialog::onBtnCancel);
    connect(ui.radioButtonUseManualProxy, &QRadioButton::toggled, this,
            &ConnectionFailureNotificationDialog::onRadioButtonUseManualProxyToggled);
    connect(ui.radioButtonUseScriptProxy, &QRadioButton::toggled, this,
            &ConnectionFailureNotificationDialog::onRadioButtonUseUseScriptProxyToggled);
    connect(ui.radioButtonUseAutomaticProxy, &QRadioButton::toggled, this,
            &ConnectionFailureNotificationDialog::onRadioButtonUseUseAutomaticProxyToggled);
    ui.choices->addButton(ui.radioButtonUseManualProxy, kManualChoice);
    ui.choices->addButton(ui.radioButtonUseScriptProxy, kScriptChoice);
    ui.choices->addButton(ui.radioButtonUseAutomaticProxy, kAutomaticChoice);

    initProxyInfo();
    retranslate();
    // Centred on the primary screen, over every other window, in the size the texts needed.
    centerOnPrimaryScreen(*this, true, true);
}

ConnectionFailureNotificationDialog::~ConnectionFailureNotificationDialog() = default;

void ConnectionFailureNotificationDialog::setupObjectsWithScaleFactorDPI()
{
    // The dialog's own width follows the square of the width factor, as its text was measured that way.
    const double w = tools::DPI::getWScaleFactorDPI();
    const double h = tools::DPI::getHScaleFactorDPI();
    const auto scale = [](int value, double factor) { return static_cast<int>(value * factor); };
    setFixedSize(scale(kFormSize.width(), w * w), scale(kFormSize.height(), h));
    // The form is drawn left to right; a right-to-left interface gets its mirror image, labels right of their fields.
    const bool mirrored = isRightToLeft();
    for (const Form::Placement& placement : m_ui->placements()) {
        const QRect& r = placement.geometry;
        const int x = mirrored ? kFormSize.width() - r.x() - r.width() : r.x();
        placement.widget->setGeometry(scale(x, w * w), scale(r.y(), h), scale(r.width(), w * w), scale(r.height(), h));
    }
}

void ConnectionFailureNotificationDialog::initProxyInfo()
{
    Form& ui = *m_ui;
    for (QWidget* widget : ui.manualGroup())
        widget->setEnabled(false);
    ui.lblScript->setEnabled(false);
    ui.editScript->setEnabled(false);

    for (QLabel* label : ui.markers())
        label->hide();
    for (QLabel* label : ui.failures())
        label->hide();
    // There is no way to give a configuration script here; the manual choice takes its place.
    ui.radioButtonUseScriptProxy->hide();
    ui.lblScript->hide();
    ui.editScript->hide();
    const int gap = ui.radioButtonUseManualProxy->y() - ui.radioButtonUseScriptProxy->y();
    const std::initializer_list<QWidget*> moved{ui.radioButtonUseManualProxy,
                                                ui.lblProxyAddress,
                                                ui.editProxyAddress,
                                                ui.lblProxyPort,
                                                ui.editProxyPort,
                                                ui.lblProxyType,
                                                ui.comboProxyType,
                                                ui.lblErrUseManualProxy,
                                                ui.lblExlamationUseManualProxy,
                                                ui.btnOk,
                                                ui.btnCancel};
    for (QWidget* widget : moved)
        widget->move(widget->x(), widget->y() - gap);
    // The description keeps its bottom and grows into the gap; its text is centred in the larger room.
    QRect description = ui.lblDescription->geometry();
    description.setTop(description.top() - gap);
    ui.lblDescription->setGeometry(description);
    ui.lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    const QString group = Keys::GROUP_LAST_CONFIG_SETTINGS;
    const int type = m_settings.getAppSettingInt(Keys::ITEM_WEB_PROXY_TYPE, -1, group);
    int source = ProxyInfo::PS_AUTODETECT;
    if (m_settings.containsAppSetting(Keys::ITEM_WEB_PROXY_TYPE, group) &&
        !m_settings.containsAppSetting(Keys::ITEM_WEB_PROXY_SOURCE, group)) {
        // Older files store a type only: a proxy type means a proxy given by hand.
        const bool proxyType = type >= ProxyInfo::PT_HTTPS && type <= ProxyInfo::PT_HTTP_WEB;
        source = proxyType ? ProxyInfo::PS_MANUAL : ProxyInfo::PS_AUTODETECT;
    } else {
        source = m_settings.getAppSettingInt(Keys::ITEM_WEB_PROXY_SOURCE, ProxyInfo::PS_AUTODETECT, group);
    }

    ui.editProxyAddress->setText(m_settings.getAppSettingString(Keys::ITEM_WEB_PROXY_HOST, {}, group));
    ui.editProxyPort->setText(m_settings.getAppSettingString(Keys::ITEM_WEB_PROXY_PORT, {}, group));
    ui.comboProxyType->setCurrentIndex(indexOfType(type));
    ui.editScript->setText(m_settings.getAppSettingString(Keys::ITEM_WEB_PROXY_SCRIPT, {}, group));
    setProxySource(static_cast<ProxyInfo::ProxySource>(source));
}

void ConnectionFailureNotificationDialog::setProxySource(ProxyInfo::ProxySource source)
{
    Form& ui = *m_ui;
    QRadioButton* choice = ui.radioButtonUseManualProxy;
    QLabel* marker = ui.lblExlamationUseManualProxy;
    QLabel* failure = ui.lblErrUseManualProxy;
    switch (source) {
    case ProxyInfo::PS_AUTODETECT:
    case ProxyInfo::PS_OS_SETTINGS:
        choice = ui.radioButtonUseAutomaticProxy;
        marker = ui.lblExlamationUseAutomaticProxy;
        failure = ui.lblErrUseAutomaticProxy;
        break;
    case ProxyInfo::PS_SCRIPT:
        // The script choice itself stays hidden and the manual rows took its room: its marks take the free row
        // below the automatic choice, where they cover nothing.
        choice = ui.radioButtonUseScriptProxy;
        marker = ui.lblExlamationUseScriptProxy;
        failure = ui.lblErrUseScriptProxy;
        marker->move(marker->x(), ui.lblErrUseAutomaticProxy->y());
        failure->move(failure->x(), ui.lblErrUseAutomaticProxy->y());
        break;
    default:
        break;
    }
    choice->setChecked(true);
    marker->show();
    failure->show();
}

int ConnectionFailureNotificationDialog::getProxyType() const
{
    if (!m_ui->radioButtonUseManualProxy->isChecked())
        return ProxyInfo::PT_AUTO;
    return m_ui->comboProxyType->currentData().toInt();
}

void ConnectionFailureNotificationDialog::onBtnOk()
{
    // Stored as typed: the next connection attempt tells whether it works.
    const Form& ui = *m_ui;
    const QString group = Keys::GROUP_LAST_CONFIG_SETTINGS;
    if (ui.radioButtonUseManualProxy->isChecked()) {
        m_settings.setAppSetting(Keys::ITEM_WEB_PROXY_TYPE, getProxyType(), group);
        m_settings.setAppSetting(Keys::ITEM_WEB_PROXY_SOURCE, int(ProxyInfo::PS_MANUAL), group);
        m_settings.setAppSetting(Keys::ITEM_WEB_PROXY_HOST, ui.editProxyAddress->text(), group);
        m_settings.setAppSetting(Keys::ITEM_WEB_PROXY_PORT, ui.editProxyPort->text(), group);
    } else if (ui.radioButtonUseScriptProxy->isChecked()) {
        m_settings.setAppSetting(Keys::ITEM_WEB_PROXY_SOURCE, int(ProxyInfo::PS_SCRIPT), group);
        m_settings.setAppSetting(Keys::ITEM_WEB_PROXY_SCRIPT, ui.editScript->text(), group);
    } else {
        m_settings.setAppSetting(Keys::ITEM_WEB_PROXY_SOURCE, int(ProxyInfo::PS_AUTODETECT), group);
    }
    if (m_clearBlacklists)
        m_clearBlacklists();
    accept();
}

void ConnectionFailureNotificationDialog::onBtnCancel()
{
    reject();
}

void ConnectionFailureNotificationDialog::onRadioButtonUseManualProxyToggled(bool on)
{
    for (QWidget* widget : m_ui->manualGroup())
        widget->setEnabled(on);
}

void ConnectionFailureNotificationDialog::onRadioButtonUseUseScriptProxyToggled(bool on)
{
    m_ui->lblScript->setEnabled(on);
    m_ui->editScript->setEnabled(on);
}

void ConnectionFailureNotificationDialog::onRadioButtonUseUseAutomaticProxyToggled(bool) {}

void ConnectionFailureNotificationDialog::retranslate()
{
    Form& ui = *m_ui;
    ui.radioButtonUseAutomaticProxy->setText(tr("Automatically detect settings"));
    ui.radioButtonUseScriptProxy->setText(tr("Use automatic configuration script"));
    ui.radioButtonUseManualProxy->setText(tr("Use a proxy server"));
    for (QLabel* marker : ui.markers())
        marker->setText(QStringLiteral("!"));
    for (QLabel* failure : ui.failures())
        failure->setText(tr(kFailedText));
    ui.lblScript->setText(tr("Address"));
    ui.lblProxyAddress->setText(tr("Proxy Address"));
    ui.lblProxyPort->setText(tr("Proxy Port"));
    ui.lblProxyType->setText(tr("Proxy Type"));
    ui.btnOk->setText(tr("OK"));
    ui.btnCancel->setText(tr("Cancel"));

    const TextTemplates& templates = *TextTemplates::Instance();
    const QString& language = templates.currentLanguage();
    const QString site = m_settings.getWebSiteAddress();
    const QString name = productName();

    // The line breaks of the texts come with white space around them; right to left, a line that starts with that
    // space is pushed past the label's right edge, and its first letters are cut.
    static const QRegularExpression kSpacedBreak(QStringLiteral("\\s*<br\\s*/?>\\s*"));
    QString title = tr(kTitleText);
    title.replace(kSpacedBreak, QStringLiteral("<br/>"))
        .replace(QStringLiteral("[url_firewalls]"),
                 templates.appendUilangToURL(site + QStringLiteral("/jump/firewalls")))
        .replace(QStringLiteral("[app_name]"), name);
    const bool compactTitle = std::any_of(kCompactTitleLanguages.begin(), kCompactTitleLanguages.end(),
                                          [&](const char* code) { return language.contains(QLatin1StringView(code)); });
    if (compactTitle) {
        title.replace(QStringLiteral("<br/><br/><a"), QStringLiteral("<br/><a"));
        title.replace(QStringLiteral("<br><br><a"), QStringLiteral("<br/><a"));
    }
    ui.lblTitle->setText(title);

    QString description = tr(kDescriptionText);
    description.replace(kSpacedBreak, QStringLiteral("<br/>"))
        .replace(QStringLiteral("[url_help]"), templates.appendUilangToURL(site + QStringLiteral("/jump/support")))
        .replace(QStringLiteral("[app_name]"), name);
    if (language.contains(QLatin1StringView("ru")))
        description.replace(QStringLiteral("<br/><br/><a"), QStringLiteral("<br/><a"));
    ui.lblDescription->setText(description);

    ui.comboProxyType->setItemText(0, tr(kTypeRows[0].text));
    setWindowTitle(name);
    fitTexts();
}

void ConnectionFailureNotificationDialog::fitTexts()
{
    // The form's boxes were measured for one font; a larger font or a longer translation must not cut the texts.
    // The title and the shown failure texts grow and push what lies below them down; the description keeps the
    // room below the buttons, and the dialog grows when that is too little. Each call starts from the laid-out form.
    Form& ui = *m_ui;
    ensurePolished();
    if (m_laidOut.empty()) {
        for (const Form::Placement& placement : ui.placements())
            m_laidOut.emplace_back(placement.widget, placement.widget->geometry());
        m_laidOutHeight = height();
    }
    const auto laidOut = [&](const QWidget* widget) {
        const auto found = std::find_if(m_laidOut.begin(), m_laidOut.end(),
                                        [widget](const auto& entry) { return entry.first == widget; });
        return found->second;
    };
    // Each growth: the bottom of the grown text in the laid-out form, and by how much it grew.
    std::vector<std::pair<int, int>> growths;
    std::vector<QLabel*> texts{ui.lblTitle};
    for (QLabel* failure : ui.failures())
        if (!failure->isHidden())
            texts.push_back(failure);
    for (QLabel* text : texts) {
        const QRect box = laidOut(text);
        const int extra = std::max(0, text->heightForWidth(box.width()) - box.height());
        if (extra > 0)
            growths.emplace_back(box.bottom(), extra);
    }
    int grown = 0;
    for (const auto& [widget, box] : m_laidOut) {
        int below = 0;
        for (const auto& [bottom, extra] : growths)
            if (bottom <= box.top())
                below += extra;
        widget->setGeometry(box.translated(0, below));
        grown = std::max(grown, below);
    }
    for (QLabel* text : texts) {
        const QRect box = text->geometry();
        text->resize(box.width(), std::max(box.height(), text->heightForWidth(box.width())));
    }
    QRect description = laidOut(ui.lblDescription);
    description.setTop(description.top() + grown);
    const int descriptionExtra =
        std::max(0, ui.lblDescription->heightForWidth(description.width()) - description.height());
    description.setHeight(description.height() + descriptionExtra);
    ui.lblDescription->setGeometry(description);
    setFixedHeight(m_laidOutHeight + descriptionExtra);
}

void ConnectionFailureNotificationDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}
