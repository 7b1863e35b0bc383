/*
 * Runs the account form and the login check behind its OK button. Each showing refills the fields
 * from the controller; saveAndClose() passes them back, copies them to the settings when saving is
 * ticked, and starts a timer. When it fires, onTimerLoadProfiles() turns m_checkDue into
 * m_checkPending and loads the profiles. onProfilesRead() then drops the backup, while a showing
 * with m_showError set goes through updatePanelHeight() to resetConfigIniAccountFields(), which
 * can restore it. A change of either credential field hides the error line, so code that shows the
 * line has to fill the fields first.
 */
#include "ui/start/AccountInformationWidget.h"

#include "controller/AccountState.h"
#include "controller/Orv.h"
#include "scheduler/TextTemplates.h"
#include "settings/AccountAuthInfo.h"
#include "settings/ConfigurationKeys.h"
#include "settings/ConfigurationManager.h"
#include "settings/ProfileStore.h"
#include "ui/shell/BalloonTooltip.h"
#include "ui/shell/DPI.h"
#include "ui/shell/IPanelHost.h"
#include "ui/shell/Panel.h"
#include "ui/shell/PanelTitle.h"
#include "ui/shell/QCustomLineEdit.h"
#include "ui/shell/Tools.h"
#include "ui/start/FormGeometry.h"
#include "ui/start/StartSessionPanel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <utility>

using start::form::place;

namespace {

/// Eight characters, shown masked, that stand for the token in use.
const QString& passwordPlaceholder()
{
    // Typing into a one-line field does not produce a line break, so a typed password does not
    // equal this text.
    static const QString placeholder(8, QChar(u'\n'));
    return placeholder;
}

QString forgotPasswordLink(Orv& orv)
{
    // Escaped because it goes into the quoted href of a rich text label, where a quote or an
    // ampersand would be read as markup.
    const QString page = orv.configuration().getWebSiteAddress() + QStringLiteral("/jump/forgotpassword");
    return TextTemplates::Instance()->appendUilangToURL(page).toHtmlEscaped();
}

} // namespace

AccountInformationWidget::AccountInformationWidget(Panel& panel, Orv& orv, QWidget* parent)
    : IPanelWidget(parent)
    , m_panel(panel)
    , m_orv(orv)
    , m_frTitle(new PanelTitle(this))
    , m_lblUsername(new QLabel(this))
    , m_Username(new QCustomLineEdit(this))
    , m_lblPassword(new QLabel(this))
    , m_Password(new QCustomLineEdit(this))
    , m_lblForgotPassword(new QLabel(this))
    , m_lblYourName(new QLabel(this))
    , m_DisplayName(new QCustomLineEdit(this))
    , m_SaveUsernameAndPassword(new QCheckBox(this))
    , m_lblSaveCaption(new QLabel(this))
    , m_OK(new QPushButton(this))
    , m_lblErrorMessage(new QLabel(this))
    , m_loginCheckTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("AccountInformationWidget"));
    const std::pair<QObject*, const char*> names[] = {
        {m_lblUsername, "m_lblUsername"},
        {m_Username, "m_Username"},
        {m_lblPassword, "m_lblPassword"},
        {m_Password, "m_Password"},
        {m_lblForgotPassword, "m_lblForgotPassword"},
        {m_lblYourName, "m_lblYourName"},
        {m_DisplayName, "m_DisplayName"},
        {m_SaveUsernameAndPassword, "m_SaveUsernameAndPassword"},
        {m_lblSaveCaption, "label"},
        {m_OK, "m_OK"},
        {m_lblErrorMessage, "m_lblErrorMessage"},
    };
    for (const auto& [object, name] : names)
        object->setObjectName(QLatin1StringView(name));
    for (QLabel* label : {m_lblUsername, m_lblPassword, m_lblYourName})
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_lblForgotPassword->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_lblForgotPassword->setTextFormat(Qt::RichText);
    m_lblForgotPassword->setOpenExternalLinks(true);
    // A QCheckBox does not wrap its own text, so the caption is a separate label beside a box
    // without text.
    m_lblSaveCaption->setWordWrap(true);
    m_lblSaveCaption->setBuddy(m_SaveUsernameAndPassword);
    m_lblErrorMessage->setStyleSheet(QStringLiteral("color: red"));
    m_lblErrorMessage->setWordWrap(true);
    m_lblErrorMessage->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_lblErrorMessage->hide();
    m_OK->setDefault(true);
    m_Password->setEchoMode(QLineEdit::Password);
    m_DisplayName->setMaxLength(kMaxDisplayNameLength);
    setTabOrder(m_Username, m_Password);
    setTabOrder(m_Password, m_DisplayName);
    setTabOrder(m_DisplayName, m_SaveUsernameAndPassword);
    setTabOrder(m_SaveUsernameAndPassword, m_OK);
    // Starting a running timer begins its wait anew, so two presses of OK within 300 ms lead to
    // one profile load.
    m_loginCheckTimer->setSingleShot(true);
    m_loginCheckTimer->setInterval(kLoginCheckDelayMs);

    setupObjectsWithScaleFactorDPI();
    // Runs before the connections below, so this first fill triggers none of the slots.
    fillFromSettings();

    connect(m_Password, &QLineEdit::textChanged, this, &AccountInformationWidget::onPasswordChanged);
    // textEdited comes only from the user's edits, textChanged from setText() too. Filling the
    // field in code therefore leaves the flag to setPasswordPlaceholder().
    connect(m_Password, &QLineEdit::textEdited, this, [this] { m_placeholderShown = false; });
    connect(m_Username, &QLineEdit::textChanged, this, &AccountInformationWidget::onUsernameChanged);
    connect(m_OK, &QPushButton::clicked, this, &AccountInformationWidget::saveAndClose);
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &AccountInformationWidget::close);
    connect(m_frTitle, &PanelTitle::btnRollPanel, &m_panel, &Panel::onBtnRollPanel);
    connect(m_loginCheckTimer, &QTimer::timeout, this, &AccountInformationWidget::onTimerLoadProfiles);
    connect(&m_orv.configuration().getProfileStore(), &ProfileStore::profilesRead, this,
            &AccountInformationWidget::onProfilesRead);
    m_showError = false;
    // The widget filters its own events; this is how eventFilter() learns of a language change.
    installEventFilter(this);
    retranslate();
}

bool AccountInformationWidget::holdsPasswordPlaceholder() const
{
    // The user's first edit clears the flag, so a partly overwritten placeholder counts as a newly
    // typed password.
    return m_placeholderShown && m_Password->text() == passwordPlaceholder();
}

bool AccountInformationWidget::isErrorMessageShown() const
{
    // Asks for the label's own state: isVisible() would also be false whenever the panel around it
    // is hidden.
    return !m_lblErrorMessage->isHidden();
}

QString AccountInformationWidget::defaultDisplayName()
{
    // The service start passes the user's name two places after its option.
    const QStringList arguments = QCoreApplication::arguments();
    // With the arguments "app -service x Anna", option is 1 and index 3 gives "Anna". Without the
    // fourth argument 3 < 3 fails, and the system's logon name is used.
    const qsizetype option = arguments.indexOf(QStringLiteral("-service"));
    if (option >= 0 && option + 2 < arguments.size() && !arguments[option + 2].isEmpty())
        return arguments[option + 2];
    return Tools::getOSLogonName();
}

void AccountInformationWidget::fillFromSettings()
{
    ConfigurationManager& settings = m_orv.configuration();
    const AccountAuthInfo account = settings.getAccountAuthInfo();
    QString name = settings.getAccountDisplayName();
    // The substitute is stored at once, so later reads of the settings find a name.
    if (name.isEmpty()) {
        name = defaultDisplayName();
        settings.setAccountDisplayName(name);
    }
    m_Username->setText(account.login());
    setPasswordPlaceholder(!account.password().isEmpty());
    m_DisplayName->setText(name);
    // What the user last chose, so that a later OK does not store a login they chose not to keep.
    m_SaveUsernameAndPassword->setChecked(settings.getSaveAccountInfo());
}

// The name comes from the controller, else the settings, else the default. Whichever is found goes
// back to the controller, so that the field and the controller agree even if the user closes the
// form without OK.
void AccountInformationWidget::fillFromController()
{
    const AccountAuthInfo account = m_orv.account().authInfo();
    m_Username->setText(account.login());
    setPasswordPlaceholder(!account.password().isEmpty());
    QString name = m_orv.account().screenName();
    if (name.isEmpty())
        name = m_orv.configuration().getAccountDisplayName();
    if (name.isEmpty())
        name = defaultDisplayName();
    m_orv.account().setScreenName(name);
    m_DisplayName->setText(name);
}

// Changing the text emits textChanged and so hides the error line; callers that want the line
// visible show it afterwards.
void AccountInformationWidget::setPasswordPlaceholder(bool shown)
{
    m_Password->setText(shown ? passwordPlaceholder() : QString());
    m_placeholderShown = shown;
}

QString AccountInformationWidget::getBalloonConfigItem() const
{
    return QString(ConfigurationKeys::BalloonTooltips::ITEM_SHOW_ACCOUNT_INFO);
}

// The marks are replaced after tr(), so a translation may place them freely. The name is escaped
// because the result is markup.
QString AccountInformationWidget::getTranslatedText() const
{
    return tr("Enter the username and password of your [app_name] account to start sessions with your own "
              "profiles.[newline][newline]To join a session, you do not need an account.")
        .replace(QLatin1StringView("[app_name]"), QCoreApplication::translate("QObject", "Nevaro").toHtmlEscaped())
        .replace(QLatin1StringView("[newline]"), QLatin1StringView("<br/>"));
}

void AccountInformationWidget::retranslate()
{
    // A new balloon in the new language takes the old one's place.
    setBalloon(new BalloonTooltip(getTranslatedText(), this, m_orv.configuration(), nullptr));
    m_frTitle->setTitle(tr("Account Information"));
    start::form::setBoldText(*m_lblUsername, tr("Username"));
    start::form::setBoldText(*m_lblPassword, tr("Password"));
    start::form::setBoldText(*m_lblYourName, tr("Your Name"));
    m_lblForgotPassword->setText(
        tr("<a href=\"[url]\">Forgot your password?</a>").replace(QStringLiteral("[url]"), forgotPasswordLink(m_orv)));
    m_lblSaveCaption->setText(tr("Save username and password"));
    m_OK->setText(tr("OK"));
    m_lblErrorMessage->setText(tr("Incorrect username or password."));
}

// Lengths are given at 96 DPI. With a height factor of 1.5 the form becomes 471 pixels high, and
// that scaled value is what updatePanelHeight() later applies.
void AccountInformationWidget::setupObjectsWithScaleFactorDPI()
{
    setFixedSize(tools::DPI::scaled(QSize(kWidth, kHeight)));
    place(*m_frTitle, {0, 0, 250, 23});
    place(*m_lblUsername, {10, 30, 230, 21});
    place(*m_Username, {10, 53, 231, 20});
    place(*m_lblPassword, {10, 97, 231, 21});
    place(*m_Password, {10, 120, 231, 20});
    place(*m_lblForgotPassword, {10, 142, 231, 21});
    place(*m_lblYourName, {10, 164, 150, 21});
    place(*m_DisplayName, {10, 187, 151, 20});
    place(*m_SaveUsernameAndPassword, {10, 210, 16, 41});
    place(*m_lblSaveCaption, {30, 210, 210, 41});
    place(*m_OK, {10, 250, 81, 25});
    place(*m_lblErrorMessage, {10, 278, 230, 31});
    m_panelHeight = height();
    setOriginalHeight(m_panelHeight);
    setCurrentHeight(m_panelHeight);
    setLabelHeight(m_frTitle->height());
    setLabelWidth(width());
}

void AccountInformationWidget::updatePanelHeight()
{
    // Comes before the label is made visible, since emptying the password field hides it.
    // m_checkPending decides whether the stored account goes back: an error that does not answer
    // OK's check leaves the settings alone.
    if (m_showError)
        resetConfigIniAccountFields(m_checkPending);
    m_lblErrorMessage->setVisible(m_showError);
    // The height does not depend on the error line, whose place ends at 278 + 31 = 309, within the
    // 314 of the form.
    const int oldHeight = getOriginalHeight();
    setOriginalHeight(m_panelHeight);
    setCurrentHeight(m_panelHeight);
    setFixedHeight(m_panelHeight);
    if (!isProcessing() && isVisible())
        m_panel.host().onPanelHeightChanged(m_panel.getID(), oldHeight, m_panelHeight);
    // The request holds for one showing; the next opening starts without the error line unless it
    // is asked for again.
    m_showError = false;
}

void AccountInformationWidget::resetConfigIniAccountFields(bool restoreBackup)
{
    if (m_backupTaken && restoreBackup) {
        ConfigurationManager& settings = m_orv.configuration();
        // A backup with only a login or only a token is no usable account, so an empty one is
        // stored in its place.
        const bool complete = !m_backup.login.isEmpty() && !m_backup.token.isEmpty();
        settings.setAccountAuthInfo(complete ? AccountAuthInfo(m_backup.login, m_backup.token) : AccountAuthInfo());
        settings.setAccountDisplayName(m_backup.displayName);
        m_backupTaken = false;
    }
    // With both flags down, a profile load that is answered later can no longer confirm the
    // refused login.
    m_checkPending = false;
    m_checkDue = false;
    m_orv.account().setAuthInfo({});
    setPasswordPlaceholder(false);
}

void AccountInformationWidget::saveAndClose()
{
    ConfigurationManager& settings = m_orv.configuration();
    const bool save = m_SaveUsernameAndPassword->isChecked();
    settings.setSaveAccountInfo(save);
    // The backup has to be read here, before the new values overwrite the settings further down.
    if (save) {
        const AccountAuthInfo stored = settings.getAccountAuthInfo();
        m_backup = {stored.login(), stored.password(), settings.getAccountDisplayName()};
        m_backupTaken = true;
    }
    const QString displayName = m_DisplayName->text().trimmed();
    const QString login = m_Username->text().trimmed();
    const QString password = m_Password->text();
    emit clearSchedulerTelcoList();
    emit clearScheduledSessionsList();

    // The name was trimmed, so blanks alone count as empty. The warning does not stop the save:
    // the empty name is handed on, and fillFromController() looks for a substitute at the next
    // opening.
    if (displayName.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("QObject", "Nevaro"),
                        tr("The field \"[lbl_title]\" is empty.[n][app_name] will use your OS login name.")
                            .replace(QStringLiteral("[lbl_title]"), m_lblYourName->text().toHtmlEscaped())
                            .replace(QStringLiteral("[app_name]"), QCoreApplication::translate("QObject", "Nevaro"))
                            .replace(QStringLiteral("[n]"), QStringLiteral("<br>\n")),
                        QMessageBox::Ok, m_panel.host().panelParent());
        box.setObjectName(QStringLiteral("emptyDisplayNameBox"));
        box.setTextFormat(Qt::RichText);
        box.exec();
    }

    AccountAuthInfo credentials;
    // The placeholder must not be taken for a password. The token in use is kept and paired with
    // the login now in the field; without a login or a token the credentials stay empty.
    if (holdsPasswordPlaceholder()) {
        const AccountAuthInfo current = m_orv.account().authInfo();
        if (!login.isEmpty() && !current.password().isEmpty())
            credentials = AccountAuthInfo(login, current.password());
    } else {
        credentials = AccountAuthInfo::fromPlainPassword(login, password);
    }
    m_orv.account().setAuthInfo(credentials);
    m_orv.account().setScreenName(displayName);
    if (save) {
        settings.setAccountAuthInfo(credentials);
        settings.setAccountDisplayName(displayName);
    }

    // Both filled or both empty is accepted, the latter meaning no account. "anna" with no
    // password gives false == true and is refused. The placeholder counts as filled, so clearing
    // only the user name is refused as well.
    if (login.isEmpty() == password.isEmpty()) {
        close();
        m_checkDue = true;
    } else {
        // Undoes what was just stored and empties the password field. The label is shown after it
        // because that change hides the label.
        resetConfigIniAccountFields(true);
        m_lblErrorMessage->show();
    }
    // Only now, with the new credentials in place, so that the check tests them and not the earlier account.
    m_loginCheckTimer->start();
}

// Stores nothing itself, so the title bar's close button discards what was typed. A pending
// request for the error line is dropped too.
void AccountInformationWidget::close()
{
    m_panel.host().hidePanel(m_panel.getID());
    m_showError = false;
}

void AccountInformationWidget::onUsernameChanged()
{
    m_lblErrorMessage->hide();
}

// Runs for changes made in code as well as for typing.
void AccountInformationWidget::onPasswordChanged()
{
    m_lblErrorMessage->hide();
}

void AccountInformationWidget::onTimerLoadProfiles()
{
    ProfileStore& profiles = m_orv.configuration().getProfileStore();
    // Taking the flag ties the check to the one load that OK asked for. After an incomplete form
    // the flag is down, and the load runs without becoming a login check.
    if (std::exchange(m_checkDue, false)) {
        profiles.setErrorCallbackPanel(m_panel.host().getPanel(m_panel.getID()));
        m_checkPending = true;
    }
    profiles.loadProfiles();
}

void AccountInformationWidget::onProfilesRead()
{
    // Answers to other loads are ignored. If no profile is loaded, the check stays pending and the
    // backup is kept.
    if (!m_checkPending || !m_orv.configuration().getProfileStore().isProfileLoaded())
        return;
    m_checkPending = false;
    m_backupTaken = false;
    // The sign-in stands: the user goes on where a signed-in start begins, on the start panel.
    const auto start = m_panel.host().getPanel(StartSessionPanel::PANEL_START_SESSION).objectCast<StartSessionPanel>();
    // The start panel is left as it is when it is already open or may not be shown.
    if (start && start->canShow() && !start->isPanelVisible()) {
        start->setWidgetState(StartSessionPanel::INSTANT_SESSIONS, true);
        // The profiles are here already: a later change of the list (a profile saved) must not move the panel.
        start->setStartProfileLoading(false);
    }
}

// The order matters: the fill puts the refused user name back into its field before
// updatePanelHeight() makes the controller forget it, and the error line appears only after the
// fields have changed.
void AccountInformationWidget::showEvent(QShowEvent* event)
{
    IPanelWidget::showEvent(event);
    m_Username->setFocus();
    fillFromController();
    updatePanelHeight();
}

void AccountInformationWidget::keyPressEvent(QKeyEvent* event)
{
    // Return and the keypad's Enter both act as OK when the focused control has not consumed the
    // key.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        saveAndClose();
        return;
    }
    IPanelWidget::keyPressEvent(event);
}

bool AccountInformationWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Only reacts and does not consume: the event goes on to its normal handling.
    if (watched == this && event->type() == QEvent::LanguageChange)
        retranslate();
    return IPanelWidget::eventFilter(watched, event);
}
