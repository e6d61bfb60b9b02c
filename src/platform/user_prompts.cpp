/*
 * Turns box, input and file requests into Qt dialogs, or hands them to a replacement set with
 * setPrompts. The convenience functions pack their arguments into a request and send it through
 * prompts(), which returns the one shared instance. QtPrompts maps the program's own button and
 * icon values to Qt's and the answer back, so callers handle no Qt dialog types. Its dialogs block
 * until answered and share one parent widget.
 */
#include "platform/user_prompts.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace vmk {

namespace {

// A QPointer turns null when the widget is destroyed, so a dialog opened later gets no parent
// instead of a dangling one.
QPointer<QWidget> gPromptParent;

QMessageBox::StandardButton toStandard(BoxResult result) {
    switch (result) {
    case BoxResult::OK:
        return QMessageBox::Ok;
    case BoxResult::Cancel:
        return QMessageBox::Cancel;
    case BoxResult::Abort:
        return QMessageBox::Abort;
    case BoxResult::Retry:
        return QMessageBox::Retry;
    case BoxResult::Ignore:
        return QMessageBox::Ignore;
    case BoxResult::Yes:
        return QMessageBox::Yes;
    case BoxResult::No:
        return QMessageBox::No;
    }
    // Reached only by a value outside the enum, as every named result returns above.
    return QMessageBox::Ok;
}

QMessageBox::Icon toIcon(BoxIcon icon) {
    switch (icon) {
    case BoxIcon::Critical:
        return QMessageBox::Critical;
    case BoxIcon::Question:
        return QMessageBox::Question;
    case BoxIcon::Exclamation:
        return QMessageBox::Warning;
    case BoxIcon::Information:
        return QMessageBox::Information;
    case BoxIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

class QtPrompts final : public UserPrompts {
public:
    BoxResult message(const BoxRequest& request) override {
        QMessageBox box(toIcon(request.icon), request.title, request.text, QMessageBox::NoButton,
                        gPromptParent);
        // The same list creates the buttons, resolves the default index and translates the answer
        // back, so buttonsOf decides all three.
        const auto results = buttonsOf(request.buttons);
        for (BoxResult r : results)
            box.addButton(toStandard(r));
        // An index outside the list leaves the choice of default to Qt. With YesNoCancel, index 1
        // makes No the default.
        if (request.defaultButton >= 0 && request.defaultButton < results.size())
            box.setDefaultButton(toStandard(results[request.defaultButton]));
        const int answer = box.exec();
        for (BoxResult r : results)
            if (answer == toStandard(r))
                return r;
        // Closed by Esc or the close box: the cancelling button when there is one.
        if (results.contains(BoxResult::Cancel))
            return BoxResult::Cancel;
        if (results.contains(BoxResult::No))
            return BoxResult::No;
        // Neither Cancel nor No is on offer here, so the last button listed is returned: Ignore
        // for AbortRetryIgnore, OK for a lone OK.
        return results.isEmpty() ? BoxResult::OK : results.constLast();
    }

    std::optional<QString> input(const InputRequest& request) override {
        bool ok = false;
        QString text = QInputDialog::getText(gPromptParent, request.title, request.prompt,
                                             QLineEdit::Normal, request.defaultText, &ok);
        // The flag separates a cancelled box from an accepted empty text, which comes back as an
        // empty string and not as nullopt.
        if (!ok)
            return std::nullopt;
        return text;
    }

    QString chooseFile(const FileRequest& request) override {
        switch (request.kind) {
        case FileRequest::Kind::Open:
            return QFileDialog::getOpenFileName(gPromptParent, request.title, request.folder,
                                                request.filter);
        case FileRequest::Kind::Save: {
            QString start = request.folder;
            // Folder "a" and name "b.vmk" start the dialog at "a/b.vmk". Without a folder the bare
            // name is used, as a leading "/" would point at the root directory.
            if (!request.fileName.isEmpty())
                start = start.isEmpty() ? request.fileName : start + "/" + request.fileName;
            return QFileDialog::getSaveFileName(
                gPromptParent, request.title, start, request.filter, nullptr,
                request.confirmOverwrite ? QFileDialog::Options()
                                         : QFileDialog::DontConfirmOverwrite);
        }
        case FileRequest::Kind::Folder:
            return QFileDialog::getExistingDirectory(gPromptParent, request.title, request.folder);
        }
        return {};
    }
};

// Built on first use, so it does not depend on the order in which static objects are initialised.
std::shared_ptr<UserPrompts>& current() {
    static std::shared_ptr<UserPrompts> instance = std::make_shared<QtPrompts>();
    return instance;
}

} // namespace

// The reference is good only while the instance has an owner. setPrompts may release it, so fetch
// it anew for each call.
UserPrompts& prompts() {
    return *current();
}

void setPrompts(std::shared_ptr<UserPrompts> replacement) {
    current() = replacement ? std::move(replacement) : std::make_shared<QtPrompts>();
}

void setPromptParent(QWidget* parent) {
    gPromptParent = parent;
}

QList<BoxResult> buttonsOf(BoxButtons buttons) {
    switch (buttons) {
    case BoxButtons::OK:
        return {BoxResult::OK};
    case BoxButtons::OKCancel:
        return {BoxResult::OK, BoxResult::Cancel};
    case BoxButtons::AbortRetryIgnore:
        return {BoxResult::Abort, BoxResult::Retry, BoxResult::Ignore};
    case BoxButtons::YesNoCancel:
        return {BoxResult::Yes, BoxResult::No, BoxResult::Cancel};
    case BoxButtons::YesNo:
        return {BoxResult::Yes, BoxResult::No};
    case BoxButtons::RetryCancel:
        return {BoxResult::Retry, BoxResult::Cancel};
    }
    return {BoxResult::OK};
}

BoxResult msgBox(const QString& text, BoxButtons buttons, BoxIcon icon, const QString& title,
                 int defaultButton) {
    return prompts().message({title, text, icon, buttons, defaultButton});
}

// Cancel and an accepted empty entry look the same here; callers that must tell them apart use
// inputBoxOrCancel.
QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    return inputBoxOrCancel(prompt, title, defaultText).value_or(QString());
}

std::optional<QString> inputBoxOrCancel(const QString& prompt, const QString& title,
                                        const QString& defaultText) {
    return prompts().input({title, prompt, defaultText});
}

QString openFileName(const QString& title, const QString& folder, const QString& filter) {
    return prompts().chooseFile({FileRequest::Kind::Open, title, folder, filter, {}});
}

QString saveFileName(const QString& title, const QString& folder, const QString& filter,
                     const QString& fileName, bool confirmOverwrite) {
    return prompts().chooseFile(
        {FileRequest::Kind::Save, title, folder, filter, fileName, confirmOverwrite});
}

QString chooseFolder(const QString& title, const QString& folder) {
    return prompts().chooseFile({FileRequest::Kind::Folder, title, folder, {}, {}});
}

} // namespace vmk
