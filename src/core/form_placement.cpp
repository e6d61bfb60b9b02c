#include "core/form_placement.h"

#include "core/numbers.h"
#include "core/setting_values.h"
#include "core/twips.h"
#include "platform/settings_store.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <optional>

namespace vmk {

namespace {

// A window within another (a map window in the frame) is kept inside its
// parent; a top-level one on its screen.
QRect availableArea(const QWidget* form) {
    if (!form->isWindow() && form->parentWidget())
        return form->parentWidget()->rect();
    const QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QString section(const QString& formKey) {
    return QStringLiteral("Forms\\") + formKey;
}

// A stored twips value in pixels; nothing when missing, empty or not a number.
std::optional<int> storedPixels(const QString& formKey, const QString& key, const QWidget* form) {
    const auto twips = doubleFromText(ReadSetting(section(formKey), key));
    if (!twips)
        return std::nullopt;
    // Far beyond any screen either way; keeps the pixel value within range.
    return twipsToPixels(std::clamp(*twips, -1e7, 1e7), form);
}

// One coordinate of a stored place. A place off the available screen (stored on
// a larger screen) is centred; a dialog that only sticks out is moved inside.
int placeOnScreen(std::optional<int> stored, int extent, int areaStart, int areaExtent) {
    const int centred = areaStart + (areaExtent - extent) / 2;
    if (!stored || *stored >= areaStart + areaExtent || *stored + extent <= areaStart)
        return centred;
    return std::clamp(*stored, areaStart, std::max(areaStart, areaStart + areaExtent - extent));
}

void restorePosition(const QString& formKey, QWidget* form) {
    const QRect area = availableArea(form);
    const QSize size = form->frameGeometry().size();
    const int top = placeOnScreen(storedPixels(formKey, QStringLiteral("Top"), form), size.height(),
                                  area.top(), area.height());
    const int left = placeOnScreen(storedPixels(formKey, QStringLiteral("Left"), form),
                                   size.width(), area.left(), area.width());
    form->move(left, top);
}

} // namespace

void SaveFormPlacement(const QString& formKey, QWidget* form) {
    if (!form || form->isMinimized())
        return;
    const QRect g = form->frameGeometry();
    WriteSetting(section(formKey), QStringLiteral("Top"), numText(pixelsToTwips(g.top(), form)));
    WriteSetting(section(formKey), QStringLiteral("Left"), numText(pixelsToTwips(g.left(), form)));
    WriteSetting(section(formKey), QStringLiteral("Height"),
                 numText(pixelsToTwips(form->height(), form)));
    WriteSetting(section(formKey), QStringLiteral("Width"),
                 numText(pixelsToTwips(form->width(), form)));
}

void RestoreFormPosition(const QString& formKey, QWidget* form) {
    if (form)
        restorePosition(formKey, form);
}

void RestoreFormPlacement(const QString& formKey, QWidget* form) {
    if (!form)
        return;
    // The size first: the place is kept on the screen for the size the dialog will have.
    const QRect area = availableArea(form);
    QSize size = form->size();
    if (const auto height = storedPixels(formKey, QStringLiteral("Height"), form))
        size.setHeight(std::clamp(*height, 50, std::max(50, area.height())));
    if (const auto width = storedPixels(formKey, QStringLiteral("Width"), form))
        size.setWidth(std::clamp(*width, 50, std::max(50, area.width())));
    form->resize(size);
    restorePosition(formKey, form);
}

void CenterForm(QWidget* form) {
    if (!form)
        return;
    const QRect area = availableArea(form);
    const QSize size = form->frameGeometry().size();
    form->move(area.left() + (area.width() - size.width()) / 2,
               area.top() + (area.height() - size.height()) / 2);
}

} // namespace vmk
