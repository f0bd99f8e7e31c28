// Loaded before everything else in a process of the game, it stops that process in the middle of writing a file
// whose name begins with $KELBRA_STALL_FILE: half the bytes of the first such write reach the file, then the writer
// waits for ever, as on a disk that has stopped, and $KELBRA_STALL_SIGNAL is made so that a test knows when to kill.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool isStalledFile(int descriptor) {
    const char* name = getenv("KELBRA_STALL_FILE");
    char link[64], path[4096];
    if (!name || !*name) return false;
    snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    if (length <= 0) return false;
    path[length] = '\0';
    const char* slash = strrchr(path, '/');
    return strncmp(slash ? slash + 1 : path, name, strlen(name)) == 0;
}

[[noreturn]] void stall() {
    const char* signal = getenv("KELBRA_STALL_SIGNAL");
    if (signal) close(open(signal, O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
    for (;;) pause();
}

template <class Function>
Function* following(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

ssize_t write(int descriptor, const void* bytes, size_t size) {
    static auto* next = following<ssize_t(int, const void*, size_t)>("write");
    if (size < 2 || !isStalledFile(descriptor)) return next(descriptor, bytes, size);
    next(descriptor, bytes, size / 2);
    stall();
}

size_t fwrite(const void* bytes, size_t size, size_t count, FILE* file) {
    static auto* next = following<size_t(const void*, size_t, size_t, FILE*)>("fwrite");
    if (size * count < 2 || !isStalledFile(fileno(file))) return next(bytes, size, count, file);
    next(bytes, 1, size * count / 2, file);
    fflush(file);
    stall();
}
}
