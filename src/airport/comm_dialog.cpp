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
    : EditorDialog(QStringLiteral("CommForm"), 0, false, parent), nCommIndex(commIndex) {
    setObjectName(QStringLiteral("dlgComm"));
    setWindowTitle(QStringLiteral("Communication Dialog"));
    buildControls();
    Form_Load();
    SelectAllTextOnFocus(this);
}

void dlgComm::buildControls() {
    cmbCommType = NewList(this, QStringLiteral("cmbCommType"), CommTypes());
    txtCommFreq = NewBox(this, QStringLiteral("txtCommFreq"));
    txtCommName = NewBox(this, QStringLiteral("txtCommName"));
    cmdOK = NewButton(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"));
    cmdRemove = NewButton(this, QStringLiteral("cmdRemove"), QStringLiteral("&Remove"));
    cmdCancel = NewButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { Cancel(); });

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
        ShowChoice(cmbCommType, static_cast<int>(CommTypes().indexOf(nComm.ctype)), nComm.ctype);
        ShowNumber(txtCommFreq, nComm.freq, FormatNumber(nComm.freq, kFrequencyPattern));
        ShowText(txtCommName, nComm.name);
    } else {
        nComm = CommClass();
        ShowChoice(cmbCommType, 1, CommTypes().at(1));
        ShowNumber(txtCommFreq, 118, QStringLiteral("118.000"));
        ShowText(txtCommName, QString());
    }
}

void dlgComm::cmdOK_Click() {
    // A type that is not in the list stays as it was.
    nComm.ctype = ChoiceFrom(cmbCommType, CommTypes(), nComm.ctype);
    nComm.freq = NumberFrom(txtCommFreq);
    nComm.name = txtCommName->text();
    if (nCommIndex > 0)
        gAirportStruct.Frequencies[nCommIndex - 1] = nComm;
    else
        gAirportStruct.Frequencies.append(nComm);
    gOKFlag = -1;
    gCancelFlag = 0;
    done(QDialog::Accepted);
}

void dlgComm::cmdRemove_Click() {
    if (nCommIndex > 0)
        gAirportStruct.Frequencies.removeAt(nCommIndex - 1);
    gOKFlag = -1;
    done(QDialog::Accepted);
}

void dlgComm::Cancel() {
    gOKFlag = 0;
    done(QDialog::Rejected);
}

} // namespace vmk
