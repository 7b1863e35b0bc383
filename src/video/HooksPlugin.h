#pragma once

#include <QObject>
#include <QRecursiveMutex>

#include <atomic>

namespace tools::hooks {

/// The loader of the screen-capture hooks plug-in, a library of hook procedures that secured capturing relies on
/// elsewhere. No such library exists for this system, so nothing is ever loaded: the plug-in stays not initialised and
/// every entry point answers `NoLibrary`. `HooksClient` is the only caller.
///
/// One process-wide object, created by the first `Instance()` on the GUI thread and destroyed at process exit.
class HooksPlugin : public QObject {
    Q_OBJECT
    Q_PROPERTY(uint libInitStatus READ libInitStatus WRITE setLibInitStatus RESET resetLibInitStatus NOTIFY
                   libInitStatusChanged)

public:
    /// The values of `libInitStatus`.
    enum InitStatus : uint {
        Initialised = 0,
        NotInitialised = 1,
    };
    /// The answers of the entry points: a plug-in answers 0 for success; 1 means that no library or entry point is
    /// there to ask.
    enum EntryStatus : int {
        Success = 0,
        NoLibrary = 1,
    };

    static HooksPlugin& Instance();
    /// Unloads through `Instance()`, so it creates the object when nothing did before.
    static void Delete();
    static bool isInitialised() { return m_libInitStatus.load() == Initialised; }

    ~HooksPlugin() override;

    uint libInitStatus() const { return m_libInitStatus.load(); }
    /// Stores the value and emits `libInitStatusChanged`, changed or not.
    void setLibInitStatus(uint status);
    void resetLibInitStatus() { setLibInitStatus(NotInitialised); }

    /// Would extract and load the plug-in from `hooksDir`; there is none to load, so false.
    bool initializePlugin(const QString& hooksDir);
    /// Marks the plug-in not initialised and emits `libInitStatusChanged(NotInitialised)`. Nothing was loaded or
    /// extracted, so nothing is unloaded or deleted.
    void unloadLibrary();

    // The plug-in's entry points. Each answers `NoLibrary`, and leaves its argument untouched.
    int hooks_freeMemory(void* memory);
    int hooks_getHooksLibVersion(char** version);
    int hooks_getHooksLibVersionNumber(int* number);

signals:
    void libInitStatusChanged(uint status);

private:
    HooksPlugin() = default;

    // The status outlives any one object and is read without the lock by the static isInitialised().
    static inline std::atomic<uint> m_libInitStatus = NotInitialised;
    /// Held by every operation; recursive because a slot of `libInitStatusChanged` may call back in.
    QRecursiveMutex m_mutex;
};

} // namespace tools::hooks
