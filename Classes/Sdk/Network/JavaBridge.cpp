/*
 * Asks Android objects for a context's class loader, which the bridge's calls need to find the
 * SDK's classes, and for an asset manager's folder.
 */
#include "Sdk/Network/JavaBridge.h"

#include "Sdk/Network/Types.h"

namespace tollan {
namespace {

// A pending exception would make the JNI calls that follow illegal, so it is cleared here and the
// answer becomes null.
jobject callGetter(const jni::JavaMethodInfo& getter, jobject object) {
    const jobject answer = getter.env->CallObjectMethod(object, getter.method);
    return jni::clearException(getter.env) ? nullptr : answer;
}

}  // namespace

bool JavaBridge::setClassLoaderFrom(jobject context) {
    jni::setLog(Console::log);
    if (!context || !getEnv()) return false;
    const jni::LocalFrame frame(getEnv());
    jni::JavaMethodInfo getter;
    // Context is a framework class, so the default loader finds it before the app's own loader is
    // known.
    if (!jni::getMethodInfo_DefaultClassLoader(getter, "android/content/Context", "getClassLoader",
                                               "()Ljava/lang/ClassLoader;"))
        return false;
    const jobject loader = callGetter(getter, context);
    if (loader) jni::setClassLoader(getter.env, loader);
    return loader != nullptr;
}

std::string JavaBridge::assetFolderOf(jobject assetManager) {
    if (!assetManager || !getEnv()) return {};
    const jni::LocalFrame frame(getEnv());
    jni::JavaMethodInfo getter;
    if (!jni::getMethodInfo(getter, "android/content/res/AssetManager", "getRoot", "()Ljava/lang/String;")) return {};
    return jstring2string(static_cast<jstring>(callGetter(getter, assetManager)));
}

}  // namespace tollan
