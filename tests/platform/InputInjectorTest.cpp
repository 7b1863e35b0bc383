#include "platform/DisplayTest.h"
#include "platform/Platform.h"
#include "platform/TestWindow.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

#include <vector>

#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {

using platform::InputInjector;
using platform::VirtualKey;
using Button = InputInjector::Button;
using Modifier = InputInjector::Modifier;
using Modifiers = InputInjector::Modifiers;
using testing::ElementsAre;
using testing::Field;

constexpr QRect kPlace(50, 50, 300, 200);

class InputInjectorTest : public test::DisplayTest {
protected:
    bool waitForText(test::TestWindow& window, const QString& text)
    {
        const bool arrived = test::waitUntil([&] {
            window.processEvents();
            return window.text() == text;
        });
        EXPECT_EQ(window.text(), text);
        return arrived;
    }

    void type(VirtualKey key, Modifiers modifiers = {})
    {
        EXPECT_TRUE(m_input->setKey(key, true, modifiers));
        EXPECT_TRUE(m_input->setKey(key, false, modifiers));
    }

    std::unique_ptr<InputInjector> m_input = platform::openInputInjector();
};

MATCHER_P3(IsClick, button, position, down, "")
{
    return arg.button == static_cast<unsigned int>(button) && arg.position == position && arg.down == down;
}

TEST_F(InputInjectorTest, clicksAndTurnsTheWheelWhereThePointerIs)
{
    test::TestWindow window({.geometry = kPlace});

    m_input->movePointer(QPoint(60, 70));
    m_input->setButton(Button::Left, true);
    m_input->setButton(Button::Left, false);
    m_input->movePointer(QPoint(250, 200));
    m_input->setButton(Button::Right, true);
    m_input->setButton(Button::Right, false);
    m_input->scroll(2, 0);
    m_input->scroll(-1, 1);

    const QPoint first(10, 20);
    const QPoint second(200, 150);
    ASSERT_TRUE(test::waitUntil([&] {
        window.processEvents();
        return window.clicks().size() >= 12;
    }));
    EXPECT_THAT(window.clicks(),
                ElementsAre(IsClick(1, first, true), IsClick(1, first, false), IsClick(3, second, true),
                            IsClick(3, second, false), IsClick(4, second, true), IsClick(4, second, false),
                            IsClick(4, second, true), IsClick(4, second, false), IsClick(5, second, true),
                            IsClick(5, second, false), IsClick(7, second, true), IsClick(7, second, false)));
}

class LayoutTest : public InputInjectorTest, public testing::WithParamInterface<const char*> {};

TEST_P(LayoutTest, typesWhatAUsKeyboardTypesWhateverTheLayout)
{
    m_display.run("setxkbmap", {GetParam()});
    test::TestWindow window({.geometry = kPlace});

    type(VirtualKey::Z);
    type(platform::letterKey('Y'));
    type(platform::digitKey(2), Modifier::Shift);
    type(VirtualKey::Oem4);
    type(VirtualKey::Oem1);
    type(VirtualKey::Oem1, Modifier::Shift);
    type(platform::digitKey(2));
    // Shift as a key of its own, as a viewer sends it.
    m_input->setKey(VirtualKey::Shift, true, Modifier::Shift);
    type(VirtualKey::A, Modifier::Shift);
    m_input->setKey(VirtualKey::Shift, false, {});
    type(VirtualKey::OemMinus);
    type(VirtualKey::Oem7, Modifier::Shift);
    type(VirtualKey::Space);
    type(VirtualKey::Oem5, Modifier::Shift);
    type(static_cast<VirtualKey>(static_cast<int>(VirtualKey::Numpad0) + 5));
    type(VirtualKey::Oem3, Modifier::Shift);

    waitForText(window, QStringLiteral("zy@[;:2A-\" |5~"));
}

INSTANTIATE_TEST_SUITE_P(Layouts, LayoutTest, testing::Values("us", "de", "fr", "ru"));

TEST_F(InputInjectorTest, holdsExactlyTheModifiersAsked)
{
    test::TestWindow window({.geometry = kPlace});

    type(platform::letterKey('C'), Modifier::Control);
    type(platform::letterKey('D'));
    type(VirtualKey::Return, Modifier::Alt | Modifier::Shift);

    const auto pressOf = [&](unsigned long keysym) {
        for (const test::TestWindow::Key& key : window.keys())
            if (key.keysym == keysym && key.down)
                return std::optional(key.state);
        return std::optional<unsigned int>();
    };
    ASSERT_TRUE(test::waitUntil([&] {
        window.processEvents();
        return pressOf(XK_Return).has_value();
    }));
    EXPECT_EQ(pressOf(XK_c).value_or(0) & (ControlMask | ShiftMask | Mod1Mask), unsigned(ControlMask));
    EXPECT_EQ(pressOf(XK_d).value_or(~0u) & (ControlMask | ShiftMask | Mod1Mask), 0u);
    EXPECT_EQ(pressOf(XK_Return).value_or(0) & (ControlMask | ShiftMask | Mod1Mask), unsigned(ShiftMask | Mod1Mask));
}

TEST_F(InputInjectorTest, releaseAllLeavesNothingPressedAndTheKeyboardMapAsItWas)
{
    m_display.run("setxkbmap", {"de"});
    test::TestWindow window({.geometry = kPlace});
    Display* display = window.display();
    const auto keyboardMap = [display] {
        int first = 0;
        int last = 0;
        XDisplayKeycodes(display, &first, &last);
        int perKeycode = 0;
        KeySym* symbols = XGetKeyboardMapping(display, static_cast<KeyCode>(first), last - first + 1, &perKeycode);
        std::vector<KeySym> map(symbols, symbols + std::ptrdiff_t(last - first + 1) * perKeycode);
        XFree(symbols);
        return map;
    };
    const std::vector<KeySym> before = keyboardMap();

    m_input->movePointer(QPoint(100, 100));
    m_input->setButton(Button::Left, true);
    m_input->setButton(Button::Middle, true);
    EXPECT_TRUE(m_input->setKey(VirtualKey::Shift, true, Modifier::Shift));
    // A symbol that the German layout lacks on its first two levels.
    EXPECT_TRUE(m_input->setKey(VirtualKey::Oem4, true, {}));
    EXPECT_TRUE(m_input->setKey(platform::letterKey('Q'), true, Modifier::Control));
    ASSERT_TRUE(test::waitUntil([&] {
        window.processEvents();
        return window.text().contains('[');
    }));

    m_input->releaseAll();

    Window root = 0;
    Window child = 0;
    int x = 0;
    int y = 0;
    unsigned int state = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &x, &y, &x, &y, &state);
    EXPECT_EQ(state & (ShiftMask | ControlMask | Button1Mask | Button2Mask), 0u);
    char keys[32] = {};
    XQueryKeymap(display, keys);
    EXPECT_THAT(keys, testing::Each(0));
    EXPECT_EQ(keyboardMap(), before);
}

TEST_F(InputInjectorTest, refusesANumberThatIsNoKey)
{
    EXPECT_FALSE(m_input->setKey(static_cast<VirtualKey>(0x07), true, {}));
    EXPECT_FALSE(m_input->setKey(static_cast<VirtualKey>(0x1234), true, {}));
}

} // namespace
