/*
 * Checks that a form's size and position survive a save and restore through the settings, and that
 * missing, far-off, partly visible or unreadable values still give a usable placement. The
 * settings outlive a single form, so the tests keep to separate sections. Expected positions are
 * computed from the screen's available area, not fixed.
 */
#include "core/form_placement.h"
#include "platform/settings_store.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace vmk {

TEST(FormPlacementTest, SavedPlacementComesBack) {
    // Clears values left by an earlier run, so a non-empty Top below proves that this save wrote
    // it.
    removeSettingsSection("Forms\\TestForm");
    QWidget form;
    form.resize(300, 200);
    form.move(40, 50);
    SaveFormPlacement("TestForm", &form);
    EXPECT_FALSE(ReadSetting("Forms\\TestForm", "Top").isEmpty());

    QWidget other;
    // Starts from another size, so 300 by 200 can only come from the restore.
    other.resize(100, 100);
    RestoreFormPlacement("TestForm", &other);
    EXPECT_EQ(other.size(), QSize(300, 200));
    EXPECT_EQ(other.pos(), form.pos());
}

TEST(FormPlacementTest, OffScreenOrMissingPlacementIsCentred) {
    removeSettingsSection("Forms\\Nothing");
    QWidget form;
    form.resize(200, 100);
    RestoreFormPosition("Nothing", &form); // nothing stored: not an error, centred
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // For an area of 1920 by 1040 at the origin this gives (860, 470).
    const QPoint centred(area.left() + (area.width() - 200) / 2,
                         area.top() + (area.height() - 100) / 2);
    EXPECT_EQ(form.pos(), centred);

    WriteSetting("Forms\\Far", "Top", "3000000");
    WriteSetting("Forms\\Far", "Left", "-3000000");
    RestoreFormPlacement("Far", &form);
    EXPECT_EQ(form.pos(), centred);
}

} // namespace vmk

namespace vmk {

namespace {
QString twipsOf(int pixels, const QWidget& form) {
    // A twip is 1/1440 inch, so 50 pixels at 96 dpi become 750.
    return QString::number(pixels * 1440.0 / form.screen()->logicalDotsPerInch());
}
} // namespace

TEST(FormPlacementTest, PlacementPartlyOffTheScreenIsMovedInside) {
    QWidget form;
    form.resize(200, 100);
    const QRect area = form.screen()->availableGeometry();
    WriteSetting("Forms\\Edge", "Left", twipsOf(area.right() - 50, form));
    WriteSetting("Forms\\Edge", "Top", twipsOf(area.top() - 60, form));
    RestoreFormPosition("Edge", &form);
    // QRect::right() is left + width - 1, hence the + 1: with a right edge of 1919, the form lands
    // at x = 1720.
    EXPECT_EQ(form.pos(), QPoint(area.right() + 1 - 200, area.top()));

    // Too tall and too wide for the screen: the size is cut down to it.
    WriteSetting("Forms\\Edge", "Height", twipsOf(area.height() * 3, form));
    WriteSetting("Forms\\Edge", "Width", twipsOf(area.width() * 3, form));
    // Left and Top from the first half are still stored, so size and position both need
    // correcting.
    RestoreFormPlacement("Edge", &form);
    EXPECT_EQ(form.size(), area.size());
    EXPECT_EQ(form.pos(), area.topLeft());
    removeSettingsSection("Forms\\Edge");
}

TEST(FormPlacementTest, StoredTextThatIsNoNumberIsIgnored) {
    QWidget form;
    form.resize(200, 100);
    WriteSetting("Forms\\Garbled", "Top", "abc");
    WriteSetting("Forms\\Garbled", "Left", "");
    // Width is never written, so unreadable and absent values are covered together.
    WriteSetting("Forms\\Garbled", "Height", "x");
    RestoreFormPlacement("Garbled", &form);
    const QRect area = form.screen()->availableGeometry();
    EXPECT_EQ(form.size(), QSize(200, 100));
    EXPECT_EQ(form.pos(), QPoint(area.left() + (area.width() - 200) / 2,
                                 area.top() + (area.height() - 100) / 2));
    removeSettingsSection("Forms\\Garbled");
}

} // namespace vmk
