#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class QPainter;
class QTreeWidget;
class QTreeWidgetItem;

namespace vmk {

class GeneratedSource;
class SceneryModelClass;
struct ElementDatum;
class SymbolBatch;
class WindowClass;

// The one interface every kind of scenery object implements. The map window,
// the project reader and writer, the generator, the importer, the object tree,
// the selection list and shift-and-rotate reach objects only through it.
// Members are declared in the interface's slot order.
//
// Each kind keeps its data in one record (mStruct, core/record_object.h) and
// exchanges it whole with the kind's one global edit record through
// TransferToStruct and TransferFromStruct; editors, the generator and the
// importer read and change only that edit record.
class SceneryObject {
public:
    virtual ~SceneryObject();

    // 0: a new, empty object of the same class (creation defaults only). A copy
    // is made as: copy = source.Duplicate(); copy.ConstructObject(model, window,
    // ""); source.TransferToStruct(); copy.TransferFromStruct().
    virtual std::unique_ptr<SceneryObject> Duplicate() const = 0;
    // 1: the empty text in every kind.
    virtual QString CreateSCASM(SceneryModelClass& nScenery, int16_t mode);
    // 2: the object's part of the generated XML for one pass (1 editor preview
    // from the edit record, 2 top level, 3 inside the airport, 4 edge lights,
    // 5 and 6 a runway's ILS, 7 the SCASM side file); empty when none.
    virtual QString CreateXML(SceneryModelClass& nScenery, int16_t mode) = 0;
    // CreateXML's text for the pass added straight to the end of the document's
    // bytes, without the line end the document puts after every text; for the
    // kinds a scenery holds by the many thousand. False, with nothing added,
    // when the kind leaves it to CreateXML (the default). A writer reads only
    // the object's own record, the scenery and the datum of the airport the
    // part stands at; a failure part-way may leave a piece of the text behind:
    // the caller drops it.
    virtual bool AppendXML(GeneratedSource& /*doc*/, SceneryModelClass& /*nScenery*/,
                           const ElementDatum& /*datum*/, int16_t /*mode*/) const {
        return false;
    }
    // Brings values the object's record derives from its others up to date
    // before AppendXML writes them (a runway's latitude and longitude from its
    // position). The generator calls it on its own thread when it comes to the
    // part; it may show a box.
    virtual void PrepareXML(SceneryModelClass& /*nScenery*/, int16_t /*mode*/) {}
    // What the kind writes for a pass, the same for every object of its class:
    // the generator passes over the many thousand objects that write nothing
    // at the top level without visiting each, and may write long lists of the
    // bulk kinds on several threads.
    enum class XMLPart {
        // Anything, through AppendXML or CreateXML, on the generating thread.
        Any,
        // Nothing at all.
        None,
        // AppendXML writes the whole part (it returns true) from what it is
        // given alone: it shows no box and changes nothing. The generator may
        // then write it later, on another thread.
        Concurrent,
    };
    virtual XMLPart XMLPartOf(int16_t /*mode*/) const { return XMLPart::Any; }
    // 3: a new object: counts it in the model (countNewObject gives its Index),
    // places it at the window's cursor and takes the defaults of the window's
    // colours and the current airport. nType is always empty.
    virtual void ConstructObject(SceneryModelClass& nScenery, WindowClass& nWindow,
                                 const QString& nType) = 0;
    // 4: asks for confirmation (confirmDeleteObject); true when the caller is
    // to remove the object from the collection.
    virtual bool DeleteObject(SceneryModelClass& nScenery) = 0;
    // 5: distance in metres from the map point to the object; sets
    // InDragOutline when within DragPixels x Zoom. x, y: the pointer's pixel.
    virtual double DistanceFromPoint(double cMapX, double cMapY, double x, double y,
                                     double Zoom) = 0;
    // 6: draws on the map picture pic (picTemp, a second picture some kinds
    // use, may be null). mObjColor other than the window's selection colour is
    // replaced by the object's own colour. penmode: 13 copy, 7 XOR, 0 keep
    // (setDrawMode). nSelected -1 draws the selection.
    virtual void DrawObject(QPainter& pic, QPainter* picTemp, int32_t mObjColor,
                            WindowClass& nWindow, int16_t nSelected, SceneryModelClass& nScenery,
                            int16_t penmode) = 0;
    // 7: the kind's modal editor by the editing pattern (runEditor).
    virtual void EditObject(SceneryModelClass& nScenery, WindowClass& nWindow) = 0;
    // 8: both increments 0: move to (xctr, yctr); otherwise move by them.
    virtual void MoveObject(double xctr, double yctr, SceneryModelClass& nScenery, double incrX,
                            double incrY) = 0;
    // 9: one key line of the object's project-file section: params[1] the key
    // in upper case, params[2] "=", params[3] on the values. Lines whose key
    // the kind does not know (the next section's header among them) are ignored.
    virtual void ReadKRVFile(SceneryModelClass& nScenery, const QStringList& params) = 0;
    // 10: what the frame's edit commands allow for a selected object of this
    // kind, put into nWindow.SelectMenu (map/select_menu_state.h); the map
    // window has reset it to "nothing allowed" before and applies it after.
    virtual void SetSelectMenuOptions(WindowClass& nWindow) = 0;
    // 11: one line describing the object for messages and lists.
    virtual QString Ident() const = 0;
    // 12: kinds made of a list of points insert a point after the selected one.
    virtual bool InsertPoint(SceneryModelClass& nScenery, WindowClass& nWindow) = 0;
    // 13: completes the object after loading, importing, moving or shifting.
    virtual void InitializeObject(SceneryModelClass& nScenery) = 0;
    // 14, 15: the object's record to and from the kind's edit record, whole.
    virtual void TransferToStruct() = 0;
    virtual void TransferFromStruct() = 0;
    // 16: the object's project-file section appended to the lines of the file
    // being written: mode 0 header, key lines and a closing " " line; mode 1
    // the key lines only.
    virtual void WriteKRVFile(QStringList& nfile, SceneryModelClass& nScenery, int16_t mode) = 0;
    // 17: kinds with a heading turn it by orientation degrees (rotateHeading).
    virtual void RotateObject(double orientation, SceneryModelClass& nScenery) = 0;
    // 18: repairs values after a load (a colour of 0, a range of 0...).
    virtual void CheckParameters(WindowClass& hWindow) = 0;
    // 19, 20: kinds made of a list of points select the next / previous point.
    virtual void MoveNext() = 0;
    virtual void MovePrevious() = 0;
    // 21: kinds made of a list of points give the selected point, its number
    // and DragPixels as radius, and true; point kinds their position, 0, 0, false.
    virtual bool GetSelectedPoint(double& xpt, double& ypt, int32_t& index, int32_t& radius) = 0;
    // Kinds made of a list of points give the place of their selected point
    // and true, without changing the selection; the others false.
    virtual bool SelectedPointPlace(double& xpt, double& ypt) const;
    // 22: displaylayer := the kind's default layer.
    virtual void ResetDefaultLayer();
    // 23: mode 0 display colour from the window's scheme; mode 1 fill colour
    // := the scheme's background.
    virtual void ResetColors(int16_t mode, WindowClass& nWindow) = 0;
    // 24: does nothing in every kind.
    virtual void SelectionList(QTreeWidget& lst);
    // 25: one child node under tnode (addObjectTreeNode).
    virtual void ObjectTree(QTreeWidget& objTree, QTreeWidgetItem* tnode) = 0;
    // 26: map position and UTM from latitude and longitude.
    virtual void UpdateCoordsFromLatLon(SceneryModelClass& nScenery) = 0;
    // A copy made for the clipboard takes identifiers of its own (the GUIDs of
    // taxi points and parkings), so that a pasted copy never shares one with
    // its source. Kinds without identifiers keep the default, which does nothing.
    virtual void RenewIdentifiers();
    // What DrawObject leaves of the painter. AnyChange: anything may be
    // changed, so the map saves and restores the painter round the object.
    // AllButPen: all is put back (brush, font, transform, clip, draw mode,
    // render hints) but the pen, which DrawObject sets before each thing it
    // draws and never takes over from the painter; so also when it draws
    // nothing or fails part-way. The map then only puts the pen back after
    // the object instead of saving and restoring the painter round it, which
    // counts on maps of many thousand symbols. All: everything is put back,
    // the pen too, also on a failure part-way, and DrawObject may take its
    // look from the painter as the map set it up (a marker's line style): the
    // map saves nothing round it.
    enum class PainterAfterDraw { AnyChange, AllButPen, All };
    virtual PainterAfterDraw DrawLeavesPainter() const { return PainterAfterDraw::AnyChange; }
    // The map's redraw in copy mode: gathers the object's symbol into the
    // batch (map/symbol_batch.h), to be painted with the run of objects
    // gathered after it, as DrawObject draws it unselected in its own colour;
    // true when it did. Kinds of many thousand symbols that overlap only
    // where they meet gather; the others keep the default, which gathers
    // nothing, and are drawn by DrawObject.
    virtual bool DrawIntoBatch(SymbolBatch& batch, WindowClass& nWindow);

    // Properties. Decimal degrees, south and west negative; 0 for kinds made
    // of a list of points.
    virtual double latitude() const = 0;
    virtual void setLatitude(double value) = 0;
    virtual double longitude() const = 0;
    virtual void setLongitude(double value) = 0;
    // The ICAO ident of the airport the object belongs to.
    virtual QString ICAOIdent() const = 0;
    virtual void setICAOIdent(const QString& value) = 0;
    virtual bool AirportObjectFlag() const = 0;
    virtual void setAirportObjectFlag(bool value) = 0;
    // Kinds made of a list of points: moves and deletes act on every point.
    virtual bool AllPointsFlag() const = 0;
    virtual void setAllPointsFlag(bool value) = 0;
    // Set by DistanceFromPoint when the pointer is within the drag radius.
    virtual bool InDragOutline() const = 0;
    virtual void setInDragOutline(bool value) = 0;
    // The object's number within its kind; part of keystring.
    virtual int32_t Index() const = 0;
    virtual void setIndex(int32_t value) = 0;
    // Takes part in generation.
    virtual bool active() const = 0;
    virtual void setActive(bool value) = 0;
    // Map layer 1..10.
    virtual int16_t displaylayer() const = 0;
    virtual void setDisplaylayer(int16_t value) = 0;
    // The key in the document's collection, computed on every read
    // (makeKeystring); there is no setter.
    virtual QString keystring() const;
    // The kind word; there is no setter.
    virtual QString otype() const = 0;
    // Map position in metres east and north of the reference point; for kinds
    // made of a list of points, the first point.
    virtual double posX() const = 0;
    virtual void setPosX(double value) = 0;
    virtual double posY() const = 0;
    virtual void setPosY(double value) = 0;
};

// The otype of the null object, the word every test for "no object" compares.
inline const QString kNothing = QStringLiteral("NOTHING");
// True for the null object (and for no object at all).
bool isNothing(const SceneryObject* object);

// Routines every kind uses to keep the interface's contract.

// ConstructObject's count: the kind's counter in the model goes up by one and
// its new value is the object's Index. 0 for a word of no kind.
int32_t countNewObject(SceneryModelClass& nScenery, const QString& otype);
// DeleteObject's question: "Delete Object: " + Ident, Yes/No; true on Yes.
bool askDeleteObject(const SceneryObject& object);
// The kind's counter goes down by one (a confirmed delete).
void uncountObject(SceneryModelClass& nScenery, const QString& otype);
// askDeleteObject, and on Yes uncountObject with the object's otype.
bool confirmDeleteObject(const SceneryObject& object, SceneryModelClass& nScenery);
// A heading turned by orientation degrees and brought back into 0..360:
// 350 + 20 gives 10, 10 - 20 gives 350, 340 + 20 gives 360 (not 0).
double rotateHeading(double heading, double orientation);
// Sets the painter's draw mode: 7 exclusive-or (drawing twice erases; the
// painter must be on a raster QImage), 13 and any other positive mode copy
// pen, 0 leaves the mode as it is.
void setDrawMode(QPainter& pic, int16_t penmode);

// The editing pattern of every kind: the object's record into the kind's edit
// record, the editor shown modally (it sets gCancelFlag), and the record taken
// back unless gCancelFlag is -1.
void runEditor(SceneryObject& object, const std::function<void()>& showEditorModally);

} // namespace vmk
