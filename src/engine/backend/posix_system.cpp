#include <elf.h>
#include <glib.h>
#include <link.h>
#include <malloc.h>
#include <sys/auxv.h>
#include <sys/mman.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <string>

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

// The pages of a loaded object that are read from its file and never written: its code and constants,
// not the relocated ones (RELRO), which are private copies that the file would not give back.
int ReleaseFilePages(dl_phdr_info* object, size_t, void*) {
  const auto vdso = getauxval(AT_SYSINFO_EHDR);
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  uintptr_t relroStart = 0, relroEnd = 0;
  for (int i = 0; i < object->dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = object->dlpi_phdr[i];
    if (segment.p_type == PT_LOAD && object->dlpi_addr + segment.p_vaddr <= vdso &&
        vdso < object->dlpi_addr + segment.p_vaddr + segment.p_memsz)
      return 0;
    if (segment.p_type == PT_GNU_RELRO) {
      relroStart = (object->dlpi_addr + segment.p_vaddr) & ~(page - 1);
      relroEnd = (object->dlpi_addr + segment.p_vaddr + segment.p_memsz + page - 1) & ~(page - 1);
    }
    // Code patched in place by the loader is a private copy too.
    if (segment.p_type == PT_DYNAMIC) {
      for (auto* entry = reinterpret_cast<const ElfW(Dyn)*>(object->dlpi_addr + segment.p_vaddr);
           entry->d_tag != DT_NULL; ++entry) {
        if (entry->d_tag == DT_TEXTREL || (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL)))
          return 0;
      }
    }
  }
  const auto release = [](uintptr_t start, uintptr_t end) {
    if (start < end) madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
  };
  for (int i = 0; i < object->dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = object->dlpi_phdr[i];
    if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W)) continue;
    // Only its whole pages: one that it shares with the next segment is left alone.
    const uintptr_t start = (object->dlpi_addr + segment.p_vaddr + page - 1) & ~(page - 1);
    const uintptr_t end = (object->dlpi_addr + segment.p_vaddr + segment.p_filesz) & ~(page - 1);
    release(start, std::min(end, std::max(start, relroStart)));
    release(std::max(start, relroEnd), end);
  }
  return 0;
}

bool IsTraced() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("TracerPid:")) return std::stol(line.substr(10)) != 0;
  }
  return false;
}

}  // namespace

void ReadSystemSettings(Device& device) {
  device.id = DeviceId();
  device.language = SystemLanguage();
  device.darkMode = PrefersDark();
}

void ReleaseFreeMemory() {
  malloc_trim(0);
  // A debugger's breakpoints are written into the code's pages: letting those go would drop them.
  if (IsTraced()) return;
  // The loader holds its lock over the walk, so no object comes or goes under it.
  dl_iterate_phdr(ReleaseFilePages, nullptr);
}

}  // namespace Engine
