#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vmk {

// The program's own folder and file chooser (dlgBrowse). The caller sets
// gBrowsePath (start folder) and gBrowseFilter (a file pattern, or empty for a
// folder choice), runs the dialog modally and reads the answer from the same
// two texts: the folder followed by "/" and the chosen file's full path (the
// folder and "/" alone when no file was chosen); both empty after Cancel, Esc
// or the close box.
class BrowseDialog : public QDialog {
    Q_OBJECT
public:
    explicit BrowseDialog(QWidget* parent = nullptr);

    // The folder the file list shows.
    QString currentFolder() const { return mFolder; }

    QComboBox* Drive1 = nullptr;
    QTreeWidget* Dir1 = nullptr;
    QListWidget* File1 = nullptr;
    QLabel* lblSearch = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

public slots:
    void accept() override;
    void reject() override;
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void fillDrives();
    // Moves the folder tree and the file list to a folder; false (and nothing
    // changes) when it cannot be read.
    bool setFolder(const QString& path);
    void rebuildFolderTree();
    void rebuildFileList();
    void showDriveOf(const QString& path);
    void Drive1_Change(int index);
    void Dir1_Change(QTreeWidgetItem* item);

    QString mFolder;
    QStringList mPatterns;
    bool mFillingDrives = false;
};

} // namespace vmk
