#pragma once

#include <QDialog>

class QGroupBox;
class QPushButton;

namespace vmk {

// The credits window (frmMore) opened from the about box. Designed with
// French captions; English ones unless the language setting is French.
class MoreWindow : public QDialog {
    Q_OBJECT
public:
    explicit MoreWindow(QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace vmk
