#include "filetransfer/FileSendManagerController.h"

namespace session::communicator::file {

FileSendManagerController::FileSendManagerController(IModuleMessageSender& sender)
    : m_manager(sender)
{
}

FileSendManagerController::~FileSendManagerController()
{
    stop();
}

void FileSendManagerController::start()
{
    if (m_thread.joinable())
        return;
    m_thread = std::jthread([this](std::stop_token stop) { m_manager.run(std::move(stop)); });
}

bool FileSendManagerController::stop()
{
    if (!m_thread.joinable())
        return false;
    m_thread.request_stop();
    m_thread.join();
    return true;
}

} // namespace session::communicator::file
