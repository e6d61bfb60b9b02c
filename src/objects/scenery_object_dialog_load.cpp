// Filling the scenery object editor from gSceneryObjectStruct.
#include "airport/dialog_controls.h"
#include "airport/navaid_dialog_support.h"
#include "airport/navaid_values.h"
#include "airport/services_dialog.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/path_parts.h"
#include "core/scenery_model.h"
#include "core/units.h"
#include "objects/mdl_file_reader.h"
#include "objects/mdl_model_file.h"
#include "objects/scenery_object_class.h"
#include "objects/scenery_object_dialog.h"
#include "objects/scenery_object_kind_rules.h"
#include "objects/user_api.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <cmath>

namespace vmk {

namespace {

// Fills the editor's controls from gSceneryObjectStruct and supplies the refills that later
// actions need. Form_Load sets the plain fields first, then the kind, then what depends on it: the
// model's box or the macro's parameters, and finally the symbol and the display size. The show
// helpers receive the stored value beside the displayed one, so a rounded or substituted display
// need not alter the record. The macro boxes have their own memory in rememberMacroParameters,
// which must run after each fill.
const QString kSizePattern = QStringLiteral("#0.00");

// The entry of the altitude unit list ("M", "FT", "KM", "NM") for a unit word.
int altitudeUnitIndex(const QString& unit) {
    // The single letter F is taken as feet: " f " becomes "F" and gives 1, the place of FT in the
    // list. Other words are left to rangeUnitIndex.
    const QString word = unit.trimmed().toUpper();
    return word == QLatin1String("F") ? 1 : rangeUnitIndex(word);
}

// The first entry holding the word, else the first entry.
int entryOrFirst(const QComboBox* list, const QString& word) {
    // The fallback to entry 0 affects the display alone. Callers hand showChoice the stored word
    // as well, so an unlisted word is not lost.
    const int index = list->findText(word, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return index < 0 ? 0 : index;
}

template <std::size_t N>
QList<QAbstractButton*> buttonsOf(const std::array<QRadioButton*, N>& options) {
    return QList<QAbstractButton*>(options.begin(), options.end());
}

} // namespace

// The order matters. Text boxes are filled before the model and macro sections that read them, and
// the symbol and size come after both. Filling may also change the record: a symbol imposed by the
// kind, the model's box and a completed display size are written to it.
void frmSceneryObject::Form_Load() {
    SceneryObjectStruct& s = gSceneryObjectStruct;
    setWindowTitle(QStringLiteral("Scenery Object  ") +
                   QString::number(mObject ? mObject->Index() : 0) + QStringLiteral(" in ") +
                   mScenery->filename);
    display.show(s.active, s.displaylayer, s.color, s.fillColor, s.comment);

    // A heading above 360 is shown turned back once; unless it is typed
    // over, the stored value stays.
    showNumber(txtOrientation, s.heading, numText(s.heading > 360 ? s.heading - 360 : s.heading));
    showNumber(txtPitch, s.pitch, numText(s.pitch));
    showNumber(txtBank, s.bank, numText(s.bank));
    showNumber(txtScale, s.scale, numText(s.scale));
    showText(txtICAO, s.ICAOIdent);
    showNumber(TextAltitude, s.altitude.Number, singleText(s.altitude.Number));
    const WindsockParts& windsock = *s.windsock;
    showNumber(txtHeight, windsock.poleHeight,
               formatNumber(windsock.poleHeight, QStringLiteral("#0.0")));
    showNumber(Textlength, windsock.sockLength,
               formatNumber(windsock.sockLength, QStringLiteral("#0.0")));
    showCheck(chkLighted, windsock.lighted);
    paintPartColor(textPoleColor, windsock.poleColor);
    paintPartColor(textSockColor, windsock.sockColor);
    showText(textEffectName, s.effect->effectName);
    showText(textEffectParams, s.effect->effectParams);
    cmbTriggerType->setCurrentText(s.trigger->triggerType);
    showNumber(textTriggerHeight, s.trigger->triggerHeight,
               formatNumber(s.trigger->triggerHeight, QStringLiteral("#.0")));
    showChoice(ComboAltitude, altitudeUnitIndex(s.altitude.unit), s.altitude.unit);
    // Any reference other than MSL, in either letter case, is shown as AGL, while the stored word
    // is passed along beside it.
    showOptions({optMSL, optAGL}, s.altitude.ref.toUpper() == QLatin1String("MSL") ? 0 : 1,
                s.altitude.ref);
    // A detail outside 0 to 4 selects no button: 7 is passed as -1, and detailOnForm still returns
    // 7 while the buttons are untouched.
    showOptions(buttonsOf(OptionDet), s.detail >= 0 && s.detail <= 4 ? s.detail : -1, s.detail);
    showPosition();

    const AttachedObjectClass& beacon = *s.attachedObject;
    showChoice(cmbBeaconType, entryOrFirst(cmbBeaconType, beacon.BeaconType), beacon.BeaconType);
    showChoice(cmbBeaconBase, entryOrFirst(cmbBeaconBase, beacon.baseType), beacon.baseType);

    showKind(s.subelement);
    fillTriggerList();
    showText(txtObjectName, s.objectName);
    showText(txtObjectID, s.objectGUID);
    showText(txtMDLDescription, s.mdlObject->description);
    showText(txtMDLName, s.mdlObject->name);
    showText(txtMDLSourcefile, s.mdlObject->sourcefile);
    showCheck(chkMDLinBGL, s.mdlInBGLFlag);

    const QString& kind = s.subelement;
    // Written to the record before the symbol rule and the buttons below use it, so that all of
    // them agree with the kind.
    if (const int16_t symbol = imposedSymbol(kind); symbol >= 0)
        s.symbolKind = symbol;
    if (kind == kMDLObjectKind)
        showModelFile();
    if (kind == kMacroObjectKind) {
        // For a macro call the object name is the path of the macro file. For other kinds
        // mMacroFile stays empty, which is how cboType_Click knows it has to ask for one.
        mMacroFile = s.objectName;
        gAPIFilename = s.objectName;
        txtAPIFilename->setText(GetFileName(mMacroFile));
        txtAPIFilePath->setText(GetDirectory(mMacroFile));
        if (s.macroObject)
            s.macroObject->TransferToStruct();
        // The stored density stays: the macro's own is offered by "Defaults".
        fillMacroParameters(macroHeader(), false);
        // Puts the stored parameters over the macro's defaults, so it must follow the fill; box 2,
        // for example, takes apiParams[3]. The seven boxes not listed (0, 1, 3, 4, 10, 11 and 12)
        // keep the values worked out from the object and the form.
        for (int box : {2, 5, 6, 7, 8, 9, 13, 14, 15, 16, 17, 18, 19})
            txtUserParam[box]->setText(s.apiParams[box + 1]);
    }
    // May complete the display size in the record, hence the showSize further down. It also needs
    // the model's box, which showModelFile has read by now.
    applySymbolRule(s.symbolKind);
    showOptions(buttonsOf(optSymbol), s.symbolKind >= 0 && s.symbolKind <= 7 ? s.symbolKind : -1,
                s.symbolKind);
    showSize(true);
    // Comes last so that it remembers the boxes as finally filled. For another kind the flag is
    // false, and a later switch to a macro call stores every box.
    rememberMacroParameters(kind == kMacroObjectKind);
}

void frmSceneryObject::showKind(const QString& kind) {
    int index = static_cast<int>(editorKindWords().indexOf(kind));
    // A kind the list does not offer (an older object's) is kept as it is.
    if (index < 0) {
        // Appending the unknown word lets currentKind return it unchanged, so OK stores the same
        // kind again.
        cboType->addItem(kind);
        index = cboType->count() - 1;
    }
    cboType->setCurrentIndex(index);
    // Called directly because cboType_Click does nothing while the form is loading, and also emits
    // nothing new if the entry was already current.
    applyKindRule(index);
}

void frmSceneryObject::showPosition() {
    const SceneryObjectStruct& s = gSceneryObjectStruct;
    lblCoord[0]->setText(centeredAtText(s.posX, s.posY));
    lblCoord[1]->setText(latLonLabelText(s.latitude, s.longitude));
}

// When the file is missing, the warning appears and the size labels are left unfilled. The test
// uses the record's path but showMDLBox reads the text box, so that box must be filled beforehand.
void frmSceneryObject::showModelFile() {
    Label13->hide();
    if (FileExists(mdlModelPath(gSceneryObjectStruct.mdlObject->sourcefile)))
        showMDLBox();
    else
        Label13->show();
}

void frmSceneryObject::showMDLBox() {
    SceneryObjectStruct& s = gSceneryObjectStruct;
    // If no bounds can be read, the box already in the record is kept and the labels show that
    // one.
    if (const std::optional<MDLBounds> box = readModelBounds(txtMDLSourcefile->text()))
        takeModelBox(s, *box);
    const auto range = [](const char* axis, float low, float high) {
        return QLatin1String(axis) + QStringLiteral(": ") + formatNumber(low, kSizePattern) +
               QStringLiteral(" to ") + formatNumber(high, kSizePattern);
    };
    lblxSize->setText(range("X", s.mdlBox->minX, s.mdlBox->maxX));
    // The label Y takes the box's Z range, and the label Z below takes its Y range.
    lblySize->setText(range("Y", s.mdlBox->minZ, s.mdlBox->maxZ));
    lblZSize->setText(range("Z", s.mdlBox->minY, s.mdlBox->maxY));
}

// Width and height are judged separately: after typing just a width, a new symbol can still
// refresh the height.
void frmSceneryObject::showSize(bool evenTyped) {
    const SceneryObjectStruct& s = gSceneryObjectStruct;
    // What the user typed stays unless the record's size must be shown.
    if (evenTyped || Unchanged(txtDisplayWidth))
        showNumber(txtDisplayWidth, s.displayWidth, formatNumber(s.displayWidth, kSizePattern));
    if (evenTyped || Unchanged(txtDisplayHeigth))
        showNumber(txtDisplayHeigth, s.displayHeight, formatNumber(s.displayHeight, kSizePattern));
}

// Boxes 0, 1, 3, 4 and 10 to 13 come from the object and the form, the others from the macro's
// header. Box 13 is 250 times the scale with the fraction cut off, so a scale of 1.5 gives 375.
// The boxes are overwritten without asking, so stored parameters have to be put back afterwards.
void frmSceneryObject::fillMacroParameters(const APIHeaderStruct& header, bool densityFromMacro) {
    const SceneryObjectStruct& s = gSceneryObjectStruct;
    const auto set = [this](int box, const QString& text) { txtUserParam[box]->setText(text); };
    set(0, numText(s.latitude.DecimalDegrees));
    set(1, numText(s.longitude.DecimalDegrees));
    // Scale, heading and altitude as the form holds them now.
    set(3, txtScale->text());
    set(4, numText(ParseDecimal(txtOrientation->text())));
    const AltitudeClass altitude = altitudeOnForm();
    // Gives the altitude above sea level in metres. A height not marked MSL has the scenery's
    // altitude added: 10 M AGL in a scenery at 100 M gives 110.
    double metres = ConvertToMeters(altitude.Number, altitude.unit);
    if (altitude.ref.toUpper() != QLatin1String("MSL"))
        metres += ConvertToMeters(mScenery->altitude.Number, mScenery->altitude.unit);
    set(10, numText(metres));
    set(11, QString::number(std::max(detailOnForm(), int16_t{0})));
    set(12, QStringLiteral("V2="));
    set(13, numText(std::trunc(250 * ParseDecimal(txtScale->text()))));
    lblMacroTitle->setText(header.Description);
    // The ten defaults are split around the boxes used for other values: defaults 0 to 3 go to
    // boxes 5 to 8, defaults 4 to 9 to boxes 14 to 19.
    for (int k = 0; k < 4; ++k)
        set(5 + k, header.DefaultParams[k]);
    for (int k = 4; k < 10; ++k)
        set(10 + k, header.DefaultParams[k]);
    for (int k = 0; k < 10; ++k)
        lblUser[k]->setText(header.ParamDescr[k]);
    // One range fills two boxes in different units: 8 KM becomes 8000 in box 9 and 8 in box 2.
    const double range = ConvertToMeters(header.DefaultRange.Number, header.DefaultRange.unit);
    set(2, numText(range / 1000));
    set(9, numText(range));
    // A density outside 0 to 4 has no button and would overrun OptionDet, so box 11 then keeps the
    // form's detail.
    if (densityFromMacro && header.DefaultDensity >= 0 && header.DefaultDensity <= 4) {
        OptionDet[header.DefaultDensity]->setChecked(true);
        set(11, QString::number(header.DefaultDensity));
    }
}

// The texts are read back from the boxes, so FormToStruct later compares like with like. With
// false it ignores them and stores every box.
void frmSceneryObject::rememberMacroParameters(bool fromRecord) {
    mParamsFromRecord = fromRecord;
    for (int i = 0; i < 20; ++i)
        mShownParams[i] = txtUserParam[i]->text();
}

void frmSceneryObject::fillTriggerList() {
    fillServicesList(lvwTriggers, gSceneryObjectStruct.trigger->triggerFuels);
}

} // namespace vmk
