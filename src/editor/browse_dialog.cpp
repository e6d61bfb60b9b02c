#include "editor/browse_dialog.h"

#include "core/form_placement.h"
#include "core/globals.h"
#include "core/twips.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QStorageInfo>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vmk {

namespace {

const QString kFormKey = QStringLiteral("BrowseForm");
const QString kSeparator = QStringLiteral("/");

// "*.exe;*.com" into the patterns of the file list; "*.*" means every file,
// also those without an extension.
QStringList patternsOf(const QString& filter) {
    QStringList patterns;
    for (const QString& part : filter.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString pattern = part.trimmed();
        if (pattern.isEmpty())
            continue;
        patterns.append(pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
    }
    if (patterns.isEmpty())
        patterns.append(QStringLiteral("*"));
    return patterns;
}

bool isPath(const QString& text) {
    return text.contains(QLatin1Char('/')) || text.contains(QLatin1Char('\\'));
}

bool hasWildcard(const QString& text) {
    return text.contains(QLatin1Char('*')) || text.contains(QLatin1Char('?'));
}

// The root of the volume that holds a path: the "drive" of a folder here.
QString volumeRootOf(const QString& path) {
    const QString root = QStorageInfo(path).rootPath();
    return root.isEmpty() ? QStringLiteral("/") : root;
}

} // namespace

BrowseDialog::BrowseDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgBrowse"));
    setWindowTitle(QStringLiteral("Browse Directory Path Dialog"));
    setModal(true);

    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1 = new QTreeWidget(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setHeaderHidden(true);
    Dir1->setColumnCount(1);
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    QFont bold = File1->font();
    bold.setBold(true);
    File1->setFont(bold);
    lblSearch = new QLabel(this);
    lblSearch->setObjectName(QStringLiteral("lblSearch"));
    Label1 = new QLabel(QStringLiteral("Double-click on directory to change"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setAutoDefault(false);

    connect(OKButton, &QPushButton::clicked, this, &BrowseDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &BrowseDialog::reject);
    connect(Drive1, &QComboBox::activated, this, [this](int index) { Drive1_Change(index); });
    connect(Dir1, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { Dir1_Change(item); });

    // Buttons at the top right, OK above Cancel; below, the folder tree and
    // the file list share the width half and half and reach the bottom.
    auto* fields = new QVBoxLayout;
    fields->addWidget(Drive1);
    fields->addWidget(lblSearch);
    fields->addWidget(Label1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto* top = new QHBoxLayout;
    top->addLayout(fields, 1);
    top->addSpacing(twipsToPixels(200, this));
    top->addLayout(buttons);
    auto* lists = new QHBoxLayout;
    lists->addWidget(Dir1, 1);
    lists->addWidget(File1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(lists, 1);

    resize(twipsToPixels(8400, this), twipsToPixels(5600, this));
    Form_Load();
}

void BrowseDialog::Form_Load() {
    lblSearch->setText(gBrowseFilter);
    mPatterns = patternsOf(QString());
    fillDrives();
    // Each step that cannot be taken is skipped; the lists stay where they could go.
    setFolder(QDir::currentPath());
    if (!gBrowsePath.isEmpty())
        setFolder(gBrowsePath);
    if (gBrowseFilter.isEmpty())
        return;
    if (!isPath(gBrowseFilter)) {
        mPatterns = patternsOf(gBrowseFilter);
        rebuildFileList();
        return;
    }
    // A full path moves the lists to that file's folder and selects the file.
    const QFileInfo file(QString(gBrowseFilter).replace(QLatin1Char('\\'), QLatin1Char('/')));
    setFolder(file.path());
    if (hasWildcard(file.fileName())) {
        mPatterns = patternsOf(file.fileName());
        rebuildFileList();
        return;
    }
    const auto found = File1->findItems(file.fileName(), Qt::MatchFixedString);
    if (!found.isEmpty())
        File1->setCurrentItem(found.first());
}

void BrowseDialog::fillDrives() {
    QStringList roots{QStringLiteral("/")};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Volumes on a device: disks and removable media, not the system's
        // memory file systems.
        if (volume.isValid() && volume.isReady() && volume.device().startsWith("/dev/") &&
            QFileInfo(volume.rootPath()).isDir() && !roots.contains(volume.rootPath()))
            roots.append(volume.rootPath());
    }
    roots.sort(Qt::CaseInsensitive);
    mFillingDrives = true;
    Drive1->clear();
    for (const QString& root : roots)
        Drive1->addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), root, root);
    mFillingDrives = false;
}

bool BrowseDialog::setFolder(const QString& path) {
    if (path.trimmed().isEmpty())
        return false;
    const QFileInfo info(path);
    if (!info.isDir() || !info.isReadable() || !QDir(info.absoluteFilePath()).isReadable())
        return false;
    mFolder = QDir::cleanPath(info.absoluteFilePath());
    rebuildFolderTree();
    rebuildFileList();
    showDriveOf(mFolder);
    return true;
}

void BrowseDialog::rebuildFolderTree() {
    Dir1->clear();
    // The chain of folders from the root down to the current one, then the
    // current folder's own subfolders.
    QStringList chain;
    for (QString folder = mFolder;;) {
        chain.prepend(folder);
        const QString up = QFileInfo(folder).path();
        if (up == folder)
            break;
        folder = up;
    }
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    QTreeWidgetItem* parent = nullptr;
    for (const QString& folder : chain) {
        const QString name = QDir(folder).isRoot() ? folder : QFileInfo(folder).fileName();
        auto* item =
            parent ? new QTreeWidgetItem(parent, {name}) : new QTreeWidgetItem(Dir1, {name});
        item->setData(0, Qt::UserRole, folder);
        item->setIcon(0, openIcon);
        item->setExpanded(true);
        parent = item;
    }
    const QDir current(mFolder);
    const QStringList children = current.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                                                   QDir::Name | QDir::IgnoreCase);
    for (const QString& child : children) {
        auto* item = new QTreeWidgetItem(parent, {child});
        item->setData(0, Qt::UserRole, current.absoluteFilePath(child));
        item->setIcon(0, closedIcon);
    }
    if (parent) {
        parent->setExpanded(true);
        Dir1->setCurrentItem(parent);
        Dir1->scrollToItem(parent);
    }
}

void BrowseDialog::rebuildFileList() {
    File1->clear();
    if (mFolder.isEmpty())
        return;
    // Name patterns match without regard to case, as on the file systems the
    // patterns were written for.
    File1->addItems(QDir(mFolder).entryList(mPatterns, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void BrowseDialog::showDriveOf(const QString& path) {
    const QString root = volumeRootOf(path);
    int index = Drive1->findData(root);
    mFillingDrives = true;
    if (index < 0) {
        Drive1->addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), root, root);
        index = Drive1->count() - 1;
    }
    Drive1->setCurrentIndex(index);
    mFillingDrives = false;
}

void BrowseDialog::Drive1_Change(int index) {
    if (mFillingDrives)
        return;
    // A drive that cannot be read leaves everything where it was.
    if (!setFolder(Drive1->itemData(index).toString()))
        showDriveOf(mFolder);
}

void BrowseDialog::Dir1_Change(QTreeWidgetItem* item) {
    if (item)
        setFolder(item->data(0, Qt::UserRole).toString());
}

void BrowseDialog::accept() {
    // A root folder gives its own separator and one more, as callers expect:
    // they cut one trailing separator.
    const QString folder = mFolder + kSeparator;
    const QList<QListWidgetItem*> selected = File1->selectedItems();
    gBrowsePath = folder;
    gBrowseFilter = folder + (selected.isEmpty() ? QString() : selected.first()->text());
    QDialog::accept();
}

void BrowseDialog::reject() {
    gBrowsePath.clear();
    gBrowseFilter.clear();
    QDialog::reject();
}

void BrowseDialog::done(int result) {
    SaveFormPlacement(kFormKey, this);
    QDialog::done(result);
}

void BrowseDialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        RestoreFormPlacement(kFormKey, this);
    QDialog::showEvent(event);
}

} // namespace vmk
