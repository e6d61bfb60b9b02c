/*
 * Handles each prompt in the same steps: record the request, take the front of that kind's queue,
 * or fall back to a default. The three queues are independent, so answers for different kinds can
 * be queued in any order, while mRecords keeps one order across them all.
 */
#include "support/test_prompts.h"

namespace vmk::test {

BoxResult TestPrompts::message(const BoxRequest& request) {
    mRecords.append({Record::Kind::Box, request, {}, {}});
    // The hook runs after the recording and before the queue is read, so it sees this box in
    // boxes() and can still queue its answer.
    if (onBox)
        onBox(request);
    if (!mBoxAnswers.empty()) {
        BoxResult r = mBoxAnswers.front();
        mBoxAnswers.pop_front();
        return r;
    }
    // The request must offer at least one button, as constFirst needs a list that is not empty.
    return buttonsOf(request.buttons).constFirst();
}

std::optional<QString> TestPrompts::input(const InputRequest& request) {
    mRecords.append({Record::Kind::Input, {}, request, {}});
    if (!mInputAnswers.empty()) {
        auto r = mInputAnswers.front();
        mInputAnswers.pop_front();
        // A queued empty optional is an answer too and is returned instead of the default text.
        return r;
    }
    return request.defaultText;
}

QString TestPrompts::chooseFile(const FileRequest& request) {
    mRecords.append({Record::Kind::File, {}, {}, request});
    if (!mFileAnswers.empty()) {
        QString r = mFileAnswers.front();
        mFileAnswers.pop_front();
        return r;
    }
    return {};
}

QList<BoxRequest> TestPrompts::boxes() const {
    QList<BoxRequest> out;
    for (const auto& r : mRecords)
        if (r.kind == Record::Kind::Box)
            out.append(r.box);
    return out;
}

BoxRequest TestPrompts::lastBox() const {
    const auto all = boxes();
    return all.isEmpty() ? BoxRequest{} : all.constLast();
}

// Unused answers and the hook go as well, so that nothing left by one test reaches the next.
void TestPrompts::clear() {
    mRecords.clear();
    mBoxAnswers.clear();
    mInputAnswers.clear();
    mFileAnswers.clear();
    onBox = nullptr;
}

} // namespace vmk::test
