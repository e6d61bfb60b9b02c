#include "core/form_placement.h"

#include "core/numbers.h"
#include "platform/settings_store.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace vmk {

namespace {

constexpr double kTwipsPerInch = 1440.0;

double dpiOf(const QWidget* form) {
    const QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}

double toTwips(int pixels, const QWidget* form) { return pixels * kTwipsPerInch / dpiOf(form); }
int toPixels(double twips, const QWidget* form) {
    return static_cast<int>(std::lround(twips * dpiOf(form) / kTwipsPerInch));
}

QRect availableArea(const QWidget* form) {
    const QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QString section(const QString& formKey) { return QStringLiteral("Forms\\") + formKey; }

void restorePosition(const QString& formKey, QWidget* form) {
    const QRect area = availableArea(form);
    const QSize size = form->frameGeometry().size();
    const int centredLeft = area.left() + (area.width() - size.width()) / 2;
    const int centredTop = area.top() + (area.height() - size.height()) / 2;
    int top = centredTop;
    int left = centredLeft;
    const QString topText = ReadSetting(section(formKey), QStringLiteral("Top"));
    if (!topText.trimmed().isEmpty())
        top = toPixels(ParseDecimal(topText), form);
    // A place stored on a larger screen would open the dialog out of reach.
    if (top < area.top() || top + std::min(size.height(), 40) > area.bottom())
        top = centredTop;
    const QString leftText = ReadSetting(section(formKey), QStringLiteral("Left"));
    if (!leftText.trimmed().isEmpty())
        left = toPixels(ParseDecimal(leftText), form);
    if (left + size.width() < area.left() + 40 || left > area.right() - 40)
        left = centredLeft;
    form->move(left, top);
}

} // namespace

void SaveFormPlacement(const QString& formKey, QWidget* form) {
    if (!form || form->isMinimized())
        return;
    const QRect g = form->frameGeometry();
    WriteSetting(section(formKey), QStringLiteral("Top"), NumText(toTwips(g.top(), form)));
    WriteSetting(section(formKey), QStringLiteral("Left"), NumText(toTwips(g.left(), form)));
    WriteSetting(section(formKey), QStringLiteral("Height"),
                 NumText(toTwips(form->height(), form)));
    WriteSetting(section(formKey), QStringLiteral("Width"), NumText(toTwips(form->width(), form)));
}

void RestoreFormPosition(const QString& formKey, QWidget* form) {
    if (form)
        restorePosition(formKey, form);
}

void RestoreFormPlacement(const QString& formKey, QWidget* form) {
    if (!form)
        return;
    const QString heightText = ReadSetting(section(formKey), QStringLiteral("Height"));
    const QString widthText = ReadSetting(section(formKey), QStringLiteral("Width"));
    const QRect area = availableArea(form);
    QSize size = form->size();
    if (!heightText.trimmed().isEmpty())
        size.setHeight(std::clamp(toPixels(ParseDecimal(heightText), form), 50, area.height()));
    if (!widthText.trimmed().isEmpty())
        size.setWidth(std::clamp(toPixels(ParseDecimal(widthText), form), 50, area.width()));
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
