#pragma once

#include <QDialog>
#include <QString>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vmk {

class SceneryModelClass;

// The scenery reference data dialog (dlgScenery): the document-wide values of
// one project: the reference point (origin of all map X/Y) with its UTM
// position, its altitude, the magnetic variation, author, name and
// description, and the datum and grid of the coordinate conversion (shown,
// locked). The opener sets mScenery before showing it modally. OK checks the
// typed numbers, writes into the document, offers the simulator's declination
// when the typed variation differs by more than 0.1 degree, retitles the frame
// and sets gOKFlag -1, gCancelFlag 0 and gRedrawFlag -1. Cancel, Esc and the
// close box store nothing and set gOKFlag 0, gCancelFlag -1 and gRedrawFlag 0.
// Objects keep their map X/Y when the reference point moves.
class dlgScenery : public QDialog {
    Q_OBJECT
public:
    explicit dlgScenery(QWidget* parent = nullptr);

    SceneryModelClass* mScenery = nullptr;

    QComboBox* ComboLat = nullptr;
    QLineEdit* TextLatDeg = nullptr;
    QLineEdit* TextLatMin = nullptr;
    QLabel* lblEquivLat = nullptr;
    QComboBox* ComboLon = nullptr;
    QLineEdit* TextLonDeg = nullptr;
    QLineEdit* TextLonMin = nullptr;
    QLabel* lblEquivLong = nullptr;
    QLabel* lblNorthing = nullptr;
    QLabel* lblEasting = nullptr;
    QLabel* lblZone = nullptr;
    QLineEdit* TxtSceneAltitude = nullptr;
    QComboBox* ComboSceneAltitude = nullptr;
    QLineEdit* TextSceneCormag = nullptr;
    QLabel* lblFSMagDec = nullptr;
    QLineEdit* txtAuthor = nullptr;
    QLineEdit* txtName = nullptr;
    QPlainTextEdit* txtDescription = nullptr;
    QComboBox* cmbGeoid = nullptr;
    QComboBox* cmbGrid = nullptr;
    QPushButton* Command3 = nullptr; // OK
    QPushButton* Command1 = nullptr; // Cancel
    QPushButton* cmdHelp = nullptr;  // hidden

    // The simulator's declination at the reference point the dialog opened
    // with; empty when the simulator's table gave no value.
    std::optional<double> FSMagDec() const { return mFSMagDec; }

public slots:
    void Command3_Click();
    void Command1_Click();
    void reject() override;
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void loadForm();
    void showDeclination();
    // One check after another; a failed one says so, takes the focus to its
    // box and returns false.
    bool validateForm();
    void storeForm();

    bool mLoaded = false;
    std::optional<double> mFSMagDec;
    // The texts the boxes were filled with: a box left as it was keeps the
    // document's exact value rather than the rounded one it shows.
    QString mLoadedLat, mLoadedLon, mLoadedAltitude, mLoadedMagVar;
    int mLoadedAltitudeUnit = -1;
};

// Shows the dialog modally for the document.
void showSceneryReferenceDialog(SceneryModelClass& scenery);

} // namespace vmk
