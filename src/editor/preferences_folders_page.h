#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vmk {

class DesktopClass;

// The second page of the preferences, "&Program Directories": the program's
// folders and the outside programs it starts.
class PreferencesFoldersPage : public QWidget {
    Q_OBJECT
public:
    explicit PreferencesFoldersPage(QWidget* parent = nullptr);

    void setCaptions(bool french);
    void fill(const DesktopClass& desktop);

    // The editor check of OK: an empty box becomes the default editor; a
    // program that does not exist is refused with its message. Returns the
    // control to put the focus on, or nullptr when the editor is accepted.
    QWidget* checkEditor();

    // The four folders lose one trailing separator; the program paths are
    // kept as typed.
    void store(DesktopClass& desktop) const;

    QLineEdit* txtMDLTexture = nullptr;
    QPushButton* Command17 = nullptr;
    QLineEdit* txtDefaultVMKDirectory = nullptr;
    QPushButton* Command7 = nullptr;
    QLineEdit* txtMacroDirectory = nullptr;
    QPushButton* Command10 = nullptr;
    QLineEdit* txtBMP2KDirectory = nullptr;
    QPushButton* Command12 = nullptr;
    QLineEdit* txtZipFile = nullptr;
    QPushButton* Command13 = nullptr;
    QLabel* Label10 = nullptr;
    QLineEdit* txtDisassembler = nullptr;
    QPushButton* Command9 = nullptr;
    QGroupBox* fraTextEditor = nullptr;
    QLabel* Label12 = nullptr;
    QLineEdit* Editor = nullptr;
    QPushButton* Command8 = nullptr;
    QLineEdit* txtCompiler = nullptr;
    QPushButton* Command4 = nullptr;
};

} // namespace vmk
