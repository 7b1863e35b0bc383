/*
 * Lets the presenter type formatted text into an editor laid over the drawing layer and then
 * paints that text into the layer's image. A change from the font bar is kept in the settings,
 * merged into the document and written back through the layer, so that the next box starts with
 * it. The object's two points span the box, and the frame holds its own copy, which the setters
 * keep in step. The final paint hides the editor and the font bar and records the text's size,
 * which the enclosing rectangle then takes into account.
 */
#include "whiteboard/GText.h"

#include "whiteboard/TextLayer.h"
#include "whiteboard/TextToolBar.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <cmath>
#include <memory>

namespace {

constexpr int kBoxMargin = 5;
constexpr int kTallTextMargin = 10;
/// Where a minimum box moved back onto the layer starts, from the near edge.
constexpr int kLayerInset = 5;
constexpr int kFarInset = 6;

const char* const kEditorStyle = "border: none;padding: -4px;background: url(':/images/whiteboard/textboxbg.svg')";

// Builds a complete format, for text typed from now on. The font bar's slots build formats with a
// single property instead, so that merging one leaves the other properties alone.
QTextCharFormat formatOf(const TextSettings& settings, const QColor& color)
{
    QTextCharFormat format;
    format.setFontFamilies({settings.family});
    format.setFontPointSize(settings.pointSize);
    format.setFontWeight(settings.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(settings.italic);
    format.setUnderlineStyle(settings.underline ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
    format.setForeground(QBrush(color));
    return format;
}

} // namespace

GText::GText(TextLayer& layer)
    : GObject(GObjectType::Text)
    , m_layer(layer)
    , m_editor(new QTextEdit(layer.layerWidget()))
{
    m_editor->setAttribute(Qt::WA_Hover);
    // Loads m_settings, from which the font bar below is built, so it has to run before the bar is
    // created.
    setTextProperties();
    m_editor->setStyleSheet(QString::fromLatin1(kEditorStyle));
    m_editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editor->setContextMenuPolicy(Qt::NoContextMenu);
    m_editor->hide();
    QObject::connect(m_editor, &QTextEdit::textChanged, this, &GText::onTextChanged);

    m_toolBar = new TextToolBar(m_settings, layer.layerWidget());
    m_editor->installEventFilter(m_toolBar);
    QObject::connect(m_toolBar, &TextToolBar::bold, this, &GText::onBtnBoldToggled);
    QObject::connect(m_toolBar, &TextToolBar::italic, this, &GText::onBtnItalicToggled);
    QObject::connect(m_toolBar, &TextToolBar::underline, this, &GText::onBtnUnderlineToggled);
    QObject::connect(m_toolBar, &TextToolBar::fontFamilyChanged, this, &GText::onFontFamilyChanged);
    QObject::connect(m_toolBar, &TextToolBar::fontSizeChanged, this, &GText::onFontSizeChanged);
    m_toolBar->hide();
}

GText::~GText()
{
    // Either widget may already have gone with the layer's widget; its QPointer is then null and
    // the delete does nothing.
    delete m_toolBar.data();
    delete m_editor.data();
}

QString GText::getDefaultFontFamily()
{
    return QFont().family();
}

void GText::setTextProperties()
{
    TextSettings stored = m_layer.readFontInfo();
    // An empty family counts as no stored settings. The defaults are written back at once, so that
    // the next reader finds them.
    if (stored.family.isEmpty()) {
        stored = TextSettings::defaults();
        m_layer.writeFontInfo(stored);
    }
    m_settings = stored;
    m_editor->setCurrentCharFormat(formatOf(m_settings, m_layer.currentColor()));
}

void GText::mergeFormat(const QTextCharFormat& format)
{
    // This cursor reformats the text already in the document, and the editor's current format
    // covers what is typed next. The cursor is separate from the editor's visible one, so the
    // user's selection stays as it is.
    QTextCursor cursor(m_editor->document());
    cursor.select(QTextCursor::Document);
    cursor.mergeCharFormat(format);
    m_editor->mergeCurrentCharFormat(format);
}

void GText::storeSettings()
{
    m_layer.writeFontInfo(m_settings);
}

void GText::onBtnBoldToggled(bool on)
{
    m_settings.bold = on;
    QTextCharFormat format;
    format.setFontWeight(on ? QFont::Bold : QFont::Normal);
    mergeFormat(format);
    storeSettings();
}

void GText::onBtnItalicToggled(bool on)
{
    m_settings.italic = on;
    QTextCharFormat format;
    format.setFontItalic(on);
    mergeFormat(format);
    storeSettings();
}

void GText::onBtnUnderlineToggled(bool on)
{
    m_settings.underline = on;
    QTextCharFormat format;
    format.setUnderlineStyle(on ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
    mergeFormat(format);
    storeSettings();
}

void GText::onFontFamilyChanged(const QString& family)
{
    m_settings.family = family;
    QTextCharFormat format;
    format.setFontFamilies({family});
    mergeFormat(format);
    storeSettings();
}

void GText::onFontSizeChanged(const QString& size)
{
    bool ok = false;
    const double points = size.toDouble(&ok); // QString::toDouble ignores the user's locale
    // Refuses abc, 0, -3, nan and inf. The comparison is negated as a whole because NaN fails
    // every comparison. The old size then stays in force and nothing is stored.
    if (!ok || !(points > 0) || !std::isfinite(points))
        return;
    m_settings.pointSize = points;
    QTextCharFormat format;
    format.setFontPointSize(points);
    mergeFormat(format);
    storeSettings();
}

void GText::onTextChanged()
{
    // An emptied document forgets its format; what is typed next keeps the box's settings.
    if (m_editor->document()->isEmpty())
        setTextProperties();
}

void GText::draw(QPainter& painter, bool live)
{
    if (live) {
        m_frame.draw(painter, true);
        if (isErasing(m_color))
            m_editor->setTextColor(erasingStandIn());
        return;
    }
    applyErasing(painter);
    const QRect box = spannedRect();
    // The editor lays its text out to its own width; one that was never shown has none yet, so lay a copy out to
    // the box.
    const std::unique_ptr<QTextDocument> document(m_editor->document()->clone());
    if (!(document->textWidth() > 0))
        document->setTextWidth(box.width());
    const QSizeF size = document->size();
    m_renderedSize = QSize(static_cast<int>(std::lround(size.width())), static_cast<int>(std::lround(size.height())));
    painter.save();
    // The clip has to come before the shift, since the box is given in unshifted coordinates.
    // Moving the origin 4 pixels up and left takes up the document's margin, as the negative
    // padding in the editor's style does.
    painter.setClipRect(box);
    painter.translate(box.left() - kPadding, box.top() - kPadding);
    document->documentLayout()->draw(&painter, QAbstractTextDocumentLayout::PaintContext());
    painter.restore();
    m_editor->hide();
    // The text is painted for good: its font bar goes with the box.
    if (m_toolBar != nullptr)
        m_toolBar->hide();
}

QRect GText::getEnclosingRect(bool /*whole*/) const
{
    const QRect box = spannedRect();
    // The margins turn a box 50 high into a rectangle 60 high. Text that was painted 80 high does
    // not fit into that, so the rectangle is then taken from the text's size and reaches below the
    // box.
    QRect rect = box.adjusted(-kBoxMargin, -kBoxMargin, kBoxMargin, kBoxMargin);
    if (m_renderedSize && m_renderedSize->height() > rect.height())
        rect = QRect(QPoint(box.left() - kTallTextMargin, box.top() - kTallTextMargin),
                     QPoint(box.left() + m_renderedSize->width() - 1, box.top() + m_renderedSize->height() - 1));
    if (m_newBox)
        rect.adjust(-m_penWidth, -m_penWidth, m_penWidth, m_penWidth);
    return rect;
}

void GText::setStartPoint(const QPoint& point)
{
    m_startPoint = point;
    m_frame.setStartPoint(point);
}

void GText::setEndPoint(const QPoint& point)
{
    m_endPoint = point;
    m_frame.setEndPoint(point);
}

void GText::positionOverRect(const QPoint& point)
{
    m_hitResult = m_frame.positionOverRect(point, m_handle);
}

void GText::normalizeCoord()
{
    // Computed before the setters run, because each of them changes the rectangle that the two
    // points span.
    const QRect box = spannedRect();
    setStartPoint(box.topLeft());
    setEndPoint(box.bottomRight());
}

bool GText::verifyInitialSize()
{
    // QRect counts both border pixels, so width() - 1 is the distance between the edges. One long
    // side is enough to keep a box as drawn: 250 by 10 stays, 20 by 10 becomes 200 by 50.
    const QRect box = spannedRect();
    if (box.width() - 1 >= kMinimumBox.width() || box.height() - 1 >= kMinimumBox.height())
        return false;
    const QWidget* widget = m_layer.layerWidget();
    int x = m_startPoint.x();
    int y = m_startPoint.y();
    // On a layer 1000 wide, a start at x = 900 would put the right edge at 1100, so the box moves
    // to 1000 - 200 - 6 = 794. The height is treated the same way.
    if (x <= 0)
        x = kLayerInset;
    else if (x + kMinimumBox.width() >= widget->width() - 1)
        x = widget->width() - kMinimumBox.width() - kFarInset;
    if (y <= 0)
        y = kLayerInset;
    else if (y + kMinimumBox.height() >= widget->height() - 1)
        y = widget->height() - kMinimumBox.height() - kFarInset;
    setStartPoint({x, y});
    setEndPoint({x + kMinimumBox.width(), y + kMinimumBox.height()});
    return true;
}

void GText::resizeTextBox()
{
    const QRect box = spannedRect();
    m_editor->setGeometry(box);
    // The frame gets the ordered corners here, while the object's own two points stay as they are.
    m_frame.setStartPoint(box.topLeft());
    m_frame.setEndPoint(box.bottomRight());
    m_editor->show();
}

void GText::showToolbar()
{
    if (m_toolBar == nullptr)
        return;
    constexpr QPoint kAboveBox(-30, -90);
    const QWidget* widget = m_layer.layerWidget();
    const QPoint start = widget->mapToGlobal(m_startPoint);
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    const QSize frame = m_toolBar->frameGeometry().size();
    int x = start.x() + kAboveBox.x();
    int y = start.y() + kAboveBox.y();
    // Expects the points in the order that normalizeCoord() leaves them. With the desktop's top at
    // 0, a start at y = 50 gives -40, so the bar goes below: for an end at y = 120 and a bar 60
    // high, y is 120 + 90 - 60 = 150.
    if (y < desktop.top())
        y = widget->mapToGlobal(m_endPoint).y() - kAboveBox.y() - frame.height();
    if (x + frame.width() > desktop.right())
        x = desktop.right() - frame.width();
    else if (x < desktop.left())
        x = desktop.left();
    m_toolBar->move(x, y);
    m_toolBar->show();
    m_toolBar->raise();
}

void GText::getFocus()
{
    m_editor->setFocus();
}

void GText::initilizeTextBox()
{
    m_editor->clear();
    m_editor->hide();
    m_newBox = true;
    // Without this the new box's enclosing rectangle could still be stretched to the size of the
    // previous text.
    m_renderedSize.reset();
}
