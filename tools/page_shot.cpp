// page-shot: lays out one page of a book text file in real fonts, reads its first narrated
// paragraph on the manual clock for a given time, and saves the stage as a PNG, so a page
// mid-read can be looked at.
//
//   page-shot <site folder> <book path under the site> <page number> <seconds> <out.png> [library]
//
// With the common library movie (the built package's mi/common/app-common.zmv) the page has the
// app's font classes and read-button looks; without it any face is taken and the looks are
// stand-ins. A paragraph sound that is refused or missing is reported and the page is still shot.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "app/text/PageReader.h"
#include "app/text/ReadBtn.h"
#include "app/text/TextPage.h"
#include "app/text/TextUtils.h"
#include "app/text/XmlParse.h"
#include "platform/Runtime.h"
#include "platform/core/Trace.h"
#include "platform/events/MouseEvent.h"
#include "platform/media/Sound.h"
#include "platform/movie/ClassSpace.h"
#include "platform/movie/MovieLibrary.h"
#include "platform/movie/MovieParser.h"
#include "platform/render/FrameImage.h"
#include "platform/timeline/MovieClip.h"

namespace {
// Empty when it cannot be read (a folder's read throws from the stream buffer).
std::string readFile(const std::string& path) {
    try {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    } catch (const std::exception& e) {
        std::cerr << "page-shot: cannot read " << path << ": " << e.what() << "\n";
        return {};
    }
}

bool loadLibrary(const std::string& path) {
    std::string json = readFile(path);
    auto r = platform::MovieParser::parse(json, path);
    if (!r) {
        std::cerr << path << ": " << r.error << "\n";
        return false;
    }
    platform::ClassSpace::get().add(platform::MovieLibrary::create(r.movie));
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 6 && argc != 7) {
        std::cerr << "usage: page-shot <site> <book path> <page> <seconds> <out.png> [library]\n";
        return 2;
    }
    const std::string site = argv[1];
    platform::Runtime rt;
    platform::TraceSink::setKeep(false);
    if (argc == 7) {
        if (!loadLibrary(argv[6])) return 1;
    } else {
        app::TextUtils::setFontClassCheck([](const std::string&) { return true; });
    }
    auto reader = platform::make<app::PageReader>();
    std::optional<app::XmlParse::Pages> pages = app::XmlParse::build(readFile(site + argv[2]), reader->host());
    if (!pages) return 1;
    const std::size_t index = static_cast<std::size_t>(std::atoi(argv[3]) - 1);
    if (index >= pages->size()) {
        std::cerr << "no page " << argv[3] << "\n";
        return 1;
    }
    platform::Ref<app::TextPage> page = (*pages)[index];
    // The page movie's 1280 x 800 on the 1024 x 768 design stage.
    page->setScale(0.8);
    page->setY(64);
    rt.stage().addChild(page);
    reader->setPage(page.get());
    if (!page->readBtn_arr.empty()) {
        app::ReadBtn& rb = *page->readBtn_arr.front();
        const std::string mp3 = rb.sndFile.empty() ? std::string() : readFile(site + rb.sndFile);
        platform::Ref<platform::Sound> sound = mp3.empty() ? nullptr : platform::Sound::fromBytes(mp3);
        if (!sound) {
            std::cerr << "page-shot: no narration for the first paragraph ("
                      << (rb.sndFile.empty() ? "no usable sound path" : rb.sndFile) << "): the page is shot unread\n";
        } else {
            rb.setSound(sound);
            platform::MouseEvent press(platform::MouseEvent::MOUSE_DOWN);
            rb.btn->dispatchEvent(press);
            rt.advance(750 + std::atof(argv[4]) * 1000);
        }
    }
    platform::FrameImage shot;
    shot.render(rt.stage(), platform::StageView(), 0xFFFFCC);
    return shot.savePng(argv[5]) ? 0 : 1;
}
