#include "whiteboard/HighlightToolbar.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTranslator>

#include <gmock/gmock.h>

namespace {

/// A home folder of the test's own, with the variables that decide where the desktop folder lies.
class SaveFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        oldHome = qgetenv("HOME");
        oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toUtf8());
    }

    void TearDown() override
    {
        qputenv("HOME", oldHome);
        qputenv("XDG_CONFIG_HOME", oldConfig);
    }

    QTemporaryDir home;
    QByteArray oldHome;
    QByteArray oldConfig;
};

} // namespace

TEST_F(SaveFolder, StartsInTheFirstFolderThatExists)
{
    const QString desktop = home.filePath(QStringLiteral("Desktop"));
    const QString stored = home.filePath(QStringLiteral("pictures"));
    const QString gone = home.filePath(QStringLiteral("gone"));

    // Neither a stored folder nor a desktop folder: the home folder, not the working folder.
    EXPECT_EQ(HighlightToolbar::saveFolder({}), home.path());
    EXPECT_EQ(HighlightToolbar::saveFolder(gone), home.path());

    ASSERT_TRUE(QDir().mkpath(desktop));
    EXPECT_EQ(HighlightToolbar::saveFolder({}), desktop);
    EXPECT_EQ(HighlightToolbar::saveFolder(gone), desktop) << "a stored folder that was removed since";

    ASSERT_TRUE(QDir().mkpath(stored));
    EXPECT_EQ(HighlightToolbar::saveFolder(stored), stored);
}

TEST(SaveName, TakesTheSuffixOfTheChosenFilterOnlyWhenTheNameHasNone)
{
    struct Case {
        const char* chosen;
        const char* filter;
        const char* expected;
    };
    const Case cases[] = {
        {"/tmp/Untitled", "", "/tmp/Untitled.png"},
        {"/tmp/Untitled", "JPEG (*.jpeg)", "/tmp/Untitled.jpeg"},
        {"/tmp/board.bmp", "JPEG (*.jpeg)", "/tmp/board.bmp"},
        {"/tmp/my.boards/Untitled", "PNG (*.png)", "/tmp/my.boards/Untitled.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HighlightToolbar::fileNameWithSuffix(QString::fromUtf8(c.chosen), QString::fromUtf8(c.filter)),
                  QString::fromUtf8(c.expected))
            << c.chosen << " with " << c.filter;
}

// The replace question reads in the direction of its language though it starts with a Latin file name.
TEST(ReplaceQuestion, KeepsTheDirectionOfItsLanguage)
{
    const QString name = QStringLiteral("board.png");
    EXPECT_FALSE(HighlightToolbar::replaceQuestion(name).isRightToLeft());
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/languages/orv_ar.qm")));
    QCoreApplication::installTranslator(&translator);
    const QString question = HighlightToolbar::replaceQuestion(name);
    QCoreApplication::removeTranslator(&translator);
    EXPECT_TRUE(question.contains(name));
    EXPECT_NE(question, HighlightToolbar::replaceQuestion(name)) << "translated";
    EXPECT_TRUE(question.isRightToLeft()) << question.toStdString();
    // As a label decides a paragraph's direction: by the first strong character, whether isolated or not.
    const auto firstStrong = [](const QString& text) {
        for (const QChar c : text)
            if (c.direction() == QChar::DirL || c.direction() == QChar::DirR || c.direction() == QChar::DirAL)
                return c.direction();
        return QChar::DirON;
    };
    EXPECT_NE(firstStrong(question), QChar::DirL);
    EXPECT_EQ(firstStrong(HighlightToolbar::replaceQuestion(name)), QChar::DirL);
}
