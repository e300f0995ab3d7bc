#pragma once
// Headless output: the mix is rendered (the mixer keeps the last block) and dropped.
#include "platform/media/AudioSink.h"

namespace platform {

class NullSink : public AudioSink {
public:
    void write(const float*, std::size_t) override {}
};

}  // namespace platform
