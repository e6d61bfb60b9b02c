#pragma once

#include <QDialog>
#include <QPointer>

class QPushButton;
class QTreeWidget;

namespace vmk {

class frmScenery;

// The selection list (frmSelOb): a modal dialog listing every object of one
// kind of the owner's project (the kind keyword in gSelectionType), one row
// per object with the columns of that kind (selection_list_kinds.h). Select
// makes the chosen row's object the owner's selection and scrolls the map to
// it; Edit Object does the same and has the caller open its editor
// (gOKFlag -1). The dialog changes no object and does not redraw: the caller
// redraws when gRedrawFlag is -1.
class frmSelOb : public QDialog {
    Q_OBJECT
public:
    explicit frmSelOb(frmScenery* owner, QWidget* parent = nullptr);

    QPointer<frmScenery> frmOwner;

    QTreeWidget* ListView1 = nullptr;
    QPushButton* Command4 = nullptr; // Edit Object (default)
    QPushButton* Command3 = nullptr; // Select
    QPushButton* Command1 = nullptr; // Cancel
    QPushButton* Command2 = nullptr; // Help

    // Fills caption, buttons, columns and rows from gSelectionType (on load).
    void FillList();

    void Command4_Click();
    void Command3_Click();
    void Command1_Click();
    void Command2_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void SelectFromList();
    void finish(int16_t okFlag);
    void layOut();
};

} // namespace vmk
