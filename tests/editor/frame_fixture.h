#pragma once

#include "airport/airport_struct.h"
#include "core/desktop.h"
#include "core/globals.h"
#include "editor/main_window.h"
#include "platform/settings_store.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <gtest/gtest.h>
#include <memory>

namespace vmk::test {

// A fresh frame for each test, on an empty settings store; the program-wide
// settings objects are put back afterwards.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        clearAllSettings();
        mDesktop = gDesktop;
        mAirport = gAirportStruct;
        mCheckDisplay = gCheckDisplayFlag;
        gDesktop = DesktopClass{};
        gDesktop.ToolBar = -1;
        prepare();
        frame = std::make_unique<frmMain>();
    }
    void TearDown() override {
        frame.reset();
        frmMain::setClipboardQuery(nullptr);
        frmMain::setClipboardReset(nullptr);
        gDesktop = mDesktop;
        gAirportStruct = mAirport;
        gCheckDisplayFlag = mCheckDisplay;
        clearAllSettings();
    }
    // Settings a test wants in force when the frame loads.
    virtual void prepare() {}

    QAction* item(const QString& name) const {
        QAction* a = frame->MenuItem(name);
        EXPECT_NE(a, nullptr) << name.toStdString();
        return a;
    }
    QAction* button(const QString& key) const {
        QAction* a = frame->Button(key);
        EXPECT_NE(a, nullptr) << key.toStdString();
        return a;
    }

    // Whether the item is enabled in its own right: a hidden action always reads
    // disabled, so it is shown for the moment of the question.
    static bool ownEnabled(QAction* a) {
        if (a->isVisible())
            return a->isEnabled();
        a->setVisible(true);
        const bool enabled = a->isEnabled();
        a->setVisible(false);
        return enabled;
    }

    std::unique_ptr<frmMain> frame;

private:
    DesktopClass mDesktop;
    AirportStruct mAirport;
    int16_t mCheckDisplay = 0;
};

} // namespace vmk::test
