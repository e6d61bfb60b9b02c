#pragma once

#include "airport/comm.h"
#include "airport/editor_dialog.h"

#include <cstdint>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace vmk {

// The frequency dialog (dlgComm, "Communication Dialog"): edits entry
// nCommIndex (1-based) of gAirportStruct.Frequencies, or a new one for 0.
// OK and Remove set gOKFlag -1; Cancel, Esc and the close box set it 0.
class dlgComm : public EditorDialog {
    Q_OBJECT
public:
    explicit dlgComm(int16_t commIndex, QWidget* parent = nullptr);

    int16_t nCommIndex = 0;
    CommClass nComm;

    QComboBox* cmbCommType = nullptr;
    QLineEdit* txtCommFreq = nullptr;
    QLineEdit* txtCommName = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdCancel = nullptr;

    // The frequency types in the order of the list.
    static const QStringList& CommTypes();

protected:
    bool checkAndStore() override;

private:
    void buildControls();
    void Form_Load();
    void cmdRemove_Click();
};

} // namespace vmk
