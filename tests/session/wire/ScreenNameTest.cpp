#include "session/wire/ScreenName.h"

#include <gtest/gtest.h>

using tools::ScreenName;

namespace {

const QString kIsolate = QString(QChar(0x2068));
const QString kPop = QString(QChar(0x2069));
const QString kReplaced = QString(QChar(0xFFFD));

} // namespace

TEST(ScreenName, KeepsANameOnOneLineWithItsMarksInsideAnIsolate)
{
    struct Case {
        QString given;
        QString kept;
    };
    const Case cases[] = {
        {QStringLiteral("Ann"), QStringLiteral("Ann")},
        {QString::fromUtf8("Zoë 会议 \xd8\xb3\xd8\xa7\xd8\xb1\xd8\xa9"),
         QString::fromUtf8("Zoë 会议 \xd8\xb3\xd8\xa7\xd8\xb1\xd8\xa9")},
        {QStringLiteral(""), QStringLiteral("")},
        // A line break, an escape sequence, a bell, NUL, DEL and a C1 control: none reaches a list or a log raw.
        {QStringLiteral("Eve\nPresenter\x1b[2J\x07") + QChar(0) + QChar(0x7F) + QChar(0x85),
         QStringLiteral("Eve") + kReplaced + QStringLiteral("Presenter") + kReplaced + QStringLiteral("[2J") +
             kReplaced.repeated(4)},
        // A mark that reorders text reorders only the name.
        {QStringLiteral("Mallory") + QChar(0x202E) + QStringLiteral("txt"),
         kIsolate + QStringLiteral("Mallory") + QChar(0x202E) + QStringLiteral("txt") + kPop},
        // A stray end of isolate would let the marks after it out.
        {kPop + QChar(0x202E) + QStringLiteral("x"), kIsolate + kReplaced + QChar(0x202E) + QStringLiteral("x") + kPop},
        {QChar(0x2067) + QStringLiteral("a") + kPop, kIsolate + QChar(0x2067) + QStringLiteral("a") + kPop + kPop},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScreenName::kept(c.given), c.kept) << c.given.toStdString();
        EXPECT_EQ(ScreenName::kept(c.kept), c.kept) << "kept twice: " << c.given.toStdString();
    }
}

TEST(ScreenName, CutsALongNameToTheLimitAndNeverInsideASurrogatePair)
{
    EXPECT_EQ(ScreenName::kept(QString(20000, QLatin1Char('x'))), QString(ScreenName::kMaxLength, QLatin1Char('x')));
    const QString face = QString::fromUtf8("\xf0\x9f\x98\x80");
    const QString cutInPair = QString(ScreenName::kMaxLength - 1, QLatin1Char('x')) + face;
    EXPECT_EQ(ScreenName::kept(cutInPair), QString(ScreenName::kMaxLength - 1, QLatin1Char('x')));
    const QString fits = QString(ScreenName::kMaxLength - 2, QLatin1Char('x')) + face;
    EXPECT_EQ(ScreenName::kept(fits), fits);
    // With marks: the isolate comes on top of the limit, and keeping again changes nothing.
    const QString marked = QString(QChar(0x202E)) + QString(30000, QLatin1Char('y'));
    const QString kept = ScreenName::kept(marked);
    EXPECT_EQ(kept.size(), ScreenName::kMaxLength + 2);
    EXPECT_EQ(ScreenName::kept(kept), kept);
}
