/*
 * Checks how a version number is taken from the XML descriptor in the application's package
 * folder, and that each unusable descriptor ends in DEFAULT_VERSION with a trace line giving the
 * reason. load() reads the file from the folder set in SetUp, while fromText() takes the XML
 * directly, which lets a table of bad inputs run without files. isDefault() tells a fallback from
 * a version that was really read.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/storage/StorageLocations.h"
#include "platform/system/AppDescriptor.h"
#include "support/TestRuntime.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class AppDescriptorTest : public testing_support::TestRuntime {
protected:
    // The package folder exists but starts empty. writeDescriptor needs the folder, as a stream
    // does not create one, and the missing-file test needs the emptiness.
    void SetUp() override {
        TestRuntime::SetUp();
        StorageLocations::setApplicationDirectory(scratch() / "package");
        fs::create_directories(scratch() / "package");
    }
    void TearDown() override {
        StorageLocations::reset();
        TestRuntime::TearDown();
    }
    // Binary mode writes the text byte for byte, without any change to line ends.
    void writeDescriptor(const std::string& text) {
        std::ofstream(scratch() / "package" / AppDescriptor::FILE_NAME, std::ios::binary) << text;
    }
};

}  // namespace

TEST_F(AppDescriptorTest, ReadsTheVersionNumberFromThePackage) {
    writeDescriptor(R"(<?xml version="1.0" encoding="utf-8"?>
<application xmlns="http://example.invalid/app/1.0">
  <id>app.zabrel</id>
  <versionNumber>
     1.34.05
  </versionNumber>
</application>)");
    AppDescriptor d = AppDescriptor::load();
    // The line breaks and blanks around the number are trimmed, and it stays text: "05" keeps its
    // zero.
    EXPECT_EQ(d.versionNumber(), "1.34.05");
    EXPECT_FALSE(d.isDefault());
    EXPECT_TRUE(traces().empty());
}

TEST_F(AppDescriptorTest, MissingFileGivesTheDefaultAndATraceLine) {
    AppDescriptor d = AppDescriptor::load();
    EXPECT_EQ(d.versionNumber(), AppDescriptor::DEFAULT_VERSION);
    EXPECT_TRUE(d.isDefault());
    EXPECT_TRUE(traced("app descriptor missing: "));
}

TEST_F(AppDescriptorTest, UnusableDescriptorsGiveTheDefault) {
    // Taken together, the cases ask for one to three groups of digits joined by single dots, in an
    // element directly below the root. Blanks are trimmed only at the ends, so a line break inside
    // the value makes it unusable.
    struct Case {
        const char* what;
        const char* xml;
        const char* traced;
    } cases[] = {
        {"malformed XML", "<application><versionNumber>1.0</application>", "app descriptor malformed: "},
        {"not XML at all", "\x89PNG\r\n", "app descriptor malformed: "},
        {"no versionNumber", "<application><id>x</id></application>", "no usable versionNumber"},
        {"empty versionNumber", "<application><versionNumber> </versionNumber></application>",
         "no usable versionNumber"},
        {"nested too deep", "<application><x><versionNumber>1.0</versionNumber></x></application>",
         "no usable versionNumber"},
        {"text that would break a header", "<application><versionNumber>1.0\r\nX-Evil: 1</versionNumber></application>",
         "no usable versionNumber"},
        {"letters", "<application><versionNumber>1.0beta</versionNumber></application>", "no usable versionNumber"},
        {"four groups", "<application><versionNumber>1.2.3.4</versionNumber></application>", "no usable versionNumber"},
        {"empty group", "<application><versionNumber>1..2</versionNumber></application>", "no usable versionNumber"},
    };
    for (const auto& c : cases) {
        // Most cases expect the same message, so a line left from the case before would let the
        // next one pass without having traced anything.
        platform::TraceSink::clear();
        AppDescriptor d = AppDescriptor::fromText(c.xml, "application.xml");
        EXPECT_EQ(d.versionNumber(), AppDescriptor::DEFAULT_VERSION) << c.what;
        EXPECT_TRUE(d.isDefault()) << c.what;
        EXPECT_TRUE(traced(c.traced)) << c.what;
    }
    // A single group is enough, and the root element may have any name.
    EXPECT_EQ(AppDescriptor::fromText("<a><versionNumber>2</versionNumber></a>", "x").versionNumber(), "2");
}

TEST_F(AppDescriptorTest, DescriptorThatIsAFolderGivesTheDefault) {
    // A folder with the descriptor's name does exist, so the trace must say unreadable rather than
    // missing.
    fs::create_directories(scratch() / "package" / AppDescriptor::FILE_NAME);
    EXPECT_TRUE(AppDescriptor::load().isDefault());
    EXPECT_TRUE(traced("app descriptor unreadable: "));
}
