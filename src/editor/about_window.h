#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace vmk {

// The about box (frmAbout): version text, free memory, and the credits window.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);

    QLabel* Label2 = nullptr;
    QLabel* LabelMemo = nullptr;
    QPushButton* cmdAbout = nullptr;
    QPushButton* cmdMore = nullptr;
    QPushButton* cmdSysInfo = nullptr;

private:
    void cmdMore_Click();
    void cmdSysInfo_Click();
};

// " Free memory : " + (100 - load) + "%"; empty when the load is unknown (negative).
QString freeMemoryText(int memoryLoadPercent);

} // namespace vmk
