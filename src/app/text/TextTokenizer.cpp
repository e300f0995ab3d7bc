/*
 * Turns paragraph text into typed tokens by rewriting the string first and cutting it afterwards.
 * tokenize() runs split(), which makes spaces into tokens, drops those beside certain tags and
 * leaves the finer cutting to TextUtils::parseWord. makeToken() then classifies each piece and
 * fills in the fields of its kind. The order inside split() matters, because the tag clean-up
 * looks for the padded space tokens that its first loop writes. No state is kept between calls.
 */
#include "app/text/TextTokenizer.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "app/core/ContentPath.h"
#include "app/core/StringUtil.h"
#include "app/text/TextUtils.h"
#include "platform/core/Trace.h"

namespace app {
namespace {

const std::string kSp = " &nbsp; ";  // a space token between its two separating spaces

// The space-separated piece that starts at `begin`.
std::string_view pieceFrom(const std::string& s, std::size_t begin) {
    std::size_t end = s.find(' ', begin);
    return std::string_view(s).substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

// The space-separated piece that ends at `end` (exclusive).
std::string_view pieceTo(const std::string& s, std::size_t end) {
    std::size_t space = s.rfind(' ', end == 0 ? 0 : end - 1);
    std::size_t begin = (space == std::string::npos || space >= end) ? 0 : space + 1;
    return std::string_view(s).substr(begin, end - begin);
}

// Replaces every occurrence of `from`, left to right without overlap, where `allow` agrees
// (given the position of the occurrence in the original). Copies into a new string in one pass:
// replacing in place would shift the rest of the text at every tag.
void replaceWhere(std::string& s, const std::string& from, const std::string& to,
                  const std::function<bool(std::size_t)>& allow) {
    std::string out;
    std::size_t copied = 0, pos = 0;
    while ((pos = s.find(from, pos)) != std::string::npos) {
        if (!allow(pos)) {
            // A refused match moves on by one byte, so an occurrence overlapping it is still
            // tried.
            ++pos;
            continue;
        }
        if (out.empty()) out.reserve(s.size());
        out.append(s, copied, pos - copied).append(to);
        pos += from.size();
        copied = pos;
    }
    // An accepted match leaves `copied` above zero, so zero means nothing was replaced and `s` can
    // stay as it is.
    if (copied == 0) return;
    out.append(s, copied, std::string::npos);
    s = std::move(out);
}

// " &nbsp; T": the space token before T, where the piece starting with T is a tag.
void dropSpaceBefore(std::string& s, const std::string& tag) {
    replaceWhere(s, kSp + tag, " " + tag,
                 [&](std::size_t pos) { return TextUtils::isMarkupTag(pieceFrom(s, pos + kSp.size())); });
}

// "T &nbsp; ": the space token after T, where the piece ending with T is a tag.
void dropSpaceAfter(std::string& s, const std::string& tag) {
    replaceWhere(s, tag + kSp, tag + " ",
                 [&](std::size_t pos) { return TextUtils::isMarkupTag(pieceTo(s, pos + tag.size())); });
}

// A missing, malformed or non-finite part gives 0 and a trace line. The empty test is needed
// because strtod on "" also stops at the terminator and would pass as a number.
double coordinate(const std::string& part, const std::string& token) {
    char* end = nullptr;
    double d = std::strtod(part.c_str(), &end);
    if (part.empty() || *end != '\0' || !std::isfinite(d)) {
        platform::traceAll("bad origin in ", token);
        return 0;
    }
    return d;
}

}  // namespace

std::vector<std::string> TextTokenizer::split(std::string_view text) {
    std::string s;
    s.reserve(text.size() * 3);
    for (char c : text) {
        if (c == ' ')
            s += kSp;
        else
            s += c;
    }

    for (const char* t : {"_br", "/_n", "_hl"}) {
        const std::string tag = t;
        // Matches cannot share a space token, so a tag repeated in a row needs the two passes
        // below: "a _br _br b" loses the spaces around the first "_br" here and the one after the
        // second in dropSpaceAfter. Those passes also serve tags at either end of the text.
        replaceWhere(s, kSp + tag + kSp, " " + tag + " ", [](std::size_t) { return true; });
        dropSpaceBefore(s, tag);
        // For "_hl" this also matches inside "/_hl", since pieceTo() looks at the whole piece, and
        // so drops the space after the closing tag.
        dropSpaceAfter(s, tag);
    }

    static const char* const styleTags[] = {"_b", "/_b", "_i", "/_i", "_bi", "/_bi", "_0x", "/_0x"};
    bool anyStyle = false;
    for (const char* t : styleTags) anyStyle = anyStyle || StringUtil::contains(s, t);
    // The space after a style tag stays, so "a _b c" keeps exactly one space token between its
    // words. Short tags also match the start of longer pieces, and the whole-piece test then
    // decides: "_b" in "_bother_" keeps its space.
    if (anyStyle)
        for (const char* t : styleTags) dropSpaceBefore(s, t);

    std::vector<std::string> tokens;
    std::size_t start = 0;
    while (start <= s.size()) {
        std::size_t space = s.find(' ', start);
        std::size_t end = space == std::string::npos ? s.size() : space;
        // Neighbouring separators leave empty pieces between them, which make no token.
        if (end > start)
            for (std::string& t : TextUtils::parseWord(std::string_view(s).substr(start, end - start)))
                tokens.push_back(std::move(t));
        if (space == std::string::npos) break;
        start = space + 1;
    }
    return tokens;
}

// The order of the tests decides. "/_hl" and "/_n" must come before the general "/_" test, which
// would make them Style. "&nbsp;" must come before checkForPunc, which accepts it because it
// starts with "&" and ends with ";".
TokenKind TextTokenizer::classify(const std::string& t) {
    if (t == "_br") return TokenKind::Break;
    if (t == "_hl") return TokenKind::SpanOpen;
    if (t == "/_hl") return TokenKind::SpanClose;
    if (StringUtil::contains(t, "_pShift")) return TokenKind::PShift;
    if (t == "/_n") return TokenKind::NewLine;
    if (StringUtil::contains(t, "/_") || t == "_b" || t == "_i" || t == "_bi" || StringUtil::contains(t, "0x"))
        return TokenKind::Style;
    if (t == TextUtils::space) return TokenKind::Space;
    if (StringUtil::contains(t, "rebus")) return TokenKind::Rebus;
    if (TextUtils::checkForPunc(t)) return TokenKind::Punct;
    return TokenKind::Word;
}

TextToken TextTokenizer::makeToken(const std::string& text) {
    TextToken tok;
    tok.text = text;
    tok.kind = classify(text);
    switch (tok.kind) {
        case TokenKind::Word:
        case TokenKind::Punct: {
            // The sound path below is built from the uncut text, so "read2" shows "read" but plays
            // "/ms/words/r/read2.mp3".
            tok.shown = TextUtils::checkIfHom(text) ? text.substr(0, text.size() - 1) : text;
            tok.tappable = TextUtils::isTappable(tok.shown);
            if (tok.tappable) tok.sndPath = ContentPath::accept(TextUtils::wordSndPath(text));
            break;
        }
        case TokenKind::Rebus: {
            std::size_t at = text.find("rebus_");
            std::string name = at == std::string::npos ? std::string() : text.substr(at + 6);
            std::string word, symbol = "rebus_";
            // Digits leave the shown word but stay in the symbol: "rebus_Big_Dog2" gives the word
            // "Big Dog" and the symbol "rebus_bigdog2".
            for (char c : name) {
                if (!std::isdigit(static_cast<unsigned char>(c))) word += c == '_' ? ' ' : c;
                if (c != '_') symbol += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
            tok.shown = word;
            tok.rebusSymbol = symbol;
            tok.tappable = true;
            tok.sndPath = ContentPath::accept(TextUtils::wordSndPath(word));
            break;
        }
        case TokenKind::PShift: {
            // "_pShift_630_130": parts 3 and 4 of the tag cut at "_".
            std::vector<std::string> parts;
            std::size_t start = 0;
            while (true) {
                std::size_t u = text.find('_', start);
                parts.push_back(text.substr(start, u == std::string::npos ? std::string::npos : u - start));
                if (u == std::string::npos) break;
                start = u + 1;
            }
            // The leading underscore makes the first part empty: "", "pShift", "630", "130". A
            // missing part is passed as "" and becomes 0.
            tok.shiftX = coordinate(parts.size() > 2 ? parts[2] : "", text);
            tok.shiftY = coordinate(parts.size() > 3 ? parts[3] : "", text);
            break;
        }
        default:
            break;
    }
    return tok;
}

std::vector<TextToken> TextTokenizer::tokenize(std::string_view text) {
    std::vector<TextToken> out;
    bool skipNext = false;
    for (const std::string& t : split(text)) {
        out.push_back(makeToken(t));
        out.back().skipped = skipNext;
        // The skipped token is normally the space after the tag, which split() keeps. A "_pShift_"
        // tag that is itself skipped does not skip its follower.
        skipNext = !skipNext && out.back().kind == TokenKind::PShift;
    }
    return out;
}

}  // namespace app
