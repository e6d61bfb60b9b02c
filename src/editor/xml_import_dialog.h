#pragma once

#include "core/coordinate_types.h"
#include "generation/import_report.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace vmk {

class ProgressDisplay;
class SceneryModelClass;
class SceneryObject;
class WindowClass;

// The XML import dialog (frmXMLImport): the user picks a scenery XML file,
// scans it into a scratch document, checks the airports and objects wanted
// (by hand or within a radius of a centre) and imports them into the map
// window's document, either cleared as a new scenery file or added to what it
// holds. Close only hides it: the next opening finds the file, the scan, the
// lists and their checks as they were.
//
// The dialog never changes the program's current folder: the file is read by
// its full path. While a scan or an import runs, neither can start again.
class frmXMLImport : public QDialog {
    Q_OBJECT
public:
    explicit frmXMLImport(QWidget* parent = nullptr);
    ~frmXMLImport() override;

    // Set by the caller before the dialog is shown.
    SceneryModelClass* mXML = nullptr;
    WindowClass* mWindow = nullptr;
    // Asks to save the target when it is to be cleared: "yes" (saved), "no" or
    // "cancel" (the import does not take place). Unset: nothing is asked.
    std::function<QString()> askSave;

    // Reads a file into the scratch document; the program's XML importer
    // unless a test puts another (null puts the importer back).
    using ScanFunction = std::function<void(SceneryModelClass&, WindowClass&, const QString& path,
                                            ProgressDisplay* progress)>;
    void setScanFunction(ScanFunction scan);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QPlainTextEdit* txtInstructions = nullptr;
    QGroupBox* Frame2 = nullptr;
    QRadioButton* OptionClear[2] = {};
    QGroupBox* FrameReference = nullptr;
    QRadioButton* optionNS[2] = {};
    QLineEdit* TextLatDeg = nullptr;
    QLineEdit* TextLatMin = nullptr;
    QRadioButton* optionEW[2] = {};
    QLineEdit* TextLonDeg = nullptr;
    QLineEdit* TextLonMin = nullptr;
    QLineEdit* TxtCoverage = nullptr;
    QPushButton* cmdSelect = nullptr;
    QLabel* lblChecked = nullptr;
    // The objects Select left unchecked, and why; hidden when there are none.
    QLabel* lblNotSelected = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* lblLatitude = nullptr;
    QLabel* lblLongitude = nullptr;
    QLabel* lblCoverage = nullptr;
    QLabel* lblCoverageCaption = nullptr;
    QLabel* lblObjCount[8] = {}; // 2 VOR, 3 NDB, 4 airports, 5 buildings, 7 3D objects
    // What the scan could not take as the file wrote it: the elements not
    // imported and each value cut or not kept; hidden when there is nothing.
    QPlainTextEdit* txtImportNotes = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QTreeWidget* lvwAirports = nullptr;
    QTreeWidget* lvwObjects = nullptr;
    QGroupBox* fraAirport = nullptr;
    QLabel* lblAirportLatitude = nullptr;
    QLabel* lblAirportLongitude = nullptr;
    QLabel* lblAirportElevation = nullptr;
    QLabel* lblAirportCount[9] = {};
    QProgressBar* barProgress = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* cmdScan = nullptr;
    QPushButton* cmdImport = nullptr;
    QPushButton* Command2 = nullptr;

    void cmdBrowse_Click();
    void OptionClear_Click(int index);
    void cmdScan_Click();
    void lvwAirports_Click();
    void lvwAirports_DblClick();
    void cmdSelect_Click();
    void cmdImport_Click();
    void Command2_Click();
    // The centre of the checked rows' objects (airports, then the others); a
    // latitude or longitude of exactly 0 is passed over; 0, 0 with none.
    void FindSelectedCenter(double& latitude, double& longitude) const;

    // The file chosen (full path) and the document of the last scan.
    const QString& filePath() const { return mFilePath; }
    // What the last scan could not take as the file wrote it.
    const ImportReport& scanReport() const { return mReport; }
    SceneryModelClass* scratch() const { return mScratch.get(); }

public slots:
    // Close, Esc aside (Esc presses Select), and the close box.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    void Form_Activate();
    void takeFile(const QString& path);
    void setBusy(bool busy);
    void showScanSummary();
    void fillLists();
    void showCentre(const LatLonClass& latitude, const LatLonClass& longitude);
    SceneryObject* objectOfRow(const QTreeWidgetItem* row) const;
    QString newProjectPath() const;
    bool clearTarget();
    void copyCheckedRows();

    ScanFunction mScan;
    QString mFilePath;
    QString mFileName;
    QString mRootName;
    QString mImportFolder;
    std::unique_ptr<SceneryModelClass> mScratch;
    ImportReport mReport;
    std::unique_ptr<WindowClass> mScratchWindow;
    LatLonClass mCenterLat;
    LatLonClass mCenterLon;
    bool mBusy = false;
};

// The program's one import dialog, created on first use.
frmXMLImport& xmlImportDialog();

// Remembers the file the XML import dialog offers when it next opens (the
// disassembly dialog hands its output over this way).
void rememberXmlImportFile(const QString& path);

} // namespace vmk
