// Filling the runway editor from gRunwayStruct and the runway's two ILS.
#include "airport/airport.h"
#include "airport/airport_struct.h"
#include "airport/runway_dialog.h"
#include "core/coordinates.h"
#include "core/dialog_language.h"
#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/scenery_model.h"
#include "core/scenery_object.h"
#include "core/units.h"
#include "map/window_class.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>

namespace vmk {

namespace {

// Row r describes entry r of VasiTypes(). VasiEndToForm walks both lists with one index bounded by
// VasiTypes().size(), so this list needs an entry for each type, in the same order; a type added
// there without a line here would make at(r) read past the end.
const QStringList kVasiDescriptions{QStringLiteral("2 Light PAPI"),
                                    QStringLiteral("4 Light PAPI"),
                                    QStringLiteral("Pulsating VASI"),
                                    QStringLiteral("Tri Color VASI"),
                                    QStringLiteral("Colored VASI in a T Shape"),
                                    QStringLiteral("2 rows, 1 box/row"),
                                    QStringLiteral("2 rows, 2 boxes/row"),
                                    QStringLiteral("2 rows, 3 boxes/row"),
                                    QStringLiteral("3 rows, 1 boxes/row"),
                                    QStringLiteral("3 rows, 2 boxes/row"),
                                    QStringLiteral("3 rows, 3 boxes/row"),
                                    QStringLiteral("Aircraft Carrier Approach System"),
                                    QStringLiteral("Panels"),
                                    QStringLiteral("Panels")};
// The position in this list is also the row of the range unit box, 0 for KM and 1 for NM, so the
// order can't change without ILSTabToForm.
const QStringList kRangeUnits{QStringLiteral("KM"), QStringLiteral("NM")};

// Gives -1 when no entry matches. Case counts, so a stored word that differs from its entry only
// in case isn't found.
int indexIn(const QComboBox* list, const QString& text) {
    return list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void showLength(QLineEdit* box, QComboBox* units, const AirportDistanceClass& length) {
    showNumber(box, length.Number, numText(length.Number));
    showChoice(units, feetIndex(length.unit), length.unit);
}

// Lists that start on their first entry when the stored word is none of theirs.
void showWordOrFirst(QComboBox* list, const QString& word) {
    // A missing word gives -1, which max lifts to row 0. The stored word is still handed over
    // unaltered beside the row.
    showChoice(list, std::max(0, indexIn(list, word)), word);
}

} // namespace

// Reads gRunwayStruct through a const reference and writes only the working copies and the
// controls. The order matters: captions, working copies, plain boxes, the sizes last seen, and
// then the VASI and ILS parts, which are filled from mRunway and mILS.
void frmRunway::Form_Load() {
    // Stays true until the last statement. An early return added in between would leave the dialog
    // marked as loading for as long as it is open.
    mLoading = true;
    const RunwayStruct& s = gRunwayStruct;
    // The dialog can be opened without an object; the title then shows index 0.
    const int32_t index = mObject ? mObject->Index() : 0;
    setWindowTitle(boxTitle(QStringLiteral(" Runway ") + Str(index) + QStringLiteral(" in ") +
                            mScenery->filename));
    lblAirport->setText(QStringLiteral("Airport: ") + gAirportStruct.ICAOIdent);
    setCaptions();

    // These copies must be made before the position is converted and before VasiEndToForm and
    // ILSTabsToForm run, because those steps work on mRunway and mILS, not on s.
    mRunway = s;
    mILS[0] = s.PrimaryILS.record();
    mILS[1] = s.SecondaryILS.record();

    showOptions({optVisible[0], optVisible[1]}, s.active != 0 ? 0 : 1, s.active);
    // Layers 1 to 10 map to rows 0 to 9, so layer 3 selects row 2. A layer outside that range,
    // such as 0 or 12, gives row -1 and is passed on as text.
    showChoice(lstDisplayLayer,
               s.displaylayer >= 1 && s.displaylayer <= 10 ? s.displaylayer - 1 : -1,
               QString::number(s.displaylayer));
    showColorBox(txtDisplayColor, s.DisplayColor);
    showFillColorBox(txtFillColor, s.FillColor, mWindow->Colors.clrBackground);

    Label12->setText(QStringLiteral("( Airport: ") +
                     formatNumber(gAirportStruct.MagVar, QStringLiteral("#0.000")) +
                     QStringLiteral(")"));
    txtMagVar->setText(formatNumber(s.MagVar, QStringLiteral("#0.000")));

    showNumber(TextAltitude, s.Elevation.Number, singleText(s.Elevation.Number));
    showChoice(ComboAltitude, feetIndex(s.Elevation.unit), s.Elevation.unit);
    // Everything but MSL, in either case, counts as AGL, an empty reference included.
    const bool agl = s.Elevation.ref.toUpper() != QLatin1String("MSL");
    showOptions({optMSL, optAGL}, agl ? 1 : 0, s.Elevation.ref);

    showLength(TextLongueur, ComboLongueur, s.Length);
    showLength(TextLargeur, ComboLargeur, s.Width);
    showNumber(textorientation, s.Heading, formatNumber(s.Heading, QStringLiteral("#0.00#")));

    static const QStringList designators{QStringLiteral("R"), QStringLiteral("L"),
                                         QStringLiteral("C"), QStringLiteral("W")};
    // indexOf gives -1 for a word that isn't in the list, and adding 1 turns that into row 0. So
    // NONE selects row 0, R row 1, L row 2, C row 3 and W row 4.
    showChoice(ComboId2, static_cast<int>(designators.indexOf(s.PrimaryDesignator.toUpper())) + 1,
               s.PrimaryDesignator);
    TextId1->setText(s.PrimaryNumber);
    // A number set here raises no change notification: the end labels and the
    // ILS tab captions are derived from it once.
    TextId1_Change();

    // Unlike the lists filled through showWordOrFirst, these three pass row -1 for an unknown word
    // instead of falling back to their first entry.
    showChoice(lstSurface, indexIn(lstSurface, s.Surface), s.Surface);
    showChoice(cmbCenter, indexIn(cmbCenter, s.LightsCenter), s.LightsCenter);
    showChoice(cmbEdge, indexIn(cmbEdge, s.LightsEdge), s.LightsEdge);

    showNumber(txtPatternAlt, s.PatternAltitude.Number, singleText(s.PatternAltitude.Number));
    showChoice(cmbPattern, s.PatternAltitude.unit.toUpper().startsWith(QLatin1Char('F')) ? 1 : 0,
               s.PatternAltitude.unit);

    // The comparison is exact: only LEFT in capitals selects option 1, and any other word selects
    // option 0, Right Hand.
    showOptions({optPrimaryPattern[0], optPrimaryPattern[1]},
                s.PrimaryPattern == QLatin1String("LEFT") ? 1 : 0, s.PrimaryPattern);
    showOptions({optSecondaryPattern[0], optSecondaryPattern[1]},
                s.SecondaryPattern == QLatin1String("LEFT") ? 1 : 0, s.SecondaryPattern);
    showCheck(chkPatternTO[0], s.PrimaryTakeoff);
    showCheck(chkPatternLanding[0], s.PrimaryLanding);
    showCheck(chkPatternTO[1], s.SecondaryTakeoff);
    showCheck(chkPatternLanding[1], s.SecondaryLanding);
    showCheck(chkSingleEnd, s.SingleEnd);
    showCheck(chkRunwayStart, s.RunwayStarts);
    showCheck(checkRedCenterline, s.CenterRed);
    // Element k belongs to CheckType1[k], whose caption is entry k of the markings list in
    // setCaptions. The order is that of the boxes, and the array must keep seven elements for the
    // loop below.
    const int16_t markings[] = {s.MarkPrecision, s.MarkIdent,     s.MarkDashes, s.MarkFixedDistance,
                                s.MarkTouchdown, s.MarkThreshold, s.MarkEdges};
    for (int k = 0; k < 7; ++k)
        showCheck(CheckType1[k], markings[k]);
    showCheck(chkEdgePavement, s.EdgePavement);

    for (int e = 0; e < 2; ++e) {
        EndControls& c = mEnd[e];
        showCheck(c.chkTDZ, s.TouchdownLights[e]);
        showCheck(c.chkREIL, s.Reil[e]);
        showCheck(c.chkEndLights, s.EndLights[e]);
        showWordOrFirst(c.comboApproachLights, s.ApproachSystem[e]);
        showNumber(c.textStrobes, s.Strobes[e], e == 0 ? numText(s.Strobes[e]) : Str(s.Strobes[e]));
    }
    textcomment->setText(s.Comment);

    // The latitude and longitude are worked out from posX and posY into the working copy, since s
    // is const. The two boxes below must therefore be filled from mRunway, and after this call.
    XYToLatLon(*mScenery, mRunway.posX, mRunway.posY, mRunway.latitude, mRunway.longitude,
               mRunway.utm);
    txtLatitude->setText(latLonDMText(mRunway.latitude));
    txtLongitude->setText(latLonDMText(mRunway.longitude));

    for (int e = 0; e < 2; ++e) {
        EndControls& c = mEnd[e];
        showCheck(c.chkRwyClosed, s.Closed[e]);
        showCheck(c.chkSTOL, s.Stol[e]);
        showLength(c.TextDisplaced, c.cmbThreshhold, s.ThresholdLength[e]);
        showWordOrFirst(c.cmbThresholdSurface, s.ThresholdSurface[e]);
        showLength(c.TextStopway, c.cmbStopway, s.OverrunLength[e]);
        showWordOrFirst(c.cmbOverrunSurface, s.OverrunSurface[e]);
        showLength(c.textBlastPad, c.cmbBlast, s.BlastPadLength[e]);
        showWordOrFirst(c.cmbBlastSurface, s.BlastPadSurface[e]);
    }
    mEnd[0].lblRwySide->setText(QStringLiteral("Runway ") + s.PrimaryNumber);
    mEnd[1].lblRwySide->setText(QStringLiteral("Runway ") + s.SecondaryNumber);
    mVasi[0].CheckVasi->setText(QStringLiteral("VASI ") + s.PrimaryNumber + QStringLiteral(" :"));
    mVasi[1].CheckVasi->setText(QStringLiteral("VASI ") + s.SecondaryNumber + QStringLiteral(" :"));

    // Sets the starting sizes for the VASI defaults. Left at their initial 0, the first visit to a
    // size box would look like a real change even if nothing was typed.
    mSeenLength = lengthInMeters();
    mSeenWidth = widthInMeters();
    for (int e = 0; e < 2; ++e)
        mSeenThreshold[e] = ConvertToMeters(s.ThresholdLength[e].Number, s.ThresholdLength[e].unit);
    VasiEndToForm(0);
    VasiEndToForm(1);
    // Comes after the heading and number boxes because it ends by clearing mRunwayChanged: the
    // dialog opens with the ILS tabs counted as in step with the runway, whatever the filling
    // above did to the flag.
    ILSTabsToForm();
    SSTab1->setCurrentIndex(0);
    mLoading = false;
}

// Only the English captions are set in full. In French just the Cancel and Help buttons get their
// text here, and the other controls keep the captions they already have.
void frmRunway::setCaptions() {
    const bool french = dialogsUseFrench();
    if (!french) {
        for (int e = 0; e < 2; ++e) {
            mEnd[e].LabelSeuil->setText(QStringLiteral("Strobes"));
            mEnd[e].LabelSignal->setText(QStringLiteral("App. lights"));
            ILSTab& t = mTab[e];
            t.labelFreq->setText(QStringLiteral("Frequency"));
            t.LabelGSAngle->setText(QStringLiteral("Glide ang."));
            t.Labelrange->setText(QStringLiteral("Range"));
            t.lblILSId->setText(QStringLiteral("ID"));
            t.Labelnom->setText(QStringLiteral("Name"));
            t.checknodme->setText(QStringLiteral("Without DME"));
            t.checknoloc->setText(QStringLiteral("Without Loc"));
            t.checknoglide->setText(QStringLiteral("Without Glide"));
            t.checkdmeloc->setText(QStringLiteral("DME at Loc"));
            t.FrameLoc->setTitle(QStringLiteral("Reference Point - Localizer Location"));
            t.FrameGS->setTitle(QStringLiteral("Reference Point - Touchdown Zone"));
        }
        LabelLongueur->setText(QStringLiteral("&Length :"));
        LabelLargeur->setText(QStringLiteral("&Width :"));
        LabelOrientation->setText(QStringLiteral("&Heading :"));
        LabelId->setText(QStringLiteral("&ID :"));
        LabelType2->setText(QStringLiteral("Li&ghts :"));
        const QStringList markings{QStringLiteral("Distance markers each 150 meters"),
                                   QStringLiteral("Id numbers"),
                                   QStringLiteral("Centerline"),
                                   QStringLiteral("Distance markers each 300 meters"),
                                   QStringLiteral("Touchdown markers"),
                                   QStringLiteral("Threshold markers"),
                                   QStringLiteral("Border lines")};
        for (int k = 0; k < 7; ++k)
            CheckType1[k]->setText(markings.at(k));
    }
    // The ampersand marks the shortcut letter. The French Help button uses its i, because A is
    // taken by Annuler.
    Command1->setText(french ? QStringLiteral("&Annuler") : QStringLiteral("&Cancel"));
    Command2->setText(french ? QStringLiteral("A&ide") : QStringLiteral("&Help"));
    Command3->setText(QStringLiteral("&Ok"));
}

// Fills the VASI controls of end i from mRunway. It can be run again for the same end: the type
// list is rebuilt and the side list is filled only once.
void frmRunway::VasiEndToForm(int i) {
    const RunwayStruct& s = mRunway;
    VasiControls& v = mVasi[i];
    {
        // Adding a check state to a row makes the tree report a changed item. The signals are
        // blocked for this scope so that building the list isn't taken for the user ticking a
        // type.
        const QSignalBlocker block(v.lstVASI);
        v.lstVASI->clear();
        for (int r = 0; r < VasiTypes().size(); ++r) {
            auto* row =
                new QTreeWidgetItem(v.lstVASI, {VasiTypes().at(r), kVasiDescriptions.at(r)});
            row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
            // Qt draws a check box only for a row that has a check state, so the unchecked state
            // must be set explicitly.
            row->setCheckState(0, Qt::Unchecked);
        }
    }
    if (v.ComboVASISide->count() == 0)
        v.ComboVASISide->addItems({QStringLiteral("LEFT"), QStringLiteral("RIGHT")});

    // What the record holds is shown (and remembered) first; an end without a
    // VASI shows empty boxes, one whose distance was never set the defaults.
    const bool present = s.VasiPresent[i] > 0;
    // A VASI that is present on loading counts as already switched on, so turning it off and on
    // again doesn't replace its stored distances with defaults.
    mVasiWasOn[i] = present;
    showCheck(v.CheckVasi, s.VasiPresent[i]);
    v.lstVASI->setEnabled(present);
    // The distance along the runway decides for all three boxes. With a VASI present, a distance
    // of 0 and a side offset of 50, the offset box is blanked too, and the defaults follow below.
    const bool distancesSet = present && s.VasiDistance[i].Number > 0;
    auto showDistance = [&](QLineEdit* box, QComboBox* units, const AirportDistanceClass& d) {
        showNumber(box, d.Number, distancesSet ? numText(d.Number) : QString());
        showChoice(units, distancesSet ? feetIndex(d.unit) : 0, d.unit);
    };
    showDistance(v.txtVASISide, v.cmbVASISide, s.VasiBiasX[i]);
    showDistance(v.txtVASIDist, v.cmbVASIDist, s.VasiDistance[i]);
    showDistance(v.txtVASISpace, v.cmbVASISpace, s.VasiSpacing[i]);
    showChoice(v.ComboVASISide,
               present && s.VasiSide[i].toUpper() == QLatin1String("RIGHT") ? 1 : 0, s.VasiSide[i]);
    if (present) {
        const QSignalBlocker block(v.lstVASI);
        // An unknown type gives -1, and then no row is ticked or made current.
        const int row = static_cast<int>(VasiTypes().indexOf(s.VasiType[i]));
        if (row >= 0) {
            v.lstVASI->topLevelItem(row)->setCheckState(0, Qt::Checked);
            v.lstVASI->setCurrentItem(v.lstVASI->topLevelItem(row));
        }
        // Must follow the showDistance calls, which would otherwise blank the boxes again after
        // the defaults were put in.
        if (!distancesSet)
            SetVasiDefaults(i);
    }
    showNumber(v.txtVasiAngle, s.VasiPitch[i], numText(s.VasiPitch[i]));
}

void frmRunway::ILSTabsToForm() {
    ILSTabToForm(0);
    ILSTabToForm(1);
    mRunwayChanged = false;
}

void frmRunway::ILSTabToForm(int e) {
    ILSStruct& ils = mILS[e];
    ILSTab& t = mTab[e];
    QString caption =
        QStringLiteral("ILS Runway ") + (e == 0 ? mRunway.PrimaryNumber : mRunway.SecondaryNumber);
    // The primary designator decides for both ends. With 9 L and 27 R the captions are ILS Runway
    // 9 L and ILS Runway 27 R; with NONE they end at the number.
    if (mRunway.PrimaryDesignator != QLatin1String("NONE"))
        caption +=
            QLatin1Char(' ') + (e == 0 ? mRunway.PrimaryDesignator : mRunway.SecondaryDesignator);
    t.lblILS->setText(caption);
    t.LabelInactive->setVisible(ils.active == 0);
    t.textLocOrientation->setText(numText(ils.Heading));
    showNumber(t.textLocAltitude, ils.LocElevation.Number, singleText(ils.LocElevation.Number));
    showChoice(t.ComboLocAltitude,
               ils.LocElevation.unit.toUpper().startsWith(QLatin1Char('F')) ? 1 : 0,
               ils.LocElevation.unit);
    mShownLocElevation[e] = ils.LocElevation;
    // A variation of 0 is taken as not set and replaced by the airport's. The value goes into the
    // working ILS, not just the box, so this must precede the showNumber call.
    if (ils.MagVar == 0)
        ils.MagVar = gAirportStruct.MagVar;
    showNumber(t.textLocCorMag, ils.MagVar, formatNumber(ils.MagVar, QStringLiteral("#0.000")));

    showNumber(t.textfreq, ils.Frequency, formatNumber(ils.Frequency, QStringLiteral("000.000")));
    showNumber(t.textGSAngle, ils.GlideAngle, numText(ils.GlideAngle));
    showNumber(t.textGSWidth, ils.Width, numText(ils.Width));
    showNumber(t.textrange, ils.Range.Number, numText(ils.Range.Number));
    // Either spelling of KM or NM shows (and is stored as) the list's word;
    // any other unit is kept unless another entry is chosen.
    const qsizetype rangeUnit = kRangeUnits.indexOf(ils.Range.unit.toUpper());
    showChoice(t.ComboRange, rangeUnit == 1 ? 1 : 0,
               rangeUnit >= 0 ? kRangeUnits.at(rangeUnit) : ils.Range.unit);
    t.textILSID->setText(ils.Ident);
    t.textILSName->setText(ils.Name);

    showILSPoint(e, true);
    showILSPoint(e, false);

    // NoDME wins over DMEAtLoc, and with both at 0 the touchdown zone option is chosen. The choice
    // comes from two fields, so there is no single stored value to pass along.
    showOptions({t.optNoDME, t.optDMELOC, t.optDMETDZ},
                ils.NoDME != 0 ? 0 : (ils.DMEAtLoc != 0 ? 1 : 2), QVariant());
    showCheck(t.checknoloc, ils.NoLoc);
    showCheck(t.checknoglide, ils.NoGlide);
    showCheck(t.checkBackcourse, ils.BackCourse);
    showCheck(t.chkActive, ils.active);
    t.lblfsmagdec->setText(AirportMagDecText());
    MarkersToForm(ils, e);
}

// Shows one reference point of end e in all its forms: the latitude and longitude controls, the
// equivalent texts and the coordinates. It reads mILS, so a moved point must be written there
// first.
void frmRunway::showILSPoint(int e, bool localizer) {
    const ILSStruct& ils = mILS[e];
    ILSTab& t = mTab[e];
    if (localizer) {
        showLatLon(t.loc, ils.LocLatitude, ils.LocLongitude);
        t.lblEquivLocLat->setText(latLonDMSText(ils.LocLatitude));
        t.lblEquivLocLong->setText(latLonDMSText(ils.LocLongitude));
        t.lblLocCoords->setText(coordsText(ils.LocX, ils.LocY));
    } else {
        showLatLon(t.gs, ils.GSLatitude, ils.GSLongitude);
        t.lblEquivGSLat->setText(latLonDMSText(ils.GSLatitude));
        t.lblEquivGSLong->setText(latLonDMSText(ils.GSLongitude));
        t.lblGSCoords->setText(coordsText(ils.GSX, ils.GSY));
    }
}

void frmRunway::MarkersToForm(const ILSStruct& record, int e) {
    ILSTab& t = mTab[e];
    for (int k = 0; k < 3; ++k) {
        const AirportDistanceClass& beacon = record.Beacons[k];
        // A marker has no flag of its own here: a distance other than 0 means it is present.
        showCheck(t.chkMarker[k], Flag(beacon.Number != 0));
        showNumber(t.textMarker[k], beacon.Number, numText(beacon.Number));
        showChoice(t.ComboMarker[k], beacon.unit.toUpper() == QLatin1String("NM") ? 1 : 0,
                   beacon.unit);
        // The whole record is kept, unit included, because the box holds only the number's text.
        mShownBeacons[e][k] = beacon;
    }
}

} // namespace vmk
