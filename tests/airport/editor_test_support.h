#pragma once

// Driving the airport, runway and ILS editors headless: a document in the
// flat coordinate model, the editor hooks answered by the test, modal
// dialogs answered by object name, and whole-record comparisons.
#include "airport/airport.h"
#include "airport/dialog_controls.h"
#include "airport/editor_hooks.h"
#include "airport/ils_struct.h"
#include "airport/record_test_support.h"
#include "airport/runway_struct.h"
#include "core/coordinates.h"
#include "core/desktop.h"
#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/scenery_model.h"
#include "map/window_class.h"
#include "support/qstring_print.h"
#include "support/test_prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace vmk::test {

// Answers modal dialogs while the code under test shows them: each time a
// dialog is up, the next queued action runs on it when the names match. A
// dialog nobody expected is closed with its Cancel (reject) and counted, so a
// test never hangs.
class ModalDriver {
public:
    using Action = std::function<void(QDialog&)>;

    // Dialogs already up when the driver is made (one a test shows itself)
    // are left to the test.
    ModalDriver() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
                mHandling.append(dialog);
        mTimer.setInterval(5);
        QObject::connect(&mTimer, &QTimer::timeout, [this] { poll(); });
        mTimer.start();
    }
    void on(const QString& objectName, Action action) {
        mActions.push_back({objectName, std::move(action)});
    }
    int unexpected() const { return mUnexpected; }
    bool done() const { return mActions.empty(); }

private:
    // An action may open a further modal dialog (a list click opening a
    // sub-dialog); that one is answered while the first action waits.
    void poll() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || mHandling.contains(dialog))
            return;
        if (mActions.empty() || mActions.front().first != dialog->objectName()) {
            ++mUnexpected;
            dialog->reject();
            return;
        }
        Action action = std::move(mActions.front().second);
        mActions.pop_front();
        mHandling.append(dialog);
        // The action runs from a timer of its own: a timer does not fire
        // again while its own handler waits in a nested dialog.
        QTimer::singleShot(0, dialog, [this, dialog, action] {
            // Clicks reach a dialog only once it is on the screen.
            if (!QTest::qWaitForWindowExposed(dialog))
                ADD_FAILURE() << "dialog not shown: " << dialog->objectName().toStdString();
            action(*dialog);
            mHandling.removeOne(dialog);
        });
    }

    QTimer mTimer;
    std::deque<std::pair<QString, Action>> mActions;
    QList<QDialog*> mHandling;
    int mUnexpected = 0;
};

template <typename T> T* Child(const QWidget& parent, const QString& name) {
    T* child = parent.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
}

// Replaces a box's text the way a user types it.
inline void TypeInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
}

// Check boxes and options take a click on their indicator (at their left),
// buttons anywhere.
inline void Click(QAbstractButton* button) {
    const bool indicator = button->isCheckable() && !button->inherits("QPushButton");
    const QPoint at =
        indicator ? QPoint(button->height() / 2, button->height() / 2) : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
}

// Clicks a row on its first column, scrolled into view.
inline void ClickRow(QTreeWidget* list, QTreeWidgetItem* row, bool twice = false) {
    list->scrollToItem(row);
    const QRect rect = list->visualItemRect(row);
    const QPoint at(rect.left() + 4, rect.center().y());
    // A double-click is a click followed by the double-click event.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// A document at 47.5 N 8.5 E in the flat coordinate model; the shared
// records, flags, hooks and settings that editors touch are put back after
// each test.
class EditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        mSavedAirport = gAirportStruct;
        mSavedRunway = gRunwayStruct;
        mSavedILS = gILSStruct;
        mSavedCurrent = gCurrentAirport;
        mSavedSystem = gDesktop.CoordinateSystem;
        mSavedLanguage = gDesktop.language;
        gDesktop.CoordinateSystem = 0;
        gDesktop.language = 0;
        resetCurrentAirport();
        model = std::make_unique<SceneryModelClass>();
        model->centerLat = Degrees(47.5, "LAT");
        model->centerLon = Degrees(8.5, "LON");
        model->altitude = {400, QStringLiteral("M"), QStringLiteral("MSL")};
        model->filename = QStringLiteral("test.VMK");
        UpdateMetersPerSecond(*model);
        gAirportStruct.latitude = model->centerLat;
        gAirportStruct.longitude = model->centerLon;
        gAirportStruct.ICAOIdent = QStringLiteral("LSZH");
        window.Colors.clrBackground = 0xFFFFFF;
        window.Colors.clrILS = 0x00FF00;
        window.ZoomMPerPixel = 2;
        gOKFlag = gCancelFlag = gRedrawFlag = 0;
        setPositionerHook([this](SceneryModelClass&, WindowClass&, const UTMCoordClass&,
                                 int16_t mode, CoordinateClass& coordinate) {
            positionerModes.push_back(mode);
            if (positionerAnswers.empty())
                return false;
            const CoordinateClass answer = positionerAnswers.front();
            positionerAnswers.pop_front();
            if (mode == 1) {
                coordinate.CoordX = answer.CoordX;
                coordinate.CoordY = answer.CoordY;
            } else {
                coordinate.lat = answer.lat;
                coordinate.lon = answer.lon;
            }
            return true;
        });
        setCodeWindowHook([this](const QString& text) { codeWindowTexts.append(text); });
        setHelpHook([this](int32_t context) { helpContexts.push_back(context); });
        setMoveAirportObjectsHook(
            [this](SceneryModelClass&, const QString& ident, double dx, double dy) {
                moves.push_back({ident, dx, dy});
            });
    }
    void TearDown() override {
        setPositionerHook({});
        setCodeWindowHook({});
        setHelpHook({});
        setMoveAirportObjectsHook({});
        setColorChooser({});
        gAirportStruct = mSavedAirport;
        gRunwayStruct = mSavedRunway;
        gILSStruct = mSavedILS;
        gCurrentAirport = mSavedCurrent;
        gDesktop.CoordinateSystem = mSavedSystem;
        gDesktop.language = mSavedLanguage;
        gOKFlag = gCancelFlag = gRedrawFlag = 0;
    }

    // Shows a dialog made by the test as a user would see it.
    static void ShowDialog(QDialog& dialog) {
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    struct Move {
        QString ident;
        double dx;
        double dy;
    };

    std::unique_ptr<SceneryModelClass> model;
    WindowClass window;
    std::deque<CoordinateClass> positionerAnswers;
    std::vector<int16_t> positionerModes;
    QStringList codeWindowTexts;
    std::vector<int32_t> helpContexts;
    std::vector<Move> moves;

private:
    AirportStruct mSavedAirport;
    RunwayStruct mSavedRunway;
    ILSStruct mSavedILS;
    AirportClass* mSavedCurrent = nullptr;
    int16_t mSavedSystem = 0;
    int16_t mSavedLanguage = 0;
};

// ---- Whole-record comparisons (every field, exact) ----

#define VMK_SAME(field) EXPECT_EQ(a.field, b.field) << what << "." #field

inline void ExpectSame(const LatLonClass& a, const LatLonClass& b, const std::string& what) {
    VMK_SAME(Char);
    VMK_SAME(Degrees);
    VMK_SAME(Minutes);
    VMK_SAME(decimalMinutesSeconds());
    VMK_SAME(Seconds);
    VMK_SAME(DecimalDegrees);
    VMK_SAME(decimalSeconds());
    VMK_SAME(Normalized);
}
inline void ExpectSame(const AltitudeClass& a, const AltitudeClass& b, const std::string& what) {
    VMK_SAME(Number);
    VMK_SAME(unit);
    VMK_SAME(ref);
}
inline void ExpectSame(const AirportDistanceClass& a, const AirportDistanceClass& b,
                       const std::string& what) {
    VMK_SAME(Number);
    VMK_SAME(unit);
}
inline void ExpectSame(const UTMCoordClass& a, const UTMCoordClass& b, const std::string& what) {
    VMK_SAME(Northing);
    VMK_SAME(Easting);
    VMK_SAME(Zone);
    VMK_SAME(ZoneCM);
}

void ExpectSameAirport(const AirportStruct& a, const AirportStruct& b);
void ExpectSameILS(const ILSStruct& a, const ILSStruct& b, const std::string& what = "ILS");
void ExpectSameRunway(const RunwayStruct& a, const RunwayStruct& b);

// Sample records as a project file and the editors leave them: positions
// consistent with the document's coordinates.
AirportStruct SampleAirport(SceneryModelClass& model);
ILSStruct SampleILS(SceneryModelClass& model);
RunwayStruct SampleRunway(SceneryModelClass& model);

} // namespace vmk::test
