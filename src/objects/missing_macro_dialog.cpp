/*
 * Asks what to do about a macro file that was not found and leaves the answer in global variables.
 * The button roles are crossed: Browse takes the dialog's OK path, so checkAndStore runs the file
 * chooser and decides whether the dialog may close, while the button captioned OK takes the Cancel
 * path. The third button raises gAbortFlag and then leaves by that same path. The caller sets the
 * missing path before exec() and reads the globals after it.
 */
#include "objects/missing_macro_dialog.h"

#include "core/form_placement.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/path_parts.h"
#include "platform/user_prompts.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vmk {

namespace {

const QString kCaption = QStringLiteral("User API File Not Found...");
const QString kHeading = QStringLiteral("Error - User API File Not Found:");
const QString kAdvice = QStringLiteral("Click Browse to find this file, or OK to continue.");
// The ampersand marks the shortcut letter, so the three buttons answer to Alt+O, Alt+C and Alt+B;
// the letters must stay distinct.
const QString kOK = QStringLiteral("&OK Continue");
const QString kCancel = QStringLiteral("&Cancel Loading");
const QString kBrowse = QStringLiteral("&Browse for File");
const QString kBrowsePattern = QStringLiteral("*.api");
const QString kChooserFilter = QStringLiteral("API files (*.api)");

QLabel* boldLabel(const QString& text, const QString& name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QPushButton* button(const QString& text, const QString& name, QWidget* parent) {
    auto* result = new QPushButton(text, parent);
    result->setObjectName(name);
    // Buttons in a dialog are auto-default, which would let a focused one take over the Enter key.
    // With this off, Enter stays with Browse, the one set as default.
    result->setAutoDefault(false);
    return result;
}

} // namespace

MissingMacroDialog::MissingMacroDialog(QWidget* parent)
    : EditorDialog({QString(), Placement::None, 0, {.ok = kTrue}, {.ok = kFalse}}, parent) {
    // A tool window: no task bar entry of its own, no minimise or maximise button.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setObjectName(QStringLiteral("dlgAPIFile"));
    setWindowTitle(kCaption);

    Label2 = boldLabel(kHeading, QStringLiteral("Label2"), this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAutoFillBackground(true);
    QPalette colours = Label1->palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::WindowText, Qt::yellow);
    Label1->setPalette(colours);
    Label1->setWordWrap(true);
    Label1->setMargin(4);
    Label3 = boldLabel(kAdvice, QStringLiteral("Label3"), this);

    cmdOK = button(kOK, QStringLiteral("cmdOK"), this);
    cmdCancel = button(kCancel, QStringLiteral("cmdCancel"), this);
    cmdBrowse = button(kBrowse, QStringLiteral("cmdBrowse"), this);
    cmdBrowse->setDefault(true);
    useButtons(cmdBrowse, cmdOK);
    // Not given to useButtons, since gAbortFlag has to be raised before the common Cancel path
    // closes the dialog.
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdBrowse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addWidget(Label1);
    layout->addWidget(Label3);
    layout->addLayout(buttons);
    // A fixed border: the dialog keeps the size its contents need.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void MissingMacroDialog::loadForm() {
    CenterForm(this);
}

// Nothing in this dialog lowers gAbortFlag again; that is left to the code that acts on it.
void MissingMacroDialog::cmdCancel_Click() {
    gAbortFlag = kTrue;
    Cancel();
}

bool MissingMacroDialog::checkAndStore() {
    // gBrowseFilter serves twice: it holds the pattern while the chooser is open, then the chosen
    // file's full path, or nothing when no file was taken.
    gBrowseFilter = kBrowsePattern;
    const QString chosen = openFileName(QString(), gBrowsePath, kChooserFilter);
    // Only an existing file answers the question; anything else leaves the
    // dialog open, as a cancelled choice does.
    if (chosen.isEmpty() || !FileExists(chosen)) {
        // Both are emptied so that no half answer remains. The next click on Browse then starts
        // with no folder given.
        gBrowsePath.clear();
        gBrowseFilter.clear();
        return false;
    }
    const QFileInfo file(chosen);
    // Choosing hangar.api in C:/Macros gives "C:/Macros/" here and "C:/Macros/hangar.api" in
    // gBrowseFilter.
    gBrowsePath = QDir::cleanPath(file.absolutePath()) + QLatin1Char('/');
    gBrowseFilter = file.absoluteFilePath();
    return true;
}

void showMissingMacroDialog(const QString& missingPath) {
    MissingMacroDialog dialog;
    // Set before exec() so that the wrapped path counts when the layout works out the dialog's
    // fixed size.
    dialog.Label1->setText(missingPath);
    dialog.exec();
}

} // namespace vmk
