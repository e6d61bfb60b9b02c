#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class QFile;

namespace vmk {

// A text file opened for reading line by line, as the project and macro
// readers walk it. Project and macro files are Windows-1252 text; CR LF and LF
// line ends are both accepted.
class TextLineFile {
public:
    // Bytes read from the file at a time: a large project is never held whole,
    // so a load needs no fresh memory for the text.
    static constexpr qsizetype kBlockBytes = 64 * 1024;

    TextLineFile();
    // Text already in memory, one entry per line; its length counts each line
    // with CR LF, as the file would hold it.
    explicit TextLineFile(QStringList lines);
    ~TextLineFile();
    TextLineFile(const TextLineFile&) = delete;
    TextLineFile& operator=(const TextLineFile&) = delete;

    // Opens the file and reads its first block. False, with the reason in
    // error, when it cannot be read.
    bool Open(const QString& path, QString* error = nullptr, qsizetype blockBytes = kBlockBytes);
    bool AtEnd();
    // The next physical line; the empty text at the end of the file.
    QString ReadLine();
    // The same without a copy: valid until the file is next asked anything.
    QStringView ReadLineView();
    // The length of the file in bytes.
    int64_t Length() const { return mLength; }
    // Why reading stopped before the end of the file, once it was opened;
    // empty when it did not.
    QString ReadError() const { return mReadError; }

private:
    // Drops the text already read and adds the next block of the file to
    // what is left; false when nothing more could be read.
    bool readBlock();

    // The text not yet read starts at mNext; the file, while open, holds
    // what follows it.
    QString mText;
    qsizetype mNext = 0;
    int64_t mLength = 0;
    std::unique_ptr<QFile> mFile;
    QByteArray mBlock;
    QString mReadError;
};

// Progress of a project load, kept by LectureLigneKrv: bytes read (each line's
// length + 2), the percentage of the file length, and the percentage last put
// on the progress bar. The loader sets them to 0 and the length when it starts.
extern int64_t gLoadFileLength;
extern int64_t gLoadBytesRead;
extern int32_t gLoadPercent;
extern int32_t gLoadPercentShown;
// Puts a new percentage (0..100) on the load progress bar; set by the loader,
// called only when the whole-number percentage changes.
extern std::function<void(int32_t percent)> gLoadProgressDisplay;

// The project-file line reader: reads the next line that holds a token and
// splits it. tokens: index 0 unused, tokens at 1..tokenCount, at least the
// indices 0..10, every index above tokenCount the empty text; only token 1 is
// upper-cased. Blanks separate tokens (tabs do not); a double quote is dropped
// and protects ";" up to the next quote (a blank still ends the token); an
// unquoted ";" ends the line. tokenCount is 0 only at the end of the file.
// lineCount counts every physical line read.
void LectureLigneKrv(QStringList& tokens, int32_t& lineCount, int& tokenCount, TextLineFile& file);

// Reads exactly one line of a macro file into upper-cased tokens from index 0,
// separated by blanks and tabs (";" and quotes are ordinary characters).
// endOfFile is -1 when the line read was the last one.
void ReadTokenLine(QStringList& tokens, int32_t& lineCount, int& tokenCount, int16_t& endOfFile,
                   TextLineFile& file);

// The macro-file line reader: reads lines until one holds a token; upper-cased
// tokens from index 0, separated by blanks and tabs, an unquoted ";" ending the
// line (quotes are ordinary characters). endOfFile is -1 when the line just
// read was the last one of the file (tokenCount is then 0 when no line held one).
void ReadMacroLine(QStringList& tokens, int32_t& lineCount, int& tokenCount, int16_t& endOfFile,
                   TextLineFile& file);

// A project-file line that LectureLigneKrv reads back as the same tokens: the
// non-empty tokens from index 1 on, joined by single blanks, a token holding
// ";" written between double quotes.
QString krvLineOfTokens(const QStringList& tokens);

} // namespace vmk
