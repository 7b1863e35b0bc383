/*
 * Shows how to dial in to a telephone conference: a country list, the number of the chosen
 * country, the access code and the phone keys for muting and locking. The rows are copied from
 * TelcoList and sorted, the code comes from the controller's session key, and the chosen country
 * is kept in the settings, through which it survives a refill of the list. Whether the user is the
 * telco master decides the closing key, the visible features and the panel height. m_isTelcoMaster
 * must therefore be set before the display methods run, and the widgets are scaled once, before
 * any of them.
 */
#include "audio/ui/TelcoSessionToolsWidget.h"

#include "audio/ui/EndTelcoDialog.h"
#include "audio/ui/IVoiceController.h"
#include "audio/ui/TelcoList.h"
#include "scheduler/TextTemplates.h"
#include "settings/ConfigurationManager.h"
#include "ui/shell/BalloonTooltip.h"
#include "ui/shell/DPI.h"
#include "ui/shell/IPanelHost.h"
#include "ui/shell/Panel.h"
#include "ui/shell/PanelTitle.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>

#include <utility>

namespace {

using Keys = ConfigurationManager::ApplicationSettings;

const QString kAudioGroup = Keys::GROUP_AUDIO_CONFIG_SETTINGS;

// The form, laid out at 96 DPI.
constexpr int kFormWidth = 250;
constexpr int kFormHeight = 330;
constexpr QRect kTitleRect{0, 0, 250, 23};
// Positions inside the keys group. displayFeatureKeys() later uses the caps of the second and
// third columns, but places them from the first column's x onwards.
constexpr int kKeyColumnsX[3] = {167, 187, 207};
constexpr int kKeyRowsY[3] = {20, 60, 100};
constexpr int kKeySide = 21;

// The %1 takes the corner radius: 5 when a cap is created, 10 once displayFeatureKeys() lays it
// out.
const QString kKeyCapStyle = QStringLiteral(
    "background-color: rgb(224, 224, 224);\nborder-style: outset;\nborder-width: 2px;\nborder-radius: %1px;\n"
    "border-color: grey;\npadding: 0px;");
constexpr int kFormKeyRadius = 5;
constexpr int kShownKeyRadius = 10;
/// The key caps' text, in pixels so that it fits the 21-pixel caps at any screen resolution (the forms' 14 and 18
/// points are meant at 72 DPI).
constexpr int kShownKeyPixels = 18;
constexpr int kFormKeyPixels = 14;

// Put in front of the country names after sorting, so that the blanks have no part in the order.
const QString kRowIndent = QStringLiteral("   ");
const QString kPromptIndent = QString(8, QLatin1Char(' '));

/// A number to dial, kept left to right on a right-to-left page, where its blank-separated groups would otherwise
/// run from the right and "123 456" would show as "456 123".
QString asDialled(const QWidget& field, const QString& number)
{
    if (!field.isRightToLeft() || number.isEmpty())
        return number;
    // U+2066 opens a left-to-right isolate and U+2069 closes it, so the groups of digits keep
    // their order without affecting the text around them.
    return QChar(0x2066) + number + QChar(0x2069);
}

// The caps are pictures of phone keys: they take no keyboard focus, and the constructor connects
// no click to them. The text, font and style set here are replaced when the keys are displayed.
QPushButton* makeKeyCap(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* key = new QPushButton(QStringLiteral("*"), parent);
    key->setObjectName(name);
    key->setGeometry(geometry);
    key->setAutoFillBackground(false);
    key->setFocusPolicy(Qt::NoFocus);
    key->setStyleSheet(kKeyCapStyle.arg(kFormKeyRadius));
    QFont font(QStringLiteral("Symbol"));
    font.setPixelSize(kFormKeyPixels);
    key->setFont(font);
    return key;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QRect& geometry, bool wrap)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setWordWrap(wrap);
    return label;
}

} // namespace

TelcoSessionToolsWidget::TelcoSessionToolsWidget(IPanelHost& host, IVoiceController& controller, PanelID id,
                                                 bool master, QWidget* parent)
    : IPanelWidget(parent)
    , m_host(host)
    , m_controller(controller)
    , m_isTelcoMaster(master)
    , m_panelId(id)
{
    setObjectName(QStringLiteral("TelcoSessionToolsWidget"));
    m_frTitle = new PanelTitle(this);
    m_frTitle->setObjectName(QStringLiteral("m_frTitle"));
    m_frTitle->setFrameShape(QFrame::StyledPanel);
    m_frTitle->setFrameShadow(QFrame::Raised);
    m_frTitle->setGeometry(kTitleRect);
    m_btnTelcoSessionEnd = new QPushButton(this);
    m_btnTelcoSessionEnd->setObjectName(QStringLiteral("m_btnTelcoSessionEnd"));
    m_btnTelcoSessionEnd->setGeometry(25, 300, 200, 25);
    m_btnTelcoSessionEnd->setDefault(true);
    m_numberLabel = makeLabel(this, "m_numberLabel", {10, 60, 85, 31}, true);
    m_countryDropdown = new QComboBox(this);
    m_countryDropdown->setObjectName(QStringLiteral("m_countryDropdown"));
    m_countryDropdown->setGeometry(10, 30, 231, 21);
    m_numberField = makeLabel(this, "m_numberField", {100, 65, 141, 21}, false);
    QFont bold = m_numberField->font();
    bold.setBold(true);
    m_numberField->setFont(bold);
    // The number comes from the web service and the key from the user: both are shown as they are.
    m_numberField->setTextFormat(Qt::PlainText);
    m_numberField->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_accessCodeLabel = makeLabel(this, "m_accessCodeLabel", {10, 100, 85, 21}, true);
    m_accessCodeField = makeLabel(this, "m_accessCodeField", {100, 100, 75, 21}, false);
    QFont code = m_accessCodeField->font();
    code.setPointSize(8);
    code.setBold(true);
    m_accessCodeField->setFont(code);
    m_accessCodeField->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_accessCodeField->setTextFormat(Qt::PlainText);
    m_accessCodeField->setTextInteractionFlags(Qt::TextSelectableByMouse);
    PhoneButtonAccessCode = makeKeyCap(this, QStringLiteral("PhoneButtonAccessCode"), {177, 100, 21, 21});
    m_keysGroup = new QGroupBox(this);
    m_keysGroup->setObjectName(QStringLiteral("m_keysGroup"));
    m_keysGroup->setGeometry(10, 130, 231, 135);
    QFont groupTitle = m_keysGroup->font();
    groupTitle.setBold(true);
    m_keysGroup->setFont(groupTitle);
    // The labels inside the group would inherit its bold title font, so they are given a font of
    // normal weight explicitly.
    QFont normal = groupTitle;
    normal.setBold(false);
    m_muteLabel = makeLabel(m_keysGroup, "m_muteLabel", {10, 15, 151, 31}, true);
    m_selfmuteLabel = makeLabel(m_keysGroup, "m_selfmuteLabel", {10, 55, 151, 31}, true);
    m_lockLabel = makeLabel(m_keysGroup, "m_lockLabel", {10, 90, 151, 41}, true);
    for (QLabel* label : {m_muteLabel, m_selfmuteLabel, m_lockLabel})
        label->setFont(normal);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            m_phoneButtons[row][column] =
                makeKeyCap(m_keysGroup, QStringLiteral("PhoneButton%1%2").arg(row + 1).arg(column + 1),
                           {kKeyColumnsX[column], kKeyRowsY[row], kKeySide, kKeySide});
        }
    }
    m_instructionsLabel = makeLabel(this, "m_instructionsLabel", {10, 270, 231, 27}, true);
    m_instructionsLabel->setStyleSheet(QStringLiteral("color: blue;"));
    m_instructionsLabel->setAlignment(Qt::AlignCenter);
    m_instructionsLabel->setTextFormat(Qt::RichText);
    m_instructionsLabel->setTextInteractionFlags(Qt::TextBrowserInteraction);
    m_instructionsLabel->setOpenExternalLinks(true);
    setMinimumSize(kFormWidth, 156);
    resize(kFormWidth, kFormHeight);

    // Reads the geometry assigned above, so it has to follow the creation of the last widget and
    // must not run twice.
    setupObjectsWithScaleFactorDPI();
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &TelcoSessionToolsWidget::onBtnClose);
    // The panel is looked up at the moment of the click, since the host may have none under this
    // id.
    connect(m_frTitle, &PanelTitle::btnRollPanel, this, [this] {
        if (const QSharedPointer<Panel> panel = m_host.getPanel(m_panelId))
            panel->onBtnRollPanel();
    });
    // Queued, because the slot runs a dialog with its own event loop; the button has finished
    // handling its click before that loop starts.
    connect(m_btnTelcoSessionEnd, &QPushButton::clicked, this, &TelcoSessionToolsWidget::onTelcoSessionEnd,
            Qt::QueuedConnection);
    // The slot sets the current index itself. That does not loop, because setting the row that is
    // already current emits nothing. A queued row may also arrive after the list was refilled,
    // which is why the slot checks its range.
    connect(m_countryDropdown, &QComboBox::currentIndexChanged, this,
            &TelcoSessionToolsWidget::onComboCountryItemClicked, Qt::QueuedConnection);
    m_instructionsLabel->setVisible(true);
    m_instructionsLabel->setEnabled(true);
    // The dropdown is still empty here, so no row is selected yet; retranslate() fills it and
    // chooses one.
    updatePanelHeight(m_isTelcoMaster);
    retranslate();
}

TelcoSessionToolsWidget::~TelcoSessionToolsWidget()
{
    // Clearing the dropdown changes its current index. The blocker keeps that from queuing a row
    // change for a widget that is being destroyed.
    const QSignalBlocker blocker(m_countryDropdown);
    m_countryDropdown->clear();
}

QString TelcoSessionToolsWidget::getBalloonConfigItem() const
{
    return ConfigurationManager::BalloonTooltips::ITEM_SHOW_TELCO_SESSION;
}

// The key named here has to agree with the cap drawn by displayAccessCode(): * for the master, #
// for a participant.
QString TelcoSessionToolsWidget::getTranslatedText() const
{
    return m_isTelcoMaster ? tr("To join the conference call, dial the number of the country you are located in and "
                                "enter the access code followed by the * key.")
                           : tr("To join the conference call, dial the number of the country you are located in and "
                                "enter the access code followed by the # key.");
}

// Scales the form's geometry in place. The labels and keys of the group have positions relative to
// it, so they are scaled on their own like the rest. The scaled form height is kept because
// updatePanelHeight() uses it for the master.
void TelcoSessionToolsWidget::setupObjectsWithScaleFactorDPI()
{
    m_scaledFormHeight = tools::DPI::scaledHeight(kFormHeight);
    setFixedHeight(m_scaledFormHeight);
    setFixedWidth(tools::DPI::scaledWidth(kFormWidth));
    QList<QWidget*> parts{m_frTitle,          m_btnTelcoSessionEnd, m_numberLabel,     m_countryDropdown,
                          m_numberField,      m_accessCodeLabel,    m_accessCodeField, PhoneButtonAccessCode,
                          m_keysGroup,        m_muteLabel,          m_selfmuteLabel,   m_lockLabel,
                          m_instructionsLabel};
    for (auto& row : m_phoneButtons)
        for (QPushButton* key : row)
            parts.append(key);
    for (QWidget* widget : parts)
        widget->setGeometry(tools::DPI::scaled(widget->geometry()));
    setOriginalHeight(height());
    setLabelHeight(m_frTitle->height());
}

// Renews the texts in the current interface language. TelcoList has to rename its rows before
// addComboboxContents() copies them, otherwise the dropdown would keep the names of the previous
// language.
void TelcoSessionToolsWidget::retranslate()
{
    m_btnTelcoSessionEnd->setText(tr("End Voice Conference"));
    m_numberLabel->setText(tr("Dial-in Number"));
    m_accessCodeLabel->setText(tr("Access Code"));
    m_keysGroup->setTitle(tr("Feature Keys"));
    m_muteLabel->setText(tr("Mute/Unmute All Participants"));
    m_selfmuteLabel->setText(tr("Mute/Unmute Myself"));
    m_lockLabel->setText(tr("Lock/Unlock Voice Conference"));
    retranslateBalloon();
    m_frTitle->setTitle(tr("Voice Conferencing"));

    // The translated text is escaped before the address is inserted, so a translation containing
    // "<" or "&" cannot break the link, nor can it contain the <url_telco> marker that is replaced
    // below.
    QString link = QStringLiteral("<a href=\"<url_telco>\"> ") +
                   tr("Click here for conference instructions").toHtmlEscaped() + QStringLiteral("</a>");
    const QString address = TextTemplates::Instance()->appendUilangToURL(
        m_controller.configuration().getWebSiteAddress() + QStringLiteral("/jump/telco"));
    link.replace(QStringLiteral("<url_telco>"), address.toHtmlEscaped());
    m_instructionsLabel->setText(link);

    TelcoList::Instance()->rebuildCountryListDueToTranslations();
    addComboboxContents();
    reselectCurrentRow();
    displayAccessCode();
    displayFeatureKeys();
}

// The balloon text depends on both the language and the master role, so a change of either calls
// this.
void TelcoSessionToolsWidget::retranslateBalloon()
{
    setBalloon(new BalloonTooltip(getTranslatedText(), this, m_controller.configuration(), nullptr));
}

// The role is stored first, because the balloon text and the layout read the member. The list is
// refilled even when the role is unchanged, since TelcoList may have received other numbers in the
// meantime.
void TelcoSessionToolsWidget::onUpdateTelcoWidgetDisplay(bool master)
{
    if (master != m_isTelcoMaster) {
        m_isTelcoMaster = master;
        retranslateBalloon();
        updatePanelHeight(master);
    }
    addComboboxContents();
    reselectCurrentRow();
    displayAccessCode();
}

// Writes the number of the current row again, for instance after the reading direction has
// changed. An index of -1 is rejected by the called method.
void TelcoSessionToolsWidget::reselectCurrentRow()
{
    if (m_countryDropdown->count() > 0)
        onComboCountryItemClicked(m_countryDropdown->currentIndex());
}

// Copies the rows, sorts them and puts an empty row in front, so that dropdown row i belongs to
// entry i of all three lists. With Austria and Germany, row 0 is empty, row 1 is Austria and row 2
// is Germany. TelcoList itself keeps the order of the web service.
void TelcoSessionToolsWidget::addComboboxContents()
{
    const QSharedPointer<TelcoList> list = TelcoList::Instance();
    m_countryNames = list->m_countryNames;
    m_dialInNumbers = list->m_dialInNumbers;
    m_flagIcons = list->m_flagIcons;
    arrangeAlphabeticalOrderOfCountryNames();
    m_countryNames.prepend(QString());
    m_dialInNumbers.prepend(QString());
    m_flagIcons.prepend(QString());
    {
        // Clearing and refilling would otherwise report index changes for a half-built list. The
        // block ends before the preselection, which is the change that counts.
        const QSignalBlocker blocker(m_countryDropdown);
        m_countryDropdown->clear();
        for (qsizetype i = 0; i < m_countryNames.size(); ++i) {
            m_countryNames[i].prepend(kRowIndent);
            const QString& flag = m_flagIcons.at(i);
            m_countryDropdown->addItem(flag.isEmpty() ? QIcon() : QIcon(flag), m_countryNames.at(i));
        }
    }
    preselectSystemCountry();
}

// An insertion sort on the sort keys that swaps the three row lists along with them, so each
// number and flag stays with its country. Keys c, a, b become a, c, b and then a, b, c. If the
// number of keys differs from the number of names, the rows keep the order they came in.
void TelcoSessionToolsWidget::arrangeAlphabeticalOrderOfCountryNames()
{
    QStringList keys = TextTemplates::Instance()->computeSortableList(m_countryNames);
    if (keys.isEmpty() || m_countryNames.size() <= 1 || keys.size() != m_countryNames.size())
        return;
    // Stable: equal keys keep the web service's order.
    for (qsizetype i = 1; i < keys.size(); ++i) {
        for (qsizetype j = i; j > 0 && keys.at(j - 1) > keys.at(j); --j) {
            keys.swapItemsAt(j - 1, j);
            m_countryNames.swapItemsAt(j - 1, j);
            m_dialInNumbers.swapItemsAt(j - 1, j);
            m_flagIcons.swapItemsAt(j - 1, j);
        }
    }
}

// Tries the stored country first, then the country of the locale, and otherwise shows a prompt in
// row 0. Rows are found by flag path, and the first match wins, so a country with several numbers
// is preselected at its first row.
void TelcoSessionToolsWidget::preselectSystemCountry()
{
    auto rowWithFlag = [this](const QString& part) -> qsizetype {
        for (qsizetype row = 0; row < m_flagIcons.size(); ++row) {
            if (m_flagIcons.at(row).contains(part))
                return row;
        }
        return -1;
    };
    const QString stored =
        m_controller.configuration().getAppSettingString(Keys::ITEM_TELCO_COUNTRY, QString(), kAudioGroup);
    // An empty text is contained in any string and would match row 0, so it has to be ruled out
    // before the search.
    if (!stored.isEmpty()) {
        if (const qsizetype row = rowWithFlag(stored); row >= 0) {
            onComboCountryItemClicked(static_cast<int>(row));
            return;
        }
    }
    // The locale's country, the two letters after "_" (de_DE). The C locale names none, and its one letter would
    // match every flag that ends in it.
    const QString locale = QLocale().name();
    if (locale.size() > 2 && locale.at(locale.size() - 3) == QLatin1Char('_')) {
        // The country counts and not the language: "de_AT" searches for "at.png", which
        // ":/images/flags/at.png" contains.
        const QString localFlag = locale.right(2).toLower() + QStringLiteral(".png");
        if (const qsizetype row = rowWithFlag(localFlag); row > 0) {
            onComboCountryItemClicked(static_cast<int>(row));
            return;
        }
    }
    // Must follow the refill, which gives row 0 a blank text. Selecting row 0 leaves the number
    // field empty and stores nothing.
    m_countryDropdown->setItemText(0, kPromptIndent + QCoreApplication::translate("QObject", "Choose your country"));
    onComboCountryItemClicked(0);
}

// Makes a row current, shows its number and remembers its country. It is called directly and
// through the queued signal; running twice for the same row gives the same result. Rows outside
// the dropdown are ignored.
void TelcoSessionToolsWidget::onComboCountryItemClicked(int row)
{
    if (!m_countryDropdown || row < 0 || row >= m_countryDropdown->count())
        return;
    m_countryDropdown->setCurrentIndex(row);
    m_numberField->setText(asDialled(*m_numberField, m_dialInNumbers.value(row)));
    if (row == 0)
        return;
    // With a country chosen the prompt is no longer needed. The flag path serves as the stored key
    // because it does not depend on the language. A country preselected from the locale is stored
    // in the same way; a row without a flag stores an empty text, which the next preselection
    // treats as no choice.
    m_countryDropdown->setItemText(0, QString());
    m_controller.configuration().setAppSetting(Keys::ITEM_TELCO_COUNTRY, m_flagIcons.value(row), kAudioGroup);
}

// Groups the key in threes: "123-456-789" loses its dashes and becomes "123 456 789". Shorter keys
// are padded with blanks, so "1234" becomes "123 4" and three more blanks; anything beyond six
// characters stays in the last group.
QString TelcoSessionToolsWidget::formatAccessCode(QString sessionKey)
{
    sessionKey.remove(QLatin1Char('-'));
    auto insertBlank = [&sessionKey](int index) {
        if (sessionKey.size() < index)
            sessionKey = sessionKey.leftJustified(index, QLatin1Char(' '));
        sessionKey.insert(index, QLatin1Char(' '));
    };
    // From back to front: a blank inserted at 3 first would shift the later characters, and
    // position 6 would then split the second group.
    insertBlank(6);
    insertBlank(3);
    return sessionKey;
}

void TelcoSessionToolsWidget::displayAccessCode()
{
    m_accessCodeField->setText(asDialled(*m_accessCodeField, formatAccessCode(m_controller.currentSessionKey())));
    QFont font = PhoneButtonAccessCode->font();
    font.setBold(!m_isTelcoMaster);
    PhoneButtonAccessCode->setFont(font);
    PhoneButtonAccessCode->setText(m_isTelcoMaster ? QStringLiteral("*") : QStringLiteral("#"));
}

// Lays out the keys and labels for the current role and returns the height that the content needs.
// A master sees *5, *6 and *7 in three rows; a participant sees *6 alone, moved up to the first
// row. At a factor of 1 the participant's group is 5 + 15 + 31 = 51 high, the instructions run
// from 186 to 213, and the result is 218.
int TelcoSessionToolsWidget::displayFeatureKeys()
{
    QFont keyFont(QStringLiteral("Verdana"));
    keyFont.setPixelSize(kShownKeyPixels);
    PhoneButtonAccessCode->setFont(keyFont);
    for (auto& row : m_phoneButtons)
        for (QPushButton* key : row)
            key->setFont(keyFont);

    const double width = tools::DPI::getWScaleFactorDPI();
    const double height = tools::DPI::getHScaleFactorDPI();
    const int extraWidth = static_cast<int>(7 * width);
    const int columnStep = static_cast<int>(30 * width);
    const int gap = static_cast<int>(5 * height);
    const int firstRowStep = static_cast<int>(40 * height);
    const int secondRowStep = static_cast<int>(80 * height);
    const QRect originFormRect = tools::DPI::scaled(QRect(kKeyColumnsX[0], kKeyRowsY[0], kKeySide, kKeySide));
    // At a factor of 1 a cap is 21 + 7 = 28 wide, and the next one starts 30 further right, which
    // leaves 2 pixels between them.
    const QSize capSize(originFormRect.width() + extraWidth, originFormRect.height());
    const int capX = originFormRect.x();
    const int capY = originFormRect.y();
    const QString shownStyle = kKeyCapStyle.arg(kShownKeyRadius);

    auto showFeature = [&](QPushButton* star, QPushButton* digit, const QString& number, int y) {
        star->setText(QStringLiteral("*"));
        star->setGeometry(QRect(QPoint(capX, y), capSize));
        digit->setText(number);
        digit->setGeometry(QRect(QPoint(capX + columnStep, y), capSize));
        for (QPushButton* key : {star, digit}) {
            key->setStyleSheet(shownStyle);
            key->show();
        }
    };
    // Computed from the form position and not from the current geometry, so repeated calls do not
    // shift the cap.
    PhoneButtonAccessCode->setGeometry(QRect(tools::DPI::scaled(QRect(177, 100, 21, 21)).topLeft(), capSize));
    PhoneButtonAccessCode->setStyleSheet(shownStyle);
    PhoneButtonAccessCode->show();
    // Hidden first, so that caps from the previous role do not stay visible; showFeature() brings
    // back those that are needed.
    for (auto& row : m_phoneButtons)
        for (QPushButton* key : row)
            key->hide();

    if (m_isTelcoMaster) {
        for (QLabel* label : {m_muteLabel, m_selfmuteLabel, m_lockLabel})
            label->show();
        showFeature(m_phoneButtons[0][1], m_phoneButtons[0][2], QStringLiteral("5"), capY);
        showFeature(m_phoneButtons[1][1], m_phoneButtons[1][2], QStringLiteral("6"), capY + firstRowStep);
        m_selfmuteLabel->move(m_selfmuteLabel->x(), m_muteLabel->y() + firstRowStep);
        showFeature(m_phoneButtons[2][1], m_phoneButtons[2][2], QStringLiteral("7"), capY + secondRowStep);
        m_keysGroup->setFixedHeight(gap + m_lockLabel->y() + m_lockLabel->height());
    } else {
        m_muteLabel->hide();
        m_lockLabel->hide();
        m_selfmuteLabel->show();
        m_selfmuteLabel->move(m_selfmuteLabel->x(), m_muteLabel->y());
        showFeature(m_phoneButtons[1][1], m_phoneButtons[1][2], QStringLiteral("6"), capY);
        m_keysGroup->setFixedHeight(gap + m_selfmuteLabel->y() + m_selfmuteLabel->height());
    }
    // Read after setFixedHeight(), because the instructions follow the new lower edge of the
    // group.
    const QRect group = m_keysGroup->geometry();
    m_instructionsLabel->move(m_instructionsLabel->x(), group.y() + group.height() + gap);
    const int instructionsBottom = m_instructionsLabel->y() + m_instructionsLabel->height();
    if (m_isTelcoMaster) {
        m_btnTelcoSessionEnd->show();
        m_btnTelcoSessionEnd->move(m_btnTelcoSessionEnd->x(), instructionsBottom + gap);
        return m_btnTelcoSessionEnd->y() + m_btnTelcoSessionEnd->height() + gap;
    }
    m_btnTelcoSessionEnd->hide();
    return instructionsBottom + gap;
}

// The master gets the full scaled form height, a participant the height that displayFeatureKeys()
// returned. The parameter chooses only between these two; the layout itself reads m_isTelcoMaster,
// so both must agree.
void TelcoSessionToolsWidget::updatePanelHeight(bool master)
{
    reselectCurrentRow();
    displayAccessCode();
    const int needed = displayFeatureKeys();
    const int newHeight = master ? m_scaledFormHeight : needed;
    // Taken before the new height is set, because the host is told both values.
    const int oldHeight = getOriginalHeight();
    setOriginalHeight(newHeight);
    setCurrentHeight(newHeight);
    setFixedHeight(newHeight);
    // A hidden or processing panel takes its new height without a message to the host.
    if (!isProcessing() && isVisible())
        m_host.onPanelHeightChanged(m_panelId, oldHeight, newHeight);
}

void TelcoSessionToolsWidget::onTelcoSessionEnd()
{
    // Keeps a second click from opening another dialog while this one waits; enabled again whether
    // the user confirmed or not.
    m_btnTelcoSessionEnd->setEnabled(false);
    // exec() runs an event loop in which this widget can be destroyed. After that no member may be
    // touched, and the dialog, being its child, is gone as well, so the early return leaves
    // nothing to delete.
    const QPointer<TelcoSessionToolsWidget> self(this);
    QPointer<EndTelcoDialog> dialog = new EndTelcoDialog(this);
    const int result = dialog->exec();
    // The page may be gone when the nested event loop returns, at the program's end.
    if (!self)
        return;
    delete dialog;
    if (result == QDialog::Accepted)
        emit telcoSessionEnd();
    m_btnTelcoSessionEnd->setEnabled(true);
}

// Closing hides the panel and does not emit telcoSessionEnd, which is left to the confirmed end
// button.
void TelcoSessionToolsWidget::onBtnClose()
{
    m_host.hidePanel(m_panelId);
}

void TelcoSessionToolsWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Covers the texts, the country names and the layout, so nothing else has to react to a
        // new language.
        retranslate();
    } else if (event->type() == QEvent::LayoutDirectionChange) {
        // The direction marks are part of the shown text, so the number and the access code have
        // to be written again when the reading direction changes.
        reselectCurrentRow();
        displayAccessCode();
    }
    IPanelWidget::changeEvent(event);
}
