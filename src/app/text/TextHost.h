#pragma once
// What a reader hands the text engine: the two calls through which word and read buttons lock
// and unlock the reader's other buttons. A reader binds them to its own handlers (holding itself
// weakly); an empty function is simply not called.
#include <functional>

namespace app {

class WordBtn;
class ReadBtn;

struct TextHost {
    // (enable, the word button that starts sounding, or none when it ends)
    std::function<void(bool, WordBtn*)> btnCtrl;
    // (enable, the read button that starts reading, or none when it ends)
    std::function<void(bool, ReadBtn*)> readCtrl;
};

}  // namespace app
