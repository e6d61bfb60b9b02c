// The scenery object editor's rules, actions and reading back.
#include "airport/dialog_controls.h"
#include "airport/editor_hooks.h"
#include "airport/navaid_dialog_support.h"
#include "airport/services_dialog.h"
#include "core/coordinates.h"
#include "core/desktop.h"
#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/path_parts.h"
#include "core/scenery_model.h"
#include "core/simulator_environment.h"
#include "map/drawing_primitives.h"
#include "objects/library_object_dialog.h"
#include "objects/macro_binding.h"
#include "objects/macro_file_editor.h"
#include "objects/mdl_file_reader.h"
#include "objects/mdl_header_dialog.h"
#include "objects/mdl_model_file.h"
#include "objects/mdl_select_dialog.h"
#include "objects/scenery_object_class.h"
#include "objects/scenery_object_dialog.h"
#include "objects/scenery_object_kind_rules.h"
#include "objects/scenery_object_symbol.h"
#include "objects/user_api.h"
#include "tables/library_objects.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace vmk {

namespace {

// Drives the open editor: it keeps the kind list, the tabs and the symbol buttons in step, carries
// out the button actions and reads the controls back. A new kind or tab ends up in cboType_Click,
// which passes it to applyKindRule; that may check a symbol button, and applySymbolRule and
// showSize then settle the size boxes. These handlers return at once while mLoading is set, so
// filling the form does not start them. The actions share gSceneryObjectStruct and mMacroFile, and
// FormToStruct gathers what is still only in the controls.
const QStringList kAltitudeUnits{QStringLiteral("M"), QStringLiteral("FT"), QStringLiteral("KM"),
                                 QStringLiteral("NM")};

// Red goes into the lowest byte, green into the next and blue into the third: red 10, green 20,
// blue 30 give 10 + 5120 + 1966080 = 1971210. pickPartColor takes a chosen colour apart in the
// same order, so the two must change together.
int32_t colorOfBytes(const RGBBytes& rgb) {
    return rgb.red + 256 * rgb.green + 65536 * rgb.blue;
}

// The first option of the group that is on, among the first `count`; -1 for none.
template <std::size_t N>
int firstOn(const std::array<QRadioButton*, N>& options, std::size_t count = N) {
    // The count must not exceed the size of the array. FormToStruct passes 7 for the eight symbol
    // buttons, which leaves the last one out of the search.
    for (std::size_t k = 0; k < count; ++k)
        if (options[k]->isChecked())
            return static_cast<int>(k);
    return -1;
}

// One altered button makes the whole group count as changed. Callers ask this before firstOn, so
// that a stored value no button stands for is not replaced by a button number.
template <std::size_t N> bool allUnchanged(const std::array<QRadioButton*, N>& options) {
    for (QRadioButton* option : options)
        if (!Unchanged(option))
            return false;
    return true;
}

} // namespace

void frmSceneryObject::paintPartColor(QLineEdit* box, const RGBBytes& rgb) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colorOf(colorOfBytes(rgb)));
    box->setPalette(palette);
}

QString frmSceneryObject::currentKind() const {
    return cboType->currentText();
}

// Hands out an initialised empty header when no macro is bound, so callers need no null test. That
// header is built once, on the first call, and is static because a reference to it is returned.
// With a macro bound, the reference points into the macro's own record and has to be fetched again
// after macroObject changes.
const APIHeaderStruct& frmSceneryObject::macroHeader() const {
    static const APIHeaderStruct none = [] {
        APIHeaderStruct header;
        InitAPIHeader(header);
        return header;
    }();
    const UserAPIClass* macro = gSceneryObjectStruct.macroObject;
    return macro ? macro->record().Header : none;
}

// Starts from a copy of the record's altitude, so its unit can serve as the fallback for the unit
// list. Both FormToStruct and fillMacroParameters use it, which makes the macro's altitude box
// follow what is typed before anything is stored.
AltitudeClass frmSceneryObject::altitudeOnForm() const {
    AltitudeClass altitude = gSceneryObjectStruct.altitude;
    altitude.Number = static_cast<float>(numberFrom(TextAltitude));
    altitude.unit = choiceFrom(ComboAltitude, kAltitudeUnits, altitude.unit);
    altitude.ref = optionFrom(optAGL, QStringLiteral("AGL"), QStringLiteral("MSL"));
    return altitude;
}

// Falls back on the record's detail in two cases: the buttons were left alone, or none of them is
// on. Otherwise the button's position, 0 to 4, is the detail value.
int16_t frmSceneryObject::detailOnForm() const {
    if (allUnchanged(OptionDet))
        return gSceneryObjectStruct.detail;
    const int on = firstOn(OptionDet);
    return on < 0 ? gSceneryObjectStruct.detail : static_cast<int16_t>(on);
}

// ---- The rules that tie the kind list, the tabs and the symbol together ----

void frmSceneryObject::applyKindRule(int index) {
    // Noted before the controls below are set: their signals can come back into the handlers, and
    // cboType_Click drops a call for the index already held here.
    mKindIndex = index;
    const KindRule rule = kindRule(cboType->itemText(index));
    optSymbol[kSymbolMDLDefined]->setVisible(rule.mdlDefinedShown);
    cmdXML->setText(rule.previewCaption);
    SSTab1->setCurrentIndex(rule.tab);
    // A negative symbol in the rule means the kind leaves the choice of symbol to the user, so the
    // buttons stay as they are.
    if (rule.symbol >= 0)
        optSymbol[rule.symbol]->setChecked(true);
}

// Both ways of switching kind pass through here, since SSTab1_Click merely moves the list. An
// index below 0 is what the list reports when it has no current entry.
void frmSceneryObject::cboType_Click(int index) {
    if (mLoading || index < 0 || index == mKindIndex)
        return;
    // A macro object without its macro file would generate nothing: the
    // switch asks for one, and without it the kind stays.
    if (cboType->itemText(index) == kMacroObjectKind && mMacroFile.isEmpty() && !Command5_Click()) {
        // The list goes back first. Its signal returns here with the index equal to mKindIndex and
        // stops, and the tab set next then matches the current kind, so SSTab1_Click stops too.
        // The tab needs setting because the switch may have begun with a click on the macro tab.
        cboType->setCurrentIndex(mKindIndex);
        SSTab1->setCurrentIndex(kindRule(currentKind()).tab);
        return;
    }
    applyKindRule(index);
}

void frmSceneryObject::SSTab1_Click(int tab) {
    // The tab of the kind shown already (the library tab of an unknown kind
    // too) changes no kind.
    if (mLoading || tab == kindRule(currentKind()).tab)
        return;
    // The tab number serves directly as the list index, so the tabs and the kind words must keep
    // the same order. Everything else about the switch, the macro question included, follows from
    // the list's change.
    cboType->setCurrentIndex(tab);
}

void frmSceneryObject::applySymbolRule(int symbol) {
    if (symbol < 0 || symbol > 7 || symbol == kSymbolTrigger)
        return;
    // The size boxes are shown for the symbols up to kSymbolCross and hidden for the others.
    // Hidden boxes still count: FormToStruct reads them whatever the symbol.
    const bool sized = symbol <= kSymbolCross;
    for (QWidget* control : std::initializer_list<QWidget*>{lblDisplayWidth, txtDisplayWidth,
                                                            lblDisplayHeigth, txtDisplayHeigth})
        control->setVisible(sized);
    // Works on the record and not on the boxes, so a call of showSize has to follow for the form
    // to show the result.
    completeDisplaySize(gSceneryObjectStruct, static_cast<int16_t>(symbol));
}

void frmSceneryObject::optSymbol_Click(int index) {
    if (mLoading)
        return;
    // The rule runs before showSize because showSize reads the display size from the record.
    applySymbolRule(index);
    // The model's box replaces any size typed.
    showSize(index == kSymbolMDLDefined);
}

// ---- Actions ----

void frmSceneryObject::cmdPosition_Click() {
    // The position fields are passed by reference, so an accepted answer is in the record when the
    // call returns and the labels are simply rewritten from it. FormToStruct does not touch the
    // position again.
    SceneryObjectStruct& s = gSceneryObjectStruct;
    if (!positionByLatLon(*mScenery, *mWindow, s.latitude, s.longitude, s.posX, s.posY, s.utm))
        return;
    lblCoord[0]->setText(centeredAtText(s.posX, s.posY));
    lblCoord[1]->setText(QString(14, QLatin1Char(' ')) + QStringLiteral("[ ") +
                         latLonDMText(s.latitude) + QLatin1Char(' ') + latLonDMText(s.longitude) +
                         QStringLiteral(" ]"));
}

void frmSceneryObject::cmdXML_Click() {
    // Checked before FormToStruct, so that a box without a valid number stops the preview while
    // the record is still unchanged.
    if (!numericBoxesHoldNumbers(this))
        return;
    FormToStruct(gSceneryObjectStruct);
    // Stands in when the editor was opened without an object, since CreateXML has to be called on
    // one.
    SceneryObjectClass unfiled;
    SceneryObjectClass& object = mObject ? *mObject : unfiled;
    showCodeWindow(object.CreateXML(*mScenery, 1));
}

void frmSceneryObject::cmdSelect_Click() {
    // gLibrarySelection carries the choice both ways: it is preset from the boxes, then read back
    // after the picker was accepted. A refused picker leaves the boxes and the kind alone.
    gLibrarySelection.Name = txtObjectName->text();
    gLibrarySelection.GUID = txtObjectID->text();
    if (!runLibraryObjectPicker(this))
        return;
    txtObjectName->setText(gLibrarySelection.Name);
    txtObjectID->setText(gLibrarySelection.GUID);
    cboType->setCurrentIndex(static_cast<int>(editorKindWords().indexOf(kLibraryObjectKind)));
}

void frmSceneryObject::cmdMDLSelect_Click() {
    // A reference into the record itself, so the dialog's choice lands there without waiting for
    // OK.
    MDLObjectClass& entry = gSceneryObjectStruct.mdlObject.edit();
    const bool chosen = runMdlSelectDialog(*mScenery, entry);
    Label13->hide();
    cmdMDL->show();
    if (!chosen)
        return;
    txtMDLDescription->setText(entry.description);
    txtMDLName->setText(entry.name);
    txtMDLSourcefile->setText(entry.sourcefile);
    if (!FileExists(mdlModelPath(entry.sourcefile))) {
        Label13->show();
        cmdMDL->hide();
    }
    // By now the source file box holds the new file, which showMDLBox reads. The box in turn must
    // reach the record before the symbol is applied, because the MDL symbol takes its display size
    // from it.
    cboType->setCurrentIndex(static_cast<int>(editorKindWords().indexOf(kMDLObjectKind)));
    showMDLBox();
    // Checking a button that is already on emits no toggled signal, so the handler is called
    // directly in that case. Without it, a second model would keep the size of the first.
    if (optSymbol[kSymbolMDLDefined]->isChecked())
        optSymbol_Click(kSymbolMDLDefined);
    else
        optSymbol[kSymbolMDLDefined]->setChecked(true);
}

void frmSceneryObject::Command9_Click() {
    const QString current = txtMDLSourcefile->text().trimmed();
    const QString folder = GetDirectory(current);
    // The same global carries the file pattern into the browse dialog and the chosen path out of
    // it, so it has to be set anew before each call.
    gBrowseFilter = QStringLiteral("*.mdl");
    gBrowsePath = folder.isEmpty() ? gDesktop.MDLDirectory : folder;
    showBrowseDialog();
    // An answer that ends in a separator names a folder, not a file.
    if (gBrowseFilter.isEmpty() || gBrowseFilter.endsWith(QLatin1Char('/')) ||
        gBrowseFilter.endsWith(QLatin1Char('\\')))
        return;
    txtMDLSourcefile->setText(gBrowseFilter);
}

void frmSceneryObject::cmdMDL_Click() {
    showMdlHeaderDialog(txtMDLSourcefile->text());
}

bool frmSceneryObject::Command5_Click() {
    if (!SelectAPIFile())
        return false;
    // The chosen path is copied from the shared gAPIFilename into mMacroFile, which from here on
    // decides what FormToStruct stores as the object name.
    SceneryObjectStruct& s = gSceneryObjectStruct;
    mMacroFile = gAPIFilename;
    txtAPIFilename->setText(GetFileName(mMacroFile));
    txtAPIFilePath->setText(GetDirectory(mMacroFile));
    // The macro object made here stays in the document whatever the editor's end.
    QString reference = QStringLiteral("@") + mMacroFile;
    QString key;
    MemoUserPoly3D(reference, key, *mScenery);
    // The key was filled in by the call above. The cast gives null when the entry is no macro
    // object, and macroHeader then supplies its empty header, so the boxes can still be filled.
    s.macroObject = dynamic_cast<UserAPIClass*>(mScenery->objects.Item(key));
    if (s.macroObject)
        s.macroObject->TransferToStruct();
    // Runs after macroObject is bound, because macroHeader reads it. Passing true also lets the
    // macro's default density choose the detail button.
    fillMacroParameters(macroHeader(), true);
    // The boxes now hold the new macro's values, so false makes FormToStruct store all twenty
    // instead of keeping parameters of the previous macro.
    rememberMacroParameters(false);
    return true;
}

void frmSceneryObject::Command4_Click() {
    UserAPIClass* macro = gSceneryObjectStruct.macroObject;
    if (!macro)
        return;
    // The macro's data goes into the shared structure for the editor and comes back only when the
    // editor was accepted. Afterwards just the title is refreshed; the parameter boxes keep their
    // contents until "Defaults" is pressed.
    macro->TransferToStruct();
    if (!showMacroFileEditor(*mScenery, *mWindow, *macro))
        return;
    macro->TransferFromStruct();
    lblMacroTitle->setText(macro->record().Header.Description);
}

void frmSceneryObject::cmdAPIDefaults_Click() {
    fillMacroParameters(macroHeader(), true);
    rememberMacroParameters(false);
}

void frmSceneryObject::lvwTriggers_Click(QTreeWidgetItem* row) {
    editServicesRow(lvwTriggers, row, gSceneryObjectStruct.trigger.edit().triggerFuels, this);
}

// An empty result means no colour was chosen, and neither the record nor the box changes. The part
// is a reference into the record's windsock, so a chosen colour is stored at once.
void frmSceneryObject::pickPartColor(QLineEdit* box, RGBBytes& part) {
    const std::optional<int32_t> chosen = chooseColor(colorOfBytes(part), this);
    if (!chosen)
        return;
    part = {static_cast<uint8_t>(*chosen & 0xFF), static_cast<uint8_t>((*chosen >> 8) & 0xFF),
            static_cast<uint8_t>((*chosen >> 16) & 0xFF)};
    paintPartColor(box, part);
}

// Turns a press on either colour box into a colour choice. Returning true keeps the press from the
// line edit; other events go on to the base class.
bool frmSceneryObject::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == textPoleColor) {
            pickPartColor(textPoleColor, gSceneryObjectStruct.windsock.edit().poleColor);
            return true;
        }
        if (watched == textSockColor) {
            pickPartColor(textSockColor, gSceneryObjectStruct.windsock.edit().sockColor);
            return true;
        }
    }
    return EditorDialog::eventFilter(watched, event);
}

// ---- Closing ----

bool frmSceneryObject::checkAndStore() {
    // Asked again here because an object can open as a macro call with an empty file name, in
    // which case cboType_Click never had a switch to question. Refusing the file stores nothing.
    if (currentKind() == kMacroObjectKind && mMacroFile.isEmpty() && !Command5_Click())
        return false;
    FormToStruct(gSceneryObjectStruct);
    return true;
}

void frmSceneryObject::Cancel() {
    // What the position, MDL, fuel and colour actions wrote goes too.
    gSceneryObjectStruct = mOpened;
    EditorDialog::Cancel();
}

// Where detail and altitude need a stored fallback, they take it from gSceneryObjectStruct and not
// from the argument; both callers pass that same record. The kind decides which name fields are
// written, so text typed on another kind's tab does not overwrite them.
void frmSceneryObject::FormToStruct(SceneryObjectStruct& s) {
    display.store(s.active, s.displaylayer, s.color, s.fillColor, s.comment);
    s.detail = detailOnForm();
    // With the eighth button on, the search finds nothing and the stored symbol stays, unless the
    // kind imposes one further down.
    if (!allUnchanged(optSymbol))
        if (const int on = firstOn(optSymbol, 7); on >= 0)
            s.symbolKind = static_cast<int16_t>(on);
    s.displayWidth = static_cast<float>(numberFrom(txtDisplayWidth));
    s.displayHeight = static_cast<float>(numberFrom(txtDisplayHeigth));
    s.ICAOIdent = txtICAO->text();
    const QString kind = currentKind();
    s.subelement = kind;
    s.heading = numberFrom(txtOrientation);
    if (kind == kLibraryObjectKind) {
        s.objectName = txtObjectName->text();
        s.objectGUID = txtObjectID->text();
        gLibrarySelection.Name = s.objectName;
        gLibrarySelection.GUID = s.objectGUID;
    } else if (kind == kMDLObjectKind) {
        MDLObjectClass& model = s.mdlObject.edit();
        model.description = txtMDLDescription->text();
        model.name = txtMDLName->text();
        model.sourcefile = txtMDLSourcefile->text();
        gLibrarySelection.Name = model.description;
        gLibrarySelection.GUID = model.name;
        s.mdlInBGLFlag = checkFrom(chkMDLinBGL, 1);
    } else if (kind == kMacroObjectKind) {
        // A library object turned into a macro call drops its GUID.
        if (s.objectName != mMacroFile)
            s.objectGUID.clear();
        s.objectName = mMacroFile;
        gAPIFilename = mMacroFile;
        // Box i belongs to parameter i + 1, so box 0 goes to apiParams[1]. A box filled from the
        // record and left alone is skipped: some boxes show values worked out from the form, and
        // writing those back would replace the stored text without any edit.
        for (int i = 0; i < 20; ++i) {
            const QString text = txtUserParam[i]->text();
            if (!mParamsFromRecord || text != mShownParams[i])
                s.apiParams[i + 1] = text;
        }
    }
    // Comes after the buttons were read, so a symbol the kind demands wins over the one selected.
    // A negative answer leaves the user's choice.
    if (const int16_t symbol = imposedSymbol(kind); symbol >= 0)
        s.symbolKind = symbol;
    s.scale = numberFrom(txtScale);
    s.pitch = numberFrom(txtPitch);
    s.bank = numberFrom(txtBank);
    // The parts of the other kinds are stored too, as the form shows them,
    // but make no room while they hold their defaults.
    s.attachedObject.set(&AttachedObjectClass::BeaconType,
                         choiceFrom(cmbBeaconType, {}, s.attachedObject->BeaconType));
    s.attachedObject.set(&AttachedObjectClass::baseType,
                         choiceFrom(cmbBeaconBase, {}, s.attachedObject->baseType));
    s.windsock.set(&WindsockParts::poleHeight, numberFrom(txtHeight));
    s.windsock.set(&WindsockParts::sockLength, numberFrom(Textlength));
    s.windsock.set(&WindsockParts::lighted, checkFrom(chkLighted, 1));
    s.effect.set(&EffectParts::effectName, textEffectName->text());
    s.effect.set(&EffectParts::effectParams, textEffectParams->text());
    s.trigger.set(&TriggerParts::triggerType, cmbTriggerType->currentText());
    s.trigger.set(&TriggerParts::triggerHeight, numberFrom(textTriggerHeight));
    s.trigger.set(&TriggerParts::triggerFuels,
                  servicesOfList(lvwTriggers, s.trigger->triggerFuels));
    s.altitude = altitudeOnForm();
}

} // namespace vmk
