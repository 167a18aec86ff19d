/*
 * Creates the data folder and holds an exclusive lock on it through an open descriptor for as long
 * as the object lives.
 */
#include <fcntl.h>
#include <glib.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "engine/platform/data_folder.h"

namespace Engine {

DataFolder::DataFolder(const std::string& path) {
  // A failure here shows up in open, which reports it.
  std::error_code ignored;
  std::filesystem::create_directories(path, ignored);
  _descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (_descriptor < 0)
    throw std::runtime_error("Cannot use the data folder " + path + ": " + g_strerror(errno));
  if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
    // The destructor does not run when a constructor throws.
    close(_descriptor);
    throw std::runtime_error("Another copy of the game is already using the data folder " + path);
  }
}

DataFolder::~DataFolder() { close(_descriptor); }

std::string DataFolder::DefaultPath(const std::string& program) {
  return std::string(g_get_user_data_dir()) + "/" + program;
}

}  // namespace Engine
