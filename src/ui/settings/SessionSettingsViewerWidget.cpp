#include "ui/settings/SessionSettingsViewerWidget.h"

#include "controller/Orv.h"
#include "controller/SessionSettingsService.h"
#include "settings/ConfigurationManager.h"
#include "ui/settings/LanguageMenu.h"
#include "ui/settings/ORVInfoDialog.h"
#include "ui/shell/DPI.h"
#include "ui/shell/IPanelHost.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Panel.h"
#include "ui/shell/PanelTitle.h"
#include "ui/shell/QCustomComboBox.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

using Keys = ConfigurationManager::ApplicationSettings;

// The form at 96 DPI, in the arrangement of this desktop: without the always-on-top row, the rows below it and the
// version line with the about button moved up by one row.
constexpr int kWidth = 250;
constexpr int kHeight = 230;
constexpr QRect kTitle{0, 0, 250, 23};
constexpr QRect kTabs{10, 30, 230, 170};
constexpr QRect kLanguageGroup{10, 8, 210, 50};
constexpr QRect kLanguageCombo{10, 20, 191, 22};
constexpr QRect kConfigurationGroup{10, 67, 210, 70};
constexpr int kFirstRowTop = 17;
constexpr int kRowPitch = 25;
constexpr QRect kVersion{10, 205, 201, 21};
constexpr QRect kInfoButton{210, 205, 23, 23};
constexpr int kInfoIconSide = 20;

QRect scaled(const QRect& rectangle)
{
    return tools::DPI::scaled(rectangle);
}

} // namespace

SessionSettingsViewerWidget::SessionSettingsViewerWidget(PanelID id, IPanelHost& host, Orv& orv, QWidget* parent)
    : IPanelWidget(parent)
    , m_panelId(id)
    , m_host(host)
    , m_orv(orv)
{
    buildForm();
    setupObjectsWithScaleFactorDPI();
    m_languageMenu = new LanguageMenu(*m_comboLanguage, m_orv, LanguageMenu::Scope::Session, this);

    connect(m_frTitle, &PanelTitle::btnClosePanel, this, [this] { m_host.hidePanel(m_panelId); });
    if (const QSharedPointer<Panel> panel = m_host.getPanel(m_panelId))
        connect(m_frTitle, &PanelTitle::btnRollPanel, panel.data(), &Panel::onBtnRollPanel);
    connect(m_btnInfo, &QPushButton::clicked, this, &SessionSettingsViewerWidget::onBtnInfo);
    connect(m_chkPanelAlwaysOnTop, &QCheckBox::toggled, this, &SessionSettingsViewerWidget::onChkPanelAlwaysOnTop);
    connect(m_chkShowBalloons, &QCheckBox::toggled, this, &SessionSettingsViewerWidget::onChkShowBalloons);
    connect(m_chkCreateConnLog, &QCheckBox::toggled, this, &SessionSettingsViewerWidget::onChkCreateConnLog);

    loadPreferencesTabSettings();
    m_infoDialog = std::make_unique<ORVInfoDialog>();
    m_infoDialog->hide();
    retranslate();
    prepareDrawer();
}

SessionSettingsViewerWidget::~SessionSettingsViewerWidget() = default;

void SessionSettingsViewerWidget::buildForm()
{
    setObjectName(QStringLiteral("SessionSettingsViewerWidget"));
    setFocusPolicy(Qt::StrongFocus);
    m_frTitle = new PanelTitle(this);
    m_frTitle->setObjectName(QStringLiteral("m_frTitle"));
    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setObjectName(QStringLiteral("m_tabWidget"));
    m_tabPreferences = new QWidget;
    m_tabPreferences->setObjectName(QStringLiteral("m_tabPreferences"));
    m_tabWidget->addTab(m_tabPreferences, QString());

    m_grpLanguage = new QGroupBox(m_tabPreferences);
    m_grpLanguage->setObjectName(QStringLiteral("m_grpLanguage"));
    m_comboLanguage = new QCustomComboBox(m_grpLanguage);
    m_comboLanguage->setObjectName(QStringLiteral("m_comboLanguage"));
    m_comboLanguage->setMaxListRows(20);

    m_grpConfiguration = new QGroupBox(m_tabPreferences);
    m_grpConfiguration->setObjectName(QStringLiteral("m_grpConfiguration"));
    const auto row = [this](QCheckBox*& box, QLabel*& label, const char* name) {
        box = new QCheckBox(m_grpConfiguration);
        box->setObjectName(QStringLiteral("m_chk") + QLatin1StringView(name));
        label = new QLabel(m_grpConfiguration);
        label->setObjectName(QStringLiteral("m_lbl") + QLatin1StringView(name));
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        label->setBuddy(box);
    };
    row(m_chkPanelAlwaysOnTop, m_lblPanelAlwaysOnTop, "PanelAlwaysOnTop");
    row(m_chkShowBalloons, m_lblShowBalloons, "ShowBalloons");
    row(m_chkCreateConnLog, m_lblCreateConnLog, "CreateConnLog");

    m_lblVersion = new QLabel(this);
    m_lblVersion->setObjectName(QStringLiteral("m_lblVersion"));
    m_lblVersion->setTextFormat(Qt::PlainText);
    m_btnInfo = new QPushButton(this);
    m_btnInfo->setObjectName(QStringLiteral("m_btnInfo"));
    m_btnInfo->setFlat(true);
    m_btnInfo->setIcon(QIcon(QStringLiteral(":/images/decoration/information.svg")));

    setTabOrder(m_chkPanelAlwaysOnTop, m_chkShowBalloons);
    setTabOrder(m_chkShowBalloons, m_chkCreateConnLog);
    setTabOrder(m_chkCreateConnLog, m_btnInfo);
    setTabOrder(m_btnInfo, m_tabWidget);
}

void SessionSettingsViewerWidget::setupObjectsWithScaleFactorDPI()
{
    setFixedSize(tools::DPI::scaledWidth(kWidth), tools::DPI::scaledHeight(kHeight));
    m_frTitle->setGeometry(scaled(kTitle));
    m_tabWidget->setGeometry(scaled(kTabs));
    m_grpLanguage->setGeometry(scaled(kLanguageGroup));
    m_comboLanguage->setGeometry(scaled(kLanguageCombo));
    m_grpConfiguration->setGeometry(scaled(kConfigurationGroup));
    const std::pair<QCheckBox*, QLabel*> rows[] = {{m_chkShowBalloons, m_lblShowBalloons},
                                                   {m_chkCreateConnLog, m_lblCreateConnLog},
                                                   {m_chkPanelAlwaysOnTop, m_lblPanelAlwaysOnTop}};
    int top = kFirstRowTop;
    for (const auto& [box, label] : rows) {
        box->setGeometry(scaled(QRect(10, top, 16, 25)));
        label->setGeometry(scaled(QRect(30, top, 175, 25)));
        top += kRowPitch;
    }
    m_lblVersion->setGeometry(scaled(kVersion));
    m_btnInfo->setGeometry(scaled(kInfoButton));
    m_btnInfo->setIconSize(tools::DPI::scaled(QSize(kInfoIconSide, kInfoIconSide)));
    setOriginalHeight(height());
    setCurrentHeight(height());
    setLabelHeight(m_frTitle->height());
    setLabelWidth(width());
}

void SessionSettingsViewerWidget::prepareDrawer()
{
    // The desktop keeps the main window's stacking itself: no always-on-top row here.
    m_chkPanelAlwaysOnTop->hide();
    m_lblPanelAlwaysOnTop->hide();
}

void SessionSettingsViewerWidget::updateGuiSettings()
{
    loadPreferencesTabSettings();
}

void SessionSettingsViewerWidget::loadPreferencesTabSettings()
{
    const ConfigurationPreferences& preferences = m_orv.sessionSettings().preferences();
    m_languageMenu->showCurrentLanguage();
    m_grpLanguage->setEnabled(true);
    const std::pair<QCheckBox*, bool> boxes[] = {
        {m_chkPanelAlwaysOnTop, preferences.isPanelAlwaysOnTop()},
        {m_chkShowBalloons, m_orv.configuration().getAppSettingBool(Keys::ITEM_SHOWBALLOONHELP, true)},
        {m_chkCreateConnLog, preferences.canCreateConnectionLog()},
    };
    for (const auto& [box, checked] : boxes) {
        const QSignalBlocker blocker(box);
        box->setChecked(checked);
    }
}

void SessionSettingsViewerWidget::onChkPanelAlwaysOnTop(bool on)
{
    m_orv.sessionSettings().preferences().setPanelAlwaysOnTop(on);
    if (auto* window = dynamic_cast<MainWindow*>(&m_host))
        window->setMainWndAlwaysOnTop(on);
}

void SessionSettingsViewerWidget::onChkShowBalloons(bool on)
{
    m_orv.configuration().setShowHelpBalloons(on);
}

void SessionSettingsViewerWidget::onChkCreateConnLog(bool on)
{
    m_orv.sessionSettings().setConnectionLog(on);
}

void SessionSettingsViewerWidget::onBtnInfo()
{
    // The box's bottom right corner just left of and above the button's top left corner.
    const QPoint button = m_btnInfo->mapToGlobal(QPoint(0, 0));
    const int x = button.x() - m_infoDialog->width() - 4;
    const int y = button.y() - m_infoDialog->height();
    m_infoDialog->move(x > 0 ? x : 1, y > 0 ? y : 1);
    m_infoDialog->showNormal();
}

void SessionSettingsViewerWidget::retranslate()
{
    m_frTitle->setTitle(tr("Settings"));
    m_tabWidget->setTabText(0, tr("Preferences"));
    m_grpLanguage->setTitle(tr("Language"));
    m_grpConfiguration->setTitle(tr("Configuration"));
    m_lblPanelAlwaysOnTop->setText(tr("Show panel always on top"));
    m_lblShowBalloons->setText(tr("Show balloon help tips"));
    m_lblCreateConnLog->setText(tr("Create connection log"));
    m_lblVersion->setText(tr("[app_name] version [version]")
                              .replace(QStringLiteral("[app_name]"), QObject::tr("Nevaro"))
                              .replace(QStringLiteral("[version]"), Orv::getBuildVersion()));
    if (m_infoDialog)
        m_infoDialog->retranslate();
}

void SessionSettingsViewerWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    IPanelWidget::changeEvent(event);
}
