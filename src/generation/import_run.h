#pragma once

#include "airport/dme.h"
#include "airport/fuel.h"
#include "airport/ils_struct.h"
#include "core/load_context.h"
#include "generation/import_report.h"
#include "generation/import_tokenizer.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <memory>

namespace vmk {

class SceneryModelClass;
class SceneryObject;
class WindowClass;

// What one import keeps between the elements of its document: the objects
// begun and not yet added (each is added at its end tag, or at the end of its
// own tag when it closes itself), the vertex mode, the fuel read since the
// last Services or Trigger end, and the DME a Dme element fills. Each object
// being read has its record in its kind's edit record.
struct ImportRun {
    // The document answers "the highest number of a kind" from the run's
    // tally while the run lasts, as it does during a load: a new taxiway
    // point would otherwise walk every object filed so far.
    ImportRun(SceneryModelClass& scenery, WindowClass& window, ImportTokenizer& tokens);
    ~ImportRun();
    ImportRun(const ImportRun&) = delete;
    ImportRun& operator=(const ImportRun&) = delete;

    SceneryModelClass& scenery;
    WindowClass& window;
    ImportTokenizer& tokens;

    // Begun, added at their end tags; none while nothing is open, so an end
    // tag without its start tag adds nothing.
    std::unique_ptr<SceneryObject> airport;
    std::unique_ptr<SceneryObject> runway;
    std::unique_ptr<SceneryObject> apron;
    std::unique_ptr<SceneryObject> vor;
    std::unique_ptr<SceneryObject> object; // a scenery object, or the building that replaced it
    // What a Vertex element belongs to: 0 nothing, 1 the apron, 2 the
    // current airport's edge lights.
    int vertexMode = 0;
    // An Ils element is open; it goes to the secondary end when set.
    bool ilsOpen = false;
    bool ilsSecondary = false;
    // What the open Ils element and its children gave of the values an ILS
    // derives from its runway, so that one given otherwise can be noted.
    struct IlsGiven {
        bool heading = false;
        bool alt = false;
        bool glideSlopeRange = false;
        bool dme = false;
    } ilsGiven;
    // The open Vor element has a Dme child.
    bool vorDme = false;
    // The record each Ils element of the current runway starts from, so that
    // the second ILS of a runway shares nothing with the first.
    ILSStruct freshIls;
    QList<FuelClass> pendingFuel;
    // The DME a Dme element fills: the last ILS's or VOR's, or one of nothing.
    DMEClass* currentDme = nullptr;
    DMEClass looseDme;
    LoadContext filed;
    // The cuts and the values not kept, noted as the elements are read.
    ImportReport report;

    // A new object of the kind, constructed in the document with the kind's
    // defaults in its edit record.
    template <typename Kind> std::unique_ptr<SceneryObject> create() {
        auto made = std::make_unique<Kind>();
        construct(*made);
        return made;
    }
    void construct(SceneryObject& object);
    // Takes the edit record into the object and files it under its key (and,
    // for an object of the airport, in the current airport's list). A key
    // already taken fails and the object is dropped.
    void add(std::unique_ptr<SceneryObject>& object, bool airportObject);

    // Calls read(name) for each attribute name of the element just begun,
    // until its tag ends; read takes the value when it wants it. Nothing
    // when the element's own token ended the tag.
    template <typename Read> void attributes(Read&& read) {
        if (tokens.tagEnded())
            return;
        do {
            const QByteArrayView name = tokens.nextTokenView();
            if (tokens.tagEnded())
                break;
            read(name);
        } while (!tokens.tagEnded());
    }
};

} // namespace vmk
