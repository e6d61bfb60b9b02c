#pragma once
// A fresh frame for each test with map windows opened in it as the program
// opens them; the colour schemes, the current airport, the clipboard and the
// prompt answers are put back afterwards.

#include "airport/airport.h"
#include "core/globals.h"
#include "editor/frame_fixture.h"
#include "editor/map_test_support.h"
#include "editor/object_clipboard.h"
#include "editor/scenery_window.h"
#include "support/test_prompts.h"

#include <QMdiSubWindow>
#include <memory>

namespace vmk::test {

class MapInFrameTest : public FrameTest {
protected:
    void prepare() override {
        mSchemes = std::make_unique<SchemeGuard>();
        resetCurrentAirport();
        emptyClipboard();
        testPrompts().clear();
    }
    void TearDown() override {
        FrameTest::TearDown();
        resetCurrentAirport();
        emptyClipboard();
        testPrompts().clear();
        gOKFlag = gCancelFlag = gRedrawFlag = 0;
        mSchemes.reset();
    }
    // A new map window of 500 x 400 in the frame, drawn.
    frmScenery* open() {
        frmScenery* map = nullptr;
        QMdiSubWindow* sub = frame->NewDocumentWindow([&] {
            map = new frmScenery;
            return map;
        });
        EXPECT_NE(sub, nullptr);
        sub->resize(500, 400);
        map->GraphMain();
        return map;
    }

private:
    std::unique_ptr<SchemeGuard> mSchemes;
};

} // namespace vmk::test
