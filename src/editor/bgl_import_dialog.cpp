/*
 * Runs an outside disassembler on a chosen BGL file, shows its messages and the XML it wrote, and
 * passes that XML on for import. takeFile sets the source file, cmdDisassemble_Click runs the
 * program and looks for the result through writtenXML, and cmdImport_Click remembers the path
 * found and accepts the dialog. The import itself does not happen here. mXMLPath links the steps:
 * it is set only by a run that left a fresh file. The result goes out twice, as the dialog code
 * and in gOKFlag.
 */
#include "editor/bgl_import_dialog.h"

#include "core/busy_pointer.h"
#include "core/desktop.h"
#include "core/form_placement.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/outside_programs.h"
#include "core/path_parts.h"
#include "editor/xml_import_dialog.h"
#include "platform/path_resolver.h"
#include "platform/process_runner.h"
#include "platform/settings_store.h"
#include "platform/text_codec.h"
#include "platform/user_prompts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace vmk {

namespace {

const QString kFormKey = QStringLiteral("BGLDisassembleForm");
const QString kSection = QStringLiteral("Forms\\BGLDisassembleForm");
const QString kLastFileKey = QStringLiteral("LastBGLFile");
const QString kNoFileCaption = QStringLiteral("Press BROWSE to Select a BGL File to Disassemble");

// Made without a parent; the dialog becomes the owner once the layouts holding the button are
// installed on it. With auto-default off, Enter cannot start a run or close the dialog by way of a
// focused button.
QPushButton* button(const char* name, const QString& caption) {
    auto* b = new QPushButton(caption);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

QTextEdit* textBox(const char* name) {
    auto* box = new QTextEdit;
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(true);
    box->setAcceptRichText(false);
    box->setLineWrapMode(QTextEdit::NoWrap);
    return box;
}

// The file of this name in the folder, in any letter case; empty when none.
QString fileInFolder(const QString& folder, const QString& name) {
    // QDir takes an empty path as the working directory, so without this test a file there could
    // be mistaken for the result.
    if (folder.isEmpty())
        return {};
    const QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::Files))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return {};
}

// Despite its name, the setting holds the path of the program itself: callers use GetDirectory on
// the result to get the folder. It is read anew at each call, so a changed option counts from the
// next run.
QString disassemblerProgram() {
    const QString program = gDesktop.DisassemblerDirectory.trimmed();
    return program.isEmpty() ? QString() : resolveStoredPath(program);
}

} // namespace

frmDisassemble::frmDisassemble(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDisassemble"));
    mRunner = new ProcessRunner(this);
    Label1 = new QLabel(QStringLiteral("Filename:"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(kNoFileCaption);
    Label2->setObjectName(QStringLiteral("Label2"));
    cmdBrowse = button("cmdBrowse", QStringLiteral("Browse"));
    TabStrip1 = new QTabWidget;
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    txtXML = textBox("txtXML");
    txtOutput = textBox("txtOutput");
    TabStrip1->addTab(txtXML, QStringLiteral("XML Code"));
    TabStrip1->addTab(txtOutput, QStringLiteral("Disassembler Messages"));
    barProgress = new QProgressBar;
    barProgress->setObjectName(QStringLiteral("barProgress"));
    cmdDisassemble = button("cmdDisassemble", QStringLiteral("Disassemble BGL File"));
    cmdImport = button("cmdImport", QStringLiteral("&IMPORT XML"));
    cmdClose = button("cmdClose", QStringLiteral("&Close"));

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(Label1);
    fileRow->addWidget(Label2, 1);
    fileRow->addWidget(cmdBrowse);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(barProgress, 1);
    buttons->addWidget(cmdDisassemble);
    buttons->addWidget(cmdImport);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fileRow);
    layout->addWidget(TabStrip1, 1);
    layout->addLayout(buttons);
    resize(640, 520);

    connect(cmdBrowse, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });
    connect(cmdDisassemble, &QPushButton::clicked, this, [this] { cmdDisassemble_Click(); });
    connect(cmdImport, &QPushButton::clicked, this, [this] { cmdImport_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    // The messages show as they come; the whole text is set again at the end.
    connect(mRunner, &ProcessRunner::outputReceived, this, [this](const QByteArray& chunk) {
        // Text goes in at the cursor, which the user may have moved by clicking in the box, so it
        // is put back at the end first. Windows-1252 has one byte per character, so a chunk can
        // end anywhere without splitting one.
        txtOutput->moveCursor(QTextCursor::End);
        txtOutput->insertPlainText(decodeWindows1252(chunk));
    });
    // Close has to stay usable during a run, because it leads through reject() to the runner's
    // cancel().
    mRunner->allowInput(cmdClose);
    Form_Load();
}

frmDisassemble::~frmDisassemble() = default;

// Called last in the constructor, since it needs the widgets in place. It leaves no file chosen
// and Import off; Form_Activate may then fill in the last file used.
void frmDisassemble::Form_Load() {
    setWindowTitle(boxTitle(QStringLiteral(" BGL IMPORT")));
    cmdClose->setText(gDesktop.language == 1 ? QStringLiteral("&Annuler")
                                             : QStringLiteral("&Close"));
    cmdImport->setText(QStringLiteral("&IMPORT XML"));
    mBGLPath.clear();
    mTitle.clear();
    mFolder.clear();
    mRootName.clear();
    mXMLPath.clear();
    txtXML->clear();
    txtOutput->clear();
    cmdImport->setEnabled(false);
}

void frmDisassemble::showEvent(QShowEvent* event) {
    Form_Activate();
    QDialog::showEvent(event);
}

void frmDisassemble::hideEvent(QHideEvent* event) {
    // Accepting and rejecting both hide the dialog, so saving here covers either way out.
    SaveFormPlacement(kFormKey, this);
    QDialog::hideEvent(event);
}

void frmDisassemble::Form_Activate() {
    RestoreFormPlacement(kFormKey, this);
    // This is the file of the last run started, not the last one browsed to. Only its name is
    // restored, so Import stays off until a run has produced XML.
    const QString last = ReadSetting(kSection, kLastFileKey);
    if (!last.isEmpty()) {
        takeFile(last);
        cmdImport->setEnabled(false);
        cmdDisassemble->setFocus();
    }
    TabStrip1->setCurrentIndex(kMessagesTab);
}

// The root name is what stands before the first dot, and writtenXML builds the name it looks for
// from it: "KSEA.bgl" gives "KSEA" and so "KSEA.XML", while "KSEA.v2.bgl" gives "KSEA" as well.
void frmDisassemble::takeFile(const QString& path) {
    mBGLPath = path;
    mTitle = GetFileName(path);
    mFolder = GetDirectory(path);
    gDesktop.LastBGLImportDirectory = mFolder;
    // A title without "." leaves the root name as it was.
    if (mTitle.contains(QLatin1Char('.')))
        mRootName = mTitle.section(QLatin1Char('.'), 0, 0);
    Label2->setText(mTitle);
}

void frmDisassemble::cmdBrowse_Click() {
    if (isRunning())
        return;
    const QString chosen = openFileName(QString(), gDesktop.LastBGLImportDirectory,
                                        QStringLiteral("BGL (*.BGL *.bgl);;All files (*)"));
    if (chosen.isEmpty())
        return;
    takeFile(chosen);
    cmdDisassemble->setEnabled(true);
    cmdDisassemble->setFocus();
    // mXMLPath may still name the XML of the file chosen before, so Import must stay off until the
    // new file has been run.
    cmdImport->setEnabled(false);
}

bool frmDisassemble::isRunning() const {
    return mRunner->isRunning();
}

// Ending a run does not switch Import back on; the caller decides that from the outcome. Close is
// left alone so that it can cancel.
void frmDisassemble::setRunning(bool running) {
    cmdBrowse->setEnabled(!running);
    cmdDisassemble->setEnabled(!running);
    if (running)
        cmdImport->setEnabled(false);
}

// Looks beside the BGL file first, then beside the disassembler, and takes only a file changed
// since the run began, so that XML left by an earlier run is not shown as the new result. With a
// start at 10400 ms the limit is 8400, so a file written at 10700 but stamped 10000 still counts.
QString frmDisassemble::writtenXML(qint64 runStartMs) const {
    const QString name = mRootName + QStringLiteral(".XML");
    // File times may be kept in whole seconds.
    const qint64 since = runStartMs - 2000;
    for (const QString& folder : {mFolder, GetDirectory(disassemblerProgram())}) {
        const QString path = fileInFolder(folder, name);
        if (!path.isEmpty() && QFileInfo(path).lastModified().toMSecsSinceEpoch() >= since)
            return path;
    }
    return {};
}

void frmDisassemble::cmdDisassemble_Click() {
    if (isRunning() || mBGLPath.isEmpty())
        return;
    BusyPointer busy;
    // Stored before the run, so the file is offered again next time even if the run fails.
    WriteSetting(kSection, kLastFileKey, mBGLPath);
    // setRunning(true) turns Import off, so its state is noted first. After a failed or cancelled
    // run, XML from an earlier run of the same file can then still be imported.
    const bool importWasEnabled = cmdImport->isEnabled();
    setRunning(true);
    txtOutput->clear();
    const QString program = disassemblerProgram();
    ProcessCommand command(program);
    command.pathArg(mBGLPath);
    if (!program.isEmpty())
        command.inFolder(GetDirectory(program));
    // Taken just before the launch, as writtenXML measures file times against it.
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    QString output;
    ProcessResult result;
    ExecCMDWithPipe(command, output, mRunner, &result);
    setRunning(false);
    cmdImport->setEnabled(importWasEnabled);
    // Replaces the pieces shown during the run with the complete output, so the notes appended
    // below come after it.
    txtOutput->setPlainText(output);
    if (result.outcome == ProcessResult::Outcome::FailedToStart) {
        msgBox(QStringLiteral("BGLXML general compilation error : check in Options if BGL "
                              "Disassembler path and name is correct."),
               BoxButtons::OK, BoxIcon::Critical, errorTitle());
    } else if (result.outcome == ProcessResult::Outcome::Cancelled ||
               result.outcome == ProcessResult::Outcome::TimedOut) {
        txtOutput->append(QStringLiteral("BGLXML run stopped before its end"));
    } else if (!output.contains(QStringLiteral("ERROR")) &&
               result.outcome == ProcessResult::Outcome::Finished) {
        mXMLPath = writtenXML(started);
        QFile file(mXMLPath);
        if (!mXMLPath.isEmpty() && file.open(QIODevice::ReadOnly)) {
            txtXML->setPlainText(QString::fromUtf8(file.readAll()));
            cmdImport->setEnabled(true);
        } else {
            // Clearing both keeps an older result from being shown or imported as the outcome of
            // this run.
            mXMLPath.clear();
            txtXML->clear();
            txtOutput->append(QStringLiteral("No file ") + mRootName +
                              QStringLiteral(".XML was written by this run."));
        }
    } else {
        msgBox(QStringLiteral("Errors in BGLXML Disassembly of this BGL file.  Check Error "
                              "messages and re-run."),
               BoxButtons::OK, BoxIcon::Critical, QStringLiteral("Vellumark Compilation Error"));
    }
    TabStrip1->setCurrentIndex(kMessagesTab);
}

void frmDisassemble::cmdImport_Click() {
    // The path is empty until a run has written XML, and again after one that wrote none; there is
    // nothing to hand over then.
    if (isRunning() || mXMLPath.isEmpty())
        return;
    // The file has to be remembered before accept() ends the dialog, since the caller gets back
    // only a yes or no and not the path.
    rememberXmlImportFile(mXMLPath);
    gOKFlag = kTrue;
    accept();
}

void frmDisassemble::cmdClose_Click() {
    reject();
}

// Close, Escape and the window's own close button all end up here. During a run the first request
// only cancels the program and leaves the dialog open, so that cmdDisassemble_Click can finish and
// report the stop; a further one closes it.
void frmDisassemble::reject() {
    if (isRunning()) {
        mRunner->cancel();
        return;
    }
    gOKFlag = kFalse;
    QDialog::reject();
}

// The dialog keeps only the addresses of the scenery and window, and exec() blocks, so both need
// to last just for this call. True means that XML was chosen for import, not that it has been
// imported.
bool runBglImportDialog(SceneryModelClass& scenery, WindowClass& window, QWidget* parent) {
    frmDisassemble dialog(parent);
    dialog.mXML = &scenery;
    dialog.mWindow = &window;
    return dialog.exec() == QDialog::Accepted;
}

} // namespace vmk
