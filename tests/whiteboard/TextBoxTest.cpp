/*
 * Drives the whiteboard's text box, its font bar and the viewer's text dialog through real Qt
 * widgets, with a fake layer in place of the drawing layer. The layer is the shared state: boxes
 * read their settings from it and write changes back, and the dialog hands it the rendered pixmap.
 * Drawing is checked by painting into images and counting pixels. Each test creates the layer
 * before the objects that hold a reference to it, so it is destroyed after them. A Qt application
 * object must exist before any test runs.
 */
#include "ui/shell/QCustomComboBox.h"
#include "ui/shell/QCustomTextEdit.h"
#include "whiteboard/GText.h"
#include "whiteboard/GTextViewer.h"
#include "whiteboard/TextLayer.h"
#include "whiteboard/TextToolBar.h"
#include "whiteboard/ViewerTextEdit.h"
#include "whiteboard/WhiteboardRecord.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTextEdit>
#include <QWidget>

#include <gmock/gmock.h>

namespace {

/// A layer widget of 1000 x 800 that keeps the text settings as the drawing layer does.
class FakeLayer : public TextLayer {
public:
    FakeLayer() { widget.resize(1000, 800); }

    // The widget stays a member of the fake, so callers get a pointer they must not delete.
    QWidget* layerWidget() override { return &widget; }
    TextSettings readFontInfo() const override { return stored; }
    void writeFontInfo(const TextSettings& settings) override { stored = settings; }
    QColor currentColor() const override { return color; }
    // Keeps the pixmap so that a test can look at what the dialog rendered.
    void setTextCursor(const QPixmap& text) override { placed = text; }

    QWidget widget;
    // Deliberately unlike the defaults, with a point size of 0, so the first test can tell that
    // creating a box wrote the defaults here.
    TextSettings stored{QString(), 0, false, false, false};
    QColor color = Qt::darkBlue;
    QPixmap placed;
};

/// Opens a box from `from` to `to` as the layer does on press, drag and first release.
void dragBox(GText& text, QPoint from, QPoint to)
{
    // The order matters: the start and end points first coincide as on a press, then the end
    // moves. Corners are put in order before the minimum size is checked, and the editor takes its
    // geometry last, from the corrected points.
    text.initilizeTextBox();
    text.setStartPoint(from);
    text.setEndPoint(from);
    text.setEndPoint(to);
    text.normalizeCoord();
    text.verifyInitialSize();
    text.setNewBox(false);
    text.resizeTextBox();
}

// Counts the pixels that pass the test; each true result adds 1.
int pixelsWhere(const QImage& image, const std::function<bool(QRgb)>& test)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += test(image.pixel(x, y));
    return count;
}

} // namespace

TEST(WhiteboardTextBox, StartsFromTheDefaultsAndTheLayerRemembersChanges)
{
    FakeLayer layer;
    {
        // The inner scope destroys this box before the next one is made, so the settings can only
        // survive through the layer.
        GText text(layer);
        EXPECT_EQ(layer.stored, TextSettings::defaults());
        EXPECT_EQ(layer.stored.pointSize, 14.0);
        EXPECT_EQ(layer.stored.family, GText::getDefaultFontFamily());
        text.onBtnBoldToggled(true);
        text.onFontSizeChanged(QStringLiteral("20"));
        // Zero, negative, non-numeric and empty sizes must leave 20 in place. "nan" and "inf"
        // matter because an ordinary conversion to double can accept them.
        for (const char* ignored : {"0", "-3", "abc", "", "nan", "inf"})
            text.onFontSizeChanged(QString::fromLatin1(ignored));
        EXPECT_EQ(text.settings().pointSize, 20.0);
    }
    EXPECT_TRUE(layer.stored.bold);
    GText next(layer);
    EXPECT_TRUE(next.settings().bold);
    EXPECT_EQ(next.settings().pointSize, 20.0);
    // The editor's current format must carry the stored size too, so that newly typed text uses
    // it.
    EXPECT_EQ(next.editor()->currentCharFormat().fontPointSize(), 20.0);
}

TEST(WhiteboardTextBox, SmallBoxesTakeTheMinimumSizeOnTheLayer)
{
    FakeLayer layer;
    GText text(layer);
    struct Case {
        QPoint from;
        QPoint to;
        QRect box;
    };
    // The layer is 1000 x 800. A 50 x 20 drag from (10, 10) grows by 200 and 50 to end at (210,
    // 60). From x = 900 that would end at 1100, so the box moves left to end at 994. At the lower
    // left it is held at x = 5 and y = 794. A drag 250 wide keeps its height of 20, and a
    // backwards drag only has its corners swapped.
    const Case cases[] = {
        {{10, 10}, {60, 30}, QRect(QPoint(10, 10), QPoint(210, 60))},
        {{900, 10}, {950, 30}, QRect(QPoint(794, 10), QPoint(994, 60))},
        {{0, 790}, {20, 770}, QRect(QPoint(5, 744), QPoint(205, 794))},
        {{10, 10}, {260, 30}, QRect(QPoint(10, 10), QPoint(260, 30))},
        {{300, 400}, {100, 300}, QRect(QPoint(100, 300), QPoint(300, 400))},
    };
    for (const Case& c : cases) {
        dragBox(text, c.from, c.to);
        EXPECT_EQ(QRect(text.startPoint(), text.endPoint()), c.box) << c.from.x() << "," << c.from.y();
        EXPECT_EQ(text.editor()->geometry(), c.box);
    }
}

TEST(WhiteboardTextBox, StyleAppliesToAllTheText)
{
    FakeLayer layer;
    GText text(layer);
    dragBox(text, {10, 10}, {300, 100});
    text.editor()->setPlainText(QStringLiteral("one two"));
    QTextCursor cursor = text.editor()->textCursor();
    // Selects just the second character, to show that bold is not limited to the selection.
    cursor.setPosition(1);
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    text.editor()->setTextCursor(cursor);
    text.onBtnBoldToggled(true);
    // A cursor reports the format of the character before it, so positions 1 to 7 cover the seven
    // characters of "one two".
    for (int position = 1; position <= 7; ++position) {
        QTextCursor at(text.editor()->document());
        at.setPosition(position);
        EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold) << position;
    }
}

TEST(WhiteboardTextBox, FinalPaintDrawsTheTextInTheBoxAndTheErasingColourClears)
{
    FakeLayer layer;
    GText text(layer);
    text.setColor(layer.color);
    dragBox(text, {20, 30}, {300, 100});
    text.editor()->setPlainText(QStringLiteral("Meeting notes"));

    QImage image(400, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        // False asks for the final paint, which also hides the editor; true, used further down, is
        // the live paint.
        text.draw(painter, false);
    }
    EXPECT_FALSE(text.editor()->isVisible());
    const QRect box(QPoint(20, 30), QPoint(300, 100));
    int inside = 0;
    int outside = 0;
    // Any alpha above zero counts, so even a faint antialiased edge outside the box fails the
    // test.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                (box.contains(x, y) ? inside : outside) += 1;
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
    EXPECT_TRUE(text.getEnclosingRect(true).contains(box));

    GText eraser(layer);
    eraser.setColor(Qt::transparent);
    dragBox(eraser, {20, 30}, {300, 100});
    eraser.editor()->setPlainText(QStringLiteral("Meeting notes"));
    QImage live(400, 200, QImage::Format_ARGB32_Premultiplied);
    live.fill(Qt::transparent);
    {
        QPainter painter(&live);
        eraser.draw(painter, true);
    }
    EXPECT_EQ(eraser.editor()->textColor(), GText::erasingStandIn());
    QImage board(400, 200, QImage::Format_ARGB32_Premultiplied);
    board.fill(Qt::red);
    {
        QPainter painter(&board);
        eraser.draw(painter, false);
    }
    EXPECT_GT(pixelsWhere(board, [](QRgb pixel) { return qAlpha(pixel) < 255; }), 0) << "the text erased the board";
    EXPECT_EQ(pixelsWhere(board, [](QRgb pixel) { return qAlpha(pixel) == 255 && pixel != qRgb(255, 0, 0); }), 0)
        << "and painted nothing";
}

TEST(WhiteboardTextBox, FontBarDrivesTheBoxAndSitsOnTheDesktop)
{
    FakeLayer layer;
    GText text(layer);
    TextToolBar* bar = text.toolBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(bar->size(), QSize(330, 37));
    EXPECT_EQ(bar->sizeList()->shownText(), QStringLiteral("14"));

    const int twenty = bar->sizeList()->findText(QStringLiteral("20"));
    ASSERT_GE(twenty, 0);
    // Emitting the list's signal acts as a click on the row, without needing the popup open.
    emit bar->sizeList()->itemClicked(bar->sizeList()->item(twenty));
    EXPECT_EQ(layer.stored.pointSize, 20.0);
    bar->italicButton()->toggle();
    EXPECT_TRUE(layer.stored.italic);

    layer.widget.move(0, 0);
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    dragBox(text, {10, 10}, {60, 30});
    text.showToolbar();
    EXPECT_TRUE(bar->isVisible());
    const QPoint start = layer.widget.mapToGlobal(QPoint(10, 10));
    // Guards the next check: the bar is expected below only if there is no room above. With the
    // desktop's top at 0 and the box at y = 10, 10 - 90 gives -80, which is off the desktop.
    ASSERT_LT(start.y() - 90, desktop.top());
    EXPECT_GT(bar->y(), start.y()) << "near the top the bar goes below the box";
    EXPECT_GE(bar->x(), desktop.left());
}

TEST(WhiteboardTextBox, ViewerTextRendersIntoAPixmapThatTravelsAsARecord)
{
    FakeLayer layer;
    // Set before the dialog is built, because the dialog takes its first colour from the layer.
    layer.color = Qt::transparent;
    ViewerTextEdit dialog(layer);
    EXPECT_EQ(dialog.textEdit()->currentCharFormat().foreground().color(), GText::erasingStandIn());
    layer.color = QColor(200, 30, 30);
    dialog.onColorChanged(layer.color);
    dialog.textEdit()->setPlainText(QStringLiteral("From a viewer"));
    // Sending the colour again after the text is set means the red pixels checked below do not
    // depend on setPlainText keeping the earlier format.
    dialog.onColorChanged(layer.color);
    dialog.show();
    // OK renders the text, passes the pixmap to the layer, then hides and empties the dialog.
    dialog.okButton()->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.textEdit()->document()->isEmpty());
    ASSERT_FALSE(layer.placed.isNull());

    GTextViewer text;
    text.setTextPixmap(layer.placed);
    text.setStartPoint({5, 6});
    text.setColor(layer.color);
    const QImage image = text.image();
    EXPECT_GT(pixelsWhere(image, [](QRgb pixel) { return qAlpha(pixel) == 255 && qRed(pixel) > 150; }), 0);
    ByteArray record;
    text.serialize(record);
    const auto received = WhiteboardRecord::read(record.items(), record.count(), false);
    ASSERT_NE(received, nullptr);
    // The comparison is exact, so the record must keep every pixel and the image format.
    EXPECT_EQ(static_cast<GTextViewer&>(*received).image(), image);

    // The layer is shown first so that cancelling can be seen to hide it as well as drop the text.
    layer.widget.show();
    dialog.textEdit()->setPlainText(QStringLiteral("dropped"));
    dialog.cancelButton()->click();
    EXPECT_FALSE(layer.widget.isVisible());
    EXPECT_TRUE(dialog.textEdit()->document()->isEmpty());
}
