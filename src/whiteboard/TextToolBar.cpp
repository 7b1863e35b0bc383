/*
 * Builds a small floating window of two lists and three toggle buttons from given settings and
 * reports the user's choices as signals; it formats no text itself. The constructor fills the
 * lists and sets the initial state before it connects anything, so opening the bar announces no
 * change. After that the buttons' toggles are forwarded directly, while a click in a list first
 * stores the entry's text and then emits it.
 */
#include "whiteboard/TextToolBar.h"

#include "ui/shell/DPI.h"
#include "ui/shell/QCustomComboBox.h"

#include <QEvent>
#include <QFontDatabase>
#include <QListWidgetItem>
#include <QPushButton>

namespace {

/// The form's size and its controls' places at 96 DPI.
constexpr QSize kFormSize(330, 37);
// Ends at 6 + 169 = 175, four units before the size list, which in turn ends at 242, eight before
// the first button.
constexpr QRect kFamilyGeometry(6, 6, 169, 22);
// Room for two digits beside the drop-down arrow.
constexpr QRect kSizeGeometry(179, 6, 63, 22);
// The three buttons start 25 units apart, so 3 units part them; the last ends at 322 of the form's
// 330.
constexpr QRect kBoldGeometry(250, 6, 22, 22);
constexpr QRect kItalicGeometry(275, 6, 22, 22);
constexpr QRect kUnderlineGeometry(300, 6, 22, 22);
constexpr int kFamilyItemPointSize = 10;
constexpr double kOpacity = 0.99;
constexpr int kSignificantDigits = 6;

QPushButton* styleButton(QWidget* parent, const char* name, const QKeySequence& shortcut, const char* icon, bool on)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFlat(true);
    button->setCheckable(true);
    // Set while nothing is connected to the button yet; later, a call that changes the state would
    // emit `toggled` and so the bar's own signal.
    button->setChecked(on);
    button->setShortcut(shortcut);
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    return button;
}

} // namespace

// With CustomizeWindowHint only the title bar parts named here are requested, so the bar gets a
// title but asks for no close button. The controls are children of the bar and are deleted with
// it.
TextToolBar::TextToolBar(const TextSettings& settings, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint)
    , m_family(new QCustomComboBox(this))
    , m_size(new QCustomComboBox(this))
    , m_bold(styleButton(this, "m_btnBold", QKeySequence(Qt::CTRL | Qt::Key_B), ":/images/whiteboard/btn_textbold.svg",
                         settings.bold))
    , m_italic(styleButton(this, "m_btnItalic", QKeySequence(Qt::CTRL | Qt::Key_I),
                           ":/images/whiteboard/btn_textitalic.svg", settings.italic))
    , m_underline(styleButton(this, "m_btnUnderline", QKeySequence(Qt::CTRL | Qt::Key_U),
                              ":/images/whiteboard/btn_textunder.svg", settings.underline))
    , m_chosenFamily(settings.family)
    , m_chosenSize(sizeText(settings.pointSize))
{
    setObjectName(QStringLiteral("Main"));
    setProperty("class", QStringLiteral("Frame WhiteboardPlugin"));
    m_family->setObjectName(QStringLiteral("m_cmbFontFamily"));
    m_size->setObjectName(QStringLiteral("m_cmbFontSize"));
    setWindowOpacity(kOpacity);

    for (const QString& family : QFontDatabase::families()) {
        auto* item = new QListWidgetItem(family);
        // Each entry is set in its own family, so the list doubles as a preview.
        QFont font(family);
        font.setPointSize(kFamilyItemPointSize);
        item->setFont(font);
        m_family->addItem(item);
    }
    m_family->setCurrentIndex(m_family->findText(settings.family));
    for (const int size : QFontDatabase::standardSizes())
        m_size->addItem(QString::number(size));
    // The lookup compares text, so the size must be written as the entries are: 14.0 becomes "14",
    // just as the integer 14 does.
    m_size->setCurrentIndex(m_size->findText(m_chosenSize));

    connect(m_family, &QCustomComboBox::itemClicked, this, &TextToolBar::onFontFamilyItemClicked);
    connect(m_size, &QCustomComboBox::itemClicked, this, &TextToolBar::onFontSizeItemClicked);
    connect(m_bold, &QPushButton::toggled, this, &TextToolBar::bold);
    connect(m_italic, &QPushButton::toggled, this, &TextToolBar::italic);
    connect(m_underline, &QPushButton::toggled, this, &TextToolBar::underline);

    setupObjectsWithScaleFactorDPI();
    retranslate();
}

TextToolBar::~TextToolBar() = default;

QString TextToolBar::sizeText(double pointSize)
{
    // The 'g' format drops trailing zeros but keeps a needed fraction: 14.0 gives "14" and 10.5
    // gives "10.5".
    return QString::number(pointSize, 'g', kSignificantDigits);
}

void TextToolBar::setupObjectsWithScaleFactorDPI()
{
    setFixedSize(tools::DPI::scaled(kFormSize));
    m_family->setGeometry(tools::DPI::scaled(kFamilyGeometry));
    m_size->setGeometry(tools::DPI::scaled(kSizeGeometry));
    const std::pair<QPushButton*, QRect> buttons[] = {
        {m_bold, kBoldGeometry}, {m_italic, kItalicGeometry}, {m_underline, kUnderlineGeometry}};
    for (const auto& [button, geometry] : buttons) {
        button->setGeometry(tools::DPI::scaled(geometry));
        // Follows setGeometry because the icon takes the button's scaled size.
        button->setIconSize(button->size());
    }
}

void TextToolBar::retranslate()
{
    setWindowTitle(tr("Fonts"));
    m_bold->setToolTip(tr("&Bold"));
    m_italic->setToolTip(tr("&Italic"));
    m_underline->setToolTip(tr("&Underline"));
}

void TextToolBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Qt sends HoverLeave only to widgets with the WA_Hover attribute, so a watched widget needs it
// for the bar to return. The event is not consumed: the base class lets it go on to the watched
// object.
bool TextToolBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::HoverLeave) {
        show();
        raise();
    }
    return QWidget::eventFilter(watched, event);
}

void TextToolBar::onFontFamilyItemClicked(QListWidgetItem* item)
{
    m_chosenFamily = item->text();
    emit fontFamilyChanged(m_chosenFamily);
}

void TextToolBar::onFontSizeItemClicked(QListWidgetItem* item)
{
    m_chosenSize = item->text();
    emit fontSizeChanged(m_chosenSize);
}
