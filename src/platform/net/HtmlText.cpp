#include "platform/net/HtmlText.h"

#include <cctype>
#include <set>

namespace platform {
namespace {
std::string lower(std::string_view s) {
    std::string out(s);
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

void appendUtf8(std::string& out, unsigned long cp) {
    if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Collapses runs of blanks to one, trims each line and drops empty lines.
std::string tidy(const std::string& s) {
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

const std::set<std::string>& blockTags() {
    static const std::set<std::string> tags{"p",  "br", "div", "h1", "h2",    "h3", "h4", "h5", "h6",
                                            "li", "tr", "ul",  "ol", "table", "section", "article",
                                            "header", "footer", "title", "blockquote", "pre", "hr"};
    return tags;
}
}  // namespace

std::string HtmlText::decodeEntities(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '&') {
            out += s[i];
            continue;
        }
        std::size_t semi = s.find(';', i);
        if (semi == std::string_view::npos || semi - i > 10) {
            out += '&';
            continue;
        }
        std::string name = lower(s.substr(i + 1, semi - i - 1));
        unsigned long cp = 0;
        bool ok = true;
        if (name == "amp") cp = '&';
        else if (name == "lt") cp = '<';
        else if (name == "gt") cp = '>';
        else if (name == "quot") cp = '"';
        else if (name == "apos") cp = '\'';
        else if (name == "nbsp") cp = ' ';
        else if (name.size() > 1 && name[0] == '#') {
            bool hex = name[1] == 'x';
            std::string digits = name.substr(hex ? 2 : 1);
            if (digits.empty() || digits.size() > 7) ok = false;
            for (char c : digits)
                if (!(hex ? std::isxdigit(static_cast<unsigned char>(c)) : std::isdigit(static_cast<unsigned char>(c))))
                    ok = false;
            if (ok) cp = std::stoul(digits, nullptr, hex ? 16 : 10);
        } else {
            ok = false;
        }
        if (!ok) {
            out += '&';
            continue;
        }
        appendUtf8(out, cp);
        i = semi;
    }
    return out;
}

std::string HtmlText::title(std::string_view html) {
    std::string l = lower(html);
    std::size_t open = l.find("<title");
    if (open == std::string::npos) return "";
    std::size_t start = l.find('>', open);
    if (start == std::string::npos) return "";
    std::size_t end = l.find("</title", start);
    if (end == std::string::npos) return "";
    std::string t = decodeEntities(html.substr(start + 1, end - start - 1));
    for (auto& c : t)
        if (c == '\n' || c == '\t' || c == '\r') c = ' ';
    return tidy(t);
}

std::string HtmlText::visibleText(std::string_view html) {
    std::string raw;
    std::size_t i = 0;
    while (i < html.size()) {
        char c = html[i];
        if (c != '<') {
            std::size_t next = html.find('<', i);
            if (next == std::string_view::npos) next = html.size();
            raw += decodeEntities(html.substr(i, next - i));
            i = next;
            continue;
        }
        if (html.substr(i, 4) == "<!--") {
            std::size_t end = html.find("-->", i + 4);
            i = end == std::string_view::npos ? html.size() : end + 3;
            continue;
        }
        std::size_t close = html.find('>', i);
        if (close == std::string_view::npos) break;
        std::string tag = lower(html.substr(i + 1, close - i - 1));
        bool closing = !tag.empty() && tag[0] == '/';
        std::string name;
        for (std::size_t k = closing ? 1 : 0; k < tag.size(); ++k) {
            char ch = tag[k];
            if (std::isspace(static_cast<unsigned char>(ch)) || ch == '/') break;
            name += ch;
        }
        i = close + 1;
        if (!closing && (name == "script" || name == "style" || name == "title" || name == "head")) {
            std::size_t end = lower(html.substr(i)).find("</" + name);
            if (end == std::string::npos) {
                i = html.size();
            } else {
                std::size_t gt = html.find('>', i + end);
                i = gt == std::string_view::npos ? html.size() : gt + 1;
            }
            continue;
        }
        if (blockTags().count(name)) raw += '\n';
    }
    return tidy(raw);
}

}  // namespace platform
