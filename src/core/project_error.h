#pragma once

#include <QString>
#include <cstdint>
#include <exception>
#include <stdexcept>

namespace vmk {

// A failure met while a project file is read or written, with the error number
// and the description the program's messages show ("Type mismatch", 13).
class ProjectError : public std::runtime_error {
public:
    ProjectError(int32_t number, const QString& description);

    int32_t number() const { return mNumber; }
    QString description() const { return QString::fromUtf8(what()); }

    // The failures the project reader and writer raise themselves.
    static ProjectError subscriptOutOfRange(); // 9: an index read from a file beyond its list
    static ProjectError divisionByZero();      // 11
    static ProjectError typeMismatch();        // 13: a value that is not what its key needs
    static ProjectError objectNotSet();        // 91: no current airport, no object
    static ProjectError keyTaken();            // 457: a key already in a collection

private:
    int32_t mNumber;
};

// The error numbers of a file that cannot be reached: its folder is missing
// (76), or it cannot be opened, read or written (75, "Path/File access error").
constexpr int32_t kPathNotFoundError = 76;
constexpr int32_t kPathFileAccessError = 75;

// The number and description of any exception a reader, writer or object
// raised: a ProjectError's own, otherwise 0 and its text.
void describeError(const std::exception& error, int32_t& number, QString& description);

// An index read from a file, checked against the list it points into: the
// value rounded to a whole number when it lies within low..high, otherwise a
// subscript-out-of-range failure. Readers use it so that no number in a file
// can reach past a list.
int32_t indexInRange(double value, int32_t low, int32_t high);

} // namespace vmk
