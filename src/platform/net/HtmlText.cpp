#include "platform/net/HtmlText.h"

#include <cctype>
#include <climits>
#include <memory>
#include <set>

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include "platform/net/SharedLibrary.h"

namespace platform {
namespace {

// libxml2 is opened on the first page read rather than with the program: it and the ICU it
// brings are about 1 MiB resident, and most runs never read a page.
struct XmlLibrary {
    decltype(&::htmlReadMemory) readMemory = nullptr;
    decltype(&::xmlFreeDoc) freeDoc = nullptr;
    decltype(&::xmlDocGetRootElement) rootElement = nullptr;

    // Null when it cannot be opened (said once in a trace line): no page then has a title or text.
    static const XmlLibrary* get() {
        static const XmlLibrary* library = []() -> const XmlLibrary* {
            SharedLibrary lib("libxml2.so.2", "libxml2", "web pages");
            if (!lib.opened()) return nullptr;
            auto x = std::make_unique<XmlLibrary>();
            bool ok = lib.bind(x->readMemory, "htmlReadMemory");
            ok = lib.bind(x->freeDoc, "xmlFreeDoc") && ok;
            ok = lib.bind(x->rootElement, "xmlDocGetRootElement") && ok;
            return ok ? x.release() : nullptr;
        }();
        return library;
    }
};

struct DocFree {
    void operator()(xmlDoc* d) const { XmlLibrary::get()->freeDoc(d); }
};
using Doc = std::unique_ptr<xmlDoc, DocFree>;

Doc parse(std::string_view html) {
    const XmlLibrary* xml = XmlLibrary::get();
    if (!xml || html.empty() || html.size() > static_cast<std::size_t>(INT_MAX)) return nullptr;
    // The web view has checked the bytes are UTF-8; a page's own charset claim is not trusted.
    return Doc(xml->readMemory(html.data(), static_cast<int>(html.size()), nullptr, "UTF-8",
                               HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET));
}

xmlNode* rootOf(const Doc& doc) { return XmlLibrary::get()->rootElement(doc.get()); }

std::string_view nameOf(const xmlNode* n) { return n->name ? reinterpret_cast<const char*>(n->name) : ""; }

// Collapses runs of blanks to one, trims each line and drops empty lines. A no-break space
// counts as a blank.
std::string tidy(const std::string& in) {
    std::string s;
    s.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in.compare(i, 2, "\xC2\xA0") == 0) {
            s += ' ';
            ++i;
        } else {
            s += in[i];
        }
    }
    std::string out, line;
    bool blank = false;
    auto endLine = [&] {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        if (!line.empty()) {
            if (!out.empty()) out += '\n';
            out += line;
        }
        line.clear();
        blank = false;
    };
    for (char c : s) {
        if (c == '\n') {
            endLine();
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            blank = !line.empty();
        } else {
            if (blank) line += ' ';
            blank = false;
            line += c;
        }
    }
    endLine();
    return out;
}

bool isBlock(std::string_view name) {
    static const std::set<std::string_view> tags{
        "p",  "br", "div",   "h1",      "h2",      "h3",     "h4",     "h5",    "h6",         "li",  "tr",
        "ul", "ol", "table", "section", "article", "header", "footer", "title", "blockquote", "pre", "hr"};
    return tags.count(name) > 0;
}

// 1 to 6 for h1 to h6 (the parser gives names in lower case), else 0.
int headingLevel(std::string_view name) {
    return name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6' ? name[1] - '0' : 0;
}

bool isHidden(std::string_view name) {
    return name == "script" || name == "style" || name == "head" || name == "title";
}

// Depth first without recursion: a page of deeply nested tags must not exhaust the stack.
template <class Visit>
void walk(xmlNode* root, Visit&& visit) {
    xmlNode* n = root;
    while (n) {
        bool enter = visit(n, true);
        if (enter && n->children) {
            n = n->children;
            continue;
        }
        while (n && n != root && !n->next) {
            n = n->parent;
            if (n) visit(n, false);
        }
        if (!n || n == root) break;
        n = n->next;
    }
}

void appendText(std::string& out, const xmlNode* n) {
    if (n->content) out += reinterpret_cast<const char*>(n->content);
}

// A title left open runs to the end of the page: it is no title.
bool hasTitleEnd(std::string_view html) {
    static constexpr std::string_view kEnd = "</title";
    for (std::size_t at = html.find("</"); at != std::string_view::npos; at = html.find("</", at + 2)) {
        std::size_t k = 0;
        while (k < kEnd.size() && at + k < html.size() &&
               std::tolower(static_cast<unsigned char>(html[at + k])) == kEnd[k])
            ++k;
        if (k == kEnd.size()) return true;
    }
    return false;
}
}  // namespace

std::string HtmlText::title(std::string_view html) {
    Doc doc = parse(html);
    if (!doc || !hasTitleEnd(html)) return "";
    std::string t;
    bool found = false;
    walk(rootOf(doc), [&](xmlNode* n, bool entering) {
        if (found || !entering) return false;
        if (n->type == XML_ELEMENT_NODE && nameOf(n) == "title") {
            found = true;
            for (xmlNode* c = n->children; c; c = c->next)
                if (c->type == XML_TEXT_NODE) appendText(t, c);
            return false;
        }
        return n->type == XML_ELEMENT_NODE && nameOf(n) != "script" && nameOf(n) != "style";
    });
    for (auto& c : t)
        if (c == '\n' || c == '\t' || c == '\r') c = ' ';
    return tidy(t);
}

std::string HtmlText::visibleText(std::string_view html) { return joined(lines(html)); }

std::string HtmlText::joined(const std::vector<Line>& lines) {
    std::string out;
    for (const Line& l : lines) {
        if (!out.empty()) out += '\n';
        out += l.text;
    }
    return out;
}

std::vector<HtmlText::Line> HtmlText::lines(std::string_view html) {
    std::vector<Line> out;
    Doc doc = parse(html);
    if (!doc) return out;
    // Text gathers until a block starts or ends; then it becomes lines at the heading level
    // open while it gathered.
    std::string raw;
    std::vector<int> headings;
    auto flush = [&] {
        const std::string t = tidy(raw);
        raw.clear();
        const int level = headings.empty() ? 0 : headings.back();
        for (std::size_t from = 0; from < t.size();) {
            std::size_t end = t.find('\n', from);
            if (end == std::string::npos) end = t.size();
            out.push_back({t.substr(from, end - from), level});
            from = end + 1;
        }
    };
    walk(rootOf(doc), [&](xmlNode* n, bool entering) {
        if (n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE) {
            if (entering) appendText(raw, n);
            return false;
        }
        if (n->type != XML_ELEMENT_NODE) return false;
        const std::string_view name = nameOf(n);
        if (isHidden(name)) return false;
        if (isBlock(name)) flush();
        // Only an element with children is left again, so only such a heading is counted.
        if (const int level = headingLevel(name); level > 0 && n->children) {
            if (entering)
                headings.push_back(level);
            else if (!headings.empty())
                headings.pop_back();
        }
        return true;
    });
    flush();
    return out;
}

}  // namespace platform
