#include "filetransfer/ui/TransferRoles.h"
#include "filetransfer/ui/TransferTreeWidget.h"
#include "filetransfer/ui/TreeTransferItemDelegate.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QUrl>

#include <gmock/gmock.h>

namespace {

using namespace session::view::file;
using testing::ElementsAre;

const QColor kGreen(0, 180, 0);
const QColor kRed(220, 0, 0);
const QColor kTrack(240, 240, 240);
const QColor kGround(Qt::white);

struct Values {
    int sendFile = 0;
    int sendTotal = 0;
    int receiveFile = 0;
    int receiveTotal = 0;
};

/// One cell of the given size painted by the delegate on white.
QImage paintCell(int width, int height, Values values)
{
    QStandardItemModel model(1, 2);
    const QModelIndex index = model.index(0, 1);
    model.setData(index, values.sendFile, SendFilePercentRole);
    model.setData(index, values.sendTotal, SendTotalPercentRole);
    model.setData(index, values.receiveFile, ReceiveFilePercentRole);
    model.setData(index, values.receiveTotal, ReceiveTotalPercentRole);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kGround);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, width, height);
    TreeTransferItemDelegate().paint(&painter, option, index);
    return image;
}

/// How a bar row looks: its filled length and whether the rest is a grey track.
struct BarLook {
    int filled = 0;
    bool track = false;
    bool operator==(const BarLook&) const = default;
};

std::ostream& operator<<(std::ostream& out, const BarLook& look)
{
    return out << "{filled " << look.filled << (look.track ? ", track}" : "}");
}

BarLook lookAt(const QImage& image, int row, const QColor& color)
{
    BarLook look;
    const int end = image.width() - 3;
    int x = 3;
    while (x < end && image.pixelColor(x, row) == color)
        ++look.filled, ++x;
    look.track = x < end && image.pixelColor(x, row) == kTrack;
    return look;
}

TEST(TreeTransferItemDelegateTest, A30PixelRowHasFiveThickBarsWithFreeRowsBetween)
{
    const QImage cell = paintCell(106, 30, {100, 100, 100, 100});
    const auto colourOfRow = [&](int y) { return cell.pixelColor(50, y); };
    for (int y = 0; y < 30; ++y) {
        const bool green = (y >= 3 && y <= 7) || (y >= 9 && y <= 13);
        const bool red = (y >= 16 && y <= 20) || (y >= 22 && y <= 26);
        EXPECT_EQ(colourOfRow(y), green ? kGreen : red ? kRed : kGround) << "row " << y;
    }
    EXPECT_EQ(cell.pixelColor(2, 4), kGround);
    EXPECT_EQ(cell.pixelColor(102, 4), kGreen);
    EXPECT_EQ(cell.pixelColor(103, 4), kGround);
}

TEST(TreeTransferItemDelegateTest, FillsAndTracksFollowThePercentages)
{
    struct Case {
        int width;
        Values values;
        BarLook bars[4];
    };
    const Case cases[] = {
        // A percentage is a pixel on a 100-pixel bar; a total of 0 hides the pair's tracks.
        {106, {40, 0, 0, 0}, {{40, false}, {0, false}, {0, false}, {0, false}}},
        {106, {0, 25, 0, 0}, {{0, true}, {25, true}, {0, false}, {0, false}}},
        {106, {0, 0, 100, 60}, {{0, false}, {0, false}, {100, false}, {60, true}}},
        // On a 50-pixel bar any progress shows, and nothing passes the end.
        {56, {1, 3, 50, 150}, {{1, true}, {1, true}, {25, true}, {50, false}}},
    };
    const int rows[] = {3, 9, 16, 22};
    for (const Case& c : cases) {
        const QImage cell = paintCell(c.width, 30, c.values);
        for (int bar = 0; bar < 4; ++bar)
            EXPECT_EQ(lookAt(cell, rows[bar], bar < 2 ? kGreen : kRed), c.bars[bar])
                << "width " << c.width << ", bar " << bar + 1;
    }
}

TEST(TreeTransferItemDelegateTest, ACellTooLowForBarsDrawsNone)
{
    for (int height : {10, 13}) {
        const QImage cell = paintCell(106, height, {50, 50, 50, 50});
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < 106; ++x)
                ASSERT_EQ(cell.pixelColor(x, y), kGround) << x << "," << y;
    }
}

/// The list's drag handlers, called as the item view's routing calls them.
class DropProbe : public TransferTreeWidget {
public:
    using TransferTreeWidget::dragEnterEvent;
    using TransferTreeWidget::dropEvent;
};

/// A folder with two files, a sub-folder and a link to the first file.
class TransferTreeWidgetTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        for (const char* name : {"a.txt", "b.txt"}) {
            QFile file(path(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("sub")));
        ASSERT_TRUE(QFile::link(path("a.txt"), path("link.txt")));
    }

    QString path(const char* name) const { return m_folder.filePath(QString::fromLatin1(name)); }
    QUrl url(const char* name) const { return QUrl::fromLocalFile(path(name)); }

    static std::unique_ptr<QMimeData> urls(const QList<QUrl>& list)
    {
        auto data = std::make_unique<QMimeData>();
        data->setUrls(list);
        return data;
    }

    /// Whether the list takes a drag of the data; the event starts out in the other state.
    bool entered(const QMimeData& data, bool before)
    {
        QDragEnterEvent event(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        event.setAccepted(before);
        m_tree.dragEnterEvent(&event);
        return event.isAccepted();
    }

    bool dropped(const QMimeData& data, bool before = false)
    {
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        event.setAccepted(before);
        m_tree.dropEvent(&event);
        return event.isAccepted();
    }

    QTemporaryDir m_folder;
    DropProbe m_tree;
};

TEST_F(TransferTreeWidgetTest, TakesADragOnlyWhenEveryUrlIsARegularFile)
{
    QMimeData text;
    text.setText(QStringLiteral("just words"));
    struct Case {
        const char* what;
        std::unique_ptr<QMimeData> data;
        bool accepted;
    };
    Case cases[] = {
        {"two files", urls({url("a.txt"), url("b.txt")}), true},
        {"a link to a file", urls({url("link.txt")}), true},
        {"no URLs at all in a URL list", urls({}), true},
        {"a file and a folder", urls({url("a.txt"), url("sub")}), false},
        {"a missing file", urls({url("gone.txt")}), false},
        {"a web link", urls({QUrl(QStringLiteral("https://example.org/a.txt"))}), false},
        {"text", nullptr, false},
    };
    for (Case& c : cases) {
        const QMimeData& data = c.data ? *c.data : text;
        EXPECT_EQ(entered(data, !c.accepted), c.accepted) << c.what;
    }
}

TEST_F(TransferTreeWidgetTest, ADropHandsOnTheNativeAbsolutePathsOfItsRegularFiles)
{
    QSignalSpy added(&m_tree, &TransferTreeWidget::addFilesToSend);
    EXPECT_TRUE(dropped(*urls({url("b.txt"), url("sub"), url("a.txt"), url("link.txt")})));
    ASSERT_EQ(added.size(), 1);
    EXPECT_THAT(added.at(0).at(0).toStringList(), ElementsAre(path("b.txt"), path("a.txt"), path("link.txt")));

    EXPECT_TRUE(dropped(*urls({url("sub")})));
    ASSERT_EQ(added.size(), 2);
    EXPECT_TRUE(added.at(1).at(0).toStringList().isEmpty());

    QMimeData text;
    text.setText(QStringLiteral("just words"));
    EXPECT_FALSE(dropped(text, true));
    EXPECT_EQ(added.size(), 2);
    EXPECT_EQ(m_tree.topLevelItemCount(), 0);
}

} // namespace
