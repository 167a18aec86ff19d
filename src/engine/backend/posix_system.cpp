#include <glib.h>
#include <malloc.h>

#include <map>

#include "engine/core/files.h"
#include "engine/core/unicode.h"
#include "engine/platform/device.h"
#include "engine/platform/display.h"

namespace Engine {
namespace {

std::string Environment(const char* name) { return g_getenv(name) ? g_getenv(name) : ""; }

std::string SystemLanguage() {
  static const std::map<std::string, std::string> Names = {
      {"en", "English"}, {"de", "German"}, {"es", "Spanish"}, {"ru", "Russian"}, {"fa", "Persian"}};
  const auto found = Names.find(std::string(g_get_language_names()[0]).substr(0, 2));
  return found == Names.end() ? "Unknown" : found->second;
}

bool PrefersDark() {
  const std::string settings =
      Files::Read(std::string(g_get_user_config_dir()) + "/gtk-3.0/settings.ini").value_or("");
  return Unicode::ToLower(Environment("GTK_THEME")).find("dark") != std::string::npos ||
         g_regex_match_simple("prefer-dark-theme *= *(1|true)", Unicode::Valid(settings).c_str(), {}, {});
}

// Hashed, so that the machine's own id never reaches a save.
std::string DeviceId() {
  const std::string source = "device:" + Files::Read("/etc/machine-id").value_or("") + g_get_user_name();
  gchar* digest = g_compute_checksum_for_string(G_CHECKSUM_SHA256, source.c_str(), -1);
  std::string id(digest, 32);
  g_free(digest);
  return id;
}

}  // namespace

void ReadSystemSettings(Device& device) {
  device.id = DeviceId();
  device.language = SystemLanguage();
  device.darkMode = PrefersDark();
}

void ReleaseFreeMemory() { malloc_trim(0); }

}  // namespace Engine
