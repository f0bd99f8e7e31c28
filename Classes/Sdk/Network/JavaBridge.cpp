#include "Sdk/Network/JavaBridge.h"

namespace tollan {
namespace {

jobject callGetter(JNIEnv* env, jobject object, const char* name, const char* signature) {
    if (!object) return nullptr;
    const jmethodID getter = env->GetMethodID(env->GetObjectClass(object), name, signature);
    if (jni::clearException(env)) return nullptr;
    const jobject answer = env->CallObjectMethod(object, getter);
    return jni::clearException(env) ? nullptr : answer;
}

}  // namespace

bool JavaBridge::setClassLoaderFrom(jobject context) {
    JNIEnv* env = jni::environment();
    if (!env) return false;
    const jni::LocalFrame frame(env);
    const jobject loader = callGetter(env, context, "getClassLoader", "()Ljava/lang/ClassLoader;");
    if (loader) jni::setClassLoader(env, loader);
    return loader != nullptr;
}

std::string JavaBridge::assetFolderOf(jobject assetManager) {
    JNIEnv* env = jni::environment();
    if (!env) return {};
    const jni::LocalFrame frame(env);
    return jstring2string(static_cast<jstring>(callGetter(env, assetManager, "getRoot", "()Ljava/lang/String;")));
}

}  // namespace tollan
