#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>

namespace session::communicator {
class IProviderEventListener;
}

namespace session::view::curtain {
class CurtainManager;
}

namespace session::view::cursor {

class PointerWindow;

/// The viewers' click pointers on the presenter's own screen: where a viewer pointed, a small window shows the
/// viewer's dot and name for a moment, the face that the viewers see drawn into the picture. The windows take no
/// input, stay above the others and are left out of the curtain's reckoning; the listener hears of each window made
/// and gone, so that the window selectors leave it out too.
///
/// Lives on the GUI thread; `show` and `setName` may be called from any thread. In a program without windows it
/// shows nothing.
class ViewerClickPointers : public QObject {
    Q_OBJECT

public:
    explicit ViewerClickPointers(curtain::CurtainManager& curtain, QObject* parent = nullptr);
    ~ViewerClickPointers() override;

    /// Not owned; may be null.
    void setListener(communicator::IProviderEventListener* listener) { m_listener = listener; }

    /// Viewer `partyId` pointed at `root`, in root coordinates.
    void show(int partyId, QPoint root);
    void setName(int partyId, const QString& name, std::uint32_t colour);
    /// Removes every pointer window.
    void clear();

private:
    struct Viewer {
        QString name;
        std::uint32_t colour = 0xE04040;
        std::unique_ptr<PointerWindow> window;
    };

    void place(int partyId, QPoint root);
    void remove(Viewer& viewer);

    curtain::CurtainManager& m_curtain;
    communicator::IProviderEventListener* m_listener = nullptr;
    std::map<int, Viewer> m_viewers;
};

} // namespace session::view::cursor
