#pragma once

#include <QLocale>
#include <clocale>
#include <gtest/gtest.h>
#include <string>

namespace vmk::test {

// Puts a comma-decimal locale in force for the C library and Qt for the life of
// the guard, as a user's environment does at start-up. The locale must exist on
// the machine (tools/setup.sh makes it): `active()` says whether it does, and a
// test asserts it rather than passing without having tried anything.
class CommaLocale {
public:
    explicit CommaLocale(const char* name = "de_DE.UTF-8")
        : mNumericBefore(std::setlocale(LC_NUMERIC, nullptr)) {
        mActive = std::setlocale(LC_NUMERIC, name) != nullptr &&
                  std::localeconv()->decimal_point == std::string(",");
        QLocale::setDefault(QLocale(QString::fromLatin1(name).section('.', 0, 0)));
    }
    ~CommaLocale() {
        std::setlocale(LC_NUMERIC, mNumericBefore.c_str());
        QLocale::setDefault(mQtBefore);
    }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool active() const { return mActive; }

private:
    std::string mNumericBefore;
    QLocale mQtBefore;
    bool mActive = false;
};

} // namespace vmk::test

// Fails the test at once when the comma locale is not on the machine.
#define ASSERT_COMMA_LOCALE(guard)                                                                 \
    ASSERT_TRUE((guard).active())                                                                  \
        << "the comma-decimal locale is missing: run tools/setup.sh to generate it"
