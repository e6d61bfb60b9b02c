/*
 * Edits one MDL entry in three text boxes and writes them back when the user confirms. The
 * constructor fills the boxes from the entry and notes its name; checkAndStore later tests the
 * typed name against the list and copies the boxes into the entry if it passes. The entry and the
 * list are held by pointer, so both must outlive the dialog.
 */
#include "objects/mdl_object_dialog.h"

#include "airport/dialog_controls.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/path_parts.h"
#include "objects/mdl_file_reader.h"
#include "objects/mdl_object.h"
#include "platform/user_prompts.h"
#include "tables/mdl_object_list.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vmk {

namespace {

const QString kCaption = QStringLiteral("Dialog Caption");
const QString kWarning = QStringLiteral("Warning - File not found in specified location");

} // namespace

QLineEdit* newMdlTextBox(QWidget* parent, const QString& name, const QString& text) {
    QLineEdit* box = newBox(parent, name);
    box->setFrame(false);
    QFont font = box->font();
    font.setBold(true);
    box->setFont(font);
    // A line edit paints its ground with the Base role and its letters with the Text role, so
    // these two are set and not Window.
    QPalette colours = box->palette();
    colours.setColor(QPalette::Base, Qt::yellow);
    colours.setColor(QPalette::Text, Qt::black);
    box->setPalette(colours);
    box->setText(text);
    return box;
}

// The opening name is copied into mOwnName because the entry itself is overwritten on OK. A null
// list is allowed and switches the name check off.
dlgMDLObject::dlgMDLObject(MDLObjectClass& entry, const MDLObjectCollection* list, QWidget* parent)
    : EditorDialog({QString(), Placement::None, 0, {.ok = kTrue}, {.ok = kFalse}}, parent),
      mMDLObject(&entry), mList(list), mOwnName(entry.name) {
    setObjectName(QStringLiteral("dlgMDLObject"));
    setWindowTitle(kCaption);
    // A tool window: no task bar entry of its own, no minimise or maximise button.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    txtMDLDescription = newMdlTextBox(this, QStringLiteral("txtMDLDescription"), entry.description);
    txtMDLName = newMdlTextBox(this, QStringLiteral("txtMDLName"), entry.name);
    txtMDLSourcefile = newMdlTextBox(this, QStringLiteral("txtMDLSourcefile"), entry.sourcefile);
    txtMDLSourcefile->setMinimumWidth(320);

    Label13 = newLabel(this, QStringLiteral("Label13"), kWarning);
    QFont bold = Label13->font();
    bold.setBold(true);
    Label13->setFont(bold);
    // A label lets its parent's ground show through by default; without this the red Window colour
    // would not be painted.
    Label13->setAutoFillBackground(true);
    QPalette colours = Label13->palette();
    colours.setColor(QPalette::Window, Qt::red);
    colours.setColor(QPalette::WindowText, Qt::white);
    Label13->setPalette(colours);
    // Checked once, on opening: the warning does not follow the typing.
    Label13->setVisible(!FileExists(mdlModelPath(entry.sourcefile)));

    OKButton = newButton(this, QStringLiteral("OKButton"), QStringLiteral("OK"));
    CancelButton = newButton(this, QStringLiteral("CancelButton"), QStringLiteral("Cancel"));
    OKButton->setDefault(true);
    useButtons(OKButton, CancelButton);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("MDL Desc:"), txtMDLDescription);
    form->addRow(QStringLiteral("MDL Name:"), txtMDLName);
    form->addRow(QStringLiteral("MDL Sourcefile:"), txtMDLSourcefile);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(Label13);
    layout->addLayout(buttons);
    // The dialog takes the size its layout asks for and cannot be dragged larger. A hidden warning
    // takes no room, so the window is shorter when the file exists.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Tests before it writes: a refused name returns false with the entry untouched, so a later Cancel
// has nothing to undo.
bool dlgMDLObject::checkAndStore() {
    // Trimmed before the test, so the name that is checked is exactly the one stored: " Hangar "
    // is tested and kept as "Hangar".
    const QString name = txtMDLName->text().trimmed();
    if (mList) {
        // The opening name goes along so that an unchanged name does not clash with the entry's
        // own place in the list.
        const QString problem = mdlNameProblem(name, *mList, mOwnName);
        if (!problem.isEmpty()) {
            msgBox(problem, BoxButtons::OK, BoxIcon::Exclamation, errorTitle());
            txtMDLName->setFocus();
            return false;
        }
    }
    // The description keeps outer spaces as typed, unlike the name and the source file.
    mMDLObject->description = txtMDLDescription->text();
    mMDLObject->name = name;
    mMDLObject->sourcefile = txtMDLSourcefile->text().trimmed();
    return true;
}

} // namespace vmk
