// Qt's own library is not built with the thread sanitizer, so it cannot see that QThread::wait() returns only after
// the finished thread has signalled its wait condition, and takes the destruction of that condition for a race.
// Read by the sanitizer at start; other builds never call it.
extern "C" const char* __tsan_default_suppressions()
{
    return "race:QWaitCondition::~QWaitCondition\n";
}
