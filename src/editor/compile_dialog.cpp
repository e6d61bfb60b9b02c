/*
 * Runs the scenery compilation from one window: it generates XML from the scenery, compiles the
 * files in gCompileList, or builds an MDL library, and shows the sources and the program's
 * messages in tabs. The compile and library steps share mRunner, so each refuses to start while
 * the other is running. Their output arrives in pieces during the run and is replaced by the full
 * text at the end. RefreshListings() fills the source tabs from gCompileList, except while
 * mLibraryListed protects the library's listing.
 */
#include "editor/compile_dialog.h"

#include "core/form_placement.h"
#include "editor/frame_generation_host.h"
#include "generation/compile_list.h"
#include "generation/compile_run.h"
#include "generation/mdl_library.h"
#include "generation/xml_generator.h"
#include "platform/process_runner.h"
#include "platform/text_codec.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace vmk {

namespace {

const QString kFormKey = QStringLiteral("CompileForm");

QTextEdit* listingBox(const char* name) {
    auto* box = new QTextEdit;
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(true);
    box->setLineWrapMode(QTextEdit::NoWrap);
    box->setFont(QFont(QStringLiteral("Monospace")));
    return box;
}

QPushButton* button(const char* name, const QString& caption) {
    auto* b = new QPushButton(caption);
    b->setObjectName(QLatin1String(name));
    // Keeps Enter tied to cmdCancel, the dialog's default button; an auto-default button would
    // take over that role when it gets the focus.
    b->setAutoDefault(false);
    return b;
}

} // namespace

dlgCompile::dlgCompile(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgCompile"));
    setWindowTitle(QStringLiteral("BGLComp Compilation"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    resize(543, 544); // 8145 x 8160 twips

    mRunner = new ProcessRunner(this);
    SSTab1 = new QTabWidget;
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    txtXML = listingBox("txtXML");
    txtSCASM = listingBox("txtSCASM");
    txtOutput = new QPlainTextEdit;
    txtOutput->setObjectName(QStringLiteral("txtOutput"));
    txtOutput->setReadOnly(true);
    txtOutput->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtOutput->setFrameShape(QFrame::NoFrame);
    QFont outputFont(QStringLiteral("System"), 10);
    outputFont.setBold(true);
    txtOutput->setFont(outputFont);
    txtOutput->setStyleSheet(
        QStringLiteral("QPlainTextEdit { color: #0000FF; background: #FFFF80; }"));
    SSTab1->addTab(txtXML, QStringLiteral("XML Code"));
    SSTab1->addTab(txtOutput, QStringLiteral("BGLComp Messages"));
    SSTab1->addTab(txtSCASM, QStringLiteral("SCASM Code"));
    // Enabled by RefreshListings() once there is SCASM code to show.
    SSTab1->setTabEnabled(kSCASMTab, false);

    cmdMakeXML = button("cmdMakeXML", QStringLiteral("Generate XML from Scenery"));
    cmdMakeLibrary = button("cmdMakeLibrary", QStringLiteral("Create MDL Library"));
    cmdMakeBGL = button("cmdMakeBGL", QStringLiteral("Re-Compile XML to BGL"));
    cmdCancel = button("cmdCancel", QStringLiteral("&Close"));
    cmdCancel->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdMakeXML);
    buttons->addWidget(cmdMakeLibrary);
    buttons->addStretch();
    buttons->addWidget(cmdMakeBGL);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    layout->addLayout(buttons);

    connect(cmdMakeXML, &QPushButton::clicked, this, [this] { cmdMakeXML_Click(); });
    connect(cmdMakeBGL, &QPushButton::clicked, this, [this] { cmdMakeBGL_Click(); });
    connect(cmdMakeLibrary, &QPushButton::clicked, this, [this] { cmdMakeLibrary_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &dlgCompile::reject);
    // The output shows as it comes; the whole text is set again at the end.
    connect(mRunner, &ProcessRunner::outputReceived, this, [this](const QByteArray& chunk) {
        // insertPlainText() writes at the cursor, which a click in the text may have moved, so it
        // is put back at the end before each piece.
        txtOutput->moveCursor(QTextCursor::End);
        txtOutput->insertPlainText(decodeWindows1252(chunk));
    });
    mRunner->allowInput(cmdCancel);
}

dlgCompile::~dlgCompile() = default;

bool dlgCompile::isRunning() const {
    return mRunner->isRunning();
}

// Locks the three actions during a run and relabels the remaining button, because reject() then
// stops the program and leaves the dialog open.
void dlgCompile::setRunning(bool running) {
    cmdMakeXML->setEnabled(!running);
    cmdMakeBGL->setEnabled(!running);
    cmdMakeLibrary->setEnabled(!running);
    cmdCancel->setText(running ? QStringLiteral("&Cancel") : QStringLiteral("&Close"));
}

bool dlgCompile::cmdMakeXML_Click() {
    SaveFormPlacement(kFormKey, this);
    // Lifts the hold a library build put on the XML tab; otherwise RefreshListings() would return
    // without showing the new files.
    mLibraryListed = false;
    bool written = false;
    if (mScenery)
        written = GenerateSceneryXML(*mScenery, frameGenerationHost());
    RefreshListings();
    SSTab1->setCurrentIndex(kXMLTab);
    return written;
}

// Returns false without touching the tabs when there is nothing to compile or a program is already
// running.
bool dlgCompile::cmdMakeBGL_Click() {
    if (gCompileList.isEmpty() || isRunning())
        return false;
    setRunning(true);
    mLibraryListed = false;
    // Reads the sources again before the run, so the tabs show the files as they are when
    // compiled.
    RefreshListings();
    txtOutput->clear();
    QString output;
    CompileRun run(*mRunner, frameGenerationHost());
    run.setTimeoutMs(mTimeoutMs);
    const bool passed = run.Run(output);
    txtOutput->setPlainText(output);
    setRunning(false);
    if (passed)
        SSTab1->setCurrentIndex(kOutputTab);
    return passed;
}

bool dlgCompile::cmdMakeLibrary_Click() {
    if (!mScenery || isRunning())
        return false;
    setRunning(true);
    txtOutput->clear();
    MDLLibraryBuild build(*mRunner, frameGenerationHost());
    build.setTimeoutMs(mTimeoutMs);
    const MDLLibraryResult result = build.Run(*mScenery);
    // The listing is shown as soon as the library's XML was written, even if compiling it failed
    // afterwards. The flag then keeps it in place, as the next activation of the window would
    // otherwise overwrite it with the files of gCompileList.
    if (result.written) {
        txtXML->setPlainText(result.listing);
        mLibraryListed = true;
    }
    txtOutput->setPlainText(result.output);
    setRunning(false);
    // A program that never ran leaves the tab as it was.
    if (result.ran)
        SSTab1->setCurrentIndex(kOutputTab);
    // Written, ran and compiled are separate results: the first decides about the listing, the
    // second about the tab, and only the third is the caller's answer.
    return result.compiled;
}

void dlgCompile::RefreshListings() {
    // With an empty list the tabs keep their last contents.
    if (gCompileList.isEmpty() || mLibraryListed)
        return;
    const CompileListing listing = buildCompileListing(gCompileList);
    txtXML->setPlainText(listing.xml);
    txtSCASM->setPlainText(listing.scasm);
    SSTab1->setTabEnabled(kSCASMTab, !listing.scasm.isEmpty());
}

// Gives the tabs back to the files of gCompileList after a library build.
void dlgCompile::ShowCompileListings() {
    mLibraryListed = false;
    RefreshListings();
}

// The Close button, Esc and the close box all arrive here. During a run the first request only
// cancels the program; the dialog closes on a later one, when nothing is running.
void dlgCompile::reject() {
    if (isRunning()) {
        mRunner->cancel();
        return;
    }
    QDialog::reject();
}

void dlgCompile::showEvent(QShowEvent* event) {
    // Restored only at the first show. Later shows of the same dialog keep the place it has, while
    // every hide saves it.
    if (!mPlacementRestored) {
        RestoreFormPlacement(kFormKey, this);
        mPlacementRestored = true;
    }
    RefreshListings();
    QDialog::showEvent(event);
}

void dlgCompile::hideEvent(QHideEvent* event) {
    SaveFormPlacement(kFormKey, this);
    QDialog::hideEvent(event);
}

// Coming back to this window reloads the sources, so files changed in the meantime, for example in
// another editor, are shown with their current text.
void dlgCompile::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        RefreshListings();
    QDialog::changeEvent(event);
}

// One dialog is shared by all callers and created on first use. The QPointer turns null if the
// dialog is deleted, and the next call then makes a new one, so callers should ask again and not
// keep the reference.
dlgCompile& compileDialog() {
    static QPointer<dlgCompile> dialog;
    if (!dialog)
        dialog = new dlgCompile;
    return *dialog;
}

} // namespace vmk
