#pragma once

#include "TransferRecorder.h"
#include "filetransfer/FileTransferEngine.h"
#include "filetransfer/IModuleMessageSender.h"

#include <QByteArray>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace test {

/// One module message as a participant sent it.
struct LinkMessage {
    int from = 0;
    int to = 0;
    unsigned char id = 0;
    QByteArray payload;
};

/// What a fault rule decides for a message about to travel.
enum class Fate {
    Deliver,
    Drop,
    /// The message is lost with the sender's link, which stays down until `restore`.
    CutSender,
    /// The message is lost with the recipient's link.
    CutRecipient,
    /// The message is delivered; then nothing more reaches the sender until `release`.
    HoldSender,
    /// The message is delivered and handled; then nothing more reaches the recipient until `release`.
    HoldRecipient,
};

/// A session in one process: participants, each with its own file-transfer engine and a thread that plays its
/// session thread, joined by a link that keeps each pair's messages in order, as the server does, and can lose them,
/// hold them back and interleave the participants' streams.
///
/// A cut link behaves as a participant's lost connection: the message that the cut hits is lost, and so is every
/// message to the participant while it is down; what it sends meanwhile waits and leaves after it is back. Messages
/// that reached a participant's queue before the cut stay there, as a session's receive queue keeps what it has read.
/// `restore` then tells the participant that its session reconnected and everybody else that it did.
class TestLink {
public:
    class Party : public session::communicator::file::IModuleMessageSender {
    public:
        Party(TestLink& link, int id);
        ~Party();

        int id() const { return m_id; }
        session::communicator::file::FileTransferEngine& engine() { return m_engine; }
        TransferRecorder& recorder() { return m_recorder; }

        void sendModuleMessage(unsigned char id, int recipient, QByteArrayView payload) override;

    private:
        friend class TestLink;

        struct Item {
            /// A participant id for a message, -1 for a session event.
            int from = -1;
            std::function<void()> run;
            /// Holds the participant once this item has run.
            bool holdAfter = false;
        };

        void post(Item item);
        void work(std::stop_token stop);
        /// The next item to run, from a random source when the link interleaves.
        std::deque<Item>::iterator pick();

        TestLink& m_link;
        const int m_id;
        TransferRecorder m_recorder;
        session::communicator::file::FileTransferEngine m_engine;
        mutable std::mutex m_mutex;
        std::condition_variable_any m_wake;
        std::deque<Item> m_inbox;
        bool m_held = false;
        std::mt19937 m_random;
        std::jthread m_thread;
    };

    TestLink();
    /// Stops every participant before any of them goes.
    ~TestLink();

    /// A participant with a running engine and listeners installed.
    Party& addParty(int id);
    Party& party(int id) { return *m_parties.at(id); }

    /// Decides the fate of each message from now on. Called under the link's lock: it must not call the link.
    void setRule(std::function<Fate(const LinkMessage&)> rule);
    /// Interleaves the messages that wait for a participant at random across their senders; each sender's own
    /// messages keep their order.
    void setInterleaving(bool on);
    /// Holds back everything for the participant until `release`.
    void hold(int id);
    /// Lets everything through that waits for the participant, also what a rule meant to hold it again.
    void release(int id);
    bool isHeld(int id) const;

    void cut(int id);
    void restore(int id);
    /// How many cuts the link has made, by rule or by `cut`.
    int cutCount() const;
    bool isCut(int id) const;

    /// Every message sent so far, in the order it was sent, lost ones included.
    std::vector<LinkMessage> traffic() const;
    /// The ids of the messages between two participants, both ways, in the order they were sent.
    std::vector<int> idsBetween(int first, int second) const;

private:
    void route(LinkMessage message);
    void deliver(LinkMessage message);
    // With m_mutex held.
    bool isDown(int id) const;
    void takeDown(int id);
    void setHeld(int id, bool held);

    mutable std::mutex m_mutex;
    std::map<int, std::unique_ptr<Party>> m_parties;
    std::function<Fate(const LinkMessage&)> m_rule;
    std::map<int, std::vector<LinkMessage>> m_waiting;
    std::vector<int> m_down;
    std::vector<LinkMessage> m_traffic;
    int m_cuts = 0;
    std::atomic<bool> m_interleaving = false;
    bool m_closed = false;
};

} // namespace test
