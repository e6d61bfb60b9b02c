#include "airport/airport.h"
#include "core/globals.h"
#include "editor/messages_window.h"
#include "generation/compile_list.h"
#include "generation/generation_hooks.h"
#include "generation/generation_test_support.h"
#include "generation/xml_generator.h"
#include "support/qstring_print.h"
#include "support/test_prompts.h"

#include <QFile>
#include <QPushButton>
#include <QXmlStreamReader>

namespace vmk {

using test::GenerationTest;
using test::PassFake;

namespace {

QString fixtureXML(const char* name) {
    QFile file(QStringLiteral(VMK_FIXTURES_DIR "/xml/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(file.readAll());
}

// The error of reading a whole document; empty when it is well-formed.
QString documentError(const QByteArray& bytes) {
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? reader.errorString() + QStringLiteral(" at line ") +
                                   QString::number(reader.lineNumber())
                             : QString();
}

class XMLGeneratorTest : public GenerationTest {};

} // namespace

TEST_F(XMLGeneratorTest, FixtureProjectGivesTheGoldenDocument) {
    loadFixture("generate.vmk");
    // What the taxiway network's preparation leaves in the current airport.
    generationHooks().prepareTaxiwayNetwork = [](SceneryModelClass&) {
        if (gAirportStruct.ICAOIdent == QLatin1String("KTST"))
            gAirportStruct.TaxiwayNames = {"A", "B & C"};
    };
    EXPECT_TRUE(GenerateSceneryXML(scenery));
    const QByteArray written = bytesOf(projectFolder + "/generate.XML");
    EXPECT_EQ(QString::fromUtf8(written), fixtureXML("generate_document.xml"));
    EXPECT_EQ(documentError(written), QString());
    EXPECT_EQ(gCompileOKFlag, -1);
    const QString xml = projectFolder + "/generate.XML";
    EXPECT_EQ(messageLines(),
              QStringList({"Creating XML File " + xml, "Generating Header Code",
                           "Generating Airport KTST", "Generating Airport KTWO",
                           "Generating Scenery Object XML Code", "Processing Include Files",
                           "*** Generated Scenery XML File: generate.XML ***",
                           "*** DONE GENERATION XML CODE ***"}));
    EXPECT_EQ(boldLines(), QStringList({"*** DONE GENERATION XML CODE ***"}));
    EXPECT_TRUE(frmMessages().cmdClose->isEnabled());
    // The last airport written stays current.
    EXPECT_EQ(gAirportStruct.ICAOIdent, "KTWO");
}

} // namespace vmk
