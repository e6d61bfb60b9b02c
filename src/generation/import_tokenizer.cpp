#include "generation/import_tokenizer.h"

#include <QIODevice>
#include <cstring>

namespace vmk {

namespace {

// Every character below a blank counts as a blank (a tab, a line feed left
// inside the line).
bool isBlank(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

// The file is read in blocks of this size.
constexpr qint64 kBlockSize = 1 << 20;

const QByteArrayView kEndOfFile("END OF FILE");

} // namespace

ImportTokenizer::ImportTokenizer(QIODevice& file) : mFile(file) {}

// Drops what was read from the front of the block and appends the next block
// of the file; false at the end of the file.
bool ImportTokenizer::fill() {
    if (mEof)
        return false;
    if (mPos > 0) {
        mBuf.remove(0, mPos);
        mConsumedBefore += mPos;
        mLineEnd -= mPos;
        mPos = 0;
    }
    const qsizetype before = mBuf.size();
    mBuf.resize(before + kBlockSize);
    const qint64 got = mFile.read(mBuf.data() + before, kBlockSize);
    mBuf.resize(before + qMax<qint64>(got, 0));
    if (got <= 0) {
        mEof = true;
        return false;
    }
    return true;
}

// Leaves the current line with its line end: the carriage return and a line
// feed right after it.
void ImportTokenizer::leaveLine() {
    if (mInLine) {
        mPos = mLineEnd;
        if (mSkipLineFeed)
            ++mPos;
        mInLine = false;
    }
    if (mSkipLineFeed) {
        if (mPos >= mBuf.size())
            fill();
        if (mPos < mBuf.size() && mBuf.at(mPos) == '\n')
            ++mPos;
        mSkipLineFeed = false;
    }
}

// Makes the next line of the file the current one; false when none is left.
bool ImportTokenizer::loadLine() {
    leaveLine();
    if (mPos >= mBuf.size() && !fill())
        return false;
    qsizetype searched = 0; // bytes of the line already searched
    for (;;) {
        const qsizetype cr = mBuf.indexOf('\r', mPos + searched);
        if (cr >= 0) {
            mLineEnd = cr;
            mSkipLineFeed = true;
            break;
        }
        searched = mBuf.size() - mPos;
        if (!fill()) {
            mLineEnd = mBuf.size();
            break;
        }
    }
    mInLine = true;
    return true;
}

bool ImportTokenizer::hasMore() {
    if (mInLine) {
        const char* data = mBuf.constData();
        for (qsizetype i = mPos; i < mLineEnd; ++i)
            if (!isBlank(data[i]))
                return true;
    }
    leaveLine();
    return mPos < mBuf.size() || fill();
}

void ImportTokenizer::skipBlanks() {
    const char* data = mBuf.constData();
    while (mPos < mLineEnd && isBlank(data[mPos]))
        ++mPos;
}

// The bytes [start, end) of the block as the token. Only a quoted part can
// hold blanks: its control characters become blanks.
QByteArrayView ImportTokenizer::finish(qsizetype start, qsizetype end) {
    return QByteArrayView(mBuf.constData() + start, end - start);
}

QByteArrayView ImportTokenizer::finishQuoted(qsizetype start, qsizetype end) {
    const QByteArrayView token = finish(start, end);
    for (char c : token) {
        if (isBlank(c) && c != ' ') {
            mJoined = token.toByteArray();
            for (char& d : mJoined)
                if (isBlank(d))
                    d = ' ';
            return mJoined;
        }
    }
    return token;
}

QByteArrayView ImportTokenizer::finishJoined() {
    for (char& d : mJoined)
        if (isBlank(d))
            d = ' ';
    return mJoined;
}

QByteArrayView ImportTokenizer::nextTokenView() {
    mTagEnded = false;
    mSelfClosed = false;
    if (mInLine)
        skipBlanks();
    if (!mInLine || mPos >= mLineEnd) {
        if (!loadLine()) {
            // A document that stops inside a tag still ends every reader.
            mTagEnded = true;
            return {};
        }
        skipBlanks();
    }
    const qsizetype start = mPos;
    const char* data = mBuf.constData();
    while (mPos < mLineEnd) {
        const char c = data[mPos];
        if (c == '>') {
            const QByteArrayView token = finish(start, mPos);
            ++mPos;
            mTagEnded = true;
            mSelfClosed = token.endsWith('/');
            return token;
        }
        if (c == '"') {
            const qsizetype open = mPos++;
            const void* quote = std::memchr(data + mPos, '"', mLineEnd - mPos);
            if (!quote)
                return finish(start, open); // the rest is cut as unquoted text
            const qsizetype close = static_cast<const char*>(quote) - data;
            mPos = close + 1;
            if (open == start)
                return finishQuoted(open + 1, close);
            mJoined = QByteArray(mBuf.constData() + start, open - start);
            mJoined.append(mBuf.constData() + open + 1, close - open - 1);
            return finishJoined();
        }
        if (c == '=') {
            if (mPos == start)
                ++mPos;
            return finish(start, mPos);
        }
        if (isBlank(c))
            return finish(start, mPos);
        ++mPos;
    }
    return finish(start, mPos);
}

QByteArrayView ImportTokenizer::nextCommandView() {
    mTagEnded = false;
    for (;;) {
        const QByteArrayView token = nextTokenView();
        if (token.contains('<'))
            return token;
        if (mIdle)
            mIdle();
        if (!hasMore())
            return kEndOfFile;
    }
}

} // namespace vmk
