// The listener ledger with a page's worth of word buttons: enabling and disabling every button
// must cost the same per button however many there are ("ns_per_entry" flat from 1,000 to 50,000).
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/core/EventHandler.h"
#include "platform/Runtime.h"
#include "platform/core/Trace.h"
#include "platform/display/Sprite.h"
#include "platform/events/MouseEvent.h"

namespace {

struct Listener : platform::Object {
    void onPress(platform::Event&) {}
};

void BM_EnableDisableButtons(benchmark::State& state) {
    platform::Runtime rt;
    auto quiet = platform::TraceSink::setWriter([](std::string_view) {});
    const int n = int(state.range(0));
    std::vector<platform::Ref<platform::Sprite>> buttons;
    for (int i = 0; i < n; ++i) buttons.push_back(platform::make<platform::Sprite>());
    auto l = platform::make<Listener>();
    auto press = platform::bind(l.get(), &Listener::onPress);
    double total = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        for (auto& b : buttons) app::EventHandler::addEvent(b.get(), platform::MouseEvent::MOUSE_DOWN, press);
        for (auto& b : buttons) app::EventHandler::removeEvent(b.get(), platform::MouseEvent::MOUSE_DOWN, press);
        total += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["ns_per_entry"] = total / double(state.iterations()) / double(2 * n);
    platform::TraceSink::setWriter(quiet);
}
BENCHMARK(BM_EnableDisableButtons)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
