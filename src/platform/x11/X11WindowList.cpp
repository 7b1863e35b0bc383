/*
 * Builds the list of windows on the screen over one XCB connection, sending its questions in
 * batches so that a batch costs about one round trip. A listing takes the root's children as its
 * order, climbs from the window manager's clients to the children that hold them, picks the
 * children to show and then asks for their details. The constructor interns the atoms once, and
 * later steps find them by position. Change tracking shares the connection: once it is on, events
 * wait in the queue until the next check takes them, and a listing marks the last reported change
 * as seen.
 */
#include "platform/x11/X11WindowList.h"

#include "platform/Platform.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include <xcb/xcb.h>
#include <xcb/xproto.h>

namespace platform::x11 {
namespace {

// The atoms that the list asks about, in the order of `kAtomNames`.
enum AtomIndex : std::size_t {
    ClientListStacking,
    ClientList,
    NetWmName,
    Utf8String,
    NetWmPid,
    NetWmWindowType,
    NetWmState,
    NetWmStateHidden,
    WmState,
    NetWmIcon,
    // Not an atom itself: it counts the names above and is where the window types start in
    // `m_atoms`, so `m_atoms[FirstType + 6]` belongs to `kTypeNames[6]`, the dialog. New fixed
    // atoms go before it.
    FirstType,
};

// Must keep the length and order of the enum: one name too few would leave a null pointer at the
// end, which the constructor hands to `strlen`.
constexpr std::array<const char*, FirstType> kAtomNames{
    "_NET_CLIENT_LIST_STACKING", "_NET_CLIENT_LIST", "_NET_WM_NAME",         "UTF8_STRING", "_NET_WM_PID",
    "_NET_WM_WINDOW_TYPE",       "_NET_WM_STATE",    "_NET_WM_STATE_HIDDEN", "WM_STATE",    "_NET_WM_ICON",
};

struct TypeName {
    const char* atom;
    WindowType type;
};

// The window manager's names for the kinds of window, in the order in which they decide; menus and the like are
// pop-ups, as are the windows that it does not manage.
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

// In 32-bit units: enough for the largest icons, and a bound on what a misbehaving client can make us read.
constexpr std::uint32_t kIconLength = std::uint32_t{1} << 22;
// Also in 32-bit units, so this allows 16384 bytes of text; a longer value arrives cut off.
constexpr std::uint32_t kTextLength = 4096;
constexpr std::uint32_t kListLength = 65536;
// The first item of `WM_STATE` while a window is minimised.
constexpr std::uint32_t kIconicState = 3;

// XCB allocates replies with `malloc` and leaves them to the caller to free.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// Waits for the reply to a request; null when the request failed, as for a window that has gone.
template <typename T, typename Cookie>
Reply<T> await(xcb_connection_t* connection, Cookie cookie,
               T* (*fetch)(xcb_connection_t*, Cookie, xcb_generic_error_t**))
{
    // The error is ours to free as well. On success it stays null, which `free` accepts.
    xcb_generic_error_t* error = nullptr;
    Reply<T> reply(fetch(connection, cookie, &error));
    std::free(error);
    return reply;
}

Reply<xcb_get_property_reply_t> awaitProperty(xcb_connection_t* connection, xcb_get_property_cookie_t cookie)
{
    return await(connection, cookie, &xcb_get_property_reply);
}

std::vector<std::uint32_t> itemsOf(const xcb_get_property_reply_t* reply)
{
    // A property that is not set comes back with format 0, so it ends here as an empty list, just
    // like a failed request.
    if (reply == nullptr || reply->format != 32)
        return {};
    const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    // The length is in bytes: 12 bytes make three items. Copying them lets the caller drop the
    // reply.
    return {items, items + xcb_get_property_value_length(reply) / 4};
}

QByteArray bytesOf(const xcb_get_property_reply_t* reply)
{
    if (reply == nullptr || reply->format != 8)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply)};
}

// The requests about one listed window, sent together and answered in turn.
struct Questions {
    // `describe` fills these by position, and the first eight share one type, so the compiler
    // would not notice two that swapped places.
    xcb_get_property_cookie_t netName;
    xcb_get_property_cookie_t name;
    xcb_get_property_cookie_t windowClass;
    xcb_get_property_cookie_t pid;
    xcb_get_property_cookie_t type;
    xcb_get_property_cookie_t transientFor;
    xcb_get_property_cookie_t netState;
    xcb_get_property_cookie_t state;
    xcb_get_window_attributes_cookie_t attributes;
    xcb_get_geometry_cookie_t geometry;
    xcb_translate_coordinates_cookie_t origin;
    xcb_get_geometry_cookie_t frameGeometry;
};

} // namespace

// A window chosen for the list: `client` is the window to describe and `frame` the root's child
// that holds it. Both are the same id when the client is itself a child of the root.
struct X11WindowList::Listed {
    std::uint32_t client = 0;
    std::uint32_t frame = 0;
    // Set for override-redirect windows that belong to no client of the manager; it outranks any
    // type the window claims.
    bool popup = false;
    bool frameViewable = false;
};

X11WindowList::X11WindowList()
{
    int screenNumber = 0;
    m_connection = xcb_connect(nullptr, &screenNumber);
    // `xcb_connect` returns an object even when it fails, and that has to be released too. The
    // destructor does not run when the constructor throws, so it happens here.
    if (xcb_connection_has_error(m_connection)) {
        xcb_disconnect(m_connection);
        PlatformException error;
        error.setReason(QStringLiteral("Cannot open the X display \"%1\"").arg(qEnvironmentVariable("DISPLAY")));
        throw error;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    // With screen number 1 the iterator moves one step on from screen 0, so that the root is the
    // one of the screen that the display string selects.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    m_root = screens.data->root;

    // The fixed names first and the types after them, the order that every index into `m_atoms`
    // relies on.
    std::vector<const char*> names(kAtomNames.begin(), kAtomNames.end());
    names.reserve(names.size() + kTypeNames.size());
    for (const TypeName& type : kTypeNames)
        names.push_back(type.atom);
    std::vector<xcb_intern_atom_cookie_t> cookies;
    cookies.reserve(names.size());
    // All requests are made before the first reply is awaited, so that 24 names cost about one
    // round trip and not one each.
    for (const char* name : names)
        cookies.push_back(xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name));
    for (const xcb_intern_atom_cookie_t cookie : cookies) {
        const auto reply = await(m_connection, cookie, &xcb_intern_atom_reply);
        // A failed request still takes its place, or all atoms after it would move down by one
        // index.
        m_atoms.push_back(reply ? reply->atom : std::uint32_t{XCB_ATOM_NONE});
    }
}

X11WindowList::~X11WindowList()
{
    xcb_disconnect(m_connection);
}

// The result runs from the bottom of the stack to the top, as the display orders the root's
// children.
QList<WindowInfo> X11WindowList::windows()
{
    // Asked ahead of the client list but awaited after it, so that both answers can come in the
    // same round trip.
    const xcb_query_tree_cookie_t treeCookie = xcb_query_tree(m_connection, m_root);
    std::vector<std::uint32_t> clients = rootItems(m_atoms[ClientListStacking]);
    // Either property will do, since the stacking order comes from the tree and not from
    // `clients`.
    if (clients.empty())
        clients = rootItems(m_atoms[ClientList]);
    const auto tree = await(m_connection, treeCookie, &xcb_query_tree_reply);
    if (!tree)
        return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const std::vector<std::uint32_t> topLevel(children, children + xcb_query_tree_children_length(tree.get()));
    // Without a single client there is no manager's list to go by, and `listed` then accepts
    // ordinary windows too.
    QList<WindowInfo> result = describe(listed(topLevel, framesOf(clients), !clients.empty()));
    if (m_tracking) {
        m_listedSinceCheck = true;
        // Titles, states and the client's place in its frame change on the client itself.
        constexpr std::uint32_t clientEvents = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        QSet<std::uint32_t> listedNow;
        for (const WindowInfo& window : result) {
            const auto id = static_cast<std::uint32_t>(window.id);
            listedNow.insert(id);
            // Windows already watched keep their event mask. If a new one has gone meanwhile, the
            // display's error joins the event queue and counts as a change at the next check.
            if (!m_watched.contains(id))
                xcb_change_window_attributes(m_connection, id, XCB_CW_EVENT_MASK, &clientEvents);
        }
        // Replacing the set forgets the windows that left the list, so one that comes back is
        // asked for again.
        m_watched = std::move(listedNow);
        // No reply is awaited after these requests, so without the flush they could stay in XCB's
        // buffer and changes would go unreported.
        xcb_flush(m_connection);
    }
    return result;
}

bool X11WindowList::mayHaveChanged()
{
    // Nothing was watched until now, so anything may have changed. This step covers the root
    // alone; the listed windows follow in the next `windows()`.
    if (!m_tracking) {
        m_tracking = true;
        constexpr std::uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &rootEvents);
        xcb_flush(m_connection);
        return true;
    }
    // Every queued event is taken, so the queue stays short however rarely the list is read.
    bool changed = !m_listedSinceCheck;
    // What an event says does not matter. Those that came in while a listing waited for its
    // replies count too, even if that listing already shows their effect.
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
        changed = true;
        std::free(event);
    }
    // A broken connection brings no more events. Reporting a change makes the caller list again
    // and get an empty list.
    if (xcb_connection_has_error(m_connection) != 0)
        return true;
    // From here on each call answers true until `windows()` sets the flag again, so a caller that
    // puts off listing does not lose the change.
    if (changed)
        m_listedSinceCheck = false;
    return changed;
}

int X11WindowList::changeDescriptor()
{
    // A broken connection stays readable: watching it would never end.
    return xcb_connection_has_error(m_connection) != 0 ? -1 : xcb_get_file_descriptor(m_connection);
}

// Goes through the pictures once to choose one, then copies it out. A window without the property,
// or without one whole picture in it, gives a null image.
QImage X11WindowList::icon(WId window, int size)
{
    // Any number of pictures, each its width, its height and then its pixels, 0xAARRGGBB without premultiplying.
    const auto reply =
        awaitProperty(m_connection, xcb_get_property(m_connection, 0, static_cast<xcb_window_t>(window),
                                                     m_atoms[NetWmIcon], XCB_ATOM_CARDINAL, 0, kIconLength));
    const std::vector<std::uint32_t> data = itemsOf(reply.get());
    // A size of zero or less counts as 1, which every picture reaches, so the smallest one wins.
    const auto wanted = static_cast<std::uint32_t>(std::max(size, 1));
    std::optional<std::size_t> best;
    std::uint32_t bestSide = 0;
    // The smallest picture at least as large as wanted, else the largest.
    const auto isBetter = [&](std::uint32_t side) {
        // With 32 wanted and sides of 16, 64 and 48 in that order, 16 is taken first, 64 replaces
        // it because it is large enough, and 48 replaces 64 as the closer fit.
        if (!best)
            return true;
        if ((side >= wanted) != (bestSide >= wanted))
            return side >= wanted;
        return side >= wanted ? side < bestSide : side > bestSide;
    };
    for (std::size_t at = 0; at + 2 <= data.size();) {
        const std::size_t width = data[at];
        const std::size_t height = data[at + 1];
        // The header may claim more pixels than the property holds. Dividing avoids a product that
        // could overflow: with 1026 items and `at` 0, 1024 are left, and 1024 / 32 allows a width
        // of 32 a height of up to 32. A wrong size also hides where the next picture starts, so
        // the walk ends and keeps the best so far.
        if (width == 0 || height == 0 || width > data.size() || height > (data.size() - at - 2) / width)
            break;
        if (const auto side = static_cast<std::uint32_t>(std::max(width, height)); isBetter(side)) {
            best = at;
            bestSide = side;
        }
        // Two items of header and then the pixels: after a 16 by 16 picture at 0 the next one
        // starts at 258.
        at += 2 + width * height;
    }
    if (!best)
        return {};
    const int width = static_cast<int>(data[*best]);
    const int height = static_cast<int>(data[*best + 1]);
    // This format holds the same 32-bit words without premultiplying, so the rows are copied as
    // they are.
    QImage image(width, height, QImage::Format_ARGB32);
    const std::uint32_t* pixels = data.data() + *best + 2;
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels + std::size_t(y) * width, width, reinterpret_cast<std::uint32_t*>(image.scanLine(y)));
    return image;
}

// A client C inside a frame F takes two rounds: the first finds F as the parent of C, the second
// finds the root as the parent of F and stores F with C. A client directly below the root is
// stored as its own frame after one round. The round trips thus grow with the depth of the
// nesting, not with the number of clients.
QHash<std::uint32_t, std::uint32_t> X11WindowList::framesOf(const std::vector<std::uint32_t>& clients)
{
    // Every client climbs one level of its ancestry per round, all of them at once.
    struct Climb {
        std::uint32_t client;
        std::uint32_t window;
    };
    std::vector<Climb> climbing;
    climbing.reserve(clients.size());
    for (const std::uint32_t client : clients)
        climbing.push_back({client, client});
    QHash<std::uint32_t, std::uint32_t> clientOfFrame;
    while (!climbing.empty()) {
        std::vector<xcb_query_tree_cookie_t> cookies;
        cookies.reserve(climbing.size());
        for (const Climb& each : climbing)
            cookies.push_back(xcb_query_tree(m_connection, each.window));
        std::vector<Climb> higher;
        for (std::size_t i = 0; i < climbing.size(); ++i) {
            const auto tree = await(m_connection, cookies[i], &xcb_query_tree_reply);
            // Either the window has gone or it is a root, which has no parent; the client then
            // gets no frame.
            if (!tree || tree->parent == XCB_WINDOW_NONE)
                continue;
            if (tree->parent == m_root)
                clientOfFrame.insert(climbing[i].window, climbing[i].client);
            else
                higher.push_back({climbing[i].client, tree->parent});
        }
        climbing = std::move(higher);
    }
    return clientOfFrame;
}

// Picks the children to show and keeps their order. Those that hold a client stay even when they
// are not viewable, as `describe` reports that state. Others must be viewable, and either
// override-redirect or met while no manager's list exists.
std::vector<X11WindowList::Listed> X11WindowList::listed(const std::vector<std::uint32_t>& children,
                                                         const QHash<std::uint32_t, std::uint32_t>& clientOfFrame,
                                                         bool managed)
{
    std::vector<xcb_get_window_attributes_cookie_t> cookies;
    cookies.reserve(children.size());
    for (const std::uint32_t child : children)
        cookies.push_back(xcb_get_window_attributes(m_connection, child));
    std::vector<Listed> windows;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const auto attributes = await(m_connection, cookies[i], &xcb_get_window_attributes_reply);
        // Input-only windows have no content to show.
        if (!attributes || attributes->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT)
            continue;
        const bool viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        const std::uint32_t child = children[i];
        if (const auto client = clientOfFrame.constFind(child); client != clientOfFrame.constEnd())
            windows.push_back({*client, child, false, viewable});
        else if (viewable && (attributes->override_redirect || !managed))
            windows.push_back({child, child, attributes->override_redirect != 0, viewable});
    }
    return windows;
}

// Makes twelve requests for each window, for all windows, before it reads the first answer.
// `questions[i]` belongs to `windows[i]`, so every window needs its entry, in the same order.
QList<WindowInfo> X11WindowList::describe(const std::vector<Listed>& windows)
{
    xcb_connection_t* connection = m_connection;
    const auto property = [connection](std::uint32_t window, std::uint32_t name, std::uint32_t type,
                                       std::uint32_t length) {
        // A property of another type than the one asked for comes back without its data, so
        // `itemsOf` and `bytesOf` treat it as empty.
        return xcb_get_property(connection, 0, window, name, type, 0, length);
    };
    std::vector<Questions> questions;
    for (const Listed& window : windows) {
        const std::uint32_t id = window.client;
        questions.push_back({
            property(id, m_atoms[NetWmName], m_atoms[Utf8String], kTextLength),
            property(id, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, kTextLength),
            property(id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, kTextLength),
            property(id, m_atoms[NetWmPid], XCB_ATOM_CARDINAL, 1),
            property(id, m_atoms[NetWmWindowType], XCB_ATOM_ATOM, kListLength),
            property(id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 1),
            property(id, m_atoms[NetWmState], XCB_ATOM_ATOM, kListLength),
            property(id, m_atoms[WmState], m_atoms[WmState], 2),
            xcb_get_window_attributes(connection, id),
            xcb_get_geometry(connection, id),
            xcb_translate_coordinates(connection, id, m_root, 0, 0),
            xcb_get_geometry(connection, window.frame),
        });
    }
    QList<WindowInfo> list;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const Listed& window = windows[i];
        const Questions& asked = questions[i];
        WindowInfo info;
        info.id = window.client;

        const auto netName = awaitProperty(connection, asked.netName);
        const auto name = awaitProperty(connection, asked.name);
        // The old name may be in Latin-1, UTF-8 or compound text; the last is read as Latin-1, which is right for
        // the Latin-1 characters it holds.
        if (netName && netName->type == m_atoms[Utf8String])
            info.title = QString::fromUtf8(bytesOf(netName.get()));
        else if (name && name->type == m_atoms[Utf8String])
            info.title = QString::fromUtf8(bytesOf(name.get()));
        else
            info.title = QString::fromLatin1(bytesOf(name.get()));

        // Two strings, each ending in a NUL: the instance's name and the class.
        const QList<QByteArray> windowClass = bytesOf(awaitProperty(connection, asked.windowClass).get()).split('\0');
        // "xterm\0XTerm\0" splits into "xterm", "XTerm" and an empty rest, and the class "XTerm"
        // is used. `value` gives an empty string for a part that is missing, so a window without
        // the property gets an empty name.
        info.application =
            QString::fromLatin1(windowClass.value(1).isEmpty() ? windowClass.value(0) : windowClass.value(1));
        if (const std::vector<std::uint32_t> pid = itemsOf(awaitProperty(connection, asked.pid).get()); !pid.empty())
            info.processId = pid.front();

        const std::vector<std::uint32_t> types = itemsOf(awaitProperty(connection, asked.type).get());
        // Only the presence of an owner counts here, not which window it is.
        const bool transient = !itemsOf(awaitProperty(connection, asked.transientFor).get()).empty();
        info.type = window.popup ? WindowType::Popup : typeOf(types, transient);

        const std::vector<std::uint32_t> netState = itemsOf(awaitProperty(connection, asked.netState).get());
        const std::vector<std::uint32_t> state = itemsOf(awaitProperty(connection, asked.state).get());
        // Either sign is enough, the manager's hidden state or the older `WM_STATE`.
        info.minimised = std::find(netState.begin(), netState.end(), m_atoms[NetWmStateHidden]) != netState.end() ||
                         (!state.empty() && state.front() == kIconicState);

        // All four replies are collected before any is tested, since XCB keeps a reply until
        // somebody takes it.
        const auto attributes = await(connection, asked.attributes, &xcb_get_window_attributes_reply);
        const auto geometry = await(connection, asked.geometry, &xcb_get_geometry_reply);
        const auto origin = await(connection, asked.origin, &xcb_translate_coordinates_reply);
        const auto frame = await(connection, asked.frameGeometry, &xcb_get_geometry_reply);
        if (!attributes || !geometry || !origin || !frame)
            continue; // gone while being asked about
        // The frame's state was read earlier, in `listed`, so the client's is checked as well.
        info.viewable = window.frameViewable && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        // The client's own position is relative to its parent, so its corner (0, 0) is translated
        // to the root instead.
        info.geometry = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
        // X gives the position of the outer corner but a size without the border. A frame at x 100
        // with a border of 2 therefore starts at 102 inside its border, which matches the width.
        info.frameGeometry =
            window.frame == window.client
                ? info.geometry
                : QRect(frame->x + frame->border_width, frame->y + frame->border_width, frame->width, frame->height);
        list.append(info);
    }
    return list;
}

// The window's order goes before that of `kTypeNames`: a toolbar type followed by a dialog type
// gives `Toolbar`, and an unknown type followed by a dialog type gives `Dialog`.
WindowType X11WindowList::typeOf(const std::vector<std::uint32_t>& types, bool transient) const
{
    // The first type in the window's list that is known decides.
    for (const std::uint32_t type : types)
        for (std::size_t known = 0; known < kTypeNames.size(); ++known)
            if (m_atoms[FirstType + known] == type)
                return kTypeNames[known].type;
    // A window without a type is a dialog when it belongs to another.
    return transient ? WindowType::Dialog : WindowType::Normal;
}

// Gives an empty list when the root lacks the property, which is what makes `windows` try the
// second one.
std::vector<std::uint32_t> X11WindowList::rootItems(std::uint32_t property)
{
    return itemsOf(awaitProperty(m_connection,
                                 xcb_get_property(m_connection, 0, m_root, property, XCB_ATOM_WINDOW, 0, kListLength))
                       .get());
}

} // namespace platform::x11
