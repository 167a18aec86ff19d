/*
 * Puts itself between SQLite and the real file system to imitate a disk that is full or read-only.
 * While a FaultyDisk exists it is SQLite's default VFS, so databases opened in that time go
 * through Open, which wraps the real file in one whose calls end up in the functions below. Most
 * of them just pass on; those that need room or write access first look at the flags of the active
 * FaultyDisk. It must outlive the databases opened through it, because their calls still read
 * Active.
 */
#include "support/faulty_disk.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace Lexora {
namespace {

sqlite3_vfs* Real = nullptr;
FaultyDisk* Active = nullptr;
// The system error behind the latest imitated failure. Zero means there was none, and GetLastError
// then asks the real VFS.
int LastError = 0;

// SQLite allocates this as one block and sees only the base, which therefore has to come first.
// The real VFS's own file lies directly behind the struct, where Inner() finds it; szOsFile is
// enlarged to make room for both.
struct File {
  sqlite3_file base;
  int mappedRegions;
  sqlite3_file* Inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* Of(sqlite3_file* file) { return reinterpret_cast<File*>(file); }

int Fail(int result, int error) {
  LastError = error;
  return result;
}

int Close(sqlite3_file* file) { return Of(file)->Inner()->pMethods->xClose(Of(file)->Inner()); }
int Read(sqlite3_file* file, void* data, int amount, sqlite3_int64 at) {
  return Of(file)->Inner()->pMethods->xRead(Of(file)->Inner(), data, amount, at);
}
int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 at) {
  // If both flags are set, the full disk is the one reported.
  if (Active->full) return Fail(SQLITE_FULL, ENOSPC);
  if (Active->readOnly) return Fail(SQLITE_IOERR_WRITE, EACCES);
  return Of(file)->Inner()->pMethods->xWrite(Of(file)->Inner(), data, amount, at);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  return Of(file)->Inner()->pMethods->xTruncate(Of(file)->Inner(), size);
}
int Sync(sqlite3_file* file, int flags) {
  return Of(file)->Inner()->pMethods->xSync(Of(file)->Inner(), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  return Of(file)->Inner()->pMethods->xFileSize(Of(file)->Inner(), size);
}
int Lock(sqlite3_file* file, int level) {
  return Of(file)->Inner()->pMethods->xLock(Of(file)->Inner(), level);
}
int Unlock(sqlite3_file* file, int level) {
  return Of(file)->Inner()->pMethods->xUnlock(Of(file)->Inner(), level);
}
int CheckReservedLock(sqlite3_file* file, int* out) {
  return Of(file)->Inner()->pMethods->xCheckReservedLock(Of(file)->Inner(), out);
}
int FileControl(sqlite3_file* file, int op, void* arg) {
  return Of(file)->Inner()->pMethods->xFileControl(Of(file)->Inner(), op, arg);
}
int SectorSize(sqlite3_file* file) { return Of(file)->Inner()->pMethods->xSectorSize(Of(file)->Inner()); }
int DeviceCharacteristics(sqlite3_file* file) {
  return Of(file)->Inner()->pMethods->xDeviceCharacteristics(Of(file)->Inner());
}
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
  // A new region of the index takes room on the disk, and a file of its own.
  if (region >= Of(file)->mappedRegions) {
    // Without extend SQLite only asks whether the region is there, which takes no room, so a full
    // disk lets that through.
    if (Active->full && extend) return Fail(SQLITE_IOERR_SHMSIZE, ENOSPC);
    if (Active->readOnly) return Fail(SQLITE_CANTOPEN, EACCES);
  }
  const int result = Of(file)->Inner()->pMethods->xShmMap(Of(file)->Inner(), region, size, extend, out);
  // A call can succeed and still leave *out null when the region does not exist, and that must not
  // count as mapped. Regions count from 0, so mapping region 0 makes the count 1, and asking for
  // it again passes even on a full disk.
  if (result == SQLITE_OK && *out) Of(file)->mappedRegions = std::max(Of(file)->mappedRegions, region + 1);
  return result;
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
  return Of(file)->Inner()->pMethods->xShmLock(Of(file)->Inner(), offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) { Of(file)->Inner()->pMethods->xShmBarrier(Of(file)->Inner()); }
int ShmUnmap(sqlite3_file* file, int remove) {
  Of(file)->mappedRegions = 0;
  return Of(file)->Inner()->pMethods->xShmUnmap(Of(file)->Inner(), remove);
}
int Fetch(sqlite3_file* file, sqlite3_int64 at, int amount, void** out) {
  return Of(file)->Inner()->pMethods->xFetch(Of(file)->Inner(), at, amount, out);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 at, void* data) {
  return Of(file)->Inner()->pMethods->xUnfetch(Of(file)->Inner(), at, data);
}

// Version 3 tells SQLite that the shared memory and the fetch entries are present; with a lower
// number it would not call them.
const sqlite3_io_methods Methods = {3,
                                    Close,
                                    Read,
                                    Write,
                                    Truncate,
                                    Sync,
                                    FileSize,
                                    Lock,
                                    Unlock,
                                    CheckReservedLock,
                                    FileControl,
                                    SectorSize,
                                    DeviceCharacteristics,
                                    ShmMap,
                                    ShmLock,
                                    ShmBarrier,
                                    ShmUnmap,
                                    Fetch,
                                    Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  File* wrapper = Of(file);
  // SQLite closes a file after a failed open only if pMethods is set. It stays null until the real
  // open has succeeded, so Close never reaches an inner file that was not opened.
  wrapper->base.pMethods = nullptr;
  wrapper->mappedRegions = 0;
  if (Active->readOnly && (flags & SQLITE_OPEN_READWRITE)) {
    std::error_code ignored;
    // A file that is not there, or a temporary one without a name, would have to be created, which
    // a read-only disk refuses.
    if (!name || !std::filesystem::exists(name, ignored)) return Fail(SQLITE_CANTOPEN, EACCES);
    // An existing file still opens, but for reading only, and outFlags lets SQLite know.
    flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
  }
  const int result = Real->xOpen(Real, name, wrapper->Inner(), flags, outFlags);
  if (result == SQLITE_OK) wrapper->base.pMethods = &Methods;
  return result;
}

int Delete(sqlite3_vfs*, const char* name, int syncDirectory) {
  if (Active->readOnly) return Fail(SQLITE_IOERR_DELETE, EACCES);
  return Real->xDelete(Real, name, syncDirectory);
}

int GetLastError(sqlite3_vfs*, int size, char* text) {
  return LastError ? LastError : Real->xGetLastError(Real, size, text);
}

sqlite3_vfs Faulty;

}  // namespace

FaultyDisk::FaultyDisk() {
  Real = sqlite3_vfs_find(nullptr);
  // Starts from a copy, so every entry that is not replaced below keeps running the real VFS's
  // code.
  Faulty = *Real;
  // The copied link belongs to SQLite's list of registered VFSs; registering sets a new one.
  Faulty.pNext = nullptr;
  Faulty.zName = "faulty";
  Faulty.szOsFile = static_cast<int>(sizeof(File)) + Real->szOsFile;
  Faulty.xOpen = Open;
  Faulty.xDelete = Delete;
  Faulty.xGetLastError = GetLastError;
  Active = this;
  // The 1 makes it the default, so code that opens a database without naming a VFS gets this one.
  sqlite3_vfs_register(&Faulty, 1);
}

FaultyDisk::~FaultyDisk() {
  sqlite3_vfs_unregister(&Faulty);
  // Registering the real VFS again only makes it the default once more.
  sqlite3_vfs_register(Real, 1);
  Active = nullptr;
}

// Opens through the default VFS, so while a FaultyDisk exists these statements meet its faults
// too. Any failure, in opening or in running, is thrown with SQLite's own words.
void RunSql(const std::string& path, const std::string& sql) {
  sqlite3* database = nullptr;
  const int opened = sqlite3_open(path.c_str(), &database);
  char* error = nullptr;
  const int ran =
      opened == SQLITE_OK ? sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &error) : opened;
  // Copied before the message is freed. A failed open leaves no message, so the text for the
  // result code is used.
  const std::string reason = error ? error : sqlite3_errstr(ran);
  sqlite3_free(error);
  // Closed after a failed open as well, since SQLite usually hands out a handle even then.
  sqlite3_close(database);
  if (ran != SQLITE_OK) throw std::runtime_error(reason);
}

}  // namespace Lexora
