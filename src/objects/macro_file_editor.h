#pragma once

#include "airport/editor_dialog.h"
#include "objects/user_api.h"

#include <array>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vmk {

class SceneryModelClass;
class WindowClass;
class MacroOutlinePicture;

// The editor of a macro file's header (frmUserAPI), on gUserAPIStruct: title,
// default scale, range and density, the ten user parameters and their
// descriptions, the macro object's display settings, and the design outline
// (typed line by line in the list, a ready shape, scaled, or scanned from the
// macro's own polygons). "&Save Changes" writes the header into the macro
// file and then takes it into gUserAPIStruct (gOKFlag -1, gCancelFlag 0,
// gRedrawFlag -1); a file that cannot be written says so and the editor stays
// open. Cancel, Esc and the close box leave the record and the file
// (gOKFlag 0, gCancelFlag -1).
//
// The outline list: a double-click or a typed key edits the cell under the
// cursor (the four coordinates of a line), Insert puts a new line of zeros in
// front of the selected one (at the end when none is), Delete removes the
// selected line.
class frmUserAPI : public EditorDialog {
    Q_OBJECT
public:
    frmUserAPI(SceneryModelClass& scenery, WindowClass& window, UserAPIClass& object,
               QWidget* parent = nullptr);

    SceneryModelClass* mScenery = nullptr;
    WindowClass* mWindow = nullptr;
    UserAPIClass* mObject = nullptr;

    // Copies the form into a record: display settings, outline, header.
    void FormToStruct(UserAPIStruct& record) const;
    // The design lines the list shows.
    std::vector<DesignLineStruct> outlineLines() const;

    QLineEdit* txtAPIFilename = nullptr;
    QLineEdit* txtAPIFilePath = nullptr;
    QPushButton* Command4 = nullptr; // Edit API File
    QLineEdit* txtTitle = nullptr;
    QLineEdit* txtScale = nullptr;
    QLabel* LabelRange = nullptr;
    QLineEdit* TextRange = nullptr;
    QComboBox* ComboRange = nullptr;
    QGroupBox* FrameDetail = nullptr;
    std::array<QRadioButton*, 5> OptionDet{};
    QGroupBox* fraUserParam = nullptr;
    std::array<QLineEdit*, 10> txtDefaultParam{};
    std::array<QLineEdit*, 10> txtUserLabel{};
    QTreeWidget* lstTextures = nullptr;
    QTreeWidget* ListPoints = nullptr;
    MacroOutlinePicture* picShape = nullptr;
    QPushButton* cmdScan = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdSquare = nullptr;
    QPushButton* cmdOctogon = nullptr;
    QPushButton* cmdCross = nullptr;
    QPushButton* cmdPlus = nullptr;
    QPushButton* cmdMinus = nullptr;
    QPushButton* cmdRotate = nullptr;
    QPushButton* cmdSCASM = nullptr;
    QGroupBox* Frame3 = nullptr;
    std::array<QRadioButton*, 2> optVisible{};
    QComboBox* lstDisplayLayer = nullptr;
    QLineEdit* txtDisplayColor = nullptr;
    QLineEdit* txtFillColor = nullptr;
    QPushButton* Command3 = nullptr; // Save Changes
    QPushButton* Command1 = nullptr; // Cancel
    QPushButton* Command2 = nullptr; // Help, no action

protected:
    // Every cell of the design lines holds a whole number; else one is refused.
    bool designLinesHoldNumbers();
    bool checkAndStore() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void setCaptions();
    void fillForm();
    void fillHeader(const APIHeaderStruct& header);
    void showLines(const std::vector<DesignLineStruct>& lines);
    void redraw();
    void insertLine();
    void deleteLine();
    void Command4_Click();
    void cmdScan_Click();
    void scaleOutline(double factor);

    int32_t mBackground = 0;
};

// Shows the editor modally on gUserAPIStruct, which the caller filled from
// the macro object; true when it closed with "&Save Changes".
bool showMacroFileEditor(SceneryModelClass& nScenery, WindowClass& nWindow, UserAPIClass& macro);

} // namespace vmk
