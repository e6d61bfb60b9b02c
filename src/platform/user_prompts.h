#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QWidget;

namespace vmk {

// Message boxes, input boxes and file/folder choosers all go through one
// interface, so the program shows real Qt dialogs while tests answer them.

enum class BoxIcon { None, Critical, Question, Exclamation, Information };
enum class BoxButtons { OK, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class BoxResult { OK, Cancel, Abort, Retry, Ignore, Yes, No };

struct BoxRequest {
    QString title;
    QString text;
    BoxIcon icon = BoxIcon::None;
    BoxButtons buttons = BoxButtons::OK;
    int defaultButton = 0; // 0-based index into the buttons shown
};

struct InputRequest {
    QString title;
    QString prompt;
    QString defaultText;
};

struct FileRequest {
    enum class Kind { Open, Save, Folder };
    Kind kind = Kind::Open;
    QString title;
    QString folder;   // starting folder or file
    QString filter;   // Qt filter form: "Project Files (*.vmk *.krv);;All Files (*)"
    QString fileName; // suggested name (save)
    // Save: the chooser asks before an existing file is picked. Off where the
    // caller asks its own, more telling question.
    bool confirmOverwrite = true;
};

class UserPrompts {
public:
    virtual ~UserPrompts() = default;
    virtual BoxResult message(const BoxRequest& request) = 0;
    // nullopt when the user cancelled.
    virtual std::optional<QString> input(const InputRequest& request) = 0;
    // Empty text when the user cancelled.
    virtual QString chooseFile(const FileRequest& request) = 0;
};

// The prompts in force; the real Qt dialogs unless a test installed its own.
UserPrompts& prompts();
// Installs a replacement (tests); nullptr restores the Qt dialogs.
void setPrompts(std::shared_ptr<UserPrompts> replacement);
// Parent widget for the real dialogs (the frame window once it exists).
void setPromptParent(QWidget* parent);

// Convenience forms of the calls the program makes everywhere.
BoxResult msgBox(const QString& text, BoxButtons buttons = BoxButtons::OK,
                 BoxIcon icon = BoxIcon::None, const QString& title = QString(),
                 int defaultButton = 0);
// Returns the typed text, or the empty text when cancelled.
QString inputBox(const QString& prompt, const QString& title = QString(),
                 const QString& defaultText = QString());
std::optional<QString> inputBoxOrCancel(const QString& prompt, const QString& title = QString(),
                                        const QString& defaultText = QString());
QString openFileName(const QString& title, const QString& folder, const QString& filter);
QString saveFileName(const QString& title, const QString& folder, const QString& filter,
                     const QString& fileName = QString(), bool confirmOverwrite = true);
QString chooseFolder(const QString& title, const QString& folder);

// The buttons of a box in the order they are shown.
QList<BoxResult> buttonsOf(BoxButtons buttons);

} // namespace vmk
