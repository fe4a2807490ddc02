/*
 * Gives the settings and both kinds of template one common form, so that tests can compare them
 * directly. Each maker fills only the fields its kind uses and leaves the others at their
 * defaults. Code that fills a shape by hand must do the same, because equality looks at every
 * field, used or not.
 */
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

// What a policy writes: one registry value, of a kind, with its range
// (Decimal), longest text (Text) or values to choose from (Choice). A
// Boolean writes DWORD 1 when enabled and 0 when disabled.
enum class PolicyKind { Boolean, Decimal, Text, Choice };

struct PolicyShape {
    PolicyKind kind = PolicyKind::Boolean;
    std::string valueName;
    int minimum = 0;
    int maximum = 0;
    int maxLength = 0;
    // The order counts: 0, 1 is not equal to 1, 0.
    std::vector<int> choices;

    static PolicyShape boolean(std::string name) {
        return with(PolicyKind::Boolean, std::move(name));
    }
    static PolicyShape decimal(std::string name, int minimum, int maximum) {
        PolicyShape shape = with(PolicyKind::Decimal, std::move(name));
        shape.minimum = minimum;
        shape.maximum = maximum;
        return shape;
    }
    static PolicyShape text(std::string name, int maxLength) {
        PolicyShape shape = with(PolicyKind::Text, std::move(name));
        shape.maxLength = maxLength;
        return shape;
    }
    static PolicyShape choice(std::string name, std::vector<int> choices) {
        PolicyShape shape = with(PolicyKind::Choice, std::move(name));
        shape.choices = std::move(choices);
        return shape;
    }

    bool operator==(const PolicyShape&) const = default;

private:
    // Common start of the makers: sets the kind and name, and leaves the limits at zero and the
    // choices empty.
    static PolicyShape with(PolicyKind kind, std::string name) {
        PolicyShape shape;
        shape.kind = kind;
        shape.valueName = std::move(name);
        return shape;
    }
};

// Lets GoogleTest show a mismatch in words, for example "Name: decimal 1..60".
inline std::ostream& operator<<(std::ostream& out, const PolicyShape& shape) {
    // Indexed by the value of PolicyKind, so the words must stay in the order of its enumerators.
    static const char* const kinds[] = {"boolean", "decimal", "text", "choice"};
    out << shape.valueName << ": " << kinds[static_cast<int>(shape.kind)];
    if (shape.kind == PolicyKind::Decimal) out << " " << shape.minimum << ".." << shape.maximum;
    if (shape.kind == PolicyKind::Text) out << " of at most " << shape.maxLength;
    for (int choice : shape.choices) out << " " << choice;
    return out;
}
