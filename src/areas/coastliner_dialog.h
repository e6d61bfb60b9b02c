#pragma once

#include "airport/editor_dialog.h"
#include "areas/coastliner_values.h"
#include "core/globals.h"
#include "taxiways/taxi_dialog_support.h"

#include <QString>
#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTextEdit;

namespace vmk {

class SceneryModelClass;
class SceneryObject;
class WindowClass;
struct LWMSurfaceStruct;

// The editor of one land/water-mask area (frmCoastliner), filled from
// gLWMSurfaceStruct and gNewPoints when it is made: the display options, the
// area's location in the terrain grid, the settings of the LWM and VTP
// sources, and the outline as two lists of assembler lines. Create Outline
// ends a show with kCaptureResult, so that the editing session lets the user
// trace the outline on the map and shows the same dialog again with the new
// points (RebuildLists). OK stores the dialog into gLWMSurfaceStruct and the
// area; OK without an outline of at least two points, Cancel, Esc, the close
// box and Exit store nothing and give the edit record its points back.
class frmCoastliner : public EditorDialog {
    Q_OBJECT
public:
    // The result of a show that Create Outline ended.
    static constexpr int kCaptureResult = 2;

    frmCoastliner(SceneryModelClass& scenery, WindowClass& window, SceneryObject* object,
                  QWidget* parent = nullptr);

    SceneryModelClass* mScenery = nullptr;
    WindowClass* mWindow = nullptr;
    SceneryObject* mObject = nullptr;

    // Stores the dialog into a record (the outline from gNewPoints and the lists).
    void FormToStruct(LWMSurfaceStruct& record) const;
    // The lists (and the cell and area boxes) from the points of gNewPoints.
    void RebuildLists();
    // The source of the area as the dialog shows it, written and kept.
    void createlwm();
    void CreateVTP();
    // The kept source in the desktop's text viewer, or a warning that none was written.
    void ViewLWM();
    void ViewVTP();
    // Removes every selected line of the list, from the last to the first.
    static void xListRemoveSelected(QListWidget* list);
    // One of the tool's help documents ("QuickStart.htm").
    void OpenFile(const QString& filename);
    // The position captions of a place on the picture (flag 1: where a VTP
    // line starts); false, with a box and the old captions, when the area
    // boxes give no position.
    bool FillXY(double x, double y, int flag);
    // The list lines of a click on the picture.
    void PictureClick(double x, double y);

    QString lwmSourcePath() const { return mLWMSourcePath; }
    QString vtpSourcePath() const { return mVTPSourcePath; }

    // ---- Controls, named as the tool names them ----
    QMenuBar* menuBar = nullptr;
    QAction* mnuopenproject = nullptr;
    QAction* mnusaveproject = nullptr;
    QAction* mnucreatelwmsource = nullptr;
    QAction* mnuviewlwmsource = nullptr;
    QAction* mnucreatevtpsource = nullptr;
    QAction* mnuviewvtpsource = nullptr;
    QAction* mnuexit = nullptr;
    QAction* mnuquickstart = nullptr;
    QAction* mnuhelptutorial = nullptr;
    QAction* mnulwmtutorial = nullptr;
    QAction* mnumenu = nullptr;
    QAction* mnuabout = nullptr;

    TaxiDisplayOptions display;
    QPushButton* cmdLWMSource = nullptr;
    QPushButton* cmdVTPSource = nullptr;
    QPushButton* Command3 = nullptr; // OK
    QPushButton* Command1 = nullptr; // Cancel
    QPushButton* Command2 = nullptr; // Help
    QTabWidget* SSTab1 = nullptr;

    // General / Location
    QLineEdit* txtprojectname = nullptr;
    QLineEdit* txtauthorname = nullptr;
    QLineEdit* txtcomments = nullptr;
    QLineEdit* txtlatdeg = nullptr;
    QLineEdit* txtlatmin = nullptr;
    QLineEdit* txtlongdeg = nullptr;
    QLineEdit* txtlongmin = nullptr;
    QLabel* lbllatdd = nullptr;
    QLabel* lbllongdd = nullptr;
    QPushButton* cmdcalculate = nullptr;
    QLabel* lblcellx = nullptr;
    QLabel* lblcelly = nullptr;
    QLabel* lblareax = nullptr;
    QLabel* lblareay = nullptr;

    // LWM / VTP
    QCheckBox* chkLWMActive = nullptr;
    QGroupBox* fraLWMProperties = nullptr;
    QLineEdit* txtAltitude = nullptr;
    std::array<QRadioButton*, 2> LWMask{}; // Water, Land
    QCheckBox* chkVTPActive = nullptr;
    QGroupBox* fraVTPProperties = nullptr;
    std::array<QRadioButton*, 2> optVTPLinePoly{}; // Line, Poly
    QComboBox* cbovtptype = nullptr;
    QLineEdit* txtvtplinewidth = nullptr;
    QComboBox* cbolayer = nullptr;
    QComboBox* cbolandclass = nullptr;

    // Draw Data Points
    QPushButton* cmdDraw = nullptr;
    QLineEdit* txtPointSpacing = nullptr;
    QTextEdit* rtfInstructions = nullptr;
    QLineEdit* txtcellx = nullptr;
    QLineEdit* txtcelly = nullptr;
    QLineEdit* txtareax = nullptr;
    QLineEdit* txtareay = nullptr;
    QPushButton* cmdload = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel* lblx = nullptr;
    QLabel* lbly = nullptr;
    QLabel* lblvtp2x = nullptr;
    QLabel* lblvtp2y = nullptr;
    QListWidget* lstLWM = nullptr;
    QLineEdit* txtlwmnumber = nullptr;
    QCheckBox* chklwmnodata = nullptr;
    QPushButton* cmdlwm = nullptr;
    QPushButton* cmdlwmclearlistitem = nullptr;
    QPushButton* cmdclearlwmlist = nullptr;
    QListWidget* lstVTP = nullptr;
    QLineEdit* txtvtpnumber = nullptr;
    QCheckBox* chkvtpnodata = nullptr;
    QPushButton* cmdvtp = nullptr;
    QPushButton* cmdvtpclearitem = nullptr;
    QPushButton* cmdclearvtplist = nullptr;

protected:
    bool checkAndStore() override;
    void Cancel() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QWidget* buildLocationTab();
    QWidget* buildSourcesTab();
    QWidget* buildDrawTab();
    void buildMenus();
    void connectControls();
    void Form_Load();
    void showLocation();
    void cmdcalculate_Click();
    void cmdDraw_Click();
    void cmdload_Click();
    void Command3_Click();
    void insertLine(QListWidget* list);
    void clearList(QListWidget* list, QLineEdit* countBox);
    void showCounts(int32_t lwmCount, int32_t vtpShown);
    VTPMode vtpMode() const;
    void saveProject();
    void openProject();
    QList<QWidget*> projectControls() const;
    QString writeSource(bool vtp);
    void viewSource(const QString& path, const QString& command);

    NewPointsStruct mSavedPoints;
    QString mLWMSourcePath;
    QString mVTPSourcePath;
};

} // namespace vmk
