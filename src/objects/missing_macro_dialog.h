#pragma once

#include "airport/editor_dialog.h"

class QLabel;
class QPushButton;

namespace vmk {

// The dialog shown when a macro file named by a project cannot be found
// (dlgAPIFile). It only sets the shared flags and the browse answer; its
// caller acts on them:
// - "&Browse for File": a file chooser for "*.api" files starting in
//   gBrowsePath; when a file was chosen, gBrowsePath := its folder + "/",
//   gBrowseFilter := its full path, gOKFlag := -1 and the dialog closes; after
//   Cancel the dialog stays open.
// - "&OK Continue": gOKFlag := 0, go on without the file.
// - "&Cancel Loading": gAbortFlag := -1 and gOKFlag := 0, the load stops.
// "&Browse for File" is the dialog's OK; "&OK Continue", the close box and Esc
// are its Cancel: they go on without the file, so gOKFlag never keeps a value
// from before the dialog.
class MissingMacroDialog : public EditorDialog {
    Q_OBJECT
public:
    explicit MissingMacroDialog(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr; // the missing file's path, set by the caller
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdBrowse = nullptr;

private:
    void loadForm() override;
    // The file chooser: true once an existing file was chosen.
    bool checkAndStore() override;
    void cmdCancel_Click();
};

// Shows the dialog modally with the missing path in Label1.
void showMissingMacroDialog(const QString& missingPath);

} // namespace vmk
