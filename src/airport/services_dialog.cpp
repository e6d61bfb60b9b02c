/*
 * Edits one entry of a fuel list in a dialog and keeps the list widget that shows those entries in
 * step. The dialog works on the copy mFuel, so the caller's list changes only on OK or Remove.
 * Rows and entries are tied together by a tag, the entry's number from 1 with 0 for "<new>", which
 * editServicesRow hands to the dialog as its index. As a removal shifts the numbers, the widget is
 * filled again after each accepted edit. The outcome comes back through the global gOKFlag.
 */
#include "airport/services_dialog.h"

#include "airport/dialog_controls.h"
#include "core/globals.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vmk {

// The order matters: the combo box shows it, Form_Load looks up positions in it, and the first
// type is preset for a new entry.
const QStringList& dlgServices::FuelTypes() {
    static const QStringList types{
        QStringLiteral("73"),    QStringLiteral("87"),   QStringLiteral("100"),
        QStringLiteral("130"),   QStringLiteral("145"),  QStringLiteral("MOGAS"),
        QStringLiteral("JET"),   QStringLiteral("JETA"), QStringLiteral("JETA1"),
        QStringLiteral("JETAP"), QStringLiteral("JETB"), QStringLiteral("JET4"),
        QStringLiteral("JET5")};
    return types;
}

const QStringList& dlgServices::Availabilities() {
    static const QStringList values{QStringLiteral("YES"), QStringLiteral("NO"),
                                    QStringLiteral("UNKNOWN"), QStringLiteral("PRIOR_REQUEST")};
    return values;
}

// Keeps a pointer to the caller's list, which must therefore outlive the dialog. The controls are
// built before Form_Load, which shows values in them.
dlgServices::dlgServices(QList<FuelClass>& services, int16_t serviceIndex, QWidget* parent)
    : EditorDialog({QStringLiteral("FuelForm"),
                    EditorDialog::Placement::Position,
                    0,
                    {.ok = -1, .cancel = 0},
                    {.ok = 0, .cancel = -1}},
                   parent),
      mServices(&services), nServiceIndex(serviceIndex) {
    setObjectName(QStringLiteral("dlgServices"));
    setWindowTitle(QStringLiteral("Services"));
    buildControls();
    Form_Load();
}

void dlgServices::buildControls() {
    cmbService = newList(this, QStringLiteral("cmbService"), {QStringLiteral("Fuel")});
    // There is a single kind of service, so this box only displays it.
    cmbService->setEnabled(false);
    cmbFuelType = newList(this, QStringLiteral("cmbFuelType"), FuelTypes());
    cmbAvailability = newList(this, QStringLiteral("cmbAvailability"), Availabilities());
    cmdOK = newButton(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"));
    cmdRemove = newButton(this, QStringLiteral("cmdRemove"), QStringLiteral("&Remove"));
    cmdCancel = newButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    cmdOK->setDefault(true);
    useButtons(cmdOK, cmdCancel);
    connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Service:"), cmbService);
    fields->addRow(QStringLiteral("Type:"), cmbFuelType);
    fields->addRow(QStringLiteral("Availability:"), cmbAvailability);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdRemove);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
}

void dlgServices::Form_Load() {
    // Leaves an index from 0 to the list's size. With 3 entries, 3 is the last one, at position 2,
    // while 4 or -1 becomes 0, a new entry.
    if (nServiceIndex < 0 || nServiceIndex > mServices->size())
        nServiceIndex = 0;
    if (nServiceIndex != 0) {
        mFuel = mServices->at(nServiceIndex - 1);
    } else {
        mFuel = FuelClass();
        mFuel.fType = FuelTypes().constFirst();
        mFuel.availability = Availabilities().constFirst();
    }
    // indexOf gives -1 for a type that is not in the list, so the stored text is handed over along
    // with the position.
    showChoice(cmbFuelType, static_cast<int>(FuelTypes().indexOf(mFuel.fType)), mFuel.fType);
    showChoice(cmbAvailability, static_cast<int>(Availabilities().indexOf(mFuel.availability)),
               mFuel.availability);
}

bool dlgServices::checkAndStore() {
    mFuel.fType = choiceFrom(cmbFuelType, FuelTypes(), mFuel.fType);
    mFuel.availability = choiceFrom(cmbAvailability, Availabilities(), mFuel.availability);
    // Form_Load has brought the index into range; this relies on the list not changing while the
    // dialog is open.
    if (nServiceIndex > 0)
        (*mServices)[nServiceIndex - 1] = mFuel;
    else
        mServices->append(mFuel);
    return true;
}

// With a new entry there is nothing to remove, yet the dialog still closes as accepted.
void dlgServices::cmdRemove_Click() {
    if (nServiceIndex > 0)
        mServices->removeAt(nServiceIndex - 1);
    closeWith({.ok = -1}, QDialog::Accepted);
}

namespace {

// A null row gives 0, the same tag as "<new>".
int tagOf(const QTreeWidgetItem* row) {
    return row ? row->data(0, Qt::UserRole).toInt() : 0;
}

} // namespace

void fillServicesList(QTreeWidget* list, const QList<FuelClass>& services) {
    list->clear();
    const auto add = [list](const QStringList& texts, int tag) {
        auto* row = new QTreeWidgetItem(list, texts);
        row->setData(0, Qt::UserRole, tag);
    };
    int tag = 0;
    for (const FuelClass& fuel : services)
        add({QStringLiteral("Fuel"), fuel.fType, fuel.availability}, ++tag);
    add({QStringLiteral("<new>"), QString(), QString()}, 0);
}

bool editServicesRow(QTreeWidget* list, QTreeWidgetItem* row, QList<FuelClass>& services,
                     QWidget* parent) {
    if (!row)
        return false;
    // Copied now because fillServicesList clears the list, which deletes the row; row must not be
    // used after that call.
    const QString text = row->text(0);
    dlgServices dialog(services, static_cast<int16_t>(tagOf(row)), parent);
    dialog.exec();
    if (gOKFlag == 0)
        return false;
    fillServicesList(list, services);
    // Column 0 holds "Fuel" for each entry, so an edit of the third fuel selects the first fuel
    // row. Once the last entry is removed nothing matches and no row is selected here.
    const QList<QTreeWidgetItem*> same = list->findItems(text, Qt::MatchExactly, 0);
    if (!same.isEmpty())
        list->setCurrentItem(same.first());
    return true;
}

QList<FuelClass> servicesOfList(const QTreeWidget* list, const QList<FuelClass>& services) {
    QList<FuelClass> result;
    // Rows tagged 0 or beyond the list are passed over. Tags 2, 1, 0 give the second entry, then
    // the first.
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (const int tag = tagOf(list->topLevelItem(i)); tag > 0 && tag <= services.size())
            result.append(services.at(tag - 1));
    return result;
}

} // namespace vmk
