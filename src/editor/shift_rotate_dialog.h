#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace vmk {

class SceneryModelClass;

// The shift-and-rotate dialog (frmShiftRotate): moves every object of a
// document by a shift east and north in metres, then turns the whole scenery
// by an angle about the reference point (core/shift_rotate.h). Execute changes
// every object in place and sets gRedrawFlag; Cancel changes nothing.
class frmShiftRotate : public QDialog {
    Q_OBJECT
public:
    explicit frmShiftRotate(SceneryModelClass* scenery, QWidget* parent = nullptr);

    // The document to move; set before the dialog is shown.
    SceneryModelClass* mScenery = nullptr;

    QLineEdit* txtXShift = nullptr;
    QLineEdit* txtYShift = nullptr;
    QLineEdit* txtRotate = nullptr;
    QPushButton* cmdExecute = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdExecute_Click();
    void cmdCancel_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildControls();
};

} // namespace vmk
