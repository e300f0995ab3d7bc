#pragma once

namespace platform {

// How a URLLoader keeps what arrives: as text (UTF-8, a leading byte-order mark dropped) or bytes.
enum class URLLoaderDataFormat { Text, Binary };

}  // namespace platform
