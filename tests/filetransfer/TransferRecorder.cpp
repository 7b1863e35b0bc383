#include "TransferRecorder.h"

namespace test {

using session::communicator::file::FileRequestList;

TransferRecorder::TransferRecorder()
    : m_send(*this)
    , m_receive(*this)
{
}

TransferRecorder::Tally TransferRecorder::sending(int recipient) const
{
    const std::scoped_lock lock(m_mutex);
    const auto found = m_tallies.find({Direction::Sending, recipient});
    return found == m_tallies.end() ? Tally() : found->second;
}

TransferRecorder::Tally TransferRecorder::receiving(int sender) const
{
    const std::scoped_lock lock(m_mutex);
    const auto found = m_tallies.find({Direction::Receiving, sender});
    return found == m_tallies.end() ? Tally() : found->second;
}

std::vector<TransferRecorder::Offer> TransferRecorder::offers() const
{
    const std::scoped_lock lock(m_mutex);
    return m_offers;
}

std::vector<QString> TransferRecorder::declines() const
{
    const std::scoped_lock lock(m_mutex);
    return m_declines;
}

TransferRecorder::Tally& TransferRecorder::tally(Direction direction, int participant)
{
    return m_tallies[{direction, participant}];
}

void TransferRecorder::progress(Direction direction, int participant, int files, const QString& name, int started,
                                int total, int file)
{
    const std::scoped_lock lock(m_mutex);
    tally(direction, participant).progress = {files, name, started, total, file};
}

void TransferRecorder::SendListener::onSendFileDeclined(const QString& screenName)
{
    const std::scoped_lock lock(m_owner.m_mutex);
    m_owner.m_declines.push_back(screenName);
}

void TransferRecorder::SendListener::onTransferStarted(int recipient)
{
    const std::scoped_lock lock(m_owner.m_mutex);
    ++m_owner.tally(Direction::Sending, recipient).started;
}

void TransferRecorder::SendListener::onFilesCanceledForUser(int recipient)
{
    const std::scoped_lock lock(m_owner.m_mutex);
    ++m_owner.tally(Direction::Sending, recipient).canceled;
}

void TransferRecorder::SendListener::onTotalProgressUpdate(int recipient, int files, const QString& name, int started,
                                                           int totalPercent, int filePercent)
{
    m_owner.progress(Direction::Sending, recipient, files, name, started, totalPercent, filePercent);
}

void TransferRecorder::SendListener::onTransferCompleted(int recipient)
{
    const std::scoped_lock lock(m_owner.m_mutex);
    ++m_owner.tally(Direction::Sending, recipient).completed;
}

void TransferRecorder::ReceiveListener::onFileRequest(int sender, const FileRequestList& files)
{
    const std::scoped_lock lock(m_owner.m_mutex);
    m_owner.m_offers.push_back({sender, files});
}

void TransferRecorder::ReceiveListener::onTransferStarted(int sender)
{
    const std::scoped_lock lock(m_owner.m_mutex);
    ++m_owner.tally(Direction::Receiving, sender).started;
}

void TransferRecorder::ReceiveListener::onFilesCanceledForUser(int sender)
{
    const std::scoped_lock lock(m_owner.m_mutex);
    ++m_owner.tally(Direction::Receiving, sender).canceled;
}

void TransferRecorder::ReceiveListener::onTotalProgressUpdate(int sender, int files, const QString& name, int started,
                                                              int totalPercent, int filePercent)
{
    m_owner.progress(Direction::Receiving, sender, files, name, started, totalPercent, filePercent);
}

void TransferRecorder::ReceiveListener::onTransferCompleted(int sender)
{
    const std::scoped_lock lock(m_owner.m_mutex);
    ++m_owner.tally(Direction::Receiving, sender).completed;
}

} // namespace test
