/*
 * Fetches texts, sounds and movies, from the file cache where allowed, and reports through the
 * callbacks of a LoadRequest. load settles path, cache file and kind; begin lists the loader and
 * starts a Transfer or, for a movie, a Loader. Both roads end in completed or fail, which call
 * back and then kill the loader. A killed loader calls nobody, yet a killed movie may run on until
 * its completion unloads it.
 */
#include "app/core/LoadFile.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include <pugixml.hpp>

#include "app/core/AppFuncs.h"
#include "app/core/GlobalVars.h"
#include "app/core/LoadEvent.h"
#include "app/core/StringUtil.h"
#include "platform/Runtime.h"
#include "platform/core/Trace.h"
#include "platform/media/Sound.h"
#include "platform/movie/Loader.h"
#include "platform/movie/MovieParser.h"
#include "platform/net/IOErrorEvent.h"
#include "platform/net/ProgressEvent.h"
#include "platform/net/Transfer.h"
#include "platform/net/URLRequest.h"
#include "platform/storage/FileStream.h"
#include "platform/storage/SafePath.h"
#include "platform/timeline/MovieClip.h"

using namespace platform;

namespace app {
namespace {

// Never destroyed: loaders still listed at exit must not outlive the event system's own
// statics in the order of destruction.
std::vector<Ref<LoadFile>>& gFiles = *new std::vector<Ref<LoadFile>>;
// Killed movies whose late completion must still unload them.
std::vector<Ref<LoadFile>>& gDeferred = *new std::vector<Ref<LoadFile>>;

// "http:", "file:", "c:": a path that names another place than the content base.
bool hasScheme(std::string_view p) {
    if (p.empty() || !std::isalpha(static_cast<unsigned char>(p[0]))) return false;
    for (char c : p.substr(1)) {
        if (c == ':') return true;
        // A slash ends the search, so the colon in "a/b:c" does not make a scheme.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    }
    return false;
}

std::string toText(const LoadRequest::Bytes& b) { return std::string(b.begin(), b.end()); }

LoadRequest::Bytes toBytes(const std::string& s) { return LoadRequest::Bytes(s.begin(), s.end()); }

void dropFrom(std::vector<Ref<LoadFile>>& list, const LoadFile* f) {
    list.erase(std::remove_if(list.begin(), list.end(), [f](const Ref<LoadFile>& r) { return r.get() == f; }),
               list.end());
}

// The text as cached: parsed and written back without re-indenting, keeping whitespace-only
// text, declarations and comments, so the cached copy reads like the download. Nothing when
// the text is not XML.
std::optional<std::string> reserialised(const std::string& text) {
    pugi::xml_document doc;
    // Without parse_eol, line endings stay as they came; pugixml would otherwise turn "\r\n" into
    // "\n".
    unsigned flags = (pugi::parse_full | pugi::parse_ws_pcdata) & ~pugi::parse_eol;
    if (!doc.load_buffer(text.data(), text.size(), flags, pugi::encoding_utf8)) return std::nullopt;
    struct Out : pugi::xml_writer {
        std::string s;
        void write(const void* data, size_t size) override { s.append(static_cast<const char*>(data), size); }
    } out;
    // format_no_declaration only stops pugixml from adding a declaration; one found in the text
    // was parsed as a node and is written back.
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return out.s;
}

}  // namespace

// ---- class level -------------------------------------------------------------------------

const char* LoadFile::movieExtension() { return MovieParser::kExtension; }

const std::vector<Ref<LoadFile>>& LoadFile::files() { return gFiles; }

void LoadFile::resetForTests() {
    for (auto& f : gFiles) f->kill();
    for (auto& f : gDeferred) f->kill();
    gFiles.clear();
    gDeferred.clear();
    FileCache::resetForTests();
}

// Looks for the extension anywhere in the URL, so a query after it does no harm, and the first
// match wins: "a.xml.mp3" is text. Whatever matches nothing is a movie. An mp3 that is to be
// written to the cache is collected whole, otherwise it plays as it arrives.
LoadFile::Kind LoadFile::kindOf(const std::string& url, bool writeFile) {
    if (StringUtil::contains(url, ".xml") || StringUtil::contains(url, ".json") || StringUtil::contains(url, ".vtt"))
        return Kind::Text;
    if (StringUtil::contains(url, ".mp3")) return writeFile ? Kind::BinarySound : Kind::StreamSound;
    return Kind::Movie;
}

Ref<LoadFile> LoadFile::load(const std::string& path, LoadRequest&& request, std::string_view check) {
    // A named parameter is an lvalue, so this picks the overload below and not itself again.
    return load(path, request, check);
}

// Returns null when a cached text or sound answered the request: onComplete, if set, has then
// already run, with a null event, before the caller gets control back.
Ref<LoadFile> LoadFile::load(const std::string& given, LoadRequest& request, std::string_view check) {
    std::string path = given;
    bool local = request.localPath;
    const std::string base = local ? std::string() : AppFuncs::moreURL;
    if (kindOf(base + path, request.writeFile) == Kind::Movie && !path.ends_with(movieExtension()))
        path += movieExtension();

    // The cache key is relative to the storage folder, so a remote path has to begin with a slash,
    // which is dropped: "/ms/a.xml" is kept as "ms/a.xml".
    std::string key = local ? path : (path.empty() ? path : path.substr(1));
    std::string name = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
    trace("load file url request " + given);

    PathError keyError = SafePath::check(key);
    File cacheFile;
    // An unsafe key leaves cacheFile invalid, which turns off reading and writing the cache. A
    // plain remote path may still be fetched; a local one, or one with a scheme or a NUL, is
    // refused.
    if (keyError != PathError::None) {
        trace("load file: no cache for unsafe path " + SafePath::printable(given) + " (" +
              SafePath::describe(keyError) + ")");
        if (local || hasScheme(path) || StringUtil::contains(path, std::string_view("\0", 1))) {
            // It cannot be read without leaving its folder: fail as a refused transfer would.
            request.bytes.clear();
            Ref<LoadFile> f = make<LoadFile>(kindOf(base + path, request.writeFile), base + path, File(), request);
            gFiles.push_back(f);
            WeakRef<LoadFile> weak(f);
            std::string why = SafePath::describe(keyError);
            std::string url = base + path;
            // Posted, so that the caller has the loader in hand before onError runs. The weak
            // reference makes this a no-op if the loader is gone by then.
            Runtime::get().post([weak, url, why] {
                if (auto self = weak.lock()) self->fail(NetError::make(NetErrorKind::Refused, url, why));
            });
            return f;
        }
    } else if (FileCache::cacheUsable()) {
        cacheFile = FileCache::storageDir().resolvePath(key);
    }

    const auto& reg = GlobalVars::obj;
    bool preferCache = request.writeFile || reg[RegKey::hybridApp] || reg[RegKey::contentCached];
    // A copy on disk is not enough: the caller must want the file written, or one of the two
    // registry flags must be set, and CANCEL_FILE_CHECK overrules them all.
    if (cacheFile.valid() && check != CANCEL_FILE_CHECK && preferCache && cacheFile.exists() &&
        !cacheFile.isDirectory()) {
        trace("loading cached file " + name);
        if (auto data = FileStream::readAll(cacheFile)) {
            Bytes bytes = toBytes(*data);
            if (name.ends_with("xml") || name.ends_with("json")) {
                if (request.onComplete) request.onComplete(nullptr, bytes, std::string());
                return nullptr;
            }
            if (name.ends_with("mp3")) {
                // A cached sound reports the path as the caller gave it; a downloaded one reports
                // its full URL from completed.
                if (request.onComplete) request.onComplete(nullptr, bytes, given);
                return nullptr;
            }
            // A movie still has to be built, so its bytes travel in the request and startMovie
            // uses them in place of a fetch. The cache file goes along so that a bad copy can be
            // deleted and fetched anew.
            request.bytes = std::move(bytes);
            return begin(local ? path : base + path, cacheFile, request);
        }
        trace("load file: cached file unreadable, fetching " + name);
    }

    // A record reused from an earlier hit must not build the old movie.
    request.bytes.clear();
    // In the viewer, word files are read as local ones: "/ms/words/cat.mp3" becomes
    // "ms/words/cat.mp3" with no base in front. The cache file chosen above stays the same.
    if (StringUtil::contains(path, "/ms/words/") && reg[RegKey::viewer]) {
        local = true;
        path = path.substr(1);
        trace("checking word url " + path);
    }
    if (local) return begin(path, cacheFile, request);
    trace("load file url " + AppFuncs::moreURL + path);
    return begin(AppFuncs::moreURL + path, cacheFile, request);
}

Ref<LoadFile> LoadFile::begin(const std::string& url, const File& cacheFile, LoadRequest& request) {
    Ref<LoadFile> f = make<LoadFile>(kindOf(url, request.writeFile), url, cacheFile, request);
    // Listed before it starts, so killAll and the byte totals cover it from its first event.
    // Finishing does not take it off the list; it stays, and counts in the totals, until killAll.
    gFiles.push_back(f);
    if (f->kind_ == Kind::Movie)
        f->startMovie();
    else
        f->startTransfer();
    return f;
}

void LoadFile::killAll() {
    // The list is moved out first, so the loop does not depend on gFiles, and the local copy keeps
    // the loaders alive until the loop ends.
    std::vector<Ref<LoadFile>> list = std::move(gFiles);
    gFiles.clear();
    for (const Ref<LoadFile>& f : list) f->cancel();
}

void LoadFile::cancel() {
    Ref<LoadFile> self(this);
    kill();
    if (kind_ != Kind::Movie) return;
    // Equal counts also cover a movie that has not begun: 0 of 0 waits for its completion just as
    // 5000 of 5000 does, while 2000 of 5000 is unloaded at once.
    if (loaded_ == total_ && !content() && StringUtil::contains(url_, movieExtension())) {
        // Its bytes may all be in and its build under way: unload it when it completes.
        unload_ = true;
        // killAll has dropped the listed reference, so this list keeps the loader alive; without
        // it the destructor could close the movie before it completes. completed or fail takes it
        // off again, which is why a finished loader is not added.
        if (!finished_ && std::find(gDeferred.begin(), gDeferred.end(), self) == gDeferred.end())
            gDeferred.push_back(self);
    } else {
        unloadMovie();
    }
}

// For loads outside the list: they are missing from the byte totals and killAll does not reach
// them, so the caller has to keep the returned reference. The bytes are cleared to force a fetch,
// errors do not reach the showError hook, and cacheOnly_ makes completed free the contents once
// the callback has run.
Ref<LoadFile> LoadFile::startUnlisted(Kind kind, const std::string& url, const File& cacheFile, LoadRequest& request,
                                      std::string errorLine) {
    request.bytes.clear();
    Ref<LoadFile> f = make<LoadFile>(kind, url, cacheFile, request);
    f->errorLine_ = std::move(errorLine);
    f->errorHook_ = false;
    f->cacheOnly_ = true;
    if (f->kind_ == Kind::Movie)
        f->startMovie();
    else
        f->startTransfer();
    return f;
}

std::uint64_t LoadFile::fullTotalBytes() {
    std::uint64_t n = 0;
    // A size not yet reported counts as 0, so the sum grows as the sizes come in.
    for (const auto& f : gFiles) n += f->total_;
    return n;
}

std::uint64_t LoadFile::fullLoadedBytes() {
    std::uint64_t n = 0;
    for (const auto& f : gFiles) n += f->loaded_;
    return n;
}

// ---- per loader --------------------------------------------------------------------------

LoadFile::LoadFile(Kind kind, std::string url, File cacheFile, LoadRequest& request)
    : kind_(kind), url_(std::move(url)), cacheFile_(std::move(cacheFile)) {
    // Copied, not moved, so the caller can use the same record for another load.
    callbacks_.onInit = request.onInit;
    callbacks_.onComplete = request.onComplete;
    callbacks_.onProgress = request.onProgress;
    callbacks_.onError = request.onError;
    callbacks_.writeFile = request.writeFile;
    callbacks_.bytes = request.bytes;
}

LoadFile::~LoadFile() {
    if (transfer_) transfer_->cancel();
    if (movie_) {
        // Detached before closing, so that nothing the loader dispatches reaches an object being
        // destroyed.
        detachMovie();
        movie_->close();
    }
}

MovieClip* LoadFile::content() const { return movie_ ? movie_->content() : nullptr; }

void LoadFile::startTransfer() {
    WeakRef<LoadFile> weak(this);
    Transfer::Handlers h;
    // The handlers hold weak references, so a transfer does not keep its loader alive. Those that
    // lead to the caller's callbacks lock theirs, since a callback may drop the last other
    // reference.
    h.onData = [weak](const Transfer::Bytes& chunk) {
        LoadFile* self = weak.get();
        if (!self) return;
        if (self->kind_ == Kind::StreamSound)
            self->sound_->appendBytes(chunk);
        else
            self->received_.insert(self->received_.end(), chunk.begin(), chunk.end());
    };
    h.onProgress = [weak](std::uint64_t loaded, std::uint64_t total) {
        if (auto self = weak.lock()) self->progressed(loaded, total);
    };
    h.onComplete = [weak] {
        auto self = weak.lock();
        if (!self) return;
        // Set before completed, because onComplete reads it through the event's data(). received_
        // stays filled, as keep builds the cached copy from it.
        if (self->kind_ == Kind::Text) self->text_ = toText(self->received_);
        if (self->kind_ == Kind::StreamSound) self->sound_->finishStream();
        self->completed();
    };
    h.onError = [weak](const NetError& e) {
        auto self = weak.lock();
        if (!self) return;
        if (self->kind_ == Kind::StreamSound) self->sound_->failStream(e.text);
        self->fail(e);
    };
    // Must exist before the transfer starts: the data handler appends to it without a null test.
    if (kind_ == Kind::StreamSound) sound_ = Sound::streaming(url_);
    URLRequest request(url_);
    request.setMaxBytes(kind_ == Kind::Text ? URLRequest::kMaxTextBytes : URLRequest::kMaxSoundBytes);
    transfer_ = Transfer::start(request, std::move(h));
}

void LoadFile::startMovie() {
    movie_ = make<Loader>();
    movie_->setCheckOnly(cacheOnly_);
    movie_->addEventListener(ProgressEvent::PROGRESS, this, &LoadFile::onMovieProgress);
    movie_->addEventListener(Event::INIT, this, &LoadFile::onMovieInit);
    movie_->addEventListener(Event::COMPLETE, this, &LoadFile::onMovieComplete);
    movie_->addEventListener(IOErrorEvent::IO_ERROR, this, &LoadFile::onMovieError);
    // Worked out before the bytes are moved away below; it decides whether an error leads to a
    // second try from the network.
    fromCache_ = !callbacks_.bytes.empty() && cacheFile_.valid();
    if (!callbacks_.bytes.empty())
        movie_->loadBytes(std::move(callbacks_.bytes), url_);
    else
        movie_->load(URLRequest(url_));
    // Leaves the moved-from buffer empty for certain, so a second startMovie, from
    // refetchBadCache, goes to the URL.
    callbacks_.bytes.clear();
}

void LoadFile::detachMovie() {
    if (!movie_) return;
    movie_->removeEventListener(ProgressEvent::PROGRESS, this, &LoadFile::onMovieProgress);
    movie_->removeEventListener(Event::INIT, this, &LoadFile::onMovieInit);
    movie_->removeEventListener(Event::COMPLETE, this, &LoadFile::onMovieComplete);
    movie_->removeEventListener(IOErrorEvent::IO_ERROR, this, &LoadFile::onMovieError);
}

void LoadFile::progressed(std::uint64_t loaded, std::uint64_t total) {
    if (callbacks_.onProgress) {
        ProgressEvent e(ProgressEvent::PROGRESS, loaded, total);
        // Called through a copy, as the callback may kill this loader, and that would destroy the
        // stored function while it runs.
        auto cb = callbacks_.onProgress;
        cb(e);
    }
    // Counts only rise: after 300, a report of 200 or 0 changes nothing. They are updated after
    // the callback, which therefore still finds the previous figures in the totals.
    if (loaded > 0 && loaded > loaded_) loaded_ = loaded;
    if (total > 0 && total > total_) total_ = total;
}

void LoadFile::onMovieProgress(ProgressEvent& e) {
    Ref<LoadFile> hold(this);
    progressed(e.bytesLoaded(), e.bytesTotal());
}

void LoadFile::onMovieInit(Event&) {
    Ref<LoadFile> hold(this);
    if (killed_) {
        // Nobody wants it any more: it must neither play nor sound until it is unloaded.
        if (MovieClip* root = content()) MovieClip::stopAll(*root);
        return;
    }
    if (callbacks_.onInit) {
        LoadEvent ev(Event::INIT, *this);
        auto cb = callbacks_.onInit;
        cb(ev);
    }
}

void LoadFile::onMovieComplete(Event&) { completed(); }

void LoadFile::onMovieError(IOErrorEvent& e) {
    if (!refetchBadCache(e.error())) fail(e.error());
}

// True means the error is dealt with here and must not reach fail. Clearing fromCache_ first
// limits this to one retry: if the fetched movie fails too, the error goes to fail.
bool LoadFile::refetchBadCache(const NetError& error) {
    if (!fromCache_ || killed_) return false;
    fromCache_ = false;
    trace("load file: cached file failed its checks (" + error.text + "); deleting it and fetching " + url_);
    // The deletion also makes room for the fresh copy, since keep leaves an existing file alone.
    if (!cacheFile_.deleteFile()) trace("load file: could not delete " + cacheFile_.nativePath());
    // The failing loader is still dispatching this error: replace it on the next turn.
    detachMovie();
    WeakRef<LoadFile> weak(this);
    Runtime::get().post([weak] {
        auto self = weak.lock();
        // The loader may have been killed between the error and this turn.
        if (!self || self->killed_) return;
        if (self->movie_) self->movie_->close();
        // Reset by hand, because progressed never lowers them.
        self->loaded_ = self->total_ = 0;
        self->startMovie();
    });
    return true;
}

void LoadFile::completed() {
    // Keeps the loader alive to the end, whatever the callback or the removal from gDeferred lets
    // go of.
    Ref<LoadFile> hold(this);
    finished_ = true;
    if (!killed_) {
        // The cache is written before the callback, so the file is already there, if it could be
        // written, when onComplete runs.
        if (callbacks_.writeFile) keep();
        if (callbacks_.onComplete) {
            LoadEvent ev(Event::COMPLETE, *this);
            auto cb = callbacks_.onComplete;
            // A collected sound is the one kind whose bytes are passed on; for the others the
            // callback reads the result from the event.
            if (kind_ == Kind::BinarySound)
                cb(&ev, received_, url_);
            else
                cb(&ev, Bytes(), std::string());
        }
    } else if (kind_ == Kind::Movie) {
        // Here the unloading that cancel put off takes place.
        unloadMovie();
        trace("movie clip unload and stop");
    }
    // Has to come after keep, which reads the same bytes.
    if (movie_) movie_->releaseBytes();  // kept or not wanted: a clip is built from its parse
    kill();
    dropFrom(gDeferred, this);
    if (cacheOnly_) release();
}

void LoadFile::release() {
    // Swapping with an empty temporary gives the memory back; clear() would keep the capacity.
    Bytes().swap(received_);
    std::string().swap(text_);
    sound_.reset();
    if (movie_) {
        detachMovie();
        movie_->close();
        movie_.reset();
    }
}

// The error is traced even for a killed loader, but onError is then skipped.
void LoadFile::fail(const NetError& error) {
    Ref<LoadFile> hold(this);
    finished_ = true;
    trace(errorLine_ + error.text);
    if (!killed_ && callbacks_.onError) {
        IOErrorEvent ev(error);
        auto cb = callbacks_.onError;
        cb(ev);
    }
    kill();
    dropFrom(gDeferred, this);
    // A missing file (none at the path, or a 404) is the caller's road through onError, not the
    // error hook's: like 2036 and 3764 it does not reach it.
    const bool missing = error.kind == NetErrorKind::Missing ||
                         (error.kind == NetErrorKind::HttpStatus && (error.status == 404 || error.status == 410));
    // A 404 or 410 stops here, while a 500 goes on to the hook. showError must be stored as
    // exactly void(bool), or function gives null and nothing is called.
    if (errorHook_ && GlobalVars::obj[RegKey::viewer] && !missing && error.errorID != NetError::NEVER_COMPLETED &&
        error.errorID != Loader::BAD_MOVIE) {
        if (auto* show = GlobalVars::obj[RegKey::showError].function<void(bool)>()) (*show)(true);
    }
}

// Silences the loader for good and stops what can be stopped; later calls do nothing. completed
// and fail also end here, so it has to suit a finished loader as well.
void LoadFile::kill() {
    if (killed_) return;
    killed_ = true;
    callbacks_.onInit = nullptr;
    callbacks_.onComplete = nullptr;
    callbacks_.onProgress = nullptr;
    callbacks_.onError = nullptr;
    switch (kind_) {
        case Kind::Text:
        case Kind::BinarySound:
            if (transfer_) transfer_->cancel();
            break;
        case Kind::StreamSound:
            // Only an unfinished stream is closed: one that has arrived in full must stay playable
            // after completed calls kill.
            if (!finished_ && sound_) sound_->close();
            if (transfer_) transfer_->cancel();
            break;
        case Kind::Movie:
            // A transfer cut midway is cancelled; one that has not started or whose bytes are all
            // in runs on, so that its completion is noticed and the movie unloaded.
            if (movie_ && movie_->loading() && loaded_ > 0 && loaded_ < total_) {
                detachMovie();
                movie_->close();
            }
            break;
    }
}

void LoadFile::unloadMovie() {
    if (movie_) movie_->unloadAndStop();
}

void LoadFile::keep() {
    // An existing copy is never overwritten; it stays until something deletes it.
    if (!FileCache::cacheUsable() || !cacheFile_.valid() || cacheFile_.exists()) return;
    if (kind_ == Kind::Movie && !movie_) return;
    // Written from the bytes as they are: a copy of a movie would double what it holds.
    const Bytes& bytes = kind_ == Kind::Movie ? movie_->bytes() : received_;
    std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Declared outside the block because view points into it until the write below.
    std::optional<std::string> xml;
    if (StringUtil::contains(url_, ".xml")) {
        xml = reserialised(toText(received_));
        if (!xml) {
            trace("load file: " + url_ + " is not well-formed XML; not cached");
            // Only the caching is given up: completed still hands the text to onComplete.
            return;
        }
        view = *xml;
    }
    if (FileStream::writeAll(cacheFile_, view, true))
        trace("writing file");
    else
        trace("load file: cache write failed for " + cacheFile_.nativePath() + "; not cached");
}

}  // namespace app
