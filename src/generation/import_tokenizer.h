#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <cstdint>
#include <functional>

class QIODevice;

namespace vmk {

// Cuts a BGLComp XML document into the importer's tokens, reading it strictly
// forward. A line ends at a carriage return (a line feed after it belongs to
// the line end; a line feed alone is a blank, so a document of LF-only lines
// reads as one long line). A token never spans two lines: element names with
// their bracket ("<Airport", "</Runway"), attribute names, "=", attribute
// values without their quotes, and the empty token of a blank line or of a
// tag that ends right after a token. Quoted text is never cut and may hold
// ">" or "=". Entities are left as written: the value readers decode them.
//
// Only the unread part of the current line and one block of the file are
// kept, so memory does not grow with the file.
class ImportTokenizer {
public:
    explicit ImportTokenizer(QIODevice& file);
    ImportTokenizer(const ImportTokenizer&) = delete;
    ImportTokenizer& operator=(const ImportTokenizer&) = delete;

    // The next token; valid until the next call. Sets tagEnded() when the
    // token was ended by ">". Once the file is exhausted every call gives the
    // empty token with tagEnded() set, so an element reader on a truncated
    // document still comes to its end.
    QByteArrayView nextTokenView();
    QString nextToken() { return QString::fromUtf8(nextTokenView()); }
    // The next token that holds "<", or "END OF FILE"; the tokens passed over
    // are dropped (attributes of unhandled elements, comments, the declaration).
    QByteArrayView nextCommandView();
    QString nextCommand() { return QString::fromUtf8(nextCommandView()); }

    // True when the last token was ended by ">".
    bool tagEnded() const { return mTagEnded; }
    // True when the tag just ended was closed by "/>" (an element without
    // content or end tag).
    bool tagSelfClosed() const { return mTagEnded && mSelfClosed; }
    // The file has lines left to read, or the current line holds text.
    bool hasMore();
    // Bytes of the file taken in so far (for the progress display).
    qint64 position() const { return mConsumedBefore + mPos; }

    // Called for every token nextCommandView passes over, so that a window
    // stays live; none by default.
    void setIdle(std::function<void()> idle) { mIdle = std::move(idle); }

    // The short values of this document already decoded, by their bytes: a
    // document repeats a few words on every object, and the records share one
    // copy of each (import_values.cpp fills it). Gone with the tokenizer.
    QHash<QByteArray, QString>& sharedWords() { return mSharedWords; }

private:
    void leaveLine();
    bool loadLine();
    bool fill();
    void skipBlanks();
    QByteArrayView finish(qsizetype start, qsizetype end);
    QByteArrayView finishQuoted(qsizetype start, qsizetype end);
    QByteArrayView finishJoined();

    QIODevice& mFile;
    QByteArray mBuf;        // a block of the file: [mPos, mLineEnd) is the unread line
    qsizetype mPos = 0;     // first unread byte
    qsizetype mLineEnd = 0; // end of the current line (its carriage return)
    bool mInLine = false;   // a line is loaded
    bool mSkipLineFeed = false;
    bool mEof = false;
    qint64 mConsumedBefore = 0; // bytes dropped from the front of mBuf
    bool mTagEnded = false;
    QHash<QByteArray, QString> mSharedWords;
    bool mSelfClosed = false;
    QByteArray mJoined; // a token put together from pieces (quoted parts, control characters)
    std::function<void()> mIdle;
};

} // namespace vmk
