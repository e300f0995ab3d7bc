#pragma once
// One laid-out page of a book: a container of word buttons placed line by line over the page
// movie (in its 1280 x 800 coordinates), with the highlight boxes at the bottom, punctuation
// below the words and the paragraphs' read-button looks above them.
#include <vector>

#include "platform/display/Sprite.h"

namespace app {

class WordBtn;
class ReadBtn;

class TextPage : public platform::Sprite {
public:
    TextPage();
    ~TextPage() override;
    const char* kind() const override { return "TextPage"; }

    // Every word button of the page, punctuation included, in reading order; a button's index
    // here is its page word index.
    std::vector<platform::Ref<WordBtn>> word_arr;
    // The read buttons of the narrated paragraphs in paragraph order, then the page-level one.
    std::vector<platform::Ref<ReadBtn>> readBtn_arr;
};

}  // namespace app
