#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class BalloonTooltip;

/// The help balloons that are visible, in the order they appeared, so that the main window can move or close them
/// together. Installed on every balloon as its event filter; one instance, owned by the controller. GUI thread.
class BalloonEventFilter : public QObject {
    Q_OBJECT

public:
    explicit BalloonEventFilter(QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;
    /// Hides every visible balloon, the first first.
    void closeVisibleTooltips();
    /// The visible balloons.
    QList<BalloonTooltip*> getFilteredList() const;

private:
    /// Guarded, since a panel widget may be destroyed with its balloon still shown.
    QList<QPointer<QObject>> m_visible;
};
