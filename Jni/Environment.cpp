/*
 * Holds the virtual machine and the class loader for all threads and resolves classes and methods
 * through them. `JNI_OnLoad` stores the machine; from then on `environment` gives a thread its own
 * `JNIEnv`, through `cacheEnv` and, for a thread the machine does not know, `attach`. The method
 * look-ups share `lookUp` and differ in how the class is found and in whether the method is
 * static. Failures are logged through `fail`.
 */
#include "Jni/Environment.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>

#include "Jni/Utf16.h"

namespace jni {
namespace {

constexpr jint kVersion = JNI_VERSION_1_4;

std::atomic<JavaVM*> machine;
std::atomic<jobject> classLoader;
// Set only on threads that `attach` attached, so the key's destructor never detaches a thread that
// Java started.
pthread_key_t attachedByUs;
std::atomic<void (*)(const char*, ...)> logger;

/// Logs, and gives the null that the caller answers.
std::nullptr_t fail(const char* format, const char* name = "") {
    // Loaded once, so that a concurrent `setLog` cannot make it null between test and call.
    if (const auto log = logger.load()) log(format, name);
    return nullptr;
}

void setJavaVM(JavaVM* vm) {
    if (const auto log = logger.load())
        log("TNJavaBridge::setJavaVM(%p), pthread_self() = %ld", static_cast<void*>(vm),
            static_cast<long>(pthread_self()));
    // Created before `machine` is stored: a thread that sees the machine may attach at once and
    // needs the key.
    pthread_key_create(&attachedByUs, [](void* owner) { static_cast<JavaVM*>(owner)->DetachCurrentThread(); });
    machine = vm;
}

// As a daemon: the SDK's own threads live to the end, and one that had once called Java would otherwise keep the
// machine from being destroyed, so that the process could never exit.
JNIEnv* attach(JavaVM* vm) {
    void* env = nullptr;
    if (vm->AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK)
        return fail("Failed to get the environment using AttachCurrentThread()");
    // A key's destructor runs only for a value that is not null; storing the machine here is what
    // gets the thread detached at its end.
    pthread_setspecific(attachedByUs, vm);
    return static_cast<JNIEnv*>(env);
}

jclass findPlatformClass(JNIEnv* env, const std::string& classPath) {
    const jclass found = env->FindClass(classPath.c_str());
    return clearException(env) ? nullptr : found;
}

struct MethodKind {
    jmethodID (JNIEnv::*find)(jclass, const char*, const char*);
    const char* failure;
};

constexpr MethodKind kStatic{&JNIEnv::GetStaticMethodID, "Failed to find static method id of %s"};
constexpr MethodKind kInstance{&JNIEnv::GetMethodID, "Failed to find method id of %s"};

// `find` chooses the class loader and `kind` the sort of method. The chain stops at the first
// failure. When only the method is missing, `info.type` still holds the class.
bool lookUp(JavaMethodInfo& info, decltype(findClass)* find, MethodKind kind, const char* classPath, const char* name,
            const char* signature) {
    info = {};
    if (!classPath || !name || !signature) return false;
    info.env = environment();
    if (!info.env) {
        fail("Failed to get JNIEnv");
    } else if (info.type = find(info.env, classPath); !info.type) {
        fail("Failed to find class %s", classPath);
    } else if (info.method = (info.env->*kind.find)(info.type, name, signature); clearException(info.env)) {
        fail(kind.failure, name);
    }
    return info.method != nullptr;
}

// Needed because `FindClass` on an attached native thread does not see the app's classes.
jclass loadClass(JNIEnv* env, jobject loader, const std::string& classPath) {
    std::string name = classPath;
    std::ranges::replace(name, '/', '.');  // A class loader takes binary names only.
    const jclass loaderClass = env->GetObjectClass(loader);
    const jmethodID load = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    const jstring javaName = toJava(env, name);
    const jobject found = env->CallObjectMethod(loader, load, javaName);
    env->DeleteLocalRef(javaName);
    env->DeleteLocalRef(loaderClass);
    // `DeleteLocalRef` is among the few calls allowed while an exception is pending, so clearing
    // can wait until here.
    return clearException(env) ? fail("Classloader failed to find class of %s", classPath.c_str())
                               : static_cast<jclass>(found);
}

}  // namespace

JavaVM* getJavaVM() {
    if (const auto log = logger.load())
        log("TNJavaBridge::getJavaVM(), pthread_self() = %ld", static_cast<long>(pthread_self()));
    return machine;
}

JNIEnv* environment() {
    JavaVM* vm = machine;
    return vm ? cacheEnv(vm) : nullptr;
}

// Stores nothing: the machine is asked each time, and a thread once attached gets JNI_OK from then
// on without a second attach.
JNIEnv* cacheEnv(JavaVM* vm) {
    void* env = nullptr;
    const jint state = vm->GetEnv(&env, kVersion);
    if (state == JNI_OK) return static_cast<JNIEnv*>(env);
    if (state == JNI_EDETACHED) return attach(vm);
    if (state == JNI_EVERSION) fail("JNI interface version 1.4 not supported");
    return fail("Failed to get the environment using GetEnv()");
}

void setClassLoader(JNIEnv* env, jobject loader) {
    // A local reference ends with its native call and is valid on one thread only; a global one
    // serves later look-ups from any thread.
    classLoader = env->NewGlobalRef(loader);
}

jclass findClass(JNIEnv* env, const std::string& classPath) {
    const jobject loader = classLoader;
    return loader ? loadClass(env, loader, classPath) : findPlatformClass(env, classPath);
}

jclass findAppClass(JNIEnv* env, const std::string& classPath) {
    const jobject loader = classLoader;
    return loader ? loadClass(env, loader, classPath) : nullptr;
}

bool getStaticMethodInfo(JavaMethodInfo& info, const char* classPath, const char* name, const char* signature) {
    return lookUp(info, findClass, kStatic, classPath, name, signature);
}

bool getAppStaticMethodInfo(JavaMethodInfo& info, const char* classPath, const char* name, const char* signature) {
    return lookUp(info, findAppClass, kStatic, classPath, name, signature);
}

bool getMethodInfo(JavaMethodInfo& info, const char* classPath, const char* name, const char* signature) {
    return lookUp(info, findClass, kInstance, classPath, name, signature);
}

bool getMethodInfo_DefaultClassLoader(JavaMethodInfo& info, const char* classPath, const char* name,
                                      const char* signature) {
    // Asked first because `lookUp` would log the missing environment.
    if (!environment()) {
        info = {};
        return false;
    }
    return lookUp(info, findPlatformClass, kInstance, classPath, name, signature);
}

void setLog(void (*log)(const char*, ...)) {
    logger = log;
}

bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

std::string toString(JNIEnv* env, jstring text) {
    if (!env || !text) return {};
    // Works on UTF-16 units, because JNI's own UTF functions use a modified UTF-8: U+1F600 would
    // be six bytes there instead of four.
    std::u16string units(env->GetStringLength(text), u'\0');
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    return toUtf8(std::move(units));
}

jstring toJava(JNIEnv* env, std::string_view text) {
    const std::u16string units = toUtf16(text);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

}  // namespace jni

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    jni::setJavaVM(vm);
    // The same version that `cacheEnv` asks for.
    return jni::kVersion;
}
