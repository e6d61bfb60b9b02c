#include "core/project_line_reader.h"

#include "core/numbers.h"
#include "platform/text_codec.h"
#include "platform/user_prompts.h"

#include <QFile>
#include <QVarLengthArray>
#include <algorithm>
#include <exception>

namespace vmk {

int64_t gLoadFileLength = 0;
int64_t gLoadBytesRead = 0;
int32_t gLoadPercent = 0;
int32_t gLoadPercentShown = 0;
std::function<void(int32_t percent)> gLoadProgressDisplay;

TextLineFile::TextLineFile() = default;

TextLineFile::TextLineFile(QStringList lines) {
    for (const QString& line : lines) {
        mText += line;
        mText += QLatin1Char('\n');
        mLength += line.size() + 2;
    }
}

TextLineFile::~TextLineFile() = default;

bool TextLineFile::Open(const QString& path, QString* error, qsizetype blockBytes) {
    auto file = std::make_unique<QFile>(path);
    // The blocks are read straight into our own buffer.
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = file->errorString();
        return false;
    }
    mText.resize(0);
    mText.reserve(2 * std::max<qsizetype>(blockBytes, 1));
    mNext = 0;
    mLength = file->size();
    mBlock.resize(std::max<qsizetype>(blockBytes, 1));
    mReadError.clear();
    mFile = std::move(file);
    readBlock();
    // A file that cannot be read at all is refused, as one that cannot be opened.
    if (!mReadError.isEmpty()) {
        if (error)
            *error = mReadError;
        mReadError.clear();
        return false;
    }
    return true;
}

bool TextLineFile::readBlock() {
    if (!mFile)
        return false;
    // The unread rest moves to the front, in the room the string already has.
    const qsizetype rest = mText.size() - mNext;
    if (mNext > 0) {
        QChar* text = mText.data();
        std::copy(text + mNext, text + mNext + rest, text);
        mText.resize(rest);
        mNext = 0;
    }
    const qint64 got = mFile->read(mBlock.data(), mBlock.size());
    if (got <= 0) {
        if (got < 0)
            mReadError = mFile->errorString();
        mFile.reset();
        mBlock = QByteArray();
        return false;
    }
    appendWindows1252(mText, QByteArrayView(mBlock.constData(), got));
    return true;
}

bool TextLineFile::AtEnd() {
    if (mNext >= mText.size())
        readBlock();
    return mNext >= mText.size();
}

QStringView TextLineFile::ReadLineView() {
    // CR LF, LF or a lone CR ends a line; a final line end makes no extra line.
    qsizetype end = mNext;
    while (true) {
        const qsizetype size = mText.size();
        const QChar* text = mText.constData();
        while (end < size && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n'))
            ++end;
        // The line end must be seen whole: a CR at the end of what was read
        // may be the first half of a CR LF.
        const bool whole = end < size && (text[end] == QLatin1Char('\n') || end + 1 < size);
        if (whole)
            break;
        // Reading moves the unread text to the front.
        const qsizetype scanned = end - mNext;
        const bool more = readBlock();
        end = mNext + scanned;
        if (!more)
            break;
    }
    const qsizetype start = mNext;
    const qsizetype size = mText.size();
    const QChar* text = mText.constData();
    mNext = end;
    if (mNext < size) {
        ++mNext;
        if (text[end] == QLatin1Char('\r') && mNext < size && text[mNext] == QLatin1Char('\n'))
            ++mNext;
    }
    return QStringView(mText).mid(start, end - start);
}

QString TextLineFile::ReadLine() {
    return ReadLineView().toString();
}

namespace {

constexpr int kFirstKrvSlots = 11; // indices 0..10 always exist

// Bytes read, the percentage of the file, and the progress bar when the whole
// percentage changed. A file with LF line ends counts more bytes than it holds,
// so the percentage is kept within the bar's 0..100.
void countLoadProgress(QStringView line) {
    gLoadBytesRead += line.size() + 2;
    if (gLoadFileLength <= 0)
        return;
    const double share = static_cast<double>(gLoadBytesRead) / gLoadFileLength * 100;
    gLoadPercent = std::clamp(cLng(std::min(share, 100.0)), 0, 100);
    if (gLoadPercent != gLoadPercentShown) {
        if (gLoadProgressDisplay)
            gLoadProgressDisplay(gLoadPercent);
        gLoadPercentShown = gLoadPercent;
    }
}

// Stores the next token of a project-file line at index count + 1. The list
// is reused line after line: a token's text goes into the room the token at
// that place already has, so most lines need no new memory.
void keepKrvToken(QStringList& tokens, int& count, QStringView token) {
    ++count;
    if (count >= tokens.size()) {
        tokens.append(token.toString());
        return;
    }
    QString& place = tokens[count];
    place.resize(token.size());
    std::copy(token.begin(), token.end(), place.data());
}

// Upper-cases the key in place. Keys are nearly always written in upper case
// already: those are left as they are, without the general case mapping.
void upperCaseKey(QString& key) {
    const bool plainUpper = std::none_of(key.cbegin(), key.cend(), [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || c.unicode() >= 0x80;
    });
    if (!plainUpper)
        key = std::move(key).toUpper();
}

// Splits one project-file line into tokens 1..n of the list; returns n.
int splitKrvLine(QStringView line, QStringList& tokens) {
    int count = 0;
    if (!line.contains(QLatin1Char('"'))) {
        // Without quotes a token is a run of characters other than blanks, and
        // the first ";" ends the line: cut the tokens out whole.
        qsizetype end = line.indexOf(QLatin1Char(';'));
        if (end < 0)
            end = line.size();
        qsizetype i = 0;
        while (i < end) {
            while (i < end && line.at(i) == QLatin1Char(' '))
                ++i;
            const qsizetype start = i;
            while (i < end && line.at(i) != QLatin1Char(' '))
                ++i;
            if (i > start)
                keepKrvToken(tokens, count, line.mid(start, i - start));
        }
        return count;
    }
    // The token is gathered in a buffer of its own, as the quotes it drops
    // keep it from being cut out of the line whole.
    QVarLengthArray<QChar, 256> token;
    auto keep = [&] {
        if (!token.isEmpty())
            keepKrvToken(tokens, count, QStringView(token.constData(), token.size()));
        token.clear();
    };
    bool quoted = false;
    for (const QChar ch : line) {
        if (ch == QLatin1Char(' ')) {
            keep(); // a blank ends a token, inside quotes too
        } else if (ch == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (quoted) {
            token.append(ch);
        } else if (ch == QLatin1Char(';')) {
            keep();
            return count;
        } else {
            token.append(ch);
        }
    }
    keep(); // the end of the line closes the last token
    return count;
}

// Splits a macro-file line at blanks and tabs into upper-cased tokens from
// index 0; when semicolonEndsLine, an unquoted ";" ends the line.
QStringList splitMacroLine(const QString& text, bool semicolonEndsLine) {
    QStringList tokens;
    QString token;
    auto keep = [&] {
        if (!token.isEmpty())
            tokens.append(token.toUpper());
        token.clear();
    };
    const QString line = text + QLatin1Char(' ');
    for (const QChar ch : line) {
        if (ch == QLatin1Char(' ') || ch == QLatin1Char('\t')) {
            keep();
        } else if (semicolonEndsLine && ch == QLatin1Char(';')) {
            keep();
            break;
        } else {
            token += ch;
        }
    }
    return tokens;
}

void readMacroLines(QStringList& tokens, int32_t& lineCount, int& tokenCount, int16_t& endOfFile,
                    TextLineFile& file, bool untilTokens, bool semicolonEndsLine) {
    tokens.clear();
    tokenCount = 0;
    endOfFile = file.AtEnd() ? -1 : 0;
    while (endOfFile == 0) {
        const QString line = file.ReadLine();
        ++lineCount;
        tokens = splitMacroLine(line, semicolonEndsLine);
        tokenCount = static_cast<int>(tokens.size());
        endOfFile = file.AtEnd() ? -1 : 0;
        if (!untilTokens || tokenCount > 0)
            break;
    }
}

} // namespace

void LectureLigneKrv(QStringList& tokens, int32_t& lineCount, int& tokenCount, TextLineFile& file) {
    tokenCount = 0;
    // The caller's list is reused line after line; it grows only for long lines.
    // Emptied tokens keep their room for the next line.
    tokens.resize(std::max<qsizetype>(tokens.size(), kFirstKrvSlots));
    for (QString& token : tokens) {
        // A token a reader kept is let go rather than emptied: emptying a
        // shared text would copy it first.
        if (token.isDetached())
            token.resize(0);
        else
            token = QString();
    }
    try {
        while (tokenCount == 0 && !file.AtEnd()) {
            const QStringView line = file.ReadLineView();
            countLoadProgress(line);
            ++lineCount;
            tokenCount = splitKrvLine(line, tokens);
        }
        upperCaseKey(tokens[1]);
    } catch (const std::exception& error) {
        msgBox(QStringLiteral("In LectureLigneKrv... Error: ") +
                   QString::fromLocal8Bit(error.what()),
               BoxButtons::OK, BoxIcon::Exclamation, QStringLiteral("Vellumark Error"));
    }
}

void ReadTokenLine(QStringList& tokens, int32_t& lineCount, int& tokenCount, int16_t& endOfFile,
                   TextLineFile& file) {
    readMacroLines(tokens, lineCount, tokenCount, endOfFile, file, false, false);
}

void ReadMacroLine(QStringList& tokens, int32_t& lineCount, int& tokenCount, int16_t& endOfFile,
                   TextLineFile& file) {
    readMacroLines(tokens, lineCount, tokenCount, endOfFile, file, true, true);
}

QString krvLineOfTokens(const QStringList& tokens) {
    // The line's length is known before it is built: one allocation per line.
    qsizetype length = 0;
    for (qsizetype i = 1; i < tokens.size(); ++i) {
        const QString& token = tokens.at(i);
        if (!token.isEmpty())
            length += token.size() + 1 + (token.contains(QLatin1Char(';')) ? 2 : 0);
    }
    QString line;
    line.reserve(length);
    for (qsizetype i = 1; i < tokens.size(); ++i) {
        const QString& token = tokens.at(i);
        if (token.isEmpty())
            continue;
        if (!line.isEmpty())
            line += QLatin1Char(' ');
        if (token.contains(QLatin1Char(';'))) {
            line += QLatin1Char('"');
            line += token;
            line += QLatin1Char('"');
        } else {
            line += token;
        }
    }
    return line;
}

} // namespace vmk
