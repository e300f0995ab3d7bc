#pragma once
#include <cstdint>

#include "platform/events/Event.h"

namespace platform {

// Bytes received so far and expected in all (0 when the size is not known).
class ProgressEvent : public Event {
public:
    static constexpr const char* PROGRESS = "progress";
    ProgressEvent(std::string type, std::uint64_t loaded, std::uint64_t total)
        : Event(std::move(type)), bytesLoaded_(loaded), bytesTotal_(total) {}
    std::uint64_t bytesLoaded() const { return bytesLoaded_; }
    std::uint64_t bytesTotal() const { return bytesTotal_; }

private:
    std::uint64_t bytesLoaded_;
    std::uint64_t bytesTotal_;
};

}  // namespace platform
