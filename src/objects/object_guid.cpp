/*
 * Packs a GUID text into 16 bytes when its 32 hexadecimal digits share one case, and otherwise
 * keeps an owned copy on the heap. mForm tells which member of the union is live and is tested
 * before the kept text is read or freed. Copying, assignment and destruction are built from take()
 * and release().
 */
#include "objects/object_guid.h"

#include <cstring>

namespace vmk {

namespace {

constexpr int kDigits = 32;

// Gives 0 to 15, or -1 for another character. The two flags are set and never cleared here, so
// they add up over the whole text; 0 to 9 touch neither.
int digitValue(char16_t c, bool& small, bool& capital) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f') {
        small = true;
        return c - u'a' + 10;
    }
    if (c >= u'A' && c <= u'F') {
        capital = true;
        return c - u'A' + 10;
    }
    return -1;
}

} // namespace

ObjectGUID::ObjectGUID(const QString& text) {
    if (text.isEmpty())
        return;
    if (text.size() == kDigits) {
        bool small = false;
        bool capital = false;
        uint8_t bytes[16];
        bool digits = true;
        for (int i = 0; i < kDigits && digits; i += 2) {
            const int high = digitValue(text[i].unicode(), small, capital);
            const int low = digitValue(text[i + 1].unicode(), small, capital);
            digits = high >= 0 && low >= 0;
            // "3f" gives high 3 and low 15, so the byte 0x3F. A bad digit ends the loop and this
            // local array is dropped, so mBytes is filled from a complete text.
            bytes[i / 2] = static_cast<uint8_t>(high << 4 | low);
        }
        // Mixed case would not come back as written.
        if (digits && !(small && capital)) {
            std::memcpy(mBytes, bytes, sizeof mBytes);
            // A text of decimal digits alone counts as small, which loses nothing because both
            // cases write it alike.
            mForm = capital ? kCapitalDigits : kSmallDigits;
            return;
        }
    }
    // Texts with braces or dashes, of another length or in mixed case end here.
    mKept = new QString(text);
    mForm = kKeptText;
}

ObjectGUID::ObjectGUID(const ObjectGUID& other) {
    take(other);
}

ObjectGUID& ObjectGUID::operator=(const ObjectGUID& other) {
    // On self-assignment release() would free the very text take() is about to copy.
    if (this != &other) {
        release();
        take(other);
    }
    return *this;
}

ObjectGUID::~ObjectGUID() {
    release();
}

// Overwrites the union without freeing it, so a text held before must have been released.
void ObjectGUID::take(const ObjectGUID& other) {
    mForm = other.mForm;
    if (mForm == kKeptText)
        mKept = new QString(*other.mKept);
    else
        std::memcpy(mBytes, other.mBytes, sizeof mBytes);
}

void ObjectGUID::release() {
    if (mForm == kKeptText)
        delete mKept;
    // Resetting the form keeps a second release from deleting the text twice.
    mForm = kNone;
}

// Needs room for 32 characters and writes no closing zero.
bool ObjectGUID::hexDigits(char* digits) const {
    if (mForm != kSmallDigits && mForm != kCapitalDigits)
        return false;
    const char* letters = mForm == kSmallDigits ? "0123456789abcdef" : "0123456789ABCDEF";
    for (int i = 0; i < 16; ++i) {
        digits[2 * i] = letters[mBytes[i] >> 4];
        digits[2 * i + 1] = letters[mBytes[i] & 0xF];
    }
    return true;
}

QString ObjectGUID::text() const {
    if (mForm == kKeptText)
        return *mKept;
    char digits[kDigits];
    if (!hexDigits(digits))
        return {};
    return QString::fromLatin1(digits, kDigits);
}

bool ObjectGUID::isEmpty() const {
    return mForm == kNone;
}

void ObjectGUID::clear() {
    release();
}

} // namespace vmk
