#include "platform/DisplayTest.h"
#include "platform/Platform.h"
#include "platform/TestWindow.h"
#include "support/Wait.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {

using platform::HotKeys;
using platform::InputInjector;
using platform::VirtualKey;
using Modifier = InputInjector::Modifier;

struct Combination {
    const char* name;
    VirtualKey key;
    HotKeys::Key expected;
    /// A lock switched on before the combination is pressed.
    VirtualKey lock;
};

class HotKeysTest : public test::DisplayTest, public testing::WithParamInterface<Combination> {
protected:
    void press(VirtualKey key)
    {
        m_input->setKey(VirtualKey::Control, true, Modifier::Control);
        m_input->setKey(key, true, Modifier::Control);
        m_input->setKey(key, false, Modifier::Control);
        m_input->setKey(VirtualKey::Control, false, {});
    }

    test::TestWindow m_window{{}};
    const std::unique_ptr<InputInjector> m_input = platform::openInputInjector();
    const std::unique_ptr<HotKeys> m_hotKeys = platform::openHotKeys();
};

TEST_P(HotKeysTest, fireWhateverHasTheFocusAndLocksAreOn)
{
    const Combination& combination = GetParam();
    QSignalSpy spy(m_hotKeys.get(), &HotKeys::pressed);
    ASSERT_TRUE(m_hotKeys->setEnabled(true));
    EXPECT_TRUE(m_hotKeys->isEnabled());
    if (combination.lock != VirtualKey::Control) {
        m_input->setKey(combination.lock, true, {});
        m_input->setKey(combination.lock, false, {});
    }

    press(combination.key);

    ASSERT_TRUE(test::waitUntil([&] { return !spy.isEmpty(); }));
    EXPECT_EQ(spy.takeFirst().at(0).value<HotKeys::Key>(), combination.expected);
    // The focused window never saw the key.
    m_window.processEvents();
    for (const test::TestWindow::Key& key : m_window.keys())
        EXPECT_NE(key.keysym, combination.key == VirtualKey::Escape ? XK_Escape : XK_F12);
}

INSTANTIATE_TEST_SUITE_P(
    Combinations, HotKeysTest,
    testing::Values(Combination{"controlEscape", VirtualKey::Escape, HotKeys::Key::ControlEscape, VirtualKey::Control},
                    Combination{"controlF12", VirtualKey::F12, HotKeys::Key::ControlF12, VirtualKey::Control},
                    Combination{"withCapsLock", VirtualKey::Escape, HotKeys::Key::ControlEscape, VirtualKey::CapsLock},
                    Combination{"withNumLock", VirtualKey::F12, HotKeys::Key::ControlF12, VirtualKey::NumLock}),
    [](const testing::TestParamInfo<Combination>& info) { return info.param.name; });

class HotKeysOffTest : public test::DisplayTest {
protected:
    test::TestWindow m_window{{}};
    const std::unique_ptr<InputInjector> m_input = platform::openInputInjector();
    const std::unique_ptr<HotKeys> m_hotKeys = platform::openHotKeys();
};

TEST_F(HotKeysOffTest, leaveTheKeysToTheFocusedWindowOnceDisabled)
{
    QSignalSpy spy(m_hotKeys.get(), &HotKeys::pressed);
    ASSERT_TRUE(m_hotKeys->setEnabled(true));
    ASSERT_TRUE(m_hotKeys->setEnabled(false));
    EXPECT_FALSE(m_hotKeys->isEnabled());

    m_input->setKey(VirtualKey::Escape, true, Modifier::Control);
    m_input->setKey(VirtualKey::Escape, false, Modifier::Control);

    ASSERT_TRUE(test::waitUntil([&] {
        m_window.processEvents();
        return std::any_of(m_window.keys().begin(), m_window.keys().end(),
                           [](const test::TestWindow::Key& key) { return key.keysym == XK_Escape; });
    }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(spy.isEmpty());
}

TEST_F(HotKeysOffTest, refuseWhenAnotherProgramHoldsACombination)
{
    Display* display = m_window.display();
    XGrabKey(display, XKeysymToKeycode(display, XK_F12), ControlMask, DefaultRootWindow(display), False, GrabModeAsync,
             GrabModeAsync);
    XSync(display, False);

    EXPECT_FALSE(m_hotKeys->setEnabled(true));
    EXPECT_FALSE(m_hotKeys->isEnabled());

    // Nothing of ours stays grabbed: Ctrl+Esc reaches the window.
    m_input->setKey(VirtualKey::Escape, true, Modifier::Control);
    m_input->setKey(VirtualKey::Escape, false, Modifier::Control);
    EXPECT_TRUE(test::waitUntil([&] {
        m_window.processEvents();
        return std::any_of(m_window.keys().begin(), m_window.keys().end(),
                           [](const test::TestWindow::Key& key) { return key.keysym == XK_Escape; });
    }));
}

} // namespace
