/*
 * Fills scenery models in memory and feeds them to the import dialog in place of a parsed XML
 * file. The fixture gives the dialog a scan function that notes the path and, if fillScan is set,
 * wraps the model and window it receives in a ScanBuilder and passes that to fillScan. A test
 * therefore chooses a file with browse, sets fillScan and then starts the scan; with fillScan
 * unset the scan yields nothing. SetUp saves the desktop settings and working folder that TearDown
 * restores.
 */
#pragma once

// A scanned document built the way the importer builds one (each object
// constructed in the document, its record filled, filed under its key), and a
// fixture that keeps the shared airport state and the import settings to
// each test.
#include "airport/airport.h"
#include "airport/ndb.h"
#include "airport/record_test_support.h"
#include "airport/vor.h"
#include "areas/exclude.h"
#include "core/desktop.h"
#include "core/globals.h"
#include "core/scenery_model.h"
#include "editor/xml_import_dialog.h"
#include "map/window_class.h"
#include "objects/building.h"
#include "objects/scenery_object_class.h"
#include "platform/settings_store.h"
#include "support/test_prompts.h"
#include "taxiways/taxi_parking.h"
#include "taxiways/taxi_point.h"
#include "taxiways/taxi_segment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace vmk::test {

// Files objects into a document as the importer does.
class ScanBuilder {
public:
    ScanBuilder(SceneryModelClass& model, WindowClass& window) : mModel(model), mWindow(window) {}

    // ConstructObject runs before fill, so the values a test writes are not overwritten by it. The
    // typed pointer is taken before Add, which gets the unique_ptr itself and can empty it. The
    // returned reference is good only while the model keeps the object.
    template <class Kind> Kind& add(const std::function<void(typename Kind::Record&)>& fill = {}) {
        std::unique_ptr<SceneryObject> made = std::make_unique<Kind>();
        made->ConstructObject(mModel, mWindow, QString());
        auto* object = static_cast<Kind*>(made.get());
        // An empty std::function tests false, so add<Kind>() without an argument leaves the record
        // as ConstructObject made it.
        if (fill)
            fill(object->record());
        SceneryObject* filed = mModel.objects.Add(made->keystring(), made);
        EXPECT_NE(filed, nullptr) << "key taken";
        return *object;
    }

    AirportClass& airport(const QString& ident, double lat, double lon) {
        // Capturing by reference is enough here and in the helpers below, as add runs the lambda
        // before it returns.
        return add<AirportClass>([&](AirportStruct& r) {
            r.ICAOIdent = ident;
            r.Name = ident + QStringLiteral(" field");
            r.City = QStringLiteral("City");
            r.latitude = Degrees(lat, "LAT");
            r.longitude = Degrees(lon, "LON");
            r.altitude = {130, QStringLiteral("M"), QStringLiteral("MSL")};
        });
    }
    TaxiPointClass& point(const QString& ident, int32_t index, double x) {
        return add<TaxiPointClass>([&](TaxiPointStruct& r) {
            r.ICAOIdent = ident;
            r.Index = index;
            r.posX = x;
        });
    }
    TaxiParkingClass& parking(const QString& ident, int32_t index, double x) {
        return add<TaxiParkingClass>([&](TaxiParkingStruct& r) {
            r.ICAOIdent = ident;
            r.Index = index;
            r.posX = x;
        });
    }
    // A segment as read from a file: ends by index only.
    TaxiSegmentClass& segment(const QString& ident, int32_t start, int32_t end,
                              const QString& type = QStringLiteral("TAXI")) {
        return add<TaxiSegmentClass>([&](TaxiSegmentStruct& r) {
            r.ICAOIdent = ident;
            r.StartIndex = start;
            r.EndIndex = end;
            r.Type = type;
            r.StartGUID.clear();
            r.EndGUID.clear();
        });
    }
    SceneryObjectClass& libraryObject(double lat, double lon) {
        return add<SceneryObjectClass>([&](SceneryObjectStruct& r) {
            r.latitude = Degrees(lat, "LAT");
            r.longitude = Degrees(lon, "LON");
            // The name is a text that tests can look for, or rule out, in what the dialog says.
            r.objectName = QStringLiteral("Hangar");
            r.objectGUID = QStringLiteral("0123456789abcdef0123456789abcdef");
            r.scale = 1.5;
            r.altitude = {2, QStringLiteral("M"), QStringLiteral("AGL")};
        });
    }
    VORClass& vor(double lat, double lon) {
        return add<VORClass>([&](VORStruct& r) {
            r.latitude = Degrees(lat, "LAT");
            r.longitude = Degrees(lon, "LON");
            r.type = QStringLiteral("HIGH");
            r.ident = QStringLiteral("SEA");
            r.name = QStringLiteral("Seattle");
            r.range = {40, QStringLiteral("NM")};
            r.altitude = {100, QStringLiteral("M"), QStringLiteral("MSL")};
        });
    }

private:
    SceneryModelClass& mModel;
    WindowClass& mWindow;
};

class XmlImportTest : public AirportRecordTest {
protected:
    void SetUp() override {
        AirportRecordTest::SetUp();
        testPrompts().clear();
        // Cleared before the dialog is built, so that no form settings of an earlier run are there
        // for it to read.
        removeSettingsSection(QStringLiteral("Forms\\XMLImportForm"));
        mSavedDesktop = gDesktop;
        gDesktop.DefaultVMKDirectory = folder.path();
        gDesktop.LastImportDirectory = folder.path();
        mSavedFolder = QDir::currentPath();
        window.SetWindowColors();
        dialog = std::make_unique<frmXMLImport>();
        dialog->mXML = model.get();
        dialog->mWindow = &window;
        // The lambda looks at fillScan on each scan, so a test can change or clear it between two
        // scans of one dialog.
        dialog->setScanFunction(
            [this](SceneryModelClass& scan, WindowClass& w, const QString& path, ProgressDisplay*) {
                scannedPaths << path;
                if (fillScan) {
                    ScanBuilder builder(scan, w);
                    fillScan(builder);
                }
            });
    }
    void TearDown() override {
        // The dialog goes first because it holds raw pointers to the model and the window. The
        // settings section is removed after that, which also covers anything written while the
        // dialog closes.
        dialog.reset();
        removeSettingsSection(QStringLiteral("Forms\\XMLImportForm"));
        gDesktop = mSavedDesktop;
        QDir::setCurrent(mSavedFolder);
        testPrompts().clear();
        AirportRecordTest::TearDown();
    }

    // A file of this name in the test's folder, chosen through Browse.
    QString browse(const QString& name) {
        const QString path = folder.filePath(name);
        // Opening for writing creates an empty file, which is enough because the scan function
        // only notes the path.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The answer has to be waiting before the click, since the file prompt is answered during
        // it.
        testPrompts().answerFile(path);
        dialog->cmdBrowse_Click();
        return path;
    }

    QTemporaryDir folder;
    WindowClass window;
    std::unique_ptr<frmXMLImport> dialog;
    std::function<void(ScanBuilder&)> fillScan;
    QStringList scannedPaths;

private:
    DesktopClass mSavedDesktop;
    QString mSavedFolder;
};

} // namespace vmk::test
