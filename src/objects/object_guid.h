#pragma once

#include <QString>
#include <cstdint>

namespace vmk {

// A library object's GUID as the document wrote it. The usual form, 32
// hexadecimal digits all in small or all in capital letters, is held as its
// 16 bytes and the case; any other text is kept as it stands. Either way the
// text reads back exactly as it was set.
class ObjectGUID {
public:
    ObjectGUID() = default;
    ObjectGUID(const QString& text); // NOLINT: takes the place of a text field
    ObjectGUID(const ObjectGUID& other);
    ObjectGUID& operator=(const ObjectGUID& other);
    ~ObjectGUID();

    QString text() const;
    operator QString() const { return text(); } // NOLINT: read as the text it was
    bool isEmpty() const;
    void clear();
    // Writes the 32 digits from `digits` on, when held as digits; false for a
    // kept text or none.
    bool hexDigits(char* digits) const;

    friend bool operator==(const ObjectGUID& a, const ObjectGUID& b) {
        return a.text() == b.text();
    }
    friend bool operator==(const ObjectGUID& a, const QString& b) { return a.text() == b; }

private:
    enum Form : uint8_t { kNone, kSmallDigits, kCapitalDigits, kKeptText };
    void take(const ObjectGUID& other);
    void release();

    union {
        uint8_t mBytes[16]{};
        QString* mKept; // kKeptText: owned
    };
    Form mForm = kNone;
};

} // namespace vmk
