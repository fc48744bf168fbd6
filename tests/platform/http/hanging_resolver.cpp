/*
 * Replaces getaddrinfo for the whole program. Names ending in the hanging domain block in hang()
 * and then fail with EAI_AGAIN; other names go to the next getaddrinfo in load order. One mutex
 * guards the shared state: the constructor arms hanging and zeroes the count, each hanging lookup
 * raises the count and wakes waitForLookup, and the destructor disarms and wakes every waiter.
 */
#include "hanging_resolver.h"

#include <dlfcn.h>
#include <netdb.h>

#include <condition_variable>
#include <mutex>
#include <string_view>

namespace zorvik::test {
namespace {

struct ResolverState {
    std::mutex mutex;
    std::condition_variable changed;
    bool hanging = false;
    int lookupsBegun = 0;
};

ResolverState& state() {
    // A function-local static is initialised once, even on a resolver thread's first call.
    static ResolverState shared;
    return shared;
}

bool isHangingName(const char* node) {
    return node != nullptr && std::string_view(node).ends_with(HangingResolver::kHangingDomain);
}

// Blocks while the resolver hangs, at most for the hang limit.
void hang() {
    ResolverState& shared = state();
    std::unique_lock lock(shared.mutex);
    ++shared.lookupsBegun;
    shared.changed.notify_all();
    // With no HangingResolver alive, hanging is false, so this returns at once.
    shared.changed.wait_for(lock, HangingResolver::kHangLimit, [&] { return !shared.hanging; });
}

}  // namespace

HangingResolver::HangingResolver() {
    std::lock_guard lock(state().mutex);
    state().hanging = true;
    // Zeroing the count keeps lookups from an earlier object from satisfying waitForLookup.
    state().lookupsBegun = 0;
}

HangingResolver::~HangingResolver() {
    std::lock_guard lock(state().mutex);
    state().hanging = false;
    state().changed.notify_all();
}

bool HangingResolver::waitForLookup() const {
    std::unique_lock lock(state().mutex);
    return state().changed.wait_for(lock, kHangLimit, [] { return state().lookupsBegun > 0; });
}

}  // namespace zorvik::test

// Takes the place of the C library's function for the whole program, libcurl's
// resolver thread included.
extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints,
                           addrinfo** result) noexcept {
    if (zorvik::test::isHangingName(node)) {
        zorvik::test::hang();
        return EAI_AGAIN;
    }
    using Lookup = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
    // RTLD_NEXT skips this definition; the lookup runs once, on the first name that is not
    // hanging.
    static const auto systemLookup = reinterpret_cast<Lookup>(::dlsym(RTLD_NEXT, "getaddrinfo"));
    return systemLookup(node, service, hints, result);
}
