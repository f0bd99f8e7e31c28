// The SDK's way to its Java side: static methods of the classes in its own package.
#pragma once

#include <string>

#include "Jni/Call.h"
#include "Jni/Environment.h"

/// Defines the native method of a class in the SDK's Java package.
#define TOLLAN_NATIVE(Result, Class, method, ...)                                                               \
    extern "C" JNIEXPORT Result Java_com_vantor_kelbragameshow_##Class##_##method([[maybe_unused]] JNIEnv* env, \
                                                                                  jclass __VA_OPT__(, ) __VA_ARGS__)

namespace tollan {

struct JavaBridge {
    /// The calling thread's environment, or null.
    static JNIEnv* getEnv() { return jni::environment(); }

    /// From now on classes are looked up through the class loader of this context.
    static bool setClassLoaderFrom(jobject context);
    /// The folder of packaged files that this asset manager stands for; empty when it gives none.
    static std::string assetFolderOf(jobject assetManager);

    static std::string jstring2string(jstring text) { return jni::toString(getEnv(), text); }

    // The SDK's classes are found through the app's class loader alone: until a context gives it, every call answers
    // its default.
    template <class Result = void, class... Arguments>
    static Result call(const char* className, const char* method, const Arguments&... arguments) {
        return jni::callIn<Result>(jni::Loader::AppOnly, pathOf(className).c_str(), method, arguments...);
    }

    template <class Result, class... Arguments>
    static Result callOr(Result fallback, const char* className, const char* method, const Arguments&... arguments) {
        return jni::callOrIn(jni::Loader::AppOnly, std::move(fallback), pathOf(className).c_str(), method,
                             arguments...);
    }

private:
    static std::string pathOf(const char* className) { return std::string("com/vantor/kelbragameshow/") + className; }
};

}  // namespace tollan
