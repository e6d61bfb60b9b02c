/*
 * Builds a page of eight path boxes, four for folders and four for programs, each in its own frame
 * with a browse button. fill loads them from a DesktopClass and store writes them back, with the
 * browse buttons changing only the text in between. checkEditor belongs before store, as it puts
 * the default editor into an empty box and refuses one that cannot be found.
 */
#include "editor/preferences_folders_page.h"

#include "core/desktop.h"
#include "core/desktop_defaults.h"
#include "core/globals.h"
#include "core/path_parts.h"
#include "editor/preference_values.h"
#include "editor/preferences_browse.h"
#include "editor/preferences_controls.h"
#include "platform/path_resolver.h"
#include "platform/user_prompts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace vmk {

namespace {

// Appended directly to the editor's name, hence the leading blank and colon.
const QString kMissingEditor = QStringLiteral(" : this file doesn't exist.");
// Two patterns in one string, separated by a semicolon; the zip program below has a pattern of its
// own.
const QString kProgramPattern = QStringLiteral("*.exe;*.com");
const QString kZipPattern = QStringLiteral("*.EXE");

// A program named in Windows form is looked for where Wine keeps it; a bare
// name (the desktop's "xdg-open") on the PATH.
bool programExists(const QString& path) {
    // The Windows test is needed here as well: a path written with backslashes has no "/" and
    // would otherwise be searched for on the PATH. So "xdg-open" goes to findExecutable, while
    // "/opt/tools/edit" goes on to the file test below.
    if (!path.contains(QLatin1Char('/')) && !isWindowsFormPath(path))
        return !QStandardPaths::findExecutable(path).isEmpty();
    // A Windows path is translated to its real place before the file test; any other path is
    // tested as it stands.
    return FileExists(isWindowsFormPath(path) ? resolveStoredPath(path) : path);
}

} // namespace

// Creates the eight frames from top to bottom through one local helper, then connects each browse
// button to its box.
PreferencesFoldersPage::PreferencesFoldersPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pageFolders"));
    auto* layout = new QVBoxLayout(this);

    // One frame per folder or program: caption, the label before the box, the
    // box and its browse button.
    auto frame = [&](const QString& caption, QLabel* label, QLineEdit*& box, const QString& boxName,
                     QPushButton*& browse, const QString& browseName) {
        // The box and the button come in as references to pointers, so this helper sets the page's
        // members. They must not be used before their frame has been made.
        QGroupBox* group = newFrame(this, QString(), caption);
        // The labels arrive without a parent; this makes the group their owner.
        label->setParent(group);
        box = newBox(group, boxName);
        browse = browseButton(group, browseName);
        auto* inner = new QVBoxLayout(group);
        inner->addLayout(pathRow(label, box, browse));
        layout->addWidget(group);
        return group;
    };
    // For labels whose text is the same in both languages, so no member needs to keep them.
    auto path = [](const QString& caption) { return new QLabel(caption); };

    frame(QStringLiteral("MDL Textures Directory"), path(QStringLiteral("Path :")), txtMDLTexture,
          QStringLiteral("txtMDLTexture"), Command17, QStringLiteral("Command17"));
    frame(QStringLiteral("Default VMK Directory"), path(QStringLiteral("Path :")),
          txtDefaultVMKDirectory, QStringLiteral("txtDefaultVMKDirectory"), Command7,
          QStringLiteral("Command7"));
    frame(QStringLiteral("MDL Models Directory"), path(QStringLiteral("Path :")), txtMacroDirectory,
          QStringLiteral("txtMacroDirectory"), Command10, QStringLiteral("Command10"));
    frame(QStringLiteral("BMP 2000 (or Other) Graphics Viewer Directory"),
          path(QStringLiteral("Path :")), txtBMP2KDirectory, QStringLiteral("txtBMP2KDirectory"),
          Command12, QStringLiteral("Command12"));
    frame(QStringLiteral("Zip File Creator Executable"), path(QStringLiteral("Path/Filename :")),
          txtZipFile, QStringLiteral("txtZipFile"), Command13, QStringLiteral("Command13"));
    // Kept in a member because setCaptions changes its text later. It has no parent until frame
    // adopts it.
    Label10 = newLabel(nullptr, QStringLiteral("Label10"), QStringLiteral("Commande :"));
    frame(QStringLiteral("BGL File Disassembler"), Label10, txtDisassembler,
          QStringLiteral("txtDisassembler"), Command9, QStringLiteral("Command9"));
    Label12 = newLabel(nullptr, QStringLiteral("Label12"), QStringLiteral("Commande :"));
    fraTextEditor = frame(QStringLiteral("Text Editor"), Label12, Editor, QStringLiteral("Editor"),
                          Command8, QStringLiteral("Command8"));
    // frame gives its group an empty object name; this group gets a real one afterwards.
    fraTextEditor->setObjectName(QStringLiteral("fraTextEditor"));
    frame(QStringLiteral("BGLComp Compiler"), path(QStringLiteral("Path:")), txtCompiler,
          QStringLiteral("txtCompiler"), Command4, QStringLiteral("Command4"));
    layout->addStretch(1);

    // The present text is handed to the folder dialog, and an empty result leaves the box as it
    // was.
    const auto browseFolder = [this](QLineEdit* box) {
        const QString folder = browseForFolder(box->text());
        if (!folder.isEmpty())
            box->setText(folder);
    };
    const auto browseProgram = [this](QLineEdit* box, const QString& pattern) {
        const QString file = browseForProgram(box->text(), pattern);
        if (!file.isEmpty())
            box->setText(file);
    };
    // The helper is a local of the constructor, so the connection has to hold a copy of it. The
    // box is reached through this when the click comes.
    connect(Command17, &QPushButton::clicked, this, [=, this] { browseFolder(txtMDLTexture); });
    connect(Command7, &QPushButton::clicked, this,
            [=, this] { browseFolder(txtDefaultVMKDirectory); });
    connect(Command10, &QPushButton::clicked, this, [=, this] { browseFolder(txtMacroDirectory); });
    connect(Command12, &QPushButton::clicked, this, [=, this] { browseFolder(txtBMP2KDirectory); });
    connect(Command13, &QPushButton::clicked, this,
            [=, this] { browseProgram(txtZipFile, kZipPattern); });
    connect(Command9, &QPushButton::clicked, this,
            [=, this] { browseProgram(txtDisassembler, kProgramPattern); });
    connect(Command8, &QPushButton::clicked, this,
            [=, this] { browseProgram(Editor, kProgramPattern); });
    connect(Command4, &QPushButton::clicked, this,
            [=, this] { browseProgram(txtCompiler, kProgramPattern); });
}

// Only these three texts differ between the languages; the other frames keep their single caption.
void PreferencesFoldersPage::setCaptions(bool french) {
    setLanguageCaptions(
        {{fraTextEditor, QStringLiteral("Text editor"), QStringLiteral("Text Editor")},
         {Label10, QStringLiteral("Command line :"), QStringLiteral("Commande :")},
         {Label12, QStringLiteral("Command line :"), QStringLiteral("Commande :")}},
        french);
}

// Some names mislead: txtMacroDirectory shows MDLDirectory, and ZIPFileDirectory,
// DisassemblerDirectory and CompilerDirectory hold a program, not a folder.
void PreferencesFoldersPage::fill(const DesktopClass& desktop) {
    txtMDLTexture->setText(desktop.MDLTextureDirectory);
    txtDefaultVMKDirectory->setText(desktop.DefaultVMKDirectory);
    txtMacroDirectory->setText(desktop.MDLDirectory);
    txtBMP2KDirectory->setText(desktop.BMP2KDirectory);
    txtZipFile->setText(desktop.ZIPFileDirectory);
    txtDisassembler->setText(desktop.DisassemblerDirectory);
    Editor->setText(desktop.TextEditor);
    txtCompiler->setText(desktop.CompilerDirectory);
}

// Returns the box to put the focus on when the editor cannot be found, or nullptr when it is
// accepted. The other seven boxes have no such check on this page.
QWidget* PreferencesFoldersPage::checkEditor() {
    // The default stays in the box, so store saves it like a typed name. It must still pass the
    // test below.
    if (Editor->text().isEmpty())
        Editor->setText(defaultTextEditor());
    if (programExists(Editor->text()))
        return nullptr;
    msgBox(Editor->text() + kMissingEditor, BoxButtons::OK, BoxIcon::Critical, errorTitle());
    return Editor;
}

// Folders lose a trailing separator, so "D:\Models\" is kept as "D:\Models" and code that joins a
// file name can count on one form. The four program entries are stored exactly as typed.
void PreferencesFoldersPage::store(DesktopClass& desktop) const {
    desktop.MDLTextureDirectory = withoutTrailingSeparator(txtMDLTexture->text());
    desktop.DefaultVMKDirectory = withoutTrailingSeparator(txtDefaultVMKDirectory->text());
    desktop.MDLDirectory = withoutTrailingSeparator(txtMacroDirectory->text());
    desktop.BMP2KDirectory = withoutTrailingSeparator(txtBMP2KDirectory->text());
    desktop.ZIPFileDirectory = txtZipFile->text();
    desktop.DisassemblerDirectory = txtDisassembler->text();
    desktop.TextEditor = Editor->text();
    desktop.CompilerDirectory = txtCompiler->text();
}

} // namespace vmk
