/*
 * Carries out one HTTP request with libcurl's easy interface, blocking the calling thread until it
 * ends. The request moves into the response, the options are set from there, and libcurl then
 * calls back to collect the body and to ask whether to give up. Each call has its own handle and
 * shares only the abandon flag, so several threads may transfer at once after prepareHttpTransfers
 * has run.
 */
#include "Engine/Services/HttpTransfer.h"

#include <curl/curl.h>

#include <new>

namespace Engine
{
namespace
{

constexpr int HTTP_OK = 200;
constexpr long MAX_REDIRECTS = 5;
constexpr const char* PROTOCOLS = "http,https";

using Handle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

/// Taking fewer bytes than were offered makes libcurl fail the transfer.
std::size_t appendToBody(char* data, std::size_t size, std::size_t count, void* body)
{
    // An exception must not pass through libcurl's C code, so lack of memory is reported as 0
    // bytes taken.
    try
    {
        static_cast<std::string*>(body)->append(data, size * count);
        return size * count;
    }
    catch (const std::bad_alloc&)
    {
        return 0;
    }
}

// libcurl calls this repeatedly during a transfer; a result other than 0 aborts it, and
// curl_easy_perform then returns an error.
int checkAbandoned(void* abandon, curl_off_t /*toReceive*/, curl_off_t /*received*/, curl_off_t /*toSend*/,
                   curl_off_t /*sent*/)
{
    return *static_cast<const std::atomic<bool>*>(abandon) ? 1 : 0;
}

HeaderList makeHeaderList(const std::vector<std::string>& lines)
{
    // Without the empty "Expect", a large body waits a second for a go-ahead that many servers never give.
    HeaderList list(curl_slist_append(nullptr, "Expect:"), curl_slist_free_all);
    if (!list)
        throw std::bad_alloc();
    // Appending to a list that is not empty keeps its head, so the owner's pointer stays valid.
    for (const std::string& line : lines)
        curl_slist_append(list.get(), line.c_str());
    return list;
}

void describeRequest(CURL* curl, const HttpRequest& request)
{
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for its timeouts, which would be unsafe with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    if (!request.userAgent.empty())
        curl_easy_setopt(curl, CURLOPT_USERAGENT, request.userAgent.c_str());
    if (request.method == HttpMethod::POST)
    {
        // The explicit size lets the body contain zero bytes. libcurl does not copy the data, so
        // the request must outlive the transfer.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    }
}

} // namespace

void prepareHttpTransfers()
{
    // A static's initialiser runs once, even if several threads arrive together, so repeated calls
    // do nothing.
    [[maybe_unused]] static const CURLcode ONCE = curl_global_init(CURL_GLOBAL_ALL);
}

HttpResponse performHttpTransfer(HttpRequest request, std::chrono::milliseconds connectTimeout,
                                 const std::atomic<bool>& abandon)
{
    HttpResponse response;
    response.request = std::move(request);

    // Declared before the handle, so that the list is freed after it; libcurl uses the list
    // without copying it.
    const HeaderList headers = makeHeaderList(response.request.headers);
    // Stands as the result if no handle can be made.
    CURLcode result = CURLE_FAILED_INIT;
    long code = 0;
    if (const Handle handle{curl_easy_init(), curl_easy_cleanup})
    {
        CURL* const curl = handle.get();
        describeRequest(curl, response.request);
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeout.count()));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendToBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
        // The progress callback is called only when this is switched off.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, checkAbandoned);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &abandon);
        result = curl_easy_perform(curl);
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    }

    response.code = static_cast<int>(code);
    response.transferError = result;
    // Both must hold. A complete 404 has transferError 0 and the error "HTTP status 404"; a
    // transfer cut off after a 200 header keeps code 200 but fails with libcurl's text.
    response.succeeded = result == CURLE_OK && code == HTTP_OK;
    if (!response.succeeded)
        response.error = result == CURLE_OK ? "HTTP status " + std::to_string(code) : curl_easy_strerror(result);
    return response;
}

} // namespace Engine
