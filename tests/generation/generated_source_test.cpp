#include "generation/generated_source.h"
#include "generation/source_piece.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace vmk {

namespace {

// The source's bytes as its stream puts them into a file (a stream started
// late writes what was there already).
QByteArray savedUtf8(GeneratedSource& source) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.XML"));
    source.StreamTo(path);
    QString error;
    EXPECT_TRUE(source.FinishStream(&error)) << error.toStdString();
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

// ASCII goes into the file byte for byte, everything else as UTF-8, whatever
// its place in the text; each text ends in CR LF.
TEST(GeneratedSourceTest, WritesEveryTextAsUtf8) {
    const QString texts[] = {
        QString(),
        QStringLiteral("<Airport name=\"Zurich\">"),
        QStringLiteral("Zürich"),
        QStringLiteral("abcdefgh\u00e9"),                          // after a block of eight
        QStringLiteral("\u00e9abcdefghijklmnop"),                  // first
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ-\u65e5\u672c"), // late, wide
        QString::fromUtf16(u"pad \U0001F6EC pad"),                 // a surrogate pair
        QStringLiteral("lone ") + QChar(0xD800) + QStringLiteral(" surrogate"),
    };
    GeneratedSource source;
    QString whole;
    for (const QString& text : texts) {
        source.Write(text);
        whole += text + QStringLiteral("\r\n");
    }
    EXPECT_EQ(savedUtf8(source), whole.toUtf8());
    EXPECT_EQ(source.text(), QString::fromUtf8(whole.toUtf8()));
    EXPECT_EQ(source.size(), whole.toUtf8().size());
}

// A buffer handed from one source to the next brings its room, not its text.
TEST(GeneratedSourceTest, ReusedBufferStartsEmpty) {
    QByteArray kept;
    {
        GeneratedSource first;
        first.TakeBuffer(kept);
        for (int i = 0; i < 1000; ++i)
            first.Write(QStringLiteral("a long line of the first document %1").arg(i));
        first.GiveBuffer(kept);
    }
    GeneratedSource second;
    second.TakeBuffer(kept);
    second.Write(QStringLiteral("short"));
    EXPECT_EQ(savedUtf8(second), QByteArray("short\r\n"));
}

// Pieces added one by one make the same bytes as a whole text written; a
// failed piece is taken back; white space is judged as QString::trimmed does.
TEST(GeneratedSourceTest, PiecesTruncateAndBlankCheck) {
    GeneratedSource source;
    source.AppendBytes("<a x=");
    source.AppendText(QStringLiteral("\"Z\u00fcrich\""));
    source.AppendByte('/');
    source.AppendBytes(QLatin1String(">"));
    source.EndText();
    EXPECT_EQ(source.text(), QStringLiteral("<a x=\"Z\u00fcrich\"/>\r\n"));
    const qsizetype mark = source.size();
    const struct {
        QString piece;
        bool blank;
    } cases[] = {
        {QString(), true},
        {QStringLiteral(" \t\r\n\v\f"), true},
        {QStringLiteral("\u00a0\u2003 "), true}, // white space beyond ASCII
        {QStringLiteral(" x "), false},
        {QStringLiteral("\u00e9"), false},
    };
    for (const auto& c : cases) {
        source.AppendText(c.piece);
        EXPECT_EQ(source.BlankFrom(mark), c.blank) << c.piece.toStdString();
        source.Truncate(mark);
        EXPECT_EQ(source.size(), mark);
    }
    source.Write(QStringLiteral("end"));
    EXPECT_EQ(source.text(), QStringLiteral("<a x=\"Z\u00fcrich\"/>\r\nend\r\n"));
}

} // namespace vmk

namespace vmk {

namespace {

// Parts "[<piece>.<part>]" written apart; each part is a line of its own.
class NumberedPiece final : public SourcePiece {
public:
    explicit NumberedPiece(int number) : mNumber(number) {}
    int add() { return addPart(); }

protected:
    void writePart(int index, GeneratedSource& out) override {
        out.Write(QStringLiteral("[%1.%2]").arg(mNumber).arg(index));
    }

private:
    int mNumber;
};

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A streamed source puts its own bytes and the parts written apart into the
// file in the order they were placed, whether a piece is sealed and written
// before or after the bytes that follow it, and across the source's growth.
TEST(GeneratedSourceTest, StreamedSourcePutsPartsWhereTheyWerePlaced) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.XML"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(100000, 'o')); // emptied first
    }
    std::vector<std::shared_ptr<NumberedPiece>> pieces;
    GeneratedSource source;
    source.StreamTo(path);
    QByteArray expected;
    for (int p = 0; p < 40; ++p) {
        auto piece = std::make_shared<NumberedPiece>(p);
        pieces.push_back(piece);
        for (int i = 0; i < 300; ++i) {
            const QString own = QStringLiteral("own %1 %2 ").arg(p).arg(i) + QString(i % 7, 'x');
            source.Write(own);
            expected += own.toUtf8() + "\r\n";
            if (i % 3 == 0) {
                source.Place(*piece, piece->add());
                expected += QStringLiteral("[%1.%2]\r\n").arg(p).arg(piece->count() - 1).toUtf8();
            }
            source.Commit();
        }
        // Every other piece is sealed only after the next one's bytes.
        if (p % 2 == 1) {
            pieces[p - 1]->Seal();
            SourcePiece::Start(pieces[p - 1]);
            piece->Seal();
            piece->Complete();
        }
    }
    QString error;
    EXPECT_TRUE(source.FinishStream(&error)) << error.toStdString();
    EXPECT_EQ(fileBytes(path), expected);
}

TEST(GeneratedSourceTest, AStreamThatCannotBeOpenedSaysWhyOnce) {
    QTemporaryDir dir;
    GeneratedSource source;
    auto piece = std::make_shared<NumberedPiece>(1);
    source.StreamTo(dir.path()); // a folder
    source.Write(QStringLiteral("text"));
    source.Place(*piece, piece->add());
    piece->Seal();
    QString error;
    EXPECT_FALSE(source.FinishStream(&error));
    EXPECT_TRUE(error.startsWith(dir.path() + QStringLiteral(": "))) << error.toStdString();
}

} // namespace vmk
