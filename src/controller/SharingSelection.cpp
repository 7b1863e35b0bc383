#include "controller/SharingSelection.h"

#include "controller/Orv.h"
#include "controller/PresenterSwitch.h"
#include "controller/SessionRoles.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/presenter/DesktopMonitor.h"
#include "session/presenter/MultipleWindowSelector.h"
#include "session/presenter/ProviderCommunicator.h"
#include "session/presenter/SingleWindowSelector.h"
#include "session/presenter/WindowMonitor.h"
#include "session/viewer/ViewerCommunicator.h"
#include "settings/ParticipantsManager.h"
#include "settings/SessionSettings.h"
#include "settings/UserFeatures.h"

#include <QMetaObject>
#include <QPainter>

namespace controller {

using session::view::DesktopMonitor;
using session::view::WindowMonitor;
using session::view::selector::MultipleWindowSelector;
using session::view::selector::SingleWindowSelector;

SharingSelection::SharingSelection(Orv& orv)
    : m_orv(orv)
{
    connect(&orv, &Orv::updateAllowedPanels, this, [this] {
        if (m_sharing)
            applyMode();
    });
    connect(&orv, &Orv::pauseChanged, this, [this](bool paused) {
        if (paused)
            emit pauseResponseSent();
    });
    // The fixed rows ("Stop Sharing", "Share My Screen") are the selector's own texts: an open sharing page shows
    // them in the new language only when the selector renames them.
    connect(&orv, &Orv::languageChanged, this, [this] {
        if (m_single != nullptr)
            m_single->onRetranslate();
    });
}

SharingSelection::~SharingSelection()
{
    m_streamSelector = nullptr;
    if (m_single != nullptr)
        m_single->removeEventListener(this);
}

SingleWindowSelector& SharingSelection::singleSelector()
{
    if (m_single == nullptr) {
        m_single =
            std::make_unique<SingleWindowSelector>(m_orv.roles().presenter().curtain(), WindowMonitor::Instance(true));
        m_single->addEventListener(this);
    }
    return *m_single;
}

MultipleWindowSelector& SharingSelection::screenSelector()
{
    if (m_screen == nullptr)
        m_screen = std::make_unique<MultipleWindowSelector>(m_orv.roles().presenter().curtain());
    return *m_screen;
}

void SharingSelection::removeListener(session::view::selector::IWindowSelector::EventListener* listener)
{
    if (m_single != nullptr)
        m_single->removeEventListener(listener);
    if (m_screen != nullptr)
        m_screen->removeEventListener(listener);
}

std::shared_ptr<DesktopMonitor> SharingSelection::desktop()
{
    return DesktopMonitor::Instance(true);
}

void SharingSelection::startSharing()
{
    // Told again while presenting: what is shared stays.
    if (m_sharing) {
        applyMode();
        return;
    }
    SingleWindowSelector& single = singleSelector();
    single.initialize();
    screenSelector().initialize();
    single.setItemClicked(SingleWindowSelector::kStopSharingRow);
    share(WindowMonitor::kNothing);
    m_sharing = true;
    applyMode();
}

void SharingSelection::applyMode()
{
    const bool single = singleApplication();
    m_streamSelector =
        single ? static_cast<session::view::selector::IWindowSelector*>(&singleSelector()) : &screenSelector();
    // The whole-screen page offers no choice: it shares the desktop.
    if (!single && m_sharedId != WindowMonitor::kDesktop) {
        if (singleSelector().getRowAppsStart() > SingleWindowSelector::kShareScreenRow)
            singleSelector().setItemClicked(SingleWindowSelector::kShareScreenRow);
        share(WindowMonitor::kDesktop);
    }
    emit modeChanged(single);
}

bool SharingSelection::singleApplication()
{
    return m_orv.sessionCommunicator().getSessionSettings().getUserFeatures()->isSpecificApplicationSharingEnabled();
}

int SharingSelection::viewersCount()
{
    return m_orv.participants().getViewersCount();
}

void SharingSelection::stopSharing()
{
    m_sharing = false;
    m_streamSelector = nullptr;
    if (m_single != nullptr)
        m_single->setItemClicked(SingleWindowSelector::kStopSharingRow);
    share(WindowMonitor::kNothing);
}

void SharingSelection::onItemClicked(int row)
{
    share(m_single->rowId(row));
}

void SharingSelection::onItemRemoved(int row)
{
    Q_UNUSED(row);
    // The shared window closed: its row went with its click. Fall back once the selector's refresh is over.
    if (m_single->clickedRow() >= 0)
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_single != nullptr && m_single->clickedRow() < 0)
                m_single->setItemClicked(SingleWindowSelector::kStopSharingRow);
        },
        Qt::QueuedConnection);
}

void SharingSelection::share(long id)
{
    std::shared_ptr<session::view::FrameProducer> producer;
    if (id == WindowMonitor::kDesktop)
        producer = desktop();
    else if (id != WindowMonitor::kNothing)
        producer = WindowMonitor::Instance(true);
    if (const auto screen = DesktopMonitor::Instance(false))
        screen->setCapturing(id == WindowMonitor::kDesktop);
    m_orv.roles().presenter().setProducer(std::move(producer));
    if (id == m_sharedId)
        return;
    m_sharedId = id;
    emit sharedItemChanged(id);
}

void SharingSelection::offerStreamFrame(const VideoFrame& frame, bool changed)
{
    // The selectors live as long as this object, which the presenter's side does not outlive.
    if (session::view::selector::IWindowSelector* selector = m_streamSelector)
        selector->offerStreamFrame(frame, changed);
}

void SharingSelection::postPreview(QImage image)
{
    QMetaObject::invokeMethod(
        this, [this, image = std::move(image)] { emit previewReady(image); }, Qt::QueuedConnection);
}

bool SharingSelection::isPaused()
{
    if (Orv::isPresenter())
        return m_orv.presenterSwitch().state().paused;
    return m_orv.roles().viewer().isPaused();
}

void SharingSelection::coverPause(QPainter& painter, int width, int height)
{
    painter.save();
    painter.setOpacity(0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0));
    painter.drawRect(QRect(0, 0, width, height));
    painter.setBrush(QColor(255, 255, 255));
    const int barWidth = height / 20;
    const int barHeight = height / 5;
    const int top = height / 2 - height / 10;
    painter.drawRect(QRect(width / 2 - height / 10, top, barWidth, barHeight));
    painter.drawRect(QRect(width / 2 + height / 10 - barWidth, top, barWidth, barHeight));
    painter.restore();
}

unsigned int SharingSelection::curtainColour()
{
    return m_orv.roles().presenter().curtain().colour();
}

} // namespace controller
