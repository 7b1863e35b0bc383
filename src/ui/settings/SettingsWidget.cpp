/*
 * Builds the preferences page, fills it from the stored configuration and writes changes back as
 * the user makes them, without a separate save step. updateGuiSettings() loads the controls, most
 * of them with signals blocked so that loading does not count as a change, and then lays out the
 * proxy group. Lists and boxes store through their signals, text fields through eventFilter() when
 * they lose focus. The chosen proxy source decides the group's layout and with it the page height,
 * which resizeGUIHeight() reports to the host. With address and port filled in, a test connection
 * decides about the red error line.
 */
#include "ui/settings/SettingsWidget.h"

#include "base/LogGlobals.h"
#include "base/LogGroup.h"
#include "controller/Orv.h"
#include "settings/ConfigurationManager.h"
#include "settings/ProxyInfo.h"
#include "ui/settings/LanguageMenu.h"
#include "ui/settings/PortValidator.h"
#include "ui/settings/SettingsPanel.h"
#include "ui/shell/DPI.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/PanelTitle.h"
#include "ui/shell/QCustomComboBox.h"
#include "ui/shell/QCustomLineEdit.h"
#include "web/ProxyManager.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QGroupBox>
#include <QHostAddress>
#include <QIcon>
#include <QLabel>
#include <QListWidgetItem>
#include <QNetworkProxy>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTcpSocket>

#include <array>
#include <initializer_list>

namespace {

using Keys = ConfigurationManager::ApplicationSettings;
using tools::DPI;

// The page as laid out at 96 DPI. The configuration group holds the three rows that apply on this desktop.
constexpr QSize kPageSize{250, 636};
// The three configuration rows start at 20, 45 and 70; the last ends at 95, inside the group's
// height of 106.
constexpr int kRowHeight = 25;
constexpr int kFirstRowY = 20;

// The position is the level's number: it is stored under LOG_LEVEL and cast to Log::Level, so
// another order would change what stored values mean.
const char* const kLogLevelTexts[] = {
    QT_TRANSLATE_NOOP("SettingsWidget", "Fatal"),   QT_TRANSLATE_NOOP("SettingsWidget", "Critical"),
    QT_TRANSLATE_NOOP("SettingsWidget", "Error"),   QT_TRANSLATE_NOOP("SettingsWidget", "Warning"),
    QT_TRANSLATE_NOOP("SettingsWidget", "Debug"),   QT_TRANSLATE_NOOP("SettingsWidget", "Info"),
    QT_TRANSLATE_NOOP("SettingsWidget", "Develop"),
};
// Seven texts, so 0 to 6 are valid. For any other number loading shows, and a click stores,
// kDefaultLogLevel.
constexpr int kLogLevels = static_cast<int>(std::size(kLogLevelTexts));

/// The proxy type list, in the order shown; the user value is the stored type.
struct TypeRow {
    const char* text;
    ProxyInfo::ProxyType type;
};
// "No Proxy" must stay first: loadProxySettings() shows row 0 for a stored type the list lacks,
// and retranslate() renews the text of row 0 alone, the others being protocol names.
constexpr std::array<TypeRow, 5> kTypeRows{{
    {QT_TRANSLATE_NOOP("SettingsWidget", "No Proxy"), ProxyInfo::PT_DIRECT},
    {"HTTP", ProxyInfo::PT_HTTP_WEB},
    {"HTTPS", ProxyInfo::PT_HTTPS},
    {"SOCKS4", ProxyInfo::PT_SOCKS4},
    {"SOCKS5", ProxyInfo::PT_SOCKS5},
}};

/// The two sources the page offers; a script and the desktop's settings show as automatic detection.
struct SourceRow {
    const char* text;
    ProxyInfo::ProxySource source;
};
// Row 0 stands for every source other than PS_MANUAL. The position of PS_MANUAL must match
// kManualSourceRow, because isManualSourceSelected() compares positions while
// redrawProxyInformationGroup() compares the entry's user value.
constexpr std::array<SourceRow, 2> kSourceRows{{
    {QT_TRANSLATE_NOOP("SettingsWidget", "Automatically detect settings"), ProxyInfo::PS_AUTODETECT},
    {QT_TRANSLATE_NOOP("SettingsWidget", "Use a proxy server"), ProxyInfo::PS_MANUAL},
}};
constexpr int kManualSourceRow = 1;

// Marked under the ConfigurationManager context, which retranslate() names in its lookup as well.
// Under a different context the lookup would find no translation and give back the English text.
const char* const kPausedText = QT_TRANSLATE_NOOP("ConfigurationManager", "SESSION PAUSED");
const char* const kVersionText = QT_TRANSLATE_NOOP("SettingsWidget", "[app_name] version [version]");

QString productName()
{
    return QCoreApplication::translate("QObject", "Nevaro");
}

// A positive dy moves the rectangle up: a top of 170 with dy 42 becomes 128.
QRect shifted(const QRect& rectangle, int dy)
{
    return rectangle.translated(0, -dy);
}

} // namespace

/// The page's controls; every one is a child of the page, and carries the object name given here.
struct SettingsWidget::Form {
    // These are plain pointers to widgets owned by their Qt parents; destroying the Form deletes
    // no control.
    PanelTitle* frTitle = nullptr;
    QTabWidget* tabWidget = nullptr;
    QWidget* tabPreferences = nullptr;
    QGroupBox* grpLanguage = nullptr;
    QCustomComboBox* comboLanguage = nullptr;
    QGroupBox* grpConfiguration = nullptr;
    QCheckBox* chkPanelAlwaysOnTop = nullptr;
    QLabel* lblPanelAlwaysOnTop = nullptr;
    QCheckBox* chkShowBalloons = nullptr;
    QLabel* lblShowBalloons = nullptr;
    QCheckBox* chkCreateConnLog = nullptr;
    QLabel* lblCreateConnLog = nullptr;
    QGroupBox* grpZoomPercent = nullptr;
    QCustomComboBox* comboZoomPercent = nullptr;
    QGroupBox* grpLogLevel = nullptr;
    QCustomComboBox* comboLogLevel = nullptr;
    QGroupBox* grpPauseText = nullptr;
    QCustomLineEdit* editPauseText = nullptr;
    QGroupBox* grpRecLocation = nullptr;
    QCustomLineEdit* editRecLocation = nullptr;
    QPushButton* btnBrowseRecLocation = nullptr;
    QGroupBox* grpProxyInf = nullptr;
    QCustomComboBox* comboProxySource = nullptr;
    QLabel* lblProxyScript = nullptr;
    // Display only: it is disabled and gets no event filter, so the stored script is shown here
    // but not written back.
    QCustomLineEdit* editProxyScript = nullptr;
    QLabel* lblProxyAddr = nullptr;
    QCustomLineEdit* editProxyAddr = nullptr;
    QLabel* lblProxyPort = nullptr;
    QCustomLineEdit* editProxyPort = nullptr;
    QLabel* lblProxyType = nullptr;
    QCustomComboBox* comboProxyType = nullptr;
    // Visible only with the manual source, when the typed address is refused or the test
    // connection fails.
    QLabel* lblErrManual = nullptr;
    QPushButton* btnCheckForUpdates = nullptr;
    QFrame* line = nullptr;
    QLabel* lblVersion = nullptr;

    /// A control with its object name and its place at 96 DPI, in its parent.
    struct Placement {
        QWidget* widget;
        const char* name;
        QRect geometry;
    };
    // Builds the list from the pointers as they are now, so it may be called only after every
    // control is made: the callers dereference each entry. tabPreferences is not listed because
    // the tab widget sizes its own pages. The tab widget, update button, line and version are
    // given in coordinates of the whole page, title included, and setupObjectsWithScaleFactorDPI()
    // converts them to the scrolled body.
    std::vector<Placement> placements() const
    {
        return {
            {frTitle, "m_frTitle", {0, 0, 250, 23}},
            {tabWidget, "m_tabWidget", {10, 27, 230, 556}},
            {grpLanguage, "m_grpLanguage", {6, 8, 216, 50}},
            // Nearly the group's width, so that the longest language names show whole.
            {comboLanguage, "m_comboLanguage", {5, 20, 206, 22}},
            {grpConfiguration, "m_grpConfiguration", {6, 63, 216, 106}},
            {chkPanelAlwaysOnTop, "m_chkPanelAlwaysOnTop", {10, kFirstRowY, 16, kRowHeight}},
            {lblPanelAlwaysOnTop, "m_lblPanelAlwaysOnTop", {30, kFirstRowY, 175, kRowHeight}},
            {chkShowBalloons, "m_chkShowBalloons", {10, kFirstRowY + kRowHeight, 16, kRowHeight}},
            {lblShowBalloons, "m_lblShowBalloons", {30, kFirstRowY + kRowHeight, 175, kRowHeight}},
            {chkCreateConnLog, "m_chkCreateConnLog", {10, kFirstRowY + 2 * kRowHeight, 16, kRowHeight}},
            {lblCreateConnLog, "m_lblCreateConnLog", {30, kFirstRowY + 2 * kRowHeight, 175, kRowHeight}},
            {grpZoomPercent, "m_grpZoomPercent", {6, 175, 104, 50}},
            {comboZoomPercent, "m_comboZoomPercent", {4, 20, 96, 22}},
            {grpLogLevel, "m_grpLogLevel", {118, 175, 104, 50}},
            {comboLogLevel, "m_comboLogLevel", {4, 20, 96, 22}},
            {grpPauseText, "m_grpPauseText", {6, 225, 216, 50}},
            {editPauseText, "m_editPauseText", {10, 20, 196, 20}},
            {grpRecLocation, "m_grpRecLocation", {6, 275, 216, 50}},
            {editRecLocation, "m_editRecLocation", {10, 20, 172, 20}},
            {btnBrowseRecLocation, "m_btnBrowseRecLocation", {184, 19, 22, 22}},
            {grpProxyInf, "m_grpProxyInf", {6, 325, 216, 201}},
            {comboProxySource, "m_comboProxySource", {6, 20, 204, 22}},
            {lblProxyScript, "m_lblProxyScript", {10, 44, 196, 16}},
            {editProxyScript, "m_editProxyScript", {10, 62, 196, 20}},
            {lblProxyAddr, "m_lblProxyAddr", {10, 84, 196, 16}},
            {editProxyAddr, "m_editProxyAddr", {10, 104, 196, 20}},
            {lblProxyPort, "m_lblProxyPort", {10, 125, 80, 25}},
            {editProxyPort, "m_editProxyPort", {10, 150, 80, 20}},
            {lblProxyType, "m_lblProxyType", {106, 125, 100, 25}},
            {comboProxyType, "m_comboProxyType", {106, 150, 100, 22}},
            {lblErrManual, "m_lblErrManual", {10, 170, 200, 30}},
            {btnCheckForUpdates, "m_btnCheckForUpdates", {10, 585, 190, 25}},
            {line, "m_line", {-10, 605, 250, 16}},
            {lblVersion, "m_lblVersion", {10, 615, 230, 20}},
        };
    }
    std::array<QWidget*, 6> manualRows() const
    {
        return {lblProxyAddr, editProxyAddr, lblProxyPort, editProxyPort, lblProxyType, comboProxyType};
    }
};

// The order of the steps matters. Controls, lists and the language menu must exist before
// loadPreferencesTabSettings() selects entries in them, and recordProxyLayout() must see the
// geometry before the first redraw moves it.
SettingsWidget::SettingsWidget(SettingsPanel& panel, Orv& orv, QWidget* parent)
    : IPanelWidget(parent)
    , m_panel(panel)
    , m_orv(orv)
    , m_ui(std::make_unique<Form>())
{
    setObjectName(QStringLiteral("SettingsWidget"));
    buildForm();
    setupObjectsWithScaleFactorDPI();

    m_languageMenu = new LanguageMenu(*m_ui->comboLanguage, m_orv, LanguageMenu::Scope::Stored, this);
    initZoomPercent();
    m_ui->editProxyPort->setValidator(new PortValidator(m_ui->editProxyPort));
    for (const TypeRow& row : kTypeRows)
        m_ui->comboProxyType->addItem(tr(row.text), int(row.type));
    initLogLevel();
    fillProxySourceList();
    // Connected before the first load: a stored "not on top" then unticks the box, and the toggled
    // signal carries it to the main window.
    connectControls();
    m_ui->lblErrManual->hide();

    loadPreferencesTabSettings();
    // These four fields store their text on losing focus, in eventFilter(). The disabled script
    // field needs no filter.
    for (QWidget* field : {static_cast<QWidget*>(m_ui->editRecLocation), static_cast<QWidget*>(m_ui->editPauseText),
                           static_cast<QWidget*>(m_ui->editProxyAddr), static_cast<QWidget*>(m_ui->editProxyPort)})
        field->installEventFilter(this);
    retranslate();
    recordProxyLayout();
    // Keeps the layout made during construction from being reported to the host as a height
    // change; resizeGUIHeight() clears the flag at the end of its first run.
    m_firstLayout = true;
    redrawProxyInformationGroup();
}

SettingsWidget::~SettingsWidget() = default;

void SettingsWidget::buildForm()
{
    Form& ui = *m_ui;
    ui.frTitle = new PanelTitle(this);
    ui.frTitle->setFrameShape(QFrame::StyledPanel);
    ui.frTitle->setFrameShadow(QFrame::Raised);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("m_scrollPage"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // fitPage() makes the body as wide as the scroll area. Where the vertical bar takes room of
    // its own, the body is then wider than what is left, and a horizontal bar would appear too.
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The body keeps the size fitPage() gives it. If it were fitted to the viewport instead, a
    // page taller than the limit would not scroll.
    m_scroll->setWidgetResizable(false);
    // Made without a parent, because setWidget() below hands it to the scroll area, which then
    // owns it. addTab() does the same for the preferences tab.
    m_body = new QWidget;
    m_body->setObjectName(QStringLiteral("m_pageBody"));
    m_scroll->setWidget(m_body);
    ui.tabWidget = new QTabWidget(m_body);
    ui.tabPreferences = new QWidget;
    ui.tabPreferences->setObjectName(QStringLiteral("tabPreferences"));
    ui.tabWidget->addTab(ui.tabPreferences, QString());
    QWidget* tab = ui.tabPreferences;

    ui.grpLanguage = new QGroupBox(tab);
    ui.comboLanguage = new QCustomComboBox(ui.grpLanguage);

    ui.grpConfiguration = new QGroupBox(tab);
    // Takes both pointers by reference, so that the new widgets land in the Form's own members.
    const auto row = [&](QCheckBox*& box, QLabel*& label) {
        box = new QCheckBox(ui.grpConfiguration);
        label = new QLabel(ui.grpConfiguration);
        label->setWordWrap(true);
        // The label names the box: a click on it toggles the box, as on the box itself.
        label->setBuddy(box);
        label->installEventFilter(this);
    };
    row(ui.chkPanelAlwaysOnTop, ui.lblPanelAlwaysOnTop);
    // As the window starts without a stored value: a first load of the default then changes nothing.
    ui.chkPanelAlwaysOnTop->setChecked(true);
    row(ui.chkShowBalloons, ui.lblShowBalloons);
    row(ui.chkCreateConnLog, ui.lblCreateConnLog);

    ui.grpZoomPercent = new QGroupBox(tab);
    ui.comboZoomPercent = new QCustomComboBox(ui.grpZoomPercent);
    ui.grpLogLevel = new QGroupBox(tab);
    ui.comboLogLevel = new QCustomComboBox(ui.grpLogLevel);
    ui.grpPauseText = new QGroupBox(tab);
    ui.editPauseText = new QCustomLineEdit(ui.grpPauseText);
    ui.grpRecLocation = new QGroupBox(tab);
    ui.editRecLocation = new QCustomLineEdit(ui.grpRecLocation);
    ui.btnBrowseRecLocation = new QPushButton(ui.grpRecLocation);
    ui.btnBrowseRecLocation->setIcon(QIcon(QStringLiteral(":/images/decoration/folder.svg")));
    ui.btnBrowseRecLocation->setProperty("class", QStringLiteral("iconbutton"));

    ui.grpProxyInf = new QGroupBox(tab);
    ui.comboProxySource = new QCustomComboBox(ui.grpProxyInf);
    ui.lblProxyScript = new QLabel(ui.grpProxyInf);
    ui.editProxyScript = new QCustomLineEdit(ui.grpProxyInf);
    ui.lblProxyAddr = new QLabel(ui.grpProxyInf);
    ui.editProxyAddr = new QCustomLineEdit(ui.grpProxyInf);
    ui.lblProxyPort = new QLabel(ui.grpProxyInf);
    ui.editProxyPort = new QCustomLineEdit(ui.grpProxyInf);
    ui.lblProxyType = new QLabel(ui.grpProxyInf);
    ui.comboProxyType = new QCustomComboBox(ui.grpProxyInf);
    ui.lblErrManual = new QLabel(ui.grpProxyInf);
    for (QLabel* label : {ui.lblProxyScript, ui.lblProxyAddr, ui.lblProxyPort, ui.lblProxyType})
        label->setWordWrap(true);
    for (QLabel* label : {ui.lblProxyPort, ui.lblProxyType})
        label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    ui.lblErrManual->setStyleSheet(QStringLiteral("color:red"));
    ui.lblErrManual->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    ui.lblErrManual->setWordWrap(true);
    ui.editProxyScript->setEnabled(false);
    ui.editProxyAddr->setInputMethodHints(Qt::ImhUrlCharactersOnly);
    ui.editProxyPort->setInputMethodHints(Qt::ImhDigitsOnly);

    ui.btnCheckForUpdates = new QPushButton(m_body);
    ui.line = new QFrame(m_body);
    ui.line->setFrameShape(QFrame::HLine);
    ui.line->setFrameShadow(QFrame::Sunken);
    ui.lblVersion = new QLabel(m_body);
    ui.lblVersion->setTextFormat(Qt::RichText);

    for (const Form::Placement& placement : ui.placements())
        placement.widget->setObjectName(QLatin1StringView(placement.name));

    // Each call puts its second widget right after its first, so the pairs form one chain, and a
    // new control has to be linked in at both ends.
    setTabOrder(ui.chkPanelAlwaysOnTop, ui.chkShowBalloons);
    setTabOrder(ui.chkShowBalloons, ui.chkCreateConnLog);
    setTabOrder(ui.chkCreateConnLog, ui.editPauseText);
    setTabOrder(ui.editPauseText, ui.editRecLocation);
    setTabOrder(ui.editRecLocation, ui.btnBrowseRecLocation);
    setTabOrder(ui.btnBrowseRecLocation, ui.editProxyAddr);
    setTabOrder(ui.editProxyAddr, ui.editProxyPort);
    setTabOrder(ui.editProxyPort, ui.comboProxyType);
    setTabOrder(ui.comboProxyType, ui.btnCheckForUpdates);
    setTabOrder(ui.btnCheckForUpdates, ui.tabWidget);
}

// Scales the 96 DPI layout to the screen and sets the page to its full height, with the rows of
// both proxy layouts in place.
void SettingsWidget::setupObjectsWithScaleFactorDPI()
{
    for (const Form::Placement& placement : m_ui->placements())
        placement.widget->setGeometry(DPI::scaled(placement.geometry));
    // The form places the content in the page; it lies in the scroll area's body, which starts below the title.
    const int bodyTop = m_ui->frTitle->geometry().bottom() + 1;
    // Only direct children move, since deeper widgets are placed relative to their own parents. At
    // 96 DPI the title fills rows 0 to 22, so bodyTop is 23; the tab widget goes from y 27 to 4
    // and the update button from 585 to 562.
    for (QWidget* widget : m_body->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        widget->move(widget->x(), widget->y() - bodyTop);
    // fitPage() reads the scroll area's y and the page's width, so this move and setFixedSize()
    // have to come before it.
    m_scroll->move(0, bodyTop);
    const QSize page = DPI::scaled(kPageSize);
    setFixedSize(page);
    fitPage(page.height());
    // The full height is kept even where fitPage() limited the visible part, because
    // recordProxyLayout() takes it as the base for later heights.
    setOriginalHeight(page.height());
    setCurrentHeight(page.height());
    setLabelHeight(m_ui->frTitle->height());
    setLabelWidth(page.width());
}

// Keeps the geometry as first laid out. Each redraw computes from this copy and not from the
// current positions, so switching the source back and forth does not add up shifts. It has to run
// before the first redraw, which changes both these widgets and the original height. The values
// are assigned by position, so their order must follow the members of m_proxyLayout.
void SettingsWidget::recordProxyLayout()
{
    const Form& ui = *m_ui;
    m_proxyLayout = {ui.lblProxyScript->geometry(),
                     ui.editProxyScript->geometry(),
                     ui.lblProxyAddr->geometry(),
                     ui.editProxyAddr->geometry(),
                     ui.lblProxyPort->geometry(),
                     ui.editProxyPort->geometry(),
                     ui.lblProxyType->geometry(),
                     ui.comboProxyType->geometry(),
                     ui.lblErrManual->geometry(),
                     ui.grpProxyInf->height(),
                     ui.tabWidget->height(),
                     ui.btnCheckForUpdates->y(),
                     ui.line->y(),
                     ui.lblVersion->y(),
                     getOriginalHeight()};
}

void SettingsWidget::connectControls()
{
    Form& ui = *m_ui;
    connect(ui.frTitle, &PanelTitle::btnClosePanel, this, &SettingsWidget::onBtnClose);
    connect(ui.frTitle, &PanelTitle::btnRollPanel, &m_panel, &Panel::onBtnRollPanel);
    connect(ui.btnBrowseRecLocation, &QPushButton::clicked, this, &SettingsWidget::onBtnBrowse);
    connect(ui.btnCheckForUpdates, &QPushButton::clicked, this, &SettingsWidget::onBtnCheckForUpdates);
    // The toggled signal also fires when code changes a box. Loading relies on that for this box
    // and blocks it for the connection log box.
    connect(ui.chkPanelAlwaysOnTop, &QCheckBox::toggled, this, &SettingsWidget::setPanelAlwaysOnTop);
    connect(ui.chkCreateConnLog, &QCheckBox::toggled, this, &SettingsWidget::createConnectionLog);
    // Clicks only: switching the balloons on resets every dismissed one, which loading must never do.
    connect(ui.chkShowBalloons, &QCheckBox::clicked, this, &SettingsWidget::onChkShowBalloonsClicked);
    connect(ui.comboZoomPercent, &QCustomComboBox::itemClicked, this, &SettingsWidget::onComboZoomPercentItemClicked);
    connect(ui.comboLogLevel, &QCustomComboBox::itemClicked, this, &SettingsWidget::onComboLogLevelItemClicked);
    connect(ui.comboProxyType, &QCustomComboBox::itemClicked, this, &SettingsWidget::onComboProxyTypeItemClicked);
    connect(ui.comboProxySource, &QCustomComboBox::itemClicked, this, &SettingsWidget::onComboProxySourceItemClicked);
}

PanelTitle* SettingsWidget::getWidgetTitle()
{
    return m_ui->frTitle;
}

// Loading.

void SettingsWidget::updateGuiSettings()
{
    // Loading comes first, because the redraw reads the selected source and the address and port
    // fields.
    loadPreferencesTabSettings();
    redrawProxyInformationGroup();
}

void SettingsWidget::loadPreferencesTabSettings()
{
    Form& ui = *m_ui;
    const ConfigurationManager& settings = m_orv.configuration();
    // Fills one control with its signals blocked, so that showing a stored value is not taken for
    // a change by the user and stored or applied again. The blocker ends with the call.
    const auto load = [](auto* control, auto&& fill) {
        const QSignalBlocker blocker(control);
        fill(*control);
    };
    m_languageMenu->showCurrentLanguage();
    loadZoomPercentFromConfig();
    // Live: where the stored value differs from the box, the main window takes it as well.
    ui.chkPanelAlwaysOnTop->setChecked(settings.getAppSettingBool(Keys::ITEM_PANELALWAYSONTOP, true));
    load(ui.chkShowBalloons,
         [&](QCheckBox& box) { box.setChecked(settings.getAppSettingBool(Keys::ITEM_SHOWBALLOONHELP, true)); });
    load(ui.chkCreateConnLog,
         [&](QCheckBox& box) { box.setChecked(settings.getAppSettingBool(Keys::ITEM_CREATECONNLOG, false)); });
    load(ui.editPauseText, [&](QCustomLineEdit& field) { field.setText(settings.getPauseText()); });
    load(ui.editRecLocation,
         [&](QCustomLineEdit& field) { field.setText(settings.getAppSettingString(Keys::ITEM_SAVEDRECLOCATION, {})); });
    loadProxySettings();
    ui.grpLanguage->setEnabled(true);
    load(ui.comboLogLevel, [&](QCustomComboBox& list) {
        const int level = settings.getAppSettingInt(Keys::LOG_LEVEL, kDefaultLogLevel);
        // A stored 7 or -1, for example, shows as the default level. The configuration keeps its
        // number, since only a click on an entry stores one.
        list.setCurrentIndex(level >= 0 && level < kLogLevels ? level : kDefaultLogLevel);
    });
}

void SettingsWidget::initZoomPercent()
{
    QCustomComboBox& list = *m_ui->comboZoomPercent;
    list.clear();
    list.setMaxListRows(kZoomSteps);
    for (int step = 1; step <= kZoomSteps; ++step) {
        // Multiplied before dividing: in integers, step / kZoomSteps would be 0 for every step but
        // the last. The last step gives exactly kDefaultZoomPercent. findZoomPercent() and
        // loadZoomPercentFromConfig() repeat this formula and must round the same way.
        const int percent = step * kDefaultZoomPercent / kZoomSteps;
        list.addItem(QStringLiteral("%1 %").arg(percent), percent);
    }
    loadZoomPercentFromConfig();
}

// Reverses the list's formula by comparing the rounded percents, so a percent taken from the list
// is found again. Anything else gives the last position, which stands for kDefaultZoomPercent.
int SettingsWidget::findZoomPercent(int percent)
{
    for (int position = 0; position < kZoomSteps; ++position)
        if ((position + 1) * kDefaultZoomPercent / kZoomSteps == percent)
            return position;
    return kZoomSteps - 1;
}

void SettingsWidget::loadZoomPercentFromConfig()
{
    const int stored = m_orv.configuration().getAppSettingInt(Keys::PRESENTER_SCALE, kDefaultZoomPercent);
    // A value that is not in the list shows as 100 % and stays stored until the user picks one.
    m_zoomPosition = findZoomPercent(stored);
    // Worked out from the position and not copied from the stored value, so that it matches the
    // entry shown. A stored -5 matches no entry, selects the last one and gives
    // kDefaultZoomPercent.
    m_zoomPercent = (m_zoomPosition + 1) * kDefaultZoomPercent / kZoomSteps;
    const QSignalBlocker blocker(m_ui->comboZoomPercent);
    m_ui->comboZoomPercent->setCurrentIndex(m_zoomPosition);
}

void SettingsWidget::initLogLevel()
{
    // Translated once: the level names are those of the log file's lines.
    for (int level = 0; level < kLogLevels; ++level)
        m_ui->comboLogLevel->addItem(tr(kLogLevelTexts[level]), level);
}

// Runs at construction and again at every language change. Clearing the list loses the selection,
// so the position is remembered and put back, with signals blocked so that this does not pass for
// a choice. The first run finds an empty list; loadProxySettings() selects the entry afterwards.
void SettingsWidget::fillProxySourceList()
{
    QCustomComboBox& list = *m_ui->comboProxySource;
    const QSignalBlocker blocker(list);
    const int selected = list.currentIndex();
    list.clear();
    for (const SourceRow& row : kSourceRows)
        list.addItem(tr(row.text), int(row.source));
    list.setCurrentIndex(selected);
}

// Fills the proxy controls without touching their layout, which redrawProxyInformationGroup()
// adjusts afterwards. Nothing is written back, so a source derived from an older file is derived
// again at each load until the user picks one.
void SettingsWidget::loadProxySettings()
{
    Form& ui = *m_ui;
    const ConfigurationManager& settings = m_orv.configuration();
    const QString group = Keys::GROUP_LAST_CONFIG_SETTINGS;
    // Named variables keep the four controls blocked until the function returns; an unnamed
    // temporary would release its control at once.
    const QSignalBlocker address(ui.editProxyAddr);
    const QSignalBlocker port(ui.editProxyPort);
    const QSignalBlocker type(ui.comboProxyType);
    const QSignalBlocker source(ui.comboProxySource);
    ui.editProxyAddr->setText(settings.getAppSettingString(Keys::ITEM_WEB_PROXY_HOST, {}, group));
    // Read as text: a port stored as a number elsewhere shows as its digits.
    ui.editProxyPort->setText(settings.getAppSettingString(Keys::ITEM_WEB_PROXY_PORT, {}, group));
    const int storedType = settings.getAppSettingInt(Keys::ITEM_WEB_PROXY_TYPE, -1, group);
    int storedSource = ProxyInfo::PS_AUTODETECT;
    // The source is derived only when a type is stored without one. In the other cases the stored
    // source is read, and with neither key present this gives PS_AUTODETECT.
    if (settings.containsAppSetting(Keys::ITEM_WEB_PROXY_TYPE, group) &&
        !settings.containsAppSetting(Keys::ITEM_WEB_PROXY_SOURCE, group)) {
        // Older files store a type only: a proxy type means a proxy given by hand.
        const bool proxyType = storedType >= ProxyInfo::PT_HTTPS && storedType <= ProxyInfo::PT_HTTP_WEB;
        // The range test depends on the numeric order of ProxyType: a proxy type added outside
        // PT_HTTPS to PT_HTTP_WEB would be read as automatic detection.
        storedSource = proxyType ? ProxyInfo::PS_MANUAL : ProxyInfo::PS_AUTODETECT;
    } else {
        storedSource = settings.getAppSettingInt(Keys::ITEM_WEB_PROXY_SOURCE, ProxyInfo::PS_AUTODETECT, group);
    }
    // Values the lists do not hold show as their first entries and stay stored until the user picks one.
    const int typeRow = ui.comboProxyType->findData(storedType);
    ui.comboProxyType->setCurrentIndex(typeRow >= 0 ? typeRow : 0);
    ui.comboProxySource->setCurrentIndex(storedSource == ProxyInfo::PS_MANUAL ? kManualSourceRow : 0);
    ui.editProxyScript->setText(settings.getAppSettingString(Keys::ITEM_WEB_PROXY_SCRIPT, {}, group));
}

// Texts.

void SettingsWidget::changeEvent(QEvent* event)
{
    // Qt sends this event when a translator is installed or removed, so the page changes its
    // language while it exists. The base class gets the event in either case.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    IPanelWidget::changeEvent(event);
}

// Sets the texts that follow the language, at the end of construction and at each language change.
// It can run while the page is in use, so it has to keep the selected entries and the user's own
// input.
void SettingsWidget::retranslate()
{
    Form& ui = *m_ui;
    ui.tabWidget->setTabText(0, tr("Preferences"));
    ui.grpLanguage->setTitle(tr("Language"));
    ui.grpConfiguration->setTitle(tr("Configuration"));
    ui.lblPanelAlwaysOnTop->setText(tr("Show panel always on top"));
    ui.lblShowBalloons->setText(tr("Show balloon help tips"));
    ui.lblCreateConnLog->setText(tr("Create connection log"));
    ui.grpZoomPercent->setTitle(tr("Presenter Scale"));
    ui.grpLogLevel->setTitle(tr("Logging Level"));
    ui.grpPauseText->setTitle(tr("Pause Text"));
    ui.grpRecLocation->setTitle(tr("Saved Recording Location"));
    ui.btnBrowseRecLocation->setToolTip(tr("Select where to save recorded sessions"));
    ui.grpProxyInf->setTitle(tr("Proxy Information"));
    ui.lblProxyScript->setText(tr("Address"));
    ui.lblProxyAddr->setText(tr("Proxy Address"));
    ui.lblProxyPort->setText(tr("Proxy Port"));
    ui.lblProxyType->setText(tr("Proxy Type"));
    ui.lblErrManual->setText(tr("No proxy server found at this address"));
    ui.btnCheckForUpdates->setText(tr("Check for updates"));

    // The placeholders are replaced after translation, so a translation may put them in any order.
    // Name and version are escaped because the label shows rich text and would read a "<" in them
    // as markup.
    QString version = tr(kVersionText);
    version.replace(QStringLiteral("[app_name]"), productName().toHtmlEscaped())
        .replace(QStringLiteral("[version]"), Orv::getBuildVersion().toHtmlEscaped());
    ui.lblVersion->setText(version);

    // The default pause text follows the language; a text of the user's own stays.
    const ConfigurationManager& settings = m_orv.configuration();
    // The stored text is compared, not the one in the field. If it differs from the default in the
    // current language, the field stays as it is, including typing that has not been stored yet.
    const QString pauseText = settings.getPauseText();
    if (pauseText == QCoreApplication::translate("ConfigurationManager", kPausedText))
        ui.editPauseText->setText(pauseText);

    ui.frTitle->setTitle(tr("Settings"));
    fillProxySourceList();
    ui.comboProxyType->setItemText(0, tr(kTypeRows[0].text), {}, ui.comboProxyType->currentIndex() == 0);
}

// The preferences.

void SettingsWidget::onBtnClose()
{
    // Closing goes through the host, by the panel's id, whereas the roll button is connected to
    // the panel itself.
    m_panel.host().hidePanel(m_panel.getID());
}

void SettingsWidget::onBtnBrowse()
{
    ConfigurationManager& settings = m_orv.configuration();
    QString start = settings.getAppSettingString(Keys::ITEM_SAVEDRECLOCATION, {});
    // Without a stored location the dialog opens in the recorder folder. That is only a starting
    // point and is not stored unless the user picks it.
    if (start.isEmpty())
        start = settings.getFolderSettings().getRecorderFolder();
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Select where to save recorded sessions"), start,
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks | QFileDialog::DontUseNativeDialog);
    // An empty result means that the dialog was cancelled; field and setting both stay as they
    // were.
    if (folder.isEmpty())
        return;
    // The field has to take the folder along with the setting: the next time it loses focus its
    // text is stored, and an old text would undo the choice.
    m_ui->editRecLocation->setText(folder);
    settings.setAppSetting(Keys::ITEM_SAVEDRECLOCATION, folder);
}

void SettingsWidget::onBtnCheckForUpdates()
{
    const std::function<void()>& check = m_panel.updateCheck();
    if (!check)
        return;
    // Usable again when the check ends, unless the user went on to the offered download page.
    m_ui->btnCheckForUpdates->setEnabled(false);
    // Called after the button is disabled: if the check ended within this call,
    // enableCheckForUpdates() would run first and a later disabling would leave the button
    // unusable.
    check();
}

void SettingsWidget::enableCheckForUpdates()
{
    m_ui->btnCheckForUpdates->setEnabled(true);
}

// Reached by the user's click and also by loading, when the stored value differs from the box. The
// value is stored with any host, but only a MainWindow applies it.
void SettingsWidget::setPanelAlwaysOnTop(bool on)
{
    m_orv.configuration().setAppSetting(Keys::ITEM_PANELALWAYSONTOP, on);
    if (auto* window = dynamic_cast<MainWindow*>(&m_panel.host())) {
        window->setMainWndAlwaysOnTop(on);
        window->platform().resetScreenActiveSpace();
    }
}

void SettingsWidget::onChkShowBalloonsClicked(bool on)
{
    m_orv.configuration().setShowHelpBalloons(on);
}

// Stores the choice and switches the log at once. Loading blocks the box's signal, so opening the
// page does not switch the log again.
void SettingsWidget::createConnectionLog(bool on)
{
    ConfigurationManager& settings = m_orv.configuration();
    settings.setAppSetting(Keys::ITEM_CREATECONNLOG, on);
    logglobals::setConnectionLog(on, settings.getFolderSettings().getLogDir());
}

void SettingsWidget::onComboZoomPercentItemClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    m_zoomPercent = item->data(Qt::UserRole).toInt();
    // Position and percent always change together, as in loadZoomPercentFromConfig().
    m_zoomPosition = findZoomPercent(m_zoomPercent);
    m_orv.configuration().setAppSetting(Keys::PRESENTER_SCALE, m_zoomPercent);
}

void SettingsWidget::onComboLogLevelItemClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    int level = item->data(Qt::UserRole).toInt();
    // Without this test a number outside the list would be both stored and cast to Log::Level as
    // it is.
    if (level < 0 || level >= kLogLevels)
        level = kDefaultLogLevel;
    m_orv.configuration().setAppSetting(Keys::LOG_LEVEL, level);
    LogGroup::Instance()->setLoggingLevel(static_cast<Log::Level>(level));
}

void SettingsWidget::savePauseText()
{
    // Stored as shown, also unchanged or empty: the controller reads it when a session is paused.
    m_orv.configuration().setPauseText(m_ui->editPauseText->text());
}

// The path is stored as typed. Once the field is emptied, onBtnBrowse() starts in the recorder
// folder again.
void SettingsWidget::saveRecordingLocation()
{
    m_orv.configuration().setAppSetting(Keys::ITEM_SAVEDRECLOCATION, m_ui->editRecLocation->text());
}

// Watches the text fields for loss of focus and the configuration labels for clicks. It only
// observes: the event goes on to the base class, and the widget still handles it in the usual way.
bool SettingsWidget::eventFilter(QObject* watched, QEvent* event)
{
    const Form& ui = *m_ui;
    if (event->type() == QEvent::FocusOut) {
        if (watched == ui.editPauseText) {
            savePauseText();
        } else if (watched == ui.editRecLocation) {
            saveRecordingLocation();
        } else if (watched == ui.editProxyAddr) {
            // Stored before the check and whatever its result, because the check only shows or
            // hides a warning. A proxy that is switched off at the moment can still be entered.
            saveProxyAddress();
            checkWhenComplete();
        } else if (watched == ui.editProxyPort) {
            saveProxyPort();
            checkWhenComplete();
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        // The parent test limits this to the labels of the configuration group. The box is clicked
        // and not just set, since only click() emits clicked, the signal the balloon box is
        // connected to; setChecked() would change its look without storing anything.
        if (auto* label = qobject_cast<QLabel*>(watched); label && label->parentWidget() == ui.grpConfiguration)
            if (auto* box = qobject_cast<QCheckBox*>(label->buddy()); box && box->isEnabled())
                box->click();
    }
    return IPanelWidget::eventFilter(watched, event);
}

// The proxy group.

bool SettingsWidget::isManualSourceSelected() const
{
    return m_ui->comboProxySource->currentIndex() == kManualSourceRow;
}

void SettingsWidget::onComboProxyTypeItemClicked(QListWidgetItem* item)
{
    // The chosen entry's own value, whether picked in the pop-up or stepped to by key or wheel.
    if (item)
        m_orv.configuration().setAppSetting(Keys::ITEM_WEB_PROXY_TYPE, item->data(Qt::UserRole).toInt(),
                                            Keys::GROUP_LAST_CONFIG_SETTINGS);
}

void SettingsWidget::onComboProxySourceItemClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    m_orv.configuration().setAppSetting(Keys::ITEM_WEB_PROXY_SOURCE, item->data(Qt::UserRole).toInt(),
                                        Keys::GROUP_LAST_CONFIG_SETTINGS);
    // The redraw reads the list and not the value just stored, so it depends on the list already
    // showing the picked entry when itemClicked arrives.
    redrawProxyInformationGroup();
}

void SettingsWidget::saveProxyAddress()
{
    m_orv.configuration().setAppSetting(Keys::ITEM_WEB_PROXY_HOST, m_ui->editProxyAddr->text(),
                                        Keys::GROUP_LAST_CONFIG_SETTINGS);
}

void SettingsWidget::saveProxyPort()
{
    // As text, as the connection layer's other writers store it.
    m_orv.configuration().setAppSetting(Keys::ITEM_WEB_PROXY_PORT, m_ui->editProxyPort->text(),
                                        Keys::GROUP_LAST_CONFIG_SETTINGS);
}

// Lays out the group for the chosen source and moves everything below it up by shrink. In 96 DPI
// numbers: with a manual proxy the address takes over the script's rows, and port and type move
// from y 150 to 104, where the address field was, so shrink is 104 - 62 = 42. With automatic
// detection only the script's rows remain, and shrink is 150 - 62 = 88. The group's height of 201
// becomes 159 or 113, the page's 636 becomes 594 or 548.
void SettingsWidget::redrawProxyInformationGroup()
{
    Form& ui = *m_ui;
    const ProxyLayout& laid = m_proxyLayout;
    const bool manual =
        ui.comboProxySource->itemData(ui.comboProxySource->currentIndex()).toInt() == int(ProxyInfo::PS_MANUAL);
    // Painting stops until the last line, so rows are not seen half moved. A return added in
    // between would leave the group without updates.
    ui.grpProxyInf->setUpdatesEnabled(false);
    int shrink = 0;
    if (manual) {
        ui.lblProxyScript->hide();
        ui.editProxyScript->hide();
        ui.lblProxyAddr->setGeometry(laid.scriptLabel);
        ui.editProxyAddr->setGeometry(laid.scriptField);
        // The port and type captions fill the room above their fields.
        QRect portLabel = laid.portLabel;
        // Moving the top keeps the height, and setting the bottom then fits it: the caption runs
        // from 84 to 103, 20 high instead of 25, and ends right above its field at 104.
        portLabel.moveTop(laid.addressLabel.top());
        portLabel.setBottom(laid.addressField.top() - 1);
        QRect typeLabel = laid.typeLabel;
        typeLabel.moveTop(laid.addressLabel.top());
        typeLabel.setBottom(laid.addressField.top() - 1);
        ui.lblProxyPort->setGeometry(portLabel);
        ui.lblProxyType->setGeometry(typeLabel);
        // 150 + (104 - 150) = 104: the field takes the height at which the address field was first
        // laid out.
        ui.editProxyPort->setGeometry(laid.portField.translated(0, laid.addressField.top() - laid.portField.top()));
        ui.comboProxyType->setGeometry(laid.typeField.translated(0, laid.addressField.top() - laid.typeField.top()));
        for (QWidget* widget : ui.manualRows())
            widget->show();
        shrink = laid.addressField.top() - laid.scriptField.top();
    } else {
        for (QWidget* widget : ui.manualRows())
            widget->hide();
        ui.lblProxyScript->setGeometry(laid.scriptLabel);
        ui.editProxyScript->setGeometry(laid.scriptField);
        ui.editProxyScript->setEnabled(false);
        ui.lblProxyScript->show();
        ui.editProxyScript->show();
        shrink = laid.portField.top() - laid.scriptField.top();
    }
    ui.grpProxyInf->setFixedHeight(laid.groupHeight - shrink);
    // The tab shrinks by the same amount as everything under it moves, so the gaps stay as laid
    // out. At 96 DPI the tab's height goes from 556 to 514 or 468 and the button's y in the body
    // from 562 to 520 or 474.
    ui.tabWidget->setFixedHeight(laid.tabHeight - shrink);
    ui.btnCheckForUpdates->move(ui.btnCheckForUpdates->x(), laid.updateButtonY - shrink);
    ui.line->move(ui.line->x(), laid.lineY - shrink);
    ui.lblVersion->move(ui.lblVersion->x(), laid.versionY - shrink);
    ui.lblErrManual->setGeometry(shifted(laid.errorLine, shrink));
    // Each redraw with the manual source, also the one before a show, tests the proxy again when
    // both fields are filled.
    if (manual)
        checkWhenComplete();
    else
        ui.lblErrManual->hide();
    // This is the full height the content needs; resizeGUIHeight() may cut it to the host's limit,
    // and the body then scrolls.
    resizeGUIHeight(laid.pageHeight - shrink);
    ui.grpProxyInf->setUpdatesEnabled(true);
}

void SettingsWidget::checkWhenComplete()
{
    // A proxy can be tested only with both parts given; with one of them empty, an error shown for
    // earlier input is taken away.
    if (!m_ui->editProxyAddr->text().isEmpty() && !m_ui->editProxyPort->text().isEmpty())
        checkAccessProxyManual();
    else
        m_ui->lblErrManual->hide();
}

// Starts a TCP connection to the typed proxy and returns without waiting. The answer arrives in
// onAccessProxyManualConnected() or onAccessProxyManualError(), and the error line stays hidden
// until then. Only reachability is tested, not whether a proxy of the chosen type answers there.
void SettingsWidget::checkAccessProxyManual()
{
    const QString address = m_ui->editProxyAddr->text();
    const QString portText = m_ui->editProxyPort->text();
    if (address.isEmpty() || portText.isEmpty())
        return;
    // An address that fails this test gets its message at once, without a connection. A check
    // still running is dropped first, so that its answer cannot hide the message.
    if (!ProxyManager::isPlausibleIPv4(address)) {
        abortProxyCheck();
        m_ui->lblErrManual->setVisible(isManualSourceSelected());
        return;
    }
    // Only the newest check may answer: an earlier one may still be on its way.
    abortProxyCheck();
    m_ui->lblErrManual->hide();
    QHostAddress host;
    // QHostAddress takes numeric addresses only, so a name ends here with the error line hidden.
    if (!host.setAddress(address))
        return; // A host name is not looked up here; the next connection tells.
    bool number = false;
    const uint port = portText.toUInt(&number, 10);
    // A child of the page, so a check still running goes away with it; otherwise abortProxyCheck()
    // disposes of the socket.
    auto* socket = new QTcpSocket(this);
    socket->setObjectName(QStringLiteral("proxyReachabilityCheck"));
    // The way to the proxy is direct, whatever the desktop's proxy settings say.
    socket->setProxy(QNetworkProxy::NoProxy);
    connect(socket, &QTcpSocket::connected, this, &SettingsWidget::onAccessProxyManualConnected);
    connect(socket, &QTcpSocket::errorOccurred, this, &SettingsWidget::onAccessProxyManualError);
    // Set before connecting, so that a failure reported from within connectToHost() already finds
    // its socket in abortProxyCheck().
    m_proxyCheck = socket;
    // Text that is no number, or a number above the maximum, is sent as port 0. A bare cast would
    // wrap instead: 70000 would become 4464, and a port nobody typed would be tested.
    socket->connectToHost(host, number && port <= PortValidator::kMaximum ? quint16(port) : quint16(0));
}

// Drops the running check, if there is one. The pointer is cleared and the signals are cut before
// abort(), so nothing abort() causes can come back into the slots. deleteLater() is needed because
// this also runs inside the socket's own signals, where deleting it at once would destroy the
// sender while it is still in use.
void SettingsWidget::abortProxyCheck()
{
    if (QTcpSocket* socket = m_proxyCheck.data()) {
        m_proxyCheck.clear();
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

void SettingsWidget::onAccessProxyManualConnected()
{
    // The first answer is the check's: the proxy closing the idle connection later means nothing.
    abortProxyCheck();
    m_ui->lblErrManual->hide();
}

void SettingsWidget::onAccessProxyManualError()
{
    abortProxyCheck();
    // The user may have switched to automatic detection while the check was running; the error
    // line then has to stay hidden.
    if (isManualSourceSelected())
        m_ui->lblErrManual->show();
}

// Gives the body its full height and the scroll area what the host allows, and returns the
// resulting page height. For example, with the title at 23 high, a full height of 594 and a limit
// of 400, the body is 571 high, the scroll area 377, and 400 is returned. A limit of 0 or less
// means no limit.
int SettingsWidget::fitPage(int full)
{
    const int top = m_scroll->y();
    m_body->setFixedSize(width(), std::max(0, full - top));
    const int limit = m_panel.host().panelHeightLimit();
    // The lower bound is the title's height: with a limit smaller than that the scroll area gets
    // height 0, not a negative one.
    const int height = limit > 0 ? std::max(std::min(full, limit), top) : full;
    m_scroll->setFixedSize(width(), height - top);
    return height;
}

// Applies a new full page height, cut to the host's limit, and tells the host about the change.
// From here on the original height is the limited one; the full height remains in m_proxyLayout
// for the next redraw.
void SettingsWidget::resizeGUIHeight(int height)
{
    // Read before it is overwritten below, since the host is told both the old and the new height.
    const int oldHeight = getOriginalHeight();
    height = fitPage(height);
    setOriginalHeight(height);
    setCurrentHeight(height);
    setFixedHeight(height);
    // The host hears of a change only while the panel is visible, not rolled up and not
    // processing. At other times the new heights are just recorded in the widget.
    const bool shown = m_panel.isPanelVisible() && !isProcessing() && !isRolledUp();
    if (shown && !m_firstLayout && oldHeight != height)
        m_panel.host().onPanelHeightChanged(m_panel.getID(), oldHeight, height);
    m_firstLayout = false;
}
