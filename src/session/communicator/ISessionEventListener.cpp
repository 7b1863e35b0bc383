/*
 * Gives the presenter hand-over callbacks empty default bodies, so a role that takes no part in
 * the hand-over can leave them out; the remaining callbacks are pure virtual.
 */
#include "session/communicator/ISessionEventListener.h"

namespace session::communicator {

ISessionEventListener::ISessionEventListener(QObject* parent)
    : QObject(parent)
{
}

ISessionEventListener::~ISessionEventListener() = default;

void ISessionEventListener::onAskBecomePresenter(int, const QString&, bool) {}

void ISessionEventListener::onCancelBecomePresenter() {}

void ISessionEventListener::onBecomePresenterOK() {}

void ISessionEventListener::onBecomePresenterDenied(int, const QString&) {}

} // namespace session::communicator
