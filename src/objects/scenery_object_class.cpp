/*
 * Implements the scenery's generic point object, whose one record serves several kinds told apart
 * by its subelement. InitializeObject settles the kind and whatever depends on it: macro, model
 * data, symbol, size and collection key. Editing goes through the shared gSceneryObjectStruct,
 * which is filled from the record before the dialog opens and copied back after OK. Map position
 * and latitude/longitude are both stored, so a method that changes one derives the other. The free
 * functions at the end answer questions about an object's kind and model from its record.
 */
#include "objects/scenery_object_class.h"

#include "core/coordinates.h"
#include "core/desktop.h"
#include "core/globals.h"
#include "core/lat_lon.h"
#include "core/numbers.h"
#include "core/object_move.h"
#include "core/path_parts.h"
#include "core/scenery_model.h"
#include "map/map_position.h"
#include "map/window_class.h"
#include "objects/macro_binding.h"
#include "objects/scenery_object_dialog.h"
#include "objects/scenery_object_record.h"
#include "objects/scenery_object_symbol.h"
#include "objects/scenery_object_tables.h"
#include "objects/scenery_object_xml.h"
#include "objects/user_api.h"
#include "platform/message_log.h"
#include "platform/object_tree_node.h"

#include <QPainter>
#include <cmath>
#include <typeinfo>

namespace vmk {

namespace {

// Text made only of spaces counts as blank too.
bool blank(const QString& text) {
    return text.trimmed().isEmpty();
}

// A kind left blank (a library object saved without its GUID, an older
// record) is told by the fields that are filled, the first match winning.
QString inferredKind(const SceneryObjectStruct& s) {
    // Both lengths must be above zero; a pole height alone lets the later tests decide.
    if (s.windsock->poleHeight > 0 && s.windsock->sockLength > 0)
        return kWindsockKind;
    if (!blank(s.effect->effectName))
        return kEffectKind;
    if (!s.trigger->triggerFuels.isEmpty())
        return kTriggerKind;
    if (!blank(s.mdlObject->name))
        return kMDLObjectKind;
    if (!blank(s.objectGUID))
        return kLibraryObjectKind;
    return kUnknownKind;
}

// The macro a macro object calls becomes the document's macro object of that
// file; the object then names the file without its "@": as it named it, so
// that a path keeps its letters (a file system that tells case apart finds it
// only so, and the project file saves back what it held), or as the file
// chosen in its place. A built-in macro's identifier gives the file name in
// capitals.
void bindMacro(SceneryObjectStruct& s, SceneryModelClass& nScenery) {
    // With objectName "&abc", file becomes "abc.api", reference "@abc.api", and the name handed on
    // to the record "ABC.API", unless MemoUserPoly3D changes the reference. A plain "dir\x.api"
    // comes back as "dir\x.api", its letters kept.
    QString file = s.objectName;
    const bool builtIn = file.startsWith(QLatin1Char('&'));
    // A built-in macro's identifier names a file of the same name.
    if (builtIn)
        file = file.mid(1) + QStringLiteral(".api");
    gAPIFilename = file;
    QString reference = file.contains(QLatin1Char('@')) ? s.objectName : QStringLiteral("@") + file;
    QString key;
    MemoUserPoly3D(reference, key, nScenery);
    // The cast leaves macroObject null when the object under this key is not a UserAPIClass.
    s.macroObject = dynamic_cast<UserAPIClass*>(nScenery.objects.Item(key));
    s.objectName = (builtIn ? reference.toUpper() : reference).mid(1);
}

// Without a lookup function, or without a list entry of that name, the record stays as it was.
void completeModel(SceneryObjectStruct& s) {
    const SceneryObjectTables& tables = sceneryObjectTables();
    if (!tables.findMDLObject)
        return;
    const std::optional<MDLObjectClass> entry = tables.findMDLObject(s.mdlObject->name);
    if (!entry)
        return;
    MDLObjectClass& model = s.mdlObject.edit();
    // A path of the object's own stays; a bare name follows the list.
    if (!model.sourcefile.contains(QLatin1Char('\\')))
        model.sourcefile = entry->sourcefile;
    // The description always follows the list, even when the object keeps a path of its own. The
    // bounds are then read from the source file just settled, so the box belongs to the file in
    // use.
    model.description = entry->description;
    if (!tables.readMDLBounds)
        return;
    if (const std::optional<MDLBounds> box = tables.readMDLBounds(model.sourcefile))
        takeModelBox(s, *box);
}

// Kinds not named here keep the symbol already in the record. A trigger's two colours are set
// again on every InitializeObject, replacing whatever the record held.
void fitSymbolToKind(SceneryObjectStruct& s) {
    if (s.subelement == kWindsockKind) {
        s.symbolKind = kSymbolWindsock;
    } else if (s.subelement == kEffectKind) {
        s.symbolKind = kSymbolEffect;
    } else if (s.subelement == kTriggerKind) {
        s.symbolKind = kSymbolTrigger;
        s.fillColor = 0x006400; // RGB(0, 100, 0)
        s.color = 0x80FF80;     // RGB(128, 255, 128)
    }
}

} // namespace

// Gives a default-constructed object: neither the record nor the index is carried over here.
std::unique_ptr<SceneryObject> SceneryObjectClass::Duplicate() const {
    return std::make_unique<SceneryObjectClass>();
}

QString SceneryObjectClass::CreateXML(SceneryModelClass& nScenery, int16_t mode) {
    if (mode == 3)
        return {};
    // Mode 1 shows the values being edited before they are accepted, but still under this object's
    // own index.
    const SceneryObjectStruct& s = mode == 1 ? gSceneryObjectStruct : mStruct;
    if (s.subelement == kMacroObjectKind) {
        if (mode == 1 || mode == 7)
            return sceneryObjectMacroLine(s, nScenery);
        return {};
    }
    // Called here as well, so that text made through this method gives the same warning as a
    // direct append.
    PrepareXML(nScenery, mode);
    return sceneryObjectElement(s, mIndex);
}

// InitializeObject never leaves the library kind with a blank GUID, so this catches records
// changed or filled by another route.
void SceneryObjectClass::PrepareXML(SceneryModelClass&, int16_t mode) {
    if (mode == 2 && mStruct.subelement == kLibraryObjectKind && blank(mStruct.objectGUID))
        messageLog().addLine(QStringLiteral("WARNING - Library Object without a GUID: ") + Ident() +
                             QStringLiteral(" ") + mStruct.objectName);
}

// For mode 2 the result is true even when a macro object has appended nothing; false means only
// that the mode is not served here.
bool SceneryObjectClass::AppendXML(GeneratedSource& doc, SceneryModelClass&, const ElementDatum&,
                                   int16_t mode) const {
    if (mode != 2)
        return false;
    // A macro call has no element: its line goes to the SCASM side file.
    if (mStruct.subelement != kMacroObjectKind)
        appendSceneryObjectElement(doc, mStruct, mIndex);
    return true;
}

// Concurrent covers just the mode AppendXML accepts. That method must therefore keep away from
// shared state such as gSceneryObjectStruct.
SceneryObject::XMLPart SceneryObjectClass::XMLPartOf(int16_t mode) const {
    return mode == 2 ? XMLPart::Concurrent : XMLPart::Any;
}

void SceneryObjectClass::ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                                         const QString&) {
    // The count goes by otype, which depends on the subelement the record holds at this moment.
    mIndex = countNewObject(nScenery, otype());
    const QPointF at = cursorMapPosition(nWindow);
    mStruct.posX = at.x();
    mStruct.posY = at.y();
    XYToLatLon(nScenery, mStruct.posX, mStruct.posY, mStruct.latitude, mStruct.longitude,
               mStruct.utm);
    mStruct.color = nWindow.Colors.clr3DObject;
    mStruct.fillColor = nWindow.Colors.clrBackground;
}

bool SceneryObjectClass::DeleteObject(SceneryModelClass& nScenery) {
    return confirmDeleteObject(*this, nScenery);
}

double SceneryObjectClass::DistanceFromPoint(double cMapX, double cMapY, double, double,
                                             double Zoom) {
    // Besides returning the distance, this updates the drag mark. With DragPixels 5 and Zoom 2,
    // the mark is set for distances below 10 and cleared at exactly 10.
    const double d = std::hypot(cMapX - mStruct.posX, cMapY - mStruct.posY);
    mInDragOutline = Flag(d < gDesktop.DragPixels * Zoom);
    return d;
}

void SceneryObjectClass::DrawObject(QPainter& pic, QPainter*, int32_t mObjColor,
                                    WindowClass& nWindow, int16_t nSelected, SceneryModelClass&,
                                    int16_t penmode) {
    // The render hint and draw mode are set between save and restore, so they do not carry over to
    // whatever is painted next.
    pic.save();
    pic.setRenderHint(QPainter::Antialiasing, false);
    setDrawMode(pic, penmode);
    drawSceneryObjectSymbol(pic, mStruct, nWindow, mObjColor, nSelected != 0);
    pic.restore();
}

void SceneryObjectClass::EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) {
    // The dialog works on the shared edit record, so it must be filled first. After Cancel mStruct
    // is untouched, though the edit record may keep the changes.
    TransferToStruct();
    if (showSceneryObjectDialog(nScenery, nWindow, *this))
        TransferFromStruct();
}

void SceneryObjectClass::MoveObject(double xctr, double yctr, SceneryModelClass& nScenery,
                                    double incrX, double incrY) {
    movePosition(mStruct.posX, mStruct.posY, xctr, yctr, incrX, incrY);
    // Latitude and longitude must follow the move, or the next InitializeObject or
    // UpdateCoordsFromLatLon would put the object back in its old place.
    XYToLatLon(nScenery, mStruct.posX, mStruct.posY, mStruct.latitude, mStruct.longitude,
               mStruct.utm);
}

void SceneryObjectClass::ReadKRVFile(SceneryModelClass& nScenery, const QStringList& params) {
    readSceneryObjectLine(mStruct, nScenery, params);
}

void SceneryObjectClass::SetSelectMenuOptions(WindowClass& nWindow) {
    // The whole SelectMenu is replaced, so options left on by another object return to their
    // defaults.
    nWindow.SelectMenu = {.cut = true, .rotate = true};
}

QString SceneryObjectClass::Ident() const {
    return QStringLiteral("SceneryObject ") + QString::number(mIndex);
}

bool SceneryObjectClass::InsertPoint(SceneryModelClass&, WindowClass&) {
    return false;
}

void SceneryObjectClass::InitializeObject(SceneryModelClass& nScenery) {
    SceneryObjectStruct& s = mStruct;
    // Latitude and longitude lead here: a map position already in the record is overwritten.
    LatLonToXY(nScenery, s.latitude, s.longitude, s.posX, s.posY, s.utm);
    // Clearing the kind sends the object through inference. A library object with a blank GUID but
    // an effect name becomes an effect; with no telling field filled it becomes the unknown kind.
    if (s.subelement == kLibraryObjectKind && blank(s.objectGUID))
        s.subelement.clear();
    if (blank(s.subelement))
        s.subelement = inferredKind(s);
    // Inference never yields the macro kind, so only a record that names it gets bound.
    if (s.subelement == kMacroObjectKind)
        bindMacro(s, nScenery);
    if (s.subelement == kMDLObjectKind)
        completeModel(s);
    // The kind must be final by now, and the symbol must be fitted before the size, because
    // completeDisplaySize takes the symbol kind.
    fitSymbolToKind(s);
    completeDisplaySize(s, s.symbolKind);
    // A kind told only now gives the object another key.
    ObjectCollection& objects = nScenery.objects;
    // KeyOf gives the key the object is filed under, keystring the one it should have now. An
    // object not yet in the collection has nothing to refile.
    if (objects.Contains(this) && objects.KeyOf(this) != keystring())
        objects.Rekey(*this);
}

void SceneryObjectClass::TransferFromStruct() {
    mStruct = gSceneryObjectStruct;
    // Only the object's copy is normalised; the edit record keeps its text. The map position is
    // taken over as it stands and is not derived again here.
    NormalizeLatLon(mStruct.latitude, QStringLiteral("LAT"));
    NormalizeLatLon(mStruct.longitude, QStringLiteral("LON"));
}

void SceneryObjectClass::WriteKRVFile(QStringList& nfile, SceneryModelClass&, int16_t mode) {
    // Modes other than 0 write the record's lines without this heading line.
    if (mode == 0)
        nfile.append(QStringLiteral("SCENERYOBJECT ") + QString::number(mIndex));
    writeSceneryObjectLines(mStruct, nfile);
}

void SceneryObjectClass::RotateObject(double orientation, SceneryModelClass&) {
    mStruct.heading = rotateHeading(mStruct.heading, orientation);
}

void SceneryObjectClass::CheckParameters(WindowClass&) {}
void SceneryObjectClass::MoveNext() {}
void SceneryObjectClass::MovePrevious() {}

// Reports the object's position through the references although the result is false.
bool SceneryObjectClass::GetSelectedPoint(double& xpt, double& ypt, int32_t& index,
                                          int32_t& radius) {
    xpt = mStruct.posX;
    ypt = mStruct.posY;
    index = 0;
    radius = 0;
    return false;
}

void SceneryObjectClass::ResetDefaultLayer() {
    mStruct.displaylayer = 8;
}

void SceneryObjectClass::ResetColors(int16_t mode, WindowClass& nWindow) {
    if (mode == 0)
        mStruct.color = nWindow.Colors.clr3DObject;
    else if (mode == 1)
        mStruct.fillColor = nWindow.Colors.clrBackground;
}

void SceneryObjectClass::ObjectTree(QTreeWidget& objTree, QTreeWidgetItem* tnode) {
    const SceneryObjectStruct& s = mStruct;
    const QString text = QString::number(mIndex) + QStringLiteral(": - ") +
                         sceneryObjectDescription(s) + QStringLiteral(" at (") +
                         formatNumber(s.posX, QStringLiteral("#0.000")) + QLatin1Char(',') +
                         formatNumber(s.posY, QStringLiteral("#0.000")) +
                         QStringLiteral(") scale: ") + numText(s.scale);
    addObjectTreeNode(objTree, tnode, keystring(), text, s.active != 0);
}

void SceneryObjectClass::UpdateCoordsFromLatLon(SceneryModelClass& nScenery) {
    // The reverse of MoveObject: the geographic position stays and the map position is derived
    // from it.
    LatLonToXY(nScenery, mStruct.latitude, mStruct.longitude, mStruct.posX, mStruct.posY,
               mStruct.utm);
}

QString SceneryObjectClass::otype() const {
    return sceneryObjectOtype(mStruct.subelement);
}

void presetSceneryObjectType(SceneryObject& object, const QString& typeWord) {
    auto* item = dynamic_cast<SceneryObjectClass*>(&object);
    if (!item)
        return;
    // The transfer loads the object's whole record first, so only the subelement changes on the
    // way back. Whatever gSceneryObjectStruct held before is lost.
    item->TransferToStruct();
    gSceneryObjectStruct.subelement = typeWord;
    item->TransferFromStruct();
}

std::optional<MDLObjectClass> sceneryObjectModel(SceneryObject& object) {
    // The generator asks this of every object: the kind is final, so its exact
    // type tells it more cheaply than a cast that searches the hierarchy.
    if (typeid(object) != typeid(SceneryObjectClass) || !object.active())
        return std::nullopt;
    // The exact type was checked above, which makes the static_cast valid.
    return sceneryObjectRecordModel(static_cast<SceneryObjectClass&>(object).record());
}

std::optional<MDLObjectClass> sceneryObjectRecordModel(const SceneryObjectStruct& s) {
    if (s.subelement != kMDLObjectKind)
        return std::nullopt;
    // Only these three values are filled; the description and the rest keep their defaults.
    MDLObjectClass model;
    model.name = s.mdlObject->name;
    model.sourcefile = s.mdlObject->sourcefile;
    model.MDLinBGLFlag = s.mdlInBGLFlag;
    return model;
}

bool sceneryObjectCallsMacro(SceneryObject& object) {
    // Asked of every scenery object and line of a generation: as above.
    return typeid(object) == typeid(SceneryObjectClass) &&
           static_cast<SceneryObjectClass&>(object).record().subelement == kMacroObjectKind;
}

QString sceneryObjectDescription(const SceneryObjectStruct& s) {
    if (s.subelement == kMacroObjectKind)
        return QStringLiteral("API ") + GetFileName(s.objectName);
    if (s.subelement == kMDLObjectKind)
        return s.mdlObject->description;
    if (s.subelement == kWindsockKind)
        return QStringLiteral("Windsock");
    if (s.subelement == kEffectKind)
        return QStringLiteral("Effect");
    if (s.subelement == kTriggerKind)
        return QStringLiteral("Trigger");
    // Library objects and objects of unknown kind are shown by name.
    return s.objectName;
}

} // namespace vmk
