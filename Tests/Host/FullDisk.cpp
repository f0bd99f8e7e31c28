// Loaded before everything else in a process of the game, it makes the folder $KELBRA_FULL_FOLDER a full disk: files
// there can still be made, opened and read, but no byte can be written into one, and each such write fails with
// ENOSPC, as the system's own calls do on a disk that has no room, which also counts no block free. Other files, and
// pipes such as standard error, are written as usual. A test needs neither a mount nor the rights to make one.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool isInFullFolder(const char* path) {
    const char* folder = getenv("KELBRA_FULL_FOLDER");
    return folder && *folder && path && strncmp(path, folder, strlen(folder)) == 0;
}

bool isInFullFolder(int descriptor) {
    char link[64], path[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    if (length <= 0) return false;
    path[length] = '\0';
    return isInFullFolder(path);
}

template <class Function>
Function* following(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

/// Whether the write must fail as on a full disk; it then sets errno.
bool isFull(int descriptor, size_t size) {
    if (size == 0 || !isInFullFolder(descriptor)) return false;
    errno = ENOSPC;
    return true;
}

}  // namespace

extern "C" {

ssize_t write(int descriptor, const void* bytes, size_t size) {
    static auto* next = following<ssize_t(int, const void*, size_t)>("write");
    return isFull(descriptor, size) ? -1 : next(descriptor, bytes, size);
}

ssize_t pwrite(int descriptor, const void* bytes, size_t size, off_t offset) {
    static auto* next = following<ssize_t(int, const void*, size_t, off_t)>("pwrite");
    return isFull(descriptor, size) ? -1 : next(descriptor, bytes, size, offset);
}

ssize_t pwrite64(int descriptor, const void* bytes, size_t size, off64_t offset) {
    static auto* next = following<ssize_t(int, const void*, size_t, off64_t)>("pwrite64");
    return isFull(descriptor, size) ? -1 : next(descriptor, bytes, size, offset);
}

ssize_t writev(int descriptor, const iovec* pieces, int count) {
    static auto* next = following<ssize_t(int, const iovec*, int)>("writev");
    return isFull(descriptor, count > 0 ? 1 : 0) ? -1 : next(descriptor, pieces, count);
}

ssize_t pwritev(int descriptor, const iovec* pieces, int count, off_t offset) {
    static auto* next = following<ssize_t(int, const iovec*, int, off_t)>("pwritev");
    return isFull(descriptor, count > 0 ? 1 : 0) ? -1 : next(descriptor, pieces, count, offset);
}

int fallocate(int descriptor, int mode, off_t offset, off_t size) {
    static auto* next = following<int(int, int, off_t, off_t)>("fallocate");
    return isFull(descriptor, size) ? -1 : next(descriptor, mode, offset, size);
}

int fallocate64(int descriptor, int mode, off64_t offset, off64_t size) {
    static auto* next = following<int(int, int, off64_t, off64_t)>("fallocate64");
    return isFull(descriptor, size) ? -1 : next(descriptor, mode, offset, size);
}

// Answers with the error rather than setting errno, as the standard says.
int posix_fallocate(int descriptor, off_t offset, off_t size) {
    static auto* next = following<int(int, off_t, off_t)>("posix_fallocate");
    return isFull(descriptor, size) ? ENOSPC : next(descriptor, offset, size);
}

int posix_fallocate64(int descriptor, off64_t offset, off64_t size) {
    static auto* next = following<int(int, off64_t, off64_t)>("posix_fallocate64");
    return isFull(descriptor, size) ? ENOSPC : next(descriptor, offset, size);
}

// A disk with no room has no blocks free either.
int statvfs(const char* path, struct statvfs* disk) {
    static auto* next = following<int(const char*, struct statvfs*)>("statvfs");
    const int result = next(path, disk);
    if (result == 0 && isInFullFolder(path)) disk->f_bfree = disk->f_bavail = 0;
    return result;
}

// The C library's streams write through an inner call that the functions above do not see.
size_t fwrite(const void* bytes, size_t size, size_t count, FILE* file) {
    static auto* next = following<size_t(const void*, size_t, size_t, FILE*)>("fwrite");
    return isFull(fileno(file), size * count) ? 0 : next(bytes, size, count, file);
}
}
