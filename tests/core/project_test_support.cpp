/*
 * Loads project files into a document for the tests and turns written files back into lines and
 * sections. sectionsAsRead passes its lines through the same tokenizer the core code offers, so
 * comparisons rest on tokens, not on raw spacing.
 */
#include "project_test_support.h"

#include "core/project_line_reader.h"
#include "core/project_loader.h"
#include "core/project_paths.h"
#include "core/scenery_defaults.h"
#include "core/scenery_model.h"
#include "platform/text_codec.h"

namespace vmk::test {

QString projectFixture(const QString& name) {
    return QStringLiteral(VMK_FIXTURES_DIR "/project/") + name;
}

bool loadProject(SceneryModelClass& scenery, WindowClass& window, const QString& path) {
    setProjectFilePaths(scenery, path);
    ResetSceneryModel(scenery);
    return LoadVellumarkFile(scenery, window);
}

QByteArray projectBytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += encodeWindows1252(line) + "\r\n";
    return bytes;
}

QMap<QString, QStringList> sectionsAsRead(const QStringList& lines) {
    QMap<QString, QStringList> sections;
    QMap<QString, int> counts;
    TextLineFile file(lines);
    QStringList tokens;
    int32_t lineCount = 0;
    int count = 0;
    QString current;
    while (true) {
        LectureLigneKrv(tokens, lineCount, count, file);
        // A count of 0 marks the end of the input; the last section needs no closing step, as key
        // lines are appended straight into the map.
        if (count == 0)
            return sections;
        if (tokens[1].startsWith(QLatin1Char('-'))) {
            sections[current].append(krvLineOfTokens(tokens));
            continue;
        }
        const QString keyword = tokens[1];
        // A new keyword's counter starts at 0, so the first VOR becomes "VOR#1".
        current = keyword + QLatin1Char('#') + QString::number(++counts[keyword]);
        // Indexing inserts an empty list, so a header without key lines still appears.
        sections[current];
    }
}

QStringList fileLines(const QString& path) {
    QStringList lines;
    readTextFileLines(path, lines);
    return lines;
}

} // namespace vmk::test
