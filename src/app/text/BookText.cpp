/*
 * Turns book XML into settings, pages and paragraphs. parse loads the text and hands the page
 * nodes to readPage, which calls readParagraph for its paragraphs; both store the raw attributes
 * first and then derive typed values from them. A bad number or colour is traced and replaced by a
 * default, so one slip costs a value and not the book; only XML that does not parse fails the
 * read. pageColor also depends on the shared TextUtils::settings, so its fallback is right only
 * once the book's settings are in force.
 */
#include "app/text/BookText.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include <pugixml.hpp>

#include "app/core/ContentPath.h"
#include "app/text/TextUtils.h"
#include "platform/core/Trace.h"

namespace app {
namespace {

TextAttributes attributesOf(const pugi::xml_node& n) {
    TextAttributes a;
    for (const pugi::xml_attribute& at : n.attributes()) a.add(at.name(), at.value());
    return a;
}

// The whole string must be a number: "12px" is refused because strtod stops at the "p". Leading
// white space passes, as strtod skips it, but trailing white space does not. The empty test is
// needed because strtod on "" ends at the terminator and would read as 0.
std::optional<double> number(const std::string& s) {
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    double d = std::strtod(s.c_str(), &end);
    // "inf", "nan" and overflowing ones like 1e309 would put the text out of sight.
    if (*end != '\0' || !std::isfinite(d)) return std::nullopt;
    return d;
}

// A comma list of numbers; an entry that is not a number is a trace line and reads as `bad`.
std::vector<double> numberList(const std::string& s, const char* name, double bad) {
    // Entries are matched to lines by position, so a bad one still takes its slot: "300,,250"
    // gives 300, bad, 250. A trailing comma adds a bad entry, and an empty string gives a list of
    // one.
    std::vector<double> out;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = s.find(',', start);
        std::string entry = s.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (auto d = number(entry)) {
            out.push_back(*d);
        } else {
            platform::traceAll("book text: bad number in ", name, ": ", s);
            out.push_back(bad);
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

bool isXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// For text that is all white space b runs up to e, and the result is "".
std::string trimmed(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && isXmlSpace(s[b])) ++b;
    while (e > b && isXmlSpace(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// The sound path of a paragraph or page: kept only when it cannot leave its folder.
void readSound(const TextAttributes& a, bool& has, std::string& path, std::optional<std::string>& sndTime,
               std::optional<std::string>& imgTime) {
    if (auto f = a.get("sndFile")) {
        // Set before the path is judged, so a paragraph with a refused path still gets its read
        // button.
        has = true;
        path = ContentPath::accept(*f);
    }
    sndTime = a.get("sndTime");
    imgTime = a.get("imgTime");
}

BookParagraph readParagraph(const pugi::xml_node& n) {
    BookParagraph p;
    p.attrs = attributesOf(n);
    std::string text;
    // Only text directly inside the node is joined, CDATA included; text within child elements is
    // left out, so "ab<i>c</i>d" reads as "abd".
    for (const pugi::xml_node& c : n.children())
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) text += c.value();
    p.text = trimmed(text);

    // A missing or bad coordinate is traced and becomes 0, and the paragraph is kept.
    for (const char* name : {"xPos", "yPos"}) {
        double v = 0;
        if (auto s = p.attrs.get(name)) {
            if (auto d = number(*s))
                v = *d;
            else
                platform::traceAll("book text: bad ", name, ": ", *s);
        } else {
            platform::traceAll("book text: paragraph without ", name);
        }
        (std::string(name) == "xPos" ? p.xPos : p.yPos) = v;
    }
    if (auto w = p.attrs.get("txtBoxWidth"))
        p.txtBoxWidth = numberList(*w, "txtBoxWidth", std::numeric_limits<double>::infinity());
    if (auto i = p.attrs.get("indent")) p.indent = numberList(*i, "indent", 0);
    readSound(p.attrs, p.hasSndFile, p.sndFile, p.sndTime, p.imgTime);
    return p;
}

BookPage readPage(const pugi::xml_node& n) {
    BookPage page;
    page.attrs = attributesOf(n);
    if (auto c = page.attrs.get("txtColor")) {
        const std::string& s = *c;
        char* end = nullptr;
        // A bare "0x" is too short to count as hex; it is then read in base 10, stops at the "x"
        // and is traced as bad.
        bool hex = s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X');
        const char* digits = s.c_str() + (hex ? 2 : 0);
        unsigned long v = std::strtoul(digits, &end, hex ? 16 : 10);
        // Digits must exist and reach the end of the string. The mask keeps the low 24 bits, so
        // 0xFF112233 becomes 0x112233. On failure txtColor stays unset, which lets pageColor fall
        // back to the book's colour.
        if (end != digits && *end == '\0')
            page.txtColor = static_cast<std::uint32_t>(v & 0xFFFFFF);
        else
            platform::traceAll("book text: bad page txtColor: ", s);
    }
    readSound(page.attrs, page.hasSndFile, page.sndFile, page.sndTime, page.imgTime);
    for (const pugi::xml_node& p : n.children("paragraph")) page.paragraphs.push_back(readParagraph(p));
    return page;
}

}  // namespace

std::optional<BookText> BookText::parse(std::string_view xml) {
    pugi::xml_document doc;
    // Keep white-space-only text: paragraph text is taken as written.
    pugi::xml_parse_result r =
        doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
    if (!r) {
        platform::traceAll("book text error: ", r.description(), " at offset ", r.offset);
        return std::nullopt;
    }
    BookText book;
    pugi::xml_node root = doc.document_element();
    pugi::xml_node pages = root.child("pages");
    // Well-formed XML without `pages` gives an empty book; nullopt is kept for text that does not
    // parse.
    if (!pages) return book;
    book.settings = attributesOf(pages);
    for (const pugi::xml_node& p : pages.children("page")) book.pages.push_back(readPage(p));
    return book;
}

void BookText::traceSettings() const {
    for (const auto& [name, value] : settings.items()) platform::traceAll(name, ": ", value);
}

std::uint32_t BookText::pageColor(const BookPage& page) { return page.txtColor.value_or(TextUtils::settings.txtColor); }

}  // namespace app
