/*
 * Carries out HTTP requests with libcurl, each on a thread of its own. A call puts its request
 * into a shared `Transfer`; a worker thread runs the exchange, stores the response and sets
 * `done`, after which the caller may read it. Destroying a call merely asks its thread to stop.
 * The worker list keeps transfer and thread until a later call sweeps them up or the program
 * exits.
 */
#include "platform/net/http.h"

#include <curl/curl.h>

#include <atomic>
#include <list>
#include <stop_token>
#include <thread>

/// What a call and its thread share. The response is the thread's until `done` is set.
struct HttpCall::Transfer {
    HttpRequest request;
    HttpResponse response;
    std::stop_source abandoned;
    std::atomic<bool> done = false;
};

namespace {

constexpr std::size_t LargestBody = 16 << 20;
constexpr long MostRedirects = 5;
constexpr int PollMilliseconds = 1000;

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using Multi = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

/// Leaves out a header with a line break, which would smuggle in others.
HeaderList HeadersOf(const HttpRequest& request) {
    // An empty "Expect" spares a large body the wait for the server's go-ahead.
    curl_slist* list = curl_slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : request.headers) {
        const std::string line = name + ": " + value;
        if (line.find_first_of("\r\n") == line.npos) list = curl_slist_append(list, line.c_str());
    }
    return {list, curl_slist_free_all};
}

// libcurl takes a return value other than `count` for a failed write and ends the transfer, so a
// body that would grow past 16 MiB leaves an empty response with status 0, not a truncated one.
std::size_t Collect(char* bytes, std::size_t, std::size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + count > LargestBody) return 0;

    body.append(bytes, count);
    return count;
}

void Configure(CURL* easy, const HttpRequest& request) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());

    if (request.body) {
        // libcurl does not copy the body, so the request has to outlive the transfer. The explicit
        // size lets it hold zero bytes.
        const auto size = static_cast<curl_off_t>(request.body->size());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, size);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body->data());
    }
    if (request.method == "GET") {
        // A request that began encrypted may not be redirected to plain http, while one that began
        // in the clear may go either way.
        const bool inTheClear = request.url.starts_with("http:");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MostRedirects);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, inTheClear ? "http,https" : "https");
    }
}

/// True when the whole answer arrived. Unlike `curl_easy_perform` it stops the moment it is told.
bool RunToEnd(CURL* easy, std::stop_token stop) {
    const Multi multi(curl_multi_init(), curl_multi_cleanup);
    // Ends a poll early. Declared after `multi`, it is destroyed first, and its destructor waits
    // for a callback under way, so the wake-up cannot reach a freed handle.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), easy);

    int running = 1;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK &&
           running > 0) {
        curl_multi_poll(multi.get(), nullptr, 0, PollMilliseconds, nullptr);
    }

    int unread = 0;
    // There is no message when the loop was stopped before the transfer ended, which counts as a
    // failure. It has to be read before the handle is removed, as that invalidates it.
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &unread);
    const bool whole = outcome && outcome->data.result == CURLE_OK;
    curl_multi_remove_handle(multi.get(), easy);
    return whole;
}

HttpResponse Exchange(const HttpRequest& request, std::stop_token stop) {
    std::string body;
    const HeaderList headers = HeadersOf(request);
    const Easy easy(curl_easy_init(), curl_easy_cleanup);
    Configure(easy.get(), request);
    curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &body);
    if (!RunToEnd(easy.get(), stop)) return {};

    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    return {static_cast<int>(status), std::move(body)};
}

/// Owns the threads, so that no call has to wait for one and none outlives the libraries.
class Workers {
public:
    Workers() { curl_global_init(CURL_GLOBAL_DEFAULT); }

    ~Workers() {
        for (Worker& worker : workers) worker.transfer->abandoned.request_stop();
    }

    void Start(std::shared_ptr<HttpCall::Transfer> transfer) {
        // Erasing a worker joins its thread, which has nothing left to do once `done` is set, so
        // this does not hold up the caller.
        workers.remove_if([](const Worker& worker) { return worker.transfer->done.load(); });
        workers.push_back({transfer, std::jthread(Work, transfer.get())});
    }

private:
    struct Worker {
        std::shared_ptr<HttpCall::Transfer> transfer;
        // Destroyed before `transfer`, so the thread is joined while the object that it uses by
        // raw pointer still exists.
        std::jthread thread;
    };

    static void Work(HttpCall::Transfer* transfer) {
        transfer->response = Exchange(transfer->request, transfer->abandoned.get_token());
        // Has to come last: it is what lets the main thread read the response.
        transfer->done = true;
    }

    std::list<Worker> workers;
};

}  // namespace

HttpCall::HttpCall(HttpRequest request) : transfer(std::make_shared<Transfer>()) {
    static Workers workers;
    transfer->request = std::move(request);
    workers.Start(transfer);
}

HttpCall::~HttpCall() {
    transfer->abandoned.request_stop();
}

bool HttpCall::Done() const {
    return transfer->done;
}

const HttpResponse& HttpCall::Response() const {
    return transfer->response;
}
