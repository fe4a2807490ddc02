/*
 * Reads a whole XML document into a tree of XmlElement values and gives lookups over that tree.
 * parseXml runs a Reader once over the string: a single position moves forward through the text,
 * each helper starts where the last one stopped, and element calls itself for nested elements.
 * Anything unexpected ends the parse with an exception, so no partial tree is returned. The
 * lookups afterwards compare names exactly, prefix included, and look only at direct children,
 * except forEach, which walks the whole subtree.
 */
#include "tests/unit/policy/XmlReader.h"

#include <cctype>
#include <cstring>
#include <stdexcept>

namespace {

class Reader {
public:
    explicit Reader(const std::string& document) : text_(document) {}

    // One root is required, with only space, comments and declarations around it. A DOCTYPE is not
    // skipped: element takes its < and then fails on the ! where a name should start.
    XmlElement document() {
        skipMarkupOtherThanElements();
        XmlElement root = element();
        skipMarkupOtherThanElements();
        if (at_ != text_.size()) fail("text after the root element");
        return root;
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error("XML: " + what + " at " + std::to_string(at_));
    }

    // At the end of the text this compares an empty rest and is false, so callers need no bounds
    // check. It relies on at_ never passing text_.size(), where compare would throw
    // std::out_of_range.
    bool startsWith(const char* prefix) const {
        return text_.compare(at_, std::strlen(prefix), prefix) == 0;
    }

    void skipPast(const char* end) {
        const std::size_t found = text_.find(end, at_);
        if (found == std::string::npos) fail(std::string("no ") + end);
        at_ = found + std::strlen(end);
    }

    void skipSpace() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    }

    // Byte-order mark, declarations, comments and the space between them.
    void skipMarkupOtherThanElements() {
        if (startsWith("\xEF\xBB\xBF")) at_ += 3;
        for (;;) {
            skipSpace();
            if (startsWith("<?")) {
                skipPast("?>");
            } else if (startsWith("<!--")) {
                skipPast("-->");
            } else {
                return;
            }
        }
    }

    std::string name() {
        const std::size_t start = at_;
        while (at_ < text_.size() &&
               (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == ':' ||
                text_[at_] == '_' || text_[at_] == '-' || text_[at_] == '.'))
            ++at_;
        if (at_ == start) fail("a name expected");
        return text_.substr(start, at_ - start);
    }

    // Goes through the raw text once and never rescans what it wrote: &amp;lt; becomes & from the
    // first five characters, then lt; is copied, giving the text &lt; and not <.
    static std::string decoded(const std::string& raw) {
        static const std::pair<const char*, char> entities[] = {
            {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}, {"&amp;", '&'}};
        std::string text;
        for (std::size_t i = 0; i < raw.size();) {
            bool replaced = false;
            for (const auto& [entity, letter] : entities) {
                if (raw.compare(i, std::strlen(entity), entity) == 0) {
                    text += letter;
                    i += std::strlen(entity);
                    replaced = true;
                    break;
                }
            }
            if (!replaced) {
                // Numeric references such as &#65; end here too, as does a bare ampersand.
                if (raw[i] == '&') throw std::runtime_error("XML: an unknown entity in " + raw);
                text += raw[i++];
            }
        }
        return text;
    }

    XmlElement element() {
        if (!startsWith("<")) fail("an element expected");
        ++at_;
        XmlElement node;
        node.name = name();
        for (;;) {
            skipSpace();
            if (startsWith("/>")) {
                at_ += 2;
                return node;
            }
            if (startsWith(">")) {
                ++at_;
                break;
            }
            const std::string attribute = name();
            skipSpace();
            if (!startsWith("=")) fail("= expected after " + attribute);
            ++at_;
            skipSpace();
            // The null character stands for the end of the text and fails the quote check below.
            const char quote = at_ < text_.size() ? text_[at_] : '\0';
            if (quote != '"' && quote != '\'') fail("a quoted value expected");
            // Steps over the opening quote before searching, so at_ is the value's first
            // character. Only the same kind of quote ends the value; the other kind may stand
            // inside it.
            const std::size_t end = text_.find(quote, ++at_);
            if (end == std::string::npos) fail("an unterminated value");
            if (!node.attributes.emplace(attribute, decoded(text_.substr(at_, end - at_))).second)
                fail("the attribute " + attribute + " twice");
            at_ = end + 1;
        }
        // Collects the element's own text around its children and comments: <a>x<b/>y</a> gives
        // the text xy and one child b.
        std::string raw;
        for (;;) {
            if (at_ >= text_.size()) fail("no end of " + node.name);
            // The order of these tests matters: a comment and an end tag also start with <, and
            // would otherwise be read as a child.
            if (startsWith("<!--")) {
                skipPast("-->");
            } else if (startsWith("</")) {
                at_ += 2;
                if (name() != node.name) fail("the wrong end tag for " + node.name);
                skipSpace();
                if (!startsWith(">")) fail("> expected");
                ++at_;
                node.text = decoded(raw);
                return node;
            } else if (startsWith("<")) {
                node.children.push_back(element());
            } else {
                raw += text_[at_++];
            }
        }
    }

    // Not a copy: the document must outlive the Reader.
    const std::string& text_;
    std::size_t at_ = 0;
};

}  // namespace

const std::string& XmlElement::attribute(const std::string& attribute) const {
    const auto found = attributes.find(attribute);
    if (found == attributes.end()) throw std::runtime_error(name + " has no " + attribute);
    return found->second;
}

const XmlElement* XmlElement::find(const std::string& child) const {
    for (const XmlElement& element : children)
        if (element.name == child) return &element;
    return nullptr;
}

const XmlElement& XmlElement::only(const std::string& child) const {
    const std::vector<const XmlElement*> found = all(child);
    if (found.size() != 1)
        throw std::runtime_error(name + " has " + std::to_string(found.size()) + " " + child);
    return *found.front();
}

// The pointers lead into children, in document order, and hold only while this element lives and
// that vector is unchanged.
std::vector<const XmlElement*> XmlElement::all(const std::string& child) const {
    std::vector<const XmlElement*> found;
    for (const XmlElement& element : children)
        if (element.name == child) found.push_back(&element);
    return found;
}

// Parents are visited before their children, and siblings in document order.
void XmlElement::forEach(const std::function<void(const XmlElement&)>& visit) const {
    visit(*this);
    for (const XmlElement& element : children) element.forEach(visit);
}

XmlElement parseXml(const std::string& document) { return Reader(document).document(); }
