// Boxes that show a value the editor derives (a centre from the map) take no
// typing and look it: they stand on the window's colour, not on the colour of
// a box one types into.
#include "airport/airport_dialog.h"
#include "airport/editor_test_support.h"
#include "airport/runway_dialog.h"
#include "taxiways/helipad_dialog.h"
#include "taxiways/helipad_struct.h"

#include <QLineEdit>
#include <QPalette>
#include <QTest>
#include <functional>

namespace vmk::test {

namespace {

// Ties an editor to the way it is opened and to the names of the boxes to probe. The names are Qt
// object names, looked up with findChild, so a renamed widget fails the null checks of the test.
struct ReadOnlyCase {
    const char* editor;
    std::function<std::unique_ptr<QDialog>(SceneryModelClass&, WindowClass&)> open;
    std::vector<const char*> boxes;
    const char* editable; // a box of the same editor one types into
};

// The list is built on the first call and then shared by reference, so the test body and the name
// generator see the same order. The index is the test parameter.
const std::vector<ReadOnlyCase>& readOnlyCases() {
    static const std::vector<ReadOnlyCase> cases{
        {"Runway",
         [](SceneryModelClass& model, WindowClass& window) -> std::unique_ptr<QDialog> {
             // The global record is filled before the dialog is built on it; the helipad and
             // airport entries keep the same order.
             gRunwayStruct = SampleRunway(model);
             return std::make_unique<frmRunway>(model, window, nullptr);
         },
         {"txtLatitude", "txtLongitude"},
         "TextLongueur"},
        {"Helipad",
         [](SceneryModelClass& model, WindowClass& window) -> std::unique_ptr<QDialog> {
             gHelipadStruct = HelipadStruct();
             return std::make_unique<frmHelipad>(model, window, nullptr);
         },
         {"txtLatitude", "txtLongitude"},
         "TextLongueur"},
        {"Airport",
         [](SceneryModelClass& model, WindowClass& window) -> std::unique_ptr<QDialog> {
             gAirportStruct = SampleAirport(model);
             return std::make_unique<frmAirportData>(model, window, nullptr);
         },
         {"txtTowerLatitude", "txtTowerLongitude"},
         "TxtTowerAltitude"},
    };
    return cases;
}

class ReadOnlyBoxTest : public EditorTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(ReadOnlyBoxTest, DerivedPositionsTakeNoTypingAndLookIt) {
    const ReadOnlyCase& c = readOnlyCases()[GetParam()];
    std::unique_ptr<QDialog> dialog = c.open(*model, window);
    dialog->show();
    auto* editable = dialog->findChild<QLineEdit*>(QLatin1String(c.editable));
    ASSERT_NE(editable, nullptr) << c.editable;
    for (const char* name : c.boxes) {
        auto* box = dialog->findChild<QLineEdit*>(QLatin1String(name));
        ASSERT_NE(box, nullptr) << c.editor << " " << name;
        // Taken before typing as the value to compare with. It must not be empty, since a blank
        // box would refuse typing without showing a derived position.
        const QString shown = box->text();
        EXPECT_FALSE(shown.isEmpty()) << c.editor << " " << name;
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("12"));
        EXPECT_EQ(box->text(), shown) << "typing into " << name;
        EXPECT_TRUE(box->isReadOnly());
        EXPECT_EQ(box->palette().color(QPalette::Base), box->palette().color(QPalette::Window))
            << c.editor << " " << name << " must look read-only";
        // Matching the window's colour is not enough: if boxes for typing had that colour too,
        // nothing would set this one apart.
        EXPECT_NE(box->palette().color(QPalette::Base), editable->palette().color(QPalette::Base))
            << c.editor << " " << name << " must not look like " << c.editable;
    }
}

// The values are indices into readOnlyCases(). A new entry there runs only once its index is added
// here, and an index past the end is undefined behaviour.
INSTANTIATE_TEST_SUITE_P(Editors, ReadOnlyBoxTest, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             // GoogleTest takes letters, digits and underscores here and wants
                             // unique names, so the editor strings must stay single distinct
                             // words.
                             return std::string(readOnlyCases()[info.param].editor);
                         });

} // namespace
} // namespace vmk::test
