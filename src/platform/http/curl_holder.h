#pragma once

#include <string>

typedef void CURL;
struct curl_slist;

namespace zorvik {

// Owns a libcurl easy handle and the header list it sends. Move-only; a move
// leaves the source empty.
class CurlHolder final {
public:
    // A new handle, libcurl being set up first, once per process. Empty when
    // libcurl cannot make one.
    static CurlHolder create();

    CurlHolder() = default;
    ~CurlHolder();
    CurlHolder(CurlHolder&& other) noexcept;
    CurlHolder& operator=(CurlHolder&& other) noexcept;
    CurlHolder(const CurlHolder&) = delete;
    CurlHolder& operator=(const CurlHolder&) = delete;

    explicit operator bool() const { return m_handle != nullptr; }
    CURL* handle() const { return m_handle; }
    curl_slist* headers() const { return m_headers; }

    // Appends one line to the header list; false when it cannot.
    bool appendHeader(const std::string& line);

private:
    explicit CurlHolder(CURL* handle) : m_handle(handle) {}
    void release() noexcept;

    CURL* m_handle = nullptr;
    curl_slist* m_headers = nullptr;
};

}  // namespace zorvik
