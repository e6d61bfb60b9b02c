// The apron editor driven headless through its named controls.
#include "core/lat_lon.h"
#include "support/test_prompts.h"
#include "taxiways/apron.h"
#include "taxiways/apron_dialog.h"
#include "taxiways/taxi_dialog_driver.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace vmk::test {

namespace {

using ApronAction = std::function<void(frmApron&)>;

// Puts one four-sided apron into the model; the tests edit it through the dialog and then read its
// record.
class ApronDialogTest : public TaxiDialogTest {
protected:
    void SetUp() override {
        TaxiDialogTest::SetUp();
        model->filename = QStringLiteral("field.vmk");
        window.Cursor_X = 100;
        window.Cursor_Y = 50;
        window.ZoomMPerPixel = 1;
        auto made = std::make_unique<ApronClass>();
        made->ConstructObject(*model, window, QString());
        ApronStruct& s = made->record();
        // These places have more decimals than the four the dialog shows: 0.123456 would come back
        // as 0.1235 if the record were refilled from the list's text.
        const double places[4][2] = {{0.123456, 0}, {100, 0.000049}, {100, 80.33335}, {0, 80}};
        s.Points.assign(4, VertexStruct{});
        for (int i = 0; i < 4; ++i) {
            s.Points[i].posX = places[i][0];
            s.Points[i].posY = places[i][1];
        }
        // A flag of -1 marks the vertex as lit; the list shows it as True and the untouched flags
        // as False.
        s.Points[1].flag = -1;
        s.NumPoints = 4;
        s.Spacing = 12;
        s.Surface = QStringLiteral("CONCRETE");
        s.DrawDetail = 0;
        s.Comment = QStringLiteral("Cargo ramp");
        made->InitializeObject(*model);
        // The plain pointer and the key are taken before the move, since made is null afterwards.
        // The tests reach the apron through that pointer, which is valid while the object handed
        // to Add stays alive.
        apron = made.get();
        const QString key = made->keystring();
        std::unique_ptr<SceneryObject> owned = std::move(made);
        model->objects.Add(key, owned);
    }
    void editApron(const ApronAction& action) {
        edit<frmApron>(*apron, QStringLiteral("frmApron"), action);
    }

    ApronClass* apron = nullptr;
};

TEST_F(ApronDialogTest, ShowsTheApronAndItsVertices) {
    editApron([&](frmApron& d) {
        EXPECT_EQ(d.windowTitle(), "Apron 1 in field.vmk");
        EXPECT_EQ(d.lblAirport->text(), "Airport: KSEA");
        EXPECT_EQ(d.txtSpacing->text(), "12.0");
        EXPECT_EQ(d.lstSurface->currentItem()->text(), "CONCRETE");
        EXPECT_EQ(d.lstSurface->count(), 21);
        EXPECT_TRUE(d.chkDrawSurface->isChecked());
        EXPECT_FALSE(d.chkDrawDetail->isChecked());
        EXPECT_EQ(d.display.TextComment->text(), "Cargo ramp");
        EXPECT_TRUE(d.display.optVisible[0]->isChecked());
        EXPECT_FALSE(d.Command2->isVisible());
        EXPECT_EQ(d.Command3->text(), "&Ok");
        EXPECT_EQ(d.Command1->text(), "&Cancel");
        ASSERT_EQ(d.ListPoints->topLevelItemCount(), 4);
        ASSERT_EQ(d.ListPoints->columnCount(), 11);
        // Rows count from 0 and the number in column 0 from 1, so item 1 reads 2. Its Y of
        // 0.000049 rounds to 0.0000.
        const QTreeWidgetItem* second = d.ListPoints->topLevelItem(1);
        EXPECT_EQ(second->text(0), "2");
        EXPECT_EQ(second->text(1), "100.0000");
        EXPECT_EQ(second->text(2), "0.0000");
        EXPECT_EQ(second->text(3), "True");
        EXPECT_EQ(d.ListPoints->topLevelItem(0)->text(3), "False");
        EXPECT_EQ(second->text(4), latLonDMText(apron->record().Points[1].latitude));
        EXPECT_EQ(second->text(10), latLonDMSText(apron->record().Points[1].longitude));
    });
}

TEST_F(ApronDialogTest, OkWithoutEditsChangesNothing) {
    const QStringList before = DocumentSnapshot(*model);
    editApron([](frmApron& d) { ClickOn(d.Command3); });
    // The vertices shown to four decimals keep every decimal.
    EXPECT_EQ(DocumentSnapshot(*model), before);
    EXPECT_EQ(apron->record().Points[0].posX, 0.123456);
    EXPECT_EQ(apron->record().Points[2].posY, 80.33335);
    // -1 is the set state of these flags and 0 the cleared one; Cancel leaves gCancelFlag at -1 in
    // the same way.
    EXPECT_EQ(gOKFlag, -1);
    EXPECT_EQ(gCancelFlag, 0);
}

TEST_F(ApronDialogTest, AnEditedApronMovesToTheCurrentAirport) {
    addAirport(QStringLiteral("KBFI")); // now the current airport
    editApron([](frmApron& d) {
        // The label names the current airport even while the apron still belongs to KSEA; the move
        // happens on Ok.
        EXPECT_EQ(d.lblAirport->text(), "Airport: KBFI");
        ClickOn(d.Command1);
    });
    EXPECT_EQ(apron->ICAOIdent(), "KSEA") << "Cancel leaves the apron where it was";
    editApron([](frmApron& d) { ClickOn(d.Command3); });
    EXPECT_EQ(apron->ICAOIdent(), "KBFI");
    // The airport's identifier is part of the key, so moving the apron changes its key too.
    EXPECT_EQ(apron->keystring(), "ApronKBFI00001");
    // Without a current airport the apron keeps its own.
    gAirportStruct.ICAOIdent.clear();
    editApron([](frmApron& d) {
        EXPECT_EQ(d.lblAirport->text(), "Airport: KBFI");
        ClickOn(d.Command3);
    });
    EXPECT_EQ(apron->ICAOIdent(), "KBFI");
}

// The spacing keeps whole metres: a fraction is refused, not rounded.
TEST_F(ApronDialogTest, SpacingIsReadWithEitherSeparatorAndTakesOnlyWholeNumbers) {
    // The cases run in order on one apron, whose spacing starts at 12. The comma and the point
    // both parse, so 12,0 is stored as 12, while 2.5 and 3,5 are refused and leave 12 in place
    // until 7 replaces it.
    const struct {
        const char* typed;
        int32_t stored;
        bool refused;
    } cases[] = {{"12,0", 12, false}, {"2.5", 12, true}, {"3,5", 12, true}, {"7", 7, false}};
    for (const auto& c : cases) {
        testPrompts().clear();
        editApron([&](frmApron& d) {
            TypeText(d.txtSpacing, QString::fromLatin1(c.typed));
            ClickOn(d.Command3);
            // A refused Ok leaves the dialog open, so Cancel closes it and drops the typed text
            // before the next case.
            if (d.isVisible())
                ClickOn(d.Command1);
        });
        EXPECT_EQ(apron->record().Spacing, c.stored) << c.typed;
        EXPECT_EQ(testPrompts().boxCount(), c.refused ? 1 : 0) << c.typed;
        if (c.refused) {
            EXPECT_EQ(testPrompts().lastBox().text,
                      "Edge Light Spacing must be a whole number from 0 to 99999.");
        }
    }
}

TEST_F(ApronDialogTest, ANonNumberIsRefusedWithTheFocusOnItsBox) {
    const QStringList before = DocumentSnapshot(*model);
    editApron([](frmApron& d) {
        TypeText(d.txtSpacing, QStringLiteral("wide"));
        // Focus is moved off the spacing box first; otherwise the check below would hold even if
        // the refusal did not put it back.
        d.display.TextComment->setFocus();
        ClickOn(d.Command3);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(testPrompts().boxCount(), 1);
        EXPECT_EQ(testPrompts().lastBox().text, "Edge Light Spacing must be numeric.");
        EXPECT_EQ(d.focusWidget(), d.txtSpacing);
    });
    EXPECT_EQ(DocumentSnapshot(*model), before);
}

TEST_F(ApronDialogTest, EditsAreStoredAndCancelLeavesTheApron) {
    editApron([](frmApron& d) {
        Choose(d.lstSurface, QStringLiteral("GRASS"));
        ClickOn(d.chkDrawDetail);
        // optVisible[0] is checked for the apron as the fixture made it; choosing optVisible[1]
        // stores active as 0.
        ClickOn(d.display.optVisible[1]);
        TypeText(d.display.TextComment, QStringLiteral("Grass ramp"));
        ClickOn(d.Command3);
    });
    const ApronStruct& s = apron->record();
    EXPECT_EQ(s.Surface, "GRASS");
    EXPECT_EQ(s.DrawDetail, 1);
    EXPECT_EQ(s.active, 0);
    EXPECT_EQ(s.Comment, "Grass ramp");

    // Taken after the first edit, so the comparison is with the stored GRASS apron and shows that
    // SAND was dropped.
    const QStringList before = DocumentSnapshot(*model);
    editApron([](frmApron& d) {
        Choose(d.lstSurface, QStringLiteral("SAND"));
        ClickOn(d.Command1);
    });
    EXPECT_EQ(DocumentSnapshot(*model), before);
    EXPECT_EQ(gCancelFlag, -1);
}

// Ok with no choice made in the list has to leave the word that was there, rather than put one of
// the list's own entries in its place.
TEST_F(ApronDialogTest, AnUnknownSurfaceWordIsKept) {
    apron->record().Surface = QStringLiteral("LAVA");
    editApron([](frmApron& d) { ClickOn(d.Command3); });
    EXPECT_EQ(apron->record().Surface, "LAVA");
}

} // namespace

} // namespace vmk::test
