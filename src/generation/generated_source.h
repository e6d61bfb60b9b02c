#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1String>
#include <QString>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace vmk {

class SourceFileWriter;
class SourcePiece;

// Where a part written apart goes in a streamed source: before the byte the
// source had reached at `offset`.
struct PlacedPart {
    qsizetype offset = 0;
    SourcePiece* piece = nullptr;
    int index = 0;
};

// A generated source (the XML document, the SCASM side file) built in memory
// the way the writers put it down: every text followed by CR LF, so a text that
// ends in CR LF leaves an empty line. The file is written in large runs (the
// document while it is built, the side file at the end), so a file that cannot
// be written gives one failure, not one per text. The text is kept as UTF-8
// bytes, ready for the file: a large document is written without a second
// copy of it.
class GeneratedSource {
public:
    GeneratedSource();
    ~GeneratedSource();
    GeneratedSource(const GeneratedSource&) = delete;
    GeneratedSource& operator=(const GeneratedSource&) = delete;
    // Starts from the memory of `buffer` (emptied), so that a source built
    // again need not grow into new memory; GiveBuffer hands it back.
    void TakeBuffer(QByteArray& buffer);
    void GiveBuffer(QByteArray& buffer);
    void Write(const QString& text);
    QString text() const;
    qsizetype size() const { return mSize; }
    const char* data() const { return mData; }

    // Writers of the many thousand elements of a large document put them down
    // piece by piece, straight into the bytes: Write is AppendText followed by
    // EndText.
    void AppendText(const QString& text);
    // Bytes that are already UTF-8 (ASCII names and figures).
    void AppendBytes(QByteArrayView bytes) {
        const qsizetype n = bytes.size();
        char* out = room(n);
        if (n > 0)
            std::memcpy(out, bytes.data(), static_cast<size_t>(n));
        mSize += n;
    }
    void AppendBytes(QLatin1String ascii) {
        AppendBytes(QByteArrayView(ascii.data(), ascii.size()));
    }
    void AppendByte(char c) {
        *room(1) = c;
        ++mSize;
    }
    // The CR LF every text written is followed by.
    void EndText() {
        char* out = room(2);
        out[0] = '\r';
        out[1] = '\n';
        mSize += 2;
    }
    // Drops what was added after the first `size` bytes (a text that failed
    // part-way leaves nothing behind); committed bytes stay.
    void Truncate(qsizetype size);
    // Whether the bytes from `start` on hold nothing but white space, the way
    // QString::trimmed judges it.
    bool BlankFrom(qsizetype start) const;
    // A large document goes to its file while it is built: StreamTo starts
    // writing it (the file emptied first) on a thread of its own; Commit says
    // that the bytes so far are final (nothing truncates them any more), so
    // they may go out; FinishStream writes the rest, closes the file and tells
    // whether it was written whole. A file that cannot be opened or written
    // is reported once, by FinishStream, with error saying why; the source is
    // built all the same.
    void StreamTo(const QString& path);
    void Commit() {
        if (mWriter && (mSize - mTold >= kStreamRun || mPlaced.size() >= kPlacedRun))
            publish();
    }
    // While streaming: part `index` of a piece written apart goes here, after
    // the bytes added so far (which are then final) and before any added
    // later. The piece must be sealed before FinishStream and live until it
    // returns.
    void Place(SourcePiece& piece, int index);
    bool FinishStream(QString* error);

    // Writes the file whole in Windows-1252; on failure error says why.
    bool SaveWindows1252(const QString& path, QString* error) const;

private:
    // Room for `bytes` more after the text, kept by the array's own size.
    char* room(qsizetype bytes) {
        if (mCapacity - mSize < bytes)
            grow(bytes);
        return mData + mSize;
    }
    void grow(qsizetype bytes);
    void publish();
    // The streamed file is handed on in runs of about this many bytes, or
    // this many placed parts.
    static constexpr qsizetype kStreamRun = qsizetype{1} << 20;
    static constexpr size_t kPlacedRun = 4096;

    QByteArray mBytes;
    // The array's own memory and size, held apart so that adding a piece
    // asks nothing of the array (it is never shared while text is added).
    char* mData = nullptr;
    qsizetype mCapacity = 0;
    qsizetype mSize = 0;
    std::unique_ptr<SourceFileWriter> mWriter;
    // How far the bytes are final, and how far the writer was told so.
    qsizetype mFinal = 0;
    qsizetype mTold = 0;
    // Parts placed since the writer was last told.
    std::vector<PlacedPart> mPlaced;
};

// The text a writer puts down into a generated source of its own: the form in
// which a writer of the document's bytes gives its part as a text.
QString GeneratedText(const std::function<void(GeneratedSource&)>& write);

// Runs one step of a generation. A step that fails shows the warning box
// titled `title` with prefix + the error number + " " + the description +
// CR LF + continuing, and the generation goes on with the next step.
void RunGenerationStep(const QString& title, const QString& prefix, const QString& continuing,
                       const std::function<void()>& step);

// Shows that warning box for a failure found without an exception.
void ReportGenerationError(const QString& title, const QString& prefix, int number,
                           const QString& description, const QString& continuing);

// Creates an empty file when none exists (a placeholder the later steps can
// find); an existing file is left as it is.
void CreateFileIfMissing(const QString& path);

} // namespace vmk
