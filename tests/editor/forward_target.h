/*
 * Provides two widgets that can take the place of a map window when the frame's forwarding of menu
 * and toolbar commands is tested. The first has a slot for each command and, instead of carrying
 * it out, appends the slot's name and argument to a list that a test can compare. The second has
 * none of these slots, for the case where a name leads nowhere. Slots are found by name at run
 * time through Qt's meta-object, so their spelling and parameter types are the contract, and the
 * compiler does not notice a mismatch.
 */
#pragma once

#include <QCloseEvent>
#include <QStringList>
#include <QWidget>

namespace vmk::test {

// Stands in for a map window: records every member the frame calls on it by
// name, with its argument.
class ForwardTarget : public QWidget {
    Q_OBJECT
public:
    // Entries stand in the order of the calls, and repeated calls are repeated entries. The class
    // never empties the list, so a test that wants to look at a single step has to clear it first.
    QStringList calls;
    // Whether closing is refused (a save question answered with Cancel).
    bool refuseClose = false;

public slots:
    // A call with the key "Open" is logged as "ProcessToolbarClick(Open)". A new member has to go
    // into this slots section, or a lookup by name will not find it.
    void ProcessToolbarClick(const QString& key) { hit(__func__, key); }
    // For menus whose items share one slot, the index tells them apart: item 3 gives
    // "mnuLayer_Click(3)".
    void mnuLayer_Click(int index) { hit(__func__, QString::number(index)); }
    void MNU_SectionsChoice_Click(int index) { hit(__func__, QString::number(index)); }
    // Airports are told apart by caption and not by index, so the entry holds the text, as in
    // "mnuSectionAirport_Click(LSZH)".
    void mnuSectionAirport_Click(const QString& caption) { hit(__func__, caption); }
    void SaveSceneryFile() { hit(__func__); }
    void SaveAsSceneryFile() { hit(__func__); }
    // Only logs the call. The widget stays open, and closing it is a separate matter handled in
    // closeEvent().
    void FileClose() { hit(__func__); }
    void ImportXML() { hit(__func__); }
    void ImportBGL() { hit(__func__); }
    void EditCut() { hit(__func__); }
    void EditCopy() { hit(__func__); }
    void EditPaste() { hit(__func__); }
    void ImageZoomPlus() { hit(__func__); }
    void ImageZoomMinus() { hit(__func__); }
    void ImageCenter() { hit(__func__); }
    void GraphMain() { hit(__func__); }
    void ResetLayers() { hit(__func__); }
    void mnuFileGenerateXML_Click() { hit(__func__); }
    void mnuFileGenerateBGL_Click() { hit(__func__); }
    void mnuFileCopyBGL_Click() { hit(__func__); }
    void mnuFileFullCompile_Click() { hit(__func__); }
    void mnuFileMDLLibrary_Click() { hit(__func__); }
    void mnuFileMapEdit_Click() { hit(__func__); }
    void mnuFileImportBackground_Click() { hit(__func__); }
    void mnuOptionsSourceFileList_Click() { hit(__func__); }
    void mnuOptionsFileList_Click() { hit(__func__); }
    void mnuEditShiftRotate_Click() { hit(__func__); }
    void mnuOptionPrefDisplay_Click() { hit(__func__); }
    void mnuOptionPrefCompile_Click() { hit(__func__); }
    void mnuOptionPrefDirectory_Click() { hit(__func__); }
    void mnuOptionPrefColor_Click() { hit(__func__); }
    void mnuOptionsColorReset_Click() { hit(__func__); }
    void mnuOptionsFillReset_Click() { hit(__func__); }
    // The slots from here on carry no argument either, so each is logged as its bare name. Passing
    // __func__ keeps the entry equal to the slot's name even after a rename.
    void mnuViewObjectTree_Click() { hit(__func__); }
    void mnuViewNorthArrow_Click() { hit(__func__); }
    void mnuViewExclude_Click() { hit(__func__); }
    void mnuViewFlatten_Click() { hit(__func__); }
    void mnuViewPolygons_Click() { hit(__func__); }
    void mnuViewRoads_Click() { hit(__func__); }
    void mnuViewNavaids_Click() { hit(__func__); }
    void mnuViewGrid_Click() { hit(__func__); }
    void mnuViewLatLon_Click() { hit(__func__); }
    void mnuViewCellsAreas_Click() { hit(__func__); }
    void mnuViewXML_Click() { hit(__func__); }
    void mnuViewCOMPILELog_Click() { hit(__func__); }
    void mnuLayersAll_Click() { hit(__func__); }
    void mnuLayersHide_Click() { hit(__func__); }
    void mnuSectionScenery_Click() { hit(__func__); }
    void mnuSectionMDLObjects_Click() { hit(__func__); }
    void mnuSectionLine_Click() { hit(__func__); }
    void mnuSectionApron_Click() { hit(__func__); }
    void mnuSectionEffects_Click() { hit(__func__); }
    void mnuSectionEdgeLights_Click() { hit(__func__); }
    void mnuSectionTaxiPoint_Click() { hit(__func__); }
    void mnuSectionTaxiSegment_Click() { hit(__func__); }
    void mnuSectionTaxiSign_Click() { hit(__func__); }
    void mnuSectionTaxiPark_Click() { hit(__func__); }
    void mnuSectionILS_Click() { hit(__func__); }
    void mnuSectionHelipad_Click() { hit(__func__); }
    void mnuSectionTriggers_Click() { hit(__func__); }
    void mnuSectionWindsocks_Click() { hit(__func__); }
    void mnuSectionSurface_Click() { hit(__func__); }
    void mnuSectionFlatten_Click() { hit(__func__); }
    void mnuSectionExclude_Click() { hit(__func__); }
    void mnuSectionCoastliner_Click() { hit(__func__); }
    void mnuSectionElevPolygon_Click() { hit(__func__); }
    void mnuCreateEdit_Click() { hit(__func__); }
    void mnuCreateSelectPolygon_Click() { hit(__func__); }
    void mnuCreatePaste_Click() { hit(__func__); }
    void mnuCreateCenterHere_Click() { hit(__func__); }
    void mnuCreateCenterFSUIPC_Click() { hit(__func__); }
    void mnuCreateMeasure_Click() { hit(__func__); }
    void mnuCreateApron_Click() { hit(__func__); }
    void mnuCreateAPI_Click() { hit(__func__); }
    void mnuCreatePoly_Click() { hit(__func__); }
    void mnuCreateElevPolygon_Click() { hit(__func__); }
    void mnuCreateRoute_Click() { hit(__func__); }
    void mnuCreateTaxi_Click() { hit(__func__); }
    void mnuCreateTaxiPoint_Click() { hit(__func__); }
    void mnuCreateTaxiSegment_Click() { hit(__func__); }
    void mnuCreateBuilding_Click() { hit(__func__); }
    void mnuCreate3D_Click() { hit(__func__); }
    void mnuCreateLine_Click() { hit(__func__); }
    void mnuCreateRunway_Click() { hit(__func__); }
    void mnuCreateHelipad_Click() { hit(__func__); }
    void mnuCreateFuel_Click() { hit(__func__); }
    void mnuCreateDynamic_Click() { hit(__func__); }
    void mnuCreateATIS_Click() { hit(__func__); }
    void mnuCreateVOR_Click() { hit(__func__); }
    void mnuCreateNDB_Click() { hit(__func__); }
    void mnuCreateILS_Click() { hit(__func__); }
    void mnuCreateLocation_Click() { hit(__func__); }
    void mnuCreateTaxiSign_Click() { hit(__func__); }
    void mnuCreateTaxiPark_Click() { hit(__func__); }
    void mnuCreateSurface_Click() { hit(__func__); }
    void mnuCreateFlatten_Click() { hit(__func__); }
    void mnuCreateExclude_Click() { hit(__func__); }
    void mnuCreateEffect_Click() { hit(__func__); }
    void mnuCreateTrigger_Click() { hit(__func__); }
    void mnuCreateWindsock_Click() { hit(__func__); }
    void mnuCreateCoastliner_Click() { hit(__func__); }

public:
    // A member that is not a slot: the frame must not reach it by name.
    void LoadFile() { hit(__func__); }

protected:
    // An ignored close event makes QWidget::close() return false and leaves the widget open, which
    // is how a refusal looks to the caller. Nothing is added to the calls here, whichever way it
    // goes.
    void closeEvent(QCloseEvent* event) override {
        if (refuseClose)
            event->ignore();
        else
            event->accept();
    }

private:
    // The test is for a null string, not an empty one. The default argument is null and gives the
    // name alone, while an empty but non-null text still gets its brackets, as in
    // "ProcessToolbarClick()". A slot called with an empty argument can thus be told from one that
    // takes none.
    void hit(const char* member, const QString& argument = QString()) {
        calls << (argument.isNull() ? QString::fromLatin1(member)
                                    : QString::fromLatin1(member) + '(' + argument + ')');
    }
};

// A map window that has none of the members.
class BareTarget : public QWidget {
    Q_OBJECT
};

} // namespace vmk::test
