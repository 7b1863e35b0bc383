#pragma once

#include "controller/IControllerService.h"
#include "net/IProxyCredentialsProvider.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class Orv;

namespace controller {

class ControllerEvent;

/// Asks the user for proxy credentials on behalf of any thread: the session thread, the web-service worker, the
/// connection search. A question from another thread is posted to the GUI thread, where the prompt runs, and the
/// asking thread waits for its answer; a question on the GUI thread runs the prompt at once.
///
/// Questions are serialised, each with a record of its own (host, port, type, domain asked), so that two workers
/// never overwrite each other's. A cancelled prompt, or none installed, answers with empty texts, which callers
/// read as "declined" and store nothing; so does every question while the program quits, which no prompt may hold
/// up. `shutDown()` releases every waiter with that answer.
class ProxyCredentials : public IControllerService, public IProxyCredentialsProvider {
public:
    struct Question {
        QString host;
        quint16 port = 0;
        ProxyInfo::ProxyType type = ProxyInfo::PT_NONE;
        bool withDomain = false;
    };
    /// The dialog: the credentials entered, or nothing when the user cancelled. GUI thread.
    using Prompt = std::function<std::optional<Credentials>(const Question&)>;

    explicit ProxyCredentials(Orv& orv);
    ~ProxyCredentials() override;

    void setPrompt(Prompt prompt);

    void addRoutes(EventRoutes& routes) override;
    void resetSessionState() override {}

    // IProxyCredentialsProvider, any thread.
    Credentials askProxyAuthenticationInfo(const QString& host, quint16 port, ProxyInfo::ProxyType type,
                                           bool withDomain) override;
    void proxyAuthenticationFailed() override;

    /// No further question is asked; a waiting one is answered empty. Before the worker threads are stopped.
    void shutDown();

    /// Copies `text` as UTF-8 into a caller's buffer of `size` bytes, NUL included: at most `size` - 1 bytes,
    /// never cutting a character. Nothing is written for a null buffer or a size below 1.
    static void copyToBuffer(const QString& text, char* buffer, int size);

private:
    struct Pending;

    Credentials ask(const Question& question);
    void onProxyAuthenticationRequired(const ControllerEvent& event);

    Orv& m_orv;
    Prompt m_prompt;
    /// One question at a time.
    std::mutex m_serial;
    std::mutex m_lock;
    std::condition_variable m_answered;
    std::shared_ptr<Pending> m_pending;
    bool m_shutDown = false;
};

} // namespace controller
