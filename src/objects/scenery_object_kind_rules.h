#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace vmk {

// What the scenery object editor shows for each kind word: the kind list
// holds the editor's seven words in a fixed order, and the first six of them
// each own the tab of the same index.

// "LIBRARYOBJECT", "WINDSOCK", "EFFECT", "TRIGGER", "MDL_OBJECT",
// "API_OBJECT", "UNKNOWN".
const QStringList& editorKindWords();

struct KindRule {
    // The tab the kind shows.
    int tab = 0;
    // The symbol option the kind switches on; -1: the symbol is left.
    int16_t symbol = -1;
    // Whether the option "MDL Defined" is offered.
    bool mdlDefinedShown = false;
    // The caption of the preview button: the source the kind generates.
    QString previewCaption;
};

// The rule of a kind word; a word the list does not hold (an older object's
// kind) shows the library tab and changes nothing else.
KindRule kindRule(const QString& kind);

// The symbol a kind imposes whatever option is on (the windsock, effect and
// trigger symbols); -1 for the other kinds.
int16_t imposedSymbol(const QString& kind);

} // namespace vmk
