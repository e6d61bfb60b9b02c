/*
 * Checks that a project section kept as text lines survives reading, writing, copying and
 * deleting. Lines are split into tokens, fed to the current KeptSectionClass and filed in the
 * model under its key string; writing walks model.objects and collects the lines again.
 * ConstructObject has to come before the key is used, since the object's number comes from the
 * model's counter for its kind. Models and windows are local to each test, but the cancel flag and
 * the prompt answers are shared.
 */
#include "core/globals.h"
#include "core/kept_section.h"
#include "core/project_line_reader.h"
#include "core/scenery_kinds.h"
#include "core/scenery_model.h"
#include "map/window_class.h"
#include "platform/object_tree_node.h"
#include "platform/tree_node_keys.h"
#include "support/test_prompts.h"

#include <QImage>
#include <QPainter>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace vmk {

namespace {

// Reads on from where the file stands until a token count of zero, so a second pass over the same
// lines needs a newly made TextLineFile.
QList<QStringList> tokenLines(TextLineFile& file) {
    QList<QStringList> out;
    QStringList tokens;
    int32_t lineCount = 0;
    int count = 0;
    while (true) {
        LectureLigneKrv(tokens, lineCount, count, file);
        if (count == 0)
            return out;
        out.append(tokens);
    }
}

// Reads the object sections of a project file as kept sections, the way the
// project reader files objects: every line goes to the current section's
// object, a header line closes it and opens the next.
void readKeptSections(TextLineFile& file, SceneryModelClass& model, WindowClass& window) {
    std::unique_ptr<SceneryObject> current;
    QList<QStringList> lines = tokenLines(file);
    // Token 1 of this line is empty and so has no dash, which sends it down the header path.
    // Without it the last section would be read but never added to the model.
    lines.append(QStringList(11)); // the end of the file closes the last section
    for (const QStringList& tokens : lines) {
        // The object gets the line before the loop has looked at it, so an open section is also
        // handed the header of the next one and must ignore it. Its own header never reaches it;
        // the kind comes through the constructor.
        if (current)
            current->ReadKRVFile(model, tokens);
        if (tokens[1].startsWith(QLatin1Char('-')))
            continue;
        if (current) {
            // The assertion returns from this helper alone; the calling test goes on and fails at
            // its own counts.
            const QString key = current->keystring();
            ASSERT_NE(model.objects.Add(key, current), nullptr) << key.toStdString();
        }
        // Dropped even when the new header is of no known kind, so that key lines under such a
        // header are skipped instead of joining the section before.
        current.reset();
        if (kindOfSection(tokens[1])) {
            current = std::make_unique<KeptSectionClass>(tokens[1]);
            current->ConstructObject(model, window, QString());
        }
    }
}

QStringList writeObjects(SceneryModelClass& model) {
    QStringList lines;
    for (SceneryObject& object : model.objects)
        object.WriteKRVFile(lines, model, 0);
    return lines;
}

} // namespace

TEST(KeptSectionTest, ProjectRoundTripKeepsEveryToken) {
    TextLineFile file;
    ASSERT_TRUE(file.Open(QStringLiteral(VMK_FIXTURES_DIR "/project/kept_sections.vmk")));
    SceneryModelClass model;
    WindowClass window;
    readKeptSections(file, model, window);

    EXPECT_EQ(model.objects.Count(), 3);
    // Numbers run per kind: the taxi point stands between the runways yet gets 1, and the second
    // runway gets 2.
    EXPECT_NE(model.objects.Item("RUNWAY00001"), nullptr);
    EXPECT_NE(model.objects.Item("TAXIPOINT00001"), nullptr);
    EXPECT_NE(model.objects.Item("RUNWAY00002"), nullptr);
    EXPECT_EQ(model.nRunways, 2);
    EXPECT_EQ(model.nTaxiPoints, 1);

    const QStringList written = writeObjects(model);
    // Sections come out in the order they were read, not grouped by kind, and each ends with a
    // line of one blank.
    EXPECT_EQ(written, QStringList({"RUNWAY 1", "-ICAO = XXXX", "-LENGTH = 1000 M",
                                    "-COMMENT = \"Runway;\" closed", "-SURFACE = ASPHALT", " ",
                                    "TAXIPOINT 1", "-POSX = 1.5",
                                    "-GUID = {0A1B2C3D-0000-4000-8000-000000000001}", " ",
                                    "RUNWAY 2", "-ICAO = yyyy", " "}));

    // What a reader sees of the written sections is what it saw of the file.
    TextLineFile original;
    ASSERT_TRUE(original.Open(QStringLiteral(VMK_FIXTURES_DIR "/project/kept_sections.vmk")));
    QList<QStringList> keyLines;
    // These two keys belong to no kept section, so the written text has no lines to match them.
    for (const QStringList& tokens : tokenLines(original))
        if (tokens[1].startsWith(QLatin1Char('-')) && tokens[1] != "-FILEFORMAT" &&
            tokens[1] != "-NAME")
            keyLines.append(tokens);
    TextLineFile rewritten(written);
    QList<QStringList> rereadKeyLines;
    for (const QStringList& tokens : tokenLines(rewritten))
        if (tokens[1].startsWith(QLatin1Char('-')))
            rereadKeyLines.append(tokens);
    EXPECT_EQ(rereadKeyLines, keyLines);

    // Reading the written text again gives the same sections.
    SceneryModelClass second;
    TextLineFile again(written);
    readKeptSections(again, second, window);
    EXPECT_EQ(writeObjects(second), written);
}

TEST(KeptSectionTest, EmbeddedModeWritesKeyLinesOnly) {
    SceneryModelClass model;
    KeptSectionClass line(QStringLiteral("LINE"));
    line.ReadKRVFile(model, {"", "-ACTIVE", "=", "True", "", "", "", "", "", "", ""});
    line.ReadKRVFile(model, {"", "BUILDING", "4", "", "", "", "", "", "", "", ""});
    QStringList lines;
    // With 1 as the last argument the header and the closing blank line are left out. The BUILDING
    // line has no leading dash, so it was not kept either.
    line.WriteKRVFile(lines, model, 1);
    EXPECT_EQ(lines, QStringList({"-ACTIVE = True"}));
}

TEST(KeptSectionTest, CopyGoesThroughTheEditRecord) {
    SceneryModelClass model;
    WindowClass window;
    KeptSectionClass source(QStringLiteral("TAXIPARK"));
    source.ConstructObject(model, window, QString());
    source.ReadKRVFile(model, {"", "-NAME", "=", "GATE", "A", "", "", "", "", "", ""});

    // copy = Duplicate; ConstructObject; source.TransferToStruct; copy.TransferFromStruct
    auto copy = source.Duplicate();
    copy->ConstructObject(model, window, QString());
    // The source has to fill the edit record before the copy reads it. The copy took number 2 in
    // ConstructObject, and the transfer must leave that number alone while it brings the lines
    // over.
    source.TransferToStruct();
    copy->TransferFromStruct();
    auto* kept = dynamic_cast<KeptSectionClass*>(copy.get());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->otype(), "TAXIPARK");
    EXPECT_EQ(kept->Index(), 2);
    EXPECT_EQ(kept->keystring(), "TAXIPARK00002");
    EXPECT_EQ(kept->lines(), QStringList({"-NAME = GATE A"}));
    EXPECT_EQ(model.nTaxiPark, 2);
}

TEST(KeptSectionTest, IsNeverDrawnPickedOrEdited) {
    SceneryModelClass model;
    WindowClass window;
    KeptSectionClass apron(QStringLiteral("POLYGONE"));
    apron.ConstructObject(model, window, QString());
    EXPECT_EQ(model.nAprons, 1);
    EXPECT_EQ(apron.Ident(), "POLYGONE 1");
    EXPECT_EQ(apron.displaylayer(), 1);
    EXPECT_GT(apron.DistanceFromPoint(0, 0, 0, 0, 1), 1.0e6);
    EXPECT_FALSE(apron.InDragOutline());
    EXPECT_EQ(apron.CreateXML(model, 2), "");

    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    // QImage shares pixels until one side is written, so this copy stays white whatever is drawn
    // into the other.
    const QImage before = image;
    {
        // The inner block ends the painter before the image is compared.
        QPainter pic(&image);
        apron.DrawObject(pic, nullptr, 0, window, 0, model, 13);
    }
    EXPECT_EQ(image, before);

    // The flag is global: it is zeroed first so that -1 can only come from this call, and zeroed
    // again for the tests that follow.
    gCancelFlag = 0;
    apron.EditObject(model, window);
    EXPECT_EQ(gCancelFlag, -1); // no editor: the edit counts as cancelled
    gCancelFlag = 0;

    QTreeWidget tree;
    auto* kindNode = new QTreeWidgetItem(&tree);
    apron.ObjectTree(tree, kindNode);
    ASSERT_EQ(kindNode->childCount(), 1);
    EXPECT_EQ(treeNodeKey(kindNode->child(0)), "POLYGONE00001");
    EXPECT_EQ(kindNode->child(0)->text(0), "POLYGONE 1");
    EXPECT_EQ(kindNode->child(0)->background(0).color(), QColor(Qt::white));
}

TEST(KeptSectionTest, DeleteAsksAndLowersItsKindsCounter) {
    SceneryModelClass model;
    WindowClass window;
    KeptSectionClass building(QStringLiteral("BATIMENT"));
    building.ConstructObject(model, window, QString());
    EXPECT_EQ(model.nBldg, 1);
    // The answer has to be set before DeleteObject asks. No must leave the counter at 1, Yes takes
    // it to 0.
    test::testPrompts().answerBox(BoxResult::No);
    EXPECT_FALSE(building.DeleteObject(model));
    EXPECT_EQ(model.nBldg, 1);
    test::testPrompts().answerBox(BoxResult::Yes);
    EXPECT_TRUE(building.DeleteObject(model));
    EXPECT_EQ(model.nBldg, 0);
    EXPECT_EQ(test::testPrompts().lastBox().text, "Delete Object: BATIMENT 1");
}

} // namespace vmk
