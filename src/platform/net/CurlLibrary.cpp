/*
 * Loads libcurl at run time and fills a table of function pointers for callers to use in place of
 * linked functions. The work happens once, inside the first get().
 */
#include "platform/net/CurlLibrary.h"

#include <memory>

#include "platform/net/SharedLibrary.h"

namespace platform {
namespace {

std::unique_ptr<CurlLibrary> open() {
    // The library's binary interface has kept its major number 4 since 2006.
    SharedLibrary lib("libcurl.so.4", "libcurl", "web requests");
    if (!lib.opened()) return nullptr;
    auto c = std::make_unique<CurlLibrary>();
    bool ok = true;
    // The bind call stands before "&& ok", so one missing function does not keep the others from
    // being tried, yet it still rejects the whole table.
    auto bind = [&](auto& fn, const char* name) { ok = lib.bind(fn, name) && ok; };
    bind(c->global_init, "curl_global_init");
    bind(c->global_cleanup, "curl_global_cleanup");
    bind(c->easy_init, "curl_easy_init");
    bind(c->easy_cleanup, "curl_easy_cleanup");
    bind(c->easy_setopt, "curl_easy_setopt");
    bind(c->easy_getinfo, "curl_easy_getinfo");
    bind(c->easy_strerror, "curl_easy_strerror");
    bind(c->slist_append, "curl_slist_append");
    bind(c->slist_free_all, "curl_slist_free_all");
    bind(c->multi_init, "curl_multi_init");
    bind(c->multi_cleanup, "curl_multi_cleanup");
    bind(c->multi_add_handle, "curl_multi_add_handle");
    bind(c->multi_remove_handle, "curl_multi_remove_handle");
    bind(c->multi_perform, "curl_multi_perform");
    bind(c->multi_poll, "curl_multi_poll");
    bind(c->multi_wakeup, "curl_multi_wakeup");
    bind(c->multi_info_read, "curl_multi_info_read");
    // Never closed: transfers and the clean-up at exit still call into it.
    return ok ? std::move(c) : nullptr;
}

}  // namespace

const CurlLibrary* CurlLibrary::get() {
    // Released and never deleted, so static objects destroyed at exit can still call through the
    // table. A null result is kept too: later calls do not try again.
    static const CurlLibrary* library = open().release();
    return library;
}

}  // namespace platform
