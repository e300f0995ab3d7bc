/*
 * Reads the program's version from an XML file and checks it before it can be used. load() finds
 * the file, fromFile() reads it and fromText() parses it, each handing on to the next. A failure
 * at one of these steps writes a trace line and returns a default-built object, so callers still
 * get a version and can tell by isDefault() where it came from.
 */
#include "platform/system/AppDescriptor.h"

#include <cctype>

#include <pugixml.hpp>

#include "platform/core/Trace.h"
#include "platform/storage/FileStream.h"

namespace platform {

namespace {

std::string trimmed(std::string_view s) {
    // isspace() takes the value of an unsigned char; a negative char, such as a UTF-8 byte, would
    // be undefined behaviour without the cast.
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return std::string(s);
}

// Digits in up to three dot-separated groups: the version goes into the user agent, so
// nothing else may pass.
bool plausibleVersion(const std::string& v) {
    if (v.empty() || v.size() > 32 || v.front() == '.' || v.back() == '.') return false;
    int dots = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i] == '.') {
            if (++dots > 2 || v[i - 1] == '.') return false;
        } else if (!std::isdigit(static_cast<unsigned char>(v[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

AppDescriptor AppDescriptor::load() { return fromFile(File::applicationDirectory().resolvePath(FILE_NAME)); }

AppDescriptor AppDescriptor::fromFile(const File& file) {
    if (!file.exists()) {
        traceAll("app descriptor missing: ", file.nativePath(), "; version ", DEFAULT_VERSION);
        return {};
    }
    auto text = FileStream::readAll(file);
    if (!text) {
        traceAll("app descriptor unreadable: ", file.nativePath(), "; version ", DEFAULT_VERSION);
        return {};
    }
    return fromText(*text, file.nativePath());
}

AppDescriptor AppDescriptor::fromText(std::string_view xml, std::string_view source) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        traceAll("app descriptor malformed: ", source, ": ", parsed.description(), " at byte ", parsed.offset,
                 "; version ", DEFAULT_VERSION);
        return {};
    }
    pugi::xml_node node = doc.document_element().child("versionNumber");
    // A missing element gives a null node whose text reads as "", so this line needs no check of
    // its own before the test below.
    std::string version = trimmed(node.text().as_string());
    if (!node || !plausibleVersion(version)) {
        traceAll("app descriptor has no usable versionNumber: ", source, "; version ", DEFAULT_VERSION);
        return {};
    }
    AppDescriptor d;
    d.versionNumber_ = version;
    d.isDefault_ = false;
    return d;
}

}  // namespace platform
