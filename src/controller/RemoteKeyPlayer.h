#pragma once

#include <QObject>

#include <memory>

class Orv;

namespace platform {
class InputInjector;
}

namespace controller {

/// Plays the key combinations that the viewer holding remote control asks for on the presenter's desktop.
///
/// The controller has already checked the sender (`Orv::remoteKeyCombination` comes only for the holder, on the
/// presenter); the player also requires the session to allow remote keys. Code 1 plays system key + Tab, 2 system
/// key + N, 3 system key + K (the system key released first), anything else nothing. Each key is held for 100 ms,
/// on a timer, so the GUI thread never blocks. The display connection is opened at the first combination. GUI thread.
class RemoteKeyPlayer : public QObject {
    Q_OBJECT

public:
    explicit RemoteKeyPlayer(Orv& orv, QObject* parent = nullptr);
    ~RemoteKeyPlayer() override;

    void play(int code);

private:
    bool remoteKeysAllowed();
    void setKey(int key, bool down);

    Orv& m_orv;
    std::unique_ptr<platform::InputInjector> m_injector;
};

} // namespace controller
