/*
 * Shows a project's files in a sortable list and packs them into a zip archive with an outside
 * program. The base class holds the widgets and the packing steps, while its virtual methods
 * supply the rows, captions and message texts. mScenery must be set before LoadList fills the
 * list, and packing then reads the files back from the list rather than from the project. One
 * ProcessRunner serves packing, isRunning and reject, so a run in progress blocks a second one and
 * turns closing into cancelling. showPackageLists drives the two dialogs in turn.
 */
#include "editor/package_dialog.h"

#include "core/busy_pointer.h"
#include "core/desktop.h"
#include "core/dialog_language.h"
#include "core/form_placement.h"
#include "core/globals.h"
#include "core/outside_programs.h"
#include "core/scenery_model.h"
#include "editor/help_topics.h"
#include "editor/package_distribution_dialog.h"
#include "editor/package_source_dialog.h"
#include "platform/path_resolver.h"
#include "platform/user_prompts.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>

namespace vmk {

namespace {

constexpr int kHelpPackages = 403;
const QString kZipFilter = QStringLiteral("Zip Files (*.zip);;All files (*.*)");
const QString kZipFailed =
    QStringLiteral("Zipfile Creation Error : check in Options if Zip path is correct.");

// Column widths in twips: 2000, 2000, 5000.
constexpr int kSourceWidth = 133;
// At 15 twips to the pixel, 2000 / 15 gives 133 and 5000 / 15 gives 333. The constructor adds 40
// to the sum of the three widths, for a starting width of 639.
constexpr int kFilenameWidth = 133;
constexpr int kLocationWidth = 333;

// A row of the list: rows sort by the plain text order of the column.
class PackageItem final : public QTreeWidgetItem {
public:
    explicit PackageItem(const PackageRow& row)
        : QTreeWidgetItem(QStringList{row.source, row.filename, row.location}) {}
    bool operator<(const QTreeWidgetItem& other) const override {
        // An item that is in no tree has no sort column, so it falls back to the first one.
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        return text(column) < other.text(column);
    }
};

// The zip program always writes a new archive: an older one of the name goes
// first. False when the folder cannot take the archive.
bool clearArchivePlace(const QString& archive, QString& error) {
    // Opening for writing creates the file when it is absent and empties it when it exists, so one
    // test covers both cases. The file is removed again afterwards, leaving the name free for the
    // zip program.
    QFile probe(archive);
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error = probe.errorString();
        return false;
    }
    probe.close();
    if (!probe.remove()) {
        error = probe.errorString();
        return false;
    }
    return true;
}

} // namespace

PackageDialog::PackageDialog(PackageKind kind, const QString& formKey, QWidget* parent)
    : QDialog(parent), mKind(kind), mFormKey(formKey) {
    mRunner = new ProcessRunner(this);
    lstView = new QTreeWidget;
    lstView->setObjectName(QStringLiteral("lstView"));
    lstView->setRootIsDecorated(false);
    lstView->setColumnCount(3);
    lstView->setHeaderLabels(
        {QStringLiteral("Source"), QStringLiteral("Filename"), QStringLiteral("Location")});
    lstView->setColumnWidth(0, kSourceWidth);
    lstView->setColumnWidth(1, kFilenameWidth);
    lstView->setColumnWidth(2, kLocationWidth);
    lstView->header()->setSectionsClickable(true);
    // Ascending by the column clicked, every time.
    connect(lstView->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        // The indicator first: the rows compare by the column it names.
        lstView->header()->setSortIndicatorShown(true);
        lstView->header()->setSortIndicator(column, Qt::AscendingOrder);
        lstView->sortItems(column, Qt::AscendingOrder);
    });

    const bool french = dialogsUseFrench();
    Command1 = new QPushButton(QStringLiteral("ZIP Package"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(french ? QStringLiteral("A&ide") : QStringLiteral("&Help"));
    Command2->setObjectName(QStringLiteral("Command2"));
    // The button has no text here; the derived dialog sets its own, and setRunning swaps it for
    // the time of a run.
    Command3 = new QPushButton;
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setDefault(true);
    for (QPushButton* b : {Command1, Command2})
        b->setAutoDefault(false);

    mButtons = new QHBoxLayout;
    mButtons->addWidget(Command1);
    // The stretch parts the package buttons on the left from Help and the close button on the
    // right.
    mButtons->addStretch();
    mButtons->addWidget(Command2);
    mButtons->addWidget(Command3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstView);
    layout->addLayout(mButtons);
    resize(kSourceWidth + kFilenameWidth + kLocationWidth + 40, 300);

    connect(Command1, &QPushButton::clicked, this, [this] { ZipPackage(); });
    connect(Command2, &QPushButton::clicked, this, [] { showHelpTopic(kHelpPackages); });
    connect(Command3, &QPushButton::clicked, this, &PackageDialog::reject);
    mRunner->allowInput(Command3);
}

PackageDialog::~PackageDialog() = default;

void PackageDialog::addButton(QPushButton* button) {
    // Without this a focused added button would take over Enter from Command3, the default button.
    button->setAutoDefault(false);
    // ZIP Package sits at index 0, so the first added button goes to index 1 and the second to
    // index 2, both ahead of the stretch.
    mButtons->insertWidget(++mAddedButtons, button);
}

void PackageDialog::switchDialogs() {
    // kSwitchResult is 2, which differs from QDialog's Rejected (0) and Accepted (1), so
    // showPackageLists can tell a swap from a close. During a run the swap is ignored, because the
    // dialog must outlive ZipPackage.
    if (!isRunning())
        done(kSwitchResult);
}

bool PackageDialog::isRunning() const {
    return mRunner->isRunning();
}

// Calls the virtual caption and rows, so it can run only once the derived dialog is constructed.
// Without a scenery the list stays empty.
void PackageDialog::LoadList() {
    BusyPointer busy;
    lstView->clear();
    setWindowTitle(caption());
    if (!mScenery)
        return;
    for (const PackageRow& row : rows(*mScenery))
        lstView->addTopLevelItem(new PackageItem(row));
}

// Reads the texts back from the widget, so the result follows the order the user last sorted by.
QList<PackageRow> PackageDialog::listedRows() const {
    QList<PackageRow> listed;
    for (int i = 0; i < lstView->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lstView->topLevelItem(i);
        listed.append({item->text(0), item->text(1), item->text(2)});
    }
    return listed;
}

// Returns an empty string when no name was chosen, which ZipPackage takes as the end of the
// attempt.
QString PackageDialog::chooseArchive() const {
    const QString name = defaultArchiveName(mScenery ? mScenery->filename : QString(), mKind);
    const QString folder = mScenery ? resolveStoredPath(mScenery->filepath) : QString();
    return saveFileName(QStringLiteral("ZIP Package"), folder, kZipFilter, name, true);
}

QStringList PackageDialog::packagedFiles() const {
    QStringList files;
    for (const PackageRow& row : listedRows()) {
        // A row without an absolute folder never reaches the zip program.
        const QString path = packagedFilePath(row);
        if (path.isEmpty())
            continue;
        const QFileInfo file(path);
        // A missing file is reported and left out, and the loop goes on with the next row.
        if (!file.isFile())
            reportMissingFile(path);
        else if (file.size() > 0)
            // An empty file is the placeholder of a source never compiled.
            files << path;
    }
    return files;
}

// Calls must come in pairs, true and then false. A second true would save "&Cancel" as the closing
// text, and a false without a true before it would put back a text that was never saved.
void PackageDialog::setRunning(bool running) {
    Command1->setEnabled(!running);
    if (running)
        mCloseCaption = Command3->text();
    Command3->setText(running ? QStringLiteral("&Cancel") : mCloseCaption);
}

bool PackageDialog::ZipPackage() {
    // The run check comes first, so a call made during a run returns before readyToPackage can
    // show a box.
    if (isRunning() || !readyToPackage())
        return false;
    const QString archive = chooseArchive();
    if (archive.isEmpty())
        return false;
    QString error;
    // The old archive is removed before the run, so that zipSucceeded can take a file of that name
    // as the work of this run.
    if (!clearArchivePlace(archive, error)) {
        msgBox(QStringLiteral("The archive ") + archive + QStringLiteral(" cannot be written: ") +
                   error,
               BoxButtons::OK, BoxIcon::Critical, errorTitle());
        return false;
    }
    const QStringList files = packagedFiles();
    const ProcessCommand command =
        zipCommand(resolveStoredPath(gDesktop.ZIPFileDirectory.trimmed()), archive, files);
    // The buttons change before ExecCMD starts the program and change back once it returns, so
    // Command3 reads as Cancel for the whole run.
    setRunning(true);
    ProcessResult result;
    ExecCMD(command, kShowNormal, 0, mRunner, &result);
    setRunning(false);
    if (!zipSucceeded(result, archive)) {
        msgBox(kZipFailed, BoxButtons::OK, BoxIcon::Critical, errorTitle());
        return false;
    }
    msgBox(packagedText() + archive, BoxButtons::OK, BoxIcon::Information, boxTitle());
    return true;
}

// Reached from Command3 and from Esc. During a run it only cancels the program and leaves the
// dialog open, so ZipPackage can still return into a living object and report the failure.
void PackageDialog::reject() {
    if (isRunning()) {
        mRunner->cancel();
        return;
    }
    QDialog::reject();
}

void PackageDialog::showEvent(QShowEvent* event) {
    // The stored placement is applied at the first show only; a later show of the same dialog
    // keeps the place it has.
    if (!mPlacementRestored) {
        RestoreFormPlacement(mFormKey, this);
        mPlacementRestored = true;
    }
    QDialog::showEvent(event);
}

void PackageDialog::hideEvent(QHideEvent* event) {
    SaveFormPlacement(mFormKey, this);
    QDialog::hideEvent(event);
}

void PackageDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        showHelpTopic(kHelpPackages);
        return;
    }
    QDialog::keyPressEvent(event);
}

void showPackageLists(PackageKind first, SceneryModelClass& scenery, WindowClass& window) {
    PackageKind kind = first;
    for (;;) {
        // Each round builds a new dialog and destroys it before the next, so nothing carries over
        // but the kind, the scenery and the window. Starting with Source, one swap leads to
        // Distribution and a second one back to a fresh Source list.
        std::unique_ptr<PackageDialog> dialog;
        if (kind == PackageKind::Source)
            dialog = std::make_unique<frmPackageSource>();
        else
            dialog = std::make_unique<frmSecDistribution>();
        dialog->mScenery = &scenery;
        dialog->mWindow = &window;
        dialog->LoadList();
        if (dialog->exec() != PackageDialog::kSwitchResult)
            return;
        kind = kind == PackageKind::Source ? PackageKind::Distribution : PackageKind::Source;
    }
}

} // namespace vmk
