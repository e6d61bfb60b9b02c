/*
 * Builds the numbered failures that project reading and writing raise, turns a caught exception
 * back into number and text, and checks indexes before they are used.
 */
#include "core/project_error.h"

#include "core/numbers.h"

#include <cmath>

namespace vmk {

// The text is stored as UTF-8, which description() relies on when it reads what() back.
ProjectError::ProjectError(int32_t number, const QString& description)
    : std::runtime_error(description.toStdString()), mNumber(number) {}

ProjectError ProjectError::subscriptOutOfRange() {
    return {9, QStringLiteral("Subscript out of range")};
}

ProjectError ProjectError::divisionByZero() {
    return {11, QStringLiteral("Division by zero")};
}

ProjectError ProjectError::typeMismatch() {
    return {13, QStringLiteral("Type mismatch")};
}

ProjectError ProjectError::objectNotSet() {
    return {91, QStringLiteral("Object variable or With block variable not set")};
}

ProjectError ProjectError::keyTaken() {
    return {457,
            QStringLiteral("This key is already associated with an element of this collection")};
}

void describeError(const std::exception& error, int32_t& number, QString& description) {
    // The dynamic type decides, so a ProjectError caught as a plain std::exception still yields
    // its own number.
    if (const auto* known = dynamic_cast<const ProjectError*>(&error)) {
        number = known->number();
        description = known->description();
        return;
    }
    number = 0;
    description = QString::fromUtf8(error.what());
}

int32_t indexInRange(double value, int32_t low, int32_t high) {
    // NaN would pass both range comparisons below, and casting it to an integer is undefined.
    if (!std::isfinite(value))
        throw ProjectError::subscriptOutOfRange();
    // Rounding comes before the range check: with high 10, 10.4 is accepted as 10 and 10.6 fails.
    const double whole = roundHalfEven(value);
    if (whole < low || whole > high)
        throw ProjectError::subscriptOutOfRange();
    return static_cast<int32_t>(whole);
}

} // namespace vmk
