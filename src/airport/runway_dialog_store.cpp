// Storing the runway editor into a runway record and its ILS tabs into ILS records.
#include "airport/airport_struct.h"
#include "airport/runway_dialog.h"
#include "airport/runway_ils.h"
#include "core/numbers.h"
#include "map/window_class.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

namespace vmk {

namespace {

// Copies what the user entered in the runway editor into the caller's runway record and into the
// editor's two ILS records. FormToStruct fills the runway fields first, because MakeRunwayILS then
// derives both ILS placements from them, and FormToILSTab last lays the typed ILS values over that
// result. Text, ticks and list choices go through small conversion helpers, many of which are also
// given the stored value to fall back on. Elevations and markers the user did not touch are put
// back from the copies kept when they were shown.
const QStringList kLengthCodes{QStringLiteral("M"), QStringLiteral("FT")};
const QStringList kRangeUnits{QStringLiteral("KM"), QStringLiteral("NM")};
// These spellings matter beyond the list: FormToStruct tests for R and L when it names the
// opposite end, and runwayEndName leaves out exactly NONE.
const QStringList kDesignators{QStringLiteral("NONE"), QStringLiteral("R"), QStringLiteral("L"),
                               QStringLiteral("C"), QStringLiteral("W")};

// Lets a list serve as its own code table for choiceFrom, so the word stored is the word
// displayed. An empty list gives an empty table.
QStringList itemsOf(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->itemText(i));
    return items;
}

// A whole number typed into a box; previous when the text is no number.
int16_t wholeNumberFrom(const QLineEdit* box, int16_t previous) {
    const std::optional<double> value = strictNumberFrom(box);
    return value ? cInt(*value) : previous;
}

} // namespace

// Builds a fresh value rather than editing the stored one: the number comes from the box, and
// stored contributes nothing but its unit, as the fallback for the unit list.
AirportDistanceClass frmRunway::lengthFrom(const QLineEdit* box, const QComboBox* units,
                                           const AirportDistanceClass& stored) const {
    AirportDistanceClass length;
    length.Number = numberFrom(box);
    length.unit = choiceFrom(units, kLengthCodes, stored.unit);
    return length;
}

void frmRunway::FormToStruct(RunwayStruct& record) {
    // A runway stays with its own airport; only one without an airport joins
    // the current one (editing a runway of another airport must not move it).
    if (record.ICAOIdent.trimmed().isEmpty())
        record.ICAOIdent = gAirportStruct.ICAOIdent;
    record.Length = lengthFrom(TextLongueur, ComboLongueur, record.Length);
    record.Width = lengthFrom(TextLargeur, ComboLargeur, record.Width);
    record.Elevation.Number = static_cast<float>(numberFrom(TextAltitude));
    record.Elevation.ref = optionFrom(optAGL, QStringLiteral("AGL"), QStringLiteral("MSL"));
    record.Elevation.unit = choiceFrom(ComboAltitude, kLengthCodes, record.Elevation.unit);
    record.Heading = numberFrom(textorientation);

    // The opposite end differs by 18 and stays within 36: 9 gives 27, 18 gives 36, and 27 would
    // give 45, so it becomes 9. The primary number is padded to two digits ("09"), the secondary
    // is not ("9").
    const int16_t number = cInt(numberFrom(TextId1));
    record.PrimaryNumber = formatNumber(number, QStringLiteral("00"));
    record.PrimaryDesignator = choiceFrom(ComboId2, kDesignators, record.PrimaryDesignator);
    record.SecondaryNumber =
        formatNumber(number + 18 > 36 ? number - 18 : number + 18, QStringLiteral("#0"));
    // Left and right swap when the runway is seen from the other end, so 09L pairs with 27R. C, W
    // and NONE read the same from both ends.
    if (record.PrimaryDesignator == QLatin1String("R"))
        record.SecondaryDesignator = QStringLiteral("L");
    else if (record.PrimaryDesignator == QLatin1String("L"))
        record.SecondaryDesignator = QStringLiteral("R");
    else
        record.SecondaryDesignator = record.PrimaryDesignator;

    // A list left without a selection keeps the record's word.
    record.Surface = choiceFrom(lstSurface, itemsOf(lstSurface), record.Surface);
    record.LightsCenter = choiceFrom(cmbCenter, itemsOf(cmbCenter), record.LightsCenter);
    record.LightsEdge = choiceFrom(cmbEdge, itemsOf(cmbEdge), record.LightsEdge);
    record.PrimaryLanding = checkFrom(chkPatternLanding[0], 1);
    record.PrimaryTakeoff = checkFrom(chkPatternTO[0], 1);
    record.SecondaryLanding = checkFrom(chkPatternLanding[1], 1);
    record.SecondaryTakeoff = checkFrom(chkPatternTO[1], 1);
    record.PrimaryPattern =
        optionFrom(optPrimaryPattern[0], QStringLiteral("RIGHT"), QStringLiteral("LEFT"));
    record.SecondaryPattern =
        optionFrom(optSecondaryPattern[0], QStringLiteral("RIGHT"), QStringLiteral("LEFT"));
    record.SingleEnd = checkFrom(chkSingleEnd, 1);
    // Number and unit are replaced here; the ref word of the pattern altitude stays as it was in
    // the record.
    record.PatternAltitude.Number = static_cast<float>(numberFrom(txtPatternAlt));
    record.PatternAltitude.unit = choiceFrom(cmbPattern, kLengthCodes, record.PatternAltitude.unit);
    record.CenterRed = checkFrom(checkRedCenterline, 1);
    // The order of these pointers must match the order of the boxes in CheckType1, since the loop
    // pairs them by index alone.
    int16_t* const markings[] = {
        &record.MarkPrecision, &record.MarkIdent,     &record.MarkDashes, &record.MarkFixedDistance,
        &record.MarkTouchdown, &record.MarkThreshold, &record.MarkEdges};
    for (int k = 0; k < 7; ++k)
        *markings[k] = checkFrom(CheckType1[k], 1);
    record.EdgePavement = checkFrom(chkEdgePavement, 1);
    record.RunwayStarts = checkFrom(chkRunwayStart, 1);

    for (int e = 0; e < 2; ++e) {
        const EndControls& c = mEnd[e];
        record.TouchdownLights[e] = checkFrom(c.chkTDZ, 1);
        record.EndLights[e] = checkFrom(c.chkEndLights, 1);
        record.Reil[e] = checkFrom(c.chkREIL, 1);
        record.ApproachSystem[e] = choiceFrom(c.comboApproachLights, itemsOf(c.comboApproachLights),
                                              record.ApproachSystem[e]);
        record.Strobes[e] = wholeNumberFrom(c.textStrobes, record.Strobes[e]);
        record.Closed[e] = checkFrom(c.chkRwyClosed, 1);
        record.Stol[e] = checkFrom(c.chkSTOL, 1);
    }
    record.Comment = textcomment->text();

    for (int e = 0; e < 2; ++e) {
        const EndControls& c = mEnd[e];
        record.ThresholdLength[e] =
            lengthFrom(c.TextDisplaced, c.cmbThreshhold, record.ThresholdLength[e]);
        record.ThresholdSurface[e] = choiceFrom(
            c.cmbThresholdSurface, itemsOf(c.cmbThresholdSurface), record.ThresholdSurface[e]);
        record.OverrunLength[e] = lengthFrom(c.TextStopway, c.cmbStopway, record.OverrunLength[e]);
        record.OverrunSurface[e] =
            choiceFrom(c.cmbOverrunSurface, itemsOf(c.cmbOverrunSurface), record.OverrunSurface[e]);
        record.BlastPadLength[e] = lengthFrom(c.textBlastPad, c.cmbBlast, record.BlastPadLength[e]);
        record.BlastPadSurface[e] =
            choiceFrom(c.cmbBlastSurface, itemsOf(c.cmbBlastSurface), record.BlastPadSurface[e]);
    }

    for (int e = 0; e < 2; ++e) {
        const VasiControls& v = mVasi[e];
        record.VasiPresent[e] = checkFrom(v.CheckVasi, 1);
        // The first ticked row from the top decides the type. With no row ticked the record keeps
        // its former type.
        for (int r = 0; r < v.lstVASI->topLevelItemCount(); ++r) {
            if (v.lstVASI->topLevelItem(r)->checkState(0) == Qt::Checked) {
                record.VasiType[e] = v.lstVASI->topLevelItem(r)->text(0);
                break;
            }
        }
        record.VasiPitch[e] = numberFrom(v.txtVasiAngle);
        record.VasiSide[e] =
            choiceFrom(v.ComboVASISide, itemsOf(v.ComboVASISide), record.VasiSide[e]);
        // The VASI distances keep the word their unit list shows.
        auto distance = [](const QLineEdit* box, const QComboBox* units,
                           const AirportDistanceClass& stored) {
            AirportDistanceClass d;
            d.Number = numberFrom(box);
            d.unit = choiceFrom(units, itemsOf(units), stored.unit);
            return d;
        };
        record.VasiBiasX[e] = distance(v.txtVASISide, v.cmbVASISide, record.VasiBiasX[e]);
        record.VasiSpacing[e] = distance(v.txtVASISpace, v.cmbVASISpace, record.VasiSpacing[e]);
        record.VasiDistance[e] = distance(v.txtVASIDist, v.cmbVASIDist, record.VasiDistance[e]);
    }

    // Needs the length, heading, elevation and end names stored above. For a 1000 m runway at
    // scale 1 it puts the glide slope 375 m and the localizer 475 m from the centre. It also
    // overwrites MagVar and LocElevation in both ILS records, so the tabs must be read after it or
    // their entries would be lost.
    MakeRunwayILS(record, mILS[0], mILS[1], *mScenery);
    FormToILSTab(mILS[0], 0);
    FormToILSTab(mILS[1], 1);

    // Ticked is stored as -1 here, the same value a new runway record starts with, while the other
    // flags use 1.
    record.active = checkFrom(optVisible[0], -1);
    // Layers count from 1 and list rows from 0, so row 2 is layer 3. An untouched list, or one
    // with no selection (index -1), leaves the layer alone.
    if (!Unchanged(lstDisplayLayer) && lstDisplayLayer->currentIndex() >= 0)
        record.displaylayer = static_cast<int16_t>(lstDisplayLayer->currentIndex() + 1);
    record.DisplayColor = colorFrom(txtDisplayColor, record.DisplayColor);
    record.FillColor = fillColorFrom(txtFillColor, mWindow->Colors.clrBackground, record.FillColor);
}

// Expects a record MakeRunwayILS has just placed; t selects the tab as well as the matching
// remembered elevation and markers.
void frmRunway::FormToILSTab(ILSStruct& record, int t) {
    const ILSTab& c = mTab[t];
    record.active = checkFrom(c.chkActive, 1);
    record.Frequency = numberFrom(c.textfreq);
    record.GlideAngle = numberFrom(c.textGSAngle);
    record.Width = numberFrom(c.textGSWidth);
    record.Ident = c.textILSID->text();
    record.Name = c.textILSName->text();
    // The three buttons are one choice, so a change in any of them rewrites both flags together.
    // The third option has no flag of its own in this step: choosing it leaves the other two
    // cleared.
    if (!Unchanged(c.optNoDME) || !Unchanged(c.optDMELOC) || !Unchanged(c.optDMETDZ)) {
        record.NoDME = Flag(c.optNoDME->isChecked());
        record.DMEAtLoc = Flag(c.optDMELOC->isChecked());
    }
    record.NoGlide = checkFrom(c.checknoglide, 1);
    record.NoLoc = checkFrom(c.checknoloc, 1);
    record.BackCourse = checkFrom(c.checkBackcourse, 1);
    record.Range.Number = numberFrom(c.textrange);
    record.Range.unit = choiceFrom(c.ComboRange, kRangeUnits, record.Range.unit);
    record.MagVar = numberFrom(c.textLocCorMag);

    // MakeRunwayILS has just set LocElevation to the runway's elevation, so untouched boxes must
    // restore the remembered value or a separate localizer elevation would vanish on every store.
    if (Unchanged(c.textLocAltitude) && Unchanged(c.ComboLocAltitude)) {
        record.LocElevation = mShownLocElevation[t];
    } else {
        // Once either control was changed, the number is read anew and the reference becomes MSL.
        // A result of 0 counts as no entry, so 0 cannot be stored as an elevation of its own this
        // way.
        record.LocElevation.Number = static_cast<float>(numberFrom(c.textLocAltitude));
        record.LocElevation.ref = QStringLiteral("MSL");
        record.LocElevation.unit =
            choiceFrom(c.ComboLocAltitude, kLengthCodes, mShownLocElevation[t].unit);
        // No elevation of its own: the localizer stands at the runway's.
        if (record.LocElevation.Number == 0)
            record.LocElevation = mRunway.Elevation;
    }

    for (int k = 0; k < 3; ++k) {
        // All three controls must be untouched for the remembered distance to return; a change to
        // the unit alone is enough to read the marker again.
        if (Unchanged(c.chkMarker[k]) && Unchanged(c.textMarker[k]) &&
            Unchanged(c.ComboMarker[k])) {
            record.Beacons[k] = mShownBeacons[t][k];
        } else if (c.chkMarker[k]->isChecked()) {
            // Row 1 of the unit list means NM, and every other state, including no selection,
            // gives KM.
            record.Beacons[k].Number = numberFrom(c.textMarker[k]);
            record.Beacons[k].unit =
                c.ComboMarker[k]->currentIndex() == 1 ? QStringLiteral("NM") : QStringLiteral("KM");
        } else {
            // Unticking a marker discards its distance, whatever its box still says.
            record.Beacons[k] = AirportDistanceClass{0, QStringLiteral("KM")};
        }
    }
    // Comes after the loop so that it receives all three markers in their final state.
    MarkersToForm(record, t);
}

} // namespace vmk
