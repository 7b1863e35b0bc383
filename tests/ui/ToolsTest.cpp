/*
 * Checks the interface's helper functions against fixed results: scaling for the screen's DPI,
 * byte counts, mail encoding, colours, XML lookup, clock times, UTC offsets and cached icons.
 * Locale and time zone are passed in where the expected text depends on them, so the results don't
 * change with the machine. The calls that read the machine's own zone are held only to a pattern
 * or to not being empty.
 */
#include "ui/shell/Tools.h"

#include "QtPrinters.h"
#include "ui/session/ParticipantSigns.h"
#include "ui/shell/DPI.h"
#include "ui/shell/ResourceIcon.h"

#include <QPixmap>
#include <QTimeZone>

#include <gmock/gmock.h>

#include <functional>

using testing::DoubleNear;

namespace {

struct ScaleCase {
    double backingScaleFactor;
    int appliedDpi;
    double width;
    double height;
    double penSize;
};

TEST(DpiTest, FactorsFollowTheBackingScaleAndIgnoreSmallDeviations)
{
    // The applied DPI is 96 times the factor, cut to a whole number: 1.04 * 96 = 99.84 gives 99.
    // Once the forms scale, their height gains half of what their width gains: 144 DPI means 1.5
    // in width but 1.25 in height. The pen size is the DPI divided by 3.6 and follows small
    // deviations too: 99 / 3.6 = 27.5.
    const ScaleCase cases[] = {
        {1.0, 96, 1.0, 1.0, 26.667},
        // 99 / 96 is 1.03: too little to scale the forms.
        {1.04, 99, 1.0, 1.0, 27.5},
        {1.5, 144, 1.5, 1.25, 40.0},
        {2.0, 192, 2.0, 1.5, 53.333},
    };
    for (const ScaleCase& scale : cases) {
        SCOPED_TRACE(scale.backingScaleFactor);
        const tools::DPI::Factors factors = tools::DPI::factorsFor(scale.backingScaleFactor);
        EXPECT_EQ(factors.appliedDpi, scale.appliedDpi);
        EXPECT_DOUBLE_EQ(factors.width, scale.width);
        EXPECT_DOUBLE_EQ(factors.height, scale.height);
        // The table rounds pen sizes to three decimals, hence the tolerance.
        EXPECT_THAT(factors.penSize, DoubleNear(scale.penSize, 0.001));
        // The threshold keeps the plain ratio even where width and height stay at 1: 99 DPI gives
        // 1.03125.
        EXPECT_DOUBLE_EQ(factors.threshold, scale.appliedDpi / 96.0);
    }
}

TEST(DpiTest, QtScalesForHighResolutionItselfSoTheFormsKeepTheirPixels)
{
    EXPECT_EQ(tools::DPI::getWScaleFactorDPI(), 1.0);
    EXPECT_EQ(tools::DPI::getHScaleFactorDPI(), 1.0);
    EXPECT_EQ(tools::DPI::getLogicalDPI(), 96);
    EXPECT_EQ(tools::DPI::scaled(QRect(10, 5, 30, 30)), QRect(10, 5, 30, 30));
}

TEST(ToolsTest, ByteCountsUseDecimalUnitsFromOneThousandthAboveTheirBaseAndReadPlainly)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    struct Case {
        unsigned long long bytes;
        const char* english;
        const char* german;
    };
    // Whole bytes carry no fraction that a German reader would take for thousands; larger units show one decimal,
    // cut, with the locale's mark and never a group separator.
    const Case cases[] = {
        {0, "0 bytes", "0 bytes"},
        {1, "1 byte", "1 byte"},
        {21, "21 bytes", "21 bytes"},
        {1000, "1000 bytes", "1000 bytes"},
        {1001, "1.0 KB", "1,0 KB"},
        {1536, "1.5 KB", "1,5 KB"},
        {1000999, "1000.9 KB", "1000,9 KB"},
        {1001000, "1.0 MB", "1,0 MB"},
        {1001000000, "1.0 GB", "1,0 GB"},
        {5'250'000'000ULL, "5.2 GB", "5,2 GB"},
        {12'345'678'901'234ULL, "12345.6 GB", "12345,6 GB"},
    };
    // A unit starts only above 1.001 times its base or at it: 1000 stays in bytes, 1001 is the
    // first KB value, and 1000999 is still 1000.999 KB, cut to 1000.9. GB is the largest unit, so
    // 12345 GB does not turn into a further one.
    for (const auto& [bytes, inEnglish, inGerman] : cases) {
        EXPECT_EQ(Tools::bytes2MBytes(bytes, false, english), QLatin1StringView(inEnglish)) << bytes;
        EXPECT_EQ(Tools::bytes2MBytes(bytes, false, german), QLatin1StringView(inGerman)) << bytes;
        EXPECT_EQ(Tools::bytes2MBytes(bytes, true, english), QLatin1StringView(inEnglish) + QLatin1StringView("/sec"));
    }
}

TEST(ToolsTest, MailEncodingKeepsOnlyTheUnreservedCharacters)
{
    EXPECT_EQ(Tools::mailEncode(QStringLiteral("Az09-._~")), QStringLiteral("Az09-._~"));
    // A space becomes %20 and not a plus sign, hex digits are upper case, and ü gives two escapes
    // because its UTF-8 form has two bytes.
    EXPECT_EQ(Tools::mailEncode(QStringLiteral("a b&c\nü")), QStringLiteral("a%20b%26c%0A%C3%BC"));
}

TEST(ToolsTest, ColoursMoveAndStayInRange)
{
    // The step is added to each channel and the sum is held within 0 to 255: 250 + 10 stops at
    // 255. The alpha of 40 is not kept; the result is opaque.
    EXPECT_EQ(Tools::modifyColor(QColor(250, 10, 128, 40), 10), QColor(255, 20, 138, 255));
    EXPECT_EQ(Tools::modifyColor(QColor(250, 10, 128), -20), QColor(230, 0, 108));
    // With three steps each channel gets its own: 250 - 300 stops at 0, 10 + 5 is 15, 128 + 200
    // stops at 255.
    EXPECT_EQ(Tools::modifyColor(QColor(250, 10, 128), -300, 5, 200), QColor(0, 15, 255));
}

TEST(ToolsTest, XmlNodeTextComesOnlyFromDirectChildrenOfTheRoot)
{
    const QString request = QStringLiteral("<request><cmd>GET_PROFILES</cmd><data><cmd>inner</cmd></data></request>");
    EXPECT_EQ(Tools::getXMLNodeText(QStringLiteral("cmd"), request), QStringLiteral("GET_PROFILES"));
    EXPECT_EQ(
        Tools::getXMLNodeText(QStringLiteral("cmd"), QStringLiteral("<request><data><cmd>x</cmd></data></request>")),
        QString());
    EXPECT_EQ(Tools::getXMLNodeText(QStringLiteral("CMD"), request), QString());
    // XML that breaks off gives an empty text, even though the element asked for has been opened.
    EXPECT_EQ(Tools::getXMLNodeText(QStringLiteral("cmd"), QStringLiteral("<request><cmd>")), QString());
    EXPECT_EQ(Tools::getXMLNodeText(QStringLiteral("cmd"), QString()), QString());
}

TEST(ToolsTest, TwelveHourClockConversionsGoBothWays)
{
    EXPECT_EQ(Tools::getAMPMTimeFrom24hTime(QTime(0, 15)), QTime(12, 15));
    EXPECT_EQ(Tools::getAMPMTimeFrom24hTime(QTime(12, 30)), QTime(12, 30));
    // Milliseconds are dropped: 23:05:09.500 becomes 11:05:09.
    EXPECT_EQ(Tools::getAMPMTimeFrom24hTime(QTime(23, 5, 9, 500)), QTime(11, 5, 9));
    EXPECT_EQ(Tools::getAMPMIndexFrom24hTime(QTime(11, 59)), 0);
    EXPECT_EQ(Tools::getAMPMIndexFrom24hTime(QTime(12, 0)), 1);
    // Index 0 stands for the half before noon and 1 for the half after, so twelve is the special
    // hour: 12:10 becomes 0:10 with 0 and stays 12:10 with 1. An index that is neither, such as 2,
    // leaves the time unchanged.
    EXPECT_EQ(Tools::get24hTimeFromAMPMTime(QTime(12, 10), 0), QTime(0, 10));
    EXPECT_EQ(Tools::get24hTimeFromAMPMTime(QTime(12, 10), 1), QTime(12, 10));
    EXPECT_EQ(Tools::get24hTimeFromAMPMTime(QTime(7, 0), 1), QTime(19, 0));
    EXPECT_EQ(Tools::get24hTimeFromAMPMTime(QTime(7, 0), 2), QTime(7, 0));
    EXPECT_FALSE(Tools::get24hTimeFromAMPMTime(QTime(), 1).isValid());
}

TEST(ToolsTest, UtcOffsetsReadAsSignedHoursAndMinutes)
{
    // Offsets are in seconds. One of less than a minute, such as -30, reads as zero and must not
    // leave a minus sign behind.
    const std::pair<int, const char*> cases[] = {
        {0, "(UTC+00:00)"},
        {-30, "(UTC+00:00)"},
        {-(3 * 3600 + 30 * 60), "(UTC-03:30)"},
        {5 * 3600 + 30 * 60, "(UTC+05:30)"},
        {13 * 3600, "(UTC+13:00)"},
        {-4 * 3600, "(UTC-04:00)"},
    };
    for (const auto& [offset, text] : cases) {
        const QDateTime local(QDate(2024, 3, 1), QTime(9, 0), QTimeZone(offset));
        EXPECT_EQ(Tools::createUTCdelayString(local), QLatin1StringView(text)) << offset;
    }
    EXPECT_THAT(Tools::createUTCdelayString().toStdString(), testing::MatchesRegex("\\(UTC[-+][0-9]{2}:[0-9]{2}\\)"));
    EXPECT_FALSE(Tools::getLocalTimeZoneFromOS().isEmpty());
}

// A picture drawn again at the same size must come out of the pixmap cache: an icon rendered afresh each time leaves
// one more cache entry behind on every list row, balloon and button of every meeting.
TEST(ResourceIconTest, PicturesDrawnAgainComeFromTheCache)
{
    const QString path = QStringLiteral(":/images/participants/presenter.svg");
    const QIcon& icon = tools::resourceIcon(path);
    ASSERT_FALSE(icon.isNull());
    // The addresses are compared: one path leads to one stored icon, not to equal copies.
    EXPECT_EQ(&tools::resourceIcon(path), &icon);
    EXPECT_NE(&tools::resourceIcon(QStringLiteral(":/images/participants/muted.svg")), &icon);

    const std::function<QPixmap()> drawings[] = {
        [&] { return tools::resourceIcon(path).pixmap(18, 18); },
        [] { return participant_signs::voiceIcon(1).pixmap(participant_signs::kIconSize); },
    };
    for (const auto& draw : drawings) {
        const QPixmap first = draw();
        ASSERT_FALSE(first.isNull());
        // Two pixmaps rendered separately have different cache keys even when their pixels agree,
        // so equal keys show that the second drawing reused the first.
        EXPECT_EQ(draw().cacheKey(), first.cacheKey());
    }
}

} // namespace
