#include "settings/ColorManager.h"

#include <gmock/gmock.h>

#include <set>
#include <thread>

using session::settings::ColorManager;

namespace {

constexpr int kColorCount = static_cast<int>(ColorManager::POINTER_COLORS.size());

QColor blue()
{
    return ColorManager::pointerColor(0);
}

QColor red()
{
    return ColorManager::pointerColor(1);
}

} // namespace

TEST(ColorManager, PointerColorsAreTheNamedSvgColours)
{
    EXPECT_EQ(kColorCount, 21);
    const struct {
        int index;
        QRgb rgb;
    } samples[] = {{0, 0x0000ff}, {1, 0xff0000}, {3, 0xee82ee}, {9, 0xff6347}, {19, 0xdaa520}, {20, 0x008b8b}};
    for (const auto& [index, rgb] : samples)
        EXPECT_EQ(ColorManager::pointerColor(index).rgb(), 0xff000000 | rgb) << index;

    std::set<QRgb> distinct;
    for (int i = 0; i < kColorCount; ++i) {
        EXPECT_TRUE(ColorManager::pointerColor(i).isValid()) << ColorManager::POINTER_COLORS[i];
        distinct.insert(ColorManager::pointerColor(i).rgb());
    }
    EXPECT_EQ(distinct.size(), 21U);
}

TEST(ColorManager, NewIdsTakeTheColoursInTurnAndTheTwentySecondIsBlueAgain)
{
    ColorManager colors;
    for (int n = 1; n <= 2 * kColorCount + 1; ++n)
        EXPECT_EQ(colors.assignColor(100 + n), ColorManager::pointerColor((n - 1) % kColorCount)) << n;
    EXPECT_EQ(colors.assignColor(100 + kColorCount + 1), blue());
    EXPECT_EQ(colors.assignColor(100 + kColorCount + 2), red());
}

TEST(ColorManager, OnlyNewIdsMoveTheTurn)
{
    ColorManager colors;
    EXPECT_EQ(colors.assignColor(7), blue());
    EXPECT_EQ(colors.assignColor(3), red());
    EXPECT_EQ(colors.assignColor(7), blue());
    EXPECT_EQ(colors.getParticipantColor(3), red());

    const QColor chosen(12, 34, 56);
    colors.setParticipantColor(5, chosen);
    EXPECT_EQ(colors.assignColor(5), chosen);
    colors.setParticipantColor(7, chosen);
    EXPECT_EQ(colors.getParticipantColor(7), chosen);
    EXPECT_EQ(colors.getParticipantColor(9), ColorManager::pointerColor(2));
    EXPECT_EQ(colors.getParticipantColor(9), ColorManager::pointerColor(2));
}

TEST(ColorManager, ForgottenIdsGetTheNextColour)
{
    ColorManager colors;
    colors.assignColor(5);
    colors.assignColor(6);
    colors.removeParticipant(5);
    colors.removeParticipant(42);
    EXPECT_EQ(colors.getParticipantColor(5), ColorManager::pointerColor(2));
    EXPECT_EQ(colors.getParticipantColor(6), red());

    colors.clear();
    EXPECT_EQ(colors.getParticipantColor(6), blue());
    EXPECT_EQ(colors.getParticipantColor(5), red());
}

TEST(ColorManager, ThreadsAskingAtOnceGiveEachIdOneColour)
{
    ColorManager colors;
    QColor seen[2][kColorCount];
    const auto ask = [&](int thread) {
        for (int id = 0; id < kColorCount; ++id)
            seen[thread][id] = colors.getParticipantColor(thread == 0 ? id : kColorCount - 1 - id);
    };
    std::thread other(ask, 1);
    ask(0);
    other.join();

    std::set<QRgb> distinct;
    for (int id = 0; id < kColorCount; ++id) {
        EXPECT_EQ(seen[0][id], seen[1][kColorCount - 1 - id]) << id;
        distinct.insert(seen[0][id].rgb());
    }
    EXPECT_EQ(distinct.size(), 21U);
}
