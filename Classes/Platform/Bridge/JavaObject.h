// Reads the fields of a Java object inside an entry point. A field that the object lacks reads as false, 0 or "".
#pragma once

#include <string>
#include <vector>

#include "Jni/Environment.h"

class JavaObject {
public:
    JavaObject(JNIEnv* env, jobject object) : env_(env), object_(object) {}

    bool flag(const char* name) const { return read(name, "Z", &JNIEnv::GetBooleanField); }
    int integer(const char* name) const { return read(name, "I", &JNIEnv::GetIntField); }
    float number(const char* name) const { return read(name, "F", &JNIEnv::GetFloatField); }
    std::string text(const char* name) const {
        return jni::toString(env_, static_cast<jstring>(read(name, "Ljava/lang/String;", &JNIEnv::GetObjectField)));
    }

    /// Copies the array's objects, skipping null ones.
    template <class T>
    static std::vector<T> copyAll(JNIEnv* env, jobjectArray array, T (*copy)(const JavaObject&)) {
        std::vector<T> copies;
        for (jsize i = 0; array && i < env->GetArrayLength(array); ++i) {
            const jni::LocalFrame frame(env);
            if (const jobject element = env->GetObjectArrayElement(array, i)) copies.push_back(copy({env, element}));
        }
        return copies;
    }

private:
    template <class T>
    T read(const char* name, const char* type, T (JNIEnv::*get)(jobject, jfieldID)) const {
        const jfieldID field = env_->GetFieldID(env_->GetObjectClass(object_), name, type);
        return jni::clearException(env_) ? T() : (env_->*get)(object_, field);
    }

    JNIEnv* env_;
    jobject object_;
};
