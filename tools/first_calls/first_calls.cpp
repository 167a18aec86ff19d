// Built into the programs only when the code is profiled for its layout (scripts/order_code.sh): writes
// where each function of the program lies, the first time it runs, to a file that outlives a kill.
#include <elf.h>
#include <errno.h>
#include <fcntl.h>
#include <link.h>
#include <sys/auxv.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" const char __ehdr_start;

namespace {

constexpr size_t Capacity = 1 << 20;
std::atomic<uint64_t>* calls = nullptr;

// A library loaded into a program (the benchmark's probe) records nothing: only the program's own code is
// laid out.
bool IsProgram() {
  const auto* header = reinterpret_cast<const ElfW(Ehdr)*>(&__ehdr_start);
  return getauxval(AT_PHDR) == reinterpret_cast<uintptr_t>(header) + header->e_phoff;
}

void Open() {
  const char* folder = std::getenv("LEXORA_FIRST_CALLS");
  if (!folder || !IsProgram()) return;
  const std::string path =
      std::string(folder) + "/" + program_invocation_short_name + "." + std::to_string(getpid()) + ".calls";
  const int file = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
  if (file < 0) return;
  void* mapped =
      ftruncate(file, (Capacity + 1) * sizeof(uint64_t)) == 0
          ? mmap(nullptr, (Capacity + 1) * sizeof(uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0)
          : MAP_FAILED;
  close(file);
  if (mapped != MAP_FAILED) calls = static_cast<std::atomic<uint64_t>*>(mapped);
}

}  // namespace

extern "C" void __sanitizer_cov_trace_pc_guard_init(uint32_t* start, uint32_t* stop) {
  if (!calls) Open();
  for (uint32_t* guard = start; guard < stop; ++guard) *guard = 1;
}

// The first slot counts the ones after it. Two threads may both write a function: the script keeps its first.
extern "C" void __sanitizer_cov_trace_pc_guard(uint32_t* guard) {
  if (!*guard || !calls) return;
  *guard = 0;
  const uint64_t slot = calls[0].fetch_add(1, std::memory_order_relaxed) + 1;
  if (slot <= Capacity)
    calls[slot].store(
        reinterpret_cast<uintptr_t>(__builtin_return_address(0)) - reinterpret_cast<uintptr_t>(&__ehdr_start),
        std::memory_order_relaxed);
}
