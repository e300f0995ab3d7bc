#pragma once
// The application descriptor: an XML file in the app package that names the app's
// version, e.g. <application><versionNumber>1.34.05</versionNumber></application>.
// A missing or unreadable descriptor gives a trace line and the default version, so the
// program still starts.
#include <string>
#include <string_view>

#include "platform/storage/File.h"

namespace platform {

class AppDescriptor {
public:
    static constexpr const char* FILE_NAME = "application.xml";
    static constexpr const char* DEFAULT_VERSION = "0.0.0";

    // The descriptor of the app package (FILE_NAME in the application directory).
    static AppDescriptor load();
    static AppDescriptor fromFile(const File& file);
    // `source` names the text in trace lines.
    static AppDescriptor fromText(std::string_view xml, std::string_view source);

    const std::string& versionNumber() const { return versionNumber_; }
    // True when the version is the default because the descriptor could not be used.
    bool isDefault() const { return isDefault_; }

private:
    std::string versionNumber_ = DEFAULT_VERSION;
    bool isDefault_ = true;
};

}  // namespace platform
