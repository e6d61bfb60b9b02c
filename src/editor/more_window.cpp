/*
 * Builds a dialog of four titled text groups above an OK button and centres it on its screen
 * whenever it is shown. The constructor fills the groups from one constant table and stores them
 * in the public members in table order. The language is read only there, so a dialog already built
 * keeps its captions.
 */
#include "editor/more_window.h"

#include "core/desktop.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace vmk {

namespace {

// The two captions are alternatives chosen by language, while the text is the same for both. The
// strings hold accented letters and are decoded as UTF-8.
struct CreditFrame {
    const char* french;
    const char* english;
    const char* text;
};

// The acknowledgements are the program's own; they name no person or site.
const CreditFrame kFrames[] = {
    {"Auteurs", "Authors", "The Vellumark developers."},
    {"Système d'aide, didacticiel", "Help system, tutorial",
     "The writers of the help pages and of the tutorial."},
    {"Objets 3D, textures", "3D objects, textures",
     "The modellers and painters whose objects and textures the examples use."},
    {"Remerciements", "Greetings",
     "Everyone who tested Vellumark, reported faults and suggested improvements."},
};

} // namespace

MoreWindow::MoreWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmMore"));
    const bool french = gDesktop.language == 1;
    setWindowTitle(french ? QStringLiteral("More About Vellumark....") : QStringLiteral("More..."));

    auto* layout = new QVBoxLayout(this);
    // Entry i of the table ends up in the member at position i, so the table, this array and the
    // loop bound must keep the same length.
    QGroupBox** frames[] = {&Frame1, &Frame2, &Frame3, &Frame4};
    for (int i = 0; i < 4; ++i) {
        const CreditFrame& credit = kFrames[i];
        auto* frame =
            new QGroupBox(QString::fromUtf8(french ? credit.french : credit.english), this);
        frame->setObjectName(QStringLiteral("Frame%1").arg(i + 1));
        auto* text = new QLabel(QString::fromUtf8(credit.text), frame);
        text->setWordWrap(true);
        auto* frameLayout = new QVBoxLayout(frame);
        frameLayout->addWidget(text);
        layout->addWidget(frame);
        *frames[i] = frame;
    }

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(cmdOK, 0, Qt::AlignHCenter);
    resize(420, 360);
}

void MoreWindow::showEvent(QShowEvent* event) {
    // Centred on the screen itself, not on the about box.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        // On a 1920 by 1080 screen at 0, 0, a 420 by 360 frame goes to 750, 360. Adding the
        // screen's own left and top keeps this right on a second screen.
        const QRect area = screen->geometry();
        move(area.left() + (area.width() - frameGeometry().width()) / 2,
             area.top() + (area.height() - frameGeometry().height()) / 2);
    }
    QDialog::showEvent(event);
}

} // namespace vmk
