/*
 * Fetches addresses with libcurl, each on a thread of its own. `Get` starts a `Transfer`, whose
 * thread downloads the body and posts the response through `Answer`, so the request is finished on
 * the main thread in `Pump`. The transfer holds its request only weakly: once the asker lets go,
 * the next `Pump` destroys the transfer, which stops and joins its thread.
 */
#include "engine/platform/desktop/CurlHttp.h"

#include "engine/assets/Numbers.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace engine {
namespace {

constexpr long mostRedirects = 5;
constexpr int pollMilliseconds = 1000;

} // namespace

/// Uses a multi handle for its one transfer, because only that can be woken from another thread.
class CurlHttp::Transfer final {
public:
    Transfer(CurlHttp& owner, const Pending<HttpResponse>& request, const std::string& address, HttpLimits limits)
        : request(request), limits(limits) {
        Configure(address);
        // Started only when the easy handle is configured; from here on, until the join, that
        // handle belongs to the thread.
        thread = std::thread([this, &owner] {
            HttpResponse response = Perform();
            // The asker may have gone while the transfer ran, and then the response is dropped.
            if (const auto wanted = this->request.lock()) owner.Answer(wanted, std::move(response));
            finished = true;
        });
    }

    ~Transfer() {
        // Set before the wakeup, so that the woken thread sees it. Without the wakeup, the join
        // could wait for up to a second in `curl_multi_poll`.
        stopping = true;
        curl_multi_wakeup(multi.get());
        thread.join();
    }

    bool IsOver() const { return finished || request.expired(); }

private:
    void Configure(const std::string& address) {
        CURL* const handle = easy.get();
        curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, mostRedirects);
        // To libcurl a limit of 0 means none, so the least is 1 millisecond; 2.5 seconds give
        // 2500.
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::max<long>(1, CeilToInt(limits.seconds * 1000)));
        // Keeps libcurl from using signals for its timeouts, which does not go with several
        // threads.
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        // Without this, giving up waits for a name lookup that hangs.
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* context) {
        Transfer& transfer = *static_cast<Transfer*>(context);
        // This ends the transfer with `CURLE_WRITE_ERROR`. With a limit of 100 bytes and 90 held,
        // a piece of 10 still fits and one of 11 is refused.
        if (transfer.stopping || transfer.body.size() + count > transfer.limits.bodyBytes) return CURL_WRITEFUNC_ERROR;
        transfer.body.append(bytes, count);
        return count;
    }

    HttpResponse Perform() {
        const CURLcode result = RunUntilOver();
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);

        HttpResponse response{.status = static_cast<int>(status)};
        if (result == CURLE_WRITE_ERROR) {
            response.error = "The answer is too large";
        } else if (result != CURLE_OK) {
            response.error = curl_easy_strerror(result);
        } else if (status / 100 != 2) {
            // The division drops the remainder, so 200 to 299 pass, while 304 gives 3 and ends
            // here without a body.
            response.error = fmt::format("HTTP status {}", status);
        } else {
            response.body = std::move(body);
        }
        return response;
    }

    CURLcode RunUntilOver() {
        curl_multi_add_handle(multi.get(), easy.get());
        int count = 0;
        while (!stopping && curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0) {
            curl_multi_poll(multi.get(), nullptr, 0, pollMilliseconds, nullptr);
        }
        const CURLMsg* message = curl_multi_info_read(multi.get(), &count);
        // There is no message when the loop ended before the transfer did, as when it was told to
        // stop.
        const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
        // An easy handle has to leave its multi handle before either is cleaned up.
        curl_multi_remove_handle(multi.get(), easy.get());
        return result;
    }

    const std::weak_ptr<HttpRequest> request;
    const HttpLimits limits;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
    std::string body;
    std::atomic<bool> stopping = false;
    std::atomic<bool> finished = false;
    std::thread thread;
};

CurlHttp::CurlHttp() {
    // Never undone, since an abandoned name lookup may outlive this object.
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlHttp::~CurlHttp() = default;

Pending<HttpResponse> CurlHttp::Get(const std::string& address, HttpLimits limits) {
    auto request = MakeRequest<HttpResponse>();
    transfers.push_back(std::make_unique<Transfer>(*this, request, address, limits));
    return request;
}

void CurlHttp::Pump() {
    // Erasing joins the thread. A finished one has already posted its answer, so that is not lost
    // with the transfer.
    std::erase_if(transfers, [](const auto& transfer) { return transfer->IsOver(); });
    Http::Pump();
}

std::string EscapeForAddress(const std::string& text) {
    // Length 0 lets libcurl measure the text itself.
    const std::unique_ptr<char, decltype(&curl_free)> escaped(curl_easy_escape(nullptr, text.c_str(), 0), curl_free);
    return escaped ? escaped.get() : "";
}

} // namespace engine
