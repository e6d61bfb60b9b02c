#pragma once

// Helpers of the generation tests: an object of any kind word that answers
// each pass with a marker text, and a fixture with a project folder, a
// simulator folder and fake compilers.
#include "core/element_datum.h"
#include "generation/generation_host.h"
#include "support/fake_object.h"

#include <QMap>
#include <QString>

namespace vmk::test {

// An object of the given kind word (otype) whose CreateXML answers pass p with
// "<!-- <otype> <ident> p<p> -->" + CR LF, or with the text set for that pass.
class PassFake : public FakeObject {
public:
    // An object with an ICAO ident is an airport object; every one is on layer 1
    // and too far away to pick.
    PassFake(QString otype, QString icao, bool active = true, int32_t index = 1);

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
        return std::make_unique<PassFake>(kind, icao);
    }
    QString CreateXML(SceneryModelClass&, int16_t mode) override;
    bool AppendXML(GeneratedSource& doc, SceneryModelClass& nScenery, const ElementDatum& datum,
                   int16_t mode) const override;
    XMLPart XMLPartOf(int16_t mode) const override { return parts.value(mode, XMLPart::Any); }
    bool DeleteObject(SceneryModelClass&) override { return false; }
    QString Ident() const override { return kind; }
    bool AirportObjectFlag() const override { return !icao.isEmpty(); }

private:
    // The text for the pass, measured against the datum.
    QString markerText(int16_t mode, const ElementDatum& datum) const;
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
