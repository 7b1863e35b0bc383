/*
 * Decides whether a panel's help balloon may show and where it goes. `determinePosition` works out
 * a place left of the panel, and `verifyCoords` corrects it to the screen and picks the arrow's
 * side before the balloon is moved. Unchecking the box is stored under the owner's key, which the
 * next `canShow` reads.
 */
#include "ui/shell/BalloonTooltip.h"

#include "settings/ConfigurationManager.h"
#include "ui/shell/BalloonEventFilter.h"
#include "ui/shell/IBalloonOwner.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

/// The space between the panel's right edge and a balloon placed right of it, beyond the arrow.
constexpr int kRightSideGap = 12;

} // namespace

BalloonTooltip::BalloonTooltip(const QString& text, IBalloonOwner* owner, ConfigurationManager& settings,
                               BalloonEventFilter* filter)
    : IBalloonTooltip(text, owner->balloonOwnerWidget(), filter)
    , m_owner(owner)
    , m_settings(settings)
{
}

bool BalloonTooltip::canShow()
{
    // An owner without a key has no setting to remember, so its balloon does not show.
    const QString key = m_owner->getBalloonConfigItem();
    if (key.isEmpty())
        return false;
    if (!m_settings.getAppSettingBool(ConfigurationManager::ApplicationSettings::ITEM_SHOWBALLOONHELP, true))
        return false;
    const bool shown = m_settings.getBalloonSetting(key, true);
    setShowChecked(shown);
    return shown;
}

void BalloonTooltip::determinePosition()
{
    const QPoint anchor = m_owner->balloonOwnerWidget()->mapToGlobal(QPoint(0, m_owner->getLabelHeight() / 2));
    // One pixel column stays free beside the panel: with the anchor at 500 and a width of 200, x
    // is 299 and the balloon ends at 498.
    int x = anchor.x() - windowWidth() - 1;
    int y = anchor.y() - arrowBase();
    verifyCoords(x, y);
    setComponentCoords();
    move(x, y);
    prepareShadowTooltip();
    update();
}

void BalloonTooltip::verifyCoords(int& x, int& y)
{
    const QWidget* mainWindow = m_owner->balloonOwnerWidget()->window();
    // No screen is found when the window's corner lies outside all of them; the window's own
    // screen serves then.
    const QScreen* screen = QGuiApplication::screenAt(mainWindow->pos());
    const QRect area = (screen ? screen : mainWindow->screen())->availableGeometry();

    int shift = 0;
    if (y < area.top()) {
        shift = area.top() - y;
        y = area.top();
    }
    // `bottom` is the last usable row: at 1000, a balloon 100 high at y 950 would end at 1049, so
    // the shift is -49 and y becomes 901.
    if (y + balloonHeight() - 1 > area.bottom()) {
        shift = area.bottom() - (y + balloonHeight() - 1);
        y += shift;
    }
    if (x >= area.left()) {
        setArrowRight(true);
        createPolygon(shift, true);
        return;
    }
    // No room on the left: the balloon goes right of the panel and points left.
    setArrowRight(false);
    x += (m_owner->balloonOwnerWidget()->width() - 1) + bodyWidth() + kRightSideGap;
    createPolygon(shift, false);
}

void BalloonTooltip::onChkbShowClicked(bool checked)
{
    if (checked)
        return;
    m_settings.setBalloonSetting(m_owner->getBalloonConfigItem(), false);
    hideBalloon();
}

void BalloonTooltip::onBtnCloseClicked()
{
    hideBalloon();
}
