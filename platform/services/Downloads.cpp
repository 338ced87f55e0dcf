/*
 * Starts downloads and turns them into finished requests during polling. Start checks the address,
 * then either puts a ready outcome in the settled list (a refusal, a file read, a failure to set
 * up curl) or registers a Transfer with the shared curl multi handle. Poll later hands out the
 * settled outcomes, drives curl without blocking and passes ended transfers to Complete.
 * Everything goes through the one DownloadsState, which has no lock, so these functions belong on
 * the main thread.
 */
#include "platform/services/Downloads.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/LocalFile.h"
#include "platform/services/PrintableText.h"
#include "platform/services/ServiceQueue.h"
#include "platform/services/Settings.h"

// Sections: state; addresses; transfers; polling; entry points.

namespace platform {
namespace {

// ---- State ----

struct Transfer {
    DownloadRef request;
    // Not freed with the Transfer: whoever drops one must call curl_easy_cleanup itself, as Poll,
    // Clear and Start do.
    CURL* easy = nullptr;
    std::vector<std::uint8_t> body;
    size_t cap = 0;
    bool overCap = false;
    // curl writes into this buffer and keeps a pointer to it, so a Transfer must stay at one heap
    // address while its handle lives.
    char errorText[CURL_ERROR_SIZE] = {};
};

struct Settled {
    DownloadRef request;
    std::vector<std::uint8_t> body;
    std::string error;
};

struct DownloadsState {
    bool hooked = false;
    CURLM* multi = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> active;
    // Requests settled without a transfer (refused, or a file read); they finish at the next
    // poll, in order.
    std::vector<Settled> settled;
};

DownloadsState& State() {
    static DownloadsState state;
    return state;
}

// ---- Addresses ----

std::string SchemeOf(const std::string& url) {
    size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return "";
    std::string scheme = url.substr(0, colon);
    for (char& c : scheme) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return "";
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return scheme;
}

size_t SizeCap() {
    int cap = Settings::GetInt("downloads.maxBytes", 8 * 1024 * 1024);
    // Zero or a negative setting falls back to 8388608 bytes, so the cap can't be switched off and
    // the cast never sees a negative number.
    return cap > 0 ? static_cast<size_t>(cap) : size_t{8 * 1024 * 1024};
}

// The address when it is one we fetch, else empty with `why` set.
std::string CheckedAddress(const std::string& url, std::string& why) {
    // Read as unsigned, so UTF-8 bytes from 0x80 up don't turn negative and count as control
    // characters.
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) {
            why = "the address holds a space or control character";
            return "";
        }
    }
    std::string scheme = SchemeOf(url);
    if (scheme == "http" || scheme == "https" || scheme == "file") return url;
    why = "only http, https and file addresses are fetched";
    return "";
}

// A file address is served only from the content folder, and never on the word of a document
// that came over the network. The file is read now; the request finishes at the next poll.
Settled Serve(const DownloadRef& request, const std::string& readFrom) {
    const std::string& url = request->Url();
    Settled out{request, {}, {}};
    // An empty readFrom means no document named the address. One without a scheme is refused like
    // a network one, since only "file" passes.
    if (!readFrom.empty() && SchemeOf(readFrom) != "file") {
        out.error = "it was read from '" + PrintableText(readFrom) +
                    "', a document from the network, which may not name a local file";
    } else {
        std::string folder =
            Settings::Has("content.folder") ? Settings::GetString("content.folder") : "";
        LocalFileRead file = LocalFile::Read(url, folder, SizeCap());
        out.body = std::move(file.bytes);
        out.error = std::move(file.error);
    }
    if (!out.error.empty()) {
        Log::Error("DOWNLOADS: not serving '" + PrintableText(url) + "': " + out.error);
    }
    return out;
}

// ---- Transfers ----

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    // Checked before the append, so body never grows past the cap. CURLOPT_MAXFILESIZE_LARGE can
    // refuse up front only when the server announces a length; this catches the rest.
    if (t->body.size() + n > t->cap) {
        t->overCap = true;
        return 0;  // curl ends the transfer with a write error
    }
    t->body.insert(t->body.end(), data, data + n);
    return n;
}

long Milliseconds(const char* key, float fallbackSeconds) {
    float seconds = Settings::GetFloat(key, fallbackSeconds);
    // Written as a negated comparison so that NaN takes the fallback too, along with zero and
    // negative values. A setting of 2.5 gives 2500.
    if (!(seconds > 0)) seconds = fallbackSeconds;
    return static_cast<long>(seconds * 1000.0f);
}

void Configure(Transfer& t, const std::string& address) {
    CURL* e = t.easy;
    // curl copies this string, so the caller's address may go away afterwards; the pointers to t
    // and its errorText are not copied.
    curl_easy_setopt(e, CURLOPT_URL, address.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "railgame");
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Milliseconds("downloads.timeoutSeconds", 20.0f));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                     Milliseconds("downloads.connectTimeoutSeconds", 10.0f));
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.cap));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
}

std::string WhyFailed(const Transfer& t, CURLcode result, long status) {
    // Tested first because a stop in OnBody reaches us as a plain write error, which would hide
    // the real cause.
    if (t.overCap || result == CURLE_FILESIZE_EXCEEDED) {
        return "the response is larger than the cap of " + std::to_string(t.cap) +
               " bytes (downloads.maxBytes)";
    }
    // errorText is the more detailed message but may be empty; curl's general text for the code
    // then takes its place.
    if (result != CURLE_OK) return t.errorText[0] ? t.errorText : curl_easy_strerror(result);
    if (status >= 400) return "HTTP " + std::to_string(status);
    return "";
}

// With a 404, result is CURLE_OK and status 404, so the request finishes with "HTTP 404" and the
// server's body. With a timeout, it finishes with curl's message and an empty body.
void Complete(Transfer& t, CURLcode result) {
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    std::string why = WhyFailed(t, result, status);
    if (!why.empty()) Log::Warning("DOWNLOADS: '" + t.request->Url() + "' failed: " + why);
    // A transfer cut off midway gives no body at all, never half of one; an error status keeps
    // the body the server sent.
    if (result != CURLE_OK) t.body.clear();
    t.request->Finish(static_cast<int>(status), std::move(t.body), why);
    // The transfer itself went well here, so the error was set inside Finish.
    if (why.empty() && t.request->HasError()) {
        Log::Error("DOWNLOADS: '" + t.request->Url() + "' is not a usable picture (" +
                   t.request->Error() + "): the placeholder picture stands in for it");
    }
}

// ---- Polling ----

void Poll() {
    DownloadsState& s = State();
    std::vector<Settled> settled;
    // Swapped out before the loop, so a request settled while these finish lands in the emptied
    // list and waits for the next poll.
    settled.swap(s.settled);
    for (Settled& r : settled) r.request->Finish(0, std::move(r.body), std::move(r.error));
    if (!s.multi || s.active.empty()) return;
    int running = 0;
    curl_multi_perform(s.multi, &running);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(s.multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        // Handle and result are copied out now, because msg is no longer valid after
        // curl_multi_remove_handle.
        CURLcode result = msg->data.result;
        auto it = s.active.find(easy);
        if (it == s.active.end()) continue;
        // Taken out of the map before Complete, so ActiveCount no longer includes it. t lives to
        // the end of the loop body, past curl_easy_cleanup, because the handle points into it.
        std::unique_ptr<Transfer> t = std::move(it->second);
        s.active.erase(it);
        curl_multi_remove_handle(s.multi, easy);
        Complete(*t, result);
        curl_easy_cleanup(easy);
    }
}

// The handles go before the Transfers they point into, and the multi handle goes last, once
// nothing is attached to it. Requests still pending are dropped without a Finish call.
void Clear() {
    DownloadsState& s = State();
    for (auto& [easy, t] : s.active) {
        curl_multi_remove_handle(s.multi, easy);
        curl_easy_cleanup(easy);
    }
    s.active.clear();
    s.settled.clear();
    if (s.multi) curl_multi_cleanup(s.multi);
    s.multi = nullptr;
    s.hooked = false;
}

void Ensure() {
    DownloadsState& s = State();
    if (s.hooked) return;
    // A static, so curl's global set-up runs once per process, while hooked is turned off by Clear
    // and both hooks are added again by the next Start.
    static bool curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)curlReady;
    s.hooked = true;
    ServiceQueue::AddPoller(Poll);
    Runtime::AddResetHook(Clear);
}

// ---- Entry points ----

DownloadRef Start(const std::string& url, DownloadRequest::Kind kind, const std::string& readFrom) {
    Ensure();
    DownloadsState& s = State();
    auto request = std::make_shared<DownloadRequest>(url, kind);
    std::string why;
    std::string address = CheckedAddress(url, why);
    if (address.empty()) {
        Log::Error("DOWNLOADS: not fetching '" + PrintableText(url) + "': " + why);
        s.settled.push_back({request, {}, why});
        return request;
    }
    if (SchemeOf(url) == "file") {
        s.settled.push_back(Serve(request, readFrom));
        return request;
    }
    // Made with the first network transfer and kept for later ones; Poll accepts a null handle
    // while only refusals and files have been asked for.
    if (!s.multi) s.multi = curl_multi_init();
    auto t = std::make_unique<Transfer>();
    t->request = request;
    t->cap = SizeCap();
    t->easy = curl_easy_init();
    if (!s.multi || !t->easy) {
        if (t->easy) curl_easy_cleanup(t->easy);
        s.settled.push_back({request, {}, "libcurl could not start a transfer"});
        return request;
    }
    Configure(*t, address);
    // Kept in a local because t is null after the move into the map, and curl still needs the
    // handle.
    CURL* easy = t->easy;
    s.active.emplace(easy, std::move(t));
    curl_multi_add_handle(s.multi, easy);
    return request;
}

}  // namespace

DownloadRef Downloads::GetText(const std::string& url, const std::string& readFrom) {
    return Start(url, DownloadRequest::Kind::Text, readFrom);
}

DownloadRef Downloads::GetPicture(const std::string& url, const std::string& readFrom) {
    return Start(url, DownloadRequest::Kind::Picture, readFrom);
}

int Downloads::ActiveCount() {
    const DownloadsState& s = State();
    // Settled requests count as well, since they aren't done until Poll finishes them.
    return static_cast<int>(s.active.size() + s.settled.size());
}

}  // namespace platform
