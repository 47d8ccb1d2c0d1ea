#pragma once
// A folder a test made under a name that is not UTF-8, removed with all it holds when
// the test ends: Qt's own removal does not see such a name.
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

namespace platform::test {

class RemovedAtEnd {
public:
    explicit RemovedAtEnd(std::string path) : m_path(std::move(path)) {}
    RemovedAtEnd(const RemovedAtEnd&) = delete;
    RemovedAtEnd& operator=(const RemovedAtEnd&) = delete;
    ~RemovedAtEnd()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

private:
    std::string m_path;
};

}  // namespace platform::test
