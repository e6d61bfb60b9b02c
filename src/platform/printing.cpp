/*
 * Lets the user pick a printer and draws one picture on its page. The dialog can be replaced by a
 * function held in one program-wide slot, which choosePrinter consults first.
 */
#include "platform/printing.h"

#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace vmk {

namespace {
PrinterChooser& replacement() {
    static PrinterChooser chooser;
    return chooser;
}
} // namespace

bool choosePrinter(QPrinter& printer, QWidget* parent) {
    if (replacement())
        return replacement()(printer, parent);
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void setPrinterChooser(PrinterChooser chooser) {
    replacement() = std::move(chooser);
}

bool printPicture(QPrinter& printer, const QImage& picture) {
    if (picture.isNull())
        return false;
    QPainter painter;
    // Checked before drawing, because nothing can be painted on a printer that did not open.
    if (!painter.begin(&printer))
        return false;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(pictureRectOnPage(picture.size(), painter.viewport()), picture);
    return painter.end();
}

QRect pictureRectOnPage(const QSize& picture, const QRect& page) {
    // The map keeps its proportions: stretched to the page's shape it would
    // no longer measure true.
    QSize size = picture;
    // Scales up as well as down: a 400 x 200 picture on a 1000 x 1000 page becomes 1000 x 500.
    size.scale(page.size(), Qt::KeepAspectRatio);
    return QRect(page.topLeft(), size);
}

} // namespace vmk
