#pragma once

#include "platform/user_prompts.h"

#include <QString>
#include <optional>

namespace vmk::bench {

// No box may stop a measured run: every question gets its first answer, an
// input its default (or "XXXX" where there is none). A run should show no box:
// the count says whether one did, the first one's text why.
class SilentPrompts final : public UserPrompts {
public:
    BoxResult message(const BoxRequest& request) override {
        if (boxes++ == 0)
            firstBox = request.text;
        return buttonsOf(request.buttons).constFirst();
    }
    std::optional<QString> input(const InputRequest& request) override {
        return request.defaultText.isEmpty() ? QStringLiteral("XXXX") : request.defaultText;
    }
    QString chooseFile(const FileRequest&) override { return {}; }
    int boxes = 0;
    QString firstBox;
};

} // namespace vmk::bench
