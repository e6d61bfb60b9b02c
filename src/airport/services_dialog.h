#pragma once

#include "airport/editor_dialog.h"
#include "airport/fuel.h"

#include <QList>
#include <cstdint>

class QComboBox;
class QPushButton;

namespace vmk {

// The services dialog (dlgServices): edits entry nServiceIndex (1-based) of
// the fuel list mServices, or a new one for 0. OK and Remove set gOKFlag -1;
// Cancel, Esc and the close box set gOKFlag 0 and gCancelFlag -1.
class dlgServices : public EditorDialog {
    Q_OBJECT
public:
    dlgServices(QList<FuelClass>& services, int16_t serviceIndex, QWidget* parent = nullptr);

    QList<FuelClass>* mServices = nullptr;
    int16_t nServiceIndex = 0;
    FuelClass mFuel;

    QComboBox* cmbService = nullptr;
    QComboBox* cmbFuelType = nullptr;
    QComboBox* cmbAvailability = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdCancel = nullptr;

    static const QStringList& FuelTypes();
    static const QStringList& Availabilities();

protected:
    bool checkAndStore() override;

private:
    void buildControls();
    void Form_Load();
    void cmdRemove_Click();
};

} // namespace vmk
