/*
 * Shows how far a project load has come: file name, current step and a percentage bar. The loader
 * reaches the window through the ProgressDisplay interface, and installProgressWindow registers
 * the maker that builds and shows one. The maker and the constructor share gProgressMode, which
 * decides the first step text.
 */
#include "editor/progress_window.h"

#include "core/form_placement.h"
#include "core/globals.h"
#include "core/twips.h"
#include "editor/editor_globals.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace vmk {

ProgressWindow::ProgressWindow(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("FrmProg"));
    if (gAppVersion.VersionText.isEmpty())
        initAppVersion();
    setWindowTitle(QStringLiteral("Vellumark ") + gAppVersion.VersionText);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);

    Lib = new QLabel(this);
    Lib->setObjectName(QStringLiteral("Lib"));
    Lib->setAlignment(Qt::AlignCenter);
    Lib->setFrameShape(QFrame::Panel);
    Lib->setFrameShadow(QFrame::Sunken);

    // The bar sits on a flat grey box of the same place.
    ProgressBar1 = new QFrame(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setFrameShape(QFrame::NoFrame);
    ProgressBar1->setAutoFillBackground(true);
    QPalette grey = ProgressBar1->palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    ProgressBar1->setPalette(grey);
    ProgressBar2 = new QProgressBar(ProgressBar1);
    ProgressBar2->setObjectName(QStringLiteral("ProgressBar2"));
    ProgressBar2->setRange(0, 100);
    ProgressBar2->setTextVisible(false);
    auto* barLayout = new QVBoxLayout(ProgressBar1);
    barLayout->setContentsMargins(0, 0, 0, 0);
    // With the margins at zero, the bar covers the whole grey frame.
    barLayout->addWidget(ProgressBar2);

    Lib2 = new QLabel(this);
    Lib2->setObjectName(QStringLiteral("Lib2"));
    Lib2->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Lib);
    layout->addWidget(ProgressBar1);
    layout->addWidget(Lib2);

    ProgressBar1->show();
    ProgressBar2->show();
    Lib2->hide();
    // Read once, here; a later change of gProgressMode does not alter the text of a window already
    // built.
    if (gProgressMode == QLatin1String("load"))
        Lib->setText(QStringLiteral("Loading KRV "));
    ProgressBar2->setValue(0);

    // A twip is 1/1440 inch, so the size is 3.75 by about 1.39 inches. It is fixed before
    // CenterForm, which places the window.
    setFixedSize(twipsToPixels(5400, this), twipsToPixels(2000, this));
    CenterForm(this);
}

void ProgressWindow::SetFileName(const QString& name) {
    Label1->setText(name);
}

void ProgressWindow::SetStep(const QString& text) {
    Lib->setText(text);
}

void ProgressWindow::SetPercent(int percent) {
    // Out-of-range values are pulled to the nearer end: 130 becomes 100, -5 becomes 0. The
    // comparison below uses the result, so 120 followed by 130 moves the bar once.
    percent = std::clamp(percent, 0, 100);
    if (ProgressBar2->value() != percent)
        ProgressBar2->setValue(percent);
}

// repaint() draws before it returns, whereas update() would only queue a paint event for the event
// loop.
void ProgressWindow::Refresh() {
    repaint();
}

// spontaneous() is true for a close that comes from the window system and false for close() called
// in the program, which therefore still works.
void ProgressWindow::closeEvent(QCloseEvent* event) {
    // The user cannot close it in the middle of a load; the loader removes it.
    if (event->spontaneous())
        event->ignore();
    else
        QWidget::closeEvent(event);
}

void installProgressWindow() {
    setLoadProgressDisplayMaker([]() -> std::unique_ptr<ProgressDisplay> {
        // The mode has to be set before the window is built, because the constructor reads it. The
        // window has no parent, so the returned unique_ptr is its one owner.
        gProgressMode = QStringLiteral("load");
        auto window = std::make_unique<ProgressWindow>();
        window->show();
        return window;
    });
}

} // namespace vmk
