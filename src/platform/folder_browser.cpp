/*
 * Keeps a drive box, a folder tree and a file list showing the same place. A user's choice in the
 * box or the tree ends in setFolder, which checks the path, stores it in mFolder and then rebuilds
 * the tree, the file list and the drive selection from that one field. Until setFolder first
 * succeeds mFolder is empty and the file list stays empty. Items carry their full path as data,
 * and that data rather than the shown text is what later lookups read.
 */
#include "platform/folder_browser.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>
#include <QTreeWidget>

namespace vmk {

namespace {

// The root of the volume that holds a path: the "drive" of a folder here.
QString volumeRootOf(const QString& path) {
    // An invalid storage entry has an empty root path, so the caller gets "/" and can still look
    // up a drive.
    const QString root = QStorageInfo(path).rootPath();
    return root.isEmpty() ? QStringLiteral("/") : root;
}

QIcon standardIcon(const QWidget* widget, QStyle::StandardPixmap which) {
    return widget->style()->standardIcon(which);
}

} // namespace

FolderBrowser::FolderBrowser(QComboBox* drives, QTreeWidget* folders, QListWidget* files,
                             bool hiddenFolders, QObject* parent)
    : QObject(parent), mDrives(drives), mFolders(folders), mFiles(files),
      mHiddenFolders(hiddenFolders) {
    connect(mDrives, &QComboBox::activated, this, [this](int index) { driveChosen(index); });
    connect(mFolders, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { folderActivated(item); });
    fillDrives();
}

// Fills the box with "/" and the root of each mounted device volume, without duplicates. The root
// is stored both as text and as data: showDriveOf finds an entry by the data, and driveChosen
// passes it to setFolder.
void FolderBrowser::fillDrives() {
    QStringList roots{QStringLiteral("/")};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Volumes on a device: disks and removable media, not the system's
        // memory file systems.
        if (volume.isValid() && volume.isReady() && volume.device().startsWith("/dev/") &&
            QFileInfo(volume.rootPath()).isDir() && !roots.contains(volume.rootPath()))
            roots.append(volume.rootPath());
    }
    roots.sort(Qt::CaseInsensitive);
    // While this flag is set driveChosen returns at once, so changes made to the box by code are
    // not taken for a user's choice.
    mFillingDrives = true;
    mDrives->clear();
    for (const QString& root : roots)
        mDrives->addItem(standardIcon(mDrives, QStyle::SP_DriveHDIcon), root, root);
    mFillingDrives = false;
}

bool FolderBrowser::setFolder(const QString& path) {
    if (path.trimmed().isEmpty())
        return false;
    // All checks come before the first change, so a refused path leaves mFolder and the three
    // widgets as they were.
    const QFileInfo info(path);
    if (!info.isDir() || !info.isReadable() || !QDir(info.absoluteFilePath()).isReadable())
        return false;
    // The cleaned absolute form matters to rebuildFolderTree, which climbs from it one parent at a
    // time. It must be stored before the rebuilds, as they read mFolder and take no path.
    mFolder = QDir::cleanPath(info.absoluteFilePath());
    rebuildFolderTree();
    rebuildFileList();
    showDriveOf(mFolder);
    return true;
}

void FolderBrowser::setPatterns(const QStringList& patterns) {
    mPatterns = patterns;
    rebuildFileList();
}

void FolderBrowser::rebuildFolderTree() {
    mFolders->clear();
    // The chain of folders from the root down to the current one, then the
    // current folder's own subfolders.
    QStringList chain;
    // The climb ends at the root, whose parent path is itself. For "/home/user" the chain becomes
    // "/", "/home", "/home/user".
    for (QString folder = mFolder;;) {
        chain.prepend(folder);
        const QString up = QFileInfo(folder).path();
        if (up == folder)
            break;
        folder = up;
    }
    const QIcon closedIcon = standardIcon(mFolders, QStyle::SP_DirIcon);
    const QIcon openIcon = standardIcon(mFolders, QStyle::SP_DirOpenIcon);
    QTreeWidgetItem* parent = nullptr;
    for (const QString& folder : chain) {
        // The root has no file name, so its whole path serves as the label.
        const QString name = QDir(folder).isRoot() ? folder : QFileInfo(folder).fileName();
        auto* item =
            parent ? new QTreeWidgetItem(parent, {name}) : new QTreeWidgetItem(mFolders, {name});
        // The full path goes with the item, since the label holds only the last part and
        // folderActivated needs a path for setFolder.
        item->setData(0, Qt::UserRole, folder);
        item->setIcon(0, openIcon);
        item->setExpanded(true);
        parent = item;
    }
    const QDir current(mFolder);
    QDir::Filters filters = QDir::Dirs | QDir::NoDotAndDotDot;
    if (mHiddenFolders)
        filters |= QDir::Hidden;
    for (const QString& child : current.entryList(filters, QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QTreeWidgetItem(parent, {child});
        item->setData(0, Qt::UserRole, current.absoluteFilePath(child));
        item->setIcon(0, closedIcon);
    }
    if (parent) {
        // The item was first expanded before it had children; this repeats it now that the
        // subfolders are in place.
        parent->setExpanded(true);
        mFolders->setCurrentItem(parent);
        mFolders->scrollToItem(parent);
    }
}

void FolderBrowser::rebuildFileList() {
    // A new list has no file chosen: whoever watches the choice hears nothing.
    const QSignalBlocker quiet(mFiles);
    mFiles->clear();
    if (mFolder.isEmpty())
        return;
    // QDir matches name patterns without regard to case unless QDir::CaseSensitive is given.
    // Hidden files stay out, whatever mHiddenFolders says, because that flag affects the tree
    // alone.
    mFiles->addItems(
        QDir(mFolder).entryList(mPatterns, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void FolderBrowser::showDriveOf(const QString& path) {
    const QString root = volumeRootOf(path);
    int index = mDrives->findData(root);
    mFillingDrives = true;
    // A volume that fillDrives filtered out or that was mounted later is not in the box yet. It is
    // added at the end, outside the sorted order.
    if (index < 0) {
        mDrives->addItem(standardIcon(mDrives, QStyle::SP_DriveHDIcon), root, root);
        index = mDrives->count() - 1;
    }
    mDrives->setCurrentIndex(index);
    mFillingDrives = false;
}

void FolderBrowser::driveChosen(int index) {
    if (mFillingDrives)
        return;
    // A drive that cannot be read leaves everything where it was.
    if (!setFolder(mDrives->itemData(index).toString()))
        showDriveOf(mFolder);
}

void FolderBrowser::folderActivated(QTreeWidgetItem* item) {
    // setFolder clears the tree and with it deletes this item, so the path is taken out as a
    // string of its own first.
    if (item)
        setFolder(item->data(0, Qt::UserRole).toString());
}

} // namespace vmk
