#pragma once

#include "platform/user_prompts.h"

#include <QList>
#include <deque>
#include <functional>
#include <memory>
#include <variant>

namespace vmk::test {

// Answers every box, input box and file chooser without showing anything, and
// records what was asked. Answers queued with answer*() are used in order;
// when the queue is empty a box gets its first button, an input box its
// default text, and a file chooser is cancelled.
class TestPrompts final : public UserPrompts {
public:
    struct Record {
        enum class Kind { Box, Input, File } kind;
        BoxRequest box;
        InputRequest input;
        FileRequest file;
    };

    BoxResult message(const BoxRequest& request) override;
    std::optional<QString> input(const InputRequest& request) override;
    QString chooseFile(const FileRequest& request) override;

    void answerBox(BoxResult result) { mBoxAnswers.push_back(result); }
    void answerInput(std::optional<QString> text) { mInputAnswers.push_back(std::move(text)); }
    void answerFile(const QString& path) { mFileAnswers.push_back(path); }
    // Called for each box before it is answered (for example to check state mid-operation).
    std::function<void(const BoxRequest&)> onBox;

    const QList<Record>& records() const { return mRecords; }
    QList<BoxRequest> boxes() const;
    int boxCount() const { return boxes().size(); }
    BoxRequest lastBox() const;
    void clear();

private:
    QList<Record> mRecords;
    std::deque<BoxResult> mBoxAnswers;
    std::deque<std::optional<QString>> mInputAnswers;
    std::deque<QString> mFileAnswers;
};

// The responder every test runs with; reset before each test.
TestPrompts& testPrompts();

} // namespace vmk::test
