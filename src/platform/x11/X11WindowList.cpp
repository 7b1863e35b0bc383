#include "platform/x11/X11WindowList.h"

#include "platform/x11/X11ErrorTrap.h"
#include "platform/x11/X11WindowProperties.h"

#include <QHash>

#include <algorithm>
#include <array>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace platform::x11 {
namespace {

struct TypeName {
    const char* atom;
    WindowType type;
};

// The window manager's names for the kinds of window; anything it does not manage counts as a pop-up.
constexpr std::array kTypeNames{
    TypeName{"_NET_WM_WINDOW_TYPE_DESKTOP", WindowType::Desktop},
    TypeName{"_NET_WM_WINDOW_TYPE_DOCK", WindowType::Dock},
    TypeName{"_NET_WM_WINDOW_TYPE_TOOLBAR", WindowType::Toolbar},
    TypeName{"_NET_WM_WINDOW_TYPE_MENU", WindowType::Popup},
    TypeName{"_NET_WM_WINDOW_TYPE_UTILITY", WindowType::Utility},
    TypeName{"_NET_WM_WINDOW_TYPE_SPLASH", WindowType::Splash},
    TypeName{"_NET_WM_WINDOW_TYPE_DIALOG", WindowType::Dialog},
    TypeName{"_NET_WM_WINDOW_TYPE_DROPDOWN_MENU", WindowType::Popup},
    TypeName{"_NET_WM_WINDOW_TYPE_POPUP_MENU", WindowType::Popup},
    TypeName{"_NET_WM_WINDOW_TYPE_TOOLTIP", WindowType::Popup},
    TypeName{"_NET_WM_WINDOW_TYPE_NOTIFICATION", WindowType::Popup},
    TypeName{"_NET_WM_WINDOW_TYPE_COMBO", WindowType::Popup},
    TypeName{"_NET_WM_WINDOW_TYPE_DND", WindowType::Popup},
    TypeName{"_NET_WM_WINDOW_TYPE_NORMAL", WindowType::Normal},
};

constexpr unsigned long kIconicState = 3;

struct Tree {
    XId parent = 0;
    std::vector<XId> children;
};

std::optional<Tree> queryTree(X11Connection& connection, XId window)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    X11ErrorTrap trap(connection);
    if (!XQueryTree(connection.display(), window, &root, &parent, &children, &count) || !trap.succeededSoFar())
        return std::nullopt;
    Tree tree{parent, {children, children + count}};
    if (children != nullptr)
        XFree(children);
    return tree;
}

std::optional<XWindowAttributes> attributesOf(X11Connection& connection, XId window)
{
    XWindowAttributes attributes{};
    X11ErrorTrap trap(connection);
    if (!XGetWindowAttributes(connection.display(), window, &attributes) || !trap.succeededSoFar())
        return std::nullopt;
    return attributes;
}

} // namespace

QList<WindowInfo> X11WindowList::windows()
{
    const std::optional<Tree> top = queryTree(m_connection, m_connection.root());
    if (!top)
        return {};
    X11WindowProperties rootProperties(m_connection, m_connection.root());
    std::vector<unsigned long> clients = rootProperties.items("_NET_CLIENT_LIST_STACKING", "WINDOW");
    if (clients.empty())
        clients = rootProperties.items("_NET_CLIENT_LIST", "WINDOW");
    const bool managed = !clients.empty();

    // Each managed client under the root's child that frames it.
    QHash<XId, XId> clientOfFrame;
    for (const XId client : clients)
        if (const std::optional<XId> frame = topLevelOf(client))
            clientOfFrame.insert(*frame, client);

    QList<WindowInfo> list;
    for (const XId child : top->children) {
        const std::optional<XWindowAttributes> attributes = attributesOf(m_connection, child);
        if (!attributes || attributes->c_class != InputOutput)
            continue;
        const bool viewable = attributes->map_state == IsViewable;
        if (const auto client = clientOfFrame.constFind(child); client != clientOfFrame.constEnd())
            list.append(describe(*client, child, false));
        else if (attributes->override_redirect ? viewable : !managed && viewable)
            list.append(describe(child, child, attributes->override_redirect));
    }
    return list;
}

QImage X11WindowList::icon(WId window, int size)
{
    // Any number of pictures, each its width, its height and then its pixels, 0xAARRGGBB without premultiplying.
    const std::vector<unsigned long> data = X11WindowProperties(m_connection, window).items("_NET_WM_ICON", "CARDINAL");
    const auto wanted = static_cast<unsigned long>(std::max(size, 1));
    std::size_t best = data.size();
    unsigned long bestSide = 0;
    // The smallest picture at least as large as wanted, else the largest.
    const auto isBetter = [&](unsigned long side) {
        if (best == data.size())
            return true;
        if ((side >= wanted) != (bestSide >= wanted))
            return side >= wanted;
        return side >= wanted ? side < bestSide : side > bestSide;
    };
    for (std::size_t at = 0; at + 2 <= data.size();) {
        const unsigned long width = data[at];
        const unsigned long height = data[at + 1];
        if (width == 0 || height == 0 || width > data.size() || height > (data.size() - at - 2) / width)
            break;
        if (const unsigned long side = std::max(width, height); isBetter(side)) {
            best = at;
            bestSide = side;
        }
        at += 2 + width * height;
    }
    if (best == data.size())
        return {};
    const int width = static_cast<int>(data[best]);
    const int height = static_cast<int>(data[best + 1]);
    QImage image(width, height, QImage::Format_ARGB32);
    const unsigned long* pixels = data.data() + best + 2;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = static_cast<std::uint32_t>(pixels[std::size_t(y) * width + x]);
    }
    return image;
}

std::optional<XId> X11WindowList::topLevelOf(XId window)
{
    for (;;) {
        const std::optional<Tree> tree = queryTree(m_connection, window);
        if (!tree)
            return std::nullopt;
        if (tree->parent == m_connection.root())
            return window;
        if (tree->parent == 0)
            return std::nullopt;
        window = tree->parent;
    }
}

WindowInfo X11WindowList::describe(XId client, XId frame, bool popup)
{
    X11WindowProperties properties(m_connection, client);
    WindowInfo info;
    info.id = client;
    info.title = properties.title();
    const auto [instance, windowClass] = properties.windowClass();
    info.application = windowClass.isEmpty() ? instance : windowClass;
    if (const std::vector<unsigned long> pid = properties.items("_NET_WM_PID", "CARDINAL"); !pid.empty())
        info.processId = static_cast<qint64>(pid.front());
    info.type = typeOf(client, popup);
    info.geometry = rootGeometry(client);
    info.frameGeometry = frame == client ? info.geometry : rootGeometry(frame);
    info.minimised = isMinimised(client);
    const std::optional<XWindowAttributes> clientAttributes = attributesOf(m_connection, client);
    const std::optional<XWindowAttributes> frameAttributes = attributesOf(m_connection, frame);
    info.viewable = clientAttributes && clientAttributes->map_state == IsViewable && frameAttributes &&
                    frameAttributes->map_state == IsViewable;
    return info;
}

WindowType X11WindowList::typeOf(XId window, bool popup)
{
    if (popup)
        return WindowType::Popup;
    X11WindowProperties properties(m_connection, window);
    for (const unsigned long atom : properties.items("_NET_WM_WINDOW_TYPE", "ATOM"))
        for (const TypeName& name : kTypeNames)
            if (m_connection.atom(name.atom) == atom)
                return name.type;
    // A window without a type is a dialog when it belongs to another.
    return properties.items("WM_TRANSIENT_FOR", "WINDOW").empty() ? WindowType::Normal : WindowType::Dialog;
}

bool X11WindowList::isMinimised(XId window)
{
    X11WindowProperties properties(m_connection, window);
    const std::vector<unsigned long> states = properties.items("_NET_WM_STATE", "ATOM");
    if (std::find(states.begin(), states.end(), m_connection.atom("_NET_WM_STATE_HIDDEN")) != states.end())
        return true;
    const std::vector<unsigned long> state = properties.items("WM_STATE", "WM_STATE");
    return !state.empty() && state.front() == kIconicState;
}

QRect X11WindowList::rootGeometry(XId window)
{
    const std::optional<XWindowAttributes> attributes = attributesOf(m_connection, window);
    if (!attributes)
        return {};
    int x = 0;
    int y = 0;
    Window child = 0;
    X11ErrorTrap trap(m_connection);
    if (!XTranslateCoordinates(m_connection.display(), window, m_connection.root(), 0, 0, &x, &y, &child) ||
        !trap.succeededSoFar())
        return {};
    return {x, y, attributes->width, attributes->height};
}

} // namespace platform::x11
