#pragma once

#include "controller/IVoicePanel.h"

namespace test {

/// The voice panel as the services see it: its page and flags, and what they asked of it.
class FakeVoicePanel : public controller::IVoicePanel {
public:
    Page page() const override { return m_page; }
    void setPage(Page page, bool show) override
    {
        m_page = page;
        m_shown = m_shown || show;
        if (page == TelcoTools)
            m_telcoStarted = true;
        if (page == ModeChoice)
            m_telcoStarted = false;
    }
    bool isAudioSessionStarted() const override { return false; }
    bool isTelcoSessionStarted() const override { return m_telcoStarted; }
    bool isTelcoInitiator() const override { return m_initiator; }
    void resetTelcoCredentials() override { m_initiator = false; }
    bool isShown() const override { return m_shown; }
    void show() override { m_shown = true; }

    Page m_page = ModeChoice;
    bool m_shown = false;
    bool m_telcoStarted = false;
    bool m_initiator = false;
};

} // namespace test
