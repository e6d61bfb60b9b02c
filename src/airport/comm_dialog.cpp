/*
 * Edits one radio frequency of the airport record, or makes a new one. The constructor loads a
 * private copy of the chosen entry into the controls. OK writes that copy back over its row or
 * appends it, while Remove deletes the row without reading the controls. Until one of these two
 * happens the airport's list stays as it was, so cancelling needs no undo.
 */
#include "airport/comm_dialog.h"

#include "airport/airport_struct.h"
#include "airport/dialog_controls.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "platform/text_box_selection.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vmk {

namespace {
// Three decimals are always shown and a fourth only when the value has one.
const QString kFrequencyPattern = QStringLiteral("000.000#");
} // namespace

const QStringList& dlgComm::CommTypes() {
    static const QStringList types{
        QStringLiteral("APPROACH"), QStringLiteral("ASOS"),      QStringLiteral("ATIS"),
        QStringLiteral("AWOS"),     QStringLiteral("CENTER"),    QStringLiteral("CLEARANCE"),
        QStringLiteral("CTAF"),     QStringLiteral("DEPARTURE"), QStringLiteral("FSS"),
        QStringLiteral("GROUND"),   QStringLiteral("MULTICOM"),  QStringLiteral("TOWER"),
        QStringLiteral("UNICOM")};
    return types;
}

dlgComm::dlgComm(int16_t commIndex, QWidget* parent)
    : EditorDialog({QStringLiteral("CommForm"),
                    EditorDialog::Placement::Position,
                    0,
                    {.ok = -1, .cancel = 0},
                    {.ok = 0}},
                   parent),
      nCommIndex(commIndex) {
    setObjectName(QStringLiteral("dlgComm"));
    setWindowTitle(QStringLiteral("Communication Dialog"));
    buildControls();
    // Loading can happen in the constructor because the row number is already known, but only
    // after buildControls has created the controls.
    Form_Load();
    selectAllTextOnFocus(this);
}

void dlgComm::buildControls() {
    cmbCommType = newList(this, QStringLiteral("cmbCommType"), CommTypes());
    txtCommFreq = newBox(this, QStringLiteral("txtCommFreq"));
    txtCommName = newBox(this, QStringLiteral("txtCommName"));
    makeNumeric(txtCommFreq, numericRefusal(QStringLiteral("Frequency")));
    cmdOK = newButton(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"));
    cmdRemove = newButton(this, QStringLiteral("cmdRemove"), QStringLiteral("&Remove"));
    cmdCancel = newButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    cmdOK->setDefault(true);
    useButtons(cmdOK, cmdCancel);
    // Remove has its own handler because it must close the dialog without going through
    // checkAndStore.
    connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Type:"), cmbCommType);
    fields->addRow(QStringLiteral("Frequency:"), txtCommFreq);
    fields->addRow(QStringLiteral("Name:"), txtCommName);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdRemove);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
}

void dlgComm::Form_Load() {
    QList<CommClass>& comms = gAirportStruct.Frequencies;
    // A row number beyond the list (it cannot come from the radio list) edits a new entry.
    if (nCommIndex < 0 || nCommIndex > comms.size())
        nCommIndex = 0;
    if (nCommIndex != 0) {
        nComm = comms.at(nCommIndex - 1);
        // A type missing from the list gives index -1, so nothing is selected; the type itself is
        // remembered and comes back on OK if no other is chosen.
        showChoice(cmbCommType, static_cast<int>(CommTypes().indexOf(nComm.ctype)), nComm.ctype);
        showNumber(txtCommFreq, nComm.freq, formatNumber(nComm.freq, kFrequencyPattern));
        showText(txtCommName, nComm.name);
    } else {
        nComm = CommClass();
        // A new entry starts as ASOS, the second type of the list, with 118 MHz and no name.
        showChoice(cmbCommType, 1, CommTypes().at(1));
        showNumber(txtCommFreq, 118, QStringLiteral("118.000"));
        showText(txtCommName, QString());
    }
}

bool dlgComm::checkAndStore() {
    // A type that is not in the list stays as it was.
    nComm.ctype = choiceFrom(cmbCommType, CommTypes(), nComm.ctype);
    nComm.freq = numberFrom(txtCommFreq);
    nComm.name = txtCommName->text();
    // Rows count from 1 and the list from 0, so row 3 overwrites element 2. Row 0 means a new
    // entry, which goes to the end.
    if (nCommIndex > 0)
        gAirportStruct.Frequencies[nCommIndex - 1] = nComm;
    else
        gAirportStruct.Frequencies.append(nComm);
    return true;
}

// For a new entry there is nothing to delete, yet the dialog still closes as accepted. Deleting a
// row moves the later ones up, so row numbers kept for them no longer fit.
void dlgComm::cmdRemove_Click() {
    if (nCommIndex > 0)
        gAirportStruct.Frequencies.removeAt(nCommIndex - 1);
    closeWith({.ok = -1}, QDialog::Accepted);
}

} // namespace vmk
