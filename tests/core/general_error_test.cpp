/*
 * Checks the one message box that ShowGeneralError raises, as the test prompts record it.
 */
#include "core/general_error.h"
#include "core/globals.h"
#include "support/test_prompts.h"

#include <gtest/gtest.h>

namespace vmk {

TEST(GeneralErrorTest, ShowsTheGeneralErrorBox) {
    ShowGeneralError(13, "Type mismatch", "Vellumark");
    // ASSERT ends the test on a mismatch, since lastBox is read next.
    ASSERT_EQ(test::testPrompts().boxCount(), 1);
    const BoxRequest box = test::testPrompts().lastBox();
    EXPECT_EQ(box.text, "General error : \r\n  Number = 13\r\n  Description = Type mismatch\r\n"
                        "  Source = Vellumark");
    EXPECT_EQ(box.icon, BoxIcon::Critical);
    EXPECT_EQ(box.title, errorTitle());
}

} // namespace vmk
