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

class FolderBrowser;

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
    QString currentFolder() const;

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

    FolderBrowser* mBrowser = nullptr;
};

} // namespace vmk
