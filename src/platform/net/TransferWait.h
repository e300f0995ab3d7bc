#pragma once
// The transfers a headless run lets finish before a frame passes: those served by this machine
// off the event thread (HTTP to a loopback address), from their start until their last event
// is queued for the event thread (or they are cancelled or dropped). Reads from disk need no
// entry: they are queued whole when they start. A headless frame then sees a transfer on this
// machine finish in the frame after it started, however fast the machine, so runs stay
// repeatable; one that takes longer than the bound is no longer waited for, and its own
// timeouts rule. Any thread.
#include <cstddef>
#include <string>

namespace platform {

class Transfer;

class TransferWait {
public:
    // True for http: and https: URLs whose host is a loopback address or "localhost".
    static bool local(const std::string& url);
    static void begin(const Transfer* t);
    static void end(const Transfer* t);  // a transfer that was never begun is ignored
    // Blocks until no transfer begun less than boundMs ago (real time) is under way. Returns
    // how many are still under way (those past the bound).
    static std::size_t settle(double boundMs);
    static std::size_t underWay();
};

}  // namespace platform
