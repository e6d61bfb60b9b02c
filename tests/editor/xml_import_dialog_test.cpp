/*
 * Tests the XML import dialog from choosing a file to the objects that land in the project. The
 * usual path is browse, cmdScan_Click, checking rows in the lists, then cmdImport_Click, which
 * copies the checked objects into the model. What a scan finds is supplied through fillScan, which
 * has to be set before the scan starts, and ScanBuilder makes the objects. The row and selection
 * helpers are also tested without a dialog. Results are read from the model, the dialog's widgets,
 * the test prompts and globals such as gOKFlag.
 */
#include "editor/xml_import_rows.h"
#include "editor/xml_import_test_support.h"
#include "support/qstring_print.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace vmk::test {

namespace {

// The scan used by most tests: KSEA with a small network, KBFI, and objects
// of every listed kind round the centre 47 deg 27.0 min N, 122 deg 18.0 min W.
const double kCentreLat = 47 + 27.0 / 60;
// West is negative, and the minus has to cover the minutes too: -(122 + 0.3) is -122.3, while -122
// + 0.3 would be -121.7.
const double kCentreLon = -(122 + 18.0 / 60);

// Several tests count on these numbers. KSEA owns five objects: two points, one parking spot and
// two segments. KBFI owns a single point, and the VOR, the hangar and the NDB are the three rows
// of the object list.
void fillSeattle(ScanBuilder& scan) {
    AirportClass& ksea = scan.airport(QStringLiteral("KSEA"), kCentreLat, kCentreLon);
    ksea.record().TaxiwayNames = {QStringLiteral("A")};
    scan.point(QStringLiteral("KSEA"), 0, 0);
    scan.point(QStringLiteral("KSEA"), 1, 100);
    scan.parking(QStringLiteral("KSEA"), 0, 150);
    scan.segment(QStringLiteral("KSEA"), 0, 1);
    // The end number 0 means parking spot 0 here, not taxi point 0. The two are numbered
    // separately, and the segment's type tells which one is meant.
    scan.segment(QStringLiteral("KSEA"), 1, 0, QStringLiteral("PARKING"));
    scan.airport(QStringLiteral("KBFI"), 47.53, -122.30);
    scan.point(QStringLiteral("KBFI"), 0, 500);
    scan.vor(47.44, -122.31);
    scan.libraryObject(47.46, -122.29);
    // More than a degree away from the centre, so that no radius used in these tests reaches it.
    scan.add<NDBClass>([](NDBStruct& r) {
        r.latitude = Degrees(48.5, "LAT");
        r.longitude = Degrees(-123.5, "LON");
    });
}

// Returns the first match from the top, or null when no row has that text in the column.
QTreeWidgetItem* rowWithText(QTreeWidget* list, int column, const QString& text) {
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(column) == text)
            return list->topLevelItem(i);
    return nullptr;
}

QStringList columnTexts(QTreeWidget* list, int column) {
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts << list->topLevelItem(i)->text(column);
    return texts;
}

void check(QTreeWidgetItem* row) {
    // Guards against a search that found nothing. A failed ASSERT leaves only this helper, so the
    // test itself runs on, already marked as failed.
    ASSERT_NE(row, nullptr);
    row->setCheckState(0, Qt::Checked);
}

// Collects the objects of one kind in the order the model holds them, which is why the tests can
// address copies by position. The pointers belong to the model and are good only while it keeps
// the objects.
template <class Kind> QList<Kind*> objectsOf(const SceneryModelClass& model) {
    QList<Kind*> found;
    for (SceneryObject& object : model.objects)
        if (auto* k = dynamic_cast<Kind*>(&object))
            found << k;
    return found;
}

} // namespace

TEST_F(XmlImportTest, OpensEmptyWithItsCaptionsAndNoFile) {
    EXPECT_EQ(dialog->windowTitle(), boxTitle(QStringLiteral(" XML IMPORT")));
    EXPECT_EQ(dialog->Command2->text(), "&Cancel");
    EXPECT_EQ(dialog->cmdImport->text(), "&IMPORT XML");
    EXPECT_EQ(dialog->Label2->text(), "Press BROWSE to Select a XML File to Import");
    EXPECT_TRUE(dialog->OptionClear[0]->isChecked());
    EXPECT_TRUE(dialog->optionNS[0]->isChecked());
    EXPECT_TRUE(dialog->optionEW[0]->isChecked());
    EXPECT_FALSE(dialog->cmdScan->isEnabled());
    EXPECT_FALSE(dialog->cmdImport->isEnabled());
    EXPECT_TRUE(dialog->txtInstructions->toPlainText().startsWith(
        "Instructions:\n\n1.  Select the XML file with the Browse Button.\n\n2.  Click on \"Scan "
        "XML File\""));

    // The handler is called directly although its button is disabled: it has to refuse by itself,
    // with a box and without starting a scan.
    dialog->cmdScan_Click();
    const QList<BoxRequest> boxes = testPrompts().boxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, "Error - You must select a XML file to Import");
    EXPECT_EQ(boxes[0].title, "Vellumark XML Import Error");
    EXPECT_EQ(boxes[0].icon, BoxIcon::Information);
    EXPECT_TRUE(scannedPaths.isEmpty());
}

TEST_F(XmlImportTest, ImportBeforeAnyScanSaysSo) {
    // The button is enabled by hand to get past the first barrier; the handler must still notice
    // that nothing has been scanned.
    dialog->cmdImport->setEnabled(true);
    dialog->cmdImport_Click();
    EXPECT_EQ(testPrompts().lastBox().text,
              "Error - You must Scan the XML File first before Importing");
    EXPECT_EQ(model->objects.Count(), 0);
}

TEST_F(XmlImportTest, BrowseAndScanReadTheFileByItsPathAndLeaveTheCurrentFolder) {
    // The current folder is compared again after the scan, since the file must be reached by its
    // full path and not by changing into its folder.
    const QString before = QDir::currentPath();
    const QString path = browse(QStringLiteral("KSEA.xml"));
    EXPECT_EQ(dialog->Label2->text(), "KSEA.xml");
    EXPECT_TRUE(dialog->cmdScan->isEnabled());
    EXPECT_EQ(gDesktop.LastImportDirectory, folder.path());
    fillScan = fillSeattle;
    // Zero is no usable radius, and the scan is expected to replace it with the default checked
    // below.
    dialog->TxtCoverage->setText(QStringLiteral("0"));
    dialog->cmdScan_Click();
    EXPECT_EQ(scannedPaths, QStringList{path});
    EXPECT_EQ(QDir::currentPath(), before);
    EXPECT_EQ(ReadSetting(QStringLiteral("Forms\\XMLImportForm"), QStringLiteral("LastXMLFile")),
              path);
    EXPECT_TRUE(dialog->cmdImport->isEnabled());
    EXPECT_FALSE(dialog->Frame1->isHidden());
    EXPECT_EQ(dialog->TxtCoverage->text(), "2000") << "a radius of 0 becomes 2000";
    EXPECT_EQ(dialog->lblObjCount[4]->text(), "2");
    EXPECT_EQ(dialog->lblObjCount[2]->text(), "1");
    EXPECT_EQ(dialog->lblObjCount[3]->text(), "1");
    EXPECT_EQ(dialog->lblObjCount[7]->text(), "1");

    // A cancelled Browse keeps the file.
    dialog->cmdBrowse_Click();
    EXPECT_EQ(dialog->Label2->text(), "KSEA.xml");
    EXPECT_EQ(dialog->filePath(), path);
}

TEST_F(XmlImportTest, ListsShowAirportsAndObjectsSorted) {
    browse(QStringLiteral("KSEA.xml"));
    fillScan = fillSeattle;
    dialog->cmdScan_Click();
    // The scan adds KSEA first, so this order comes from sorting by ident.
    EXPECT_EQ(columnTexts(dialog->lvwAirports, 0), QStringList({"KBFI", "KSEA"}));
    QTreeWidgetItem* ksea = rowWithText(dialog->lvwAirports, 0, QStringLiteral("KSEA"));
    ASSERT_NE(ksea, nullptr);
    EXPECT_EQ(ksea->text(1), "KSEA field");
    EXPECT_EQ(ksea->text(6), latLonDMText(Degrees(kCentreLat, "LAT")));
    // Objects by latitude text; taxiway objects have no rows.
    EXPECT_EQ(columnTexts(dialog->lvwObjects, 1), QStringList({"HIGH VOR", "Hangar", "H NDB"}));
    QTreeWidgetItem* vor = rowWithText(dialog->lvwObjects, 1, QStringLiteral("HIGH VOR"));
    EXPECT_EQ(vor->text(4), "100M");
    EXPECT_EQ(vor->text(5), "40NM");
    // The trailing blanks belong to the text: the name is padded to a fixed width, and a trimmed
    // value would fail.
    EXPECT_EQ(vor->text(6), "SEA   Seattle                 ");
    QTreeWidgetItem* hangar = rowWithText(dialog->lvwObjects, 1, QStringLiteral("Hangar"));
    EXPECT_EQ(hangar->text(5), "1.5");
    EXPECT_EQ(hangar->text(6), "0123456789abcdef0123456789abcdef");
}

// Calls the row functions directly, with a local model and no dialog. A listed object gives seven
// columns; an object that does not belong in a list gives an empty row.
TEST(XmlImportRows, ObjectRowsOfEachListedKind) {
    SceneryModelClass model;
    WindowClass window;
    ScanBuilder scan(model, window);
    BuildingClass& building = scan.add<BuildingClass>([](BuildingStruct& r) {
        r.buildingType = kMultiSidedBuilding;
        r.roofType = kSlantRoof;
        r.scale = 2;
    });
    ExcludeClass& exclude = scan.add<ExcludeClass>([](ExcludeStruct& r) {
        r.latitudeMinimum = Degrees(47.5, "LAT");
        r.latitudeMaximum = Degrees(47.75, "LAT");
        r.longitudeMinimum = Degrees(-122.5, "LON");
        r.longitudeMaximum = Degrees(-122.25, "LON");
    });
    const QStringList buildingRow = importObjectRow(building);
    // An ASSERT, because the checks below read columns by index.
    ASSERT_EQ(buildingRow.size(), 7);
    EXPECT_EQ(buildingRow[1], "Multi-Sided Building");
    EXPECT_EQ(buildingRow[5], "2");
    EXPECT_EQ(buildingRow[6], "Slant Roof");
    // An exclude rectangle puts its limits where other objects have single values: minimum before
    // maximum, latitude before longitude. Half a degree reads as 30.00 minutes, and three quarters
    // as 45.00.
    EXPECT_EQ(importObjectRow(exclude),
              QStringList({QString::number(exclude.Index()), "Exclude Rectangle", "N47 30.00",
                           " to N47 45.00", "W122 30.00", " to W122 15.00", ""}));
    // An empty row is the sign that an object is not to be listed. A taxi point gets none in the
    // object list, and a building gets none in the airport list.
    EXPECT_TRUE(importObjectRow(scan.point(QStringLiteral("X"), 1, 0)).isEmpty());
    EXPECT_TRUE(importAirportRow(building).isEmpty());
}

TEST(XmlImportRows, SelectSquareEdges) {
    // Half the side of the square in degrees: 2000 / 0.0179968498 is about 111,130, the length of
    // one degree of latitude in metres. The same number of degrees is used for longitude.
    const double d = selectHalfSide(2000);
    EXPECT_NEAR(d, 0.0179968498, 1e-10);
    // The points lie exactly on the edges, so that a < turned into a <= would be noticed. South is
    // left out, while north, west and east belong to the square; a thousandth of d further east is
    // already outside.
    EXPECT_FALSE(withinSelectSquare(kCentreLat - d, kCentreLon, kCentreLat, kCentreLon, d))
        << "the south edge is outside";
    EXPECT_TRUE(withinSelectSquare(kCentreLat + d, kCentreLon, kCentreLat, kCentreLon, d));
    EXPECT_TRUE(withinSelectSquare(kCentreLat, kCentreLon - d, kCentreLat, kCentreLon, d))
        << "the west edge is inside";
    EXPECT_TRUE(withinSelectSquare(kCentreLat, kCentreLon + d, kCentreLat, kCentreLon, d));
    EXPECT_FALSE(withinSelectSquare(kCentreLat, kCentreLon + d * 1.001, kCentreLat, kCentreLon, d));
}

TEST_F(XmlImportTest, SelectChecksTheObjectsWithinTheRadius) {
    const double d = selectHalfSide(2000);
    browse(QStringLiteral("KSEA.xml"));
    // Here d is captured by value, as the function runs later, during the scan. One object lies on
    // the excluded south edge, one on the west edge, one in the north-east corner, one half a
    // degree away, and the VOR at the centre itself.
    fillScan = [d](ScanBuilder& scan) {
        scan.libraryObject(kCentreLat - d, kCentreLon).record().objectName = "south edge";
        scan.libraryObject(kCentreLat, kCentreLon - d).record().objectName = "west edge";
        scan.libraryObject(kCentreLat + d, kCentreLon + d).record().objectName = "north-east";
        scan.libraryObject(kCentreLat + 0.5, kCentreLon).record().objectName = "far";
        scan.vor(kCentreLat, kCentreLon);
    };
    dialog->cmdScan_Click();
    dialog->TextLatDeg->setText(QStringLiteral("47"));
    dialog->TextLatMin->setText(QStringLiteral("27.0"));
    dialog->TextLonDeg->setText(QStringLiteral("122"));
    // The comma is typed on purpose: the minutes take either decimal separator. Button 1 of
    // optionEW below stands for west, so the centre is the one the objects were placed around.
    dialog->TextLonMin->setText(QStringLiteral("18,0"));
    dialog->optionNS[0]->setChecked(true);
    dialog->optionEW[1]->setChecked(true);
    dialog->TxtCoverage->setText(QStringLiteral("2000"));
    // Checked by hand before the selection and missing from the result: Select replaces earlier
    // checks and does not add to them.
    check(rowWithText(dialog->lvwObjects, 1, QStringLiteral("far")));
    dialog->cmdSelect_Click();
    QStringList checked;
    for (int i = 0; i < dialog->lvwObjects->topLevelItemCount(); ++i)
        if (dialog->lvwObjects->topLevelItem(i)->checkState(0) == Qt::Checked)
            checked << dialog->lvwObjects->topLevelItem(i)->text(1);
    // The list is ordered by latitude, so the names are sorted to make the comparison independent
    // of that. Capitals sort before small letters.
    checked.sort();
    EXPECT_EQ(checked, QStringList({"HIGH VOR", "north-east", "west edge"}));
    EXPECT_EQ(dialog->lblChecked->text(), " 3 Objects Selected");
}

TEST_F(XmlImportTest, ClickingAnAirportCentresOnTheFirstCheckedOne) {
    browse(QStringLiteral("KSEA.xml"));
    fillScan = fillSeattle;
    dialog->cmdScan_Click();
    dialog->TxtCoverage->setText(QStringLiteral("5000"));
    check(rowWithText(dialog->lvwAirports, 0, QStringLiteral("KSEA")));
    // The click lands on KBFI, which stays unchecked.
    dialog->lvwAirports->setCurrentItem(
        rowWithText(dialog->lvwAirports, 0, QStringLiteral("KBFI")));
    // The centre is taken from the checked KSEA, not from the current row. Its 47.45 degrees fill
    // the fields as 47 and 27, and -122.3 as 122 and 18 with west chosen.
    dialog->lvwAirports_Click();
    EXPECT_EQ(dialog->TextLatDeg->text(), "47");
    EXPECT_EQ(dialog->TextLatMin->text(), "27");
    EXPECT_EQ(dialog->TextLonDeg->text(), "122");
    EXPECT_EQ(dialog->TextLonMin->text(), "18");
    EXPECT_TRUE(dialog->optionEW[1]->isChecked());
    // The click also selects round the new centre. A radius of 5000 is about 0.045 degrees; the
    // VOR and the hangar are 0.01 away in each direction, the NDB more than a degree.
    EXPECT_EQ(dialog->lblChecked->text(), " 2 Objects Selected") << "the VOR and the hangar";
}

TEST_F(XmlImportTest, DoubleClickShowsTheAirportsDetails) {
    browse(QStringLiteral("KSEA.xml"));
    fillScan = fillSeattle;
    dialog->cmdScan_Click();
    EXPECT_TRUE(dialog->fraAirport->isHidden());
    dialog->lvwAirports->setCurrentItem(
        rowWithText(dialog->lvwAirports, 0, QStringLiteral("KSEA")));
    // No row is checked in this test: unlike the single click, the details follow the current row.
    dialog->lvwAirports_DblClick();
    EXPECT_FALSE(dialog->fraAirport->isHidden());
    EXPECT_EQ(dialog->fraAirport->title(), "KSEA Airport Details");
    // KSEA has two points, two segments, one parking spot and one taxiway name. There are three
    // points in the whole scan, so a 3 would mean that KBFI's was counted as well.
    const QStringList expected = {"0", "0", "0", "0", "2", "2", "0", "1", "1"};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(dialog->lblAirportCount[i]->text(), expected[i]) << i;
    EXPECT_EQ(dialog->lblAirportElevation->text(), "130 M");
}

TEST_F(XmlImportTest, ImportAsNewSceneryAsksToSaveAndNeverTakesAnExistingName) {
    browse(QStringLiteral("KSEA.xml"));
    fillScan = fillSeattle;
    dialog->cmdScan_Click();
    check(rowWithText(dialog->lvwAirports, 0, QStringLiteral("KSEA")));
    check(rowWithText(dialog->lvwAirports, 0, QStringLiteral("KBFI")));
    ScanBuilder(*model, window).vor(1, 1); // the project's own work
    // Unsaved work is what makes the import ask. Without this flag askSave would have no reason to
    // be called.
    model->FileModifiedFlag = kTrue;
    // Occupies the first name the import would choose, so it has to move on to KSEA_Import2.vmk.
    // Opening the file for writing is enough to create it.
    QFile taken(folder.filePath(QStringLiteral("KSEA_Import.vmk")));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();

    int asked = 0;
    QString answer = QStringLiteral("cancel");
    // The answer is captured by reference, so the same function says "cancel" at the first import
    // and "no" at the second.
    dialog->askSave = [&] {
        ++asked;
        return answer;
    };
    dialog->cmdImport_Click();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(model->objects.Count(), 1) << "a cancelled save leaves the project";
    // Still 0, so the dialog was not accepted and the same scan and checks can be used for the
    // second attempt.
    EXPECT_EQ(dialog->result(), 0);

    answer = QStringLiteral("no");
    // Cleared first, so that the value found afterwards must have been set by the import.
    gOKFlag = kFalse;
    dialog->cmdImport_Click();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(gOKFlag, kTrue);
    // The new scenery has only been given a file name, so it counts as modified until it is saved.
    EXPECT_EQ(model->FileModifiedFlag, kTrue);
    EXPECT_EQ(model->filename, folder.filePath(QStringLiteral("KSEA_Import2.vmk")));
    EXPECT_EQ(model->name, "KSEA.xml Import");
    EXPECT_TRUE(objectsOf<VORClass>(*model).isEmpty()) << "the project was cleared";
    EXPECT_EQ(objectsOf<AirportClass>(*model).size(), 2);
    // Two points from KSEA and one from KBFI.
    EXPECT_EQ(objectsOf<TaxiPointClass>(*model).size(), 3);
    // Airports in list order, KBFI then KSEA: the centre ends on KSEA.
    EXPECT_DOUBLE_EQ(model->centerLat.DecimalDegrees, kCentreLat);
    EXPECT_DOUBLE_EQ(model->centerLon.DecimalDegrees, kCentreLon);
}

TEST_F(XmlImportTest, CopiesKeepTheirRecordsAndLinkTheirSegments) {
    browse(QStringLiteral("KSEA.xml"));
    fillScan = fillSeattle;
    dialog->cmdScan_Click();
    check(rowWithText(dialog->lvwAirports, 0, QStringLiteral("KSEA")));
    dialog->cmdImport_Click();
    ASSERT_EQ(dialog->result(), QDialog::Accepted);

    const QList<AirportClass*> airports = objectsOf<AirportClass>(*model);
    ASSERT_EQ(airports.size(), 1);
    const AirportClass& ksea = *airports[0];
    EXPECT_EQ(ksea.record().TaxiwayNames, QStringList{"A"});
    const QList<TaxiPointClass*> points = objectsOf<TaxiPointClass>(*model);
    ASSERT_EQ(points.size(), 2);
    EXPECT_EQ(points[0]->Index(), 0) << "a point keeps the number of the file";
    EXPECT_EQ(points[1]->Index(), 1);
    const QList<TaxiSegmentClass*> segments = objectsOf<TaxiSegmentClass>(*model);
    ASSERT_EQ(segments.size(), 2);
    const QList<TaxiParkingClass*> spots = objectsOf<TaxiParkingClass>(*model);
    ASSERT_EQ(spots.size(), 1);
    // The segments are linked by GUID as well as by number. The second one ends at number 0, which
    // is both a point and a parking spot, so its GUID shows that the spot was chosen.
    EXPECT_EQ(segments[0]->record().StartGUID, points[0]->record().GUID);
    EXPECT_EQ(segments[0]->record().EndGUID, points[1]->record().GUID);
    EXPECT_EQ(segments[1]->record().EndGUID, spots[0]->record().GUID);
    // The airport lists its copies, never the scanned objects.
    EXPECT_EQ(ksea.record().AirportObjects.Count(), 5);
    // Each member must be an object filed in the model; a pointer left over from the scan would
    // not be found there.
    for (SceneryObject* member : ksea.record().AirportObjects.FiledIn(model->objects))
        EXPECT_TRUE(model->objects.Contains(member));
    // The editor's globals are left on the imported airport: gCurrentAirport points at the copy
    // itself, and gAirportStruct holds the same five members.
    EXPECT_EQ(gCurrentAirport, &ksea);
    EXPECT_EQ(gAirportStruct.AirportObjects.Count(), 5);
}

TEST_F(XmlImportTest, AnObjectIsCopiedOnce) {
    browse(QStringLiteral("two.xml"));
    fillScan = [](ScanBuilder& scan) {
        // Two airports of the same ident, and one without any whose objects
        // (the VOR) also have a row of their own.
        scan.airport(QStringLiteral("KSEA"), 47.4, -122.3);
        scan.airport(QStringLiteral("KSEA"), 47.5, -122.3);
        // This point fits both airports called KSEA, so copying by ident alone would bring it in
        // twice.
        scan.point(QStringLiteral("KSEA"), 1, 0);
        scan.airport(QString(), 47.6, -122.3);
        scan.vor(47.6, -122.3);
    };
    dialog->cmdScan_Click();
    // Checking each airport and the single object row asks for the same objects by several ways,
    // yet one point and one VOR must result.
    for (int i = 0; i < dialog->lvwAirports->topLevelItemCount(); ++i)
        check(dialog->lvwAirports->topLevelItem(i));
    check(dialog->lvwObjects->topLevelItem(0));
    dialog->cmdImport_Click();
    EXPECT_EQ(objectsOf<AirportClass>(*model).size(), 3);
    EXPECT_EQ(objectsOf<TaxiPointClass>(*model).size(), 1);
    EXPECT_EQ(objectsOf<VORClass>(*model).size(), 1);
    EXPECT_EQ(testPrompts().boxCount(), 0);
}

TEST_F(XmlImportTest, AddingToAnAirportWithANetworkNumbersTheCopiesPastIt) {
    // The project's KSEA: points 1..3 and spot 1, linked.
    ScanBuilder project(*model, window);
    project.airport(QStringLiteral("KSEA"), kCentreLat, kCentreLon);
    // The spare numbers matter later: the highest point is 3 and the highest spot is 1, so copies
    // of points start at 4 and copies of spots at 2.
    TaxiPointClass& p1 = project.point(QStringLiteral("KSEA"), 1, 10);
    project.point(QStringLiteral("KSEA"), 2, 20);
    TaxiPointClass& p3 = project.point(QStringLiteral("KSEA"), 3, 30);
    TaxiParkingClass& s1 = project.parking(QStringLiteral("KSEA"), 1, 40);
    p1.record().GUID = QStringLiteral("P1");
    p3.record().GUID = QStringLiteral("P3");
    s1.record().GUID = QStringLiteral("S1");
    TaxiSegmentClass& own = project.segment(QStringLiteral("KSEA"), 1, 3);
    own.record().StartGUID = QStringLiteral("P1");
    own.record().EndGUID = QStringLiteral("GONE"); // names nothing: kept as it is
    // The keys are noted before the import, in the model's order, to show afterwards that filing
    // the copies did not rename or move the project's own objects.
    const QStringList keysBefore = [&] {
        QStringList keys;
        for (auto it = model->objects.begin(); it != model->objects.end(); ++it)
            keys << it.key();
        return keys;
    }();

    // The project starts with a bare name and a full path that differ; the last check expects the
    // import to leave the full path in both.
    model->filename = QStringLiteral("Proj.vmk");
    model->pathfilename = folder.filePath(QStringLiteral("Proj.vmk"));
    browse(QStringLiteral("KSEA.xml"));
    fillScan = fillSeattle;
    dialog->cmdScan_Click();
    // Adds to the open project instead of starting a new scenery, which is the choice preset when
    // the dialog opens.
    dialog->OptionClear[1]->setChecked(true);
    check(rowWithText(dialog->lvwAirports, 0, QStringLiteral("KSEA")));
    dialog->cmdImport_Click();
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(testPrompts().boxCount(), 0);

    int i = 0;
    // Only as many entries are walked as there were before, so the copies must also come after the
    // project's objects.
    for (auto it = model->objects.begin(); i < keysBefore.size(); ++it, ++i)
        EXPECT_EQ(it.key(), keysBefore[i]) << "the project's objects keep their keys";
    EXPECT_EQ(own.record().StartGUID, "P1");
    EXPECT_EQ(own.record().EndGUID, "GONE");

    // The copies come after the project's points 1..3 and spot 1.
    QList<int32_t> pointNumbers;
    for (TaxiPointClass* point : objectsOf<TaxiPointClass>(*model))
        pointNumbers << point->Index();
    EXPECT_EQ(pointNumbers, QList<int32_t>({1, 2, 3, 4 + 0, 4 + 1}));
    const QList<TaxiParkingClass*> spots = objectsOf<TaxiParkingClass>(*model);
    ASSERT_EQ(spots.size(), 2);
    EXPECT_EQ(spots[1]->Index(), 2 + 0);
    const QList<TaxiPointClass*> points = objectsOf<TaxiPointClass>(*model);
    const QList<TaxiSegmentClass*> segments = objectsOf<TaxiSegmentClass>(*model);
    ASSERT_EQ(segments.size(), 3);
    // Start and end move with the points: 0 and 1 become 4 + 0 and 4 + 1.
    EXPECT_EQ(segments[1]->record().StartIndex, 4);
    EXPECT_EQ(segments[1]->record().EndIndex, 5);
    EXPECT_EQ(segments[1]->record().StartGUID, points[3]->record().GUID);
    EXPECT_EQ(segments[1]->record().EndGUID, points[4]->record().GUID);
    EXPECT_EQ(segments[2]->record().StartIndex, 5);
    // This end is a parking spot and moves by the spots' own offset: 0 becomes 2, not 4.
    EXPECT_EQ(segments[2]->record().EndIndex, 2);
    EXPECT_EQ(segments[2]->record().EndGUID, spots[1]->record().GUID);
    // Six more objects: the airport, two points, one parking spot and two segments. KBFI was not
    // checked, so nothing of it arrives.
    EXPECT_EQ(model->objects.Count(), keysBefore.size() + 6);
    EXPECT_EQ(model->filename, model->pathfilename) << "the window finds its own file again";
}

TEST_F(XmlImportTest, NoSecondScanOrImportWhileAScanRuns) {
    browse(QStringLiteral("KSEA.xml"));
    int scans = 0;
    bool disabledMeanwhile = false;
    // The replacement scan calls the dialog's handlers from inside the running scan, as clicks
    // would if events were handled meanwhile. The buttons' state is only noted here and checked
    // after the scan has returned.
    dialog->setScanFunction(
        [&](SceneryModelClass&, WindowClass&, const QString&, ProgressDisplay*) {
            ++scans;
            disabledMeanwhile = !dialog->cmdScan->isEnabled() && !dialog->cmdImport->isEnabled() &&
                                !dialog->Command2->isEnabled();
            dialog->cmdScan_Click();
            dialog->cmdImport_Click();
            dialog->Command2_Click();
        });
    dialog->cmdScan_Click();
    EXPECT_EQ(scans, 1);
    EXPECT_TRUE(disabledMeanwhile);
    // No box, so the import handler gave up before its complaint about a missing scan; result 0
    // shows that the dialog was not accepted either.
    EXPECT_EQ(testPrompts().boxCount(), 0);
    EXPECT_EQ(dialog->result(), 0);
    EXPECT_TRUE(dialog->cmdScan->isEnabled());
}

TEST_F(XmlImportTest, CloseKeepsTheScanForTheNextOpening) {
    const QString path = browse(QStringLiteral("KSEA.xml"));
    fillScan = fillSeattle;
    dialog->cmdScan_Click();
    check(rowWithText(dialog->lvwAirports, 0, QStringLiteral("KSEA")));
    dialog->show();
    // Closing hides the dialog and reports no import through gOKFlag, while the model stays empty
    // although an airport was checked.
    dialog->Command2_Click();
    EXPECT_TRUE(dialog->isHidden());
    EXPECT_EQ(gOKFlag, kFalse);
    EXPECT_EQ(model->objects.Count(), 0);
    dialog->show();
    EXPECT_EQ(dialog->Label2->text(), "KSEA.xml");
    EXPECT_TRUE(dialog->cmdScan->isEnabled());
    // File name, rows and check marks survive the closing, but Import is disabled again at the
    // next opening.
    EXPECT_FALSE(dialog->cmdImport->isEnabled());
    EXPECT_EQ(rowWithText(dialog->lvwAirports, 0, QStringLiteral("KSEA"))->checkState(0),
              Qt::Checked);
    EXPECT_EQ(dialog->filePath(), path);
    dialog->hide();
}

} // namespace vmk::test
