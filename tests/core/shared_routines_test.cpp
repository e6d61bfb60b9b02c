/*
 * Checks the helper routines for paths, texts, colours, tree nodes and text boxes. The path and
 * text routines are mostly driven by tables of input and expected output, while the file checks
 * work on real entries in a temporary directory. Several text routines both return their result
 * and change the string they are given, so the tests look at both. The tree tests depend on node
 * keys, which must be set on the parents before children are added by text.
 */
#include "core/globals.h"
#include "core/shared_routines.h"
#include "platform/path_resolver.h"
#include "support/test_prompts.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vmk {

struct TextCase {
    const char* in;
    const char* out;
};

class GetFileNameTest : public ::testing::TestWithParam<TextCase> {};
TEST_P(GetFileNameTest, SplitsAtEitherSeparator) {
    EXPECT_EQ(GetFileName(QString::fromUtf8(GetParam().in)), QString::fromUtf8(GetParam().out));
}
// Blanks around the name are dropped, the last separator of either sort decides the cut, and a
// path that ends in a separator has an empty name.
INSTANTIATE_TEST_SUITE_P(Cases, GetFileNameTest,
                         ::testing::Values(TextCase{"C:\\A\\B\\ file.vmk ", "file.vmk"},
                                           TextCase{" file.vmk ", "file.vmk"},
                                           TextCase{"/home/u/scenery/map.vmk", "map.vmk"},
                                           TextCase{"C:\\A/B\\c.api", "c.api"},
                                           TextCase{"C:\\A\\", ""}));

class GetDirectoryTest : public ::testing::TestWithParam<TextCase> {};
TEST_P(GetDirectoryTest, SplitsAtEitherSeparator) {
    EXPECT_EQ(GetDirectory(QString::fromUtf8(GetParam().in)), QString::fromUtf8(GetParam().out));
}
// A name without a separator has an empty directory. A doubled separator before the name goes
// completely, and blanks at the ends of the directory part are trimmed, so " C:\A \x" gives
// "C:\A".
INSTANTIATE_TEST_SUITE_P(Cases, GetDirectoryTest,
                         ::testing::Values(TextCase{"C:\\A\\B\\file.vmk", "C:\\A\\B"},
                                           TextCase{"file.vmk", ""},
                                           TextCase{"C:\\A\\\\file.vmk", "C:\\A"},
                                           TextCase{"/home/u/map.vmk", "/home/u"},
                                           TextCase{" C:\\A \\x", "C:\\A"}));

class NormalizePathTest : public ::testing::TestWithParam<TextCase> {};
TEST_P(NormalizePathTest, GivesTheComparisonForm) {
    EXPECT_EQ(NormalizePath(QString::fromUtf8(GetParam().in)), QString::fromUtf8(GetParam().out));
}
// Outer blanks and quotation marks go and letters become capitals, but just the first doubled
// backslash is made single; the second one stays doubled. Both sides of a comparison must
// therefore go through this routine.
INSTANTIATE_TEST_SUITE_P(Cases, NormalizePathTest,
                         ::testing::Values(TextCase{"C:\\\\Macros\\\\x.api", "C:\\MACROS\\\\X.API"},
                                           TextCase{" \"C:\\Macros\\My Macro.api\" ",
                                                    "C:\\MACROS\\MY MACRO.API"},
                                           TextCase{"&abc", "&ABC"}));

TEST(NormalizePathUseTest, ComparisonFormIsNotForOpening) {
    // On this machine the upper-cased form names no file; the stored text,
    // resolved, does.
    QTemporaryDir dir;
    const QString real = dir.filePath("Macros/My Macro.api");
    QDir().mkpath(dir.filePath("Macros"));
    QFile file(real);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Differs from the real path in the case of the folder, the name and the extension, so
    // resolving has to match each part without regard to case.
    const QString stored = dir.filePath("macros/my macro.API");
    const QString compared = NormalizePath(stored);
    EXPECT_EQ(compared, NormalizePath(real));
    EXPECT_FALSE(QFileInfo::exists(compared));
    EXPECT_EQ(resolveStoredPath(stored), real);
}

// With a dot in the name the cut is by count, not at the dot: "map.vmk" loses four characters, and
// "a.b", which has three, becomes empty. A name without a dot, such as "readme", stays whole.
TEST(FileTitleTest, DropsTheLastFourCharacters) {
    EXPECT_EQ(FileTitle("C:\\x\\map.vmk"), "map");
    EXPECT_EQ(FileTitle("C:\\x\\readme"), "readme");
    EXPECT_EQ(FileTitle("a.b"), "");
}

TEST(FileExistsTest, OnlyPlainVisibleFiles) {
    QTemporaryDir dir;
    const QString plain = dir.filePath("plain.txt");
    const QString hidden = dir.filePath(".hidden");
    for (const QString& path : {plain, hidden}) {
        // The file is created empty and closed when this object goes out of scope at the end of
        // the pass.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QFile readOnly(dir.filePath("readonly.txt"));
    ASSERT_TRUE(readOnly.open(QIODevice::WriteOnly));
    readOnly.close();
    readOnly.setPermissions(QFile::ReadOwner);
    // A named pipe is present in the directory but is not a plain file, so a bare test for
    // existence would wrongly accept it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);

    EXPECT_TRUE(FileExists(plain));
    EXPECT_TRUE(FileExists(readOnly.fileName()));
    EXPECT_FALSE(FileExists(dir.path()));
    EXPECT_FALSE(FileExists(hidden));
    EXPECT_FALSE(FileExists(dir.filePath("pipe")));
    EXPECT_FALSE(FileExists(dir.filePath("missing")));
    EXPECT_FALSE(FileExists(""));
}

TEST(DensityCodeTest, WordsAndDigits) {
    // Case and outer blanks do not matter. Unknown words, digits above 4 and empty text give 0,
    // which is also the code of VERYSPARSE, so a caller cannot tell them apart by the result.
    const struct {
        const char* text;
        int code;
    } cases[] = {{" dense ", 3}, {"VERYSPARSE", 0}, {"sparse", 1}, {"Normal", 2}, {"VeryDense", 4},
                 {"4", 4},       {"2", 2},          {"5", 0},      {"thick", 0},  {"", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(DensityCode(c.text), c.code) << c.text;
}

TEST(TextRoutinesTest, EscapeAndUnescape) {
    QString text = "My scenery\r\nline two";
    // Blanks become underscores and the carriage return becomes a tilde, while the line feed
    // stays. The next check shows that the argument itself was changed.
    EXPECT_EQ(EscapeText(text), "My_scenery~\nline_two");
    EXPECT_EQ(text, "My_scenery~\nline_two");
    // Unescaping also turns round brackets into braces, so it does more than reverse the
    // underscores.
    EXPECT_EQ(UnescapeText("a_b_(c)"), "a b {c}");
}

TEST(TextRoutinesTest, StripAccentsKeepsLength) {
    // The capital É comes back unchanged; the lower-case letters are replaced one for one, which
    // keeps the length.
    QString text = QString::fromUtf8("Aéroport àèêë îïôö ûüù É");
    EXPECT_EQ(StripAccents(text), QString::fromUtf8("Aeroport aeee iioo uuu É"));
    EXPECT_EQ(text.size(), QString::fromUtf8("Aéroport àèêë îïôö ûüù É").size());
}

TEST(TextRoutinesTest, CollapseBlanks) {
    QString text = "  a \t\t b    c  ";
    EXPECT_EQ(CollapseBlanks(text), "a b c");
    EXPECT_EQ(text, "a b c");
}

TEST(ColorRoutinesTest, SplitsAndContrasts) {
    int r = -1, g = -1, b = -1;
    ColorToRGB(16777215, r, g, b);
    EXPECT_EQ(std::make_tuple(r, g, b), std::make_tuple(255, 255, 255));
    // Red sits in the lowest byte: 1 + 512 + 196608 = 197121 splits into 1, 2 and 3.
    ColorToRGB(1 + 2 * 256 + 3 * 65536, r, g, b);
    EXPECT_EQ(std::make_tuple(r, g, b), std::make_tuple(1, 2, 3));
    for (const char* dark : {"03", "04", "06", "09", "10", "14", "15", "16"})
        EXPECT_EQ(ContrastTextColor(dark), 0) << dark;
    // The code is compared as text, so "3" is not the dark "03" and gets white.
    for (const char* light : {"00", "01", "05", "11", "17", "3"})
        EXPECT_EQ(ContrastTextColor(light), 16777215) << light;
}

TEST(GeneralErrorTest, ShowsTheGeneralErrorBox) {
    ShowGeneralError(13, "Type mismatch", "Vellumark");
    ASSERT_EQ(test::testPrompts().boxCount(), 1);
    const BoxRequest box = test::testPrompts().lastBox();
    EXPECT_EQ(box.text, "General error : \r\n  Number = 13\r\n  Description = Type mismatch\r\n"
                        "  Source = Vellumark");
    EXPECT_EQ(box.icon, BoxIcon::Critical);
    EXPECT_EQ(box.title, ErrorTitle());
}

TEST(TreeNodeTest, AddTreeNodeTextFindsOrAddsOnce) {
    QTreeWidget tree;
    auto* root = new QTreeWidgetItem(&tree, QStringList{"Scenery"});
    SetTreeNodeKey(root, "r");
    // The blank at the end is deliberate input: the child's key is built from the trimmed parent
    // text, giving "KSEATaxi Points" without a gap.
    auto* airport = new QTreeWidgetItem(root, QStringList{"KSEA "});
    SetTreeNodeKey(airport, "KSEA");

    const QString key = AddTreeNodeText(&tree, airport, "Taxi Points");
    EXPECT_EQ(key, "KSEATaxi Points");
    EXPECT_EQ(AddTreeNodeText(&tree, airport, "Taxi Points"), key);
    EXPECT_EQ(airport->childCount(), 1);
    EXPECT_EQ(FindTreeNode(&tree, key), airport->child(0));
    EXPECT_EQ(airport->child(0)->text(0), "Taxi Points");
    // Under a node whose text differs only by blanks, the key is already taken.
    auto* twin = new QTreeWidgetItem(root, QStringList{"KSEA"});
    EXPECT_EQ(AddTreeNodeText(&tree, twin, "Taxi Points"), key);
    EXPECT_EQ(twin->childCount(), 0);
}

TEST(TreeNodeTest, AddTreeNodeKeyAddsUnderTheRoot) {
    QTreeWidget tree;
    // Without a root there is nowhere to add, and the call reports false. With one it reports true
    // both when it adds the node and when it finds it already there.
    EXPECT_FALSE(AddTreeNodeKey(&tree, nullptr, "VOR"));
    auto* root = new QTreeWidgetItem(&tree, QStringList{"Scenery"});
    SetTreeNodeKey(root, "r");
    EXPECT_TRUE(AddTreeNodeKey(&tree, root, "VOR"));
    EXPECT_TRUE(AddTreeNodeKey(&tree, root, "VOR"));
    ASSERT_EQ(root->childCount(), 1);
    EXPECT_EQ(TreeNodeKey(root->child(0)), "VOR");
    EXPECT_EQ(root->child(0)->text(0), "VOR");
}

TEST(SelectAllTextTest, BoxesSelectTheirTextOnFocus) {
    QWidget dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* first = new QLineEdit("12.5", &dialog);
    auto* second = new QLineEdit("Runway 09", &dialog);
    auto* spin = new QSpinBox(&dialog);
    spin->setValue(42);
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addWidget(spin);
    SelectAllTextOnFocus(&dialog);
    SelectAllTextOnFocus(&dialog); // a second call does no harm
    dialog.show();
    // Widgets receive keyboard focus only in an active window, so the focus checks below would
    // fail without this and the wait.
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

    // A click puts the cursor where it lands; the whole text is selected all the same.
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(5, second->height() / 2));
    // Lets pending events run before the selection is read, since the click also places the
    // cursor.
    QTest::qWait(50);
    EXPECT_TRUE(second->hasFocus());
    EXPECT_EQ(second->selectedText(), "Runway 09");
    first->setFocus(Qt::OtherFocusReason);
    QTest::qWait(50);
    EXPECT_EQ(first->selectedText(), "12.5");
    spin->setFocus(Qt::OtherFocusReason);
    QTest::qWait(50);
    // A spin box edits its text in an inner QLineEdit, and that is where the selection has to be
    // looked for.
    EXPECT_EQ(spin->findChild<QLineEdit*>()->selectedText(), "42");
}

} // namespace vmk
