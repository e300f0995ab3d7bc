#pragma once
// Picks the transport for a transfer by its URL: the memory table when it knows the URL,
// the app package for a URL without a scheme, file:, http: and https:; anything else is
// refused.
#include <memory>
#include <string>

namespace platform {

class Transfer;

class TransferRouter {
public:
    static void route(const std::shared_ptr<Transfer>& t);
    // The URL's scheme in lower case, or "" when it has none (a package path).
    static std::string schemeOf(const std::string& url);
};

}  // namespace platform
