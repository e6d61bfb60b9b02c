#pragma once

#include "airport/editor_dialog.h"
#include "objects/mdl_file_reader.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace vmk {

// What an MDL model file tells of itself: the compiler that made it, its
// bounding box, its size radius and its textures. The file is the source file
// name within the MDL folder (a name with a folder part as it stands). A
// missing file shows zeros and no textures; a file that cannot be read to its
// end shows what was read and, in red, where the reading stopped. OK and
// Cancel only close; nothing outside the dialog changes.
class dlgMDLHeader : public EditorDialog {
    Q_OBJECT
public:
    explicit dlgMDLHeader(const QString& mdlFileName, QWidget* parent = nullptr);

    QString mMDLFileName;

    QLineEdit* txtCompiler = nullptr;
    QLineEdit* txtX = nullptr;
    QLineEdit* txtY = nullptr;
    QLineEdit* txtZ = nullptr;
    QLineEdit* txtSizeRadius = nullptr;
    QTreeWidget* lvwTextures = nullptr;
    QLabel* lblProblem = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

protected:
    bool checkAndStore() override { return true; }

private:
    void ReadMDLHeader();
    void showHeader();

    MDLFileHeader mHeader;
};

// Shows the header of the model file (a bare name lies in the MDL folder), modally.
void showMdlHeaderDialog(const QString& mdlFileName);

} // namespace vmk
