#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Files {

// Empty when the file is absent or cannot be read.
std::optional<std::string> Read(const std::string& path);
// Replaces the file in one step, creating its folder: a kill leaves the old or the new content. Throws.
void Write(const std::string& path, std::string_view content);
bool Exists(const std::string& path);
// Empty when the file is absent or cannot be read.
std::optional<uintmax_t> Size(const std::string& path);
void Remove(const std::string& path);

}  // namespace Engine::Files
