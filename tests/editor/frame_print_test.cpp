// Printer set-up and Print Map, with the printer dialog answered by the test.
#include "editor/fake_map_window.h"
#include "editor/frame_fixture.h"
#include "platform/printing.h"
#include "support/qstring_print.h"
#include "support/test_prompts.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

namespace vmk::test {

namespace {

// Lines on a black ground give the printed page real content, and the 4:3 shape is the one used in
// the proportions test below.
QImage mapPicture() {
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::yellow, 3));
    painter.drawLine(20, 150, 380, 150);
    painter.drawEllipse(QPoint(200, 150), 60, 60);
    return picture;
}

class FramePrintTest : public FrameTest {
protected:
    // The chooser is replaced before the frame exists, so no menu item can bring up a real printer
    // dialog. It writes the chosen file into the printer it is handed and returns false for a
    // cancelled dialog; an empty answer leaves the printer's file name as it was.
    void prepare() override {
        setPrinterChooser([this](QPrinter& printer, QWidget*) {
            ++dialogs;
            if (!answer.isEmpty())
                printer.setOutputFileName(answer);
            return !cancel;
        });
    }
    void TearDown() override {
        setPrinterChooser({});
        FrameTest::TearDown();
    }

    // The picture is set before the frame receives the window. The returned pointer is not an
    // owner and is good only while the window stays open in the frame.
    FakeMapWindow* openMap() {
        auto* map = new FakeMapWindow;
        map->picture = mapPicture();
        frame->NewDocumentWindow([map] { return map; });
        return map;
    }
    static QByteArray contents(const QString& path) {
        QFile file(path);
        // A file that is missing or cannot be opened reads as empty, so the "%PDF-" checks fail
        // plainly.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    int dialogs = 0;
    QString answer;      // the file the dialog chooses to print to
    bool cancel = false; // the dialog is cancelled
};

} // namespace

TEST_F(FramePrintTest, PrintMapToAFileWritesAPdf) {
    openMap();
    answer = dir.filePath("map.pdf");
    item("mnuFilePrintMap")->trigger();
    EXPECT_EQ(dialogs, 1);
    const QByteArray pdf = contents(answer);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // The size limit keeps a file that holds little more than a header from passing.
    EXPECT_GT(pdf.size(), 1000);
    EXPECT_EQ(testPrompts().boxCount(), 0);
}

TEST_F(FramePrintTest, CancelOrNoMapWindowPrintsNothing) {
    answer = dir.filePath("none.pdf");
    // No map window: the dialog still comes, then nothing is printed.
    item("mnuFilePrintMap")->trigger();
    EXPECT_EQ(dialogs, 1);
    EXPECT_FALSE(QFileInfo::exists(answer));

    openMap();
    // The answer still names none.pdf, so the false return alone has to keep the file from being
    // written.
    cancel = true;
    item("mnuFilePrintMap")->trigger();
    EXPECT_EQ(dialogs, 2);
    EXPECT_FALSE(QFileInfo::exists(answer));

    // A map window without a picture yet.
    cancel = false;
    // The window opened last is the active one. With cancel false again, its null picture is what
    // stops the printing.
    openMap()->picture = QImage();
    item("mnuFilePrintMap")->trigger();
    EXPECT_FALSE(QFileInfo::exists(answer));
    EXPECT_EQ(testPrompts().boxCount(), 0);
}

TEST_F(FramePrintTest, PrintSetupChoiceHoldsForTheRun) {
    answer = dir.filePath("chosen.pdf");
    item("mnuFilePrintSetup")->trigger();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(frame->Printer().outputFileName(), answer);
    // QPrinter switches to PDF output by itself when the output file name ends in ".pdf".
    EXPECT_EQ(frame->Printer().outputFormat(), QPrinter::PdfFormat);

    // The next dialog starts from that choice; confirming it prints there.
    answer.clear();
    openMap();
    // The chooser sets no name this time, so a PDF in chosen.pdf shows that the set-up's choice
    // was kept.
    item("mnuFilePrintMap")->trigger();
    EXPECT_TRUE(contents(dir.filePath("chosen.pdf")).startsWith("%PDF-"));

    // A cancelled set-up changes nothing.
    cancel = true;
    item("mnuFilePrintSetup")->trigger();
    EXPECT_EQ(frame->Printer().outputFileName(), dir.filePath("chosen.pdf"));
}

TEST(PrintPictureTest, PrintsOnOnePage) {
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("picture.pdf"));
    // A null picture is turned down before painting starts, so no file appears and the same
    // printer can be used for the real picture next.
    EXPECT_FALSE(printPicture(printer, QImage()));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("picture.pdf")));
    EXPECT_TRUE(printPicture(printer, mapPicture()));
    QFile pdf(dir.filePath("picture.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray content = pdf.readAll();
    EXPECT_TRUE(content.startsWith("%PDF-"));
    // "/Type /Page" is also the beginning of "/Type /Pages", the page tree's entry, so the tree is
    // subtracted: one page and one tree give 2 - 1 = 1.
    EXPECT_EQ(content.count("/Type /Page") - content.count("/Type /Pages"), 1) << "one page";
}

TEST(PrintPictureTest, PictureKeepsItsProportionsOnThePage) {
    // As large as the page allows, from the page's top left corner.
    EXPECT_EQ(pictureRectOnPage(QSize(400, 300), QRect(10, 20, 1000, 2000)),
              QRect(10, 20, 1000, 750));
    // The tighter side sets the scale. Above, 400 x 300 grows by 2.5 to the full width of 1000 and
    // a height of 750; here the height limits 300 x 600 to 500 x 1000; and 50 x 50 is enlarged
    // twelvefold to 600 x 600.
    EXPECT_EQ(pictureRectOnPage(QSize(300, 600), QRect(0, 0, 1000, 1000)), QRect(0, 0, 500, 1000));
    EXPECT_EQ(pictureRectOnPage(QSize(50, 50), QRect(0, 0, 800, 600)), QRect(0, 0, 600, 600));
}

} // namespace vmk::test
