#include "QtPrinters.h"
#include "ui/shell/PictureQualitySlider.h"
#include "ui/shell/QCustomComboBox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFile>
#include <QIcon>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>

#include <gmock/gmock.h>

namespace {

QStringList g_warnings;

void keepWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // The off-screen platform's own complaints (no raise, no keyboard grab) are beside the point.
    if (type != QtDebugMsg && type != QtInfoMsg && !message.startsWith(QLatin1StringView("This plugin does not")))
        g_warnings << message;
}

/// A desktop theme that gives dialog buttons pictures, as several do.
class PicturedAnswers : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

TEST(ResourcesTest, TheStyleSheetParsesAndStylesTheSharedWidgets)
{
    QApplication::setStyle(new PicturedAnswers);
    QWidget window;
    QCustomComboBox combo(&window);
    combo.addItem(QStringLiteral("Entry"));
    QLineEdit edit(&window);
    QPushButton plain(QStringLiteral("Close"), &window);
    QPushButton close(QStringLiteral("Close"), &window);
    close.setProperty("class", QStringLiteral("closebutton balloon"));
    window.show();
    const int unstyledRow = combo.popupList()->sizeHintForRow(0);

    QFile sheet(QStringLiteral(":/app.qtcss"));
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    const QtMessageHandler previous = qInstallMessageHandler(keepWarnings);
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    combo.showPopup();
    for (QWidget* widget : std::initializer_list<QWidget*>{&combo, &edit, &close, combo.popupList()})
        widget->grab();
    qInstallMessageHandler(previous);

    EXPECT_THAT(g_warnings, testing::IsEmpty());
    // Class words reach their widgets: the close button drops the buttons' padding, and the pop-up, a window of
    // its own, gets the padding of its entries.
    EXPECT_LT(close.sizeHint().width(), plain.sizeHint().width());
    EXPECT_GT(combo.popupList()->sizeHintForRow(0), unstyledRow);
    // The answers of a message box carry no picture, whatever the desktop's theme offers.
    QDialogButtonBox answers(QDialogButtonBox::Yes | QDialogButtonBox::No, &window);
    EXPECT_EQ(answers.style()->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons, nullptr, &answers), 0);
    EXPECT_TRUE(answers.button(QDialogButtonBox::Yes)->icon().isNull());
    qApp->setStyleSheet(QString());
}

TEST(ResourcesTest, EveryPictureRenders)
{
    int pictures = 0;
    for (QDirIterator it(QStringLiteral(":/images"), QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        if (!path.endsWith(QLatin1StringView(".svg")))
            continue;
        ++pictures;
        const QIcon icon(path);
        EXPECT_FALSE(icon.pixmap(QSize(16, 16)).isNull()) << path.toStdString();
    }
    EXPECT_GE(pictures, 7);
}

// The quality slider draws its groove and its pointer with pictures of the program's own; the pointer stands over the
// chosen level's mark.
TEST(ResourcesTest, TheQualitySliderDrawsItsOwnGrooveAndPointer)
{
    PictureQualitySlider slider;
    slider.setRange(0, 4);
    slider.setGeometry(0, 0, 150, 20);
    QStringList pictures;
    const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    for (const QRegularExpressionMatch& match : url.globalMatch(slider.styleSheet()))
        pictures << match.captured(1);
    EXPECT_THAT(pictures,
                testing::ElementsAre(":/images/decoration/slider_groove.svg", ":/images/decoration/slider_handle.svg"));
    for (const QString& picture : pictures)
        EXPECT_TRUE(QFile::exists(picture)) << picture.toStdString();

    // The pointer's outline colour, in the left or the right fifth of the slider.
    const auto pointerIn = [&](int value, int fromX, int toX) {
        slider.setValue(value);
        const QImage shown = slider.grab().toImage();
        for (int x = fromX; x < toX; ++x)
            for (int y = 0; y < shown.height(); ++y)
                if (qAbs(qRed(shown.pixel(x, y)) - 0x50) < 16 && qAbs(qBlue(shown.pixel(x, y)) - 0x8a) < 16)
                    return true;
        return false;
    };
    EXPECT_TRUE(pointerIn(0, 0, 30));
    EXPECT_FALSE(pointerIn(0, 120, 150));
    EXPECT_TRUE(pointerIn(4, 120, 150));
    EXPECT_FALSE(pointerIn(4, 0, 30));
}

} // namespace
