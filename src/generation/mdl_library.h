#pragma once

#include <QString>
#include <optional>

namespace vmk {

class GenerationHost;
class ProcessRunner;
class SceneryModelClass;

// The MDL library of a scenery: a BGLComp document that holds only the model
// data of its MDL models, next to the project, compiled by BGLComp into its
// own BGL. The library is neither added to the compile list nor installed.

struct MDLLibraryFiles {
    QString document; // <root>_LIBRARY.XML
    QString bgl;      // <root>_LIBRARY.BGL
};

// The library's files beside the XML document: its file name loses its
// extension (a dot in a folder name is no extension), then "_LIBRARY.XML" and
// "_LIBRARY.BGL". None when the project has no XML document name.
std::optional<MDLLibraryFiles> mdlLibraryFiles(const SceneryModelClass& scenery);

// True when a library can be built: the project has an active MDL object
// (gModelDataList is refilled with their models) and a compiler is set.
// Otherwise one box says which is missing, and nothing is written or started.
bool mdlLibraryCanBeBuilt(SceneryModelClass& scenery);

// A file's lines, each as its number "00000" + " - " + the line + CR LF.
QString numberedLines(const QString& path);

// What a library build leaves for the compile dialog to show.
struct MDLLibraryResult {
    bool written = false;  // the document was written (listing holds it)
    bool ran = false;      // BGLComp ran to its end (output holds what it printed)
    bool compiled = false; // and reported no error
    QString listing;
    QString output;
};

// The build: writes the document (the document header, the model data of
// the models compiled into a BGL, refilling gModelDataList, and the closing
// tag), copies the model sources beside it, runs BGLComp on it in the
// compiler folder and judges its output, every step in the message list. A
// failed compile disables the host's install command and clears
// gCompileOKFlag; a clean one leaves the flag as it was.
class MDLLibraryBuild {
public:
    MDLLibraryBuild(ProcessRunner& runner, GenerationHost& host) : mRunner(runner), mHost(host) {}
    // A run past this many milliseconds is stopped and fails (0: no limit).
    void setTimeoutMs(int ms) { mTimeoutMs = ms; }
    MDLLibraryResult Run(SceneryModelClass& scenery);

private:
    bool writeDocument(SceneryModelClass& scenery, const MDLLibraryFiles& files);
    void compile(const MDLLibraryFiles& files, MDLLibraryResult& result);
    void fail();

    ProcessRunner& mRunner;
    GenerationHost& mHost;
    int mTimeoutMs = 0;
};

} // namespace vmk
