/*
 * Reads, replaces and inspects files by path. Read and Size report failure as an empty result and
 * Exists as false, whereas Write and Remove throw. Write fills a draft beside the target and then
 * renames it over the target.
 */
#include "engine/core/files.h"

#include <filesystem>
#include <fstream>

namespace Engine::Files {

std::optional<std::string> Read(const std::string& path) {
  std::error_code error;
  std::ifstream file(path, std::ios::binary);
  if (!file || !std::filesystem::is_regular_file(path, error)) return std::nullopt;
  const auto size = std::filesystem::file_size(path, error);
  std::string content(error ? 0 : size, '\0');
  // gcount trims the text to the bytes that really arrived, so a file that shrank after its size
  // was taken leaves no zeros at the end.
  content.resize(file.read(content.data(), std::ssize(content)).gcount());
  return content;
}

void Write(const std::string& path, std::string_view content) {
  // A bare file name has an empty parent path, so the path is made absolute first.
  std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
  const std::string draft = path + ".tmp";
  std::ofstream file(draft, std::ios::binary | std::ios::trunc);
  file << content;
  // Closing flushes, so a full disk shows in the stream's state before the rename can replace good
  // content.
  file.close();
  if (!file) throw std::runtime_error("Cannot write " + path);
  std::filesystem::rename(draft, path);
}

bool Exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

std::optional<uintmax_t> Size(const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  return error ? std::nullopt : std::optional(size);
}

void Remove(const std::string& path) { std::filesystem::remove(path); }

}  // namespace Engine::Files
