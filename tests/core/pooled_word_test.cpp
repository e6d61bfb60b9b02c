/*
 * Checks that a PooledWord returns the exact text it was made from, compares by that text, and
 * gives right answers while several threads create and read words together.
 */
#include "core/pooled_word.h"
#include "support/qstring_print.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace vmk {

TEST(PooledWord, KeepsAnyTextAndComparesAsText) {
    for (const QString& text :
         {QStringLiteral("ASPHALT"), QStringLiteral("never heard of"), QStringLiteral("asphalt"),
          QStringLiteral(" "), QStringLiteral("Grüße")}) {
        const PooledWord word(text);
        EXPECT_EQ(word.text(), text);
        EXPECT_TRUE(word == text);
        EXPECT_TRUE(word == PooledWord(QString(text)));
        EXPECT_FALSE(word == PooledWord(text + QLatin1Char('x')));
        EXPECT_FALSE(word.isEmpty());
    }
    EXPECT_TRUE(PooledWord().isEmpty());
    EXPECT_EQ(PooledWord().text(), QString());
    // A word made from a null string equals a default one.
    EXPECT_TRUE(PooledWord(QString()) == PooledWord());
    EXPECT_TRUE(PooledWord(QLatin1String("SOLID")) == QLatin1String("SOLID"));
}

TEST(PooledWord, ThreadsMakingAndReadingWordsAtOnceAgree) {
    // Enough words that the pool grows by several blocks while it is read.
    constexpr int kWords = 20000;
    std::vector<std::thread> threads;
    // One counter per thread, so the threads share no element and need no lock; the counters are
    // read after the joins.
    std::vector<int> wrong(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &wrong] {
            for (int i = 0; i < kWords; ++i) {
                // 7 and 20000 have no common factor, so a thread meets each of the 20000 words
                // once. The offset of 5003 makes the threads reach the same word at different
                // times.
                const QString text = QStringLiteral("word %1").arg((i * 7 + t * 5003) % kWords);
                if (PooledWord(text).text() != text)
                    ++wrong[t];
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

} // namespace vmk
