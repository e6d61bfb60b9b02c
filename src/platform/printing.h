#pragma once

#include <functional>

#include <QRect>

class QImage;
class QPrinter;
class QWidget;

namespace vmk {

// The printer dialog and printing a picture. A printer whose output is a file
// (the dialog's "print to file") writes a PDF document.

// Shows the printer dialog for the printer; true when the user confirmed a
// choice (the printer then holds it), false on Cancel.
using PrinterChooser = std::function<bool(QPrinter& printer, QWidget* parent)>;
bool choosePrinter(QPrinter& printer, QWidget* parent);
// Replaces the dialog (tests); an empty function restores the real one.
void setPrinterChooser(PrinterChooser chooser);

// Prints the picture on one page, as large as the printable area allows with
// its proportions kept, and ends the document. False when the printer could
// not be opened or the picture is empty.
bool printPicture(QPrinter& printer, const QImage& picture);
// Where a picture of that size goes on the page: scaled to the page with its
// proportions kept, from the page's top left corner.
QRect pictureRectOnPage(const QSize& picture, const QRect& page);

} // namespace vmk
