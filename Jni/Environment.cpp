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
pthread_key_t attachedByUs;

jclass loadClass(JNIEnv* env, jobject loader, std::string name) {
    std::ranges::replace(name, '/', '.');  // A class loader takes binary names only.
    const jclass loaderClass = env->GetObjectClass(loader);
    const jmethodID load = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    const jstring javaName = toJava(env, name);
    const jobject found = env->CallObjectMethod(loader, load, javaName);
    env->DeleteLocalRef(javaName);
    env->DeleteLocalRef(loaderClass);
    return static_cast<jclass>(found);
}

}  // namespace

JavaVM* virtualMachine() {
    return machine;
}

JNIEnv* environment() {
    JavaVM* vm = machine;
    if (!vm) return nullptr;
    void* env = nullptr;
    if (vm->GetEnv(&env, kVersion) == JNI_EDETACHED && vm->AttachCurrentThreadAsDaemon(&env, nullptr) == JNI_OK) {
        pthread_setspecific(attachedByUs, vm);
    }
    return static_cast<JNIEnv*>(env);
}

void setClassLoader(JNIEnv* env, jobject loader) {
    classLoader = env->NewGlobalRef(loader);
}

jclass findClass(JNIEnv* env, const std::string& classPath) {
    const jobject loader = classLoader;
    const jclass found = loader ? loadClass(env, loader, classPath) : env->FindClass(classPath.c_str());
    return clearException(env) ? nullptr : found;
}

bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

std::string toString(JNIEnv* env, jstring text) {
    if (!env || !text) return {};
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
    pthread_key_create(&jni::attachedByUs, [](void* owner) { static_cast<JavaVM*>(owner)->DetachCurrentThread(); });
    jni::machine = vm;
    return jni::kVersion;
}
