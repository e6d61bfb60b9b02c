#include "editor/window_placement.h"

#include "core/form_placement.h"
#include "core/numbers.h"
#include "core/setting_values.h"
#include "platform/settings_store.h"

#include <QEvent>
#include <QMainWindow>
#include <QMdiSubWindow>

namespace vmk {

namespace {

const QString kFrameKey = QStringLiteral("MainForm");
const QString kMapKey = QStringLiteral("SceneryForm");
const QString kMaximized = QStringLiteral("Maximized");

QString formSection(const QString& key) {
    return QStringLiteral("Forms\\") + key;
}

bool hasStoredSize(const QString& key) {
    return settingExists(formSection(key), QStringLiteral("Width")) &&
           settingExists(formSection(key), QStringLiteral("Height"));
}

// Stores a map window's placement when it closes; a maximised or minimised
// window says nothing about the size wanted next time.
class MapPlacementKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QMdiSubWindow*>(watched);
        if (window && event->type() == QEvent::Close &&
            !(window->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
            SaveFormPlacement(kMapKey, window);
        return false;
    }
};

} // namespace

void restoreFramePlacement(QMainWindow* frame) {
    if (hasStoredSize(kFrameKey))
        RestoreFormPlacement(kFrameKey, frame);
    const bool maximized =
        flagFromText(ReadSetting(formSection(kFrameKey), kMaximized, QStringLiteral("True")))
            .value_or(kTrue) != 0;
    frame->setWindowState(maximized ? frame->windowState() | Qt::WindowMaximized
                                    : frame->windowState() & ~Qt::WindowMaximized);
}

void saveFramePlacement(QMainWindow* frame) {
    if (frame->isMinimized())
        return;
    const bool maximized = frame->isMaximized();
    writeFlagSetting(formSection(kFrameKey), kMaximized, Flag(maximized));
    // The size the frame had before it was maximised is what un-maximising gives back.
    if (!maximized)
        SaveFormPlacement(kFrameKey, frame);
}

void placeMapWindow(QMdiSubWindow* window) {
    // A sub-window's own size hint is only its title bar.
    if (QWidget* area = window->parentWidget())
        window->setGeometry(area->rect());
    if (hasStoredSize(kMapKey))
        RestoreFormPlacement(kMapKey, window);
    window->installEventFilter(new MapPlacementKeeper(window));
}

} // namespace vmk
