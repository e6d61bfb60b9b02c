// What a user sees of the XML import dialog: its captions, its layout after a
// scan, what it says of the objects a search left out, and a picture of it
// after a scan (saved under the build folder's artifacts).
#include "editor/xml_import_test_support.h"
#include "support/qstring_print.h"

#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace vmk::test {

namespace {

const double kLat = 47.45;
const double kLon = -122.30;

// An airport with a library object beside it, and a VOR and an NDB some
// kilometres away: beyond the default radius of 2000 m.
void fillScene(ScanBuilder& scan) {
    scan.airport(QStringLiteral("KSEA"), kLat, kLon);
    scan.libraryObject(kLat + 0.001, kLon + 0.001);
    scan.vor(kLat + 0.2, kLon);
    scan.add<NDBClass>([](NDBStruct& r) {
        r.latitude = Degrees(kLat - 0.3, "LAT");
        r.longitude = Degrees(kLon, "LON");
        r.type = QStringLiteral("H");
    });
}

QLabel* labelNamed(const QWidget* dialog, const char* name) {
    return dialog->findChild<QLabel*>(QLatin1String(name));
}

} // namespace

TEST_F(XmlImportTest, CaptionsMarkTheirAccessKeysAndSpeakTheProgramsLanguage) {
    QLabel* latitude = labelNamed(dialog.get(), "lblLatitudeCaption");
    QLabel* longitude = labelNamed(dialog.get(), "lblLongitudeCaption");
    ASSERT_NE(latitude, nullptr);
    ASSERT_NE(longitude, nullptr);
    // Without a buddy a label shows its "&" as it stands.
    EXPECT_EQ(latitude->buddy(), dialog->TextLatDeg);
    EXPECT_EQ(longitude->buddy(), dialog->TextLonDeg);
    QLabel* coverage = labelNamed(dialog.get(), "lblCoverageCaption");
    ASSERT_NE(coverage, nullptr);
    EXPECT_EQ(coverage->text(), "Coverage :");

    gDesktop.language = 1;
    frmXMLImport french;
    EXPECT_EQ(labelNamed(&french, "lblCoverageCaption")->text(), "Couverture :");
    EXPECT_EQ(french.Command2->text(), "&Annuler");
}

TEST_F(XmlImportTest, AfterAScanTheInstructionsAndTheRadiusStayReadable) {
    browse(QStringLiteral("KSEA.xml"));
    fillScan = fillScene;
    dialog->show();
    dialog->cmdScan_Click();
    QCoreApplication::processEvents();
    ASSERT_FALSE(dialog->Frame1->isHidden());
    const QFontMetrics metrics = dialog->txtInstructions->fontMetrics();
    EXPECT_GE(dialog->txtInstructions->viewport()->width(),
              metrics.horizontalAdvance(QStringLiteral("1.  Select the XML file")))
        << "the instructions must not shrink to a column of single words";
    EXPECT_EQ(dialog->TxtCoverage->text(), "2000");
    EXPECT_GE(dialog->TxtCoverage->width(),
              dialog->TxtCoverage->fontMetrics().horizontalAdvance(QStringLiteral("000000")))
        << "the radius must show all its digits";

    const QImage shot = dialog->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    const QString folder = QStringLiteral(VMK_BUILD_DIR) + QStringLiteral("/artifacts");
    QDir().mkpath(folder);
    EXPECT_TRUE(shot.save(folder + QStringLiteral("/xml_import_after_scan_") +
                          QGuiApplication::platformName() + QStringLiteral(".png")));
}

TEST_F(XmlImportTest, SelectSaysWhichObjectsItLeftOutAndWhy) {
    browse(QStringLiteral("KSEA.xml"));
    fillScan = fillScene;
    dialog->cmdScan_Click();
    EXPECT_TRUE(dialog->lblNotSelected->isHidden());
    // Checking the airport centres on it and selects with the default radius.
    QTreeWidgetItem* airport = dialog->lvwAirports->topLevelItem(0);
    ASSERT_NE(airport, nullptr);
    airport->setCheckState(0, Qt::Checked);
    dialog->lvwAirports_Click();
    EXPECT_EQ(dialog->lblChecked->text(), " 1 Objects Selected");
    EXPECT_FALSE(dialog->lblNotSelected->isHidden());
    const QString why = dialog->lblNotSelected->text();
    EXPECT_TRUE(why.startsWith("2 objects lie outside the search radius of 2000 m"))
        << why.toStdString();
    EXPECT_TRUE(why.contains("HIGH VOR")) << why.toStdString();
    EXPECT_TRUE(why.contains("H NDB")) << why.toStdString();
    EXPECT_FALSE(why.contains("Hangar")) << why.toStdString();

    // A radius that takes them all leaves nothing to explain.
    dialog->TxtCoverage->setText(QStringLiteral("50000"));
    dialog->cmdSelect_Click();
    EXPECT_EQ(dialog->lblChecked->text(), " 3 Objects Selected");
    EXPECT_TRUE(dialog->lblNotSelected->isHidden());
}

TEST_F(XmlImportTest, AScanThatListsNothingLeavesNoStaleSelection) {
    browse(QStringLiteral("KSEA.xml"));
    fillScan = fillScene;
    dialog->cmdScan_Click();
    dialog->TxtCoverage->setText(QStringLiteral("50000"));
    dialog->lvwAirports->topLevelItem(0)->setCheckState(0, Qt::Checked);
    dialog->lvwAirports_Click();
    ASSERT_EQ(dialog->lblChecked->text(), " 3 Objects Selected");
    ASSERT_TRUE(dialog->cmdImport->isEnabled());

    // The file is read again and this time yields nothing (gone, or broken).
    fillScan = nullptr;
    dialog->cmdScan_Click();
    EXPECT_EQ(dialog->lvwObjects->topLevelItemCount(), 0);
    EXPECT_EQ(dialog->lblChecked->text(), "");
    EXPECT_TRUE(dialog->lblNotSelected->isHidden());
    EXPECT_FALSE(dialog->cmdImport->isEnabled());
}

} // namespace vmk::test
