#pragma once

#include "objects/map_bitmap.h"

#include <QDialog>
#include <QStringList>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vmk {

class FolderBrowser;

// Redraws the document window under the background-map dialog (GraphDraw of
// the frame's active map window), so that the preview buttons show the map at
// once. The map window installs it; until then the preview only updates the
// map object.
using MapPreviewRedraw = std::function<void()>;
void setMapPreviewRedraw(MapPreviewRedraw redraw);

// The background-map dialog: chooses the picture through drive, folder and
// file lists, previews it, and sets its scale, position and display options.
// It works on gMapStruct; the caller sets mScenery, mWindow and mObject (the
// map being edited, which the preview buttons update at once) before showing
// it modally. OK sets gCancelFlag 0, gRedrawFlag -1 and gOKFlag 0; Cancel, Esc
// and the close box put the record and the map object back as they were and
// set gCancelFlag and gRedrawFlag -1.
class frmMap : public QDialog {
    Q_OBJECT
public:
    explicit frmMap(QWidget* parent = nullptr);

    SceneryModelClass* mScenery = nullptr;
    WindowClass* mWindow = nullptr;
    MapClass* mObject = nullptr;

    QComboBox* Drive1 = nullptr;
    QTreeWidget* Dir1 = nullptr;
    QListWidget* File1 = nullptr;
    QLabel* lblPattern = nullptr;
    QLabel* PictureTexture = nullptr;
    QLabel* LabelBitmap = nullptr;
    QLabel* lblScale = nullptr;
    QLineEdit* TextGeneralEchelle = nullptr;
    QToolButton* cmdPlus = nullptr;
    QToolButton* cmdMinus = nullptr;
    QLineEdit* txtXOffset = nullptr;
    QLineEdit* txtYOffset = nullptr;
    QToolButton* cmdUp = nullptr;
    QToolButton* cmdDown = nullptr;
    QToolButton* cmdLeft = nullptr;
    QToolButton* cmdRight = nullptr;
    QPushButton* cmdShow = nullptr;
    QRadioButton* optVisibleActive = nullptr; // optVisible(0)
    QRadioButton* optVisibleHidden = nullptr; // optVisible(1)
    QComboBox* lstDisplayLayer = nullptr;
    QLineEdit* TextComment = nullptr;
    QPushButton* Command3 = nullptr; // OK
    QPushButton* Command1 = nullptr; // Cancel
    QPushButton* Command2 = nullptr; // Help

    // The folder the file list shows.
    QString currentFolder() const;
    // Checks the scale box; shows the failure and focuses the box when it
    // does not hold a scale above 0 and not above 500.
    bool ValidateMapScale();

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void setCaptions();
    void Form_Load();
    void Form_Activate();
    void showBoxes();
    QString selectedFilePath() const;
    QString storedPathFor(const QString& chosen) const;

    void File1_Click();
    void PreviewStep();
    void moveBy(double dx, double dy);
    void changeScale(double delta);
    void cmdShow_Click();
    void Command3_Click();
    void Command2_Click();

    FolderBrowser* mBrowser = nullptr;
    bool mActivated = false;
    // The header read in this dialog (file click or OK), with its file.
    bool mHeaderRead = false;
    BitmapHeader mHeader;
    QString mHeaderPath;
    // The record as it was at opening, for Cancel.
    MapStruct mOpening;
};

// Shows the dialog modally on gMapStruct for the map object.
void showMapDialog(SceneryModelClass& nScenery, WindowClass& nWindow, MapClass& object);

} // namespace vmk
