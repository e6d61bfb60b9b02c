/*
 * Builds a fixed-size modal box with a title, a version line, a wrapped description and two
 * buttons. The constructor does nearly all the work: it makes sure the version is known, creates
 * the labels and buttons, lays them out and then fixes the size and centres the box. OK accepts
 * the dialog, while the other button calls StartSysInfo, which shows a message and leaves the box
 * open.
 */
#include "areas/coastliner_about.h"

#include "airport/dialog_controls.h"
#include "core/globals.h"
#include "platform/user_prompts.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace vmk {

namespace {

// The text is read with fromLatin1, so characters outside Latin-1 would not come out right.
const char* const kDescription =
    "Coastliner draws land and water masks for the simulator's terrain. Trace an outline on "
    "the map (or click points on a 256 x 256 picture of one LOD-13 area) and the tool turns it "
    "into two BGLC sources: an LWM source, whose LWMPoint lines make a land or water polygon "
    "inside one LOD-13 area of one LOD-8 cell, and a VTP source, whose VTPWidePoint or "
    "VTPPointXY2 lines make a vector line (a road, a stream, a shoreline) or a polygon with a "
    "texture and a land class. Lines that begin with \";\" are comments that BGLC does not "
    "read.";

} // namespace

frmLWMAbout::frmLWMAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmLWMAbout"));
    setWindowTitle(QStringLiteral(" About Coastliner4"));
    setWindowIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    setModal(true);
    // The version numbers are put into lblVersion just once, below, so they have to be filled in
    // before that label is made.
    if (gAppVersion.VersionText.isEmpty())
        initAppVersion();
    lblTitle =
        newLabel(this, QStringLiteral("lblTitle"), QStringLiteral("LWM Module for Vellumark"));
    QFont big = lblTitle->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.5);
    lblTitle->setFont(big);
    lblVersion = newLabel(this, QStringLiteral("lblVersion"),
                          QStringLiteral("Version %1.%2.%3")
                              .arg(gAppVersion.Major)
                              .arg(gAppVersion.Minor)
                              .arg(gAppVersion.Revision));
    lblDescription =
        newLabel(this, QStringLiteral("lblDescription"), QString::fromLatin1(kDescription));
    lblDescription->setWordWrap(true);
    cmdOK = newButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdOK->setDefault(true);
    cmdSysInfo = newButton(this, QStringLiteral("cmdSysInfo"), QStringLiteral("&System Info..."));
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { StartSysInfo(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addWidget(lblVersion);
    layout->addWidget(lblDescription);
    layout->addLayout(buttons);
    setFixedWidth(460);
    // The height is taken from the size hint after the layout is complete, so that the hint covers
    // the labels and the buttons.
    setFixedHeight(sizeHint().height());
    // Subtracting the box's own centre turns a centre point into a top left corner. On an
    // available area of 1920 x 1040 the centre is (959, 519); a box of 460 x 300 has its centre at
    // (229, 149) and moves to (730, 370).
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmLWMAbout::StartSysInfo() {
    msgBox(QStringLiteral("System Information Is Unavailable At This Time"), BoxButtons::OK);
}

} // namespace vmk
