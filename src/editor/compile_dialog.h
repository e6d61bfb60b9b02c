#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;

namespace vmk {

class ProcessRunner;
class SceneryModelClass;
class WindowClass;

// The compile dialog (dlgCompile, "BGLComp Compilation"): the listings of the
// generated sources, the compilers' output, and the commands that generate,
// compile and build the MDL library. The map window's commands set mScenery and
// mWindow, call a command and show the dialog on the tab they want.
//
// While a compiler runs, its buttons are disabled, the window keeps painting
// and Close (or Esc) cancels the run; a cancelled run fails.
class dlgCompile : public QDialog {
    Q_OBJECT
public:
    explicit dlgCompile(QWidget* parent = nullptr);
    ~dlgCompile() override;

    enum Tab { kXMLTab = 0, kOutputTab = 1, kSCASMTab = 2 };

    SceneryModelClass* mScenery = nullptr;
    WindowClass* mWindow = nullptr;

    QTabWidget* SSTab1 = nullptr;
    QTextEdit* txtXML = nullptr;
    QPlainTextEdit* txtOutput = nullptr;
    QTextEdit* txtSCASM = nullptr;
    QPushButton* cmdMakeXML = nullptr;
    QPushButton* cmdMakeLibrary = nullptr;
    QPushButton* cmdMakeBGL = nullptr;
    QPushButton* cmdCancel = nullptr;

    // Generates the XML document (and side files) of mScenery, lists them and
    // selects the XML tab. True when every source was written.
    bool cmdMakeXML_Click();
    // Compiles the compile list. True after a clean run.
    bool cmdMakeBGL_Click();
    // Writes the MDL library document of mScenery, lists it and compiles it;
    // the output tab is selected once BGLComp has run. True after a clean compile.
    bool cmdMakeLibrary_Click();
    // Rebuilds the listings from the files as they are on disk. After a library
    // build the XML tab keeps the library document until the next generation
    // or compile, or until the compile list is asked for (ShowCompileListings).
    void RefreshListings();
    void ShowCompileListings();
    // A compiler run past this many milliseconds is stopped (0: no limit).
    void setRunTimeoutMs(int ms) { mTimeoutMs = ms; }
    bool isRunning() const;

public slots:
    // Close during a run cancels the run; otherwise the dialog closes.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setRunning(bool running);

    ProcessRunner* mRunner = nullptr;
    int mTimeoutMs = 0;
    bool mPlacementRestored = false;
    bool mLibraryListed = false;
};

// The program's one compile dialog, created on first use.
dlgCompile& compileDialog();

} // namespace vmk
