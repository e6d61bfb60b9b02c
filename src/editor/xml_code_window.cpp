/*
 * Shows generated text in a modal, read-only window and registers that window with the code that
 * offers previews. showXMLCodeWindow builds a window, fills it and returns once the user has
 * closed it, so nothing is kept between previews but the placement. installGenerationWindows has
 * to run before the hooks are used.
 */
#include "editor/xml_code_window.h"

#include "airport/editor_hooks.h"
#include "airport/navaid_dialog_support.h"
#include "core/form_placement.h"
#include "editor/compile_dialog.h"
#include "editor/messages_window.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace vmk {

namespace {

const QString kFormKey = QStringLiteral("XMLForm");

} // namespace

frmXMLCode::frmXMLCode(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmXMLCode"));
    setWindowTitle(QStringLiteral("XML Code Listing"));
    resize(665, 462); // 9975 x 6930 twips
    rtfXML = new QTextEdit;
    rtfXML->setObjectName(QStringLiteral("rtfXML"));
    rtfXML->setReadOnly(true);
    rtfXML->setLineWrapMode(QTextEdit::NoWrap);
    rtfXML->setFont(QFont(QStringLiteral("Monospace")));
    cmdClose = new QPushButton(QStringLiteral("&Close"));
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rtfXML);
    layout->addWidget(cmdClose, 0, Qt::AlignHCenter);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    CenterForm(this);
}

void frmXMLCode::showEvent(QShowEvent* event) {
    RestoreFormPlacement(kFormKey, this);
    QDialog::showEvent(event);
}

void frmXMLCode::hideEvent(QHideEvent* event) {
    // Closing by the button goes through accept(), which hides the dialog, so saving on hide
    // covers that way out too.
    SaveFormPlacement(kFormKey, this);
    QDialog::hideEvent(event);
}

void showXMLCodeWindow(const QString& text, QWidget* parent) {
    frmXMLCode window(parent);
    window.rtfXML->setPlainText(text);
    window.exec();
}

void installGenerationWindows() {
    setCodeWindowHook([](const QString& text) { showXMLCodeWindow(text); });
    setXMLCodeViewer([](const QString& text, QWidget* parent) { showXMLCodeWindow(text, parent); });
    MessagesWindow::setXmlCodeAction([] {
        dlgCompile& dialog = compileDialog();
        // The XML tab is chosen before exec(), which returns after the user has closed the compile
        // dialog.
        dialog.SSTab1->setCurrentIndex(dlgCompile::kXMLTab);
        dialog.exec();
    });
}

} // namespace vmk
