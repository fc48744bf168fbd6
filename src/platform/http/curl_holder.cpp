/*
 * Owns one libcurl easy handle together with the header list sent with it. libcurl's global set-up
 * runs once per process before the first handle is made. Moves hand over both pointers and null
 * the source, so only one object ever frees them, and release frees the handle before the list.
 */
#include "platform/http/curl_holder.h"

#include <curl/curl.h>

#include <mutex>
#include <utility>

namespace zorvik {
namespace {

bool libcurlReady() {
    static std::once_flag once;
    static bool ready = false;
    // call_once keeps concurrent first calls from racing; a failed set-up is remembered, so later
    // calls return empty without trying again.
    std::call_once(once, [] { ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    return ready;
}

}  // namespace

CurlHolder CurlHolder::create() {
    if (!libcurlReady()) {
        return {};
    }
    return CurlHolder(curl_easy_init());
}

CurlHolder::~CurlHolder() {
    release();
}

CurlHolder::CurlHolder(CurlHolder&& other) noexcept
    : m_handle(std::exchange(other.m_handle, nullptr)),
      m_headers(std::exchange(other.m_headers, nullptr)) {}

CurlHolder& CurlHolder::operator=(CurlHolder&& other) noexcept {
    if (this != &other) {
        // The target's own handle and list are freed before it takes the other's.
        release();
        m_handle = std::exchange(other.m_handle, nullptr);
        m_headers = std::exchange(other.m_headers, nullptr);
    }
    return *this;
}

bool CurlHolder::appendHeader(const std::string& line) {
    // curl_slist_append returns the new head, or null leaving the old list intact and still owned
    // here.
    curl_slist* const appended = curl_slist_append(m_headers, line.c_str());
    if (appended == nullptr) {
        return false;
    }
    m_headers = appended;
    return true;
}

void CurlHolder::release() noexcept {
    // The handle goes first: it may still point at the header list.
    if (m_handle != nullptr) {
        curl_easy_cleanup(m_handle);
        m_handle = nullptr;
    }
    curl_slist_free_all(m_headers);
    m_headers = nullptr;
}

}  // namespace zorvik
