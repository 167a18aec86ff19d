#pragma once

#include <string>

namespace Engine {

// Creates the folder and holds it against other copies of the program. Throws when it is taken.
class DataFolder {
 public:
  explicit DataFolder(const std::string& path);
  DataFolder(const DataFolder&) = delete;
  ~DataFolder();

  // The user's own data folder for the named program.
  static std::string DefaultPath(const std::string& program);

 private:
  int _descriptor;
};

}  // namespace Engine
