/*
 * Checks the texts of the splash, about and credits windows and the ways the latter two are
 * closed. There is no common fixture: a test builds its windows on the stack and clicks their
 * buttons directly. Message boxes are caught by the test prompts, and the tests that depend on the
 * language set gDesktop.language and put the old value back at the end.
 */
#include "core/desktop.h"
#include "core/globals.h"
#include "editor/about_window.h"
#include "editor/more_window.h"
#include "editor/splash_window.h"
#include "support/test_prompts.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace vmk {

TEST(SplashWindowTest, NameVersionAndResetHints) {
    SplashWindow splash;
    EXPECT_EQ(splash.objectName(), "frmSplash");
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(splash.Label1->text(), "Vellumark");
    EXPECT_EQ(splash.Label2->text(), "Version 4.0 Build 0");
    EXPECT_EQ(splash.Label3->text(), "Hold SHIFT key to reset File and Window settings");
    EXPECT_EQ(splash.Label4->text(), "Hold CTL and SHIFT key to reset ALL Directories and Options");
    // It paints its picture without a window system.
    EXPECT_FALSE(splash.grab().isNull());
}

// The argument is the memory load in percent and the text shows the rest: 100 - 37 = 63. A load of
// -1 gives an empty text, not 101%.
TEST(AboutWindowTest, FreeMemoryIsWhatTheLoadLeaves) {
    EXPECT_EQ(freeMemoryText(37), " Free memory : 63%");
    EXPECT_EQ(freeMemoryText(0), " Free memory : 100%");
    EXPECT_EQ(freeMemoryText(100), " Free memory : 0%");
    EXPECT_EQ(freeMemoryText(-1), "");
}

TEST(AboutWindowTest, ShowsVersionMemoryAndButtons) {
    AboutWindow about;
    EXPECT_EQ(about.objectName(), "frmAbout");
    EXPECT_EQ(about.windowTitle(), "About Vellumark");
    EXPECT_EQ(about.Label2->text(), "Version 4.0 Build 0");
    // This machine reports its memory through /proc/meminfo.
    EXPECT_TRUE(about.LabelMemo->text().startsWith(" Free memory : "));
    // Only the two ends of the text are compared, because the number between them changes with the
    // machine and the moment.
    EXPECT_TRUE(about.LabelMemo->text().endsWith("%"));
    EXPECT_EQ(about.cmdAbout->text(), "&OK");
    EXPECT_EQ(about.cmdMore->text(), "&More");
    EXPECT_EQ(about.cmdSysInfo->text(), "&System Info...");
    EXPECT_TRUE(about.cmdAbout->isDefault());
}

TEST(AboutWindowTest, OkAndEscCloseTheBox) {
    AboutWindow about;
    about.show();
    QTest::mouseClick(about.cmdAbout, Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);

    // Esc needs a second box, as the first one is already closed by its OK button.
    AboutWindow again;
    again.show();
    QTest::keyClick(&again, Qt::Key_Escape);
    EXPECT_FALSE(again.isVisible());
}

TEST(AboutWindowTest, SystemInformationIsNotAvailable) {
    AboutWindow about;
    about.show();
    QTest::mouseClick(about.cmdSysInfo, Qt::LeftButton);
    // An ASSERT, because the lines below read the last box and need one to be there.
    ASSERT_EQ(test::testPrompts().boxCount(), 1);
    EXPECT_EQ(test::testPrompts().lastBox().text, "System Information Is Unavailable At This Time");
    EXPECT_EQ(test::testPrompts().lastBox().buttons, BoxButtons::OK);
    EXPECT_TRUE(about.isVisible());
}

TEST(AboutWindowTest, MoreOpensTheCreditsModally) {
    const int16_t language = gDesktop.language;
    // The title expected below is that of language 0, so the language is fixed before the credits
    // open.
    gDesktop.language = 0;
    AboutWindow about;
    about.show();
    QString creditsTitle;
    bool wasModal = false;
    // The click on More does not return while the credits are open, so the look at them is queued
    // beforehand and runs inside their event loop. It must also close them, or the test would
    // never go on. If another window is active, the early return leaves the title empty and the
    // check below fails.
    QTimer::singleShot(0, [&] {
        auto* more = qobject_cast<MoreWindow*>(QApplication::activeModalWidget());
        if (!more)
            return;
        creditsTitle = more->windowTitle();
        wasModal = more->isModal();
        QTest::mouseClick(more->cmdOK, Qt::LeftButton);
    });
    QTest::mouseClick(about.cmdMore, Qt::LeftButton);
    EXPECT_EQ(creditsTitle, "More...");
    EXPECT_TRUE(wasModal);
    EXPECT_TRUE(about.isVisible());
    gDesktop.language = language;
}

TEST(MoreWindowTest, CaptionsFollowTheLanguage) {
    const int16_t saved = gDesktop.language;
    const struct {
        int16_t language;
        const char* title;
        const char* frames[4];
    } cases[] = {
        {0, "More...", {"Authors", "Help system, tutorial", "3D objects, textures", "Greetings"}},
        {1,
         "More About Vellumark....",
         {"Auteurs", "Système d'aide, didacticiel", "Objets 3D, textures", "Remerciements"}},
        {2, "More...", {"Authors", "Help system, tutorial", "3D objects, textures", "Greetings"}},
    };
    // The language is set before each window is built, and the title and frames are read before
    // show(): the captions are already in place after construction. Languages 0 and 2 expect the
    // same English texts, while 1 expects French ones.
    for (const auto& c : cases) {
        gDesktop.language = c.language;
        MoreWindow more;
        EXPECT_EQ(more.windowTitle(), c.title) << c.language;
        // The order here must match the order of the titles in the cases, as the two arrays are
        // compared index by index.
        const QGroupBox* frames[] = {more.Frame1, more.Frame2, more.Frame3, more.Frame4};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(frames[i]->title(), QString::fromUtf8(c.frames[i])) << c.language << i;
        EXPECT_EQ(more.cmdOK->text(), "&OK");
        more.show();
        QTest::keyClick(&more, Qt::Key_Escape); // OK is also the cancel button
        EXPECT_FALSE(more.isVisible());
    }
    gDesktop.language = saved;
}

} // namespace vmk
