#pragma once
// A fresh runtime on the manual clock with the trace log captured, for every test.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Runtime.h"
#include "platform/core/Trace.h"

namespace testing_support {

class TestRuntime : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    platform::Runtime& rt() { return *runtime_; }
    platform::Stage& stage() { return runtime_->stage(); }
    const std::vector<std::string>& traces() const { return platform::TraceSink::lines(); }
    bool traced(const std::string& needle) const { return platform::TraceSink::contains(needle); }
    // A scratch folder, emptied for each test.
    const std::filesystem::path& scratch() const { return scratch_; }

private:
    std::unique_ptr<platform::Runtime> runtime_;
    platform::TraceSink::Writer previous_;
    std::filesystem::path scratch_;
};

}  // namespace testing_support
