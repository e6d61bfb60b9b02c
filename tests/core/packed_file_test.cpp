#include "core/packed_file.h"
#include "support/file_helpers.h"

#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace vmk {

using test::readFile;
using test::writeFile;

namespace {

constexpr int kEnd = 511;

// Packs 9-bit codes most significant bit first, without gaps.
QByteArray packCodes(const std::vector<int>& codes) {
    QByteArray out;
    uint32_t bits = 0;
    int count = 0;
    for (int code : codes) {
        bits = (bits << 9) | static_cast<uint32_t>(code);
        count += 9;
        while (count >= 8) {
            out.append(static_cast<char>((bits >> (count - 8)) & 0xFF));
            count -= 8;
        }
        bits &= (1u << count) - 1;
    }
    if (count > 0)
        out.append(static_cast<char>((bits << (8 - count)) & 0xFF));
    return out;
}

// Byte pairs only, the simplest valid code stream for some stage-1 bytes.
std::vector<int> bytePairs(const QByteArray& bytes) {
    std::vector<int> codes;
    for (char c : bytes)
        codes.push_back(static_cast<unsigned char>(c));
    codes.push_back(kEnd);
    return codes;
}

// A packer that keeps the same dictionary as the format: the first code of a
// pair is the longest known string at the position, the second the next byte.
std::vector<int> packPairs(const QByteArray& bytes) {
    std::array<QByteArray, 256> dictionary;
    int next = 0;
    std::vector<int> codes;
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        int first = static_cast<unsigned char>(bytes[pos]);
        QByteArray firstString = bytes.mid(pos, 1);
        // Entry 255 is defined but cannot be named: its code would be the end code.
        for (int e = 0; e < 255; ++e)
            if (dictionary[e].size() > firstString.size() &&
                bytes.mid(pos).startsWith(dictionary[e])) {
                first = 256 + e;
                firstString = dictionary[e];
            }
        pos += firstString.size();
        codes.push_back(first);
        if (pos >= bytes.size())
            break;
        const char second = bytes[pos++];
        codes.push_back(static_cast<unsigned char>(second));
        const QByteArray entry = firstString + second;
        if (entry.size() >= 7) {
            dictionary[next].clear();
            continue;
        }
        dictionary[next] = entry;
        next = (next + 1) % 256;
    }
    codes.push_back(kEnd);
    return codes;
}

// Run-length coding: runs of three or more repeat, the rest is copied.
QByteArray runLength(const QByteArray& data) {
    QByteArray out;
    qsizetype i = 0;
    auto runAt = [&data](qsizetype at) {
        qsizetype n = 1;
        while (at + n < data.size() && data[at + n] == data[at] && n < 127)
            ++n;
        return n;
    };
    while (i < data.size()) {
        const qsizetype run = runAt(i);
        if (run >= 3) {
            out.append(static_cast<char>(run)).append(data[i]);
            i += run;
            continue;
        }
        qsizetype start = i;
        while (i < data.size() && i - start < 127 && runAt(i) < 3)
            ++i;
        out.append(static_cast<char>(0x80 | (i - start))).append(data.mid(start, i - start));
    }
    return out;
}

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

} // namespace

TEST(PackedFileTest, EndCodeAloneGivesAnEmptyFile) {
    QTemporaryDir dir;
    writeFile(dir.filePath("in.pak"), packCodes({kEnd}));
    writeFile(dir.filePath("out.bin"), "old content");
    EXPECT_TRUE(DecompressFile(dir.filePath("in.pak"), dir.filePath("out.bin")));
    EXPECT_EQ(readFile(dir.filePath("out.bin")), QByteArray());
}

TEST(PackedFileTest, PairsDefineDictionaryEntries) {
    EXPECT_EQ(decodeCodeStream(packCodes({65, 66, 256, 67, 257, 68, kEnd})), "ABABCABCD");
    // A pair may end with the end code; its first string still comes out.
    EXPECT_EQ(decodeCodeStream(packCodes({65, 66, 256, kEnd})), "ABAB");
    // Nothing after the end code is read.
    EXPECT_EQ(decodeCodeStream(packCodes({65, 66, kEnd, 67, 68})), "AB");
}

TEST(PackedFileTest, SevenByteEntryLeavesItsSlotEmpty) {
    std::vector<int> codes;
    QByteArray expected;
    // Entries 0..255 are [k, 'x']; the next entry wraps round to slot 0.
    for (int k = 0; k < 256; ++k) {
        codes.insert(codes.end(), {k, 'x'});
        expected += bytes({k, 'x'});
    }
    // Slots 0..4: ab, abc, abcd, abcde, abcdef.
    codes.insert(codes.end(), {'a', 'b', 256, 'c', 257, 'd', 258, 'e', 259, 'f'});
    expected += "ababcabcdabcdeabcdef";
    // abcdefg is too long: slot 5 (which held [5, 'x']) is emptied ...
    codes.insert(codes.end(), {260, 'g'});
    expected += "abcdefg";
    // ... so it gives nothing, and this pair fills it with "z".
    codes.insert(codes.end(), {261, 'z', 261, 'y', kEnd});
    expected += "z"
                "zy";
    EXPECT_EQ(decodeCodeStream(packCodes(codes)), expected);
}

TEST(PackedFileTest, DictionaryCodeSecondInAPairFails) {
    QTemporaryDir dir;
    writeFile(dir.filePath("in.pak"), packCodes({65, 66, 67, 256, kEnd}));
    writeFile(dir.filePath("out.bin"), "keep me");
    EXPECT_EQ(decodeCodeStream(packCodes({65, 66, 67, 256, kEnd})), std::nullopt);
    EXPECT_FALSE(DecompressFile(dir.filePath("in.pak"), dir.filePath("out.bin")));
    EXPECT_EQ(readFile(dir.filePath("out.bin")), "keep me");
}

TEST(PackedFileTest, RunLengthLayer) {
    const struct {
        QByteArray in;
        std::optional<QByteArray> out;
    } cases[] = {
        {bytes({0x83, 'a', 'b', 'c'}), QByteArray("abc")},
        {bytes({0x05, 'Q'}), QByteArray("QQQQQ")},
        {bytes({0x81, 'Z'}), QByteArray("Z")},
        {bytes({0x80, 0x02, 'q'}), QByteArray("qq")},
        {bytes({0x00, 'q', 0x81, 'r'}), QByteArray("r")},
        {bytes({0x02, 'q', 0x85}), QByteArray("qq")}, // the last byte is never a control
        {QByteArray(), QByteArray()},
        {bytes({0x85, 'a', 'b'}), std::nullopt}, // the copy runs past the end
    };
    for (const auto& c : cases)
        EXPECT_EQ(expandRunLength(c.in), c.out) << c.in.toHex().toStdString();
    EXPECT_EQ(decompressBytes(packCodes(bytePairs(bytes({0x83, 1, 2, 3, 0x04, 9})))),
              bytes({1, 2, 3, 9, 9, 9, 9}));
}

TEST(PackedFileTest, PackedDataComesBackWhole) {
    QByteArray data;
    for (int i = 0; i < 3000; ++i)
        data += "RUNWAY " + QByteArray::number(i % 37) + QByteArray(i % 9, ' ') + "TAXI\r\n";
    data += QByteArray(500, '\0');
    const QByteArray packed = packCodes(packPairs(runLength(data)));
    ASSERT_LT(packed.size(), 130000);
    EXPECT_LT(packed.size(), data.size());
    QTemporaryDir dir;
    writeFile(dir.filePath("in.pak"), packed);
    EXPECT_TRUE(DecompressFile(dir.filePath("in.pak"), dir.filePath("out.txt")));
    EXPECT_EQ(readFile(dir.filePath("out.txt")), data);
}

TEST(PackedFileTest, SizeLimitsAndMissingSource) {
    QTemporaryDir dir;
    EXPECT_FALSE(DecompressFile(dir.filePath("none.pak"), dir.filePath("out.bin")));
    EXPECT_FALSE(QFile::exists(dir.filePath("out.bin")));

    writeFile(dir.filePath("big.pak"), QByteArray(130001, '\0'));
    EXPECT_FALSE(DecompressFile(dir.filePath("big.pak"), dir.filePath("out.bin")));
    EXPECT_FALSE(QFile::exists(dir.filePath("out.bin")));

    // More than 65000 codes.
    std::vector<int> many(66000, 'a');
    many.push_back(kEnd);
    EXPECT_EQ(decodeCodeStream(packCodes(many)), std::nullopt);
    // Stage 1 past 130000 bytes: six-byte entries, seven bytes a pair.
    std::vector<int> long1{'a', 'b', 256, 'c', 257, 'd', 258, 'e', 259, 'f'};
    for (int i = 0; i < 20000; ++i)
        long1.insert(long1.end(), {260, 'g'});
    long1.push_back(kEnd);
    EXPECT_EQ(decodeCodeStream(packCodes(long1)), std::nullopt);
}

} // namespace vmk
