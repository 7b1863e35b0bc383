#pragma once

#include "base/ThreadHandOff.h"

namespace test {

#ifdef NEVARO_THREAD_SANITIZER
/// Sees what every thread wrote before it last posted an event to this thread: called as each event is delivered.
void takeOverPostedEvents();
#else
inline void takeOverPostedEvents() {}
#endif

} // namespace test
