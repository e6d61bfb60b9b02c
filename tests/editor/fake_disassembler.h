#pragma once

#include "core/desktop.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vmk::test {

// The fake disassembler installed in a folder of its own, as the preferences
// name it, and a scenery folder for the BGL files.
class FakeDisassembler {
public:
    FakeDisassembler() {
        EXPECT_TRUE(QDir(root.path()).mkpath(QStringLiteral("tools")));
        EXPECT_TRUE(QDir(root.path()).mkpath(QStringLiteral("scenery")));
        program = root.filePath(QStringLiteral("tools/BGLXML"));
        EXPECT_TRUE(QFile::copy(QStringLiteral(VMK_FAKE_BGLXML), program));
        QFile::setPermissions(program, QFile::permissions(QStringLiteral(VMK_FAKE_BGLXML)));
        mSaved = gDesktop.DisassemblerDirectory;
        gDesktop.DisassemblerDirectory = program;
    }
    ~FakeDisassembler() { gDesktop.DisassemblerDirectory = mSaved; }

    // A BGL file of the scenery folder; its text steers the fake.
    QString bgl(const QString& name, const QByteArray& words = {}) const {
        const QString path = root.filePath(QStringLiteral("scenery/") + name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(words);
        return path;
    }
    QString scenery(const QString& name) const {
        return root.filePath(QStringLiteral("scenery/") + name);
    }
    QString tools(const QString& name) const {
        return root.filePath(QStringLiteral("tools/") + name);
    }

    QTemporaryDir root;
    QString program;

private:
    QString mSaved;
};

} // namespace vmk::test
