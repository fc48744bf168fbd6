#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>

namespace zorvik::test {

// A fresh folder under the system's temporary folder, removed with all it
// holds when the object goes.
class TemporaryFolder final {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// The permission bits of a file or folder (e.g. 0600); none when it is missing.
std::optional<mode_t> PermissionBits(const std::filesystem::path& path);

}  // namespace zorvik::test
