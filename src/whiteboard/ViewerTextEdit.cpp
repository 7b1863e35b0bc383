/*
 * Lets the user type one text in one style and hands it to the drawing layer as a picture. The
 * style lives in `m_settings`; each accepted change from a control updates it there, then merges a
 * format holding just the changed property into the whole document. The colour is not among the
 * settings: it comes from the layer and is kept only in the editor's formats. OK and Cancel both
 * clear the editor and hide the dialog without destroying it, so the chosen style is still there
 * at the next use.
 */
#include "whiteboard/ViewerTextEdit.h"

#include "ui/shell/QCustomComboBox.h"
#include "ui/shell/QCustomTextEdit.h"
#include "whiteboard/GObject.h"
#include "whiteboard/GText.h"
#include "whiteboard/TextLayer.h"
#include "whiteboard/TextToolBar.h"

#include <QAbstractTextDocumentLayout>
#include <QBoxLayout>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QListWidgetItem>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace {

constexpr QSize kFormSize(372, 175);
constexpr QSize kFamilyMinimum(187, 20);
constexpr QSize kStyleIconSize(16, 16);
constexpr int kFamilyItemPointSize = 10;

QPushButton* styleButton(QWidget* parent, const char* name, const char* icon)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFlat(true);
    button->setCheckable(true);
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setIconSize(kStyleIconSize);
    return button;
}

} // namespace

// The layer is held by reference and must outlive the dialog. The controls are children of the
// dialog, which deletes them.
ViewerTextEdit::ViewerTextEdit(TextLayer& layer, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_layer(layer)
    , m_family(new QCustomComboBox(this))
    , m_size(new QCustomComboBox(this))
    , m_bold(styleButton(this, "m_btnBold", ":/images/whiteboard/btn_textbold.svg"))
    , m_italic(styleButton(this, "m_btnItalic", ":/images/whiteboard/btn_textitalic.svg"))
    , m_underline(styleButton(this, "m_btnUnderline", ":/images/whiteboard/btn_textunder.svg"))
    , m_textEdit(new QCustomTextEdit(this))
    , m_ok(new QPushButton(this))
    , m_cancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("ViewerTextEditClass"));
    resize(kFormSize);
    m_family->setObjectName(QStringLiteral("m_fontComboBox"));
    m_family->setMinimumSize(kFamilyMinimum);
    m_size->setObjectName(QStringLiteral("m_sizeComboBox"));
    m_textEdit->setObjectName(QStringLiteral("m_textEdit"));
    m_ok->setObjectName(QStringLiteral("m_btnOk"));
    m_cancel->setObjectName(QStringLiteral("m_btnCancel"));

    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    auto* fonts = new QHBoxLayout;
    fonts->setObjectName(QStringLiteral("horizontalLayout"));
    fonts->setSpacing(0);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_family, m_size, m_bold, m_italic, m_underline})
        fonts->addWidget(widget);
    // The font row and the editor span all three columns, so that the last row can hold spacer,
    // buttons, spacer; the two expanding spacers keep the buttons in the middle.
    grid->addLayout(fonts, 0, 0, 1, 3);
    grid->addWidget(m_textEdit, 1, 0, 1, 3);
    grid->addItem(new QSpacerItem(71, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 0);
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    grid->addLayout(buttons, 2, 1);
    grid->addItem(new QSpacerItem(70, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 2);

    // Touches the style buttons, the editor and the layer, all of which must be initialised by
    // now.
    setDefaultTextProperties();
    for (const QString& family : QFontDatabase::families()) {
        auto* item = new QListWidgetItem(family);
        QFont font(family);
        font.setPointSize(kFamilyItemPointSize);
        item->setFont(font);
        m_family->addItem(item);
    }
    m_family->setCurrentIndex(m_family->findText(m_settings.family));
    for (const int size : QFontDatabase::standardSizes())
        m_size->addItem(QString::number(size));
    // The size is looked up as text, so 14.0 has to be turned into "14" to match an entry.
    m_size->setCurrentIndex(m_size->findText(TextToolBar::sizeText(m_settings.pointSize)));

    connect(m_ok, &QPushButton::clicked, this, &ViewerTextEdit::onBtnOkClicked);
    connect(m_cancel, &QPushButton::clicked, this, &ViewerTextEdit::onBtnCloseClicked);
    // The style buttons use `clicked`, not `toggled`: the setChecked calls in
    // setDefaultTextProperties() then run no handler and leave text already typed as it is.
    connect(m_bold, &QPushButton::clicked, this, &ViewerTextEdit::onBtnBoldClicked);
    connect(m_italic, &QPushButton::clicked, this, &ViewerTextEdit::onBtnItalicClicked);
    connect(m_underline, &QPushButton::clicked, this, &ViewerTextEdit::onBtnUnderlineClicked);
    connect(m_textEdit, &QTextEdit::textChanged, this, &ViewerTextEdit::onTextChanged);
    connect(m_family, &QCustomComboBox::itemClicked, this, &ViewerTextEdit::onFontFamilyItemClicked);
    connect(m_size, &QCustomComboBox::itemClicked, this, &ViewerTextEdit::onFontSizeItemClicked);
    retranslate();
}

ViewerTextEdit::~ViewerTextEdit() = default;

// Both places that take a colour from the layer go through here, so an erasing colour is replaced
// before it reaches the editor.
QColor ViewerTextEdit::textColor(const QColor& color) const
{
    return GObject::isErasing(color) ? GText::erasingStandIn() : color;
}

// Carries all five settings but no foreground; a caller that replaces the editor's format has to
// add the colour itself.
QTextCharFormat ViewerTextEdit::currentFormat() const
{
    QTextCharFormat format;
    format.setFontFamilies({m_settings.family});
    format.setFontPointSize(m_settings.pointSize);
    format.setFontWeight(m_settings.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(m_settings.italic);
    format.setUnderlineStyle(m_settings.underline ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
    return format;
}

// Resets the settings and the buttons but not the selection in the two lists, which the
// constructor makes afterwards. With nothing selected in the editor, the new format applies to
// what is typed next, not to existing text.
void ViewerTextEdit::setDefaultTextProperties()
{
    m_settings = TextSettings::defaults();
    m_bold->setChecked(m_settings.bold);
    m_italic->setChecked(m_settings.italic);
    m_underline->setChecked(m_settings.underline);
    QTextCharFormat format = currentFormat();
    format.setForeground(QBrush(textColor(m_layer.currentColor())));
    m_textEdit->setCurrentCharFormat(format);
}

// Merging changes only the properties present in `format`: italic merged into bold text leaves it
// bold. A separate cursor selects the document, so the user's caret and selection stay where they
// are.
void ViewerTextEdit::mergeFormat(const QTextCharFormat& format)
{
    QTextCursor cursor(m_textEdit->document());
    cursor.select(QTextCursor::Document);
    cursor.mergeCharFormat(format);
    // Sets the format for further typing too; in an empty document there are no characters that
    // could carry it.
    m_textEdit->mergeCurrentCharFormat(format);
}

void ViewerTextEdit::retranslate()
{
    setWindowTitle(QString());
    m_ok->setText(tr("OK"));
    m_cancel->setText(tr("Cancel"));
}

void ViewerTextEdit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void ViewerTextEdit::onBtnOkClicked()
{
    QTextDocument* document = m_textEdit->document();
    // The laid-out size includes the document's margins. It is rounded to whole pixels, so 120.4
    // by 31.6 gives a pixmap of 120 by 32.
    const QSizeF size = document->size();
    QPixmap text(static_cast<int>(std::lround(size.width())), static_cast<int>(std::lround(size.height())));
    // A new pixmap has undefined content, so it must be filled before text is drawn over it.
    text.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixmap is handed over; a pixmap should not
        // be copied while it is being painted on.
        QPainter painter(&text);
        // A default paint context has no cursor position and no selections, so neither the caret
        // nor a highlight gets into the picture.
        document->documentLayout()->draw(&painter, QAbstractTextDocumentLayout::PaintContext());
    }
    m_layer.setTextCursor(text);
    // Comes after the rendering, which needs the text. Emptying the editor also triggers
    // onTextChanged(), which puts the chosen style back for the next text.
    m_textEdit->clear();
    hide();
}

void ViewerTextEdit::onBtnCloseClicked()
{
    m_textEdit->clear();
    // Only Cancel hides the layer; after OK it stays, as the text has yet to be placed.
    m_layer.layerWidget()->hide();
    hide();
}

void ViewerTextEdit::onBtnBoldClicked()
{
    // By the time `clicked` arrives the button has already switched, so isChecked() gives the new
    // state.
    m_settings.bold = m_bold->isChecked();
    QTextCharFormat format;
    format.setFontWeight(m_settings.bold ? QFont::Bold : QFont::Normal);
    mergeFormat(format);
}

void ViewerTextEdit::onBtnItalicClicked()
{
    m_settings.italic = m_italic->isChecked();
    QTextCharFormat format;
    format.setFontItalic(m_settings.italic);
    mergeFormat(format);
}

void ViewerTextEdit::onBtnUnderlineClicked()
{
    m_settings.underline = m_underline->isChecked();
    QTextCharFormat format;
    // Switching off needs an explicit NoUnderline: a format without the property would leave the
    // old underline in place when merged.
    format.setUnderlineStyle(m_settings.underline ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
    mergeFormat(format);
}

void ViewerTextEdit::onFontFamilyItemClicked(QListWidgetItem* item)
{
    m_settings.family = item->text();
    QTextCharFormat format;
    format.setFontFamilies({m_settings.family});
    mergeFormat(format);
}

void ViewerTextEdit::onFontSizeItemClicked(QListWidgetItem* item)
{
    bool ok = false;
    const double points = item->text().toDouble(&ok);
    // Writing the test as !(points > 0) also rejects NaN, for which every comparison is false;
    // infinity passes that test and needs isfinite(). A rejected entry leaves settings and text
    // unchanged.
    if (!ok || !(points > 0) || !std::isfinite(points))
        return;
    m_settings.pointSize = points;
    QTextCharFormat format;
    format.setFontPointSize(points);
    mergeFormat(format);
}

void ViewerTextEdit::onTextChanged()
{
    // An emptied document forgets its format; what is typed next keeps the chosen settings and colour.
    if (!m_textEdit->document()->isEmpty())
        return;
    QTextCharFormat format = currentFormat();
    // The settings hold no colour, so it is carried over from the editor's current format.
    format.setForeground(m_textEdit->currentCharFormat().foreground());
    m_textEdit->setCurrentCharFormat(format);
}

// Recolours the text already typed as well as what follows.
void ViewerTextEdit::onColorChanged(const QColor& color)
{
    QTextCharFormat format;
    format.setForeground(QBrush(textColor(color)));
    mergeFormat(format);
}
