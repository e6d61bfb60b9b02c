#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QComboBox;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace vmk {

// The drive list, folder tree and file list of a dialog that chooses a file or
// a folder, kept in step: choosing a drive or activating a folder moves all
// three; a folder that cannot be read leaves them where they were. The file
// list shows the files of the current folder that match the patterns, without
// regard to case, as on the file systems the patterns were written for.
class FolderBrowser : public QObject {
public:
    FolderBrowser(QComboBox* drives, QTreeWidget* folders, QListWidget* files, bool hiddenFolders,
                  QObject* parent);

    // False, and nothing moves, for a path that is not a readable folder.
    bool setFolder(const QString& path);
    QString folder() const { return mFolder; }
    // The file list shows the files matching these ("*" for every file).
    void setPatterns(const QStringList& patterns);

private:
    void fillDrives();
    void rebuildFolderTree();
    void rebuildFileList();
    void showDriveOf(const QString& path);
    void driveChosen(int index);
    void folderActivated(QTreeWidgetItem* item);

    QComboBox* mDrives;
    QTreeWidget* mFolders;
    QListWidget* mFiles;
    bool mHiddenFolders;
    QString mFolder;
    QStringList mPatterns{QStringLiteral("*")};
    bool mFillingDrives = false;
};

} // namespace vmk
