#include "airport/editor_hooks.h"
#include "airport/navaid_dialog_support.h"
#include "editor/messages_window.h"
#include "editor/xml_code_window.h"
#include "support/qstring_print.h"

#include <QApplication>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace vmk {

// The editors' preview reaches the code window, which shows the text as it
// stands and closes with its Close button.
TEST(XMLCodeWindowTest, ThePreviewShowsTheTextModallyUntilClosed) {
    installGenerationWindows();
    QString shown;
    bool closed = false;
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<frmXMLCode*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), "XML Code Listing");
        shown = window->findChild<QTextEdit*>("rtfXML")->toPlainText();
        window->findChild<QPushButton*>("cmdClose")->click();
        closed = true;
    });
    showCodeWindow("<Vor\r\n   name = \"A & B\"/>");
    EXPECT_TRUE(closed);
    EXPECT_EQ(shown, "<Vor\n   name = \"A & B\"/>");
    // Other tests must not meet modal windows.
    setCodeWindowHook({});
    setXMLCodeViewer({});
    MessagesWindow::setXmlCodeAction({});
}

} // namespace vmk
