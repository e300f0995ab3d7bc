// page-shot: lays out one page of a book text file in real fonts, reads its first narrated
// paragraph on the manual clock for a given time, and saves the stage as a PNG, so a page
// mid-read can be looked at.
//
//   page-shot <site folder> <book path under the site> <page number> <seconds> <out.png>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "app/text/PageReader.h"
#include "app/text/ReadBtn.h"
#include "app/text/TextPage.h"
#include "app/text/XmlParse.h"
#include "platform/Runtime.h"
#include "platform/core/Trace.h"
#include "platform/events/MouseEvent.h"
#include "platform/media/Sound.h"
#include "platform/render/FrameImage.h"
#include "platform/timeline/MovieClip.h"

namespace {
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: page-shot <site> <book path> <page> <seconds> <out.png>\n";
        return 2;
    }
    const std::string site = argv[1];
    platform::Runtime rt;
    platform::TraceSink::setKeep(false);
    auto reader = platform::make<app::PageReader>();
    if (!app::XmlParse::build(readFile(site + argv[2]), reader->host())) return 1;
    const std::size_t index = static_cast<std::size_t>(std::atoi(argv[3]) - 1);
    if (index >= app::XmlParse::pages_arr.size()) {
        std::cerr << "no page " << argv[3] << "\n";
        return 1;
    }
    platform::Ref<app::TextPage> page = app::XmlParse::pages_arr[index];
    // The page movie's 1280 x 800 on the 1024 x 768 design stage.
    page->setScale(0.8);
    page->setY(64);
    rt.stage().addChild(page);
    reader->setPage(page.get());
    if (!page->readBtn_arr.empty()) {
        app::ReadBtn& rb = *page->readBtn_arr.front();
        rb.setSound(platform::Sound::fromBytes(readFile(site + rb.sndFile)));
        platform::MouseEvent press(platform::MouseEvent::MOUSE_DOWN);
        rb.btn->dispatchEvent(press);
        rt.advance(750 + std::atof(argv[4]) * 1000);
    }
    platform::FrameImage shot;
    shot.render(rt.stage(), platform::StageView(), 0xFFFFCC);
    return shot.savePng(argv[5]) ? 0 : 1;
}
