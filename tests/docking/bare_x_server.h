#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

namespace zorvik::docking {

// An X server of its own with no window manager (Xvfb with one screen of
// `width` x `height`, RandR on), on a display number that the server picks
// itself. DISPLAY names it while it lives; it ends with this object.
class BareXServer final {
public:
    // None when it cannot be started; `error` says why.
    static std::unique_ptr<BareXServer> Start(int width, int height, std::string& error);
    ~BareXServer();
    BareXServer(const BareXServer&) = delete;
    BareXServer& operator=(const BareXServer&) = delete;

private:
    BareXServer() = default;

    pid_t m_server = 0;
};

}  // namespace zorvik::docking
