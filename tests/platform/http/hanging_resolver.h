#pragma once

#include <chrono>
#include <string_view>

namespace zorvik::test {

// Makes the name lookups of this test program hang for host names that end in
// `kHangingDomain`, as a resolver does whose server never answers, while the
// object lives (a lookup gives up with a failure after `kHangLimit` at most).
// Every other name goes to the system's resolver. Nothing leaves the machine:
// such a name is never looked up for real.
class HangingResolver final {
public:
    static constexpr std::string_view kHangingDomain = ".hanging-resolver.test";
    static constexpr std::chrono::seconds kHangLimit{20};

    HangingResolver();
    // Lets every hanging lookup end, as a failure.
    ~HangingResolver();
    HangingResolver(const HangingResolver&) = delete;
    HangingResolver& operator=(const HangingResolver&) = delete;

    // Waits until a lookup of a hanging name has begun, at most for the hang
    // limit; false when none began.
    bool waitForLookup() const;
};

}  // namespace zorvik::test
