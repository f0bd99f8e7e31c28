// The virtual machine that loaded the library, for entry points and for the few calls that Call.h cannot make.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace jni {

/// Null in a process with no Java side.
JavaVM* getJavaVM();

/// The calling thread's environment, or null. A native thread is attached as a daemon, and detached when it ends.
JNIEnv* environment();
/// The same from a given machine.
JNIEnv* cacheEnv(JavaVM* vm);

/// From now on classes are looked up through this `java.lang.ClassLoader`.
void setClassLoader(JNIEnv* env, jobject loader);

/// A local reference to the class of that slash-form path, or null. Leaves no exception pending.
jclass findClass(JNIEnv* env, const std::string& classPath);
/// The same through the app's class loader alone: with none set yet, no class is found.
jclass findAppClass(JNIEnv* env, const std::string& classPath);

/// A method that was found, for the calling thread. The class is a local reference.
struct JavaMethodInfo {
    JNIEnv* env = nullptr;
    jclass type = nullptr;
    jmethodID method = nullptr;
};

// Each is false when something is missing; it logs what, and leaves no exception pending. A null text is false at
// once, with no line.
bool getStaticMethodInfo(JavaMethodInfo& info, const char* classPath, const char* name, const char* signature);
/// With the class found by `findAppClass`.
bool getAppStaticMethodInfo(JavaMethodInfo& info, const char* classPath, const char* name, const char* signature);
bool getMethodInfo(JavaMethodInfo& info, const char* classPath, const char* name, const char* signature);
/// For the platform's own classes, which do not need the app's class loader. Without an environment it says nothing.
bool getMethodInfo_DefaultClassLoader(JavaMethodInfo& info, const char* classPath, const char* name,
                                      const char* signature);

/// Where failed look-ups are told, printf-style. Until it is set they are told nowhere.
void setLog(void (*log)(const char* format, ...));

/// Whether an exception was pending.
bool clearException(JNIEnv* env);

/// The text as UTF-8, without a byte order mark. Null, or a text with an unpaired surrogate, reads as empty.
std::string toString(JNIEnv* env, jstring text);

/// A local reference to the UTF-8 text as a Java string. Bytes that are not UTF-8 become U+FFFD.
jstring toJava(JNIEnv* env, std::string_view text);

/// Releases every local reference made while it lives.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : env_(env) { env_->PushLocalFrame(kCapacity); }
    ~LocalFrame() { env_->PopLocalFrame(nullptr); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    static constexpr int kCapacity = 32;
    JNIEnv* env_;
};

}  // namespace jni
