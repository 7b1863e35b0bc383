#pragma once

#include "base/ThreadHandOff.h"
#include "support/ThreadSanitizerSupport.h"

#include <QEvent>
#include <QObject>

namespace test {

/// The application object of a test program, QCoreApplication or QApplication. Like the program's own, it takes over
/// each event as it is delivered (`threads::postAcross`), and under the thread sanitizer it also sees what was
/// posted to this thread through Qt's event queue, queued calls and signals included.
template <typename Base>
class TestApplication : public Base {
public:
    using Base::Base;

    bool notify(QObject* receiver, QEvent* event) override
    {
        threads::takeOver(event);
        takeOverPostedEvents();
        return Base::notify(receiver, event);
    }
};

} // namespace test
