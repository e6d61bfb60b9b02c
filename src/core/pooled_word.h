#pragma once

#include <QHashFunctions>
#include <QString>
#include <cstdint>

namespace vmk {

// A short text that many records repeat (a surface, a line style, a type
// word), held as the number of its copy in one program-wide pool: four bytes
// where a QString takes twenty-four. Any text is kept as given, a word the
// program never heard of included; the pool keeps every text it was given
// until the program ends, so it suits words, not free texts.
// It reads as a const QString& and compares with texts, so most code that
// held a QString works on unchanged.
class PooledWord {
public:
    PooledWord() = default; // the empty text
    PooledWord(const QString& text);
    PooledWord(QLatin1String text);
    PooledWord(const char* utf8) : PooledWord(QString::fromUtf8(utf8)) {}

    const QString& text() const;
    operator const QString&() const { return text(); }

    bool isEmpty() const { return mNumber == 0; }
    void clear() { mNumber = 0; }
    QString trimmed() const { return text().trimmed(); }

    // Equal words are one copy in the pool: equal numbers, equal texts.
    friend bool operator==(PooledWord a, PooledWord b) { return a.mNumber == b.mNumber; }
    friend bool operator==(PooledWord a, const QString& b) { return a.text() == b; }
    friend bool operator==(PooledWord a, QLatin1String b) { return a.text() == b; }
    friend bool operator==(PooledWord a, const char16_t* b) { return a.text() == b; }
    friend bool operator==(PooledWord a, const char* utf8) {
        return a.text() == utf8; // compared as UTF-8, nothing made
    }

    // The pool's number of the text, and the word of a number the pool gave
    // out (for compact types built on the pool).
    uint32_t number() const { return mNumber; }
    static PooledWord ofNumber(uint32_t number);

private:
    uint32_t mNumber = 0;
};

} // namespace vmk
