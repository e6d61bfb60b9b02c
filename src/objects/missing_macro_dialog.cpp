#include "objects/missing_macro_dialog.h"

#include "core/form_placement.h"
#include "core/globals.h"
#include "core/path_parts.h"
#include "editor/editor_globals.h"
#include "platform/user_prompts.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace vmk {

namespace {

const QString kCaption = QStringLiteral("User API File Not Found...");
const QString kHeading = QStringLiteral("Error - User API File Not Found:");
const QString kAdvice = QStringLiteral("Click Browse to find this file, or OK to continue.");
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
    result->setAutoDefault(false);
    return result;
}

} // namespace

MissingMacroDialog::MissingMacroDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("dlgAPIFile"));
    setWindowTitle(kCaption);
    setModal(true);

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
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdBrowse, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });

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

void MissingMacroDialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        CenterForm(this);
    QDialog::showEvent(event);
}

void MissingMacroDialog::cmdOK_Click() {
    gOKFlag = 0;
    done(QDialog::Rejected);
}

void MissingMacroDialog::cmdCancel_Click() {
    gAbortFlag = -1;
    gOKFlag = 0;
    done(QDialog::Rejected);
}

void MissingMacroDialog::cmdBrowse_Click() {
    gBrowseFilter = kBrowsePattern;
    const QString chosen = OpenFileName(QString(), gBrowsePath, kChooserFilter);
    // Only an existing file answers the question; anything else leaves the
    // dialog open, as a cancelled choice does.
    if (chosen.isEmpty() || !FileExists(chosen)) {
        gBrowsePath.clear();
        gBrowseFilter.clear();
        return;
    }
    const QFileInfo file(chosen);
    gBrowsePath = QDir::cleanPath(file.absolutePath()) + QLatin1Char('/');
    gBrowseFilter = file.absoluteFilePath();
    gOKFlag = -1;
    done(QDialog::Accepted);
}

void MissingMacroDialog::reject() {
    // The close box and Esc: go on without the file.
    gOKFlag = 0;
    QDialog::reject();
}

void ShowMissingMacroDialog(const QString& missingPath) {
    MissingMacroDialog dialog;
    dialog.Label1->setText(missingPath);
    dialog.exec();
}

} // namespace vmk
