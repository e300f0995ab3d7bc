#include "platform/ui/WebView.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "platform/display/Stage.h"
#include "platform/net/ErrorEvent.h"
#include "platform/net/HtmlText.h"
#include "platform/net/Transfer.h"
#include "platform/text/Utf8.h"

namespace platform {
namespace {
constexpr double kMargin = 12;
constexpr double kTitleSize = 22;
// Headings h1 to h3 stand out bold and larger than the body's 16 px; h4 to h6 read as body text.
constexpr double kHeadingSize[] = {24, 20, 18};
// The error id of a page whose body is no text (as the stream error of a failed load).
constexpr int kNotText = 2032;

// Why a response body is no page to show: a content type that is not text or markup, or bytes
// that are not UTF-8 text (a NUL, a malformed sequence). Empty when it is one.
std::string notText(std::string_view contentType, std::string_view body) {
    std::string type(contentType.substr(0, contentType.find(';')));
    for (auto& c : type) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    while (!type.empty() && type.back() == ' ') type.pop_back();
    const bool textual =
        type.empty() || type.starts_with("text/") || type == "application/xhtml+xml" || type == "application/xml";
    if (!textual) return "content type " + type + " is not a page";
    bool changed = false;
    utf8::sanitized(body, &changed);
    if (changed) return "the body is not UTF-8 text";
    return {};
}
}  // namespace

WebView::WebView() : panel_(make<Sprite>()), field_(make<TextField>()) {
    panel_->setName("webView");
    field_->setName("pageText");
    field_->setDefaultTextFormat(TextFormat("DejaVu Sans", 16, 0x000000));
    field_->setMultiline(true);
    field_->setWordWrap(true);
    field_->setSelectable(false);
    field_->setAutoSize(TextFieldAutoSize::Left);
    field_->setX(kMargin);
    field_->setY(kMargin);
    panel_->addChild(field_);
    layout();
}

WebView::~WebView() {
    if (transfer_) transfer_->cancel();
    if (panel_->parent()) panel_->parent()->removeChild(panel_.get());
}

void WebView::setStage(Stage* s) {
    if (panel_->parent()) panel_->parent()->removeChild(panel_.get());
    stage_ = s;
    if (stage_) stage_->addChild(panel_);
}

void WebView::setViewPort(const Rectangle& r) {
    viewPort_ = r;
    layout();
}

void WebView::layout() {
    const double w = std::max(0.0, viewPort_.width), h = std::max(0.0, viewPort_.height);
    panel_->setX(viewPort_.x);
    panel_->setY(viewPort_.y);
    panel_->graphics().clear();
    panel_->graphics().beginFill(0xFFFFFF);
    panel_->graphics().drawRect(0, 0, w, h);
    panel_->graphics().endFill();
    panel_->setScrollRect(Rectangle{0, 0, w, h});  // a long page is cut at the bottom edge
    field_->setWidth(std::max(0.0, w - 2 * kMargin));
}

void WebView::showPage() {
    auto chars = [](const std::string& t) { return static_cast<int>(utf8::length(utf8::sanitized(t))); };
    struct Heading {
        int begin, end;
        double size;
    };
    std::vector<Heading> headings;
    std::string shown = title_;
    int at = chars(title_);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const HtmlText::Line& line = lines_[i];
        const double size = line.heading >= 1 && line.heading <= 3 ? kHeadingSize[line.heading - 1] : 0;
        // A blank line below the title and above every heading but a first one.
        if (!shown.empty()) {
            const bool gap = i == 0 || size > 0;
            shown += gap ? "\n\n" : "\n";
            at += gap ? 2 : 1;
        }
        shown += line.text;
        const int len = chars(line.text);
        if (size > 0) headings.push_back({at, at + len, size});
        at += len;
    }
    field_->setText(shown);
    auto stressed = [&](double size, int begin, int end) {
        TextFormat bold;
        bold.bold = true;
        bold.size = size;
        field_->setTextFormat(bold, begin, end);
    };
    if (!title_.empty()) stressed(kTitleSize, 0, chars(title_));
    for (const Heading& h : headings) stressed(h.size, h.begin, h.end);
}

void WebView::stop() {
    if (transfer_) transfer_->cancel();
    transfer_.reset();
}

void WebView::dispose() {
    stop();
    setStage(nullptr);
    viewPort_ = Rectangle();
    location_.clear();
    title_.clear();
    text_.clear();
    lines_.clear();
    body_.clear();
    loaded_ = false;
    showPage();
    layout();
}

void WebView::loadURL(const std::string& url) {
    stop();
    location_ = url;
    title_.clear();
    text_.clear();
    lines_.clear();
    body_.clear();
    loaded_ = false;
    showPage();
    WeakRef<WebView> self(this);
    Transfer::Handlers h;
    h.onData = [self](const Transfer::Bytes& chunk) {
        if (WebView* v = self.get()) v->body_.append(chunk.begin(), chunk.end());
    };
    h.onComplete = [self] {
        if (Ref<WebView> v = self.lock()) {
            // A picture or program sent as the page would paint its bytes as text.
            std::string why = notText(v->transfer_ ? v->transfer_->contentType() : "", v->body_);
            if (!why.empty()) {
                v->body_.clear();
                ErrorEvent e(ErrorEvent::ERROR, "Error #" + std::to_string(kNotText) + ": " + v->location_ + ": " + why,
                             kNotText);
                v->dispatchEvent(e);
                return;
            }
            v->title_ = HtmlText::title(v->body_);
            v->lines_ = HtmlText::lines(v->body_);
            v->text_ = HtmlText::joined(v->lines_);
            v->body_.clear();
            v->loaded_ = true;
            v->showPage();
            Event e(Event::COMPLETE);
            v->dispatchEvent(e);
        }
    };
    h.onError = [self](const NetError& err) {
        if (Ref<WebView> v = self.lock()) {
            v->body_.clear();
            ErrorEvent e(ErrorEvent::ERROR, err.text, err.errorID);
            v->dispatchEvent(e);
        }
    };
    URLRequest request(url);
    request.setMaxBytes(URLRequest::kMaxTextBytes);
    transfer_ = Transfer::start(request, std::move(h));
}

}  // namespace platform
