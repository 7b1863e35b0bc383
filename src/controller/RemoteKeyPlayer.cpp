#include "controller/RemoteKeyPlayer.h"

#include "base/Log.h"
#include "controller/Orv.h"
#include "platform/Platform.h"
#include "session/communicator/SessionCommunicator.h"
#include "settings/SessionSettings.h"
#include "settings/ViewerFeatures.h"

#include <QTimer>

#include <algorithm>
#include <array>
#include <chrono>

namespace controller {

namespace {

using platform::VirtualKey;

constexpr auto kHold = std::chrono::milliseconds(100);

struct Combination {
    int code;
    VirtualKey key;
    /// The system key goes up before the key.
    bool systemKeyFirst;
};

constexpr std::array kCombinations{
    Combination{1, VirtualKey::Tab, false},
    Combination{2, static_cast<VirtualKey>('N'), false},
    Combination{3, static_cast<VirtualKey>('K'), true},
};

} // namespace

RemoteKeyPlayer::RemoteKeyPlayer(Orv& orv, QObject* parent)
    : QObject(parent)
    , m_orv(orv)
{
    connect(&orv, &Orv::remoteKeyCombination, this, &RemoteKeyPlayer::play);
}

RemoteKeyPlayer::~RemoteKeyPlayer()
{
    if (m_injector)
        m_injector->releaseAll();
}

bool RemoteKeyPlayer::remoteKeysAllowed()
{
    return m_orv.sessionCommunicator().getSessionSettings().getViewerFeatures()->isRemoteKeysAllowed();
}

void RemoteKeyPlayer::play(int code)
{
    if (!Orv::isPresenter() || !remoteKeysAllowed())
        return;
    const auto found = std::find_if(kCombinations.begin(), kCombinations.end(),
                                    [code](const Combination& combination) { return combination.code == code; });
    if (found == kCombinations.end())
        return;
    if (!m_injector) {
        try {
            m_injector = platform::openInputInjector();
        } catch (...) {
            // Without a display there is nothing to play the keys on.
            logWarning("RemoteKeyPlayer: no input injector");
        }
        if (!m_injector)
            return;
    }
    const Combination combination = *found;
    // Keys played on the presenter's desktop for someone else are worth a line in its log.
    logInfo(QStringLiteral("RemoteKeyPlayer: playing combination %1").arg(code));
    constexpr int systemKey = static_cast<int>(VirtualKey::LeftWindows);
    setKey(systemKey, true);
    setKey(static_cast<int>(combination.key), true);
    QTimer::singleShot(kHold, this, [this, combination] {
        const int key = static_cast<int>(combination.key);
        setKey(combination.systemKeyFirst ? systemKey : key, false);
        setKey(combination.systemKeyFirst ? key : systemKey, false);
    });
}

void RemoteKeyPlayer::setKey(int key, bool down)
{
    if (m_injector)
        m_injector->setKey(static_cast<platform::VirtualKey>(key), down, {});
}

} // namespace controller
