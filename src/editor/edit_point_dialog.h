#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vmk {

// The point editor ("Edit Poly/Route Point"): shows the old map X/Y of
// gEditPoint (and of gEditPoint2 unless gDialogParam is 1) and takes new ones.
// OK sets gOKFlag -1 and stores every new field that is not blank into its
// coordinate (a blank one leaves it); a field that is not a number keeps the
// dialog open and stores nothing. Cancel, Enter, Esc and the close box set
// gOKFlag 0 and change nothing.
class frmEditPoint : public QDialog {
    Q_OBJECT
public:
    explicit frmEditPoint(QWidget* parent = nullptr);

    QLabel* lblOldX = nullptr;
    QLabel* lblOldY = nullptr;
    QLabel* lblOldX2 = nullptr;
    QLabel* lblOldY2 = nullptr;
    QLineEdit* txtNewX = nullptr;
    QLineEdit* txtNewY = nullptr;
    QLineEdit* txtNewX2 = nullptr;
    QLineEdit* txtNewY2 = nullptr;
    QPushButton* Command1 = nullptr; // OK
    QPushButton* Command2 = nullptr; // Cancel (default and cancel button)

public slots:
    void Command1_Click();
    void Command2_Click();
    void reject() override;
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void loadForm();

    QLabel* mOldCaption2 = nullptr;
    QLabel* mNewCaption2 = nullptr;
};

// Shows the point editor modally; the caller fills gEditPoint (and
// gEditPoint2) and gDialogParam first and reads gOKFlag after.
void showEditPoint();

} // namespace vmk
