/*
 * Implements the fake scenery object and the fixture that the generation tests share. The fake
 * answers a pass with a marker text, either returned by CreateXML or appended to the document by
 * AppendXML, and both take it from markerText so that the two ways give the same words. The
 * fixture resets the global state and builds the folders before a test, and its helpers read back
 * messages and files afterwards.
 */
#include "generation/generation_test_support.h"

#include "airport/airport_measures.h"
#include "core/generated_source.h"

#include <new>
#include <stdexcept>

namespace vmk::test {

PassFake::PassFake(QString otype, QString icao_, bool active, int32_t index_)
    : FakeObject(std::move(otype), index_, std::move(icao_)) {
    isActive = active;
    layer = 1;
    distance = 1e9;
}

// The failures are tried before the set texts, so a pass told to throw does so even when it has a
// text. Otherwise kind "X" with ident "ABCD" in pass 2 gives "<!-- X ABCD p2 -->", with no line
// end of its own.
QString PassFake::markerText(int16_t mode, const ElementDatum& datum) const {
    if (mode == 3 && throwInPass3)
        throw std::runtime_error("fake failure");
    if (mode == 3 && throwBadAllocInPass3)
        throw std::bad_alloc();
    // An int is not a std::exception, so only a handler for int or a catch-all stops it.
    if (mode == 2 && throwOtherInPass2)
        throw 42;
    // Asks whether the pass has an entry, not whether its text is filled, so an empty text counts
    // as an answer.
    if (texts.contains(mode))
        return texts.value(mode);
    QString altitude;
    if (withAltitude) {
        AltitudeClass msl;
        msl.unit = QStringLiteral("M");
        msl.ref = QStringLiteral("MSL");
        altitude = QStringLiteral(" alt=") + QString::number(elementAltitude(datum, msl));
    }
    return QStringLiteral("<!-- ") + kind + QLatin1Char(' ') + icao + QStringLiteral(" p") +
           QString::number(mode) + altitude + QStringLiteral(" -->");
}

QString PassFake::CreateXML(SceneryModelClass&, int16_t mode) {
    return markerText(mode, currentAirportDatum());
}

bool PassFake::AppendXML(GeneratedSource& doc, SceneryModelClass&, const ElementDatum& datum,
                         int16_t mode) const {
    // False leaves the document untouched.
    if (!direct && parts.value(mode, XMLPart::Any) != XMLPart::Concurrent)
        return false;
    // Puts half a piece into the document before markerText throws below, so the caller has
    // something to take back.
    if (mode == 3 && (throwInPass3 || throwBadAllocInPass3))
        doc.AppendText(QStringLiteral("<!-- a piece of a failed part"));
    doc.AppendText(markerText(mode, datum));
    return true;
}

} // namespace vmk::test

#include "airport/airport.h"
#include "core/desktop.h"
#include "core/globals.h"
#include "core/project_paths.h"
#include "core/project_test_support.h"
#include "core/scenery_defaults.h"
#include "editor/messages_window.h"
#include "generation/compile_list.h"
#include "generation/generation_hooks.h"

#include <QDir>
#include <QFile>
#include <QTreeWidget>

namespace vmk::test {

void GenerationTest::SetUp() {
    initAppVersion();
    gDesktop = DesktopClass();
    gConfigurations = {};
    gConfigurations[0].fsVersion = 7;
    generationHooks() = GenerationHooks();
    gCompileList.Clear();
    gModelDataList.Clear();
    gMDLTextureList.clear();
    gCompileOKFlag = 0;
    gCompileFlag = 0;
    gAbortFlag = 0;
    resetCurrentAirport();
    frmMessages().ClearLines();
    // The space in the name makes the paths built from it test that they are passed on whole.
    projectFolder = dir.filePath(QStringLiteral("project folder"));
    simFolder = dir.filePath(QStringLiteral("sim"));
    QDir().mkpath(projectFolder);
    QDir().mkpath(simFolder + QStringLiteral("/Addon Scenery/scenery"));
    QDir().mkpath(simFolder + QStringLiteral("/Addon Scenery/Texture"));
    QDir().mkpath(simFolder + QStringLiteral("/Texture"));
    gConfigurations[0].FSDirectory = simFolder;
    gConfigurations[0].BGLDirectory = simFolder + QStringLiteral("/Addon Scenery/scenery");
}

// The globals outlive the fixture. A hook left in place could still refer to members or locals of
// a finished test.
void GenerationTest::TearDown() {
    resetCurrentAirport();
    scenery.objects.Clear();
    generationHooks() = GenerationHooks();
    gDesktop = DesktopClass();
    gConfigurations = {};
}

// Works on a copy, so the shared fixture stays unchanged. QFile::copy does not overwrite, so
// loading the same name twice in one test fails. A failed assertion leaves this helper only, not
// the calling test.
void GenerationTest::loadFixture(const QString& name) {
    const QString path = projectFolder + QLatin1Char('/') + name;
    ASSERT_TRUE(QFile::copy(projectFixture(name), path));
    ASSERT_TRUE(loadProject(scenery, window, path));
}

void GenerationTest::useProjectName(const QString& name) {
    setProjectFilePaths(scenery, projectFolder + QLatin1Char('/') + name);
    ResetSceneryModel(scenery);
}

QStringList GenerationTest::messageLines() {
    QStringList lines;
    const MessagesWindow& messages = frmMessages();
    for (int i = 0; i < messages.LineCount(); ++i)
        lines << messages.LineText(i);
    return lines;
}

// Positions here count bold lines only and do not match those in messageLines.
QStringList GenerationTest::boldLines() {
    QStringList lines;
    const MessagesWindow& messages = frmMessages();
    for (int i = 0; i < messages.LineCount(); ++i)
        if (messages.IsBold(i))
            lines << messages.LineText(i);
    return lines;
}

QByteArray GenerationTest::bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces what the file held; its folder must exist already. The file is closed on return, so the
// bytes can be read straight afterwards.
void GenerationTest::writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

} // namespace vmk::test
