/*
 * Gives each test its own runtime and folder, and puts the earlier trace writer back afterwards.
 */
#include "support/TestRuntime.h"

#include <unistd.h>

namespace testing_support {

void TestRuntime::SetUp() {
    platform::TraceSink::clear();
    platform::TraceSink::setKeep(true);
    previous_ = platform::TraceSink::setWriter(nullptr);
    runtime_ = std::make_unique<platform::Runtime>();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Parameterized names contain slashes, which would nest folders: "All/Suite.Case/0" becomes
    // "All_Suite.Case_0".
    for (auto& ch : name)
        if (ch == '/') ch = '_';
    scratch_ = std::filesystem::temp_directory_path() / ("zabrel-test-" + std::to_string(::getpid())) / name;
    std::error_code ec;
    std::filesystem::remove_all(scratch_, ec);
    std::filesystem::create_directories(scratch_, ec);
}

void TestRuntime::TearDown() {
    // Destroyed first, while the scratch folder still exists and the previous writer is not yet
    // back.
    runtime_.reset();
    std::error_code ec;
    std::filesystem::remove_all(scratch_, ec);
    platform::TraceSink::setWriter(previous_);
}

}  // namespace testing_support
