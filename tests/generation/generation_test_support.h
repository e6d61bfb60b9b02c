#pragma once

// Helpers of the generation tests: an object of any kind word that answers
// each pass with a marker text, and a fixture with a project folder, a
// simulator folder and fake compilers.
#include "core/element_datum.h"
#include "core/scenery_object.h"
#include "generation/generation_host.h"

#include <QMap>
#include <QString>

namespace vmk::test {

// An object of the given kind word (otype) whose CreateXML answers pass p with
// "<!-- <otype> <ident> p<p> -->" + CR LF, or with the text set for that pass.
class PassFake : public SceneryObject {
public:
    PassFake(QString otype, QString icao, bool active = true, int32_t index = 1)
        : mOtype(std::move(otype)), mIcao(std::move(icao)), mActive(active), mIndex(index) {}

    QMap<int, QString> texts; // a pass's own text ("" for nothing)
    bool throwInPass3 = false;
    // The same with an allocation failure.
    bool throwBadAllocInPass3 = false;
    // Throws what is no std::exception in pass 2.
    bool throwOtherInPass2 = false;
    // Puts the same text straight into the document (a failure in pass 3
    // after a piece of it).
    bool direct = false;
    // What the kind says it writes for each pass (Any when not given); a
    // part given as Concurrent is put straight into the document.
    QMap<int, XMLPart> parts;
    // The text ends in " alt=" and the element altitude of an MSL elevation
    // of 0 (the current airport's altitude, as parts written apart see it).
    bool withAltitude = false;

    std::unique_ptr<SceneryObject> Duplicate() const override {
        return std::make_unique<PassFake>(mOtype, mIcao);
    }
    QString CreateXML(SceneryModelClass&, int16_t mode) override;
    bool AppendXML(GeneratedSource& doc, SceneryModelClass& nScenery, const ElementDatum& datum,
                   int16_t mode) const override;
    XMLPart XMLPartOf(int16_t mode) const override { return parts.value(mode, XMLPart::Any); }
    void ConstructObject(SceneryModelClass&, WindowClass&, const QString&) override {}
    bool DeleteObject(SceneryModelClass&) override { return false; }
    double DistanceFromPoint(double, double, double, double, double) override { return 1e9; }
    void DrawObject(QPainter&, QPainter*, int32_t, WindowClass&, int16_t, SceneryModelClass&,
                    int16_t) override {}
    void EditObject(SceneryModelClass&, WindowClass&) override {}
    void MoveObject(double, double, SceneryModelClass&, double, double) override {}
    void ReadKRVFile(SceneryModelClass&, const QStringList&) override {}
    void SetSelectMenuOptions(WindowClass&) override {}
    QString Ident() const override { return mOtype; }
    bool InsertPoint(SceneryModelClass&, WindowClass&) override { return false; }
    void InitializeObject(SceneryModelClass&) override {}
    void TransferToStruct() override {}
    void TransferFromStruct() override {}
    void WriteKRVFile(QStringList&, SceneryModelClass&, int16_t) override {}
    void RotateObject(double, SceneryModelClass&) override {}
    void CheckParameters(WindowClass&) override {}
    void MoveNext() override {}
    void MovePrevious() override {}
    bool GetSelectedPoint(double&, double&, int32_t&, int32_t&) override { return false; }
    void ResetColors(int16_t, WindowClass&) override {}
    void ObjectTree(QTreeWidget&, QTreeWidgetItem*) override {}
    void UpdateCoordsFromLatLon(SceneryModelClass&) override {}
    double latitude() const override { return 0; }
    void setLatitude(double) override {}
    double longitude() const override { return 0; }
    void setLongitude(double) override {}
    QString ICAOIdent() const override { return mIcao; }
    void setICAOIdent(const QString& v) override { mIcao = v; }
    bool AirportObjectFlag() const override { return !mIcao.isEmpty(); }
    void setAirportObjectFlag(bool) override {}
    bool AllPointsFlag() const override { return false; }
    void setAllPointsFlag(bool) override {}
    bool InDragOutline() const override { return false; }
    void setInDragOutline(bool) override {}
    int32_t Index() const override { return mIndex; }
    void setIndex(int32_t v) override { mIndex = v; }
    bool active() const override { return mActive; }
    void setActive(bool v) override { mActive = v; }
    int16_t displaylayer() const override { return 1; }
    void setDisplaylayer(int16_t) override {}
    QString otype() const override { return mOtype; }
    double posX() const override { return 0; }
    void setPosX(double) override {}
    double posY() const override { return 0; }
    void setPosY(double) override {}

private:
    // The text for the pass, measured against the datum.
    QString markerText(int16_t mode, const ElementDatum& datum) const;

    QString mOtype;
    QString mIcao;
    bool mActive;
    int32_t mIndex;
};

// A fake of a class of its own: what a kind writes for a pass is the same for
// every object of its class, which the generator may ask of the first alone.
class OtherPassFake final : public PassFake {
public:
    using PassFake::PassFake;
};

} // namespace vmk::test

#include "core/scenery_model.h"
#include "map/window_class.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vmk::test {

// What a generation or a compile run asked of the frame.
class RecordingHost final : public GenerationHost {
public:
    void SaveProject() override { ++saves; }
    void SetInstallCommandEnabled(bool enabled) override { installEnabled = enabled; }
    int saves = 0;
    bool installEnabled = true;
};

// A project folder and a simulator folder in a temporary folder, the settings
// object and the generation's globals and hooks fresh for every test.
class GenerationTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Copies tests/fixtures/project/<name> into the project folder and loads it.
    void loadFixture(const QString& name);
    // An empty project saved under that name in the project folder.
    void useProjectName(const QString& name);
    // The message list's lines, and those of them shown in bold.
    static QStringList messageLines();
    static QStringList boldLines();
    // A file's bytes (empty when missing).
    static QByteArray bytesOf(const QString& path);
    static void writeBytes(const QString& path, const QByteArray& bytes);

    QTemporaryDir dir;
    QString projectFolder; // <tmp>/project folder
    QString simFolder;     // <tmp>/sim
    SceneryModelClass scenery;
    WindowClass window;
    RecordingHost host;
};

} // namespace vmk::test
