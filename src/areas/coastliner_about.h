#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace vmk {

// The coastline tool's about box (frmLWMAbout): its title, the program's
// version, a paragraph on the tool and the elements of the BGLC language,
// OK and "System Info...".
class frmLWMAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmLWMAbout(QWidget* parent = nullptr);

    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;

    // This platform keeps no system information program where the tool
    // would look for one: the box says so.
    void StartSysInfo();
};

} // namespace vmk
