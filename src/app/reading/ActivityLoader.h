#pragma once
// How a reading activity fetches its content: files through the registry's loader (key
// "loadFile") when one is registered, else the file loader itself; the book text through
// XmlParse with the word and read buttons' calls forwarded to the activity while it lives.
#include <string>

#include "app/core/LoadEvent.h"
#include "app/core/LoadFile.h"
#include "app/text/TextHost.h"
#include "app/text/XmlParse.h"
#include "platform/core/Object.h"

namespace app {

class ActivityLoader {
public:
    static platform::Ref<LoadFile> load(const std::string& path, LoadRequest& request);

    // The request for an activity's movie: stored on disk, the loaded movie handed to the
    // activity while it lives, a failure only traced. The caller adds its own onInit.
    template <class A>
    static LoadRequest movieRequest(platform::WeakRef<A> self, void (A::*onLoaded)(LoadEvent&)) {
        LoadRequest request;
        request.onComplete = [self, onLoaded](LoadEvent* e, const LoadRequest::Bytes&, const std::string&) {
            if (A* me = self.get(); me && e) (me->*onLoaded)(*e);
        };
        request.onError = traceError;
        request.writeFile = true;
        return request;
    }

    // The activity is held weakly: a closed one is simply not called.
    template <class A>
    static platform::Ref<XmlParse> parseText(const std::string& path, platform::WeakRef<A> self,
                                             void (A::*onWord)(bool, WordBtn*), void (A::*onRead)(bool, ReadBtn*),
                                             void (A::*onParsed)(XmlParse::Pages)) {
        TextHost host;
        host.btnCtrl = [self, onWord](bool on, WordBtn* w) {
            if (A* me = self.get()) (me->*onWord)(on, w);
        };
        host.readCtrl = [self, onRead](bool on, ReadBtn* rb) {
            if (A* me = self.get()) (me->*onRead)(on, rb);
        };
        return platform::make<XmlParse>(
            path,
            [self, onParsed](XmlParse::Pages pages) {
                if (A* me = self.get()) (me->*onParsed)(std::move(pages));
            },
            host);
    }

private:
    static void traceError(const platform::IOErrorEvent& e);
};

}  // namespace app
