#include "core/form_placement.h"
#include "platform/settings_store.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace vmk {

TEST(FormPlacementTest, SavedPlacementComesBack) {
    RemoveSettingsSection("Forms\\TestForm");
    QWidget form;
    form.resize(300, 200);
    form.move(40, 50);
    SaveFormPlacement("TestForm", &form);
    EXPECT_FALSE(ReadSetting("Forms\\TestForm", "Top").isEmpty());

    QWidget other;
    other.resize(100, 100);
    RestoreFormPlacement("TestForm", &other);
    EXPECT_EQ(other.size(), QSize(300, 200));
    EXPECT_EQ(other.pos(), form.pos());
}

TEST(FormPlacementTest, OffScreenOrMissingPlacementIsCentred) {
    RemoveSettingsSection("Forms\\Nothing");
    QWidget form;
    form.resize(200, 100);
    RestoreFormPosition("Nothing", &form); // nothing stored: not an error, centred
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint centred(area.left() + (area.width() - 200) / 2,
                         area.top() + (area.height() - 100) / 2);
    EXPECT_EQ(form.pos(), centred);

    WriteSetting("Forms\\Far", "Top", "3000000");
    WriteSetting("Forms\\Far", "Left", "-3000000");
    RestoreFormPlacement("Far", &form);
    EXPECT_EQ(form.pos(), centred);
}

} // namespace vmk
