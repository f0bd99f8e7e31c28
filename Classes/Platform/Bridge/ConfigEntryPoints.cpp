// The native methods of the Java class AppConfig. They answer on the caller's thread, as the configuration allows.
#include "Jni/Environment.h"
#include "Sdk/Config/AppConfig.h"

namespace {

AppConfig& config() {
    return *AppConfig::getInstance();
}

// When the banner is not available, a default-constructed one stands in, so the getters for its
// name, bundle, URL, image and id all answer with default values instead of the details of a
// banner that may not be shown.
CustomCBData availableBanner() {
    const CustomCBData banner = config().getCustomCBData();
    return banner.isAvailable() ? banner : CustomCBData();
}

/// The text as GB2312, which leaves the ASCII of a setting's key as it is. Null reads as empty.
std::string jstringToChar(JNIEnv* env, jstring text) {
    // Null is handled first, because GetObjectClass needs a real object.
    if (!text) return "";
    const jni::LocalFrame frame(env);
    // JNI's own string functions give only UTF-16 or modified UTF-8, so the conversion is left to
    // Java's String.getBytes with a charset name.
    const jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, jni::toJava(env, "GB2312")));
    // getBytes throws if the charset is unknown. The exception must be cleared before further JNI
    // calls, and there is no array to read then.
    if (jni::clearException(env)) return "";
    // The length is counted in bytes, not characters: one ASCII letter and one Chinese character
    // make 1 + 2 = 3 bytes. The region call copies them, so there is no array buffer to release.
    std::string result(env->GetArrayLength(bytes), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(result.size()), reinterpret_cast<jbyte*>(result.data()));
    return result;
}

}  // namespace

#define CONFIG_ENTRY(type, name) extern "C" JNIEXPORT type Java_com_lumora_kelbra_template_AppConfig_##name
// The name serves twice, as the Java method and as the AppConfig method it calls, so both must be
// spelled alike.
#define CONFIG_GETTER(type, name)               \
    CONFIG_ENTRY(type, name)(JNIEnv*, jclass) { \
        return config().name();                 \
    }
// The text is an expression, evaluated anew at each call from Java.
#define CONFIG_TEXT(name, text)                         \
    CONFIG_ENTRY(jstring, name)(JNIEnv * env, jclass) { \
        return jni::toJava(env, text);                  \
    }

CONFIG_GETTER(jboolean, getIsStartInterstitial)
CONFIG_GETTER(jboolean, getIsStickee)
CONFIG_GETTER(jboolean, getIsLocalCBInterstititial)
CONFIG_GETTER(jboolean, getIsChargingBoost)
CONFIG_GETTER(jboolean, getIsFriendGame)
CONFIG_GETTER(jboolean, getIsMoreGame)
CONFIG_GETTER(jboolean, getIsRatingPage)
CONFIG_GETTER(jboolean, getIsGameWall)
CONFIG_GETTER(jboolean, getIsRewardVideo)
CONFIG_GETTER(jboolean, getIsCBVideoFirst)
CONFIG_GETTER(jfloat, getHBannerShowTime)
CONFIG_GETTER(jfloat, getCBVideoRate)
CONFIG_GETTER(jfloat, getCBInterstitialRate)
CONFIG_TEXT(getCBInterstitialLocation, config().getCBInterstitialLocation())
CONFIG_TEXT(getCustomCBDataName, availableBanner().name)
CONFIG_TEXT(getCustomCBDataBundleId, availableBanner().bundleId)
CONFIG_TEXT(getCustomCBDataStoreURL, availableBanner().storeURL)
CONFIG_TEXT(getCustomCBDataLocalImagePath, availableBanner().localImagePath)

CONFIG_ENTRY(jint, getCustomCBDataTheId)(JNIEnv*, jclass) {
    return availableBanner().theId;
}

CONFIG_ENTRY(void, setCurrentCustomCBShowed)(JNIEnv*, jclass) {
    config().setCurrentCustomCBShowed();
}

CONFIG_ENTRY(jboolean, getGameFunctionSettingBool)(JNIEnv* env, jclass, jstring key, jboolean fallback) {
    // The key is converted to GB2312 because that is how the configuration holds its keys. A UTF-8
    // key with Chinese characters would not match.
    return config().getGameFunctionSettingBool(jstringToChar(env, key), fallback);
}

CONFIG_ENTRY(jfloat, getGameFunctionSettingFloat)(JNIEnv* env, jclass, jstring key, jfloat fallback) {
    return config().getGameFunctionSettingFloat(jstringToChar(env, key), fallback);
}

CONFIG_ENTRY(jstring, getGameFunctionSettingString)(JNIEnv* env, jclass, jstring key, jstring fallback) {
    // The two texts take different routes: the key becomes GB2312 to be looked up, while the
    // fallback goes through toString, the counterpart of the toJava that carries the answer back.
    return jni::toJava(env,
                       config().getGameFunctionSettingString(jstringToChar(env, key), jni::toString(env, fallback)));
}
