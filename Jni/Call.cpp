/*
 * Turns a `Call` into a JNI call and its result back into a `Value`. `invoke` first offers the
 * call to the interceptor, if one is set; else it finds the method, converts each argument with
 * `ToJava` and lets `callMethod` pick the JNI function by the return type. An empty optional means
 * no answer, while one that holds `std::monostate` is the answer of a void method.
 */
#include "Jni/Call.h"

#include <mutex>

#include "Jni/Environment.h"

namespace jni {
namespace {

struct Interception {
    std::mutex mutex;
    std::function<std::optional<Value>(const Call&)> interceptor;
};

// Never destroyed: other threads may still call while the process exits.
Interception& interception() {
    static auto* state = new Interception;
    return *state;
}

auto currentInterceptor() {
    // The copy lets the lock go before the interceptor runs, so the interceptor may itself make
    // calls or be replaced meanwhile; the mutex is not recursive.
    std::lock_guard lock(interception().mutex);
    return interception().interceptor;
}

struct ToJava {
    JNIEnv* env;
    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(int value) const { return {.i = value}; }
    jvalue operator()(std::int64_t value) const { return {.j = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    jvalue operator()(double value) const { return {.d = value}; }
    jvalue operator()(const std::string& value) const { return {.l = toJava(env, value)}; }

    jvalue operator()(const std::vector<int>& values) const {
        const auto size = static_cast<jsize>(values.size());
        const jintArray array = env->NewIntArray(size);
        env->SetIntArrayRegion(array, 0, size, values.data());
        return {.l = array};
    }

    jvalue operator()(const std::vector<std::string>& values) const {
        const auto size = static_cast<jsize>(values.size());
        const jobjectArray array = env->NewObjectArray(size, env->FindClass("java/lang/String"), nullptr);
        for (jsize index = 0; index < size; ++index) {
            // One frame for each element: the array keeps the string, and its local reference goes
            // at once. A list of 1000 would otherwise hold 1000 references together.
            const LocalFrame frame(env);
            env->SetObjectArrayElement(array, index, toJava(env, values[index]));
        }
        return {.l = array};
    }
};

Value callMethod(JNIEnv* env, jclass type, jmethodID method, char resultCode, const jvalue* arguments) {
    switch (resultCode) {
        case 'V':
            env->CallStaticVoidMethodA(type, method, arguments);
            return {};
        case 'Z':
            return env->CallStaticBooleanMethodA(type, method, arguments) != JNI_FALSE;
        case 'I':
            return env->CallStaticIntMethodA(type, method, arguments);
        case 'J':
            return env->CallStaticLongMethodA(type, method, arguments);
        case 'F':
            return env->CallStaticFloatMethodA(type, method, arguments);
        case 'D':
            return env->CallStaticDoubleMethodA(type, method, arguments);
        default:
            const auto text = static_cast<jstring>(env->CallStaticObjectMethodA(type, method, arguments));
            // No string may be read while an exception is pending, so the check comes first;
            // `invoke` then drops this empty value. A null string reads as empty text.
            return env->ExceptionCheck() ? Value() : toString(env, text);
    }
}

}  // namespace

std::optional<Value> invoke(const Call& call) {
    if (const auto interceptor = currentInterceptor()) return interceptor(call);
    JNIEnv* env = environment();
    if (!env) return std::nullopt;

    // A native thread may never return to Java, which would release the class and argument
    // references, so the frame does. `answer` holds C++ values only and outlives it.
    const LocalFrame frame(env);
    JavaMethodInfo info;
    const auto find = call.loader == Loader::AppOnly ? getAppStaticMethodInfo : getStaticMethodInfo;
    if (!find(info, call.classPath.c_str(), call.method.c_str(), call.signature.c_str())) return std::nullopt;

    std::vector<jvalue> arguments;
    for (const Value& argument : call.arguments) arguments.push_back(std::visit(ToJava{env}, argument));
    // The character after ')' selects the return type: in "(I)Z" the bracket is at 2, so index 3
    // gives 'Z', a boolean.
    Value answer =
        callMethod(env, info.type, info.method, call.signature[call.signature.find(')') + 1], arguments.data());
    if (!env->ExceptionCheck()) return answer;
    env->ExceptionDescribe();  // A method that throws is a fault worth a trace; this also clears it.
    return std::nullopt;
}

void setInterceptor(std::function<std::optional<Value>(const Call&)> interceptor) {
    std::lock_guard lock(interception().mutex);
    interception().interceptor = std::move(interceptor);
}

}  // namespace jni
