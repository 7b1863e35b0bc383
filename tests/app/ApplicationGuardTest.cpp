// The application object's dispatch guard, in a process of its own: whatever an event handler throws is logged once
// at CRIT, and the program goes on.

#include "app/Application.h"
#include "base/Exception.h"
#include "base/Log.h"
#include "base/LogGroup.h"
#include "support/TemporaryHome.h"
#include "support/Wait.h"

#include <QMutex>
#include <QTimer>

#include <gmock/gmock.h>

#include <stdexcept>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CriticalLines : public Log {
public:
    std::vector<std::string> lines() const
    {
        const QMutexLocker lock(&m_mutex);
        std::vector<std::string> texts;
        for (const QString& line : m_lines)
            texts.push_back(line.toStdString());
        return texts;
    }

protected:
    void writeEvent(Level level, const QString& line, const QDateTime&) override
    {
        if (level != Critical)
            return;
        const QMutexLocker lock(&m_mutex);
        m_lines << line;
    }

private:
    mutable QMutex m_mutex;
    QStringList m_lines;
};

int s_argc = 1;
char s_name[] = "nevaro";
char* s_argv[] = {s_name, nullptr};

TEST(ApplicationGuard, EachThrownKindGivesOneCriticalLineAndTheLoopGoesOn)
{
    application::Application app(s_argc, s_argv);
    const auto sink = QSharedPointer<CriticalLines>::create();
    sink->setEnabled(true);
    LogGroup::Instance()->add(sink);
    LogGroup::Instance()->setEnabled(true);

    const std::function<void()> throwers[] = {
        [] { throw std::runtime_error("the disk is full"); },
        [] { throw FileCantOpenException(); },
        [] { throw 7; },
    };
    // Work for any other object is guarded where it is dispatched; the application's own events in its handler.
    QObject receiver;
    for (const auto& thrower : throwers)
        QTimer::singleShot(0, &receiver, thrower);
    QTimer::singleShot(0, &app, [] { throw std::runtime_error("no room for the link"); });
    bool after = false;
    QTimer::singleShot(0, &app, [&] { after = true; });

    ASSERT_TRUE(test::waitUntil([&] { return after; }));
    EXPECT_THAT(sink->lines(),
                ElementsAre(HasSubstr("Application::notify std::exception thrown: the disk is full"),
                            HasSubstr("Application::notify Exception thrown: " +
                                      excFileCantOpenSender.toString().toStdString()),
                            HasSubstr("Application::notify Unhandled C Exception thrown!"),
                            HasSubstr("Application::event std::exception thrown: no room for the link")));
    LogGroup::Instance()->remove(sink);
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const test::TemporaryHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return RUN_ALL_TESTS();
}
