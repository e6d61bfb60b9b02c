#pragma once

// The scenery object editor driven headless: a document in the flat
// coordinate model whose folder holds the macro file HANGAR1.API, objects
// filed in it and completed as after a load, and the shared state the editor
// touches put back after each test.
#include "airport/editor_test_support.h"
#include "objects/scenery_object_class.h"
#include "objects/scenery_object_dialog.h"
#include "objects/scenery_object_fixture.h"
#include "objects/user_api.h"
#include "platform/text_codec.h"
#include "tables/library_objects.h"

#include <QTemporaryDir>
#include <tuple>

namespace vmk::test {

class SceneryObjectDialogTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        testPrompts().clear();
        mSaved = {gSceneryObjectStruct, gLibrarySelection, gAPIFilename, gUserAPIStruct,
                  gLastAPIDirectory};
        gSceneryObjectStruct = SceneryObjectStruct();
        window.xloc = 100;
        window.yloc = 100;
        window.ZoomMPerPixel = 1;
        window.Cursor_X = 100;
        window.Cursor_Y = 100;
        window.Colors.clr3DObject = kOutline;
        window.Colors.clrBackground = kBackground;
        model->filepath = mFolder.path();
        macroFile = mFolder.filePath(QStringLiteral("HANGAR1.API"));
        ASSERT_TRUE(writeTextFileLines(
            macroFile, {";MACRODESC Small hangar", ";DEFAULTDENSITY VERY SPARSE",
                        ";DEFAULTRANGE 5000, M", ";DEFAULTPARAMS 1, 2, 3, 4, 5, 6, 7, 8, 9, 10",
                        ";PARAMDESCR Door, Roof", "Area( 5 )", "EndA"}));
    }
    void TearDown() override {
        std::tie(gSceneryObjectStruct, gLibrarySelection, gAPIFilename, gUserAPIStruct,
                 gLastAPIDirectory) = mSaved;
        model->objects.Clear();
        testPrompts().clear();
        EditorTest::TearDown();
    }

    // A new object filed in the document, filled, then completed as a load
    // completes it.
    SceneryObjectClass& add(void (*fill)(SceneryObjectStruct&) = nullptr) {
        auto made = std::make_unique<SceneryObjectClass>();
        made->ConstructObject(*model, window, QString());
        if (fill)
            fill(made->record());
        SceneryObjectClass* object = made.get();
        std::unique_ptr<SceneryObject> owned = std::move(made);
        EXPECT_NE(model->objects.AddWithIndexBump(owned), nullptr);
        object->InitializeObject(*model);
        return *object;
    }
    // The editor on the object's record, on the screen.
    std::unique_ptr<frmSceneryObject> open(SceneryObjectClass& object) {
        object.TransferToStruct();
        auto dialog = std::make_unique<frmSceneryObject>(*model, window, &object);
        ShowDialog(*dialog);
        return dialog;
    }
    QStringList written(SceneryObject& object) {
        QStringList lines;
        object.WriteKRVFile(lines, *model, 0);
        return lines;
    }

    QString macroFile;

private:
    QTemporaryDir mFolder;
    std::tuple<SceneryObjectStruct, LibraryObjectEntry, QString, UserAPIStruct, QString> mSaved;
};

} // namespace vmk::test
