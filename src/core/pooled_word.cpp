#include "core/pooled_word.h"

#include <QHash>
#include <QMutex>

#include <array>
#include <atomic>
#include <memory>

namespace vmk {

namespace {

// The pool's texts sit in blocks that never move, so a reader on any thread
// reaches a text by its number without a lock; only a new text takes the
// lock, to look itself up and be appended.
class WordPool {
public:
    static constexpr uint32_t kBlockBits = 12;
    static constexpr uint32_t kBlockSize = 1u << kBlockBits;
    static constexpr uint32_t kBlocks = 1u << 12;

    WordPool() { append(QString()); } // number 0 is the empty text

    const QString& text(uint32_t number) const {
        const QString* block = mBlocks[number >> kBlockBits].load(std::memory_order_acquire);
        return block[number & (kBlockSize - 1)];
    }

    uint32_t numberOf(const QString& text) {
        if (text.isEmpty())
            return 0;
        QMutexLocker lock(&mMutex);
        const auto found = mNumbers.constFind(text);
        if (found != mNumbers.cend())
            return found.value();
        return append(text);
    }

    ~WordPool() {
        for (auto& block : mBlocks)
            delete[] block.load();
    }

private:
    uint32_t append(const QString& text) {
        const uint32_t number = mCount;
        const uint32_t blockAt = number >> kBlockBits;
        Q_ASSERT(blockAt < kBlocks);
        QString* block = mBlocks[blockAt].load(std::memory_order_relaxed);
        if (!block) {
            block = new QString[kBlockSize];
            mBlocks[blockAt].store(block, std::memory_order_release);
        }
        block[number & (kBlockSize - 1)] = text;
        mNumbers.insert(text, number);
        ++mCount;
        return number;
    }

    QMutex mMutex;
    QHash<QString, uint32_t> mNumbers;
    uint32_t mCount = 0;
    std::array<std::atomic<QString*>, kBlocks> mBlocks{};
};

WordPool& pool() {
    static WordPool words;
    return words;
}

} // namespace

PooledWord::PooledWord(const QString& text) : mNumber(pool().numberOf(text)) {}

PooledWord::PooledWord(QLatin1String text) : mNumber(pool().numberOf(QString(text))) {}

const QString& PooledWord::text() const {
    return pool().text(mNumber);
}

PooledWord PooledWord::ofNumber(uint32_t number) {
    PooledWord word;
    word.mNumber = number;
    return word;
}

} // namespace vmk
