/*
 * Exercises saving, loading and appending, and the open, read, write and close calls of a File
 * object, against real files, named pipes, /dev/full and a lowered file size limit. Generated
 * bytes go out through one side and are compared with what comes back from the other. The pipe
 * tests need a second thread, because opening one end of a FIFO blocks until the other end is
 * opened too. Signal handlers, the interval timer and the size limit belong to the whole process,
 * so the tests that change them also restore them.
 */
#include "base/File.h"

#include "base/Exception.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {

constexpr int kMegabyte = 1 << 20;

/// Bytes that differ from their neighbours, so that a shifted or repeated block shows.
ByteArray patterned(int count)
{
    ByteArray bytes;
    bytes.setCount(count);
    // The fixed seed makes equal counts give equal bytes. Unsigned arithmetic wraps at 2^32, so
    // the first state is 3554416254 and its top byte, 211, comes first. The top byte is taken
    // because the low bits of such a generator repeat after short periods.
    std::uint32_t state = 12345;
    for (unsigned char& byte : bytes) {
        state = state * 1103515245U + 12345U;
        byte = static_cast<unsigned char>(state >> 24);
    }
    return bytes;
}

/// Calls `condition` until it holds, for threads without an event loop.
bool pollUntil(const std::function<bool()>& condition)
{
    // A steady clock keeps the 30 second limit unaffected by changes to the system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::yield();
    }
    return true;
}

/// Fires SIGALRM at the process every `interval` with a handler that does not restart interrupted calls.
class SignalStorm {
public:
    explicit SignalStorm(std::chrono::microseconds interval)
    {
        struct sigaction action {};
        // The handler does nothing but has to exist: the default action of SIGALRM ends the
        // process, and an ignored signal interrupts no call. The flags stay zero, so without
        // SA_RESTART a blocked call returns early.
        action.sa_handler = [](int) {};
        sigemptyset(&action.sa_mask);
        sigaction(SIGALRM, &action, &m_previous);
        // The interval goes into the microseconds field alone, so it has to stay below one second;
        // 100 becomes {0, 100}.
        const timeval period{0, static_cast<suseconds_t>(interval.count())};
        const itimerval timer{period, period};
        setitimer(ITIMER_REAL, &timer, nullptr);
    }
    ~SignalStorm()
    {
        // The timer stops before the old handler returns, or a late SIGALRM could meet the default
        // action and end the process.
        const itimerval off{};
        setitimer(ITIMER_REAL, &off, nullptr);
        sigaction(SIGALRM, &m_previous, nullptr);
    }

private:
    struct sigaction m_previous {};
};

class FileTest : public testing::Test {
protected:
    std::string path(const char* name) const { return (m_folder.path() + '/' + name).toStdString(); }

    QTemporaryDir m_folder;
};

} // namespace

TEST_F(FileTest, ALargeFileRoundTrips)
{
    const ByteArray data = patterned(64 * kMegabyte);
    const std::string name = path("large.bin");
    ASSERT_TRUE(File::save(name.c_str(), data.items(), data.count()));

    ByteArray bytes;
    ASSERT_TRUE(File::load(name.c_str(), bytes));
    EXPECT_TRUE(bytes == data);

    String text;
    ASSERT_TRUE(File::load(name.c_str(), text));
    ASSERT_EQ(text.length(), data.count());
    // Comparing by length goes on past zero bytes, where a C string comparison would stop.
    EXPECT_EQ(std::memcmp(text.data(), data.items(), static_cast<std::size_t>(data.count())), 0);
}

TEST_F(FileTest, SavingToAFullDeviceAnswersFalse)
{
    const ByteArray data = patterned(1000);
    CaptureStderr();
    // Opening /dev/full works and writing to it fails for lack of space. Saving reports the
    // failure on standard error, appending only returns false.
    EXPECT_FALSE(File::save("/dev/full", data.items(), data.count()));
    EXPECT_EQ(GetCapturedStderr(), "File::save: FileException");

    CaptureStderr();
    EXPECT_FALSE(File::append("/dev/full", data.items(), data.count()));
    EXPECT_EQ(GetCapturedStderr(), "");
}

TEST_F(FileTest, AWriteCutShortByTheSizeLimitFails)
{
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    // Crossing the size limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops; with the hard limit kept, the old value can be set again without
    // privileges.
    const rlimit limited{static_cast<rlim_t>(kMegabyte), previous.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);

    const ByteArray data = patterned(2 * kMegabyte);
    CaptureStderr();
    const bool saved = File::save(path("limited.bin").c_str(), data.items(), data.count());
    const std::string diagnostics = GetCapturedStderr();

    // The limit and the handler go back before the expectations, so that later file writes in this
    // process are not cut short.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(saved) << "the first megabyte went in, the rest did not";
    EXPECT_EQ(diagnostics, "File::save: FileException");
}

TEST_F(FileTest, WritesInterruptedBySignalsAreContinued)
{
    const std::string pipe = path("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const ByteArray data = patterned(8 * kMegabyte);

    // The reader is started with SIGALRM blocked, so every signal interrupts the writer.
    sigset_t alarm;
    sigemptyset(&alarm);
    sigaddset(&alarm, SIGALRM);
    // A new thread inherits the signal mask of its creator, so the blocking has to come before the
    // reader starts and the unblocking after it.
    pthread_sigmask(SIG_BLOCK, &alarm, nullptr);
    std::vector<unsigned char> received;
    std::thread reader([&] {
        const int descriptor = ::open(pipe.c_str(), O_RDONLY | O_CLOEXEC);
        std::vector<unsigned char> chunk(4096);
        // The loop ends when read returns 0, which happens once the writing end is closed.
        for (ssize_t count; (count = ::read(descriptor, chunk.data(), chunk.size())) > 0;)
            received.insert(received.end(), chunk.begin(), chunk.begin() + count);
        ::close(descriptor);
    });
    pthread_sigmask(SIG_UNBLOCK, &alarm, nullptr);

    bool saved = false;
    {
        // The inner scope stops the timer before the join. The 8 MiB are far more than a pipe
        // holds, so the writer keeps blocking, and the signals hit it there.
        const SignalStorm storm(std::chrono::microseconds(100));
        saved = File::save(pipe.c_str(), data.items(), data.count());
    }
    reader.join();
    EXPECT_TRUE(saved);
    // The sizes have to match first: std::equal takes its length from the received bytes and would
    // run past the end of shorter data.
    ASSERT_EQ(received.size(), static_cast<std::size_t>(data.count()));
    EXPECT_TRUE(std::equal(received.begin(), received.end(), data.begin()));
}

TEST_F(FileTest, AReadThatComesBackShortIsContinued)
{
    const std::string pipe = path("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const ByteArray data = patterned(100);

    // Half the data, then the rest only once the reader has taken the first half on its own.
    std::thread writer([&] {
        const int descriptor = ::open(pipe.c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_EQ(::write(descriptor, data.items(), 50), 50);
        // FIONREAD gives the bytes still unread in the pipe. Zero means the reader has taken the
        // first 50, so its read has come back short; -1 keeps an unset value from passing as zero.
        EXPECT_TRUE(pollUntil([&] {
            int pending = -1;
            return ::ioctl(descriptor, FIONREAD, &pending) == 0 && pending == 0;
        }));
        ASSERT_EQ(::write(descriptor, data.items() + 50, 50), 50);
        ::close(descriptor);
    });
    File file;
    file.open(pipe.c_str(), FM_READ);
    std::vector<unsigned char> buffer(200);
    // The first 50 bytes must not end the call. It goes on until the writer closes the pipe and
    // answers 100 of the 200 asked for.
    EXPECT_EQ(file.read(buffer.data(), 200), 100);
    EXPECT_TRUE(std::equal(data.begin(), data.end(), buffer.begin()));
    EXPECT_EQ(file.read(buffer.data(), 200), -1) << "the end of the file";
    writer.join();
}

TEST_F(FileTest, InstanceOperationsThrowTheirKind)
{
    const std::string missing = path("missing/file");
    File file;
    EXPECT_THROW(file.open(missing.c_str(), FM_READ), FileCantOpenException);
    EXPECT_THROW(file.open(missing.c_str(), FM_APPEND), FileCantOpenException);
    // The same missing folder gives a different exception here, because creating has a kind of its
    // own.
    EXPECT_THROW(file.open(missing.c_str(), FM_CREATE), FileCantCreateException);

    const std::string name = path("file");
    unsigned char byte = 'x';
    // Appending makes the file when it does not exist yet, and opens it for writing only.
    file.open(name.c_str(), FM_APPEND);
    EXPECT_THROW(file.read(&byte, 1), FileCantReadException);
    file.write(&byte, 1);
    file.close();
    file.open(name.c_str(), FM_READ);
    EXPECT_THROW(file.write(&byte, 1), FileCantWriteException);
    EXPECT_EQ(file.read(&byte, 1), 1);
    EXPECT_EQ(file.read(&byte, 1), -1);
    file.close();
    EXPECT_NO_THROW(file.close());

    file.open(name.c_str(), FM_CREATE);
    file.close();
    EXPECT_EQ(::access(name.c_str(), F_OK), 0);
    struct stat status {};
    ASSERT_EQ(::stat(name.c_str(), &status), 0);
    EXPECT_EQ(status.st_size, 0) << "creating empties the file";
}

TEST_F(FileTest, LoadingNothingAnswersFalse)
{
    const std::string empty = path("empty");
    // Null data with a count of 10 and real data with a count of 0 both succeed and leave an empty
    // file.
    ASSERT_TRUE(File::save(empty.c_str(), nullptr, 10));
    ASSERT_TRUE(File::save(empty.c_str(), "abc", 0));

    // The old content shows that a failed load also clears its target.
    String text("left over");
    EXPECT_FALSE(File::load(path("missing").c_str(), text));
    EXPECT_TRUE(text.isEmpty());
    text = "left over";
    EXPECT_FALSE(File::load(empty.c_str(), text));
    EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(File::load(nullptr, text));
    ByteArray bytes{1, 2, 3};
    EXPECT_FALSE(File::load(empty.c_str(), bytes));
    EXPECT_EQ(bytes.count(), 0);

    EXPECT_FALSE(File::save(nullptr, "abc", 3));
    EXPECT_FALSE(File::append(nullptr, "abc", 3));
}

TEST_F(FileTest, SavingIntoAMissingFolderAnswersFalse)
{
    const std::string missing = path("missing/file");
    CaptureStderr();
    EXPECT_FALSE(File::save(missing.c_str(), "abc", 3));
    EXPECT_EQ(GetCapturedStderr(), "File::save: FileException");
    CaptureStderr();
    EXPECT_FALSE(File::append(missing.c_str(), "abc", 3));
    EXPECT_EQ(GetCapturedStderr(), "");
}

TEST_F(FileTest, AppendAddsToTheEnd)
{
    const std::string name = path("log");
    ASSERT_TRUE(File::append(name.c_str(), "abc", 3));
    ASSERT_TRUE(File::append(name.c_str(), "def", 3));
    String text;
    ASSERT_TRUE(File::load(name.c_str(), text));
    EXPECT_EQ(text, "abcdef");

    ByteArray bytes;
    bytes.setGrowthStep(16);
    ASSERT_TRUE(File::load(name.c_str(), bytes));
    EXPECT_EQ(bytes.count(), 6);
    // Loading grows the array once: the 6 bytes needed plus the growth step of 16 give a capacity
    // of 22.
    EXPECT_EQ(bytes.capacity(), 6 + 16);
}
