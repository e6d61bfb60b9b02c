#pragma once

#include "airport/editor_dialog.h"
#include "airport/fuel.h"

#include <QList>
#include <cstdint>

class QComboBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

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

// The report lists of fuels and services the airport and trigger editors
// show: a row "Fuel", type, availability per entry (tagged with its number
// from 1), then a row "<new>" (tag 0).
void fillServicesList(QTreeWidget* list, const QList<FuelClass>& services);
// A click on a row of such a list: the services dialog on the row's entry
// (a new one for "<new>"). After OK or Remove the list is filled anew and the
// first row with the clicked row's text is selected; true then.
bool editServicesRow(QTreeWidget* list, QTreeWidgetItem* row, QList<FuelClass>& services,
                     QWidget* parent);
// The entries the list's rows stand for, in row order.
QList<FuelClass> servicesOfList(const QTreeWidget* list, const QList<FuelClass>& services);

} // namespace vmk
