/*
 * Turns the text of an administrative template into an AdmTemplate in two steps. What stands
 * before [strings] is split into words, which the Parser takes strictly in order, looking at most
 * one word ahead, to fill the classes and note the !!names used. The rest is then read line by
 * line into the table of strings. Names are not looked up here: a caller compares stringsUsed with
 * strings. A word out of the expected order raises an exception, so no partly read template is
 * returned.
 */
#include "tests/unit/policy/AdmReader.h"

#include <cctype>
#include <sstream>
#include <stdexcept>

namespace {

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error("ADM: " + what); }

// The words of the part before [strings], a quoted text one word without
// its quotes; comments (; to the end of the line) left out.
std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++at;
        } else if (c == ';') {
            // Leaves the position on the line break, which the next round skips as white space. A
            // comment on the last line has no break after it and ends the loop.
            at = text.find('\n', at);
            if (at == std::string::npos) break;
        } else if (c == '"') {
            const std::size_t end = text.find('"', at + 1);
            if (end == std::string::npos) fail("an unterminated text");
            words.push_back(text.substr(at + 1, end - at - 1));
            at = end + 1;
        } else {
            // A bare word runs to the next white space, so a quote or semicolon inside it belongs
            // to the word.
            std::size_t end = at;
            while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
            words.push_back(text.substr(at, end - at));
            at = end;
        }
    }
    return words;
}

// A parser by recursive descent: each method takes the words of its own construct and leaves at_
// on the first word after them. The result is held by reference and must outlive the parser.
class Parser {
public:
    Parser(std::vector<std::string> words, AdmTemplate& result)
        : words_(std::move(words)), result_(result) {}

    // Reads one CATEGORY for each CLASS until the words run out. The category's KEYNAME is handed
    // to each policy in it, and a second CLASS of the same name is refused.
    void classes() {
        while (at_ < words_.size()) {
            expect("CLASS");
            const std::string part = next();
            expect("CATEGORY");
            AdmCategory category;
            category.name = stringName();
            expect("KEYNAME");
            const std::string key = next();
            while (peek() == "POLICY") category.policies.push_back(policy(key));
            expect("END");
            expect("CATEGORY");
            if (!result_.classes.emplace(part, category).second) fail("CLASS " + part + " twice");
        }
    }

private:
    std::string next() {
        if (at_ >= words_.size()) fail("the text ends early");
        return words_[at_++];
    }
    // At the end this gives an empty word, which matches no keyword. The loops that look ahead
    // therefore stop, and the expect after them reports the early end.
    std::string peek() const { return at_ < words_.size() ? words_[at_] : ""; }
    void expect(const std::string& word) {
        const std::string found = next();
        if (found != word) fail(word + " expected, not " + found);
    }
    int number() { return std::stoi(next()); }
    // Takes "!!Name", notes "Name" among the strings used and returns it without the marks.
    std::string stringName() {
        const std::string word = next();
        if (word.rfind("!!", 0) != 0) fail("a !!string expected, not " + word);
        result_.stringsUsed.insert(word.substr(2));
        return word.substr(2);
    }

    // A policy without a PART keeps the default kind, Boolean, and has to give its on and off
    // values instead.
    AdmPolicy policy(const std::string& key) {
        expect("POLICY");
        AdmPolicy policy;
        policy.name = stringName();
        policy.key = key;
        expect("EXPLAIN");
        policy.explain = stringName();
        if (peek() == "PART") {
            part(policy.shape);
        } else {
            expect("VALUENAME");
            policy.shape.valueName = next();
            // VALUEON must come first with 1, then VALUEOFF with 0. Other numbers are refused,
            // because PolicyShape has no field to hold them.
            for (const char* state : {"VALUEON", "VALUEOFF"}) {
                expect(state);
                expect("NUMERIC");
                if (number() != (std::string(state) == "VALUEON" ? 1 : 0))
                    fail(policy.shape.valueName + " is not 1 when on, 0 when off");
            }
        }
        expect("END");
        expect("POLICY");
        return policy;
    }

    void part(PolicyShape& shape) {
        expect("PART");
        // The label is not kept, but reading it through stringName still records that its text is
        // needed.
        stringName();
        const std::string kind = next();
        expect("REQUIRED");
        expect("VALUENAME");
        shape.valueName = next();
        if (kind == "NUMERIC") {
            shape.kind = PolicyKind::Decimal;
            expect("MIN");
            shape.minimum = number();
            expect("MAX");
            shape.maximum = number();
        } else if (kind == "EDITTEXT") {
            shape.kind = PolicyKind::Text;
            expect("MAXLEN");
            shape.maxLength = number();
        } else if (kind == "DROPDOWNLIST") {
            shape.kind = PolicyKind::Choice;
            expect("ITEMLIST");
            while (peek() == "NAME") {
                next();
                stringName();
                expect("VALUE");
                expect("NUMERIC");
                // Kept in the order listed, which counts when two shapes are compared.
                shape.choices.push_back(number());
                // Marks the item chosen at first and changes none of the values, so it is passed
                // over.
                if (peek() == "DEFAULT") next();
            }
            expect("END");
            expect("ITEMLIST");
        } else {
            fail("a PART of an unknown kind: " + kind);
        }
        // What only the editor shows.
        while (peek() == "DEFAULT" || peek() == "SPIN") {
            // Two words go each time, the keyword and its one argument.
            next();
            next();
        }
        expect("END");
        expect("PART");
    }

    std::vector<std::string> words_;
    std::size_t at_ = 0;
    AdmTemplate& result_;
};

}  // namespace

AdmTemplate parseAdm(const std::string& text) {
    const std::size_t stringsAt = text.find("[strings]");
    if (stringsAt == std::string::npos) fail("no [strings]");
    AdmTemplate result;
    // The parser is a temporary; what it reads stays in result.
    Parser(wordsOf(text.substr(0, stringsAt)), result).classes();

    std::istringstream lines(text.substr(stringsAt + std::string("[strings]").size()));
    for (std::string line; std::getline(lines, line);) {
        // getline removes only the line feed, so the carriage return of a Windows line ending has
        // to go before the closing quote is looked for.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == ';') continue;
        const std::size_t equals = line.find('=');
        // At least two characters must follow the equals sign. Without that, a single quote in
        // Name=" would pass as both the opening and the closing one.
        if (equals == std::string::npos || line.size() < equals + 3 || line[equals + 1] != '"' ||
            line.back() != '"')
            fail("not a string: " + line);
        // For Name="Text" the equals sign is at 4 and the length is 11, so 11 - 4 - 3 = 4
        // characters are taken from position 6. A name given again replaces the earlier text.
        result.strings[line.substr(0, equals)] = line.substr(equals + 2, line.size() - equals - 3);
    }
    return result;
}
